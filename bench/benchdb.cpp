/*
 * Builds the database files the benchmarks share and opens them with plain SQLite under the
 * program's key. File makes a database on the first request and returns the kept one afterwards,
 * while Copy and CPlainCopy put a disposable duplicate beside it for benchmarks that write. A
 * connection from OpenPlain is already keyed, and WarmSheet then reads a sheet through it so that
 * timing starts with pages in the cache. Main creates the application object before RunBenchmarks
 * sets the locale, names and default time and starts the library.
 */
#include "benchdb.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QCryptographicHash>
#include <QStandardPaths>
#include <sqlite3.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

#include "store/filekey.h"
#include "store/newdatabase.h"
#include "sheet/numericlocale.h"
#include "store/schema.h"
#include "store/skladovkadoc.h"

namespace BenchDb {

// The folder lies in the system's temporary directory and outlives the run. Its name ends in the
// first 8 hex digits of a SHA-1 over the three statements, so a change in any of them leads to a
// new folder and newly built files.
static QString Folder()
{
    // Named by the schema the files are made with: a file of an older one would be upgraded
    // (and backed up) at every opening of a benchmark.
    const QByteArray schema = QByteArray(Schema::SqlCreateHarok) + Schema::SqlCreateSheetIndex +
                              Schema::SqlCreateEanIndex;
    const QString dir = QDir::tempPath() + QStringLiteral("/skladovka-bench-") +
                        QString::fromLatin1(
                            QCryptographicHash::hash(schema, QCryptographicHash::Sha1).toHex().left(8));
    QDir().mkpath(dir);
    return dir;
}

// Without SQLITE_OPEN_CREATE a missing file is an error and not a new empty database. The key has
// to be set before the first statement that reads the file. A negative cache_size counts KiB, so
// -65536 allows 64 MiB of pages.
sqlite3* OpenPlain(const QString& strPath)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(strPath).constData(), &db, SQLITE_OPEN_READWRITE,
                        nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open bench file");
    // Keyed as the program keys a file: the key derived by the same PBKDF2, given raw.
    const QByteArray key = FileKey::OpeningKey(CSkladovkaDoc::Password().toUtf8(), strPath);
    sqlite3_key(db, key.constData(), int(key.size()));
    // The same settings the program's connection uses.
    sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; PRAGMA cache_size=-65536", nullptr, nullptr,
                 nullptr);
    return db;
}

void ReadEveryColumn(sqlite3_stmt* query)
{
    const int nColumns = sqlite3_column_count(query);
    double sum = 0;
    while (sqlite3_step(query) == SQLITE_ROW) {
        for (int i = 0; i < nColumns; ++i) {
            // The type is asked for before the value is taken, since a conversion may make it
            // undefined. A NULL goes to the other branch and adds 0.
            if (sqlite3_column_type(query, i) == SQLITE_TEXT)
                benchmark::DoNotOptimize(sqlite3_column_text(query, i));
            else
                sum += sqlite3_column_double(query, i);
        }
    }
    benchmark::DoNotOptimize(sum);
}

void WarmSheet(sqlite3* db, int nStocktaking)
{
    for (const char* sql : {"select * from Skladovka order by Id",
                            "select * from Harok where IdSkladovka=? order by IdTovaru"}) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        // Only the second query has a parameter; the count is 0 for the first, which is stepped
        // unbound.
        if (sqlite3_bind_parameter_count(stmt) > 0)
            sqlite3_bind_int(stmt, 1, nStocktaking);
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        sqlite3_finalize(stmt);
        // The loop also stops on an error, so anything but SQLITE_DONE means the sheet was not
        // read to its end.
        if (rc != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
}

QString File(int nStocktakings, int nRows)
{
    const QString path = Folder() + QStringLiteral("/s%1-r%2.mdb").arg(nStocktakings).arg(nRows);
    if (QFile::exists(path))
        return path;
    // The database is built under another name and renamed when complete, so an interrupted build
    // is never taken for a finished file. A leftover part is removed first.
    const QString part = path + QStringLiteral(".part");
    QFile::remove(part);
    CreateDatabaseFile(part, CSkladovkaDoc::Password(), QDateTime(QDate(2026, 1, 1), QTime()));
    sqlite3* db = OpenPlain(part);
    // This BEGIN stays open until the COMMIT after the last row; otherwise each of up to 100,000
    // inserts would be a transaction of its own.
    sqlite3_exec(db, "BEGIN; INSERT INTO Bar (Nazov) VALUES ('Bar Benchmark, Hlavná 1, Nitra')",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* stocktaking = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Skladovka (Datum, mena) VALUES (?, 'EUR')", -1,
                       &stocktaking, nullptr);
    // Starts at 2 because stocktaking 1 is counted as present in the newly created file; the row
    // loop below does start at 1. Dates are 15 days apart: s = 2 gives 31 January 2026 and s = 3
    // gives 15 February.
    for (int s = 2; s <= nStocktakings; ++s) {
        const QByteArray datum = QDate(2026, 1, 1)
                                     .addDays(15 * s)
                                     .toString(QStringLiteral("yyyy-MM-dd 00:00:00"))
                                     .toUtf8();
        sqlite3_bind_text(stocktaking, 1, datum.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(stocktaking);
        sqlite3_reset(stocktaking);
    }
    sqlite3_finalize(stocktaking);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Harok (IdSkladovka, IdTovaru, NazovTovaru, ean, CenaJ, "
                       "Pocitadlo, StartKs, StartCena, PrijemKs, PrijemCena, KoniecKs, KoniecCena, "
                       "PredaneKs, PredaneCena) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                       -1, &row, nullptr);
    for (int s = 1; s <= nStocktakings; ++s) {
        for (int r = 1; r <= nRows; ++r) {
            const QByteArray name = QStringLiteral("Tovar č. %1 – fľaša 0,5 l").arg(r).toUtf8();
            const QByteArray ean = QByteArray::number(8580000000000LL + r);
            // Prices run from 0.5 to 10.25 in steps of 0.25, which a float holds exactly. Row 45
            // costs 0.5 + 5 * 0.25 = 1.75.
            const double price = double(float(0.5 + (r % 40) * 0.25));
            // Sold pieces are start + prijem - koniec: row 45 has 15 + 3 - 1 = 17, worth 29.75.
            // The result may be negative, as in row 30 with 0 + 2 - 8 = -6.
            const double start = r % 30, prijem = r % 7, koniec = r % 11;
            const int counter = r % 50 == 0 ? 1 : 0;
            sqlite3_bind_int(row, 1, s);
            sqlite3_bind_int(row, 2, r);
            sqlite3_bind_text(row, 3, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(row, 4, ean.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(row, 5, price);
            sqlite3_bind_int(row, 6, counter);
            sqlite3_bind_double(row, 7, start);
            sqlite3_bind_double(row, 8, double(float(start * price)));
            sqlite3_bind_double(row, 9, prijem);
            sqlite3_bind_double(row, 10, double(float(prijem * price)));
            sqlite3_bind_double(row, 11, koniec);
            sqlite3_bind_double(row, 12, double(float(koniec * price)));
            sqlite3_bind_double(row, 13, start + prijem - koniec);
            sqlite3_bind_double(row, 14, double(float((start + prijem - koniec) * price)));
            sqlite3_step(row);
            sqlite3_reset(row);
        }
    }
    sqlite3_finalize(row);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    QFile::rename(part, path);
    return path;
}

// The process id keeps parallel runs apart, but within one process the name is the same for every
// size, so a second call replaces the first copy; use one at a time. The old file is removed
// because QFile::copy does not overwrite.
QString Copy(int nStocktakings, int nRows)
{
    const QString source = File(nStocktakings, nRows);
    const QString copy = Folder() + QStringLiteral("/work-%1.mdb").arg(qint64(getpid()));
    QFile::remove(copy);
    QFile::copy(source, copy);
    return copy;
}

// path is declared before db in the struct and so is initialized first, which OpenPlain(path)
// relies on.
CPlainCopy::CPlainCopy(int nRows) : path(Copy(1, nRows)), db(OpenPlain(path))
{
    WarmSheet(db);
}

// Statements obtained from Prepare must be finalized before this runs, or sqlite3_close leaves the
// connection open. The file is removed only after the close.
CPlainCopy::~CPlainCopy()
{
    sqlite3_close(db);
    QFile::remove(path);
}

// The caller owns the returned statement and finalizes it.
sqlite3_stmt* CPlainCopy::Prepare(const char* sql)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    return stmt;
}

void CPlainCopy::Exec(const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
}

int RunBenchmarks(int argc, char** argv)
{
    SetCNumericLocale(); // after the application object of the caller
    QCoreApplication::setOrganizationName(QStringLiteral("Korvant"));
    QCoreApplication::setApplicationName(QStringLiteral("SkladovkaBench"));
    // The default goes first: a --benchmark_min_time of the command line comes later and wins.
    std::vector<char*> args(argv, argv + argc);
    char minTime[] = "--benchmark_min_time=2";
    args.insert(args.begin() + (argc > 0 ? 1 : 0), minTime);
    // Counted before the closing null is added, as argc does not include it: a program name and
    // one option give 3 here and 4 entries in the vector.
    int nArgs = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&nArgs, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

int Main(int argc, char** argv)
{
    // Lives until the benchmarks have returned, so Qt code in them has its application object.
    QCoreApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}

} // namespace BenchDb
