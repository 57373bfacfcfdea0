// Quantities entry for the marked row: the toolbar command, a double click and the Enter key
// of the rows list open the dialog on the row as the model holds it; after OK the store keeps
// the entry and gives the row back, and only its line and the totals are rewritten.
#include "ui/view/skladovkaview.h"

#include <optional>

#include "res/messages.h"
#include "res/resource.h"
#include "sheet/sheetmodel.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/commandtable.h"
#include "ui/dialogs/dialogmnozstvo.h"
#include "ui/sclistctrl.h"

void CSkladovkaView::OnQuantities()
{
    // Reached from the rows list too, not only through the command table.
    if (m_pDoc && m_pDoc->IsBackupView()) {
        AfxMessageBox(Msg::BackupViewReadOnly, MB_ICONINFORMATION);
        return;
    }
    if (IsDisplayedClosed()) {
        AfxMessageBox(ClosedRefusal(), MB_ICONINFORMATION);
        return;
    }
    if (!IsLatestStocktaking()) {
        AfxMessageBox(Msg::LatestOnly, MB_OK);
        return;
    }
    const int nMark = m_listRows->GetSelectionMark();
    if (nMark == -1 || !m_pSet)
        return;
    const int nRowId = int(m_listRows->GetItemData(nMark));
    const int nRow = m_pSheet->FindRow(nRowId, nMark);
    if (nRow < 0)
        return;
    CDialogMnozstvo dlg(this, m_pSheet->Row(nRow), m_strCurrency);
    if (dlg.DoModal() != IDOK)
        return;
    std::optional<CSheetRow> stored;
    // A failure is shown as any command's, and nothing of the entry is stored.
    if (!::RunCommand(
            [&] { stored = Store().EnterQuantities(nRowId, dlg.m_entered, m_strCurrency); }))
        return;
    if (stored)
        ShowStoredRow(*stored);
    else
        LoadSheet(-1); // the row is gone: the list did not show the file as it is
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
