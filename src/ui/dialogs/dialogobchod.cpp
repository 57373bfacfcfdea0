#include "ui/dialogs/dialogobchod.h"

#include "res/resource.h"
#include "store/schema.h"
#include "store/sheetrecords.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/view/skladovkaview.h"

CDialogObchod::CDialogObchod(CSkladovkaView* pView) : CDialog(IDD_OBCHOD, pView), m_pView(pView) {}

void CDialogObchod::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, this, IDC_OBCHOD, m_strNazov);
}

bool CDialogObchod::OnInitDialog()
{
    CDialog::OnInitDialog();
    CDaoRecordset* pSet = m_pView->m_pSet;
    if (!SheetRecords::ReadShopName(*pSet, m_strNazov)) {
        // An empty table gets its one record, with a placeholder the report prints.
        SheetRecords::AddRecord(*pSet, Schema::Sql(Schema::SqlBar), [](CDaoRecordset& set) {
            set.SetFieldValue(Schema::Nazov, QVariant(QStringLiteral("Názov")));
        });
        m_strNazov.clear();
    }
    UpdateData(false);
    return true;
}

void CDialogObchod::OnOK()
{
    if (!UpdateData(true))
        return;
    SheetRecords::EditFirstRecord(
        *m_pView->m_pSet, Schema::Sql(Schema::SqlBar),
        [this](CDaoRecordset& set) { set.SetFieldValue(Schema::Nazov, QVariant(m_strNazov)); });
    CDialog::OnOK();
}
