#include "ui/dialogs/dialogtovar.h"

#include <optional>

#include "res/resource.h"
#include "sheet/figures.h"
#include "store/daodatabase.h"
#include "store/daotransaction.h"
#include "store/schema.h"
#include "store/sheetrecords.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

CDialogTovar::CDialogTovar(CSkladovkaView* pView) : CDialogGoods(IDD_TOVAR, IDC_MENA_TOVAR, pView)
{
}

bool CDialogTovar::OnInitDialog()
{
    CDialogGoods::OnInitDialog();

    const int nMark = m_pView->m_listRows->GetSelectionMark();
    if (nMark == -1)
        return true;
    CSheetRow row;
    if (!SheetRecords::ReadRow(*m_pView->m_pSet, int(m_pView->m_listRows->GetItemData(nMark)), row))
        return false;
    m_strNazov = row.strNazov;
    m_strEan = row.strEan;
    m_cenaStored = row.cenaJ;
    m_strCena = FigureEntryText(m_cenaStored);
    m_strNazovShown = m_strNazov;
    m_strEanShown = m_strEan;
    m_strCenaShown = m_strCena;
    UpdateData(false);
    return true;
}

void CDialogTovar::OnOK()
{
    CDaoRecordset* pSet = m_pView->m_pSet;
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

    const int nMark = m_pView->m_listRows->GetSelectionMark();
    const int nRowId = nMark == -1 ? 0 : int(m_pView->m_listRows->GetItemData(nMark));
    // The row and its recalculated values are stored together.
    CDaoTransaction transaction(*pSet->Database());
    const bool bStored = SheetRecords::EditRow(*pSet, nRowId, [this, &cena](CDaoRecordset& set) {
        set.SetFieldValue(Schema::NazovTovaru, QVariant(m_strNazov));
        set.SetFieldValue(Schema::ean, QVariant(m_strEan));
        set.SetFieldValue(Schema::CenaJ, QVariant::fromValue(*cena));
    });
    if (!bStored)
        return; // the row is gone: nothing to store, only Cancel closes
    m_pView->RecalcRow(nRowId);
    transaction.Commit();
    CDialog::OnOK();
}
