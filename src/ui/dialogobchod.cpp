/*
 * Lets the user edit the shop's name, kept in the first record of the table that SqlBar selects.
 * The dialog works on the view's own recordset, reopening it with that query both when it loads
 * and when it saves, so the view's earlier result set is gone once the dialog has started. The
 * view's handlers below show it only while the document is open.
 */
#include "ui/dialogobchod.h"

#include "res/resource.h"
#include "store/cmdui.h"
#include "store/daorecordset.h"
#include "store/schema.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/skladovkaview.h"

CDialogObchod::CDialogObchod(CSkladovkaView* pView) : CDialog(IDD_OBCHOD, pView), m_pView(pView) {}

void CDialogObchod::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, this, IDC_OBCHOD, m_strNazov);
}

bool CDialogObchod::OnInitDialog()
{
    CDialog::OnInitDialog();
    CDaoRecordset* pSet = m_pView->m_pSet;
    pSet->Close();
    pSet->Open(Schema::Sql(Schema::SqlBar));
    if (pSet->GetRecordCount() != 0) {
        pSet->MoveFirst();
        m_strNazov = pSet->GetText(Schema::Nazov);
    } else {
        // An empty table gets its one record, with a placeholder the report prints.
        pSet->AddNew();
        pSet->SetFieldValue(Schema::Nazov, QVariant(QStringLiteral("Názov")));
        // The field starts blank although the new record holds the placeholder. The record is
        // written now because OnOK only edits an existing one.
        m_strNazov.clear();
        pSet->Update();
    }
    UpdateData(false);
    return true;
}

void CDialogObchod::OnOK()
{
    if (!UpdateData(true))
        return;
    CDaoRecordset* pSet = m_pView->m_pSet;
    pSet->Close();
    pSet->Open(Schema::Sql(Schema::SqlBar));
    if (pSet->GetRecordCount() != 0) {
        pSet->MoveFirst();
        pSet->Edit();
        pSet->SetFieldValue(Schema::Nazov, QVariant(m_strNazov));
        pSet->Update();
    }
    CDialog::OnOK();
}

void CSkladovkaView::OnShopInfo()
{
    CDialogObchod dlg(this);
    if (GetDocument()->m_bOpen)
        dlg.DoModal();
}

void CSkladovkaView::OnUpdateShopInfo(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetDocument()->m_bOpen);
}
