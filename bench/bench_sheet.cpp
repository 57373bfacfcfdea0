// Loading a sheet and creating a stocktaking through the real view, each beside the plain
// SQLite work it cannot avoid on the same file: reading the sheet's rows once with a prepared
// statement (both loads read every row, for the sums), and one INSERT ... SELECT of the rows
// into a new stocktaking in one transaction.
#include <benchmark/benchmark.h>
#include <QSize>
#include <sqlite3.h>

#include "benchdb.h"
#include "benchview.h"
#include "sheet/dialognova.h"
#include "store/daodatabase.h"
#include "store/daorecordset.h"
#include "store/skladovkadoc.h"
#include "ui/sclistctrl.h"
#include "ui/skladovkaview.h"

using CPlain = BenchDb::CPlainCopy;

namespace {

// The view on a private copy of a one-sheet file of nRows rows.
struct COpened : BenchView::COpenedView
{
    explicit COpened(int nRows) : COpenedView(nRows, PrivateCopy, QSize(1000, 600)) {}
    // Drops what a benchmark created, so every iteration starts from the same file.
    void DropNewStocktakings()
    {
        doc.m_database.Execute(QStringLiteral("DELETE FROM Harok WHERE IdSkladovka > 1"));
        doc.m_database.Execute(QStringLiteral("DELETE FROM Skladovka WHERE Id > 1"));
    }
};

void LoadSheetFull(benchmark::State& state)
{
    COpened opened(int(state.range(0)));
    for (auto _ : state)
        opened.view.LoadSheet(-1);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The refresh of one row after a quantities entry: every row is read for the sums, one line
// is rewritten.
void LoadSheetOneRow(benchmark::State& state)
{
    COpened opened(int(state.range(0)));
    const int nMiddle = int(state.range(0)) / 2;
    const int nRowId = int(opened.view.m_listRows->GetItemData(nMiddle));
    for (auto _ : state)
        opened.view.LoadSheet(nRowId);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Reading every column of every row of the sheet once, in position order.
void LoadSheet_Bound(benchmark::State& state)
{
    CPlain plain(int(state.range(0)));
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
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// CreateStocktaking as OK in "Nová inventúra" runs it: the record and a copy of every row,
// one transaction.
void CreateStocktaking(benchmark::State& state)
{
    COpened opened(int(state.range(0)));
    CDialogNova dialog(&opened.view);
    for (auto _ : state) {
        if (!dialog.CreateStocktaking())
            state.SkipWithError("not created");
        state.PauseTiming();
        opened.DropNewStocktakings();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void CreateStocktaking_Bound(benchmark::State& state)
{
    CPlain plain(int(state.range(0)));
    sqlite3_stmt* stocktaking = plain.Prepare(
        "INSERT INTO Skladovka (Datum, mena) SELECT '2026-02-01 00:00:00', mena FROM Skladovka "
        "ORDER BY Id DESC LIMIT 1");
    sqlite3_stmt* rows = plain.Prepare(
        "INSERT INTO Harok (NazovTovaru, ean, CenaJ, StartCena, StartKs, IdSkladovka, IdTovaru, "
        "Pocitadlo) SELECT NazovTovaru, ean, CenaJ, KoniecCena, KoniecKs, ?, IdTovaru, "
        "Pocitadlo FROM Harok WHERE IdSkladovka=? ORDER BY IdTovaru");
    for (auto _ : state) {
        plain.Exec("BEGIN IMMEDIATE");
        sqlite3_step(stocktaking);
        sqlite3_reset(stocktaking);
        sqlite3_bind_int64(rows, 1, sqlite3_last_insert_rowid(plain.db));
        sqlite3_bind_int(rows, 2, 1);
        sqlite3_step(rows);
        sqlite3_reset(rows);
        plain.Exec("COMMIT");
        state.PauseTiming();
        plain.Exec("DELETE FROM Harok WHERE IdSkladovka > 1; DELETE FROM Skladovka WHERE Id > 1");
        state.ResumeTiming();
    }
    sqlite3_finalize(stocktaking);
    sqlite3_finalize(rows);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

#define SHEET_SIZES ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)
BENCHMARK(LoadSheetFull) SHEET_SIZES;
BENCHMARK(LoadSheetOneRow) SHEET_SIZES;
BENCHMARK(LoadSheet_Bound) SHEET_SIZES;
BENCHMARK(CreateStocktaking) SHEET_SIZES;
BENCHMARK(CreateStocktaking_Bound) SHEET_SIZES;

int main(int argc, char** argv)
{
    return BenchView::Main(argc, argv);
}
