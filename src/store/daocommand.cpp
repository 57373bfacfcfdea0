/*
 * Binds values to a prepared statement and runs it, turning SQLite's error codes into exceptions
 * through the connection's Check.
 */
#include "store/daocommand.h"

#include <QByteArray>
#include <sqlite3.h>

CDaoCommand::CDaoCommand(CDaoDatabase& database, const char* sql)
    : m_database(database), m_stmt(database, QByteArray(sql))
{
}

void CDaoCommand::BindInt(int nIndex, qint64 value)
{
    m_database.Check(sqlite3_bind_int64(m_stmt.get(), nIndex, value));
}

void CDaoCommand::BindFigure(int nIndex, float value)
{
    // Widening is exact: 0.1f is stored as about 0.100000001490116 and narrows back to the same
    // float.
    m_database.Check(sqlite3_bind_double(m_stmt.get(), nIndex, double(value)));
}

void CDaoCommand::BindText(int nIndex, const QString& strValue)
{
    const QByteArray text = strValue.toUtf8();
    // SQLite copies the bytes, because the local array is gone before Run. The length is in bytes,
    // and a null string is stored as empty text, not NULL.
    m_database.Check(sqlite3_bind_text(m_stmt.get(), nIndex, text.constData(), int(text.size()),
                                       SQLITE_TRANSIENT));
}

void CDaoCommand::BindNull(int nIndex)
{
    m_database.Check(sqlite3_bind_null(m_stmt.get(), nIndex));
}

void CDaoCommand::Run()
{
    sqlite3_stmt* const stmt = m_stmt.get();
    const int rc = sqlite3_step(stmt);
    try {
        m_database.Check(rc); // the connection's message is read before the reset
    } catch (...) {
        // Reset after a failure too, so the statement can be bound and run again.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        throw;
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
}

qint64 CDaoCommand::LastInsertedId() const
{
    return sqlite3_last_insert_rowid(m_database.Handle());
}
