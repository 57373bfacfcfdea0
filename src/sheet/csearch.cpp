#include "sheet/csearch.h"

#include <QLineEdit>
#include <QVariantList>

#include "res/messages.h"
#include "res/resource.h"
#include "sheet/sheetmodel.h"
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

bool CSearch::FindInSheet()
{
    const CSheetModel& sheet = *m_pView->m_pSheet;
    CDaoRecordset* pSet = m_pView->m_pSet;
    // The text is a value of the query, never part of its SQL text.
    const auto byQuery = [&](const char* sql, const QVariantList& params) {
        return SheetRecords::WithFirstRecord(
            *pSet, Schema::Sql(sql), params,
            [this](CDaoRecordset& set) { m_nFoundId = set.GetInt(Schema::Id); });
    };
    // The model holds the displayed sheet as stored, in the order of the search query: its
    // first name with the prefix is the row the query returns first. The file confirms it by
    // the row's Id; where it does not (a name that is Null in the file), the query decides.
    if (sheet.RowCount() > 0 && sheet.Row(0).nIdSkladovka == m_pView->m_nCurrentId) {
        const int nRow = sheet.FindName(m_strNazov);
        if (nRow < 0)
            return false;
        const int nRowId = sheet.Row(nRow).nId;
        if (byQuery(Schema::SqlSearchRow,
                    {QVariant(nRowId), QVariant(m_pView->m_nCurrentId), QVariant(m_strNazov)})) {
            m_nFoundRow = nRow;
            return true;
        }
    }
    m_nFoundRow = -1;
    return byQuery(Schema::SqlSearchByName,
                   {QVariant(m_pView->m_nCurrentId), QVariant(m_strNazov)});
}

void CSearch::OnFind()
{
    if (!UpdateData(true))
        return;
    if (!FindInSheet()) {
        AfxMessageBox(Msg::GoodsNotFound, MB_OK);
        if (auto* pName = Item<QLineEdit>(IDC_HLADAT))
            pName->setFocus();
        return;
    }
    CDialog::OnOK();
}
