#include "store/skladovkadoc.h"

#include <cerrno>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSettings>
#include <QTimer>
#include <sqlite3.h>

#include "res/messages.h"
#include "res/resourcetables.h"
#include "store/backup.h"
#include "store/cmdui.h"
#include "store/daoexception.h"
#include "store/daotransaction.h"
#include "store/earlyopening.h"
#include "store/outputpath.h"
#include "store/schema.h"
#include "store/secrets.h"
#include "store/sheetrecords.h"
#include "store/uiservices.h"

namespace {

// Says why a Save As to strTarget did not happen: the window goes on with strKept.
bool RefuseSaveAs(const QString& strTarget, const QString& strWhy, const QString& strKept)
{
    AfxMessageBox(Msg::SaveAsFailed.arg(QDir::toNativeSeparators(strTarget), strWhy,
                                        QDir::toNativeSeparators(strKept)),
                  MB_ICONEXCLAMATION);
    return false;
}

// Why the file open on db can't be taken, found by reading alone; empty when it can. Runs before
// anything is written to it: no upgrade, no backup. With bPutOffWhole the reading of every page
// waits for CheckPutOff or the first write.
QString Refusal(CDaoDatabase& db, const QString& strFile, bool bPutOffWhole)
{
    const QString strName = QDir::toNativeSeparators(strFile);
    struct CTable
    {
        const char* name;
        std::vector<const char*> columns;
    };
    // The columns every file has had; the structure upgrade adds the others.
    const CTable tables[] = {
        {Schema::Harok, Schema::OriginalHarokColumns()},
        {Schema::Skladovka, {Schema::Id, Schema::Datum}},
    };
    for (const CTable& table : tables) {
        const QStringList columns = db.Columns(table.name);
        if (columns.isEmpty())
            return Msg::ForeignTables.arg(strName, QLatin1String(table.name));
        for (const char* column : table.columns) {
            if (!columns.contains(QLatin1String(column), Qt::CaseInsensitive))
                return Msg::LacksColumns.arg(strName, QLatin1String(table.name),
                                             QLatin1String(column));
        }
    }
    const QString strFolder = QDir::toNativeSeparators(CBackups::BesideFolder(strFile));
    if (bPutOffWhole)
        db.PutOffWholeCheck(Msg::FileDamagedShown.arg(strName, strFolder));
    else if (!db.IsWhole())
        return Msg::FileDamaged.arg(strName, strFolder);
    return QString();
}

// The copy of a file with its new key, written beside it before it is renamed over it.
QString RekeyPart(const QString& strFile)
{
    const QFileInfo file(strFile);
    return file.absoluteDir().filePath(QLatin1Char('.') + file.fileName() +
                                       QStringLiteral(".heslo"));
}

// What a killed restore or re-keying left beside the file: the copy it had not yet renamed over
// it.
void RemoveRestoreLeftover(const QString& strFile)
{
    const QFileInfo file(strFile);
    QFile::remove(file.absoluteDir().filePath(QLatin1Char('.') + file.fileName() +
                                              QStringLiteral(".obnova")));
    QFile::remove(RekeyPart(strFile));
}

// The key that opens a file the default key did not: the one the keyring keeps under its
// identity, else the user's, asked up to three times. tryKey opens with a key and gives the
// refusal (empty: opened); its *pWrong tells a wrong key from another failure. False with
// *pRefusal empty: the user cancelled.
bool FindKey(const QString& strFile, bool bBackup,
             const std::function<QString(const Secrets::CKey&, bool*)>& tryKey,
             Secrets::CKey* pKey, QString* pRefusal)
{
    namespace Keyring = Secrets::Keyring;
    const QString strName = QDir::toNativeSeparators(strFile);
    const QString strIdentity = Secrets::FileIdentity(strFile);
    Secrets::CKey kept;
    const Keyring::Result kept_ = Keyring::Read(strIdentity, &kept);
    if (kept_ == Keyring::Result::Found) {
        bool bWrong = false;
        const QString strRefusal = tryKey(kept, &bWrong);
        if (strRefusal.isEmpty()) {
            *pKey = std::move(kept);
            return true;
        }
        if (!bWrong) {
            *pRefusal = strRefusal;
            return false;
        }
    }
    kept.Clear();
    CPasswordRequest request;
    request.strFile = strFile;
    request.bKeyring = kept_ != Keyring::Result::Unavailable && !strIdentity.isEmpty();
    request.bBackup = bBackup;
    for (int nTry = 1; nTry <= kPasswordTries; ++nTry) {
        request.nTry = nTry;
        Secrets::CKey typed;
        bool bRemember = false;
        switch (AskFilePassword(request, &typed, &bRemember)) {
        case PasswordAnswer::Cancelled:
            pRefusal->clear();
            return false;
        case PasswordAnswer::NoWay:
            *pRefusal = request.bWrong ? Msg::PasswordWrong.arg(strName)
                                       : Msg::PasswordMissing.arg(strName);
            return false;
        case PasswordAnswer::Given:
            break;
        }
        bool bWrong = false;
        const QString strRefusal = typed.IsEmpty() ? QString(Msg::PasswordWrong.arg(strName))
                                                   : tryKey(typed, &bWrong);
        if (strRefusal.isEmpty()) {
            if (bRemember && !Keyring::Store(strIdentity, typed))
                AfxMessageBox(Msg::PasswordNotKept.arg(QFileInfo(strFile).fileName()),
                              MB_ICONEXCLAMATION);
            *pKey = std::move(typed);
            return true;
        }
        if (!bWrong && !typed.IsEmpty()) {
            *pRefusal = strRefusal;
            return false;
        }
        request.bWrong = true;
    }
    *pRefusal = Msg::PasswordWrong.arg(strName);
    return false;
}

} // namespace

CSkladovkaDoc::CSkladovkaDoc(QObject* parent)
    : QObject(parent), m_pBackup(std::make_unique<CBackgroundBackup>([this] {
          // From the copying thread: the results are taken on the document's own.
          QMetaObject::invokeMethod(
              this, [this] { CompleteBackup(); }, Qt::QueuedConnection);
      })),
      m_defer([this](std::function<void()> fn) { QTimer::singleShot(0, this, std::move(fn)); })
{
}

CSkladovkaDoc::~CSkladovkaDoc()
{
    CloseDatabase(false);
}

QString CSkladovkaDoc::Password()
{
    return Secrets::DefaultKey().Password();
}

bool CSkladovkaDoc::CanSetPassword() const
{
    return m_bOpen && !IsBackupView() && !m_bReadingOnly && m_database.IsOpen() &&
           !m_database.IsReadOnly();
}

QString CSkladovkaDoc::GetTitle() const
{
    if (IsBackupView())
        return Msg::BackupViewTitle.arg(QFileInfo(m_strBackupOf).fileName(),
                                        QLocale().toString(m_backupMade, QLocale::ShortFormat));
    return m_strPathName.isEmpty() ? Res::Tr(Res::UntitledTitle)
                                   : QFileInfo(m_strPathName).fileName();
}

bool CSkladovkaDoc::OnNewDocument()
{
    CloseDatabase();
    EndBackupView();
    m_strSql.clear();
    m_strFilePath.clear();
    m_strPathName.clear();
    m_bModified = false;
    m_bOpen = false;
    return true;
}

void CSkladovkaDoc::OpenEarly(const QString& strPath)
{
    m_pEarly.reset();
    // As OnOpenDocument refuses before opening: a name of another type, anything but a file.
    const QString strFull = QFileInfo(strPath).absoluteFilePath();
    if (strFull.right(3).compare(QLatin1String("mdb"), Qt::CaseInsensitive) != 0 ||
        CDaoDatabase::KindOfPath(strFull) != CDaoDatabase::PathKind::File)
        return;
    m_pEarly = std::make_unique<CEarlyOpening>(strFull, Secrets::DefaultKey());
}

bool CSkladovkaDoc::OnOpenDocument(const QString& strPath, const Secrets::CKey* pKey)
{
    // An early opening not taken by this opening is closed with it.
    const auto dropEarly = qScopeGuard([this] { m_pEarly.reset(); });
    m_bRefused = true;
    RegisterDaoEngine();
    if (strPath.right(3).compare(QLatin1String("mdb"), Qt::CaseInsensitive) != 0) {
        AfxMessageBox(Msg::UnsupportedFileType);
        return false;
    }
    // The framework's own check: the file must be there and readable. A FIFO, socket or
    // device is never opened: reading one could wait forever.
    const QFileInfo info(strPath);
    QString strRefusal;
    switch (const CDaoDatabase::PathKind kind = CDaoDatabase::KindOfPath(strPath)) {
    case CDaoDatabase::PathKind::Missing:
        strRefusal = Msg::FileNotFound.arg(QDir::toNativeSeparators(strPath));
        break;
    case CDaoDatabase::PathKind::Directory:
        strRefusal = Msg::FolderNotDatabase.arg(QDir::toNativeSeparators(strPath));
        break;
    case CDaoDatabase::PathKind::LinkLoop:
    case CDaoDatabase::PathKind::Special:
        strRefusal = CDaoDatabase::PathRefusal(strPath, kind);
        break;
    case CDaoDatabase::PathKind::File: {
        QFile file(strPath);
        if (!file.open(QIODevice::ReadOnly))
            strRefusal = Msg::FileNotReadable.arg(QDir::toNativeSeparators(strPath));
        break;
    }
    }
    if (!strRefusal.isEmpty()) {
        AfxMessageBox(strRefusal, MB_ICONEXCLAMATION);
        return false;
    }
    m_bRefused = false;
    const QString strFull = info.absoluteFilePath();
    // The file on show once more: it holds its own lock, so it is closed before it is opened.
    if (m_bOpen && QFileInfo(strFull) == QFileInfo(m_strFilePath))
        CloseDatabase();
    const QString strPrevious = m_strFilePath;
    m_strFilePath = strFull;
    if (OpenDatabase(pKey)) {
        EndBackupView();         // its copy was closed with the connection it was open on
        emit recordsetChanged(); // the view never holds the record set of the file before
        return true;
    }
    m_strFilePath = strPrevious;
    return false;
}

bool CSkladovkaDoc::OpenForReading(const QString& strPath)
{
    m_bReadingOnly = true;
    const bool bOpened = OnOpenDocument(strPath);
    if (!bOpened)
        m_bReadingOnly = false;
    return bOpened;
}

void CSkladovkaDoc::RegisterDaoEngine()
{
    // No engine to register on this platform: only the profile value is kept.
    QSettings settings;
    if (settings.value(QStringLiteral("dao/reg"), 100).toInt() != 100)
        return;
    settings.setValue(QStringLiteral("dao/reg"), 1);
}

void CSkladovkaDoc::CloseDatabase(bool bReport) noexcept
{
    // The file is let go only once its backups are written: the day's too, if it was not
    // begun yet.
    try {
        StartDueBackup();
    } catch (...) {
    }
    m_pBackup->Wait();
    if (bReport)
        ReportBackups();
    else
        m_pBackup->TakeResults();
    m_strDayKey.clear();
    m_pBackup->ForgetKey();
    m_pRecordset.reset();
    m_database.Close();
    m_pReadingCopy.reset();
    m_bOpen = false;
}

QString CSkladovkaDoc::OpenWith(CDaoDatabase& fresh, const Secrets::CKey& key, bool* pWrongKey)
{
    *pWrongKey = false;
    QString strConnect = CDaoDatabase::ConnectText(key.Password());
    QString strRefusal;
    try {
        try {
            // The first try of an opening takes the connection begun early, if it was begun
            // for this file with this key; one not taken is closed before the file is opened.
            bool bTaken = false;
            if (m_pEarly) {
                const std::unique_ptr<CEarlyOpening> pEarly = std::move(m_pEarly);
                bTaken = !m_bReadingOnly && pEarly->Take(m_strFilePath, key, fresh);
            }
            if (!bTaken)
                fresh.Open(m_strFilePath, true, m_bReadingOnly, strConnect);
        } catch (const CDaoException& e) {
            // A write cut short left a journal that only a writer can roll back: the file
            // and its journal are read in a private copy, as the next opening will see them.
            const QString strJournal = m_strFilePath + QStringLiteral("-journal");
            if (!m_bReadingOnly || (e.Code() & 0xff) != SQLITE_READONLY ||
                QFileInfo(strJournal).size() == 0)
                throw;
            OpenRolledBackCopy(fresh, strConnect);
        }
        strRefusal = Refusal(fresh, m_strFilePath,
                             m_bCheckAfterShowing && !m_bReadingOnly && !m_bOpeningBackup);
    } catch (const CDaoException& e) {
        strRefusal = e.Description();
        *pWrongKey = (e.Code() & 0xff) == SQLITE_NOTADB;
    }
    Secrets::Wipe(strConnect);
    if (!strRefusal.isEmpty())
        fresh.Close();
    return strRefusal;
}

bool CSkladovkaDoc::OpenDatabase(const Secrets::CKey* pKnown)
{
    CWaitCursor wait;
    // The new file is opened on a connection of its own; the document switches over only once
    // it has opened, so a file that fails leaves what was open as it was.
    CDaoDatabase fresh;
    Secrets::CKey key = pKnown ? pKnown->Copy() : Secrets::DefaultKey();
    bool bWrongKey = false;
    QString strRefusal = OpenWith(fresh, key, &bWrongKey);
    // A file the default key does not open may have a password of its own. A file too short
    // for a salt, or a plain SQLite file, has none: its refusal stands.
    if (bWrongKey && !pKnown && !Secrets::FileIdentity(m_strFilePath).isEmpty()) {
        const bool bOpened = FindKey(
            m_strFilePath, false,
            [this, &fresh](const Secrets::CKey& tried, bool* pWrong) {
                return OpenWith(fresh, tried, pWrong);
            },
            &key, &strRefusal);
        if (bOpened)
            strRefusal.clear();
        else if (strRefusal.isEmpty())
            return false; // cancelled
    }
    if (!strRefusal.isEmpty()) {
        fresh.Close();
        AfxMessageBox(strRefusal, MB_ICONEXCLAMATION);
        return false;
    }
    // Set the open database aside: its record set goes back to it if the new one fails.
    if (m_pRecordset)
        m_pRecordset->Close();
    std::unique_ptr<CDaoRecordset> pPrevious = std::move(m_pRecordset);
    const bool bWasOpen = m_bOpen;
    const QString strPreviousSql = m_strSql;
    // The backups of the file open before end with it.
    StartDueBackup();
    m_pBackup->Wait();
    ReportBackups();
    m_strDayKey.clear();
    m_database.Swap(fresh);
    std::swap(m_key, key);
    m_bOpen = false;
    m_bBackedUpAtOpening = false;
    if (OpenRecordset()) {
        pPrevious.reset();
        fresh.Close(); // the database that was open before
        if (!m_bOpeningBackup && !m_bReadingOnly) {
            if (!m_bRestoring)
                RemoveRestoreLeftover(m_strFilePath);
            ++m_nOpening;
            BackupOfTheDay();
            const int nOpening = m_nOpening;
            m_defer([this, nOpening] {
                if (nOpening == m_nOpening)
                    AfterShowing();
            });
        }
        return true;
    }
    // One begun before an upgrade that failed holds the file as it is.
    m_pBackup->Wait();
    ReportBackups();
    m_pRecordset = std::move(pPrevious);
    m_database.Swap(fresh);
    std::swap(m_key, key);
    m_bOpen = bWasOpen;
    m_strSql = strPreviousSql;
    return false;
}

bool CSkladovkaDoc::OpenRecordset()
{
    m_strSql = Schema::Sql(Schema::SqlHarok);
    m_pRecordset = std::make_unique<CDaoRecordset>(&m_database);
    try {
        m_pRecordset->Open(dbOpenDynaset, m_strSql);
        // Reading for a command needs no word about it.
        if (!m_pRecordset->CanUpdate() && !m_bReadingOnly)
            AfxMessageBox(Msg::NotWritable.arg(QDir::toNativeSeparators(m_strFilePath)));
    } catch (const CDaoException&) {
        // Not a stocktaking database: the file is let go as well, so it is not held locked.
        m_pRecordset.reset();
        return false;
    }
    m_bOpen = true;
    m_pRecordset->Close();
    try {
        UpgradeSchema();
        // A backup on show is looked at, never changed: SQLite itself refuses every write.
        if (m_bOpeningBackup)
            m_database.Execute(QStringLiteral("PRAGMA query_only=1"));
    } catch (const CDaoException& e) {
        // Nothing of a failed upgrade is kept, and no record set is lent out.
        m_pRecordset.reset();
        m_bOpen = false;
        AfxMessageBox(e.Description(), MB_ICONSTOP);
        return false;
    }
    return true;
}

void CSkladovkaDoc::UpgradeSchema()
{
    const auto lacksAny = [this] { return LacksSomething(); };
    if (m_bReadingOnly) {
        // The file itself is only read: an older one is upgraded in a private copy.
        if (lacksAny())
            UpgradeReadingCopy();
        return;
    }
    if (m_database.IsReadOnly()) {
        // A read-only file can only be looked at: adding columns would fail on the first one.
        // The program's own columns are left out: a file without them is still shown, their
        // figures not filled in.
        AddMissingColumns(true);
        return;
    }
    // The index on the code alone of older files is replaced by the one on the sheet and the
    // code; a backup on show is only looked at and keeps its own.
    const bool bOldIndex = !m_bOpeningBackup && m_database.HasIndex(Schema::OldEanIndex);
    // A file that lacks nothing is not written to at all.
    if (!lacksAny() && !bOldIndex)
        return;
    if (!m_bOpeningBackup)
        m_bBackedUpAtOpening = BackupBefore(Msg::BackupBeforeUpgrade);
    CDaoTransaction transaction(m_database);
    AddMissingColumns(false);
    if (bOldIndex) {
        m_database.Execute(Schema::Sql(Schema::SqlDropOldEanIndex));
        if (!m_database.HasIndex(Schema::EanIndex))
            m_database.Execute(Schema::Sql(Schema::SqlCreateEanIndex));
    }
    transaction.Commit();
}

void CSkladovkaDoc::AddMissingColumns(bool bNeededOnly)
{
    // The guards of closed stocktakings would refuse the added columns' values in their rows:
    // they go while those are filled in, and are made again after.
    const bool bGuards = !bNeededOnly && LacksSomething();
    if (bGuards) {
        for (const Schema::CGuard& guard : Schema::ClosedGuards)
            m_database.Execute(Schema::Sql(Schema::SqlDropGuard, guard.name));
    }
    for (const Schema::CAddedColumn& added : Schema::AddedColumns()) {
        if ((added.bNeeded || !bNeededOnly) &&
            !AddColumnIfMissing(added.table, added.column, added.type, added.defaultText) &&
            added.valueFrom)
            m_database.Execute(
                QString::asprintf(Schema::SqlSetColumnFrom, added.table, added.column, added.valueFrom));
    }
    // The till's remembered names, the places, the shop's identity and the closings: a file is
    // shown without them, so a read-only one goes without.
    if (bNeededOnly)
        return;
    for (const Schema::COwnTable& table : Schema::OwnTables) {
        if (m_database.Columns(table.name).isEmpty())
            m_database.Execute(Schema::Sql(table.create));
    }
    if (bGuards) {
        for (const Schema::CGuard& guard : Schema::ClosedGuards)
            m_database.Execute(Schema::Sql(guard.create));
    }
}

void CSkladovkaDoc::OpenRolledBackCopy(CDaoDatabase& db, const QString& strConnect)
{
    auto pCopy = std::make_unique<QTemporaryDir>();
    if (!pCopy->isValid())
        throw CDaoException(SQLITE_CANTOPEN, Msg::DatabaseCantOpen, pCopy->errorString());
    const QString strCopy = pCopy->filePath(QFileInfo(m_strFilePath).fileName());
    const QString strJournal = QStringLiteral("-journal");
    if (!QFile::copy(m_strFilePath, strCopy) ||
        !QFile::copy(m_strFilePath + strJournal, strCopy + strJournal))
        throw CDaoException(SQLITE_CANTOPEN, Msg::DatabaseCantOpen,
                            QStringLiteral("no copy of ") + m_strFilePath);
    // Opened for writing: the copy's journal is rolled back into the copy.
    db.Open(strCopy, true, false, strConnect);
    db.Execute(QStringLiteral("PRAGMA query_only=1"));
    m_pReadingCopy = std::move(pCopy);
}

void CSkladovkaDoc::UpgradeReadingCopy()
{
    auto pCopy = std::make_unique<QTemporaryDir>();
    if (!pCopy->isValid())
        throw CDaoException(SQLITE_CANTOPEN, Msg::DatabaseCantOpen, pCopy->errorString());
    const QString strCopy = pCopy->filePath(QFileInfo(m_strFilePath).fileName());
    // Copied through the connection's own shared lock: no writer can come between.
    CBackups::CopyDatabase(m_database.GetName(), strCopy, m_key.Password());
    QString strConnect = CDaoDatabase::ConnectText(m_key.Password());
    try {
        m_database.Open(strCopy, true, false, strConnect);
    } catch (...) {
        Secrets::Wipe(strConnect);
        throw;
    }
    Secrets::Wipe(strConnect);
    m_pReadingCopy = std::move(pCopy);
    CDaoTransaction transaction(m_database);
    AddMissingColumns(false);
    transaction.Commit();
    // Read as the file would be: nothing is written to the copy either.
    m_database.Execute(QStringLiteral("PRAGMA query_only=1"));
}

bool CSkladovkaDoc::LacksSomething()
{
    for (const Schema::CAddedColumn& added : Schema::AddedColumns()) {
        if (!HasColumn(added.table, added.column))
            return true;
    }
    for (const Schema::COwnTable& table : Schema::OwnTables) {
        if (m_database.Columns(table.name).isEmpty())
            return true;
    }
    for (const Schema::CGuard& guard : Schema::ClosedGuards) {
        if (!m_database.HasTrigger(guard.name))
            return true;
    }
    return false;
}

bool CSkladovkaDoc::HasColumn(const char* table, const char* column)
{
    m_strSql = Schema::Sql(Schema::SqlSelectTable, table);
    m_pRecordset->Open(dbOpenDynaset, m_strSql);
    bool bFound = false;
    const QString strColumn = QString::fromUtf8(column);
    for (int i = 0; i < m_pRecordset->GetFieldCount(); ++i) {
        CDaoFieldInfo info;
        m_pRecordset->GetFieldInfo(i, info, AFX_DAO_PRIMARY_INFO);
        if (info.m_strName == strColumn)
            bFound = true;
    }
    m_pRecordset->Close();
    return bFound;
}

bool CSkladovkaDoc::AddColumnIfMissing(const char* table, const char* column, const char* type,
                                       const char* defaultText)
{
    if (HasColumn(table, column))
        return true;

    m_strSql = QString::asprintf(Schema::SqlAddColumn, table, column, type);
    m_database.Execute(m_strSql);

    m_strSql = Schema::Sql(Schema::SqlSelectTable, table);
    SheetRecords::VisitRecords(*m_pRecordset, m_strSql, [column, defaultText](CDaoRecordset& set) {
        SheetRecords::EditCurrent(
            set, [column, defaultText](CDaoRecordset& s) { s.SetFieldValue(column, defaultText); });
    });
    return false;
}

bool CSkladovkaDoc::CopyFileTo(const QString& strTarget)
{
    // Written under a temporary name and renamed at the end: a failed copy leaves no half
    // file and never damages a file of that name.
    QFile source(m_strFilePath);
    QSaveFile target(strTarget);
    QString error;
    if (!source.open(QIODevice::ReadOnly)) {
        error = source.errorString();
    } else if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = target.errorString();
    } else {
        // Qt reports a full disk as a lack of resources, but a full quota or the file-size
        // limit only as a failed write: the system's error number tells them.
        const auto why = [&target](int nSystemError) {
            return target.error() == QFileDevice::ResourceError ||
                           CDaoException::IsNoRoom(nSystemError)
                       ? CDaoException::FromSqlite(SQLITE_FULL, target.errorString()).Description()
                       : target.errorString();
        };
        // Unbuffered, so that a write that fails is seen at once, with its reason.
        char buffer[1 << 16];
        qint64 n;
        bool bWritten = true;
        int nSystemError = 0;
        while (bWritten && (n = source.read(buffer, sizeof buffer)) > 0) {
            // A short write tells no reason; the next one fails with it (a full disk).
            for (qint64 nDone = 0; nDone < n;) {
                errno = 0;
                const qint64 nWritten = target.write(buffer + nDone, n - nDone);
                if (nWritten <= 0) {
                    nSystemError = errno;
                    bWritten = false;
                    break;
                }
                nDone += nWritten;
            }
        }
        if (n < 0)
            error = source.errorString();
        else if (!bWritten)
            error = why(nSystemError);
        if (!error.isEmpty())
            target.cancelWriting();
        errno = 0;
        if (!target.commit() && error.isEmpty())
            error = why(errno);
    }
    if (error.isEmpty())
        return true;
    return RefuseSaveAs(strTarget, error, m_strFilePath);
}

void CSkladovkaDoc::SetPathName(const QString& strPath, bool bAddToRecentList)
{
    const QString strTarget = QFileInfo(strPath).absoluteFilePath();
    const bool bSameFile =
        strTarget == m_strFilePath ||
        (QFileInfo::exists(strTarget) &&
         QFileInfo(strTarget).canonicalFilePath() == QFileInfo(m_strFilePath).canonicalFilePath());
    // Right after an opening the file is already open (or already refused, with its message):
    // opening it once more would only repeat that.
    if (!bSameFile) {
        QString strFinal = strTarget;
        if (!m_strFilePath.isEmpty() && !CanReplace(strTarget, &strFinal))
            return;
        const bool bWasOpen = m_bOpen;
        m_strSql.clear();
        if (m_bOpen)
            CloseDatabase();
        if (!m_strFilePath.isEmpty() && !CopyFileTo(strFinal)) {
            if (bWasOpen) {
                OpenDatabase(&m_key);
                emit recordsetChanged();
            }
            return;
        }
        m_strFilePath = strTarget;
        // The copy has the file's key: Save As keeps the password.
        OpenDatabase(m_key.IsEmpty() ? nullptr : &m_key);
        emit recordsetChanged();
    }
    m_strPathName = strTarget;
    emit pathNameChanged(strTarget, bAddToRecentList);
}

bool CSkladovkaDoc::CanReplace(const QString& strTarget, QString* pFinal)
{
    // Replacing a file that another program has open would take its data from under it.
    // Never a device, a folder, a link to nothing or a file this program holds.
    QString strError = COutputPath::Check(strTarget, COutputPath::Use::Database, pFinal);
    if (strError.isEmpty() && CDaoDatabase::IsInUse(strTarget))
        strError = CDaoException::FromSqlite(SQLITE_BUSY, QString()).Description();
    if (strError.isEmpty())
        return true;
    return RefuseSaveAs(strTarget, strError, m_strFilePath);
}

bool CSkladovkaDoc::OnSaveDocument(const QString&)
{
    // Every change is stored at once: there is nothing to write.
    return true;
}

void CSkladovkaDoc::OnCloseDocument()
{
    m_strSql.clear();
    if (m_bOpen)
        CloseDatabase();
    m_pRecordset.reset();
    m_database.Close();
    EndBackupView();
}

void CSkladovkaDoc::OnUpdateFileSaveAs(CCmdUI* pCmdUI) const
{
    pCmdUI->Enable(m_bOpen && !IsBackupView());
}

bool CSkladovkaDoc::BackupBefore(const QString& strCommand)
{
    StartDueBackup();
    return StartBackup(strCommand);
}

bool CSkladovkaDoc::StartBackup(const QString& strCommand)
{
    // The copy of a backup on show is never backed up; the file opened instead of it is.
    const bool bShowsCopy = m_pBackupCopy && QFileInfo(m_database.GetName()).absolutePath() ==
                                                 QDir(m_pBackupCopy->path()).absolutePath();
    if (!m_bOpen || !m_database.IsOpen() || bShowsCopy || m_bOpeningBackup || m_bReadingOnly)
        return false;
    // A damaged file is not backed up: its backup would push out a whole one. The command's
    // first write says why.
    if (!m_database.CheckPutOff())
        return false;
    ReportBackups();
    try {
        m_pBackup->Start(m_database, m_key.Password(), strCommand);
        return true;
    } catch (const CDaoException& e) {
        emit backupFailed(e.Description(), CBackups::BesideFolder(m_database.GetName()));
    }
    return false;
}

void CSkladovkaDoc::ReportBackups()
{
    for (const CBackgroundBackup::CResult& result : m_pBackup->TakeResults()) {
        if (result.strPath.isEmpty())
            emit backupFailed(result.strError, result.strFolder);
        else
            emit backupWritten(result.strPath);
    }
}

void CSkladovkaDoc::CompleteBackup()
{
    ReportBackups();
}

void CSkladovkaDoc::StartDueBackup()
{
    if (m_strDayKey.isEmpty())
        return;
    const QString strKey = m_strDayKey;
    m_strDayKey.clear();
    if (StartBackup(Msg::BackupOfTheDay))
        QSettings().setValue(strKey, QDate::currentDate().toString(Qt::ISODate));
}

void CSkladovkaDoc::FinishBackups()
{
    StartDueBackup();
    m_pBackup->Wait();
    CompleteBackup();
}

bool CSkladovkaDoc::IsBackingUp() const
{
    return m_pBackup->IsRunning();
}

void CSkladovkaDoc::SetDeferral(std::function<void(std::function<void()>)> defer)
{
    m_defer = std::move(defer);
}

void CSkladovkaDoc::BackupOfTheDay()
{
    // Which files were backed up today is kept by a digest of their path, not the path.
    const QString strFile = QFileInfo(m_strFilePath).absoluteFilePath();
    const QString strKey =
        QStringLiteral("backup/day-") +
        QString::fromLatin1(
            QCryptographicHash::hash(strFile.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    const QString strToday = QDate::currentDate().toString(Qt::ISODate);
    QSettings settings;
    if (settings.value(strKey).toString() == strToday)
        return;
    // A backup before the structure upgrade of this opening already holds the file as it was.
    if (m_bBackedUpAtOpening) {
        settings.setValue(strKey, strToday);
        return;
    }
    // Nothing writes to the file before it begins: it is begun once the window shows the
    // file (AfterShowing), or before the first command that writes.
    m_strDayKey = strKey;
}

void CSkladovkaDoc::AfterShowing()
{
    if (!m_bOpen || !m_database.IsOpen())
        return;
    if (!m_database.CheckPutOff()) {
        // As the opening would have refused it: with its message, and nothing written or
        // backed up.
        m_strDayKey.clear();
        const QString strFile = m_strFilePath;
        AfxMessageBox(Msg::FileDamagedShown.arg(QDir::toNativeSeparators(strFile),
                                           QDir::toNativeSeparators(CBackups::BesideFolder(strFile))),
                      MB_ICONEXCLAMATION);
        OnNewDocument();
        emit damagedFileClosed();
        return;
    }
    // Derived on the copying thread while the user looks at the file: no backup waits for it.
    m_pBackup->PrepareKey(m_database, m_key.Password());
    StartDueBackup();
}

QString CSkladovkaDoc::BackupsOf() const
{
    if (IsBackupView())
        return m_strBackupOf;
    return m_bOpen ? m_strFilePath : QString();
}

void CSkladovkaDoc::EndBackupView() noexcept
{
    m_strBackupOf.clear();
    m_backupMade = QDateTime();
    m_pBackupCopy.reset();
}

bool CSkladovkaDoc::OpenBackupView(const QString& strBackup)
{
    const QString strOf = BackupsOf();
    if (strOf.isEmpty())
        return false;
    const QString strName = QFileInfo(strBackup).fileName();
    Secrets::CKey backupKey;
    if (!KeyOfBackup(strBackup, &backupKey))
        return false;
    auto pCopy = std::make_unique<QTemporaryDir>();
    const QString strCopy = pCopy->isValid() ? pCopy->filePath(strName) : QString();
    // The copy on show gets the file's key, whichever key the backup has.
    Secrets::CKey fileKey = m_key.Copy();
    try {
        if (strCopy.isEmpty())
            throw CDaoException(SQLITE_CANTOPEN, pCopy->errorString());
        CBackups::CopyDatabase(strBackup, strCopy, backupKey.Password(), fileKey.Password());
    } catch (const CDaoException& e) {
        AfxMessageBox(Msg::BackupNotReadable.arg(strName, e.Description()), MB_ICONEXCLAMATION);
        return false;
    }
    const QString strPrevious = m_strFilePath;
    m_strFilePath = strCopy;
    m_bOpeningBackup = true;
    const bool bOpened = OpenDatabase(&fileKey);
    m_bOpeningBackup = false;
    if (!bOpened) {
        m_strFilePath = strPrevious;
        return false;
    }
    m_strBackupOf = strOf;
    m_backupMade = CBackups::MadeAt(strBackup);
    m_pBackupCopy = std::move(pCopy); // a copy shown before goes with its folder
    emit recordsetChanged();
    return true;
}

bool CSkladovkaDoc::RestoreBackup(const QString& strBackup)
{
    const QString strFile = BackupsOf();
    if (strFile.isEmpty())
        return false;
    const QString strName = QFileInfo(strFile).fileName();
    // The backup is copied beside the file first: backing the file up may remove the oldest
    // backup, which may be this one.
    // The content comes back with the file's present key, whichever key the backup has.
    Secrets::CKey backupKey;
    if (!KeyOfBackup(strBackup, &backupKey))
        return false;
    Secrets::CKey fileKey = m_key.Copy();
    QString strStaged;
    try {
        strStaged = CBackups::StageRestore(strBackup, strFile, backupKey.Password(),
                                           fileKey.Password());
    } catch (const CDaoException& e) {
        AfxMessageBox(Msg::RestoreFailed.arg(strName, e.Description()), MB_ICONSTOP);
        return false;
    }
    // The file itself is opened again (a backup was on show) and backed up, so the restore can
    // be undone; without that backup nothing is replaced. The copy staged beside it is no
    // leftover for that opening.
    m_bRestoring = true;
    const bool bReopened = !IsBackupView() || OnOpenDocument(strFile, &fileKey);
    m_bRestoring = false;
    if (!bReopened) {
        QFile::remove(strStaged);
        return false;
    }
    FinishBackups();
    try {
        emit backupWritten(
            CBackups::Write(m_database, m_key.Password(), Msg::BackupBeforeRestore));
    } catch (const CDaoException& e) {
        QFile::remove(strStaged);
        AfxMessageBox(Msg::RestoreNoBackup.arg(strName, e.Description()), MB_ICONSTOP);
        return false;
    }
    m_strSql.clear();
    CloseDatabase();
    bool bRestored = true;
    try {
        CBackups::CompleteRestore(strStaged, strFile);
    } catch (const CDaoException& e) {
        AfxMessageBox(Msg::RestoreFailed.arg(strName, e.Description()), MB_ICONSTOP);
        bRestored = false;
    }
    m_strFilePath = strFile;
    OpenDatabase(&fileKey);
    emit recordsetChanged();
    return bRestored;
}

bool CSkladovkaDoc::KeyOfBackup(const QString& strBackup, Secrets::CKey* pKey)
{
    const auto tryKey = [&strBackup](const Secrets::CKey& key, bool* pWrong) {
        const CBackups::CEntry entry = CBackups::Read(strBackup, key.Password());
        *pWrong = entry.bOtherKey;
        return entry.bReadable ? QString() : entry.strError;
    };
    bool bWrong = false;
    QString strRefusal = tryKey(m_key, &bWrong);
    if (strRefusal.isEmpty()) {
        *pKey = m_key.Copy();
        return true;
    }
    if (bWrong) {
        Secrets::CKey defaultKey = Secrets::DefaultKey();
        strRefusal = tryKey(defaultKey, &bWrong);
        if (strRefusal.isEmpty()) {
            *pKey = std::move(defaultKey);
            return true;
        }
    }
    if (bWrong && FindKey(strBackup, true, tryKey, pKey, &strRefusal))
        return true;
    if (!strRefusal.isEmpty())
        AfxMessageBox(Msg::BackupNotReadable.arg(QFileInfo(strBackup).fileName(), strRefusal),
                      MB_ICONEXCLAMATION);
    return false;
}

bool CSkladovkaDoc::SetFilePassword(const Secrets::CKey* pNew, bool bRemember)
{
    if (!CanSetPassword())
        return false;
    Secrets::CKey newKey = pNew && !pNew->IsEmpty() ? pNew->Copy() : Secrets::DefaultKey();
    const QString strFile = m_strFilePath;
    const QString strName = QFileInfo(strFile).fileName();
    const QString strOldIdentity = Secrets::FileIdentity(strFile);
    // The backups begun so far hold the file with its present key.
    FinishBackups();
    const QString strPart = RekeyPart(strFile);
    QFile::remove(strPart);
    try {
        CWaitCursor wait;
        // Read through the connection's own lock: no writer comes between; written whole and
        // synced before anything replaces the file.
        CBackups::CopyOpen(m_database, strPart, newKey.Password());
        QFile::setPermissions(strPart, QFile::permissions(strFile));
    } catch (const CDaoException& e) {
        QFile::remove(strPart);
        AfxMessageBox(Msg::PasswordRekeyFailed.arg(strName, e.Description()), MB_ICONSTOP);
        return false;
    }
    m_strSql.clear();
    CloseDatabase();
    bool bChanged = true;
    try {
        CBackups::CompleteRestore(strPart, strFile);
    } catch (const CDaoException& e) {
        AfxMessageBox(Msg::PasswordRekeyFailed.arg(strName, e.Description()), MB_ICONSTOP);
        bChanged = false;
    }
    m_strFilePath = strFile;
    if (bChanged) {
        // The password kept for the file's former identity opens it no more.
        Secrets::Keyring::Remove(strOldIdentity);
        if (bRemember && !Secrets::IsDefault(newKey) &&
            !Secrets::Keyring::Store(Secrets::FileIdentity(strFile), newKey))
            AfxMessageBox(Msg::PasswordNotKept.arg(strName), MB_ICONEXCLAMATION);
        OpenDatabase(&newKey);
    } else {
        Secrets::CKey oldKey = m_key.Copy();
        OpenDatabase(&oldKey);
    }
    emit recordsetChanged();
    return bChanged;
}
