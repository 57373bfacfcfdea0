// Export of the displayed stocktaking to XLSX and CSV: from the window's sheet model (the
// window's command) and whole from the file (--export: open, read, write), beside what they
// cannot avoid: the same cells written by libxlsxwriter (numbers with their formats, texts) with
// nothing of the program's between them, or the same CSV fields quoted and joined, each file
// synced and renamed into place as the program commits its output; and reading the same rows
// with plain SQLite, warm as the window's connection, or for --export from the opening on.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <stdexcept>
#include <unistd.h>
#include <xlsxwriter.h>

#include "benchdb.h"
#include "benchview.h"
#include "report/export.h"
#include "report/exportcells.h"
#include "report/report.h"
#include "sheet/sheetmodel.h"

namespace {

QString OutputPath(ExportFormat format)
{
    return QDir::temp().filePath(format == ExportFormat::Xlsx
                                     ? QStringLiteral("skladovka-bench-export.xlsx")
                                     : QStringLiteral("skladovka-bench-export.csv"));
}

void SetRows(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The window's command: the loaded sheet to a file.
template <ExportFormat format> void ExportFromWindow(benchmark::State& state)
{
    BenchView::COpenedView opened(int(state.range(0)), BenchView::COpenedView::SharedFile);
    const CReportHeader header = ReadReportHeader(*opened.view.m_pSet, opened.view.m_nCurrentId);
    const QString strOut = OutputPath(format);
    for (auto _ : state) {
        const QString strError = ExportSheet(*opened.view.m_pSheet, header, strOut, format);
        if (!strError.isEmpty())
            throw std::runtime_error(strError.toStdString());
    }
    QFile::remove(strOut);
    SetRows(state);
}

// --export: the file opened, its latest sheet read and written.
template <ExportFormat format> void ExportCommand(benchmark::State& state)
{
    const QString strDb = BenchDb::File(1, int(state.range(0)));
    const QString strOut = OutputPath(format);
    for (auto _ : state) {
        if (ExportDatabaseFile(strOut, strDb, QString()) != 0)
            throw std::runtime_error("export failed");
    }
    QFile::remove(strOut);
    SetRows(state);
}

// A finished file made durable and put in place, as the program's output is committed.
void Commit(const QString& strTemp, const QString& strFinal)
{
    const QByteArray temp = QFile::encodeName(strTemp);
    const int fd = ::open(temp.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0)
        throw std::runtime_error("the bound's file was not synced");
    ::close(fd);
    if (::rename(temp.constData(), QFile::encodeName(strFinal).constData()) != 0)
        throw std::runtime_error("the bound's file was not renamed");
    const int dir =
        ::open(QFile::encodeName(QDir::tempPath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// The cells the export writes, made once from the window's sheet.
struct CBoundCell
{
    int nRow;
    int nCol;
    bool bNumber;
    int nStyle;
    double number;
    QByteArray text;
};

std::vector<CBoundCell> ExportedCells(const CSheetModel& sheet)
{
    CExportCells cells(sheet);
    std::vector<CBoundCell> out;
    std::vector<CExportCell> row;
    auto add = [&out](int nRow, int nCol, const CExportCell& cell) {
        if (cell.kind == CExportCell::Kind::Number)
            out.push_back({nRow, nCol, true, int(cell.style), cell.number, {}});
        else if (cell.kind == CExportCell::Kind::Text)
            out.push_back({nRow, nCol, false, 0, 0, cell.text.toUtf8()});
    };
    for (int c = 0; c < cells.ColumnCount(); ++c)
        out.push_back({4, c, false, 0, 0, QByteArray(cells.Columns()[size_t(c)].title)});
    for (int r = 0; r < cells.RowCount(); ++r) {
        cells.RowCells(r, row);
        for (int c = 0; c < int(row.size()); ++c)
            add(5 + r, c, row[size_t(c)]);
    }
    int nLine = 5 + cells.RowCount();
    for (const std::vector<CExportTotal>& line : cells.TotalLines()) {
        for (int c = 0; c < int(line.size()); ++c)
            add(nLine, c, line[size_t(c)].cell);
        ++nLine;
    }
    return out;
}

// libxlsxwriter alone writing the export's cells: a workbook of one sheet, a format for each
// style of number, every number and text in its cell, streamed as the export streams them.
void ExportXlsx_Bound(benchmark::State& state)
{
    BenchView::COpenedView opened(int(state.range(0)), BenchView::COpenedView::SharedFile);
    const std::vector<CBoundCell> cells = ExportedCells(*opened.view.m_pSheet);
    const QString strOut = OutputPath(ExportFormat::Xlsx);
    const QString strTemp = strOut + QStringLiteral(".part");
    QTemporaryDir scratch;
    QByteArray tempDir = QFile::encodeName(scratch.path());
    const char* formats[] = {"0", "0", "0.00", "#,##0.00\\ \"\u20AC\""};
    for (auto _ : state) {
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = tempDir.data();
        lxw_workbook* book = workbook_new_opt(QFile::encodeName(strTemp).constData(), &options);
        lxw_worksheet* sheet = workbook_add_worksheet(book, "2026-03-31");
        lxw_format* styles[4];
        for (int i = 0; i < 4; ++i) {
            styles[i] = workbook_add_format(book);
            format_set_num_format(styles[i], formats[i]);
        }
        for (const CBoundCell& cell : cells) {
            if (cell.bNumber)
                worksheet_write_number(sheet, lxw_row_t(cell.nRow), lxw_col_t(cell.nCol),
                                       cell.number, styles[cell.nStyle]);
            else
                worksheet_write_string(sheet, lxw_row_t(cell.nRow), lxw_col_t(cell.nCol),
                                       cell.text.constData(), nullptr);
        }
        if (workbook_close(book) != LXW_NO_ERROR)
            throw std::runtime_error("the bound's workbook was not written");
        Commit(strTemp, strOut);
    }
    QFile::remove(strOut);
    SetRows(state);
}

// The fields of each line of the export's CSV, as the export gives them (texts guarded against
// formulas, numbers as the list shows them), made once from the window's sheet; and the
// export's bytes for comparison.
using CCsvLines = std::vector<std::vector<QByteArray>>;
CCsvLines CsvFields(const CSheetModel& sheet, QByteArray& expected)
{
    QBuffer buffer(&expected);
    buffer.open(QIODevice::WriteOnly);
    CExportCells cells(sheet);
    if (!WriteCsv(cells, buffer).isEmpty())
        throw std::runtime_error("no CSV");
    auto field = [](const CExportCell& cell) {
        if (cell.kind == CExportCell::Kind::Empty)
            return QByteArray();
        const bool bFormula = cell.kind == CExportCell::Kind::Text && LooksLikeFormula(cell.text);
        return (bFormula ? QStringLiteral("'") + cell.text : cell.text).toUtf8();
    };
    CCsvLines lines;
    std::vector<QByteArray> line;
    for (const CSheetColumn& column : cells.Columns())
        line.push_back(column.Title().toUtf8());
    lines.push_back(line);
    std::vector<CExportCell> row;
    for (int r = 0; r < cells.RowCount(); ++r) {
        cells.RowCells(r, row);
        line.clear();
        for (const CExportCell& cell : row)
            line.push_back(field(cell));
        lines.push_back(line);
    }
    for (const std::vector<CExportTotal>& totals : cells.TotalLines()) {
        line.clear();
        for (const CExportTotal& total : totals)
            line.push_back(field(total.cell));
        lines.push_back(line);
    }
    return lines;
}

// Any CSV writer's work: the fields quoted where RFC 4180 asks, joined with semicolons and
// CRLF after the byte-order mark.
QByteArray JoinCsv(const CCsvLines& lines)
{
    QByteArray bytes("\xEF\xBB\xBF");
    for (const std::vector<QByteArray>& line : lines) {
        for (size_t i = 0; i < line.size(); ++i) {
            if (i)
                bytes += ';';
            const QByteArray& text = line[i];
            if (std::any_of(text.begin(), text.end(), [](char c) {
                    return c == ';' || c == '"' || c == '\n' || c == '\r';
                })) {
                bytes += '"';
                bytes += QByteArray(text).replace("\"", "\"\"");
                bytes += '"';
            } else {
                bytes += text;
            }
        }
        bytes += "\r\n";
    }
    return bytes;
}

void WriteBoundFile(const QString& strTemp, const QString& strOut, const QByteArray& bytes)
{
    QFile file(strTemp);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("the bound's file was not written");
    file.close();
    Commit(strTemp, strOut);
}

// The export's CSV made from the same fields by JoinCsv and committed; its bytes are the
// export's, checked after the timing.
void ExportCsv_Bound(benchmark::State& state)
{
    BenchView::COpenedView opened(int(state.range(0)), BenchView::COpenedView::SharedFile);
    QByteArray expected;
    const CCsvLines lines = CsvFields(*opened.view.m_pSheet, expected);
    const QString strOut = OutputPath(ExportFormat::Csv);
    const QString strTemp = strOut + QStringLiteral(".part");
    QByteArray bytes;
    for (auto _ : state) {
        bytes = JoinCsv(lines);
        WriteBoundFile(strTemp, strOut, bytes);
    }
    if (bytes != expected)
        state.SkipWithError("the bound's bytes are not the export's");
    QFile::remove(strOut);
    SetRows(state);
}

// Every column of the same rows read with plain SQLite.
void Export_Bound(benchmark::State& state)
{
    BenchDb::CPlainCopy plain(int(state.range(0)));
    sqlite3_stmt* query =
        plain.Prepare("select * from Harok where IdSkladovka=? order by IdTovaru");
    for (auto _ : state) {
        sqlite3_bind_int(query, 1, 1);
        BenchDb::ReadEveryColumn(query);
        sqlite3_reset(query);
    }
    sqlite3_finalize(query);
    SetRows(state);
}

// --export's least: the file opened with its key (one derivation), the latest sheet's rows
// read with every column, and the CSV of the same fields joined (JoinCsv) and committed.
void ExportCommandCsv_Bound(benchmark::State& state)
{
    const int nRows = int(state.range(0));
    QByteArray expected;
    CCsvLines lines;
    {
        BenchView::COpenedView opened(nRows, BenchView::COpenedView::SharedFile);
        lines = CsvFields(*opened.view.m_pSheet, expected);
    }
    const QString strDb = BenchDb::File(1, nRows);
    const QString strOut = OutputPath(ExportFormat::Csv);
    const QString strTemp = strOut + QStringLiteral(".part");
    QByteArray bytes;
    for (auto _ : state) {
        sqlite3* db = BenchDb::OpenPlain(strDb);
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "select * from Harok where IdSkladovka=1 order by IdTovaru", -1,
                               &query, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        BenchDb::ReadEveryColumn(query);
        sqlite3_finalize(query);
        sqlite3_close(db);
        bytes = JoinCsv(lines);
        WriteBoundFile(strTemp, strOut, bytes);
    }
    if (bytes != expected)
        state.SkipWithError("the bound's bytes are not the export's");
    QFile::remove(strOut);
    SetRows(state);
}

} // namespace

#define EXPORT_SIZES ->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)
BENCHMARK_TEMPLATE(ExportFromWindow, ExportFormat::Xlsx) EXPORT_SIZES;
BENCHMARK_TEMPLATE(ExportFromWindow, ExportFormat::Csv) EXPORT_SIZES;
BENCHMARK_TEMPLATE(ExportCommand, ExportFormat::Xlsx) EXPORT_SIZES;
BENCHMARK_TEMPLATE(ExportCommand, ExportFormat::Csv) EXPORT_SIZES;
BENCHMARK(ExportXlsx_Bound) EXPORT_SIZES;
BENCHMARK(ExportCsv_Bound) EXPORT_SIZES;
BENCHMARK(Export_Bound) EXPORT_SIZES;
BENCHMARK(ExportCommandCsv_Bound) EXPORT_SIZES;

int main(int argc, char** argv)
{
    return BenchView::Main(argc, argv);
}
