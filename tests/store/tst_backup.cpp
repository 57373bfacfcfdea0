// Backups of real database files: written with the key from the open connection, named by the
// minute and made unique, the number kept, the folder in the user's data folder when the one
// beside the file can't be made, failures that leave nothing behind, and restoring a file
// wholly from a backup.
#include <QtTest>

#include <memory>
#include <QCryptographicHash>
#include <QSettings>
#include <QStandardPaths>
#include <sys/stat.h>

#include "common/filedigest.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "store/backup.h"
#include "store/daodatabase.h"
#include "store/daoexception.h"
#include "store/newdatabase.h"

using TestDb::Digest;

namespace {

const QDateTime kNow(QDate(2026, 12, 18), QTime(14, 32, 10));

using TestDb::CreateThreeRows;

int Count(const QString& strPath, const QString& strTable)
{
    return TestDb::Query(strPath, QStringLiteral("SELECT count(*) FROM ") + strTable)
        .value(0)
        .value(0)
        .toInt();
}

QString Backup(const QString& strFile, const QString& strCommand, const QDateTime& now = kNow)
{
    CDaoDatabase db;
    db.Open(strFile, true, false, CDaoDatabase::ConnectText(TestDb::Password()));
    return CBackups::Write(db, TestDb::Password(), strCommand, now);
}

QStringList Names(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName();
    return names;
}

// A regular file where a folder should be: no one, not even root, makes the folder there.
void Block(const QString& strFolder)
{
    QDir(strFolder).removeRecursively();
    QDir().mkpath(QFileInfo(strFolder).absolutePath());
    QFile file(strFolder);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class TestBackup : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void writesKeyedCopyOfOpenFile();
    void backgroundCopyHoldsStateBefore();
    void backgroundCopyDuringLargeCommand();
    void keyDerivedOncePerFileAndPassword();
    void namesUniqueWithinMinute();
    void keepsTheNewest_data();
    void keepsTheNewest();
    void keepsTheNewestWithinMinute_data();
    void keepsTheNewestWithinMinute();
    void fallsBackToDataFolder();
    void failureLeavesNothing();
    void leftoversRemovedAndIgnored();
    void linksNotFollowed_data();
    void linksNotFollowed();
    void restoreReplacesWholeFile();
    void restoreRefusals_data();
    void restoreRefusals();
};

void TestBackup::init()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Korvant"));
    QCoreApplication::setApplicationName(QStringLiteral("Skladovka"));
    QSettings().clear();
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
}

void TestBackup::writesKeyedCopyOfOpenFile()
{
    const QString file = CreateThreeRows(QStringLiteral("write"));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    CDaoDatabase db;
    db.Open(file, true, false, CDaoDatabase::ConnectText(TestDb::Password()));
    const QString backup =
        CBackups::Write(db, TestDb::Password(), QStringLiteral("Nová inventúra"), kNow);
    QCOMPARE(QFileInfo(backup).absolutePath(), QFileInfo(file).absolutePath() + "/bar.zalohy");
    QCOMPARE(QFileInfo(backup).fileName(), QStringLiteral("bar-2026-12-18-1432.mdb"));
    // As private as the file.
    QCOMPARE(QFile::permissions(backup) & 0x0777, QFile::permissions(file) & 0x0777);
    QCOMPARE(QFile::permissions(backup) & (QFile::ReadOther | QFile::ReadGroup),
             QFileDevice::Permissions());
    // The file stays open and usable; the copy opens with the same key while it is.
    db.Execute(QStringLiteral("DELETE FROM Harok"));
    db.Close();
    QCOMPARE(Count(file, "Harok"), 0);
    QCOMPARE(Count(backup, "Harok"), 3);
    QCOMPARE(TestDb::Query(backup, "SELECT NazovTovaru FROM Harok ORDER BY IdTovaru")
                 .value(2)
                 .value(0)
                 .toString(),
             QStringLiteral("Tovar 3"));
    QCOMPARE(TestDb::Query(backup, "PRAGMA integrity_check").value(0).value(0).toString(),
             QStringLiteral("ok"));
    // Without the key it is no database.
    {
        CDaoDatabase wrong;
        QVERIFY_THROWS_EXCEPTION(CDaoException,
                                 wrong.Open(backup, false, true, CDaoDatabase::ConnectText("iné")));
    }

    const CBackups::CEntry entry = CBackups::Read(backup, TestDb::Password());
    QVERIFY2(entry.bReadable, qPrintable(entry.strError));
    QCOMPARE(entry.strCommand, QStringLiteral("Nová inventúra"));
    QCOMPARE(entry.made, QDateTime(QDate(2026, 12, 18), QTime(14, 32)));
    QCOMPARE(entry.nStocktakings, 2);
    QCOMPARE(entry.latest.date(), QDate(2026, 12, 15));
    QCOMPARE(entry.nRows, 3);
    QCOMPARE(Names(CBackups::Files(file)), QStringList{QFileInfo(backup).fileName()});
}

void TestBackup::backgroundCopyHoldsStateBefore()
{
    const QString file = CreateThreeRows(QStringLiteral("background"));
    CDaoDatabase db;
    db.Open(file, true, false, CDaoDatabase::ConnectText(TestDb::Password()));
    const QString folder = CBackups::BesideFolder(file);
    QStringList backups;
    {
        CBackgroundBackup background;
        // Two begun with nothing written between share the state; the command runs while
        // they copy, and a third, after it, holds what it did.
        background.Start(db, TestDb::Password(), "Vymazať inventúru", kNow);
        background.Start(db, TestDb::Password(), "Peňažná mena", kNow);
        db.Execute(QStringLiteral("DELETE FROM Harok WHERE IdTovaru = 3"));
        // While the copies run the file stays the connection's alone.
        QVERIFY(CDaoDatabase::IsInUse(file));
        background.Start(db, TestDb::Password(), "Nová inventúra", kNow);
        db.Execute(QStringLiteral("DELETE FROM Harok"));
        // A backup is never begun inside a transaction: the file is not whole then.
        db.BeginTrans();
        QVERIFY_THROWS_EXCEPTION(CDaoException,
                                 background.Start(db, TestDb::Password(), "Iný", kNow));
        db.Rollback();
        background.Wait();
        QVERIFY(CDaoDatabase::IsInUse(file));
        QStringList commands;
        for (const CBackgroundBackup::CResult& result : background.TakeResults()) {
            QVERIFY2(result.strError.isEmpty(), qPrintable(result.strError));
            commands << result.strCommand;
            backups << result.strPath;
        }
        QCOMPARE(commands, (QStringList{"Vymazať inventúru", "Peňažná mena", "Nová inventúra"}));
        QVERIFY(background.TakeResults().empty());
    }
    db.Close();
    QCOMPARE(Count(file, "Harok"), 0);
    QCOMPARE(Count(backups[0], "Harok"), 3);
    QCOMPARE(Count(backups[1], "Harok"), 3);
    QCOMPARE(Count(backups[2], "Harok"), 2);
    for (const QString& backup : backups)
        QCOMPARE(TestDb::Query(backup, "PRAGMA integrity_check").value(0).value(0).toString(),
                 QStringLiteral("ok"));
    QCOMPARE(CBackups::Read(backups[1], TestDb::Password()).strCommand,
             QStringLiteral("Peňažná mena"));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

// The copy reads the file while a command rewrites it: every page it takes is the one of the
// state it began at, also of a sheet that fills many pages and a command that changes all of
// them, grows the file and shrinks it again.
void TestBackup::backgroundCopyDuringLargeCommand()
{
    const QString file = CreateThreeRows(QStringLiteral("large"));
    QStringList rows;
    for (int i = 4; i <= 3000; ++i) {
        TestDb::Row row;
        row.idSkladovka = 2;
        row.idTovaru = i;
        row.nazov = QStringLiteral("Tovar s dlhším názvom %1").arg(i);
        row.cenaJ = double(i);
        rows << TestDb::InsertSql(row);
    }
    TestDb::Exec(file, rows);
    const QByteArray before = Digest(file);
    CDaoDatabase db;
    db.Open(file, true, false, CDaoDatabase::ConnectText(TestDb::Password()));
    CBackgroundBackup background;
    background.Start(db, TestDb::Password(), "Prepočítať inventúru", kNow);
    db.Execute(QStringLiteral("UPDATE Harok SET NazovTovaru = NazovTovaru || ' a ešte dlhší'"));
    db.Execute(QStringLiteral("INSERT INTO Harok (IdSkladovka, IdTovaru, NazovTovaru) "
                              "SELECT 3, IdTovaru, NazovTovaru FROM Harok"));
    db.Execute(QStringLiteral("DELETE FROM Harok WHERE IdSkladovka <> 1"));
    db.Execute(QStringLiteral("VACUUM"));
    background.Wait();
    const std::vector<CBackgroundBackup::CResult> results = background.TakeResults();
    QCOMPARE(results.size(), size_t(1));
    QVERIFY2(results[0].strError.isEmpty(), qPrintable(results[0].strError));
    db.Close();
    const QString copy = results[0].strPath;
    QCOMPARE(TestDb::Query(copy, "PRAGMA integrity_check").value(0).value(0).toString(),
             QStringLiteral("ok"));
    QCOMPARE(Count(copy, "Harok WHERE IdSkladovka = 2"), 3000);
    QCOMPARE(TestDb::Query(copy, "SELECT NazovTovaru FROM Harok WHERE IdTovaru = 3000")
                 .value(0)
                 .value(0)
                 .toString(),
             QStringLiteral("Tovar s dlhším názvom 3000"));
    // Nothing of the backup's went into the file, which holds the command's work.
    QVERIFY(Digest(file) != before);
    QCOMPARE(Count(file, "Harok WHERE IdSkladovka <> 1"), 0);
}

// The key of a file's pages is derived once, ahead of its backups, and each backup is keyed with
// it raw: every backup still opens with the plain password, its salt the file's. Another file,
// another password or a key let go is derived again.
void TestBackup::keyDerivedOncePerFileAndPassword()
{
    const QString file = CreateThreeRows(QStringLiteral("keyonce"));
    // A file made of its own, with a salt of its own (the test's files are copies of one).
    const QString other = TestDb::TempDir() + QStringLiteral("/keyother/bar.mdb");
    QDir(QFileInfo(other).absolutePath()).removeRecursively();
    QDir().mkpath(QFileInfo(other).absolutePath());
    CreateDatabaseFile(other, TestDb::Password(), kNow);
    const auto salt = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.read(16) : QByteArray();
    };
    QVERIFY(salt(file) != salt(other));
    CDaoDatabase db;
    db.Open(file, true, false, CDaoDatabase::ConnectText(TestDb::Password()));
    CBackgroundBackup background;
    QStringList backups;
    const auto take = [&background, &backups] {
        background.Wait();
        for (const CBackgroundBackup::CResult& result : background.TakeResults()) {
            QVERIFY2(result.strError.isEmpty(), qPrintable(result.strError));
            backups << result.strPath;
        }
    };
    background.PrepareKey(db, TestDb::Password());
    background.Wait();
    QCOMPARE(background.KeyDerivations(), 1);
    for (int i = 3; i >= 1; --i) {
        background.Start(db, TestDb::Password(), QStringLiteral("Príkaz %1").arg(i), kNow);
        db.Execute(QStringLiteral("DELETE FROM Harok WHERE IdTovaru = %1").arg(i));
    }
    take();
    QCOMPARE(background.KeyDerivations(), 1);

    // Another file on the same thread.
    {
        CDaoDatabase second;
        second.Open(other, true, false, CDaoDatabase::ConnectText(TestDb::Password()));
        background.Start(second, TestDb::Password(), QStringLiteral("Iný súbor"), kNow);
        take();
    }
    QCOMPARE(background.KeyDerivations(), 2);
    // The file under a new password: the key derived for the old one does not fit.
    background.Start(db, TestDb::Password(), QStringLiteral("Pred heslom"), kNow);
    take();
    QCOMPARE(background.KeyDerivations(), 3);
    const QString strNew = QStringLiteral("nové heslo");
    db.Execute(QStringLiteral("PRAGMA rekey='%1'").arg(strNew));
    background.Start(db, strNew, QStringLiteral("Po hesle"), kNow);
    take();
    QCOMPARE(background.KeyDerivations(), 4);
    background.ForgetKey();
    background.Start(db, strNew, QStringLiteral("Po zabudnutí"), kNow);
    take();
    QCOMPARE(background.KeyDerivations(), 5);
    db.Close();

    QCOMPARE(backups.size(), 7);
    const QList<int> rows{3, 2, 1, 0, 0, 0, 0};
    for (int i = 0; i < backups.size(); ++i) {
        const QString password = i >= 5 ? strNew : TestDb::Password();
        const CBackups::CEntry entry = CBackups::Read(backups[i], password);
        QVERIFY2(entry.bReadable, qPrintable(QString::number(i) + entry.strError));
        QCOMPARE(entry.nRows, rows[i]);
        QCOMPARE(salt(backups[i]), salt(i == 3 ? other : file));
        CDaoDatabase opened;
        opened.Open(backups[i], false, true, CDaoDatabase::ConnectText(password));
        QVERIFY(opened.IsWhole());
    }
    QCOMPARE(CBackups::Read(backups[6], strNew).strCommand, QStringLiteral("Po zabudnutí"));
    QVERIFY(!CBackups::Read(backups[6], TestDb::Password()).bReadable);
}

void TestBackup::namesUniqueWithinMinute()
{
    const QString file = CreateThreeRows(QStringLiteral("unique"));
    Backup(file, "A");
    Backup(file, "B");
    Backup(file, "C", kNow.addSecs(40)); // the same minute still
    Backup(file, "D", kNow.addSecs(-120));
    // Newest first: by minute, then by the number of the name.
    QCOMPARE(Names(CBackups::Files(file)),
             (QStringList{"bar-2026-12-18-1432-3.mdb", "bar-2026-12-18-1432-2.mdb",
                          "bar-2026-12-18-1432.mdb", "bar-2026-12-18-1430.mdb"}));
    QStringList commands;
    for (const CBackups::CEntry& entry : CBackups::List(file, TestDb::Password()))
        commands << entry.strCommand;
    QCOMPARE(commands, (QStringList{"C", "B", "A", "D"}));
    // A file of another name beside it has backups of its own.
    const QString other = QFileInfo(file).absolutePath() + "/barmdb.mdb";
    QFile::copy(file, other);
    QVERIFY(CBackups::Files(other).isEmpty());
}

void TestBackup::keepsTheNewest_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("kept");
    QTest::newRow("default 20") << QVariant() << 23 << 20;
    QTest::newRow("setting 3") << QVariant(3) << 5 << 3;
    QTest::newRow("setting 1") << QVariant(1) << 3 << 1;
    QTest::newRow("0 is no number of backups") << QVariant(0) << 22 << 20;
    QTest::newRow("text") << QVariant("veľa") << 21 << 20;
}

void TestBackup::keepsTheNewest()
{
    QFETCH(QVariant, setting);
    QFETCH(int, written);
    QFETCH(int, kept);
    if (setting.isValid())
        QSettings().setValue("backup/keep", setting);
    const QString file = CreateThreeRows(QStringLiteral("keep"));
    QStringList all;
    for (int i = 0; i < written; ++i)
        all.prepend(QFileInfo(Backup(file, QString::number(i), kNow.addSecs(60 * i))).fileName());
    QCOMPARE(Names(CBackups::Files(file)), all.mid(0, kept));
    // A clock set back: the backup just written is kept, the oldest before it goes.
    const QString early = Backup(file, "early", kNow.addDays(-30));
    QVERIFY(QFileInfo::exists(early));
    QCOMPARE(CBackups::Files(file).size(), kept);
    if (kept > 1)
        QCOMPARE(QFileInfo(CBackups::Files(file).first()).fileName(), all.first());
}

void TestBackup::keepsTheNewestWithinMinute_data()
{
    QTest::addColumn<int>("keep");
    QTest::newRow("keep 1") << 1;
    QTest::newRow("keep 2") << 2;
    QTest::newRow("keep 20") << 20;
}

void TestBackup::keepsTheNewestWithinMinute()
{
    QFETCH(int, keep);
    QSettings().setValue("backup/keep", keep);
    const QString file = CreateThreeRows(QStringLiteral("minute"));
    // 30 backups in one minute, most of them in the same second.
    for (int i = 1; i <= 30; ++i) {
        const QString backup = Backup(file, QString::number(i), kNow.addSecs(i / 10));
        QCOMPARE(CBackups::Files(file).constFirst(), backup);
    }
    QStringList commands;
    QStringList expected;
    for (const CBackups::CEntry& entry : CBackups::List(file, TestDb::Password()))
        commands << entry.strCommand;
    for (int i = 30; i > 30 - keep; --i)
        expected << QString::number(i);
    QCOMPARE(commands, expected);
}

void TestBackup::fallsBackToDataFolder()
{
    const QString file = CreateThreeRows(QStringLiteral("fallback"));
    Block(CBackups::BesideFolder(file));
    const QString backup = Backup(file, "Peňažná mena");
    QCOMPARE(QFileInfo(backup).absolutePath(), CBackups::FallbackFolder(file));
    QVERIFY(CBackups::FallbackFolder(file).startsWith(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    QVERIFY(QFileInfo(CBackups::FallbackFolder(file)).fileName().startsWith("bar-"));
    QCOMPARE(Count(backup, "Harok"), 3);
    QCOMPARE(CBackups::Files(file), QStringList{backup});
    // A file of the same name in another folder does not share them.
    const QString twin = CreateThreeRows(QStringLiteral("fallback-twin"));
    QVERIFY(CBackups::FallbackFolder(twin) != CBackups::FallbackFolder(file));
    QVERIFY(CBackups::Files(twin).isEmpty());
    // Once the folder beside can be made again, both folders are listed.
    QFile::remove(CBackups::BesideFolder(file));
    const QString beside = Backup(file, "Prepočítať inventúru", kNow.addSecs(60));
    QCOMPARE(CBackups::Files(file), (QStringList{beside, backup}));
}

void TestBackup::failureLeavesNothing()
{
    const QString file = CreateThreeRows(QStringLiteral("failure"));
    const QByteArray before = Digest(file);
    Block(CBackups::BesideFolder(file));
    Block(CBackups::FallbackFolder(file));
    CDaoDatabase db;
    db.Open(file, true, false, CDaoDatabase::ConnectText(TestDb::Password()));
    try {
        CBackups::Write(db, TestDb::Password(), "Nová inventúra", kNow);
        QFAIL("a backup was written");
    } catch (const CDaoException& e) {
        // The reason names the folder beside the file, where the user looks.
        QVERIFY2(e.Description().contains("bar.zalohy"), qPrintable(e.Description()));
    }
    // The file is still open and can be written.
    db.Execute(QStringLiteral("DELETE FROM Harok WHERE IdTovaru = 1"));
    db.Close();
    QVERIFY(Digest(file) != before);
    QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"bar.mdb", "bar.zalohy"}));
}

void TestBackup::leftoversRemovedAndIgnored()
{
    const QString file = CreateThreeRows(QStringLiteral("leftovers"));
    const QString folder = CBackups::BesideFolder(file);
    QDir().mkpath(folder);
    // A backup cut short, and files that are no backups of this file.
    for (const char* name : {"bar-2026-12-17-0900.mdb.part", ".bar-nova.mdb.part", "bar-zle.mdb",
                             "bar-2026-12-17.mdb", "ine-2026-12-17-0900.mdb"}) {
        QFile junk(folder + '/' + name);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("x");
    }
    QVERIFY(CBackups::Files(file).isEmpty());
    const QString backup = Backup(file, "X");
    QCOMPARE(CBackups::Files(file), QStringList{backup});
    // What was cut short is gone, and the backup left nothing of its own beside it.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"bar-2026-12-17.mdb", "bar-2026-12-18-1432.mdb", "bar-zle.mdb",
                          "ine-2026-12-17-0900.mdb"}));
    // An unreadable backup is listed as such, with the reason.
    QFile::copy(folder + "/bar-zle.mdb", folder + "/bar-2026-12-18-1500.mdb");
    const std::vector<CBackups::CEntry> entries = CBackups::List(file, TestDb::Password());
    QCOMPARE(int(entries.size()), 2);
    QVERIFY(!entries[0].bReadable);
    QVERIFY(!entries[0].strError.isEmpty());
    QVERIFY(entries[1].bReadable);
}

// A link in the place of the folder beside the file, or of the copy being written, is never
// written through: the backup goes to the user's data folder, the place the link leads to
// stays as it was, and the rotation removes nothing there.
void TestBackup::linksNotFollowed_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("the folder beside, a link to a folder") << "folder";
    QTest::newRow("the folder beside, a link to nothing") << "folder to nothing";
    QTest::newRow("the copy being written, a link to a file") << "part";
    QTest::newRow("the copy being written, a link to nothing") << "part to nothing";
}

void TestBackup::linksNotFollowed()
{
    QFETCH(QString, link);
    const QString file = CreateThreeRows(QStringLiteral("links-") + QString(link).replace(' ', '-'));
    const QString base = QFileInfo(file).absolutePath();
    const QString elsewhere = base + QStringLiteral("/inde");
    QVERIFY(QDir().mkpath(elsewhere));
    // What the link leads to: a folder holding files named as backups, or a file.
    const QString victim = elsewhere + QStringLiteral("/bar-2026-12-01-0800.mdb");
    QVERIFY(QFile::copy(file, victim));
    const QByteArray victimBefore = Digest(victim);
    const QString beside = CBackups::BesideFolder(file);
    if (link == QLatin1String("folder")) {
        QVERIFY(QFile::link(elsewhere, beside));
    } else if (link == QLatin1String("folder to nothing")) {
        QVERIFY(QFile::link(base + QStringLiteral("/nikde"), beside));
    } else {
        QVERIFY(QDir().mkpath(beside));
        QVERIFY(QFile::link(link == QLatin1String("part") ? victim
                                                          : elsewhere + QStringLiteral("/nic.mdb"),
                            beside + QStringLiteral("/.bar-nova.mdb.part")));
    }
    QSettings().setValue(QStringLiteral("backup/keep"), 1);
    const QString backup = Backup(file, "Nová inventúra");
    QCOMPARE(Count(backup, "Harok"), 3);
    const QString expectedFolder =
        link.startsWith(QLatin1String("folder")) ? CBackups::FallbackFolder(file) : beside;
    QCOMPARE(QFileInfo(backup).absolutePath(), expectedFolder);
    QVERIFY(QFileInfo(backup).isFile() && !QFileInfo(backup).isSymLink());
    // The place the link leads to is as it was, and nothing new is there.
    QCOMPARE(Digest(victim), victimBefore);
    QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                       QDir::System),
             QStringList{QFileInfo(victim).fileName()});
    QVERIFY(!QFileInfo::exists(base + QStringLiteral("/nikde")));
    // A second backup with keep 1 removes the first, never the file the link leads to.
    const QString second = Backup(file, "Prepočítať inventúru", kNow.addSecs(60));
    QCOMPARE(CBackups::Files(file), QStringList{second});
    QCOMPARE(Digest(victim), victimBefore);
}

void TestBackup::restoreReplacesWholeFile()
{
    const QString file = CreateThreeRows(QStringLiteral("restore"));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    const QString backup = Backup(file, "Vymazať inventúru");
    const QByteArray backupBytes = Digest(backup);
    TestDb::Exec(file, {QStringLiteral("DELETE FROM Harok"),
                        QStringLiteral("DELETE FROM Skladovka WHERE Id = 2")});
    QCOMPARE(Count(file, "Skladovka"), 1);

    CBackups::Restore(backup, file, TestDb::Password());
    QCOMPARE(Count(file, "Skladovka"), 2);
    QCOMPARE(Count(file, "Harok"), 3);
    QCOMPARE(TestDb::Query(file, "PRAGMA integrity_check").value(0).value(0).toString(),
             QStringLiteral("ok"));
    // The backup's own table stays in the backup.
    QCOMPARE(Count(file, "sqlite_master WHERE name = 'SkladovkaZaloha'"), 0);
    QCOMPARE(Digest(backup), backupBytes);
    QCOMPARE(QFile::permissions(file), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                           QFile::ReadUser | QFile::WriteUser);
    QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"bar.mdb"});
    // The restored file opens as any other, exclusively and writable.
    CDaoDatabase db;
    db.Open(file, true, false, CDaoDatabase::ConnectText(TestDb::Password()));
    QVERIFY(!db.IsReadOnly());
}

void TestBackup::restoreRefusals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("file in use") << "in use";
    QTest::newRow("backup is no database") << "random";
    QTest::newRow("backup of another key") << "key";
    QTest::newRow("backup missing") << "missing";
    QTest::newRow("backup is the file") << "same";
}

void TestBackup::restoreRefusals()
{
    QFETCH(QString, kind);
    const QString file = CreateThreeRows(QStringLiteral("refusal"));
    QString backup = Backup(file, "X");
    if (kind == "random") {
        QFile out(backup);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray bytes(8192, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 7919) % 251);
        out.write(bytes);
    } else if (kind == "key") {
        QFile::remove(backup);
        CDaoDatabase::CreateFile(backup, QStringLiteral("iné heslo"),
                                 {QStringLiteral("CREATE TABLE Harok (Id INTEGER)")});
    } else if (kind == "missing") {
        QFile::remove(backup);
    } else if (kind == "same") {
        backup = file;
    }
    const QByteArray before = Digest(file);
    std::unique_ptr<TestDb::CHolder> holder;
    if (kind == "in use") {
        holder = std::make_unique<TestDb::CHolder>(file);
        QVERIFY(holder->Holds());
    }
    try {
        CBackups::Restore(backup, file, TestDb::Password());
        QFAIL("restored");
    } catch (const CDaoException& e) {
        QVERIFY(!e.Description().isEmpty());
    }
    holder.reset();
    QCOMPARE(Digest(file), before);
    QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"bar.mdb"});
}

SKLADOVKA_TEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
