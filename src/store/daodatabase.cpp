#include "store/daodatabase.h"

#include <cerrno>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <sys/stat.h>

#include "sheet/sheetrules.h"
#include "store/daoexception.h"
#include "store/schema.h"

namespace {

// Literal prefix match (FoldForSearch): no character of the prefix is a wildcard, so quotes,
// %, _ and \ match only themselves.
void PrefixFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const auto* name = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const auto* prefix = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    if (!name || !prefix) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    // Cache the folded prefix: it is the same for every row of one query.
    auto* cached = static_cast<QString*>(sqlite3_get_auxdata(ctx, 1));
    if (!cached) {
        cached = new QString(FoldForSearch(QString::fromUtf8(prefix)));
        sqlite3_set_auxdata(ctx, 1, cached, [](void* p) { delete static_cast<QString*>(p); });
        cached = static_cast<QString*>(sqlite3_get_auxdata(ctx, 1));
        if (!cached) { // SQLite dropped it at once: compute for this row only
            sqlite3_result_int(ctx, FoldForSearch(QString::fromUtf8(name))
                                        .startsWith(FoldForSearch(QString::fromUtf8(prefix))));
            return;
        }
    }
    if (cached->isEmpty()) {
        sqlite3_result_int(ctx, 1);
        return;
    }
    const QString strName = QString::fromUtf8(name);
    sqlite3_result_int(ctx, FoldForSearch(strName).startsWith(*cached));
}

// The key is the password's UTF-8 bytes, taken from the connect text in this one place for
// creating and opening alike.
QByteArray KeyOf(const QString& strConnect)
{
    return CDaoDatabase::PasswordOf(strConnect).toUtf8();
}

} // namespace

void CDaoDatabase::StmtDeleter::operator()(sqlite3_stmt* stmt) const noexcept
{
    sqlite3_finalize(stmt);
}

CDaoDatabase::CDaoDatabase() = default;

CDaoDatabase::~CDaoDatabase()
{
    Close();
}

QString CDaoDatabase::ConnectText(const QString& strPassword)
{
    return QStringLiteral(";pwd=") + strPassword;
}

QString CDaoDatabase::PasswordOf(const QString& strConnect)
{
    // The password is the last part of the text we build: it runs to the end, so ";", "=",
    // quotes and blanks are part of it.
    const QLatin1String key(";pwd=");
    const int at = strConnect.indexOf(key, 0, Qt::CaseInsensitive);
    return at < 0 ? QString() : strConnect.mid(at + key.size());
}

CDaoDatabase::PathKind CDaoDatabase::KindOfPath(const QString& strPath)
{
    const QByteArray path = QFile::encodeName(strPath);
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return errno == ELOOP ? PathKind::LinkLoop : PathKind::Missing;
    if (S_ISDIR(st.st_mode))
        return PathKind::Directory;
    return S_ISREG(st.st_mode) ? PathKind::File : PathKind::Special;
}

QString CDaoDatabase::PathRefusal(const QString& strPath, PathKind kind)
{
    const QString strName = QDir::toNativeSeparators(strPath);
    switch (kind) {
    case PathKind::LinkLoop:
        return QStringLiteral("Súbor %1 sa nedá otvoriť: odkaz na súbor vedie v slučke sám na "
                              "seba, k žiadnemu súboru.")
            .arg(strName);
    case PathKind::Special:
        return QStringLiteral("%1 nie je obyčajný súbor (je to rúra, soket alebo zariadenie), "
                              "nie je to databáza inventúry.")
            .arg(strName);
    default:
        return QString();
    }
}

bool CDaoDatabase::IsInUse(const QString& strPath)
{
    if (KindOfPath(strPath) != PathKind::File)
        return false;
    // Read-only and without a key: nothing can be written, and the shared lock that a read
    // takes first is refused at once while another connection holds the file.
    sqlite3* db = nullptr;
    const QByteArray path = QFile::encodeName(strPath);
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return false;
    }
    const int rc =
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
    return rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
}

void CDaoDatabase::Swap(CDaoDatabase& other) noexcept
{
    std::swap(m_db, other.m_db);
    std::swap(m_strPath, other.m_strPath);
    std::swap(m_nTransDepth, other.m_nTransDepth);
    std::swap(m_cache, other.m_cache);
    std::swap(m_nIdle, other.m_nIdle);
}

void CDaoDatabase::Open(const QString& strPath, bool bExclusive, bool bReadOnly,
                        const QString& strConnect)
{
    Close();
    const QFileInfo info(strPath);
    const PathKind kind = KindOfPath(strPath);
    if (kind == PathKind::Missing)
        throw CDaoException(SQLITE_CANTOPEN,
                            QStringLiteral("Súbor %1 neexistuje.").arg(info.fileName()),
                            QStringLiteral("no such file: ") + strPath);
    if (kind == PathKind::LinkLoop || kind == PathKind::Special)
        throw CDaoException(SQLITE_CANTOPEN, PathRefusal(strPath, kind),
                            QStringLiteral("not a regular file: ") + strPath);
    if (kind == PathKind::Directory)
        throw CDaoException(
            SQLITE_CANTOPEN,
            QStringLiteral("%1 je priečinok, nie databázový súbor.").arg(info.fileName()),
            QStringLiteral("is a directory: ") + strPath);
    if (info.size() == 0)
        throw CDaoException(SQLITE_NOTADB,
                            QStringLiteral("Súbor %1 je prázdny, nie je to databáza inventúry.")
                                .arg(info.fileName()),
                            QStringLiteral("empty file: ") + strPath);

    // Without a folder it may write to, SQLite can make no journal: every change would fail
    // with an error that says nothing of the reason, so the file is one that can't be written.
    const bool bFolderWritable = QFileInfo(info.absolutePath()).isWritable();
    const QByteArray path = QFile::encodeName(strPath);
    const int flags =
        (bReadOnly || !bFolderWritable ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    int rc = sqlite3_open_v2(path.constData(), &m_db, flags, nullptr);
    try {
        if (rc != SQLITE_OK)
            Throw(rc);
        sqlite3_extended_result_codes(m_db, 1);
        const QByteArray key = KeyOf(strConnect);
        Check(sqlite3_key(m_db, key.constData(), key.size()));
        // Nothing is written until the file proved to be ours: a foreign or wrongly keyed file
        // stays byte for byte as it was. Neither pragma writes.
        if (bExclusive)
            ExecRaw("PRAGMA locking_mode=EXCLUSIVE");
        // Every display reads the whole sheet again: keep a large sheet's pages decrypted.
        ExecRaw("PRAGMA cache_size=-65536");
        // SQLite takes a file too short for a header as an empty database, and its first write
        // lock would write a fresh header over it. A file of ours always has tables.
        const int nObjects = QueryCount("SELECT count(*) FROM sqlite_master");
        if (nObjects == 0)
            throw CDaoException::FromSqlite(SQLITE_NOTADB, QStringLiteral("no schema: ") + strPath);
        const bool bOurs =
            QueryCount(QByteArray("SELECT count(*) FROM sqlite_master WHERE type='table' AND "
                                  "name='") +
                       Schema::Harok + "'") > 0;
        if (bOurs && bExclusive && !IsReadOnly()) {
            // Take the write lock now and keep it: another process gets "database is locked"
            // at once instead of sharing the file.
            ExecRaw("BEGIN EXCLUSIVE");
            ExecRaw("COMMIT");
        }
        Check(sqlite3_create_function_v2(m_db, "skladovka_prefix", 2,
                                         SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                         PrefixFunction, nullptr, nullptr, nullptr));
    } catch (...) {
        Close();
        throw;
    }
    m_strPath = strPath;
}

void CDaoDatabase::Close()
{
    if (!m_db)
        return;
    if (m_nTransDepth > 0)
        Rollback();
    ClearCache();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_nTransDepth = 0;
    m_strPath.clear();
}

bool CDaoDatabase::IsReadOnly() const
{
    return m_db && sqlite3_db_readonly(m_db, "main") == 1;
}

void CDaoDatabase::Throw(int rc) const
{
    const QString detail =
        m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc));
    throw CDaoException::FromSqlite(rc, detail);
}

void CDaoDatabase::ExecRaw(const char* sql)
{
    char* error = nullptr;
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString detail = QString::fromUtf8(error ? error : sqlite3_errmsg(m_db));
        sqlite3_free(error);
        throw CDaoException::FromSqlite(rc, detail);
    }
}

int CDaoDatabase::QueryCount(const QByteArray& sql)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &stmt, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    const int nCount = rc == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW)
        Throw(rc);
    return nCount;
}

void CDaoDatabase::Execute(const QString& strSql)
{
    if (!m_db)
        throw CDaoException(SQLITE_MISUSE, QStringLiteral("Nie je otvorená žiadna databáza."),
                            QStringLiteral("Execute without an open database"));
    // The statement may change the structure: cached statements would keep the old columns.
    ClearCache();
    ExecRaw(strSql.toUtf8().constData());
}

void CDaoDatabase::BeginTrans()
{
    if (m_nTransDepth == 0)
        ExecRaw("BEGIN IMMEDIATE");
    else
        ExecRaw(QByteArray("SAVEPOINT sp" + QByteArray::number(m_nTransDepth)).constData());
    ++m_nTransDepth;
}

void CDaoDatabase::CommitTrans()
{
    if (m_nTransDepth == 0)
        return;
    if (m_nTransDepth == 1)
        ExecRaw("COMMIT");
    else
        ExecRaw(QByteArray("RELEASE sp" + QByteArray::number(m_nTransDepth - 1)).constData());
    --m_nTransDepth;
}

void CDaoDatabase::Rollback() noexcept
{
    if (m_nTransDepth == 0 || !m_db)
        return;
    --m_nTransDepth;
    // Statements still stepping would keep the transaction from ending.
    for (auto& entry : m_cache) {
        for (auto& stmt : entry.second.idle)
            sqlite3_reset(stmt.get());
    }
    if (m_nTransDepth == 0) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    } else {
        const QByteArray name = "sp" + QByteArray::number(m_nTransDepth);
        sqlite3_exec(m_db, ("ROLLBACK TO " + name + "; RELEASE " + name).constData(), nullptr,
                     nullptr, nullptr);
    }
}

sqlite3_stmt* CDaoDatabase::AcquireStatement(const QByteArray& sql)
{
    if (!m_db)
        throw CDaoException(SQLITE_MISUSE, QStringLiteral("Nie je otvorená žiadna databáza."),
                            QStringLiteral("query without an open database"));
    const auto it = m_cache.find(sql);
    if (it != m_cache.end() && !it->second.idle.empty()) {
        sqlite3_stmt* stmt = it->second.idle.back().release();
        it->second.idle.pop_back();
        --m_nIdle;
        return stmt;
    }
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        Throw(rc);
    }
    return stmt;
}

void CDaoDatabase::ReleaseStatement(const QByteArray& sql, sqlite3_stmt* stmt) noexcept
{
    if (!stmt)
        return;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    // The program's texts are few once their numbers are parameters; anything past that is
    // not worth keeping.
    if (!m_db || m_nIdle >= 64) {
        sqlite3_finalize(stmt);
        return;
    }
    try {
        m_cache[sql].idle.emplace_back(stmt);
        ++m_nIdle;
    } catch (...) {
        sqlite3_finalize(stmt);
    }
}

void CDaoDatabase::ClearCache() noexcept
{
    m_cache.clear();
    m_nIdle = 0;
}

std::shared_ptr<const CDaoQueryInfo> CDaoDatabase::FindQueryInfo(const QByteArray& sql) const
{
    const auto it = m_cache.find(sql);
    return it == m_cache.end() ? nullptr : it->second.info;
}

void CDaoDatabase::KeepQueryInfo(const QByteArray& sql, std::shared_ptr<const CDaoQueryInfo> info)
{
    m_cache[sql].info = std::move(info);
}

void CDaoDatabase::CreateFile(const QString& strPath, const QString& strPassword,
                              const std::vector<QString>& statements)
{
    if (QFileInfo::exists(strPath))
        throw CDaoException(
            SQLITE_CANTOPEN,
            QStringLiteral("Súbor %1 už existuje.").arg(QFileInfo(strPath).fileName()),
            QStringLiteral("file exists: ") + strPath);
    const QByteArray path = QFile::encodeName(strPath);
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code) {
        const QString detail = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
        sqlite3_close_v2(db);
        QFile::remove(strPath);
        throw CDaoException::FromSqlite(code, detail);
    };
    if (rc != SQLITE_OK)
        fail(rc);
    const QByteArray key = KeyOf(ConnectText(strPassword));
    rc = sqlite3_key(db, key.constData(), key.size());
    if (rc != SQLITE_OK)
        fail(rc);
    QByteArray script = "BEGIN;";
    for (const QString& statement : statements)
        script += statement.toUtf8() + ';';
    script += "COMMIT;";
    rc = sqlite3_exec(db, script.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        fail(rc);
    rc = sqlite3_close(db);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        QFile::remove(strPath);
        throw CDaoException::FromSqlite(rc, QStringLiteral("close failed"));
    }
}
