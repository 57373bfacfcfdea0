// What a test expects of the columns of the sheet, written in one fixed order of what the
// columns show: a line of cells is read back into that order, so a column moved or added in the
// table moves no expectation.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "sheet/sheetcolumns.h"

namespace ColumnOrder {

// What a column shows: the position, a text or a figure of the row.
struct CShows
{
    QString CSheetRow::*pText;
    float CSheetRow::*pFigure;
};

// The order in which the tests write their expectations: the position, the name, the EAN
// code, the unit price, the start quantity and value, the receipt quantity and value, the end
// quantity and value, the sold value.
inline const std::vector<CShows>& Fields()
{
    static const std::vector<CShows> fields = {
        {nullptr, nullptr},
        {&CSheetRow::strNazov, nullptr},
        {&CSheetRow::strEan, nullptr},
        {nullptr, &CSheetRow::cenaJ},
        {nullptr, &CSheetRow::startKs},
        {nullptr, &CSheetRow::startCena},
        {nullptr, &CSheetRow::prijemKs},
        {nullptr, &CSheetRow::prijemCena},
        {nullptr, &CSheetRow::koniecKs},
        {nullptr, &CSheetRow::koniecCena},
        {nullptr, &CSheetRow::predaneCena},
    };
    return fields;
}

// The place in Fields() of what the column shows, or -1.
inline int FieldOf(const CSheetColumn& column)
{
    const std::vector<CShows>& fields = Fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        const bool bPosition = !fields[i].pText && !fields[i].pFigure;
        if (bPosition ? column.text == CSheetColumn::Text::Position
                      : (column.text == CSheetColumn::Text::Plain
                             ? column.pText == fields[i].pText
                             : column.pFigure && column.pFigure == fields[i].pFigure))
            return int(i);
    }
    return -1;
}

// The columns the lists and the report show.
inline std::vector<CSheetColumn> ShownColumns()
{
    return {SheetColumns().begin(), SheetColumns().begin() + SheetColumnCount()};
}

// A line of the columns' entries (one per column, in the table's order) in the order of
// Fields(): for each field the entry of the first column that shows it, missing when no column
// does. A column showing anything else is left out: a test that knows nothing of a column does
// not judge it.
template <typename T>
QList<T> ByField(const QList<T>& line, const T& missing, const std::vector<CSheetColumn>& columns)
{
    QList<T> byField;
    for (int nField = 0; nField < int(Fields().size()); ++nField) {
        T entry = missing;
        for (size_t c = 0; c < columns.size() && c < size_t(line.size()); ++c) {
            if (FieldOf(columns[c]) == nField) {
                entry = line.at(qsizetype(c));
                break;
            }
        }
        byField << entry;
    }
    return byField;
}

// Texts: a field no column shows reads as a text no cell shows.
inline QStringList ByField(const QStringList& line,
                           const std::vector<CSheetColumn>& columns = ShownColumns())
{
    return ByField<QString>(line, QStringLiteral("<no column shows this>"), columns);
}

// Widths and other numbers: a field no column shows reads as -1.
inline QList<int> ByField(const QList<int>& line,
                          const std::vector<CSheetColumn>& columns = ShownColumns())
{
    return ByField<int>(line, -1, columns);
}

} // namespace ColumnOrder
