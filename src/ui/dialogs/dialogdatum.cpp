#include "ui/dialogs/dialogdatum.h"

#include <QLineEdit>

#include "res/messages.h"
#include "res/resource.h"
#include "store/uiservices.h"

void DDX_DateText(CDataExchange* pDX, CDialog* pDlg, int nID, QDateTime& value)
{
    auto* pEdit = pDlg->Item<QLineEdit>(nID);
    if (!pEdit)
        return;
    if (!pDX->m_bSaveAndValidate) {
        pEdit->setText(DateEditText(value));
        return;
    }
    const std::optional<QDateTime> typed = ParseDateEditText(pEdit->text());
    if (!typed) {
        AfxMessageBox(Msg::EnterDate, MB_OK);
        pEdit->setFocus();
        pEdit->selectAll();
        pDX->m_bFailed = true;
        return;
    }
    value = *typed;
}

CDialogDatum::CDialogDatum(QWidget* pParent, const QDateTime& date)
    : CDialog(IDD_DATUM, pParent), m_date(date)
{
}

void CDialogDatum::DoDataExchange(CDataExchange* pDX)
{
    DDX_DateText(pDX, this, IDC_DATUM_EDIT, m_date);
}

bool CDialogDatum::OnInitDialog()
{
    CDialog::OnInitDialog();
    UpdateData(false);
    return true;
}

void CDialogDatum::OnOK()
{
    if (!UpdateData(true))
        return; // the prompt was shown; the user corrects the text or cancels
    EndDialog(IDOK);
}
