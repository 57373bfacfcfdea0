#include "ui/sclistctrl.h"

#include <algorithm>
#include <limits>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolTip>
#include <utility>

#include "sheet/sheetmodel.h"
#include "ui/listmodel.h"
#include "ui/scancatcher.h"

CListCtrl::CListCtrl(QWidget* pParent) : QTreeView(pParent), m_pModel(new CListModel(this))
{
    setModel(m_pModel);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(0);
    setUniformRowHeights(true); // keeps layout of 100,000 rows linear and cheap
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setDragEnabled(false);
    setExpandsOnDoubleClick(false);
    // With fixed sections the logical column numbers are also the order on screen, so callers'
    // column numbers match what the user sees.
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(1); // widths are given in pixels, "#" is only 20 wide
    header()->setSortIndicatorShown(false);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

CListCtrl::~CListCtrl() = default;

int CListCtrl::InsertColumn(int nCol, const QString& strHeading, unsigned nFormat, int nWidth)
{
    Q_UNUSED(nFormat) // every column of the program is left-aligned
    if (m_pSheet && (nCol < 0 || nCol >= m_pSheet->columnCount()))
        return -1; // a sheet has its own columns: only their widths are set here
    const int nIndex = m_pSheet ? nCol : m_pModel->InsertColumn(nCol, strHeading);
    // A negative width, the default, leaves the section as it is.
    if (nWidth >= 0)
        header()->resizeSection(nIndex, nWidth);
    return nIndex;
}

int CListCtrl::InsertItem(int nItem, const QString& strText)
{
    if (nItem < 0 || m_pSheet)
        return -1;
    const int nIndex = m_pModel->InsertRow(nItem, strText);
    // With the mark on 5, an insert at 3 moves it to 6 and an insert at 7 leaves it at 5.
    if (m_nSelectionMark >= nIndex)
        SetSelectionMark(m_nSelectionMark + 1); // the mark stays on its item
    return nIndex;
}

bool CListCtrl::SetItemText(int nItem, int nSubItem, const QString& strText)
{
    if (m_pSheet)
        return m_pSheet->SetShownText(nItem, nSubItem, strText);
    return m_pModel->SetText(nItem, nSubItem, strText);
}

QString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    return m_pSheet ? m_pSheet->ShownText(nItem, nSubItem) : m_pModel->Text(nItem, nSubItem);
}

bool CListCtrl::SetItemData(int nItem, qintptr nData)
{
    return !m_pSheet && m_pModel->SetItemData(nItem, nData);
}

qintptr CListCtrl::GetItemData(int nItem) const
{
    // The sheet is asked only for rows it has; any other number gives 0.
    if (m_pSheet)
        return IsValidItem(nItem) ? m_pSheet->RowId(nItem) : 0;
    return m_pModel->ItemData(nItem);
}

bool CListCtrl::DeleteAllItems()
{
    if (m_pSheet)
        m_pSheet->Clear();
    else
        m_pModel->Clear();
    // The own model has no modelReset connection to clear the mark, as a sheet has. Clearing it
    // twice is harmless, since SetSelectionMark emits only on a change.
    SetSelectionMark(-1);
    return true;
}

void CListCtrl::SetItems(std::vector<CListRow>&& rows)
{
    // Returning here moves nothing out of rows: the caller's vector keeps its contents.
    if (m_pSheet)
        return;
    m_pModel->SetRows(std::move(rows));
    SetSelectionMark(-1);
}

// Switches the view between its two row sources. The sheet is borrowed, not owned, and the list's
// own items stay in m_pModel while a sheet is on show.
void CListCtrl::ShowSheet(CSheetModel* pSheet)
{
    if (pSheet == m_pSheet)
        return;
    // Drops both lambdas connected below. Otherwise the end of a sheet shown earlier would clear
    // m_pSheet while it points to a newer one.
    if (m_pSheet)
        disconnect(m_pSheet, nullptr, this, nullptr);
    m_pSheet = pSheet;
    if (m_pSheet) {
        connect(m_pSheet, &QAbstractItemModel::modelReset, this, [this] { SetSelectionMark(-1); });
        // A sheet gone before the list leaves it its own items.
        connect(m_pSheet, &QObject::destroyed, this, [this] {
            // When destroyed() arrives only the QObject part of the sheet is left, so the pointer
            // has to go before setModel makes the view ask for rows.
            m_pSheet = nullptr;
            setModel(m_pModel);
        });
    }
    // setModel also gives the view a new selection model. A pointer or connection to the earlier
    // one does not follow, which is why the methods here ask selectionModel() anew.
    setModel(m_pSheet ? static_cast<QAbstractItemModel*>(m_pSheet) : m_pModel);
    SetSelectionMark(-1);
}

int CListCtrl::GetItemCount() const
{
    return m_pSheet ? m_pSheet->RowCount() : m_pModel->rowCount();
}

// Stores the number unchecked, selects nothing and returns the earlier mark. The signal goes out
// after the change, so a slot reading GetSelectionMark() gets the new value.
int CListCtrl::SetSelectionMark(int nIndex)
{
    const int nPrevious = m_nSelectionMark;
    m_nSelectionMark = nIndex;
    if (nPrevious != nIndex)
        emit selectionMarkChanged();
    return nPrevious;
}

// Changes only the states named in nMask, to the values they have in nState. The selection mark is
// left alone, so callers that want it moved call SetSelectionMark as well.
bool CListCtrl::SetItemState(int nItem, unsigned nState, unsigned nMask)
{
    QItemSelectionModel* pSelection = selectionModel();
    if (nItem == -1) {
        // -1 stands for every item: only clearing the selection makes sense in a single-
        // selection list.
        if ((nMask & LVIS_SELECTED) && !(nState & LVIS_SELECTED))
            pSelection->clearSelection();
        return true;
    }
    if (!IsValidItem(nItem))
        return false;
    const QModelIndex index = model()->index(nItem, 0);
    if (nMask & LVIS_FOCUSED) {
        // NoUpdate moves the focus without touching the selection; the selected state is handled
        // separately below.
        if (nState & LVIS_FOCUSED)
            pSelection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        else if (pSelection->currentIndex().row() == nItem)
            pSelection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    if (nMask & LVIS_SELECTED) {
        pSelection->select(index,
                           (nState & LVIS_SELECTED)
                               ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                               : QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    }
    return true;
}

bool CListCtrl::EnsureVisible(int nItem, bool bPartialOK)
{
    if (!IsValidItem(nItem))
        return false;
    const QModelIndex index = model()->index(nItem, 0);
    // With bPartialOK a row showing even a strip of itself counts as visible, and the list does
    // not jump.
    if (bPartialOK && visualRect(index).intersects(viewport()->rect()))
        return true;
    scrollTo(index, QAbstractItemView::EnsureVisible);
    return true;
}

bool CListCtrl::IsMarkedInSight(int nItem) const
{
    if (!IsValidItem(nItem) || nItem != m_nSelectionMark)
        return false;
    const QItemSelectionModel* pSelection = selectionModel();
    const QModelIndex index = model()->index(nItem, 0);
    if (pSelection->currentIndex() != index)
        return false;
    // What selecting the row (ClearAndSelect | Rows) leaves.
    const QItemSelection row(index, model()->index(nItem, model()->columnCount() - 1));
    if (pSelection->selection() != row)
        return false;
    // As scrollTo sees it: the row within the viewport's height, and its first column within
    // its width.
    const QRect rect = visualRect(index);
    const QRect shown = viewport()->rect();
    return rect.isValid() && rect.top() >= shown.top() && rect.bottom() <= shown.bottom() &&
           rect.left() >= shown.left() && rect.right() <= shown.right();
}

// Looks items up by their data only; without LVFI_PARAM nothing is searched.
int CListCtrl::FindItem(unsigned nFlags, qintptr nParam, int nStart) const
{
    if (!(nFlags & LVFI_PARAM))
        return -1;
    if (m_pSheet) {
        // The Id is an int while nParam can be wider. Without this check the cast could cut a
        // large value down to the Id of some other row.
        if (nParam < std::numeric_limits<int>::min() || nParam > std::numeric_limits<int>::max())
            return -1; // no row has such an Id
        // The sheet is given the row before the first one searched, the own model the first one
        // itself: for nStart 4 they get 4 and 5.
        return m_pSheet->FindRowAfter(int(nParam), std::max(nStart, -1));
    }
    return m_pModel->FindData(nParam, nStart + 1);
}

void CListCtrl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter stops here and does not reach the base class, so returnPressed() is the only
        // answer to it.
        event->accept();
        emit returnPressed();
        return;
    }
    QTreeView::keyPressEvent(event);
    // Moving with the keys marks the row reached, as a click does.
    const QModelIndex current = currentIndex();
    // Current and selected are separate states in Qt. Only a row that is both becomes the mark.
    if (current.isValid() && selectionModel()->isRowSelected(current.row(), QModelIndex()))
        SetSelectionMark(current.row());
}

void CListCtrl::mousePressEvent(QMouseEvent* event)
{
    // Found before the base class runs, because slots called during the press may scroll or change
    // the list.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) {
        // A click below the last row keeps the marked row selected: the commands work on it.
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        SetSelectionMark(index.row());
}

void CListCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit itemDoubleClicked();
}

QColor CListCtrl::ItemTextColor(int nItem) const
{
    const QColor text = palette().color(QPalette::Text);
    if (!m_pSheet || m_pSheet->IsCounted(nItem))
        return text;
    // Halfway to the background: plainly set apart, still easy to read.
    const QColor base = palette().color(QPalette::Base);
    return QColor((text.red() + base.red()) / 2, (text.green() + base.green()) / 2,
                  (text.blue() + base.blue()) / 2);
}

void CListCtrl::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const
{
    if (m_pSheet && !m_pSheet->IsCounted(index.row())) {
        // A row not counted yet reads grey; marked, it keeps the marked row's colours.
        QStyleOptionViewItem grey = option;
        grey.palette.setColor(QPalette::Text, ItemTextColor(index.row()));
        QTreeView::drawRow(painter, grey, index);
    } else {
        QTreeView::drawRow(painter, option, index);
    }
    painter->save();
    painter->setPen(palette().color(QPalette::Midlight).darker(115));
    const QRect rect = option.rect;
    painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    const QHeaderView* pHeader = header();
    for (int nSection = 0; nSection < pHeader->count(); ++nSection) {
        if (pHeader->isSectionHidden(nSection))
            continue;
        const int x = columnViewportPosition(nSection) + columnWidth(nSection) - 1;
        painter->drawLine(x, rect.top(), x, rect.bottom());
    }
    painter->restore();
}

bool CListCtrl::IsTextCut(const QModelIndex& index) const
{
    const QString strText = index.data(Qt::DisplayRole).toString();
    if (strText.isEmpty())
        return false;
    if (strText.contains(QLatin1Char('\n')))
        return true; // one line of a row shows only part of it
    // The room the style gives the text of a cell, less the margins it draws it within.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    option.index = index;
    option.text = strText;
    option.features |= QStyleOptionViewItem::HasDisplay;
    const QRect textRect = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
    const int nMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // The margin is taken from both sides. With a text area of 100 and a frame margin of 2,
    // nMargin is 3 and the room is 94, so a text 95 wide counts as cut.
    return QFontMetricsF(option.font).horizontalAdvance(strText) > textRect.width() - 2 * nMargin;
}

bool CListCtrl::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* pHelp = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(pHelp->pos());
        if (!index.isValid() || !IsTextCut(index)) {
            // Takes away a tooltip still up from another cell. Returning true ends the handling
            // here, so the base class cannot show one for a text that fits.
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        // The sheet's cells have no tooltip of their own: the cut text is the tooltip.
        if (m_pSheet) {
            const QRect rect = visualRect(index);
            QToolTip::showText(pHelp->globalPos(),
                               CellToolTip(index.data(Qt::DisplayRole).toString()), viewport(),
                               rect);
            return true;
        }
    }
    // A cut text among the list's own items also gets here, and the base class then asks the model
    // for the tooltip.
    return QTreeView::viewportEvent(event);
}

CSCListCtrl::CSCListCtrl(QWidget* pParent) : CListCtrl(pParent)
{
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, &CSCListCtrl::OnColumnclick);
}

void CSCListCtrl::OnColumnclick(int nColumn)
{
    Q_UNUSED(nColumn) // the sheet keeps the order it was loaded in
}

bool CSCListCtrl::IsScanText(const QString& strText)
{
    return CScanCatcher::IsScanText(strText);
}

void CSCListCtrl::keyPressEvent(QKeyEvent* event)
{
    const bool bEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // A scanner set to end its codes with a line feed ends them so.
    const bool bLineFeed = event->text() == QLatin1String("\n");
    if (bEnter || (bLineFeed && IsScanText(m_strTyped))) {
        const QString strTyped = std::exchange(m_strTyped, QString());
        if (IsScanText(strTyped)) {
            event->accept();
            // The keys of the code may have moved the mark by the list's type-ahead; the scan
            // starts from the row marked before it.
            if (m_nMarkBefore != GetSelectionMark() && IsValidItem(m_nMarkBefore)) {
                SetItemState(m_nMarkBefore, LVIS_SELECTED | LVIS_FOCUSED,
                             LVIS_SELECTED | LVIS_FOCUSED);
                SetSelectionMark(m_nMarkBefore);
            }
            emit scanned(strTyped);
            return;
        }
        CListCtrl::keyPressEvent(event);
        return;
    }
    // A scanner types digits, and a count before "*"; other keys end what was typed.
    const QString strText = event->text();
    const Qt::KeyboardModifiers other =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const bool bScanKey = strText.size() == 1 && other == Qt::NoModifier &&
                          (strText.at(0).isDigit() || strText.at(0) == QLatin1Char('*') ||
                           strText.at(0) == QLatin1Char(',') || strText.at(0) == QLatin1Char('-'));
    if (bScanKey && strText.at(0).unicode() < 0x80) {
        if (m_strTyped.isEmpty())
            m_nMarkBefore = GetSelectionMark();
        m_strTyped += strText;
    } else if (event->key() != Qt::Key_Shift) {
        m_strTyped.clear();
    }
    CListCtrl::keyPressEvent(event);
}

void CSCListCtrl::keyboardSearch(const QString& strSearch)
{
    // Goes past QTreeView's own version on purpose, straight to the one that uses match().
    QAbstractItemView::keyboardSearch(strSearch);
}

void CSCListCtrl::focusOutEvent(QFocusEvent* event)
{
    // Digits typed before the focus left must not become the start of a later code.
    m_strTyped.clear();
    CListCtrl::focusOutEvent(event);
}

void CSCListCtrl::mousePressEvent(QMouseEvent* event)
{
    m_strTyped.clear();
    CListCtrl::mousePressEvent(event);
}
