#include "ui/mainframe.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>

#include "res/messages.h"
#include "res/resource.h"
#include "res/resourcetables.h"
#include "store/cmdui.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/commandtable.h"
#include "ui/dialogbuilder.h"
#include "ui/view/skladovkaview.h"

namespace {

// A recent file as the menu shows it: "&1 ~/inventury/bar.mdb".
QString RecentFileText(int nIndex, const QString& strPath)
{
    QString strShown = QDir::toNativeSeparators(strPath);
    const QString strHome = QDir::toNativeSeparators(QDir::homePath());
    // The separator is part of the comparison, so with the home "/home/ann" the path
    // "/home/ann/a.mdb" becomes "~/a.mdb" but "/home/anna/a.mdb" stays whole. A home of "/" would
    // match every absolute path and is left out.
    if (!strHome.isEmpty() && strHome != QLatin1String("/") &&
        strShown.startsWith(strHome + QDir::separator()))
        strShown = QLatin1Char('~') + strShown.mid(strHome.size());
    // A single "&" would mark a shortcut letter and vanish from the menu.
    strShown.replace(QLatin1Char('&'), QLatin1String("&&"));
    // The path is put in last, so a "%1" or "%2" within it is not taken for a placeholder.
    return QStringLiteral("&%1 %2").arg(nIndex + 1).arg(strShown);
}

const char GeometryKey[] = "mainFrame/geometry";

} // namespace

CMainFrame::CMainFrame(CSkladovkaApp* pApp, CSkladovkaDoc* pDoc, QWidget* pParent)
    : QMainWindow(pParent), m_pApp(pApp), m_pDoc(pDoc)
{
    EnsureResources();
    setObjectName(QStringLiteral("mainFrame"));
    setWindowIcon(QIcon(QString::fromLatin1(Res::MainIconPath)));
    CreateMenus();
    CreateAccelerators();

    m_pView = new CSkladovkaView(pDoc, this);
    m_pView->setObjectName(QStringLiteral("view"));
    setCentralWidget(m_pView);
    connect(m_pView, &CSkladovkaView::commandStateChanged, this, &CMainFrame::UpdateAllCommandUI);

    resize(900, 600);
    // The size and place of the last run, kept on a screen that is there now.
    const QSettings settings(QStringLiteral("Korvant"), QStringLiteral("Skladovka"));
    restoreGeometry(settings.value(QLatin1String(GeometryKey)).toByteArray());
}

CMainFrame::~CMainFrame()
{
    // The filter is there only if OnCreate installed it; otherwise this does nothing.
    qApp->removeEventFilter(this);
}

QAction* CMainFrame::CreateAction(int nID, const QString& strText)
{
    // One action per id, so that the menu, toolbar and keys share one enabled and checked state.
    // The strText of a later call is ignored.
    if (QAction* pExisting = m_actions.value(nID, nullptr))
        return pExisting;
    auto* pAction = new QAction(strText, this);
    // UpdateCommandUI reads the id back from here.
    pAction->setData(nID);
    pAction->setObjectName(QStringLiteral("cmd%1").arg(nID));
    pAction->setIcon(CommandIcon(nID));
    pAction->setStatusTip(CommandStatusTip(nID));
    if (const QString strTip = CommandToolTip(nID); !strTip.isEmpty())
        pAction->setToolTip(strTip);
    // Menu texts carry their key after a tab; the shortcuts come from the accelerator table.
    pAction->setShortcutContext(Qt::WindowShortcut);
    connect(pAction, &QAction::triggered, this, [this, nID]() { Route(nID); });
    addAction(pAction); // shortcuts work while the window is active, menus closed or not
    m_actions.insert(nID, pAction);
    return pAction;
}

void CMainFrame::CreateMenus()
{
    for (const Res::MenuPopup& popup : Res::MainMenu()) {
        QMenu* pMenu = menuBar()->addMenu(Res::Tr(popup.text));
        for (const Res::MenuItem& item : popup.items) {
            if (item.nId == 0) {
                pMenu->addSeparator();
            } else if (item.nId == ID_FILE_MRU_FILE1) {
                // The placeholder makes room for the whole recent-file list.
                for (int nID = ID_FILE_MRU_FILE1; nID <= ID_FILE_MRU_FILE4; ++nID) {
                    QAction* pAction = CreateAction(nID, Res::Tr(item.text));
                    pMenu->addAction(pAction);
                    m_recentActions.append(pAction);
                }
            } else {
                QAction* pAction = CreateAction(item.nId, Res::Tr(item.text));
                pMenu->addAction(pAction);
            }
        }
        connect(pMenu, &QMenu::aboutToShow, this, [this, pMenu]() {
            if (pMenu->actions().contains(m_recentActions.value(0)))
                UpdateRecentFileMenu();
            for (QAction* pAction : pMenu->actions()) {
                if (!pAction->isSeparator())
                    UpdateCommandUI(pAction);
            }
        });
    }
    for (int nID : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR})
        m_actions.value(nID)->setCheckable(true);
    UpdateRecentFileMenu();
}

void CMainFrame::CreateAccelerators()
{
    // setShortcuts replaces the whole list, so the keys of one command are gathered first: two
    // table entries with the same id give one action with two keys. The separate order list keeps
    // the table's order, which a hash does not.
    QHash<int, QList<QKeySequence>> keys;
    QList<int> order;
    for (const Res::Accelerator& accel : Res::Accelerators()) {
        if (!keys.contains(accel.nId))
            order.append(accel.nId);
        keys[accel.nId].append(QKeySequence(QString::fromLatin1(accel.key)));
    }
    for (int nID : order) {
        // Commands without a menu item (Save, the edit keys, the panes) get actions of their own.
        QAction* pAction = CreateAction(nID, QString());
        pAction->setShortcuts(keys.value(nID));
    }
}

int CMainFrame::OnCreate()
{
    m_wndToolBar = new QToolBar(Msg::ToolbarTitle, this);
    m_wndToolBar->setObjectName(QStringLiteral("toolBar"));
    m_wndToolBar->setIconSize(QSize(16, 16));
    m_wndToolBar->setMovable(true); // gripper; docks on any side
    m_wndToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_wndToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (int nID : Res::MainToolbar()) {
        if (nID == 0)
            m_wndToolBar->addSeparator();
        else
            m_wndToolBar->addAction(CreateAction(nID, QString()));
    }
    // The toolbar-only command shows its tooltip as its text in menus that might list it.
    if (QAction* pQuantities = Action(ID_QUANTITIES); pQuantities && pQuantities->text().isEmpty())
        pQuantities->setText(pQuantities->toolTip());
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);
    // The context menu of the bars would hide them behind the menu's check marks.
    m_wndToolBar->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);

    m_wndStatusBar = new QStatusBar(this);
    m_wndStatusBar->setObjectName(QStringLiteral("statusBar"));
    m_pIdleLabel = new QLabel(Res::Tr(Res::IdleMessage), m_wndStatusBar);
    m_pIdleLabel->setObjectName(QStringLiteral("paneMessage"));
    m_wndStatusBar->addWidget(m_pIdleLabel, 1);
    const auto makePane = [this](const char* pszText, const char* pszName) {
        auto* pPane = new QLabel(Res::Tr(pszText), m_wndStatusBar);
        pPane->setObjectName(QString::fromLatin1(pszName));
        pPane->setFrameShape(QFrame::Panel);
        pPane->setFrameShadow(QFrame::Sunken);
        pPane->setAlignment(Qt::AlignCenter);
        pPane->setMinimumWidth(pPane->fontMetrics().horizontalAdvance(pPane->text()) + 12);
        // Greyed until the key state is known to be on.
        pPane->setEnabled(false);
        m_wndStatusBar->addPermanentWidget(pPane);
        return pPane;
    };
    // How many rows of the sheet are not counted yet, beside the lock indicators.
    m_pNotCountedPane = new QLabel(m_pView->NotCountedText(), m_wndStatusBar);
    m_pNotCountedPane->setObjectName(QStringLiteral("paneNotCounted"));
    m_wndStatusBar->addPermanentWidget(m_pNotCountedPane);
    connect(m_pView, &CSkladovkaView::notCountedChanged, m_pNotCountedPane, &QLabel::setText);
    m_pCapsPane = makePane(Res::IndicatorCaps, "paneCaps");
    m_pNumPane = makePane(Res::IndicatorNum, "paneNum");
    m_pScrollPane = makePane(Res::IndicatorScroll, "paneScroll");
    setStatusBar(m_wndStatusBar);
    // What a counting scan did stays in sight until the next one.
    connect(m_pView, &CSkladovkaView::statusText, m_wndStatusBar,
            [this](const QString& strText) { m_wndStatusBar->showMessage(strText); });

    // Lock states travel with key events only on X11 (its modifier mask).
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        qApp->installEventFilter(this);

    UpdateAllCommandUI();
    return (m_wndToolBar && m_wndStatusBar) ? 0 : -1;
}

void CMainFrame::UpdateLockIndicators(quint32 nNativeModifiers)
{
    // X11 modifier mask: LockMask (Caps Lock) and Mod2Mask (Num Lock).
    m_pCapsPane->setEnabled((nNativeModifiers & 0x2) != 0);
    m_pNumPane->setEnabled((nNativeModifiers & 0x10) != 0);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits on the application, so one key press can pass here several times on its way
    // to a widget. Each pass works from the event's own mask and not from the panes, so repeats
    // give the same result.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && m_pCapsPane) {
        const auto* pKey = static_cast<QKeyEvent*>(event);
        quint32 nModifiers = pKey->nativeModifiers();
        // The mask of the lock key's own event is the state before it toggled.
        if (event->type() == QEvent::KeyPress && pKey->key() == Qt::Key_CapsLock)
            nModifiers ^= 0x2;
        if (event->type() == QEvent::KeyPress && pKey->key() == Qt::Key_NumLock)
            nModifiers ^= 0x10;
        // Key events made by a program usually have no scan code and no real mask; they leave the
        // panes alone.
        if (pKey->nativeScanCode() != 0)
            UpdateLockIndicators(nModifiers);
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::Route(int nID)
{
    // The null CCmdUI means run the command; RouteCmdUI passes one to ask only for its state.
    DispatchCommand(Context(), nID, nullptr);
    // A command may change what others are allowed to do, so all are evaluated again, whether or
    // not this one was handled.
    UpdateAllCommandUI();
}

bool CMainFrame::RouteCmdUI(int nID, CCmdUI* pCmdUI)
{
    return DispatchCommand(Context(), nID, pCmdUI);
}

CCommandContext CMainFrame::Context()
{
    // Built anew for each call, so it carries the view as soon as there is one.
    return CCommandContext{m_pApp, m_pDoc, this, m_pView};
}

void CMainFrame::UpdateCommandUI(QAction* pAction)
{
    if (!pAction || pAction->isSeparator())
        return;
    const int nID = pAction->data().toInt();
    CCmdUI ui(nID);
    if (!RouteCmdUI(nID, &ui)) {
        // A command that nobody handles is greyed, and its keys go to the widgets.
        pAction->setEnabled(false);
        return;
    }
    pAction->setEnabled(ui.m_bEnabled);
    // A negative m_nCheck means that the rule set no check mark, and the action's checkable state
    // is left as it is.
    if (ui.m_nCheck >= 0) {
        pAction->setCheckable(true);
        // setChecked does not emit triggered, so updating the mark does not run the command.
        pAction->setChecked(ui.m_nCheck != 0);
    }
}

void CMainFrame::UpdateAllCommandUI()
{
    for (QAction* pAction : std::as_const(m_actions))
        UpdateCommandUI(pAction);
    // The form's buttons follow the enable rules of their commands too (a backup on show).
    if (!m_pView)
        return;
    for (const CCommandEntry& entry : CommandTable()) {
        if (!entry.IsFormButton())
            continue;
        auto* pButton = m_pView->findChild<QPushButton*>(QStringLiteral("ctl%1").arg(entry.nId));
        CCmdUI ui(entry.nId);
        if (pButton && RouteCmdUI(entry.nId, &ui))
            pButton->setEnabled(ui.m_bEnabled);
    }
}

void CMainFrame::UpdateRecentFileMenu()
{
    const QStringList& files = m_recentFiles;
    for (int i = 0; i < m_recentActions.size(); ++i) {
        QAction* pAction = m_recentActions.at(i);
        if (i < files.size()) {
            pAction->setText(RecentFileText(i, files.at(i)));
            pAction->setVisible(true);
        } else if (i == 0) {
            pAction->setText(Res::Tr(Res::RecentFilePlaceholder));
            pAction->setVisible(true);
        } else {
            pAction->setVisible(false);
        }
        UpdateCommandUI(pAction);
    }
}

void CMainFrame::SetRecentFiles(const QStringList& files)
{
    m_recentFiles = files;
    UpdateRecentFileMenu();
}

void CMainFrame::SetMessageText(const QString& strText)
{
    if (m_pIdleLabel)
        m_pIdleLabel->setText(strText);
}

QString CMainFrame::MessageText() const
{
    return m_pIdleLabel ? m_pIdleLabel->text() : QString();
}

bool CMainFrame::OnCmdMsg(int nID, CCmdUI* pCmdUI)
{
    return DispatchCommand(Context(), nID, pCmdUI, CommandTarget::Frame);
}

void CMainFrame::OnViewToolbar()
{
    // isHidden asks for the bar's own setting; isVisible would also be false while the main window
    // itself is not shown.
    if (m_wndToolBar)
        m_wndToolBar->setVisible(m_wndToolBar->isHidden());
}

void CMainFrame::OnViewStatusBar()
{
    if (m_wndStatusBar)
        m_wndStatusBar->setVisible(m_wndStatusBar->isHidden());
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    {
        QSettings settings(QStringLiteral("Korvant"), QStringLiteral("Skladovka"));
        settings.setValue(QLatin1String(GeometryKey), saveGeometry());
    }
    if (m_pView)
        m_pView->SaveColumnWidths();
    // Closing the window closes the document: the database file is released.
    if (m_pDoc)
        m_pDoc->OnCloseDocument();
    if (m_pView)
        m_pView->OnDocumentClosed();
    event->accept();
}
