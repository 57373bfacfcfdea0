#include "ui/skladovkaapp.h"

#include <cerrno>
#include <fcntl.h>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>
#include <QSettings>
#include <QUrl>
#include <sys/stat.h>
#include <unistd.h>

#include "jet/jetimport.h"
#include "res/messages.h"
#include "res/resource.h"
#include "res/resourcetables.h"
#include "store/backup.h"
#include "store/daoexception.h"
#include "store/newdatabase.h"
#include "store/secrets.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/dialogbuilder.h"
#include "ui/dialogs/dialogoprograme.h"
#include "ui/dialogs/dialogpassword.h"
#include "ui/dialogs/dialogrestore.h"
#include "ui/filedialogs.h"
#include "ui/firstpaint.h"
#include "ui/mainframe.h"
#include "ui/messagebox.h"
#include "ui/progresswindow.h"
#include "ui/translations.h"
#include "ui/view/skladovkaview.h"

namespace {

// A static inside a function exists from its first use, so the order in which source files
// initialize their globals does not matter. The reference lets the constructor and destructor
// write to it.
CSkladovkaApp*& TheApp()
{
    static CSkladovkaApp* pApp = nullptr;
    return pApp;
}

// Holds the replacement set by SetUrlOpener; while it is empty, OnHelp uses the desktop's own
// service.
CSkladovkaApp::UrlOpener& Opener()
{
    static CSkladovkaApp::UrlOpener opener;
    return opener;
}

// A file the program ships: beside it in the build folder, in its data folder when installed.
QString DataFile(const QString& strName)
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString strBeside = programDir.filePath(strName);
    if (QFileInfo::exists(strBeside))
        return strBeside;
    // Returned without checking that it exists: a caller that needs to know has to test it, as
    // OnHelp does. cleanPath folds any ".." steps, which keeps the path readable in a message.
    return QDir::cleanPath(
        programDir.filePath(QStringLiteral(SKLADOVKA_DATA_FROM_BIN "/") + strName));
}

// The settings hold the list under the keys File1 to File4, newest first.
constexpr int kMaxRecentFiles = 4;
const char* const kRecentGroup = "Recent File List";

// The name of a database file to create or to save as; empty when the user cancels or gives
// a name of another type (a file under another type could never be opened again).
QString AskDatabaseName(QWidget* pParent, const QString& strTitle, const QString& strInitial,
                        bool bConfirmOverwrite)
{
    const QString strPath = CFileDialogs::GetSaveFileName(
        pParent, strTitle, CSkladovkaApp::FileFilter(), strInitial,
        Res::GetDocString(Res::DocString::FilterExt), bConfirmOverwrite);
    if (strPath.isEmpty() || CSkladovkaApp::HasDatabaseSuffix(strPath))
        return strPath;
    AfxMessageBox(Msg::UnsupportedFileType);
    return QString();
}

} // namespace

CSkladovkaApp::CSkladovkaApp(QObject* pParent) : QObject(pParent)
{
    TheApp() = this;
}

CSkladovkaApp::~CSkladovkaApp()
{
    // The document is closed while the frame and its view still exist, and deleted only after
    // them.
    if (m_pDoc)
        m_pDoc->OnCloseDocument();
    delete m_pFrame; // the view borrows from the document: it goes first
    // Cleared before the document goes, so that a signal sent on its way out meets the null checks
    // in the slots here instead of a deleted frame.
    m_pFrame = nullptr;
    delete m_pDoc;
    m_pDoc = nullptr;
    // An instance created later has taken the place over, and its pointer must stay.
    if (TheApp() == this)
        TheApp() = nullptr;
}

CSkladovkaApp* CSkladovkaApp::Instance()
{
    return TheApp();
}

void CSkladovkaApp::SetUpApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Korvant"));
    QCoreApplication::setApplicationName(QStringLiteral("Skladovka"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SKLADOVKA_VERSION));
    QSettings::setDefaultFormat(QSettings::NativeFormat);
    ProtectSettingsFile();
    // Dates and numbers follow the user's locale; a session without one (the plain "C" locale)
    // gets the Slovak conventions the program's texts are written in.
    if (QLocale::system().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));

    QCoreApplication* pCore = QCoreApplication::instance();
    if (!pCore || pCore->property("skladovkaTranslations").toBool())
        return;
    pCore->setProperty("skladovkaTranslations", true);
    // A missing translation leaves those texts as written (Slovak, or Qt's English): the
    // program still works, and says so.
    for (const QString& strMissing : Translations::Install(Translations::DesktopLanguage()))
        qWarning("skladovka: translation %s not found", qUtf8Printable(strMissing));
}

bool CSkladovkaApp::HasDatabaseSuffix(const QString& strPath)
{
    // Upper and lower case count the same: "STOCK.MDB" passes like "stock.mdb".
    return strPath.endsWith(QLatin1String("mdb"), Qt::CaseInsensitive);
}

bool CSkladovkaApp::InitInstance(const CCommandLineInfo& line)
{
    SetUpApplication();
    if (!m_pDoc) {
        m_pDoc = new CSkladovkaDoc(this);
        connect(m_pDoc, &CSkladovkaDoc::pathNameChanged, this, &CSkladovkaApp::OnPathNameChanged);
        connect(m_pDoc, &CSkladovkaDoc::backupWritten, this, &CSkladovkaApp::OnBackupWritten);
        connect(m_pDoc, &CSkladovkaDoc::backupFailed, this, &CSkladovkaApp::OnBackupFailed);
        // What can wait for the window (the check of every page, the backups' key, the day's
        // backup) runs once it has painted the file; a file found damaged then is closed.
        m_pDoc->SetDeferral([this](std::function<void()> fn) {
            RunAfterNextPaint(m_pFrame, m_pDoc, std::move(fn));
        });
        m_pDoc->CheckAfterShowing(true);
        connect(m_pDoc, &CSkladovkaDoc::damagedFileClosed, this, [this] {
            UpdateView();
            UpdateFrameTitle();
        });
    }
    // The file named is opened (its key derived) on a thread of its own while the window is
    // built.
    if (!line.strOpen.isEmpty())
        m_pDoc->OpenEarly(line.strOpen);
    EnsureResources();
    QGuiApplication::setWindowIcon(QIcon(QString::fromLatin1(Res::MainIconPath)));
    // Ties the window to its menu entry and icon on Wayland and in task bars.
    QGuiApplication::setDesktopFileName(QStringLiteral("sk.korvant.Skladovka"));
    CMessageBox::Install();
    CProgressWindow::Install();
    // A file with a password of its own asks for it in a dialog over the window.
    // The application of the moment: one made later (a test's) takes its place, and without
    // one nobody is asked.
    SetPasswordHandler([](const CPasswordRequest& request, Secrets::CKey* pKey, bool* pRemember) {
        CSkladovkaApp* pApp = Instance();
        if (!pApp)
            return PasswordAnswer::NoWay;
        CDialogAskPassword dialog(pApp->m_pFrame, request);
        if (dialog.DoModal() != IDOK)
            return PasswordAnswer::Cancelled;
        *pKey = std::move(dialog.m_key);
        *pRemember = dialog.m_bRemember;
        return PasswordAnswer::Given;
    });
    LoadStdProfileSettings();

    if (!m_pFrame) {
        m_pFrame = new CMainFrame(this, m_pDoc);
        m_pFrame->SetRecentFiles(m_recentFiles);
        connect(this, &CSkladovkaApp::recentFilesChanged, m_pFrame, &CMainFrame::SetRecentFiles);
        if (m_pFrame->OnCreate() != 0)
            return false;
        // The application owns the printer; the view prints on it.
        if (CSkladovkaView* pView = GetView())
            pView->SetPrinterSource([this] { return Printer(); });
    }

    if (!ProcessShellCommand(line))
        return false;

    ReportFirstPaint(m_pFrame);
    m_pFrame->show();
    m_pFrame->UpdateAllCommandUI();
    return true;
}

bool CSkladovkaApp::ProcessShellCommand(const CCommandLineInfo& info)
{
    if (info.strOpen.isEmpty()) {
        OnFileNew();
        return true;
    }
    // A file refused by its type or path ends the program; one that failed to open as a
    // database (in use, damaged, another password) leaves an untitled window behind its
    // message.
    if (!OpenDocumentFile(info.strOpen)) {
        if (m_pDoc->WasRefused())
            return false;
        OnFileNew();
    }
    return true;
}

CSkladovkaView* CSkladovkaApp::GetView() const
{
    return m_pFrame ? m_pFrame->GetActiveView() : nullptr;
}

// Creates the printer on first use, since asking the system for printers can take time, and gives
// it the orientation remembered until then. The application keeps ownership.
QPrinter* CSkladovkaApp::Printer()
{
    if (!m_pPrinter) {
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        SetPrinterOrientation(m_nPrinterLandscape);
    }
    return m_pPrinter.get();
}

void CSkladovkaApp::SetPrinterOrientation(int nLandscape)
{
    // Remembered even without a printer, for Printer() to apply later. Only 1 means landscape; any
    // other value gives portrait. With a printer, the paper is set to A4 again on each call.
    m_nPrinterLandscape = nLandscape;
    if (!m_pPrinter)
        return;
    m_pPrinter->setPageSize(QPageSize(QPageSize::A4));
    m_pPrinter->setPageOrientation(nLandscape == 1 ? QPageLayout::Landscape
                                                   : QPageLayout::Portrait);
}

void CSkladovkaApp::UpdateView()
{
    CSkladovkaView* pView = GetView();
    if (!pView)
        return;
    // Every file is printed landscape until the user sets another orientation for it.
    SetPrinterOrientation(1);
    pView->OnInitialUpdate();
}

bool CSkladovkaApp::OpenDocumentFile(const QString& strPath, const Secrets::CKey* pKey)
{
    if (!m_pDoc)
        return false;
    const QString strFull = QFileInfo(strPath).absoluteFilePath();
    // The file on show already: nothing to do, as the framework does.
    if (m_pDoc->m_bOpen && !m_pDoc->IsBackupView() && !m_pDoc->GetPathName().isEmpty() &&
        QFileInfo(m_pDoc->GetPathName()) == QFileInfo(strFull))
        return true;

    const CDaoRecordset* pShown = m_pDoc->m_bOpen ? m_pDoc->m_pRecordset.get() : nullptr;
    bool bOpened = false;
    try {
        if (m_pDoc->OnOpenDocument(strFull, pKey)) {
            m_pDoc->SetPathName(strFull, true);
            bOpened = true;
        }
    } catch (const CDaoException& e) {
        // An error in the middle of an opening: the document has closed what it could not
        // finish.
        AfxMessageBox(e.Description(), MB_ICONEXCLAMATION);
    }
    // A file that did not open leaves the window as it was: the same database, stocktaking,
    // marked row and title. Only a document that lost its database shows that.
    const bool bUnchanged =
        !bOpened && (m_pDoc->m_bOpen ? m_pDoc->m_pRecordset.get() == pShown : !pShown);
    if (!bUnchanged)
        UpdateView();
    UpdateFrameTitle();
    return bOpened;
}

void CSkladovkaApp::OnFileNew()
{
    if (!m_pDoc)
        return;
    m_pDoc->OnNewDocument();
    UpdateView();
    UpdateFrameTitle();
}

void CSkladovkaApp::OnFileOpen()
{
    const QString strFilter = FileFilter() + QString(Msg::AllFilesFilter);
    const QString strPath =
        CFileDialogs::GetOpenFileName(m_pFrame, Msg::OpenTitle, strFilter);
    if (!strPath.isEmpty())
        OpenDocumentFile(strPath);
}

void CSkladovkaApp::OnFileNewDatabase()
{
    const QString strPath =
        AskDatabaseName(m_pFrame, Msg::NewDatabaseTitle, QString(), false);
    if (strPath.isEmpty())
        return;
    // A name taken is refused before a password is asked for in vain.
    if (QFileInfo::exists(strPath) || QFileInfo(strPath).isSymLink()) {
        AfxMessageBox(Msg::FileExists.arg(QFileInfo(strPath).fileName()), MB_ICONEXCLAMATION);
        return;
    }
    // The password of its own is offered at once: a file made without one is readable by
    // anyone with the program until it gets one.
    CDialogPassword password(m_pFrame);
    password.m_strFile = QFileInfo(strPath).fileName();
    password.m_bNew = true;
    password.m_bKeyring = Secrets::Keyring::Available();
    if (password.DoModal() != IDOK)
        return;
    Secrets::CKey key = password.m_action == CDialogPassword::Action::Set
                            ? std::move(password.m_key)
                            : Secrets::DefaultKey();
    try {
        CreateDatabaseFile(strPath, key.Password());
    } catch (const CDaoException& e) {
        AfxMessageBox(e.Description(), MB_ICONEXCLAMATION);
        return;
    }
    if (password.m_bRemember && !Secrets::IsDefault(key) &&
        !Secrets::Keyring::Store(Secrets::FileIdentity(strPath), key))
        AfxMessageBox(Msg::PasswordNotKept.arg(QFileInfo(strPath).fileName()), MB_ICONEXCLAMATION);
    OpenDocumentFile(strPath, &key);
}

void CSkladovkaApp::OnFileImportJet()
{
    const QString strOld =
        CFileDialogs::GetOpenFileName(m_pFrame, Msg::JetOldFileTitle, CSkladovkaApp::FileFilter());
    if (strOld.isEmpty())
        return;
    const QFileInfo old(strOld);
    const QString strSuggested =
        old.dir().filePath(old.completeBaseName() + QStringLiteral("-skladovka.mdb"));
    const QString strNew = AskDatabaseName(m_pFrame, Msg::JetNewFileTitle, strSuggested, false);
    if (strNew.isEmpty())
        return;
    CJetImportResult result;
    try {
        const CWaitCursor wait;
        result = ImportJetDatabase(strOld, strNew, CSkladovkaDoc::Password());
    } catch (const CDaoException& e) {
        AfxMessageBox(e.Description(), MB_ICONEXCLAMATION);
        return;
    }
    AfxMessageBox(JetImportSummary(result, QFileInfo(strNew).fileName()), MB_ICONINFORMATION);
    OpenDocumentFile(strNew);
}

void CSkladovkaApp::OnFileSave()
{
    // Every change is stored at once: saving writes nothing. An untitled document has no
    // file to save, and asking for a name would only lead to a copy of nothing.
    if (m_pDoc && !m_pDoc->GetPathName().isEmpty())
        m_pDoc->OnSaveDocument(m_pDoc->GetPathName());
}

void CSkladovkaApp::OnFileSaveAs()
{
    if (!m_pDoc || !m_pDoc->m_bOpen || m_pDoc->IsBackupView())
        return;
    const QString strPath =
        AskDatabaseName(m_pFrame, Msg::SaveAsTitle, m_pDoc->GetPathName(), true);
    if (strPath.isEmpty())
        return;
    const QString strFull = QFileInfo(strPath).absoluteFilePath();
    if (!m_pDoc->OnSaveDocument(strFull))
        return;
    m_pDoc->SetPathName(strFull, true);
    UpdateFrameTitle();
}

void CSkladovkaApp::OnFilePrintSetup()
{
    QPageSetupDialog dialog(Printer(), m_pFrame);
    dialog.setWindowTitle(Msg::PrintSetupTitle);
    dialog.exec();
}

void CSkladovkaApp::OnOpenRecentFile(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_recentFiles.size())
        return;
    // A copy, not a reference: a successful opening reorders m_recentFiles while the path is still
    // in use.
    const QString strPath = m_recentFiles.at(nIndex);
    // An entry that cannot be opened any more leaves the list, as the framework does.
    if (!OpenDocumentFile(strPath)) {
        // Looked up again by path, since nIndex may no longer point to the same entry after the
        // attempt.
        const int nNow = static_cast<int>(m_recentFiles.indexOf(strPath));
        if (nNow >= 0)
            RemoveFromRecentFileList(nNow);
    }
}

void CSkladovkaApp::OnAppAbout()
{
    CDialogOPrograme dialog(m_pFrame);
    dialog.DoModal();
}

void CSkladovkaApp::OnAppExit()
{
    // Closing the window runs its close event, which can still do its work or refuse; quit() is
    // only for a program without a frame.
    if (m_pFrame)
        m_pFrame->close();
    else
        QCoreApplication::quit();
}

void CSkladovkaApp::OnHelp()
{
    const QString strHelp = DataFile(QStringLiteral("help/index.html"));
    if (!QFileInfo::exists(strHelp)) {
        AfxMessageBox(Msg::HelpNotFound.arg(QDir::toNativeSeparators(strHelp)));
        return;
    }
    const QUrl url = QUrl::fromLocalFile(strHelp);
    // A replacement opener decides alone: when it returns false, the desktop service is not tried
    // after it.
    const bool bOpened = Opener() ? Opener()(url) : QDesktopServices::openUrl(url);
    if (!bOpened)
        AfxMessageBox(Msg::HelpNotOpened.arg(QDir::toNativeSeparators(strHelp)));
}

// Returns the opener used until now, so that a caller can put it back later. An empty one brings
// back the desktop service.
CSkladovkaApp::UrlOpener CSkladovkaApp::SetUrlOpener(UrlOpener opener)
{
    UrlOpener previous = std::move(Opener());
    Opener() = std::move(opener);
    return previous;
}

QString CSkladovkaApp::FileFilter()
{
    return Res::GetDocString(Res::DocString::FilterName);
}

void CSkladovkaApp::LoadStdProfileSettings()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kRecentGroup));
    m_recentFiles.clear();
    for (int i = 1; i <= kMaxRecentFiles; ++i) {
        const QString strPath = settings.value(QStringLiteral("File%1").arg(i)).toString();
        if (!strPath.isEmpty() && !m_recentFiles.contains(strPath))
            m_recentFiles.append(strPath);
    }
    emit recentFilesChanged(m_recentFiles);
}

// Writes every key each time. With two files in the list, File3 and File4 are removed, or entries
// dropped earlier would come back at the next start.
void CSkladovkaApp::SaveRecentFileList() const
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kRecentGroup));
    for (int i = 1; i <= kMaxRecentFiles; ++i) {
        const QString strKey = QStringLiteral("File%1").arg(i);
        if (i <= m_recentFiles.size())
            settings.setValue(strKey, m_recentFiles.at(i - 1));
        else
            settings.remove(strKey);
    }
    settings.sync(); // the list survives a crash as well
}

void CSkladovkaApp::AddToRecentFileList(const QString& strPath)
{
    const QString strFull = QFileInfo(strPath).absoluteFilePath();
    m_recentFiles.removeAll(strFull);
    m_recentFiles.prepend(strFull);
    while (m_recentFiles.size() > kMaxRecentFiles)
        m_recentFiles.removeLast();
    SaveRecentFileList();
    emit recentFilesChanged(m_recentFiles);
}

void CSkladovkaApp::RemoveFromRecentFileList(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_recentFiles.size())
        return;
    m_recentFiles.removeAt(nIndex);
    SaveRecentFileList();
    emit recentFilesChanged(m_recentFiles);
}

QString CSkladovkaApp::FrameTitle() const
{
    const QString strDoc = m_pDoc ? m_pDoc->GetTitle() : Res::Tr(Res::UntitledTitle);
    return strDoc + QStringLiteral(" - ") + Res::GetDocString(Res::DocString::WindowTitle);
}

void CSkladovkaApp::UpdateFrameTitle()
{
    if (m_pFrame)
        m_pFrame->setWindowTitle(FrameTitle());
}

void CSkladovkaApp::OnPathNameChanged(const QString& strPath, bool bAddToRecentList)
{
    // An untitled document has an empty path: it changes the title but gets no entry in the list.
    if (bAddToRecentList && !strPath.isEmpty())
        AddToRecentFileList(strPath);
    UpdateFrameTitle();
}

// Keeps the settings, with the paths of recent files in them, readable by their owner only. It has
// to run before anything writes settings, and a failure is passed over without a message.
void CSkladovkaApp::ProtectSettingsFile()
{
    const QString strFile = QSettings().fileName();
    const QByteArray path = QFile::encodeName(strFile);
    struct stat st;
    if (::stat(path.constData(), &st) == 0) {
        // A file with mode 0644 has 0044 set for others and becomes 0600; one with 0600 is left as
        // it is. The mask 0700 also removes the file type bits, which chmod does not take.
        if (S_ISREG(st.st_mode) && (st.st_mode & 0077) != 0)
            ::chmod(path.constData(), st.st_mode & 0700);
        return;
    }
    // QSettings keeps the mode of a file it rewrites: one made now private stays private.
    QDir().mkpath(QFileInfo(strFile).absolutePath());
    // O_EXCL creates the file or fails: if another process made it since the check above, its
    // contents stay untouched. The empty file simply reads as having no settings.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
}

void CSkladovkaApp::OnBackupWritten(const QString& strPath)
{
    if (m_pFrame)
        m_pFrame->SetMessageText(Msg::BackupWritten.arg(QFileInfo(strPath).fileName()));
}

// Each failure is written to the status bar, but the message box comes up only for the first one,
// so repeated backups do not keep interrupting the user.
void CSkladovkaApp::OnBackupFailed(const QString& strReason, const QString& strFolder)
{
    if (m_pFrame)
        m_pFrame->SetMessageText(Msg::BackupFailedStatus.arg(strReason));
    if (m_bBackupFailureShown)
        return;
    // Set before the box opens, so another failure arriving while it waits does not open a second
    // one.
    m_bBackupFailureShown = true;
    const QString strFile = m_pDoc ? QFileInfo(m_pDoc->BackupsOf()).fileName() : QString();
    // One arg() call fills all places in a single pass, so percent signs in a name or reason are
    // not taken for places.
    AfxMessageBox(Msg::BackupFailed.arg(strFile, strReason, QDir::toNativeSeparators(strFolder)),
                  MB_ICONEXCLAMATION);
}

void CSkladovkaApp::OnFileRestore()
{
    if (!m_pDoc || m_pDoc->BackupsOf().isEmpty())
        return;
    const QString strFile = m_pDoc->BackupsOf();
    if (CBackups::Files(strFile).isEmpty()) {
        AfxMessageBox(Msg::BackupNoneFound.arg(QFileInfo(strFile).fileName()), MB_ICONINFORMATION);
        return;
    }
    CDialogRestore dialog(m_pFrame, m_pDoc);
    if (dialog.DoModal() != IDOK)
        return;
    const QString strMade = QLocale().toString(dialog.m_chosen.made, QLocale::ShortFormat);
    bool bChanged = false;
    switch (dialog.m_action) {
    case CDialogRestore::Action::None:
        return;
    case CDialogRestore::Action::Back:
        OpenDocumentFile(strFile);
        return;
    case CDialogRestore::Action::View:
        bChanged = m_pDoc->OpenBackupView(dialog.m_chosen.strPath);
        if (bChanged && m_pFrame)
            m_pFrame->SetMessageText(Msg::BackupViewStatus.arg(strMade));
        break;
    case CDialogRestore::Action::Restore:
        if (AfxMessageBox(Msg::RestoreAsk.arg(QFileInfo(strFile).fileName(), strMade),
                          MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) != IDYES)
            return;
        // The document shows its file again after a restore, also after one that failed.
        if (m_pDoc->RestoreBackup(dialog.m_chosen.strPath) && m_pFrame)
            m_pFrame->SetMessageText(Msg::RestoreDone.arg(strMade));
        bChanged = true;
        break;
    }
    if (bChanged)
        UpdateView();
    UpdateFrameTitle();
}
