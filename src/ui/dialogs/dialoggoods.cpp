#include "ui/dialogs/dialoggoods.h"

#include <optional>
#include <QLabel>

#include "res/messages.h"
#include "res/resource.h"
#include "sheet/eancode.h"
#include "sheet/units.h"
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
    DDX_Text(pDX, this, IDC_JEDNOTKA, m_strJednotka);
    DDX_Text(pDX, this, IDC_PORCIA, m_strPorcia);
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

bool CDialogGoods::AcceptUnitAndPortion(const QString& strPorciaShown, float porciaStored)
{
    const std::optional<QString> unit = ReadUnitText(m_strJednotka);
    if (!unit) {
        RefuseField(IDC_JEDNOTKA, Msg::UnitTooLong.arg(UnitMaxChars));
        return false;
    }
    const std::optional<float> porcia = m_strPorcia == strPorciaShown && !strPorciaShown.isEmpty()
                                            ? std::optional<float>(porciaStored)
                                            : ReadPortionText(m_strPorcia, *unit);
    if (!porcia) {
        RefuseField(IDC_PORCIA, Msg::EnterPortion);
        return false;
    }
    m_goods.strJednotka = *unit;
    m_goods.porcia = *porcia;
    return true;
}

void CDialogGoods::GiveBack(const QString& strNazov, const QString& strEan, float cenaJ)
{
    m_goods.strNazov = strNazov;
    m_goods.strEan = strEan;
    m_goods.cenaJ = cenaJ;
    CDialog::OnOK();
}
