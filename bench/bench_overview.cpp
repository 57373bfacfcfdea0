// The overview of a series of 60 stocktakings (a bar's five years) of 500 and of 5,000 rows:
// its figures read through the record set, and the window opened with its four charts drawn,
// each beside the plain SQLite work it cannot avoid on the same file, a real lower bound: the
// stocktakings, of every sheet only the columns its totals and the chosen goods' figures need
// (the counter mark, the four values, the EAN code and the name), and every column of the
// displayed sheet, whose best sellers and till differences read its whole rows.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QChartView>
#include <QFile>
#include <QTabWidget>
#include <cstring>
#include <sqlite3.h>
#include <stdexcept>
#include <unistd.h>

#include "benchdb.h"
#include "benchview.h"
#include "sheet/overview.h"
#include "sheet/sheetmodel.h"
#include "store/daodatabase.h"
#include "store/overviewrecords.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"
#include "ui/dialogs/dialogoverview.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

namespace {

constexpr int kStocktakings = 60;

// A private copy of the series, opened as the window opens it (its structure brought up to
// date), the latest sheet with till figures, the view showing it with its first row marked.
struct CSeries
{
    explicit CSeries(int nRows)
        : path(BenchDb::File(kStocktakings, nRows) +
               QStringLiteral(".overview-%1.mdb").arg(getpid()))
    {
        QFile::remove(path);
        QFile::copy(BenchDb::File(kStocktakings, nRows), path);
        if (!doc.OnOpenDocument(path))
            throw std::runtime_error("bench file not opened");
        doc.m_database.Execute(
            QStringLiteral("UPDATE Harok SET pokladna = PredaneKs - (Id % 3) WHERE IdSkladovka=%1")
                .arg(kStocktakings));
        view.resize(1000, 600);
        view.OnInitialUpdate();
        if (view.m_listRows->GetItemCount() != nRows)
            throw std::runtime_error("bench file not loaded");
        view.MarkItem(0);
        product = view.m_pSheet->Row(0);
    }
    ~CSeries()
    {
        doc.OnCloseDocument();
        QFile::remove(path);
    }
    CSeries(const CSeries&) = delete;
    CSeries& operator=(const CSeries&) = delete;

    QString path;
    CSkladovkaDoc doc;
    CSkladovkaView view{&doc};
    CSheetRow product;
};

void OverviewFigures(benchmark::State& state)
{
    CSeries series(int(state.range(0)));
    for (auto _ : state) {
        const COverview overview =
            ReadOverview(*series.view.m_pSet, kStocktakings, &series.product);
        if (int(overview.sheets.size()) != kStocktakings || overview.shortfalls.empty())
            state.SkipWithError("not read");
        benchmark::DoNotOptimize(overview.sheets.back().totals.Sold());
    }
    state.SetItemsProcessed(state.iterations() * kStocktakings * state.range(0));
}

// The window as Ctrl+G opens it: the figures read, the pages built, the window shown and each
// of its four charts drawn.
void OverviewWindow(benchmark::State& state)
{
    CSeries series(int(state.range(0)));
    for (auto _ : state) {
        COverviewDialog dialog(
            &series.view, series.view.Store().Overview(series.view.m_nCurrentId, &series.product));
        dialog.OnInitDialog();
        dialog.show();
        for (int nPage = 0; nPage < COverviewDialog::PageCount; ++nPage) {
            dialog.Tabs()->setCurrentIndex(nPage);
            benchmark::DoNotOptimize(dialog.ChartView(nPage)->grab());
        }
        dialog.hide();
    }
    state.SetItemsProcessed(state.iterations() * kStocktakings * state.range(0));
}

// The least the overview reads, with prepared statements and the sums in doubles.
void Overview_Bound(benchmark::State& state)
{
    CSeries series(int(state.range(0)));
    const QByteArray ean = series.product.strEan.toUtf8();
    const QByteArray name = series.product.strNazov.toUtf8();
    series.doc.OnCloseDocument(); // the file is opened exclusively
    sqlite3* db = BenchDb::OpenPlain(series.path);
    BenchDb::WarmSheet(db, kStocktakings);
    sqlite3_stmt* sheets = nullptr;
    sqlite3_stmt* sums = nullptr;
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(db, "select * from Skladovka order by Id", -1, &sheets, nullptr);
    sqlite3_prepare_v2(db,
                       "select Pocitadlo, StartCena, PrijemCena, KoniecCena, PredaneCena, ean, "
                       "NazovTovaru, StartKs, PrijemKs, KoniecKs, PredaneKs from Harok where "
                       "IdSkladovka=?",
                       -1, &sums, nullptr);
    sqlite3_prepare_v2(db, "select * from Harok where IdSkladovka=? order by IdTovaru", -1, &rows,
                       nullptr);
    if (!sheets || !sums || !rows)
        throw std::runtime_error(sqlite3_errmsg(db));
    const int nColumns = sqlite3_column_count(rows);
    auto same = [](sqlite3_stmt* query, int nCol, const QByteArray& text) {
        const int nBytes = sqlite3_column_bytes(query, nCol);
        const auto* p = sqlite3_column_text(query, nCol);
        return nBytes == text.size() && (nBytes == 0 || std::memcmp(p, text.constData(), size_t(nBytes)) == 0);
    };
    for (auto _ : state) {
        double sum = 0;
        std::vector<int> ids;
        while (sqlite3_step(sheets) == SQLITE_ROW) {
            ids.push_back(sqlite3_column_int(sheets, 0));
            benchmark::DoNotOptimize(sqlite3_column_text(sheets, 1));
            benchmark::DoNotOptimize(sqlite3_column_text(sheets, 2));
        }
        sqlite3_reset(sheets);
        for (int nId : ids) {
            sqlite3_stmt* query = nId == ids.back() ? rows : sums;
            sqlite3_bind_int(query, 1, nId);
            while (sqlite3_step(query) == SQLITE_ROW) {
                if (query == rows) {
                    for (int i = 0; i < nColumns; ++i) {
                        if (sqlite3_column_type(rows, i) == SQLITE_TEXT)
                            benchmark::DoNotOptimize(sqlite3_column_text(rows, i));
                        else
                            sum += sqlite3_column_double(rows, i);
                    }
                    continue;
                }
                const bool bCounter = sqlite3_column_int(sums, 0) != 0;
                for (int i = bCounter ? 4 : 1; i <= 4; ++i)
                    sum += sqlite3_column_double(sums, i);
                const bool bProduct = !ean.isEmpty() ? same(sums, 5, ean)
                                                     : same(sums, 5, QByteArray()) && same(sums, 6, name);
                if (bProduct) {
                    for (int i = 7; i <= 10; ++i)
                        sum += sqlite3_column_double(sums, i);
                }
            }
            sqlite3_reset(query);
        }
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(rows);
    sqlite3_finalize(sums);
    sqlite3_finalize(sheets);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kStocktakings * state.range(0));
}

} // namespace

BENCHMARK(OverviewFigures)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(OverviewWindow)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(Overview_Bound)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return BenchView::Main(argc, argv);
}
