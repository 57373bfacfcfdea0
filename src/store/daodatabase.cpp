#include "store/daodatabase.h"

#include <cerrno>
#include <cstdio>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <sys/stat.h>
#include <utility>

#include "res/messages.h"
#include "sheet/sheetrules.h"
#include "store/daoexception.h"
#include "store/filekey.h"
#include "store/heldfile.h"
#include "store/outputpath.h"
#include "store/schema.h"
#include "store/secrets.h"
#include "store/snapshotvfs.h"
#include "store/uiservices.h"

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

// A key moved by one statement inside the file is read as the record set reads it through a
// CSheetRow: an integer in 32 bits.
void Int32Function(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    sqlite3_result_int64(ctx, qint32(sqlite3_value_int64(argv[0])));
}

// The key is the password's UTF-8 bytes, taken from the connect text in this one place for
// creating and opening alike.
QByteArray KeyOf(const QString& strConnect)
{
    return CDaoDatabase::PasswordOf(strConnect).toUtf8();
}

// The program's texts are few once their numbers are parameters; more idle statements than
// this are not worth keeping.
constexpr int kMaxIdleStatements = 64;

} // namespace

void CDaoDatabase::ConnectionDeleter::operator()(sqlite3* db) const noexcept
{
    // Statements still held elsewhere keep it alive until they are finalized.
    sqlite3_close_v2(db);
}

void CDaoDatabase::StatementDeleter::operator()(sqlite3_stmt* stmt) const noexcept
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
        return Msg::LinkLoop.arg(strName);
    case PathKind::Special:
        return Msg::SpecialFile.arg(strName);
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
    sqlite3* raw = nullptr;
    const QByteArray path = QFile::encodeName(strPath);
    const int rcOpen = sqlite3_open_v2(path.constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const ConnectionPtr db(raw);
    if (rcOpen != SQLITE_OK)
        return false;
    const int rc =
        sqlite3_exec(db.get(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    return rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
}

void CDaoDatabase::Swap(CDaoDatabase& other) noexcept
{
    std::swap(m_db, other.m_db);
    std::swap(m_strPath, other.m_strPath);
    std::swap(m_pHeld, other.m_pHeld);
    std::swap(m_nTransDepth, other.m_nTransDepth);
    std::swap(m_wholeCheck, other.m_wholeCheck);
    std::swap(m_strNotWhole, other.m_strNotWhole);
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
        throw CDaoException(SQLITE_CANTOPEN, Msg::FileMissing.arg(info.fileName()),
                            QStringLiteral("no such file: ") + strPath);
    if (kind == PathKind::LinkLoop || kind == PathKind::Special)
        throw CDaoException(SQLITE_CANTOPEN, PathRefusal(strPath, kind),
                            QStringLiteral("not a regular file: ") + strPath);
    if (kind == PathKind::Directory)
        throw CDaoException(SQLITE_CANTOPEN, Msg::FolderNotDatabaseFile.arg(info.fileName()),
                            QStringLiteral("is a directory: ") + strPath);
    if (info.size() == 0)
        throw CDaoException(SQLITE_NOTADB, Msg::FileEmpty.arg(info.fileName()),
                            QStringLiteral("empty file: ") + strPath);

    // Without a folder it may write to, SQLite can make no journal: every change would fail
    // with an error that says nothing of the reason, so the file is one that can't be written.
    const bool bFolderWritable = QFileInfo(info.absolutePath()).isWritable();
    const int flags =
        (bReadOnly || !bFolderWritable ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    // Opened aside: a failure midway closes it with the guard and leaves this one closed.
    CDaoDatabase opened;
    opened.OpenFile(strPath, flags, bExclusive, strConnect);
    opened.m_strPath = strPath;
    opened.m_pHeld = std::make_unique<CHeldFile>(strPath);
    Swap(opened);
}

void CDaoDatabase::OpenFile(const QString& strPath, int flags, bool bExclusive,
                            const QString& strConnect)
{
    const QByteArray path = QFile::encodeName(strPath);
    sqlite3* raw = nullptr;
    // Through the layer that lets a backup copy the file while commands write to it.
    const int rc = sqlite3_open_v2(path.constData(), &raw, flags, SnapshotVfs::Name());
    m_db.reset(raw); // closed with its handle even when the opening failed
    Check(rc);
    sqlite3_extended_result_codes(m_db.get(), 1);
    QByteArray password = KeyOf(strConnect);
    QByteArray key = FileKey::OpeningKey(password, strPath);
    const int rcKey = sqlite3_key(m_db.get(), key.constData(), int(key.size()));
    // The library keeps its own copy.
    Secrets::Wipe(key);
    Secrets::Wipe(password);
    Check(rcKey);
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
    // A long statement keeps the progress dialog of its command painted.
    sqlite3_progress_handler(
        m_db.get(), 8192,
        [](void*) {
            CProgress::Pulse();
            return 0;
        },
        nullptr);
    Check(sqlite3_create_function_v2(m_db.get(), "skladovka_prefix", 2,
                                     SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, PrefixFunction,
                                     nullptr, nullptr, nullptr));
    Check(sqlite3_create_function_v2(m_db.get(), "skladovka_int32", 1,
                                     SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, Int32Function,
                                     nullptr, nullptr, nullptr));
}

QStringList CDaoDatabase::Columns(const char* table)
{
    // The table's name is one of the schema's, never a text from outside.
    const QByteArray sql = QByteArray("PRAGMA table_info(") + table + ')';
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(m_db.get(), sql.constData(), int(sql.size()), &raw, nullptr);
    const StatementPtr stmt(raw);
    Check(rc);
    QStringList columns;
    while (Check(sqlite3_step(stmt.get())) == SQLITE_ROW)
        columns << QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 1)));
    return columns;
}

bool CDaoDatabase::HasIndex(const char* name)
{
    return QueryCount(QByteArray("SELECT count(*) FROM sqlite_master WHERE type='index' AND "
                                 "name='") +
                      name + "'") > 0;
}

bool CDaoDatabase::IsWhole()
{
    // Every page of every table and index is read, and with it checked against the key: a
    // page changed on the disk fails SQLCipher's check here rather than at some later read.
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(m_db.get(), "PRAGMA quick_check(1)", -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return false;
    }
    const StatementPtr stmt(raw);
    if (sqlite3_step(stmt.get()) != SQLITE_ROW)
        return false;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
    return text && qstrcmp(text, "ok") == 0;
}

void CDaoDatabase::PutOffWholeCheck(const QString& strRefusal)
{
    m_wholeCheck = WholeCheck::PutOff;
    m_strNotWhole = strRefusal;
}

bool CDaoDatabase::CheckPutOff()
{
    if (m_wholeCheck == WholeCheck::PutOff)
        m_wholeCheck = IsWhole() ? WholeCheck::Done : WholeCheck::Failed;
    return m_wholeCheck != WholeCheck::Failed;
}

void CDaoDatabase::BeforeWrite()
{
    if (m_wholeCheck != WholeCheck::Done && !CheckPutOff())
        throw CDaoException(SQLITE_CORRUPT, m_strNotWhole,
                            QStringLiteral("write refused: the file is damaged"));
}

void CDaoDatabase::Close()
{
    m_wholeCheck = WholeCheck::Done;
    m_strNotWhole.clear();
    if (!m_db)
        return;
    if (m_nTransDepth > 0)
        Rollback();
    ClearCache();
    m_db.reset();
    m_nTransDepth = 0;
    m_strPath.clear();
    m_pHeld.reset();
}

bool CDaoDatabase::IsReadOnly() const
{
    return m_db && sqlite3_db_readonly(m_db.get(), "main") == 1;
}

int CDaoDatabase::Check(int rc) const
{
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
        Throw(rc);
    return rc;
}

void CDaoDatabase::Throw(int rc) const
{
    const QString detail = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db.get()))
                                : QString::fromUtf8(sqlite3_errstr(rc));
    throw CDaoException::FromSqlite(rc, detail, m_db ? sqlite3_system_errno(m_db.get()) : 0);
}

void CDaoDatabase::ExecRaw(const char* sql)
{
    // The connection keeps the message of the statement that failed.
    Check(sqlite3_exec(m_db.get(), sql, nullptr, nullptr, nullptr));
}

bool CDaoDatabase::HasTrigger(const char* name)
{
    // The name is one of the schema's, never a text from outside.
    return QueryCount(QByteArray("SELECT count(*) FROM sqlite_master WHERE type='trigger' AND "
                                 "name='") +
                      name + "'") > 0;
}

int CDaoDatabase::QueryCount(const QByteArray& sql)
{
    // Not from the cache: these run once, at the opening.
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(m_db.get(), sql.constData(), int(sql.size()), &raw, nullptr);
    const StatementPtr stmt(raw);
    Check(rc);
    if (Check(sqlite3_step(stmt.get())) != SQLITE_ROW)
        Throw(SQLITE_DONE); // a count always has its row
    return sqlite3_column_int(stmt.get(), 0);
}

void CDaoDatabase::Execute(const QString& strSql)
{
    if (!m_db)
        throw CDaoException(SQLITE_MISUSE, Msg::NoDatabase,
                            QStringLiteral("Execute without an open database"));
    BeforeWrite();
    // The statement may change the structure: cached statements would keep the old columns.
    ClearCache();
    ExecRaw(strSql.toUtf8().constData());
}

void CDaoDatabase::ExecPrepared(const QByteArray& sql)
{
    // From the cache: a command's transaction is begun and ended at every entry and scan, and
    // preparing its statements again cost as much as its own update.
    const CDaoStatement stmt(*this, sql);
    Check(sqlite3_step(stmt.get()));
}

void CDaoDatabase::BeginTrans()
{
    if (m_nTransDepth == 0) {
        BeforeWrite();
        ExecPrepared(QByteArrayLiteral("BEGIN IMMEDIATE"));
    } else {
        ExecPrepared("SAVEPOINT sp" + QByteArray::number(m_nTransDepth));
    }
    ++m_nTransDepth;
}

void CDaoDatabase::CommitTrans()
{
    if (m_nTransDepth == 0)
        return;
    if (m_nTransDepth == 1) {
        // A command the user cancelled is rolled back whole, up to its commit; once committed
        // it stays.
        CProgress::CheckCancel();
        ExecPrepared(QByteArrayLiteral("COMMIT"));
        CProgress::Stored();
    } else
        ExecPrepared("RELEASE sp" + QByteArray::number(m_nTransDepth - 1));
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
    // Nothing here may throw: a transaction guard rolls back from its destructor. Its result
    // is not tested: a failed commit may already have ended the transaction.
    if (m_nTransDepth == 0) {
        sqlite3_exec(m_db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    } else {
        char sql[64];
        std::snprintf(sql, sizeof sql, "ROLLBACK TO sp%d; RELEASE sp%d", m_nTransDepth,
                      m_nTransDepth);
        sqlite3_exec(m_db.get(), sql, nullptr, nullptr, nullptr);
    }
}

CDaoDatabase::StatementPtr CDaoDatabase::AcquireStatement(const QByteArray& sql)
{
    if (!m_db)
        throw CDaoException(SQLITE_MISUSE, Msg::NoDatabase,
                            QStringLiteral("query without an open database"));
    const auto it = m_cache.find(sql);
    if (it != m_cache.end() && !it->second.idle.empty()) {
        StatementPtr stmt = std::move(it->second.idle.back());
        it->second.idle.pop_back();
        --m_nIdle;
        if (m_wholeCheck != WholeCheck::Done && !sqlite3_stmt_readonly(stmt.get())) {
            ReleaseStatement(sql, std::move(stmt));
            BeforeWrite();
            return AcquireStatement(sql);
        }
        return stmt;
    }
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(m_db.get(), sql.constData(), int(sql.size()), &raw, nullptr);
    StatementPtr stmt(raw);
    Check(rc);
    if (m_wholeCheck != WholeCheck::Done && !sqlite3_stmt_readonly(stmt.get()))
        BeforeWrite();
    return stmt;
}

void CDaoDatabase::ReleaseStatement(const QByteArray& sql, StatementPtr stmt) noexcept
{
    if (!stmt)
        return;
    sqlite3_reset(stmt.get());
    sqlite3_clear_bindings(stmt.get());
    if (!m_db || m_nIdle >= kMaxIdleStatements)
        return; // finalized by its handle
    try {
        m_cache[sql].idle.push_back(std::move(stmt));
        ++m_nIdle;
    } catch (...) {
        // No room to keep it: its handle finalizes it.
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

void CDaoDatabase::RefuseNewPath(const QString& strPath)
{
    const QFileInfo info(strPath);
    if (info.exists())
        throw CDaoException(SQLITE_CANTOPEN, Msg::FileExists.arg(info.fileName()),
                            QStringLiteral("file exists: ") + strPath);
    // SQLite says only that it can't open the file: the folder that is not there is named.
    if (!QFileInfo(info.absolutePath()).isDir())
        throw CDaoException(SQLITE_CANTOPEN,
                            Msg::NewFileNoFolder.arg(QDir::toNativeSeparators(strPath),
                                                     QDir::toNativeSeparators(info.absolutePath())),
                            QStringLiteral("no folder for: ") + strPath);
    // Nothing of that name, not even a link to nothing, which would make the file elsewhere.
    const QString strRefusal = COutputPath::Check(strPath, COutputPath::Use::NewFile);
    if (!strRefusal.isEmpty())
        throw CDaoException(SQLITE_CANTOPEN, strRefusal, QStringLiteral("not new: ") + strPath);
}

void CDaoDatabase::CreateFile(const QString& strPath, const QString& strPassword,
                              const std::vector<QString>& statements)
{
    RefuseNewPath(strPath);
    const QByteArray path = QFile::encodeName(strPath);
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.constData(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    ConnectionPtr db(raw);
    // A file left half made is no database: it goes, once closed.
    auto fail = [&](int code, const QString& detail) {
        const int nSystemError = db ? sqlite3_system_errno(db.get()) : 0;
        db.reset();
        QFile::remove(strPath);
        throw CDaoException::FromSqlite(code, detail, nSystemError);
    };
    auto check = [&](int code) {
        if (code != SQLITE_OK)
            fail(code, QString::fromUtf8(db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(code)));
    };
    check(rc);
    QByteArray key = KeyOf(ConnectText(strPassword));
    const int rcKey = sqlite3_key(db.get(), key.constData(), int(key.size()));
    Secrets::Wipe(key);
    check(rcKey);
    QByteArray script = "BEGIN;";
    for (const QString& statement : statements)
        script += statement.toUtf8() + ';';
    script += "COMMIT;";
    check(sqlite3_exec(db.get(), script.constData(), nullptr, nullptr, nullptr));
    // A plain close, to learn whether the last writes reached the file.
    rc = sqlite3_close(db.get());
    if (rc != SQLITE_OK)
        fail(rc, QStringLiteral("close failed"));
    db.release(); // closed
}

void CDaoDatabase::CreateOpen(const QString& strPath, const QString& strPassword,
                              const std::vector<QString>& statements)
{
    RefuseNewPath(strPath);
    CDaoDatabase made;
    const QByteArray path = QFile::encodeName(strPath);
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.constData(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, SnapshotVfs::Name());
    made.m_db.reset(raw);
    try {
        made.Check(rc);
        sqlite3_extended_result_codes(made.m_db.get(), 1);
        QByteArray key = KeyOf(ConnectText(strPassword));
        const int rcKey = sqlite3_key(made.m_db.get(), key.constData(), int(key.size()));
        Secrets::Wipe(key);
        made.Check(rcKey);
        made.ExecRaw("PRAGMA locking_mode=EXCLUSIVE");
        made.BeginTrans();
        for (const QString& statement : statements)
            made.ExecRaw(statement.toUtf8().constData());
    } catch (...) {
        // A file left half made is no database: it goes, once closed.
        made.Close();
        QFile::remove(strPath);
        throw;
    }
    made.m_strPath = strPath;
    made.m_pHeld = std::make_unique<CHeldFile>(strPath);
    Swap(made);
}
