// What a test expects of each column of the sheet, written in one fixed order of what the
// columns show and put into the order of the column table: a column moved or added in the table
// takes its expectation along, and a column showing something new asks for one.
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

// The entries of byField (in the order of Fields()) in the order of the columns; a column
// whose field has no entry gets missing.
template <typename T>
QList<T> InColumnOrder(const QList<T>& byField, const T& missing,
                       const std::vector<CSheetColumn>& columns)
{
    QList<T> ordered;
    for (const CSheetColumn& column : columns) {
        const int nField = FieldOf(column);
        ordered << (nField >= 0 && nField < byField.size() ? byField.at(nField) : missing);
    }
    return ordered;
}

// Texts: a column without one expects a text no cell shows.
inline QStringList InColumnOrder(const QStringList& byField,
                                 const std::vector<CSheetColumn>& columns = ShownColumns())
{
    return InColumnOrder<QString>(byField, QStringLiteral("<nothing expected of this column>"),
                                  columns);
}

// Widths and other numbers: a column without one expects -1.
inline QList<int> InColumnOrder(const QList<int>& byField,
                                const std::vector<CSheetColumn>& columns = ShownColumns())
{
    return InColumnOrder<int>(byField, -1, columns);
}

} // namespace ColumnOrder
