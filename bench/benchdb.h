// Benchmark databases: a file with one sheet of N rows (or many stocktakings), made once per
// size and reused, and a plain SQLite connection to the same file for the lower bounds.
#pragma once

#include <QString>

struct sqlite3;

namespace BenchDb {

// A file with stocktakings x rows (every sheet the same goods, figures filled in, "EUR"),
// cached under the build folder. The latest stocktaking has Id = stocktakings.
QString File(int nStocktakings, int nRows);
// A fresh copy of File() that a benchmark may change.
QString Copy(int nStocktakings, int nRows);
// Plain SQLite with the key, for the lower bound; close with sqlite3_close.
sqlite3* OpenPlain(const QString& strPath);

} // namespace BenchDb
