// Test support for the GUI: a recorder of message boxes that answers from a queue, a scoped
// modal hook that answers CDialog runs, the next answers of the file dialogs, and the
// application window made the way the program makes it.
#pragma once

#include <functional>
#include <memory>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "common/messagerecorder.h"
#include "store/uiservices.h"

class CDialog;
class CListCtrl;
class CMainFrame;
class CSkladovkaApp;
class CSkladovkaDoc;
class CSkladovkaView;
class QAction;

namespace UiTest {

// The lines of a list, each its cells joined by "|".
QStringList ListLines(CListCtrl* pList);

// Answers every CDialog::DoModal for its lifetime with the function (which presses the
// dialog's buttons); counts the dialogs it saw. A dialog left open ends as cancelled.
class CModalHook
{
public:
    explicit CModalHook(std::function<void(CDialog*)> answer);
    ~CModalHook();
    CModalHook(const CModalHook&) = delete;
    CModalHook& operator=(const CModalHook&) = delete;

    int Count() const { return m_nCount; }
    int LastTemplate() const { return m_nLastTemplate; }

private:
    std::function<void(CDialog*)> m_answer;
    std::function<void(CDialog*)> m_previous;
    int m_nCount = 0;
    int m_nLastTemplate = 0;
};

// Buttons and fields of a running dialog.
void PressOk(CDialog* pDialog);
void PressCancel(CDialog* pDialog);
void SetEditText(CDialog* pDialog, int nID, const QString& strText);
// Same as the buttons and fields above, but a control the dialog lacks fails the test.
void Press(CDialog* pDialog, int nID);
void Type(CDialog* pDialog, int nID, const QString& strText);
QString EditText(CDialog* pDialog, int nID);

// The next answer of the open / save file dialogs (an empty text cancels).
void SetNextFileAnswer(const QString& strPath);
void ClearFileAnswers();

// Removes the recent-file list and every other value from this test's profile.
void ClearProfile();

// The application with its window, made by InitInstance with the command line arguments (the
// program name is added in front). Message boxes must be answered by a recorder made first.
class CAppWindow
{
public:
    explicit CAppWindow(const QStringList& arguments = {});
    ~CAppWindow();
    CAppWindow(const CAppWindow&) = delete;
    CAppWindow& operator=(const CAppWindow&) = delete;

    bool Initialized() const { return m_bInitialized; }
    CSkladovkaApp* App() const { return m_pApp.get(); }
    CMainFrame* Frame() const;
    CSkladovkaView* View() const;
    CSkladovkaDoc* Doc() const;
    QAction* Action(int nID) const;
    QString Title() const;
    // Refreshes the enable state of every command, as before a menu opens.
    void UpdateCommands() const;
    // Runs a command as its menu item or key would.
    void Command(int nID) const;

private:
    std::unique_ptr<CSkladovkaApp> m_pApp;
    bool m_bInitialized = false;
};

} // namespace UiTest
