// Loading a sheet and creating a stocktaking through the real view, each beside the plain
// SQLite work it cannot avoid on the same file: reading the sheet's rows once with a prepared
// statement (both loads read every row, for the sums), and the rows of a new stocktaking read
// once and inserted with their figures in one transaction. WindowMemory reports what a loaded
// sheet costs the window in memory, per row.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <malloc.h>
#include <QApplication>
#include <QFile>
#include <QSize>
#include <sqlite3.h>
#include <unistd.h>

#include "benchdb.h"
#include "benchview.h"
#include "store/daodatabase.h"
#include "store/daorecordset.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"
#include "ui/dialogs/dialognova.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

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

// The process's resident size in bytes.
double ResidentBytes()
{
    long nPages = 0, nResident = 0;
    if (FILE* pFile = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(pFile, "%ld %ld", &nPages, &nResident) != 2)
            nResident = 0;
        std::fclose(pFile);
    }
    return double(nResident) * double(sysconf(_SC_PAGESIZE));
}

// The heap in use in bytes, large blocks included.
double HeapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

// The file open and the window shown empty, then the sheet loaded and painted: the growth of the
// process's resident size per row, and of it the heap in use and SQLite's own memory (its page
// cache holds what was read, and is part of the heap). Freed memory of earlier runs is handed back
// to the system first.
void WindowMemory(benchmark::State& state)
{
    const int nRows = int(state.range(0));
    // A private copy: the cached file may be open in another benchmark, and opening is exclusive.
    const QString strPath = BenchDb::Copy(1, nRows);
    for (auto _ : state) {
        CSkladovkaDoc doc;
        if (!doc.OnOpenDocument(strPath))
            state.SkipWithError("not opened");
        CSkladovkaView view(&doc);
        view.resize(1000, 600);
        view.show();
        QApplication::processEvents();
        malloc_trim(0);
        const double rss = ResidentBytes();
        const double heap = HeapBytes();
        const double sqlite = double(sqlite3_memory_used());
        view.OnInitialUpdate();
        view.grab(); // painted as the window shows it
        if (view.m_listRows->GetItemCount() != nRows)
            state.SkipWithError("not loaded");
        state.counters["RSS_B_per_row"] = (ResidentBytes() - rss) / nRows;
        state.counters["heap_B_per_row"] = (HeapBytes() - heap) / nRows;
        state.counters["SQLite_B_per_row"] = (double(sqlite3_memory_used()) - sqlite) / nRows;
        doc.OnCloseDocument();
    }
    QFile::remove(strPath);
}

void LoadSheetFull(benchmark::State& state)
{
    COpened opened(int(state.range(0)));
    for (auto _ : state)
        opened.view.LoadSheet(-1);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The refresh of one row after a quantities entry: that row is read, its line shows it and the
// totals follow it (the row is not the marked one, so it is looked up by its Id).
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
    for (auto _ : state) {
        sqlite3_bind_int(query, 1, 1);
        BenchDb::ReadEveryColumn(query);
        sqlite3_reset(query);
    }
    sqlite3_finalize(query);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A new stocktaking as OK in "Nová inventúra" makes it: the record and every row carried over
// with its derived figures, one transaction of the store, the rows given back for the list.
void CreateStocktaking(benchmark::State& state)
{
    COpened opened(int(state.range(0)));
    CDialogNova dialog(&opened.view);
    for (auto _ : state) {
        if (!opened.view.Store().NewStocktaking(dialog.m_date))
            state.SkipWithError("not created");
        state.PauseTiming();
        opened.DropNewStocktakings();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same rows read once and inserted one by one with a prepared statement, each with its
// figures worked out (the start value from the price and the old end): the derived figures
// follow the currency's rounding, which no SQL expression of the file gives, so every row is
// written from the program.
void CreateStocktaking_Bound(benchmark::State& state)
{
    CPlain plain(int(state.range(0)));
    sqlite3_stmt* stocktaking = plain.Prepare(
        "INSERT INTO Skladovka (Datum, mena) SELECT '2026-02-01 00:00:00', mena FROM Skladovka "
        "ORDER BY Id DESC LIMIT 1");
    sqlite3_stmt* read = plain.Prepare(
        "SELECT NazovTovaru, ean, CenaJ, Pocitadlo, KoniecKs, IdTovaru FROM Harok WHERE "
        "IdSkladovka=? ORDER BY IdTovaru");
    sqlite3_stmt* insert = plain.Prepare(
        "INSERT INTO Harok (IdSkladovka, IdTovaru, NazovTovaru, ean, CenaJ, Pocitadlo, StartKs, "
        "StartCena, PrijemKs, PrijemCena, KoniecKs, KoniecCena, PredaneKs, PredaneCena) VALUES "
        "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 0, ?9, 0.001, 0.001, 0.001, 0.001)");
    for (auto _ : state) {
        plain.Exec("BEGIN IMMEDIATE");
        sqlite3_step(stocktaking);
        sqlite3_reset(stocktaking);
        const sqlite3_int64 nNew = sqlite3_last_insert_rowid(plain.db);
        sqlite3_bind_int(read, 1, 1);
        while (sqlite3_step(read) == SQLITE_ROW) {
            const double price = sqlite3_column_double(read, 2);
            const double start = sqlite3_column_double(read, 4);
            sqlite3_bind_int64(insert, 1, nNew);
            sqlite3_bind_int(insert, 2, sqlite3_column_int(read, 5));
            sqlite3_bind_text(insert, 3,
                              reinterpret_cast<const char*>(sqlite3_column_text(read, 0)),
                              sqlite3_column_bytes(read, 0), SQLITE_STATIC);
            sqlite3_bind_text(insert, 4,
                              reinterpret_cast<const char*>(sqlite3_column_text(read, 1)),
                              sqlite3_column_bytes(read, 1), SQLITE_STATIC);
            sqlite3_bind_double(insert, 5, price);
            sqlite3_bind_int(insert, 6, sqlite3_column_int(read, 3));
            sqlite3_bind_double(insert, 7, start);
            sqlite3_bind_double(insert, 8, double(float(price * start)));
            sqlite3_bind_double(insert, 9, 0.0);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_reset(read);
        plain.Exec("COMMIT");
        state.PauseTiming();
        plain.Exec("DELETE FROM Harok WHERE IdSkladovka > 1; DELETE FROM Skladovka WHERE Id > 1");
        state.ResumeTiming();
    }
    sqlite3_finalize(stocktaking);
    sqlite3_finalize(read);
    sqlite3_finalize(insert);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

#define SHEET_SIZES ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)
// First, so that no earlier benchmark's freed memory is reused.
BENCHMARK(WindowMemory)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadSheetFull) SHEET_SIZES;
BENCHMARK(LoadSheetOneRow) SHEET_SIZES;
BENCHMARK(LoadSheet_Bound) SHEET_SIZES;
BENCHMARK(CreateStocktaking) SHEET_SIZES;
BENCHMARK(CreateStocktaking_Bound) SHEET_SIZES;

int main(int argc, char** argv)
{
    return BenchView::Main(argc, argv);
}
