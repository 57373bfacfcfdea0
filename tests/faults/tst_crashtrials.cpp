// Crash trials: a child process runs one command that writes many records on a 20,000-row file
// and is killed with SIGKILL at a random moment of it. After each kill the file must open, pass
// PRAGMA integrity_check and hold each stocktaking wholly as before the command or wholly as
// after it; what a killed restore left beside the file is gone once the file is opened again. The
// moments are drawn from the measured duration of an uninterrupted run, so a slow (sanitizer) build
// is cut as often midway as a fast one. SKLADOVKA_CRASH_TRIALS sets the number of trials per
// command (10), SKLADOVKA_CRASH_SEED the seed (printed either way). SKLADOVKA_CRASH_SHARD "k/n"
// runs every n-th case from the k-th only, so that n processes share the cases (ctest runs four).
#include <QtTest>

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include "common/testdb.h"
#include "common/testmain.h"
#include "faults/faultfiles.h"
#include "store/backup.h"

using FaultFiles::CState;

// Where a command's work goes: into the file itself, into a copy (Save As), into a backup
// beside the file, or into the file from another one (restore).
enum Output
{
    InPlace,
    Copy,
    Backup,
    Restore
};

class TestCrashTrials : public QObject
{
    Q_OBJECT

    quint32 m_nSeed = 0;
    int m_nTrials = 10;
    int m_nShard = 0;
    int m_nShards = 1;
    int m_nCase = 0; // the cases run so far, in the order of the data rows

    // Whether this process runs the current case (SKLADOVKA_CRASH_SHARD).
    bool Mine() { return m_nCase++ % m_nShards == m_nShard; }

private slots:
    void initTestCase()
    {
        bool bOk = false;
        m_nSeed = qEnvironmentVariable("SKLADOVKA_CRASH_SEED").toUInt(&bOk);
        if (!bOk)
            m_nSeed = QRandomGenerator::system()->generate();
        const int nTrials = qEnvironmentVariableIntValue("SKLADOVKA_CRASH_TRIALS", &bOk);
        if (bOk && nTrials > 0)
            m_nTrials = nTrials;
        const QString strShard = qEnvironmentVariable("SKLADOVKA_CRASH_SHARD");
        if (!strShard.isEmpty()) {
            const QStringList parts = strShard.split(QLatin1Char('/'));
            bool bShard = false, bShards = false;
            const int nShard = parts.size() == 2 ? parts.at(0).toInt(&bShard) : 0;
            const int nShards = parts.size() == 2 ? parts.at(1).toInt(&bShards) : 0;
            QVERIFY2(bShard && bShards && nShard >= 1 && nShard <= nShards,
                     qPrintable(QStringLiteral("SKLADOVKA_CRASH_SHARD is k/n: ") + strShard));
            m_nShard = nShard - 1;
            m_nShards = nShards;
        }
        qInfo("seed %u (SKLADOVKA_CRASH_SEED), %d trials per command, cases %d of every %d",
              m_nSeed, m_nTrials, m_nShard + 1, m_nShards);
    }

    void killedMidway_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("output");
        // Every command of the window that rewrites many records in place.
        for (const FaultFiles::CWritingCommand& command : FaultFiles::WritingCommands()) {
            if (command.bRewritesMany)
                QTest::addRow("%s", qPrintable(command.strName)) << command.strId << int(InPlace);
        }
        QTest::newRow("save as") << "save-as" << int(Copy);
        QTest::newRow("backup") << "backup" << int(Backup);
        QTest::newRow("restore") << "restore" << int(Restore);
    }

    void killedMidway()
    {
        if (!Mine())
            QSKIP("another shard runs this case");
        QFETCH(QString, command);
        QFETCH(int, output);
        const bool target = output == Copy;
        QString strError;
        // The copy Save As writes, or the file a restore takes its content from.
        const QString strTarget = output == Restore
                                      ? FaultFiles::SheetFile(QStringLiteral("zaloha.mdb"), 19999)
                                      : TestDb::TempDir() + QStringLiteral("/kopia.mdb");
        const QStringList extra = target || output == Restore
                                      ? QStringList{QStringLiteral("--target"), strTarget}
                                      : QStringList();

        // The states before and after, and how long the command takes when left alone.
        const QString strPath = FaultFiles::SheetFile(QStringLiteral("trial.mdb"));
        const CState before = FaultFiles::ReadState(strPath, strError);
        QVERIFY2(strError.isEmpty(), qPrintable(strError));
        const QString strBackups = CBackups::BesideFolder(strPath);
        QDir(strBackups).removeRecursively();
        if (target)
            QFile::remove(strTarget);
        qint64 nDuration = 0;
        {
            FaultFiles::CChild child(command, strPath, extra);
            QVERIFY(child.WaitReady());
            QElapsedTimer timer;
            timer.start();
            const QStringList lines = child.Finish();
            nDuration = timer.nsecsElapsed() / 1000;
            QCOMPARE(child.process.exitCode(), 0);
            QVERIFY2(lines.contains(QStringLiteral("finished")), qPrintable(lines.join('\n')));
        }
        const CState after = FaultFiles::ReadState(target ? strTarget : strPath, strError);
        QVERIFY2(strError.isEmpty(), qPrintable(strError));
        if (target)
            QCOMPARE(FaultFiles::ReadState(strPath, strError), before);
        if (output == Backup) {
            QCOMPARE(after, before);
            const QStringList backups = CBackups::Files(strPath);
            QVERIFY(!backups.isEmpty());
            QCOMPARE(FaultFiles::ReadState(backups.constFirst(), strError), before);
        } else {
            QVERIFY(target || after != before);
        }
        if (output == Restore)
            QCOMPARE(after, FaultFiles::ReadState(strTarget, strError));

        // Each command its own moments from the one seed; qHash would differ between runs.
        QRandomGenerator random(m_nSeed ^ quint32(qChecksum(command.toLatin1())) << 16);
        int nBefore = 0, nAfter = 0, nLate = 0, nLeftovers = 0;
        for (int nTrial = 0; nTrial < m_nTrials; ++nTrial) {
            FaultFiles::SheetFile(QStringLiteral("trial.mdb"));
            QDir(strBackups).removeRecursively();
            if (target)
                QFile::remove(strTarget);
            const qint64 nDelay = qint64(random.bounded(quint64(nDuration) + 1));
            bool bExited = false;
            {
                FaultFiles::CChild child(command, strPath, extra);
                QVERIFY(child.WaitReady());
                QThread::usleep(unsigned(nDelay));
                bExited = child.process.state() == QProcess::NotRunning ||
                          child.process.waitForFinished(0);
                child.Kill();
            }
            const QString strWhere = QStringLiteral("%1, trial %2, killed %3 µs after the start")
                                         .arg(command)
                                         .arg(nTrial)
                                         .arg(nDelay);
            // A restore or a re-keying cut short may leave its copy beside the file; the next
            // opening of the file (reading its state opens it as the program does) removes it.
            const QFileInfo file(strPath);
            QStringList leftovers;
            for (const char* suffix : {".obnova", ".heslo"})
                leftovers << file.absoluteDir().filePath(QLatin1Char('.') + file.fileName() +
                                                         QLatin1String(suffix));
            for (const QString& strLeftover : leftovers)
                nLeftovers += QFile::exists(strLeftover) ? 1 : 0;
            const CState source = FaultFiles::ReadState(strPath, strError);
            QVERIFY2(strError.isEmpty(), qPrintable(strWhere + QStringLiteral(": ") + strError));
            for (const QString& strLeftover : leftovers)
                QVERIFY2(!QFile::exists(strLeftover), qPrintable(strWhere));
            CState now = source;
            bool bDone = false;
            if (target) {
                // The file itself is only read; the copy is missing or whole.
                QVERIFY2(source == before, qPrintable(strWhere));
                bDone = QFile::exists(strTarget);
                if (bDone)
                    now = FaultFiles::ReadState(strTarget, strError);
                QVERIFY2(strError.isEmpty(),
                         qPrintable(strWhere + QStringLiteral(": ") + strError));
            } else if (output == Backup) {
                // The file itself is only read; each backup there is whole and as before.
                const QStringList backups = CBackups::Files(strPath);
                bDone = !backups.isEmpty();
                for (const QString& strBackup : backups) {
                    QVERIFY2(FaultFiles::ReadState(strBackup, strError) == before,
                             qPrintable(strWhere + QStringLiteral(": backup ") + strBackup +
                                        QStringLiteral(" is not the file as it was ") + strError));
                }
            } else {
                bDone = now == after;
                // A command's backup copied in the background while it wrote, killed at any
                // moment: each backup there is whole and holds the file as before the command.
                for (const QString& strBackup : CBackups::Files(strPath)) {
                    QVERIFY2(FaultFiles::ReadState(strBackup, strError) == before,
                             qPrintable(strWhere + QStringLiteral(": backup ") + strBackup +
                                        QStringLiteral(" is not the file as it was ") + strError));
                }
            }
            const QStringList mixed = FaultFiles::Mixed(now, before, after);
            QVERIFY2(mixed.isEmpty(), qPrintable(strWhere +
                                                 QStringLiteral(": stocktakings neither before nor "
                                                                "after: ") +
                                                 mixed.join(QStringLiteral(", "))));
            // One command is all or nothing over the whole file, too.
            QVERIFY2(now == before || now == after,
                     qPrintable(strWhere + QStringLiteral(": stocktakings from both states")));
            if (bExited)
                ++nLate;
            else if (bDone)
                ++nAfter;
            else
                ++nBefore;
        }
        qInfo("%s: %d trials over %lld µs: %d killed before the command was stored, %d after, %d "
              "after "
              "the child had ended",
              qPrintable(command), m_nTrials, nDuration, nBefore, nAfter, nLate);
        if (nLeftovers > 0)
            qInfo("%s: %d trials left the restore's or re-keying's copy, removed at the next "
                  "opening",
                  qPrintable(command), nLeftovers);
    }

    // A file written whole or not at all, killed midway (a sheet of 2,000 rows, so that each
    // trial's second, whole run stays short in a slow build): the target is the earlier file or
    // the whole new one, and the next run of the same writer leaves nothing but the target (no
    // temporary file of the killed one). A backup killed midway: the next one leaves only
    // whole backups.
    void outputKilledMidway_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("export to CSV") << "export-csv"
                                       << "csv" << QByteArray("\r\n");
        QTest::newRow("export to XLSX") << "export-xlsx"
                                        << "xlsx" << QByteArray("PK\x05\x06");
        QTest::newRow("report to PDF") << "print-pdf"
                                       << "pdf" << QByteArray("%%EOF");
        QTest::newRow("backup") << "backup" << QString() << QByteArray();
    }

    void outputKilledMidway()
    {
        if (!Mine())
            QSKIP("another shard runs this case");
        QFETCH(QString, command);
        QFETCH(QString, suffix);
        QFETCH(QByteArray, tail);
        const bool bBackup = suffix.isEmpty();
        const QString strFolder = TestDb::TempDir() + QStringLiteral("/vystupy");
        const QString strTarget = strFolder + QStringLiteral("/vystup.") + suffix;
        const QByteArray earlier("the earlier file\n");
        const QString strPath = FaultFiles::SheetFile(QStringLiteral("vystupy.mdb"), 2000);
        const QString strBackups = CBackups::BesideFolder(strPath);
        const QStringList extra =
            bBackup ? QStringList() : QStringList{QStringLiteral("--target"), strTarget};
        const auto reset = [&] {
            QDir(strFolder).removeRecursively();
            QDir().mkpath(strFolder);
            QDir(strBackups).removeRecursively();
            if (!bBackup) {
                QFile file(strTarget);
                if (file.open(QIODevice::WriteOnly))
                    file.write(earlier);
            }
        };
        const auto bytes = [&] {
            QFile file(strTarget);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        // Whatever is left: the target, whole or as it was, or whole backups only.
        const auto entries = [&] {
            return QDir(bBackup ? strBackups : strFolder)
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        };
        const auto run = [&](bool bKill, qint64 nDelay) {
            FaultFiles::CChild child(command, strPath, extra);
            if (!child.WaitReady())
                return QStringList();
            if (!bKill)
                return child.Finish();
            QThread::usleep(unsigned(nDelay));
            child.Kill();
            return QStringList();
        };

        reset();
        QElapsedTimer timer;
        timer.start();
        const QStringList lines = run(false, 0);
        const qint64 nDuration = timer.nsecsElapsed() / 1000;
        QVERIFY2(lines.contains(QStringLiteral("finished")), qPrintable(lines.join('\n')));
        QVERIFY(bBackup || bytes().right(64).contains(tail));

        QRandomGenerator random(m_nSeed ^ quint32(qChecksum(command.toLatin1())) << 16);
        int nLeft = 0;
        for (int nTrial = 0; nTrial < m_nTrials; ++nTrial) {
            reset();
            const qint64 nDelay = qint64(random.bounded(quint64(nDuration) + 1));
            run(true, nDelay);
            const QString strWhere = QStringLiteral("%1, trial %2, killed %3 µs after the start")
                                         .arg(command)
                                         .arg(nTrial)
                                         .arg(nDelay);
            if (bBackup) {
                const QStringList backups = CBackups::Files(strPath);
                nLeft += int(entries().size() > backups.size());
            } else {
                const QByteArray now = bytes();
                QVERIFY2(now == earlier || now.right(64).contains(tail), qPrintable(strWhere));
                nLeft += int(entries().size() > 1);
            }
            // The next run cleans up after the killed one.
            const QStringList again = run(false, 0);
            QVERIFY2(again.contains(QStringLiteral("finished")), qPrintable(strWhere));
            if (bBackup) {
                const QStringList backups = CBackups::Files(strPath);
                QStringList names;
                for (const QString& strBackup : backups)
                    names << QFileInfo(strBackup).fileName();
                names.sort();
                QStringList found = entries();
                found.sort();
                QVERIFY2(found == names, qPrintable(strWhere + QStringLiteral(": ") +
                                                    found.join(QStringLiteral(", "))));
            } else {
                QVERIFY2(entries() == QStringList{QFileInfo(strTarget).fileName()},
                         qPrintable(strWhere + QStringLiteral(": ") +
                                    entries().join(QStringLiteral(", "))));
                QVERIFY2(bytes().right(64).contains(tail), qPrintable(strWhere));
            }
        }
        qInfo("%s: %d trials over %lld µs, %d left a temporary file for the next run",
              qPrintable(command), m_nTrials, nDuration, nLeft);
    }
};

SKLADOVKA_TEST_GUILESS_MAIN(TestCrashTrials)
#include "tst_crashtrials.moc"
