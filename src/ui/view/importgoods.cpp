// Goods from a price list: the file is read as a table (import/tablefile.h), its rows sorted
// into goods and refusals (import/pricelist.h), shown in the import preview, and on OK the goods
// are added after the last row of the latest sheet in one transaction.
#include "ui/view/skladovkaview.h"

#include <QComboBox>
#include <QSet>

#include "import/pricelist.h"
#include "import/tablefile.h"
#include "res/messages.h"
#include "res/resource.h"
#include "sheet/eancode.h"
#include "sheet/figures.h"
#include "sheet/sheetcolumns.h"
#include "sheet/sheetmodel.h"
#include "sheet/sheetrules.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/commandtable.h"
#include "ui/dialogs/dialogimport.h"
#include "ui/sclistctrl.h"

namespace {

QString PriceText(float cena)
{
    return IsEmptyFigure(cena) ? QString() : FormatFigure(cena);
}

// The EAN codes of the displayed sheet, as digits.
QSet<QString> SheetEans(const CSheetModel& sheet)
{
    QSet<QString> eans;
    for (int i = 0; i < sheet.RowCount(); ++i) {
        const QString strEan = sheet.Row(i).strEan;
        const std::optional<QString> digits = EanDigits(strEan);
        const QString strCode = digits ? *digits : strEan.trimmed();
        if (!strCode.isEmpty())
            eans.insert(strCode);
    }
    return eans;
}

} // namespace

namespace {

// A purchase price in the preview: empty where the file gives none.
QString FormatPurchasePrice(float value)
{
    return IsEmptyFigure(value) ? QString() : FormatMoney(value);
}

} // namespace

void CSkladovkaView::OnImportGoods()
{
    CTableFile table;
    QString strName;
    if (!ReadImportTable(Msg::ImportGoodsTitle, Msg::ImportGoodsFilter, table, strName))
        return;
    CPriceList priceList;
    const bool bTaken = priceList.Take(table, strName, SheetEans(*m_pSheet));

    // The place and the purchase price are shown when the file has either column.
    const bool bPlaces =
        CPriceList::PlaceColumn(table) >= 0 || CPriceList::PurchasePriceColumn(table) >= 0;
    std::vector<CDialogImportPreview::CLine> accepted;
    accepted.reserve(priceList.Goods().size());
    for (const CPriceList::CGoods& goods : priceList.Goods()) {
        QStringList texts{goods.strNazov, goods.strEan, PriceText(goods.cenaJ), goods.strJednotka};
        if (bPlaces)
            texts << goods.strMiesto << FormatPurchasePrice(goods.nakupnaCena);
        accepted.push_back({texts, goods.nLine});
    }
    QStringList titles{ColumnTitle(&CSheetRow::strNazov), ColumnTitle(&CSheetRow::strEan),
                       QStringLiteral("%1 (%2)").arg(ColumnTitle(&CSheetRow::cenaJ), m_strCurrency),
                       ColumnTitle(&CSheetRow::strJednotka)};
    if (bPlaces)
        titles << ColumnTitle(&CSheetRow::strMiesto) << ColumnTitle(&CSheetRow::nakupnaCena);
    CDialogImportPreview dlg(this, Msg::ImportGoodsTitle, titles, std::move(accepted),
                             priceList.Refused());
    dlg.m_strSummary = Msg::PriceListSummary.arg(strName)
                           .arg(priceList.Goods().size())
                           .arg(priceList.Refused().size());
    if (RunImportPreview(bTaken, priceList, Msg::PriceListNoRows.arg(strName), dlg) != IDOK)
        return;

    CProgress progress(CommandName(ID_IMPORT_GOODS));
    GetDocument()->BackupBefore(CommandBackupLabel(ID_IMPORT_GOODS));
    const int nFirstNew = m_pSheet->RowCount();
    AddGoodsAtEnd(priceList.Goods());
    LoadSheet(-1);
    // The first of the added goods is marked, so the user sees where they went.
    MarkItem(nFirstNew);
}

void CSkladovkaView::AddGoodsAtEnd(const std::vector<CPriceList::CGoods>& goods)
{
    std::vector<CSheetRow> values(goods.size());
    for (size_t i = 0; i < goods.size(); ++i) {
        values[i].strNazov = goods[i].strNazov;
        values[i].strEan = goods[i].strEan;
        values[i].cenaJ = goods[i].cenaJ;
        values[i].strJednotka = goods[i].strJednotka;
        values[i].strMiesto = goods[i].strMiesto;
        values[i].nakupnaCena = goods[i].nakupnaCena;
    }
    Store().AddGoodsAtEnd(m_nCurrentId, values, m_strCurrency);
}
