#include "report/recorddata.h"

#include "sheet/figures.h"
#include "sheet/inventoryrules.h"
#include "sheet/units.h"
#include "store/sheetstore.h"

namespace {

std::optional<double> Filled(float value)
{
    if (IsEmptyFigure(value))
        return std::nullopt;
    return double(value);
}

} // namespace

CRecordData ReadRecordData(CDaoRecordset& set, int nStocktaking)
{
    CRecordData data;
    CSheetStore store(set);
    CRecordHeader& header = data.header;
    std::vector<CDatedStocktaking> dates;
    for (const CSheetStore::CStocktaking& s : store.Stocktakings()) {
        dates.push_back({s.nId, s.date.date()});
        if (s.nId == nStocktaking) {
            header.bStocktaking = true;
            header.nId = s.nId;
            header.asOf = s.date.date();
            header.strCurrency = s.strMena;
        }
    }
    if (!header.bStocktaking)
        return data;
    header.strSeries = SeriesNumber(dates, nStocktaking);
    if (const std::optional<QString> shop = store.ShopName())
        header.shop.strName = *shop;
    header.bHasIdentity = false;
    header.bHasStocktakingData = false;
    header.bHasPrices = false;

    for (const CSheetRow& row : store.SheetRows(nStocktaking)) {
        if (row.bCounter)
            continue; // a meter's reading, not stock
        CRecordRow record;
        record.strGoods = row.strNazov;
        record.strEan = row.strEan;
        record.strUnit = row.strJednotka.trimmed().isEmpty() ? DefaultUnit() : row.strJednotka;
        record.counted = Filled(row.koniecKs);
        record.start = Filled(row.startKs);
        record.received = Filled(row.prijemKs);
        record.tillSold = Filled(row.pokladnaKs);
        data.rows.push_back(std::move(record));
    }
    return data;
}
