// The rows of the displayed sheet: read into the sheet model at each load, their cell texts in
// the rows list, the totals row, and the currency label.
#include "ui/skladovkaview.h"

#include <QLabel>
#include <utility>
#include <vector>

#include "sheet/sheetcolumns.h"
#include "sheet/sheetmodel.h"
#include "sheet/sheetrecords.h"
#include "ui/listmodel.h"
#include "ui/sclistctrl.h"

void CSkladovkaView::LoadSheet(int nRefreshId, std::vector<CSheetRow>* pRowsRead)
{
    const bool bFull = nRefreshId == -1;
    const int nExpected = m_pSheet->RowCount(); // a sheet is read again at about its size
    if (bFull) {
        m_listRows->DeleteAllItems();
        m_pSheet->Clear();
    }
    if (!m_pSet) {
        m_pSheet->Clear();
        return; // no database: nothing to read
    }

    ReadSheetCurrency();
    m_pSheet->SetCurrency(m_strCurrency);
    // A refresh follows an entry in that one row: the model holds every other row as stored,
    // so only this row is read. Should it not be where the model has it, the sheet is read whole.
    int nRefreshPos = bFull ? -1 : m_pSheet->FindRow(nRefreshId);
    CSheetRow refreshed;
    if (nRefreshPos >= 0 && (!SheetRecords::ReadRow(*m_pSet, nRefreshId, refreshed) ||
                             refreshed.nIdSkladovka != m_nCurrentId ||
                             refreshed.nIdTovaru != m_pSheet->Row(nRefreshPos).nIdTovaru))
        nRefreshPos = -1;
    if (nRefreshPos >= 0)
        m_pSheet->UpdateRow(nRefreshPos, refreshed);
    else if (bFull && pRowsRead)
        m_pSheet->SetRows(std::move(*pRowsRead));
    else
        m_pSheet->SetRows(SheetRecords::ReadSheetRows(*m_pSet, m_nCurrentId, nExpected));
    const int nRows = m_pSheet->RowCount();
    if (nRows == 0) {
        ShowTotals();
        return;
    }

    // A full reload builds every line first and hands them to the list in one go; a refresh
    // of one row writes that row's cells only (not its position).
    const int nColumns = SheetColumnCount();
    if (bFull) {
        std::vector<CListRow> lines(static_cast<size_t>(nRows));
        for (int i = 0; i < nRows; ++i) {
            CListRow& line = lines[size_t(i)];
            line.texts.resize(size_t(nColumns));
            for (int nCol = 0; nCol < nColumns; ++nCol)
                line.texts[size_t(nCol)] = m_pSheet->CellText(i, nCol);
            line.nData = m_pSheet->Row(i).nId;
        }
        m_listRows->SetItems(std::move(lines));
    } else if (const int nPos = m_pSheet->FindRow(nRefreshId); nPos >= 0) {
        // The list holds the rows in the model's order, so the row's line is at its position.
        for (int nCol = 0; nCol < nColumns; ++nCol) {
            if (SheetColumn(nCol).text != CSheetColumn::Text::Position)
                m_listRows->SetItemText(nPos, nCol, m_pSheet->CellText(nPos, nCol));
        }
        m_listRows->SetItemData(nPos, nRefreshId);
    }

    if (m_listRows->GetSelectionMark() == -1 && m_listRows->GetItemCount() > 0) {
        m_listRows->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_listRows->EnsureVisible(0, false);
        m_listRows->SetSelectionMark(0);
    }
    ShowTotals();
}

void CSkladovkaView::ShowTotals()
{
    m_listTotals->DeleteAllItems();
    m_listTotals->InsertItem(0, QString());
    for (int nCol = 0; nCol < SheetColumnCount(); ++nCol) {
        const QString strTotal = m_pSheet->TotalText(nCol);
        if (!strTotal.isEmpty())
            m_listTotals->SetItemText(0, nCol, strTotal);
    }
}

void CSkladovkaView::ReadSheetCurrency()
{
    if (!m_pSet)
        return;
    SheetRecords::CStocktakingRecord stocktaking;
    if (SheetRecords::ReadStocktaking(*m_pSet, m_nCurrentId, stocktaking)) {
        m_strCurrency = stocktaking.strMena;
        m_staticCurrency->setText(m_strCurrency);
    } else {
        m_strCurrency = QStringLiteral("EUR");
    }
}
