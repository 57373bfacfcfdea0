// Scanning into the rows list: a code finds the first row of the displayed sheet that carries
// it and opens its quantities, or, counting with the scanner, adds to the row's end quantity at
// once (one transaction, only that row read back). An unknown code offers to add the goods.
#include "ui/view/skladovkaview.h"

#include <optional>
#include <QComboBox>

#include "res/messages.h"
#include "res/resource.h"
#include "sheet/figures.h"
#include "sheet/sheetmodel.h"
#include "sheet/sheetrules.h"
#include "store/cmdui.h"
#include "store/daodatabase.h"
#include "store/daotransaction.h"
#include "store/schema.h"
#include "store/sheetrecords.h"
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
    bool bCounter = false;
    bool bStored = false;
    {
        CDaoTransaction transaction(*m_pSet->Database());
        SheetRecords::WithFirstRecord(
            *m_pSet, Schema::Sql(Schema::SqlRow, shown.nId), [&](CDaoRecordset& set) {
                CSheetRow row = SheetRecords::ReadRow(set);
                // The file decides: a row that is not the one the list shows is left alone.
                if (row.nIdSkladovka != m_nCurrentId || row.strEan != shown.strEan)
                    return;
                if (row.bCounter) {
                    bCounter = true;
                    return;
                }
                // An end not filled in counts as none.
                row.koniecKs = (IsEmptyFigure(row.koniecKs) ? 0.0f : row.koniecKs) + fAdd;
                const CDerivedFigures derived = DerivedFigures(row, m_strCurrency);
                SheetRecords::EditCurrent(set, [&](CDaoRecordset& s) {
                    s.SetFieldValue(Schema::KoniecKs, QVariant::fromValue(row.koniecKs));
                    s.SetFieldValue(Schema::StartCena, QVariant::fromValue(derived.startCena));
                    s.SetFieldValue(Schema::PrijemCena, QVariant::fromValue(derived.prijemCena));
                    s.SetFieldValue(Schema::KoniecCena, QVariant::fromValue(derived.koniecCena));
                    s.SetFieldValue(Schema::PredaneCena, QVariant::fromValue(derived.predaneCena));
                    s.SetFieldValue(Schema::PredaneKs, QVariant::fromValue(derived.predaneKs));
                });
                bStored = true;
            });
        if (bStored)
            transaction.Commit();
    }
    if (bCounter) {
        AfxMessageBox(Msg::CounterNotScanned, MB_OK);
        LoadSheet(shown.nId);
        return;
    }
    if (!bStored) {
        LoadSheet(-1); // the list did not show the file as it is
        return;
    }
    // Only this row is read back; the totals follow it.
    LoadSheet(shown.nId);
    const int nShown = m_pSheet->FindRow(shown.nId, nRow);
    if (nShown < 0)
        return;
    MarkItem(nShown);
    const CSheetRow counted = m_pSheet->Row(nShown);
    emit statusText(Msg::ScanCounted.arg(counted.strNazov, FormatFigure(counted.koniecKs)));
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
