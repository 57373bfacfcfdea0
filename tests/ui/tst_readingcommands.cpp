// The commands that only read a file (--export, --print-pdf), run as the program: a current
// file, an older one that the window would upgrade and a read-only one each stay byte for byte
// with their time of change, no backup is made, and the output holds the sheet. A file that
// the window holds open is refused as in use, and left as it was.
#include <QtTest>

#include <csignal>
#include <QCryptographicHash>
#include <QProcess>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/programrun.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "res/messages.h"
#include "store/daodatabase.h"

namespace {

QString Program()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../src/skladovka");
}

bool IsRoot()
{
    return geteuid() == 0;
}

// The bytes of a file with its time of change to the nanosecond.
QByteArray Contents(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return "<missing>";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex() + ' ' +
           QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qint64(st.st_mtim.tv_nsec));
}

// A file as the older program left it: no currency, no EAN codes, no till column.
void MakeOlderFile(const QString& path)
{
    CDaoDatabase::CreateFile(
        path, TestDb::Password(),
        {QStringLiteral(
             "CREATE TABLE Skladovka (Id INTEGER PRIMARY KEY AUTOINCREMENT, Datum TEXT)"),
         QStringLiteral("CREATE TABLE Harok (Id INTEGER PRIMARY KEY AUTOINCREMENT, "
                        "IdSkladovka INTEGER, IdTovaru INTEGER, NazovTovaru TEXT, CenaJ REAL, "
                        "Pocitadlo INTEGER, StartKs REAL, StartCena REAL, PrijemKs REAL, "
                        "PrijemCena REAL, KoniecKs REAL, KoniecCena REAL, PredaneKs REAL, "
                        "PredaneCena REAL)"),
         QStringLiteral("CREATE TABLE Bar (Id INTEGER PRIMARY KEY AUTOINCREMENT, Nazov TEXT)"),
         QStringLiteral("INSERT INTO Skladovka (Datum) VALUES ('2020-01-15 00:00:00')"),
         QStringLiteral("INSERT INTO Harok (IdSkladovka, IdTovaru, NazovTovaru, CenaJ, StartKs) "
                        "VALUES (1, 1, 'Borovička', 4.5, 3)")});
}

void MakeCurrentFile(const QString& path)
{
    QFile::remove(path);
    QVERIFY(QFile::copy(TestDb::Create(QStringLiteral("source.mdb")), path));
    TestDb::Row row;
    row.nazov = QStringLiteral("Borovička");
    row.cenaJ = 4.5;
    row.startKs = 3;
    TestDb::Exec(path, {TestDb::InsertSql(row)});
}

void SetImmutable(const QString& path, bool bOn)
{
    if (IsRoot())
        QProcess::execute(QStringLiteral("chattr"),
                          {bOn ? QStringLiteral("+i") : QStringLiteral("-i"), path});
    else
        QFile::setPermissions(path, bOn ? QFile::ReadOwner : QFile::ReadOwner | QFile::WriteOwner);
}

using TestRun::CRun;

CRun Run(const QStringList& arguments)
{
    // Qt's own note about a missing runtime folder is no message of the program.
    const QString strRuntime = TestDb::TempDir() + QStringLiteral("/runtime");
    QDir().mkpath(strRuntime);
    QFile::setPermissions(strRuntime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), strRuntime);
    return TestRun::Run(Program(), arguments, env);
}

} // namespace

class TestReadingCommands : public QObject
{
    Q_OBJECT

    int m_nCase = 0;

private slots:
    void leavesTheFileAsItWas_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("command");
        for (const char* kind : {"current", "older", "read-only", "older read-only"}) {
            for (const char* command : {"xlsx", "csv", "pdf"})
                QTest::addRow("%s file, %s", kind, command) << kind << command;
        }
    }

    void leavesTheFileAsItWas()
    {
        QFETCH(QString, kind);
        QFETCH(QString, command);
        const QString folder = TestDb::TempDir() + QStringLiteral("/case-%1").arg(++m_nCase);
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/bar.mdb");
        if (kind.startsWith(QLatin1String("older")))
            MakeOlderFile(path);
        else
            MakeCurrentFile(path);
        // Its time of change well in the past, so that a write now would show in it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime(QDate(2024, 3, 1), QTime(8, 0)),
                                 QFileDevice::FileModificationTime));
        file.close();
        const bool bReadOnly = kind.endsWith(QLatin1String("read-only"));
        if (bReadOnly)
            SetImmutable(path, true);
        const QByteArray before = Contents(path);
        const QString out = folder + QStringLiteral("/out.") + command;
        const QStringList arguments = command == QLatin1String("pdf")
                                          ? QStringList{QStringLiteral("--print-pdf"), out, path}
                                          : QStringList{QStringLiteral("--export"), out, path};
        const CRun run = Run(arguments);
        if (bReadOnly)
            SetImmutable(path, false);

        QCOMPARE(run.nExit, 0);
        // Nothing to tell: a read-only file is read as any other.
        QCOMPARE(run.strErr, QString());
        QVERIFY(QFileInfo(out).size() > 0);
        if (command == QLatin1String("csv")) {
            QFile csv(out);
            QVERIFY(csv.open(QIODevice::ReadOnly));
            QVERIFY(QString::fromUtf8(csv.readAll()).contains(QStringLiteral("Borovička")));
        }
        QCOMPARE(Contents(path), before);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("bar.mdb"), QFileInfo(out).fileName()}));
        // The upgrade the window makes is still to come.
        if (kind.startsWith(QLatin1String("older"))) {
            for (const QVariantList& column :
                 TestDb::Query(path, QStringLiteral("PRAGMA table_info(Harok)")))
                QVERIFY(column.value(1).toString() != QLatin1String("ean"));
        }
    }

    // A write cut short left its journal: the command reads the file as its next opening would
    // see it (rolled back), and leaves both the file and the journal to that opening.
    void hotJournalIsReadRolledBack()
    {
        const QString folder = TestDb::TempDir() + QStringLiteral("/hot");
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/bar.mdb");
        MakeCurrentFile(path);
        QStringList rows;
        for (int i = 2; i <= 3000; ++i) {
            TestDb::Row row;
            row.idTovaru = i;
            row.nazov = QStringLiteral("Tovar %1").arg(i);
            rows << TestDb::InsertSql(row);
        }
        TestDb::Exec(path, rows);
        int ready[2];
        QCOMPARE(pipe(ready), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            CDaoDatabase db;
            db.Open(path, true, false, CDaoDatabase::ConnectText(TestDb::Password()));
            // A small cache, so that the changed pages reach the file before the commit.
            db.Execute(QStringLiteral("PRAGMA cache_size=5"));
            db.BeginTrans();
            db.Execute(QStringLiteral("UPDATE Harok SET NazovTovaru = 'Zmenené ' || Id"));
            (void)!write(ready[1], "r", 1);
            for (;;)
                pause();
        }
        char c = 0;
        QCOMPARE(::read(ready[0], &c, 1), ssize_t(1));
        ::close(ready[0]);
        ::close(ready[1]);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        const QString journal = path + QStringLiteral("-journal");
        QVERIFY(QFileInfo(journal).size() > 0);
        const QByteArray before = Contents(path) + Contents(journal);

        const QString out = folder + QStringLiteral("/out.csv");
        const CRun run = Run({QStringLiteral("--export"), out, path});
        QCOMPARE(run.nExit, 0);
        QCOMPARE(run.strErr, QString());
        QFile csv(out);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QString strText = QString::fromUtf8(csv.readAll());
        QVERIFY(strText.contains(QStringLiteral("Borovička")));
        QVERIFY(strText.contains(QStringLiteral("Tovar 3000")));
        QVERIFY(!strText.contains(QStringLiteral("Zmenené")));
        QCOMPARE(Contents(path) + Contents(journal), before);
    }

    // While the window has the file, a reading command waits for nothing and changes nothing:
    // it says the file is in use.
    void fileInUseIsRefused()
    {
        const QString folder = TestDb::TempDir() + QStringLiteral("/in-use");
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/bar.mdb");
        MakeCurrentFile(path);
        TestDb::CHolder holder(path);
        QVERIFY(holder.Holds());
        const QByteArray before = Contents(path);
        for (const QStringList& arguments :
             {QStringList{QStringLiteral("--export"), folder + QStringLiteral("/out.csv"), path},
              QStringList{QStringLiteral("--print-pdf"), folder + QStringLiteral("/out.pdf"),
                          path}}) {
            const CRun run = Run(arguments);
            QCOMPARE(run.nExit, 1);
            QVERIFY2(run.strErr.contains(QString(Msg::DatabaseBusy)), qPrintable(run.strErr));
            QCOMPARE(Contents(path), before);
        }
        holder.Stop();
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("bar.mdb")});
    }
};

SKLADOVKA_TEST_GUILESS_MAIN(TestReadingCommands)
#include "tst_readingcommands.moc"
