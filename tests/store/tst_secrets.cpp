// A file's own password on real files: set, changed and removed by re-keying the file whole;
// the opening that asks for it (three tries, the keyring first); the backups, which get the key
// the file is opened with, and those of a former key, asked for when restored; the desktop's
// keyring (a gnome-keyring-daemon of the test's own, see common/withkeyring.sh); and the
// password nowhere in the clear: not in the file, its backups' names or the settings.
#include <QtTest>

#include <QSettings>
#define SQLITE_HAS_CODEC 1 // sqlite3_key()
#include <sqlcipher/sqlite3.h>

#include "common/messagerecorder.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "res/messages.h"
#include "store/backup.h"
#include "store/daodatabase.h"
#include "store/daoexception.h"
#include "store/filekey.h"
#include "store/secrets.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"

namespace {

using Secrets::CKey;

CKey Key(const char* psz)
{
    QString strText = QString::fromUtf8(psz);
    return CKey::Take(strText);
}

// Answers the opening's question from a queue (an empty queue cancels) and records each request.
class CPasswordAnswers
{
public:
    CPasswordAnswers()
    {
        m_previous = SetPasswordHandler(
            [this](const CPasswordRequest& request, CKey* pKey, bool* pRemember) {
                requests.append(request);
                if (answers.isEmpty())
                    return PasswordAnswer::Cancelled;
                QString strText = answers.takeFirst();
                *pKey = CKey::Take(strText);
                *pRemember = bRemember;
                return PasswordAnswer::Given;
            });
    }
    ~CPasswordAnswers() { SetPasswordHandler(std::move(m_previous)); }

    QStringList answers;
    bool bRemember = false;
    QList<CPasswordRequest> requests;

private:
    PasswordHandler m_previous;
};

using TestDb::CreateThreeRows;
using TestDb::OpensWith;

int Rows(CSkladovkaDoc& doc)
{
    return TestDb::Query(doc.m_database, QStringLiteral("SELECT count(*) FROM Harok"))
        .value(0)
        .value(0)
        .toInt();
}

QByteArray FileBytes(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const char* const kFirst = "Prvé heslo baru 1";
const char* const kSecond = "druhe-heslo-2027";

} // namespace

class TestSecrets : public QObject
{
    Q_OBJECT

private slots:
    void strength_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("strength");
        QTest::newRow("seven characters") << "Ab3$efg" << int(Secrets::Strength::TooShort);
        QTest::newRow("one letter repeated") << "aaaaaaaaaaaaaaaa" << int(Secrets::Strength::Weak);
        QTest::newRow("eight small letters and digits")
            << "heslo123" << int(Secrets::Strength::Weak);
        QTest::newRow("three kinds") << "Heslo123" << int(Secrets::Strength::Fair);
        QTest::newRow("ten letters") << "kohutibar"
                                        "x"
                                     << int(Secrets::Strength::Fair);
        QTest::newRow("a long phrase")
            << "pivo na pulte u kohuta" << int(Secrets::Strength::Strong);
        QTest::newRow("twelve of four kinds") << "Kohut-Bar-27" << int(Secrets::Strength::Strong);
    }
    void strength()
    {
        QFETCH(QString, password);
        QFETCH(int, strength);
        QCOMPARE(int(Secrets::StrengthOf(password)), strength);
    }

    // The typed text is wiped as the key takes it; a copy is a buffer of its own.
    void keyTakesAndWipes()
    {
        QString strTyped = QStringLiteral("tajné heslo");
        CKey key = CKey::Take(strTyped);
        QVERIFY(strTyped.isEmpty());
        QCOMPARE(key.Password(), QStringLiteral("tajné heslo"));
        CKey copy = key.Copy();
        QVERIFY(copy.Password().constData() != key.Password().constData());
        key.Clear();
        QVERIFY(key.IsEmpty());
        QCOMPARE(copy.Password(), QStringLiteral("tajné heslo"));
        QVERIFY(copy != key);
    }

    // The derivation against PBKDF2's published vectors (RFC 6070's first blocks) and values
    // OpenSSL's PKCS5_PBKDF2_HMAC gives for the same input.
    void keyDerivation_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("nIterations");
        QTest::addColumn<int>("digest");
        QTest::addColumn<QByteArray>("expected");
        const auto row = [](const char* name, const QByteArray& password, const QByteArray& salt,
                            int nIterations, FileKey::Digest digest, const char* hex) {
            QTest::newRow(name) << password << salt << nIterations << int(digest)
                                << QByteArray::fromHex(hex);
        };
        row("sha1, 1 round", "password", "salt", 1, FileKey::Digest::Sha1,
            "0c60c80f961f0e71f3a9b524af6012062fe037a6e0f0eb94fe8fc46bdc637164");
        row("sha1, 4096 rounds", "password", "salt", 4096, FileKey::Digest::Sha1,
            "4b007901b765489abead49d926f721d065a429c12e463f6c4cd79401085b03db");
        row("sha1, the library's rounds", QStringLiteral("tajné heslo").toUtf8(),
            "0123456789abcdef", 64000, FileKey::Digest::Sha1,
            "b88f4d825c60b6a55d60cc50ee5ba69aec25db90e47878027236995393a062db");
        row("sha256", "passwd", "salt", 1, FileKey::Digest::Sha256,
            "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
        row("sha512", QStringLiteral("tajné heslo").toUtf8(), "0123456789abcdef", 1000,
            FileKey::Digest::Sha512,
            "673d0eeea557add3fa37f13cc713ad06c98cc96d849761a8c8cb1e4020bad17d");
        row("unknown derivation", "password", "salt", 1, FileKey::Digest::Unknown, "");
    }
    void keyDerivation()
    {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, nIterations);
        QFETCH(int, digest);
        QFETCH(QByteArray, expected);
        QCOMPARE(FileKey::Derive(password, salt,
                                 FileKey::CKdf{nIterations, FileKey::Digest(digest)}),
                 expected);
    }

    // A file keyed by the library's own derivation (as every file made so far is) opens with
    // the key derived here and given raw; another password's key is refused as the library
    // refuses it. A password in the library's raw form, none, or a file too short for a salt
    // leave the key to the library.
    void openingKeyIsTheLibrarysKey()
    {
        QVERIFY(FileKey::LibraryKdf().IsKnown());
        const QString strPath = TestDb::Create(QStringLiteral("derived.mdb"));
        const auto open = [&strPath](const QByteArray& key) {
            sqlite3* db = nullptr;
            sqlite3_open_v2(QFile::encodeName(strPath).constData(), &db, SQLITE_OPEN_READONLY,
                            nullptr);
            sqlite3_key(db, key.constData(), int(key.size()));
            const int rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr,
                                        nullptr, nullptr);
            sqlite3_close(db);
            return rc;
        };
        const QByteArray password = TestDb::Password().toUtf8();
        const QByteArray key = FileKey::OpeningKey(password, strPath);
        QVERIFY(key.startsWith("x'") && key.size() == 3 + 2 * (32 + 16));
        QCOMPARE(open(key), SQLITE_OK);
        QCOMPARE(open(password), SQLITE_OK);
        QCOMPARE(open(FileKey::OpeningKey("iné heslo", strPath)), SQLITE_NOTADB);
        QCOMPARE(FileKey::OpeningKey("x'0011'", strPath), QByteArray("x'0011'"));
        QCOMPARE(FileKey::OpeningKey(QByteArray(), strPath), QByteArray());
        const QString strShort = TestDb::FreshDir(QStringLiteral("short")) + "/short.mdb";
        QFile file(strShort);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("SQLite format") > 0);
        file.close();
        QCOMPARE(FileKey::OpeningKey(password, strShort), password);
    }

    // Set, changed and removed: each time the file opens with the new key alone, holds the same
    // rows, and nothing is left beside it.
    void setChangeRemove()
    {
        UiTest::CMessageRecorder messages;
        const QString strPath = CreateThreeRows(QStringLiteral("rekey"));
        CSkladovkaDoc doc;
        QVERIFY(doc.OnOpenDocument(strPath));
        QVERIFY(!doc.HasOwnPassword());
        QVERIFY(doc.CanSetPassword());
        const QString strIdentity = Secrets::FileIdentity(strPath);
        QCOMPARE(strIdentity.size(), 32);

        const CKey first = Key(kFirst);
        QVERIFY(doc.SetFilePassword(&first, false));
        QVERIFY(doc.m_bOpen);
        QVERIFY(doc.HasOwnPassword());
        QCOMPARE(Rows(doc), 3);
        QVERIFY(Secrets::FileIdentity(strPath) != strIdentity);
        doc.OnCloseDocument();
        QVERIFY(!OpensWith(strPath, TestDb::Password()));
        QVERIFY(OpensWith(strPath, QString::fromUtf8(kFirst)));

        CPasswordAnswers answers;
        answers.answers << QString::fromUtf8(kFirst);
        QVERIFY(doc.OnOpenDocument(strPath));
        const CKey second = Key(kSecond);
        QVERIFY(doc.SetFilePassword(&second, false));
        doc.OnCloseDocument();
        QVERIFY(!OpensWith(strPath, QString::fromUtf8(kFirst)));
        QVERIFY(OpensWith(strPath, QString::fromUtf8(kSecond)));

        answers.answers << QString::fromUtf8(kSecond);
        QVERIFY(doc.OnOpenDocument(strPath));
        QVERIFY(doc.SetFilePassword(nullptr, false));
        QVERIFY(!doc.HasOwnPassword());
        QCOMPARE(Rows(doc), 3);
        doc.OnCloseDocument();
        QVERIFY(OpensWith(strPath, TestDb::Password()));
        QCOMPARE(messages.Texts(), QStringList());
        QCOMPARE(QDir(QFileInfo(strPath).absolutePath())
                     .entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{QStringLiteral("bar.mdb")});
    }

    // The opening asks three times, telling a wrong password from the second try on, and then
    // says that the password is wrong or the file damaged, naming the file; what was open stays.
    void openingAsks_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QString>("message");
        const QString strRight = QString::fromUtf8(kFirst);
        QTest::newRow("right at once") << QStringList{strRight} << true << 1 << QString();
        QTest::newRow("right the third time")
            << QStringList{QStringLiteral("zle heslo 1"), QStringLiteral("zle heslo 2"), strRight}
            << true << 3 << QString();
        QTest::newRow("wrong three times")
            << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), strRight}
            << false << 3 << QString(Msg::PasswordWrong);
        QTest::newRow("cancelled") << QStringList{} << false << 1 << QString();
        QTest::newRow("an empty password counts as wrong")
            << QStringList{QString(), strRight} << true << 2 << QString();
    }
    void openingAsks()
    {
        QFETCH(QStringList, given);
        QFETCH(bool, opened);
        QFETCH(int, asked);
        QFETCH(QString, message);
        const QString strPath = CreateThreeRows(QStringLiteral("asks"));
        const QString strOther = CreateThreeRows(QStringLiteral("asks-other"));
        {
            CSkladovkaDoc doc;
            QVERIFY(doc.OnOpenDocument(strPath));
            const CKey first = Key(kFirst);
            QVERIFY(doc.SetFilePassword(&first, false));
        }
        // Opened from the window, and as the file named at the start (its opening begun early
        // with the default key, which does not open it).
        for (const bool bEarly : {false, true}) {
            UiTest::CMessageRecorder messages;
            CSkladovkaDoc doc;
            QVERIFY(doc.OnOpenDocument(strOther));
            CPasswordAnswers answers;
            answers.answers = given;
            if (bEarly)
                doc.OpenEarly(strPath);
            QCOMPARE(doc.OnOpenDocument(strPath), opened);
            QCOMPARE(answers.requests.size(), asked);
            for (int i = 0; i < answers.requests.size(); ++i) {
                QCOMPARE(answers.requests[i].strFile, QFileInfo(strPath).absoluteFilePath());
                QCOMPARE(answers.requests[i].nTry, i + 1);
                QCOMPARE(answers.requests[i].bWrong, i > 0);
            }
            QCOMPARE(doc.m_strFilePath, QFileInfo(opened ? strPath : strOther).absoluteFilePath());
            QVERIFY(doc.m_bOpen);
            if (message.isEmpty()) {
                QCOMPARE(messages.Texts(), QStringList());
            } else {
                QCOMPARE(messages.Texts(), QStringList{Msg::PasswordWrong.arg(
                                               QFileInfo(strPath).absoluteFilePath())});
            }
        }
    }

    // Without anyone to ask (no window, no terminal), the message says how to give it.
    void nobodyToAsk()
    {
        const QString strPath = CreateThreeRows(QStringLiteral("nobody"));
        {
            CSkladovkaDoc doc;
            QVERIFY(doc.OnOpenDocument(strPath));
            const CKey first = Key(kFirst);
            QVERIFY(doc.SetFilePassword(&first, false));
        }
        const PasswordHandler previous = SetPasswordHandler({});
        UiTest::CMessageRecorder messages;
        CSkladovkaDoc doc;
        QVERIFY(!doc.OpenForReading(strPath));
        SetPasswordHandler(previous);
        QCOMPARE(messages.Texts(),
                 QStringList{Msg::PasswordMissing.arg(QFileInfo(strPath).absoluteFilePath())});
    }

    // A file that is no database of this program at all is not asked for: a plain SQLite
    // file, or one too short for a salt.
    void foreignFilesAreNotAsked()
    {
        const QString strDir = TestDb::TempDir() + QStringLiteral("/foreign");
        QDir().mkpath(strDir);
        const QString strPlain = strDir + QStringLiteral("/plain.mdb");
        QFile::remove(strPlain);
        {
            QFile file(strPlain);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\1'));
        }
        const QString strShort = strDir + QStringLiteral("/short.mdb");
        {
            QFile file(strShort);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kratky");
        }
        CPasswordAnswers answers;
        UiTest::CMessageRecorder messages;
        for (const QString& strPath : {strPlain, strShort}) {
            CSkladovkaDoc doc;
            QVERIFY(!doc.OnOpenDocument(strPath));
        }
        QCOMPARE(answers.requests.size(), 0);
        QCOMPARE(messages.Count(), 2);
    }

    // Backups get the key the file is opened with; the list tells those of the former key, and
    // one of them is asked for when restored, and comes back with the file's present key.
    void backupsFollowTheKey()
    {
        UiTest::CMessageRecorder messages;
        const QString strPath = CreateThreeRows(QStringLiteral("backups"));
        CSkladovkaDoc doc;
        QVERIFY(doc.OnOpenDocument(strPath));
        doc.FinishBackups(); // the day's, with the default key
        QCOMPARE(CBackups::Files(strPath).size(), 1);
        const QString strOld = CBackups::Files(strPath).constFirst();
        QVERIFY(OpensWith(strOld, TestDb::Password()));

        const CKey first = Key(kFirst);
        QVERIFY(doc.SetFilePassword(&first, false));
        doc.m_database.Execute(QStringLiteral("DELETE FROM Harok WHERE IdTovaru = 3"));
        QVERIFY(doc.BackupBefore(QStringLiteral("Skúška")));
        doc.FinishBackups();
        QStringList files = CBackups::Files(strPath);
        QCOMPARE(files.size(), 2);
        files.removeAll(strOld);
        const QString strNew = files.constFirst();
        QVERIFY(OpensWith(strNew, QString::fromUtf8(kFirst)));
        QVERIFY(!OpensWith(strNew, TestDb::Password()));
        // No name of a backup holds the password.
        for (const QString& strFile : CBackups::Files(strPath))
            QVERIFY(!strFile.contains(QString::fromUtf8(kFirst)));

        const std::vector<CBackups::CEntry> entries = CBackups::List(strPath, doc.Key().Password());
        QCOMPARE(entries.size(), size_t(2));
        for (const CBackups::CEntry& entry : entries) {
            const bool bOld = entry.strPath == strOld;
            QCOMPARE(entry.bReadable, !bOld);
            QCOMPARE(entry.bOtherKey, bOld);
            if (bOld)
                QCOMPARE(entry.strError, QString(Msg::BackupOtherPassword));
        }

        // The former key was the default: it opens the old backup without a question.
        CPasswordAnswers answers;
        QVERIFY(doc.RestoreBackup(strOld));
        QCOMPARE(answers.requests.size(), 0);
        QCOMPARE(Rows(doc), 3);
        QVERIFY(doc.HasOwnPassword());
        doc.OnCloseDocument();
        QVERIFY(OpensWith(strPath, QString::fromUtf8(kFirst)));

        // One of another password of its own is asked for, naming the backup.
        answers.answers << QString::fromUtf8(kFirst);
        QVERIFY(doc.OnOpenDocument(strPath));
        const CKey second = Key(kSecond);
        QVERIFY(doc.SetFilePassword(&second, false));
        answers.requests.clear();
        answers.answers = QStringList{QStringLiteral("nie toto"), QString::fromUtf8(kFirst)};
        QVERIFY(doc.RestoreBackup(strNew));
        QCOMPARE(answers.requests.size(), 2);
        QCOMPARE(answers.requests.first().strFile, strNew);
        QVERIFY(answers.requests.first().bBackup);
        QCOMPARE(Rows(doc), 2);
        doc.OnCloseDocument();
        QVERIFY(OpensWith(strPath, QString::fromUtf8(kSecond)));
        QCOMPARE(messages.Texts(), QStringList());
    }

    // A file opened with its own password, then shown: the backups made after the window shows
    // it (their key derived then, once) carry that password, not the default.
    void shownFileBackupsWithItsOwnKey()
    {
        UiTest::CMessageRecorder messages;
        const QString strPath = CreateThreeRows(QStringLiteral("shown"));
        {
            CSkladovkaDoc doc;
            QVERIFY(doc.OnOpenDocument(strPath));
            const CKey first = Key(kFirst);
            QVERIFY(doc.SetFilePassword(&first, false));
            doc.OnCloseDocument();
        }
        CPasswordAnswers answers;
        answers.answers << QString::fromUtf8(kFirst);
        CSkladovkaDoc doc;
        QVERIFY(doc.OnOpenDocument(strPath));
        QCoreApplication::processEvents(); // what waits for the window to show the file
        doc.FinishBackups();
        const QStringList before = CBackups::Files(strPath);
        doc.m_database.Execute(QStringLiteral("DELETE FROM Harok WHERE IdTovaru = 3"));
        QVERIFY(doc.BackupBefore(QStringLiteral("Skúška")));
        doc.FinishBackups();
        QStringList files = CBackups::Files(strPath);
        for (const QString& strOld : before)
            files.removeAll(strOld);
        QCOMPARE(files.size(), 1);
        QVERIFY(OpensWith(files.constFirst(), QString::fromUtf8(kFirst)));
        QVERIFY(!OpensWith(files.constFirst(), TestDb::Password()));
        QCOMPARE(messages.Texts(), QStringList());
    }

    // The keyring of the test's own: a password kept at an opening opens the file the next time
    // without a question; a change keeps the new one under the file's new identity and drops
    // the old; removing the password drops it too.
    void keyring()
    {
        QVERIFY2(Secrets::Keyring::Available(),
                 "no keyring answers: the test runs under common/withkeyring.sh");
        UiTest::CMessageRecorder messages;
        const QString strPath = CreateThreeRows(QStringLiteral("keyring"));
        CSkladovkaDoc doc;
        QVERIFY(doc.OnOpenDocument(strPath));
        const CKey first = Key(kFirst);
        QVERIFY(doc.SetFilePassword(&first, false));
        doc.OnCloseDocument();
        const QString strFirstIdentity = Secrets::FileIdentity(strPath);
        CKey kept;
        QCOMPARE(Secrets::Keyring::Read(strFirstIdentity, &kept),
                 Secrets::Keyring::Result::Missing);

        CPasswordAnswers answers;
        answers.answers << QString::fromUtf8(kFirst);
        answers.bRemember = true;
        QVERIFY(doc.OnOpenDocument(strPath));
        QCOMPARE(answers.requests.size(), 1);
        QVERIFY(answers.requests.first().bKeyring);
        QCOMPARE(Secrets::Keyring::Read(strFirstIdentity, &kept), Secrets::Keyring::Result::Found);
        QCOMPARE(kept.Password(), QString::fromUtf8(kFirst));
        doc.OnCloseDocument();

        // Moved elsewhere, the file keeps its identity and the keyring opens it.
        const QString strMoved =
            QFileInfo(strPath).absolutePath() + QStringLiteral("/presunuty.mdb");
        QFile::remove(strMoved);
        QVERIFY(QFile::rename(strPath, strMoved));
        answers.requests.clear();
        QVERIFY(doc.OnOpenDocument(strMoved));
        QCOMPARE(answers.requests.size(), 0);
        QVERIFY(doc.HasOwnPassword());

        const CKey second = Key(kSecond);
        QVERIFY(doc.SetFilePassword(&second, true));
        const QString strSecondIdentity = Secrets::FileIdentity(strMoved);
        QCOMPARE(Secrets::Keyring::Read(strFirstIdentity, &kept),
                 Secrets::Keyring::Result::Missing);
        QCOMPARE(Secrets::Keyring::Read(strSecondIdentity, &kept), Secrets::Keyring::Result::Found);
        QCOMPARE(kept.Password(), QString::fromUtf8(kSecond));
        doc.OnCloseDocument();
        // As the file named at the start: the default key of its early opening is passed over
        // for the keyring's.
        doc.OpenEarly(strMoved);
        QVERIFY(doc.OnOpenDocument(strMoved));
        QCOMPARE(answers.requests.size(), 0);

        // A password kept that no longer opens the file is passed over for the question.
        QVERIFY(Secrets::Keyring::Store(strSecondIdentity, first));
        doc.OnCloseDocument();
        answers.answers << QString::fromUtf8(kSecond);
        answers.bRemember = false;
        QVERIFY(doc.OnOpenDocument(strMoved));
        QCOMPARE(answers.requests.size(), 1);
        QVERIFY(!answers.requests.first().bWrong);

        QVERIFY(doc.SetFilePassword(nullptr, false));
        QCOMPARE(Secrets::Keyring::Read(strSecondIdentity, &kept),
                 Secrets::Keyring::Result::Missing);
        QCOMPARE(messages.Texts(), QStringList());
    }

    // The password is nowhere in the clear: not in the file's bytes, its backup, the settings
    // file or anything beside the file.
    void passwordNowhereInTheClear()
    {
        UiTest::CMessageRecorder messages;
        const QString strPath = CreateThreeRows(QStringLiteral("clear"));
        CSkladovkaDoc doc;
        QVERIFY(doc.OnOpenDocument(strPath));
        const CKey first = Key(kFirst);
        QVERIFY(doc.SetFilePassword(&first, false));
        QVERIFY(doc.BackupBefore(QStringLiteral("Skúška")));
        doc.FinishBackups();
        doc.OnCloseDocument();
        QSettings().sync();
        const QByteArray utf8 = QByteArray(kFirst);
        const QByteArray utf16(reinterpret_cast<const char*>(QString::fromUtf8(kFirst).utf16()),
                               QString::fromUtf8(kFirst).size() * 2);
        QStringList files{QSettings().fileName()};
        QDirIterator it(QFileInfo(strPath).absolutePath(), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        QVERIFY(files.size() >= 3);
        for (const QString& strFile : files) {
            const QByteArray bytes = FileBytes(strFile);
            QVERIFY2(!bytes.contains(utf8) && !bytes.contains(utf16), qPrintable(strFile));
            QVERIFY2(!strFile.contains(QString::fromUtf8(kFirst)), qPrintable(strFile));
        }
    }
};

SKLADOVKA_TEST_GUILESS_MAIN(TestSecrets)
#include "tst_secrets.moc"
