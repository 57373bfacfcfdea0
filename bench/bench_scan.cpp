// Counting with the scanner through the real view, beside the plain SQLite work a scan cannot
// avoid on the same file: the row looked up by its code through the index on Harok(IdSkladovka, ean) and one
// UPDATE of its end and values, in one transaction. A scan finds its row, stores, recalculates,
// and refreshes that row and the totals; the keys of the code typed into the rows list first,
// in the second benchmark.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QKeyEvent>
#include <sqlite3.h>

#include "benchdb.h"
#include "benchview.h"
#include "sheet/sheetmodel.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

using COpened = BenchView::COpenedView;
using CPlain = BenchDb::CPlainCopy;

namespace {

// An ordinary row in the middle of the sheet (every 50th row of the file is a counter row).
int ScannedRow(int nRows)
{
    return nRows / 2 + 1;
}

QString CodeOf(int nRow)
{
    return QString::number(8580000000000LL + nRow);
}

void SkipUnlessCounted(benchmark::State& state, const CSkladovkaView& view, int nRow,
                       float fStartEnd)
{
    const CSheetModel& sheet = *view.m_pSheet;
    const int nPos = view.m_listRows->GetSelectionMark();
    if (nPos < 0 || sheet.Row(nPos).nIdTovaru != nRow ||
        sheet.Row(nPos).koniecKs != fStartEnd + float(state.iterations()))
        state.SkipWithError("the scans were not counted in their row");
}

// One counting scan as the rows list hands it to the view once Enter ends the code.
void Scan(benchmark::State& state)
{
    const int nRows = int(state.range(0));
    COpened opened(nRows);
    CSkladovkaView& view = opened.view;
    view.m_bScanCounting = true;
    const int nRow = ScannedRow(nRows);
    const QString strCode = CodeOf(nRow);
    const float fStartEnd = float(nRow % 11);
    for (auto _ : state)
        view.OnScan(strCode);
    SkipUnlessCounted(state, view, nRow, fStartEnd);
}

// The same scan typed into the rows list key by key, as a scanner types it, then Enter.
void ScanTyped(benchmark::State& state)
{
    const int nRows = int(state.range(0));
    COpened opened(nRows, COpened::PrivateCopy, QSize(1200, 800));
    CSkladovkaView& view = opened.view;
    view.show();
    view.m_bScanCounting = true;
    const int nRow = ScannedRow(nRows);
    const QString strCode = CodeOf(nRow);
    const float fStartEnd = float(nRow % 11);
    CSCListCtrl* pList = view.m_listRows;
    const auto key = [pList](int nKey, const QString& strText) {
        QKeyEvent press(QEvent::KeyPress, nKey, Qt::NoModifier, strText);
        QApplication::sendEvent(pList, &press);
        QKeyEvent release(QEvent::KeyRelease, nKey, Qt::NoModifier, strText);
        QApplication::sendEvent(pList, &release);
    };
    for (auto _ : state) {
        for (const QChar c : strCode)
            key(Qt::Key_0 + (c.unicode() - '0'), QString(c));
        key(Qt::Key_Return, QStringLiteral("\r"));
    }
    SkipUnlessCounted(state, view, nRow, fStartEnd);
}

void Scan_Bound(benchmark::State& state)
{
    const int nRows = int(state.range(0));
    CPlain plain(nRows);
    sqlite3_stmt* begin = plain.Prepare("BEGIN IMMEDIATE");
    sqlite3_stmt* commit = plain.Prepare("COMMIT");
    sqlite3_stmt* find = plain.Prepare("select Id, KoniecKs from Harok where ean=?1 and "
                                       "IdSkladovka=?2 order by +IdTovaru limit 1");
    sqlite3_stmt* update = plain.Prepare("UPDATE Harok SET KoniecKs=?, StartCena=?, PrijemCena=?, "
                                         "KoniecCena=?, PredaneCena=?, PredaneKs=? WHERE Id=?");
    const QByteArray code = CodeOf(ScannedRow(nRows)).toUtf8();
    int nFound = 0;
    for (auto _ : state) {
        sqlite3_step(begin);
        sqlite3_reset(begin);
        sqlite3_bind_text(find, 1, code.constData(), int(code.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(find, 2, 1);
        double end = 0;
        if (sqlite3_step(find) == SQLITE_ROW) {
            nFound = sqlite3_column_int(find, 0);
            end = sqlite3_column_double(find, 1) + 1;
        }
        sqlite3_reset(find);
        for (int column = 1; column <= 6; ++column)
            sqlite3_bind_double(update, column, end * column);
        sqlite3_bind_int(update, 7, nFound);
        sqlite3_step(update);
        sqlite3_reset(update);
        sqlite3_step(commit);
        sqlite3_reset(commit);
    }
    for (sqlite3_stmt* statement : {begin, commit, find, update})
        sqlite3_finalize(statement);
    if (nFound != ScannedRow(nRows))
        state.SkipWithError("the bound did not find the row");
}

} // namespace

#define SHEET_SIZES ->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond)
BENCHMARK(Scan) SHEET_SIZES;
BENCHMARK(ScanTyped) SHEET_SIZES;
BENCHMARK(Scan_Bound) SHEET_SIZES;

int main(int argc, char** argv)
{
    return BenchView::Main(argc, argv);
}
