// Goods items: adding a row at the place after the marked one (the rows behind it move up by
// one key), changing a row's name, EAN code and price, and deleting a row.
#include "ui/skladovkaview.h"

#include <limits>
#include <QComboBox>

#include "res/resource.h"
#include "sheet/dialogpolozka.h"
#include "sheet/dialogtovar.h"
#include "store/daorecordset.h"
#include "store/schema.h"
#include "store/uiservices.h"
#include "ui/sclistctrl.h"

namespace {

const QString LatestOnly = QStringLiteral("Upravovať môžete iba poslednú inventúru.");

} // namespace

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

void CSkladovkaView::RenumberKeysIfFull(int nSheet)
{
    m_pSet->Close();
    m_pSet->Open(dbOpenDynaset, Schema::Sql(Schema::SqlSheetDesc, nSheet));
    bool bFull = false;
    if (m_pSet->GetRecordCount() != 0) {
        m_pSet->MoveFirst();
        bFull = m_pSet->GetInt(Schema::IdTovaru) == std::numeric_limits<qint32>::max();
    }
    m_pSet->Close();
    if (!bFull)
        return;

    // Row k of the sheet gets key k. The rows whose key goes down are moved first, from the
    // lowest, then those whose key goes up, from the highest: no two rows ever share a key,
    // also where older keys went negative.
    const auto setKey = [this](int nKey) {
        m_pSet->Edit();
        m_pSet->SetFieldValue(Schema::IdTovaru, QVariant::fromValue(qint32(nKey)));
        m_pSet->Update();
    };
    int nRows = 0;
    m_pSet->Open(dbOpenDynaset, Schema::Sql(Schema::SqlSheet, nSheet));
    if (m_pSet->GetRecordCount() != 0) {
        for (m_pSet->MoveFirst(); !m_pSet->IsEOF(); m_pSet->MoveNext()) {
            ++nRows;
            if (m_pSet->GetInt(Schema::IdTovaru) > nRows)
                setKey(nRows);
        }
    }
    m_pSet->Close();
    m_pSet->Open(dbOpenDynaset, Schema::Sql(Schema::SqlSheetDesc, nSheet));
    if (m_pSet->GetRecordCount() != 0) {
        int nKey = nRows;
        for (m_pSet->MoveFirst(); !m_pSet->IsEOF(); m_pSet->MoveNext(), --nKey) {
            if (m_pSet->GetInt(Schema::IdTovaru) < nKey)
                setKey(nKey);
        }
    }
    m_pSet->Close();
}

void CSkladovkaView::OnAddItem()
{
    const int nMark = m_listRows->GetSelectionMark();
    CDialogPolozka dlg(this);
    if (m_comboStocktakings->count() == 0) {
        // A row must belong to a stocktaking; a file without any has none to take it.
        AfxMessageBox(QStringLiteral("Databáza neobsahuje žiadnu inventúru. "
                                     "Položku nie je kam pridať."));
        return;
    }
    if (!IsLatestStocktaking()) {
        AfxMessageBox(LatestOnly, MB_OK);
        return;
    }
    if (dlg.DoModal() == IDOK) {
        LoadSheet(-1);
        MarkItem(nMark + 1);
    } else if (nMark != -1) {
        MarkItem(nMark);
    }
}

void CSkladovkaView::OnEditItem()
{
    const int nMark = m_listRows->GetSelectionMark();
    CDialogTovar dlg(this);
    if (!IsLatestStocktaking()) {
        AfxMessageBox(LatestOnly, MB_OK);
    } else {
        if (nMark != -1) {
            // The row stays highlighted behind the dialog.
            m_listRows->SetItemState(nMark, LVIS_SELECTED | LVIS_FOCUSED,
                                     LVIS_SELECTED | LVIS_FOCUSED);
            m_listRows->EnsureVisible(nMark, false);
        }
        if (dlg.DoModal() == IDOK)
            LoadSheet(-1);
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
        AfxMessageBox(LatestOnly, MB_OK);
        return;
    }
    if (AfxMessageBox(QStringLiteral("Skutočne chcete vymazať tento druh tovaru?"),
                      MB_YESNO | MB_DEFBUTTON2) != IDYES)
        return;
    const int nRowId = int(m_listRows->GetItemData(nMark));
    if (nRowId == 0)
        return;
    m_pSet->Close();
    m_pSet->Open(dbOpenDynaset, Schema::Sql(Schema::SqlRow, nRowId));
    if (m_pSet->GetRecordCount() != 0) {
        m_pSet->MoveFirst();
        m_pSet->Delete();
    }
    m_pSet->Close();
    LoadSheet(-1);
}
