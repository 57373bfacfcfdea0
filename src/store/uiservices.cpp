/*
 * Hands requests of the non-GUI code to the installed handlers and falls back or does nothing when
 * there is none. The handlers and the progress state live in function-local statics, built on
 * first use and shared by the whole process. Progress reports store their numbers in the one state
 * and reach the sink when an update is due; a wish to cancel that the sink returns is kept there
 * until Step or CheckCancel turns it into an exception.
 */
#include "store/uiservices.h"

#include <cstdio>
#include <QElapsedTimer>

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
    // The low four bits hold the button set: 0x124 (MB_YESNO, question icon, MB_DEFBUTTON2) gives
    // 4 here and then IDNO, the default button. Other sets answer IDOK, MB_OKCANCEL included.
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

PasswordHandler& PasswordAsker()
{
    static PasswordHandler handler;
    return handler;
}

PasswordAnswer AskFilePassword(const CPasswordRequest& request, Secrets::CKey* pKey,
                               bool* pRemember)
{
    *pRemember = false;
    if (!PasswordAsker())
        return PasswordAnswer::NoWay;
    return PasswordAsker()(request, pKey, pRemember);
}

PasswordHandler SetPasswordHandler(PasswordHandler handler)
{
    PasswordHandler previous = std::move(PasswordAsker());
    PasswordAsker() = std::move(handler);
    return previous;
}

// Nested cursors call the handler with true twice before the first false, so balancing the calls
// is up to the handler.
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

namespace {

// The running command's progress; one command runs at a time, on the window's thread.
struct CProgressState
{
    CProgress::CSink* pSink = nullptr;
    int nDepth = 0;
    bool bCancellable = false;
    bool bCancelAsked = false;
    bool bCancelled = false;
    bool bShownOnce = false;
    qint64 nTotal = 0;
    qint64 nDone = 0;
    unsigned nCalls = 0;
    QElapsedTimer sinceUpdate;
};

CProgressState& Progress()
{
    static CProgressState state;
    return state;
}

// Reports reach the window at most every few hundredths of a second: a step per row of a
// large sheet must stay cheap.
constexpr qint64 kUpdateMs = 40;

// Whether the window is due to hear of the work; the first report always is.
bool UpdateDue(CProgressState& state)
{
    if (!state.bShownOnce)
        return true;
    // After the first report the clock is read on every 32nd call only: calls 1 to 31 end here,
    // call 32 gives 32 & 31 = 0 and goes on to the time test.
    if ((++state.nCalls & 31u) != 0)
        return false;
    return state.sinceUpdate.elapsed() >= kUpdateMs;
}

void Update(CProgressState& state, bool bInput)
{
    state.bShownOnce = true;
    if (state.pSink->Update(state.nDone, state.nTotal, state.bCancellable, bInput))
        state.bCancelAsked = true;
    state.sinceUpdate.restart();
}

void ThrowIfCancelled(CProgressState& state)
{
    if (state.bCancelAsked && state.bCancellable) {
        // Set before the throw, because the scope's destructor hands it to Finish while the stack
        // unwinds.
        state.bCancelled = true;
        throw CCommandCancelled();
    }
}

} // namespace

CProgress::CProgress(const QString& strCommand, bool bCancellable)
{
    CProgressState& state = Progress();
    // The depth is counted even without a sink, to match the destructor. An inner scope changes
    // nothing else, so its own bCancellable has no effect.
    if (state.nDepth++ > 0 || !state.pSink)
        return;
    state.bCancellable = bCancellable;
    state.bCancelAsked = false;
    state.bCancelled = false;
    state.bShownOnce = false;
    state.nTotal = 0;
    state.nDone = 0;
    state.nCalls = 0;
    state.sinceUpdate.start();
    state.pSink->Start(strCommand);
}

CProgress::~CProgress()
{
    CProgressState& state = Progress();
    if (--state.nDepth > 0 || !state.pSink)
        return;
    state.pSink->Finish(state.bCancelled);
    state.bCancellable = false;
}

void CProgress::Begin(qint64 nTotal)
{
    CProgressState& state = Progress();
    if (state.nDepth == 0 || !state.pSink)
        return;
    state.nTotal = qMax<qint64>(0, nTotal);
    state.nDone = 0;
}

void CProgress::Step(qint64 nDone)
{
    CProgressState& state = Progress();
    if (state.nDepth == 0 || !state.pSink)
        return;
    state.nDone = nDone;
    if (UpdateDue(state))
        Update(state, true);
    ThrowIfCancelled(state);
}

void CProgress::Pulse()
{
    CProgressState& state = Progress();
    if (state.nDepth == 0 || !state.pSink || !UpdateDue(state))
        return;
    Update(state, false);
}

void CProgress::CheckCancel()
{
    CProgressState& state = Progress();
    if (state.nDepth == 0 || !state.pSink || !state.bCancellable)
        return;
    // Goes past UpdateDue, so that a click not yet taken by a throttled Step still counts.
    Update(state, true);
    ThrowIfCancelled(state);
}

void CProgress::Stored()
{
    CProgressState& state = Progress();
    if (state.nDepth == 0 || !state.pSink || !state.bCancellable)
        return;
    // With this false, even a request returned by the Update below can no longer throw over stored
    // work.
    state.bCancellable = false;
    state.bCancelAsked = false;
    Update(state, false); // Cancel goes away at once
}

bool CProgress::Cancelled()
{
    return Progress().bCancelled;
}

CProgress::CSink* CProgress::SetSink(CSink* pSink)
{
    CSink* pPrevious = Progress().pSink;
    Progress().pSink = pSink;
    return pPrevious;
}
