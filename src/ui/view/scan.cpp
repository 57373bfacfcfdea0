// Scanning into the rows list: a code finds the first row of the displayed sheet that carries
// it and opens its quantities, or, counting with the scanner, adds to the row's end quantity at
// once (one transaction, the row given back by the store). An unknown code offers to add the goods.
#include "ui/view/skladovkaview.h"

#include <optional>
#include <QComboBox>

#include "res/messages.h"
#include "res/resource.h"
#include "sheet/figures.h"
#include "sheet/sheetmodel.h"
#include "sheet/sheetrules.h"
#include "store/cmdui.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/sclistctrl.h"

namespace {

// The position of the row with the code in the sheet the view shows, or -1.
int FindCode(const CSkladovkaView& view, const QString& strCode)
{
    const CSheetModel& sheet = *view.m_pSheet;
    if (sheet.RowCount() == 0 || sheet.Row(0).nIdSkladovka != view.m_nCurrentId)
        return -1;
    return sheet.FindEan(strCode);
}

} // namespace

void CSkladovkaView::OnScan(const QString& strScan)
{
    ForgetSearch();
    const qsizetype nStar = strScan.indexOf(QLatin1Char('*'));
    const QString strCode = nStar < 0 ? strScan : strScan.mid(nStar + 1);
    float fAdd = 1;
    if (nStar >= 0) {
        const std::optional<float> count = ParseFigureText(strScan.left(nStar), true);
        if (!count)
            return;
        fAdd = *count;
    }
    if (!CheckDatabaseOpen())
        return;
    const int nRow = FindCode(*this, strCode);
    if (nRow < 0) {
        if (!IsLatestStocktaking()) {
            AfxMessageBox(Msg::LatestOnly, MB_OK);
            return;
        }
        if (AfxMessageBox(Msg::AskAddScannedGoods.arg(strCode), MB_YESNO | MB_ICONQUESTION) !=
            IDYES)
            return;
        if (!AddItem(strCode) || !m_bScanCounting)
            return;
        // The goods just added were scanned once already: counted as that scan says.
        const int nAdded = m_listRows->GetSelectionMark();
        if (nAdded >= 0 && m_pSheet->Row(nAdded).strEan == strCode)
            CountScan(nAdded, fAdd);
        return;
    }
    MarkItem(nRow);
    if (!IsLatestStocktaking()) {
        AfxMessageBox(Msg::LatestOnly, MB_OK);
        return;
    }
    if (!m_bScanCounting) {
        OnQuantities();
        return;
    }
    CountScan(nRow, fAdd);
}

void CSkladovkaView::CountScan(int nRow, float fAdd)
{
    const CSheetRow shown = m_pSheet->Row(nRow);
    if (shown.bCounter) {
        AfxMessageBox(Msg::CounterNotScanned, MB_OK);
        return;
    }
    const auto [result, counted] =
        Store().CountScan(shown.nId, m_nCurrentId, shown.strEan, fAdd, m_strCurrency);
    if (result == CSheetStore::CountResult::CounterRow) {
        AfxMessageBox(Msg::CounterNotScanned, MB_OK);
        LoadSheet(shown.nId);
        return;
    }
    if (result == CSheetStore::CountResult::NotThere) {
        LoadSheet(-1); // the list did not show the file as it is
        return;
    }
    // The store gave the row back: its line shows it, and the totals follow it.
    ShowStoredRow(counted);
    const int nShown = m_pSheet->FindRow(shown.nId, nRow);
    if (nShown < 0)
        return;
    MarkItem(nShown);
    const CSheetRow shownNow = m_pSheet->Row(nShown);
    emit statusText(Msg::ScanCounted.arg(shownNow.strNazov, FormatFigure(shownNow.koniecKs)));
}

void CSkladovkaView::OnScanCounting()
{
    m_bScanCounting = !m_bScanCounting;
    emit statusText(m_bScanCounting ? QString(Msg::ScanCountingOn) : QString());
    // The next scan goes to the list.
    m_listRows->setFocus();
}

void CSkladovkaView::OnUpdateScanCounting(CCmdUI* pCmdUI)
{
    const bool bOpen = m_pDoc && m_pDoc->m_bOpen;
    pCmdUI->Enable(bOpen && m_comboStocktakings->count() > 0 && IsLatestStocktaking());
    pCmdUI->SetCheck(m_bScanCounting ? 1 : 0);
}
