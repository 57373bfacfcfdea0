// The search by name as "Hľadať" runs it once the text is typed (the row looked up in the
// loaded sheet, confirmed by its Id in the file, marked in the rows list), beside the least it
// can do with what the file holds: the sheet's names, folded as the load folds them and kept
// sorted in memory, searched for the folded text, and the row found confirmed by its Id.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <utility>
#include <vector>

#include "benchdb.h"
#include "benchview.h"
#include "sheet/sheetmodel.h"
#include "sheet/sheetrules.h"
#include "ui/dialogs/csearch.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

namespace {

// The name of the last row: the program's search walks the whole sheet before it finds it.
QString LastName(int nRows)
{
    return QStringLiteral("Tovar č. %1 –").arg(nRows);
}

void SearchByName(benchmark::State& state)
{
    const int nRows = int(state.range(0));
    BenchView::COpenedView opened(nRows);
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

// The file has no folded names and no index on them: the bound folds the sheet's names once,
// as loading the sheet does, outside the timing. Timed: the typed text folded, the first row
// in the sheet's order whose folded name begins with it found in the sorted names, and that
// row read back by its Id and its name compared.
void SearchByName_Bound(benchmark::State& state)
{
    const int nRows = int(state.range(0));
    BenchDb::CPlainCopy plain(nRows);
    struct CName
    {
        QByteArray folded;
        int nPosition;
        int nId;
    };
    std::vector<CName> names;
    names.reserve(size_t(nRows));
    {
        sqlite3_stmt* rows = plain.Prepare(
            "select Id, NazovTovaru from Harok where IdSkladovka=1 order by IdTovaru");
        int nPosition = 0;
        while (sqlite3_step(rows) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
            names.push_back(
                {FoldForSearch(QString::fromUtf8(text, sqlite3_column_bytes(rows, 1))).toUtf8(),
                 nPosition++, sqlite3_column_int(rows, 0)});
        }
        sqlite3_finalize(rows);
    }
    std::sort(names.begin(), names.end(), [](const CName& a, const CName& b) {
        return a.folded != b.folded ? a.folded < b.folded : a.nPosition < b.nPosition;
    });
    sqlite3_stmt* confirm =
        plain.Prepare("select NazovTovaru from Harok where Id=?1 and IdSkladovka=?2");
    const QString strName = LastName(nRows);
    int nFound = 0;
    for (auto _ : state) {
        const QByteArray prefix = FoldForSearch(strName).toUtf8();
        auto it = std::lower_bound(
            names.begin(), names.end(), prefix,
            [](const CName& name, const QByteArray& text) { return name.folded < text; });
        const CName* pFirst = nullptr;
        for (; it != names.end() && it->folded.startsWith(prefix); ++it) {
            if (!pFirst || it->nPosition < pFirst->nPosition)
                pFirst = &*it;
        }
        nFound = 0;
        if (pFirst) {
            sqlite3_bind_int(confirm, 1, pFirst->nId);
            sqlite3_bind_int(confirm, 2, 1);
            if (sqlite3_step(confirm) == SQLITE_ROW) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(confirm, 0));
                if (FoldForSearch(QString::fromUtf8(text, sqlite3_column_bytes(confirm, 0)))
                        .toUtf8()
                        .startsWith(prefix))
                    nFound = pFirst->nId;
            }
            sqlite3_reset(confirm);
        }
    }
    sqlite3_finalize(confirm);
    if (nFound != nRows)
        state.SkipWithError("the bound did not find the last row");
}

} // namespace

#define SEARCH_SIZES ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)
BENCHMARK(SearchByName) SEARCH_SIZES;
BENCHMARK(SearchByName_Bound) SEARCH_SIZES;

int main(int argc, char** argv)
{
    return BenchView::Main(argc, argv);
}
