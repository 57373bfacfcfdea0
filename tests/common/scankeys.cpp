/*
 * Turns a string into Qt key events, a press and a release for each key, with made-up timestamps
 * for code that measures the time between keys. A '|' sends nothing and only lengthens the next
 * gap.
 */
#include "common/scankeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace UiTest {

namespace {

// The window system's clock, shared by every test of a process: times only go forward.
ulong g_nStamp = 1000000;

} // namespace

void TypeAsScanner(const QString& strKeys, QWidget* pTo)
{
    ulong nGap = 5;
    for (const QChar c : strKeys) {
        if (c == QLatin1Char('|')) {
            nGap = 400; // slower than any scanner, and than the list's type-ahead
            continue;
        }
        // For "1|2" from 1000000 the keys come at 1000005 and 1000405; the gap then falls back to
        // 5.
        g_nStamp += nGap;
        nGap = 5;
        // Qt's letter key codes are those of the capitals; the text keeps its case.
        int nKey = c.toUpper().unicode();
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        QString strText(c);
        if (c == QLatin1Char('\r')) {
            nKey = Qt::Key_Return;
        } else if (c == QLatin1Char('^')) {
            nKey = Qt::Key_Enter;
            modifiers = Qt::KeypadModifier;
            strText = QStringLiteral("\r");
        } else if (c == QLatin1Char('\n')) {
            nKey = Qt::Key_J;
            modifiers = Qt::ControlModifier;
        } else if (c == QLatin1Char('*')) {
            modifiers = Qt::ShiftModifier;
        }
        // Looked up anew for each key, since the one before may have moved the focus or closed a
        // menu.
        QWidget* pReceiver = pTo;
        if (!pReceiver)
            pReceiver = QApplication::activePopupWidget();
        if (!pReceiver)
            pReceiver = QApplication::focusWidget();
        if (!pReceiver)
            return;
        QKeyEvent press(QEvent::KeyPress, nKey, modifiers, strText);
        press.setTimestamp(g_nStamp);
        QApplication::sendEvent(pReceiver, &press);
        QKeyEvent release(QEvent::KeyRelease, nKey, modifiers, strText);
        release.setTimestamp(g_nStamp);
        QApplication::sendEvent(pReceiver, &release);
    }
}

} // namespace UiTest
