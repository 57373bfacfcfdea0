// The document on real files: the type check, opening and its refusals (the file always left
// as it was; the table of bad files is tst_badfiles), the structure upgrade, Save As, closing,
// and the engine-registration value.
#include <QtTest>

#include <csignal>
#include <functional>
#include <memory>
#include <QCryptographicHash>
#include <QSettings>
// Has to stand before the include: the header declares the key functions only when this is
// defined.
#define SQLITE_HAS_CODEC 1 // sqlite3_key()
#include <sqlcipher/sqlite3.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/filedigest.h"
#include "common/messagerecorder.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "res/messages.h"
#include "store/backup.h"
#include "store/cmdui.h"
#include "store/countstore.h"
#include "store/daodatabase.h"
#include "store/daoexception.h"
#include "store/newdatabase.h"
#include "store/schema.h"
#include "store/sheetstore.h"
#include "store/sheetrecords.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"

using TestDb::Digest;

namespace {

// Asks for the effective user, the one the system checks rights against. The answer chooses how a
// file is made read-only and whether a disk can be mounted.
bool IsRoot()
{
    return geteuid() == 0;
}

// Root writes files of mode 444 too: only the immutable flag keeps it out.
void SetReadOnly(const QString& path, bool bReadOnly)
{
    // The flag outlives the test, and an immutable file can be neither rewritten nor deleted. So
    // the tests that set it take it off before their first check, since a failing check returns at
    // once.
    if (IsRoot()) {
        QProcess::execute(QStringLiteral("chattr"),
                          {bReadOnly ? QStringLiteral("+i") : QStringLiteral("-i"), path});
    } else {
        QFile::setPermissions(path,
                              bReadOnly ? QFile::ReadOwner : QFile::ReadOwner | QFile::WriteOwner);
    }
}

// Runs the function in a child process, which a watchdog ends should it never return (an
// opening that waits on a FIFO): the exit status the function returned, or -1.
int RunInChild(const std::function<int()>& function)
{
    // The child works on a copy of the memory, so boxes recorded in there never reach the parent's
    // m_messages. Whatever has to be checked must be checked inside the function and told by its
    // status.
    const pid_t pid = fork();
    if (pid == 0) {
        // After 60 seconds SIGALRM ends the child. It then did not exit by itself, WIFEXITED is
        // false and the caller gets -1.
        alarm(60);
        // _exit() and not exit(): the child must not run the exit handlers or flush the output
        // buffers it shares by copy with the test program.
        _exit(function());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // The system keeps the low eight bits of the status, so the function should return small
    // numbers from 0 to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A new folder under the temporary one.
QString Folder(const QString& name)
{
    const QString path = TestDb::TempDir() + QLatin1Char('/') + name;
    // A run that was broken off may have left the immutable flag on, and then the removal below
    // would fail.
    if (IsRoot() && QFileInfo::exists(path))
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

// Makes a file of the oldest structure: no currency, no EAN, no till figure, no unit and no tables
// added later. It has one stocktaking; with bWithRows also a second one with two goods, so that
// there are rows for the upgrade to fill.
QString OldFile(const QString& name, bool bWithRows)
{
    const QString path = TestDb::TempDir() + QLatin1Char('/') + name;
    QFile::remove(path);
    std::vector<QString> sql = {
        QStringLiteral("CREATE TABLE Skladovka (Id INTEGER PRIMARY KEY AUTOINCREMENT, Datum TEXT)"),
        QStringLiteral("CREATE TABLE Harok (Id INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "IdSkladovka INTEGER, IdTovaru INTEGER, NazovTovaru TEXT, CenaJ REAL, "
                       "Pocitadlo INTEGER, StartKs REAL, StartCena REAL, PrijemKs REAL, "
                       "PrijemCena REAL, KoniecKs REAL, KoniecCena REAL, PredaneKs REAL, "
                       "PredaneCena REAL)"),
        QStringLiteral("CREATE TABLE Bar (Id INTEGER PRIMARY KEY AUTOINCREMENT, Nazov TEXT)"),
        QStringLiteral("INSERT INTO Skladovka (Datum) VALUES ('2020-01-01 00:00:00')")};
    if (bWithRows) {
        sql.push_back(
            QStringLiteral("INSERT INTO Skladovka (Datum) VALUES ('2020-01-15 00:00:00')"));
        // The table was empty, so the two stocktakings got the keys 1 and 2, and the goods belong
        // to the second. Pocitadlo is left out and stays NULL, a case the upgrade has to handle as
        // well.
        sql.push_back(QStringLiteral("INSERT INTO Harok (IdSkladovka, IdTovaru, NazovTovaru) "
                                     "VALUES (2, 1, 'Pivo'), (2, 2, 'Rum')"));
    }
    CDaoDatabase::CreateFile(path, TestDb::Password(), sql);
    return path;
}

} // namespace

// Each test works on files of its own in the temporary folder and looks at three things: the state
// of the document, the boxes it showed and the bytes of the file. The digests are taken while no
// document has the file open, or of files that must not change at all.
class TestDocument : public QObject
{
    Q_OBJECT

    // Every box answered with OK.
    UiTest::CMessageRecorder m_messages{IDOK};

    // Opens as the window does: OnOpenDocument, then SetPathName when it accepted the file.
    bool OpenLikeFramework(CSkladovkaDoc& doc, const QString& path)
    {
        // A refused file must not reach SetPathName: the document would take the path for a new
        // target, and whatever it had open before has to stay as it is.
        if (!doc.OnOpenDocument(path))
            return false;
        // With the path of the file already open this only names the document. With another path
        // the same call is what carries out Save As, as the tests below use it.
        doc.SetPathName(path, true);
        return true;
    }

private slots:
    void init()
    {
        m_messages.Clear();
        // The settings hold the password and the registration value. Left over from one test, they
        // would change how the next one opens its files.
        QSettings().clear();
    }

    // The ending alone decides, in either case and with or without a dot: "inventuramdb" ends in
    // mdb and passes, "x.mdb.bak" holds .mdb in the middle and does not.
    void typeCheck_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("upper case") << "BAR.MDB" << true;
        QTest::newRow("mixed case") << "x.Mdb" << true;
        QTest::newRow("no dot") << "inventuramdb" << true;
        QTest::newRow("backup") << "x.mdb.bak" << false;
        QTest::newRow("other type") << "x.accdb" << false;
    }

    void typeCheck()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        // Each row's file is made by the same helper, so the name is the one thing that can make
        // the difference.
        const QString path = TestDb::Create(name);
        CSkladovkaDoc doc;
        QCOMPARE(OpenLikeFramework(doc, path), accepted);
        QCOMPARE(doc.m_bOpen, accepted);
        // The whole list is compared: an accepted file shows no box, a refused one shows exactly
        // this one and not a second from a later step.
        QCOMPARE(m_messages.Texts(),
                 accepted ? QStringList()
                          : QStringList(QStringLiteral("Program nepodporuje daný typ súboru")));
    }

    void refusedOpeningKeepsTheOpenDatabase()
    {
        const QString first = TestDb::Create(QStringLiteral("first.mdb"));
        CSkladovkaDoc doc;
        QVERIFY(OpenLikeFramework(doc, first));
        // Two refusals at different points: the first by its type, the second because there is no
        // such file. Neither may close the database that is already open.
        QVERIFY(!doc.OnOpenDocument(TestDb::TempDir() + QStringLiteral("/x.accdb")));
        QVERIFY(!doc.OnOpenDocument(TestDb::TempDir() + QStringLiteral("/missing.mdb")));
        QVERIFY(doc.m_bOpen);
        QCOMPARE(doc.m_strFilePath, first);
        // The flag and the path could be right while the connection is gone, so a real query goes
        // through the document's recordset.
        doc.m_pRecordset->Open(Schema::Sql(Schema::SqlStocktakings));
        QVERIFY(doc.m_pRecordset->GetRecordCount() != 0);
    }

    // Opening proves a file to be a keyed database of ours before it writes anything: a file
    // too short for a header, zeros, or the first bytes of a real database stay byte for byte.
    // The sizes where SQLite's view of a file changes, for each pattern (each opening derives
    // the key, which takes its time); every other size and content is the fuzzing target
    // fuzz_opening's.
    void openingWritesNothingToAForeignFile_data()
    {
        // The patterns are 5000 bytes long, more than the largest size tried, 4097, so left(n)
        // below really gives n bytes.
        QTest::addColumn<QByteArray>("pattern");
        QTest::newRow("letters") << QByteArray(5000, 'S');
        QTest::newRow("zeros") << QByteArray(5000, '\0');
        QFile real(TestDb::Create(QStringLiteral("real.mdb")));
        QVERIFY(real.open(QIODevice::ReadOnly));
        // The start of a real file is the hardest case: the beginning is right for our key, and
        // only the missing rest tells that it is no whole database.
        QTest::newRow("start of a database") << real.readAll().left(5000);
    }

    void openingWritesNothingToAForeignFile()
    {
        QFETCH(QByteArray, pattern);
        // The sizes lie around the length of SQLite's header, 100 bytes, and around pages of 512
        // and 1024 bytes; with the larger pages that makes 63 sizes for each pattern. Size 0 is
        // among them, an empty file, which SQLite itself would take for a new database.
        QList<int> sizes;
        for (int n = 0; n <= 1100; ++n) {
            if (n <= 20 || (n >= 95 && n <= 105) || (n >= 508 && n <= 516) ||
                (n >= 1018 && n <= 1030))
                sizes << n;
        }
        for (int n : {2047, 2048, 2049, 3071, 3072, 3073, 4095, 4096, 4097}) // larger pages
            sizes << n;
        const QString path = TestDb::TempDir() + QStringLiteral("/foreign.mdb");
        for (int n : sizes) {
            const QByteArray bytes = pattern.left(n);
            {
                // The block closes the file, so that all its bytes are written before the document
                // opens it.
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                QCOMPARE(file.write(bytes), qint64(n));
            }
            CSkladovkaDoc doc;
            const bool bOpened = OpenLikeFramework(doc, path);
            // Closed even after a refusal, so that a write put off until closing would show in the
            // bytes read next.
            doc.OnCloseDocument();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(file.readAll() == bytes,
                     qPrintable(QStringLiteral("%1 bytes changed").arg(n)));
            QVERIFY2(!bOpened, qPrintable(QString::number(n)));
            // A journal left beside the file would be a trace of a write that was begun, even if
            // the file itself came out the same.
            QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
        }
    }

    // Whatever the password holds, a file made with it opens with it: one derivation of the key
    // for creating, opening and Save As.
    void passwordCharacters_data()
    {
        // Each password holds something that a step on its way could mistake: the separators and
        // the keyword of the connect text, quotes for SQL, blanks that might be trimmed, letters
        // of more than one byte and characters with a meaning in a settings file.
        QTest::addColumn<QString>("password");
        QTest::newRow("semicolon") << "ab;cd";
        QTest::newRow("connect text inside") << "x;pwd=y;";
        QTest::newRow("equals") << "a=b==";
        QTest::newRow("quotes") << "it's \"so\"";
        QTest::newRow("blanks at the ends") << "  heslo  ";
        QTest::newRow("non-ASCII letters") << "žltý kôň ďateľ";
        QTest::newRow("backslash and comma") << "a\\b,c";
    }

    void passwordCharacters()
    {
        QFETCH(QString, password);
        QSettings().setValue(QStringLiteral("database/password"), password);
        // First the way through the settings alone, so that a password changed there is not taken
        // for a fault in making the key.
        QCOMPARE(CSkladovkaDoc::Password(), password);
        const QString path = TestDb::TempDir() + QStringLiteral("/heslo.mdb");
        const QString copy = TestDb::TempDir() + QStringLiteral("/heslo-kopia.mdb");
        QFile::remove(path);
        QFile::remove(copy);
        CreateDatabaseFile(path, CSkladovkaDoc::Password());
        {
            // The inner block ends the document and with it its hold on the copy, before SQLite
            // opens both files directly below.
            CSkladovkaDoc doc;
            QVERIFY(OpenLikeFramework(doc, path));
            QVERIFY(doc.m_bOpen);
            // Save As makes the copy with a key of its own. That the document is open on it
            // afterwards shows that the copy opens with the same password.
            doc.SetPathName(copy, true);
            QVERIFY(doc.m_bOpen);
            QCOMPARE(doc.m_strFilePath, copy);
        }
        QCOMPARE(m_messages.Texts(), QStringList());
        // The key is the whole text, byte for byte.
        for (const QString& file : {path, copy}) {
            // SQLite is used directly here, past the program's own classes. A mistake made alike
            // in creating and in opening would cancel out in them, but not here.
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY,
                                     nullptr),
                     SQLITE_OK);
            const QByteArray key = password.toUtf8();
            // The length is in bytes of UTF-8, not in letters: "žltý kôň ďateľ" has 14 characters
            // and 20 bytes.
            sqlite3_key(db, key.constData(), key.size());
            // Setting a key does not test it. The first read of the database does, so the query is
            // what proves the key right.
            QCOMPARE(sqlite3_exec(db, "SELECT count(*) FROM Harok", nullptr, nullptr, nullptr),
                     SQLITE_OK);
            sqlite3_close(db);
        }
        // The connect text has to give the password back whole, even when it holds ";pwd=" itself,
        // as "x;pwd=y;" does.
        QCOMPARE(CDaoDatabase::PasswordOf(CDaoDatabase::ConnectText(password)), password);
    }

    // Save As never replaces a file another program has open: the refusal names the file in
    // use, the target stays as it was and the document works on with its own file.
    void saveAsRefusesAFileInUse()
    {
        const QString path = TestDb::Create(QStringLiteral("mine.mdb"));
        const QString target = TestDb::Create(QStringLiteral("theirs.mdb"));
        // The row marks the target, so that a copy of the document's own file put in its place
        // could be told from it.
        TestDb::Exec(target, {QStringLiteral("INSERT INTO Bar (Nazov) VALUES ('Ich bar')")});
        const QByteArray before = Digest(target);
        TestDb::CHolder holder(target);
        // Without this check the test would prove nothing if the other program had failed to take
        // hold of the file.
        QVERIFY(holder.Holds());
        CSkladovkaDoc doc;
        QVERIFY(OpenLikeFramework(doc, path));
        QStringList paths;
        // Connected after the opening, so the list stays empty unless the refused Save As
        // announces a new path.
        connect(&doc, &CSkladovkaDoc::pathNameChanged, this,
                [&](const QString& p, bool) { paths << p; });
        m_messages.Clear();
        doc.SetPathName(target, true);
        QCOMPARE(m_messages.Texts().size(), 1);
        QVERIFY2(m_messages.Texts().at(0).contains(QStringLiteral(
                     "Databázový súbor práve používa iný program. Zatvorte ho a skúste to znova.")),
                 qPrintable(m_messages.Texts().at(0)));
        QVERIFY(doc.m_bOpen);
        QCOMPARE(doc.m_strFilePath, path);
        QVERIFY(paths.isEmpty());
        QCOMPARE(Digest(target), before);
        // Checked once more after the holder has let go, since something might have been waiting
        // for that moment to replace the file. The query then shows that the target still opens
        // and holds its own row.
        holder.Stop();
        QCOMPARE(Digest(target), before);
        QCOMPARE(TestDb::Query(target, QStringLiteral("select Nazov from Bar")).size(), 1);
    }

    // A FIFO, a socket or a device is refused before anything opens it; opening one would wait
    // forever for a writer.
    void notARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("socket") << "socket";
        QTest::newRow("device") << "device";
    }

    void notARegularFile()
    {
        QFETCH(QString, kind);
        // The folder is made anew, because mkfifo(), bind() and the link all fail when the name is
        // already there.
        const QString path = Folder(QStringLiteral("special")) + QStringLiteral("/f.mdb");
        const QByteArray name = QFile::encodeName(path);
        int sock = -1;
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(mkfifo(name.constData(), 0600), 0);
        } else if (kind == QLatin1String("socket")) {
            sock = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            // The address has a small fixed array for the path. The length must be less than its
            // size, not equal, so that a zero from the cleared structure still ends the name.
            QVERIFY(size_t(name.size()) < sizeof addr.sun_path);
            memcpy(addr.sun_path, name.constData(), size_t(name.size()));
            QCOMPARE(bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
            QCOMPARE(listen(sock, 1), 0);
        } else {
            // A link stands in for the device, as making a device node needs root. The check
            // therefore has to look at what the link leads to, while the message names the link's
            // own path.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        }
        const QString expected = QStringLiteral("%1 nie je obyčajný súbor (je to rúra, soket alebo "
                                                "zariadenie), nie je to databáza inventúry.")
                                     .arg(path);
        // The refusal is asked for directly first: it is decided from the kind of the path, with
        // nothing opened.
        QCOMPARE(CDaoDatabase::PathRefusal(path, CDaoDatabase::KindOfPath(path)), expected);
        // In a child, so that an opening that hangs fails the test instead of stopping it.
        const int result = RunInChild([&] {
            CSkladovkaDoc doc;
            const bool bOpened = doc.OnOpenDocument(path);
            // The status tells which part failed: 1 the document, 2 the database with another
            // text, 3 the database opening it without an exception, and -1 from RunInChild an
            // opening that never came back. The recorder is the child's copy, so the boxes are
            // compared here.
            if (bOpened || doc.m_bOpen || !doc.WasRefused() ||
                m_messages.Texts() != QStringList(expected))
                return 1;
            CDaoDatabase db;
            try {
                // The document could have refused by itself, so the database class below it is
                // tried alone and must give the same text.
                db.Open(path, true, false, CDaoDatabase::ConnectText(TestDb::Password()));
            } catch (const CDaoException& e) {
                return e.Description() == expected ? 0 : 2;
            }
            return 3;
        });
        QCOMPARE(result, 0);
        if (sock >= 0)
            close(sock);
        // Closing a socket leaves its name in the folder. For the device this removes the link,
        // not what it points to.
        QFile::remove(path);
    }

    // A full disk during Save As says so, leaves no copy behind and keeps the file open.
    void saveAsOntoAFullDisk()
    {
        if (!IsRoot())
            QSKIP("mounting a small file system needs root");
        const QString path = TestDb::Create(QStringLiteral("large.mdb"));
        QStringList rows;
        // 3000 names of 80 letters are 240,000 bytes by themselves, more than the 204,800 of the
        // small disk.
        for (int i = 0; i < 3000; ++i)
            rows << QStringLiteral("INSERT INTO Harok (IdSkladovka, IdTovaru, NazovTovaru) VALUES "
                                   "(1, %1, '%2')")
                        .arg(i + 1)
                        .arg(QString(80, QLatin1Char('a' + i % 26)));
        TestDb::Exec(path, rows);
        // Makes sure of the premise: were the file smaller than the disk, Save As would succeed
        // and the test would check nothing.
        QVERIFY(QFileInfo(path).size() > 300 * 1024);
        const QString disk = Folder(QStringLiteral("fulldisk"));
        // Even root may be forbidden to mount, in a container for one. The test is then skipped,
        // not failed.
        if (mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=200k") != 0)
            QSKIP("no small file system could be mounted here");
        CSkladovkaDoc doc;
        QVERIFY(OpenLikeFramework(doc, path));
        m_messages.Clear();
        const QString target = disk + QStringLiteral("/kopia.mdb");
        doc.SetPathName(target, true);
        // Listed before the disk is unmounted, as its files are gone afterwards. Hidden and system
        // entries count too, so that a temporary file under a dotted name is found.
        const QStringList left = QDir(disk).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                      QDir::Hidden | QDir::System);
        // Unmounted before the first check, because a failing check returns at once and would
        // leave the disk mounted for the next run.
        umount(QFile::encodeName(disk).constData());
        QCOMPARE(m_messages.Texts().size(), 1);
        QVERIFY2(m_messages.Texts().at(0).contains(
                     QStringLiteral("Na disku nie je dosť miesta. Zmeny neboli uložené.")),
                 qPrintable(m_messages.Texts().at(0)));
        QCOMPARE(left, QStringList());
        QVERIFY(doc.m_bOpen);
        QCOMPARE(doc.m_strFilePath, path);
    }

    void olderFileIsUpgradedOnce()
    {
        // The old structure has no currency column, so the two stocktakings get it from the
        // upgrade, with SKK in both.
        const QString path = OldFile(QStringLiteral("old.mdb"), true);
        CSkladovkaDoc doc;
        QVERIFY(OpenLikeFramework(doc, path));
        QCOMPARE(m_messages.Texts(), QStringList());
        QVERIFY(doc.m_bOpen);
        const auto stocktakings =
            TestDb::Query(doc.m_database, QStringLiteral("select mena from Skladovka"));
        QCOMPARE(stocktakings.size(), 2);
        for (const auto& row : stocktakings)
            QCOMPARE(row.at(0).toString(), QStringLiteral("SKK"));
        const auto rows =
            TestDb::Query(doc.m_database, QStringLiteral("select ean, typeof(ean) from Harok"));
        QCOMPARE(rows.size(), 2);
        // The type is asked for as well, since NULL and an empty text look the same once they are
        // strings. The added EAN has to be an empty text.
        for (const auto& row : rows)
            QCOMPARE(row, QVariantList({QString(), QStringLiteral("text")}));
        // The till's figure: not filled in, in the existing rows and in a row stored without it.
        TestDb::Query(
            doc.m_database,
            QStringLiteral("INSERT INTO Harok (IdSkladovka, NazovTovaru) VALUES (2, 'Gin')"));
        const auto tills = TestDb::Query(
            doc.m_database, QStringLiteral("select pokladna, typeof(pokladna) from Harok"));
        QCOMPARE(tills.size(), 3);
        // Three rows: Pivo and Rum, which the upgrade filled, and Gin, stored afterwards without
        // the figure. All get the same mark, so it has to be the default of the column and not
        // just a one-time update.
        for (const auto& row : tills) {
            QCOMPARE(row.at(0).toFloat(), 0.001f);
            QCOMPARE(row.at(1).toString(), QStringLiteral("real"));
        }
        TestDb::Query(doc.m_database, QStringLiteral("DELETE FROM Harok WHERE NazovTovaru='Gin'"));
        doc.OnCloseDocument();

        // The digest is taken after closing, when the upgrade is wholly in the file. A second
        // opening that ran any part of it again would change the bytes.
        const QByteArray upgraded = Digest(path);
        CSkladovkaDoc again;
        QVERIFY(OpenLikeFramework(again, path));
        again.OnCloseDocument();
        QCOMPARE(Digest(path), upgraded);
    }

    // A file with the index on the code alone gets the one on the sheet and the code at its
    // opening, after a backup that keeps the file as it was; the next opening changes nothing.
    void oldEanIndexIsReplaced()
    {
        const QString path = TestDb::Create(QStringLiteral("oldindex.mdb"));
        // Backups of an earlier run would be counted below, where exactly one is expected.
        QDir(CBackups::BesideFolder(path)).removeRecursively();
        TestDb::Row pivo;
        pivo.nazov = QStringLiteral("Pivo");
        pivo.ean = QStringLiteral("8586000000017");
        // Puts a file of the present structure back to the older index and adds a row whose code
        // can be looked up.
        TestDb::Exec(path, {QStringLiteral("DROP INDEX HarokSheetEan"),
                            QStringLiteral("CREATE INDEX HarokEan ON Harok (ean)"),
                            TestDb::InsertSql(pivo)});
        // Gives the text of the indexes and not just their names, so that an index of the right
        // name over the wrong columns is noticed. Ordering by name puts HarokEan before
        // HarokSheet, and HarokSheet before HarokSheetEan.
        const auto indexes = [](CDaoDatabase& db) {
            QStringList list;
            for (const QVariantList& row :
                 TestDb::Query(db, QStringLiteral("select sql from sqlite_master where "
                                                  "type='index' and tbl_name='Harok' "
                                                  "order by name")))
                list << row.at(0).toString();
            return list;
        };
        CSkladovkaDoc doc;
        QVERIFY(OpenLikeFramework(doc, path));
        QCOMPARE(m_messages.Texts(), QStringList());
        QCOMPARE(indexes(doc.m_database),
                 (QStringList{QStringLiteral("CREATE INDEX HarokSheet ON Harok (IdSkladovka, IdTovaru)"),
                              QString::fromLatin1(Schema::SqlCreateEanIndex)}));
        CSheetStore store(*doc.m_pRecordset);
        // The lookup by sheet and code must still find the row once the index has been exchanged.
        QVERIFY(store.FindByEan(1, pivo.ean).has_value());
        // Comes before the folder is listed, so that the backup of this opening is finished when
        // it is counted and opened.
        doc.FinishBackups();
        const QStringList backups = CBackups::Files(path);
        QCOMPARE(backups.size(), 1);
        {
            CDaoDatabase backup;
            backup.Open(backups.at(0), false, true, CDaoDatabase::ConnectText(TestDb::Password()));
            QCOMPARE(indexes(backup),
                     (QStringList{QStringLiteral("CREATE INDEX HarokEan ON Harok (ean)"),
                                  QStringLiteral("CREATE INDEX HarokSheet ON Harok (IdSkladovka, "
                                                 "IdTovaru)")}));
        }
        doc.OnCloseDocument();

        const QByteArray upgraded = Digest(path);
        CSkladovkaDoc again;
        QVERIFY(OpenLikeFramework(again, path));
        again.OnCloseDocument();
        QCOMPARE(Digest(path), upgraded);
        // Still the one backup: an opening that has nothing to upgrade makes none.
        QCOMPARE(CBackups::Files(path).size(), 1);
    }

    // A file that has the currency and EAN columns but not the till's gets it at opening; when
    // it is read-only it opens unchanged, its till figures not filled in.
    void tillColumnAddedToFileWithoutIt_data()
    {
        QTest::addColumn<bool>("bReadOnly");
        QTest::newRow("writable") << false;
        QTest::newRow("read-only") << true;
    }
    void tillColumnAddedToFileWithoutIt()
    {
        QFETCH(bool, bReadOnly);
        const QString path = TestDb::TempDir() + QStringLiteral("/notill.mdb");
        QFile::remove(path);
        CDaoDatabase::CreateFile(
            path, TestDb::Password(),
            {QStringLiteral("CREATE TABLE Skladovka (Id INTEGER PRIMARY KEY AUTOINCREMENT, "
                            "Datum TEXT, mena TEXT(4))"),
             QStringLiteral("CREATE TABLE Harok (Id INTEGER PRIMARY KEY AUTOINCREMENT, "
                            "IdSkladovka INTEGER, IdTovaru INTEGER, NazovTovaru TEXT(255), "
                            "ean TEXT(15), CenaJ REAL, Pocitadlo INTEGER, StartKs REAL, "
                            "StartCena REAL, PrijemKs REAL, PrijemCena REAL, KoniecKs REAL, "
                            "KoniecCena REAL, PredaneKs REAL, PredaneCena REAL)"),
             QStringLiteral("CREATE TABLE Bar (Id INTEGER PRIMARY KEY AUTOINCREMENT, Nazov TEXT)"),
             QStringLiteral("INSERT INTO Skladovka (Datum, mena) VALUES ('2020-01-01 00:00:00', "
                            "'EUR')"),
             QStringLiteral("INSERT INTO Harok (IdSkladovka, IdTovaru, NazovTovaru, ean, KoniecKs) "
                            "VALUES (1, 1, 'Pivo', '858', 4)")});
        // Made read-only only now, after the file has been written. The digest that follows is
        // what the read-only case is held to.
        SetReadOnly(path, bReadOnly);
        const QByteArray before = Digest(path);
        CSkladovkaDoc doc;
        const bool bOpened = OpenLikeFramework(doc, path);
        const bool bOpen = doc.m_bOpen;
        // What the opening gave is first gathered in local variables. The checks come after the
        // file has been made writable again, because a failing one returns and would leave it
        // locked.
        CSheetRow row;
        if (bOpen) {
            doc.m_pRecordset->Open(dbOpenDynaset, QStringLiteral("select * from Harok"));
            doc.m_pRecordset->MoveFirst();
            // In the read-only case the column does not exist, and the row must still be readable,
            // with the mark for a figure not filled in as its value.
            row = SheetRecords::ReadRow(*doc.m_pRecordset);
            doc.m_pRecordset->Close();
        }
        bool bHasColumn = false;
        if (bOpen) {
            // Each row of table_info describes one column of the table, with its name at index 1.
            for (const auto& column :
                 TestDb::Query(doc.m_database, QStringLiteral("PRAGMA table_info(Harok)")))
                bHasColumn = bHasColumn || column.at(1).toString() == QStringLiteral("pokladna");
        }
        doc.OnCloseDocument();
        SetReadOnly(path, false);
        QVERIFY(bOpened);
        QVERIFY(bOpen);
        QCOMPARE(row.strNazov, QStringLiteral("Pivo"));
        QCOMPARE(row.koniecKs, 4.0f);
        QVERIFY(IsEmptyFigure(row.pokladnaKs));
        // One comparison for both cases: the writable file must have gained the column, the
        // read-only one must not.
        QCOMPARE(bHasColumn, !bReadOnly);
        if (bReadOnly)
            QCOMPARE(Digest(path), before);
    }

    // An older file's goods get the unit the old headings named: litres on a counter, pieces
    // otherwise; no till portion; and the table of the till's names, empty.
    void upgradeGivesUnitsAndTillNames()
    {
        const QString path = OldFile(QStringLiteral("oldunits.mdb"), true);
        // One row for each value of Pocitadlo: 1 becomes litres, 2 and 0 become pieces. Pivo and
        // Rum from OldFile() have NULL there and become pieces too, so the unit depends on the 1
        // and not on any value but zero.
        TestDb::Exec(path, {QStringLiteral("INSERT INTO Harok (IdSkladovka, IdTovaru, NazovTovaru, "
                                           "Pocitadlo) VALUES (2, 3, 'Pivo sud', 1), "
                                           "(2, 4, 'Víno', 2), (2, 5, 'Gin', 0)")});
        CSkladovkaDoc doc;
        QVERIFY(OpenLikeFramework(doc, path));
        QCOMPARE(m_messages.Texts(), QStringList());
        const auto units = TestDb::Query(
            doc.m_database,
            QStringLiteral("select NazovTovaru, jednotka, porcia from Harok order by IdTovaru"));
        // Each row becomes one short text, so that a failure shows all the goods at once. A
        // portion not filled in is "-", anything else "?".
        QStringList got;
        for (const auto& row : units)
            got << QStringLiteral("%1 %2 %3").arg(
                       row.at(0).toString(), row.at(1).toString(),
                       IsEmptyFigure(row.at(2).toFloat()) ? QStringLiteral("-") : QStringLiteral("?"));
        QCOMPARE(got, (QStringList{"Pivo ks -", "Rum ks -", "Pivo sud l -", "Víno ks -", "Gin ks -"}));
        QCOMPARE(TestDb::Query(doc.m_database,
                               QStringLiteral("select count(*) from PokladnaTovar"))
                     .value(0)
                     .value(0)
                     .toInt(),
                 0);
        // As the sheet reads them.
        CSheetStore store(*doc.m_pRecordset);
        // In the order of IdTovaru the third row is the barrel, Pivo sud, so index 2 is the one
        // row in litres.
        const std::vector<CSheetRow> rows = store.SheetRows(2);
        QCOMPARE(int(rows.size()), 5);
        QCOMPARE(rows[2].strJednotka, QStringLiteral("l"));
        QVERIFY(IsEmptyFigure(rows[2].porcia));
        QVERIFY(store.TillNames().empty());
        // The phones' counts likewise: a table of its own, empty, with its columns.
        QCOMPARE(doc.m_database.Columns(Schema::Pocet),
                 (QStringList{"Id", "IdSkladovka", "IdHarok", "Pocitajuci", "Relacia", "miesto",
                              "Mnozstvo", "Cas", "IdPocitania"}));
        QVERIFY(CCountStore(doc.m_database).Counts(2).empty());
        doc.OnCloseDocument();
    }

    void upgradeGivesEveryAddedColumn()
    {
        // Each column the field table marks as added since the oldest files: present after the
        // opening, in the table's order, with its default in the rows that were there.
        const QString path = OldFile(QStringLiteral("oldall.mdb"), true);
        CSkladovkaDoc doc;
        QVERIFY(OpenLikeFramework(doc, path));
        QCOMPARE(m_messages.Texts(), QStringList());
        {
            // The block ends the recordset before the columns are queried one by one. The number
            // of fields has to match the table exactly, so a column too many fails as well as one
            // too few.
            CDaoRecordset set(&doc.m_database);
            set.Open(Schema::Sql(Schema::SqlHarok));
            QCOMPARE(set.GetFieldCount(), SheetRow::FieldCount);
        }
        // Goes by the field table itself, so a column added there later is covered here without a
        // change to the test.
        for (const SheetRow::CField& field : SheetRow::Fields) {
            if (field.since == SheetRow::Since::Always)
                continue;
            const auto values = TestDb::Query(
                doc.m_database, QStringLiteral("select %1 from Harok").arg(field.name));
            // The two rows of OldFile(). Without this check an empty result would pass the loop
            // below unnoticed.
            QCOMPARE(values.size(), 2);
            const QVariant expected = QString::fromUtf8(field.addedDefault);
            for (const auto& value : values) {
                // The default is written as text in the field table. Figures are compared as
                // float, where "0.001" and the stored number meet; as strings they could differ in
                // how they are written.
                if (field.pFigure)
                    QCOMPARE(value.at(0).toFloat(), expected.toFloat());
                else
                    QCOMPARE(value.at(0).toString(), expected.toString());
            }
        }
        doc.OnCloseDocument();
    }

    void upgradeGivesTheRecordsDataEmpty()
    {
        // An older file: its stocktakings open, with no data of their own, no shop identity,
        // no places, no history; its rows without a place, price or norm. The guards of
        // closed stocktakings come with the upgrade.
        const QString path = OldFile(QStringLiteral("oldrecords.mdb"), true);
        CSkladovkaDoc doc;
        QVERIFY(OpenLikeFramework(doc, path));
        CSheetStore store(*doc.m_pRecordset);
        // Covers both stocktakings, the first without goods and the second with two. Each must
        // come out open and with nothing made up for it.
        for (const CSheetStore::CStocktaking& stocktaking : store.Stocktakings()) {
            QCOMPARE(stocktaking.info, CStocktakingInfo());
            QVERIFY(!stocktaking.IsClosed());
            QVERIFY(store.History(stocktaking.nId).empty());
            QVERIFY(store.Closings(stocktaking.nId).empty());
        }
        QCOMPARE(store.ShopIdentity(), CShopIdentity());
        QVERIFY(store.Places(2).empty());
        for (const CSheetRow& row : store.SheetRows(2)) {
            QVERIFY(row.strMiesto.isEmpty());
            QVERIFY(IsEmptyFigure(row.nakupnaCena));
            QVERIFY(IsEmptyFigure(row.norma));
        }
        for (const Schema::CGuard& guard : Schema::ClosedGuards)
            QVERIFY2(doc.m_database.HasTrigger(guard.name), guard.name);
        // That the triggers exist does not show that they work, so the upgraded stocktaking is
        // closed and a recalculation of it has to be refused.
        QVERIFY(store.CloseStocktaking(2, QDateTime(QDate(2027, 1, 2), QTime(20, 0))));
        QVERIFY_THROWS_EXCEPTION(CDaoException, store.RecalcSheet(2, QStringLiteral("SKK")));
        doc.OnCloseDocument();
    }

    void upgradeFillsAddedColumnsOfClosedStocktakings()
    {
        // A file of a version before the norm, with a closed stocktaking and its guards: the
        // upgrade gives its rows the new column and keeps it closed and guarded.
        const QString path = TestDb::Create(QStringLiteral("closedolder.mdb"));
        // Two lists from the field table, both without norma: the bare names for copying the rows,
        // and the names with their types for the new table.
        QStringList columns, declared;
        for (const SheetRow::CField& field : SheetRow::Fields) {
            // Compared as a byte array, so by the text of the name and not by its address.
            if (QByteArray(field.name) == SheetRow::norma)
                continue;
            columns << QLatin1String(field.name);
            declared << QLatin1String(field.name) + QLatin1Char(' ') + QLatin1String(field.type);
        }
        const QString strColumns = columns.join(QStringLiteral(", "));
        // The order matters: the row goes in while the stocktaking is still open, and then it is
        // closed. The table is copied under another name, since the column is left out by building
        // the table anew.
        QStringList sql{QStringLiteral("INSERT INTO Harok (IdSkladovka, IdTovaru, NazovTovaru) "
                                       "VALUES (1, 1, 'Pivo')"),
                        QStringLiteral("UPDATE Skladovka SET uzavreta='2027-01-02 20:00:00'"),
                        QStringLiteral("CREATE TABLE HarokNew (%1)")
                            .arg(declared.join(QStringLiteral(", "))),
                        QStringLiteral("INSERT INTO HarokNew (%1) SELECT %1 FROM Harok")
                            .arg(strColumns)};
        // The guards come off before Harok is dropped and go back on after the new table has taken
        // its name. The file is then closed and guarded but lacks one column, so the upgrade has
        // to write to rows that the guards protect.
        for (const Schema::CGuard& guard : Schema::ClosedGuards)
            sql << QString::asprintf(Schema::SqlDropGuard, guard.name);
        sql << QStringLiteral("DROP TABLE Harok") << QStringLiteral("ALTER TABLE HarokNew RENAME TO Harok");
        for (const Schema::CGuard& guard : Schema::ClosedGuards)
            sql << QString::fromLatin1(guard.create);
        TestDb::Exec(path, sql);
        CSkladovkaDoc doc;
        QVERIFY(OpenLikeFramework(doc, path));
        QCOMPARE(m_messages.Texts(), QStringList());
        CSheetStore store(*doc.m_pRecordset);
        QVERIFY(store.IsClosed(1));
        const std::vector<CSheetRow> rows = store.SheetRows(1);
        QCOMPARE(rows.size(), size_t(1));
        // The row got the new column with the mark for not filled in, although its stocktaking is
        // closed.
        QVERIFY(IsEmptyFigure(rows[0].norma));
        // The guards must be in force again after the upgrade, so deleting the row of the closed
        // stocktaking throws.
        QVERIFY_THROWS_EXCEPTION(CDaoException, store.DeleteGoods(rows[0].nId));
        doc.OnCloseDocument();
    }

    void failedUpgradeLeavesNoDatabaseOpen()
    {
        // This file lacks the currency and the EAN as well. Unlike the read-only file without just
        // the till column, it can't be used as it is, so the opening has to fail.
        const QString path = OldFile(QStringLiteral("oldro.mdb"), false);
        SetReadOnly(path, true);
        const QByteArray before = Digest(path);
        CSkladovkaDoc doc;
        // The result is not looked at. What counts is the state left behind: no flag, no recordset
        // and no open database that a later command could reach.
        OpenLikeFramework(doc, path);
        SetReadOnly(path, false);
        QVERIFY(!doc.m_bOpen);
        QVERIFY(!doc.m_pRecordset);
        QVERIFY(!doc.m_database.IsOpen());
        // Two boxes in this order: first that the file can't be written to, with its path, then
        // that the opening failed.
        QCOMPARE(m_messages.Texts().size(), 2);
        QCOMPARE(m_messages.Texts().at(0), Msg::NotWritable.arg(QDir::toNativeSeparators(path)));
        QVERIFY(
            m_messages.Texts().at(1).startsWith(QStringLiteral("Do databázového súboru nemožno")));
        QCOMPARE(Digest(path), before);
    }

    void saveAsCopiesAndSwitches()
    {
        const QString path = TestDb::Create(QStringLiteral("orig.mdb"));
        TestDb::Exec(path, {QStringLiteral("INSERT INTO Bar (Nazov) VALUES ('Bar U Kohúta')")});
        const QByteArray before = Digest(path);
        CSkladovkaDoc doc;
        QStringList paths;
        int handed = 0;
        // Both signals are connected before the opening, so they report it as well. That is why
        // the last path is compared, and why the recordset is only expected to have been handed
        // over at least once.
        connect(&doc, &CSkladovkaDoc::pathNameChanged, this,
                [&](const QString& p, bool) { paths << p; });
        connect(&doc, &CSkladovkaDoc::recordsetChanged, this, [&] { ++handed; });
        QVERIFY(OpenLikeFramework(doc, path));

        const QString copy = TestDb::TempDir() + QStringLiteral("/kopia.mdb");
        QFile::remove(copy);
        // The two calls in the order the window makes them for Save As. The document moves over to
        // the copy in the second.
        QVERIFY(doc.OnSaveDocument(copy));
        doc.SetPathName(copy, true);
        QVERIFY(doc.m_bOpen);
        QCOMPARE(doc.m_strFilePath, copy);
        QCOMPARE(doc.GetTitle(), QStringLiteral("kopia.mdb"));
        QCOMPARE(paths.last(), copy);
        QVERIFY(handed >= 1);
        // Read through the recordset the document has now, so the bar's name proves both that the
        // data was copied and that the new connection works.
        doc.m_pRecordset->Open(Schema::Sql(Schema::SqlBar));
        QCOMPARE(doc.m_pRecordset->GetText(Schema::Nazov), QStringLiteral("Bar U Kohúta"));
        // The old file is no longer held and stays as it was.
        QCOMPARE(Digest(path), before);
        CDaoDatabase other;
        // This opening succeeds only if the document has let go of the old file. The same call
        // throws on a file still held, as saveChangesNothingAndCloseReleasesTheFile() shows.
        other.Open(path, true, false, QStringLiteral(";pwd=") + TestDb::Password());
    }

    void failedSaveAsKeepsTheOpenFile()
    {
        const QString path = TestDb::Create(QStringLiteral("keep.mdb"));
        CSkladovkaDoc doc;
        QVERIFY(OpenLikeFramework(doc, path));
        m_messages.Clear();
        // The folder doesn't exist, so the copy can't even be begun. The document must notice this
        // before it gives up its own file.
        const QString target = TestDb::TempDir() + QStringLiteral("/no/such/folder/x.mdb");
        doc.SetPathName(target, true);
        QCOMPARE(m_messages.Texts().size(), 1);
        QVERIFY(m_messages.Texts().at(0).startsWith(
            QStringLiteral("Databázu sa nepodarilo uložiť ako")));
        QVERIFY(doc.m_bOpen);
        // Path and title must both still be the old ones: a title changed too early would name a
        // file that was never made.
        QCOMPARE(doc.m_strFilePath, path);
        QCOMPARE(doc.GetTitle(), QStringLiteral("keep.mdb"));
        QVERIFY(!QFile::exists(target));
    }

    void saveChangesNothingAndCloseReleasesTheFile()
    {
        const QString path = TestDb::Create(QStringLiteral("close.mdb"));
        CSkladovkaDoc doc;
        QVERIFY(OpenLikeFramework(doc, path));
        CCmdUI saveAs(57604);
        doc.OnUpdateFileSaveAs(&saveAs);
        QVERIFY(saveAs.m_bEnabled);
        const QByteArray before = Digest(path);
        // Saving to the document's own path succeeds and writes nothing, as the digest at the end
        // confirms.
        QVERIFY(doc.OnSaveDocument(path));
        QVERIFY(m_messages.Texts().isEmpty());

        CDaoDatabase other;
        // While the document is open nobody else gets the file. After the closing below, the same
        // call on the same object must work.
        QVERIFY_THROWS_EXCEPTION(
            CDaoException,
            other.Open(path, true, false, QStringLiteral(";pwd=") + TestDb::Password()));
        doc.OnCloseDocument();
        QVERIFY(!doc.m_bOpen);
        // The same command object is used again, so the update has to switch it off and not merely
        // leave it alone.
        doc.OnUpdateFileSaveAs(&saveAs);
        QVERIFY(!saveAs.m_bEnabled);
        other.Open(path, true, false, QStringLiteral(";pwd=") + TestDb::Password());
        other.Close();
        QCOMPARE(Digest(path), before);
        // A journal or a write-ahead log left beside the file would mean that the closing was not
        // complete.
        QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
        QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
    }

    // Missing and 100 both become 1, and 1 stays. Any other number, such as 7, is left as it was
    // found.
    void registrationValue_data()
    {
        QTest::addColumn<QVariant>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("default") << QVariant() << 1;
        QTest::newRow("100") << QVariant(100) << 1;
        QTest::newRow("done") << QVariant(1) << 1;
        QTest::newRow("other") << QVariant(7) << 7;
    }

    void registrationValue()
    {
        QFETCH(QVariant, before);
        QFETCH(int, after);
        // An invalid value stands for a setting that is not there. Nothing is written then, and
        // init() has already emptied the settings.
        if (before.isValid())
            QSettings().setValue(QStringLiteral("dao/reg"), before);
        CSkladovkaDoc doc;
        QVERIFY(OpenLikeFramework(doc, TestDb::Create()));
        QCOMPARE(QSettings().value(QStringLiteral("dao/reg")).toInt(), after);
    }

    void passwordIsASetting()
    {
        const QString path = TestDb::TempDir() + QStringLiteral("/own.mdb");
        QFile::remove(path);
        CreateDatabaseFile(path, QStringLiteral("moje heslo"));
        CSkladovkaDoc doc;
        // The file has another password than the one in force, so this opening must fail and leave
        // nothing open.
        QVERIFY(!OpenLikeFramework(doc, path));
        QVERIFY(!doc.m_bOpen);
        // The same document is tried again, so the password has to be read at each opening and not
        // kept from the first.
        QSettings().setValue(QStringLiteral("database/password"), QStringLiteral("moje heslo"));
        m_messages.Clear();
        QVERIFY(OpenLikeFramework(doc, path));
        QVERIFY(doc.m_bOpen);
        QVERIFY(m_messages.Texts().isEmpty());
    }

    // A password written into the settings file by hand, with a comma and no quotes, is the
    // text as written, never an empty key.
    void handWrittenPasswordWithComma()
    {
        const QString strConf = QSettings().fileName();
        {
            // The temporary object writes the settings to disk when it is destroyed, which has to
            // happen before the file is read and edited below.
            QSettings().setValue(QStringLiteral("database/password"), QStringLiteral("x"));
        }
        QFile file(strConf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        // QSettings reads an unquoted comma as a list, here of "ab" and "cd", and a list of two
        // gives an empty string when asked for its text. Password() has to put the parts together
        // again.
        text.replace("password=x", "password=ab,cd");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        QCOMPARE(CSkladovkaDoc::Password(), QStringLiteral("ab,cd"));
        QSettings().remove(QStringLiteral("database/password"));
    }

    void newDatabaseRefusesAnExistingFile()
    {
        const QString path = TestDb::Create(QStringLiteral("exists.mdb"));
        const QByteArray before = Digest(path);
        // The refusal must come before anything is written, so the digest is the same. The file
        // still opens and has its one stocktaking in euros.
        QVERIFY_THROWS_EXCEPTION(CDaoException, CreateDatabaseFile(path, TestDb::Password()));
        QCOMPARE(Digest(path), before);
        const auto start = TestDb::Query(path, Schema::Sql(Schema::SqlStocktakingsById));
        QCOMPARE(start.size(), 1);
        QCOMPARE(start.at(0).at(2).toString(), QStringLiteral("EUR"));
    }

    void newFileInAMissingFolderNamesIt()
    {
        // Both ways a new file is made: empty and filled before anyone sees it.
        const QString folder = TestDb::TempDir() + QStringLiteral("/nie-je-priecinok");
        // A folder left by an earlier run would let the creation succeed.
        QDir(folder).removeRecursively();
        const QString path = folder + QStringLiteral("/x.mdb");
        const QString expected = Msg::NewFileNoFolder.arg(QDir::toNativeSeparators(path),
                                                          QDir::toNativeSeparators(folder));
        try {
            CreateDatabaseFile(path, TestDb::Password());
            // QFAIL records the failure and returns from the test. The handler below is for
            // CDaoException alone and does not hide it.
            QFAIL("a file was made without its folder");
        } catch (const CDaoException& e) {
            QCOMPARE(e.Description(), expected);
        }
        CDaoDatabase db;
        try {
            // The second way hands back a database already open. It must fail with the same text,
            // which names both the file and the missing folder.
            CreateDatabaseFileOpen(db, path, TestDb::Password());
            QFAIL("a file was made without its folder");
        } catch (const CDaoException& e) {
            QCOMPARE(e.Description(), expected);
        }
        // Neither way may make the folder by itself: a mistyped path should be reported and not
        // created.
        QVERIFY(!QFileInfo::exists(folder));
    }
};

SKLADOVKA_TEST_GUILESS_MAIN(TestDocument)
#include "tst_document.moc"
