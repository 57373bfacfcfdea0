#include "ui/dialogs/dialogpolozka.h"

#include <optional>

#include "res/messages.h"
#include "res/resource.h"
#include "sheet/figures.h"
#include "sheet/units.h"
#include "store/uiservices.h"

CDialogPolozka::CDialogPolozka(QWidget* pParent, const QString& strCurrency)
    : CDialogGoods(IDD_POLOZKA, IDC_MENA_POLOZKA, pParent, strCurrency)
{
}

bool CDialogPolozka::OnInitDialog()
{
    CDialogGoods::OnInitDialog();
    // Goods are counted in pieces unless the user says otherwise.
    if (m_strJednotka.isEmpty())
        m_strJednotka = DefaultUnit();
    UpdateData(false);
    return true;
}

void CDialogPolozka::OnOK()
{
    if (!UpdateData(true))
        return;
    // The fields are checked in the order the screen shows them: name, EAN, price, unit,
    // portion.
    const QString strNazov = TypedName(m_strNazov);
    if (!IsNameLongEnough(strNazov)) {
        AfxMessageBox(Msg::EnterGoodsName, MB_OK);
        if (QWidget* pName = GetDlgItem(IDC_NAZOV))
            pName->setFocus();
        return;
    }
    QString strEan = m_strEan;
    if (!AcceptTypedEan(strEan))
        return;
    // The sheet shows prices with a decimal comma, so "2,10" is typed for 2.10.
    const std::optional<float> cena = ParseFigureText(m_strCena, true);
    if (!cena) {
        RefusePrice();
        return;
    }
    if (!AcceptUnitAndPortion() || !AcceptPlaceAndPrice())
        return;
    m_strNazov = strNazov;
    m_strEan = strEan;
    GiveBack(strNazov, strEan, *cena);
}
