// The document: one open stocktaking database file. It owns the connection (m_database) and
// the one record set of the program (m_pRecordset) from the opening of a file to its closing;
// the view borrows the record set and the dialogs reach it through the view. Every change is
// stored at once, so there is never anything to save. The window side (title, recent files,
// views) listens to its signals.
#pragma once

#include <functional>
#include <memory>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include "store/daodatabase.h"
#include "store/daorecordset.h"
#include "store/secrets.h"

class CBackgroundBackup;
class CEarlyOpening;
class CCmdUI;

class CSkladovkaDoc : public QObject
{
    Q_OBJECT

public:
    explicit CSkladovkaDoc(QObject* parent = nullptr);
    ~CSkladovkaDoc() override;

    // Framework operations
    bool OnNewDocument();
    // False when the file was refused or did not open as a database (its message was shown);
    // the database open before then stays open, with its path.
    // pKey: the key the file is known to have (just made with it); else the default key, the
    // keyring and the user are tried in turn.
    bool OnOpenDocument(const QString& strPath, const Secrets::CKey* pKey = nullptr);
    // Begins opening strPath with the default key on a thread of its own, for the
    // OnOpenDocument of that file that follows (the start of the window): the key is derived
    // while the window is built. Only a file that OnOpenDocument would try to open is begun; the
    // next OnOpenDocument takes it or closes it, and behaves the same either way.
    void OpenEarly(const QString& strPath);
    // The last OnOpenDocument refused the file before trying to open it (type, missing, not a
    // file, unreadable), as against a file that failed to open as a database.
    bool WasRefused() const { return m_bRefused; }
    // Opens a file for a command that only reads it (print, export): it is opened read-only,
    // no backup is made and nothing is written to it; an older file is upgraded in a private
    // copy. While another process holds the file, it is refused as in use.
    bool OpenForReading(const QString& strPath);
    void SetPathName(const QString& strPath, bool bAddToRecentList = true);
    bool OnSaveDocument(const QString& strPath);
    void OnCloseDocument();
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool bModified = true) { m_bModified = bModified; }
    void OnUpdateFileSaveAs(CCmdUI* pCmdUI) const;

    // The framework's name of the document: full path, and the title shown in the window.
    QString GetPathName() const { return m_strPathName; }
    QString GetTitle() const;

    // Own operations, in the order an opening calls them
    void RegisterDaoEngine();
    // False when the file did not open; what was open before then stays open.
    bool OpenDatabase(const Secrets::CKey* pKnown = nullptr);
    bool OpenRecordset();
    void UpgradeSchema();
    bool AddColumnIfMissing(const char* table, const char* column, const char* type,
                            const char* defaultText);

    // The password of database files without one of their own: a setting, default
    // "zrkadlovyprah" (Secrets::DefaultKey).
    static QString Password();
    // The key the open file was opened with, which its backups get too.
    const Secrets::CKey& Key() const { return m_key; }
    bool HasOwnPassword() const { return m_bOpen && !Secrets::IsDefault(m_key); }
    // Whether the file's password can be changed now (a file open for writing, not a backup).
    bool CanSetPassword() const;
    // Re-keys the open file with a password of its own, or with the default key (pNew null or
    // empty: the password removed). A copy with the new key is written whole beside the file
    // and renamed over it, so the file has either key, never a part of each. bRemember keeps
    // the new password in the keyring. The file is open again afterwards either way; true when
    // the key changed.
    bool SetFilePassword(const Secrets::CKey* pNew, bool bRemember);
    // The key that opens a backup of the open file: the file's own, the default, the one the
    // keyring keeps for it, or asked for. False when none did (told, or the user cancelled).
    bool KeyOfBackup(const QString& strBackup, Secrets::CKey* pKey);

    // Backups. BackupBefore is the one hook of every command that removes or rewrites many
    // records: it begins a backup of the open file as it is, made before strCommand, outside any
    // transaction; the copy runs in the background while the command goes on. A backup that
    // fails never stops the command: backupFailed tells why, once it is known. Nothing is
    // written while a backup is shown or no file is open. True when a backup was begun.
    bool BackupBefore(const QString& strCommand);
    // Tells what the backups that ended since did. Every command of the window runs it when it
    // ends, and so does each end of a copy.
    void CompleteBackup();
    // The day's backup of the file as opened, when it is due and not begun yet: before anything
    // writes to the file.
    void StartDueBackup();
    // Begins what is due and waits for every backup begun to end, then completes them.
    void FinishBackups();
    bool IsBackingUp() const;
    // How work that can wait for the window to show is run (the day's backup): by default at
    // the next turn of the event loop; the window runs it after its next paint.
    void SetDeferral(std::function<void(std::function<void()>)> defer);
    // The window shows a file before every page of it is read for damage: the check runs with
    // the work put off (before the day's backup), or before anything writes to the file or
    // backs it up, whichever comes first. A file that fails it is closed with its message
    // (damagedFileClosed). Otherwise a damaged file is refused at its opening.
    void CheckAfterShowing(bool bAfter) { m_bCheckAfterShowing = bAfter; }
    // Shows a backup read-only: a private copy of it is opened, and every write to it is
    // refused. The file it belongs to stays the document's path.
    bool OpenBackupView(const QString& strBackup);
    bool IsBackupView() const { return !m_strBackupOf.isEmpty(); }
    // The file whose backups are listed and restored: the open file, or the one whose backup
    // is shown; empty without a file.
    QString BackupsOf() const;
    // Replaces the file with a backup once its own content is backed up (else nothing
    // changes); the file is open again afterwards either way. True when restored.
    bool RestoreBackup(const QString& strBackup);

    std::unique_ptr<CDaoRecordset> m_pRecordset;
    CDaoDatabase m_database;
    QString m_strSql;
    bool m_bOpen = false;
    QString m_strFilePath;

signals:
    // The framework's part of SetPathName: title and recent-file list.
    void pathNameChanged(const QString& strPath, bool bAddToRecentList);
    // The record set was replaced while the view kept showing the document (Save As).
    void recordsetChanged();
    void updateAllViews();
    // A backup was written before a command, or could not be (the reason for the user).
    void backupWritten(const QString& strPath);
    void backupFailed(const QString& strReason, const QString& strFolder);
    // The file shown was found damaged after it was shown, its message given, and closed.
    void damagedFileClosed();

private:
    // bReport: the backups that end with the file are told (not while the document goes).
    void CloseDatabase(bool bReport = true) noexcept;
    bool CopyFileTo(const QString& strTarget);
    // Save As may not replace a file another program holds open, nor a FIFO or device.
    // *pFinal: the file the copy goes to (a link resolved).
    bool CanReplace(const QString& strTarget, QString* pFinal);
    bool HasColumn(const char* table, const char* column);
    // Whether the structure upgrade has anything to add: a column, an own table, a guard.
    bool LacksSomething();
    // Adds each column of the structure upgrade that the file lacks; with bNeededOnly only
    // those without which a file cannot be shown.
    void AddMissingColumns(bool bNeededOnly);
    void UpgradeReadingCopy();
    void OpenRolledBackCopy(CDaoDatabase& db, const QString& strConnect);
    // Opens m_strFilePath on db with one key: the refusal, empty when it opened. *pWrongKey:
    // the key did not open it (a wrong key, or no database at all).
    QString OpenWith(CDaoDatabase& db, const Secrets::CKey& key, bool* pWrongKey);
    // The backup at the first opening of a file each day (not of a backup shown).
    void BackupOfTheDay();
    // What runs once the window shows the file: the check put off, the backups' key, the
    // day's backup.
    void AfterShowing();
    bool StartBackup(const QString& strCommand);
    void ReportBackups();
    void EndBackupView() noexcept;

    QString m_strPathName;
    // The key of the open file: the default one or its own password.
    Secrets::CKey m_key;
    bool m_bModified = false;
    bool m_bRefused = false;
    // While a backup is shown: the file it belongs to, the time it was made, and the folder of
    // the copy on show.
    QString m_strBackupOf;
    QDateTime m_backupMade;
    std::unique_ptr<QTemporaryDir> m_pBackupCopy;
    std::unique_ptr<CBackgroundBackup> m_pBackup;
    std::unique_ptr<CEarlyOpening> m_pEarly;
    std::function<void(std::function<void()>)> m_defer;
    // The day's backup is due for this opening: the settings key it is kept under.
    QString m_strDayKey;
    int m_nOpening = 0;
    bool m_bOpeningBackup = false;
    bool m_bBackedUpAtOpening = false;
    bool m_bRestoring = false;
    bool m_bCheckAfterShowing = false;
    // Opened by OpenForReading, and the folder of the upgraded copy read instead of the file.
    bool m_bReadingOnly = false;
    std::unique_ptr<QTemporaryDir> m_pReadingCopy;
};
