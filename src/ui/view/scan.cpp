// Scanning: a code finds the first row of the displayed sheet that carries it and opens its
// quantities, or, counting with the scanner, adds to the row's end quantity at once (one
// transaction, the row given back by the store). While counting, no box ever stands between two
// scans: a scan that cannot count beeps and says why in the notice beside the list, an unknown
// code goes to the list "Neznáme kódy" to be added or given to a row afterwards, and Ctrl+Z
// takes the scans back one by one.
#include "ui/view/skladovkaview.h"

#include <algorithm>
#include <optional>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "res/messages.h"
#include "res/resource.h"
#include "sheet/figures.h"
#include "sheet/sheetmodel.h"
#include "sheet/sheetrules.h"
#include "store/cmdui.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/commandtable.h"
#include "ui/scancatcher.h"
#include "ui/sclistctrl.h"

namespace {

// The position of the row with the code in the sheet the view shows, or -1.
int FindCode(const CSkladovkaView& view, const QString& strCode)
{
    // Rows of a stocktaking other than the current one give no match, so a scan cannot land in the
    // wrong sheet. The first row's nIdSkladovka speaks for the whole model.
    const CSheetModel& sheet = *view.m_pSheet;
    if (sheet.RowCount() == 0 || sheet.Row(0).nIdSkladovka != view.m_nCurrentId)
        return -1;
    return sheet.FindEan(strCode);
}

// A row's end as counting sees it: not filled in is none yet.
QString EndText(const CSheetRow& row)
{
    return FormatFigure(IsEmptyFigure(row.koniecKs) ? 0 : row.koniecKs);
}

// Trimmed because a row without a unit can leave a blank at the end of the text.
QString CountedText(const CSheetRow& row)
{
    return Msg::ScanCounted.arg(row.strNazov, EndText(row), row.strJednotka).trimmed();
}

// The count is kept as a number in the data of column 0. Column 1 holds only its formatted text,
// so adding up scans does not depend on reading that text back.
constexpr int UnknownCountRole = Qt::UserRole;

QTreeWidgetItem* UnknownCodeItem(const QTreeWidget* pList, const QString& strCode)
{
    // MatchFixedString alone ignores case; with the second flag "ab1" and "AB1" are two codes,
    // each with its own count.
    const QList<QTreeWidgetItem*> found =
        pList->findItems(strCode, Qt::MatchFixedString | Qt::MatchCaseSensitive, 0);
    return found.isEmpty() ? nullptr : found.constFirst();
}

// A null item counts as 0, so the result of UnknownCodeItem can be passed in without a check.
float UnknownCount(const QTreeWidgetItem* pItem)
{
    return pItem ? pItem->data(0, UnknownCountRole).toFloat() : 0.0f;
}

// The unknown code listed with count, or, at none, taken off the list (nullptr).
QTreeWidgetItem* SetUnknownCount(QTreeWidget* pList, const QString& strCode, float count)
{
    QTreeWidgetItem* pItem = UnknownCodeItem(pList, strCode);
    if (count <= 0) {
        // Deleting an item also takes it out of its tree, and deleting a null pointer does
        // nothing, so a code that is not listed needs no case of its own.
        delete pItem;
        return nullptr;
    }
    if (!pItem) {
        // Given the list as its parent, the new item is appended to it and owned by it.
        pItem = new QTreeWidgetItem(pList, {strCode});
        pItem->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    pItem->setData(0, UnknownCountRole, count);
    pItem->setText(1, FormatFigure(count));
    return pItem;
}

} // namespace

// Builds the panel hidden and connects what drives scanning: the two buttons, the list of unknown
// codes, the timer for waiting scans and the catcher. The rows list must exist before this runs,
// as its signal is connected here.
void CSkladovkaView::CreateScanPanel()
{
    m_scanPanel = new QWidget(this);
    m_scanPanel->setObjectName(QStringLiteral("scanPanel"));
    auto* pLayout = new QVBoxLayout(m_scanPanel);
    pLayout->setContentsMargins(4, 0, 0, 0);
    m_staticScanNotice = new QLabel(m_scanPanel);
    m_staticScanNotice->setObjectName(QStringLiteral("scanNotice"));
    m_staticScanNotice->setWordWrap(true);
    m_staticScanNotice->setMargin(6);
    // Room for four lines is kept from the start, so that a notice of up to that length does not
    // push the list below it up and down between scans.
    m_staticScanNotice->setMinimumHeight(m_staticScanNotice->fontMetrics().lineSpacing() * 4);
    m_staticScanNotice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_staticScanNotice->setFrameShape(QFrame::StyledPanel);
    pLayout->addWidget(m_staticScanNotice);
    auto* pTitle = new QLabel(Msg::UnknownCodesTitle, m_scanPanel);
    QFont bold = pTitle->font();
    bold.setBold(true);
    pTitle->setFont(bold);
    pLayout->addWidget(pTitle);
    m_listUnknownCodes = new QTreeWidget(m_scanPanel);
    m_listUnknownCodes->setObjectName(QStringLiteral("unknownCodes"));
    m_listUnknownCodes->setColumnCount(2);
    m_listUnknownCodes->setHeaderLabels({Msg::UnknownCodeColumn, Msg::UnknownCountColumn});
    m_listUnknownCodes->setRootIsDecorated(false);
    m_listUnknownCodes->setUniformRowHeights(true);
    m_listUnknownCodes->header()->setStretchLastSection(false);
    m_listUnknownCodes->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_listUnknownCodes->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_listUnknownCodes->setToolTip(Msg::UnknownCodesHint);
    m_listUnknownCodes->installEventFilter(this);
    pLayout->addWidget(m_listUnknownCodes, 1);
    auto* pHint = new QLabel(Msg::UnknownCodesHint, m_scanPanel);
    pHint->setWordWrap(true);
    pLayout->addWidget(pHint);
    m_buttonAddUnknown = new QPushButton(Msg::AddUnknownButton, m_scanPanel);
    m_buttonAddUnknown->setObjectName(QStringLiteral("addUnknownCode"));
    m_buttonAssignCode = new QPushButton(Msg::AssignCodeButton, m_scanPanel);
    m_buttonAssignCode->setObjectName(QStringLiteral("assignUnknownCode"));
    for (QPushButton* pButton : {m_buttonAddUnknown, m_buttonAssignCode}) {
        // Pressed with the mouse; the keys stay with the lists.
        pButton->setFocusPolicy(Qt::NoFocus);
        pButton->setAutoDefault(false);
        pLayout->addWidget(pButton);
    }
    m_scanPanel->hide();

    // The panel's commands run as the menu's do.
    const auto command = [this](void (CSkladovkaView::*pHandler)()) {
        // The signal follows whatever RunCommand returned, so the commands' enabled state is
        // renewed after a failed or abandoned command too.
        return [this, pHandler] {
            ::RunCommand([this, pHandler] { (this->*pHandler)(); });
            emit commandStateChanged();
        };
    };
    connect(m_buttonAddUnknown, &QPushButton::clicked, this,
            command(&CSkladovkaView::OnAddUnknownCode));
    connect(m_buttonAssignCode, &QPushButton::clicked, this,
            command(&CSkladovkaView::OnAssignUnknownCode));
    // The buttons depend on both the picked code and the marked row, so a change of either one
    // leads to UpdateScanPanel.
    connect(m_listUnknownCodes, &QTreeWidget::currentItemChanged, this,
            &CSkladovkaView::UpdateScanPanel);
    connect(m_listUnknownCodes, &QTreeWidget::itemDoubleClicked, this,
            command(&CSkladovkaView::OnAddUnknownCode));
    connect(m_listRows, &CListCtrl::selectionMarkChanged, this, &CSkladovkaView::UpdateScanPanel);

    m_timerPending = new QTimer(this);
    // The timer only polls for the end of a modal dialog. OnScan starts it when a scan has to
    // wait, and TakePendingScans stops it.
    m_timerPending->setInterval(100);
    connect(m_timerPending, &QTimer::timeout, this, &CSkladovkaView::TakePendingScans);

    m_pScanCatcher = new CScanCatcher(this);
    // Counting, a scan is taken wherever the keys go: any widget of this window, and any
    // dialog or menu open over it. Else only a scan into the rows list is one.
    m_pScanCatcher->SetTaken([this](const QWidget* pWidget) {
        if (!m_bScanCounting)
            return pWidget == m_listRows;
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
            return true;
        return pWidget->window() == window();
    });
    connect(m_pScanCatcher, &CScanCatcher::scanned, this, [this](const QString& strScan) {
        ForgetSearch();
        ::RunCommand([this, &strScan] { OnScan(strScan); });
        // A scan can add to m_scansDone, which decides whether the undo command is enabled.
        emit commandStateChanged();
    });
}

// Brings the panel in line with the state. It stays visible after counting is switched off as long
// as unknown codes are listed, so that they can still be added or assigned.
void CSkladovkaView::UpdateScanPanel()
{
    if (!m_scanPanel)
        return;
    const bool bShown = m_bScanCounting || m_listUnknownCodes->topLevelItemCount() > 0;
    // isVisibleTo asks whether the panel would show if the view did. With isVisible, a view that
    // is itself hidden would look like a change and be laid out again at each call.
    if (bShown != m_scanPanel->isVisibleTo(this)) {
        m_scanPanel->setVisible(bShown);
        LayoutControls();
    }
    const bool bPicked = m_listUnknownCodes->currentItem() != nullptr;
    m_buttonAddUnknown->setEnabled(bPicked);
    const int nMark = m_listRows->GetSelectionMark();
    // A code can be given only to a row that has none. The mark is tested against the model's row
    // count before Row is read.
    m_buttonAssignCode->setEnabled(bPicked && nMark >= 0 && nMark < m_pSheet->RowCount() &&
                                   m_pSheet->Row(nMark).strEan.trimmed().isEmpty());
}

// Shows the text both beside the list and in the status bar. OnAssignUnknownCode calls this
// directly for its refusals, which therefore come without the beep that RefuseScan adds.
void CSkladovkaView::ShowScanNotice(const QString& strText, bool bRefused)
{
    m_bScanRefused = bRefused;
    m_staticScanNotice->setText(strText);
    // A refusal stands out until the next scan.
    m_staticScanNotice->setStyleSheet(
        bRefused ? QStringLiteral("QLabel { background: #f8d7da; color: #58151c; }")
                 : QStringLiteral("QLabel { background: #e8f3e8; color: #1b3d1b; }"));
    emit statusText(strText);
}

QString CSkladovkaView::ScanNotice() const
{
    return m_staticScanNotice ? m_staticScanNotice->text() : QString();
}

void CSkladovkaView::RefuseScan(const QString& strWhy)
{
    QApplication::beep();
    ShowScanNotice(strWhy, true);
}

std::vector<std::pair<QString, float>> CSkladovkaView::UnknownCodes() const
{
    std::vector<std::pair<QString, float>> codes;
    for (int i = 0; i < m_listUnknownCodes->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* pItem = m_listUnknownCodes->topLevelItem(i);
        codes.emplace_back(pItem->text(0), UnknownCount(pItem));
    }
    return codes;
}

// Entry point for a scan in both modes. While counting it goes on to CountingScan and answers with
// notices; otherwise it marks the row and opens its quantities, or offers to add goods for a code
// not found, and message boxes are allowed.
void CSkladovkaView::OnScan(const QString& strScan)
{
    ForgetSearch();
    // Only modal dialogs hold a scan back. With just a menu open it is counted at once.
    if (m_bScanCounting && QApplication::activeModalWidget()) {
        // A dialog is open over the window: the scan waits for it, and is typed into none of
        // its fields.
        m_pendingScans.push_back(strScan);
        m_timerPending->start();
        ShowScanNotice(Msg::ScanWaitsForWindow.arg(strScan), false);
        return;
    }
    // A scan may carry a count before a star: "3*8581" is 3 of code 8581, and "8581" alone is 1 of
    // it. Only the first star divides, so "2*A*B" is 2 of code "A*B".
    const qsizetype nStar = strScan.indexOf(QLatin1Char('*'));
    const QString strCode = nStar < 0 ? strScan : strScan.mid(nStar + 1);
    float fAdd = 1;
    if (nStar >= 0) {
        const std::optional<float> count = ParseFigureText(strScan.left(nStar), true);
        if (!count) {
            // An unreadable count drops the scan in both modes; the user is told only while
            // counting.
            if (m_bScanCounting)
                RefuseScan(Msg::ScanBadCount.arg(strScan));
            return;
        }
        fAdd = *count;
    }
    if (m_bScanCounting) {
        CountingScan(strCode, fAdd);
        return;
    }
    if (!CheckDatabaseOpen())
        return;
    const int nRow = FindCode(*this, strCode);
    if (nRow < 0) {
        if (!IsLatestStocktaking()) {
            AfxMessageBox(Msg::LatestOnly, MB_OK);
            return;
        }
        if (AfxMessageBox(Msg::AskAddScannedGoods.arg(strCode), MB_YESNO | MB_ICONQUESTION) !=
            IDYES)
            return;
        AddItem(strCode);
        return;
    }
    // The row is marked before the check, so the goods are shown even in an older stocktaking.
    // OnQuantities works on the marked row, so this must also come before it.
    MarkItem(nRow);
    if (!IsLatestStocktaking()) {
        AfxMessageBox(Msg::LatestOnly, MB_OK);
        return;
    }
    OnQuantities();
}

// Decides whether a counting scan may count at all. The first reason that applies is the one
// shown, and each return before the lookup leaves the mark, the sheet and the unknown codes as
// they were.
void CSkladovkaView::CountingScan(const QString& strCode, float fAdd)
{
    if (!m_pDoc || !m_pDoc->m_bOpen || !m_pSet) {
        RefuseScan(Msg::ScanNoDatabase.arg(strCode));
        return;
    }
    if (m_pDoc->IsBackupView()) {
        RefuseScan(Msg::ScanBackupView.arg(strCode));
        return;
    }
    if (IsDisplayedClosed()) {
        RefuseScan(Msg::ScanClosed.arg(strCode));
        return;
    }
    const int nRow = FindCode(*this, strCode);
    if (m_comboStocktakings->count() == 0 || !IsLatestStocktaking()) {
        // An unknown code gives -1 here, which MarkItem ignores.
        MarkItem(nRow); // where the goods are, though nothing is counted there
        RefuseScan(Msg::ScanLatestOnly.arg(strCode));
        return;
    }
    // Tested only after the refusals above, so a code scanned in an older or closed stocktaking
    // does not get into the list of unknown codes.
    if (nRow < 0) {
        UnknownCodeScanned(strCode, fAdd);
        return;
    }
    MarkItem(nRow);
    CountScan(nRow, fAdd);
}

// Adds fAdd to the end quantity of the row at nRow and returns true only when the store counted
// it. With bUndoable false the count is not recorded for Ctrl+Z, and the code is not looked for in
// another row when this one has gone.
bool CSkladovkaView::CountScan(int nRow, float fAdd, bool bUndoable)
{
    // A copy, because the reloads below replace the model's rows while the old number, code and
    // figure are still needed.
    const CSheetRow shown = m_pSheet->Row(nRow);
    if (shown.bCounter) {
        RefuseScan(Msg::ScanCounterRow.arg(shown.strNazov));
        return false;
    }
    // The store gets the row number, sheet and code as the list shows them. Any answer not named
    // in the switch is taken to mean that the list is out of date.
    const auto [result, counted] =
        Store().CountScan(shown.nId, m_nCurrentId, shown.strEan, fAdd, m_strCurrency);
    switch (result) {
    case CSheetStore::CountResult::Counted:
        break;
    case CSheetStore::CountResult::CounterRow:
        // The model did not have this row as a counter row, or the test above would have ended the
        // scan, so its line is read again.
        LoadSheet(shown.nId);
        RefuseScan(Msg::ScanCounterRow.arg(shown.strNazov));
        return false;
    case CSheetStore::CountResult::BelowNone:
        // Nothing was counted. The line is still set to the row the store returned, and no undo
        // entry is made.
        ShowStoredRow(counted);
        RefuseScan(Msg::ScanBelowNone.arg(counted.strNazov, EndText(counted)));
        return false;
    default:
        // The list did not show the file as it is: read it, and the scan looks again.
        LoadSheet(-1);
        // The scan is tried again only if the code now belongs to a row with another number.
        // Finding the same row again ends in the refusal, so this does not call itself endlessly
        // on one row.
        if (const int nNow = FindCode(*this, shown.strEan); nNow >= 0 && bUndoable &&
                                                              m_pSheet->Row(nNow).nId != shown.nId)
            return CountScan(nNow, fAdd, bUndoable);
        RefuseScan(Msg::ScanUndoRowGone);
        return false;
    }
    // Keeps the amount and the end before and after it: 3 added to an end of 4 is recorded as 3,
    // 4, 7. The earlier figure is stored raw, so an end not filled in stays distinct from 0.
    if (bUndoable)
        m_scansDone.push_back(
            {shown.nId, m_nCurrentId, shown.strEan, fAdd, shown.koniecKs, counted.koniecKs});
    // The store gave the row back: its line shows it, and the totals follow it.
    ShowStoredRow(counted);
    // ShowStoredRow may have read the sheet again, so the position is looked up by row number
    // instead of reusing nRow.
    const int nShown = m_pSheet->FindRow(shown.nId, nRow);
    if (nShown >= 0)
        MarkItem(nShown);
    ShowScanNotice(CountedText(counted), false);
    return true;
}

void CSkladovkaView::UnknownCodeScanned(const QString& strCode, float fAdd)
{
    const QTreeWidgetItem* pListed = UnknownCodeItem(m_listUnknownCodes, strCode);
    const float before = UnknownCount(pListed);
    const float after = before + fAdd;
    // Listed at 2, an fAdd of -2 gives 0 and takes the code off the list, while -3 would give -1
    // and is refused. For a code not listed even 0 is refused, as there is nothing to take away.
    if (after < 0 || (!pListed && after <= 0)) {
        RefuseScan(pListed ? Msg::UnknownCodeListed.arg(strCode, FormatFigure(before))
                         : Msg::ScanNothingToTakeAway.arg(strCode));
        return;
    }
    // Row number 0 marks a scan of an unknown code. OnScanUndo tells the two kinds of scan apart
    // by it, and adding or assigning a code finds the entries to drop by it.
    m_scansDone.push_back({0, m_nCurrentId, strCode, fAdd, before, after});
    if (QTreeWidgetItem* pItem = SetUnknownCount(m_listUnknownCodes, strCode, after)) {
        m_listUnknownCodes->setCurrentItem(pItem);
        m_listUnknownCodes->scrollToItem(pItem);
        ShowScanNotice(Msg::UnknownCodeListed.arg(strCode, FormatFigure(after)), false);
    } else {
        ShowScanNotice(Msg::UnknownCodeGone.arg(strCode), false);
    }
    UpdateScanPanel();
}

void CSkladovkaView::TakePendingScans()
{
    // The timer is left running, so the next tick looks again.
    if (QApplication::activeModalWidget())
        return;
    m_timerPending->stop();
    // The queue is emptied before the scans are replayed, because OnScan may append to it when
    // another dialog is open. Looping over the member itself would then run on invalid iterators.
    const std::vector<QString> scans = std::exchange(m_pendingScans, {});
    for (const QString& strScan : scans) {
        ::RunCommand([this, &strScan] { OnScan(strScan); });
        if (QApplication::activeModalWidget())
            break;
    }
    emit commandStateChanged();
}

// Takes back the last scan in m_scansDone: in the list for an unknown code, through the store for
// a row of the sheet.
void CSkladovkaView::OnScanUndo()
{
    if (m_scansDone.empty()) {
        RefuseScan(Msg::NoScanToUndo);
        return;
    }
    // A copy, since the entry is removed from the list before its values are last used.
    const CScanDone done = m_scansDone.back();
    // The entry is not removed here, so the scan can still be taken back once its stocktaking is
    // the one displayed.
    if (done.nSheet != m_nCurrentId || !IsLatestStocktaking()) {
        RefuseScan(Msg::ScanUndoLatestOnly);
        return;
    }
    if (done.nRowId == 0) {
        m_scansDone.pop_back();
        // The unknown code's count as before that scan.
        const float count = std::max(
            0.0f, UnknownCount(UnknownCodeItem(m_listUnknownCodes, done.strEan)) - done.fAdd);
        if (!SetUnknownCount(m_listUnknownCodes, done.strEan, count)) {
            ShowScanNotice(Msg::ScanUndone.arg(Msg::UnknownCodeGone.arg(done.strEan)), false);
        } else {
            ShowScanNotice(
                Msg::ScanUndone.arg(Msg::UnknownCodeListed.arg(done.strEan, FormatFigure(count))),
                false);
        }
        UpdateScanPanel();
        return;
    }
    const auto [result, row] = Store().UndoScan(done.nRowId, done.nSheet, done.strEan, done.fAdd,
                                                done.before, done.after, m_strCurrency);
    if (result == CSheetStore::CountResult::BelowNone) {
        ShowStoredRow(row);
        RefuseScan(Msg::ScanBelowNone.arg(row.strNazov, FormatFigure(row.koniecKs)));
        // Removed although it was not undone, so the next Ctrl+Z goes on to the scan before it
        // instead of meeting the same refusal.
        m_scansDone.pop_back();
        return;
    }
    // Removed only after the store has answered: if the call throws, the scan is still there to be
    // undone.
    m_scansDone.pop_back();
    if (result != CSheetStore::CountResult::Counted) {
        LoadSheet(-1);
        RefuseScan(Msg::ScanUndoRowGone);
        return;
    }
    ShowStoredRow(row);
    if (const int nShown = m_pSheet->FindRow(row.nId, m_listRows->GetSelectionMark()); nShown >= 0)
        MarkItem(nShown);
    ShowScanNotice(Msg::ScanUndone.arg(CountedText(row)), false);
}

void CSkladovkaView::OnUpdateScanUndo(CCmdUI* pCmdUI)
{
    // Stays enabled when the last scan belongs to another stocktaking; OnScanUndo then says why it
    // cannot be taken back.
    pCmdUI->Enable(!m_scansDone.empty());
}

// Adds goods for the picked code and then counts its scans into the new row. If the dialog is
// cancelled or storing fails, AddItem returns false and the code stays listed with its count.
void CSkladovkaView::OnAddUnknownCode()
{
    QTreeWidgetItem* pItem = m_listUnknownCodes->currentItem();
    if (!pItem)
        return;
    // Code and count are taken out first, because the item is deleted before CountScan needs the
    // count.
    const QString strCode = pItem->text(0);
    const float count = UnknownCount(pItem);
    if (!AddItem(strCode))
        return;
    // The goods were scanned before they were in the sheet: what was scanned is their end.
    const int nAdded = m_listRows->GetSelectionMark();
    if (nAdded < 0 || m_pSheet->Row(nAdded).strEan != strCode)
        return; // the code was changed in the dialog: it stays in the list
    delete pItem;
    // What was scanned of it goes with it: Ctrl+Z no longer counts it in the list.
    m_scansDone.erase(std::remove_if(m_scansDone.begin(), m_scansDone.end(),
                                     [&](const CScanDone& done) {
                                         // Only entries of unknown codes match; scans counted into
                                         // a row keep their row number and can still be undone.
                                         return done.nRowId == 0 && done.strEan == strCode;
                                     }),
                      m_scansDone.end());
    // Not undoable, since the single scans that made up this count have just been dropped from the
    // undo list.
    CountScan(nAdded, count, false);
    UpdateScanPanel();
}

// Gives the picked code, with the count scanned so far, to the marked row in a single store call.
void CSkladovkaView::OnAssignUnknownCode()
{
    QTreeWidgetItem* pItem = m_listUnknownCodes->currentItem();
    if (!pItem)
        return;
    const QString strCode = pItem->text(0);
    const float count = UnknownCount(pItem);
    const int nMark = m_listRows->GetSelectionMark();
    if (nMark < 0 || nMark >= m_pSheet->RowCount()) {
        ShowScanNotice(Msg::AssignMarkRow.arg(strCode), true);
        return;
    }
    if (!CheckLatestToAddTo())
        return;
    const CSheetRow shown = m_pSheet->Row(nMark);
    const auto [result, row] =
        Store().AssignCode(shown.nId, m_nCurrentId, strCode, count, m_strCurrency);
    // Only Counted gets past this switch. The other answers return before the item is deleted, so
    // the code keeps its place and count and can be given to another row.
    switch (result) {
    case CSheetStore::CountResult::Counted:
        break;
    // The button is enabled only for a row shown without a code, so the store knows more than the
    // list here; the line is set to the stored row.
    case CSheetStore::CountResult::HasCode:
        ShowStoredRow(row);
        ShowScanNotice(Msg::AssignHasCode.arg(row.strNazov, row.strEan), true);
        return;
    case CSheetStore::CountResult::CounterRow:
        ShowScanNotice(Msg::ScanCounterRow.arg(row.strNazov), true);
        return;
    default:
        LoadSheet(-1);
        ShowScanNotice(Msg::AssignMarkRow.arg(strCode), true);
        return;
    }
    delete pItem;
    m_scansDone.erase(std::remove_if(m_scansDone.begin(), m_scansDone.end(),
                                     [&](const CScanDone& done) {
                                         return done.nRowId == 0 && done.strEan == strCode;
                                     }),
                      m_scansDone.end());
    ShowStoredRow(row);
    MarkItem(nMark);
    ShowScanNotice(Msg::CodeAssigned.arg(strCode, row.strNazov, FormatFigure(row.koniecKs), row.strJednotka)
                       .trimmed(),
                   false);
    UpdateScanPanel();
}

void CSkladovkaView::OnScanCounting()
{
    m_bScanCounting = !m_bScanCounting;
    if (!m_bScanCounting)
        emit statusText(QString());
    // The scans of this counting are what Ctrl+Z takes back.
    m_scansDone.clear();
    m_pScanCatcher->TypeHeldKeys();
    // Follows the change of m_bScanCounting, which it reads to decide whether the panel shows.
    UpdateScanPanel();
    if (m_bScanCounting) {
        ShowScanNotice(Msg::ScanCountingHelp, false);
        // Must come after ShowScanNotice, which sends its own text to the status bar; the other
        // way round the help text would replace this one.
        emit statusText(Msg::ScanCountingOn);
    }
    // The next scan goes to the list.
    m_listRows->setFocus();
}

void CSkladovkaView::OnUpdateScanCounting(CCmdUI* pCmdUI)
{
    const bool bOpen = m_pDoc && m_pDoc->m_bOpen;
    // Whether the stocktaking is closed is not tested here; CountingScan refuses each scan into a
    // closed one with a notice.
    pCmdUI->Enable(bOpen && m_comboStocktakings->count() > 0 && IsLatestStocktaking());
    pCmdUI->SetCheck(m_bScanCounting ? 1 : 0);
}
