// The XLSX workbook, written by libxlsxwriter: one sheet named by the stocktaking's date, the
// shop, date and currency above the table, bold titles on a frozen row, every figure a number
// in the currency's format, and the totals as formulas whose stored results are the program's
// totals, on two rows as the report prints them: the counter rows' total under its label, then
// the others under "Spolu".
#include <algorithm>
#include <xlsxwriter.h>

#include "report/exportcells.h"
#include "report/report.h"
#include "res/messages.h"
#include "store/uiservices.h"

namespace {

// Writes the workbook in two passes over the rows: the first only measures texts to set the column
// widths, the second writes the cells. Cells go in from the top down, because the library runs in
// its constant-memory mode, where a row is finished once a later one is begun. The first error of
// the main writes is kept and ends the row loop, and the result is an empty string or the
// library's error text. CWorkbook sees to it that the book is closed once on each way out.
constexpr int kTitleRow = 4;
constexpr int kFirstRow = kTitleRow + 1;
constexpr int kMaxText = 32767; // characters a cell holds
constexpr int kMaxWidth = 60;

QByteArray Utf8(const QString& strText)
{
    // The limit counts characters before the encoding, not bytes: 32767 letters č pass uncut and
    // take 65534 bytes.
    return strText.left(kMaxText).toUtf8();
}

// "A", "B", ..., "AA" of a 0-based column.
QString ColumnName(int nCol)
{
    QString strName;
    // Letters count from 1 with no zero digit, hence the n - 1. Column 27 starts as n = 28: 27 %
    // 26 gives B, then n = 27 / 26 = 1 gives A, so the name is AB.
    for (int n = nCol + 1; n > 0; n = (n - 1) / 26)
        strName.prepend(QChar(u'A' + (n - 1) % 26));
    return strName;
}

QString Range(int nCol, int nRows)
{
    // Formulas count rows from 1, the library from 0. Column 2 with 10 rows gives C6:C15. With no
    // rows the range would run backwards, so WriteXlsx asks for a formula only when there are
    // some.
    const QString strCol = ColumnName(nCol);
    return QStringLiteral("%1%2:%1%3").arg(strCol).arg(kFirstRow + 1).arg(kFirstRow + nRows);
}

QString FormulaText(const QString& strText)
{
    // A text literal inside a formula doubles its quotes: a"b becomes "a""b".
    return QLatin1Char('"') + QString(strText).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
           QLatin1Char('"');
}

// The currency shown after a money value; a code of other letters is shown as it is.
QString CurrencySign(const QString& strCurrency)
{
    if (strCurrency == QLatin1String("EUR"))
        return QStringLiteral("€");
    if (strCurrency == QLatin1String("SKK"))
        return QStringLiteral("Sk");
    if (strCurrency == QLatin1String("CZK"))
        return QStringLiteral("Kč");
    // The sign is put between quotes in the number format, so a code with a quote, a digit or a
    // space gives no sign at all, and the amounts print without one.
    for (const QChar c : strCurrency) {
        if (!c.isLetter())
            return QString();
    }
    return strCurrency;
}

// The formula of a column's total over the rows: the program sums counter rows only into the
// sold value and the counter total.
QString TotalFormula(const CExportCells& cells, int nCol, CSheetColumn::Total total, int nRows)
{
    using Total = CSheetColumn::Total;
    // Negative when the table has no column that marks counter rows; no condition can then be
    // written.
    const int nMark = cells.CounterMarkColumn();
    const QString strMark = FormulaText(cells.CounterMark());
    switch (total) {
    case Total::Start:
    case Total::Receipt:
    case Total::End:
        if (nMark < 0)
            return QStringLiteral("=SUM(%1)").arg(Range(nCol, nRows));
        // With marks x in column A and figures in column C over 10 rows this is
        // =SUMIF(A6:A15,"<>x",C6:C15), so the counter rows stay out of the total.
        return QStringLiteral("=SUMIF(%1,%2,%3)")
            .arg(Range(nMark, nRows), FormulaText(QLatin1String("<>") + cells.CounterMark()),
                 Range(nCol, nRows));
    case Total::Sold:
        return QStringLiteral("=SUM(%1)").arg(Range(nCol, nRows));
    // The figures come from the sold column, whichever column the total stands in. If that column
    // or the marks are not in the table, the empty result makes WriteXlsx store the plain number.
    case Total::Counter: {
        const int nSold = cells.TotalColumn(Total::Sold);
        if (nMark < 0 || nSold < 0)
            return QString();
        return QStringLiteral("=SUMIF(%1,%2,%3)")
            .arg(Range(nMark, nRows), strMark, Range(nSold, nRows));
    }
    default:
        // No formula for another rule: the cell holds the program's total alone.
        break;
    }
    return QString();
}

// The characters a cell's text takes on the screen.
int TextWidth(const CExportCell& cell, int nSignWidth)
{
    if (cell.kind == CExportCell::Kind::Empty)
        return 0;
    if (cell.kind == CExportCell::Kind::Text) {
        // A text of several lines is as wide as its longest line.
        int nLongest = 0;
        for (const QStringView line : QStringView(cell.text).split(QLatin1Char('\n')))
            nLongest = std::max(nLongest, int(line.size()));
        return nLongest;
    }
    // Thousands separators, the decimals of a whole figure shown with them, the currency.
    const int nDigits = int(cell.text.size());
    // One separator for each three characters: 1234567 takes 7 + 2 = 9. A comma and decimals are
    // counted too, so the estimate may be a little wide.
    int nWidth = nDigits + nDigits / 3;
    // The format adds two decimals to a whole amount: 1200 in euro takes 4 + 1 + 3 + 2 = 10
    // characters, the last two being the space and the sign.
    if (cell.style == CExportCell::Style::Money)
        nWidth += (cell.text.contains(QLatin1Char(',')) ? 0 : 3) + nSignWidth;
    return nWidth;
}

// Owns the library's workbook, which workbook_close both writes and frees. It can't be copied,
// since two owners would free it twice.
class CWorkbook
{
public:
    CWorkbook(const QString& strPath, const QString& strTempDir)
    {
        const QByteArray path = strPath.toLocal8Bit();
        // Kept in a member, so that the pointer in the options stays valid as long as the workbook
        // is open.
        m_tempDir = strTempDir.toLocal8Bit();
        lxw_workbook_options options{};
        // Only the current row is held in memory; a cell written to an earlier row would be lost.
        options.constant_memory = LXW_TRUE;
        options.tmpdir = m_tempDir.data();
        m_pBook = workbook_new_opt(path.constData(), &options);
    }
    ~CWorkbook()
    {
        // Reached with a pointer only when Close was not called, as on an early return; the result
        // of closing is then dropped.
        if (m_pBook)
            workbook_close(m_pBook);
    }
    CWorkbook(const CWorkbook&) = delete;
    CWorkbook& operator=(const CWorkbook&) = delete;

    lxw_workbook* Book() const { return m_pBook; }
    // May be called once, on a book that was opened. The pointer is cleared before closing,
    // because the workbook is freed even when closing fails and the destructor must not touch it
    // again.
    lxw_error Close()
    {
        lxw_workbook* pBook = m_pBook;
        m_pBook = nullptr;
        return workbook_close(pBook);
    }

private:
    QByteArray m_tempDir;
    lxw_workbook* m_pBook = nullptr;
};

} // namespace

QString WriteXlsx(CExportCells& cells, const CReportHeader& header, const QString& strCurrency,
                  const QString& strTempPath, const QString& strTempDir)
{
    CWorkbook book(strTempPath, strTempDir);
    if (!book.Book())
        return lxw_strerror(LXW_ERROR_CREATING_XLSX_FILE);

    // The ISO form has only digits and hyphens, which a sheet's name may hold, unlike slashes or
    // colons.
    const QString strSheet = header.bStocktaking && header.date.isValid()
                                 ? header.date.toString(Qt::ISODate)
                                 : QString(Msg::ExportSheetName);
    lxw_worksheet* pSheet = workbook_add_worksheet(book.Book(), Utf8(strSheet).constData());
    if (!pSheet)
        return lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED);

    const QString strSign = CurrencySign(strCurrency);
    // A number format is always stored with a comma and a point, and the spreadsheet shows its own
    // separators. For EUR the whole format is #,##0.00 "€".
    QString strMoney = QStringLiteral("#,##0.00");
    if (!strSign.isEmpty())
        strMoney += QStringLiteral(" \"%1\"").arg(strSign);
    const QByteArray moneyFormat = strMoney.toUtf8();

    auto addFormat = [&book](const char* pszNumber, bool bBold) {
        lxw_format* pFormat = workbook_add_format(book.Book());
        if (pszNumber)
            format_set_num_format(pFormat, pszNumber);
        if (bBold)
            format_set_bold(pFormat);
        return pFormat;
    };
    lxw_format* pBold = addFormat(nullptr, true);
    lxw_format* pDate = addFormat("d.m.yyyy", false);
    // Beside the shop's name and the currency, which are texts.
    format_set_align(pDate, LXW_ALIGN_LEFT);
    // Indexed by bold and by the cell's style, so each style's value must be below 4 and have its
    // format set in the loop.
    lxw_format* styles[2][4];
    for (int bBold = 0; bBold < 2; ++bBold) {
        styles[bBold][int(CExportCell::Style::Integer)] = addFormat("0", bBold);
        styles[bBold][int(CExportCell::Style::Whole)] = addFormat("#,##0", bBold);
        styles[bBold][int(CExportCell::Style::Decimal)] = addFormat("#,##0.00", bBold);
        styles[bBold][int(CExportCell::Style::Money)] = addFormat(moneyFormat.constData(), bBold);
    }

    const int nColumns = cells.ColumnCount();
    const int nRows = cells.RowCount();
    // Taken once, so the totals measured for the widths are the same ones that are written.
    const std::vector<std::vector<CExportTotal>> totalLines = cells.TotalLines();

    // Widths that fit the titles, the labels above the table, every cell and the totals.
    const QString labels[] = {Msg::LabelShop, Msg::LabelDate, Msg::LabelCurrency};
    std::vector<int> widths(size_t(nColumns), 0);
    for (int i = 0; i < nColumns; ++i)
        widths[size_t(i)] = int(cells.Columns()[size_t(i)].Title().size());
    // The labels stand in the first column, above its title.
    if (nColumns > 0) {
        for (const QString& strLabel : labels)
            widths[0] = std::max(widths[0], int(strLabel.size()));
    }
    const int nSignWidth = strSign.isEmpty() ? 0 : int(strSign.size()) + 1;
    std::vector<CExportCell> line;
    for (int nRow = 0; nRow < nRows; ++nRow) {
        cells.RowCells(nRow, line);
        for (int i = 0; i < nColumns; ++i)
            widths[size_t(i)] = std::max(widths[size_t(i)], TextWidth(line[size_t(i)], nSignWidth));
    }
    for (int i = 0; i < nColumns; ++i) {
        for (const std::vector<CExportTotal>& totals : totalLines)
            widths[size_t(i)] =
                std::max(widths[size_t(i)], TextWidth(totals[size_t(i)].cell, nSignWidth));
        // Two characters to spare, up to the limit: a longest text of 10 gives 12, one of 75 gives
        // 60.
        worksheet_set_column(pSheet, lxw_col_t(i), lxw_col_t(i),
                             std::min(kMaxWidth, widths[size_t(i)] + 2), nullptr);
    }

    // Above the table.
    lxw_error error = LXW_NO_ERROR;
    // Later results never replace the first error, so the message names the cause and not what
    // followed from it.
    auto check = [&error](lxw_error result) {
        if (error == LXW_NO_ERROR)
            error = result;
    };
    check(worksheet_write_string(pSheet, 0, 0, Utf8(labels[0]).constData(), pBold));
    if (header.bShop)
        check(worksheet_write_string(pSheet, 0, 1, Utf8(header.strShop).constData(), nullptr));
    check(worksheet_write_string(pSheet, 1, 0, Utf8(labels[1]).constData(), pBold));
    if (header.bStocktaking && header.date.isValid()) {
        lxw_datetime date{header.date.year(), header.date.month(), header.date.day(), 0, 0, 0};
        check(worksheet_write_datetime(pSheet, 1, 1, &date, pDate));
    }
    check(worksheet_write_string(pSheet, 2, 0, Utf8(labels[2]).constData(), pBold));
    check(worksheet_write_string(pSheet, 2, 1, Utf8(strCurrency).constData(), nullptr));

    for (int i = 0; i < nColumns; ++i)
        check(worksheet_write_string(pSheet, kTitleRow, lxw_col_t(i),
                                     Utf8(cells.Columns()[size_t(i)].Title()).constData(), pBold));
    // Rows 0 to 4, down to the titles, stay in view while the table scrolls.
    worksheet_freeze_panes(pSheet, kFirstRow, 0);

    auto writeCell = [&](int nRow, int nCol, const CExportCell& cell, bool bBold) {
        switch (cell.kind) {
        case CExportCell::Kind::Empty:
            // Only the totals are written bold; their blank cells get the format too, while a
            // blank cell of a plain row is not written at all.
            if (bBold)
                check(worksheet_write_blank(pSheet, lxw_row_t(nRow), lxw_col_t(nCol), pBold));
            break;
        case CExportCell::Kind::Number:
            check(worksheet_write_number(pSheet, lxw_row_t(nRow), lxw_col_t(nCol), cell.number,
                                         styles[bBold][int(cell.style)]));
            break;
        case CExportCell::Kind::Text:
            // A string cell: a spreadsheet never runs it as a formula.
            check(worksheet_write_string(pSheet, lxw_row_t(nRow), lxw_col_t(nCol),
                                         Utf8(cell.text).constData(), bBold ? pBold : nullptr));
            break;
        }
    };
    CProgress::Begin(nRows);
    for (int nRow = 0; nRow < nRows && error == LXW_NO_ERROR; ++nRow) {
        CProgress::Step(nRow);
        cells.RowCells(nRow, line);
        for (int i = 0; i < nColumns; ++i)
            writeCell(kFirstRow + nRow, i, line[size_t(i)], false);
    }

    int nTotalsRow = kFirstRow + nRows;
    for (const std::vector<CExportTotal>& totals : totalLines) {
        for (int i = 0; i < nColumns; ++i) {
            const CExportTotal& total = totals[size_t(i)];
            // Without rows there is no range to sum, and the program's total is written as a plain
            // number.
            const QString strFormula =
                nRows > 0 ? TotalFormula(cells, i, total.total, nRows) : QString();
            // The number is stored beside the formula, so a viewer that does not calculate still
            // shows the program's total.
            if (total.cell.kind == CExportCell::Kind::Number && !strFormula.isEmpty()) {
                check(worksheet_write_formula_num(
                    pSheet, lxw_row_t(nTotalsRow), lxw_col_t(i), Utf8(strFormula).constData(),
                    styles[1][int(CExportCell::Style::Money)], total.cell.number));
            } else {
                writeCell(nTotalsRow, i, total.cell, true);
            }
        }
        ++nTotalsRow;
    }

    // The destructor closes the book on this way out, and the error of the failed write is the one
    // reported.
    if (error != LXW_NO_ERROR)
        return QString::fromUtf8(lxw_strerror(error));
    // The library puts the file together only now, so a full disk or a path it can't write shows
    // here.
    error = book.Close();
    if (error != LXW_NO_ERROR)
        return QString::fromUtf8(lxw_strerror(error));
    return QString();
}
