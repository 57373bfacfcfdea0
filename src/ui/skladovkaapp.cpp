#include "ui/skladovkaapp.h"

#include <cstdio>
#include <exception>
#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>
#include <QSettings>
#include <QTranslator>
#include <QUrl>

#include "report/printpdf.h"
#include "res/resource.h"
#include "res/resourcetables.h"
#include "store/daoexception.h"
#include "store/newdatabase.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/dialogbuilder.h"
#include "ui/dialogoprograme.h"
#include "ui/filedialogs.h"
#include "ui/mainframe.h"
#include "ui/messagebox.h"
#include "ui/skladovkaview.h"

#ifndef SKLADOVKA_VERSION
#define SKLADOVKA_VERSION "1.03.3"
#endif

namespace {

CSkladovkaApp*& TheApp()
{
    static CSkladovkaApp* pApp = nullptr;
    return pApp;
}

CSkladovkaApp::UrlOpener& Opener()
{
    static CSkladovkaApp::UrlOpener opener;
    return opener;
}

constexpr int kMaxRecentFiles = 4;
const char* const kRecentGroup = "Recent File List";

// Profile names, the version and Qt's own texts in Slovak, for every kind of run.
void SetUpApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Korvant"));
    QCoreApplication::setApplicationName(QStringLiteral("Skladovka"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SKLADOVKA_VERSION));
    QSettings::setDefaultFormat(QSettings::NativeFormat);
    // Dates and numbers follow the user's locale; a session without one (the plain "C" locale)
    // gets the Slovak conventions the program's texts are written in.
    if (QLocale::system().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));

    QCoreApplication* pCore = QCoreApplication::instance();
    if (!pCore || pCore->property("skladovkaTranslations").toBool())
        return;
    pCore->setProperty("skladovkaTranslations", true);
    auto* pTranslator = new QTranslator(pCore);
    if (pTranslator->load(QStringLiteral("qtbase_sk"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(pTranslator);
    else
        delete pTranslator;
}

// The rule of opening: a database file's name ends in "mdb".
bool HasDatabaseSuffix(const QString& strPath)
{
    return strPath.endsWith(QLatin1String("mdb"), Qt::CaseInsensitive);
}

void PrintError(const QString& strText)
{
    std::fprintf(stderr, "skladovka: %s\n", strText.toLocal8Bit().constData());
}

// The command line of every mode, parsed by one set of rules.
struct CommandLine
{
    QString strOpen;   // positional file of the window
    QString strNew;    // --new FILE.mdb
    QString strPdfOut; // --print-pdf OUT.pdf FILE.mdb
    QString strPdfDb;
    bool bNew = false;
    bool bPdf = false;
    QString strError;
};

class CCommandLineRules
{
public:
    CCommandLineRules()
        : m_optHelp(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                    QStringLiteral("Zobrazí túto nápovedu k príkazovému riadku.")),
          m_optVersion(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                       QStringLiteral("Zobrazí verziu programu.")),
          m_optNew(QStringLiteral("new"),
                   QStringLiteral("Vytvorí nový databázový súbor so začiatočnou inventúrou "
                                  "(dnešný dátum, EUR) a skončí. Existujúci súbor neprepíše."),
                   QStringLiteral("SÚBOR.mdb")),
          m_optPdf(QStringLiteral("print-pdf"),
                   QStringLiteral("Vytlačí výkaz poslednej inventúry zo súboru SÚBOR.mdb do "
                                  "PDF súboru VÝSTUP.pdf (A4 na šírku) bez okna a skončí."),
                   QStringLiteral("VÝSTUP.pdf"))
    {
        m_parser.setApplicationDescription(
            QStringLiteral("Skladovka – inventúra tovaru pre bary a obchody."));
        // Our own help and version switches, so their descriptions are Slovak too.
        m_parser.addOption(m_optHelp);
        m_parser.addOption(m_optVersion);
        m_parser.addOption(m_optNew);
        m_parser.addOption(m_optPdf);
        m_parser.addPositionalArgument(
            QStringLiteral("SÚBOR.mdb"),
            QStringLiteral("Databázový súbor inventúr, ktorý sa otvorí."),
            QStringLiteral("[SÚBOR.mdb]"));
    }

    QCommandLineParser& Parser() { return m_parser; }

    CommandLine Parse(const QStringList& arguments)
    {
        CommandLine line;
        if (!m_parser.parse(arguments)) {
            line.strError = m_parser.errorText();
            return line;
        }
        const QStringList positional = m_parser.positionalArguments();
        line.bNew = m_parser.isSet(m_optNew);
        line.bPdf = m_parser.isSet(m_optPdf);
        if (line.bNew && line.bPdf) {
            line.strError = QStringLiteral("Prepínače --new a --print-pdf sa nedajú použiť spolu.");
        } else if (line.bNew) {
            line.strNew = m_parser.value(m_optNew);
            if (!positional.isEmpty())
                line.strError = QStringLiteral("Pri --new sa nezadáva ďalší súbor: %1")
                                    .arg(positional.join(QLatin1Char(' ')));
        } else if (line.bPdf) {
            line.strPdfOut = m_parser.value(m_optPdf);
            if (positional.size() != 1)
                line.strError = QStringLiteral("Pri --print-pdf zadajte práve jeden databázový "
                                               "súbor: --print-pdf VÝSTUP.pdf SÚBOR.mdb");
            else
                line.strPdfDb = positional.constFirst();
        } else if (positional.size() > 1) {
            line.strError = QStringLiteral("Zadajte najviac jeden databázový súbor.");
        } else if (positional.size() == 1) {
            line.strOpen = positional.constFirst();
        }
        return line;
    }

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_optHelp;
    QCommandLineOption m_optVersion;
    QCommandLineOption m_optNew;
    QCommandLineOption m_optPdf;
};

// Which kind of application object the run needs, decided before there is one.
enum class Mode
{
    Window,
    Console,
    Pdf
};

Mode PeekMode(int argc, char** argv)
{
    Mode mode = Mode::Window;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--")
            break;
        if (arg == "--print-pdf" || arg.startsWith("--print-pdf="))
            mode = Mode::Pdf;
        else if (arg == "--new" || arg.startsWith("--new=") || arg == "-h" || arg == "--help" ||
                 arg == "-v" || arg == "--version")
            return Mode::Console;
    }
    return mode;
}

int CreateDatabaseCommand(const QString& strPath)
{
    if (strPath.isEmpty() || !HasDatabaseSuffix(strPath)) {
        PrintError(
            QStringLiteral("Názov databázového súboru musí končiť na .mdb: %1").arg(strPath));
        return 1;
    }
    try {
        CreateDatabaseFile(strPath, CSkladovkaDoc::Password());
    } catch (const CDaoException& e) {
        PrintError(e.Description());
        return 1;
    }
    return 0;
}

} // namespace

CSkladovkaApp::CSkladovkaApp(QObject* pParent) : QObject(pParent)
{
    TheApp() = this;
}

CSkladovkaApp::~CSkladovkaApp()
{
    if (m_pDoc)
        m_pDoc->OnCloseDocument();
    delete m_pFrame; // the view borrows from the document: it goes first
    m_pFrame = nullptr;
    delete m_pDoc;
    m_pDoc = nullptr;
    if (TheApp() == this)
        TheApp() = nullptr;
}

CSkladovkaApp* CSkladovkaApp::Instance()
{
    return TheApp();
}

int CSkladovkaApp::Run(int argc, char** argv)
{
    const Mode mode = PeekMode(argc, argv);
    if (mode == Mode::Console) {
        QCoreApplication app(argc, argv);
        SetUpApplication();
        CCommandLineRules rules;
        const CommandLine line = rules.Parse(QCoreApplication::arguments());
        if (!line.strError.isEmpty()) {
            PrintError(line.strError);
            return 2;
        }
        if (rules.Parser().isSet(QStringLiteral("help"))) {
            // Qt's Slovak translation lacks the headings of the help text.
            QString strHelp = rules.Parser().helpText();
            strHelp.replace(QLatin1String("Usage:"), QStringLiteral("Použitie:"));
            strHelp.replace(QLatin1String("[options]"), QStringLiteral("[prepínače]"));
            strHelp.replace(QLatin1String("\nOptions:\n"), QStringLiteral("\nPrepínače:\n"));
            strHelp.replace(QLatin1String("\nArguments:\n"), QStringLiteral("\nArgumenty:\n"));
            std::fputs(strHelp.toLocal8Bit().constData(), stdout);
            return 0;
        }
        if (rules.Parser().isSet(QStringLiteral("version")))
            rules.Parser().showVersion();
        return CreateDatabaseCommand(line.strNew);
    }
    if (mode == Mode::Pdf) {
        // No display is needed to print a file.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        SetUpApplication();
        const CommandLine line = CCommandLineRules().Parse(QCoreApplication::arguments());
        if (!line.strError.isEmpty()) {
            PrintError(line.strError);
            return 2;
        }
        return PrintReportToPdf(line.strPdfOut, line.strPdfDb);
    }

    QApplication app(argc, argv);
    SetUpApplication();
    const CommandLine line = CCommandLineRules().Parse(QCoreApplication::arguments());
    if (!line.strError.isEmpty()) {
        PrintError(line.strError);
        return 2;
    }
    CSkladovkaApp theApp;
    if (!theApp.InitInstance(QCoreApplication::arguments()))
        return 1;
    return app.exec();
}

bool CSkladovkaApp::InitInstance(const QStringList& arguments)
{
    SetUpApplication();
    EnsureResources();
    QGuiApplication::setWindowIcon(QIcon(QString::fromLatin1(Res::MainIconPath)));
    CMessageBox::Install();
    LoadStdProfileSettings();

    if (!m_pDoc) {
        m_pDoc = new CSkladovkaDoc(this);
        connect(m_pDoc, &CSkladovkaDoc::pathNameChanged, this, &CSkladovkaApp::OnPathNameChanged);
    }
    if (!m_pFrame) {
        m_pFrame = new CMainFrame(this, m_pDoc);
        if (m_pFrame->OnCreate() != 0)
            return false;
    }

    const CommandLine line = CCommandLineRules().Parse(arguments);
    if (!line.strOpen.isEmpty()) {
        // A file refused by its type or path ends the program; one that failed to open as a
        // database (in use, damaged, another password) leaves an untitled window behind its
        // message.
        if (!OpenDocumentFile(line.strOpen)) {
            if (m_pDoc->WasRefused())
                return false;
            OnFileNew();
        }
    } else {
        OnFileNew();
    }

    m_pFrame->show();
    m_pFrame->UpdateAllCommandUI();
    return true;
}

CSkladovkaView* CSkladovkaApp::GetView() const
{
    return m_pFrame ? m_pFrame->GetActiveView() : nullptr;
}

QPrinter* CSkladovkaApp::Printer()
{
    if (!m_pPrinter) {
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        SetPrinterOrientation(1);
    }
    return m_pPrinter.get();
}

void CSkladovkaApp::SetPrinterOrientation(int nLandscape)
{
    QPrinter* pPrinter = Printer();
    pPrinter->setPageSize(QPageSize(QPageSize::A4));
    pPrinter->setPageOrientation(nLandscape == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool CSkladovkaApp::OpenDocumentFile(const QString& strPath)
{
    if (!m_pDoc)
        return false;
    const QString strFull = QFileInfo(strPath).absoluteFilePath();
    // The file on show already: nothing to do, as the framework does.
    if (m_pDoc->m_bOpen && !m_pDoc->GetPathName().isEmpty() &&
        QFileInfo(m_pDoc->GetPathName()) == QFileInfo(strFull))
        return true;

    const CDaoRecordset* pShown = m_pDoc->m_bOpen ? m_pDoc->m_pRecordset.get() : nullptr;
    bool bOpened = false;
    try {
        if (m_pDoc->OnOpenDocument(strFull)) {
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
    if (!bUnchanged) {
        if (CSkladovkaView* pView = GetView())
            pView->OnInitialUpdate();
    }
    UpdateFrameTitle();
    return bOpened;
}

void CSkladovkaApp::OnFileNew()
{
    if (!m_pDoc)
        return;
    m_pDoc->OnNewDocument();
    if (CSkladovkaView* pView = GetView())
        pView->OnInitialUpdate();
    UpdateFrameTitle();
}

void CSkladovkaApp::OnFileOpen()
{
    const QString strFilter = FileFilter() + QStringLiteral(";;Všetky súbory (*)");
    const QString strPath =
        CFileDialogs::GetOpenFileName(m_pFrame, QStringLiteral("Otvoriť"), strFilter);
    if (!strPath.isEmpty())
        OpenDocumentFile(strPath);
}

void CSkladovkaApp::OnFileNewDatabase()
{
    const QString strPath = CFileDialogs::GetSaveFileName(
        m_pFrame, QStringLiteral("Nová databáza"), FileFilter(), QString(),
        Res::GetDocString(Res::DocString::FilterExt), false);
    if (strPath.isEmpty())
        return;
    if (!HasDatabaseSuffix(strPath)) {
        AfxMessageBox(QStringLiteral("Program nepodporuje daný typ súboru"));
        return;
    }
    try {
        CreateDatabaseFile(strPath, CSkladovkaDoc::Password());
    } catch (const CDaoException& e) {
        AfxMessageBox(e.Description(), MB_ICONEXCLAMATION);
        return;
    }
    OpenDocumentFile(strPath);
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
    if (!m_pDoc || !m_pDoc->m_bOpen)
        return;
    const QString strPath = CFileDialogs::GetSaveFileName(
        m_pFrame, QStringLiteral("Uložiť ako"), FileFilter(), m_pDoc->GetPathName(),
        Res::GetDocString(Res::DocString::FilterExt), true);
    if (strPath.isEmpty())
        return;
    // A copy under another type could never be opened again.
    if (!HasDatabaseSuffix(strPath)) {
        AfxMessageBox(QStringLiteral("Program nepodporuje daný typ súboru"));
        return;
    }
    const QString strFull = QFileInfo(strPath).absoluteFilePath();
    if (!m_pDoc->OnSaveDocument(strFull))
        return;
    m_pDoc->SetPathName(strFull, true);
    UpdateFrameTitle();
}

void CSkladovkaApp::OnFilePrintSetup()
{
    QPageSetupDialog dialog(Printer(), m_pFrame);
    dialog.setWindowTitle(QStringLiteral("Nastavenie tlačiarne"));
    dialog.exec();
}

void CSkladovkaApp::OnOpenRecentFile(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_recentFiles.size())
        return;
    const QString strPath = m_recentFiles.at(nIndex);
    // An entry that cannot be opened any more leaves the list, as the framework does.
    if (!OpenDocumentFile(strPath)) {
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
    if (m_pFrame)
        m_pFrame->close();
    else
        QCoreApplication::quit();
}

void CSkladovkaApp::OnHelp()
{
    const QString strHelp =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help/index.html"));
    if (!QFileInfo::exists(strHelp)) {
        AfxMessageBox(QStringLiteral("Súbor nápovedy sa nenašiel:\n%1")
                          .arg(QDir::toNativeSeparators(strHelp)));
        return;
    }
    const QUrl url = QUrl::fromLocalFile(strHelp);
    const bool bOpened = Opener() ? Opener()(url) : QDesktopServices::openUrl(url);
    if (!bOpened)
        AfxMessageBox(QStringLiteral("Nápovedu sa nepodarilo otvoriť v prehliadači:\n%1")
                          .arg(QDir::toNativeSeparators(strHelp)));
}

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
    emit recentFilesChanged();
}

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
    emit recentFilesChanged();
}

void CSkladovkaApp::RemoveFromRecentFileList(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_recentFiles.size())
        return;
    m_recentFiles.removeAt(nIndex);
    SaveRecentFileList();
    emit recentFilesChanged();
}

QString CSkladovkaApp::FrameTitle() const
{
    const QString strDoc = m_pDoc ? m_pDoc->GetTitle() : QString::fromLatin1(Res::UntitledTitle);
    return strDoc + QStringLiteral(" - ") + Res::GetDocString(Res::DocString::WindowTitle);
}

void CSkladovkaApp::UpdateFrameTitle()
{
    if (m_pFrame)
        m_pFrame->setWindowTitle(FrameTitle());
}

void CSkladovkaApp::OnPathNameChanged(const QString& strPath, bool bAddToRecentList)
{
    if (bAddToRecentList && !strPath.isEmpty())
        AddToRecentFileList(strPath);
    UpdateFrameTitle();
}
