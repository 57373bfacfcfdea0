// The rows of the displayed sheet: read into the sheet model at each load (the rows list shows
// the model), the totals row, and the currency label.
#include "ui/view/skladovkaview.h"

#include <optional>
#include <QLabel>
#include <utility>
#include <vector>

#include "res/messages.h"
#include "sheet/sheetcolumns.h"
#include "sheet/sheetmodel.h"
#include "sheet/sheetrows.h"
#include "store/sheetrecords.h"
#include "store/sheetstore.h"
#include "ui/listmodel.h"
#include "ui/sclistctrl.h"

CSheetStore CSkladovkaView::Store() const
{
    return CSheetStore(*m_pSet);
}

void CSkladovkaView::LoadSheet(int nRefreshId, std::vector<CSheetRow>* pRowsRead)
{
    const bool bFull = nRefreshId == -1;
    const int nExpected = m_pSheet->RowCount(); // a sheet is read again at about its size
    const int nMark = m_listRows->GetSelectionMark();
    if (bFull)
        m_listRows->DeleteAllItems(); // the list shows the sheet: this empties both
    if (!m_pSet) {
        m_pSheet->Clear();
        emit notCountedChanged(QString());
        return; // no database: nothing to read
    }

    // Rows just stored by a command of this sheet were stored under its currency as shown.
    if (!(bFull && pRowsRead))
        ReadSheetCurrency();
    m_pSheet->SetCurrency(m_strCurrency);
    // A refresh follows an entry in that one row: the model holds every other row as stored,
    // so only this row is read, its line shows it and the totals follow it. Should it not be
    // where the model has it, the sheet is read whole.
    int nRefreshPos = bFull ? -1 : m_pSheet->FindRow(nRefreshId, nMark);
    std::optional<CSheetRow> refreshed;
    if (nRefreshPos >= 0) {
        refreshed = Store().Row(nRefreshId);
        if (!refreshed || refreshed->nIdSkladovka != m_nCurrentId ||
            refreshed->nIdTovaru != m_pSheet->Row(nRefreshPos).nIdTovaru)
            nRefreshPos = -1;
    }
    if (nRefreshPos >= 0) {
        m_pSheet->UpdateRow(nRefreshPos, *refreshed);
    } else if (bFull && pRowsRead) {
        // Rows just read by a whole-sheet command: the list shows them without a second read.
        m_pSheet->SetRows(*pRowsRead);
    } else {
        m_pSheet->SetRows(Store().StoredSheetRows(m_nCurrentId, nExpected));
        // A refresh keeps the marked line where it was.
        if (!bFull && nMark >= 0 && nMark < m_pSheet->RowCount()) {
            m_listRows->SetItemState(nMark, LVIS_SELECTED | LVIS_FOCUSED,
                                     LVIS_SELECTED | LVIS_FOCUSED);
            m_listRows->SetSelectionMark(nMark);
        }
    }

    if (m_listRows->GetSelectionMark() == -1 && m_listRows->GetItemCount() > 0) {
        m_listRows->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_listRows->EnsureVisible(0, false);
        m_listRows->SetSelectionMark(0);
    }
    ShowTotals();
}

void CSkladovkaView::ShowStoredRow(const CSheetRow& row)
{
    const int nRow = m_pSheet->FindRow(row.nId, m_listRows->GetSelectionMark());
    if (nRow < 0 || row.nIdSkladovka != m_nCurrentId ||
        row.nIdTovaru != m_pSheet->Row(nRow).nIdTovaru) {
        LoadSheet(row.nId);
        return;
    }
    m_pSheet->UpdateRow(nRow, row);
    if (m_listRows->GetSelectionMark() == -1 && m_listRows->GetItemCount() > 0) {
        m_listRows->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_listRows->EnsureVisible(0, false);
        m_listRows->SetSelectionMark(0);
    }
    ShowTotals();
}

void CSkladovkaView::ShowTotals()
{
    // The line is given all its texts at once, and only when one of them changes: each text
    // set on its own made the shown list measure the line again.
    CListRow line;
    line.texts.reserve(size_t(SheetColumnCount()));
    bool bSame = m_listTotals->GetItemCount() == 1;
    for (int nCol = 0; nCol < SheetColumnCount(); ++nCol) {
        QString strTotal = m_pSheet->TotalText(nCol);
        bSame = bSame && strTotal == m_listTotals->GetItemText(0, nCol);
        line.texts.push_back(std::move(strTotal));
    }
    if (!bSame) {
        std::vector<CListRow> lines;
        lines.push_back(std::move(line));
        m_listTotals->SetItems(std::move(lines));
    }
    emit notCountedChanged(NotCountedText());
}

QString CSkladovkaView::NotCountedText() const
{
    const CSheetTotals& totals = m_pSheet->Totals();
    if (!m_pSet || totals.nRows == 0)
        return QString();
    return Msg::NotCountedStatus.arg(totals.nNotCounted).arg(totals.nRows);
}

void CSkladovkaView::OnNextNotCounted()
{
    const int nRow = m_pSheet->NextNotCounted(m_listRows->GetSelectionMark());
    if (nRow < 0) {
        emit statusText(Msg::AllCounted);
        return;
    }
    MarkItem(nRow);
    emit statusText(QString());
}

void CSkladovkaView::ReadSheetCurrency()
{
    if (!m_pSet)
        return;
    if (const std::optional<CSheetStore::CStocktaking> stocktaking =
            Store().Stocktaking(m_nCurrentId)) {
        m_strCurrency = stocktaking->strMena;
        m_staticCurrency->setText(m_strCurrency);
    } else {
        m_strCurrency = QStringLiteral("EUR");
    }
}
