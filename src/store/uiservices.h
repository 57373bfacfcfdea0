// Message boxes and the wait cursor as the non-GUI code asks for them. The GUI installs the
// real ones (QMessageBox, override cursor); tests install recorders that answer for the user;
// with neither, messages go to standard error.
#pragma once

#include <QString>
#include <functional>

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
