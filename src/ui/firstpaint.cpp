/*
 * Installs an event filter on a window that waits for its first paint event, then prints the time
 * and ends the event loop.
 */
#include "ui/firstpaint.h"

#include <chrono>
#include <cstdio>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace {

class CFirstPaintReport : public QObject
{
public:
    // The window is the parent and deletes the filter with itself.
    explicit CFirstPaintReport(QWidget* pWindow) : QObject(pWindow) {}

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint) {
            // Removed at once, so that later paints do not report again.
            pWatched->removeEventFilter(this);
            // The children are painted and the window flushed in the same pass: the report
            // waits for it to end.
            QTimer::singleShot(0, this, [] {
                // The system clock, because another process has to compare this time with its own.
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                std::printf(
                    "first-paint %lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        // The event goes on to the window, which still has to paint itself.
        return false;
    }
};

} // namespace

void ReportFirstPaint(QWidget* pWindow)
{
    // A variable that is set but empty counts as not set.
    if (!pWindow || qEnvironmentVariableIsEmpty("SKLADOVKA_REPORT_FIRST_PAINT"))
        return;
    pWindow->installEventFilter(new CFirstPaintReport(pWindow));
}
