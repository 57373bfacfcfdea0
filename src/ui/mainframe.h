// The main window: menu 128, toolbar 128, the status bar with its prompt pane and lock
// indicators, the accelerator table, and the view as the central widget. Every menu item,
// toolbar button and accelerator is a QAction whose id the command table (ui/commandtable.h) routes
// to the view, the document, the frame or the application; their enable rules are evaluated
// the same way before a menu opens, after every command and whenever the view reports a change.
#pragma once

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QStringList>

class CCmdUI;
struct CCommandContext;
class CSkladovkaApp;
class CSkladovkaDoc;
class CSkladovkaView;
class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QToolBar;

class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    CMainFrame(CSkladovkaApp* pApp, CSkladovkaDoc* pDoc, QWidget* pParent = nullptr);
    ~CMainFrame() override;

    // Toolbar and status bar; 0 on success, -1 when the window cannot be made.
    int OnCreate();

    CSkladovkaView* GetActiveView() const { return m_pView; }
    // The action of a command id (menu item, toolbar button or accelerator), or nullptr.
    QAction* Action(int nID) const { return m_actions.value(nID, nullptr); }
    QList<int> CommandIds() const { return m_actions.keys(); }

    // Runs command nID on the target of its entry, then updates every command's state.
    void Route(int nID);
    // Evaluates the enable rule of nID; false when nobody handles it.
    bool RouteCmdUI(int nID, CCmdUI* pCmdUI);
    void UpdateCommandUI(QAction* pAction);
    void UpdateAllCommandUI();
    // Recent files in the "Databáza" menu, or the greyed placeholder.
    void UpdateRecentFileMenu();
    // The application's recent-file list, most recent first, as it changes.
    void SetRecentFiles(const QStringList& files);
    // The message pane of the status bar (the idle text until a message replaces it).
    void SetMessageText(const QString& strText);
    QString MessageText() const;

    // The frame's own commands (the entries of the table with the frame as their target)
    bool OnCmdMsg(int nID, CCmdUI* pCmdUI);
    void OnViewToolbar();
    void OnViewStatusBar();

    QStatusBar* m_wndStatusBar = nullptr;
    QToolBar* m_wndToolBar = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CCommandContext Context();
    QAction* CreateAction(int nID, const QString& strText);
    void CreateMenus();
    void CreateAccelerators();
    void UpdateLockIndicators(quint32 nNativeModifiers);

    CSkladovkaApp* m_pApp;
    CSkladovkaDoc* m_pDoc;
    CSkladovkaView* m_pView = nullptr;
    QHash<int, QAction*> m_actions;
    QList<QAction*> m_recentActions;
    QStringList m_recentFiles;
    QLabel* m_pIdleLabel = nullptr;
    QLabel* m_pNotCountedPane = nullptr;
    QLabel* m_pCapsPane = nullptr;
    QLabel* m_pNumPane = nullptr;
    QLabel* m_pScrollPane = nullptr;
};
