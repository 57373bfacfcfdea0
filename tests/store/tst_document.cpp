// The document on real files: the type check, opening and its refusals (the file always left
// as it was), the structure upgrade, Save As, closing, and the engine-registration value.
#include <QtTest>

#include <QCryptographicHash>
#include <QSettings>
#include <csignal>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cmdui.h"
#include "daoexception.h"
#include "newdatabase.h"
#include "schema.h"
#include "skladovkadoc.h"
#include "testdb.h"
#include "uiservices.h"

namespace {

QByteArray Digest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<none>");
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

bool IsRoot()
{
    return geteuid() == 0;
}

// Root writes files of mode 444 too: only the immutable flag keeps it out.
void SetReadOnly(const QString& path, bool bReadOnly)
{
    if (IsRoot()) {
        QProcess::execute(QStringLiteral("chattr"),
                          {bReadOnly ? QStringLiteral("+i") : QStringLiteral("-i"), path});
    } else {
        QFile::setPermissions(path, bReadOnly ? QFile::ReadOwner
                                              : QFile::ReadOwner | QFile::WriteOwner);
    }
}

// Another process that holds the file open exclusively until it is killed.
pid_t HoldOpenInOtherProcess(const QString& path)
{
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        CDaoDatabase db;
        db.Open(path, true, false, QStringLiteral(";pwd=") + TestDb::Password());
        const char ok = 1;
        (void)!write(ready[1], &ok, 1);
        for (;;)
            pause();
    }
    char ok = 0;
    (void)!read(ready[0], &ok, 1);
    close(ready[0]);
    close(ready[1]);
    return pid;
}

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
        sql.push_back(QStringLiteral("INSERT INTO Skladovka (Datum) VALUES ('2020-01-15 00:00:00')"));
        sql.push_back(QStringLiteral("INSERT INTO Harok (IdSkladovka, IdTovaru, NazovTovaru) "
                                     "VALUES (2, 1, 'Pivo'), (2, 2, 'Rum')"));
    }
    CDaoDatabase::CreateFile(path, TestDb::Password(), sql);
    return path;
}

} // namespace

class TestDocument : public QObject
{
    Q_OBJECT

    QStringList m_messages;

    // Opens as the window does: OnOpenDocument, then SetPathName when it accepted the file.
    bool OpenLikeFramework(CSkladovkaDoc& doc, const QString& path)
    {
        if (!doc.OnOpenDocument(path))
            return false;
        doc.SetPathName(path, true);
        return true;
    }

private slots:
    void init()
    {
        m_messages.clear();
        SetMessageBoxHandler([this](const QString& text, unsigned) {
            m_messages << text;
            return IDOK;
        });
        QSettings().clear();
    }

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
        const QString path = TestDb::Create(name);
        CSkladovkaDoc doc;
        QCOMPARE(OpenLikeFramework(doc, path), accepted);
        QCOMPARE(doc.m_bOpen, accepted);
        QCOMPARE(m_messages, accepted ? QStringList()
                                      : QStringList(QStringLiteral("Program nepodporuje daný typ súboru")));
    }

    void refusedOpeningKeepsTheOpenDatabase()
    {
        const QString first = TestDb::Create(QStringLiteral("first.mdb"));
        CSkladovkaDoc doc;
        QVERIFY(OpenLikeFramework(doc, first));
        QVERIFY(!doc.OnOpenDocument(TestDb::TempDir() + QStringLiteral("/x.accdb")));
        QVERIFY(!doc.OnOpenDocument(TestDb::TempDir() + QStringLiteral("/missing.mdb")));
        QVERIFY(doc.m_bOpen);
        QCOMPARE(doc.m_strFilePath, first);
        doc.m_pRecordset->Open(Schema::Sql(Schema::SqlStocktakings));
        QVERIFY(doc.m_pRecordset->GetRecordCount() != 0);
    }

    void badInput_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("open");
        const QString notOurs = QStringLiteral("Súbor nie je databáza inventúry alebo má iné heslo.");
        QTest::newRow("missing") << "missing" << "Súbor %1 sa nenašiel." << false;
        QTest::newRow("empty") << "empty"
                               << "Súbor bad.mdb je prázdny, nie je to databáza inventúry." << false;
        QTest::newRow("text") << "text" << notOurs << false;
        QTest::newRow("random") << "random" << notOurs << false;
        QTest::newRow("plain sqlite") << "plain" << notOurs << false;
        QTest::newRow("other password") << "password" << notOurs << false;
        QTest::newRow("no Harok") << "noharok" << "" << false;
        QTest::newRow("directory") << "directory" << "%1 je priečinok, nie súbor databázy." << false;
        QTest::newRow("in use") << "inuse"
                                << "Databázový súbor práve používa iný program. Zatvorte ho a "
                                   "skúste to znova."
                                << false;
        QTest::newRow("read-only") << "readonly" << "neda sa zapisovat" << true;
    }

    void badInput()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(bool, open);
        const QString path = TestDb::TempDir() + QStringLiteral("/bad.mdb");
        if (QFileInfo(path).isFile())
            SetReadOnly(path, false);
        QFile::remove(path);
        QDir(path).removeRecursively();
        auto write = [&](const QByteArray& bytes) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        pid_t holder = -1;
        if (kind == QLatin1String("empty")) {
            write(QByteArray());
        } else if (kind == QLatin1String("text")) {
            write("Toto je obyčajný text, nie databáza.\n");
        } else if (kind == QLatin1String("random")) {
            QByteArray bytes(8192, '\0');
            for (char& c : bytes)
                c = char(QRandomGenerator::global()->generate());
            write(bytes);
        } else if (kind == QLatin1String("plain")) {
            sqlite3* db = nullptr;
            sqlite3_open(QFile::encodeName(path).constData(), &db);
            sqlite3_exec(db, "CREATE TABLE Harok (Id INTEGER PRIMARY KEY)", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        } else if (kind == QLatin1String("password")) {
            CreateDatabaseFile(path, QStringLiteral("ine heslo"));
        } else if (kind == QLatin1String("noharok")) {
            CDaoDatabase::CreateFile(path, TestDb::Password(),
                                     {QStringLiteral("CREATE TABLE Ine (Id INTEGER PRIMARY KEY)")});
        } else if (kind == QLatin1String("directory")) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("inuse")) {
            CreateDatabaseFile(path, TestDb::Password());
            holder = HoldOpenInOtherProcess(path);
            QVERIFY(holder > 0);
        } else if (kind == QLatin1String("readonly")) {
            CreateDatabaseFile(path, TestDb::Password());
            SetReadOnly(path, true);
        }
        const QByteArray before = Digest(path);

        CSkladovkaDoc doc;
        OpenLikeFramework(doc, path);
        QCOMPARE(doc.m_bOpen, open);
        const QStringList expected =
            message.isEmpty() ? QStringList()
                              : QStringList(message.contains(QLatin1String("%1")) ? message.arg(path)
                                                                                  : message);
        QCOMPARE(m_messages, expected);
        if (open) {
            // Looking is allowed; every write fails with the store's own error.
            doc.m_pRecordset->Open(Schema::Sql(Schema::SqlStocktakings));
            QVERIFY(doc.m_pRecordset->GetRecordCount() != 0);
            doc.m_pRecordset->Edit();
            doc.m_pRecordset->SetFieldValue(Schema::mena, QStringLiteral("SKK"));
            try {
                doc.m_pRecordset->Update();
                QFAIL("a read-only file was written");
            } catch (const CDaoException& e) {
                QVERIFY(e.Description().startsWith(QStringLiteral("Do databázového súboru nemožno")));
            }
        } else {
            QVERIFY(!doc.m_pRecordset);
        }
        doc.OnCloseDocument();
        if (holder > 0) {
            kill(holder, SIGKILL);
            waitpid(holder, nullptr, 0);
        }
        QCOMPARE(Digest(path), before);
        QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
        if (kind == QLatin1String("readonly"))
            SetReadOnly(path, false);
    }

    void olderFileIsUpgradedOnce()
    {
        const QString path = OldFile(QStringLiteral("old.mdb"), true);
        CSkladovkaDoc doc;
        QVERIFY(OpenLikeFramework(doc, path));
        QCOMPARE(m_messages, QStringList());
        QVERIFY(doc.m_bOpen);
        const auto stocktakings = TestDb::Query(doc.m_database, QStringLiteral("select mena from Skladovka"));
        QCOMPARE(stocktakings.size(), 2);
        for (const auto& row : stocktakings)
            QCOMPARE(row.at(0).toString(), QStringLiteral("SKK"));
        const auto rows = TestDb::Query(doc.m_database,
                                        QStringLiteral("select ean, typeof(ean) from Harok"));
        QCOMPARE(rows.size(), 2);
        for (const auto& row : rows)
            QCOMPARE(row, QVariantList({QString(), QStringLiteral("text")}));
        doc.OnCloseDocument();

        const QByteArray upgraded = Digest(path);
        CSkladovkaDoc again;
        QVERIFY(OpenLikeFramework(again, path));
        again.OnCloseDocument();
        QCOMPARE(Digest(path), upgraded);
    }

    void failedUpgradeLeavesNoDatabaseOpen()
    {
        const QString path = OldFile(QStringLiteral("oldro.mdb"), false);
        SetReadOnly(path, true);
        const QByteArray before = Digest(path);
        CSkladovkaDoc doc;
        OpenLikeFramework(doc, path);
        SetReadOnly(path, false);
        QVERIFY(!doc.m_bOpen);
        QVERIFY(!doc.m_pRecordset);
        QVERIFY(!doc.m_database.IsOpen());
        QCOMPARE(m_messages.size(), 2);
        QCOMPARE(m_messages.at(0), QStringLiteral("neda sa zapisovat"));
        QVERIFY(m_messages.at(1).startsWith(QStringLiteral("Do databázového súboru nemožno")));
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
        connect(&doc, &CSkladovkaDoc::pathNameChanged, this,
                [&](const QString& p, bool) { paths << p; });
        connect(&doc, &CSkladovkaDoc::recordsetChanged, this, [&] { ++handed; });
        QVERIFY(OpenLikeFramework(doc, path));

        const QString copy = TestDb::TempDir() + QStringLiteral("/kopia.mdb");
        QFile::remove(copy);
        QVERIFY(doc.OnSaveDocument(copy));
        doc.SetPathName(copy, true);
        QVERIFY(doc.m_bOpen);
        QCOMPARE(doc.m_strFilePath, copy);
        QCOMPARE(doc.GetTitle(), QStringLiteral("kopia.mdb"));
        QCOMPARE(paths.last(), copy);
        QVERIFY(handed >= 1);
        doc.m_pRecordset->Open(Schema::Sql(Schema::SqlBar));
        QCOMPARE(doc.m_pRecordset->GetText(Schema::Nazov), QStringLiteral("Bar U Kohúta"));
        // The old file is no longer held and stays as it was.
        QCOMPARE(Digest(path), before);
        CDaoDatabase other;
        other.Open(path, true, false, QStringLiteral(";pwd=") + TestDb::Password());
    }

    void failedSaveAsKeepsTheOpenFile()
    {
        const QString path = TestDb::Create(QStringLiteral("keep.mdb"));
        CSkladovkaDoc doc;
        QVERIFY(OpenLikeFramework(doc, path));
        m_messages.clear();
        const QString target = TestDb::TempDir() + QStringLiteral("/no/such/folder/x.mdb");
        doc.SetPathName(target, true);
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_messages.at(0).startsWith(QStringLiteral("Databázu sa nepodarilo uložiť ako")));
        QVERIFY(doc.m_bOpen);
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
        QVERIFY(doc.OnSaveDocument(path));
        QVERIFY(m_messages.isEmpty());

        CDaoDatabase other;
        QVERIFY_THROWS_EXCEPTION(CDaoException, other.Open(path, true, false,
                                                           QStringLiteral(";pwd=") + TestDb::Password()));
        doc.OnCloseDocument();
        QVERIFY(!doc.m_bOpen);
        doc.OnUpdateFileSaveAs(&saveAs);
        QVERIFY(!saveAs.m_bEnabled);
        other.Open(path, true, false, QStringLiteral(";pwd=") + TestDb::Password());
        other.Close();
        QCOMPARE(Digest(path), before);
        QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
        QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
    }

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
        QVERIFY(OpenLikeFramework(doc, path));
        QVERIFY(!doc.m_bOpen);
        QSettings().setValue(QStringLiteral("database/password"), QStringLiteral("moje heslo"));
        m_messages.clear();
        QVERIFY(OpenLikeFramework(doc, path));
        QVERIFY(doc.m_bOpen);
        QVERIFY(m_messages.isEmpty());
    }

    void newDatabaseRefusesAnExistingFile()
    {
        const QString path = TestDb::Create(QStringLiteral("exists.mdb"));
        const QByteArray before = Digest(path);
        QVERIFY_THROWS_EXCEPTION(CDaoException, CreateDatabaseFile(path, TestDb::Password()));
        QCOMPARE(Digest(path), before);
        const auto start = TestDb::Query(path, Schema::Sql(Schema::SqlStocktakingsById));
        QCOMPARE(start.size(), 1);
        QCOMPARE(start.at(0).at(2).toString(), QStringLiteral("EUR"));
    }
};

QTEST_GUILESS_MAIN(TestDocument)
#include "tst_document.moc"
