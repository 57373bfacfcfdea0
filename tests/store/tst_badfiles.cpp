// Opening a bad file, as one table over a corpus made from a valid file: each case shows its
// message (or none), opens or not as it should, and leaves the file byte for byte as it was,
// with no journal beside it.
#include <QtTest>

#include <functional>
#include <memory>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSettings>
#define SQLITE_HAS_CODEC 1 // sqlite3_key()
#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/messagerecorder.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "res/messages.h"
#include "store/backup.h"
#include "store/daoexception.h"
#include "store/daorecordset.h"
#include "store/newdatabase.h"
#include "store/schema.h"
#include "store/sheetrecords.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"

namespace {

constexpr int kPage = 4096;

bool IsRoot()
{
    return geteuid() == 0;
}

// The bytes and the time of change of a regular file; for anything else what it is, without
// opening it (a FIFO would wait for a writer).
QByteArray Contents(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return "<missing>";
    if (!S_ISREG(st.st_mode))
        return "<mode " + QByteArray::number(st.st_mode, 8) + '>';
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) // no read permission: its size and mode stand in
        return "<unreadable " + QByteArray::number(qint64(st.st_size)) + ' ' +
               QByteArray::number(st.st_mode, 8) + '>';
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256) + ' ' +
           QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qint64(st.st_mtim.tv_nsec));
}

// A valid file of some pages: the sheet rows are spread over many pages.
QByteArray ValidFile()
{
    static QByteArray bytes;
    if (bytes.isEmpty()) {
        const QString path = TestDb::Create(QStringLiteral("valid.mdb"));
        TestDb::Exec(path, {QStringLiteral(
                               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                               "WHERE i < 600) INSERT INTO Harok (IdSkladovka, IdTovaru, "
                               "NazovTovaru, CenaJ, StartKs) SELECT 1, i, 'Tovar ' || i, i * 0.5, "
                               "i FROM n")});
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }
    return bytes;
}

QByteArray Flipped(int nPage)
{
    QByteArray bytes = ValidFile();
    const int nPages = int(bytes.size() / kPage);
    const int n = nPage < 0 ? nPages - 1 : nPage == 0 ? 0 : nPages / 2;
    // Past SQLCipher's salt at the start of the first page, in the encrypted content.
    const qsizetype at = qsizetype(n) * kPage + 1000;
    bytes[at] = char(bytes[at] ^ 0x20);
    return bytes;
}

// Runs the function in a child process that a watchdog ends should it never return; its exit
// status, or -1.
int RunInChild(const std::function<int()>& function)
{
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(60);
        _exit(function());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Root writes a read-only folder too: only the immutable flag keeps it out.
void SetFolderReadOnly(const QString& path, bool bReadOnly)
{
    if (IsRoot())
        QProcess::execute(QStringLiteral("chattr"),
                          {bReadOnly ? QStringLiteral("+i") : QStringLiteral("-i"), path});
    else
        QFile::setPermissions(path, bReadOnly
                                        ? QFile::ReadOwner | QFile::ExeOwner
                                        : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

class TestBadFiles : public QObject
{
    Q_OBJECT

    // Every box answered with OK.
    UiTest::CMessageRecorder m_messages{IDOK};
    int m_nCase = 0;

private slots:
    void init()
    {
        m_messages.Clear();
        QSettings().clear();
    }

    void opening_data()
    {
        // kind: how the file is made; bytes: its contents for "bytes"; message: the one message
        // of the opening, {path} and {name} standing for the file's, {backups} for its backup
        // folder; outcome: "refused" or "read-only" (opens, every write fails).
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("outcome");
        const QString path = QStringLiteral("{path}");
        const QString notOurs = Msg::NotADatabase;
        // The default key does not open it, and it might be a file of its own password: the
        // opening without anyone to ask names both.
        const QString keyOrNotOurs = Msg::PasswordMissing.arg(path);
        const QString corrupt = Msg::DatabaseCorrupt;
        const QString damaged = Msg::FileDamaged.arg(path, QStringLiteral("{backups}"));
        const QByteArray valid = ValidFile();
        QVERIFY(valid.size() >= 8 * kPage);
        QByteArray random(3 * kPage, '\0');
        for (char& c : random)
            c = char(QRandomGenerator::global()->generate());

        QTest::newRow("empty") << "bytes" << QByteArray()
                               << Msg::FileEmpty.arg(QStringLiteral("{name}")) << "refused";
        QTest::newRow("one byte") << "bytes" << QByteArray("S") << notOurs << "refused";
        QTest::newRow("text") << "bytes" << QByteArray("Toto je obyčajný text, nie databáza.\n")
                              << keyOrNotOurs << "refused";
        QTest::newRow("random") << "bytes" << random << keyOrNotOurs << "refused";
        QTest::newRow("truncated in the header")
            << "bytes" << valid.left(100) << keyOrNotOurs << "refused";
        QTest::newRow("truncated after a page and a half")
            << "bytes" << valid.left(kPage * 3 / 2) << corrupt << "refused";
        QTest::newRow("truncated by the last page")
            << "bytes" << valid.left(valid.size() - kPage) << corrupt << "refused";
        QTest::newRow("flipped byte, first page") << "bytes" << Flipped(0) << keyOrNotOurs << "refused";
        // A page that the opening would not need is read and checked too.
        QTest::newRow("flipped byte, middle page") << "bytes" << Flipped(1) << damaged << "refused";
        QTest::newRow("flipped byte, last page") << "bytes" << Flipped(-1) << damaged << "refused";
        QTest::newRow("plain SQLite with the tables")
            << "plain" << QByteArray() << notOurs << "refused";
        QTest::newRow("plain SQLite, one table")
            << "plainharok" << QByteArray() << notOurs << "refused";
        QTest::newRow("wrong key") << "password" << QByteArray() << keyOrNotOurs << "refused";
        QTest::newRow("right key, foreign tables")
            << "noharok" << QByteArray() << Msg::ForeignTables.arg(path, "Harok") << "refused";
        // Refused before the structure upgrade would add the columns it lacks and back it up.
        QTest::newRow("older file without IdTovaru")
            << "noidtovaru" << QByteArray() << Msg::LacksColumns.arg(path, "Harok", "IdTovaru")
            << "refused";
        QTest::newRow("no Skladovka table")
            << "noskladovka" << QByteArray() << Msg::ForeignTables.arg(path, "Skladovka")
            << "refused";
        QTest::newRow("missing") << "missing" << QByteArray() << Msg::FileNotFound.arg(path)
                                 << "refused";
        QTest::newRow("directory")
            << "directory" << QByteArray() << Msg::FolderNotDatabase.arg(path) << "refused";
        QTest::newRow("FIFO") << "fifo" << QByteArray() << Msg::SpecialFile.arg(path) << "refused";
        QTest::newRow("link loop")
            << "loop" << QByteArray() << Msg::LinkLoop.arg(path) << "refused";
        QTest::newRow("no read permission")
            << "unreadable" << QByteArray() << Msg::FileNotReadable.arg(path) << "refused";
        QTest::newRow("read-only file")
            << "readonly" << QByteArray() << Msg::NotWritable.arg(path) << "read-only";
        QTest::newRow("read-only folder")
            << "rofolder" << QByteArray() << Msg::NotWritable.arg(path) << "read-only";
        QTest::newRow("in use") << "inuse" << QByteArray() << QString(Msg::DatabaseBusy)
                                << "refused";
    }

    void opening()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(QString, outcome);
        const bool open = outcome != QLatin1String("refused");
        // Each case in a folder of its own, which another user may enter (no read permission
        // is tried as one when the test runs as root).
        const QString folder = TestDb::TempDir() + QStringLiteral("/case-%1").arg(++m_nCase);
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/x.mdb");
        const QByteArray name = QFile::encodeName(path);
        auto write = [&](const QByteArray& contents) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(contents), qint64(contents.size()));
        };
        std::unique_ptr<TestDb::CHolder> holder;
        if (kind == QLatin1String("bytes")) {
            write(bytes);
        } else if (kind == QLatin1String("plain")) {
            sqlite3* db = nullptr;
            sqlite3_open(name.constData(), &db);
            const QByteArray sql = QByteArray(Schema::SqlCreateSkladovka) + ';' +
                                   Schema::SqlCreateHarok + ';' + Schema::SqlCreateBar +
                                   ";INSERT INTO Skladovka (Datum, mena) VALUES "
                                   "('2026-12-01 00:00:00', 'EUR')";
            QCOMPARE(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        } else if (kind == QLatin1String("plainharok")) {
            sqlite3* db = nullptr;
            sqlite3_open(name.constData(), &db);
            QCOMPARE(sqlite3_exec(db, "CREATE TABLE Harok (Id INTEGER PRIMARY KEY)", nullptr,
                                  nullptr, nullptr),
                     SQLITE_OK);
            sqlite3_close(db);
        } else if (kind == QLatin1String("password")) {
            CreateDatabaseFile(path, QStringLiteral("ine heslo"));
        } else if (kind == QLatin1String("noharok")) {
            CDaoDatabase::CreateFile(path, TestDb::Password(),
                                     {QStringLiteral("CREATE TABLE Ine (Id INTEGER PRIMARY KEY)")});
        } else if (kind == QLatin1String("noidtovaru") || kind == QLatin1String("noskladovka")) {
            std::vector<QString> sql{
                QStringLiteral("CREATE TABLE Harok (Id INTEGER PRIMARY KEY AUTOINCREMENT, "
                               "IdSkladovka INTEGER, NazovTovaru TEXT, CenaJ REAL, Pocitadlo "
                               "INTEGER, StartKs REAL, StartCena REAL, PrijemKs REAL, PrijemCena "
                               "REAL, KoniecKs REAL, KoniecCena REAL, PredaneKs REAL, "
                               "PredaneCena REAL%1)")
                    .arg(kind == QLatin1String("noskladovka") ? ", IdTovaru INTEGER" : ""),
                QStringLiteral("CREATE TABLE Bar (Id INTEGER PRIMARY KEY AUTOINCREMENT, Nazov "
                               "TEXT)")};
            if (kind == QLatin1String("noidtovaru"))
                sql.push_back(QStringLiteral("CREATE TABLE Skladovka (Id INTEGER PRIMARY KEY "
                                             "AUTOINCREMENT, Datum TEXT)"));
            CDaoDatabase::CreateFile(path, TestDb::Password(), sql);
        } else if (kind == QLatin1String("directory")) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(mkfifo(name.constData(), 0600), 0);
        } else if (kind == QLatin1String("loop")) {
            QVERIFY(QFile::link(path, path));
        } else if (kind == QLatin1String("inuse")) {
            CreateDatabaseFile(path, TestDb::Password());
            holder = std::make_unique<TestDb::CHolder>(path);
            QVERIFY(holder->Holds());
        } else if (kind != QLatin1String("missing")) {
            CreateDatabaseFile(path, TestDb::Password());
        }
        if (kind == QLatin1String("unreadable"))
            QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        if (kind == QLatin1String("readonly")) {
            if (IsRoot())
                QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path});
            else
                QFile::setPermissions(path, QFile::ReadOwner);
        }
        if (kind == QLatin1String("rofolder"))
            SetFolderReadOnly(folder, true);
        const QByteArray before = Contents(path);
        QString expected = message;
        expected.replace(QStringLiteral("{path}"), QDir::toNativeSeparators(path))
            .replace(QStringLiteral("{name}"), QStringLiteral("x.mdb"))
            .replace(QStringLiteral("{backups}"), QDir::toNativeSeparators(folder + "/x.zalohy"));

        // Opened as the window does, in a child that a watchdog ends should the opening wait
        // forever (a FIFO), and as another user where root would read any file.
        const bool bAsOtherUser = kind == QLatin1String("unreadable") && IsRoot();
        if (bAsOtherUser) {
            QFile::setPermissions(TestDb::TempDir(), QFile::ReadOwner | QFile::WriteOwner |
                                                         QFile::ExeOwner | QFile::ExeOther);
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ExeOther);
        }
        // Twice: as a file opened from the window, and as the file named at the start, whose
        // opening is begun on a thread of its own before the document opens it.
        int nResult = 0;
        for (const bool bEarly : {false, true}) {
            nResult = RunInChild([&] {
                if (bAsOtherUser && (setgid(65534) != 0 || setuid(65534) != 0))
                    return 10;
                CSkladovkaDoc doc;
                if (bEarly)
                    doc.OpenEarly(path);
                const bool bOpened = doc.OnOpenDocument(path);
                if (bOpened)
                    doc.SetPathName(path, true);
                QStringList shown = m_messages.Texts();
                if (bOpened != open || doc.m_bOpen != open || bool(doc.m_pRecordset) != open)
                    return 1;
                if (open) {
                    // Looking is allowed; a write fails with the store's own message.
                    doc.m_pRecordset->Open(Schema::Sql(Schema::SqlStocktakings));
                    if (doc.m_pRecordset->GetRecordCount() == 0)
                        return 2;
                    doc.m_pRecordset->Edit();
                    doc.m_pRecordset->SetFieldValue(Schema::mena, QStringLiteral("SKK"));
                    try {
                        doc.m_pRecordset->Update();
                        return 3;
                    } catch (const CDaoException& e) {
                        if (e.Description() != QString(Msg::DatabaseReadOnly))
                            return 4;
                    }
                }
                doc.OnCloseDocument();
                if (shown != (expected.isEmpty() ? QStringList() : QStringList(expected))) {
                    std::fprintf(stderr, "shown: %s\n",
                                 shown.join(QLatin1String(" | ")).toUtf8().constData());
                    return 5;
                }
                return 0;
            });
            if (nResult != 0) {
                std::fprintf(stderr, "failed %s\n", bEarly ? "opened early" : "opened");
                break;
            }
        }
        holder.reset();
        if (bAsOtherUser)
            QFile::setPermissions(TestDb::TempDir(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (kind == QLatin1String("rofolder"))
            SetFolderReadOnly(folder, false);
        if (kind == QLatin1String("readonly") && IsRoot())
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
        if (nResult == 10)
            QSKIP("root reads any file, and this process cannot run as another user");
        QCOMPARE(nResult, 0);
        QCOMPARE(Contents(path), before);
        QCOMPARE(Contents(path + QStringLiteral("-journal")), QByteArray("<missing>"));
        // A refused file is not backed up either.
        if (!open)
            QCOMPARE(Contents(folder + QStringLiteral("/x.zalohy")), QByteArray("<missing>"));
    }

    // The window shows a file before every page of it is read: a damaged page found afterwards
    // closes the file with the opening's message, and nothing is written to it or backed up,
    // also by a command that comes before the check.
    void damagedFileShownBeforeItsCheck_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("bWriteFirst");
        QTest::newRow("middle page, checked after showing") << Flipped(1) << false;
        QTest::newRow("middle page, a command first") << Flipped(1) << true;
        QTest::newRow("last page, a command first") << Flipped(-1) << true;
    }
    void damagedFileShownBeforeItsCheck()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, bWriteFirst);
        const QString folder = TestDb::TempDir() + QStringLiteral("/shown-%1").arg(++m_nCase);
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/x.mdb");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), qint64(bytes.size()));
        }
        const QByteArray before = Contents(path);
        const QString damaged = Msg::FileDamagedShown.arg(path, CBackups::BesideFolder(path));
        std::vector<std::function<void()>> putOff;
        CSkladovkaDoc doc;
        doc.SetDeferral([&putOff](std::function<void()> fn) { putOff.push_back(std::move(fn)); });
        doc.CheckAfterShowing(true);
        QSignalSpy closed(&doc, &CSkladovkaDoc::damagedFileClosed);
        const bool bOpened = doc.OnOpenDocument(path);
        QVERIFY2(bOpened, qPrintable(m_messages.Texts().join(QLatin1Char('|'))));
        doc.SetPathName(path, false);
        QCOMPARE(m_messages.Texts(), QStringList());
        if (bWriteFirst) {
            // A command's backup is not begun, and its first write is refused with the reason.
            QVERIFY(!doc.BackupBefore(QStringLiteral("Nová inventúra")));
            CSheetStore store(*doc.m_pRecordset);
            QString strError;
            try {
                store.NewStocktaking(QDateTime(QDate(2026, 12, 20), QTime()));
            } catch (const CDaoException& e) {
                strError = e.Description();
            }
            QCOMPARE(strError, damaged);
            QVERIFY(doc.m_bOpen);
        }
        for (const std::function<void()>& fn : putOff)
            fn();
        QCOMPARE(m_messages.Texts(), QStringList{damaged});
        QCOMPARE(closed.size(), 1);
        QVERIFY(!doc.m_bOpen);
        doc.OnCloseDocument();
        QCOMPARE(Contents(path), before);
        QCOMPARE(Contents(path + QStringLiteral("-journal")), QByteArray("<missing>"));
        QCOMPARE(Contents(folder + QStringLiteral("/x.zalohy")), QByteArray("<missing>"));
    }
};

SKLADOVKA_TEST_GUILESS_MAIN(TestBadFiles)
#include "tst_badfiles.moc"
