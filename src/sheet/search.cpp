// Search by name: finds the first row of the displayed sheet whose name begins with the typed
// text and marks it in the rows list.
#include "ui/skladovkaview.h"

#include "res/resource.h"
#include "sheet/csearch.h"
#include "store/uiservices.h"
#include "ui/sclistctrl.h"

void CSkladovkaView::OnSearchItem()
{
    CSearch dlg(this);
    if (dlg.DoModal() != IDOK)
        return;
    // The list holds the rows in the model's order: the row's line is at the model's position,
    // unless the list shows something else.
    const bool bAtRow = dlg.m_nFoundRow >= 0 && dlg.m_nFoundRow < m_listRows->GetItemCount() &&
                        m_listRows->GetItemData(dlg.m_nFoundRow) == dlg.m_nFoundId;
    const int nItem = bAtRow ? dlg.m_nFoundRow : m_listRows->FindItem(LVFI_PARAM, dlg.m_nFoundId);
    if (nItem == -1)
        return;
    MarkItem(nItem);
}
