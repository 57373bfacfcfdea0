/*
 * Holds back digits and count signs meant for the widgets that m_taken accepts until it is clear
 * whether they are a scan. An application-wide event filter collects them in m_held and, as text,
 * in m_strHeld, which must change together. Enter close behind a complete scan text emits scanned
 * and the widget gets none of it; a pause, another key or another widget makes TypeHeldKeys send
 * the held presses on in order.
 */
#include "ui/scancatcher.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QWidget>
#include <utility>

namespace {

bool IsModifierKey(int nKey)
{
    switch (nKey) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

bool IsScanChar(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('*') ||
           c == QLatin1Char(',') || c == QLatin1Char('-');
}

} // namespace

CScanCatcher::CScanCatcher(QObject* pParent) : QObject(pParent)
{
    m_clock.start();
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, &CScanCatcher::OnSettle);
    qApp->installEventFilter(this);
}

CScanCatcher::~CScanCatcher()
{
    qApp->removeEventFilter(this);
}

bool CScanCatcher::IsScanText(const QString& strText)
{
    // An optional count with a star, then 8 to 14 digits: "12345678" and "-2,5*12345678" match,
    // "1234567" is too short and "-12345678" has a sign but no count.
    static const QRegularExpression scan(
        QStringLiteral("^(?:-?[0-9]+(?:,[0-9]+)?\\*)?[0-9]{8,14}$"));
    return scan.match(strText).hasMatch();
}

bool CScanCatcher::CanBeginScan(const QString& strText)
{
    // Tests whether further keys could still make a scan: "-", "12," and "2,5*" pass, a leading
    // "," or a 15th digit in a row does not.
    static const QRegularExpression prefix(
        QStringLiteral("^-?(?:[0-9]{1,14}(?:,[0-9]*)?(?:\\*[0-9]{0,14})?)?$"));
    return prefix.match(strText).hasMatch();
}

qint64 CScanCatcher::KeyGap(const QKeyEvent* pKey)
{
    const qint64 nNow = m_clock.elapsed();
    const ulong nStamp = pKey->timestamp();
    // Stamps are compared only with stamps, clock times only with clock times. A first key, a
    // switch between the two or a stamp running backwards keeps the largest value, which counts as
    // a pause.
    qint64 nGap = std::numeric_limits<qint64>::max();
    if (nStamp != 0 && m_nLastStamp != 0 && nStamp >= m_nLastStamp)
        nGap = qint64(nStamp - m_nLastStamp);
    else if (nStamp == 0 && m_nLastStamp == 0 && m_nLastClock >= 0)
        nGap = nNow - m_nLastClock;
    m_nLastStamp = nStamp;
    m_nLastClock = nNow;
    return nGap;
}

bool CScanCatcher::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::KeyPress || m_bTyping || !pWatched->isWidgetType())
        return QObject::eventFilter(pWatched, pEvent);
    auto* pKey = static_cast<QKeyEvent*>(pEvent);
    auto* pWidget = static_cast<QWidget*>(pWatched);
    // A key no widget took goes on to the parents, through this filter again: it was seen.
    if (pEvent == m_pLastEvent && m_lastReceiver && pWidget != m_lastReceiver &&
        pWidget->isAncestorOf(m_lastReceiver))
        return false;
    m_pLastEvent = pEvent;
    m_lastReceiver = pWidget;
    if (IsModifierKey(pKey->key()))
        return false; // Shift for the "*" of a count: part of the burst
    const qint64 nGap = KeyGap(pKey);
    ++m_nKeys;
    if (!m_taken || !m_taken(pWidget)) {
        TypeHeldKeys();
        return false;
    }
    const QString strText = pKey->text();
    const bool bEnd = pKey->key() == Qt::Key_Return || pKey->key() == Qt::Key_Enter ||
                      strText == QLatin1String("\n") || strText == QLatin1String("\r");
    if (bEnd) {
        if (!pKey->isAutoRepeat() && nGap <= ScanGapMs && IsScanText(m_strHeld)) {
            m_settle.stop();
            // Emptied before the signal, so a slot that runs an event loop finds no old keys to
            // type.
            m_held.clear();
            const QString strScan = std::exchange(m_strHeld, QString());
            emit scanned(strScan);
            return true;
        }
        TypeHeldKeys();
        return false;
    }
    const Qt::KeyboardModifiers other =
        pKey->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const bool bScanKey = strText.size() == 1 && other == Qt::NoModifier &&
                          !pKey->isAutoRepeat() && IsScanChar(strText.at(0));
    if (!bScanKey) {
        TypeHeldKeys();
        return false;
    }
    // A pause, or another widget: what was held is typed, this key may begin a scan.
    if (!m_held.empty() && (nGap > ScanGapMs || m_held.back().receiver != pWatched))
        TypeHeldKeys();
    // With "12" held, "-" cannot follow: "12" is typed and "-" is held as a new beginning. A ","
    // after "2,5" cannot begin one, so it goes to its widget behind the held keys.
    if (!CanBeginScan(m_strHeld + strText)) {
        TypeHeldKeys();
        if (!CanBeginScan(strText))
            return false;
    }
    m_held.push_back({pWatched, pKey->key(), int(pKey->modifiers()), strText,
                      pKey->nativeScanCode(), pKey->nativeVirtualKey(),
                      pKey->nativeModifiers()});
    m_strHeld += strText;
    m_settle.start();
    return true;
}

void CScanCatcher::OnSettle()
{
    // Keys the window system has already are part of what was typed: a busy moment of the
    // program must not cut a scan in two.
    const quint64 nKeys = m_nKeys;
    // Waiting keys pass through eventFilter here and raise m_nKeys. Such a key has already joined
    // the held ones and restarted the timer, or had them typed.
    QCoreApplication::processEvents();
    if (m_nKeys == nKeys)
        TypeHeldKeys();
}

void CScanCatcher::TypeHeldKeys()
{
    m_settle.stop();
    if (m_held.empty())
        return;
    const std::vector<CHeldKey> held = std::exchange(m_held, {});
    m_strHeld.clear();
    // Lets the sent presses through the filter, which would otherwise hold them again. Releases
    // were never held back, so only presses are sent.
    m_bTyping = true;
    for (const CHeldKey& key : held) {
        QObject* pTo = key.receiver ? key.receiver.data() : QApplication::focusWidget();
        if (!pTo)
            continue;
        QKeyEvent press(QEvent::KeyPress, key.nKey, Qt::KeyboardModifiers(key.nModifiers),
                        key.nScanCode, key.nVirtualKey, key.nNativeModifiers, key.strText);
        QApplication::sendEvent(pTo, &press);
    }
    m_bTyping = false;
}
