// Message boxes and the wait cursor as the non-GUI code asks for them. The GUI installs the
// real ones (QMessageBox, override cursor); tests install recorders that answer for the user;
// with neither, messages go to standard error.
#pragma once

#include <QString>
#include <functional>

#include "store/secrets.h"

enum : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNO = 0x4,
    MB_ICONSTOP = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_ICONMASK = 0xf0,
    MB_DEFBUTTON2 = 0x100,
};
enum { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

using MessageBoxHandler = std::function<int(const QString& strText, unsigned nType)>;

// Shows a message box and returns the button pressed. Without an icon in nType it shows the
// exclamation icon.
int AfxMessageBox(const QString& strText, unsigned nType = MB_OK);
// Installs a handler and returns the previous one.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// Shows the wait cursor for its lifetime.
class CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    static void SetHandler(std::function<void(bool bBusy)> handler);
};

// What a cancelled command throws from CProgress::Step: the transaction guards it passes
// roll its work back, and the command ends without a message. Not a CDaoException, so no
// handler of store errors takes it for one.
struct CCommandCancelled
{
};

// The progress of a long command. The command names itself with a CProgress for as long as its
// work runs, and the code it calls reports to it through the static functions, whoever made
// it. The window shows a progress dialog with the name once the work has run half a second;
// until the work is stored (Stored), the dialog offers Cancel, and the next Step then throws
// CCommandCancelled. Scopes nest: an inner one is part of the outer one's work. With no scope
// running, or no window, the reports cost a test and do nothing.
class CProgress
{
public:
    // bCancellable: the command can still be undone whole when the user asks.
    explicit CProgress(const QString& strCommand, bool bCancellable = true);
    ~CProgress();
    CProgress(const CProgress&) = delete;
    CProgress& operator=(const CProgress&) = delete;

    // The part of the work that starts now has nTotal steps (0: not known).
    static void Begin(qint64 nTotal);
    // nDone steps of it are done. Throws CCommandCancelled when the user cancelled and the
    // work can still be undone.
    static void Step(qint64 nDone);
    // Still working, with nothing to count (a long statement of the database): never throws
    // and takes no input, so it may be called from inside the database library.
    static void Pulse();
    // The last chance to cancel before the work is committed: throws CCommandCancelled when
    // the user asked for it.
    static void CheckCancel();
    // The work is stored from here on: Cancel is no longer offered.
    static void Stored();
    // Whether the running command was cancelled.
    static bool Cancelled();

    // The window's side: the dialog of one command.
    class CSink
    {
    public:
        virtual ~CSink() = default;
        virtual void Start(const QString& strCommand) = 0;
        // Shows the state (bInput: the user's clicks may be taken); true when the user asked
        // to cancel.
        virtual bool Update(qint64 nDone, qint64 nTotal, bool bCancellable, bool bInput) = 0;
        // bCancelled: the command ended by the user's cancel.
        virtual void Finish(bool bCancelled) = 0;
    };
    // The sink the window installs (nullptr: none); the previous one is returned.
    static CSink* SetSink(CSink* pSink);
};

// Asking for the password of a file (or a backup) that the default key does not open. The
// window asks in a dialog, the command line on its descriptor or the terminal, a test answers.
struct CPasswordRequest
{
    QString strFile;
    int nTry = 1;          // of kPasswordTries
    bool bWrong = false;   // the password given before did not open it
    bool bKeyring = false; // a keyring answers: the password can be kept in it
    bool bBackup = false;  // a backup, whose password may be the file's former one
};
inline constexpr int kPasswordTries = 3;
enum class PasswordAnswer
{
    Given,
    Cancelled, // the user chose not to open it: no message
    NoWay,     // nobody can be asked (no window, no terminal, no descriptor)
};
using PasswordHandler = std::function<PasswordAnswer(const CPasswordRequest& request,
                                                     Secrets::CKey* pKey, bool* pRemember)>;
PasswordAnswer AskFilePassword(const CPasswordRequest& request, Secrets::CKey* pKey,
                               bool* pRemember);
// Installs a handler and returns the previous one.
PasswordHandler SetPasswordHandler(PasswordHandler handler);
