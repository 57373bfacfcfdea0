// The GUI side of AfxMessageBox (src/store/uiservices.h): a QMessageBox titled with the
// program's name, Slovak buttons, the icon chosen by the MB_ flags (exclamation when none) and
// the second button as default with MB_DEFBUTTON2. Also the wait cursor.
#pragma once

#include <QString>

class CMessageBox
{
public:
    // Shows the box modally over the active window; returns IDOK, IDCANCEL, IDYES or IDNO.
    static int Show(const QString& strText, unsigned nType);
    // Installs Show and the override wait cursor, unless a handler (a test's) is already in.
    static void Install();
};
