#include "ui/dialogs/dialoggoods.h"

#include <optional>
#include <QLabel>

#include "res/messages.h"
#include "res/resource.h"
#include "sheet/eancode.h"
#include "store/uiservices.h"

CDialogGoods::CDialogGoods(int nIDTemplate, int nIDMena, QWidget* pParent,
                           const QString& strCurrency)
    : CDialog(nIDTemplate, pParent), m_strMenaKod(strCurrency), m_nIDMena(nIDMena)
{
}

bool CDialogGoods::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_staticMena = Item<QLabel>(m_nIDMena);
    if (m_staticMena)
        m_staticMena->setText(m_strMenaKod);
    return true;
}

void CDialogGoods::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, this, IDC_CENA, m_strCena);
    DDX_Text(pDX, this, IDC_NAZOV, m_strNazov);
    DDX_Text(pDX, this, IDC_EAN, m_strEan);
}

void CDialogGoods::OnShowWindow(bool bShow)
{
    CDialog::OnShowWindow(bShow);
    if (QWidget* pName = GetDlgItem(IDC_NAZOV); bShow && pName)
        pName->setFocus();
}

QString CDialogGoods::TypedName(const QString& strText)
{
    return strText.trimmed();
}

bool CDialogGoods::IsNameLongEnough(const QString& strName)
{
    // Characters, not UTF-16 units: one emoji is one character.
    return strName.toUcs4().size() >= 2;
}

bool CDialogGoods::AcceptTypedEan(QString& strEan)
{
    const std::optional<QString> digits = EanDigits(strEan);
    if (!digits) {
        RefuseField(IDC_EAN, Msg::EanDigitsOnly);
        return false;
    }
    if (HasEanCheckDigit(*digits) && !IsEanCheckDigitRight(*digits) &&
        AfxMessageBox(Msg::AskKeepWrongEan, MB_YESNO | MB_DEFBUTTON2) != IDYES) {
        FocusField(IDC_EAN);
        return false;
    }
    strEan = *digits;
    return true;
}

void CDialogGoods::RefusePrice()
{
    RefuseField(IDC_CENA, Msg::EnterPrice);
}

void CDialogGoods::GiveBack(const QString& strNazov, const QString& strEan, float cenaJ)
{
    m_goods.strNazov = strNazov;
    m_goods.strEan = strEan;
    m_goods.cenaJ = cenaJ;
    CDialog::OnOK();
}
