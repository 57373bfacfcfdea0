// The password of a file without a window, the program run as a user runs it: --new makes a
// file with the password of --password-fd, and --export and --print-pdf open one with the
// keyring's password (a gnome-keyring-daemon of the test's own, common/withkeyring.sh), with
// --password-fd, or not at all: a wrong or missing password ends with 1 and a Slovak message.
// Never from an argument or the environment, and never said back on the output or written to
// the export.
#include <QtTest>

#include <QProcess>

#include "common/programrun.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "res/messages.h"
#include "store/daodatabase.h"
#include "store/daoexception.h"
#include "store/secrets.h"

namespace {

const char* const kPassword = "Heslo na fd 2027";

using TestDb::OpensWith;

// The program with the password on descriptor 3, read from a file by the shell.
TestRun::CRun RunWithFd3(const QStringList& arguments, const QByteArray& password,
                         const QProcessEnvironment& env = TestRun::WithoutDisplay())
{
    const QString strSecret = TestDb::TempDir() + QStringLiteral("/fd3.txt");
    QFile file(strSecret);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(password + "\n");
    file.close();
    QStringList quoted;
    for (const QString& strArgument : arguments)
        quoted << QLatin1Char('\'') + strArgument + QLatin1Char('\'');
    const TestRun::CRun run = TestRun::Run(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"),
         QStringLiteral("exec '%1' %2 --password-fd 3 3<'%3' </dev/null")
             .arg(QStringLiteral(SKLADOVKA_PROGRAM), quoted.join(QLatin1Char(' ')), strSecret)},
        env);
    QFile::remove(strSecret);
    return run;
}

// A file made by the program with kPassword.
QString MadeWithPassword(const QString& strFolder)
{
    const QString strPath = TestDb::FreshDir(strFolder) + QStringLiteral("/bar.mdb");
    const TestRun::CRun run = RunWithFd3({QStringLiteral("--new"), strPath}, kPassword);
    return run.nExit == 0 ? strPath : QString();
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // --new with a password from the descriptor: the file opens with it alone. One too short
    // makes no file.
    void newWithPassword()
    {
        const QString strPath = MadeWithPassword(QStringLiteral("new"));
        QVERIFY(!strPath.isEmpty());
        QVERIFY(OpensWith(strPath, QString::fromUtf8(kPassword)));
        QVERIFY(!OpensWith(strPath, TestDb::Password()));

        const QString strShort =
            TestDb::FreshDir(QStringLiteral("new-short")) + QStringLiteral("/kratke.mdb");
        const TestRun::CRun run = RunWithFd3({QStringLiteral("--new"), strShort}, "kratke");
        QCOMPARE(run.nExit, 1);
        QVERIFY2(run.strErr.contains(Msg::PasswordTooShort.arg(8)), qPrintable(run.strErr));
        QVERIFY(!QFileInfo::exists(strShort));
        // Without a descriptor and without a terminal: the default key, as before.
        const QString strPlain =
            TestDb::FreshDir(QStringLiteral("new-plain")) + QStringLiteral("/bez.mdb");
        QCOMPARE(
            TestRun::Run(QStringLiteral(SKLADOVKA_PROGRAM), {QStringLiteral("--new"), strPlain})
                .nExit,
            0);
        QVERIFY(OpensWith(strPlain, TestDb::Password()));
    }

    // The export and the print of a file with a password of its own, by each way of giving it.
    void exportAndPrint_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("exit");
        QTest::newRow("right on fd 3") << "fd" << 0;
        QTest::newRow("right on standard input as fd 0") << "fd0" << 0;
        QTest::newRow("kept in the keyring") << "keyring" << 0;
        QTest::newRow("wrong on fd 3") << "wrong" << 1;
        QTest::newRow("none") << "none" << 1;
        QTest::newRow("in the environment only") << "environment" << 1;
    }
    void exportAndPrint()
    {
        QFETCH(QString, way);
        QFETCH(int, exit);
        const QString strPath = MadeWithPassword(QStringLiteral("export-") + way);
        QVERIFY(!strPath.isEmpty());
        const QString strIdentity = Secrets::FileIdentity(strPath);
        if (way == QLatin1String("keyring")) {
            QVERIFY2(Secrets::Keyring::Available(), "the test runs under common/withkeyring.sh");
            QString strText = QString::fromUtf8(kPassword);
            QVERIFY(Secrets::Keyring::Store(strIdentity, Secrets::CKey::Take(strText)));
        }
        for (const QString& strOut : {QStringLiteral("vykaz.csv"), QStringLiteral("vykaz.pdf")}) {
            const QString strTarget = QFileInfo(strPath).absolutePath() + QLatin1Char('/') + strOut;
            const QStringList arguments{strOut.endsWith(QLatin1String("pdf"))
                                            ? QStringLiteral("--print-pdf")
                                            : QStringLiteral("--export"),
                                        strTarget, strPath};
            QProcessEnvironment env = TestRun::WithoutDisplay();
            TestRun::CRun run;
            if (way == QLatin1String("fd")) {
                run = RunWithFd3(arguments, kPassword);
            } else if (way == QLatin1String("wrong")) {
                run = RunWithFd3(arguments, "Heslo na fd 2028");
            } else if (way == QLatin1String("fd0")) {
                QProcess process;
                process.setProcessEnvironment(env);
                process.start(
                    QStringLiteral(SKLADOVKA_PROGRAM),
                    arguments + QStringList{QStringLiteral("--password-fd"), QStringLiteral("0")});
                QVERIFY(process.waitForStarted());
                process.write(QByteArray(kPassword) + "\n");
                process.closeWriteChannel();
                QVERIFY(process.waitForFinished(120000));
                run.nExit = process.exitCode();
                run.strOut = QString::fromLocal8Bit(process.readAllStandardOutput());
                run.strErr = QString::fromLocal8Bit(process.readAllStandardError());
            } else {
                if (way == QLatin1String("environment"))
                    for (const char* name : {"SKLADOVKA_PASSWORD", "PASSWORD", "SKLADOVKA_KEY"})
                        env.insert(QString::fromLatin1(name), QString::fromUtf8(kPassword));
                run = TestRun::Run(QStringLiteral(SKLADOVKA_PROGRAM), arguments, env);
            }
            QVERIFY2(run.nExit == exit, qPrintable(run.strErr));
            QCOMPARE(QFileInfo::exists(strTarget), exit == 0);
            if (way == QLatin1String("wrong"))
                QVERIFY2(run.strErr.contains(Msg::PasswordWrong.arg(strPath)),
                         qPrintable(run.strErr));
            if (way == QLatin1String("none") || way == QLatin1String("environment"))
                QVERIFY2(run.strErr.contains(Msg::PasswordMissing.arg(strPath)),
                         qPrintable(run.strErr));
            // Never said back, never written out.
            for (const QString& strText : {run.strOut, run.strErr})
                QVERIFY(!strText.contains(QString::fromUtf8(kPassword)));
            QFile target(strTarget);
            if (target.open(QIODevice::ReadOnly))
                QVERIFY(!target.readAll().contains(QByteArray(kPassword)));
        }
        if (way == QLatin1String("keyring"))
            Secrets::Keyring::Remove(strIdentity);
    }

    // A password given as an argument is no switch of the program: refused with its usage.
    void neverAnArgument()
    {
        const QString strPath = MadeWithPassword(QStringLiteral("argument"));
        QVERIFY(!strPath.isEmpty());
        for (const QString& strSwitch :
             {QStringLiteral("--password"), QStringLiteral("--pwd"), QStringLiteral("--key")}) {
            const TestRun::CRun run = TestRun::Run(
                QStringLiteral(SKLADOVKA_PROGRAM),
                {QStringLiteral("--export"),
                 QFileInfo(strPath).absolutePath() + QStringLiteral("/x.csv"),
                 strSwitch + QLatin1Char('=') + QString::fromUtf8(kPassword), strPath});
            QCOMPARE(run.nExit, 2);
        }
        const TestRun::CRun bad =
            TestRun::Run(QStringLiteral(SKLADOVKA_PROGRAM),
                         {QStringLiteral("--export"), QStringLiteral("x.csv"), strPath,
                          QStringLiteral("--password-fd"), QStringLiteral("tri")});
        QCOMPARE(bad.nExit, 2);
        QVERIFY2(bad.strErr.contains(Msg::PasswordFdNotNumber.arg(QStringLiteral("tri"))),
                 qPrintable(bad.strErr));
    }
};

SKLADOVKA_TEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
