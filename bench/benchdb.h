// Benchmark databases: a file with one sheet of N rows (or many stocktakings), made once per
// size and reused, and a plain SQLite connection to the same file for the lower bounds; and the
// main() of a benchmark that needs no window.
#pragma once

#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace BenchDb {

// A file with stocktakings x rows (every sheet the same goods, figures filled in, "EUR"),
// cached under the build folder. The latest stocktaking has Id = stocktakings.
QString File(int nStocktakings, int nRows);
// A fresh copy of File() that a benchmark may change.
QString Copy(int nStocktakings, int nRows);
// Plain SQLite with the key, for the lower bound; close with sqlite3_close.
sqlite3* OpenPlain(const QString& strPath);
// Reads the stocktakings and every row of sheet nStocktaking once, as opening the file in the
// window does: the key is derived and the sheet's pages are in the connection's cache. A bound
// calls it before timing, so it starts from the state its operation starts from.
void WarmSheet(sqlite3* db, int nStocktaking = 1);
// Steps the statement to its end, taking every column of every row as its stored type (the
// texts as UTF-8); the statement is left to be reset. What a reader of whole rows must do.
void ReadEveryColumn(sqlite3_stmt* query);

// Plain SQLite on a fresh copy of the one-sheet file of nRows rows, warmed (WarmSheet), removed
// at the end.
struct CPlainCopy
{
    explicit CPlainCopy(int nRows);
    ~CPlainCopy();
    CPlainCopy(const CPlainCopy&) = delete;
    CPlainCopy& operator=(const CPlainCopy&) = delete;
    // Both throw with SQLite's message when the statement fails.
    sqlite3_stmt* Prepare(const char* sql);
    void Exec(const char* sql);

    QString path;
    sqlite3* db;
};

// Names the application as the program does (its settings, the key) and runs the benchmarks of
// the command line; call with the application object made. Each benchmark runs for at least
// 2 s unless the command line gives its own --benchmark_min_time: the first, slower iterations
// of a run weigh little.
int RunBenchmarks(int argc, char** argv);
// main() of a benchmark without a window.
int Main(int argc, char** argv);

} // namespace BenchDb
