// What a barcode scanner types, taken before any widget sees it: a scanner is a keyboard to the
// program, and a code it types must neither land in the field that has the focus nor be lost
// there. The catcher holds back the keys that could begin a scan (digits, "N*" before them, "-"
// in front) while they come faster than a person types; a burst of them that forms a scan and
// ends with Return, Enter or a line feed is a scan and nothing else. Keys held back that turn out
// to be no scan (a pause, another key) are typed to their widget after all, in their order.
#pragma once

#include <functional>
#include <limits>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <vector>

class QEvent;
class QKeyEvent;
class QWidget;

class CScanCatcher : public QObject
{
    Q_OBJECT

public:
    // The longest pause between two keys of a scan, in ms: a scanner types a key every few
    // ms, a person hardly ever two within 50 ms, never a dozen in a row.
    static constexpr int ScanGapMs = 50;
    // Keys held back this long without a next one are typed after all.
    static constexpr int SettleMs = 150;

    explicit CScanCatcher(QObject* pParent = nullptr);
    ~CScanCatcher() override;

    // Which widgets' keys are taken (the catcher watches the whole application); none: no key.
    void SetTaken(std::function<bool(const QWidget*)> taken) { m_taken = std::move(taken); }
    // Whether strText before an Enter is a scan: "code", "N*code" or "-N*code", N a number that
    // may have a decimal comma, code 8 to 14 digits.
    static bool IsScanText(const QString& strText);
    // Whether strText can still become a scan with more keys.
    static bool CanBeginScan(const QString& strText);
    // Keys held back now (for the settle time), typed to their widgets at once.
    void TypeHeldKeys();
    bool IsHolding() const { return !m_held.empty(); }

signals:
    void scanned(const QString& strScan);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    struct CHeldKey
    {
        QPointer<QObject> receiver;
        int nKey = 0;
        int nModifiers = 0;
        QString strText;
        quint32 nScanCode = 0;
        quint32 nVirtualKey = 0;
        quint32 nNativeModifiers = 0;
    };
    // The time of a key: the window system's when it gives one, else when it came.
    qint64 KeyGap(const QKeyEvent* pKey);
    void OnSettle();

    std::function<bool(const QWidget*)> m_taken;
    std::vector<CHeldKey> m_held;
    QString m_strHeld;
    QElapsedTimer m_clock;
    qint64 m_nLastClock = -1;
    ulong m_nLastStamp = 0;
    quint64 m_nKeys = 0; // keys seen, to tell whether one came while the settle waited
    bool m_bTyping = false;
    const QEvent* m_pLastEvent = nullptr;
    QPointer<QWidget> m_lastReceiver;
    QTimer m_settle;
};
