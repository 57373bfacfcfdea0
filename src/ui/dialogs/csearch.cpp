#include "ui/dialogs/csearch.h"

#include <QLineEdit>
#include <QVariantList>

#include "res/messages.h"
#include "res/resource.h"
#include "sheet/sheetmodel.h"
#include "store/schema.h"
#include "store/sheetrecords.h"
#include "store/uiservices.h"
#include "ui/view/skladovkaview.h"

namespace {

// A text the search takes for an EAN code before a name.
bool IsDigitsOnly(const QString& strText)
{
    if (strText.isEmpty())
        return false;
    for (const QChar c : strText) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

CSearch::CSearch(CSkladovkaView* pView) : CDialog(IDD_SEARCH, pView), m_pView(pView) {}

bool CSearch::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_strNazov.isEmpty() && m_nGoOnAfter >= 0)
        m_strNazov = m_strGoOnText;
    UpdateData(false);
    return true;
}

void CSearch::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, this, IDC_HLADAT, m_strNazov);
}

void CSearch::OnShowWindow(bool bShow)
{
    CDialog::OnShowWindow(bShow);
    if (auto* pName = Item<QLineEdit>(IDC_HLADAT); bShow && pName) {
        pName->setFocus();
        pName->selectAll(); // a text offered again is replaced by typing
    }
}

void CSearch::OnOK()
{
    OnFind();
}

bool CSearch::FindInSheet()
{
    const CSheetModel& sheet = *m_pView->m_pSheet;
    CDaoRecordset* pSet = m_pView->m_pSet;
    const int nSheet = m_pView->m_nCurrentId;
    // The text is a value of the query, never part of its SQL text.
    const auto byQuery = [&](const char* sql, const QVariantList& params) {
        return SheetRecords::WithFirstRecord(
            *pSet, Schema::Sql(sql), params,
            [this](CDaoRecordset& set) { m_nFoundId = set.GetInt(Schema::Id); });
    };
    const bool bCode = IsDigitsOnly(m_strNazov);
    const int nAfter = m_nGoOnAfter >= 0 && m_strNazov == m_strGoOnText ? m_nGoOnAfter : -1;
    // The model holds the displayed sheet as stored, in the order of the search query: its
    // first name with the prefix is the row the query returns first. The file confirms it by
    // the row's Id; where it does not (a name that is Null in the file), the query decides.
    if (sheet.RowCount() > 0 && sheet.Row(0).nIdSkladovka == nSheet) {
        if (bCode) {
            const int nRow = sheet.FindEan(m_strNazov, nAfter);
            if (nRow >= 0 && byQuery(Schema::SqlEanRow, {QVariant(sheet.Row(nRow).nId),
                                                         QVariant(nSheet), QVariant(m_strNazov)})) {
                m_nFoundRow = nRow;
                return true;
            }
        }
        // A match the file does not confirm is passed over for the one after it.
        int nFrom = nAfter;
        int nFirst = -1;
        for (;;) {
            const int nRow = sheet.FindName(m_strNazov, nFrom);
            if (nRow < 0)
                return false;
            if (nRow == nFirst)
                break;
            if (nFirst == -1)
                nFirst = nRow;
            if (byQuery(Schema::SqlSearchRow,
                        {QVariant(sheet.Row(nRow).nId), QVariant(nSheet), QVariant(m_strNazov)})) {
                m_nFoundRow = nRow;
                return true;
            }
            nFrom = nRow;
        }
    }
    m_nFoundRow = -1;
    if (bCode && byQuery(Schema::SqlSearchByEan, {QVariant(nSheet), QVariant(m_strNazov)}))
        return true;
    return byQuery(Schema::SqlSearchByName, {QVariant(nSheet), QVariant(m_strNazov)});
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
