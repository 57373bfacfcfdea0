// The overview of a series of 60 stocktakings (a bar's five years) of 500 and of 5,000 rows:
// its figures read through the record set, and the window opened with its four charts drawn,
// each beside the plain SQLite work it cannot avoid on the same file, a real lower bound: the
// stocktakings and of every sheet only the columns the overview shows figures of, from a
// connection as warm as the window's.
#include <benchmark/benchmark.h>
#include <cstring>
#include <QApplication>
#include <QChartView>
#include <QFile>
#include <QTabWidget>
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

// The least the overview reads, with prepared statements and the sums in doubles: of every
// sheet the counter mark, the four values and the counted end (its totals), the EAN code and
// the name (which rows are the chosen goods) and those goods' quantities; of the displayed
// sheet also the price, the till's figure and the unit (its best sellers and till
// differences). It starts as the overview does: the opening's check of the whole file left
// every page in the connection's cache, so one pass before the timing puts them there.
void Overview_Bound(benchmark::State& state)
{
    CSeries series(int(state.range(0)));
    const QByteArray ean = series.product.strEan.toUtf8();
    const QByteArray name = series.product.strNazov.toUtf8();
    series.doc.OnCloseDocument(); // the file is opened exclusively
    sqlite3* db = BenchDb::OpenPlain(series.path);
    sqlite3_stmt* sheets = nullptr;
    sqlite3_stmt* sums = nullptr;
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(db, "select Id, Datum, mena from Skladovka order by Id", -1, &sheets,
                       nullptr);
    constexpr char kColumns[] = "select Pocitadlo, StartCena, PrijemCena, KoniecCena, "
                                "PredaneCena, KoniecKs, ean, NazovTovaru, StartKs, PrijemKs, "
                                "PredaneKs";
    constexpr int kEan = 6;
    constexpr int kName = 7;
    const QByteArray sumsSql =
        QByteArray(kColumns) + " from Harok where IdSkladovka=? order by IdTovaru";
    const QByteArray rowsSql = QByteArray(kColumns) +
                               ", CenaJ, pokladna, jednotka from Harok where IdSkladovka=? "
                               "order by IdTovaru";
    sqlite3_prepare_v2(db, sumsSql.constData(), -1, &sums, nullptr);
    sqlite3_prepare_v2(db, rowsSql.constData(), -1, &rows, nullptr);
    if (!sheets || !sums || !rows)
        throw std::runtime_error(sqlite3_errmsg(db));
    auto same = [](sqlite3_stmt* query, int nCol, const QByteArray& text) {
        const auto* p = sqlite3_column_text(query, nCol);
        const int nBytes = sqlite3_column_bytes(query, nCol);
        return nBytes == text.size() &&
               (nBytes == 0 || std::memcmp(p, text.constData(), size_t(nBytes)) == 0);
    };
    std::vector<int> ids;
    auto pass = [&] {
        double sum = 0;
        ids.clear();
        while (sqlite3_step(sheets) == SQLITE_ROW) {
            ids.push_back(sqlite3_column_int(sheets, 0));
            benchmark::DoNotOptimize(sqlite3_column_text(sheets, 1));
            benchmark::DoNotOptimize(sqlite3_column_text(sheets, 2));
        }
        sqlite3_reset(sheets);
        for (int nId : ids) {
            const bool bDisplayed = nId == kStocktakings;
            sqlite3_stmt* query = bDisplayed ? rows : sums;
            sqlite3_bind_int(query, 1, nId);
            while (sqlite3_step(query) == SQLITE_ROW) {
                const bool bCounter = sqlite3_column_int(query, 0) != 0;
                for (int i = bCounter ? 4 : 1; i <= 5; ++i)
                    sum += sqlite3_column_double(query, i);
                const bool bProduct =
                    !ean.isEmpty() ? same(query, kEan, ean)
                                   : same(query, kEan, QByteArray()) && same(query, kName, name);
                if (bProduct) {
                    for (int i = kName + 1; i <= kName + 3; ++i)
                        sum += sqlite3_column_double(query, i);
                }
                if (bDisplayed) {
                    benchmark::DoNotOptimize(sqlite3_column_text(query, kName));
                    for (int i = kName + 4; i <= kName + 5; ++i)
                        sum += sqlite3_column_double(query, i);
                    benchmark::DoNotOptimize(sqlite3_column_text(query, kName + 6));
                }
            }
            sqlite3_reset(query);
        }
        benchmark::DoNotOptimize(sum);
    };
    pass();
    for (auto _ : state)
        pass();
    sqlite3_finalize(rows);
    sqlite3_finalize(sums);
    sqlite3_finalize(sheets);
    sqlite3_close(db);
    if (int(ids.size()) != kStocktakings)
        state.SkipWithError("the bound did not read every stocktaking");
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
