// The first-paint report that bench/startup.sh times the start by: nothing without its
// environment variable; with it, one line with the time and the end of the event loop.
#include <cstdio>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <unistd.h>

#include "common/testmain.h"
#include "ui/firstpaint.h"

class TestFirstPaint : public QObject
{
    Q_OBJECT

private slots:
    void nothingWithoutVariable();
    void reportsFirstPaintAndEnds();
};

void TestFirstPaint::nothingWithoutVariable()
{
    qunsetenv("SKLADOVKA_REPORT_FIRST_PAINT");
    QWidget window;
    ReportFirstPaint(&window);
    QVERIFY(window.findChildren<QObject*>().isEmpty());
}

void TestFirstPaint::reportsFirstPaintAndEnds()
{
    qputenv("SKLADOVKA_REPORT_FIRST_PAINT", "1");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString strOut = dir.filePath(QStringLiteral("out.txt"));
    QWidget window;
    window.resize(200, 100);
    ReportFirstPaint(&window);
    // The report's line goes to the file in place of stdout.
    std::fflush(stdout);
    const int nSaved = dup(STDOUT_FILENO);
    QVERIFY(std::freopen(QFile::encodeName(strOut).constData(), "w", stdout));
    window.show();
    // A loop the report does not end ends with 1 after a while.
    QTimer::singleShot(30000, [] { QCoreApplication::exit(1); });
    const int nExit = QCoreApplication::exec();
    std::fflush(stdout);
    dup2(nSaved, STDOUT_FILENO);
    close(nSaved);
    qunsetenv("SKLADOVKA_REPORT_FIRST_PAINT");
    QCOMPARE(nExit, 0);
    QFile file(strOut);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString strText = QString::fromUtf8(file.readAll());
    QVERIFY2(
        QRegularExpression(QStringLiteral("^first-paint \\d{16}\\n$")).match(strText).hasMatch(),
        qPrintable(strText));
}

SKLADOVKA_TEST_MAIN(TestFirstPaint)
#include "tst_firstpaint.moc"
