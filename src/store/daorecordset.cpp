#include "daorecordset.h"

#include <QRegularExpression>
#include <cstring>
#include <sqlite3.h>

#include "daoexception.h"

namespace {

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
    return CDaoException(SQLITE_MISUSE, QStringLiteral("Žiadny aktuálny záznam."),
                         QStringLiteral("no current record"));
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
    OpenStatement(strSql, nullptr);
}

void CDaoRecordset::OpenWithParams(const QString& strSql, const QVariantList& params)
{
    OpenStatement(strSql, &params);
}

void CDaoRecordset::OpenStatement(const QString& strSql, const QVariantList* params)
{
    Close();
    m_sql = strSql.toUtf8();
    m_stmt = m_pDatabase->AcquireStatement(m_sql);
    if (params) {
        for (int i = 0; i < params->size(); ++i) {
            const QVariant& value = params->at(i);
            int rc;
            if (value.isNull()) {
                rc = sqlite3_bind_null(m_stmt, i + 1);
            } else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong) {
                rc = sqlite3_bind_int64(m_stmt, i + 1, value.toLongLong());
            } else if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
                rc = sqlite3_bind_double(m_stmt, i + 1, value.toDouble());
            } else {
                const QByteArray text = value.toString().toUtf8();
                rc = sqlite3_bind_text(m_stmt, i + 1, text.constData(), int(text.size()),
                                       SQLITE_TRANSIENT);
            }
            if (rc != SQLITE_OK) {
                m_pDatabase->ReleaseStatement(m_sql, m_stmt);
                m_stmt = nullptr;
                m_pDatabase->Throw(rc);
            }
        }
    }
    const int count = sqlite3_column_count(m_stmt);
    m_columns.resize(size_t(count));
    m_nIdColumn = -1;
    for (int i = 0; i < count; ++i) {
        m_columns[size_t(i)].name = sqlite3_column_name(m_stmt, i);
        m_columns[size_t(i)].type = TypeOfDeclared(sqlite3_column_decltype(m_stmt, i));
        if (m_columns[size_t(i)].name == "Id")
            m_nIdColumn = i;
    }
    // A query on one table can be written back through its Id.
    static const QRegularExpression single(
        QStringLiteral("^\\s*select\\s+.+?\\s+from\\s+([A-Za-z_][A-Za-z0-9_]*)\\s*(where|order|$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = single.match(strSql);
    m_strTable = m.hasMatch() ? m.captured(1) : QString();
    m_bOpen = true;
}

void CDaoRecordset::Close() noexcept
{
    if (m_stmt) {
        m_pDatabase->ReleaseStatement(m_sql, m_stmt);
        m_stmt = nullptr;
    }
    m_bOpen = false;
    m_bDone = false;
    m_rows.clear();
    m_deleted.clear();
    m_columns.clear();
    m_nPos = 0;
    m_nIdColumn = -1;
    m_nHint = 0;
    m_editMode = EditMode::None;
    m_editValues.clear();
    m_editSet.clear();
}

bool CDaoRecordset::CanUpdate() const
{
    return m_bOpen && !m_strTable.isEmpty() && m_nIdColumn >= 0 && !m_pDatabase->IsReadOnly();
}

bool CDaoRecordset::FetchTo(long nIndex)
{
    if (!m_bOpen)
        throw CDaoException(SQLITE_MISUSE, QStringLiteral("Záznamy nie sú otvorené."),
                            QStringLiteral("record set not open"));
    while (long(m_rows.size()) <= nIndex && !m_bDone) {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW) {
            std::vector<QVariant> row;
            row.reserve(m_columns.size());
            for (int i = 0; i < int(m_columns.size()); ++i)
                row.push_back(ReadColumn(i));
            m_rows.push_back(std::move(row));
            m_deleted.push_back(false);
        } else if (rc == SQLITE_DONE) {
            m_bDone = true;
            m_pDatabase->ReleaseStatement(m_sql, m_stmt);
            m_stmt = nullptr;
        } else {
            m_pDatabase->Throw(rc);
        }
    }
    return nIndex < long(m_rows.size());
}

void CDaoRecordset::FetchAll()
{
    FetchTo(LONG_MAX - 1);
}

QVariant CDaoRecordset::ReadColumn(int i) const
{
    switch (m_columns[size_t(i)].type) {
    case Integer:
        return QVariant::fromValue(qint32(sqlite3_column_int64(m_stmt, i)));
    case Figure:
        return QVariant::fromValue(float(sqlite3_column_double(m_stmt, i)));
    case Text: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
        return QVariant(text ? QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, i))
                             : QString());
    }
    default:
        switch (sqlite3_column_type(m_stmt, i)) {
        case SQLITE_INTEGER:
            return QVariant::fromValue(qint32(sqlite3_column_int64(m_stmt, i)));
        case SQLITE_FLOAT:
            return QVariant::fromValue(float(sqlite3_column_double(m_stmt, i)));
        case SQLITE_NULL:
            return QVariant::fromValue(qint32(0));
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
            return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, i)));
        }
        }
    }
}

long CDaoRecordset::GetRecordCount()
{
    long count = 0;
    for (long i = 0;; ++i) {
        if (!FetchTo(i))
            break;
        if (!m_deleted[size_t(i)] && ++count > 0 && !m_bDone)
            break; // only ever tested against zero: no need to read further
    }
    return count;
}

bool CDaoRecordset::IsEOF()
{
    return !FetchTo(m_nPos);
}

bool CDaoRecordset::IsBOF()
{
    return m_nPos < 0 || GetRecordCount() == 0;
}

void CDaoRecordset::MoveFirst()
{
    m_editMode = EditMode::None;
    m_nPos = 0;
    while (FetchTo(m_nPos) && m_deleted[size_t(m_nPos)])
        ++m_nPos;
}

void CDaoRecordset::MoveLast()
{
    m_editMode = EditMode::None;
    FetchAll();
    m_nPos = long(m_rows.size()) - 1;
    while (m_nPos > 0 && m_deleted[size_t(m_nPos)])
        --m_nPos;
    if (m_nPos < 0)
        m_nPos = 0;
}

void CDaoRecordset::MoveNext()
{
    m_editMode = EditMode::None;
    if (!FetchTo(m_nPos))
        throw NoCurrentRecord();
    ++m_nPos;
    while (FetchTo(m_nPos) && m_deleted[size_t(m_nPos)])
        ++m_nPos;
}

void CDaoRecordset::GetFieldInfo(int nIndex, CDaoFieldInfo& info, unsigned long) const
{
    if (nIndex < 0 || nIndex >= int(m_columns.size()))
        throw CDaoException(SQLITE_RANGE, QStringLiteral("Stĺpec neexistuje."),
                            QStringLiteral("field index %1 out of range").arg(nIndex));
    info.m_strName = QString::fromUtf8(m_columns[size_t(nIndex)].name);
    info.m_nType = m_columns[size_t(nIndex)].type;
}

int CDaoRecordset::ColumnIndex(const char* name) const
{
    // Callers read the columns of each record in the same order: try the one after the last.
    const int count = int(m_columns.size());
    for (int k = 0; k < count; ++k) {
        const int i = (m_nHint + k) % count;
        if (std::strcmp(m_columns[size_t(i)].name.constData(), name) == 0) {
            m_nHint = i + 1 < count ? i + 1 : 0;
            return i;
        }
    }
    throw CDaoException(SQLITE_ERROR,
                        QStringLiteral("V databáze chýba stĺpec %1.").arg(QString::fromUtf8(name)),
                        QStringLiteral("no such column: %1").arg(QString::fromUtf8(name)));
}

void CDaoRecordset::RequireCurrent()
{
    if (!FetchTo(m_nPos) || m_deleted[size_t(m_nPos)])
        throw NoCurrentRecord();
}

QVariant CDaoRecordset::GetFieldValue(const char* name)
{
    const int i = ColumnIndex(name);
    if (m_editMode != EditMode::None && m_editSet[size_t(i)])
        return Normalized(m_columns[size_t(i)].type, m_editValues[size_t(i)]);
    if (m_editMode == EditMode::AddNew)
        return Normalized(m_columns[size_t(i)].type, QVariant());
    RequireCurrent();
    return m_rows[size_t(m_nPos)][size_t(i)];
}

QDateTime CDaoRecordset::GetDateTime(const char* name)
{
    const QString text = GetText(name);
    QDateTime value = QDateTime::fromString(text, QLatin1String(DateFormat));
    if (!value.isValid())
        value = QDateTime::fromString(text, Qt::ISODate);
    return value;
}

void CDaoRecordset::SetFieldValue(const char* name, const QVariant& value)
{
    if (m_editMode == EditMode::None)
        throw CDaoException(SQLITE_MISUSE, QStringLiteral("Záznam nie je otvorený na úpravu."),
                            QStringLiteral("SetFieldValue without AddNew or Edit"));
    const int i = ColumnIndex(name);
    QVariant stored;
    if (!value.isNull() || value.typeId() == QMetaType::QString) {
        switch (m_columns[size_t(i)].type) {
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
    m_editSet[size_t(i)] = true;
}

void CDaoRecordset::SetFieldValue(const char* name, const QDateTime& value)
{
    SetFieldValue(name, QVariant(value.toString(QLatin1String(DateFormat))));
}

void CDaoRecordset::RequireWritable() const
{
    if (!m_bOpen || m_strTable.isEmpty() || m_nIdColumn < 0)
        throw CDaoException(SQLITE_MISUSE, QStringLiteral("Tieto záznamy nemožno meniť."),
                            QStringLiteral("record set is not updatable: ") +
                                QString::fromUtf8(m_sql));
}

void CDaoRecordset::BeginWrite()
{
    // Fix the records of the query before the table changes under a statement still
    // stepping: a visit then sees each record once, whatever the writes do to the order.
    if (m_stmt && !m_rows.empty())
        FetchAll();
}

void CDaoRecordset::AddNew()
{
    RequireWritable();
    m_editMode = EditMode::AddNew;
    m_editValues.assign(m_columns.size(), QVariant());
    m_editSet.assign(m_columns.size(), false);
}

void CDaoRecordset::Edit()
{
    RequireWritable();
    RequireCurrent();
    m_editMode = EditMode::Edit;
    m_editValues.assign(m_columns.size(), QVariant());
    m_editSet.assign(m_columns.size(), false);
}

void CDaoRecordset::Bind(sqlite3_stmt* stmt, int index, const QVariant& value)
{
    int rc;
    if (value.isNull() && value.typeId() != QMetaType::QString)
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

void CDaoRecordset::Update()
{
    if (m_editMode == EditMode::None)
        throw CDaoException(SQLITE_MISUSE, QStringLiteral("Záznam nie je otvorený na úpravu."),
                            QStringLiteral("Update without AddNew or Edit"));
    BeginWrite();
    QByteArray sql;
    std::vector<int> set;
    for (int i = 0; i < int(m_columns.size()); ++i) {
        if (m_editSet[size_t(i)])
            set.push_back(i);
    }
    const QByteArray table = m_strTable.toUtf8();
    if (m_editMode == EditMode::AddNew) {
        if (set.empty()) {
            sql = "INSERT INTO " + table + " DEFAULT VALUES";
        } else {
            QByteArray names, marks;
            for (int i : set) {
                names += (names.isEmpty() ? "" : ",") + m_columns[size_t(i)].name;
                marks += marks.isEmpty() ? "?" : ",?";
            }
            sql = "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
        }
    } else {
        if (set.empty()) {
            m_editMode = EditMode::None;
            return;
        }
        QByteArray assignments;
        for (int i : set)
            assignments += (assignments.isEmpty() ? "" : ",") + m_columns[size_t(i)].name + "=?";
        sql = "UPDATE " + table + " SET " + assignments + " WHERE Id=?";
    }

    sqlite3_stmt* stmt = m_pDatabase->AcquireStatement(sql);
    try {
        int index = 1;
        for (int i : set)
            Bind(stmt, index++, m_editValues[size_t(i)]);
        if (m_editMode == EditMode::Edit)
            m_pDatabase->Check(sqlite3_bind_int64(
                stmt, index, m_rows[size_t(m_nPos)][size_t(m_nIdColumn)].toLongLong()));
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE)
            m_pDatabase->Throw(rc);
    } catch (...) {
        m_pDatabase->ReleaseStatement(sql, stmt);
        throw;
    }
    m_pDatabase->ReleaseStatement(sql, stmt);

    if (m_editMode == EditMode::AddNew) {
        m_nLastInsertId = sqlite3_last_insert_rowid(m_pDatabase->Handle());
    } else {
        auto& row = m_rows[size_t(m_nPos)];
        for (int i : set)
            row[size_t(i)] = Normalized(m_columns[size_t(i)].type, m_editValues[size_t(i)]);
    }
    m_editMode = EditMode::None;
}

void CDaoRecordset::Delete()
{
    RequireWritable();
    RequireCurrent();
    BeginWrite();
    static const QByteArray prefix = "DELETE FROM ";
    const QByteArray sql = prefix + m_strTable.toUtf8() + " WHERE Id=?";
    sqlite3_stmt* stmt = m_pDatabase->AcquireStatement(sql);
    int rc = sqlite3_bind_int64(stmt, 1, m_rows[size_t(m_nPos)][size_t(m_nIdColumn)].toLongLong());
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    m_pDatabase->ReleaseStatement(sql, stmt);
    if (rc != SQLITE_DONE)
        m_pDatabase->Throw(rc);
    m_deleted[size_t(m_nPos)] = true;
    m_editMode = EditMode::None;
}
