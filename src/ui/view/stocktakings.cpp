// The series of stocktakings: the combo that offers them, switching the displayed one, and
// creating, deleting and re-dating the latest one.
#include "ui/view/skladovkaview.h"

#include <optional>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <vector>

#include "res/messages.h"
#include "res/resource.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/commandtable.h"
#include "ui/dialogs/dialogdatum.h"
#include "ui/dialogs/dialognova.h"

void CSkladovkaView::FillStocktakingCombo()
{
    if (!m_pSet)
        return;
    const std::vector<CSheetStore::CStocktaking> stocktakings = Store().Stocktakings();
    ReadStoredPlaces();
    m_comboStocktakings->clear();
    if (stocktakings.empty()) {
        // A file without stocktakings: the entries of a file shown before must not stay
        // selectable, and no sheet is displayed (no row belongs to Id 0).
        m_nCurrentId = 0;
        m_staticCurrency->setText(QStringLiteral("--"));
        return;
    }
    const QLocale locale;
    for (const CSheetStore::CStocktaking& stocktaking : stocktakings) {
        const QString strDate = stocktaking.date.isValid()
                                    ? locale.toString(stocktaking.date.date(), QLocale::ShortFormat)
                                    : QString();
        m_comboStocktakings->addItem(
            stocktaking.IsClosed() ? Msg::ClosedSuffix.arg(strDate) : strDate, stocktaking.nId);
        // When it was closed: the enable rules read it without asking the file.
        m_comboStocktakings->setItemData(m_comboStocktakings->count() - 1, stocktaking.uzavreta,
                                         ClosedRole);
        m_nCurrentId = stocktaking.nId;
    }
    m_comboStocktakings->setCurrentIndex(m_comboStocktakings->count() - 1);
}

void CSkladovkaView::OnSelectStocktaking()
{
    const int nIndex = m_comboStocktakings->currentIndex();
    if (nIndex < 0 || !m_pSet)
        return;
    m_nCurrentId = m_comboStocktakings->itemData(nIndex).toInt();
    LoadSheet(-1);
}

void CSkladovkaView::OnNewStocktaking()
{
    if (!m_pDoc || !m_pDoc->m_bOpen || !m_pSet)
        return;
    CDialogNova dlg(this);
    if (dlg.DoModal() != IDOK)
        return;
    CProgress progress(CommandName(IDC_NEW_STOCKTAKING));
    std::optional<CSheetStore::CNewStocktaking> created;
    // A failure is shown as any command's, and nothing of the stocktaking is stored.
    if (!::RunCommand([&] {
            m_pDoc->BackupBefore(CommandBackupLabel(IDC_NEW_STOCKTAKING));
            created = Store().NewStocktaking(dlg.m_date);
        }))
        return;
    if (!created) {
        AfxMessageBox(Msg::NoStocktakingToCarry, MB_OK);
        return;
    }
    FillStocktakingCombo();
    // The rows as stored, rounded by the new one's currency: shown without reading them again.
    m_strCurrency = created->strMena;
    m_staticCurrency->setText(m_strCurrency);
    LoadSheet(-1, &created->rows);
}

void CSkladovkaView::OnDeleteStocktaking()
{
    const int nCount = m_comboStocktakings->count();
    if (nCount == 0 || !m_pSet)
        return;
    if (nCount == 1) {
        AfxMessageBox(Msg::DeleteStartStocktaking, MB_OK);
        return;
    }
    if (!IsLatestStocktaking()) {
        AfxMessageBox(Msg::DeleteLatestOnly, MB_OK);
        return;
    }
    m_nCurrentId = m_comboStocktakings->itemData(m_comboStocktakings->currentIndex()).toInt();
    if (AfxMessageBox(Msg::AskDeleteStocktaking, MB_YESNO | MB_DEFBUTTON2) != IDYES)
        return;
    CProgress progress(CommandName(IDC_DELETE_STOCKTAKING));
    m_pDoc->BackupBefore(CommandBackupLabel(IDC_DELETE_STOCKTAKING));

    Store().DeleteStocktaking(m_nCurrentId);
    FillStocktakingCombo();
    LoadSheet(-1);
}

void CSkladovkaView::OnEditDate()
{
    if (m_comboStocktakings->count() == 0 || !m_pSet)
        return;
    if (!IsLatestStocktaking()) {
        AfxMessageBox(Msg::DateLatestOnly, MB_OK);
        return;
    }
    // Read before the dialog shows: a record-store error ends the command right here.
    const std::optional<CSheetStore::CStocktaking> stocktaking = Store().Stocktaking(m_nCurrentId);
    CDialogDatum dlg(this, stocktaking ? stocktaking->date : QDateTime());
    if (dlg.DoModal() == IDOK && ::RunCommand([&] { Store().SetDate(m_nCurrentId, dlg.m_date); }))
        FillStocktakingCombo();
}
