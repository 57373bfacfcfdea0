// Counting from phones: the window runs the server while it is open; taking the counts over is
// a command of its own, with a backup before it.
#include <QComboBox>

#include "res/messages.h"
#include "res/resource.h"
#include "store/cmdui.h"
#include "store/countstore.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/commandtable.h"
#include "ui/dialogs/dialogphones.h"
#include "ui/messagebox.h"
#include "ui/view/skladovkaview.h"

void CSkladovkaView::OnUpdatePhoneCounting(CCmdUI* pCmdUI)
{
    const bool bOpen = m_pDoc && m_pDoc->m_bOpen;
    pCmdUI->Enable(bOpen && m_comboStocktakings->count() > 0 && IsLatestStocktaking() &&
                   !Store().IsClosed(m_nCurrentId));
}

// The phones count into the latest stocktaking only, while it is open; else the user is told.
bool CSkladovkaView::PhonesMayCount()
{
    if (!m_pDoc || !m_pDoc->m_bOpen || !IsLatestStocktaking()) {
        AfxMessageBox(Msg::LatestOnly, MB_ICONINFORMATION);
        return false;
    }
    if (Store().IsClosed(m_nCurrentId)) {
        AfxMessageBox(Msg::StocktakingClosedStore, MB_ICONINFORMATION);
        return false;
    }
    return true;
}

void CSkladovkaView::OnPhoneCounting()
{
    if (!PhonesMayCount())
        return;
    CDialogPhones dlg(this, m_pDoc->m_database, m_nCurrentId);
    dlg.DoModal();
}

void CSkladovkaView::OnTakeCounts()
{
    if (!PhonesMayCount())
        return;
    const std::map<int, double> sums = CCountStore(m_pDoc->m_database).Sums(m_nCurrentId);
    if (sums.empty()) {
        AfxMessageBox(Msg::PhoneNoCounts, MB_ICONINFORMATION);
        return;
    }
    if (AfxMessageBox(Msg::PhoneAskTakeCounts.arg(sums.size()), MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return;
    CProgress progress(CommandName(ID_TAKE_COUNTS));
    GetDocument()->BackupBefore(CommandBackupLabel(ID_TAKE_COUNTS));
    Store().TakeCounts(m_nCurrentId, m_strCurrency);
    LoadSheet(-1);
}
