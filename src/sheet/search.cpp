// Search by name: finds the first row of the displayed sheet whose name begins with the typed
// text and marks it in the rows list.
#include "skladovkaview.h"

#include "csearch.h"
#include "resource.h"
#include "sclistctrl.h"
#include "uiservices.h"

void CSkladovkaView::OnSearchItem()
{
    CSearch dlg(this);
    if (dlg.DoModal() != IDOK)
        return;
    const int nItem = m_listRows->FindItem(LVFI_PARAM, dlg.m_nFoundId);
    if (nItem == -1)
        return;
    MarkItem(nItem);
}
