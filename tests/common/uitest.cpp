#include "common/uitest.h"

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

CMessageRecorder::CMessageRecorder(int nAnswer) : m_nAnswer(nAnswer)
{
    m_previous = SetMessageBoxHandler(
        [this](const QString& strText, unsigned nType) { return Record(strText, nType); });
}

CMessageRecorder::~CMessageRecorder()
{
    SetMessageBoxHandler(std::move(m_previous));
}

void CMessageRecorder::QueueAnswer(int nAnswer)
{
    m_answers.append(nAnswer);
}

QStringList CMessageRecorder::Texts() const
{
    QStringList texts;
    for (const Message& message : m_messages)
        texts.append(message.strText);
    return texts;
}

QList<unsigned> CMessageRecorder::Types() const
{
    QList<unsigned> types;
    for (const Message& message : m_messages)
        types.append(message.nType);
    return types;
}

int CMessageRecorder::Record(const QString& strText, unsigned nType)
{
    m_messages.append({strText, nType});
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    if (m_nAnswer != 0)
        return m_nAnswer;
    switch (nType & 0xf) {
    case MB_YESNO:
        return (nType & MB_DEFBUTTON2) ? IDNO : IDYES;
    case MB_OKCANCEL:
        return (nType & MB_DEFBUTTON2) ? IDCANCEL : IDOK;
    default:
        return IDOK;
    }
}

CModalHook::CModalHook(std::function<void(CDialog*)> answer) : m_answer(std::move(answer))
{
    m_previous = CDialog::SetModalHook([this](CDialog* pDialog) {
        ++m_nCount;
        m_nLastTemplate = pDialog->TemplateId();
        if (m_answer)
            m_answer(pDialog);
    });
}

CModalHook::~CModalHook()
{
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
