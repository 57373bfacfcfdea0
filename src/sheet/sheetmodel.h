// The displayed sheet as values: its rows in key order, their totals and the sheet's currency.
// The view fills it from the record set (sheetrecords.h) at each load and fills its lists from
// it; the report prints from it. Cell and total texts follow the column table (sheetcolumns.h).
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

#include "sheet/nameindex.h"
#include "sheet/sheetrules.h"

class CSheetModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit CSheetModel(QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    int RowCount() const { return int(m_rows.size()); }
    const CSheetRow& Row(int nRow) const { return m_rows[size_t(nRow)]; }
    // The position of the row with this Id, or -1.
    int FindRow(int nRowId) const;
    QString CellText(int nRow, int nCol) const;
    const CSheetTotals& Totals() const { return m_totals; }
    QString TotalText(int nCol) const;

    // Replaces every row, in one reset, and sums them anew.
    void SetRows(std::vector<CSheetRow>&& rows);
    void Clear();
    // Replaces the row at nRow; the totals follow, summed anew.
    void UpdateRow(int nRow, const CSheetRow& row);

    // The position of the first row whose name begins with strText, case and Slovak
    // diacritics aside (FoldForSearch), or -1. The names are folded and sorted once after the
    // rows change, at the first search.
    int FindName(const QString& strText) const;

    const QString& Currency() const { return m_strCurrency; }
    void SetCurrency(const QString& strCurrency) { m_strCurrency = strCurrency; }

private:
    std::vector<CSheetRow> m_rows;
    CSheetTotals m_totals;
    QString m_strCurrency;
    mutable CFigureTexts m_figures;
    mutable CNameIndex m_names; // dropped by every change of a name
};
