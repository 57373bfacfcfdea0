// Printing the whole report of a sheet to PDF through the real view, beside what it cannot
// avoid: the plain SQLite reads of every page (the stocktaking's date and the shop's name), and,
// for scale, the bare drawing of the same texts and rules on a PDF writer. Times per page are
// counters of each run.
#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <sqlite3.h>
#include <stdexcept>

#include "benchdb.h"
#include "benchview.h"
#include "report/printinfo.h"
#include "store/skladovkadoc.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

namespace {

constexpr int kRowsPerPage = 38;

int Pages(int nRows)
{
    return nRows > kRowsPerPage ? (nRows + kRowsPerPage - 1) / kRowsPerPage : 1;
}

QString OutputPath()
{
    return QDir::temp().filePath(QStringLiteral("skladovka-bench-print.pdf"));
}

void SetPerPage(benchmark::State& state, int nPages)
{
    state.counters["pages"] = nPages;
    state.counters["per_page"] =
        benchmark::Counter(double(nPages) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The window's view of the latest stocktaking of a one-sheet file.
struct COpened : BenchView::COpenedView
{
    explicit COpened(int nRows) : COpenedView(nRows, SharedFile) {}
};

void PrintReport(benchmark::State& state)
{
    const int nRows = int(state.range(0));
    COpened opened(nRows);
    const QString strOut = OutputPath();
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(strOut);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Landscape);
        opened.view.PrintTo(&printer);
    }
    QFile::remove(strOut);
    SetPerPage(state, Pages(nRows));
}

// The reads each page makes, on plain SQLite with prepared statements.
void PrintReport_Bound(benchmark::State& state)
{
    const int nRows = int(state.range(0));
    const int nPages = Pages(nRows);
    sqlite3* db = BenchDb::OpenPlain(BenchDb::File(1, nRows));
    BenchDb::WarmSheet(db); // as the view's opening warmed the program's connection
    sqlite3_stmt* stocktaking = nullptr;
    sqlite3_stmt* bar = nullptr;
    if (sqlite3_prepare_v2(db, "select * from Skladovka where Id=?", -1, &stocktaking, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v2(db, "select * from Bar", -1, &bar, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    for (auto _ : state) {
        for (int p = 0; p < nPages; ++p) {
            sqlite3_bind_int(stocktaking, 1, 1);
            if (sqlite3_step(stocktaking) == SQLITE_ROW)
                benchmark::DoNotOptimize(sqlite3_column_text(stocktaking, 1));
            sqlite3_reset(stocktaking);
            if (sqlite3_step(bar) == SQLITE_ROW)
                benchmark::DoNotOptimize(sqlite3_column_text(bar, 1));
            sqlite3_reset(bar);
        }
    }
    sqlite3_finalize(stocktaking);
    sqlite3_finalize(bar);
    sqlite3_close(db);
    SetPerPage(state, nPages);
}

// For scale: the same number of texts and cell rules per page drawn straight onto a PDF
// writer, with no table logic and fixed positions.
void PrintReport_DrawOnly(benchmark::State& state)
{
    const int nRows = int(state.range(0));
    const int nPages = Pages(nRows);
    const QString strOut = OutputPath();
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(200);
    for (auto _ : state) {
        QPdfWriter writer(strOut);
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        QPainter painter(&writer);
        painter.scale(1200 / 1440.0, 1200 / 1440.0);
        painter.setFont(font);
        for (int p = 0; p < nPages; ++p) {
            if (p > 0)
                writer.newPage();
            const int nLines = qMin(kRowsPerPage, nRows - p * kRowsPerPage) + 4;
            for (int r = 0; r < nLines; ++r) {
                const int y = 1300 + r * 243;
                for (int k = 0; k < 11; ++k) {
                    const int x = 400 + k * 1000;
                    painter.drawText(QPoint(x + 50, y + 200), QStringLiteral("12,50"));
                    painter.drawLine(x, y, x, y + 243);
                    painter.drawLine(x, y + 243, x + 1000, y + 243);
                    painter.drawLine(x + 1000, y + 243, x + 1000, y);
                    painter.drawLine(x + 1000, y, x, y);
                }
            }
        }
    }
    QFile::remove(strOut);
    SetPerPage(state, nPages);
}

} // namespace

#define SHEET_SIZES ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)
BENCHMARK(PrintReport) SHEET_SIZES;
BENCHMARK(PrintReport_Bound) SHEET_SIZES;
BENCHMARK(PrintReport_DrawOnly) SHEET_SIZES;

int main(int argc, char** argv)
{
    return BenchView::Main(argc, argv);
}
