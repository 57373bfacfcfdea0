// Printing the whole report of a sheet to PDF through the real view, beside its bound: the same
// PDF's streams compressed again and a file of its bytes written and synced as the program
// writes one (bench/pdfbound.h), with the reads each page makes (the stocktaking's date and the
// shop's name); and, for scale, the bare drawing of as many texts and rules on a PDF writer.
// Pages come from the report's own layout on landscape A4. Times per page, the pages and the
// drawing commands of a page (uncompressed, the largest and the mean) are counters of each run.
#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <numeric>
#include <sqlite3.h>
#include <stdexcept>

#include "benchdb.h"
#include "benchview.h"
#include "pdfbound.h"
#include "pdfreplay.h"
#include "report/printinfo.h"
#include "report/report.h"
#include "store/skladovkadoc.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

namespace {

void SetUpPrinter(QPrinter& printer, const QString& strOut)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(strOut);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
}

// The report's pages and rows a page on the printer the benchmark prints with.
struct CLayout
{
    int nPages = 1;
    int nRowsPerPage = 1;
};

CLayout Layout(int nRows)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, QString());
    CPrintInfo info;
    info.m_pPrinter = &printer;
    PaginateReport(nRows, ReportRowsPerPage, &info);
    return CLayout{info.GetMaxPage(), info.m_nRowsPerPage};
}

QString OutputPath(const char* name = "print")
{
    return QDir::temp().filePath(QStringLiteral("skladovka-bench-%1.pdf").arg(QLatin1String(name)));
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

void PrintWith(COpened& opened, const QString& strOut)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, strOut);
    opened.view.PrintTo(&printer);
}

void PrintReport(benchmark::State& state)
{
    const int nRows = int(state.range(0));
    COpened opened(nRows);
    const QString strOut = OutputPath();
    for (auto _ : state)
        PrintWith(opened, strOut);
    const PdfBound::CPdf pdf = PdfBound::Read(strOut);
    QFile::remove(strOut);
    if (int(pdf.pageContents.size()) != Layout(nRows).nPages)
        state.SkipWithError("the PDF does not hold the report's pages");
    SetPerPage(state, int(pdf.pageContents.size()));
    const qsizetype nMax = *std::max_element(pdf.pageContents.begin(), pdf.pageContents.end());
    const qsizetype nSum =
        std::accumulate(pdf.pageContents.begin(), pdf.pageContents.end(), qsizetype(0));
    state.counters["page_kb_max"] = double(nMax) / 1024;
    state.counters["page_kb_mean"] = double(nSum) / 1024 / double(pdf.pageContents.size());
}

// The same PDF's bytes compressed and written, and the reads each page makes, on plain SQLite
// with prepared statements.
void PrintReport_Bound(benchmark::State& state)
{
    const int nRows = int(state.range(0));
    const int nPages = Layout(nRows).nPages;
    PdfBound::CPdf pdf;
    {
        COpened opened(nRows);
        PrintWith(opened, OutputPath("bound-source"));
        pdf = PdfBound::Read(OutputPath("bound-source"));
        QFile::remove(OutputPath("bound-source"));
    }
    sqlite3* db = BenchDb::OpenPlain(BenchDb::File(1, nRows));
    BenchDb::WarmSheet(db); // as the view's opening warmed the program's connection
    sqlite3_stmt* stocktaking = nullptr;
    sqlite3_stmt* bar = nullptr;
    if (sqlite3_prepare_v2(db, "select * from Skladovka where Id=?", -1, &stocktaking, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v2(db, "select * from Bar", -1, &bar, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    const QString strOut = OutputPath("bound");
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
        benchmark::DoNotOptimize(PdfBound::Write(pdf, strOut));
    }
    QFile::remove(strOut);
    sqlite3_finalize(stocktaking);
    sqlite3_finalize(bar);
    sqlite3_close(db);
    SetPerPage(state, nPages);
}

// What Qt's PDF writer alone takes for the same pages: the report's PDF read back into its glyph
// runs, rule paths, boxes and clips, drawn again through QPainter onto the same printer with no
// logic of ours, the file made durable as the program makes it (bench/pdfreplay.h).
void PrintReport_QtFloor(benchmark::State& state)
{
    const int nRows = int(state.range(0));
    PdfBound::CPdf pdf;
    {
        COpened opened(nRows);
        PrintWith(opened, OutputPath("floor-source"));
        pdf = PdfBound::Read(OutputPath("floor-source"));
        QFile::remove(OutputPath("floor-source"));
    }
    const PdfBound::CReplay replay(pdf);
    const QString strOut = OutputPath("floor");
    const QString strTemp = strOut + QStringLiteral(".part");
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPrinter(printer, strTemp);
        QPainter painter(&printer);
        replay.Draw(painter, printer);
        painter.end();
        PdfBound::Commit(strTemp, strOut);
    }
    const PdfBound::CPdf again = PdfBound::Read(strOut);
    QFile::remove(strOut);
    if (again.pageContents.size() != pdf.pageContents.size())
        state.SkipWithError("the replay does not hold the report's pages");
    SetPerPage(state, replay.PageCount());
    // The replay's pages beside the report's, which show that it draws the same.
    const auto mean = [](const PdfBound::CPdf& file) {
        return double(std::accumulate(file.pageContents.begin(), file.pageContents.end(),
                                      qsizetype(0))) /
               1024 / double(qMax<size_t>(1, file.pageContents.size()));
    };
    state.counters["page_kb_mean"] = mean(again);
    state.counters["report_page_kb_mean"] = mean(pdf);
}

// For scale: the same number of texts and cell rules per page drawn straight onto a PDF
// writer, with no table logic and fixed positions.
void PrintReport_DrawOnly(benchmark::State& state)
{
    const int nRows = int(state.range(0));
    const CLayout layout = Layout(nRows);
    const QString strOut = OutputPath("draw");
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
        for (int p = 0; p < layout.nPages; ++p) {
            if (p > 0)
                writer.newPage();
            const int nLines = qMin(layout.nRowsPerPage, nRows - p * layout.nRowsPerPage) + 4;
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
    SetPerPage(state, layout.nPages);
}

} // namespace

#define SHEET_SIZES ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)
BENCHMARK(PrintReport) SHEET_SIZES;
BENCHMARK(PrintReport_Bound) SHEET_SIZES;
BENCHMARK(PrintReport_QtFloor) SHEET_SIZES;
BENCHMARK(PrintReport_DrawOnly) SHEET_SIZES;

int main(int argc, char** argv)
{
    return BenchView::Main(argc, argv);
}
