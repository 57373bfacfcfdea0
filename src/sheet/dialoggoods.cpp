#include "sheet/dialoggoods.h"

#include <optional>
#include <QLabel>

#include "res/messages.h"
#include "res/resource.h"
#include "store/uiservices.h"
#include "ui/skladovkaview.h"

namespace {

// A typed EAN code without its blanks; nothing when anything but digits is left.
std::optional<QString> EanDigits(const QString& strText)
{
    QString strDigits;
    for (const QChar c : strText) {
        if (c.isSpace())
            continue;
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        strDigits += c;
    }
    return strDigits;
}

// Whether the code's length is one that carries a check digit (8, 12, 13 or 14 digits).
bool HasEanCheckDigit(const QString& strDigits)
{
    const auto n = strDigits.size();
    return n == 8 || n == 12 || n == 13 || n == 14;
}

// The check digit of such a code is right (GS1: weights 3 and 1 from the right).
bool IsEanCheckDigitRight(const QString& strDigits)
{
    if (strDigits.isEmpty())
        return false;
    int nSum = 0;
    const auto nLast = strDigits.size() - 1;
    for (qsizetype i = 0; i < nLast; ++i) {
        const int nDigit = strDigits[nLast - 1 - i].unicode() - '0';
        nSum += i % 2 == 0 ? 3 * nDigit : nDigit;
    }
    return (10 - nSum % 10) % 10 == strDigits[nLast].unicode() - '0';
}

} // namespace

CDialogGoods::CDialogGoods(int nIDTemplate, int nIDMena, CSkladovkaView* pView)
    : CDialog(nIDTemplate, pView), m_pView(pView), m_strMenaKod(pView->m_strCurrency),
      m_nIDMena(nIDMena)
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
    // The question comes only for codes that carry a check digit; No is the default button, so
    // Enter goes back to the field.
    if (HasEanCheckDigit(*digits) && !IsEanCheckDigitRight(*digits) &&
        AfxMessageBox(Msg::AskKeepWrongEan, MB_YESNO | MB_DEFBUTTON2) != IDYES) {
        FocusField(IDC_EAN);
        return false;
    }
    // Written last: a refused code leaves the caller's text untouched.
    strEan = *digits;
    return true;
}

void CDialogGoods::RefusePrice()
{
    RefuseField(IDC_CENA, Msg::EnterPrice);
}
