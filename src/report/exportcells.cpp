#include "report/exportcells.h"

#include <cstring>
#include <utility>

#include "sheet/figures.h"
#include "sheet/sheetmodel.h"

namespace {

// A sheet of all-different figures is not kept whole in memory.
constexpr int kMaxFigures = 8192;

// The number of a figure's text: the digits the list shows, read back.
double NumberOfText(const QString& strText)
{
    QString strNumber = strText;
    strNumber.replace(QLatin1Char(','), QLatin1Char('.'));
    return strNumber.toDouble();
}

} // namespace

CExportCells::CExportCells(const CSheetModel& sheet) : m_sheet(sheet), m_columns(ExportColumns())
{
    for (int i = 0; i < ColumnCount(); ++i) {
        const char* pText = m_columns[size_t(i)].counterText;
        if (pText && *pText) {
            m_nMarkColumn = i;
            break;
        }
    }
}

int CExportCells::RowCount() const
{
    return m_sheet.RowCount();
}

QString CExportCells::CounterMark() const
{
    return m_nMarkColumn < 0 ? QString()
                             : m_columns[size_t(m_nMarkColumn)].CounterText();
}

int CExportCells::TotalColumn(CSheetColumn::Total total) const
{
    for (int i = 0; i < ColumnCount(); ++i) {
        if (m_columns[size_t(i)].total == total)
            return i;
    }
    return -1;
}

const CExportCells::CFigure& CExportCells::Figure(float value, CSheetColumn::Text text)
{
    const bool bMoney = text == CSheetColumn::Text::Money;
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    const quint64 key = (quint64(text) << 32) | bits;
    const auto found = m_figures.constFind(key);
    if (found != m_figures.constEnd())
        return *found;
    // The list's text: money to the cent, any other figure as stored.
    m_scratch.text = bMoney ? FormatMoney(value) : FormatFigure(double(value));
    // A money value is the stored one, shown to the cent by its format: the program's totals
    // are sums of the stored values, and a spreadsheet's sum of these cells gives them again
    // (a sum of the values rounded to the cent can be a cent off in a long sheet). From 65536
    // up it is written as its shortest decimal, the same float, which the spreadsheet shows to
    // the list's cent. Any other figure is the number the list shows.
    m_scratch.number = bMoney ? MoneyNumber(value) : NumberOfText(m_scratch.text);
    m_scratch.bDecimals = m_scratch.text.contains(QLatin1Char(','));
    if (m_figures.size() >= kMaxFigures)
        return m_scratch;
    return *m_figures.insert(key, m_scratch);
}

void CExportCells::FigureCell(float value, CSheetColumn::Text text, CExportCell& cell)
{
    const CFigure& figure = Figure(value, text);
    // A figure the list shows empty (not a finite value) is empty here too.
    if (figure.text.isEmpty())
        return;
    cell.kind = CExportCell::Kind::Number;
    cell.number = figure.number;
    cell.text = figure.text;
    cell.style = text != CSheetColumn::Text::Quantity ? CExportCell::Style::Money
                 : figure.bDecimals                   ? CExportCell::Style::Decimal
                                                      : CExportCell::Style::Whole;
}

void CExportCells::RowCells(int nRow, std::vector<CExportCell>& cells)
{
    cells.resize(m_columns.size());
    const CSheetRow row = m_sheet.Row(nRow);
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const CSheetColumn& column = m_columns[i];
        CExportCell& cell = cells[i];
        cell = CExportCell();
        if (row.bCounter && column.counterText) {
            cell.text = column.CounterText();
            if (!cell.text.isEmpty())
                cell.kind = CExportCell::Kind::Text;
            continue;
        }
        switch (column.text) {
        case CSheetColumn::Text::Position:
            cell.kind = CExportCell::Kind::Number;
            cell.number = nRow + 1;
            cell.text = QString::number(nRow + 1);
            continue;
        case CSheetColumn::Text::Plain:
            cell.text = row.*column.pText;
            if (!cell.text.isEmpty())
                cell.kind = CExportCell::Kind::Text;
            continue;
        case CSheetColumn::Text::Quantity:
        case CSheetColumn::Text::Price:
        case CSheetColumn::Text::Money:
            break;
        }
        // Only the marker is "not filled in": a 0 the list leaves empty (nothing received) is
        // a figure the spreadsheet adds up.
        const float value = row.*column.pFigure;
        if (IsEmptyFigure(value))
            continue;
        FigureCell(value, column.text, cell);
    }
}

std::vector<CExportTotal> CExportCells::Totals() const
{
    std::vector<CExportTotal> totals(m_columns.size());
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const CSheetColumn& column = m_columns[i];
        CExportTotal& total = totals[i];
        total.total = column.total;
        const QString strText = TotalText(m_sheet.Totals(), column);
        if (column.total == CSheetColumn::Total::None || strText.isEmpty())
            continue;
        total.cell.text = strText;
        if (column.total == CSheetColumn::Total::Label ||
            column.total == CSheetColumn::Total::NotCounted) {
            total.cell.kind = CExportCell::Kind::Text;
        } else {
            total.cell.kind = CExportCell::Kind::Number;
            total.cell.style = CExportCell::Style::Money;
            total.cell.number = NumberOfText(strText);
        }
    }
    return totals;
}

std::vector<std::vector<CExportTotal>> CExportCells::TotalLines() const
{
    std::vector<CExportTotal> totals = Totals();
    std::vector<CExportTotal> counter(totals.size());
    bool bCounter = false;
    for (size_t i = 0; i < totals.size(); ++i) {
        if (totals[i].total == CSheetColumn::Total::Counter) {
            std::swap(counter[i], totals[i]);
            bCounter = true;
        }
    }
    if (!bCounter)
        return {totals};
    for (size_t i = 0; i < totals.size(); ++i) {
        if (totals[i].total == CSheetColumn::Total::Label) {
            counter[i].total = CSheetColumn::Total::Label;
            counter[i].cell.kind = CExportCell::Kind::Text;
            counter[i].cell.text = CounterTotalLabel();
        }
    }
    return {counter, totals};
}

bool LooksLikeFormula(const QString& strText)
{
    if (strText.isEmpty())
        return false;
    const QChar c = strText.at(0);
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') ||
           c == QLatin1Char('@') || c == QLatin1Char('\t') || c == QLatin1Char('\r');
}
