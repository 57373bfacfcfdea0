// The model behind CListCtrl: rows of text cells with one item datum each, as a platform list
// control keeps them. Cells are plain QStrings in a vector per row, so 100,000 rows load in one
// reset and the view asks only for the rows it paints. A cell's tooltip is its whole text; the
// list shows it only where the column cuts the text.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

#include "sheet/tablemodel.h"

// The tooltip of a cell that shows strText: rich text, so a name with "<" or "&" shows as typed,
// blanks stay and a long one wraps.
QString CellToolTip(const QString& strText);

// One line of a list: the texts of its columns (missing ones are empty) and its item data.
struct CListRow
{
    std::vector<QString> texts;
    qintptr nData = 0;
};

class CListModel : public CTableModel
{
    Q_OBJECT

public:
    explicit CListModel(QObject* pParent = nullptr);

    int RowCount() const final { return int(m_rows.size()); }
    int ColumnCount() const final { return int(m_headings.size()); }
    QString Heading(int nCol) const final { return m_headings.at(nCol); }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Inserts a column before nCol (clamped to the end); returns its index.
    int InsertColumn(int nCol, const QString& strHeading);
    // Inserts a line before nRow (clamped to the end) with the column-0 text; returns its index.
    int InsertRow(int nRow, const QString& strText);
    // Replaces every line by rows, in one reset.
    void SetRows(std::vector<CListRow>&& rows);
    void Clear();

    bool IsValidRow(int nRow) const { return nRow >= 0 && nRow < int(m_rows.size()); }
    bool SetText(int nRow, int nCol, const QString& strText);
    QString Text(int nRow, int nCol) const;
    bool SetItemData(int nRow, qintptr nData);
    qintptr ItemData(int nRow) const;
    int FindData(qintptr nData, int nFrom) const;

private:
    QStringList m_headings;
    std::vector<CListRow> m_rows;
};
