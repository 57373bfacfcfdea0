// Search by EAN code or name: finds the row of the displayed sheet and marks it in the rows
// list; the same text searched again right after finds the next match.
#include "ui/view/skladovkaview.h"

#include "res/resource.h"
#include "store/sheetstore.h"
#include "store/uiservices.h"
#include "ui/dialogs/csearch.h"
#include "ui/sclistctrl.h"

void CSkladovkaView::ForgetSearch()
{
    m_bSearchGoesOn = false;
    m_strSearchText.clear();
}

void CSkladovkaView::OnSearchItem()
{
    if (!m_pSet)
        return;
    CSearch dlg(this, *m_pSheet, m_nCurrentId, Store());
    const int nMark = m_listRows->GetSelectionMark();
    if (m_bSearchGoesOn && nMark >= 0) {
        dlg.m_strGoOnText = m_strSearchText;
        dlg.m_nGoOnAfter = nMark;
    }
    if (dlg.DoModal() != IDOK)
        return;
    m_strSearchText = dlg.m_strNazov;
    m_bSearchGoesOn = true;
    // The list holds the rows in the model's order: the row's line is at the model's position,
    // unless the list shows something else.
    const bool bAtRow = dlg.m_nFoundRow >= 0 && dlg.m_nFoundRow < m_listRows->GetItemCount() &&
                        m_listRows->GetItemData(dlg.m_nFoundRow) == dlg.m_nFoundId;
    const int nItem = bAtRow ? dlg.m_nFoundRow : m_listRows->FindItem(LVFI_PARAM, dlg.m_nFoundId);
    if (nItem == -1)
        return;
    MarkItem(nItem);
}
