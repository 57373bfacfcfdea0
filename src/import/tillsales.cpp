#include "import/tillsales.h"

#include <cmath>
#include <optional>
#include <QHash>

#include "import/tablefile.h"
#include "res/messages.h"
#include "sheet/figures.h"

int CTillSales::NameColumn(const CTableFile& table)
{
    return table.FindColumn(
        {"Názov", "Názov tovaru", "Tovar", "Položka", "Name", "Item", "Product", "Description"});
}

int CTillSales::EanColumn(const CTableFile& table)
{
    return table.FindColumn({"EAN", "Kód EAN", "EAN kód", "Čiarový kód", "Barcode", "GTIN"});
}

int CTillSales::QuantityColumn(const CTableFile& table)
{
    return table.FindColumn({"Množstvo", "Počet", "Predané", "Predaj", "Predané množstvo", "Ks",
                             "Quantity", "Qty", "Sold", "Count"});
}

bool CTillSales::Take(const CTableFile& table, const QString& strName,
                      const std::vector<CSheetRow>& rows)
{
    m_strError.clear();
    m_sales.clear();
    m_refused.clear();
    m_cutLines.clear();
    const int nName = NameColumn(table);
    const int nEan = EanColumn(table);
    const int nQuantity = QuantityColumn(table);
    if (nQuantity < 0 || (nName < 0 && nEan < 0)) {
        m_strError = Msg::TillNoColumns.arg(strName);
        return false;
    }

    // The rows of the sheet by EAN code and by folded name; -2 where two rows share one.
    QHash<QString, int> byEan;
    QHash<QString, int> byName;
    const auto add = [](QHash<QString, int>& index, const QString& strKey, int nRow) {
        if (strKey.isEmpty())
            return;
        const auto found = index.constFind(strKey);
        index.insert(strKey, found == index.constEnd() ? nRow : -2);
    };
    for (int i = 0; i < int(rows.size()); ++i) {
        add(byEan, rows[size_t(i)].strEan.trimmed(), i);
        add(byName, FoldForSearch(rows[size_t(i)].strNazov.trimmed()), i);
    }

    QHash<int, size_t> saleOfRow; // row -> index in m_sales
    for (const CTableFile::CRow& line : table.Rows()) {
        // A name is compared as long as a sheet row holds one.
        bool bCut = false;
        const QString strNazov =
            nName >= 0
                ? CutText(line.fields.value(nName).trimmed(), GoodsNameMaxChars, &bCut).trimmed()
                : QString();
        if (bCut)
            m_cutLines.push_back(line.nLine);
        const QString strEan =
            ShownFileText(nEan >= 0 ? line.fields.value(nEan).trimmed() : QString());
        const QString strQuantityText = line.fields.value(nQuantity).trimmed();
        const QString strQuantity = ShownFileText(strQuantityText);
        const auto refuse = [&](const QString& strReason) {
            m_refused.push_back({{strNazov, strEan, strQuantity}, strReason, line.nLine});
        };
        int nRow = -1;
        if (!strEan.isEmpty()) {
            nRow = byEan.value(strEan, -1);
            if (nRow == -1) {
                refuse(Msg::TillEanNotInSheet.arg(strEan));
                continue;
            }
            if (nRow == -2) {
                refuse(Msg::TillEanTwice.arg(strEan));
                continue;
            }
        } else if (!strNazov.isEmpty()) {
            nRow = byName.value(FoldForSearch(strNazov), -1);
            if (nRow == -1) {
                refuse(Msg::TillNameNotInSheet.arg(strNazov));
                continue;
            }
            if (nRow == -2) {
                refuse(Msg::TillNameTwice.arg(strNazov));
                continue;
            }
        } else {
            refuse(Msg::TillNoGoods);
            continue;
        }
        const std::optional<float> quantity =
            strQuantityText.isEmpty() ? std::nullopt : ParseFigureText(strQuantityText, true);
        if (!quantity) {
            refuse(Msg::TillQuantityNotFigure.arg(strQuantity));
            continue;
        }
        const auto found = saleOfRow.constFind(nRow);
        if (found != saleOfRow.constEnd()) {
            // The till lists each sale: the lines of one goods add up, as long as the sum is a
            // figure; a line that would take it past the largest one is left out.
            const float sum = float(double(m_sales[*found].quantity) + double(*quantity));
            if (!std::isfinite(sum)) {
                refuse(Msg::TillSumTooLarge.arg(m_sales[*found].strNazov));
                continue;
            }
            m_sales[*found].quantity = sum;
            continue;
        }
        const CSheetRow& row = rows[size_t(nRow)];
        saleOfRow.insert(nRow, m_sales.size());
        m_sales.push_back({row.nId, row.strNazov, row.strEan, *quantity, line.nLine});
    }
    return true;
}
