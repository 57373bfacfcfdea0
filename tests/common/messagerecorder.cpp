/*
 * Puts a recorder in place of the program's message box handler, so that boxes are noted and
 * answered without a user. The handler it replaces is put back at the end, so nested recorders
 * must end in reverse order.
 */
#include "common/messagerecorder.h"

namespace UiTest {

CMessageRecorder::CMessageRecorder(int nAnswer) : m_nAnswer(nAnswer)
{
    m_previous = SetMessageBoxHandler(
        [this](const QString& strText, unsigned nType) { return Record(strText, nType); });
}

CMessageRecorder::~CMessageRecorder()
{
    SetMessageBoxHandler(std::move(m_previous));
}

void CMessageRecorder::QueueAnswer(int nAnswer)
{
    m_answers.append(nAnswer);
}

QStringList CMessageRecorder::Texts() const
{
    QStringList texts;
    for (const Message& message : m_messages)
        texts.append(message.strText);
    return texts;
}

QList<unsigned> CMessageRecorder::Types() const
{
    QList<unsigned> types;
    for (const Message& message : m_messages)
        types.append(message.nType);
    return types;
}

int CMessageRecorder::Record(const QString& strText, unsigned nType)
{
    // Noted first, whichever way the answer is then found.
    m_messages.append({strText, nType});
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    if (m_nAnswer != 0)
        return m_nAnswer;
    // The low four bits hold the button set; the mask drops the icon and default-button flags.
    switch (nType & 0xf) {
    case MB_YESNO:
        return (nType & MB_DEFBUTTON2) ? IDNO : IDYES;
    case MB_OKCANCEL:
        return (nType & MB_DEFBUTTON2) ? IDCANCEL : IDOK;
    default:
        return IDOK;
    }
}

} // namespace UiTest
