// Quantities entry for the marked row: the toolbar command, a double click and the Enter key
// of the rows list open the dialog; after OK only that row's line and the totals are rewritten.
#include "ui/view/skladovkaview.h"

#include "res/messages.h"
#include "res/resource.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/dialogs/dialogmnozstvo.h"
#include "ui/sclistctrl.h"

void CSkladovkaView::OnQuantities()
{
    // Reached from the rows list too, not only through the command table.
    if (m_pDoc && m_pDoc->IsBackupView()) {
        AfxMessageBox(Msg::BackupViewReadOnly, MB_ICONINFORMATION);
        return;
    }
    CDialogMnozstvo dlg(this);
    if (!IsLatestStocktaking()) {
        AfxMessageBox(Msg::LatestOnly, MB_OK);
        return;
    }
    const int nMark = m_listRows->GetSelectionMark();
    if (nMark == -1)
        return;
    if (dlg.DoModal() == IDOK)
        LoadSheet(int(m_listRows->GetItemData(nMark)));
}

void CSkladovkaView::OnDblclkRows()
{
    if (!CheckDatabaseOpen())
        return;
    OnQuantities();
}

void CSkladovkaView::OnReturnRows()
{
    OnQuantities();
}
