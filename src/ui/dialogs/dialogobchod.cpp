#include "ui/dialogs/dialogobchod.h"

#include "res/resource.h"

CDialogObchod::CDialogObchod(QWidget* pParent) : CDialog(IDD_OBCHOD, pParent) {}

void CDialogObchod::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, this, IDC_OBCHOD, m_strNazov);
}

bool CDialogObchod::OnInitDialog()
{
    CDialog::OnInitDialog();
    UpdateData(false);
    return true;
}

void CDialogObchod::OnShowWindow(bool bShow)
{
    if (bShow)
        FocusField(IDC_OBCHOD);
}

void CDialogObchod::OnOK()
{
    if (!UpdateData(true))
        return;
    CDialog::OnOK();
}
