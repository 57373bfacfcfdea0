// The sheet currency: the code stored with the displayed stocktaking, which chooses the
// rounding of its computed values and is shown beside its prices.
#include "ui/view/skladovkaview.h"

#include <QLabel>
#include <vector>

#include "res/messages.h"
#include "res/resource.h"
#include "sheet/sheetmodel.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/commandtable.h"
#include "ui/dialogs/dialogmena2.h"

void CSkladovkaView::OnCurrency()
{
    CDialogMena2 dlg(this);
    dlg.m_strMena = m_strCurrency;
    if (dlg.DoModal() != IDOK)
        return;

    CProgress progress(CommandName(ID_CURRENCY));
    GetDocument()->BackupBefore(CommandBackupLabel(ID_CURRENCY));
    // The code and the values rounded by it are stored together; the label follows the file.
    std::vector<CSheetRow> rows =
        Store().ChangeCurrency(m_nCurrentId, dlg.m_strMena, m_pSheet->RowCount());
    m_strCurrency = dlg.m_strMena;
    m_staticCurrency->setText(m_strCurrency);
    LoadSheet(-1, &rows);
}
