// Recalculation: the derived money values and the sold quantity of a row, rounded by the
// sheet's currency and stored in the row by the store; for one row, or for the whole sheet.
#include "ui/view/skladovkaview.h"

#include <vector>

#include "res/messages.h"
#include "res/resource.h"
#include "sheet/figures.h"
#include "sheet/sheetmodel.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/commandtable.h"

float CSkladovkaView::RoundMoney(float value) const
{
    return ::RoundMoney(value, m_strCurrency);
}

void CSkladovkaView::RecalcRow(int nRowId)
{
    Store().RecalcRow(nRowId, m_strCurrency);
}

void CSkladovkaView::RecalcSheet()
{
    // The rows as stored now: the lists are filled from them without reading the sheet again.
    std::vector<CSheetRow> rows =
        Store().RecalcSheet(m_nCurrentId, m_strCurrency, m_pSheet->RowCount());
    LoadSheet(-1, &rows);
}

void CSkladovkaView::OnRecalculate()
{
    CProgress progress(CommandName(ID_RECALCULATE));
    GetDocument()->BackupBefore(CommandBackupLabel(ID_RECALCULATE));
    RecalcSheet();
}
