// An updatable cursor over the records of one query on one table. Opening costs nothing: a
// record set that is only read forward reads each value straight from the statement, so
// "select * from Harok" followed by AddNew/Update reads no row, and a sheet is read at the cost
// of the query itself. Before the first write (and for MoveLast) the records of the query are
// fixed in memory, so a visit sees what the query returned when it was opened, whatever the
// writes do to the order. Null reads as 0 or empty text; values are written in the column's
// type (figures as single precision).
#pragma once

#include <memory>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <vector>

#include "store/daodatabase.h"

inline constexpr int dbOpenDynaset = 2;
inline constexpr int AFX_DAO_USE_DEFAULT_TYPE = -1;
inline constexpr unsigned long AFX_DAO_PRIMARY_INFO = 1;

struct CDaoFieldInfo
{
    QString m_strName;
    int m_nType = 0; // one of CDaoRecordset::FieldType
};

class CDaoRecordset
{
public:
    enum FieldType
    {
        Integer = 1,
        Figure = 2,
        Text = 3
    };

    explicit CDaoRecordset(CDaoDatabase* pDatabase);
    ~CDaoRecordset();
    CDaoRecordset(const CDaoRecordset&) = delete;
    CDaoRecordset& operator=(const CDaoRecordset&) = delete;

    CDaoDatabase* Database() const { return m_pDatabase; }

    void Open(int nOpenType, const QString& strSql, int nOptions = 0);
    void Open(const QString& strSql) { Open(AFX_DAO_USE_DEFAULT_TYPE, strSql); }
    // A query whose values are bound as parameters, in order (the search by name).
    void OpenWithParams(const QString& strSql, const QVariantList& params);
    void Close() noexcept;
    bool IsOpen() const { return m_bOpen; }

    bool CanUpdate() const;
    // Zero exactly when the query returned no record.
    long GetRecordCount();
    bool IsBOF();
    bool IsEOF();
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    long GetAbsolutePosition() const { return m_nPos; }

    short GetFieldCount() const { return short(m_nColumns); }
    void GetFieldInfo(int nIndex, CDaoFieldInfo& info,
                      unsigned long dwInfoOptions = AFX_DAO_PRIMARY_INFO) const;
    // Whether the query has a column of this name (false while the set is not open).
    bool HasField(const char* name) const;

    // Value of the current record (or of the record being added or edited), in the column's
    // type: qint32, float or QString; a Null reads as 0 or empty text.
    QVariant GetFieldValue(const char* name);
    QVariant GetFieldValue(const QString& name) { return GetFieldValue(name.toUtf8().constData()); }
    int GetInt(const char* name);
    float GetFloat(const char* name);
    QString GetText(const char* name);
    // The same by the column's position in the query (FieldIndex: -1 when it has none), for
    // reading many records without looking their names up.
    int FieldIndex(const char* name) const;
    int GetIntAt(int i);
    float GetFloatAt(int i);
    QString GetTextAt(int i);
    // The statement standing on the current record when it is read forward as it is (no record
    // buffered or being edited), for reading many columns of it at once, each in the type of
    // its declaration (GetFieldInfo); valid until the set moves. Null otherwise: read it by the
    // getters then.
    sqlite3_stmt* CurrentStatement();
    // A date column: 'YYYY-MM-DD HH:MM:SS' in local time; invalid when Null or unreadable.
    QDateTime GetDateTime(const char* name);

    void SetFieldValue(const char* name, const QVariant& value);
    void SetFieldValue(const char* name, const QDateTime& value);
    void SetFieldValue(const char* name, const char* text)
    {
        SetFieldValue(name, QVariant(QString::fromUtf8(text)));
    }

    void AddNew();
    void Edit();
    void Update();
    void Delete();
    // The Id given to the record stored by the last AddNew ... Update.
    qint64 LastInsertedId() const { return m_nLastInsertId; }

private:
    enum class EditMode
    {
        None,
        AddNew,
        Edit
    };

    void OpenStatement(const QString& strSql, QVariantList params);
    void Execute();
    bool FetchTo(long nIndex); // false when the query has no record nIndex
    void Buffer();             // fixes every record of the query in m_values
    void RequireCurrent();
    int ColumnIndex(const char* name) const;
    void CheckIndex(int i) const;
    // The value of column i as GetFieldValue gives it.
    QVariant ValueAt(int i);
    int ColumnType(int i) const;
    QVariant ReadColumn(int i) const;
    const QVariant& Buffered(int i) const { return m_values[size_t(m_nPos * m_nColumns + i)]; }
    qint64 CurrentId();
    void RequireWritable() const;
    QByteArray WriteSql(const std::vector<int>& set) const;
    void Bind(sqlite3_stmt* stmt, int index, const QVariant& value);

    CDaoDatabase* m_pDatabase;
    QByteArray m_sql; // the text prepared: integer literals made parameters
    QVariantList m_params;
    CDaoStatement m_stmt;                         // while the query is read forward
    std::shared_ptr<const CDaoQueryInfo> m_pInfo; // columns and table of the query
    int m_nColumns = 0;
    bool m_bOpen = false;
    mutable int m_nHint = 0; // column after the last one looked up
    long m_nPos = 0;         // current record
    // Reading forward: the statement stands on record m_nStepped (-1 before the first step).
    long m_nStepped = -1;
    bool m_bDone = false; // the statement returned its last record
    long m_nSeen = 0;     // records known to exist
    // After the first write or MoveLast: every record of the query, m_nColumns values each.
    bool m_bBuffered = false;
    std::vector<QVariant> m_values;
    std::vector<bool> m_deleted;
    long m_nRows = 0;
    EditMode m_editMode = EditMode::None;
    std::vector<QVariant> m_editValues;
    std::vector<bool> m_editSet;
    qint64 m_nLastInsertId = 0;
};
