#include "ui/firstpaint.h"

#include <chrono>
#include <cstdio>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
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

// One run of fn, at the first of a paint of the window or the time limit.
class CAfterPaint : public QObject
{
public:
    CAfterPaint(QWidget* pWindow, QObject* pContext, std::function<void()> fn)
        : QObject(pContext), m_pWindow(pWindow), m_fn(std::move(fn))
    {
        pWindow->installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { Run(); });
    }

    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        // Run once the pass that paints the window's children has ended.
        if (pEvent->type() == QEvent::Paint)
            QTimer::singleShot(0, this, [this] { Run(); });
        return false;
    }

private:
    void Run()
    {
        if (m_bDone)
            return;
        m_bDone = true;
        if (m_pWindow)
            m_pWindow->removeEventFilter(this);
        const std::function<void()> fn = std::move(m_fn);
        deleteLater();
        fn();
    }

    QPointer<QWidget> m_pWindow;
    std::function<void()> m_fn;
    bool m_bDone = false;
};

} // namespace

void RunAfterNextPaint(QWidget* pWindow, QObject* pContext, std::function<void()> fn)
{
    if (!pWindow) {
        QTimer::singleShot(0, pContext, std::move(fn));
        return;
    }
    new CAfterPaint(pWindow, pContext, std::move(fn));
}

void ReportFirstPaint(QWidget* pWindow)
{
    // A variable that is set but empty counts as not set.
    if (!pWindow || qEnvironmentVariableIsEmpty("SKLADOVKA_REPORT_FIRST_PAINT"))
        return;
    pWindow->installEventFilter(new CFirstPaintReport(pWindow));
}
