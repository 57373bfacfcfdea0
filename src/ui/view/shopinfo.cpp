// Shop information: the view opens the dialog of the shop's name and address, and the store
// keeps what it gives back.
#include "ui/view/skladovkaview.h"

#include "store/cmdui.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/commandtable.h"
#include "ui/dialogs/dialogobchod.h"

void CSkladovkaView::OnShopInfo()
{
    if (!GetDocument()->m_bOpen || !m_pSet)
        return;
    CDialogObchod dlg(this);
    dlg.m_strNazov = Store().ShopNameToEdit();
    if (dlg.DoModal() == IDOK)
        ::RunCommand([&] { Store().SetShopName(dlg.m_strNazov); });
}

void CSkladovkaView::OnUpdateShopInfo(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetDocument()->m_bOpen);
}
