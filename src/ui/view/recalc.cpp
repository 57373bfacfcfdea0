// Recalculation: the derived money values and the sold quantity of a row, rounded by the
// sheet's currency and stored in the row; for one row after an entry, or for the whole sheet.
#include "ui/view/skladovkaview.h"

#include <vector>

#include "res/messages.h"
#include "res/resource.h"
#include "sheet/figures.h"
#include "sheet/sheetmodel.h"
#include "sheet/sheetrules.h"
#include "store/daocommand.h"
#include "store/daodatabase.h"
#include "store/daotransaction.h"
#include "store/sheetrecords.h"
#include "store/skladovkadoc.h"
#include "ui/commandtable.h"

namespace {

// Computes the derived figures of the current record of set and stores them in it.
void StoreDerived(const CSkladovkaView& view, CDaoRecordset& set)
{
    SheetRecords::StoreDerived(set, DerivedFigures(SheetRecords::ReadRow(set), view.m_strCurrency));
}

} // namespace

float CSkladovkaView::RoundMoney(float value) const
{
    return ::RoundMoney(value, m_strCurrency);
}

void CSkladovkaView::RecalcRow(int nRowId)
{
    // The record is still current after reading it: edited without a second query.
    SheetRecords::WithFirstRecord(*m_pSet, Schema::Sql(Schema::SqlRow, nRowId),
                                  [this](CDaoRecordset& set) { StoreDerived(*this, set); });
}

void CSkladovkaView::RecalcSheet()
{
    std::vector<CSheetRow> rows;
    {
        // One transaction: the sheet is recalculated whole or not at all, with one disk sync.
        // The rows list holds exactly the rows of this query, in its order: reading them once
        // and storing each in turn stores what RecalcRow would for every item of the list.
        CDaoTransaction transaction(*m_pSet->Database());
        rows = SheetRecords::ReadSheetRows(*m_pSet, m_nCurrentId, m_pSheet->RowCount());
        CDaoCommand update(*m_pSet->Database(), Schema::SqlUpdateDerived);
        for (CSheetRow& row : rows) {
            const CDerivedFigures derived = DerivedFigures(row, m_strCurrency);
            SheetRecords::StoreDerived(update, row.nId, derived);
            SheetRecords::SetDerived(row, derived);
        }
        transaction.Commit();
    }
    // The rows as stored now: the lists are filled from them without reading the sheet again.
    LoadSheet(-1, &rows);
}

void CSkladovkaView::OnRecalculate()
{
    GetDocument()->BackupBefore(CommandBackupLabel(ID_RECALCULATE));
    RecalcSheet();
}
