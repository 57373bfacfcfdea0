// The file's own password: the view opens "Heslo súboru..." and the document re-keys the file
// with what it gives back.
#include "ui/view/skladovkaview.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>

#include "res/messages.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/dialogs/dialogpassword.h"

// Asks in a modal dialog for a new password or for removing the present one, then hands the answer
// to the document, which reports whether the file was changed. The method ends quietly wherever
// there is nothing to do: no document, a cancelled dialog, no action picked, a declined removal or
// an unchanged file.
void CSkladovkaView::OnFilePassword()
{
    CSkladovkaDoc* pDoc = GetDocument();
    if (!pDoc || !pDoc->CanSetPassword())
        return;
    const QString strName =
        QFileInfo(pDoc->GetPathName().isEmpty() ? pDoc->m_strFilePath : pDoc->GetPathName())
            .fileName();
    CDialogPassword dialog(this);
    dialog.m_strFile = strName;
    dialog.m_bOwn = pDoc->HasOwnPassword();
    dialog.m_bKeyring = Secrets::Keyring::Available();
    if (dialog.DoModal() != IDOK || dialog.m_action == CDialogPassword::Action::None)
        return;
    const bool bRemove = dialog.m_action == CDialogPassword::Action::Remove;
    if (bRemove && AfxMessageBox(Msg::PasswordAskRemove.arg(strName),
                                 MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) != IDYES)
        return;
    // A null key stands for removal. The pointer is to the dialog's own key, so the key may be
    // cleared only after this call.
    const bool bChanged =
        pDoc->SetFilePassword(bRemove ? nullptr : &dialog.m_key, dialog.m_bRemember);
    dialog.m_key.Clear();
    if (!bChanged)
        return;
    if (auto* pMain = qobject_cast<QMainWindow*>(window()))
        pMain->statusBar()->showMessage(bRemove ? Msg::PasswordRemoved.arg(strName)
                                                : Msg::PasswordChanged.arg(strName));
}
