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

#include "store/uiservices.h"

class CDialog;
class CMainFrame;
class CSkladovkaApp;
class CSkladovkaDoc;
class CSkladovkaView;
class QAction;

namespace UiTest {

// Records every AfxMessageBox (text and type) for its lifetime and answers it: from the queued
// answers first, then with the fixed answer when one is set, else with the box's default button
// (IDNO for MB_YESNO|MB_DEFBUTTON2).
class CMessageRecorder
{
public:
    struct Message
    {
        QString strText;
        unsigned nType;
    };

    // nAnswer: the fixed answer (see SetAnswer).
    explicit CMessageRecorder(int nAnswer = 0);
    ~CMessageRecorder();
    CMessageRecorder(const CMessageRecorder&) = delete;
    CMessageRecorder& operator=(const CMessageRecorder&) = delete;

    void QueueAnswer(int nAnswer);
    // The answer to every box once the queue is empty; 0 goes back to the default button.
    void SetAnswer(int nAnswer) { m_nAnswer = nAnswer; }
    const QVector<Message>& Messages() const { return m_messages; }
    int Count() const { return static_cast<int>(m_messages.size()); }
    QString LastText() const
    {
        return m_messages.isEmpty() ? QString() : m_messages.last().strText;
    }
    unsigned LastType() const { return m_messages.isEmpty() ? 0u : m_messages.last().nType; }
    QStringList Texts() const;
    QList<unsigned> Types() const;
    void Clear() { m_messages.clear(); }

private:
    int Record(const QString& strText, unsigned nType);

    QVector<Message> m_messages;
    QVector<int> m_answers;
    int m_nAnswer = 0;
    MessageBoxHandler m_previous;
};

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
