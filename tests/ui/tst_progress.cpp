// Long commands on real files: the progress dialog says which command runs and offers Cancel;
// Cancel pressed at the first step undoes the whole command (the file's bytes and rows as they
// were, no exported or printed file left), and a command let run stores its work.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

#include "common/filedigest.h"
#include "common/scankeys.h"
#include "common/sheettest.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "res/resource.h"
#include "store/daodatabase.h"
#include "store/skladovkadoc.h"
#include "ui/cdialog.h"
#include "ui/commandtable.h"
#include "ui/mainframe.h"
#include "ui/progresswindow.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

using SheetTest::F;
using UiTest::CMessageRecorder;
using UiTest::CModalHook;

namespace {

constexpr int kRows = 40;
// The EAN code of row 1.
constexpr const char* kCode = "8586000160019";

// The latest stocktaking (2) with kRows goods whose stored values are wrong: a recalculation
// changes every row. Their EAN codes are 8586000160019 + i (not all valid, none needed).
QString File()
{
    // The statements are collected first and run together on the new file, the stocktaking ahead
    // of its rows. Each call gives a fresh file, so no test starts from what an earlier command
    // left behind.
    const QString strPath = TestDb::Create();
    QStringList statements{SheetTest::LatestStocktakingSql()};
    for (int i = 1; i <= kRows; ++i) {
        // Only row 1 carries an EAN code; the other rows get a null string. The 99s are the wrong
        // stored figures that a recalculation replaces. The 4 is the KoniecKs that the scan test
        // expects to find before its scan.
        TestDb::Row row = SheetTest::FigureRow(
            2, i, QStringLiteral("Tovar %1").arg(i), i == 1 ? QString(kCode) : QString(),
            {F(2), 0, F(10), F(99), F(1), F(99), F(4), F(99), F(99), F(99)});
        statements << TestDb::InsertSql(row);
    }
    TestDb::Exec(strPath, statements);
    return strPath;
}

// Puts an import file into the test directory and returns its path, replacing a file of the same
// name. A failed open or a short write ends the program through qFatal, so a command never imports
// a truncated file. The QFile closes on return, before the command reads the path.
QString WriteFile(const QString& strName, const QByteArray& bytes)
{
    const QString strPath = TestDb::TempDir() + QLatin1Char('/') + strName;
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(strPath));
    return strPath;
}

// What the dialog showed at the first report, and the cancel pressed there when asked.
struct CSeen
{
    // Counts every report, while the fields below keep what the first one showed. Zero after a
    // command means the dialog never reported.
    int nReports = 0;
    QString strLabel;
    // Stays empty when the dialog has no button named commandProgressCancel, so the comparison
    // with the expected caption fails.
    QString strCancel;
    bool bModal = false;
};

// Watches the progress dialog for as long as the object lives. It keeps a reference to the CSeen,
// which must therefore outlive it; the tests declare the CSeen outside the block that holds the
// hook and read it after the block closes.
class CProgressHook
{
public:
    CProgressHook(CSeen& seen, bool bCancel)
    {
        // SetHook hands back the hook that was set before, kept here so that the destructor can
        // restore it.
        m_previous = CProgressWindow::SetHook([&seen, bCancel](QProgressDialog* pDialog) {
            // The count goes up before anything else: the first report sees 0 and goes on, the
            // second sees 1 and returns. Because of this, a report raised while the click below is
            // handled can't click again.
            if (seen.nReports++ > 0)
                return;
            if (auto* pLabel = pDialog->findChild<QLabel*>())
                seen.strLabel = pLabel->text();
            auto* pCancel =
                pDialog->findChild<QPushButton*>(QStringLiteral("commandProgressCancel"));
            seen.strCancel = pCancel ? pCancel->text() : QString();
            seen.bModal = pDialog->isModal();
            // The click comes last, after label, caption and modality have been read, so they
            // describe the dialog before it was cancelled.
            if (bCancel && pCancel)
                pCancel->click();
        });
    }
    ~CProgressHook() { CProgressWindow::SetHook(std::move(m_previous)); }

private:
    CProgressWindow::Hook m_previous;
};

enum class Command
{
    Recalculate,
    NewStocktaking,
    DeleteStocktaking,
    ImportGoods,
    ImportTill,
    Export,
    PrintPdf
};

// Runs the command as the window does, its dialogs answered with OK; strOut is the file it
// writes, if any.
void Run(SheetTest::COpenedView& opened, Command command, const QString& strOut)
{
    CSkladovkaView* pView = opened.view.get();
    // Lives until Run returns, so it also answers dialogs that a command opens one after another.
    CModalHook modal([](CDialog* pDlg) { UiTest::Press(pDlg, IDC_OK); });
    switch (command) {
    case Command::Recalculate:
        pView->OnCmdMsg(ID_RECALCULATE, nullptr);
        break;
    case Command::NewStocktaking:
        pView->OnCmdMsg(IDC_NEW_STOCKTAKING, nullptr);
        break;
    case Command::DeleteStocktaking:
        pView->OnCmdMsg(IDC_DELETE_STOCKTAKING, nullptr);
        break;
    case Command::ImportGoods:
        // The answer has to be queued before the command starts, because the command asks for its
        // file name while OnCmdMsg runs.
        UiTest::SetNextFileAnswer(
            WriteFile(QStringLiteral("cennik.csv"), "Názov;Cena\nRum;12,50\nGin;9\nVodka;8\n"));
        pView->OnCmdMsg(ID_IMPORT_GOODS, nullptr);
        break;
    case Command::ImportTill:
        UiTest::SetNextFileAnswer(
            WriteFile(QStringLiteral("pokladna.csv"), "Názov;Množstvo\nTovar 1;3\nTovar 2;4\n"));
        pView->OnCmdMsg(ID_IMPORT_TILL, nullptr);
        break;
    case Command::Export:
        UiTest::SetNextFileAnswer(strOut);
        pView->OnCmdMsg(ID_FILE_EXPORT, nullptr);
        break;
    case Command::PrintPdf: {
        // Printing gets a ready PDF printer instead of going through a menu command, so there is
        // no printer to choose. PrintTo is wrapped in RunCommand here, since this path skips
        // OnCmdMsg.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(strOut);
        RunCommand([&] { pView->PrintTo(&printer); });
        break;
    }
    }
    // Drops an answer the command didn't take, which would otherwise go to the next file question.
    UiTest::ClearFileAnswers();
}

} // namespace

class TestProgress : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests; init() runs again before every data row, so each row starts with
    // a cleared profile.
    void initTestCase() { CProgressWindow::Install(); }
    void init() { UiTest::ClearProfile(); }

    void cancelUndoesTheCommand_data();
    void cancelUndoesTheCommand();
    void cancelSaysSoInTheWindow();
    void scanDuringCommandCountedAfter_data();
    void scanDuringCommandCountedAfter();
};

void TestProgress::cancelUndoesTheCommand_data()
{
    // The command travels as an int and is cast back to the enum in the test, which spares
    // registering the enum as a metatype. An empty "out" marks a command that changes the
    // database; otherwise it names the file to be written.
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("out");

    QTest::newRow("Prepočítať") << int(Command::Recalculate) << "Prepočítať inventúru" << QString();
    QTest::newRow("Nová inventúra")
        << int(Command::NewStocktaking) << "Nová inventúra" << QString();
    QTest::newRow("Vymazať inventúru")
        << int(Command::DeleteStocktaking) << "Vymazať inventúru" << QString();
    QTest::newRow("cenník") << int(Command::ImportGoods) << "Načítať tovar zo súboru" << QString();
    QTest::newRow("pokladňa") << int(Command::ImportTill) << "Načítať predaj z pokladne"
                              << QString();
    QTest::newRow("export xlsx") << int(Command::Export) << "Exportovať"
                                 << "hárok.xlsx";
    QTest::newRow("export csv") << int(Command::Export) << "Exportovať"
                                << "hárok.csv";
    QTest::newRow("PDF") << int(Command::PrintPdf) << "Tlačiť"
                         << "hárok.pdf";
}

void TestProgress::cancelUndoesTheCommand()
{
    QFETCH(int, command);
    QFETCH(QString, name);
    QFETCH(QString, out);
    const QString strOut = out.isEmpty() ? QString() : TestDb::TempDir() + QLatin1Char('/') + out;
    // A file left by an earlier run would make the check that cancelling leaves no file fail.
    if (!strOut.isEmpty())
        QFile::remove(strOut);
    const QString strQuery = QStringLiteral("select * from Harok order by IdSkladovka, IdTovaru");

    // Cancelling comes first, while no output file exists yet; the full run then shows that the
    // same command does store something, so the cancelled half can't pass merely because the
    // command does nothing.
    for (const bool bCancel : {true, false}) {
        const QString strPath = File();
        CMessageRecorder messages(IDYES);
        SheetTest::COpenedView opened(strPath);
        const QVector<QVariantList> rowsBefore = opened.Query(strQuery);
        const QVector<QVariantList> stocktakingsBefore =
            opened.Query(QStringLiteral("select * from Skladovka"));
        // Taken after the view has opened the file, so anything written by opening isn't blamed on
        // the command.
        const QByteArray digestBefore = TestDb::Digest(strPath);

        CSeen seen;
        {
            CProgressHook hook(seen, bCancel);
            Run(opened, Command(command), strOut);
        }
        QVERIFY2(seen.nReports > 0, "no progress reported");
        QCOMPARE(seen.strLabel, name);
        QCOMPARE(seen.strCancel, QStringLiteral("Zrušiť"));
        QVERIFY(seen.bModal);
        // No error and no question beyond the command's own.
        for (const QString& strText : messages.Texts())
            QVERIFY2(strText.startsWith(QStringLiteral("Skutočne")), qPrintable(strText));

        // Commands without an output file are judged by their tables, the others by the file they
        // write.
        const bool bChangesFile = strOut.isEmpty();
        if (bCancel) {
            QCOMPARE(opened.Query(strQuery), rowsBefore);
            QCOMPARE(opened.Query(QStringLiteral("select * from Skladovka")), stocktakingsBefore);
            QCOMPARE(TestDb::Digest(strPath), digestBefore);
            if (!strOut.isEmpty())
                QVERIFY2(!QFileInfo::exists(strOut), qPrintable(strOut));
            // Nothing half-written beside it either.
            if (!strOut.isEmpty())
                QCOMPARE(QDir(QFileInfo(strOut).path())
                             .entryList({QFileInfo(strOut).completeBaseName() + QLatin1Char('*')},
                                        QDir::Files | QDir::Hidden),
                         QStringList());
        } else if (bChangesFile) {
            // A difference in either table is enough, since the commands don't all touch the same
            // one.
            QVERIFY(opened.Query(strQuery) != rowsBefore ||
                    opened.Query(QStringLiteral("select * from Skladovka")) != stocktakingsBefore);
        } else {
            // QFileInfo gives size 0 for a missing file too, so this catches both no file and an
            // empty one.
            QVERIFY2(QFileInfo(strOut).size() > 0, qPrintable(strOut));
            // Needed by the next rows as well: a remaining hárok.xlsx would match the "hárok*"
            // pattern when the csv export is cancelled.
            QFile::remove(strOut);
        }
    }
}

// On the real window, a cancelled command says so in the status bar, and the window goes on.
void TestProgress::cancelSaysSoInTheWindow()
{
    const QString strPath = File();
    CMessageRecorder messages(IDOK);
    UiTest::CAppWindow window({strPath});
    QVERIFY(window.Initialized());
    const QByteArray digestBefore = TestDb::Digest(strPath);
    CSeen seen;
    {
        CProgressHook hook(seen, true);
        window.Command(ID_RECALCULATE);
    }
    QCOMPARE(seen.strLabel, QStringLiteral("Prepočítať inventúru"));
    // The cancellation is reported in the status bar alone; a message box would be counted here.
    QCOMPARE(messages.Count(), 0);
    QCOMPARE(window.Frame()->statusBar()->currentMessage(),
             QStringLiteral("Prepočítať inventúru: zrušené, nič sa nezmenilo."));
    QCOMPARE(TestDb::Digest(strPath), digestBefore);
    // The next command runs whole.
    CSeen again;
    {
        CProgressHook hook(again, false);
        window.Command(ID_RECALCULATE);
    }
    QVERIFY(again.nReports > 0);
    QCOMPARE(window.Doc()->m_bOpen, true);
    QVERIFY(TestDb::Digest(strPath) != digestBefore);
}

// A scan typed while a command's dialog shows neither reaches the window in the middle of the
// command nor is lost: it is counted once the command has ended, cancelled or not.
void TestProgress::scanDuringCommandCountedAfter_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("cancelled") << true;
    QTest::newRow("let run") << false;
}

void TestProgress::scanDuringCommandCountedAfter()
{
    QFETCH(bool, cancel);
    const QString strPath = File();
    CMessageRecorder messages(IDOK);
    // QFAIL inside the lambda records the failure but returns only from the lambda, so the test
    // itself carries on.
    CModalHook modal([](CDialog*) { QFAIL("no dialog opens for a scan"); });
    UiTest::CAppWindow window({strPath});
    QVERIFY(window.Initialized());
    window.Frame()->show();
    window.Frame()->activateWindow();
    // The scan arrives as typed keys, so the window must be active and the list focused before the
    // command starts.
    QVERIFY(QTest::qWaitForWindowActive(window.Frame()));
    window.View()->m_listRows->setFocus();
    window.Command(ID_SCAN_COUNTING);
    QVERIFY(window.View()->m_bScanCounting);
    const QString strEnd = QStringLiteral("select KoniecKs from Harok where IdSkladovka=2 and "
                                          "IdTovaru=1");
    // The starting count set by File(). If the query finds no row, value(0) yields an empty value
    // that converts to 0, and the comparison fails without reading out of range.
    QCOMPARE(TestDb::Query(window.Doc()->m_database, strEnd).value(0).value(0).toFloat(), 4.0f);

    bool bTyped = false;
    float endDuring = 0;
    {
        // The lambda refers to locals of this test, so the previous hook must be put back before
        // the function ends; no check that could return early stands in between.
        CProgressWindow::Hook previous = CProgressWindow::SetHook([&](QProgressDialog* pDialog) {
            if (bTyped)
                return;
            // Set before typing, so a further report raised while the keys are handled doesn't
            // type the code twice.
            bTyped = true;
            UiTest::TypeAsScanner(QString::fromLatin1(kCode) + QLatin1Char('\r'));
            // Only stored here and compared after the command, because a QCOMPARE in the lambda
            // would leave just the lambda.
            endDuring = TestDb::Query(window.Doc()->m_database, strEnd).value(0).value(0).toFloat();
            if (cancel)
                pDialog->findChild<QPushButton*>(QStringLiteral("commandProgressCancel"))->click();
        });
        window.Command(ID_RECALCULATE);
        CProgressWindow::SetHook(std::move(previous));
    }
    QVERIFY(bTyped);
    // Still 4 while the dialog showed: the scan had not been counted in the middle of the command.
    QCOMPARE(endDuring, 4.0f);
    // QTRY_COMPARE keeps the event loop running while it waits, which lets the held-back scan be
    // handled. Both data rows expect 4 + 1 = 5: a cancelled recalculation restores the 4, a
    // finished one leaves this count alone, and a scan counted twice would give 6.
    QTRY_COMPARE(TestDb::Query(window.Doc()->m_database, strEnd).value(0).value(0).toFloat(), 5.0f);
    QCOMPARE(messages.Count(), 0);
}

SKLADOVKA_TEST_MAIN(TestProgress)
#include "tst_progress.moc"
