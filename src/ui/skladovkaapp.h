// The application object: profile, recent-file list, the one document with its frame and view,
// the single-document flow (open, save as, new database, exit), printer settings, about box and
// help. The program starts in ui/commandline.h, which parses the command line and makes this
// object for the window with it; tests create it themselves and call InitInstance with a line
// they parsed.
#pragma once

#include <functional>
#include <memory>
#include <QObject>
#include <QString>
#include <QStringList>

#include "ui/commandlineinfo.h"

namespace Secrets {
class CKey;
}
class CMainFrame;
class CSkladovkaDoc;
class CSkladovkaView;
class QPrinter;
class QUrl;

class CSkladovkaApp : public QObject
{
    Q_OBJECT

public:
    explicit CSkladovkaApp(QObject* pParent = nullptr);
    ~CSkladovkaApp() override;

    // Profile names, the version and Qt's own texts in Slovak, for every kind of run.
    static void SetUpApplication();
    // The rule of opening: a database file's name ends in "mdb".
    static bool HasDatabaseSuffix(const QString& strPath);
    // The one application object, or nullptr (headless runs, tests without one).
    static CSkladovkaApp* Instance();

    // Profile, handlers, document, frame and view; then what the command line asks of the
    // window. False: the program ends.
    bool InitInstance(const CCommandLineInfo& line);

    CSkladovkaDoc* GetDocument() const { return m_pDoc; }
    CMainFrame* GetMainFrame() const { return m_pFrame; }
    CSkladovkaView* GetView() const;

    // The printer of printing and print preview; landscape A4 until the user changes it. Made
    // on first use: setting a printer up costs the start of the window time.
    QPrinter* Printer();
    bool HasPrinter() const { return m_pPrinter != nullptr; }
    // Landscape (1) or portrait, paper A4; kept for the printer when there is none yet.
    void SetPrinterOrientation(int nLandscape);

    // Single-document flow
    // pKey: the key the file was just made with.
    bool OpenDocumentFile(const QString& strPath, const Secrets::CKey* pKey = nullptr);
    void OnFileNew();
    void OnFileOpen();
    void OnFileNewDatabase();
    // Brings an older Jet file over into a new file and opens that.
    void OnFileImportJet();
    void OnFileSave();
    void OnFileSaveAs();
    void OnFilePrintSetup();
    void OnOpenRecentFile(int nIndex);
    void OnAppAbout();
    void OnAppExit();
    void OnHelp();
    // Backups: the restore dialog and what the user chose in it.
    void OnFileRestore();
    // The settings file holds the database key: only its owner may read it. Made with mode
    // 0600 before anything is written to it, and set back to 0600 when found wider.
    static void ProtectSettingsFile();

    // Recent-file list: at most four, most recent first, kept in the profile.
    QStringList RecentFiles() const { return m_recentFiles; }
    void AddToRecentFileList(const QString& strPath);
    void RemoveFromRecentFileList(int nIndex);

    // The window title: "<document title> - Skladovka".
    QString FrameTitle() const;

    // Opens help pages; a test replaces it to see what would open.
    using UrlOpener = std::function<bool(const QUrl&)>;
    static UrlOpener SetUrlOpener(UrlOpener opener);

    // The file filter of the open and save dialogs, from the document string.
    static QString FileFilter();

signals:
    // The recent-file list as it now is, most recent first.
    void recentFilesChanged(const QStringList& files);

private:
    // The view's first update after a file was opened, made or closed, with the printer set
    // back to landscape A4.
    void UpdateView();
    // The window's part of the command line: opens the file named, or makes an untitled
    // document. False: the program ends.
    bool ProcessShellCommand(const CCommandLineInfo& info);
    void LoadStdProfileSettings();
    void SaveRecentFileList() const;
    void UpdateFrameTitle();
    void OnPathNameChanged(const QString& strPath, bool bAddToRecentList);
    void OnBackupWritten(const QString& strPath);
    void OnBackupFailed(const QString& strReason, const QString& strFolder);

    CSkladovkaDoc* m_pDoc = nullptr;
    CMainFrame* m_pFrame = nullptr;
    std::unique_ptr<QPrinter> m_pPrinter;
    int m_nPrinterLandscape = 1;
    QStringList m_recentFiles;
    // The message of a failed backup is shown once a session; the status bar tells every time.
    bool m_bBackupFailureShown = false;
};
