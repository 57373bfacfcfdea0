/*
 * Edits the name, EAN code and unit price of the marked goods row. OnInitDialog loads the row into
 * the text members and the fields; OnOK reads them back, checks the price, stores the row and has
 * the view recalculate it. The view's record set is shared, so both methods close it before
 * opening their own query.
 */
#include "dialogtovar.h"

#include <optional>
#include <QLabel>

#include "daodatabase.h"
#include "daorecordset.h"
#include "daotransaction.h"
#include "figures.h"
#include "resource.h"
#include "schema.h"
#include "sclistctrl.h"
#include "skladovkaview.h"

CDialogTovar::CDialogTovar(CSkladovkaView* pView)
    : CDialog(IDD_TOVAR, pView), m_pView(pView), m_strMenaKod(pView->m_strCurrency)
{
}

void CDialogTovar::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, this, IDC_CENA, m_strCena);
    DDX_Text(pDX, this, IDC_NAZOV, m_strNazov);
    DDX_Text(pDX, this, IDC_EAN, m_strEan);
}

bool CDialogTovar::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pView->m_pSet->Close();
    m_staticMena = Item<QLabel>(IDC_MENA_TOVAR);
    if (m_staticMena)
        m_staticMena->setText(m_strMenaKod);

    const int nMark = m_pView->m_listRows->GetSelectionMark();
    if (nMark == -1)
        return true;
    CDaoRecordset* pSet = m_pView->m_pSet;
    // The list keeps each row's Id as item data, which links the marked line to its record.
    pSet->Open(dbOpenDynaset,
               Schema::Sql(Schema::SqlRow, int(m_pView->m_listRows->GetItemData(nMark))));
    if (pSet->GetRecordCount() == 0)
        return false;
    pSet->MoveFirst();
    m_strNazov = pSet->GetText(Schema::NazovTovaru);
    m_strEan = pSet->GetText(Schema::ean);
    m_strCena = FigureEntryText(pSet->GetFloat(Schema::CenaJ));
    UpdateData(false);
    return true;
}

void CDialogTovar::OnShowWindow(bool bShow)
{
    CDialog::OnShowWindow(bShow);
    if (QWidget* pName = GetDlgItem(IDC_NAZOV); bShow && pName)
        pName->setFocus();
}

void CDialogTovar::OnOK()
{
    CDaoRecordset* pSet = m_pView->m_pSet;
    pSet->Close();
    if (!UpdateData(true))
        return;
    // A comma counts as the decimal point, so "12,50" gives 12.5. An empty text is accepted too
    // and yields EMPTY_FIGURE; only an unreadable one is refused.
    const std::optional<float> cena = ParseFigureText(m_strCena, true);
    if (!cena) {
        RefuseField(IDC_CENA, QStringLiteral("Cena tovaru: zadajte číslo, napríklad 12,50."));
        return;
    }

    const int nMark = m_pView->m_listRows->GetSelectionMark();
    const int nRowId = nMark == -1 ? 0 : int(m_pView->m_listRows->GetItemData(nMark));
    // The row and its recalculated values are stored together.
    CDaoTransaction transaction(*pSet->Database());
    pSet->Open(dbOpenDynaset, Schema::Sql(Schema::SqlRow, nRowId));
    if (pSet->GetRecordCount() == 0)
        return; // the row is gone: nothing to store, only Cancel closes
    pSet->MoveFirst();
    pSet->Edit();
    pSet->SetFieldValue(Schema::NazovTovaru, QVariant(m_strNazov));
    pSet->SetFieldValue(Schema::ean, QVariant(m_strEan));
    pSet->SetFieldValue(Schema::CenaJ, QVariant::fromValue(*cena));
    pSet->Update();
    // Comes after Update, so that the new price is already in the record, and before Commit.
    m_pView->RecalcRow(nRowId);
    pSet->Close();
    transaction.Commit();
    CDialog::OnOK();
}
