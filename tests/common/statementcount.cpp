#define SQLITE_HAS_CODEC 1
#include "common/statementcount.h"

#include <sqlcipher/sqlite3.h>

#include "store/daodatabase.h"

namespace TestDb {

namespace {

int Trace(unsigned, void* pContext, void*, void* pText)
{
    static_cast<CStatementCount*>(pContext)->Count(static_cast<const char*>(pText));
    return 0;
}

} // namespace

CStatementCount::CStatementCount(CDaoDatabase& database) : m_database(database)
{
    sqlite3_trace_v2(m_database.Handle(), SQLITE_TRACE_STMT, Trace, this);
}

CStatementCount::~CStatementCount()
{
    sqlite3_trace_v2(m_database.Handle(), 0, nullptr, nullptr);
}

void CStatementCount::Count(const char* sql)
{
    const QByteArray text = QByteArray(sql).trimmed();
    // A statement of a trigger is announced as a comment: it is part of the one that fired it.
    if (text.startsWith("--"))
        return;
    const qsizetype nEnd = text.indexOf(' ');
    ++m_counts[(nEnd < 0 ? text : text.left(nEnd)).toUpper()];
    m_texts << text;
}

} // namespace TestDb
