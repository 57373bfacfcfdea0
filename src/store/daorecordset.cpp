/*
 * Runs a query and gives its records one at a time, stepping the prepared statement only as far as
 * a caller asks. Moves merely set m_nPos; FetchTo brings the statement to that index when a value
 * or the end of the records is asked for. MoveLast, Edit and Delete, and Update of a new record
 * once stepping has begun, first read the whole result into m_values and give the statement back,
 * after which reads come from memory. Changes collect in m_editValues between AddNew or Edit and
 * Update, which writes them to the query's single table, finding an edited record by its Id.
 */
#include "store/daorecordset.h"

#include <climits>
#include <cstring>
#include <QRegularExpression>
#include <sqlite3.h>
#include <unordered_map>

#include "res/messages.h"
#include "store/daoexception.h"

// Learnt once per query text and connection: its columns, the table it reads and where Id is.
struct CDaoQueryInfo
{
    struct Column
    {
        QByteArray name;
        // 0 means that the column has no declared type, so ReadColumn goes by each value.
        int type = 0;
    };
    std::vector<Column> columns;
    QByteArray table; // empty when the query cannot be written back
    // -1 when the query does not return Id; its records can then be read but not written.
    int nIdColumn = -1;
    // The write texts by the bit mask of the columns set (see WriteSql). They are mutable because
    // record sets share this object as const and add to it as they write.
    mutable std::unordered_map<quint64, QByteArray> insertSql, updateSql;
};

namespace {

// Maps a declared type to one of the three types by the words in it, whatever their case:
// "smallint" contains INT and is Integer, "DOUBLE" is Figure, and anything unrecognised, such as
// "VARCHAR(50)", is Text. INT is tested first and wins when several words match.
int TypeOfDeclared(const char* decl)
{
    if (!decl)
        return 0; // an expression: typed by its value
    const QByteArray type = QByteArray(decl).toUpper();
    if (type.contains("INT"))
        return CDaoRecordset::Integer;
    if (type.contains("REAL") || type.contains("FLOA") || type.contains("DOUB") ||
        type.contains("SINGLE") || type.contains("NUMERIC"))
        return CDaoRecordset::Figure;
    return CDaoRecordset::Text;
}

// The value in the type the program reads it in; Null reads as 0 or empty text.
QVariant Normalized(int type, const QVariant& value)
{
    switch (type) {
    case CDaoRecordset::Integer:
        return QVariant::fromValue(qint32(value.toLongLong()));
    case CDaoRecordset::Figure:
        return QVariant::fromValue(value.toFloat());
    default:
        return QVariant(value.toString());
    }
}

CDaoException NoCurrentRecord()
{
    return CDaoException(SQLITE_MISUSE, Msg::NoCurrentRecord, QStringLiteral("no current record"));
}

// Tells whether a character next to a digit makes it part of a name or a decimal number. The dot
// counts, so both halves of 1.5 stay in the text, and so do the bytes from 0x80 up, which in UTF-8
// belong to letters beyond ASCII.
bool IsWordChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || uchar(c) >= 0x80;
}

// "select * from Harok where Id=17" becomes "... where Id=?" with 17 bound: the program's
// texts carry their numbers literally, and one prepared statement then serves every number.
QByteArray Parameterize(const QByteArray& sql, QVariantList& params)
{
    QByteArray out;
    out.reserve(sql.size());
    for (int i = 0; i < sql.size();) {
        const char c = sql.at(i);
        // Quoted text and quoted names are copied whole, so digits in them are never replaced. A
        // doubled quote works out by itself: 'a''b' is copied as two quoted pieces in a row.
        // Without a closing quote the rest is copied as it is.
        if (c == '\'' || c == '"') {
            const int end = sql.indexOf(c, i + 1);
            const int stop = end < 0 ? int(sql.size()) : end + 1;
            out += sql.mid(i, stop - i);
            i = stop;
        } else if (c >= '0' && c <= '9' && (i == 0 || !IsWordChar(sql.at(i - 1)))) {
            int j = i;
            while (j < sql.size() && sql.at(j) >= '0' && sql.at(j) <= '9')
                ++j;
            // A number running into a word character (the 1 of 1.5) stays literal, and so does one
            // of more than 18 digits: 18 digits always fit a qint64, 19 may not.
            if ((j < sql.size() && IsWordChar(sql.at(j))) || j - i > 18) {
                out += sql.mid(i, j - i);
            } else {
                params.append(QVariant::fromValue(sql.mid(i, j - i).toLongLong()));
                out += '?';
            }
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

constexpr char DateFormat[] = "yyyy-MM-dd HH:mm:ss";

} // namespace

CDaoRecordset::CDaoRecordset(CDaoDatabase* pDatabase) : m_pDatabase(pDatabase) {}

CDaoRecordset::~CDaoRecordset()
{
    Close();
}

void CDaoRecordset::Open(int, const QString& strSql, int)
{
    // Both int arguments are ignored. The empty list lets OpenStatement take the numbers out of
    // the text.
    OpenStatement(strSql, {});
}

void CDaoRecordset::OpenWithParams(const QString& strSql, const QVariantList& params)
{
    OpenStatement(strSql, params);
}

// Prepares the query, or takes it from the cache, learns its columns the first time and binds the
// parameters. No record is read yet, so an error in stepping shows only at the first move or read.
void CDaoRecordset::OpenStatement(const QString& strSql, QVariantList params)
{
    // Clears everything of the previous query, so a record set can be opened again and again.
    Close();
    m_params = std::move(params);
    // Numbers are taken out only when the caller gave no parameters. Otherwise, in "Id=17 and
    // Kod=?", the 17 would be appended behind the caller's value although its mark comes first,
    // and the two would be bound the wrong way round.
    m_sql = m_params.isEmpty() ? Parameterize(strSql.toUtf8(), m_params) : strSql.toUtf8();
    m_stmt = CDaoStatement(*m_pDatabase, m_sql);
    // The key is the text with its marks, so the queries for Id=17 and Id=18 share one entry.
    m_pInfo = m_pDatabase->FindQueryInfo(m_sql);
    if (!m_pInfo) {
        sqlite3_stmt* const stmt = m_stmt.get();
        auto info = std::make_shared<CDaoQueryInfo>();
        const int count = sqlite3_column_count(stmt);
        info->columns.resize(size_t(count));
        for (int i = 0; i < count; ++i) {
            info->columns[size_t(i)].name = sqlite3_column_name(stmt, i);
            info->columns[size_t(i)].type = TypeOfDeclared(sqlite3_column_decltype(stmt, i));
            // The comparison is exact: a column returned as "id" does not make the query writable.
            if (info->columns[size_t(i)].name == "Id")
                info->nIdColumn = i;
        }
        // A query on one table can be written back through its Id.
        static const QRegularExpression single(
            QStringLiteral(
                "^\\s*select\\s+.+?\\s+from\\s+([A-Za-z_][A-Za-z0-9_]*)\\s*(where|order|$)"),
            QRegularExpression::CaseInsensitiveOption |
                QRegularExpression::DotMatchesEverythingOption);
        // The table name must be followed by where, order or the end of the text. "from Harok,
        // Riadok" does not match, so the table stays empty and RequireWritable refuses changes.
        const QRegularExpressionMatch m = single.match(strSql);
        if (m.hasMatch())
            info->table = m.captured(1).toUtf8();
        m_pDatabase->KeepQueryInfo(m_sql, info);
        m_pInfo = std::move(info);
    }
    m_nColumns = int(m_pInfo->columns.size());
    m_bOpen = true;
    // The set is already marked open here, so a failed binding must close it again before the
    // error goes on.
    try {
        Execute();
    } catch (...) {
        Close();
        throw;
    }
}

// Puts the query back before its first record with its parameters bound. FetchTo and Buffer also
// use it to start over, which is why m_params is kept while the set is open.
void CDaoRecordset::Execute()
{
    sqlite3_stmt* const stmt = m_stmt.get();
    // SQLite refuses to bind to a statement that has been stepped and not reset. The result is not
    // checked because it only repeats the error of the last step.
    sqlite3_reset(stmt);
    for (int i = 0; i < m_params.size(); ++i) {
        const QVariant& value = m_params.at(i);
        int rc;
        if (value.isNull()) {
            // The library numbers its parameters from 1, the list from 0.
            rc = sqlite3_bind_null(stmt, i + 1);
        } else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong) {
            rc = sqlite3_bind_int64(stmt, i + 1, value.toLongLong());
        } else if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
            rc = sqlite3_bind_double(stmt, i + 1, value.toDouble());
        } else {
            const QByteArray text = value.toString().toUtf8();
            // The bytes are gone at the end of this block, before the statement is stepped;
            // SQLITE_TRANSIENT makes SQLite take its own copy.
            rc = sqlite3_bind_text(stmt, i + 1, text.constData(), int(text.size()),
                                   SQLITE_TRANSIENT);
        }
        m_pDatabase->Check(rc);
    }
    // m_nStepped is the index of the record the statement stands on, -1 before the first. m_nSeen
    // is left alone, so the count of records does not drop when the query is run again.
    m_nStepped = -1;
    m_bDone = false;
}

// Gives the statement back and returns every position, buffer and edit to its starting value.
// Changes not yet written by Update are dropped. Closing a closed set does no harm.
void CDaoRecordset::Close() noexcept
{
    m_stmt.Release();
    m_pInfo.reset();
    m_params.clear();
    m_bOpen = false;
    m_nColumns = 0;
    m_nHint = 0;
    m_nPos = 0;
    m_nStepped = -1;
    m_bDone = false;
    m_nSeen = 0;
    m_bBuffered = false;
    m_values.clear();
    m_deleted.clear();
    m_nRows = 0;
    m_editMode = EditMode::None;
    m_editValues.clear();
    m_editSet.clear();
}

bool CDaoRecordset::CanUpdate() const
{
    return m_bOpen && !m_pInfo->table.isEmpty() && m_pInfo->nIdColumn >= 0 &&
           !m_pDatabase->IsReadOnly();
}

// Brings the statement to the record of this index and tells whether there is one. Since SQLite
// only steps forward, going from record 3 to record 1 runs the query again and steps twice.
bool CDaoRecordset::FetchTo(long nIndex)
{
    if (!m_bOpen)
        throw CDaoException(SQLITE_MISUSE, Msg::RecordsNotOpen,
                            QStringLiteral("record set not open"));
    // A deleted record still counts here, which lets MoveNext leave it; RequireCurrent is what
    // refuses to read it.
    if (m_bBuffered)
        return nIndex < m_nRows;
    // Back to an earlier record (or to the last one, once passed): run the query again.
    if (nIndex < m_nStepped || (m_bDone && nIndex <= m_nStepped))
        Execute();
    // At the end m_nStepped stays on the last index and m_bDone is set. With five records it is 4:
    // asking for 5 again answers false at once, while asking for 4 needs a new run because the row
    // has been passed.
    while (m_nStepped < nIndex && !m_bDone) {
        if (m_pDatabase->Check(sqlite3_step(m_stmt.get())) == SQLITE_ROW) {
            ++m_nStepped;
            m_nSeen = std::max(m_nSeen, m_nStepped + 1);
        } else {
            m_bDone = true;
        }
    }
    return m_nStepped == nIndex && !m_bDone;
}

// Reads the whole result into m_values, record after record: column c of record r is at r *
// m_nColumns + c. The records keep their indexes, so m_nPos stays valid.
void CDaoRecordset::Buffer()
{
    if (m_bBuffered)
        return;
    // An earlier attempt that failed midway may have left values here.
    m_values.clear();
    m_nRows = 0;
    if (m_nStepped == 0 && !m_bDone) {
        // Standing on the first record (a query by Id): keep reading from there.
        for (int i = 0; i < m_nColumns; ++i)
            m_values.push_back(ReadColumn(i));
        m_nRows = 1;
    } else {
        Execute(); // nothing written yet: running the query again gives the same records
    }
    while (!m_bDone) {
        if (m_pDatabase->Check(sqlite3_step(m_stmt.get())) == SQLITE_DONE)
            break;
        for (int i = 0; i < m_nColumns; ++i)
            m_values.push_back(ReadColumn(i));
        ++m_nRows;
    }
    // One flag per record. Deleted records are marked and not removed, so the indexes of the
    // others do not shift.
    m_deleted.assign(size_t(m_nRows), false);
    m_nSeen = m_nRows;
    m_bBuffered = true;
    // The statement goes back to the cache: the table may now change under it.
    m_stmt.Release();
}

// Reads a column of the row the statement stands on; the caller must have brought it there. A
// column without a declared type is read by the type of its value, with Null as the integer 0.
QVariant CDaoRecordset::ReadColumn(int i) const
{
    sqlite3_stmt* const stmt = m_stmt.get();
    switch (ColumnType(i)) {
    case Integer:
        return QVariant::fromValue(qint32(sqlite3_column_int64(stmt, i)));
    case Figure:
        return QVariant::fromValue(float(sqlite3_column_double(stmt, i)));
    case Text: {
        // The text is fetched before its length: sqlite3_column_text may convert the value, and
        // sqlite3_column_bytes then measures the converted text. Null gives a null pointer, read
        // as empty text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        return QVariant(text ? QString::fromUtf8(text, sqlite3_column_bytes(stmt, i)) : QString());
    }
    default:
        switch (sqlite3_column_type(stmt, i)) {
        case SQLITE_INTEGER:
            return QVariant::fromValue(qint32(sqlite3_column_int64(stmt, i)));
        case SQLITE_FLOAT:
            return QVariant::fromValue(float(sqlite3_column_double(stmt, i)));
        case SQLITE_NULL:
            return QVariant::fromValue(qint32(0));
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
            return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt, i)));
        }
        }
    }
}

// Until the result is buffered this is the number of records seen so far: a query with 500 records
// answers 1 after the first. After MoveLast it is the full count without the deleted ones.
long CDaoRecordset::GetRecordCount()
{
    // Only ever tested against zero: no need to read past the first record.
    if (m_nSeen == 0 && !m_bBuffered)
        FetchTo(std::max(m_nPos, 0L));
    if (!m_bBuffered)
        return m_nSeen;
    long count = 0;
    for (long i = 0; i < m_nRows; ++i)
        count += m_deleted[size_t(i)] ? 0 : 1;
    return count;
}

// Looks for the record at the current position, so it may step the statement or run the query
// again. After Delete it still answers false, since the position stays on the deleted record until
// MoveNext.
bool CDaoRecordset::IsEOF()
{
    return !FetchTo(m_nPos);
}

// No move goes before the first record, so this is true just when there is no record.
bool CDaoRecordset::IsBOF()
{
    return GetRecordCount() == 0;
}

// Only the position changes; if the statement has gone further, the next read runs the query
// again. With every buffered record deleted, the position ends behind the last one and IsEOF is
// true.
void CDaoRecordset::MoveFirst()
{
    m_editMode = EditMode::None;
    m_nPos = 0;
    while (m_bBuffered && m_nPos < m_nRows && m_deleted[size_t(m_nPos)])
        ++m_nPos;
}

// The last index is known only once everything has been read, hence the buffering. An empty result
// leaves the position at 0, where IsEOF is true.
void CDaoRecordset::MoveLast()
{
    m_editMode = EditMode::None;
    Buffer();
    m_nPos = std::max(m_nRows - 1, 0L);
    while (m_nPos > 0 && m_deleted[size_t(m_nPos)])
        --m_nPos;
}

// Drops an edit not yet written. Moving on from behind the last record is an error, but stepping
// onto that place is not: IsEOF tells it afterwards.
void CDaoRecordset::MoveNext()
{
    m_editMode = EditMode::None;
    if (!FetchTo(m_nPos))
        throw NoCurrentRecord();
    ++m_nPos;
    while (m_bBuffered && m_nPos < m_nRows && m_deleted[size_t(m_nPos)])
        ++m_nPos;
}

void CDaoRecordset::GetFieldInfo(int nIndex, CDaoFieldInfo& info, unsigned long) const
{
    // A closed set has no columns, so any index is refused here before m_pInfo is used.
    if (nIndex < 0 || nIndex >= m_nColumns)
        throw CDaoException(SQLITE_RANGE, Msg::NoSuchField,
                            QStringLiteral("field index %1 out of range").arg(nIndex));
    info.m_strName = QString::fromUtf8(m_pInfo->columns[size_t(nIndex)].name);
    info.m_nType = m_pInfo->columns[size_t(nIndex)].type;
}

bool CDaoRecordset::HasField(const char* name) const
{
    if (!m_bOpen)
        return false;
    for (int k = 0; k < m_nColumns; ++k) {
        const int i = (m_nHint + k) % m_nColumns;
        if (std::strcmp(m_pInfo->columns[size_t(i)].name.constData(), name) == 0)
            return true;
    }
    return false;
}

int CDaoRecordset::ColumnIndex(const char* name) const
{
    if (!m_bOpen)
        throw CDaoException(SQLITE_MISUSE, Msg::RecordsNotOpen,
                            QStringLiteral("record set not open"));
    // Callers read the columns of each record in the same order: try the one after the last.
    for (int k = 0; k < m_nColumns; ++k) {
        // With four columns and the hint at 2 the order is 2, 3, 0, 1: a caller reading in column
        // order finds each name at the first try, and any other order still finds it.
        const int i = (m_nHint + k) % m_nColumns;
        if (std::strcmp(m_pInfo->columns[size_t(i)].name.constData(), name) == 0) {
            m_nHint = i + 1 < m_nColumns ? i + 1 : 0;
            return i;
        }
    }
    throw CDaoException(SQLITE_ERROR, Msg::MissingColumn.arg(QString::fromUtf8(name)),
                        QStringLiteral("no such column: %1").arg(QString::fromUtf8(name)));
}

int CDaoRecordset::ColumnType(int i) const
{
    return m_pInfo->columns[size_t(i)].type;
}

// Once this returns, an unbuffered statement stands on the record at m_nPos, so its columns can be
// read directly. The readers of values rely on that.
void CDaoRecordset::RequireCurrent()
{
    if (!FetchTo(m_nPos) || (m_bBuffered && m_deleted[size_t(m_nPos)]))
        throw NoCurrentRecord();
}

QVariant CDaoRecordset::GetFieldValue(const char* name)
{
    return ValueAt(ColumnIndex(name));
}

int CDaoRecordset::GetInt(const char* name)
{
    return GetIntAt(ColumnIndex(name));
}

float CDaoRecordset::GetFloat(const char* name)
{
    return GetFloatAt(ColumnIndex(name));
}

QString CDaoRecordset::GetText(const char* name)
{
    return GetTextAt(ColumnIndex(name));
}

// Unlike ColumnIndex it answers -1 for a closed set or a missing name, and it leaves the hint as
// it was.
int CDaoRecordset::FieldIndex(const char* name) const
{
    if (!m_bOpen)
        return -1;
    for (int i = 0; i < m_nColumns; ++i) {
        if (std::strcmp(m_pInfo->columns[size_t(i)].name.constData(), name) == 0)
            return i;
    }
    return -1;
}

// A value set since AddNew or Edit comes first. For a new record the other columns read as 0 or
// empty text; for an edited one they come from the record itself. The index must already be valid,
// as ColumnIndex and CheckIndex see to.
QVariant CDaoRecordset::ValueAt(int i)
{
    if (m_editMode != EditMode::None && m_editSet[size_t(i)])
        return Normalized(ColumnType(i), m_editValues[size_t(i)]);
    if (m_editMode == EditMode::AddNew)
        return Normalized(ColumnType(i), QVariant());
    RequireCurrent();
    return m_bBuffered ? Buffered(i) : ReadColumn(i);
}

int CDaoRecordset::GetIntAt(int i)
{
    CheckIndex(i);
    if (m_editMode != EditMode::None || m_bBuffered)
        return ValueAt(i).toInt();
    RequireCurrent();
    // Text goes through QString, so it reads the same before and after buffering: for "12 ks"
    // SQLite would give 12, while toInt gives 0.
    return ColumnType(i) == Text ? ValueAt(i).toInt()
                                 : qint32(sqlite3_column_int64(m_stmt.get(), i));
}

float CDaoRecordset::GetFloatAt(int i)
{
    CheckIndex(i);
    if (m_editMode != EditMode::None || m_bBuffered)
        return ValueAt(i).toFloat();
    RequireCurrent();
    return ColumnType(i) == Text ? ValueAt(i).toFloat()
                                 : float(sqlite3_column_double(m_stmt.get(), i));
}

QString CDaoRecordset::GetTextAt(int i)
{
    CheckIndex(i);
    if (m_editMode != EditMode::None || m_bBuffered)
        return ValueAt(i).toString();
    RequireCurrent();
    if (ColumnType(i) != Text)
        return ReadColumn(i).toString();
    sqlite3_stmt* const stmt = m_stmt.get();
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(stmt, i)) : QString();
}

// Gives the statement standing on the current record for reading its columns directly. Null is no
// error: it means that the set is closed, edited or buffered, so the values must be read through
// the other methods. The record set still owns the statement, and the next fetch moves it.
sqlite3_stmt* CDaoRecordset::CurrentStatement()
{
    if (!m_bOpen || m_editMode != EditMode::None || m_bBuffered)
        return nullptr;
    RequireCurrent();
    return m_stmt.get();
}

void CDaoRecordset::CheckIndex(int i) const
{
    if (!m_bOpen)
        throw CDaoException(SQLITE_MISUSE, Msg::RecordsNotOpen,
                            QStringLiteral("record set not open"));
    if (i < 0 || i >= m_nColumns)
        throw CDaoException(SQLITE_RANGE, Msg::NoSuchField,
                            QStringLiteral("field index %1 out of range").arg(i));
}

QDateTime CDaoRecordset::GetDateTime(const char* name)
{
    const QString text = GetText(name);
    // The program's own form is tried first, then ISO text such as 2024-03-05T07:08:09. Text in
    // neither form gives an invalid QDateTime, not an error.
    QDateTime value = QDateTime::fromString(text, QLatin1String(DateFormat));
    if (!value.isValid())
        value = QDateTime::fromString(text, Qt::ISODate);
    return value;
}

void CDaoRecordset::SetFieldValue(const char* name, const QVariant& value)
{
    if (m_editMode == EditMode::None)
        throw CDaoException(SQLITE_MISUSE, Msg::RecordNotEdited,
                            QStringLiteral("SetFieldValue without AddNew or Edit"));
    const int i = ColumnIndex(name);
    // Stays null for a null value, which Bind writes as NULL. Otherwise it becomes a qint64, a
    // double or a string, the three kinds that Bind tells apart; an int stored here would be bound
    // as text.
    QVariant stored;
    if (!value.isNull()) {
        switch (ColumnType(i)) {
        case Integer:
            stored = QVariant::fromValue(qint64(value.toLongLong()));
            break;
        case Figure:
            // Figures are single precision: what is read back compares exactly.
            stored = QVariant::fromValue(double(value.toFloat()));
            break;
        default:
            stored = value.typeId() == QMetaType::QDateTime
                         ? QVariant(value.toDateTime().toString(QLatin1String(DateFormat)))
                         : QVariant(value.toString());
        }
    }
    m_editValues[size_t(i)] = stored;
    // The flag tells a column set to Null from one not touched: the first is written, the second
    // is left out of the SQL.
    m_editSet[size_t(i)] = true;
}

void CDaoRecordset::SetFieldValue(const char* name, const QDateTime& value)
{
    SetFieldValue(name, QVariant(value.toString(QLatin1String(DateFormat))));
}

void CDaoRecordset::RequireWritable() const
{
    if (!m_bOpen || m_pInfo->table.isEmpty() || m_pInfo->nIdColumn < 0)
        throw CDaoException(SQLITE_MISUSE, Msg::RecordsReadOnly,
                            QStringLiteral("record set is not updatable: ") +
                                QString::fromUtf8(m_sql));
}

// Reads the Id from the buffer, so Buffer must have run before, as it has in Edit and Delete.
qint64 CDaoRecordset::CurrentId()
{
    RequireCurrent();
    return Buffered(m_pInfo->nIdColumn).toLongLong();
}

// Needs no current record and leaves the position where it is. Columns that are not set stay out
// of the INSERT and take the defaults of the table.
void CDaoRecordset::AddNew()
{
    RequireWritable();
    m_editMode = EditMode::AddNew;
    m_editValues.assign(size_t(m_nColumns), QVariant());
    m_editSet.assign(size_t(m_nColumns), false);
}

// The current record is checked before buffering, so an edit without one fails before the whole
// result is read.
void CDaoRecordset::Edit()
{
    RequireWritable();
    RequireCurrent();
    Buffer();
    m_editMode = EditMode::Edit;
    m_editValues.assign(size_t(m_nColumns), QVariant());
    m_editSet.assign(size_t(m_nColumns), false);
}

void CDaoRecordset::Bind(sqlite3_stmt* stmt, int index, const QVariant& value)
{
    int rc;
    if (value.isNull())
        rc = sqlite3_bind_null(stmt, index);
    else if (value.typeId() == QMetaType::LongLong)
        rc = sqlite3_bind_int64(stmt, index, value.toLongLong());
    else if (value.typeId() == QMetaType::Double)
        rc = sqlite3_bind_double(stmt, index, value.toDouble());
    else {
        const QByteArray text = value.toString().toUtf8();
        rc = sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    m_pDatabase->Check(rc);
}

// Builds the INSERT or UPDATE for the columns in set, with the marks in the same order in which
// Update binds the values. The text is kept with the query, so later records changing the same
// columns reuse it and its prepared statement.
QByteArray CDaoRecordset::WriteSql(const std::vector<int>& set) const
{
    // Columns 1 and 3 give binary 1010, that is 10. Only 64 columns fit; a wider query is not
    // cached, because two different sets could then share a mask.
    quint64 mask = 0;
    for (int i : set)
        mask |= i < 64 ? quint64(1) << i : 0;
    auto& cache = m_editMode == EditMode::AddNew ? m_pInfo->insertSql : m_pInfo->updateSql;
    const bool bCacheable = m_nColumns <= 64;
    if (bCacheable) {
        const auto it = cache.find(mask);
        if (it != cache.end())
            return it->second;
    }
    const QByteArray& table = m_pInfo->table;
    QByteArray sql;
    if (m_editMode == EditMode::AddNew) {
        // An INSERT with an empty list of columns is no valid SQL.
        if (set.empty()) {
            sql = "INSERT INTO " + table + " DEFAULT VALUES";
        } else {
            QByteArray names, marks;
            for (int i : set) {
                names += (names.isEmpty() ? "" : ",") + m_pInfo->columns[size_t(i)].name;
                marks += marks.isEmpty() ? "?" : ",?";
            }
            sql = "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
        }
    } else {
        QByteArray assignments;
        for (int i : set)
            assignments +=
                (assignments.isEmpty() ? "" : ",") + m_pInfo->columns[size_t(i)].name + "=?";
        sql = "UPDATE " + table + " SET " + assignments + " WHERE Id=?";
    }
    if (bCacheable)
        cache.emplace(mask, sql);
    return sql;
}

void CDaoRecordset::Update()
{
    if (m_editMode == EditMode::None)
        throw CDaoException(SQLITE_MISUSE, Msg::RecordNotEdited,
                            QStringLiteral("Update without AddNew or Edit"));
    std::vector<int> set;
    for (int i = 0; i < m_nColumns; ++i) {
        if (m_editSet[size_t(i)])
            set.push_back(i);
    }
    // Nothing was set, and an UPDATE without assignments would be no valid SQL.
    if (m_editMode == EditMode::Edit && set.empty()) {
        m_editMode = EditMode::None;
        return;
    }
    // A statement still stepping through the table would see the new record or the change.
    if (m_editMode == EditMode::AddNew && m_stmt && m_nStepped >= 0)
        Buffer();
    {
        // If writing fails, the edit mode and the values set are still there, because they change
        // only after this block.
        const CDaoStatement stmt(*m_pDatabase, WriteSql(set));
        int index = 1;
        for (int i : set)
            Bind(stmt.get(), index++, m_editValues[size_t(i)]);
        // The Id follows the values: with two columns set they are parameters 1 and 2 and the Id
        // is 3. It comes from the buffer, which still holds the old one even when Id itself is
        // being changed.
        if (m_editMode == EditMode::Edit)
            m_pDatabase->Check(sqlite3_bind_int64(stmt.get(), index, CurrentId()));
        m_pDatabase->Check(sqlite3_step(stmt.get()));
    }
    if (m_editMode == EditMode::AddNew) {
        // Taken right after the step, since another insert on this connection would replace it.
        // The new record is not added to the buffer.
        m_nLastInsertId = sqlite3_last_insert_rowid(m_pDatabase->Handle());
    } else {
        // The buffer follows only once the write has succeeded. Record 2 of a query with 5 columns
        // has its column 3 at 2 * 5 + 3 = 13.
        for (int i : set)
            m_values[size_t(m_nPos * m_nColumns + i)] =
                Normalized(ColumnType(i), m_editValues[size_t(i)]);
    }
    m_editMode = EditMode::None;
}

// Buffers first, so that no statement is still reading the table when the record goes, and so that
// CurrentId can take the Id from memory.
void CDaoRecordset::Delete()
{
    RequireWritable();
    RequireCurrent();
    Buffer();
    {
        const CDaoStatement stmt(*m_pDatabase, "DELETE FROM " + m_pInfo->table + " WHERE Id=?");
        m_pDatabase->Check(sqlite3_bind_int64(stmt.get(), 1, CurrentId()));
        m_pDatabase->Check(sqlite3_step(stmt.get()));
    }
    // Set only after the library has deleted the record. Its values stay in the buffer, but
    // reading them now raises an error until the position moves on.
    m_deleted[size_t(m_nPos)] = true;
    m_editMode = EditMode::None;
}
