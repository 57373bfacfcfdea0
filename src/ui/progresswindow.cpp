#include "ui/progresswindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>

#include "res/messages.h"

namespace {

// Shown once the work has run this long: shorter commands never flash a dialog.
constexpr int kShowAfterMs = 500;
// The bar counts in thousandths: a sheet may have more rows than the bar's int holds.
constexpr int kBarSteps = 1000;

CProgressWindow::Hook& TheHook()
{
    static CProgressWindow::Hook hook;
    return hook;
}

// Cancel only by the button or Esc while the command can be undone; the window can't be
// closed from under the command.
class CCommandProgressDialog : public QProgressDialog
{
public:
    explicit CCommandProgressDialog(QWidget* pParent) : QProgressDialog(pParent) {}
    bool m_bCancellable = true;

protected:
    void reject() override
    {
        if (m_bCancellable)
            cancel();
    }
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

QMainWindow* MainWindow()
{
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        if (auto* pMain = qobject_cast<QMainWindow*>(pWidget); pMain && pMain->isVisible())
            return pMain;
    }
    return nullptr;
}

} // namespace

CProgressWindow::CProgressWindow() = default;
CProgressWindow::~CProgressWindow() = default;

void CProgressWindow::Install()
{
    static CProgressWindow window;
    static const bool bInstalled = (CProgress::SetSink(&window), true);
    Q_UNUSED(bInstalled);
}

CProgressWindow::Hook CProgressWindow::SetHook(Hook hook)
{
    Hook previous = std::move(TheHook());
    TheHook() = std::move(hook);
    return previous;
}

void CProgressWindow::Start(const QString& strCommand)
{
    m_strCommand = strCommand;
    m_bCancelAsked = false;
    // The menu the command was chosen from, or its dialog, leaves the screen before the work
    // begins: else it stays painted over the window, as if the click had not been taken.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_started.start();
}

void CProgressWindow::Create()
{
    QWidget* pParent = QApplication::activeWindow();
    if (!pParent)
        pParent = MainWindow();
    auto pDialog = std::make_unique<CCommandProgressDialog>(pParent);
    pDialog->setObjectName(QStringLiteral("commandProgress"));
    pDialog->setWindowTitle(Msg::ProgressTitle);
    pDialog->setLabelText(m_strCommand);
    pDialog->setWindowModality(Qt::ApplicationModal);
    // A title and nothing to close it with: the command ends it.
    pDialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    pDialog->setMinimumWidth(pDialog->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 45);
    pDialog->setMinimumDuration(kShowAfterMs);
    pDialog->setAutoClose(false);
    pDialog->setAutoReset(false);
    // The dialog's own bar, set directly: the dialog's setValue would take the user's input
    // at every step, also from inside a statement of the database.
    auto* pBar = new QProgressBar(pDialog.get());
    pBar->setObjectName(QStringLiteral("commandProgressBar"));
    pDialog->setBar(pBar);
    // Keys typed during the command (a scan) never press Cancel: only a click or Esc does.
    auto* pCancel = new QPushButton(Msg::ProgressCancel, pDialog.get());
    pCancel->setObjectName(QStringLiteral("commandProgressCancel"));
    pCancel->setFocusPolicy(Qt::NoFocus);
    pCancel->setAutoDefault(false);
    pDialog->setCancelButton(pCancel);
    QObject::connect(pDialog.get(), &QProgressDialog::canceled, pDialog.get(),
                     [this] { m_bCancelAsked = true; });
    pDialog->show();
    m_pDialog = std::move(pDialog);
}

bool CProgressWindow::Update(qint64 nDone, qint64 nTotal, bool bCancellable, bool bInput)
{
    const bool bHooked = bool(TheHook());
    if (!m_pDialog) {
        if (!bHooked && m_started.elapsed() < kShowAfterMs)
            return false;
        Create();
    }
    auto* pDialog = static_cast<CCommandProgressDialog*>(m_pDialog.get());
    if (!bCancellable && pDialog->m_bCancellable) {
        // The work is stored: there is nothing left to undo.
        pDialog->m_bCancellable = false;
        pDialog->setCancelButton(nullptr);
    }
    if (auto* pBar = pDialog->findChild<QProgressBar*>(QStringLiteral("commandProgressBar"))) {
        if (nTotal > 0) {
            pBar->setRange(0, kBarSteps);
            pBar->setValue(int(qBound(qint64(0), nDone * kBarSteps / nTotal, qint64(kBarSteps))));
        } else {
            pBar->setRange(0, 0); // how much is left is not known: the bar only moves
        }
    }
    if (bHooked)
        TheHook()(pDialog);
    QCoreApplication::processEvents(bInput ? QEventLoop::AllEvents
                                           : QEventLoop::ExcludeUserInputEvents);
    return m_bCancelAsked;
}

void CProgressWindow::Finish(bool bCancelled)
{
    m_pDialog.reset();
    if (!bCancelled)
        return;
    if (QMainWindow* pMain = MainWindow(); pMain && pMain->statusBar())
        pMain->statusBar()->showMessage(Msg::CommandCancelled.arg(m_strCommand));
}
