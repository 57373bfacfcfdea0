/*
 * Turns the arguments into a CCommandLineInfo and runs the mode they ask for. A first parse,
 * before any application object exists, yields only a verdict; with a quick scan of the raw
 * arguments it decides which kind of object is built. A second parse then supplies the error text
 * and the values handed to the command, the printing, the export or the window. Runs without a
 * window share one console password source, which the document reaches through an installed
 * handler and the commands that make a file use directly, so a password descriptor is spent by
 * whichever asks first.
 */
#include "ui/commandline.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <termios.h>
#include <unistd.h>

#include "jet/jetimport.h"
#include "jet/jetreader.h"
#include "report/export.h"
#include "report/printpdf.h"
#include "res/messages.h"
#include "store/daoexception.h"
#include "store/newdatabase.h"
#include "sheet/numericlocale.h"
#include "store/secrets.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/checkinvoice.h"
#include "ui/skladovkaapp.h"

namespace {

// Errors go to standard error under the program's name, in the locale's encoding, which keeps
// standard output free for results such as the import summary.
void PrintError(const QString& strText)
{
    std::fprintf(stderr, "skladovka: %s\n", strText.toLocal8Bit().constData());
}

// Qt's Slovak translation lacks the parser's own messages.
QString ParseErrorText(const QCommandLineParser& parser, const QStringList& arguments)
{
    // The parser reports unknown names without their dashes.
    QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        // One letter gets one dash and a longer name two: q and colour are shown as "-q,
        // --colour".
        for (QString& strName : unknown)
            strName.prepend(strName.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"));
        return Msg::UnknownSwitch.arg(unknown.join(QStringLiteral(", ")));
    }
    // The other two errors name their switch between apostrophes: a value missing, or one
    // given as --switch=value to a switch that takes none.
    const QString strText = parser.errorText();
    // The switch is cut out of the message because the parser offers it in no other form. From
    // "Missing value after '--new'." the first and last apostrophes give --new.
    const qsizetype nFrom = strText.indexOf(QLatin1Char('\''));
    const qsizetype nTo = strText.lastIndexOf(QLatin1Char('\''));
    // No apostrophe, a single one or an empty pair leaves nothing to cut out, so the parser's text
    // is passed on as it is.
    if (nFrom < 0 || nTo <= nFrom + 1)
        return strText;
    const QString strSwitch = strText.mid(nFrom + 1, nTo - nFrom - 1);
    // Both errors look alike once the switch is cut out, so the arguments decide: --help=x begins
    // with "--help=" and means an unwanted value. No such argument means a missing one. mid(1)
    // skips the program name.
    for (const QString& strArgument : arguments.mid(1)) {
        if (strArgument.startsWith(strSwitch + QLatin1Char('=')))
            return Msg::SwitchTakesNoValue.arg(strSwitch);
    }
    return Msg::SwitchNeedsValue.arg(strSwitch);
}

// Holds the parser together with its switches. The parser keeps the outcome of the last Parse, so
// an instance has to outlive any later question put through Parser().
class CCommandLineRules
{
public:
    CCommandLineRules()
        : m_optHelp(QStringList{QStringLiteral("h"), QStringLiteral("help")}, Msg::HelpHelp),
          m_optVersion(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                       Msg::HelpVersion),
          m_optNew(QStringLiteral("new"), Msg::HelpNew, Msg::HelpValueDatabase),
          m_optPdf(QStringLiteral("print-pdf"), Msg::HelpPrintPdf, Msg::HelpValuePdf),
          m_optExport(QStringLiteral("export"), Msg::HelpExport, Msg::HelpValueExport),
          m_optDate(QStringLiteral("date"), Msg::HelpPdfDate, Msg::HelpValueDate),
          m_optRecord(QStringLiteral("record"), Msg::HelpRecord, Msg::HelpValueRecord),
          m_optImportJet(QStringLiteral("import-jet"), Msg::HelpImportJet, Msg::HelpValueJet),
          m_optPasswordFd(QStringLiteral("password-fd"), Msg::HelpPasswordFd, Msg::HelpValueFd),
          m_optCheckInvoice(QStringLiteral("check-invoice"), Msg::HelpCheckInvoice,
                            Msg::HelpValueInvoice)
    {
        m_parser.setApplicationDescription(Msg::HelpDescription);
        // Our own help and version switches, so their descriptions are Slovak too.
        m_parser.addOption(m_optHelp);
        m_parser.addOption(m_optVersion);
        m_parser.addOption(m_optNew);
        m_parser.addOption(m_optPdf);
        m_parser.addOption(m_optExport);
        m_parser.addOption(m_optDate);
        m_parser.addOption(m_optRecord);
        m_parser.addOption(m_optImportJet);
        m_parser.addOption(m_optPasswordFd);
        m_parser.addOption(m_optCheckInvoice);
        m_parser.addPositionalArgument(Msg::HelpValueDatabase, Msg::HelpDatabase,
                                       Msg::HelpValueOptionalDatabase);
    }

    // For what CCommandLineInfo does not carry: whether help or version was asked for, and the
    // help text itself.
    QCommandLineParser& Parser() { return m_parser; }

    // Checks one mode after another and returns at the first that applies, so each later block may
    // rely on the earlier switches being absent. After an error the other fields may be partly
    // filled; callers have to look at strError first.
    CCommandLineInfo Parse(const QStringList& arguments)
    {
        CCommandLineInfo line;
        if (!m_parser.parse(arguments)) {
            line.strError = ParseErrorText(m_parser, arguments);
            return line;
        }
        const QStringList positional = m_parser.positionalArguments();
        if (m_parser.isSet(m_optPasswordFd)) {
            // toInt() gives 0 for text that is no number, and 0 is also a valid descriptor,
            // standard input. Only bNumber tells "0" from "abc".
            bool bNumber = false;
            const QString strFd = m_parser.value(m_optPasswordFd);
            line.nPasswordFd = strFd.toInt(&bNumber);
            if (!bNumber || line.nPasswordFd < 0) {
                line.strError = Msg::PasswordFdNotNumber.arg(strFd);
                return line;
            }
            // The descriptor needs a mode that runs without a window, since RunProgram installs
            // the console password in every mode but the window's.
            if (!m_parser.isSet(m_optNew) && !m_parser.isSet(m_optPdf) &&
                !m_parser.isSet(m_optExport) && !m_parser.isSet(m_optImportJet) &&
                !m_parser.isSet(m_optCheckInvoice)) {
                line.strError = Msg::PasswordFdWindow;
                return line;
            }
        }
        line.bNew = m_parser.isSet(m_optNew);
        line.bPdf = m_parser.isSet(m_optPdf);
        line.bImportJet = m_parser.isSet(m_optImportJet);
        line.bCheckInvoice = m_parser.isSet(m_optCheckInvoice);
        // Stands alone but for --password-fd: the invoice is the switch's value and the database
        // the one positional file. A second file or none is a usage error.
        if (line.bCheckInvoice) {
            if (line.bNew || line.bPdf || line.bImportJet || m_parser.isSet(m_optExport) ||
                m_parser.isSet(m_optDate) || m_parser.isSet(m_optRecord) ||
                positional.size() != 1) {
                line.strError = Msg::CheckInvoiceUsage;
            } else {
                line.strInvoice = m_parser.value(m_optCheckInvoice);
                line.strInvoiceDb = positional.constFirst();
            }
            return line;
        }
        // The old file is the switch's value and the new one the positional: in --import-jet
        // old.mdb new.mdb the order on the line is source, then target.
        if (line.bImportJet) {
            if (line.bNew || line.bPdf || m_parser.isSet(m_optExport) ||
                m_parser.isSet(m_optDate) || m_parser.isSet(m_optRecord) ||
                positional.size() != 1) {
                line.strError = Msg::JetImportUsage;
            } else {
                line.strJetOld = m_parser.value(m_optImportJet);
                line.strJetNew = positional.constFirst();
            }
            return line;
        }
        line.bExport = m_parser.isSet(m_optExport);
        // --date is welcome here, --record is not. strExportDb is filled only on the branch
        // without an error.
        if (line.bExport) {
            line.strExportOut = m_parser.value(m_optExport);
            line.strExportDate = m_parser.value(m_optDate);
            if (line.bNew || line.bPdf)
                line.strError = Msg::ExportWithOtherMode;
            else if (m_parser.isSet(m_optRecord))
                line.strError = Msg::RecordWithoutPdf;
            else if (positional.size() != 1)
                line.strError = Msg::ExportOneDatabase;
            else
                line.strExportDb = positional.constFirst();
            return line;
        }
        // An export has returned by now, so of the modes left only --print-pdf can use a date.
        if (m_parser.isSet(m_optDate) && !line.bPdf) {
            line.strError = Msg::DateWithoutOutput;
            return line;
        }
        if (m_parser.isSet(m_optRecord) && !line.bPdf) {
            line.strError = Msg::RecordWithoutPdf;
            return line;
        }
        // Neither of the two takes precedence; asking for both is an error.
        if (line.bNew && line.bPdf) {
            line.strError = Msg::NewAndPdfTogether;
        } else if (line.bNew) {
            line.strNew = m_parser.value(m_optNew);
            if (!positional.isEmpty())
                line.strError = Msg::NewExtraFile.arg(positional.join(QLatin1Char(' ')));
        } else if (line.bPdf) {
            line.strPdfOut = m_parser.value(m_optPdf);
            line.strPdfDate = m_parser.value(m_optDate);
            line.strPdfRecord = m_parser.value(m_optRecord);
            // An unknown record name stops here with its own message. Without --record the name
            // stays empty, and RunProgram falls back to PdfRecord::Report when it finds no record
            // for it.
            if (m_parser.isSet(m_optRecord) && !PdfRecordNamed(line.strPdfRecord))
                line.strError = Msg::RecordUnknown.arg(line.strPdfRecord);
            else if (positional.size() != 1)
                line.strError = Msg::PdfOneDatabase;
            else
                line.strPdfDb = positional.constFirst();
        } else if (positional.size() > 1) {
            // No mode switch is set, so the window opens; without a file strOpen stays empty.
            line.strError = Msg::AtMostOneDatabase;
        } else if (positional.size() == 1) {
            line.strOpen = positional.constFirst();
        }
        return line;
    }

private:
    // The switches are members because isSet() and value() can look them up by the option itself,
    // which spares Parse from repeating their names.
    QCommandLineParser m_parser;
    QCommandLineOption m_optHelp;
    QCommandLineOption m_optVersion;
    QCommandLineOption m_optNew;
    QCommandLineOption m_optPdf;
    QCommandLineOption m_optExport;
    QCommandLineOption m_optDate;
    QCommandLineOption m_optRecord;
    QCommandLineOption m_optImportJet;
    QCommandLineOption m_optPasswordFd;
    QCommandLineOption m_optCheckInvoice;
};

// The password of a run without a window: read from the descriptor of --password-fd (once: a
// wrong one is not asked again), else typed on the terminal without echo when standard input is
// one. Never from an argument or the environment.
class CConsolePassword
{
public:
    // A negative number means no descriptor and leads to the terminal; 0 and above is read from.
    explicit CConsolePassword(int nFd) : m_nFd(nFd) {}

    // False with *pError set when the descriptor could not be read; an empty key when there
    // is no way to ask.
    bool Read(const QString& strPrompt, Secrets::CKey* pKey, QString* pError)
    {
        // A descriptor rules the terminal out, even after it has been spent. A second call
        // succeeds without touching *pKey, which is why callers ask CanAsk() first.
        if (m_nFd >= 0) {
            if (m_bUsed)
                return true;
            // Marked before reading, so a failed read is not tried again either.
            m_bUsed = true;
            return ReadFd(pKey, pError);
        }
        // Without a terminal *pKey stays as the caller passed it.
        if (!::isatty(STDIN_FILENO))
            return true;
        ReadTerminal(strPrompt, pKey);
        return true;
    }
    bool HasDescriptor() const { return m_nFd >= 0; }
    // A descriptor can answer once, a terminal as often as it is asked.
    bool CanAsk() const { return m_nFd >= 0 ? !m_bUsed : ::isatty(STDIN_FILENO) == 1; }

private:
    // The first line of the descriptor.
    bool ReadFd(Secrets::CKey* pKey, QString* pError)
    {
        // Room for the longest line at once: no reallocation leaves a copy behind.
        QByteArray bytes;
        bytes.reserve(4100);
        char c = 0;
        for (;;) {
            // One byte at a time, so nothing behind the newline is taken from the descriptor.
            const ssize_t n = ::read(m_nFd, &c, 1);
            // A signal that interrupts the call is no error; the same byte is asked for again.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                *pError = Msg::PasswordFdUnreadable.arg(m_nFd).arg(
                    QString::fromLocal8Bit(std::strerror(errno)));
                // Part of the password may have been read before the failure.
                Secrets::Wipe(bytes);
                return false;
            }
            // The end of input closes the line as a newline does. The size is tested before the
            // append, so at most 4097 bytes get in, below the 4100 reserved.
            if (n == 0 || c == '\n' || bytes.size() > 4096)
                break;
            bytes.append(c);
        }
        c = 0;
        // A line ended by CR LF would otherwise carry the CR into the password.
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        QString strPassword = QString::fromUtf8(bytes);
        Secrets::Wipe(bytes);
        *pKey = Secrets::CKey::Take(strPassword);
        return true;
    }

    // Asks once with the echo off and puts the terminal's settings back before the key is made.
    // The caller has already checked that standard input is a terminal.
    static void ReadTerminal(const QString& strPrompt, Secrets::CKey* pKey)
    {
        // The prompt goes to standard error, so redirected output holds only results.
        std::fputs(strPrompt.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        termios before{};
        // The settings are changed, and later restored, only if they could be read; otherwise
        // "before" would hold zeros.
        const bool bTerminal = ::tcgetattr(STDIN_FILENO, &before) == 0;
        if (bTerminal) {
            termios quiet = before;
            // With ECHO off the typed characters stay hidden; ECHONL still shows the final Enter,
            // so the next output starts on a new line. TCSAFLUSH drops whatever was typed before
            // the switch.
            quiet.c_lflag &= ~tcflag_t(ECHO);
            quiet.c_lflag |= ECHONL;
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
        }
        QByteArray bytes;
        bytes.reserve(4100);
        char c = 0;
        // Ends at Enter, at the end of input, on a failed read or at the same length limit as the
        // descriptor's line.
        while (::read(STDIN_FILENO, &c, 1) == 1 && c != '\n' && bytes.size() <= 4096)
            bytes.append(c);
        c = 0;
        if (bTerminal)
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &before);
        QString strPassword = QString::fromUtf8(bytes);
        Secrets::Wipe(bytes);
        *pKey = Secrets::CKey::Take(strPassword);
    }

    int m_nFd;
    // Concerns the descriptor only; reading from the terminal does not set it.
    bool m_bUsed = false;
};

// Answers the document's question for a file's password on the console.
void InstallConsolePassword(CConsolePassword& console)
{
    // The handler keeps a reference, so the console object must live as long as questions can
    // come. RunProgram holds it until it returns.
    SetPasswordHandler([&console](const CPasswordRequest& request, Secrets::CKey* pKey, bool*) {
        // A spent descriptor ends here: when its password was wrong and the document asks again,
        // the answer is NoWay instead of the same password once more.
        if (!console.CanAsk())
            return PasswordAnswer::NoWay;
        QString strError;
        if (!console.Read(Msg::PasswordTerminalPrompt.arg(QDir::toNativeSeparators(request.strFile)),
                          pKey, &strError)) {
            PrintError(strError);
            return PasswordAnswer::NoWay;
        }
        // Enter alone on the terminal gives up. An empty line from the descriptor counts as an
        // answer, as nobody is there to be asked.
        return pKey->IsEmpty() && !console.HasDescriptor() ? PasswordAnswer::NoWay
                                                           : PasswordAnswer::Given;
    });
}

// The key of a file about to be made: a password of its own from the descriptor or typed twice
// on the terminal, else the default key. False (told) when the password is refused.
bool NewFileKey(CConsolePassword& console, const QString& strPath, Secrets::CKey* pKey)
{
    *pKey = Secrets::DefaultKey();
    const QString strName = QDir::toNativeSeparators(strPath);
    // With no terminal, or with the descriptor already spent, the default key set above stays.
    if (!console.CanAsk())
        return true;
    Secrets::CKey typed;
    QString strError;
    if (!console.Read(Msg::PasswordTerminalNew.arg(strName), &typed, &strError)) {
        PrintError(strError);
        return false;
    }
    if (typed.IsEmpty() && !console.HasDescriptor())
        return true; // Enter: no password of its own
    // An empty line from the descriptor gets this far too and is measured like any other password.
    if (typed.Password().size() < Secrets::kMinPasswordLength) {
        PrintError(Msg::PasswordTooShort.arg(Secrets::kMinPasswordLength));
        return false;
    }
    // The descriptor yields one line only, so there is nothing to compare it with.
    if (!console.HasDescriptor()) {
        Secrets::CKey repeated;
        // Read() can fail only on the descriptor's path, so its result is not needed here.
        console.Read(Msg::PasswordTerminalRepeat, &repeated, &strError);
        if (repeated != typed) {
            PrintError(Msg::PasswordMismatch);
            return false;
        }
    }
    *pKey = std::move(typed);
    return true;
}

// Which kind of application object the run needs, decided before there is one.
enum class Mode
{
    Window,
    // Also the mode of a wrong line, which ends in the usage text.
    Console,
    Pdf,
    // Needs the same QCoreApplication as Console but has its own branch in RunProgram.
    Export
};

// Scans the raw arguments, as the application object must be chosen before it exists. --print-pdf
// only notes its mode and lets the scan go on, so a later --help still wins; the other switches
// decide at once.
Mode PeekMode(int argc, char** argv)
{
    Mode mode = Mode::Window;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        // What follows "--" is file names, even if it looks like a switch.
        if (arg == "--")
            break;
        if (arg == "--print-pdf" || arg.startsWith("--print-pdf="))
            mode = Mode::Pdf;
        else if (arg == "--import-jet" || arg.startsWith("--import-jet=") ||
                 arg == "--check-invoice" || arg.startsWith("--check-invoice="))
            return Mode::Console;
        else if (arg == "--export" || arg.startsWith("--export="))
            return Mode::Export;
        else if (arg == "--new" || arg.startsWith("--new=") || arg == "-h" || arg == "--help" ||
                 arg == "-v" || arg == "--version")
            return Mode::Console;
    }
    return mode;
}

// The line as the program reads it, without the window's Qt options (-style fusion, -reverse,
// ...): QApplication takes them off the line, and before there is one they are skipped here.
QStringList LineArguments(int argc, char** argv)
{
    static const QSet<QByteArray> qtWithValue = {"platform",        "platformpluginpath",
                                                 "platformtheme",   "plugin",
                                                 "qwindowgeometry", "geometry",
                                                 "qwindowtitle",    "title",
                                                 "qwindowicon",     "icon",
                                                 "display",         "name",
                                                 "session",         "style",
                                                 "stylesheet"};
    static const QSet<QByteArray> qtFlags = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    // The program name stays in front because the parser skips the first argument.
    QStringList arguments{QString::fromLocal8Bit(argv[0])};
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--") {
            // The "--" is copied along with the rest, since the parser needs it to take what
            // follows as files.
            for (; i < argc; ++i)
                arguments << QString::fromLocal8Bit(argv[i]);
            break;
        }
        if (arg.startsWith('-')) {
            // Qt's options come with one dash or two and with the value after "=" or as the next
            // argument: -style and --style=fusion both give "style".
            const QByteArray name = arg.mid(arg.startsWith("--") ? 2 : 1).split('=').constFirst();
            if (qtFlags.contains(name))
                continue;
            if (qtWithValue.contains(name)) {
                // "-style fusion" drops two arguments, "-style=fusion" one. As the last argument,
                // an option without its value drops only itself.
                if (!arg.contains('=') && i + 1 < argc)
                    ++i;
                continue;
            }
        }
        arguments << QString::fromLocal8Bit(arg);
    }
    return arguments;
}

// Read once before there is an application object, whose messages are then untranslated: only
// the verdict counts.
bool LineIsValid(int argc, char** argv)
{
    // A throwaway set of rules, so nothing of this parse reaches the second one.
    return CCommandLineRules().Parse(LineArguments(argc, argv)).strError.isEmpty();
}

QString HelpText(CCommandLineRules& rules)
{
    // Qt's Slovak translation lacks the headings of the help text.
    QString strHelp = rules.Parser().helpText();
    // The replacements look for the English headings; where one is not found the text stays as it
    // is. The line breaks in the last two keep the same words inside a description from matching.
    strHelp.replace(QLatin1String("Usage:"), Msg::HelpUsage);
    strHelp.replace(QLatin1String("[options]"), Msg::HelpOptionsPlaceholder);
    strHelp.replace(QLatin1String("\nOptions:\n"), Msg::HelpOptionsHeading);
    strHelp.replace(QLatin1String("\nArguments:\n"), Msg::HelpArgumentsHeading);
    return strHelp;
}

int CreateDatabaseCommand(const QString& strPath, CConsolePassword& console)
{
    // Refused before a password is asked for.
    if (strPath.isEmpty() || !CSkladovkaApp::HasDatabaseSuffix(strPath)) {
        PrintError(Msg::NewNeedsMdb.arg(strPath));
        return 1;
    }
    Secrets::CKey key;
    if (!NewFileKey(console, strPath, &key))
        return 1;
    try {
        CreateDatabaseFile(strPath, key.Password());
    } catch (const CDaoException& e) {
        PrintError(e.Description());
        return 1;
    }
    return 0;
}

// Brings an older Jet file over into a new file, as the menu command does, without a window.
int ImportJetCommand(const QString& strOld, const QString& strNew, CConsolePassword& console)
{
    if (!CSkladovkaApp::HasDatabaseSuffix(strNew)) {
        PrintError(Msg::NewNeedsMdb.arg(strNew));
        return 1;
    }
    Secrets::CKey key;
    // The new file's key is settled first and uses up a descriptor; a password question that comes
    // through the handler during the import then gets NoWay.
    if (!NewFileKey(console, strNew, &key))
        return 1;
    try {
        const CJetImportResult result = ImportJetDatabase(strOld, strNew, key.Password());
        std::fprintf(stdout, "%s\n", JetImportSummary(result, strNew).toLocal8Bit().constData());
    } catch (const CDaoException& e) {
        PrintError(e.Description());
        return 1;
    }
    return 0;
}

} // namespace

// Help and version leave no trace in the result: a line with --help alone comes back valid and
// with no mode set.
CCommandLineInfo ParseCommandLine(const QStringList& arguments)
{
    return CCommandLineRules().Parse(arguments);
}

// Returns 2 for a wrong line and 1 when the window's start fails; otherwise the status comes from
// the command or the event loop. argc is passed on by reference: QApplication shortens it as it
// removes its own options, so it must stay valid while the object lives.
int RunProgram(int argc, char** argv)
{
    // Before anything reads the key: a crash must not write it to a core file.
    Secrets::NoCoreDumps();
    // The reader of an older Jet file, started by the import itself: before anything else.
    if (argc == 4 && std::strcmp(argv[1], "--jet-reader") == 0)
        RunJetReader(std::atoi(argv[2]), QString::fromLocal8Bit(argv[3]));
    // A wrong line gets its usage text on the console before any window system is touched.
    const Mode mode = LineIsValid(argc, argv) ? PeekMode(argc, argv) : Mode::Console;
    // No display is needed to print a file, and none at all for the console commands.
    if (mode == Mode::Pdf)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The export writes files only: no display, no GUI at all.
    const std::unique_ptr<QCoreApplication> pApp =
        mode == Mode::Console || mode == Mode::Export
            ? std::make_unique<QCoreApplication>(argc, argv)
            : std::make_unique<QApplication>(argc, argv);
    // Qt has just set the C library's locale from the environment; its numbers go back to C.
    SetCNumericLocale();
    // Static and run in every mode; a CSkladovkaApp object itself is made only for the window.
    CSkladovkaApp::SetUpApplication();
    CCommandLineRules rules;
    // Parsed anew now that the application object exists, so an error carries the text meant for
    // the user.
    const CCommandLineInfo line = rules.Parse(LineArguments(argc, argv));
    if (!line.strError.isEmpty()) {
        PrintError(line.strError);
        std::fputs(HelpText(rules).toLocal8Bit().constData(), stderr);
        return 2;
    }

    CConsolePassword console(line.nPasswordFd);
    // The window's run leaves the password handler to others.
    if (mode != Mode::Window)
        InstallConsolePassword(console);
    switch (mode) {
    case Mode::Console:
        // Comes before the commands: --help --new x.mdb prints the help and makes no file. Asking
        // for "help" finds -h as well.
        if (rules.Parser().isSet(QStringLiteral("help"))) {
            std::fputs(HelpText(rules).toLocal8Bit().constData(), stdout);
            return 0;
        }
        // showVersion() prints and ends the process, so a line with --version never reaches the
        // commands below.
        if (rules.Parser().isSet(QStringLiteral("version")))
            rules.Parser().showVersion();
        if (line.bImportJet)
            return ImportJetCommand(line.strJetOld, line.strJetNew, console);
        if (line.bCheckInvoice)
            return CheckInvoiceCommand(line.strInvoice, line.strInvoiceDb);
        // What is left in this mode is --new; an empty name is refused by the command itself.
        return CreateDatabaseCommand(line.strNew, console);
    case Mode::Pdf:
        return PrintReportToPdf(line.strPdfOut, line.strPdfDb,
                                PdfRecordNamed(line.strPdfRecord).value_or(PdfRecord::Report),
                                line.strPdfDate);
    case Mode::Export:
        return ExportDatabaseFile(line.strExportOut, line.strExportDb, line.strExportDate);
    case Mode::Window:
        break;
    }
    // Only the window's mode leaves the switch and gets here.
    CSkladovkaApp theApp;
    if (!theApp.InitInstance(line))
        return 1;
    return QCoreApplication::exec();
}
