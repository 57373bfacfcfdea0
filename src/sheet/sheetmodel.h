// The displayed sheet as values: its rows in key order, their totals and the sheet's currency.
// The view fills it from the record set (sheetrecords.h) at each load; the rows list shows it
// directly and the report prints from it. A cell's text is made from the row's figures when it
// is asked for (column table in sheetcolumns.h); the texts of the rows in sight are kept.
#pragma once

#include <QHash>
#include <QString>
#include <vector>

#include "sheet/nameindex.h"
#include "sheet/sheetrows.h"
#include "sheet/sheetrules.h"
#include "sheet/tablemodel.h"

class CSheetModel : public CTableModel
{
    Q_OBJECT

public:
    explicit CSheetModel(QObject* pParent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The list's type-ahead looks for a text at the start of a column's cells: made here one
    // cell at a time instead of whole rows, so the keys of a scan stay cheap on a large sheet.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith |
                                                                Qt::MatchWrap)) const override;

    int RowCount() const final { return m_rows.Count(); }
    int ColumnCount() const final;
    QString Heading(int nCol) const final;
    CSheetRow Row(int nRow) const { return m_rows.Row(nRow); }
    // The Id of the row at nRow (in range).
    int RowId(int nRow) const { return m_rows.Id(nRow); }
    // The position of the row with this Id, or -1; nHint is where it is likely to be.
    int FindRow(int nRowId, int nHint = -1) const;
    // The position of the row with this Id after nStart, or -1.
    int FindRowAfter(int nRowId, int nStart) const { return m_rows.Find(nRowId, nStart + 1); }
    QString CellText(int nRow, int nCol) const;
    // What the rows list shows in a cell: its text, or one the list set in its place
    // (SetShownText), which stays until the row changes or the rows are replaced.
    QString ShownText(int nRow, int nCol) const;
    bool SetShownText(int nRow, int nCol, const QString& strText);
    // Whether the end of the row at nRow was counted; an end not filled in is not counted yet.
    bool IsCounted(int nRow) const
    {
        return nRow < 0 || nRow >= RowCount() || m_rows.IsCounted(nRow);
    }
    // The first row not counted yet after nAfter, wrapping; -1 when every row is counted.
    int NextNotCounted(int nAfter) const { return m_rows.NextNotCounted(nAfter); }
    const CSheetTotals& Totals() const { return m_rows.Totals(); }
    QString TotalText(int nCol) const;

    // Replaces every row, in one reset; the totals are theirs.
    void SetRows(CSheetRows&& rows);
    void SetRows(const std::vector<CSheetRow>& rows);
    void Clear();
    // Replaces the row at nRow; the totals take out its old figures and add the new ones.
    void UpdateRow(int nRow, const CSheetRow& row);

    // The position of the row whose name begins with strText, case aside, or -1. Names that
    // begin with it with its diacritics as typed come first, then those that do only with the
    // diacritics aside (FoldForSearch); each group in the sheet's order. With nAfter (a
    // position) the match that follows nAfter in that order, wrapping to the first. The names
    // are folded and sorted once after the rows change, at the first search.
    int FindName(const QString& strText, int nAfter = -1) const;
    // The position of the row whose EAN code is exactly strCode, or -1: the first in the sheet,
    // or with nAfter the next one after that position, wrapping to the first.
    int FindEan(const QString& strCode, int nAfter = -1) const;

    const QString& Currency() const { return m_strCurrency; }
    void SetCurrency(const QString& strCurrency) { m_strCurrency = strCurrency; }

private:
    // The texts of one row, for the rows in sight: a row goes to slot nRow % CachedRows, so
    // the lines of a screen never push each other out.
    struct CCachedRow
    {
        int nRow = -1;
        std::vector<QString> texts;
    };
    static constexpr int CachedRows = 256;
    const QString& CachedText(int nRow, int nCol) const;
    void ForgetTexts();
    static quint64 CellKey(int nRow, int nCol)
    {
        return (quint64(quint32(nRow)) << 32) | quint32(nCol);
    }

    // The text of a column's sum as last made, and the sum's bits it was made from.
    struct CTotalText
    {
        bool bMade = false;
        quint64 nBits = 0;
        QString strText;
    };

    CSheetRows m_rows;
    QString m_strCurrency;
    mutable CFigureTexts m_figures;
    mutable std::vector<CCachedRow> m_cache;
    QHash<quint64, QString> m_shownTexts;
    mutable CNameIndex m_names; // dropped by every change of a name
    mutable std::vector<CTotalText> m_totalTexts;
    mutable CEanIndex m_eans;   // dropped by every change of a code
};
