#include "ui/dialogs/csearch.h"

#include <QLineEdit>

#include "res/messages.h"
#include "res/resource.h"
#include "sheet/eancode.h"
#include "sheet/sheetmodel.h"
#include "store/uiservices.h"

CSearch::CSearch(QWidget* pParent, const CSheetModel& sheet, int nSheet, CSheetStore store)
    : CDialog(IDD_SEARCH, pParent), m_sheet(sheet), m_nSheet(nSheet), m_store(store)
{
}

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
    const CSheetModel& sheet = m_sheet;
    const int nSheet = m_nSheet;
    // The text is a value of the store's queries, never part of their SQL text.
    const auto found = [this](std::optional<int> nId) {
        if (nId)
            m_nFoundId = *nId;
        return nId.has_value();
    };
    const auto confirmed = [this](int nRowId) {
        m_nFoundId = nRowId;
        return true;
    };
    // Digits are taken for an EAN code before a name.
    const bool bCode = IsAllDigits(m_strNazov);
    const int nAfter = m_nGoOnAfter >= 0 && m_strNazov == m_strGoOnText ? m_nGoOnAfter : -1;
    // The model holds the displayed sheet as stored, in the order of the search query: its
    // first name with the prefix is the row the query returns first. The file confirms it by
    // the row's Id; where it does not (a name that is Null in the file), the query decides.
    if (sheet.RowCount() > 0 && sheet.Row(0).nIdSkladovka == nSheet) {
        if (bCode) {
            const int nRow = sheet.FindEan(m_strNazov, nAfter);
            if (nRow >= 0 && m_store.IsEanRow(sheet.Row(nRow).nId, nSheet, m_strNazov) &&
                confirmed(sheet.Row(nRow).nId)) {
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
            if (m_store.IsNameRow(sheet.Row(nRow).nId, nSheet, m_strNazov) &&
                confirmed(sheet.Row(nRow).nId)) {
                m_nFoundRow = nRow;
                return true;
            }
            nFrom = nRow;
        }
    }
    m_nFoundRow = -1;
    if (bCode && found(m_store.FindByEan(nSheet, m_strNazov)))
        return true;
    return found(m_store.FindByName(nSheet, m_strNazov));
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
