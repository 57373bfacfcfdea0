/*
 * Moves the shop's name and identity between the fields and the members through DoDataExchange,
 * and on OK checks the numbers in their normalized form before closing.
 */
#include "ui/dialogs/dialogobchod.h"

#include "res/messages.h"
#include "res/resource.h"

CDialogObchod::CDialogObchod(QWidget* pParent) : CDialog(IDD_OBCHOD, pParent) {}

void CDialogObchod::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, this, IDC_OBCHOD, m_strNazov);
    DDX_Text(pDX, this, IDC_SIDLO, m_identity.strSidlo);
    DDX_Text(pDX, this, IDC_ICO, m_identity.strIco);
    DDX_Text(pDX, this, IDC_DIC, m_identity.strDic);
    DDX_Text(pDX, this, IDC_ICDPH, m_identity.strIcDph);
    DDX_Check(pDX, this, IDC_PLATITEL, m_identity.bPlatitelDph);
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
    // Normalized into a copy: after a refusal the fields still show what the user typed.
    const CShopIdentity identity = NormalIdentity(m_identity);
    if (const std::optional<QString> refusal = IdentityRefusal(identity)) {
        // The field the refusal names: the first number that is wrong.
        int nField = IDC_ICDPH;
        // The refusal is only a text, so its field is found by rebuilding the messages from the
        // same numbers. IcoCheck is recognised by its first four characters; a refusal that
        // matches nothing goes to IDC_ICDPH.
        if (*refusal == Msg::IcoDigits.arg(identity.strIco) ||
            refusal->startsWith(Msg::IcoCheck.arg(identity.strIco).left(4)))
            nField = IDC_ICO;
        else if (*refusal == Msg::DicDigits.arg(identity.strDic))
            nField = IDC_DIC;
        RefuseField(nField, *refusal);
        return;
    }
    // Closed with the identity as it is stored (OK's own exchange reads the fields again).
    m_identity = identity;
    UpdateData(false);
    CDialog::OnOK();
}
