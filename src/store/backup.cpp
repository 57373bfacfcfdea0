#include "store/backup.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "res/messages.h"
#include "store/daodatabase.h"
#include "store/daoexception.h"
#include "store/filekey.h"
#include "store/heldfile.h"
#include "store/outputpath.h"
#include "store/schema.h"
#include "store/secrets.h"
#include "store/snapshotvfs.h"

namespace {

constexpr int kDefaultKeep = 20;
// FindBackups accepts only names that end in ".mdb", so a file with this suffix is not listed as a
// backup until Complete renames it.
const QLatin1String kPartSuffix(".part");

using Connection = CDaoDatabase::ConnectionPtr;
using Statement = CDaoDatabase::StatementPtr;

QString Native(const QString& strPath)
{
    return QDir::toNativeSeparators(strPath);
}

[[noreturn]] void ThrowSqlite(sqlite3* db, int rc)
{
    // The system's error tells a full disk or the file-size limit from another failed write.
    throw CDaoException::FromSqlite(rc, QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)),
                                    db ? sqlite3_system_errno(db) : 0);
}

// ROW and DONE are what a successful sqlite3_step returns, so the same check serves steps as well
// as plain calls.
void Check(sqlite3* db, int rc)
{
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
        ThrowSqlite(db, rc);
}

// A connection keyed with key (a password, or SQLCipher's raw key text) on a file; a new one
// is made only with bCreate.
Connection OpenWithKey(const QString& strPath, bool bCreate, const QByteArray& key)
{
    sqlite3* raw = nullptr;
    const int flags = bCreate ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    const int rc = sqlite3_open_v2(QFile::encodeName(strPath).constData(), &raw, flags, nullptr);
    Connection db(raw);
    Check(db.get(), rc);
    Check(db.get(), sqlite3_key(db.get(), key.constData(), int(key.size())));
    return db;
}

Connection OpenKeyed(const QString& strPath, bool bCreate, const QString& strPassword)
{
    QByteArray key = strPassword.toUtf8();
    try {
        Connection db = OpenWithKey(strPath, bCreate, key);
        Secrets::Wipe(key);
        return db;
    } catch (...) {
        Secrets::Wipe(key);
        throw;
    }
}

void Exec(sqlite3* db, const char* sql)
{
    Check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
}

// The first column of the first row of a query, as text; empty without a row.
QString QueryText(sqlite3* db, const QByteArray& sql)
{
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &raw, nullptr);
    const Statement stmt(raw);
    Check(db, rc);
    const int rcStep = sqlite3_step(stmt.get());
    Check(db, rcStep);
    if (rcStep != SQLITE_ROW)
        return QString();
    // The text belongs to the statement and is gone once that is finalized, so it is copied into a
    // QString here. NULL gives an empty text, which callers using toInt read as 0.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
    return text ? QString::fromUtf8(text) : QString();
}

bool HasTable(sqlite3* db, const char* table)
{
    // The name is pasted into the SQL between quotes, so it must be a plain table name from the
    // code, not a text from outside.
    return QueryText(db, QByteArray("SELECT count(*) FROM sqlite_master WHERE type='table' AND "
                                    "name='") +
                             table + "'")
               .toInt() > 0;
}

// A file is in its folder for good only once both are on the disk.
bool SyncPath(const QString& strPath, bool bFolder)
{
    // A folder can be opened only for reading, a file is opened for writing as well. fsync through
    // this new descriptor also covers what SQLite wrote through its own.
    const int fd = ::open(QFile::encodeName(strPath).constData(),
                          (bFolder ? O_RDONLY | O_DIRECTORY : O_RDWR) | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool bSynced = ::fsync(fd) == 0;
    ::close(fd);
    return bSynced;
}

[[noreturn]] void ThrowErrno(int nError)
{
    throw CDaoException::FromSqlite(CDaoException::IsNoRoom(nError) ? SQLITE_FULL : SQLITE_IOERR,
                                    QString::fromLocal8Bit(std::strerror(nError)), nError);
}

// A new keyed file that is of no use before it is complete: no journal, and one sync of our
// own at the end.
Connection CreateTarget(const QString& strTarget, const QByteArray& key)
{
    Connection dest = OpenWithKey(strTarget, true, key);
    Exec(dest.get(), "PRAGMA journal_mode=OFF");
    Exec(dest.get(), "PRAGMA synchronous=OFF");
    return dest;
}

void CopyPages(sqlite3* dest, sqlite3* src)
{
    sqlite3_backup* backup = sqlite3_backup_init(dest, "main", src, "main");
    if (!backup)
        ThrowSqlite(dest, sqlite3_errcode(dest));
    // -1 copies all pages in one call. The backup is finished before anything is thrown, because
    // that releases it. The result of the step is kept apart, since a busy or locked database is
    // reported by the step but not by the finish.
    const int rcStep = sqlite3_backup_step(backup, -1);
    const int rcFinish = sqlite3_backup_finish(backup);
    if (rcStep != SQLITE_DONE)
        ThrowSqlite(dest, rcStep == SQLITE_OK ? rcFinish : rcStep);
    Check(dest, rcFinish);
}

void WriteInfo(sqlite3* dest, const QString& strCommand, const QDateTime& made,
               const QString& strSourceFile)
{
    // Must follow CopyPages, which replaces the whole content of the target and would wipe out a
    // table made earlier. CREATE TABLE fails if the source already has this table, which is why
    // CopyInto drops it from a restored copy: otherwise the next backup of that file would fail
    // here.
    Exec(dest, (QByteArray("CREATE TABLE ") + CBackups::InfoTable +
                " (Prikaz TEXT, Vytvorena TEXT, Subor TEXT)")
                   .constData());
    const QByteArray insert =
        QByteArray("INSERT INTO ") + CBackups::InfoTable + " VALUES (?, ?, ?)";
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(dest, insert.constData(), int(insert.size()), &raw, nullptr);
    const Statement stmt(raw);
    Check(dest, rc);
    const QByteArray command = strCommand.toUtf8();
    const QByteArray when = made.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
    const QByteArray source = strSourceFile.toUtf8();
    sqlite3_bind_text(stmt.get(), 1, command.constData(), int(command.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt.get(), 2, when.constData(), int(when.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt.get(), 3, source.constData(), int(source.size()), SQLITE_TRANSIENT);
    Check(dest, sqlite3_step(stmt.get()));
}

// A plain close, to learn whether the last writes reached the file; then the file to the disk.
void CloseAndSync(Connection& dest, const QString& strTarget)
{
    // When sqlite3_close fails, the connection stays open and owned by dest, so its message can
    // still be read and it is closed later. Only after a successful close is it released, or it
    // would be closed twice.
    const int rcClose = sqlite3_close(dest.get());
    if (rcClose != SQLITE_OK)
        ThrowSqlite(dest.get(), rcClose);
    dest.release();
    if (!SyncPath(strTarget, false))
        ThrowErrno(errno);
}

// A copy of an open source connection at strTarget, without the backup's own table and
// checked; anything that fails removes the target.
void CopyInto(sqlite3* src, const QString& strTarget, const QString& strPassword)
{
    try {
        QByteArray key = strPassword.toUtf8();
        Connection dest = CreateTarget(strTarget, key);
        Secrets::Wipe(key);
        CopyPages(dest.get(), src);
        Exec(dest.get(), (QByteArray("DROP TABLE IF EXISTS ") + CBackups::InfoTable).constData());
        if (QueryText(dest.get(), "PRAGMA quick_check") != QLatin1String("ok"))
            ThrowSqlite(dest.get(), SQLITE_CORRUPT);
        CloseAndSync(dest, strTarget);
    } catch (...) {
        QFile::remove(strTarget);
        throw;
    }
}

QString BaseName(const QString& strFile)
{
    return QFileInfo(strFile).completeBaseName();
}

// The time and sequence number of a backup's name, or an invalid time.
struct CName
{
    QDateTime made;
    int nSequence = 1;
};

CName ParseName(const QString& strBase, const QString& strFileName)
{
    // For the base "sklad" a name ending in "-0930-2.mdb" has the sequence 2, one ending in
    // "-0930.mdb" keeps 1. The base is escaped, since a file name may hold characters with a
    // meaning in a pattern. Digits that form no real date still match, but give an invalid time.
    const QRegularExpression pattern(
        QStringLiteral("^%1-(\\d{4}-\\d{2}-\\d{2}-\\d{4})(?:-(\\d+))?\\.mdb$")
            .arg(QRegularExpression::escape(strBase)));
    const QRegularExpressionMatch m = pattern.match(strFileName);
    CName name;
    if (!m.hasMatch())
        return name;
    name.made = QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd-HHmm"));
    if (m.hasCaptured(2))
        name.nSequence = m.captured(2).toInt();
    return name;
}

// Backups go only into a folder that is one itself: a link in its place would put them, and
// the removal of the oldest, wherever it leads. Such a folder is passed over for the one in the
// user's data folder.
bool IsRealFolder(const QString& strFolder)
{
    struct stat st = {};
    return ::lstat(QFile::encodeName(strFolder).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

struct CFound
{
    QString strPath;
    CName name;
};

std::vector<CFound> FindBackups(const QString& strFile)
{
    const QString strBase = BaseName(strFile);
    std::vector<CFound> found;
    for (const QString& strFolder :
         {CBackups::BesideFolder(strFile), CBackups::FallbackFolder(strFile)}) {
        const QDir dir(strFolder);
        if (!IsRealFolder(strFolder))
            continue;
        for (const QFileInfo& info : dir.entryInfoList({strBase + QStringLiteral("-*.mdb")},
                                                       QDir::Files | QDir::Hidden, QDir::Name)) {
            const CName name = ParseName(strBase, info.fileName());
            if (name.made.isValid())
                found.push_back({info.absoluteFilePath(), name});
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const CFound& a, const CFound& b) {
        if (a.name.made != b.name.made)
            return a.name.made > b.name.made;
        return a.name.nSequence > b.name.nSequence;
    });
    return found;
}

// A name of the minute that neither folder holds yet, numbered above every backup of that
// minute: the rotation orders a minute's backups by their number, so a number freed by the
// rotation is never taken again while a newer backup holds a higher one.
QString UniqueName(const QString& strFile, const QDateTime& now)
{
    const QString strStem =
        BaseName(strFile) + QLatin1Char('-') + now.toString(QStringLiteral("yyyy-MM-dd-HHmm"));
    const QRegularExpression pattern(
        QStringLiteral("^\\.?%1(?:-(\\d+))?\\.mdb(?:%2)?$")
            .arg(QRegularExpression::escape(strStem), QRegularExpression::escape(kPartSuffix)));
    int nHighest = 0;
    for (const QString& strFolder :
         {CBackups::BesideFolder(strFile), CBackups::FallbackFolder(strFile)}) {
        const QDir dir(strFolder);
        if (!dir.exists())
            continue;
        for (const QString& strName :
             dir.entryList({strStem + QStringLiteral("*"), QLatin1Char('.') + strStem + '*'},
                           QDir::Files | QDir::Hidden | QDir::System)) {
            const QRegularExpressionMatch m = pattern.match(strName);
            if (m.hasMatch())
                nHighest = qMax(nHighest, m.hasCaptured(1) ? m.captured(1).toInt() : 1);
        }
    }
    const int n = nHighest + 1;
    return strStem + (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) + QStringLiteral(".mdb");
}

// Left over by a backup that was cut short (the program killed, the power gone).
void RemoveParts(const QString& strFile, const QString& strKeep = QString())
{
    for (const QString& strFolder :
         {CBackups::BesideFolder(strFile), CBackups::FallbackFolder(strFile)}) {
        QDir dir(strFolder);
        if (!IsRealFolder(strFolder))
            continue;
        const QString strPattern = BaseName(strFile) + QStringLiteral("-*.mdb") + kPartSuffix;
        // A link of such a name goes too, also one that leads nowhere.
        for (const QString& strName : dir.entryList({strPattern, QLatin1Char('.') + strPattern},
                                                    QDir::Files | QDir::Hidden | QDir::System)) {
            if (dir.filePath(strName) != strKeep)
                dir.remove(strName);
        }
    }
}

// Written with the key by a copying thread while the window's thread may write a backup of
// another file: one name and one rotation at a time.
std::mutex& NamingLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace

struct CBackgroundBackup::CSnapshot
{
    QString strFile;
    SnapshotVfs::CSnapshot file;
    CSnapshot(sqlite3* db, const QString& strPath)
        : strFile(QFileInfo(strPath).absoluteFilePath()), file(db)
    {
    }
};

using CKdf = FileKey::CKdf;

struct CBackgroundBackup::CJob
{
    // Let go once the bytes are copied: the file need not be held as it was any longer.
    mutable std::shared_ptr<const CSnapshot> pSnapshot;
    QString strPassword;
    QString strCommand;
    QDateTime made;
    QString strFile;
    CKdf kdf;
    // Only the key derived, of this salt: no backup.
    bool bKeyOnly = false;
    QByteArray salt;

    // The last holder of the password's bytes clears them: the document's key does at its end.
    ~CJob() { Secrets::Wipe(strPassword); }
};

// A key derived for the backups of a file, with what it was derived from; its bytes and the
// password's are cleared when it goes.
struct CBackgroundBackup::CDerivedKey
{
    QString strPassword;
    QByteArray salt;
    FileKey::CKdf kdf;
    QByteArray key;

    CDerivedKey() = default;
    CDerivedKey(const CDerivedKey&) = delete;
    CDerivedKey& operator=(const CDerivedKey&) = delete;
    ~CDerivedKey() { Forget(); }
    void Forget() noexcept
    {
        Secrets::Wipe(strPassword);
        Secrets::Wipe(key);
        salt.clear();
        kdf = {};
    }
    bool Fits(const CJob& job, const QByteArray& fileSalt) const
    {
        return !key.isEmpty() && salt == fileSalt && kdf == job.kdf &&
               strPassword == job.strPassword;
    }
};

namespace {

using CSnapshot = CBackgroundBackup::CSnapshot;
using CJob = CBackgroundBackup::CJob;
using CDerivedKey = CBackgroundBackup::CDerivedKey;

// The key of pages salted with salt, derived into key as the library derives it.
void Derive(const CJob& job, const QByteArray& salt, CDerivedKey& key)
{
    key.Forget();
    QByteArray password = job.strPassword.toUtf8();
    QByteArray derived = FileKey::Derive(password, salt, job.kdf);
    Secrets::Wipe(password);
    if (derived.isEmpty())
        throw CDaoException::FromSqlite(SQLITE_ERROR, QStringLiteral("key derivation failed"));
    key.strPassword = job.strPassword;
    key.strPassword.detach();
    key.salt = salt;
    key.kdf = job.kdf;
    key.key = derived;
}

// What a backup made of pages salted with salt is keyed with: SQLCipher's raw key with its salt,
// derived once into key and taken from there while the password and the salt stay; the
// password itself where the library's derivation is not known (a file without a key is opened
// with none). bDerived tells whether it was derived now.
QByteArray BackupKey(const CJob& job, const QByteArray& salt, CDerivedKey& key, bool& bDerived)
{
    if (job.strPassword.isEmpty() || salt.size() != FileKey::SaltBytes || !job.kdf.IsKnown())
        return job.strPassword.toUtf8();
    if (!key.Fits(job, salt)) {
        Derive(job, salt, key);
        bDerived = true;
    }
    return FileKey::RawKeyText(key.key, salt);
}

// The file as it is now, held so while a copy reads it; outside any transaction only.
std::shared_ptr<const CSnapshot> TakeSnapshot(sqlite3* db, const QString& strFile)
{
    if (!db || !sqlite3_get_autocommit(db))
        throw CDaoException(SQLITE_MISUSE, Msg::NoDatabase,
                            QStringLiteral("backup without a file at rest"));
    try {
        return std::make_shared<const CSnapshot>(db, strFile);
    } catch (const std::runtime_error& e) {
        throw CDaoException(SQLITE_MISUSE, Msg::NoDatabase, QString::fromLocal8Bit(e.what()));
    }
}

void WriteAll(int fd, const char* data, qint64 nBytes)
{
    while (nBytes > 0) {
        const ssize_t n = ::write(fd, data, size_t(nBytes));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ThrowErrno(n < 0 ? errno : ENOSPC);
        data += n;
        nBytes -= n;
    }
}

// The snapshot's bytes into fdOut, a piece at a time: each piece holds up the connection's
// writes to the file only while it is read. The file's first bytes, its salt, into salt.
void CopyBytes(const CSnapshot& snapshot, int fdOut, QByteArray& salt)
{
    constexpr qint64 kPiece = 1 << 20;
    std::vector<char> buffer(static_cast<size_t>(kPiece));
    for (qint64 nOffset = 0; nOffset < snapshot.file.Size(); nOffset += kPiece) {
        const qint64 n = qMin(kPiece, snapshot.file.Size() - nOffset);
        if (!snapshot.file.Read(nOffset, buffer.data(), n))
            ThrowErrno(errno);
        if (nOffset == 0)
            salt = QByteArray(buffer.data(), int(qMin<qint64>(n, FileKey::SaltBytes)));
        WriteAll(fdOut, buffer.data(), n);
    }
}

// A folder fit for backups, made when missing.
void CheckFolder(const QString& strFolder)
{
    if (!QDir().mkpath(strFolder) || !QFileInfo(strFolder).isDir())
        throw CDaoException(SQLITE_CANTOPEN, Msg::BackupNoFolder.arg(Native(strFolder)),
                            QStringLiteral("no backup folder: ") + strFolder);
    if (!IsRealFolder(strFolder))
        throw CDaoException(SQLITE_CANTOPEN, Msg::BackupFolderLink.arg(Native(strFolder)),
                            QStringLiteral("backup folder is a link: ") + strFolder);
}

// The oldest beyond the number kept go; the one just written stays whatever the clock says.
void Rotate(const QString& strFile, const QString& strFinal, int nKeep)
{
    int nKept = 1;
    for (const CFound& backup : FindBackups(strFile)) {
        if (QFileInfo(backup.strPath) == QFileInfo(strFinal))
            continue;
        if (nKept < nKeep)
            ++nKept;
        else
            QFile::remove(backup.strPath);
    }
}

// One backup of a snapshot into strFolder; its path. Nothing of a failed one is left. Keyed
// with key, derived into it when it does not fit (bDerived).
QString WriteIn(const CJob& job, const QString& strFolder, int nKeep, CDerivedKey& key,
                bool& bDerived)
{
    const QString strFile = job.strFile;
    CheckFolder(strFolder);
    // Hidden, and not ending in "mdb" until it is whole.
    const QString strPart = QDir(strFolder).filePath(QLatin1Char('.') + BaseName(strFile) +
                                                     QStringLiteral("-nova.mdb") + kPartSuffix);
    RemoveParts(strFile);
    const QString strRefusal = COutputPath::Check(strPart, COutputPath::Use::NewFile);
    if (!strRefusal.isEmpty())
        throw CDaoException(SQLITE_CANTOPEN, strRefusal, QStringLiteral("backup part: ") + strPart);
    const int fd = ::open(QFile::encodeName(strPart).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        ThrowErrno(errno);
    try {
        // The copy being written, which no output of the program may replace.
        const CHeldFile held(strPart);
        QByteArray salt;
        try {
            CopyBytes(*job.pSnapshot, fd, salt);
            job.pSnapshot.reset();
        } catch (...) {
            ::close(fd);
            throw;
        }
        if (::close(fd) != 0)
            ThrowErrno(errno);
        // The key is used for the backup's own table alone; the pages went as they were, so
        // the backup opens with the file's password.
        QByteArray keyText = BackupKey(job, salt, key, bDerived);
        Connection dest = [&] {
            try {
                Connection opened = CreateTarget(strPart, keyText);
                Secrets::Wipe(keyText);
                return opened;
            } catch (...) {
                Secrets::Wipe(keyText);
                throw;
            }
        }();
        WriteInfo(dest.get(), job.strCommand, job.made, strFile);
        CloseAndSync(dest, strPart);
        // A backup is as private as its file.
        if (QFileInfo::exists(strFile))
            QFile::setPermissions(strPart, QFile::permissions(strFile));
        const std::lock_guard<std::mutex> naming(NamingLock());
        const QString strFinal = QDir(strFolder).filePath(UniqueName(strFile, job.made));
        if (::rename(QFile::encodeName(strPart).constData(),
                     QFile::encodeName(strFinal).constData()) != 0)
            ThrowErrno(errno);
        SyncPath(strFolder, true);
        Rotate(strFile, strFinal, nKeep);
        return strFinal;
    } catch (...) {
        QFile::remove(strPart);
        throw;
    }
}

// A backup into the folder beside the file, else into the user's data folder; the reason of
// the folder beside is told when neither takes it.
CBackgroundBackup::CResult RunJob(const CJob& job, CDerivedKey& key, bool& bDerived,
                                  int nKeep = CBackups::Keep())
{
    CBackgroundBackup::CResult result;
    result.strCommand = job.strCommand;
    const QString strFile = job.strFile;
    result.strFolder = CBackups::BesideFolder(strFile);
    try {
        result.strPath = WriteIn(job, result.strFolder, nKeep, key, bDerived);
    } catch (const CDaoException& beside) {
        // Only while the file's state is still held: a failure after its copy is told.
        result.strError = beside.Description();
        if (job.pSnapshot) {
            try {
                result.strPath =
                    WriteIn(job, CBackups::FallbackFolder(strFile), nKeep, key, bDerived);
                result.strError.clear();
            } catch (const CDaoException&) {
            }
        }
    } catch (const std::exception& e) {
        result.strError = QString::fromLocal8Bit(e.what());
    } catch (...) {
        result.strError = CDaoException::FromSqlite(SQLITE_IOERR, QString()).Description();
    }
    return result;
}

} // namespace

int CBackups::Keep()
{
    bool bNumber = false;
    const int nKeep =
        QSettings().value(QStringLiteral("backup/keep"), kDefaultKeep).toInt(&bNumber);
    // A setting that is no number or is below 1, such as "abc" or 0, counts as 20.
    return bNumber && nKeep >= 1 ? nKeep : kDefaultKeep;
}

QString CBackups::BesideFolder(const QString& strFile)
{
    const QFileInfo info(strFile);
    // "sklad.mdb" gets the folder "sklad.zalohy" next to it. Existing backups are found only by
    // deriving this name again, so a changed rule would lose sight of them.
    return info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral(".zalohy"));
}

QString CBackups::FallbackFolder(const QString& strFile)
{
    // Two files of one name in different folders must not share their backups.
    const QFileInfo info(strFile);
    // The canonical path is empty when the file does not exist, then the absolute one is hashed.
    // Links of the same name to one file lead to one folder, because the canonical path resolves
    // them.
    const QString strCanonical = info.canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash(
        (strCanonical.isEmpty() ? info.absoluteFilePath() : strCanonical).toUtf8(),
        QCryptographicHash::Sha1);
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(info.completeBaseName() + QLatin1Char('-') +
                  QString::fromLatin1(hash.toHex().left(8)) + QStringLiteral(".zalohy"));
}

QString CBackups::Write(CDaoDatabase& db, const QString& strPassword, const QString& strCommand,
                        const QDateTime& now)
{
    if (!db.IsOpen())
        throw CDaoException(SQLITE_MISUSE, Msg::NoDatabase,
                            QStringLiteral("backup without an open database"));
    CBackgroundBackup::CJob job{TakeSnapshot(db.Handle(), db.GetName()), strPassword, strCommand,
                                now, QFileInfo(db.GetName()).absoluteFilePath(),
                                FileKey::KdfOf(db.Handle()), false, QByteArray()};
    CDerivedKey key;
    bool bDerived = false;
    const CBackgroundBackup::CResult result = RunJob(job, key, bDerived);
    if (result.strPath.isEmpty())
        throw CDaoException(SQLITE_IOERR, result.strError);
    return result.strPath;
}

QStringList CBackups::Files(const QString& strFile)
{
    QStringList files;
    for (const CFound& backup : FindBackups(QFileInfo(strFile).absoluteFilePath()))
        files << backup.strPath;
    return files;
}

CBackups::CEntry CBackups::Read(const QString& strBackup, const QString& strPassword)
{
    CEntry entry;
    entry.strPath = strBackup;
    const QFileInfo info(strBackup);
    entry.made = MadeAt(strBackup);
    entry.strCommand = Msg::BackupUnknownCommand;
    try {
        if (CDaoDatabase::KindOfPath(strBackup) != CDaoDatabase::PathKind::File || info.size() == 0)
            throw CDaoException(SQLITE_NOTADB, Msg::BackupNotOurs.arg(Native(strBackup)));
        const Connection db = OpenKeyed(strBackup, false, strPassword);
        try {
            QueryText(db.get(), "SELECT count(*) FROM sqlite_master");
        } catch (const CDaoException& e) {
            // Not the key: a backup from before the file's password changed.
            entry.bOtherKey = (e.Code() & 0xff) == SQLITE_NOTADB;
            throw CDaoException(e.Code(), entry.bOtherKey ? QString(Msg::BackupOtherPassword)
                                                          : e.Description());
        }
        if (!HasTable(db.get(), Schema::Harok) || !HasTable(db.get(), Schema::Skladovka))
            throw CDaoException(SQLITE_NOTADB, Msg::BackupNotOurs.arg(Native(strBackup)));
        entry.nStocktakings = QueryText(db.get(), "SELECT count(*) FROM Skladovka").toInt();
        const QString strLatest =
            QueryText(db.get(), "SELECT Datum FROM Skladovka ORDER BY Id DESC LIMIT 1");
        entry.latest =
            QDateTime::fromString(strLatest.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!entry.latest.isValid())
            entry.latest = QDateTime::fromString(strLatest.left(10), QStringLiteral("yyyy-MM-dd"));
        entry.nRows = QueryText(db.get(), "SELECT count(*) FROM Harok").toInt();
        if (HasTable(db.get(), InfoTable)) {
            const QString strCommand =
                QueryText(db.get(), QByteArray("SELECT Prikaz FROM ") + InfoTable + " LIMIT 1");
            if (!strCommand.isEmpty())
                entry.strCommand = strCommand;
        }
        entry.bReadable = true;
    } catch (const CDaoException& e) {
        entry.strError = e.Description();
    }
    return entry;
}

QDateTime CBackups::MadeAt(const QString& strBackup)
{
    // The name holds the minute of the backup; its base is what comes before the date.
    const QFileInfo info(strBackup);
    const QString strName = info.fileName();
    // The first group is greedy, so when the base itself contains a date and time, the last one in
    // the name is taken. A name without any falls back to the time of last change.
    static const QRegularExpression stem(QStringLiteral("^(.*)-\\d{4}-\\d{2}-\\d{2}-\\d{4}"));
    const QRegularExpressionMatch m = stem.match(strName);
    const QDateTime made = m.hasMatch() ? ParseName(m.captured(1), strName).made : QDateTime();
    return made.isValid() ? made : info.lastModified();
}

std::vector<CBackups::CEntry> CBackups::List(const QString& strFile, const QString& strPassword)
{
    std::vector<CEntry> entries;
    for (const QString& strBackup : Files(strFile))
        entries.push_back(Read(strBackup, strPassword));
    return entries;
}

void CBackups::CopyDatabase(const QString& strSource, const QString& strTarget,
                            const QString& strPassword)
{
    CopyDatabase(strSource, strTarget, strPassword, strPassword);
}

void CBackups::CopyOpen(CDaoDatabase& db, const QString& strTarget, const QString& strPassword)
{
    if (!db.IsOpen())
        throw CDaoException(SQLITE_MISUSE, Msg::NoDatabase,
                            QStringLiteral("copy without an open database"));
    if (QFileInfo::exists(strTarget))
        throw CDaoException(SQLITE_CANTOPEN, Msg::FileExists.arg(QFileInfo(strTarget).fileName()),
                            QStringLiteral("file exists: ") + strTarget);
    CopyInto(db.Handle(), strTarget, strPassword);
}

void CBackups::CopyDatabase(const QString& strSource, const QString& strTarget,
                            const QString& strPassword, const QString& strTargetPassword)
{
    if (CDaoDatabase::KindOfPath(strSource) != CDaoDatabase::PathKind::File ||
        QFileInfo(strSource).size() == 0)
        throw CDaoException(SQLITE_NOTADB, Msg::BackupNotOurs.arg(Native(strSource)));
    if (QFileInfo::exists(strTarget))
        throw CDaoException(SQLITE_CANTOPEN, Msg::FileExists.arg(QFileInfo(strTarget).fileName()),
                            QStringLiteral("file exists: ") + strTarget);
    const Connection src = OpenKeyed(strSource, false, strPassword);
    try {
        if (!HasTable(src.get(), Schema::Harok))
            throw CDaoException(SQLITE_NOTADB, Msg::BackupNotOurs.arg(Native(strSource)));
    } catch (const CDaoException& e) {
        if (e.Code() == SQLITE_NOTADB)
            throw CDaoException(SQLITE_NOTADB, Msg::BackupNotOurs.arg(Native(strSource)),
                                e.Detail());
        throw;
    }
    CopyInto(src.get(), strTarget, strTargetPassword);
}

QString CBackups::StageRestore(const QString& strBackup, const QString& strFile,
                               const QString& strPassword)
{
    return StageRestore(strBackup, strFile, strPassword, strPassword);
}

QString CBackups::StageRestore(const QString& strBackup, const QString& strFile,
                               const QString& strPassword, const QString& strTargetPassword)
{
    const QFileInfo file(strFile);
    if (QFileInfo(strBackup) == file)
        throw CDaoException(SQLITE_MISUSE, Msg::BackupNotOurs.arg(Native(strBackup)));
    // Hidden and not ending in "mdb": a copy cut short is never taken for a database.
    const QString strPart =
        file.absoluteDir().filePath(QLatin1Char('.') + file.fileName() + QStringLiteral(".obnova"));
    QFile::remove(strPart);
    CopyDatabase(strBackup, strPart, strPassword, strTargetPassword);
    if (file.exists())
        QFile::setPermissions(strPart, QFile::permissions(strFile));
    return strPart;
}

// Takes over the staged file: it either becomes strFile or is deleted before an exception leaves.
// It must lie in the same folder as strFile, as StageRestore puts it, because rename works only
// within one file system.
void CBackups::CompleteRestore(const QString& strStaged, const QString& strFile)
{
    const QFileInfo file(strFile);
    if (CDaoDatabase::IsInUse(strFile)) {
        QFile::remove(strStaged);
        throw CDaoException(SQLITE_BUSY, Msg::RestoreInUse.arg(file.fileName()));
    }
    // A journal left by the file's last connection belongs to the old content.
    QFile::remove(file.absoluteFilePath() + QStringLiteral("-journal"));
    if (::rename(QFile::encodeName(strStaged).constData(),
                 QFile::encodeName(file.absoluteFilePath()).constData()) != 0) {
        // Saved at once, since removing the staged file may change errno.
        const int nError = errno;
        QFile::remove(strStaged);
        throw CDaoException::FromSqlite(nError == ENOSPC ? SQLITE_FULL : SQLITE_CANTOPEN,
                                        QString::fromLocal8Bit(std::strerror(nError)));
    }
    // Makes the rename itself last through a power cut. The new content is already in place, so
    // the result is not checked.
    SyncPath(file.absolutePath(), true);
}

void CBackups::Restore(const QString& strBackup, const QString& strFile, const QString& strPassword)
{
    // Asked before the copy to spare useless work, and again in CompleteRestore, because the file
    // may have been opened in the meantime.
    if (CDaoDatabase::IsInUse(strFile))
        throw CDaoException(SQLITE_BUSY, Msg::RestoreInUse.arg(QFileInfo(strFile).fileName()));
    CompleteRestore(StageRestore(strBackup, strFile, strPassword), strFile);
}

CBackgroundBackup::CBackgroundBackup(std::function<void()> notify)
    : m_notify(std::move(notify)), m_pKey(std::make_shared<CDerivedKey>())
{
}

CBackgroundBackup::~CBackgroundBackup()
{
    Wait();
    {
        const std::lock_guard<std::mutex> guard(m_mutex);
        m_bStop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

bool CBackgroundBackup::IsRunning() const
{
    const std::lock_guard<std::mutex> guard(m_mutex);
    return m_bThreadRuns;
}

void CBackgroundBackup::Wait()
{
    std::unique_lock<std::mutex> guard(m_mutex);
    m_ended.wait(guard, [this] { return !m_bThreadRuns; });
}

std::vector<CBackgroundBackup::CResult> CBackgroundBackup::TakeResults()
{
    const std::lock_guard<std::mutex> guard(m_mutex);
    std::vector<CResult> results;
    results.swap(m_results);
    return results;
}

void CBackgroundBackup::Start(CDaoDatabase& db, const QString& strPassword,
                              const QString& strCommand, const QDateTime& now)
{
    sqlite3* h = db.Handle();
    const QString strFile = QFileInfo(db.GetName()).absoluteFilePath();
    std::shared_ptr<const CSnapshot> pSnapshot;
    {
        // A copy still running holds the file as it was when it began: while nothing was
        // written since, that state is this backup's too.
        const std::lock_guard<std::mutex> guard(m_mutex);
        pSnapshot = m_pSnapshot.lock();
        if (pSnapshot &&
            (m_pDatabase != h || pSnapshot->strFile != strFile || pSnapshot->file.Changed()))
            pSnapshot.reset();
    }
    if (!pSnapshot) {
        Wait();
        pSnapshot = TakeSnapshot(h, strFile);
    }
    auto pJob = std::make_shared<CJob>(
        CJob{pSnapshot, strPassword, strCommand, now, strFile, FileKey::KdfOf(h), false, QByteArray()});
    const std::lock_guard<std::mutex> guard(m_mutex);
    m_pSnapshot = pSnapshot;
    m_pDatabase = h;
    m_queue.push_back(std::move(pJob));
    WakeThread();
}

void CBackgroundBackup::WakeThread()
{
    // One thread for the document's life, waiting between backups: a thread begun for each
    // backup had the window's thread wait, at the next one, for the last to end, and a thread
    // of low priority may wait long for the processor.
    m_nKeep = CBackups::Keep();
    if (m_bThreadRuns)
        return;
    m_bThreadRuns = true;
    if (m_thread.joinable())
        m_wake.notify_one();
    else
        m_thread = std::thread([this] { Run(); });
}

void CBackgroundBackup::PrepareKey(CDaoDatabase& db, const QString& strPassword)
{
    sqlite3* h = db.Handle();
    if (!h || strPassword.isEmpty() || !sqlite3_get_autocommit(h))
        return;
    // The salt as the file holds it, read through the connection's own handle: a descriptor
    // of our own, closed, would take the connection's locks with it.
    sqlite3_file* pFile = nullptr;
    if (sqlite3_file_control(h, "main", SQLITE_FCNTL_FILE_POINTER, &pFile) != SQLITE_OK ||
        !pFile || !pFile->pMethods)
        return;
    QByteArray salt(FileKey::SaltBytes, '\0');
    if (pFile->pMethods->xRead(pFile, salt.data(), FileKey::SaltBytes, 0) != SQLITE_OK)
        return;
    auto pJob = std::make_shared<CJob>();
    pJob->strPassword = strPassword;
    pJob->kdf = FileKey::KdfOf(h);
    pJob->bKeyOnly = true;
    pJob->salt = salt;
    const std::lock_guard<std::mutex> guard(m_mutex);
    m_queue.push_back(std::move(pJob));
    WakeThread();
}

void CBackgroundBackup::ForgetKey()
{
    // Cleared when the copying thread, should it be using it, lets it go too.
    const std::lock_guard<std::mutex> guard(m_mutex);
    m_pKey = std::make_shared<CDerivedKey>();
}

int CBackgroundBackup::KeyDerivations() const
{
    const std::lock_guard<std::mutex> guard(m_mutex);
    return m_nDerivations;
}

void CBackgroundBackup::Run()
{
    // Work no one waits for yields to the window's thread.
    ::setpriority(PRIO_PROCESS, id_t(::syscall(SYS_gettid)), 10);
    for (;;) {
        std::shared_ptr<CJob> pJob;
        std::shared_ptr<CDerivedKey> pKey;
        int nKeep = 0;
        {
            std::unique_lock<std::mutex> guard(m_mutex);
            if (m_queue.empty()) {
                // The file is no longer held as it was once no copy needs it.
                m_pSnapshot.reset();
                m_pDatabase = nullptr;
                m_bThreadRuns = false;
                m_ended.notify_all();
                m_wake.wait(guard, [this] { return !m_queue.empty() || m_bStop; });
                if (m_queue.empty())
                    break;
            }
            pKey = m_pKey;
            nKeep = m_nKeep;
            pJob = m_queue.front();
        }
        bool bDerived = false;
        CResult result;
        if (pJob->bKeyOnly) {
            try {
                if (!pKey->Fits(*pJob, pJob->salt)) {
                    Derive(*pJob, pJob->salt, *pKey);
                    bDerived = true;
                }
            } catch (const CDaoException&) {
                // The backup derives it then, and says what failed.
            }
        } else {
            result = RunJob(*pJob, *pKey, bDerived, nKeep);
        }
        Secrets::Wipe(pJob->strPassword);
        {
            const std::lock_guard<std::mutex> guard(m_mutex);
            m_queue.pop_front();
            if (bDerived)
                ++m_nDerivations;
            if (!pJob->bKeyOnly)
                m_results.push_back(std::move(result));
        }
        const bool bNotify = !pJob->bKeyOnly;
        pJob.reset();
        pKey.reset();
        if (m_notify && bNotify)
            m_notify();
    }
}
