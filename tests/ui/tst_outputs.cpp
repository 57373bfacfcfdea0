// Every writer of the program, in the window and on the command line, against every kind of
// target: a file may be made or replaced (through a link, the file it leads to), but a device,
// a pipe, a socket, a folder, a link to nothing, the open database and any other database file
// are refused with a Slovak message naming the file, and stay as they were.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QtTest>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "common/programrun.h"
#include "common/testdb.h"
#include "common/uitest.h"
#include "jet/jetimport.h"
#include "res/resource.h"
#include "store/atomicfile.h"
#include "store/skladovkadoc.h"
#include "ui/cdialog.h"
#include "ui/dialogs/dialogoverview.h"
#include "ui/view/skladovkaview.h"

namespace {

// The enumerators travel through the test data as plain ints and are matched back against
// kWriters, so a writer without a row there is never tested. Those starting with Cli run as a
// separate process; the others need a branch in RunInWindow, whose default does nothing.
enum class Writer
{
    CliPdf,
    CliCsv,
    CliXlsx,
    CliJet,
    CliNew,
    WindowPdf,
    CountSheet,
    WindowExport,
    ChartPng,
    ChartPdf,
    OverviewPrint,
    SaveAs,
    WindowJet,
};

// Each kind needs a row in kKinds and a case in eachWriterEachTarget that builds it. One that
// Expected doesn't name is taken as refused.
enum class Kind
{
    Absent,
    Regular,
    ReadOnly,
    LinkToRegular,
    LinkToDevice,
    DanglingLink,
    Device,
    Fifo,
    Socket,
    Folder,
    OpenDatabase,
    OtherDatabase,
    KeyedCopy,
    PlainSqlite,
    DatabaseLink,
    DatabaseHardLink,
};

// What a writer does with a kind of target.
enum class Outcome
{
    Written, // made or replaced, whole
    Refused, // a message naming the file, the target as it was
    Kept,    // the target is the open file itself: nothing to do, nothing changed
};

// What the test needs to run a writer and to judge its result. The name serves only as the label
// of the test row.
struct CWriterInfo
{
    Writer writer;
    const char* name;
    // Used twice: it ends the target's file name, and it tells LooksWritten which signature to
    // look for. With "mdb" no signature is compared; the rows of the sheet are counted instead.
    const char* suffix;
    // Chooses between starting the program as a process, where the exit code is checked too, and
    // driving a window inside this test.
    bool bCommandLine;
    bool bDatabase; // writes a database file
};

// Crossed with kKinds this gives 13 x 16 = 208 test rows. CliCsv and CliXlsx are started with the
// same option, --export; only the suffix of the target differs.
const CWriterInfo kWriters[] = {
    {Writer::CliPdf, "--print-pdf", "pdf", true, false},
    {Writer::CliCsv, "--export csv", "csv", true, false},
    {Writer::CliXlsx, "--export xlsx", "xlsx", true, false},
    {Writer::CliJet, "--import-jet", "mdb", true, true},
    {Writer::CliNew, "--new", "mdb", true, true},
    {Writer::WindowPdf, "print to a file", "pdf", false, false},
    {Writer::CountSheet, "count sheet to a file", "pdf", false, false},
    {Writer::WindowExport, "export", "xlsx", false, false},
    {Writer::ChartPng, "chart as PNG", "png", false, false},
    {Writer::ChartPdf, "chart as PDF", "pdf", false, false},
    {Writer::OverviewPrint, "overview printed to a file", "pdf", false, false},
    {Writer::SaveAs, "save as", "mdb", false, true},
    {Writer::WindowJet, "Jet import", "mdb", false, true},
};

// The second half of a row's title, as in "--new onto fifo".
const std::pair<Kind, const char*> kKinds[] = {
    {Kind::Absent, "absent"},
    {Kind::Regular, "regular file"},
    {Kind::ReadOnly, "read-only file"},
    {Kind::LinkToRegular, "link to a regular file"},
    {Kind::LinkToDevice, "link to a device"},
    {Kind::DanglingLink, "link to nothing"},
    {Kind::Device, "device"},
    {Kind::Fifo, "fifo"},
    {Kind::Socket, "socket"},
    {Kind::Folder, "folder"},
    {Kind::OpenDatabase, "the open database"},
    {Kind::OtherDatabase, "another database"},
    {Kind::KeyedCopy, "a keyed database under another suffix"},
    {Kind::PlainSqlite, "a plain SQLite file"},
    {Kind::DatabaseLink, "the database through a link"},
    {Kind::DatabaseHardLink, "the database through a hard link"},
};

// The rules as one table, kept apart from the code that runs the writers. Of the 208 pairs 34 are
// Written: 11 onto nothing, 10 onto a regular file, 10 through a link to one, and 3 by Save As
// onto other database files. Two are Kept, both by Save As, and the remaining 172 are Refused.
Outcome Expected(const CWriterInfo& w, Kind kind)
{
    const bool bJet = w.writer == Writer::CliJet || w.writer == Writer::WindowJet;
    // A new file is made only where nothing is.
    const bool bNew = bJet || w.writer == Writer::CliNew;
    switch (kind) {
    case Kind::Absent:
        // The Jet import's source here is no Jet file: it is refused for that, and makes nothing.
        return bJet ? Outcome::Refused : Outcome::Written;
    case Kind::Regular:
    case Kind::LinkToRegular:
        return bNew ? Outcome::Refused : Outcome::Written;
    case Kind::OtherDatabase:
    case Kind::KeyedCopy:
    case Kind::PlainSqlite:
        // A copy of the database may replace a database file the user chose.
        return w.writer == Writer::SaveAs ? Outcome::Written : Outcome::Refused;
    // A symbolic link to the open database counts as the database itself, so Save As has nothing
    // to do there, while any other writer would destroy the data it reads from.
    case Kind::OpenDatabase:
    case Kind::DatabaseLink:
        return w.writer == Writer::SaveAs ? Outcome::Kept : Outcome::Refused;
    // Takes in the read-only file, the device and the link to one, the link to nothing, the fifo,
    // the socket, the folder and the hard link to the database. The hard link is refused even for
    // Save As, unlike the symbolic link above.
    default:
        return Outcome::Refused;
    }
}

// Begins with none of the signatures LooksWritten knows and is no database, so a target left
// unreplaced can't pass for a written one.
const QByteArray kEarlier = "the earlier file, kept byte for byte\n";

// Empty when the file can't be opened. Node then shows "file " with no digest, so two unreadable
// states compare equal.
QByteArray Hash(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// What is at a path, not following a link: its kind, and the content of a regular file.
QString Node(const QString& strPath)
{
    // lstat opens nothing and reports a link as itself. The order matters: Hash, which opens the
    // file, is reached only after the special kinds are sorted out, since opening a fifo with no
    // writer would hang the test. Any failure of lstat reads as absent.
    struct stat st = {};
    if (::lstat(QFile::encodeName(strPath).constData(), &st) != 0)
        return QStringLiteral("absent");
    // Only where the link leads is recorded, not what lies there. The file behind it shows up in
    // Entries under its own name when it is in the same folder.
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("link to ") + QFile::symLinkTarget(strPath);
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("folder");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("fifo");
    if (S_ISSOCK(st.st_mode))
        return QStringLiteral("socket");
    // The numbers are part of the text, so another device put at the path would show. The node
    // from MakeDevice reads "char device 1:3".
    if (S_ISCHR(st.st_mode))
        return QStringLiteral("char device %1:%2").arg(major(st.st_rdev)).arg(minor(st.st_rdev));
    if (S_ISBLK(st.st_mode))
        return QStringLiteral("block device");
    // Content alone is compared: a file replaced by another with the same bytes, or one whose mode
    // or times changed, reads the same.
    return QStringLiteral("file ") + QString::fromLatin1(Hash(strPath).toHex());
}

// Every entry of a folder with its node, hidden ones too.
QStringList Entries(const QString& strFolder)
{
    // Without QDir::System, Qt leaves out fifos, sockets and devices. Sorting by name lets two
    // lists be compared directly. Subfolders are not entered: each is one "folder" entry, whatever
    // it holds.
    QStringList entries;
    for (const QString& strName : QDir(strFolder).entryList(
             QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name))
        entries << strName + QStringLiteral(": ") + Node(QDir(strFolder).filePath(strName));
    return entries;
}

// Replaces what is there. Qt buffers the bytes, so the flush is needed for a failed write to show
// in the result.
bool WriteFile(const QString& strPath, const QByteArray& bytes)
{
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

// A character device of our own (the null device's numbers): the system's is never touched.
bool MakeDevice(const QString& strPath)
{
    // mknod needs privileges for a character device; on false the callers skip the row instead of
    // failing it.
    return ::mknod(QFile::encodeName(strPath).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

// bind is what makes the node in the file system. Closing the descriptor doesn't remove it, so a
// socket that nobody listens on stays at the path.
bool MakeSocket(const QString& strPath)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(strPath);
    // Leaves room for the closing zero, which the zeroed structure supplies. Linux has 108 bytes
    // here: a path of 107 fits, one of 108 is turned down rather than cut short.
    if (size_t(path.size()) >= sizeof address.sun_path) {
        ::close(fd);
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const bool bOk = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bOk;
}

// The database's sheet, read on its own connection: a file replaced by another reads nothing.
int SheetRows(const QString& strDb)
{
    // A failed query and an empty result both become -1, which can't match the counts the tests
    // expect, 0 or 3.
    try {
        const auto rows = TestDb::Query(strDb, QStringLiteral("select count(*) from Harok"));
        return rows.isEmpty() ? -1 : rows.first().first().toInt();
    } catch (...) {
        return -1;
    }
}

// nRows: the rows of the sheet a database file written holds.
bool LooksWritten(const QString& strPath, const char* suffix, int nRows)
{
    // For the document formats only the opening bytes are looked at, and nRows plays no part; a
    // database is judged by its row count alone.
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(8);
    const QByteArray kind(suffix);
    if (kind == "pdf")
        return head.startsWith("%PDF");
    if (kind == "csv")
        return head.startsWith("\xEF\xBB\xBF");
    if (kind == "xlsx")
        return head.startsWith("PK\x03\x04");
    if (kind == "png")
        return head.startsWith("\x89PNG");
    // A copy of the database: it reads as the database does.
    file.close();
    return SheetRows(strPath) == nRows;
}

// The result of either way of running a writer, in one shape for the checks. nExit stays 0 for a
// window.
struct CRun
{
    int nExit = 0; // of the command line
    QStringList messages;
};

// All of the error output becomes one message. Blank output adds none, so the check that a refusal
// said something can rely on an empty list.
CRun RunCommandLine(const QStringList& arguments)
{
    const TestRun::CRun ran = TestRun::Run(QStringLiteral(SKLADOVKA_PROGRAM), arguments);
    CRun run;
    run.nExit = ran.nExit;
    const QString strErr = ran.strErr.trimmed();
    if (!strErr.isEmpty())
        run.messages << strErr;
    return run;
}

} // namespace

// Qt Test runs the private slots in turn, initTestCase first. Each test works in a subfolder of
// its own, emptied at the start, so nothing carries over from an earlier row or run.
class TestOutputs : public QObject
{
    Q_OBJECT

private slots:
    // The window's Jet import starts the program's reader, not this test again.
    void initTestCase() { SetJetReaderProgram(QStringLiteral(SKLADOVKA_PROGRAM)); }

    // Qt Test pairs this with the test by the _data ending and then calls the test once per row.
    void eachWriterEachTarget_data()
    {
        QTest::addColumn<int>("writer");
        QTest::addColumn<int>("kind");
        for (const CWriterInfo& w : kWriters)
            for (const auto& [kind, name] : kKinds)
                QTest::addRow("%s onto %s", w.name, name) << int(w.writer) << int(kind);
    }

    // The order is fixed: database, target, Jet source, snapshot of the folder, writer,
    // comparison. Anything put into the folder after the snapshot would count as the writer's
    // doing.
    void eachWriterEachTarget()
    {
        QFETCH(int, writer);
        QFETCH(int, kind);
        // The result is used without a check for the end because the row's value was taken from
        // this same table.
        const CWriterInfo& w =
            *std::find_if(std::begin(kWriters), std::end(kWriters),
                          [&](const CWriterInfo& i) { return int(i.writer) == writer; });
        const Kind k = Kind(kind);
        const QString strFolder = TestDb::TempDir() + QStringLiteral("/ciele");
        QDir(strFolder).removeRecursively();
        QVERIFY(QDir().mkpath(strFolder));

        // The database, in the folder of the outputs as a user keeps it.
        const QString strMade = TestDb::Create(QStringLiteral("bar.mdb"));
        // Three goods priced 1.5, 3.0 and 4.5. The count of 3 is what the database, and each copy
        // of it written here, must show afterwards.
        QStringList sql;
        for (int i = 1; i <= 3; ++i) {
            TestDb::Row row;
            row.idTovaru = i;
            row.nazov = QStringLiteral("Tovar %1").arg(i);
            row.cenaJ = QVariant::fromValue(float(1.5 * i));
            row.koniecKs = QVariant::fromValue(float(i));
            sql << TestDb::InsertSql(row);
        }
        TestDb::Exec(strMade, sql);
        const QString strDb = strFolder + QStringLiteral("/bar.mdb");
        QVERIFY(QFile::copy(strMade, strDb));

        const QString strSuffix = QString::fromLatin1(w.suffix);
        QString strTarget = strFolder + QStringLiteral("/vystup.") + strSuffix;
        const QString strReal = strFolder + QStringLiteral("/skutocny.") + strSuffix;
        const QString strElsewhere = strFolder + QStringLiteral("/inde");
        // Taken before the switch, which moves strTarget for OpenDatabase and OtherDatabase. Only
        // the fifo and hard link cases use it, and they leave strTarget alone.
        const QByteArray target = QFile::encodeName(strTarget);
        switch (k) {
        case Kind::Absent:
            break;
        case Kind::Regular:
            QVERIFY(WriteFile(strTarget, kEarlier));
            break;
        case Kind::ReadOnly:
            // Root writes any file whose mode forbids it: an immutable one stands for it.
            QVERIFY(WriteFile(strTarget, kEarlier));
            QVERIFY(QFile::setPermissions(strTarget, QFileDevice::ReadOwner));
            // An ordinary user is stopped by the mode set above. For root the immutable flag is
            // tried, and the row is skipped where chattr is missing or the file system won't take
            // it.
            if (::geteuid() == 0 &&
                QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), strTarget}) != 0)
                QSKIP("no file can be made read-only for root here");
            break;
        case Kind::LinkToRegular:
            QVERIFY(WriteFile(strReal, kEarlier));
            QVERIFY(QFile::link(strReal, strTarget));
            break;
        case Kind::LinkToDevice:
            if (!MakeDevice(strFolder + QStringLiteral("/zariadenie")))
                QSKIP("no device node can be made here");
            QVERIFY(QFile::link(strFolder + QStringLiteral("/zariadenie"), strTarget));
            break;
        case Kind::DanglingLink:
            // The folder exists and only the file in it is missing, so a writer that followed the
            // link could really create one. The check at the end of a refusal looks for that.
            QVERIFY(QDir().mkpath(strElsewhere));
            QVERIFY(QFile::link(strElsewhere + QStringLiteral("/novy.") + strSuffix, strTarget));
            break;
        case Kind::Device:
            if (!MakeDevice(strTarget))
                QSKIP("no device node can be made here");
            break;
        case Kind::Fifo:
            QCOMPARE(::mkfifo(target.constData(), 0644), 0);
            break;
        case Kind::Socket:
            QVERIFY(MakeSocket(strTarget));
            break;
        case Kind::Folder:
            QVERIFY(QDir().mkpath(strTarget));
            break;
        case Kind::OpenDatabase:
            // The path keeps its own name whatever the writer's suffix: the CSV export, for one,
            // is pointed at bar.mdb.
            strTarget = strDb;
            break;
        case Kind::OtherDatabase:
            // strTarget first holds where the new database was made, then its copy inside the
            // watched folder.
            strTarget = TestDb::Create(QStringLiteral("iny.mdb"));
            QVERIFY(QFile::copy(strTarget, strFolder + QStringLiteral("/iny.mdb")));
            strTarget = strFolder + QStringLiteral("/iny.mdb");
            break;
        case Kind::KeyedCopy:
            // The bytes of the database in a separate file. For the CSV export it is called
            // vystup.csv, so its name doesn't give it away as a database.
            QVERIFY(QFile::copy(strMade, strTarget));
            break;
        case Kind::PlainSqlite: {
            // The header is 15 characters and a zero. The length 16 is given because a QByteArray
            // made from the bare literal would stop before that zero. Replacing 16 bytes by 16
            // keeps the page at 4096.
            QByteArray page(4096, '\0');
            page.replace(0, 16, QByteArray("SQLite format 3\0", 16));
            QVERIFY(WriteFile(strTarget, page));
            break;
        }
        case Kind::DatabaseLink:
            QVERIFY(QFile::link(strDb, strTarget));
            break;
        case Kind::DatabaseHardLink:
            // A second name for the same inode. There is no link to resolve, so comparing paths
            // can't tell that this is the open database.
            QCOMPARE(::link(QFile::encodeName(strDb).constData(), target.constData()), 0);
            break;
        }
        // The Jet import's source: refused for what it is, after its target was judged.
        const QString strOld = strFolder + QStringLiteral("/stary.mdb.txt");
        // Written for every writer, not just the imports, and before the snapshot, so it stands in
        // both lists.
        QVERIFY(WriteFile(strOld, "no Jet file\n"));

        // QVERIFY and QCOMPARE leave the function on failure, so the flag is lifted by a guard. An
        // immutable file left behind couldn't be deleted when the next row empties the folder.
        const auto mutableAgain = qScopeGuard([&] {
            if (k == Kind::ReadOnly && ::geteuid() == 0)
                QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), strTarget});
        });
        const QStringList before = Entries(strFolder);
        const QString strBeforeNode = Node(strTarget);
        const Outcome expected = Expected(w, k);

        CRun run;
        if (w.bCommandLine) {
            QStringList arguments;
            if (w.writer == Writer::CliPdf)
                arguments = {QStringLiteral("--print-pdf"), strTarget, strDb};
            else if (w.writer == Writer::CliJet)
                arguments = {QStringLiteral("--import-jet"), strOld, strTarget};
            else if (w.writer == Writer::CliNew)
                arguments = {QStringLiteral("--new"), strTarget};
            else
                arguments = {QStringLiteral("--export"), strTarget, strDb};
            run = RunCommandLine(arguments);
            // Kept can't occur here, as Expected gives it only to Save As; exit code 1 therefore
            // always stands for a refusal.
            QCOMPARE(run.nExit, expected == Outcome::Written ? 0 : 1);
        } else {
            // Declared outside the window's block, so the messages are read after the window has
            // closed and include any shown while closing.
            UiTest::CMessageRecorder recorder(IDYES);
            {
                UiTest::CAppWindow window({strDb});
                QVERIFY(window.Initialized());
                QVERIFY(window.Doc()->m_bOpen);
                // Leaves out what was said while the database was opening, so that it can't pass
                // for the writer's refusal.
                recorder.Clear();
                RunInWindow(w.writer, window, strTarget, strOld);
            }
            for (const UiTest::CMessageRecorder::Message& message : recorder.Messages())
                run.messages << message.strText;
        }

        const QString strAll = run.messages.join(QLatin1Char('\n'));
        // The database reads as before, whatever the writer did.
        QCOMPARE(SheetRows(strDb), 3);
        switch (expected) {
        case Outcome::Written: {
            // Writing through a link must change the file it leads to, so that file is the one
            // examined.
            const QString strWritten = k == Kind::LinkToRegular ? strReal : strTarget;
            // --new makes an empty sheet, hence 0 rows; the other database written here is a copy
            // with all 3.
            QVERIFY2(LooksWritten(strWritten, w.suffix, w.writer == Writer::CliNew ? 0 : 3),
                     qPrintable(strAll));
            if (k == Kind::LinkToRegular)
                QCOMPARE(Node(strTarget), strBeforeNode); // the link stays a link
            // Nothing else is left in the folder: no temporary file.
            QStringList after = Entries(strFolder);
            // The target differs by design, so its entry is dropped from both lists, and the real
            // file's too when a link was used. The ": " in the prefix keeps this exact:
            // "vystup.pdf: " doesn't match a longer name that starts with vystup.pdf, so a stray
            // file beside it still fails the comparison.
            QStringList now = before;
            for (const QString& strName : {strTarget, strWritten}) {
                const QString strPrefix = QFileInfo(strName).fileName() + QStringLiteral(": ");
                now.erase(std::remove_if(now.begin(), now.end(),
                                         [&](const QString& e) { return e.startsWith(strPrefix); }),
                          now.end());
                after.erase(
                    std::remove_if(after.begin(), after.end(),
                                   [&](const QString& e) { return e.startsWith(strPrefix); }),
                    after.end());
            }
            // A copy made by Save As has the new file's backups beside it, and the window's
            // day backup may appear beside the database.
            after.erase(std::remove_if(after.begin(), after.end(),
                                       [](const QString& e) { return e.contains(".zalohy: "); }),
                        after.end());
            now.erase(std::remove_if(now.begin(), now.end(),
                                     [](const QString& e) { return e.contains(".zalohy: "); }),
                      now.end());
            QCOMPARE(after, now);
            break;
        }
        case Outcome::Refused: {
            QVERIFY2(!run.messages.isEmpty(), "no message");
            // The Jet import names its files by their names, as every message of it does.
            const bool bJet = w.writer == Writer::CliJet || w.writer == Writer::WindowJet ||
                              w.writer == Writer::CliNew;
            // Wider than the bJet of Expected, since --new is included. An import onto an absent
            // path fails because of its source, so the message must name stary.mdb.txt; in the
            // other cases it is the target that is named. The remaining writers must give the full
            // path.
            const QString strNamed = !bJet               ? QDir::toNativeSeparators(strTarget)
                                     : k == Kind::Absent ? QFileInfo(strOld).fileName()
                                                         : QFileInfo(strTarget).fileName();
            QVERIFY2(strAll.contains(strNamed), qPrintable(strAll));
            // Slovak, with its diacritics.
            QVERIFY2(strAll.contains(QRegularExpression(QStringLiteral("[áäčďéíĺľňóôŕšťúýž]"))),
                     qPrintable(strAll));
            // The window's day backup of its database may be made while a refused import waits
            // for its reader: it is no output.
            QStringList now = Entries(strFolder);
            // The earlier list needs no such filter: nothing the setup puts into the folder has a
            // name of that kind.
            now.erase(std::remove_if(now.begin(), now.end(),
                                     [](const QString& e) { return e.contains(".zalohy: "); }),
                      now.end());
            QCOMPARE(now, before);
            QCOMPARE(Node(strTarget), strBeforeNode);
            if (k == Kind::DanglingLink)
                QCOMPARE(QDir(strElsewhere)
                             .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                        QDir::System),
                         QStringList());
            break;
        }
        case Outcome::Kept:
            // For the open database this compares its hash once the window has closed, so not a
            // byte may differ; for the link it compares where it leads. Messages are not checked.
            QCOMPARE(Node(strTarget), strBeforeNode);
            break;
        }
    }

    // The command line on a full disk (a file-size limit of 0, SIGXFSZ ignored): it says so
    // naming the file and exits 1; the earlier file stays byte for byte, nothing beside it.
    void commandLineFullDisk_data()
    {
        // The option and the suffix are separate columns because both exports share one option.
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("--export csv") << "--export"
                                      << "csv";
        QTest::newRow("--export xlsx") << "--export"
                                       << "xlsx";
        QTest::newRow("--print-pdf") << "--print-pdf"
                                     << "pdf";
    }

    // Measures the folder before and after a run that can't write a single byte to a regular file.
    void commandLineFullDisk()
    {
        QFETCH(QString, option);
        QFETCH(QString, suffix);
        const QString strFolder = TestDb::TempDir() + QStringLiteral("/plny");
        QDir(strFolder).removeRecursively();
        QVERIFY(QDir().mkpath(strFolder));
        const QString strDb = strFolder + QStringLiteral("/bar.mdb");
        QVERIFY(QFile::copy(TestDb::Create(QStringLiteral("plny.mdb")), strDb));
        QStringList sql;
        for (int i = 1; i <= 5; ++i) {
            TestDb::Row row;
            row.idTovaru = i;
            row.nazov = QStringLiteral("Tovar %1").arg(i);
            row.cenaJ = QVariant::fromValue(float(2.5 * i));
            sql << TestDb::InsertSql(row);
        }
        TestDb::Exec(strDb, sql);
        // The day's backup is made before the limit applies.
        QCOMPARE(RunCommandLine(
                     {QStringLiteral("--export"), strFolder + QStringLiteral("/a.csv"), strDb})
                     .nExit,
                 0);
        // Removed before the snapshot, leaving the database, its backup and the earlier target.
        QVERIFY(QFile::remove(strFolder + QStringLiteral("/a.csv")));
        const QString strTarget = strFolder + QStringLiteral("/vystup.") + suffix;
        QVERIFY(WriteFile(strTarget, kEarlier));
        const QStringList before = Entries(strFolder);

        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With both variables gone the program has to do its work, printing included, without a
        // display to rely on.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process.setProcessEnvironment(env);
        // An ignored signal and a file-size limit both survive exec, so a write fails with an
        // error instead of killing the program. The argument after the script becomes $0, here the
        // program; the option, target and database become "$@". As exec replaces the shell, the
        // exit code is the program's own. The limit covers files, not pipes, so the error text
        // still gets through.
        process.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"),
                       QStringLiteral("trap '' XFSZ; ulimit -f 0; exec \"$0\" \"$@\""),
                       QStringLiteral(SKLADOVKA_PROGRAM), option, strTarget, strDb});
        QVERIFY(process.waitForFinished(120000));
        const QString strErr = QString::fromLocal8Bit(process.readAllStandardError());
        QCOMPARE(process.exitCode(), 1);
        QVERIFY2(strErr.contains(QDir::toNativeSeparators(strTarget)), qPrintable(strErr));
        // The Slovak for "there is not enough room": the cause must be told, not just that writing
        // failed.
        QVERIFY2(strErr.contains(QStringLiteral("nie je dosť miesta")), qPrintable(strErr));
        // No filter for backups is needed, unlike in eachWriterEachTarget, because the day's
        // backup was already there at the snapshot.
        QCOMPARE(Entries(strFolder), before);
    }

    // A temporary file left by a writer that was killed goes with the next writing of the same
    // target; one that a running writer holds stays.
    void leftoversRemoved()
    {
        const QString strFolder = TestDb::TempDir() + QStringLiteral("/zvysky");
        QDir(strFolder).removeRecursively();
        QVERIFY(QDir().mkpath(strFolder));
        const QString strTarget = strFolder + QStringLiteral("/vystup.csv");
        // The temporary name is a dot, the target's name, ".zapis-" and a random-looking ending.
        // This one belongs to vystup.csv and no one holds it open; the next belongs to iny.csv and
        // must survive.
        const QString strLeft = strFolder + QStringLiteral("/.vystup.csv.zapis-AbC123");
        const QString strOther = strFolder + QStringLiteral("/.iny.csv.zapis-AbC123");
        QVERIFY(WriteFile(strLeft, "half a file"));
        QVERIFY(WriteFile(strOther, "another target's"));
        // Opened first and kept alive, so that the second writer meets a temporary file in use for
        // the same target. Each of the two must have its own.
        CAtomicFile running(strTarget);
        QVERIFY(running.Open());
        CAtomicFile next(strTarget);
        QVERIFY(next.Open());
        QVERIFY(!QFileInfo::exists(strLeft));
        QVERIFY(QFileInfo::exists(strOther));
        QVERIFY(QFileInfo::exists(running.TempPath()));
        QVERIFY(next.Device().write("a;b\r\n") == 5);
        // Committing in the reverse order of opening shows that neither writer disturbs the other:
        // both succeed, and the later commit decides the content, "c;d".
        QVERIFY(next.Commit());
        QVERIFY(running.Device().write("c;d\r\n") == 5);
        QVERIFY(running.Commit());
        QFile written(strTarget);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("c;d\r\n"));
        // Both temporary files must be gone after the commits, leaving the target and the other
        // target's leftover.
        QCOMPARE(
            QDir(strFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            (QStringList{QStringLiteral(".iny.csv.zapis-AbC123"), QStringLiteral("vystup.csv")}));
    }

private:
    // Does what a user would do in the window to reach each writer. A failed QCOMPARE in here
    // returns only from this function; the test goes on to its own checks.
    static void RunInWindow(Writer writer, UiTest::CAppWindow& window, const QString& strTarget,
                            const QString& strOld)
    {
        CSkladovkaView* pView = window.View();
        switch (writer) {
        case Writer::WindowPdf:
        case Writer::CountSheet: {
            // With the PDF format and a file name set, QPrinter needs no real printer, and the
            // view is called directly, without a print dialog.
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(strTarget);
            if (writer == Writer::WindowPdf)
                pView->PrintTo(&printer);
            else
                pView->PrintCountSheetTo(&printer);
            break;
        }
        case Writer::WindowExport:
            // The answer has to be ready beforehand, because the file question comes up while the
            // command is still running.
            UiTest::SetNextFileAnswer(strTarget);
            window.Command(ID_FILE_EXPORT);
            break;
        case Writer::ChartPng:
        case Writer::ChartPdf: {
            // The hook is set before the command, which opens the dialog and returns only when it
            // is closed. Hence the last press on OK; the count of 1 afterwards proves that the
            // dialog did appear.
            UiTest::CModalHook modal([&](CDialog* pDlg) {
                UiTest::SetNextFileAnswer(strTarget);
                UiTest::Press(pDlg,
                              writer == Writer::ChartPng ? IDC_OVERVIEW_PNG : IDC_OVERVIEW_PDF);
                UiTest::Press(pDlg, IDC_OK);
            });
            window.Command(ID_VIEW_OVERVIEW);
            QCOMPARE(modal.Count(), 1);
            break;
        }
        case Writer::OverviewPrint: {
            UiTest::CModalHook modal([&](CDialog* pDlg) {
                auto* pOverview = qobject_cast<COverviewDialog*>(pDlg);
                QVERIFY(pOverview);
                QPrinter printer(QPrinter::HighResolution);
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(strTarget);
                // Prints one page straight to the prepared printer, so no file question is
                // answered in this branch.
                pOverview->PrintPage(COverviewDialog::Values, &printer);
                UiTest::Press(pDlg, IDC_OK);
            });
            window.Command(ID_VIEW_OVERVIEW);
            QCOMPARE(modal.Count(), 1);
            break;
        }
        case Writer::SaveAs:
            UiTest::SetNextFileAnswer(strTarget);
            window.Command(ID_FILE_SAVE_AS);
            break;
        case Writer::WindowJet:
            // Two questions in a row: first the file to import, then the database to make.
            // Swapping these lines would swap source and target.
            UiTest::SetNextFileAnswer(strOld);
            UiTest::SetNextFileAnswer(strTarget);
            window.Command(ID_FILE_IMPORT_JET);
            break;
        default:
            break;
        }
        // An answer the program never asked for, as when it refuses early, must not be handed to a
        // later row.
        UiTest::ClearFileAnswers();
    }
};

// Supplies main with the application object the windows need. The include after it brings in the
// code moc makes for a Q_OBJECT class defined in a source file.
QTEST_MAIN(TestOutputs)
#include "tst_outputs.moc"
