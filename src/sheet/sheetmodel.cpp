#include "sheet/sheetmodel.h"

#include <utility>

#include "sheet/sheetcolumns.h"

CSheetModel::CSheetModel(QObject* pParent) : QAbstractTableModel(pParent) {}

int CSheetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : RowCount();
}

int CSheetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : SheetColumnCount();
}

QVariant CSheetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    return CellText(index.row(), index.column());
}

QVariant CSheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= SheetColumnCount())
        return QVariant();
    return QString::fromUtf8(SheetColumn(section).title);
}

int CSheetModel::FindRow(int nRowId) const
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].nId == nRowId)
            return int(i);
    }
    return -1;
}

QString CSheetModel::CellText(int nRow, int nCol) const
{
    if (nRow < 0 || nRow >= RowCount() || nCol < 0 || nCol >= SheetColumnCount())
        return QString();
    return ::CellText(m_rows[size_t(nRow)], nRow, SheetColumn(nCol), m_figures);
}

QString CSheetModel::TotalText(int nCol) const
{
    if (nCol < 0 || nCol >= SheetColumnCount())
        return QString();
    return ::TotalText(m_totals, SheetColumn(nCol));
}

void CSheetModel::SetRows(std::vector<CSheetRow>&& rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_names.Clear();
    m_totals = CSheetTotals();
    for (const CSheetRow& row : m_rows)
        m_totals.Add(row);
    endResetModel();
}

void CSheetModel::Clear()
{
    SetRows({});
}

void CSheetModel::UpdateRow(int nRow, const CSheetRow& row)
{
    if (nRow < 0 || nRow >= RowCount())
        return;
    if (row.strNazov != m_rows[size_t(nRow)].strNazov)
        m_names.Clear();
    m_rows[size_t(nRow)] = row;
    // Summed again in the rows' order: the totals are exactly those of a fresh load (taking
    // the old row out and adding the new one could differ in the last digit).
    m_totals = CSheetTotals();
    for (const CSheetRow& each : m_rows)
        m_totals.Add(each);
    emit dataChanged(index(nRow, 0), index(nRow, SheetColumnCount() - 1), {Qt::DisplayRole});
}

int CSheetModel::FindName(const QString& strText) const
{
    if (!m_names.IsBuilt())
        m_names.Build(m_rows);
    return m_names.FindFirst(strText);
}
