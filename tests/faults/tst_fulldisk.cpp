// A full disk: each writing command runs in a child process under a file-size limit
// (RLIMIT_FSIZE, SIGXFSZ ignored), so that a write past it fails as on a full disk. The command
// must fail with the store's message and store nothing of itself; run again in the same process
// once the limit is lifted, it must do all of its work. Save As and a backup leave no partial file.
#include <QtTest>

#include "common/testdb.h"
#include "common/testmain.h"
#include "faults/faultfiles.h"
#include "res/messages.h"
#include "res/resource.h"
#include "store/backup.h"

using FaultFiles::CState;

class TestFullDisk : public QObject
{
    Q_OBJECT

    CState m_before;
    std::map<QString, CState> m_after;

private slots:
    void commandFails_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("target");
        // The limit in bytes; 0 for the file's own size, -1 for half of it.
        QTest::addColumn<qint64>("limit");
        for (const FaultFiles::CWritingCommand& command : FaultFiles::WritingCommands()) {
            // Reopening needs a closed stocktaking, which the trials' file has not; its one
            // transaction is tried on a closed one by tst_inventorystore and tst_closing.
            if (command.nId == ID_REOPEN_STOCKTAKING)
                continue;
            const QByteArray name = command.strName.toUtf8();
            if (command.bRewritesMany) {
                QTest::addRow("%s, no room for the journal", name.constData())
                    << command.strId << false << qint64(8192);
                QTest::addRow("%s, the file may not grow", name.constData())
                    << command.strId << false << qint64(0);
            } else {
                // A command that changes one record in place needs room only for its journal.
                QTest::addRow("%s, no room for the journal", name.constData())
                    << command.strId << false << qint64(1024);
            }
        }
        QTest::addRow("save as, no room for the journal") << QStringLiteral("save-as") << true
                                                         << qint64(8192);
        QTest::addRow("save as, room for half the copy") << QStringLiteral("save-as") << true
                                                        << qint64(-1);
    }

    void commandFails()
    {
        QFETCH(QString, command);
        QFETCH(bool, target);
        QFETCH(qint64, limit);
        QString strError;
        const QString strFolder = TestDb::TempDir() + QStringLiteral("/copies");
        QDir(strFolder).removeRecursively();
        QVERIFY(QDir().mkpath(strFolder));
        const QString strTarget = strFolder + QStringLiteral("/kopia.mdb");
        const QStringList extra =
            target ? QStringList{QStringLiteral("--target"), strTarget} : QStringList();

        // The states before and after the command when nothing stops it.
        QString strPath = FaultFiles::SheetFile(QStringLiteral("full.mdb"));
        if (m_before.empty())
            m_before = FaultFiles::ReadState(strPath, strError);
        const CState before = m_before;
        QVERIFY2(strError.isEmpty(), qPrintable(strError));
        if (m_after.find(command) == m_after.end()) {
            {
                FaultFiles::CChild child(command, strPath, extra);
                QVERIFY(child.WaitReady());
                QVERIFY(child.Finish().contains(QStringLiteral("finished")));
            }
            m_after[command] = FaultFiles::ReadState(target ? strTarget : strPath, strError);
            QVERIFY2(strError.isEmpty(), qPrintable(strError));
        }
        const CState after = m_after[command];
        QVERIFY(target || after != before);
        const qint64 nSize = QFileInfo(FaultFiles::SheetFile(QStringLiteral("full.mdb"))).size();
        const QString strSize = QString::number(limit > 0 ? limit : limit == 0 ? nSize : nSize / 2);

        for (const bool bRetry : {false, true}) {
            strPath = FaultFiles::SheetFile(QStringLiteral("full.mdb"));
            QDir(strFolder).removeRecursively();
            QVERIFY(QDir().mkpath(strFolder));
            QStringList arguments =
                extra + QStringList{QStringLiteral("--file-size-limit"), strSize};
            if (bRetry)
                arguments << QStringLiteral("--retry");
            FaultFiles::CChild child(command, strPath, arguments);
            QVERIFY(child.WaitReady());
            const QStringList lines = child.Finish();
            QCOMPARE(child.process.exitCode(), 0);
            const QList<QStringList> runs = FaultFiles::Messages(lines);
            // A command that rewrites its records where they are (the till's sales fill a
            // column every row has room for) needs no more of the disk than the file has:
            // it does all of it.
            if (limit == 0 && runs.first().size() == 1) {
                QCOMPARE(FaultFiles::ReadState(strPath, strError), after);
                QVERIFY2(strError.isEmpty(), qPrintable(strError));
                continue;
            }
            QCOMPARE(runs.size(), bRetry ? 2 : 1);
            // One message, the store's, and the command ended.
            const QStringList first = runs.first();
            QVERIFY2(first.size() == 2, qPrintable(lines.join(QLatin1Char('\n'))));
            QVERIFY2(first.first().contains(QString(Msg::DiskFull)), qPrintable(first.first()));
            if (target)
                QVERIFY2(first.first().startsWith(Msg::SaveAsFailed.arg(strTarget).left(20)),
                         qPrintable(first.first()));
            if (!bRetry) {
                // Nothing of the command is stored, nor left beside the file.
                QCOMPARE(FaultFiles::ReadState(strPath, strError), before);
                QVERIFY2(strError.isEmpty(), qPrintable(strError));
                QCOMPARE(QDir(strFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                   QDir::Hidden | QDir::System),
                         QStringList());
            } else {
                // The same window goes on working: tried again, the command does all of it.
                QVERIFY2(runs.last().size() == 1, qPrintable(lines.join(QLatin1Char('\n'))));
                QCOMPARE(FaultFiles::ReadState(target ? strTarget : strPath, strError), after);
                QVERIFY2(strError.isEmpty(), qPrintable(strError));
                if (target)
                    QCOMPARE(FaultFiles::ReadState(strPath, strError), before);
            }
        }
    }

    // A backup that finds no room fails without stopping anything and leaves no part of itself:
    // whatever the folder holds is a whole backup of the file as it was.
    void backupLeavesNothing_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("rows");
        QTest::newRow("no room for the backup's first pages") << qint64(8192) << 20000;
        QTest::newRow("room for half the backup") << qint64(-1) << 20000;
        QTest::newRow("a small sheet, room for half the backup") << qint64(-1) << 5;
        QTest::newRow("a small sheet, no room for its first page") << qint64(1024) << 5;
    }

    void backupLeavesNothing()
    {
        QFETCH(qint64, limit);
        QFETCH(int, rows);
        QString strError;
        const QString strPath = rows == 20000
                                    ? FaultFiles::SheetFile(QStringLiteral("full.mdb"))
                                    : FaultFiles::SheetFile(QStringLiteral("male.mdb"), rows);
        if (m_before.empty())
            m_before =
                FaultFiles::ReadState(FaultFiles::SheetFile(QStringLiteral("full.mdb")), strError);
        const CState before = rows == 20000 ? m_before : FaultFiles::ReadState(strPath, strError);
        QVERIFY2(strError.isEmpty(), qPrintable(strError));
        const QString strFolder = CBackups::BesideFolder(strPath);
        QDir(strFolder).removeRecursively();
        const qint64 nSize = limit > 0 ? limit : QFileInfo(strPath).size() / 2;
        QStringList lines;
        {
            FaultFiles::CChild child(QStringLiteral("backup"), strPath,
                                     {QStringLiteral("--file-size-limit"), QString::number(nSize)});
            QVERIFY(child.WaitReady());
            lines = child.Finish();
            QVERIFY(lines.contains(QStringLiteral("finished")));
        }
        QCOMPARE(FaultFiles::ReadState(strPath, strError), before);
        const QStringList backups = CBackups::Files(strPath);
        // The copy in the background fails after the command has gone on: said in Slovak, with
        // the reason, before the run ends.
        if (backups.isEmpty()) {
            const QStringList failed = lines.filter(QStringLiteral("backup-failed "));
            QCOMPARE(failed.size(), 1);
            QVERIFY2(failed.first().contains(QString(Msg::DiskFull)), qPrintable(failed.first()));
            QVERIFY(lines.indexOf(failed.first()) < lines.indexOf(QStringLiteral("finished")));
        }
        const QFileInfoList entries = QDir(strFolder).entryInfoList(
            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const QFileInfo& entry : entries) {
            QVERIFY2(backups.contains(entry.absoluteFilePath()),
                     qPrintable(entry.fileName() + QStringLiteral(" is no backup")));
            QCOMPARE(FaultFiles::ReadState(entry.absoluteFilePath(), strError), before);
        }
    }

    // Every kind of file the window writes, of a small sheet, onto a full disk: the command
    // says so naming the file, the earlier file stays byte for byte and nothing is left beside
    // it. Tried again with room, the file is written whole.
    void outputWholeOrNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("export to CSV") << "export-csv"
                                       << "csv" << QByteArray("\xEF\xBB\xBF") << QByteArray("\r\n");
        QTest::newRow("export to XLSX")
            << "export-xlsx"
            << "xlsx" << QByteArray("PK\x03\x04") << QByteArray("PK\x05\x06");
        QTest::newRow("report to PDF") << "print-pdf"
                                       << "pdf" << QByteArray("%PDF") << QByteArray("%%EOF");
        QTest::newRow("count sheet to PDF") << "count-sheet"
                                            << "pdf" << QByteArray("%PDF") << QByteArray("%%EOF");
        QTest::newRow("chart as PNG") << "chart-png"
                                      << "png" << QByteArray("\x89PNG") << QByteArray("IEND");
        QTest::newRow("chart as PDF") << "chart-pdf"
                                      << "pdf" << QByteArray("%PDF") << QByteArray("%%EOF");
    }

    void outputWholeOrNothing()
    {
        QFETCH(QString, command);
        QFETCH(QString, suffix);
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, tail);
        const QString strPath = FaultFiles::SheetFile(QStringLiteral("male.mdb"), 5);
        const QString strFolder = TestDb::TempDir() + QStringLiteral("/vystupy");
        QDir(strFolder).removeRecursively();
        QVERIFY(QDir().mkpath(strFolder));
        const QString strTarget = strFolder + QStringLiteral("/vystup.") + suffix;
        const QByteArray earlier("the earlier file\n");
        {
            QFile file(strTarget);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(earlier), earlier.size());
        }
        const auto entries = [&] {
            return QDir(strFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                             QDir::Hidden | QDir::System);
        };
        const auto bytes = [&] {
            QFile file(strTarget);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };

        FaultFiles::CChild child(command, strPath,
                                 {QStringLiteral("--target"), strTarget,
                                  QStringLiteral("--file-size-limit"), QStringLiteral("64"),
                                  QStringLiteral("--retry")});
        QVERIFY(child.WaitReady());
        const QStringList lines = child.Finish();
        QCOMPARE(child.process.exitCode(), 0);
        const QList<QStringList> runs = FaultFiles::Messages(lines);
        QVERIFY2(runs.size() == 2, qPrintable(lines.join(QLatin1Char('\n'))));
        const QStringList first = runs.first();
        QVERIFY2(first.size() == 2, qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY2(first.first().contains(QDir::toNativeSeparators(strTarget)),
                 qPrintable(first.first()));
        QVERIFY2(first.first().contains(QStringLiteral("nie je dosť miesta")),
                 qPrintable(first.first()));
        // The second run, with room: no message, and the file whole. The first left the
        // earlier file as it was: the second found nothing of it but the file itself.
        QVERIFY2(runs.last().size() == 1, qPrintable(lines.join(QLatin1Char('\n'))));
        const QByteArray written = bytes();
        QVERIFY2(written.startsWith(head), written.left(16).toHex().constData());
        QVERIFY2(written.right(64).contains(tail), written.right(16).toHex().constData());
        QCOMPARE(entries(), QStringList{QFileInfo(strTarget).fileName()});

        // Without the retry: the earlier file byte for byte, nothing beside it.
        {
            QFile file(strTarget);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(earlier), earlier.size());
        }
        FaultFiles::CChild once(command, strPath,
                                {QStringLiteral("--target"), strTarget,
                                 QStringLiteral("--file-size-limit"), QStringLiteral("64")});
        QVERIFY(once.WaitReady());
        const QStringList onceLines = once.Finish();
        QCOMPARE(FaultFiles::Messages(onceLines).size(), 1);
        QCOMPARE(bytes(), earlier);
        QCOMPARE(entries(), QStringList{QFileInfo(strTarget).fileName()});
    }
};

SKLADOVKA_TEST_GUILESS_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
