// Export of the displayed stocktaking to XLSX and CSV: from the window's sheet model (the
// window's command) and whole from the file (--export: open, read, write), beside what it
// cannot avoid, reading the same rows with plain SQLite.
#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <sqlite3.h>
#include <stdexcept>

#include "benchdb.h"
#include "benchview.h"
#include "report/export.h"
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

// Every column of the same rows read with plain SQLite.
void Export_Bound(benchmark::State& state)
{
    BenchDb::CPlainCopy plain(int(state.range(0)));
    sqlite3_stmt* query =
        plain.Prepare("select * from Harok where IdSkladovka=? order by IdTovaru");
    const int nColumns = sqlite3_column_count(query);
    for (auto _ : state) {
        sqlite3_bind_int(query, 1, 1);
        double sum = 0;
        while (sqlite3_step(query) == SQLITE_ROW) {
            for (int i = 0; i < nColumns; ++i) {
                if (sqlite3_column_type(query, i) == SQLITE_TEXT)
                    benchmark::DoNotOptimize(sqlite3_column_text(query, i));
                else
                    sum += sqlite3_column_double(query, i);
            }
        }
        sqlite3_reset(query);
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(query);
    SetRows(state);
}

} // namespace

#define EXPORT_SIZES ->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)
BENCHMARK_TEMPLATE(ExportFromWindow, ExportFormat::Xlsx) EXPORT_SIZES;
BENCHMARK_TEMPLATE(ExportFromWindow, ExportFormat::Csv) EXPORT_SIZES;
BENCHMARK_TEMPLATE(ExportCommand, ExportFormat::Xlsx) EXPORT_SIZES;
BENCHMARK_TEMPLATE(ExportCommand, ExportFormat::Csv) EXPORT_SIZES;
BENCHMARK(Export_Bound) EXPORT_SIZES;

int main(int argc, char** argv)
{
    return BenchView::Main(argc, argv);
}
