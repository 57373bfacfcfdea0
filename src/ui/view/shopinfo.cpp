// Shop information: the view opens the dialog of the shop's name and address.
#include "ui/view/skladovkaview.h"

#include "store/cmdui.h"
#include "store/skladovkadoc.h"
#include "ui/dialogs/dialogobchod.h"

void CSkladovkaView::OnShopInfo()
{
    CDialogObchod dlg(this);
    if (GetDocument()->m_bOpen)
        dlg.DoModal();
}

void CSkladovkaView::OnUpdateShopInfo(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetDocument()->m_bOpen);
}
