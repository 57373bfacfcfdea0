// The sheet currency: the code stored with the displayed stocktaking, which chooses the
// rounding of its computed values and is shown beside its prices.
#include "ui/view/skladovkaview.h"

#include <QLabel>

#include "res/messages.h"
#include "res/resource.h"
#include "store/daodatabase.h"
#include "store/daotransaction.h"
#include "store/schema.h"
#include "store/sheetrecords.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/commandtable.h"
#include "ui/dialogs/dialogmena2.h"

void CSkladovkaView::WriteSheetCurrency(const QString& strCode)
{
    SheetRecords::EditFirstRecord(
        *m_pSet, Schema::Sql(Schema::SqlStocktaking, m_nCurrentId),
        [&strCode](CDaoRecordset& set) { set.SetFieldValue(Schema::mena, QVariant(strCode)); });
    m_strCurrency = strCode;
    m_staticCurrency->setText(strCode);
}

void CSkladovkaView::OnCurrency()
{
    CDialogMena2 dlg(this);
    dlg.m_strMena = m_strCurrency;
    if (dlg.DoModal() != IDOK)
        return;

    // The new code and the values rounded by it are stored together, so a failure midway
    // cannot leave a sheet whose values follow another currency than its label.
    const QString strOld = m_strCurrency;
    GetDocument()->BackupBefore(CommandBackupLabel(ID_CURRENCY));
    try {
        CDaoTransaction transaction(*m_pSet->Database());
        WriteSheetCurrency(dlg.m_strMena);
        RecalcSheet();
        transaction.Commit();
    } catch (...) {
        m_strCurrency = strOld;
        m_staticCurrency->setText(strOld);
        throw;
    }
}
