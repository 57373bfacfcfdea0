// Editing the sheet through the real view, each beside the plain SQLite work it cannot avoid on
// the same file: recalculating a sheet (one transaction of prepared UPDATEs by Id), one
// quantities entry with its single-row refresh (one UPDATE in a transaction and reading that
// row back), and the search by name (a walk over the names folded as the load folds them, the
// row found read back by its Id).
#include <algorithm>
#include <benchmark/benchmark.h>
#include <QLineEdit>
#include <sqlite3.h>

#include "benchdb.h"
#include "benchview.h"
#include "res/resource.h"
#include "sheet/sheetmodel.h"
#include "sheet/sheetrules.h"
#include "store/daodatabase.h"
#include "store/daorecordset.h"
#include "store/daotransaction.h"
#include "store/schema.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"
#include "ui/cdialog.h"
#include "ui/dialogs/csearch.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

using COpened = BenchView::COpenedView;
using CPlain = BenchDb::CPlainCopy;

namespace {

void RecalcSheet(benchmark::State& state)
{
    COpened opened(int(state.range(0)));
    for (auto _ : state)
        opened.view.RecalcSheet();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// RecalcRow for every row in one transaction, without a reload: the per-row path of the
// entry dialogs, for comparison with RecalcSheet.
void RecalcRowEach(benchmark::State& state)
{
    COpened opened(int(state.range(0)));
    CSkladovkaView& view = opened.view;
    for (auto _ : state) {
        CDaoTransaction transaction(*view.m_pSet->Database());
        for (int i = 0; i < view.m_listRows->GetItemCount(); ++i)
            view.RecalcRow(int(view.m_listRows->GetItemData(i)));
        view.m_pSet->Close();
        transaction.Commit();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void RecalcSheet_Bound(benchmark::State& state)
{
    const int nRows = int(state.range(0));
    CPlain plain(nRows);
    sqlite3_stmt* update = plain.Prepare(
        "UPDATE Harok SET StartCena=?, PrijemCena=?, KoniecCena=?, PredaneCena=?, PredaneKs=? "
        "WHERE Id=?");
    for (auto _ : state) {
        sqlite3_exec(plain.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int id = 1; id <= nRows; ++id) {
            for (int column = 1; column <= 5; ++column)
                sqlite3_bind_double(update, column, double(float(id % 97) * 0.25f));
            sqlite3_bind_int(update, 6, id);
            sqlite3_step(update);
            sqlite3_reset(update);
        }
        sqlite3_exec(plain.db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(update);
    state.SetItemsProcessed(state.iterations() * nRows);
}

// One quantities entry as its OK stores it (the row read, its entry and derived figures
// written in one transaction) and the view shows the row given back: its line and the totals.
void QuantitiesEntry(benchmark::State& state)
{
    const int nRows = int(state.range(0));
    COpened opened(nRows);
    CSkladovkaView& view = opened.view;
    const int nRowId = nRows / 2;
    view.MarkItem(view.m_listRows->FindItem(LVFI_PARAM, nRowId)); // the entry is for the marked row
    const int nRow = view.m_pSheet->FindRow(nRowId, view.m_listRows->GetSelectionMark());
    if (nRow < 0) {
        state.SkipWithError("row not shown");
        return;
    }
    const CSheetRow shown = view.m_pSheet->Row(nRow);
    CQuantities entry;
    entry.bCounter = shown.bCounter;
    entry.cenaJ = shown.cenaJ;
    entry.startKs = shown.startKs;
    entry.prijemKs = shown.prijemKs;
    entry.pokladnaKs = shown.pokladnaKs;
    int i = 0;
    for (auto _ : state) {
        entry.koniecKs = float(++i % 13);
        const std::optional<CSheetRow> stored =
            view.Store().EnterQuantities(nRowId, entry, view.m_strCurrency);
        if (!stored) {
            state.SkipWithError("row not stored");
            break;
        }
        view.ShowStoredRow(*stored);
    }
}

void QuantitiesEntry_Bound(benchmark::State& state)
{
    const int nRows = int(state.range(0));
    CPlain plain(nRows);
    sqlite3_stmt* begin = plain.Prepare("BEGIN IMMEDIATE");
    sqlite3_stmt* commit = plain.Prepare("COMMIT");
    sqlite3_stmt* update = plain.Prepare("UPDATE Harok SET KoniecKs=?, StartCena=?, PrijemCena=?, "
                                         "KoniecCena=?, PredaneCena=?, PredaneKs=? WHERE Id=?");
    sqlite3_stmt* row = plain.Prepare("select * from Harok where Id=?");
    const int nColumns = sqlite3_column_count(row);
    int i = 0;
    for (auto _ : state) {
        sqlite3_step(begin);
        sqlite3_reset(begin);
        for (int column = 1; column <= 6; ++column)
            sqlite3_bind_double(update, column, double(float(++i % 13)));
        sqlite3_bind_int(update, 7, nRows / 2);
        sqlite3_step(update);
        sqlite3_reset(update);
        sqlite3_step(commit);
        sqlite3_reset(commit);
        sqlite3_bind_int(row, 1, nRows / 2);
        double sum = 0;
        if (sqlite3_step(row) == SQLITE_ROW) {
            for (int column = 0; column < nColumns; ++column) {
                if (sqlite3_column_type(row, column) == SQLITE_TEXT)
                    benchmark::DoNotOptimize(sqlite3_column_text(row, column));
                else
                    sum += sqlite3_column_double(row, column);
            }
        }
        sqlite3_reset(row);
        benchmark::DoNotOptimize(sum);
    }
    for (sqlite3_stmt* statement : {begin, commit, update, row})
        sqlite3_finalize(statement);
}

// The name of the last row: the search walks the whole sheet before it finds it.
QString LastName(int nRows)
{
    return QStringLiteral("Tovar č. %1 –").arg(nRows);
}

// The search as "Hľadať" runs it once the text is typed: the row looked up, confirmed by its
// Id and marked in the rows list.
void Search(benchmark::State& state)
{
    const int nRows = int(state.range(0));
    COpened opened(nRows);
    CSearch dlg(&opened.view, *opened.view.m_pSheet, opened.view.m_nCurrentId, opened.view.Store());
    dlg.m_strNazov = LastName(nRows);
    int nFound = -1;
    for (auto _ : state) {
        opened.view.m_listRows->SetSelectionMark(0);
        if (dlg.FindInSheet())
            opened.view.MarkItem(dlg.m_nFoundRow);
        nFound = opened.view.m_listRows->GetSelectionMark();
    }
    if (nFound != nRows - 1)
        state.SkipWithError("the search did not find the last row");
}

// The first search after the sheet is loaded: its names are folded and sorted then.
void SearchAfterLoad(benchmark::State& state)
{
    const int nRows = int(state.range(0));
    COpened opened(nRows);
    CSearch dlg(&opened.view, *opened.view.m_pSheet, opened.view.m_nCurrentId, opened.view.Store());
    dlg.m_strNazov = LastName(nRows);
    int nFound = -1;
    for (auto _ : state) {
        state.PauseTiming();
        opened.view.LoadSheet(-1);
        opened.view.m_listRows->SetSelectionMark(0);
        state.ResumeTiming();
        if (dlg.FindInSheet())
            opened.view.MarkItem(dlg.m_nFoundRow);
        nFound = opened.view.m_listRows->GetSelectionMark();
    }
    if (nFound != nRows - 1)
        state.SkipWithError("the search did not find the last row");
}

// The whole command: the dialog made and shown for each search, the text typed, Enter.
void SearchCommand(benchmark::State& state)
{
    const int nRows = int(state.range(0));
    COpened opened(nRows);
    const QString strName = LastName(nRows);
    int nFound = -1;
    const CDialog::ModalHook previous = CDialog::SetModalHook([&](CDialog* pDlg) {
        pDlg->Item<QLineEdit>(IDC_HLADAT)->setText(strName);
        pDlg->OnOK();
    });
    for (auto _ : state) {
        opened.view.m_listRows->SetSelectionMark(0);
        opened.view.OnSearchItem();
        nFound = opened.view.m_listRows->GetSelectionMark();
    }
    CDialog::SetModalHook(previous);
    if (nFound != nRows - 1)
        state.SkipWithError("the search did not find the last row");
}

// The least a search can do with what the file holds and the load keeps: the sheet's names,
// folded once as the load folds them, in the sheet's order (the file has no folded names and
// no index on them). Timed: the typed text folded, the names walked to the first that begins
// with it, and that row read back by its Id and its name compared.
void Search_Bound(benchmark::State& state)
{
    const int nRows = int(state.range(0));
    CPlain plain(nRows);
    std::vector<std::pair<QByteArray, int>> names; // folded name, Id
    names.reserve(size_t(nRows));
    sqlite3_stmt* rows =
        plain.Prepare("select Id, NazovTovaru from Harok where IdSkladovka=1 order by IdTovaru");
    while (sqlite3_step(rows) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
        names.emplace_back(
            FoldForSearch(QString::fromUtf8(text, sqlite3_column_bytes(rows, 1))).toUtf8(),
            sqlite3_column_int(rows, 0));
    }
    sqlite3_finalize(rows);
    sqlite3_stmt* confirm =
        plain.Prepare("select NazovTovaru from Harok where Id=?1 and IdSkladovka=?2");
    const QString strName = LastName(nRows);
    int nFound = 0;
    for (auto _ : state) {
        const QByteArray prefix = FoldForSearch(strName).toUtf8();
        const auto it = std::find_if(names.begin(), names.end(), [&prefix](const auto& name) {
            return name.first.startsWith(prefix);
        });
        nFound = 0;
        if (it == names.end())
            continue;
        sqlite3_bind_int(confirm, 1, it->second);
        sqlite3_bind_int(confirm, 2, 1);
        if (sqlite3_step(confirm) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(confirm, 0));
            if (FoldForSearch(QString::fromUtf8(text, sqlite3_column_bytes(confirm, 0)))
                    .toUtf8()
                    .startsWith(prefix))
                nFound = it->second;
        }
        sqlite3_reset(confirm);
    }
    sqlite3_finalize(confirm);
    if (nFound != nRows)
        state.SkipWithError("the bound did not find the last row");
}

} // namespace

#define SHEET_SIZES ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)
BENCHMARK(RecalcSheet) SHEET_SIZES;
BENCHMARK(RecalcRowEach) SHEET_SIZES;
BENCHMARK(RecalcSheet_Bound) SHEET_SIZES;
// The entry also at a million rows, in microseconds: it costs one row at any size.
#define ENTRY_SIZES ->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond)
BENCHMARK(QuantitiesEntry) ENTRY_SIZES;
BENCHMARK(QuantitiesEntry_Bound) ENTRY_SIZES;
// The search also at a million rows, where its first run after a load showed most.
#define SEARCH_SIZES SHEET_SIZES->Arg(1000000)
BENCHMARK(Search) SEARCH_SIZES;
BENCHMARK(SearchAfterLoad) SEARCH_SIZES;
BENCHMARK(SearchCommand) SEARCH_SIZES;
BENCHMARK(Search_Bound) SEARCH_SIZES;

int main(int argc, char** argv)
{
    return BenchView::Main(argc, argv);
}
