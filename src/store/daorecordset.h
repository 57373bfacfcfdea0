// An updatable cursor over the records of one query on one table. Opening costs nothing; rows
// are read from the statement as the cursor needs them, so "select * from Harok" followed by
// AddNew/Update reads no row. Before the first write every remaining row of the query is
// fetched, so the records visited are those the query returned when it was opened, whatever
// the writes change. Null reads as 0 or empty text; values are written in the column's type
// (figures as single precision).
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <vector>

#include "daodatabase.h"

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
    enum FieldType { Integer = 1, Figure = 2, Text = 3 };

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

    short GetFieldCount() const { return short(m_columns.size()); }
    void GetFieldInfo(int nIndex, CDaoFieldInfo& info,
                      unsigned long dwInfoOptions = AFX_DAO_PRIMARY_INFO) const;

    // Value of the current record (or of the record being added or edited), in the column's
    // type: qint32, float or QString; a Null reads as 0 or empty text.
    QVariant GetFieldValue(const char* name);
    QVariant GetFieldValue(const QString& name) { return GetFieldValue(name.toUtf8().constData()); }
    int GetInt(const char* name) { return GetFieldValue(name).toInt(); }
    float GetFloat(const char* name) { return GetFieldValue(name).toFloat(); }
    QString GetText(const char* name) { return GetFieldValue(name).toString(); }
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
    struct Column
    {
        QByteArray name;
        int type = Text;
    };
    enum class EditMode { None, AddNew, Edit };

    void OpenStatement(const QString& strSql, const QVariantList* params);
    bool FetchTo(long nIndex); // reads rows until nIndex is buffered; false when past the end
    void FetchAll();
    void RequireCurrent();
    int ColumnIndex(const char* name) const;
    QVariant ReadColumn(int i) const;
    void RequireWritable() const;
    void BeginWrite();
    void Bind(sqlite3_stmt* stmt, int index, const QVariant& value);

    CDaoDatabase* m_pDatabase;
    QByteArray m_sql;
    sqlite3_stmt* m_stmt = nullptr;
    bool m_bOpen = false;
    bool m_bDone = false;                      // the statement returned its last row
    QString m_strTable;                        // table the query reads, empty when not updatable
    std::vector<Column> m_columns;             // columns of the query
    mutable int m_nHint = 0;                   // column after the last one looked up
    std::vector<std::vector<QVariant>> m_rows; // rows read so far
    std::vector<bool> m_deleted;
    long m_nPos = 0;
    int m_nIdColumn = -1;
    EditMode m_editMode = EditMode::None;
    std::vector<QVariant> m_editValues;
    std::vector<bool> m_editSet;
    qint64 m_nLastInsertId = 0;
};
