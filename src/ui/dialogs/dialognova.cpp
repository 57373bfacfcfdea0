#include "ui/dialogs/dialognova.h"

#include <QDate>
#include <QTime>

#include "res/resource.h"
#include "store/uiservices.h"
#include "ui/dialogs/dialogdatum.h"

CDialogNova::CDialogNova(QWidget* pParent)
    : CDialog(IDD_NOVA, pParent), m_date(QDate::currentDate(), QTime(0, 0))
{
}

void CDialogNova::DoDataExchange(CDataExchange* pDX)
{
    DDX_DateText(pDX, this, IDC_DATUM_NOVA, m_date);
}

bool CDialogNova::OnInitDialog()
{
    CDialog::OnInitDialog();
    UpdateData(false);
    return true;
}

void CDialogNova::OnShowWindow(bool bShow)
{
    // The date is what the dialog asks for: typed over at once, taken with Enter.
    if (bShow)
        FocusField(IDC_DATUM_NOVA);
}

void CDialogNova::OnOK()
{
    if (!UpdateData(true))
        return; // the prompt was shown; the user corrects the text or cancels
    EndDialog(IDOK);
}
