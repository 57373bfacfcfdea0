// A recorder of the message boxes the program shows, answering them from a queue: the store
// shows its messages through store/uiservices.h, so the core's tests use it as the window's do.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "store/uiservices.h"

namespace UiTest {

// Records every AfxMessageBox (text and type) for its lifetime and answers it: from the queued
// answers first, then with the fixed answer when one is set, else with the box's default button
// (IDNO for MB_YESNO|MB_DEFBUTTON2).
class CMessageRecorder
{
public:
    struct Message
    {
        QString strText;
        unsigned nType;
    };

    // nAnswer: the fixed answer (see SetAnswer).
    explicit CMessageRecorder(int nAnswer = 0);
    ~CMessageRecorder();
    CMessageRecorder(const CMessageRecorder&) = delete;
    CMessageRecorder& operator=(const CMessageRecorder&) = delete;

    void QueueAnswer(int nAnswer);
    // The answer to every box once the queue is empty; 0 goes back to the default button.
    void SetAnswer(int nAnswer) { m_nAnswer = nAnswer; }
    const QVector<Message>& Messages() const { return m_messages; }
    int Count() const { return static_cast<int>(m_messages.size()); }
    QString LastText() const
    {
        return m_messages.isEmpty() ? QString() : m_messages.last().strText;
    }
    unsigned LastType() const { return m_messages.isEmpty() ? 0u : m_messages.last().nType; }
    QStringList Texts() const;
    QList<unsigned> Types() const;
    void Clear() { m_messages.clear(); }

private:
    int Record(const QString& strText, unsigned nType);

    QVector<Message> m_messages;
    QVector<int> m_answers;
    int m_nAnswer = 0;
    MessageBoxHandler m_previous;
};

} // namespace UiTest
