#include "ui/dialogs/dialognova.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <vector>

#include "res/messages.h"
#include "res/resource.h"
#include "sheet/sheetrules.h"
#include "store/daocommand.h"
#include "store/daodatabase.h"
#include "store/daotransaction.h"
#include "store/schema.h"
#include "store/sheetrecords.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/commandtable.h"
#include "ui/dialogs/dialogdatum.h"
#include "ui/view/skladovkaview.h"

CDialogNova::CDialogNova(CSkladovkaView* pView)
    : CDialog(IDD_NOVA, pView), m_pView(pView), m_date(QDate::currentDate(), QTime(0, 0))
{
}

void CDialogNova::DoDataExchange(CDataExchange* pDX)
{
    DDX_DateText(pDX, this, IDC_DATUM_NOVA, m_date);
}

bool CDialogNova::OnInitDialog()
{
    CDialog::OnInitDialog();
    UpdateData(false);
    return true;
}

void CDialogNova::OnOK()
{
    if (!UpdateData(true))
        return; // the prompt was shown; the user corrects the text or cancels
    EndDialog(CreateStocktaking() ? IDOK : IDCANCEL);
}

bool CDialogNova::CreateStocktaking()
{
    CDaoRecordset* pSet = m_pView->m_pSet;
    if (!pSet)
        return false;
    if (CSkladovkaDoc* pDoc = m_pView->GetDocument())
        pDoc->BackupBefore(CommandBackupLabel(IDC_NEW_STOCKTAKING));
    // A stocktaking with only part of its rows would be worse than none.
    CDaoTransaction transaction(*pSet->Database());

    const std::vector<SheetRecords::CStocktakingRecord> stocktakings =
        SheetRecords::ReadStocktakings(*pSet);
    if (stocktakings.empty()) {
        AfxMessageBox(Msg::NoStocktakingToCarry, MB_OK);
        return false;
    }
    const SheetRecords::CStocktakingRecord& previous = stocktakings.back();
    SheetRecords::AddRecord(*pSet, Schema::Sql(Schema::SqlStocktakings),
                            [this, &previous](CDaoRecordset& set) {
                                set.SetFieldValue(Schema::Datum, m_date);
                                set.SetFieldValue(Schema::mena, QVariant(previous.strMena));
                            });
    // The new one is the last by Id.
    const int nNewId = SheetRecords::ReadStocktakings(*pSet).back().nId;

    // The rows are copied inside the file, by the rule of CarryOver, in key order.
    CDaoCommand carry(*pSet->Database(), Schema::SqlCarryOverSheet);
    carry.BindInt(1, nNewId);
    carry.BindInt(2, previous.nId);
    carry.Run();
    transaction.Commit();
    return true;
}
