// Backups of a database file: consistent copies written with SQLite's online backup, so they
// keep the file's key and never read bytes of a file in use. They live in "<name>.zalohy"
// beside the file, or in the user's data folder when that folder can't be written, and are
// named by the minute they were made ("bar-2026-12-18-1432.mdb", "-2" and on for a second one
// in the same minute). Each backup holds a small table of its own naming the command it was
// made before; a restore drops it again. Plain functions without a window: the document calls
// them, and so can a test in a child process.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <thread>
#include <vector>

#include "store/daodatabase.h"

class CHeldFile;
struct sqlite3;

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
        // It did not open with the key tried: it has another one (the file's former password).
        bool bOtherKey = false;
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
    // The same, the copy keyed with strTargetPassword: a backup of another key brought over to
    // the file's present one.
    static void CopyDatabase(const QString& strSource, const QString& strTarget,
                             const QString& strPassword, const QString& strTargetPassword);
    // A copy of the file open on db at strTarget (which must not exist), keyed with
    // strPassword, written whole and synced: the file re-keyed, before it replaces the file.
    static void CopyOpen(CDaoDatabase& db, const QString& strTarget, const QString& strPassword);
    // Replaces strFile, which no connection may hold open, with the content of strBackup: the
    // copy is written beside it under a temporary name and renamed over it, so the file is
    // either wholly the old one or wholly the backup. Throws CDaoException.
    static void Restore(const QString& strBackup, const QString& strFile,
                        const QString& strPassword);
    // Restore in two steps, for a caller that has more to do between them (back up the file,
    // close it): the copy written beside strFile (its path returned), then renamed over it.
    static QString StageRestore(const QString& strBackup, const QString& strFile,
                                const QString& strPassword);
    static QString StageRestore(const QString& strBackup, const QString& strFile,
                                const QString& strPassword, const QString& strTargetPassword);
    static void CompleteRestore(const QString& strStaged, const QString& strFile);
};

// Backups taken while the commands go on. A backup begins on the window's thread, outside any
// transaction: the file's bytes as they are then are its content. A thread of its own copies
// them raw (encrypted as they are: no key is needed for the pages) while the connection goes
// on writing; every write to the file meanwhile keeps the bytes it replaces for the copy first
// (SnapshotVfs). The thread then writes the backup's own table into the copy with the key,
// syncs it and names it. A backup killed midway leaves only its hidden part, removed by the
// next one; the file is never touched by a backup.
class CBackgroundBackup
{
public:
    struct CResult
    {
        QString strCommand;
        QString strPath;   // the backup written, empty when it failed
        QString strError;  // why, for the user
        QString strFolder; // the folder it was meant for
    };

    // notify runs on the copying thread when a backup ends: the owner takes the results on its
    // own thread (TakeResults).
    explicit CBackgroundBackup(std::function<void()> notify = {});
    // Waits for every backup begun.
    ~CBackgroundBackup();
    CBackgroundBackup(const CBackgroundBackup&) = delete;
    CBackgroundBackup& operator=(const CBackgroundBackup&) = delete;

    // Begins a backup of db's file as it is now, made before strCommand; outside any
    // transaction. Throws CDaoException when the file's state can't be taken; what fails
    // later comes as a result.
    void Start(CDaoDatabase& db, const QString& strPassword, const QString& strCommand,
               const QDateTime& now = QDateTime::currentDateTime());
    bool IsRunning() const;
    // Blocks until every backup begun has ended.
    void Wait();
    std::vector<CResult> TakeResults();

    // Has the copying thread derive the key of db's pages from strPassword once, ahead of the
    // backups: each backup of the file is then keyed with it raw instead of deriving it again
    // (which costs as much as the copy of a small file). For after the window first shows the
    // file; outside any transaction. Without it the first backup derives the key.
    void PrepareKey(CDaoDatabase& db, const QString& strPassword);
    // Lets the key derived go, its bytes cleared (the file is closed).
    void ForgetKey();
    // How many keys the copying thread has derived.
    int KeyDerivations() const;

    struct CSnapshot;
    struct CJob;
    struct CDerivedKey;

private:
    void Run();
    // The copying thread takes the jobs queued; made at the first. Under m_mutex.
    void WakeThread();

    std::function<void()> m_notify;
    mutable std::mutex m_mutex;
    std::condition_variable m_ended;
    std::condition_variable m_wake;
    bool m_bStop = false;
    int m_nKeep = 0; // the number of backups kept, as the setting was at the last one begun
    std::deque<std::shared_ptr<CJob>> m_queue;
    std::vector<CResult> m_results;
    std::thread m_thread;
    bool m_bThreadRuns = false;
    // The state the file is held at while copies run, and the connection it was taken on.
    // Held by the backups that have not copied it yet.
    std::weak_ptr<const CSnapshot> m_pSnapshot;
    sqlite3* m_pDatabase = nullptr;
    // The key last derived, with what it was derived from; used by the copying thread alone.
    std::shared_ptr<CDerivedKey> m_pKey;
    int m_nDerivations = 0;
};
