// Shop information: the view opens the dialog of the shop's name, address and identity, and
// the store keeps what it gives back.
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
    dlg.m_identity = Store().ShopIdentity();
    if (dlg.DoModal() == IDOK)
        ::RunCommand([&] { Store().SetShop(dlg.m_strNazov, dlg.m_identity); });
}

void CSkladovkaView::OnUpdateShopInfo(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetDocument()->m_bOpen);
}
