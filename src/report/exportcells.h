// The cells of an exported sheet, shared by the file writers: each cell of a row and of the
// totals row as a number (with its text for CSV), a text or nothing, made from the row's
// figures by the export column's rule as the rows list makes its texts.
#pragma once

#include <QHash>
#include <QString>
#include <vector>

#include "sheet/sheetcolumns.h"

class CSheetModel;
class QIODevice;
struct CReportHeader;

struct CExportCell
{
    enum class Kind
    {
        Empty,
        Number,
        Text
    };
    // How a number is shown: a position, a figure without or with decimals, money.
    enum class Style
    {
        Integer,
        Whole,
        Decimal,
        Money
    };
    Kind kind = Kind::Empty;
    Style style = Style::Integer;
    double number = 0;
    // The text of a text; for a number, its figure with a decimal comma as the list shows it.
    QString text;
};

// One totals cell: the label, a sum (with the program's value) or nothing.
struct CExportTotal
{
    CSheetColumn::Total total = CSheetColumn::Total::None;
    CExportCell cell;
};

class CExportCells
{
public:
    explicit CExportCells(const CSheetModel& sheet);

    const std::vector<CSheetColumn>& Columns() const { return m_columns; }
    int ColumnCount() const { return int(m_columns.size()); }
    int RowCount() const;
    // The cells of row nRow into cells (one per column).
    void RowCells(int nRow, std::vector<CExportCell>& cells);
    // The totals of every column, the label "Spolu" among them.
    std::vector<CExportTotal> Totals() const;
    // The lines of the totals as the report prints them: the counter rows' total under its own
    // label, then the other totals under "Spolu"; each line holds a cell for every column.
    std::vector<std::vector<CExportTotal>> TotalLines() const;
    // The column whose text marks a counter row (its counter text), or -1.
    int CounterMarkColumn() const { return m_nMarkColumn; }
    QString CounterMark() const;
    // The column of the total kind, or -1.
    int TotalColumn(CSheetColumn::Total total) const;

private:
    struct CFigure
    {
        QString text;
        double number;
        bool bDecimals;
    };
    const CFigure& Figure(float value, CSheetColumn::Text text);
    void FigureCell(float value, CSheetColumn::Text text, CExportCell& cell);

    const CSheetModel& m_sheet;
    const std::vector<CSheetColumn>& m_columns;
    int m_nMarkColumn = -1;
    QHash<quint64, CFigure> m_figures;
    CFigure m_scratch;
};

// Texts that a spreadsheet would take for a formula ("=", "+", "-", "@" in front) get an
// apostrophe in front in a CSV file.
bool LooksLikeFormula(const QString& strText);

// The writers, each to a finished temporary file of its own; an empty text or the reason of
// the failure.
QString WriteCsv(CExportCells& cells, QIODevice& out);
QString WriteXlsx(CExportCells& cells, const CReportHeader& header, const QString& strCurrency,
                  const QString& strTempPath, const QString& strTempDir);
