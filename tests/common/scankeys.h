// Keys as a barcode scanner types them, with the times the window system gives them: a key
// every 5 ms, or a person's pause where the text has a '|'. '\r' is Return, '\n' the line feed
// a scanner may end its codes with (Ctrl+J), '^' the Enter of the keypad.
#pragma once

#include <QString>

class QWidget;

namespace UiTest {

// Each key pressed and released on pTo; no widget given: the open menu, else the widget with
// the focus, as the keyboard's keys go.
void TypeAsScanner(const QString& strKeys, QWidget* pTo = nullptr);

} // namespace UiTest
