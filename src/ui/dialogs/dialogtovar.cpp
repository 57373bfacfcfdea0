#include "ui/dialogs/dialogtovar.h"

#include <optional>

#include "res/resource.h"
#include "sheet/figures.h"
#include "sheet/units.h"

CDialogTovar::CDialogTovar(QWidget* pParent, const CSheetRow* pRow, const QString& strCurrency)
    : CDialogGoods(IDD_TOVAR, IDC_MENA_TOVAR, pParent, strCurrency), m_bRow(pRow != nullptr),
      m_row(pRow ? *pRow : CSheetRow())
{
}

bool CDialogTovar::OnInitDialog()
{
    CDialogGoods::OnInitDialog();

    if (!m_bRow)
        return true;
    const CSheetRow& row = m_row;
    m_strNazov = row.strNazov;
    m_strEan = row.strEan;
    m_cenaStored = row.cenaJ;
    m_strCena = FigureEntryText(m_cenaStored);
    m_strNazovShown = m_strNazov;
    m_strEanShown = m_strEan;
    m_strCenaShown = m_strCena;
    m_strJednotka = row.strJednotka;
    m_strPorcia = PortionText(row.porcia);
    m_strPorciaShown = m_strPorcia;
    m_strMiesto = row.strMiesto;
    m_strNakupnaCena = FigureEntryText(row.nakupnaCena);
    m_strNorma = FigureEntryText(row.norma);
    m_strNakupnaShown = m_strNakupnaCena;
    m_strNormaShown = m_strNorma;
    UpdateData(false);
    return true;
}

void CDialogTovar::OnOK()
{
    if (!UpdateData(true))
        return;
    // What the user did not change stays as stored: a name with its blanks, a code as it is, a
    // price to the last digit (its field shows it to the cent only). The fields are checked in
    // the order the screen shows them.
    if (m_strNazov != m_strNazovShown)
        m_strNazov = TypedName(m_strNazov);
    if (m_strEan != m_strEanShown && !AcceptTypedEan(m_strEan))
        return;
    const std::optional<float> cena = EntryFigure(m_strCena, m_strCenaShown, m_cenaStored);
    if (!cena) {
        RefusePrice();
        return;
    }

    if (!AcceptUnitAndPortion(m_strPorciaShown, m_row.porcia))
        return;
    if (!AcceptPlaceAndPrice(m_row, m_strNakupnaShown, m_strNormaShown))
        return;

    if (!m_bRow)
        return; // no row to change: only Cancel closes
    GiveBack(m_strNazov, m_strEan, *cena);
}
