// The connection to one database file: opened exclusively with its key, SQL executed through
// it, prepared statements cached, and transactions nested as savepoints. Records are read and
// written through CDaoRecordset; CDaoTransaction makes a command all-or-nothing.
#pragma once

#include <memory>
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct CDaoQueryInfo;

class CDaoStatement;
class CHeldFile;

class CDaoDatabase
{
public:
    // Owning handles of the library's objects. Their deleters never throw.
    struct ConnectionDeleter
    {
        void operator()(sqlite3* db) const noexcept;
    };
    using ConnectionPtr = std::unique_ptr<sqlite3, ConnectionDeleter>;
    struct StatementDeleter
    {
        void operator()(sqlite3_stmt* stmt) const noexcept;
    };
    using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    CDaoDatabase();
    ~CDaoDatabase();
    CDaoDatabase(const CDaoDatabase&) = delete;
    CDaoDatabase& operator=(const CDaoDatabase&) = delete;

    // What a path names, found before anything opens it: only a regular file is tried.
    enum class PathKind
    {
        File,
        Missing,
        LinkLoop,
        Directory,
        Special, // FIFO, socket or device: opening one could wait forever
    };
    static PathKind KindOfPath(const QString& strPath);
    // The message for a link loop or a special file (the same wherever a path is refused).
    static QString PathRefusal(const QString& strPath, PathKind kind);

    // Opens an existing file; never creates one, and writes nothing to a file that has not
    // proved to be a keyed database of this program. bExclusive keeps every other process out
    // while the file is open. strConnect is ";pwd=" followed by the password. A file in a
    // folder that cannot be written opens read-only: SQLite needs the folder for its journal.
    // A failed opening leaves the database closed.
    void Open(const QString& strPath, bool bExclusive, bool bReadOnly, const QString& strConnect);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    QString GetName() const { return m_strPath; }
    // The file could not be opened for writing (read-only file or no right to write).
    bool IsReadOnly() const;

    // The columns of a table of the schema (none when there is no such table).
    QStringList Columns(const char* table);
    // Whether the file has a trigger of the schema by this name.
    bool HasTrigger(const char* name);
    // Whether every page of the file reads back whole (no page damaged or changed).
    bool IsWhole();

    // Executes one statement; an error is raised, never ignored (dbFailOnError).
    void Execute(const QString& strSql);

    // Nested transactions: the outermost level is a real transaction, inner ones savepoints.
    void BeginTrans();
    void CommitTrans();
    void Rollback() noexcept;
    int TransactionDepth() const { return m_nTransDepth; }

    // Creates a new file with the given key (used only for creating databases).
    static void CreateFile(const QString& strPath, const QString& strPassword,
                           const std::vector<QString>& statements);

    // Makes a new file as CreateFile does and keeps it open here, exclusively and keyed once,
    // inside the transaction of the statements: for a file filled before anyone sees it. The
    // caller commits (CommitTrans) and closes it, or removes the file.
    void CreateOpen(const QString& strPath, const QString& strPassword,
                    const std::vector<QString>& statements);

    // For the record store's own use.
    sqlite3* Handle() const { return m_db.get(); }
    // What the record set learnt about a query text once (columns, table), kept with the
    // prepared statements and dropped with them.
    std::shared_ptr<const CDaoQueryInfo> FindQueryInfo(const QByteArray& sql) const;
    void KeepQueryInfo(const QByteArray& sql, std::shared_ptr<const CDaoQueryInfo> info);
    // The one test of a library call's result: a success (done, a row, or plain success) is
    // returned, anything else raised as CDaoException with the connection's message.
    int Check(int rc) const;
    // The connect text of a password, and back: everything after ";pwd=" is the password,
    // whatever characters it holds.
    static QString ConnectText(const QString& strPassword);
    static QString PasswordOf(const QString& strConnect);
    // Whether another connection (of this or another process) holds the file locked. A file
    // that is no database, or missing, is not in use.
    static bool IsInUse(const QString& strPath);
    // Exchanges the connections of two databases (statements and all).
    void Swap(CDaoDatabase& other) noexcept;

private:
    friend class CDaoStatement;

    // The cache's idle statement of the text, or a newly prepared one; given back (reset)
    // when the CDaoStatement that holds it ends.
    StatementPtr AcquireStatement(const QByteArray& sql);
    void ReleaseStatement(const QByteArray& sql, StatementPtr stmt) noexcept;
    // A new file's path must be free and its folder there.
    static void RefuseNewPath(const QString& strPath);
    void OpenFile(const QString& strPath, int flags, bool bExclusive, const QString& strConnect);
    [[noreturn]] void Throw(int rc) const;
    void ExecRaw(const char* sql);
    // The one integer a query returns.
    int QueryCount(const QByteArray& sql);
    void ClearCache() noexcept;

    ConnectionPtr m_db;
    QString m_strPath;
    // The open file, so that no output of the program is written over it.
    std::unique_ptr<CHeldFile> m_pHeld;
    int m_nTransDepth = 0;

    // Per SQL text: its idle prepared statements and what is known about the query.
    struct CacheEntry
    {
        std::vector<StatementPtr> idle;
        std::shared_ptr<const CDaoQueryInfo> info;
    };
    struct Hash
    {
        size_t operator()(const QByteArray& key) const noexcept { return qHash(key); }
    };
    std::unordered_map<QByteArray, CacheEntry, Hash> m_cache;
    int m_nIdle = 0;
};

// A prepared statement in use: taken from the connection's cache and given back to it when the
// guard ends, also when an error leaves the scope. Movable, so a record set can hold one.
class CDaoStatement
{
public:
    CDaoStatement() = default;
    CDaoStatement(CDaoDatabase& database, const QByteArray& sql)
        : m_pDatabase(&database), m_sql(sql), m_stmt(database.AcquireStatement(sql))
    {
    }
    ~CDaoStatement() { Release(); }
    CDaoStatement(CDaoStatement&& other) noexcept = default;
    CDaoStatement& operator=(CDaoStatement&& other) noexcept
    {
        if (this != &other) {
            Release();
            m_pDatabase = other.m_pDatabase;
            m_sql = std::move(other.m_sql);
            m_stmt = std::move(other.m_stmt);
        }
        return *this;
    }

    sqlite3_stmt* get() const { return m_stmt.get(); }
    explicit operator bool() const { return m_stmt != nullptr; }
    // Gives the statement back to the cache now.
    void Release() noexcept
    {
        if (m_stmt)
            m_pDatabase->ReleaseStatement(m_sql, std::move(m_stmt));
    }

private:
    CDaoDatabase* m_pDatabase = nullptr;
    QByteArray m_sql;
    CDaoDatabase::StatementPtr m_stmt;
};
