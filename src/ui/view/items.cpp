// Goods items: adding a row at the place after the marked one (the rows behind it move up by
// one key), changing a row's name, EAN code and price (only that row is shown again), and
// deleting a row. The dialogs give the goods back; the store keeps them.
#include "ui/view/skladovkaview.h"

#include <optional>
#include <QComboBox>
#include <vector>

#include "res/messages.h"
#include "res/resource.h"
#include "sheet/sheetmodel.h"
#include "store/sheetstore.h"
#include "store/uiservices.h"
#include "ui/commandtable.h"
#include "ui/dialogs/dialogpolozka.h"
#include "ui/dialogs/dialogtovar.h"
#include "ui/sclistctrl.h"

void CSkladovkaView::MarkItem(int nItem)
{
    if (nItem < 0 || nItem >= m_listRows->GetItemCount())
        return;
    // Scans of the same goods one after another find their row marked and in sight.
    if (!m_listRows->IsMarkedInSight(nItem)) {
        m_listRows->SetItemState(nItem, LVIS_SELECTED | LVIS_FOCUSED,
                                 LVIS_SELECTED | LVIS_FOCUSED);
        m_listRows->EnsureVisible(nItem, false);
        m_listRows->SetSelectionMark(nItem);
    }
    // Work goes on from the marked row with the keyboard (Enter for its quantities).
    m_listRows->setFocus();
}

void CSkladovkaView::OnAddItem()
{
    AddItem(QString());
}

bool CSkladovkaView::AddItem(const QString& strEan)
{
    const int nMark = m_listRows->GetSelectionMark();
    CDialogPolozka dlg(this, m_strCurrency);
    dlg.m_strEan = strEan;
    dlg.m_places = PlaceNames();
    if (!CheckLatestToAddTo())
        return false;
    if (dlg.DoModal() == IDOK) {
        const int nAfterId = nMark == -1 ? 0 : int(m_listRows->GetItemData(nMark));
        std::vector<CSheetRow> rows;
        // A failure is shown as any command's, and nothing of the add is stored.
        if (::RunCommand([&] {
                rows = Store().AddGoods(m_nCurrentId, nAfterId, dlg.m_goods, m_strCurrency);
            })) {
            LoadSheet(-1, &rows);
            MarkItem(nMark + 1);
            return true;
        }
    }
    if (nMark != -1)
        MarkItem(nMark);
    return false;
}

void CSkladovkaView::OnEditItem()
{
    const int nMark = m_listRows->GetSelectionMark();
    if (!IsLatestStocktaking()) {
        AfxMessageBox(Msg::LatestOnly, MB_OK);
    } else {
        const int nRowId = nMark == -1 ? 0 : int(m_listRows->GetItemData(nMark));
        const int nRow = nMark == -1 ? -1 : m_pSheet->FindRow(nRowId, nMark);
        if (nMark != -1) {
            // The row stays highlighted behind the dialog.
            m_listRows->SetItemState(nMark, LVIS_SELECTED | LVIS_FOCUSED,
                                     LVIS_SELECTED | LVIS_FOCUSED);
            m_listRows->EnsureVisible(nMark, false);
        }
        const CSheetRow row = nRow >= 0 ? m_pSheet->Row(nRow) : CSheetRow();
        CDialogTovar dlg(this, nRow >= 0 ? &row : nullptr, m_strCurrency);
        dlg.m_places = PlaceNames();
        std::optional<CSheetRow> stored;
        // The edit changed that row only: the store gives it back, and its line shows it.
        if (dlg.DoModal() == IDOK &&
            ::RunCommand([&] { stored = Store().EditGoods(nRowId, dlg.m_goods, m_strCurrency); })) {
            if (stored)
                ShowStoredRow(*stored);
            else
                LoadSheet(-1);
        }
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
    CSheetStore store = Store();
    store.DeleteGoods(nRowId);
    std::vector<CSheetRow> rows = store.SheetRows(m_nCurrentId, m_pSheet->RowCount());
    LoadSheet(-1, &rows);
}

QStringList CSkladovkaView::PlaceNames() const
{
    // The file's places as read with the stocktakings, then those the sheet's goods name:
    // nothing is read from the file for the dialog.
    QStringList names = m_storedPlaces;
    for (int i = 0; i < m_pSheet->RowCount(); ++i) {
        const QString strMiesto = m_pSheet->Row(i).strMiesto.trimmed();
        if (!strMiesto.isEmpty() && !names.contains(strMiesto))
            names << strMiesto;
    }
    return names;
}
