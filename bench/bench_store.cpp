// The record store against plain prepared SQLite on the same files: opening a database, reading
// a whole sheet, Edit/Update and AddNew/Update cycles in one transaction.
#include <benchmark/benchmark.h>
#include <QFile>
#include <QSettings>
#include <sqlite3.h>

#include "benchdb.h"
#include "store/daorecordset.h"
#include "store/daotransaction.h"
#include "store/filekey.h"
#include "store/schema.h"
#include "store/skladovkadoc.h"

namespace {

// Measures in pairs: one benchmark runs an operation through the document or recordset classes,
// and its _Bound twin does comparable work with direct SQLite calls, so the gap shows what the
// classes add. The files come from BenchDb and exist before the timed loop starts. The sheet
// benchmarks first warm their connection; those that write do so inside a transaction that is
// rolled back in the same iteration, so the shared files keep their rows. main passes control to
// BenchDb, which runs whatever is registered at the end.
constexpr int kCycles = 10000;
// ReadSheet reads these nine by name, and ReadSheet_Bound reads nine figures by position; a column
// added here needs its index added there to keep the pair comparable.
const char* const kFigureColumns[] = {"CenaJ",      "StartKs",    "StartCena",
                                      "PrijemKs",   "PrijemCena", "KoniecKs",
                                      "KoniecCena", "PredaneKs",  "PredaneCena"};

// Takes the password from the same place as BenchDb::File, so the record store can open the files
// made there.
QString Connect()
{
    return QStringLiteral(";pwd=") + CSkladovkaDoc::Password();
}

// Reads the sheet once through the record store: its connection starts warm, as a bound's does
// after BenchDb::WarmSheet.
void WarmSheet(CDaoDatabase& db)
{
    CDaoRecordset set(&db);
    set.Open(dbOpenDynaset, Schema::Sql(Schema::SqlSheet, 1));
    // The rows are only stepped over, with no field read. Sheet 1 is the one sheet of a File(1,
    // rows) database.
    for (; !set.IsEOF(); set.MoveNext()) {
    }
    set.Close();
}

// The document is constructed, opened, closed and destroyed inside the loop, so all four are
// timed. The file holds 50 stocktakings of 500 rows, 25,000 rows in Harok, and is found or built
// before the first iteration.
void OpenDocument(benchmark::State& state)
{
    const QString path = BenchDb::File(50, 500);
    for (auto _ : state) {
        CSkladovkaDoc doc;
        doc.OnOpenDocument(path);
        doc.SetPathName(path, false);
        benchmark::DoNotOptimize(doc.m_bOpen);
        doc.OnCloseDocument();
    }
}

// The path and password become bytes before the loop, while the key is derived inside it, so that
// cost counts towards the bound.
void OpenDocument_Bound(benchmark::State& state)
{
    const QByteArray path = QFile::encodeName(BenchDb::File(50, 500));
    const QByteArray password = CSkladovkaDoc::Password().toUtf8();
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // The key derived as the program derives it, and given raw.
        const QByteArray key = FileKey::OpeningKey(password, QFile::decodeName(path));
        sqlite3_key(db, key.constData(), int(key.size()));
        // Opening alone does not read the database; the count over sqlite_master forces the first
        // read, which needs the key. BEGIN EXCLUSIVE takes the lock, and exclusive locking mode
        // keeps it past COMMIT until the connection closes.
        sqlite3_exec(db,
                     "PRAGMA locking_mode=EXCLUSIVE; SELECT count(*) FROM sqlite_master; "
                     "BEGIN EXCLUSIVE; COMMIT",
                     nullptr, nullptr, nullptr);
        // The statements are compiled and asked for their column count but never stepped, so none
        // of the 25,000 rows is read.
        for (const char* sql : {"select * from Harok", "select * from Skladovka"}) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
            benchmark::DoNotOptimize(sqlite3_column_count(stmt));
            sqlite3_finalize(stmt);
        }
        // Both statements are finalized by now; sqlite3_close refuses with SQLITE_BUSY while one
        // is outstanding.
        sqlite3_close(db);
    }
}

void ReadSheet(benchmark::State& state)
{
    CDaoDatabase db;
    db.Open(BenchDb::File(1, int(state.range(0))), true, false, Connect());
    WarmSheet(db);
    // Declared after db, so it is destroyed before the database it points to.
    CDaoRecordset set(&db);
    for (auto _ : state) {
        // Opening the set is timed along with the reading, whereas the bound prepares its
        // statement once and only resets it.
        set.Open(dbOpenDynaset, Schema::Sql(Schema::SqlSheet, 1));
        double sum = 0;
        for (; !set.IsEOF(); set.MoveNext()) {
            sum += set.GetInt(Schema::Id) + set.GetInt(Schema::IdSkladovka) +
                   set.GetInt(Schema::IdTovaru) + set.GetInt(Schema::Pocitadlo);
            benchmark::DoNotOptimize(set.GetText(Schema::NazovTovaru));
            benchmark::DoNotOptimize(set.GetText(Schema::ean));
            for (const char* column : kFigureColumns)
                sum += double(set.GetFloat(column));
        }
        set.Close();
        benchmark::DoNotOptimize(sum);
    }
    // Lets the library report rows per second: 3 iterations over 1,000 rows count as 3,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ReadSheet_Bound(benchmark::State& state)
{
    sqlite3* db = BenchDb::OpenPlain(BenchDb::File(1, int(state.range(0))));
    BenchDb::WarmSheet(db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "select * from Harok where IdSkladovka=1 order by IdTovaru", -1, &stmt,
                       nullptr);
    for (auto _ : state) {
        double sum = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // The indices are positions in select *, so they follow the column order of Harok:
            // four integers here, then two texts and nine figures. A change to the table's columns
            // shifts them.
            for (int i : {0, 1, 2, 6})
                sum += sqlite3_column_int(stmt, i);
            for (int i : {3, 4})
                benchmark::DoNotOptimize(
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                      sqlite3_column_bytes(stmt, i)));
            for (int i : {5, 7, 8, 9, 10, 11, 12, 13, 14})
                sum += double(float(sqlite3_column_double(stmt, i)));
        }
        // Rewinds the statement, so the next iteration runs the query from its first row without
        // preparing it again.
        sqlite3_reset(stmt);
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Edit/Update of single rows by Id, the way an entry or a recalculation stores a row.
void EditUpdate(benchmark::State& state)
{
    const int rows = int(state.range(0));
    CDaoDatabase db;
    db.Open(BenchDb::File(1, rows), true, false, Connect());
    WarmSheet(db);
    CDaoRecordset set(&db);
    for (auto _ : state) {
        CDaoTransaction transaction(db); // rolled back: every iteration sees the same file
        for (int i = 0; i < kCycles; ++i) {
            // 7919 shares no factor with 1,000, 10,000 or 100,000, so the Ids jump about the table
            // and none repeats before every row has been visited. With 1,000 rows, i = 1 gives 1 +
            // 919 = 920 and i = 2 gives 839.
            set.Open(dbOpenDynaset, Schema::Sql(Schema::SqlRow, 1 + (i * 7919) % rows));
            set.Edit();
            // With 1,000 rows an Id comes back after 1,000 cycles with another value: row 1 gets 0
            // at i = 0 and 1000 % 13 = 12 at i = 1000.
            set.SetFieldValue(Schema::KoniecKs, float(i % 13));
            set.Update();
        }
        set.Close();
    }
    state.SetItemsProcessed(state.iterations() * kCycles);
}

void EditUpdate_Bound(benchmark::State& state)
{
    const int rows = int(state.range(0));
    sqlite3* db = BenchDb::OpenPlain(BenchDb::File(1, rows));
    BenchDb::WarmSheet(db);
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(db, "select * from Harok where Id=?", -1, &select, nullptr);
    sqlite3_prepare_v2(db, "UPDATE Harok SET KoniecKs=? WHERE Id=?", -1, &update, nullptr);
    for (auto _ : state) {
        // IMMEDIATE takes the write lock here instead of at the first update. One transaction
        // spans all the cycles, so no single update pays for a commit.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int i = 0; i < kCycles; ++i) {
            const int id = 1 + (i * 7919) % rows;
            sqlite3_bind_int(select, 1, id);
            if (sqlite3_step(select) == SQLITE_ROW)
                benchmark::DoNotOptimize(sqlite3_column_int64(select, 0));
            // A stepped statement must be reset before it is bound again, or the bind fails with
            // SQLITE_MISUSE.
            sqlite3_reset(select);
            sqlite3_bind_double(update, 1, double(float(i % 13)));
            sqlite3_bind_int(update, 2, id);
            sqlite3_step(update);
            sqlite3_reset(update);
        }
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(select);
    sqlite3_finalize(update);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kCycles);
}

void AddNewUpdate(benchmark::State& state)
{
    CDaoDatabase db;
    db.Open(BenchDb::File(1, int(state.range(0))), true, false, Connect());
    WarmSheet(db);
    CDaoRecordset set(&db);
    for (auto _ : state) {
        CDaoTransaction transaction(db);
        for (int i = 0; i < kCycles; ++i) {
            set.Open(dbOpenDynaset, Schema::Sql(Schema::SqlHarok));
            set.AddNew();
            set.SetFieldValue(Schema::NazovTovaru, QStringLiteral("Nový tovar"));
            // The same code that BenchDb::File gives to row 17, so the new rows repeat a value
            // already in the table.
            set.SetFieldValue(Schema::ean, QStringLiteral("8580000000017"));
            set.SetFieldValue(Schema::IdSkladovka, 1);
            // The files used here number their goods from 1 to at most 100,000, so these numbers
            // meet no existing one.
            set.SetFieldValue(Schema::IdTovaru, 1000000 + i);
            set.SetFieldValue(Schema::CenaJ, 1.5f);
            set.Update();
        }
        set.Close();
    }
    state.SetItemsProcessed(state.iterations() * kCycles);
}

void AddNewUpdate_Bound(benchmark::State& state)
{
    sqlite3* db = BenchDb::OpenPlain(BenchDb::File(1, int(state.range(0))));
    BenchDb::WarmSheet(db);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Harok (NazovTovaru, ean, IdSkladovka, IdTovaru, CenaJ) "
                       "VALUES (?,?,?,?,?)",
                       -1, &insert, nullptr);
    const QByteArray name = QStringLiteral("Nový tovar").toUtf8();
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int i = 0; i < kCycles; ++i) {
            // The length counts bytes: the ten characters of the name take 11 in UTF-8, because ý
            // needs two.
            sqlite3_bind_text(insert, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, "8580000000017", -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 3, 1);
            sqlite3_bind_int(insert, 4, 1000000 + i);
            sqlite3_bind_double(insert, 5, 1.5);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kCycles);
}

} // namespace

BENCHMARK(OpenDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenDocument_Bound)->Unit(benchmark::kMillisecond);
// Begins with an arrow because it continues the pointer BENCHMARK returns; each Arg reaches the
// benchmark as state.range(0), its row count.
#define SHEET_SIZES ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)
BENCHMARK(ReadSheet) SHEET_SIZES;
BENCHMARK(ReadSheet_Bound) SHEET_SIZES;
BENCHMARK(EditUpdate) SHEET_SIZES;
BENCHMARK(EditUpdate_Bound) SHEET_SIZES;
BENCHMARK(AddNewUpdate) SHEET_SIZES;
BENCHMARK(AddNewUpdate_Bound) SHEET_SIZES;

int main(int argc, char** argv)
{
    return BenchDb::Main(argc, argv);
}
