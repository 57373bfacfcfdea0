/*
 * Drives the GUI from test code: a hook answers modal dialogs, file dialogs take answers set
 * beforehand, and CAppWindow starts the program's own application object and reaches its window,
 * document and commands. Answers must be in place before the step that opens a dialog, since the
 * test gets control back only when the dialog has ended.
 */
#include "common/uitest.h"

#include "ui/sclistctrl.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "res/resource.h"
#include "ui/cdialog.h"
#include "ui/commandline.h"
#include "ui/filedialogs.h"
#include "ui/mainframe.h"
#include "ui/skladovkaapp.h"

namespace UiTest {

QStringList ListLines(CListCtrl* pList)
{
    QStringList lines;
    for (int i = 0; i < pList->GetItemCount(); ++i) {
        QStringList cells;
        for (int k = 0; k < pList->model()->columnCount(); ++k)
            cells << pList->GetItemText(i, k);
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}

CModalHook::CModalHook(std::function<void(CDialog*)> answer) : m_answer(std::move(answer))
{
    m_previous = CDialog::SetModalHook([this](CDialog* pDialog) {
        // Counted before the answer runs, so the function can tell from Count() which dialog it
        // has. Without a function the hook only counts.
        ++m_nCount;
        m_nLastTemplate = pDialog->TemplateId();
        if (m_answer)
            m_answer(pDialog);
    });
}

CModalHook::~CModalHook()
{
    // Hooks must end in the reverse order of their making, or one that has ended is put back.
    CDialog::SetModalHook(std::move(m_previous));
}

void PressOk(CDialog* pDialog)
{
    if (auto* pButton = pDialog->Item<QAbstractButton>(IDC_OK))
        pButton->click();
}

void PressCancel(CDialog* pDialog)
{
    if (auto* pButton = pDialog->Item<QAbstractButton>(IDC_CANCEL))
        pButton->click();
}

void SetEditText(CDialog* pDialog, int nID, const QString& strText)
{
    if (auto* pEdit = pDialog->Item<QLineEdit>(nID))
        pEdit->setText(strText);
}

void Press(CDialog* pDialog, int nID)
{
    auto* pButton = pDialog->Item<QPushButton>(nID);
    // QVERIFY marks the test as failed but returns only from this helper; the caller goes on.
    QVERIFY(pButton);
    pButton->click();
}

void Type(CDialog* pDialog, int nID, const QString& strText)
{
    auto* pEdit = pDialog->Item<QLineEdit>(nID);
    QVERIFY(pEdit);
    pEdit->setText(strText);
}

QString EditText(CDialog* pDialog, int nID)
{
    auto* pEdit = pDialog->Item<QLineEdit>(nID);
    return pEdit ? pEdit->text() : QString();
}

void SetNextFileAnswer(const QString& strPath)
{
    CFileDialogs::SetNextAnswer(strPath);
}

void ClearFileAnswers()
{
    CFileDialogs::ClearAnswers();
}

void ClearProfile()
{
    // A default QSettings finds its store by these two names, so they are set before it is made.
    QCoreApplication::setOrganizationName(QStringLiteral("Korvant"));
    QCoreApplication::setApplicationName(QStringLiteral("Skladovka"));
    QSettings settings;
    settings.clear();
    settings.sync();
}

CAppWindow::CAppWindow(const QStringList& arguments) : m_pApp(std::make_unique<CSkladovkaApp>())
{
    QStringList line{QStringLiteral("skladovka")};
    line += arguments;
    m_bInitialized = m_pApp->InitInstance(ParseCommandLine(line));
}

// Defined here because unique_ptr needs the full type to delete the application, and the header
// only declares CSkladovkaApp.
CAppWindow::~CAppWindow() = default;

CMainFrame* CAppWindow::Frame() const
{
    return m_pApp->GetMainFrame();
}

CSkladovkaView* CAppWindow::View() const
{
    return m_pApp->GetView();
}

CSkladovkaDoc* CAppWindow::Doc() const
{
    return m_pApp->GetDocument();
}

QAction* CAppWindow::Action(int nID) const
{
    // Null without a frame, so a test should check the action before using it.
    return Frame() ? Frame()->Action(nID) : nullptr;
}

QString CAppWindow::Title() const
{
    return Frame() ? Frame()->windowTitle() : QString();
}

void CAppWindow::UpdateCommands() const
{
    if (Frame())
        Frame()->UpdateAllCommandUI();
}

void CAppWindow::Command(int nID) const
{
    if (Frame())
        Frame()->Route(nID);
}

} // namespace UiTest
