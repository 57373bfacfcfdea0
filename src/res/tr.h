// The tables' texts are written in Slovak and shown through Qt's translation (the .ts files of
// translations/, built into the program). SK_TR marks a text for lupdate, which takes it as
// QT_TR_NOOP: its context is the namespace it stands in, "Msg" for the message texts and "Res"
// for the resource tables; the column table marks its own with QT_TRANSLATE_NOOP("Column", ...).
// A text the .ts files lack reads as written.
#pragma once

#include <QCoreApplication>
#include <QString>

#define SK_TR(text) text

namespace Res {

// A table's text in the language shown; empty for nullptr.
inline QString Tr(const char* pszContext, const char* pszUtf8)
{
    if (!pszUtf8 || !*pszUtf8)
        return QString();
    return QCoreApplication::translate(pszContext, pszUtf8);
}
// A text of the resource tables (menus, dialogs, status bar).
inline QString Tr(const char* pszUtf8)
{
    return Tr("Res", pszUtf8);
}

} // namespace Res
