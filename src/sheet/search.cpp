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
    const int nItem = m_listRows->FindItem(LVFI_PARAM, dlg.m_nFoundId);
    if (nItem == -1)
        return;
    MarkItem(nItem);
}
