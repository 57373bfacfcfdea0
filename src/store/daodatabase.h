// The connection to one database file: opened exclusively with its key, SQL executed through
// it, prepared statements cached, and transactions nested as savepoints. Records are read and
// written through CDaoRecordset; CDaoTransaction makes a command all-or-nothing.
#pragma once

#include <memory>
#include <QByteArray>
#include <QHash>
#include <QString>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct CDaoQueryInfo;

class CDaoDatabase
{
public:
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
    void Open(const QString& strPath, bool bExclusive, bool bReadOnly, const QString& strConnect);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    QString GetName() const { return m_strPath; }
    // The file could not be opened for writing (read-only file or no right to write).
    bool IsReadOnly() const;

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

    // For the record store's own use.
    sqlite3* Handle() const { return m_db; }
    sqlite3_stmt* AcquireStatement(const QByteArray& sql);
    void ReleaseStatement(const QByteArray& sql, sqlite3_stmt* stmt) noexcept;
    // What the record set learnt about a query text once (columns, table), kept with the
    // prepared statements and dropped with them.
    std::shared_ptr<const CDaoQueryInfo> FindQueryInfo(const QByteArray& sql) const;
    void KeepQueryInfo(const QByteArray& sql, std::shared_ptr<const CDaoQueryInfo> info);
    [[noreturn]] void Throw(int rc) const;
    void Check(int rc) const
    {
        if (rc != 0 && rc != 100 && rc != 101) // SQLITE_OK, SQLITE_ROW, SQLITE_DONE
            Throw(rc);
    }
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
    struct StmtDeleter
    {
        void operator()(sqlite3_stmt* stmt) const noexcept;
    };
    using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtDeleter>;

    void ExecRaw(const char* sql);
    // The one integer a query returns.
    int QueryCount(const QByteArray& sql);

    sqlite3* m_db = nullptr;
    QString m_strPath;
    int m_nTransDepth = 0;
    void ClearCache() noexcept;

    // Per SQL text: its idle prepared statements and what is known about the query.
    struct CacheEntry
    {
        std::vector<StmtPtr> idle;
        std::shared_ptr<const CDaoQueryInfo> info;
    };
    struct Hash
    {
        size_t operator()(const QByteArray& key) const noexcept { return qHash(key); }
    };
    std::unordered_map<QByteArray, CacheEntry, Hash> m_cache;
    int m_nIdle = 0;
};
