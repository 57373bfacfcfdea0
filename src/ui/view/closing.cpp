// The stocktaking's records data and its closing: the dialog of its own data, the places'
// norms, closing the latest stocktaking after a summary of what it still lacks, and opening a
// closed one again with a reason. A closed stocktaking is refused by every command that
// writes into it (commands.cpp, by the command table's writes flag) and by the file itself.
#include "ui/view/skladovkaview.h"

#include <QComboBox>
#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include "res/messages.h"
#include "res/resource.h"
#include "sheet/sheetmodel.h"
#include "store/cmdui.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/commandtable.h"
#include "ui/dialogs/dialogdovod.h"
#include "ui/dialogs/dialognormy.h"
#include "ui/dialogs/dialogudaje.h"

namespace {

QString DateText(const QDateTime& value)
{
    // The short format follows the default locale, unlike the fixed pattern of DateTimeText.
    return QLocale().toString(value.date(), QLocale::ShortFormat);
}

QString DateTimeText(const QDateTime& value)
{
    return QLocale().toString(value, QStringLiteral("d.M.yyyy H:mm"));
}

// "Pivo, Rum, Víno, …": the first few names of rows.
QString Examples(const QStringList& names)
{
    // Three names are listed as they are; a fourth is replaced by the ellipsis.
    constexpr int nShown = 3;
    QString strText = names.mid(0, nShown).join(QStringLiteral(", "));
    if (names.size() > nShown)
        strText += QStringLiteral(", …");
    return strText;
}

} // namespace

// Answers from the closing time kept in the combo item, without reading the file, so the update
// handlers can call it cheaply. An invalid time means open. The answer is as fresh as the last
// FillStocktakingCombo, which is why closing and reopening refill the combo.
bool CSkladovkaView::IsDisplayedClosed() const
{
    if (!m_comboStocktakings || m_comboStocktakings->currentIndex() < 0)
        return false;
    return m_comboStocktakings->currentData(ClosedRole).toDateTime().isValid();
}

QString CSkladovkaView::ClosedRefusal() const
{
    const std::optional<CSheetStore::CStocktaking> stocktaking = Store().Stocktaking(m_nCurrentId);
    // Without a closing time in the file there is nothing to fill into the detailed message, so
    // the general one is given.
    if (!stocktaking || !stocktaking->IsClosed())
        return Msg::StocktakingClosedStore;
    return Msg::StocktakingClosed.arg(DateText(stocktaking->date),
                                      DateTimeText(stocktaking->uzavreta));
}

// Replaces the cached place names with those in the file; run it again after a command that
// changes the stored places, as OnPlaceNorms does.
void CSkladovkaView::ReadStoredPlaces()
{
    m_storedPlaces.clear();
    for (const CPlace& place : Store().StoredPlaces())
        m_storedPlaces << place.strNazov;
}

void CSkladovkaView::OnStocktakingInfo()
{
    if (!CheckDatabaseOpen() || m_comboStocktakings->count() == 0)
        return;
    const std::optional<CSheetStore::CStocktaking> stocktaking = Store().Stocktaking(m_nCurrentId);
    if (!stocktaking)
        return;
    CDialogUdaje dlg(this);
    // The dialog edits a copy, so Cancel leaves the file as it was.
    dlg.m_info = stocktaking->info;
    if (dlg.DoModal() == IDOK)
        ::RunCommand([&] { Store().SetStocktakingInfo(m_nCurrentId, dlg.m_info); });
}

void CSkladovkaView::OnPlaceNorms()
{
    if (!CheckDatabaseOpen())
        return;
    CDialogNormy dlg(this, Store().Places(m_nCurrentId));
    // The names are read again only after the command succeeded; a cancelled dialog or a failed
    // write keeps the old list.
    if (dlg.DoModal() == IDOK && ::RunCommand([&] { Store().SetPlaceNorms({dlg.m_place}); }))
        ReadStoredPlaces();
}

void CSkladovkaView::OnUpdateCloseStocktaking(CCmdUI* pCmdUI)
{
    // The document tests come first and short-circuit, so the combo is not touched while no
    // database is open.
    pCmdUI->Enable(m_pDoc && m_pDoc->m_bOpen && m_comboStocktakings->count() > 0 &&
                   IsLatestStocktaking() && !IsDisplayedClosed());
}

void CSkladovkaView::OnUpdateReopenStocktaking(CCmdUI* pCmdUI)
{
    // Unlike closing, reopening is not limited to the latest stocktaking.
    pCmdUI->Enable(m_pDoc && m_pDoc->m_bOpen && IsDisplayedClosed());
}

// Checks the state again from the file, since the menu state rests on the combo. The order
// matters: the summary is confirmed first, then the closing is stored, then the count list is
// written and its digest added to that closing, and last the combo is refilled.
void CSkladovkaView::OnCloseStocktaking()
{
    if (!CheckDatabaseOpen() || m_comboStocktakings->count() == 0)
        return;
    if (!IsLatestStocktaking()) {
        AfxMessageBox(Msg::CloseLatestOnly);
        return;
    }
    const std::optional<CSheetStore::CStocktaking> stocktaking = Store().Stocktaking(m_nCurrentId);
    if (!stocktaking || stocktaking->IsClosed())
        return;
    // What the records would lack or show wrong, each a warning the user confirms.
    QStringList notCounted, noPrice, negative;
    // The three tests are independent, so one row can be named in several warnings.
    for (const CSheetRow& row : Store().SheetRows(m_nCurrentId, m_pSheet->RowCount())) {
        if (IsEmptyFigure(row.koniecKs))
            notCounted << row.strNazov;
        if (IsEmptyFigure(row.nakupnaCena))
            noPrice << row.strNazov;
        // Emptiness is tested before the sign, so a missing figure is never reported as negative.
        // A row with both figures below zero is still listed once.
        if ((!IsEmptyFigure(row.koniecKs) && row.koniecKs < 0) ||
            (!IsEmptyFigure(row.startKs) && row.startKs < 0))
            negative << row.strNazov;
    }
    QStringList warnings;
    if (!notCounted.isEmpty())
        warnings << Msg::CloseNotCounted.arg(notCounted.size()).arg(Examples(notCounted));
    if (!noPrice.isEmpty())
        warnings << Msg::CloseNoPurchasePrice.arg(noPrice.size()).arg(Examples(noPrice));
    if (!negative.isEmpty())
        warnings << Msg::CloseNegative.arg(negative.size()).arg(Examples(negative));
    const CStocktakingInfo& info = stocktaking->info;
    // Any one of the three missing gives the same single warning.
    if (!info.zaciatok.isValid() || !info.koniec.isValid() || info.strZodpovedny.isEmpty())
        warnings << Msg::CloseNoInfo;
    QString strText = Msg::CloseSummary.arg(DateText(stocktaking->date));
    // join puts the bullet only between the warnings, so the first one gets its bullet here.
    if (!warnings.isEmpty())
        strText += QStringLiteral("\n\n") + Msg::CloseWarnings + QStringLiteral("\n• ") +
                   warnings.join(QStringLiteral("\n• "));
    // No is the default button, so pressing Enter by habit does not close the stocktaking.
    if (AfxMessageBox(strText, (warnings.isEmpty() ? MB_ICONQUESTION : MB_ICONEXCLAMATION) |
                                   MB_YESNO | MB_DEFBUTTON2) != IDYES)
        return;

    // The time is rebuilt without milliseconds: 14:05:09.730 becomes 14:05:09.
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime closedAt(now.date(),
                             QTime(now.time().hour(), now.time().minute(), now.time().second()));
    // Filled inside the command with what the store returns for the new closing; SetClosingHash
    // needs it to find that closing. It stays empty when the command fails or the store gives
    // none, and both end the method here.
    std::optional<int> closing;
    if (!::RunCommand([&] { closing = Store().CloseStocktaking(m_nCurrentId, closedAt); }) ||
        !closing)
        return;
    // The count list as closed now, and its digest; a list that could not be written leaves the
    // closing without one (the closing stands: the file already says it is closed).
    if (const std::optional<QString> digest = WriteClosingRecord(m_nCurrentId))
        ::RunCommand([&] { Store().SetClosingHash(*closing, *digest); });
    // The id is copied before the refill, so the same stocktaking is selected again even if
    // filling the combo changes m_nCurrentId.
    const int nShown = m_nCurrentId;
    FillStocktakingCombo();
    m_comboStocktakings->setCurrentIndex(m_comboStocktakings->findData(nShown));
}

void CSkladovkaView::OnReopenStocktaking()
{
    if (!CheckDatabaseOpen())
        return;
    const std::optional<CSheetStore::CStocktaking> stocktaking = Store().Stocktaking(m_nCurrentId);
    // Read from the file, so a stocktaking that is already open is left alone whatever the combo
    // says.
    if (!stocktaking || !stocktaking->IsClosed())
        return;
    // The dialog names the stocktaking by its date and closing time; cancelling it leaves the
    // closing in force.
    CDialogDovod dlg(this, Msg::ReopenWhich.arg(DateText(stocktaking->date),
                                                DateTimeText(stocktaking->uzavreta)));
    if (dlg.DoModal() != IDOK)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    // Whole seconds, as for the closing time.
    const QDateTime reopenedAt(now.date(),
                               QTime(now.time().hour(), now.time().minute(), now.time().second()));
    if (!::RunCommand([&] { Store().ReopenStocktaking(m_nCurrentId, reopenedAt, dlg.m_strDovod); }))
        return;
    const int nShown = m_nCurrentId;
    // The refill renews the closing times in the items, from which IsDisplayedClosed tells the
    // commands' state.
    FillStocktakingCombo();
    m_comboStocktakings->setCurrentIndex(m_comboStocktakings->findData(nShown));
}
