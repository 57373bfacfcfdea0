// A read-only table of rows under titled columns, as the lists and the overview show one: the
// models give their size, titles and cells, this answers the view's questions about them.
#pragma once

#include <QAbstractTableModel>
#include <QString>

class CTableModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    virtual int RowCount() const = 0;
    virtual int ColumnCount() const = 0;
    // The title of column nCol (in range).
    virtual QString Heading(int nCol) const = 0;

    int rowCount(const QModelIndex& parent = QModelIndex()) const final
    {
        return parent.isValid() ? 0 : RowCount();
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const final
    {
        return parent.isValid() ? 0 : ColumnCount();
    }
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const final
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= ColumnCount())
            return QVariant();
        return Heading(section);
    }
};
