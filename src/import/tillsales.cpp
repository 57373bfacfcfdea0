/*
 * Matches the lines of a till's sales table to rows of the sheet and adds up what was sold. A line
 * is looked up by its EAN code or, without one, by its name: first among the remembered names,
 * then as the exact name of a row, then by the words it begins with. The first three ways lead to
 * a sale in the goods' unit; the last gives only a proposal, kept apart in m_proposals. A line
 * that leads to no single row or has no readable quantity is refused with the reason.
 */
#include "import/tillsales.h"

#include <cmath>
#include <optional>
#include <QHash>

#include "import/tablefile.h"
#include "res/messages.h"
#include "sheet/figures.h"

namespace {

QStringList Words(const QString& strName)
{
    // Repeated blanks would give empty words and upset the word-by-word comparison, so these are
    // skipped.
    return FoldForSearch(strName.trimmed()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// How many words two names share from their beginning.
int SharedWords(const QStringList& a, const QStringList& b)
{
    // Counting stops at the first difference: "pivo svetle 10" and "pivo svetle 12" share 2, while
    // "svetle pivo" shares none with either.
    int n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

} // namespace

int CTillSales::NameColumn(const CTableFile& table)
{
    return table.FindColumn(
        {"Názov", "Názov tovaru", "Tovar", "Položka", "Name", "Item", "Product", "Description"});
}

// A plain "Kód" is not accepted here, unlike in the price list: a line with a code is matched by
// that alone, so a till's own item numbers would get its lines refused.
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
                      const std::vector<CSheetRow>& rows, const std::vector<CTillName>& names)
{
    Clear();
    m_sales.clear();
    m_proposals.clear();
    const int nName = NameColumn(table);
    const int nEan = EanColumn(table);
    const int nQuantity = QuantityColumn(table);
    if (nQuantity < 0 || (nName < 0 && nEan < 0))
        return Fail(Msg::TillNoColumns.arg(strName));

    // The rows of the sheet by EAN code and by folded name; -2 where two rows share one.
    QHash<QString, int> byEan;
    QHash<QString, int> byName;
    // A key met again becomes -2 and stays so however often it comes, so a shared one is reported
    // instead of picking a row. Empty keys are left out, or rows without a code would clash.
    const auto add = [](QHash<QString, int>& index, const QString& strKey, int nRow) {
        if (strKey.isEmpty())
            return;
        const auto found = index.constFind(strKey);
        index.insert(strKey, found == index.constEnd() ? nRow : -2);
    };
    std::vector<QStringList> rowWords;
    rowWords.reserve(rows.size());
    for (int i = 0; i < int(rows.size()); ++i) {
        add(byEan, rows[size_t(i)].strEan.trimmed(), i);
        add(byName, FoldForSearch(rows[size_t(i)].strNazov.trimmed()), i);
        rowWords.push_back(Words(rows[size_t(i)].strNazov));
    }
    QHash<QString, const CTillName*> remembered;
    // The pointers lead into names, which stays unchanged during the call. Where two names fold
    // alike, the later replaces the earlier.
    for (const CTillName& name : names)
        remembered.insert(FoldForSearch(name.strPolozka.trimmed()), &name);
    QHash<QString, size_t> proposalOfName; // folded till's name -> index in m_proposals

    // Indexes are kept instead of pointers because push_back may move the elements of m_sales.
    QHash<int, size_t> saleOfRow; // row -> index in m_sales
    for (const CTableFile::CRow& line : table.Rows()) {
        // A name is compared as long as a sheet row holds one.
        const QString strNazov = NameOf(line, nName);
        const QString strEan = ShownFileText(Field(line, nEan).trimmed());
        const QString strQuantityText = Field(line, nQuantity).trimmed();
        const QString strQuantity = ShownFileText(strQuantityText);
        const auto refuse = [&](const QString& strReason) {
            Refuse({strNazov, strEan, strQuantity}, strReason, line.nLine);
        };
        int nRow = -1;
        float porcia = EMPTY_FIGURE;
        bool bProposal = false;
        if (!strEan.isEmpty()) {
            // A code decides alone: when it is unknown or shared, the line is refused even if its
            // name would match a row.
            nRow = byEan.value(strEan, -1);
            if (nRow == -1) {
                refuse(Msg::TillEanNotInSheet.arg(strEan));
                continue;
            }
            if (nRow == -2) {
                refuse(Msg::TillEanTwice.arg(strEan));
                continue;
            }
            porcia = rows[size_t(nRow)].porcia;
        } else if (!strNazov.isEmpty()) {
            const QString strKey = FoldForSearch(strNazov);
            // Asked before the sheet's own names, so a remembered name wins over a row named
            // alike. If its goods are gone, the line is refused, not matched by another way.
            if (const CTillName* pName = remembered.value(strKey, nullptr)) {
                for (int i = 0; i < int(rows.size()) && nRow == -1; ++i) {
                    if (IsGoodsOf(*pName, rows[size_t(i)]))
                        nRow = i;
                }
                if (nRow == -1) {
                    refuse(Msg::TillNamedGoodsGone.arg(strNazov, pName->strNazov));
                    continue;
                }
                porcia = pName->porcia;
            } else if (const int nNamed = byName.value(strKey, -1); nNamed != -1) {
                if (nNamed == -2) {
                    refuse(Msg::TillNameTwice.arg(strNazov));
                    continue;
                }
                nRow = nNamed;
                porcia = rows[size_t(nRow)].porcia;
            } else {
                // Goods whose name begins with the most words of the line's, the portion it
                // may name aside.
                const std::optional<CNamedPortion> named = NamedPortion(strNazov);
                const QStringList words = Words(named ? named->strName : strNazov);
                int nBest = 0;
                std::vector<int> best;
                for (int i = 0; i < int(rows.size()); ++i) {
                    const int nShared = SharedWords(words, rowWords[size_t(i)]);
                    // Keeps the rows that tie for the most shared words. With counts 1, 2, 2, row
                    // 0 is kept first, then dropped for row 1, and row 2 joins it; two are left,
                    // so the line is refused.
                    if (nShared == 0 || nShared < nBest)
                        continue;
                    if (nShared > nBest)
                        best.clear();
                    nBest = nShared;
                    best.push_back(i);
                }
                if (best.empty()) {
                    refuse(Msg::TillNameNotInSheet.arg(strNazov));
                    continue;
                }
                if (best.size() > 1) {
                    QStringList alike;
                    for (size_t k = 0; k < best.size() && k < 3; ++k)
                        alike << QStringLiteral("„%1“").arg(rows[size_t(best[k])].strNazov);
                    if (best.size() > 3)
                        alike << QStringLiteral("…");
                    refuse(Msg::TillNameLike.arg(strNazov, alike.join(QStringLiteral(", "))));
                    continue;
                }
                nRow = best.front();
                const CSheetRow& goods = rows[size_t(nRow)];
                porcia = goods.porcia;
                if (named) {
                    // A portion read from the name replaces the row's own, but only if it can be
                    // told in the goods' unit.
                    const std::optional<float> portion = PortionOfGoods(named->measure, goods);
                    if (!portion) {
                        refuse(Msg::TillPortionNotInUnit.arg(named->strText, goods.strJednotka,
                                                             goods.strNazov));
                        continue;
                    }
                    porcia = *portion;
                }
                bProposal = true;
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
        const CSheetRow& row = rows[size_t(nRow)];
        if (bProposal) {
            // A proposal adds up the till's own quantities before any portion is applied: lines of
            // 3 and 4 under one name give 7, with the line number of the first.
            const QString strKey = FoldForSearch(strNazov);
            const auto found = proposalOfName.constFind(strKey);
            if (found == proposalOfName.constEnd()) {
                proposalOfName.insert(strKey, m_proposals.size());
                m_proposals.push_back({{strNazov, row.strEan.trimmed(), row.strNazov, porcia},
                                       row.strJednotka,
                                       *quantity,
                                       line.nLine});
            } else {
                CProposal& proposal = m_proposals[*found];
                // Added as doubles, then narrowed: 3e38 and 1e38 give 4e38, past the range of a
                // float, which shows as infinite. The sum so far is kept and only this line is
                // refused.
                const float sum = float(double(proposal.sold) + double(*quantity));
                if (std::isfinite(sum))
                    proposal.sold = sum;
                else
                    refuse(Msg::TillSumTooLarge.arg(row.strNazov));
            }
            continue;
        }
        // Each sale takes the portion of the goods' unit.
        const float sold = PortionsSold(*quantity, porcia);
        // An empty result from a quantity that was a figure is refused as too large, or the sale
        // would be stored without a quantity.
        if (IsEmptyFigure(sold) && !IsEmptyFigure(*quantity)) {
            refuse(Msg::TillSumTooLarge.arg(row.strNazov));
            continue;
        }
        // Found by row, not by name, so lines matched by code, remembered name or exact name share
        // one sale. Their quantities are already in the goods' unit, so different portions can be
        // added.
        const auto found = saleOfRow.constFind(nRow);
        if (found != saleOfRow.constEnd()) {
            // The till lists each sale: the lines of one goods add up, as long as the sum is a
            // figure; a line that would take it past the largest one is left out.
            const float sum = float(double(m_sales[*found].quantity) + double(sold));
            if (!std::isfinite(sum)) {
                refuse(Msg::TillSumTooLarge.arg(m_sales[*found].strNazov));
                continue;
            }
            m_sales[*found].quantity = sum;
            continue;
        }
        saleOfRow.insert(nRow, m_sales.size());
        m_sales.push_back({row.nId, row.strNazov, row.strEan, row.strJednotka, sold, line.nLine});
    }
    return true;
}
