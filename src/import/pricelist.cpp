#include "import/pricelist.h"

#include <optional>
#include <QHash>

#include "import/tablefile.h"
#include "res/messages.h"
#include "sheet/eancode.h"
#include "sheet/figures.h"
#include "sheet/sheetrules.h"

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

int CPriceList::PriceColumn(const CTableFile& table)
{
    return table.FindColumn({"Cena", "Cena za j", "Cena za jednotku", "Jednotková cena",
                             "Predajná cena", "Cena s DPH", "Price", "Unit price", "Sale price"});
}

bool CPriceList::Take(const CTableFile& table, const QString& strName,
                      const QSet<QString>& sheetEans)
{
    m_strError.clear();
    m_goods.clear();
    m_refused.clear();
    const int nName = NameColumn(table);
    if (nName < 0) {
        m_strError = Msg::PriceListNoNameColumn.arg(strName);
        return false;
    }
    const int nEan = EanColumn(table);
    const int nPrice = PriceColumn(table);
    const auto field = [](const CTableFile::CRow& row, int nCol) {
        return nCol < 0 ? QString() : row.fields.value(nCol);
    };
    // The line of the file each accepted code came from.
    QHash<QString, int> fileEans;
    for (const CTableFile::CRow& row : table.Rows()) {
        const QString strNameText = field(row, nName);
        const QString strEanText = field(row, nEan);
        const QString strPriceText = field(row, nPrice);
        const auto refuse = [&](const QString& strReason) {
            m_refused.push_back({{ShownFileText(strNameText), ShownFileText(strEanText),
                                  ShownFileText(strPriceText)},
                                 strReason,
                                 row.nLine});
        };

        // No longer than the sheet's column holds.
        bool bCut = false;
        const QString strNazov = CutText(strNameText.trimmed(), GoodsNameMaxChars, &bCut).trimmed();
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
        if (!digits->isEmpty())
            fileEans.insert(*digits, row.nLine);
        m_goods.push_back({strNazov, *digits, *cena, row.nLine, bCut});
    }
    return true;
}
