#include "ui/dialogs/dialogdatum.h"

#include <QLineEdit>

#include "res/messages.h"
#include "res/resource.h"
#include "store/schema.h"
#include "store/sheetrecords.h"
#include "store/uiservices.h"
#include "ui/view/skladovkaview.h"

void DDX_DateText(CDataExchange* pDX, CDialog* pDlg, int nID, QDateTime& value)
{
    auto* pEdit = pDlg->Item<QLineEdit>(nID);
    if (!pEdit)
        return;
    if (!pDX->m_bSaveAndValidate) {
        pEdit->setText(DateEditText(value));
        return;
    }
    const std::optional<QDateTime> typed = ParseDateEditText(pEdit->text());
    if (!typed) {
        AfxMessageBox(Msg::EnterDate, MB_OK);
        pEdit->setFocus();
        pEdit->selectAll();
        pDX->m_bFailed = true;
        return;
    }
    value = *typed;
}

CDialogDatum::CDialogDatum(CSkladovkaView* pView) : CDialog(IDD_DATUM, pView), m_pView(pView) {}

void CDialogDatum::DoDataExchange(CDataExchange* pDX)
{
    DDX_DateText(pDX, this, IDC_DATUM_EDIT, m_date);
}

bool CDialogDatum::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Runs before the dialog shows: a record-store error ends the command right here.
    CDaoRecordset* pSet = m_pView->m_pSet;
    if (pSet) {
        SheetRecords::CStocktakingRecord stocktaking;
        if (SheetRecords::ReadStocktaking(*pSet, m_pView->m_nCurrentId, stocktaking))
            m_date = stocktaking.date;
    }
    UpdateData(false);
    return true;
}

void CDialogDatum::OnOK()
{
    if (!UpdateData(true))
        return; // the prompt was shown; the user corrects the text or cancels
    CDaoRecordset* pSet = m_pView->m_pSet;
    if (!pSet) {
        EndDialog(IDCANCEL);
        return;
    }
    SheetRecords::EditFirstRecord(
        *pSet, Schema::Sql(Schema::SqlStocktaking, m_pView->m_nCurrentId),
        [this](CDaoRecordset& set) { set.SetFieldValue(Schema::Datum, m_date); });
    EndDialog(IDOK);
}
