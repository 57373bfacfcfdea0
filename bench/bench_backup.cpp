// The backup made before a command, as the user waits for it: each command that is backed up,
// alone and with its backup, on sheets of 1,000 to 100,000 rows, and "Nová inventúra" on a file
// of 24 sheets of 10,000 rows beside the same command on a file of one. Timed is what runs on
// the window's thread: the backup's beginning and the command while the copy runs beside it.
// The copy itself runs on a thread of its own and is waited for outside the timing; how long it
// takes is BackgroundCopy, beside the bytes of the file read, written and synced with no logic
// of ours (BackgroundCopy_Bound).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <memory>
#include <QDir>
#include <QFile>
#include <stdexcept>
#include <unistd.h>
#include <vector>

#include "benchdb.h"
#include "benchview.h"
#include "import/pricelist.h"
#include "res/messages.h"
#include "store/backup.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"
#include "ui/dialogs/dialognova.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

namespace {

// A private copy of a benchmark file open in the document with the view on it, the day's
// backup of its opening done.
struct COpened
{
    COpened(int nStocktakings, int nRows) : path(BenchDb::Copy(nStocktakings, nRows))
    {
        if (!doc.OnOpenDocument(path))
            throw std::runtime_error("bench file not opened");
        doc.SetPathName(path, false);
        view.OnInitialUpdate();
        if (view.m_listRows->GetItemCount() != nRows)
            throw std::runtime_error("bench file not loaded");
        Settle();
    }
    ~COpened()
    {
        doc.OnCloseDocument();
        QFile::remove(path);
        QDir(CBackups::BesideFolder(path)).removeRecursively();
    }
    // The backups begun end, outside the timing; the folder is emptied so that none is removed.
    void Settle()
    {
        doc.FinishBackups();
        QDir(CBackups::BesideFolder(path)).removeRecursively();
    }
    void DropNewStocktakings(int nKeep)
    {
        doc.m_database.Execute(QStringLiteral("DELETE FROM Harok WHERE IdSkladovka > %1; "
                                              "DELETE FROM Skladovka WHERE Id > %1")
                                   .arg(nKeep));
    }

    QString path;
    CSkladovkaDoc doc;
    CSkladovkaView view{&doc};
};

void Recalculate(benchmark::State& state, bool bBackup)
{
    COpened opened(1, int(state.range(0)));
    for (auto _ : state) {
        if (bBackup)
            opened.doc.BackupBefore(Msg::BackupBeforeRecalculate);
        opened.view.RecalcSheet();
        opened.doc.CompleteBackup();
        state.PauseTiming();
        opened.Settle();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Recalculate(benchmark::State& state)
{
    Recalculate(state, false);
}

void RecalculateWithBackup(benchmark::State& state)
{
    Recalculate(state, true);
}

void NewStocktaking(benchmark::State& state, int nStocktakings, int nRows, bool bBackup)
{
    COpened opened(nStocktakings, nRows);
    CDialogNova dialog(&opened.view);
    for (auto _ : state) {
        if (bBackup)
            opened.doc.BackupBefore(Msg::BackupBeforeNewStocktaking);
        if (!opened.view.Store().NewStocktaking(dialog.m_date))
            state.SkipWithError("not created");
        opened.doc.CompleteBackup();
        state.PauseTiming();
        opened.Settle();
        opened.DropNewStocktakings(nStocktakings);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * nRows);
}

void NewStocktaking(benchmark::State& state)
{
    NewStocktaking(state, 1, int(state.range(0)), false);
}

void NewStocktakingWithBackup(benchmark::State& state)
{
    NewStocktaking(state, 1, int(state.range(0)), true);
}

// The latest of 24 sheets carried over: the same work as on a file of one sheet.
void NewStocktakingOf24(benchmark::State& state)
{
    NewStocktaking(state, 24, int(state.range(0)), false);
}

void NewStocktakingOf24WithBackup(benchmark::State& state)
{
    NewStocktaking(state, 24, int(state.range(0)), true);
}

// A price list of 1,000 goods added after the last row, and the sheet shown again.
void ImportGoods(benchmark::State& state, bool bBackup)
{
    const int nRows = int(state.range(0));
    COpened opened(1, nRows);
    std::vector<CPriceList::CGoods> goods;
    for (int i = 0; i < 1000; ++i)
        goods.push_back({QStringLiteral("Nový tovar č. %1").arg(i), QString(), 2.5f, i + 2, QStringLiteral("ks"), QString(),
                         EMPTY_FIGURE});
    for (auto _ : state) {
        if (bBackup)
            opened.doc.BackupBefore(Msg::BackupBeforeImportGoods);
        opened.view.AddGoodsAtEnd(goods);
        opened.view.LoadSheet(-1);
        opened.doc.CompleteBackup();
        state.PauseTiming();
        opened.Settle();
        opened.doc.m_database.Execute(
            QStringLiteral("DELETE FROM Harok WHERE IdTovaru > %1").arg(nRows));
        opened.view.LoadSheet(-1);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * nRows);
}

void ImportGoods(benchmark::State& state)
{
    ImportGoods(state, false);
}

void ImportGoodsWithBackup(benchmark::State& state)
{
    ImportGoods(state, true);
}

// The whole backup, on its thread, to its name on the disk.
void BackgroundCopy(benchmark::State& state)
{
    COpened opened(1, int(state.range(0)));
    for (auto _ : state) {
        opened.doc.BackupBefore(Msg::BackupBeforeRecalculate);
        opened.doc.FinishBackups();
        state.PauseTiming();
        opened.Settle();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The file's bytes read, written to a new file and synced, in the same pieces.
void BackgroundCopy_Bound(benchmark::State& state)
{
    const QString source = BenchDb::Copy(1, int(state.range(0)));
    const QString target = source + QStringLiteral(".bound");
    std::vector<char> buffer(size_t(1) << 20);
    for (auto _ : state) {
        const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY);
        const int out =
            ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ssize_t n;
        while ((n = ::read(in, buffer.data(), buffer.size())) > 0) {
            if (::write(out, buffer.data(), size_t(n)) != n)
                state.SkipWithError("write failed");
        }
        ::fsync(out);
        ::close(out);
        ::close(in);
        state.PauseTiming();
        QFile::remove(target);
        state.ResumeTiming();
    }
    QFile::remove(source);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

#define SHEET_SIZES ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)
BENCHMARK(Recalculate) SHEET_SIZES;
BENCHMARK(RecalculateWithBackup) SHEET_SIZES;
BENCHMARK(NewStocktaking) SHEET_SIZES;
BENCHMARK(NewStocktakingWithBackup) SHEET_SIZES;
BENCHMARK(NewStocktakingOf24)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(NewStocktakingOf24WithBackup)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportGoods) SHEET_SIZES;
BENCHMARK(ImportGoodsWithBackup) SHEET_SIZES;
BENCHMARK(BackgroundCopy) SHEET_SIZES;
BENCHMARK(BackgroundCopy_Bound) SHEET_SIZES;

int main(int argc, char** argv)
{
    return BenchView::Main(argc, argv);
}
