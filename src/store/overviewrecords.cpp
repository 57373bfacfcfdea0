/*
 * Gathers the figures of a series in one pass: the stocktakings are listed first, then the rows of
 * each feed its totals, the asked product's figures and, for the displayed stocktaking alone, a
 * kept list. The best sellers and differences are worked out from that list after the loop, and
 * the shortfalls from the differences.
 */
#include "store/overviewrecords.h"

#include "store/sheetrecords.h"

COverview ReadOverview(CDaoRecordset& set, int nDisplayedId, const CSheetRow* pProduct)
{
    COverview overview;
    const std::vector<SheetRecords::CStocktakingRecord> stocktakings =
        SheetRecords::ReadStocktakings(set);
    overview.sheets.reserve(stocktakings.size());
    if (pProduct) {
        overview.product.bAsked = true;
        overview.product.strName = pProduct->strNazov;
        overview.product.strEan = pProduct->strEan;
        // One entry for each stocktaking, at the index it has in overview.sheets; sized before the
        // loop because pFigures points into it.
        overview.product.sheets.resize(stocktakings.size());
    }
    std::vector<CSheetRow> displayed;
    for (size_t i = 0; i < stocktakings.size(); ++i) {
        const SheetRecords::CStocktakingRecord& stocktaking = stocktakings[i];
        COverviewSheet sheet;
        sheet.nId = stocktaking.nId;
        sheet.date = stocktaking.date;
        sheet.strMena = stocktaking.strMena;
        // Currencies SKK, EUR, EUR give false, true, false.
        sheet.bCurrencyChanged = i > 0 && stocktaking.strMena != stocktakings[i - 1].strMena;
        const bool bDisplayed = stocktaking.nId == nDisplayedId;
        CProductFigures* pFigures = pProduct ? &overview.product.sheets[i] : nullptr;
        SheetRecords::VisitSheetRows(set, stocktaking.nId, [&](CSheetRow&& row) {
            sheet.totals.Add(row);
            if (pFigures && SameProduct(*pProduct, row)) {
                pFigures->Add(row);
                // Each match overwrites the name, so the last one visited is kept.
                overview.product.strName = row.strNazov;
            }
            // Must come last: the row is moved from here.
            if (bDisplayed)
                displayed.push_back(std::move(row));
        });
        if (bDisplayed)
            overview.nDisplayed = int(i);
        overview.sheets.push_back(std::move(sheet));
    }
    if (overview.nDisplayed >= 0) {
        const QString strCurrency = overview.Currency();
        overview.bestSellers = BestSellers(displayed);
        overview.differences = TillDifferences(displayed, strCurrency);
        overview.shortfalls = Shortfalls(overview.differences);
    }
    return overview;
}
