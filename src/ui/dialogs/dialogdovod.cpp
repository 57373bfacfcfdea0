/*
 * Asks for a reason that may not be blank: the constructor's text fills the label, OnInitDialog
 * shows both members, and OnOK reads them back and closes the dialog only if the trimmed reason
 * still holds something.
 */
#include "ui/dialogs/dialogdovod.h"

#include "res/messages.h"
#include "res/resource.h"
#include "store/uiservices.h"

CDialogDovod::CDialogDovod(QWidget* pParent, const QString& strWhich)
    : CDialog(IDD_DOVOD, pParent), m_strWhich(strWhich)
{
}

void CDialogDovod::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, this, IDC_DOVOD_LABEL, m_strWhich);
    DDX_Text(pDX, this, IDC_DOVOD, m_strDovod);
}

bool CDialogDovod::OnInitDialog()
{
    CDialog::OnInitDialog();
    UpdateData(false);
    FocusField(IDC_DOVOD);
    return true;
}

void CDialogDovod::OnOK()
{
    if (!UpdateData(true))
        return;
    m_strDovod = m_strDovod.trimmed();
    if (m_strDovod.isEmpty()) {
        RefuseField(IDC_DOVOD, Msg::EnterReopenReason);
        return;
    }
    EndDialog(IDOK);
}
