// Timing a start from outside: with SKLADOVKA_REPORT_FIRST_PAINT set in the environment, the
// first paint of a window prints "first-paint <microseconds since the epoch>" on stdout and ends
// the event loop, so bench/startup.sh can take the time from the start of the process to a
// painted window. Without the variable nothing is installed.
#pragma once

class QObject;
class QWidget;

// Watches pWindow (a top-level widget) when the variable is set; call before it is shown.
void ReportFirstPaint(QWidget* pWindow);

#include <functional>

// Runs fn once pWindow has painted next (at the start: its first paint), on the event loop's
// next turn after it; at the latest after a second, should no paint come. fn is dropped with
// pContext.
void RunAfterNextPaint(QWidget* pWindow, QObject* pContext, std::function<void()> fn);
