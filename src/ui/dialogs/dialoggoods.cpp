/*
 * Moves the goods fields between the controls and string members, then turns those strings into
 * checked values in m_goods. The Accept methods judge strings, not controls, so UpdateData(true)
 * has to run before them. Each writes its results only once its own checks have passed, and
 * returns false after a refusal. GiveBack comes last, because it closes the dialog.
 */
#include "ui/dialogs/dialoggoods.h"

#include <optional>
#include <QComboBox>
#include <QLabel>

#include "res/messages.h"
#include "res/resource.h"
#include "sheet/eancode.h"
#include "sheet/figures.h"
#include "sheet/inventorydata.h"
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
    // The file's places to choose from; any other place may be typed.
    if (auto* pCombo = Item<QComboBox>(IDC_MIESTO)) {
        pCombo->addItems(m_places);
        // Qt makes the first item current when items go into an empty combo, which would put that
        // place in the field as if it had been chosen.
        pCombo->setEditText(QString());
    }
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
    DDX_Text(pDX, this, IDC_MIESTO, m_strMiesto);
    DDX_Text(pDX, this, IDC_NAKUPNA_CENA, m_strNakupnaCena);
    DDX_Text(pDX, this, IDC_NORMA, m_strNorma);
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
    // The question comes up only for a code that has a check digit and has it wrong. No is the
    // default button, so a hasty Enter goes back to the field.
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
    // Text left as shown keeps the stored float, so a value the text shows rounded is not changed
    // by a mere OK. With the default empty strPorciaShown the text is read each time.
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

bool CDialogGoods::AcceptPlaceAndPrice(const CSheetRow& stored, const QString& strNakupnaShown,
                                       const QString& strNormaShown)
{
    // A place is a name, as typed, at most as long as its column.
    const QString strMiesto = m_strMiesto.simplified().left(PlaceMaxChars);
    std::optional<float> nakupna;
    if (!strNakupnaShown.isEmpty() && m_strNakupnaCena == strNakupnaShown)
        nakupna = stored.nakupnaCena;
    else
        nakupna = ParseFigureText(m_strNakupnaCena, true);
    // An empty figure passes before the sign is looked at, since the price may be left out: 0 is
    // accepted, -0.5 is refused.
    if (!nakupna || (!IsEmptyFigure(*nakupna) && *nakupna < 0)) {
        RefuseField(IDC_NAKUPNA_CENA, Msg::EnterPurchasePrice);
        return false;
    }
    std::optional<float> norma;
    if (!strNormaShown.isEmpty() && m_strNorma == strNormaShown)
        norma = stored.norma;
    else
        norma = ParseNorm(m_strNorma);
    if (!norma) {
        RefuseField(IDC_NORMA, Msg::NormRefused.arg(m_strNorma.trimmed()));
        return false;
    }
    // Written only now that both figures are accepted, so a refused norm leaves the place and
    // purchase price in m_goods as they were.
    m_goods.strMiesto = strMiesto;
    m_goods.nakupnaCena = *nakupna;
    m_goods.norma = *norma;
    return true;
}

void CDialogGoods::GiveBack(const QString& strNazov, const QString& strEan, float cenaJ)
{
    m_goods.strNazov = strNazov;
    m_goods.strEan = strEan;
    m_goods.cenaJ = cenaJ;
    // Names the base class on purpose: called through the virtual OnOK, a derived OnOK that ends
    // in GiveBack would run itself again.
    CDialog::OnOK();
}
