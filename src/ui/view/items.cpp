// Goods items: adding a row at the place after the marked one (the rows behind it move up by
// one key), changing a row's name, EAN code and price (only that row is read back), and
// deleting a row.
#include "ui/view/skladovkaview.h"

#include <QComboBox>

#include "res/messages.h"
#include "res/resource.h"
#include "sheet/sheetrules.h"
#include "store/schema.h"
#include "store/sheetrecords.h"
#include "store/uiservices.h"
#include "ui/dialogs/dialogpolozka.h"
#include "ui/dialogs/dialogtovar.h"
#include "ui/sclistctrl.h"

void CSkladovkaView::MarkItem(int nItem)
{
    if (nItem < 0 || nItem >= m_listRows->GetItemCount())
        return;
    m_listRows->SetItemState(nItem, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_listRows->EnsureVisible(nItem, false);
    m_listRows->SetSelectionMark(nItem);
    // Work goes on from the marked row with the keyboard (Enter for its quantities).
    m_listRows->setFocus();
}

void CSkladovkaView::RenumberKeysIfFull(int nSheet, int nAdded)
{
    int nLargest = 0;
    const bool bAny = SheetRecords::WithFirstRecord(
        *m_pSet, Schema::Sql(Schema::SqlSheetDesc, nSheet),
        [&nLargest](CDaoRecordset& set) { nLargest = set.GetInt(Schema::IdTovaru); });
    if (!bAny || !KeysFull(nLargest, nAdded))
        return;

    // Down in ascending order, then up in descending order: see RenumberDown and RenumberUp.
    const auto setKey = [](CDaoRecordset& set, int nKey) {
        SheetRecords::EditCurrent(set, [nKey](CDaoRecordset& s) {
            s.SetFieldValue(Schema::IdTovaru, QVariant::fromValue(qint32(nKey)));
        });
    };
    int nRows = 0;
    SheetRecords::VisitRecords(*m_pSet, Schema::Sql(Schema::SqlSheet, nSheet),
                               [&](CDaoRecordset& set) {
                                   const int nKey = set.GetInt(Schema::IdTovaru);
                                   const int nNew = RenumberDown(nKey, ++nRows);
                                   if (nNew != nKey)
                                       setKey(set, nNew);
                               });
    int nPosition = nRows;
    SheetRecords::VisitRecords(*m_pSet, Schema::Sql(Schema::SqlSheetDesc, nSheet),
                               [&](CDaoRecordset& set) {
                                   const int nKey = set.GetInt(Schema::IdTovaru);
                                   const int nNew = RenumberUp(nKey, nPosition--);
                                   if (nNew != nKey)
                                       setKey(set, nNew);
                               });
}

void CSkladovkaView::OnAddItem()
{
    AddItem(QString());
}

bool CSkladovkaView::AddItem(const QString& strEan)
{
    const int nMark = m_listRows->GetSelectionMark();
    CDialogPolozka dlg(this);
    dlg.m_strEan = strEan;
    if (!CheckLatestToAddTo())
        return false;
    if (dlg.DoModal() == IDOK) {
        LoadSheet(-1);
        MarkItem(nMark + 1);
        return true;
    }
    if (nMark != -1)
        MarkItem(nMark);
    return false;
}

void CSkladovkaView::OnEditItem()
{
    const int nMark = m_listRows->GetSelectionMark();
    CDialogTovar dlg(this);
    if (!IsLatestStocktaking()) {
        AfxMessageBox(Msg::LatestOnly, MB_OK);
    } else {
        if (nMark != -1) {
            // The row stays highlighted behind the dialog.
            m_listRows->SetItemState(nMark, LVIS_SELECTED | LVIS_FOCUSED,
                                     LVIS_SELECTED | LVIS_FOCUSED);
            m_listRows->EnsureVisible(nMark, false);
        }
        // The edit changed the marked row only: that row is read back.
        if (dlg.DoModal() == IDOK)
            LoadSheet(nMark == -1 ? -1 : int(m_listRows->GetItemData(nMark)));
    }
    if (nMark != -1)
        MarkItem(nMark);
}

void CSkladovkaView::OnDeleteItem()
{
    // The Delete key reaches this also when no row is marked.
    const int nMark = m_listRows->GetSelectionMark();
    if (nMark == -1)
        return;
    if (!IsLatestStocktaking()) {
        AfxMessageBox(Msg::LatestOnly, MB_OK);
        return;
    }
    if (AfxMessageBox(Msg::AskDeleteGoods, MB_YESNO | MB_DEFBUTTON2) != IDYES)
        return;
    const int nRowId = int(m_listRows->GetItemData(nMark));
    if (nRowId == 0)
        return;
    SheetRecords::WithFirstRecord(*m_pSet, Schema::Sql(Schema::SqlRow, nRowId),
                                  [](CDaoRecordset& set) { set.Delete(); });
    LoadSheet(-1);
}
