/*
 * Turns a failure reported by the library into the exception that the record store raises.
 * FromSqlite picks the user's message by the primary result code, and where the code alone says
 * too little it looks at the errno or at the library's own text. The constructor then joins
 * description and detail into the bytes that what() hands out.
 */
#include "store/daoexception.h"

#include <cerrno>
#include <QRegularExpression>
#include <sqlite3.h>

#include "res/messages.h"
#include "store/schema.h"

namespace {

// An extended result code (SQLITE_IOERR_WRITE, SQLITE_BUSY_SNAPSHOT, ...) keeps its primary
// code in the low byte.
constexpr int kPrimaryCodeMask = 0xff;

} // namespace

CDaoException::CDaoException(int nCode, QString strDescription, QString strDetail)
    : m_nCode(nCode), m_strDescription(std::move(strDescription)), m_strDetail(std::move(strDetail))
{
    // what() returns a pointer into this array, so the text must live as long as the exception.
    m_utf8 = (m_strDescription + QStringLiteral(" (") + m_strDetail + QLatin1Char(')')).toUtf8();
}

bool CDaoException::IsNoRoom(int nSystemError)
{
    return nSystemError == ENOSPC || nSystemError == EDQUOT || nSystemError == EFBIG;
}

CDaoException CDaoException::FromSqlite(int nCode, const QString& strDetail, int nSystemError)
{
    QString text;
    // SQLITE_IOERR_WRITE is 778, and 778 & 0xff is 10, SQLITE_IOERR: the extended codes share the
    // case of their primary code.
    switch (nCode & kPrimaryCodeMask) {
    case SQLITE_NOTADB:
        text = Msg::NotADatabase;
        break;
    case SQLITE_CORRUPT:
        text = Msg::DatabaseCorrupt;
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        text = Msg::DatabaseBusy;
        break;
    case SQLITE_READONLY:
        text = Msg::DatabaseReadOnly;
        break;
    case SQLITE_FULL:
        text = Msg::DiskFull;
        break;
    case SQLITE_CANTOPEN:
        text = Msg::DatabaseCantOpen;
        break;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        text = Msg::DatabaseAccessDenied;
        break;
    case SQLITE_IOERR:
        // SQLite says SQLITE_FULL only for ENOSPC; a quota or a size limit fails the write alike.
        text = IsNoRoom(nSystemError) ? Msg::DiskFull : Msg::DatabaseIoError;
        break;
    case SQLITE_CONSTRAINT:
        // The guard of a closed stocktaking (store/schema.h) says what it refused.
        text = strDetail.contains(QLatin1String(Schema::ClosedMarker))
                   ? QString(Msg::StocktakingClosedStore)
                   : QString(Msg::ConstraintViolated);
        break;
    default: {
        static const QRegularExpression missing(
            QStringLiteral("no such (table|column): ([^\\s]+)"));
        // A missing table or column comes as the general SQLITE_ERROR, so only the text tells it:
        // "no such table: Harok" captures "table" and "Harok".
        const QRegularExpressionMatch m = missing.match(strDetail);
        if (m.hasMatch()) {
            text =
                (m.captured(1) == QLatin1String("table") ? Msg::MissingTable : Msg::MissingColumn)
                    .arg(m.captured(2));
        } else {
            text = Msg::DatabaseError;
        }
    }
    }
    // The exception keeps the extended code, not the masked one.
    return CDaoException(nCode, text, strDetail);
}
