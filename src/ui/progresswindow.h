// The window's side of a long command's progress (store/uiservices.h, CProgress): a modal
// QProgressDialog with the command's name, shown once the command has run half a second, its
// bar following the command's steps, and Cancel while the command can still be undone whole.
// After a cancel the status bar says that nothing changed. A scan typed meanwhile waits for
// the dialog as for any other (the view keeps it), and is counted once the command has ended. Tests
// set a hook that gets the dialog at every report, made at once, and may press its Cancel.
#pragma once

#include <functional>
#include <memory>
#include <QElapsedTimer>
#include <QString>

#include "store/uiservices.h"

class QProgressDialog;

class CProgressWindow : public CProgress::CSink
{
public:
    CProgressWindow();
    ~CProgressWindow() override;

    // Installs the one window of the process (once; later calls do nothing).
    static void Install();

    using Hook = std::function<void(QProgressDialog* pDialog)>;
    // The previous hook is returned.
    static Hook SetHook(Hook hook);

    void Start(const QString& strCommand) override;
    bool Update(qint64 nDone, qint64 nTotal, bool bCancellable, bool bInput) override;
    void Finish(bool bCancelled) override;

private:
    void Create();

    QString m_strCommand;
    QElapsedTimer m_started;
    std::unique_ptr<QProgressDialog> m_pDialog;
    bool m_bCancelAsked = false;
};
