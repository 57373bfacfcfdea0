// Backups of a database file: consistent copies written with SQLite's online backup, so they
// keep the file's key and never read bytes of a file in use. They live in "<name>.zalohy"
// beside the file, or in the user's data folder when that folder can't be written, and are
// named by the minute they were made ("bar-2026-12-18-1432.mdb", "-2" and on for a second one
// in the same minute). Each backup holds a small table of its own naming the command it was
// made before; a restore drops it again. Plain functions without a window: the document calls
// them, and so can a test in a child process.
#pragma once

#include <memory>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

#include "store/daodatabase.h"

class CHeldFile;

class CBackups
{
public:
    // One backup as the restore list shows it. bReadable false: it did not open with the key
    // (strError says why) and the figures are unknown.
    struct CEntry
    {
        QString strPath;
        QDateTime made; // from its name, to the minute
        QString strCommand;
        int nStocktakings = 0;
        QDateTime latest; // the date of its latest stocktaking
        int nRows = 0;
        bool bReadable = false;
        QString strError;
    };

    // The table inside a backup that names its command.
    static constexpr const char* InfoTable = "SkladovkaZaloha";
    // How many backups of a file are kept: setting backup/keep, 20 unless set to 1 or more.
    static int Keep();

    // The folder beside the file and the one in the user's data folder.
    static QString BesideFolder(const QString& strFile);
    static QString FallbackFolder(const QString& strFile);

    // Writes a backup of db (open on its file) made before strCommand, then removes the oldest
    // beyond Keep(). Returns the backup's path. Throws CDaoException with a message for the
    // user when no backup could be written; nothing of a failed one is left.
    static QString Write(CDaoDatabase& db, const QString& strPassword, const QString& strCommand,
                         const QDateTime& now = QDateTime::currentDateTime());
    // The backups of strFile in both folders, newest first, without opening them.
    static QStringList Files(const QString& strFile);
    // The same, each opened with the key for the list's figures.
    static std::vector<CEntry> List(const QString& strFile, const QString& strPassword);
    static CEntry Read(const QString& strBackup, const QString& strPassword);
    // When a backup was made: the minute of its name, else the time of its last change.
    static QDateTime MadeAt(const QString& strBackup);

    // A copy of strSource (a backup or any database file no one writes) at strTarget, which
    // must not exist, with the backup's own table dropped. Throws CDaoException.
    static void CopyDatabase(const QString& strSource, const QString& strTarget,
                             const QString& strPassword);
    // Replaces strFile, which no connection may hold open, with the content of strBackup: the
    // copy is written beside it under a temporary name and renamed over it, so the file is
    // either wholly the old one or wholly the backup. Throws CDaoException.
    static void Restore(const QString& strBackup, const QString& strFile,
                        const QString& strPassword);
    // Restore in two steps, for a caller that has more to do between them (back up the file,
    // close it): the copy written beside strFile (its path returned), then renamed over it.
    static QString StageRestore(const QString& strBackup, const QString& strFile,
                                const QString& strPassword);
    static void CompleteRestore(const QString& strStaged, const QString& strFile);
};

// A backup written in two steps around a command, so that the command waits for no more than
// the copy of the pages: Copy before it, into a file whose key Prepare derived ahead, with
// nothing synced; Complete after it, with the command's work stored: the backup on the disk,
// named, and the oldest removed. Copy prepares itself when Prepare was not called. Each step
// throws CDaoException with a message for the user, and a failed one leaves no file behind,
// nor does a writer destroyed before Complete.
class CBackupWriter
{
public:
    CBackupWriter(const QString& strFile, const QString& strPassword);
    ~CBackupWriter();
    CBackupWriter(const CBackupWriter&) = delete;
    CBackupWriter& operator=(const CBackupWriter&) = delete;

    const QString& File() const { return m_strFile; }
    const QString& Password() const { return m_strPassword; }
    void Prepare();
    void Copy(CDaoDatabase& db, const QString& strCommand,
              const QDateTime& now = QDateTime::currentDateTime());
    bool IsPending() const { return m_bPending; }
    // The backup's path.
    QString Complete();

private:
    // By value: the folder may be the writer's own, which a new preparation clears.
    void PrepareIn(QString strFolder, bool bDeriveKey = true);
    void Discard() noexcept;

    QString m_strFile;
    QString m_strPassword;
    QString m_strFolder;
    QString m_strPart;
    CDaoDatabase::ConnectionPtr m_dest;
    // The copy being written, which no output of the program may replace.
    std::unique_ptr<CHeldFile> m_pHeldPart;
    QDateTime m_made;
    bool m_bPending = false;
};
