// The backup written before a command, beside the command it precedes and beside the plain
// SQLite work it cannot avoid. A backup has two parts: before the command, the pages of the
// open, warm connection copied with the online backup into a keyed file made ready ahead
// (bound: the same copy on plain SQLite); after it, with the work stored, the file synced and
// named, and the next one made ready, which derives its key (bound of the whole backup: a keyed
// file made, copied and synced on plain SQLite). The commands are the two heaviest of those it
// precedes: recalculating the sheet (also the work of the currency) and a new stocktaking; each
// alone and with its backup, both parts, as the window runs it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <QDir>
#include <QFile>
#include <sqlite3.h>
#include <unistd.h>

#include "benchdb.h"
#include "benchview.h"
#include "res/messages.h"
#include "store/backup.h"
#include "store/daodatabase.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"
#include "ui/dialogs/dialognova.h"
#include "ui/view/skladovkaview.h"

namespace {

struct COpened : BenchView::COpenedView
{
    explicit COpened(int nRows) : COpenedView(nRows) {}
    ~COpened() { QDir(CBackups::BesideFolder(path)).removeRecursively(); }
    void DropNewStocktakings()
    {
        doc.m_database.Execute(QStringLiteral(
            "DELETE FROM Harok WHERE IdSkladovka > 1; DELETE FROM Skladovka WHERE Id > 1"));
    }
};

void BackupBeforeCommand(benchmark::State& state)
{
    COpened opened(int(state.range(0)));
    for (auto _ : state) {
        if (!opened.doc.BackupBefore(Msg::BackupBeforeRecalculate))
            state.SkipWithError("no backup");
        state.PauseTiming();
        opened.doc.CompleteBackup();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BackupAfterCommand(benchmark::State& state)
{
    COpened opened(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        if (!opened.doc.BackupBefore(Msg::BackupBeforeRecalculate))
            state.SkipWithError("no backup");
        state.ResumeTiming();
        opened.doc.CompleteBackup();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The pages copied into a keyed file whose key is derived, nothing synced.
void BackupBeforeCommand_Bound(benchmark::State& state)
{
    BenchDb::CPlainCopy plain(int(state.range(0)));
    const QString target = plain.path + QStringLiteral(".bound");
    const QByteArray key = CSkladovkaDoc::Password().toUtf8();
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* dest = nullptr;
        sqlite3_open_v2(QFile::encodeName(target).constData(), &dest,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_key(dest, key.constData(), int(key.size()));
        sqlite3_exec(dest, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; CREATE TABLE x (y)",
                     nullptr, nullptr, nullptr);
        state.ResumeTiming();
        sqlite3_backup* backup = sqlite3_backup_init(dest, "main", plain.db, "main");
        if (!backup || sqlite3_backup_step(backup, -1) != SQLITE_DONE)
            state.SkipWithError(sqlite3_errmsg(dest));
        sqlite3_backup_finish(backup);
        state.PauseTiming();
        sqlite3_close(dest);
        QFile::remove(target);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BackupWrite_Bound(benchmark::State& state)
{
    BenchDb::CPlainCopy plain(int(state.range(0)));
    const QString target = plain.path + QStringLiteral(".bound");
    const QByteArray key = CSkladovkaDoc::Password().toUtf8();
    for (auto _ : state) {
        sqlite3* dest = nullptr;
        sqlite3_open_v2(QFile::encodeName(target).constData(), &dest,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_key(dest, key.constData(), int(key.size()));
        sqlite3_exec(dest, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr,
                     nullptr);
        sqlite3_backup* backup = sqlite3_backup_init(dest, "main", plain.db, "main");
        if (!backup || sqlite3_backup_step(backup, -1) != SQLITE_DONE)
            state.SkipWithError(sqlite3_errmsg(dest));
        sqlite3_backup_finish(backup);
        sqlite3_close(dest);
        // Once on the disk, as a backup must be.
        const int fd = ::open(QFile::encodeName(target).constData(), O_RDWR);
        ::fsync(fd);
        ::close(fd);
        state.PauseTiming();
        QFile::remove(target);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Recalculate(benchmark::State& state)
{
    COpened opened(int(state.range(0)));
    for (auto _ : state)
        opened.view.RecalcSheet();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void RecalculateWithBackup(benchmark::State& state)
{
    COpened opened(int(state.range(0)));
    for (auto _ : state) {
        opened.view.OnRecalculate();
        opened.doc.CompleteBackup();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void NewStocktaking(benchmark::State& state, bool bBackup)
{
    COpened opened(int(state.range(0)));
    CDialogNova dialog(&opened.view);
    for (auto _ : state) {
        if (bBackup)
            opened.doc.BackupBefore(Msg::BackupBeforeNewStocktaking);
        if (!opened.view.Store().NewStocktaking(dialog.m_date))
            state.SkipWithError("not created");
        if (bBackup)
            opened.doc.CompleteBackup();
        state.PauseTiming();
        opened.DropNewStocktakings();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void NewStocktaking(benchmark::State& state)
{
    NewStocktaking(state, false);
}

void NewStocktakingWithBackup(benchmark::State& state)
{
    NewStocktaking(state, true);
}

} // namespace

#define SHEET_SIZES ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)
BENCHMARK(BackupBeforeCommand) SHEET_SIZES;
BENCHMARK(BackupBeforeCommand_Bound) SHEET_SIZES;
BENCHMARK(BackupAfterCommand) SHEET_SIZES;
BENCHMARK(BackupWrite_Bound) SHEET_SIZES;
BENCHMARK(Recalculate) SHEET_SIZES;
BENCHMARK(RecalculateWithBackup) SHEET_SIZES;
BENCHMARK(NewStocktaking) SHEET_SIZES;
BENCHMARK(NewStocktakingWithBackup) SHEET_SIZES;

int main(int argc, char** argv)
{
    return BenchView::Main(argc, argv);
}
