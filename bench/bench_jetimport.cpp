// Bringing a Jet file of 10,000 rows over into a new file, beside reading the same three tables
// with mdbtools' own mdb-export in the same run. The file is written once by the test files'
// writer (tests/jet/makecases.py). The parts of the import are measured too: reading the old
// file alone is not offered by the program, but making and keying the new file is.
#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "benchdb.h"
#include "jet/jetimport.h"
#include "store/daodatabase.h"
#include "store/newdatabase.h"
#include "store/skladovkadoc.h"

namespace {

// A file of the test files' writer, made once: "carryover" (3 stocktakings, 12 rows), "big"
// (20 stocktakings of 500 rows) or "large" (100 of 1,000).
QString CaseFile(const char* name)
{
    const QString folder = QStringLiteral(SKLADOVKA_BENCH_DIR) + QStringLiteral("/jet");
    const QString file = folder + QStringLiteral("/%1.mdb").arg(QLatin1String(name));
    if (!QFile::exists(file)) {
        QDir().mkpath(folder);
        QProcess::execute(QStringLiteral("/usr/bin/python3"),
                          {QStringLiteral(SKLADOVKA_JET_DIR) + QStringLiteral("/makecases.py"),
                           folder, QLatin1String(name)});
    }
    return file;
}

QString BigFile()
{
    return CaseFile("big");
}

void Import(benchmark::State& state, const char* name, int nExpected)
{
    const QString old = CaseFile(name);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("nova.mdb"));
    int nRows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(target);
        state.ResumeTiming();
        nRows = ImportJetDatabase(old, target, CSkladovkaDoc::Password()).nRows;
    }
    if (nRows != nExpected)
        state.SkipWithError("the import did not bring every row over");
}

void ImportJet(benchmark::State& state)
{
    Import(state, "big", 10000);
}
void ImportJet_Small(benchmark::State& state)
{
    Import(state, "carryover", 12);
}
void ImportJet_Large(benchmark::State& state)
{
    Import(state, "large", 100000);
}

// The lower bound: mdbtools' own tool reads and prints every record of the three tables.
void ImportJet_MdbExportBound(benchmark::State& state)
{
    const QString old = BigFile();
    for (auto _ : state) {
        qint64 nBytes = 0;
        for (const char* table : {"Skladovka", "Harok", "Bar"}) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("MDB_JET3_CHARSET"), QStringLiteral("CP1250"));
            p.setProcessEnvironment(env);
            p.start(QStringLiteral("mdb-export"), {old, QLatin1String(table)});
            p.waitForFinished(-1);
            nBytes += p.readAllStandardOutput().size();
        }
        benchmark::DoNotOptimize(nBytes);
    }
}

// The part of the import that does not depend on the old file: a new file made and keyed as
// a new database is, committed and closed.
void ImportJet_NewFilePart(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("nova.mdb"));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(target);
        state.ResumeTiming();
        CDaoDatabase db;
        CreateDatabaseFileOpen(db, target, CSkladovkaDoc::Password());
        db.CommitTrans();
        db.Close();
    }
}

BENCHMARK(ImportJet_Small)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportJet)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportJet_Large)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportJet_MdbExportBound)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportJet_NewFilePart)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    SetJetReaderProgram(QStringLiteral(SKLADOVKA_PROGRAM));
    return BenchDb::Main(argc, argv);
}
