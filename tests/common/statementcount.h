// The statements one connection runs, by kind, as SQLite starts each of them: what a command
// costs the file, counted while a guard of this class lives.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>

class CDaoDatabase;

namespace TestDb {

class CStatementCount
{
public:
    explicit CStatementCount(CDaoDatabase& database);
    ~CStatementCount();
    CStatementCount(const CStatementCount&) = delete;
    CStatementCount& operator=(const CStatementCount&) = delete;

    // Runs of statements whose first word is sKind ("SELECT", "UPDATE", ...), case aside.
    int Of(const char* sKind) const { return m_counts.value(QByteArray(sKind).toUpper()); }
    // Every statement run, in order (for a failure's message).
    const QList<QByteArray>& Texts() const { return m_texts; }
    void Clear()
    {
        m_counts.clear();
        m_texts.clear();
    }

    // For the trace callback.
    void Count(const char* sql);

private:
    CDaoDatabase& m_database;
    QMap<QByteArray, int> m_counts;
    QList<QByteArray> m_texts;
};

} // namespace TestDb
