/*
 * Holds a list's rows as texts with one number attached to each, and serves them to Qt views. A
 * row may hold fewer texts than there are columns: Text reads a missing cell as empty, and SetText
 * fills the row up only when needed. Changes to columns, rows and texts are announced to the
 * views, so they must go through these methods and not straight to m_rows.
 */
#include "ui/listmodel.h"

#include <algorithm>
#include <utility>

QString CellToolTip(const QString& strText)
{
    // The text is escaped so that "a < b" shows as typed and not as markup; pre-wrap keeps its
    // line breaks and repeated blanks.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(strText.toHtmlEscaped());
}

CListModel::CListModel(QObject* pParent) : CTableModel(pParent) {}

QVariant CListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::DisplayRole)
        return Text(index.row(), index.column());
    if (role == Qt::ToolTipRole) {
        const QString strText = Text(index.row(), index.column());
        if (strText.isEmpty())
            return QVariant();
        return CellToolTip(strText);
    }
    return QVariant();
}

int CListModel::InsertColumn(int nCol, const QString& strHeading)
{
    // Clamped before the views are told, since they must hear the real position; the caller gets
    // it back as the result.
    nCol = std::clamp(nCol, 0, int(m_headings.size()));
    beginInsertColumns(QModelIndex(), nCol, nCol);
    m_headings.insert(nCol, strHeading);
    for (CListRow& row : m_rows) {
        // Only rows reaching the new column need shifting. A row with one text is untouched by an
        // insert at 1, but an insert at 0 moves its text to column 1.
        if (nCol < int(row.texts.size()))
            row.texts.insert(row.texts.begin() + nCol, QString());
    }
    endInsertColumns();
    return nCol;
}

int CListModel::InsertRow(int nRow, const QString& strText)
{
    nRow = std::clamp(nRow, 0, int(m_rows.size()));
    beginInsertRows(QModelIndex(), nRow, nRow);
    CListRow row;
    row.texts.push_back(strText);
    m_rows.insert(m_rows.begin() + nRow, std::move(row));
    endInsertRows();
    return nRow;
}

void CListModel::SetRows(std::vector<CListRow>&& rows)
{
    // A reset announces the whole exchange at once; views drop their selection and indexes, so
    // callers have to mark rows again.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void CListModel::Clear()
{
    if (m_rows.empty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

bool CListModel::SetText(int nRow, int nCol, const QString& strText)
{
    if (!IsValidRow(nRow) || nCol < 0 || nCol >= m_headings.size())
        return false;
    std::vector<QString>& texts = m_rows[size_t(nRow)].texts;
    if (nCol >= int(texts.size())) {
        if (strText.isEmpty())
            return true; // a missing cell is already empty
        // Writing column 3 of a row with one text grows it to four, with columns 1 and 2 empty.
        texts.resize(size_t(nCol) + 1);
    }
    // An unchanged text sends no signal, which spares the views a repaint.
    if (texts[size_t(nCol)] == strText)
        return true;
    texts[size_t(nCol)] = strText;
    const QModelIndex cell = index(nRow, nCol);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
    return true;
}

QString CListModel::Text(int nRow, int nCol) const
{
    if (!IsValidRow(nRow) || nCol < 0)
        return QString();
    const std::vector<QString>& texts = m_rows[size_t(nRow)].texts;
    return nCol < int(texts.size()) ? texts[size_t(nCol)] : QString();
}

// No signal is sent, because data() does not show the number.
bool CListModel::SetItemData(int nRow, qintptr nData)
{
    if (!IsValidRow(nRow))
        return false;
    m_rows[size_t(nRow)].nData = nData;
    return true;
}

qintptr CListModel::ItemData(int nRow) const
{
    // 0 is also the answer for a row that does not exist, so it does not prove that the row is
    // there.
    return IsValidRow(nRow) ? m_rows[size_t(nRow)].nData : 0;
}

// Finds the first match at or after nFrom, or -1; a negative nFrom searches from the top. To find
// the next duplicate, pass the last hit plus one.
int CListModel::FindData(qintptr nData, int nFrom) const
{
    for (int i = std::max(nFrom, 0); i < int(m_rows.size()); ++i) {
        if (m_rows[size_t(i)].nData == nData)
            return i;
    }
    return -1;
}
