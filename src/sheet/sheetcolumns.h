// The columns of the sheet in one table: the rows list, the totals list and the report read
// their titles, widths, figures, text rules, totals and report headings from here, so a new
// column is one more line of the table.
#pragma once

#include <optional>
#include <QString>
#include <vector>

#include "sheet/sheetrules.h"

struct CSheetColumn
{
    enum class Text
    {
        Position, // the row's place in the sheet, from 1
        Plain,    // a text of the row
        Quantity, // a figure as stored
        Price,    // the unit price ("2,-" for a whole one)
        Money     // a money value, to the cent
    };
    enum class Total
    {
        None,
        Label, // the title of the totals ("Spolu")
        Start,
        Receipt,
        End,
        Sold,
        Counter,   // printed on the report's row of the counter total
        NotCounted // how many rows are not counted yet (empty when none)
    };
    enum class Align
    {
        Left,
        Center
    };

    const char* title;       // in the rows list
    int nWidth;              // in the rows list and the totals list
    const char* totalsTitle; // in the totals list
    Text text;
    QString CSheetRow::*pText; // for Text::Plain
    float CSheetRow::*pFigure; // for the figure rules
    // A counter row shows this text instead (nullptr: its figure as any row).
    const char* counterText;
    bool bZeroEmpty; // a 0 shows as empty (nothing was received)
    Total total;
    const char* reportHeading[2];
    const char* reportSample; // its width estimate is the report column's width
    Align reportAlign;
    // A figure the file keeps beside the sheet: exported with the table, but neither shown in
    // the lists nor printed on the report. Such columns close the table.
    bool bExportOnly = false;

    // The texts as shown, in the language of the program (the table holds them in Slovak).
    QString Title() const;
    QString TotalsTitle() const;
    QString CounterText() const;
    QString ReportHeading(int nLine) const;
};

// Every column of the sheet, in their order on the screen and on paper, then the columns
// that are only exported (bExportOnly).
const std::vector<CSheetColumn>& SheetColumns();
// The columns the rows list, the totals list and the report show: the first ones of the table.
int SheetColumnCount();
// Any column of the table (nCol < SheetColumns().size()).
const CSheetColumn& SheetColumn(int nCol);
// The columns of an exported file: those of the sheet, and the sold quantity after the sold
// value.
const std::vector<CSheetColumn>& ExportColumns();

// The place of a column in a table of columns (the sheet's unless given), found by the field
// of the row it shows, by its text rule (the first such) or by its total; -1 when none does.
int ColumnOf(float CSheetRow::*pFigure, const std::vector<CSheetColumn>& columns = SheetColumns());
int ColumnOf(QString CSheetRow::*pText, const std::vector<CSheetColumn>& columns = SheetColumns());
int ColumnOf(CSheetColumn::Text text, const std::vector<CSheetColumn>& columns = SheetColumns());
int ColumnOf(CSheetColumn::Total total, const std::vector<CSheetColumn>& columns = SheetColumns());

// The title of the column that shows a row's figure or text (of the exported columns too),
// for the other lists that name the same figure; empty when no column shows it.
QString ColumnTitle(float CSheetRow::*pFigure);
QString ColumnTitle(QString CSheetRow::*pText);

// The texts of the totals: the label in the totals list and on the report's totals row, and
// the label of the report's counter row.
QString TotalsLabel();
QString CounterTotalLabel();

// The text of one cell of a row at position nPos (0-based) by its column's rule.
QString CellText(const CSheetRow& row, int nPos, const CSheetColumn& column, CFigureTexts& figures);
QString CellText(const CSheetRow& row, int nPos, const CSheetColumn& column);
// The text of a column's total: its label, its sum to the cent, or empty.
QString TotalText(const CSheetTotals& totals, const CSheetColumn& column);
// The sum a column's total shows to the cent (FormatMoney), for a column whose total is one.
std::optional<double> TotalSum(const CSheetTotals& totals, const CSheetColumn& column);
