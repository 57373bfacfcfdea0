// The overview of the series for the view: the window over the open file, with the product of
// the marked row.
#include "ui/view/skladovkaview.h"

#include "sheet/sheetmodel.h"
#include "store/sheetstore.h"
#include "store/uiservices.h"
#include "ui/dialogs/dialogoverview.h"
#include "ui/sclistctrl.h"

void CSkladovkaView::OnViewOverview()
{
    if (!CheckDatabaseOpen())
        return;
    const int nMark = m_listRows->GetSelectionMark();
    CSheetRow product;
    const bool bProduct = nMark >= 0 && nMark < m_pSheet->RowCount();
    if (bProduct)
        product = m_pSheet->Row(nMark);
    COverview overview;
    {
        const CWaitCursor wait;
        overview = Store().Overview(m_nCurrentId, bProduct ? &product : nullptr);
    }
    COverviewDialog dlg(this, std::move(overview));
    dlg.DoModal();
}
