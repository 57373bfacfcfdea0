/*
 * Sorts the rows of a read table into goods for the sheet and refusals with a reason. The columns
 * are found once by their titles, then a row is checked in a fixed order: name, EAN code, price,
 * unit, purchase price. The first check that fails refuses it. Only the column of names is
 * required; another one that is missing reads as empty text. The codes of accepted rows are
 * gathered on the way, so which of two equal codes is taken depends on the order of the rows.
 */
#include "import/pricelist.h"

#include <optional>
#include <QHash>

#include "import/tablefile.h"
#include "res/messages.h"
#include "sheet/eancode.h"
#include "sheet/figures.h"
#include "sheet/inventorydata.h"
#include "sheet/sheetrules.h"
#include "sheet/units.h"

// FindColumn tries the names in this order, so an earlier name wins over a column further left:
// the titles "Popis;Názov" give 1, not 0.
int CPriceList::NameColumn(const CTableFile& table)
{
    return table.FindColumn({"Názov", "Názov tovaru", "Tovar", "Položka", "Name", "Product",
                             "Product name", "Item", "Description", "Popis"});
}

int CPriceList::EanColumn(const CTableFile& table)
{
    return table.FindColumn(
        {"EAN", "Kód EAN", "EAN kód", "Kód", "Čiarový kód", "EAN code", "Barcode", "Code", "GTIN"});
}

// Titles are compared whole, so "Nákupná cena" is not mistaken for "Cena", while "Cena (EUR)"
// still matches because FoldTitle drops the brackets.
int CPriceList::PriceColumn(const CTableFile& table)
{
    return table.FindColumn({"Cena", "Cena za j", "Cena za jednotku", "Jednotková cena",
                             "Predajná cena", "Cena s DPH", "Price", "Unit price", "Sale price"});
}

int CPriceList::UnitColumn(const CTableFile& table)
{
    return table.FindColumn({"MJ", "M.J.", "Jednotka", "Merná jednotka", "Mer. jednotka", "Unit",
                             "UoM", "Unit of measure"});
}

int CPriceList::PlaceColumn(const CTableFile& table)
{
    return table.FindColumn({"Miesto", "Umiestnenie", "Miesto uloženia", "Place", "Location"});
}

int CPriceList::PurchasePriceColumn(const CTableFile& table)
{
    return table.FindColumn({"Nákupná cena", "Nákupná cena bez DPH", "Nák. cena", "NC",
                             "Purchase price", "Cost price", "Cost"});
}

bool CPriceList::Take(const CTableFile& table, const QString& strName,
                      const QSet<QString>& sheetEans)
{
    // Clear resets only what the base class holds, so the goods of an earlier call are emptied
    // separately; a file refused below then leaves none behind.
    Clear();
    m_goods.clear();
    const int nName = NameColumn(table);
    if (nName < 0)
        return Fail(Msg::PriceListNoNameColumn.arg(strName));
    const int nEan = EanColumn(table);
    const int nPrice = PriceColumn(table);
    const int nUnit = UnitColumn(table);
    const int nPlace = PlaceColumn(table);
    const int nPurchase = PurchasePriceColumn(table);
    // The line of the file each accepted code came from.
    QHash<QString, int> fileEans;
    for (const CTableFile::CRow& row : table.Rows()) {
        const QString strNameText = Field(row, nName);
        const QString strEanText = Field(row, nEan);
        const QString strPriceText = Field(row, nPrice);
        const QString strUnitText = Field(row, nUnit);
        const QString strPlaceText = Field(row, nPlace);
        const QString strPurchaseText = Field(row, nPurchase);
        // No longer than the sheet's column holds; only the names of goods taken are told.
        const QString strNazov = NameOf(row, nName);
        const auto refuse = [&](const QString& strReason) {
            // NameOf has already noted this line if its name was cut. The note, which can only be
            // the last one, is taken back, as the row gives no goods.
            if (!m_cutLines.empty() && m_cutLines.back() == row.nLine)
                m_cutLines.pop_back();
            QStringList texts = {ShownFileText(strNameText), ShownFileText(strEanText),
                                 ShownFileText(strPriceText)};
            // The unit is added even when only the place or purchase price column exists, so the
            // texts keep their positions: a file with a place but no unit gives six texts, the
            // fourth empty.
            if (nUnit >= 0 || nPlace >= 0 || nPurchase >= 0)
                texts << ShownFileText(strUnitText);
            if (nPlace >= 0 || nPurchase >= 0)
                texts << ShownFileText(strPlaceText) << ShownFileText(strPurchaseText);
            Refuse(texts, strReason, row.nLine);
        };

        if (strNazov.isEmpty()) {
            refuse(Msg::PriceListNoName);
            continue;
        }
        // As the add dialog: at least two characters.
        if (strNazov.toUcs4().size() < 2) {
            refuse(Msg::PriceListShortName);
            continue;
        }
        const std::optional<QString> digits = EanDigits(strEanText);
        if (!digits) {
            refuse(Msg::PriceListEanNotDigits.arg(ShownFileText(strEanText.trimmed())));
            continue;
        }
        if (HasEanCheckDigit(*digits) && !IsEanCheckDigitRight(*digits)) {
            refuse(Msg::PriceListEanCheckDigit.arg(*digits));
            continue;
        }
        // Goods without a code skip both checks for duplicates, so several of them may come in.
        if (!digits->isEmpty()) {
            if (sheetEans.contains(*digits)) {
                refuse(Msg::PriceListEanInSheet.arg(*digits));
                continue;
            }
            if (const auto found = fileEans.constFind(*digits); found != fileEans.constEnd()) {
                refuse(Msg::PriceListEanTwice.arg(*digits).arg(found.value()));
                continue;
            }
        }
        // The sheet shows prices with a decimal comma; a point is read as well.
        const QString strPrice = strPriceText.trimmed();
        const std::optional<float> cena = ParseFigureText(strPrice, true);
        if (!cena) {
            refuse(Msg::PriceListPriceNotFigure.arg(ShownFileText(strPrice)));
            continue;
        }
        const std::optional<QString> unit = ReadUnitText(strUnitText);
        if (!unit) {
            refuse(Msg::PriceListUnitTooLong.arg(ShownFileText(strUnitText.trimmed()))
                       .arg(UnitMaxChars));
            continue;
        }
        // Not given, or a price without DPH as typed in the goods dialogs: never below 0.
        const QString strPurchase = strPurchaseText.trimmed();
        const std::optional<float> nakupna = ParseFigureText(strPurchase, true);
        if (!nakupna || (!IsEmptyFigure(*nakupna) && *nakupna < 0)) {
            refuse(Msg::PriceListPurchaseNotFigure.arg(ShownFileText(strPurchase)));
            continue;
        }
        if (!digits->isEmpty())
            fileEans.insert(*digits, row.nLine);
        m_goods.push_back({strNazov, *digits, *cena, row.nLine,
                           unit->isEmpty() ? DefaultUnit() : *unit,
                           strPlaceText.simplified().left(PlaceMaxChars), *nakupna});
    }
    return true;
}
