#include "sheet/csearch.h"

#include <QLineEdit>
#include <QVariantList>

#include "res/messages.h"
#include "res/resource.h"
#include "sheet/sheetrecords.h"
#include "store/schema.h"
#include "store/uiservices.h"
#include "ui/skladovkaview.h"

CSearch::CSearch(CSkladovkaView* pView) : CDialog(IDD_SEARCH, pView), m_pView(pView) {}

void CSearch::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, this, IDC_HLADAT, m_strNazov);
}

void CSearch::OnShowWindow(bool bShow)
{
    CDialog::OnShowWindow(bShow);
    if (QWidget* pName = GetDlgItem(IDC_HLADAT); bShow && pName)
        pName->setFocus();
}

void CSearch::OnOK()
{
    OnFind();
}

void CSearch::OnFind()
{
    if (!UpdateData(true))
        return;
    CDaoRecordset* pSet = m_pView->m_pSet;
    // The text is a value of the query, never part of its SQL text.
    const bool bFound = SheetRecords::WithFirstRecord(
        *pSet, Schema::Sql(Schema::SqlSearchByName),
        QVariantList{QVariant(m_pView->m_nCurrentId), QVariant(m_strNazov)},
        [this](CDaoRecordset& set) { m_nFoundId = set.GetInt(Schema::Id); });
    if (!bFound) {
        AfxMessageBox(Msg::GoodsNotFound, MB_OK);
        if (auto* pName = Item<QLineEdit>(IDC_HLADAT))
            pName->setFocus();
        return;
    }
    CDialog::OnOK();
}
