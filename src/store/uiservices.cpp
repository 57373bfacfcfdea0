/*
 * Routes message boxes and wait-cursor changes from code without a GUI to callbacks held in two
 * function-local statics, with a console answer when no message handler is set.
 */
#include "store/uiservices.h"

#include <cstdio>

namespace {

MessageBoxHandler& Handler()
{
    static MessageBoxHandler handler;
    return handler;
}

std::function<void(bool)>& WaitHandler()
{
    static std::function<void(bool)> handler;
    return handler;
}

} // namespace

int AfxMessageBox(const QString& strText, unsigned nType)
{
    if (Handler())
        return Handler()(strText, nType);
    std::fprintf(stderr, "skladovka: %s\n", strText.toLocal8Bit().constData());
    // The low four bits hold the button set, so the icon and default-button bits are masked off:
    // 0x124 gives 4, a yes/no question, and its 0x100 bit picks IDNO.
    if ((nType & 0xf) == MB_YESNO)
        return (nType & MB_DEFBUTTON2) ? IDNO : IDYES;
    return IDOK;
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    MessageBoxHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

CWaitCursor::CWaitCursor()
{
    if (WaitHandler())
        WaitHandler()(true);
}

CWaitCursor::~CWaitCursor()
{
    if (WaitHandler())
        WaitHandler()(false);
}

void CWaitCursor::SetHandler(std::function<void(bool)> handler)
{
    WaitHandler() = std::move(handler);
}
