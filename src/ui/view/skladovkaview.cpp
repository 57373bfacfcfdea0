// The main view's frame of work: its form, the first fill after a file was opened, the placement
// of the two lists, the Enter key, and its part of the window's command table (ui/commandtable.h),
// which hands each command to the file of its concern (rows.cpp, items.cpp, viewprint.cpp, ...).
#include "ui/view/skladovkaview.h"

#include <algorithm>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QUrl>

#include "res/messages.h"
#include "res/resource.h"
#include "sheet/sheetcolumns.h"
#include "sheet/sheetmodel.h"
#include "store/cmdui.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/commandtable.h"
#include "ui/dialogbuilder.h"
#include "ui/sclistctrl.h"

namespace {

const char HomePageKey[] = "view/homePage";
const char ColumnWidthsKey[] = "view/columnWidths";
// A width outside these bounds in the profile was not made by dragging a column: the column
// keeps its own.
constexpr int MinColumnWidth = 1;
constexpr int MaxColumnWidth = 10000;
const char DefaultHomePage[] = "https://www.skladovka.sk/";

// Runs a command or notification handler through the one guard of the window's commands, then
// lets the frame update its commands.
template <class Handler> void RunCommand(CSkladovkaView* pView, Handler handler)
{
    pView->ForgetSearch();
    ::RunCommand(handler);
    emit pView->commandStateChanged();
}

// What a view without a database shows: nothing to pick, nothing borrowed.
void ShowNoDatabase(CSkladovkaView* pView)
{
    pView->m_pSet = nullptr;
    pView->m_pSheet->Clear();
    pView->m_listRows->DeleteAllItems();
    pView->m_listTotals->DeleteAllItems();
    pView->m_comboStocktakings->clear();
    pView->m_strCurrency.clear();
    pView->m_staticCurrency->setText(QStringLiteral("--"));
    emit pView->notCountedChanged(QString());
}

} // namespace

CSkladovkaView::CSkladovkaView(CSkladovkaDoc* pDoc, QWidget* pParent)
    : QWidget(pParent), m_pSheet(new CSheetModel(this)), m_pDoc(pDoc)
{
    CreateControls();
    CreateScanPanel();

    connect(m_comboStocktakings, &QComboBox::activated, this,
            [this](int) { RunCommand(this, [this] { OnSelectStocktaking(); }); });
    for (const CCommandEntry& entry : CommandTable()) {
        auto* pButton = entry.IsFormButton()
                            ? findChild<QPushButton*>(QStringLiteral("ctl%1").arg(entry.nId))
                            : nullptr;
        if (pButton)
            connect(pButton, &QPushButton::clicked, this,
                    [this, nID = entry.nId] { OnCmdMsg(nID, nullptr); });
    }
    connect(m_listRows, &CListCtrl::itemDoubleClicked, this,
            [this] { RunCommand(this, [this] { OnDblclkRows(); }); });
    connect(m_listRows, &CListCtrl::returnPressed, this,
            [this] { RunCommand(this, [this] { OnReturnRows(); }); });
    connect(m_listRows, &CSCListCtrl::scanned, this, [this](const QString& strScan) {
        RunCommand(this, [this, &strScan] { OnScan(strScan); });
    });
    connect(m_listRows, &CListCtrl::selectionMarkChanged, this,
            &CSkladovkaView::commandStateChanged);
    // The totals stay under their columns when the sheet is scrolled sideways or a column is
    // widened.
    connect(m_listRows->horizontalScrollBar(), &QScrollBar::valueChanged,
            m_listTotals->horizontalScrollBar(), &QScrollBar::setValue);
    connect(m_listRows->header(), &QHeaderView::sectionResized, m_listTotals,
            [this](int nSection, int, int nSize) {
                if (nSection < m_listTotals->header()->count())
                    m_listTotals->header()->resizeSection(nSection, nSize);
            });

    if (m_pDoc) {
        // The document replaces its record set on Save As and drops it when an opening fails.
        auto takeRecordset = [this] {
            if (m_pDoc->m_bOpen && m_pDoc->m_pRecordset)
                m_pSet = m_pDoc->m_pRecordset.get();
            else
                ShowNoDatabase(this);
            emit commandStateChanged();
        };
        connect(m_pDoc, &CSkladovkaDoc::recordsetChanged, this, takeRecordset);
        connect(m_pDoc, &CSkladovkaDoc::updateAllViews, this, takeRecordset);
    }
}

CSkladovkaView::~CSkladovkaView()
{
    // The sheet model goes first among the children; the window hears nothing of it.
    const QSignalBlocker blocker(m_listRows);
    m_listRows->ShowSheet(nullptr);
}

void CSkladovkaView::CreateControls()
{
    QHash<int, QWidget*> controls;
    BuildDialogControls(this, IDD_SKLADOVKA_FORM, controls);
    m_listTotals = qobject_cast<CListCtrl*>(controls.value(IDC_TOTALS));
    m_comboStocktakings = qobject_cast<QComboBox*>(controls.value(IDC_STOCKTAKINGS));
    m_listRows = qobject_cast<CSCListCtrl*>(controls.value(IDC_ROWS));
    m_staticCurrency = qobject_cast<QLabel*>(controls.value(IDC_CURRENCY));
    // The view cannot work without these; a template that lacks them is a build error.
    Q_ASSERT(m_listTotals && m_comboStocktakings && m_listRows && m_staticCurrency);
    // The rows list shows the sheet model's rows, formatted as they come into sight.
    m_listRows->ShowSheet(m_pSheet);

    // The totals list shows its header and one row; it is never scrolled or used.
    m_listTotals->setEnabled(false);
    m_listTotals->setFocusPolicy(Qt::NoFocus);
    m_listTotals->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listTotals->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Disabled only so that it takes no input: its figures stay as legible as the sheet's.
    QPalette palette = m_listTotals->palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    m_listTotals->setPalette(palette);

    // Enter never acts on the form: it reaches the focused control as an ordinary key.
    for (QWidget* pControl : std::as_const(controls)) {
        if (auto* pButton = qobject_cast<QPushButton*>(pControl)) {
            pButton->setAutoDefault(false);
            pButton->setDefault(false);
            // The form's buttons are for the mouse; the keyboard has their menu items and
            // keys. Taking no focus, no Space typed among the figures can press one, and a
            // click leaves the cursor in the list.
            pButton->setFocusPolicy(Qt::NoFocus);
        }
        pControl->installEventFilter(this);
    }
}

void CSkladovkaView::OnInitialUpdate()
{
    const int W = width();
    const int H = height();

    ForgetSearch(); // a search of the file shown before
    // The scans of the file shown before are not this file's to take back or to add.
    m_scansDone.clear();
    m_pendingScans.clear();
    m_listUnknownCodes->clear();
    UpdateScanPanel();
    m_listRows->DeleteAllItems();
    m_listTotals->DeleteAllItems();

    if (m_bFirstInit) {
        m_bFirstInit = false;
        for (int nCol = 0; nCol < SheetColumnCount(); ++nCol) {
            const CSheetColumn& column = SheetColumn(nCol);
            m_listRows->InsertColumn(nCol, column.Title(), LVCFMT_LEFT,
                                     column.nWidth);
            m_listTotals->InsertColumn(nCol, column.TotalsTitle(), LVCFMT_LEFT,
                                       column.nWidth);
        }
        RestoreColumnWidths(); // the totals follow the rows list's columns
    }

    m_listRows->setGeometry(0, 25, W, H - 25);
    m_listRows->raise();
    m_listRows->show();

    if (m_pDoc && m_pDoc->m_bOpen && m_pDoc->m_pRecordset) {
        m_pSet = m_pDoc->m_pRecordset.get();
        LayoutControls();
        RunCommand(this, [this] {
            FillStocktakingCombo();
            LoadSheet(-1);
        });
        // The sheet is where the work is done: Enter on a row opens its quantities.
        m_listRows->setFocus();
    } else {
        // The record set of a file shown before is gone: nothing of it may stay selectable.
        ShowNoDatabase(this);
        emit commandStateChanged();
    }
}

void CSkladovkaView::OnDocumentClosed()
{
    m_pSet = nullptr;
}

void CSkladovkaView::LayoutControls()
{
    const int W = width();
    const int H = height();
    const int S = H - 40;
    // Counting, the notice and the unknown codes stand at the right of the lists.
    const int P = m_scanPanel && m_scanPanel->isVisibleTo(this) ? std::min(260, W / 3) : 0;
    if (P > 0)
        m_scanPanel->setGeometry(W - 5 - P, 25, P, H - 25);
    // The totals list reaches past the bottom: only its header and one row are in sight.
    m_listRows->setGeometry(0, 25, W - 5 - P, S - 25);
    m_listRows->raise();
    m_listRows->show();
    m_listTotals->setGeometry(0, S, W - 5 - P, H - 25);
    m_listTotals->raise();
    m_listTotals->show();
}

void CSkladovkaView::RestoreColumnWidths()
{
    const QSettings settings(QStringLiteral("Korvant"), QStringLiteral("Skladovka"));
    const QStringList widths = settings.value(QLatin1String(ColumnWidthsKey)).toStringList();
    QHeaderView* pHeader = m_listRows->header();
    for (int nCol = 0; nCol < int(widths.size()) && nCol < pHeader->count(); ++nCol) {
        bool bOk = false;
        const int nWidth = widths.at(nCol).trimmed().toInt(&bOk);
        if (bOk && nWidth >= MinColumnWidth && nWidth <= MaxColumnWidth)
            pHeader->resizeSection(nCol, nWidth);
    }
}

void CSkladovkaView::SaveColumnWidths() const
{
    const QHeaderView* pHeader = m_listRows->header();
    if (pHeader->count() == 0)
        return; // the columns were never made: nothing to keep
    QStringList widths;
    for (int nCol = 0; nCol < pHeader->count(); ++nCol)
        widths << QString::number(pHeader->sectionSize(nCol));
    QSettings settings(QStringLiteral("Korvant"), QStringLiteral("Skladovka"));
    settings.setValue(QLatin1String(ColumnWidthsKey), widths);
}

void CSkladovkaView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutControls();
}

bool CSkladovkaView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* pKey = static_cast<QKeyEvent*>(event);
        // Enter on an unknown code adds it as new goods.
        if ((pKey->key() == Qt::Key_Return || pKey->key() == Qt::Key_Enter) &&
            watched == m_listUnknownCodes) {
            RunCommand(this, [this] { OnAddUnknownCode(); });
            return true;
        }
        if ((pKey->key() == Qt::Key_Return || pKey->key() == Qt::Key_Enter) &&
            qobject_cast<QPushButton*>(watched)) {
            return true; // a form button is pressed with the mouse or the space bar only
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool CSkladovkaView::OnCmdMsg(int nID, CCmdUI* pCmdUI)
{
    CCommandContext ctx;
    ctx.pDoc = m_pDoc;
    ctx.pView = this;
    if (!DispatchCommand(ctx, nID, pCmdUI, CommandTarget::View))
        return false;
    if (!pCmdUI)
        emit commandStateChanged();
    return true;
}

bool CSkladovkaView::CheckDatabaseOpen()
{
    if (m_pDoc && m_pDoc->m_bOpen)
        return true;
    AfxMessageBox(Msg::NoDatabaseOpen, MB_OK);
    return false;
}

bool CSkladovkaView::IsLatestStocktaking() const
{
    return m_comboStocktakings->count() == m_comboStocktakings->currentIndex() + 1;
}

bool CSkladovkaView::CheckLatestToAddTo()
{
    if (m_comboStocktakings->count() == 0) {
        // A row must belong to a stocktaking; a file without any has none to take it.
        AfxMessageBox(Msg::NoStocktakingToAddTo);
        return false;
    }
    if (!IsLatestStocktaking()) {
        AfxMessageBox(Msg::LatestOnly, MB_OK);
        return false;
    }
    return true;
}

void CSkladovkaView::OnHomePage()
{
    const QSettings settings(QStringLiteral("Korvant"), QStringLiteral("Skladovka"));
    const QString strAddress =
        settings.value(QLatin1String(HomePageKey), QLatin1String(DefaultHomePage)).toString();
    // A failure to start the browser is not reported.
    QDesktopServices::openUrl(QUrl(strAddress));
}
