// Scanning into the rows list: a code typed and ended with Enter marks its row and opens its
// quantities, or, counting with the scanner, adds to the row's end at once; unknown codes,
// counter rows, older stocktakings, "N*code", and keys that are no scan. Then the command in the
// window: its check mark, toolbar button, key, enable rule and the status bar.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "common/sheettest.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "res/resource.h"
#include "sheet/sheetcolumns.h"
#include "sheet/sheetmodel.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/cdialog.h"
#include "ui/mainframe.h"
#include "ui/scancatcher.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

using SheetTest::E;
using SheetTest::F;
using UiTest::CMessageRecorder;
using UiTest::CModalHook;

namespace {

const QString Borovicka = QStringLiteral("8586000160019");
const QString PivoCode = QStringLiteral("8594001010012"); // two rows carry it
const QString CounterCode = QStringLiteral("8594001010029");
const QString ColaCode = QStringLiteral("5449000000996");
const QString Unknown = QStringLiteral("4006381333931");

// The latest sheet (stocktaking 2) in key order; the rows are stored from the last key to the
// first, so that the first row of a code by key is not the first by Id. Stocktaking 1 holds one
// row with the code of the first.
QString File()
{
    const QString path = TestDb::Create();
    const QList<TestDb::Row> rows{
        SheetTest::FigureRow(2, 10, QStringLiteral("Borovička"), Borovicka,
                             {F(12.5), 0, F(10), E, F(5), E, E}),
        SheetTest::FigureRow(2, 20, QStringLiteral("Pivo"), PivoCode,
                             {F(1.2), 0, F(24), E, F(0), E, F(2)}),
        SheetTest::FigureRow(2, 30, QStringLiteral("Pivo svetlé"), PivoCode,
                             {F(1.1), 0, F(12), E, E, E, E}),
        SheetTest::FigureRow(2, 40, QStringLiteral("Čapované pivo"), CounterCode,
                             {F(2), 1, F(1000), E, E, E, F(1200)}),
        SheetTest::FigureRow(2, 50, QStringLiteral("Cola"), ColaCode,
                             {F(1.5), 0, F(6), E, F(0), E, F(1.5)}),
    };
    QStringList statements{SheetTest::LatestStocktakingSql()};
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        statements << TestDb::InsertSql(*it);
    statements << TestDb::InsertSql(
        SheetTest::FigureRow(1, 10, QStringLiteral("Borovička"), Borovicka, {F(12.5), 0, F(3)}));
    TestDb::Exec(path, statements);
    return path;
}

struct COpened : SheetTest::COpenedView
{
    explicit COpened(const QString& strPath) : COpenedView(strPath, QSize(900, 300))
    {
        view->activateWindow();
        // The list keeps the focus between scans: the window has it to give.
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        view->m_listRows->setFocus();
    }
    // The end quantities of the latest sheet in key order.
    QVariantList Ends()
    {
        QVariantList ends;
        for (const QVariantList& row :
             Query(QStringLiteral("select KoniecKs from Harok where IdSkladovka=2 order by "
                                  "IdTovaru")))
            ends << F(row.first().toDouble());
        return ends;
    }
    CSCListCtrl* List() const { return view->m_listRows; }
};

// Types strKeys into the list as a scanner does, then Enter.
void Scan(CSCListCtrl* pList, const QString& strKeys, bool bEnter = true)
{
    QTest::keyClicks(pList, strKeys);
    if (bEnter)
        QTest::keyClick(pList, Qt::Key_Return);
}

} // namespace

class TestScan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia)); }
    void scan_data();
    void scan();
    void countingFollowsRow();
    void countingKeepsTotalsOfList();
    void scanText_data();
    void scanText();
    void lineFeedEndsScan();
    void editedCodeIsScanned();
    void fileWithoutEanIndex();
    void commandInWindow();
};

void TestScan::scan_data()
{
    QTest::addColumn<bool>("counting");
    QTest::addColumn<bool>("older"); // the older stocktaking displayed
    QTest::addColumn<int>("markBefore");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<int>("answer"); // to the question about an unknown code
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("dialog");    // the template that opened, or 0
    QTest::addColumn<QString>("shown"); // the dialog's name label, or the add dialog's EAN field
    QTest::addColumn<int>("markAfter");
    QTest::addColumn<QVariantList>("ends"); // of the latest sheet, in key order

    const QVariantList stored{E, F(2), E, F(1200), F(1.5)};
    const QString latestOnly = QStringLiteral("Upravovať môžete iba poslednú inventúru.");
    const QString ask = QStringLiteral("Tovar s kódom EAN %1 v hárku nie je. Pridať ho?");

    QTest::newRow("found: its quantities open")
        << false << false << 4 << Borovicka << true << 0 << QStringList() << IDD_MNOZSTVO
        << "Borovička" << 0 << stored;
    QTest::newRow("found twice: the first by key")
        << false << false << 0 << PivoCode << true << 0 << QStringList() << IDD_MNOZSTVO << "Pivo"
        << 1 << stored;
    QTest::newRow("found twice, counting: the first by key")
        << true << false << 0 << PivoCode << true << 0 << QStringList() << 0 << QString() << 1
        << QVariantList{E, F(3), E, F(1200), F(1.5)};
    QTest::newRow("unknown, Yes: added after the marked row")
        << false << false << 1 << Unknown << true << int(IDYES) << QStringList{ask.arg(Unknown)}
        << IDD_POLOZKA << Unknown << 2 << QVariantList{E, F(2), F(0), E, F(1200), F(1.5)};
    QTest::newRow("unknown, counting: listed, no box")
        << true << false << 1 << Unknown << true << 0 << QStringList() << 0 << QString() << 1
        << stored;
    QTest::newRow("unknown, No") << false << false << 1 << Unknown << true << int(IDNO)
                                 << QStringList{ask.arg(Unknown)} << 0 << QString() << 1 << stored;
    QTest::newRow("counter row: refused beside the list")
        << true << false << 0 << CounterCode << true << 0 << QStringList() << 0 << QString() << 3
        << stored;
    QTest::newRow("older stocktaking: marked, refused beside the list")
        << true << true << -1 << Borovicka << true << 0 << QStringList() << 0 << QString() << 0
        << stored;
    QTest::newRow("older stocktaking, unknown code: refused beside the list")
        << true << true << -1 << Unknown << true << 0 << QStringList() << 0 << QString() << 0
        << stored;
    QTest::newRow("older stocktaking, not counting: marked, refused")
        << false << true << -1 << Borovicka << true << 0 << QStringList{latestOnly} << 0
        << QString() << 0 << stored;
    QTest::newRow("N*code with a comma")
        << true << false << 0 << "2,5*" + ColaCode << true << 0 << QStringList() << 0 << QString()
        << 4 << QVariantList{E, F(2), E, F(1200), F(4)};
    QTest::newRow("N*code without counting: its quantities open")
        << false << false << 0 << "6*" + ColaCode << true << 0 << QStringList() << IDD_MNOZSTVO
        << "Cola" << 4 << stored;
    QTest::newRow("7 digits: Enter on the marked row")
        << true << false << 2 << Borovicka.left(7) << true << 0 << QStringList() << IDD_MNOZSTVO
        << "Pivo svetlé" << 2 << stored;
    QTest::newRow("15 digits: Enter on the marked row")
        << true << false << 2 << Borovicka + "00" << true << 0 << QStringList() << IDD_MNOZSTVO
        << "Pivo svetlé" << 2 << stored;
    QTest::newRow("digits without Enter") << true << false << 2 << Borovicka << false << 0
                                          << QStringList() << 0 << QString() << 2 << stored;
    QTest::newRow("a digit without Enter: the list's type-ahead")
        << true << false << 0 << "3" << false << 0 << QStringList() << 0 << QString() << 2
        << stored;
    QTest::newRow("a code cut by another key")
        << true << false << 4 << "858600" + QString(QChar(u'a')) + "0160019" << true << 0
        << QStringList() << IDD_MNOZSTVO << "Cola" << 4 << stored;
    QTest::newRow("Enter alone") << true << false << 4 << QString() << true << 0 << QStringList()
                                 << IDD_MNOZSTVO << "Cola" << 4 << stored;
}

void TestScan::scan()
{
    QFETCH(bool, counting);
    QFETCH(bool, older);
    QFETCH(int, markBefore);
    QFETCH(QString, keys);
    QFETCH(bool, enter);
    QFETCH(int, answer);
    QFETCH(QStringList, messages);
    QFETCH(int, dialog);
    QFETCH(QString, shown);
    QFETCH(int, markAfter);
    QFETCH(QVariantList, ends);

    COpened opened(File());
    CSkladovkaView* pView = opened.view.get();
    const QString olderSql = QStringLiteral("select KoniecKs from Harok where IdSkladovka=1");
    const QVariant olderEnd = opened.Value(olderSql);
    pView->m_bScanCounting = counting;
    if (older) {
        pView->m_comboStocktakings->setCurrentIndex(0);
        pView->OnSelectStocktaking();
    }
    if (markBefore >= 0)
        pView->MarkItem(markBefore);
    CMessageRecorder recorder(answer);
    QString strShown;
    CModalHook modal([&](CDialog* pDlg) {
        if (pDlg->TemplateId() == IDD_POLOZKA) {
            strShown = UiTest::EditText(pDlg, IDC_EAN);
            UiTest::Type(pDlg, IDC_NAZOV, QStringLiteral("Nový tovar"));
            UiTest::PressOk(pDlg);
        } else {
            strShown = pDlg->Item<QLabel>(IDC_NAZOV_STATIC)->text();
            UiTest::PressCancel(pDlg);
        }
    });
    Scan(opened.List(), keys, enter);
    // Digits held back as a possible scan reach the list once no key follows.
    QTRY_VERIFY(!pView->m_pScanCatcher->IsHolding());

    QCOMPARE(recorder.Texts(), messages);
    // Counting, what no box says the notice beside the list does.
    const QString strRow = QString::fromLatin1(QTest::currentDataTag());
    if (strRow.contains(QLatin1String("beside the list"))) {
        QVERIFY(pView->IsScanNoticeRefusal());
        QVERIFY2(pView->ScanNotice().contains(older ? QStringLiteral("poslednej inventúre")
                                                    : QStringLiteral("stav počítadla")),
                 qPrintable(pView->ScanNotice()));
    }
    if (strRow.contains(QLatin1String("listed"))) {
        QVERIFY(!pView->IsScanNoticeRefusal());
        QCOMPARE(pView->UnknownCodes(), (std::vector<std::pair<QString, float>>{{Unknown, 1.0f}}));
        QCOMPARE(pView->ScanNotice(),
                 QStringLiteral("Kód %1 v hárku nie je: v zozname Neznáme kódy 1×.").arg(Unknown));
    } else {
        QVERIFY(pView->UnknownCodes().empty());
    }
    QCOMPARE(modal.Count(), dialog ? 1 : 0);
    if (dialog) {
        QCOMPARE(modal.LastTemplate(), dialog);
        QCOMPARE(strShown, shown);
    }
    if (!messages.isEmpty() && answer)
        QCOMPARE(recorder.LastType() & MB_DEFBUTTON2, 0u); // Yes is the default
    QCOMPARE(opened.List()->GetSelectionMark(), markAfter);
    QVERIFY(opened.List()->selectionModel()->isRowSelected(markAfter, QModelIndex()));
    QCOMPARE(opened.Ends(), ends);
    if (dialog == IDD_POLOZKA) {
        QCOMPARE(opened.List()->GetItemText(markAfter, ColumnOf(&CSheetRow::strNazov)),
                 QStringLiteral("Nový tovar"));
        QCOMPARE(opened.List()->GetItemText(markAfter, ColumnOf(&CSheetRow::strEan)), Unknown);
    }
    // The older sheet is never changed.
    QCOMPARE(opened.Value(olderSql), olderEnd);
}

void TestScan::countingFollowsRow()
{
    COpened opened(File());
    CSkladovkaView* pView = opened.view.get();
    pView->m_bScanCounting = true;
    pView->MarkItem(4);
    QSignalSpy status(pView, &CSkladovkaView::statusText);
    CMessageRecorder recorder;
    CModalHook modal([](CDialog*) { QFAIL("a counting scan opens no dialog"); });
    for (int i = 0; i < 3; ++i)
        Scan(opened.List(), Borovicka);
    QCOMPARE(modal.Count(), 0);
    QVERIFY(recorder.Texts().isEmpty());
    QCOMPARE(opened.List()->GetSelectionMark(), 0);
    QVERIFY(opened.List()->hasFocus());
    // End 3 from "not filled in", and the values that follow from it: sold 10 + 5 - 3.
    QCOMPARE(opened
                 .Query(QStringLiteral("select KoniecKs, StartCena, PrijemCena, KoniecCena, "
                                       "PredaneKs, PredaneCena from Harok where IdTovaru=10 "
                                       "and IdSkladovka=2"))
                 .first(),
             (QVariantList{F(3), F(125), F(62.5), F(37.5), F(12), F(150)}));
    QCOMPARE(opened.List()->GetItemText(0, ColumnOf(&CSheetRow::koniecKs)), QStringLiteral("3"));
    QCOMPARE(opened.List()->GetItemText(0, ColumnOf(&CSheetRow::koniecCena)),
             QStringLiteral("37,50"));
    QCOMPARE(status.count(), 3);
    QCOMPARE(status.last().first().toString(), QStringLiteral("Borovička: koniec 3 ks./l."));
}

void TestScan::countingKeepsTotalsOfList()
{
    COpened opened(File());
    CSkladovkaView* pView = opened.view.get();
    pView->m_bScanCounting = true;
    CMessageRecorder recorder;
    for (const QString& strKeys :
         {Borovicka, PivoCode, "3*" + ColaCode, Borovicka, "0,5*" + PivoCode})
        Scan(opened.List(), strKeys);
    QVERIFY(recorder.Texts().isEmpty());
    QCOMPARE(opened.Ends(), (QVariantList{F(2), F(3.5), E, F(1200), F(4.5)}));
    QStringList totals;
    for (int nCol = 0; nCol < pView->m_listTotals->header()->count(); ++nCol)
        totals << pView->m_listTotals->GetItemText(0, nCol);
    QStringList rowTexts;
    for (int nCol = 0; nCol < pView->m_listTotals->header()->count(); ++nCol)
        rowTexts << opened.List()->GetItemText(1, nCol);
    // The totals and lines the scans left are those of the sheet read whole again.
    pView->LoadSheet(-1);
    for (int nCol = 0; nCol < pView->m_listTotals->header()->count(); ++nCol) {
        QCOMPARE(totals.at(nCol), pView->m_listTotals->GetItemText(0, nCol));
        QCOMPARE(rowTexts.at(nCol), opened.List()->GetItemText(1, nCol));
    }
}

void TestScan::scanText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("scan");
    QTest::newRow("8 digits") << "12345670" << true;
    QTest::newRow("14 digits") << "12345678901231" << true;
    QTest::newRow("7 digits") << "1234567" << false;
    QTest::newRow("15 digits") << "123456789012312" << false;
    QTest::newRow("count") << "12*12345670" << true;
    QTest::newRow("count with a comma") << "1,25*12345670" << true;
    QTest::newRow("count with a point") << "1.25*12345670" << false;
    QTest::newRow("count without digits") << "*12345670" << false;
    QTest::newRow("two stars") << "2*3*12345670" << false;
    QTest::newRow("comma in the code") << "1234,5670" << false;
    QTest::newRow("letters") << "1234567a" << false;
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("١٢٣٤٥٦٧٨") << false;
    QTest::newRow("nothing") << "" << false;
}

void TestScan::scanText()
{
    QFETCH(QString, text);
    QFETCH(bool, scan);
    QCOMPARE(CSCListCtrl::IsScanText(text), scan);
}

// A scanner set to end its codes with a line feed: that ends a scan, and does nothing else.
void TestScan::lineFeedEndsScan()
{
    COpened opened(File());
    opened.view->m_bScanCounting = true;
    CMessageRecorder recorder;
    CModalHook modal([](CDialog*) { QFAIL("a line feed opens no dialog"); });
    const auto lineFeed = [&] {
        QKeyEvent press(QEvent::KeyPress, 0x0a, Qt::NoModifier, QStringLiteral("\n"));
        QApplication::sendEvent(opened.List(), &press);
    };
    Scan(opened.List(), ColaCode, false);
    lineFeed();
    lineFeed();
    QTest::keyClicks(opened.List(), Borovicka.left(7));
    lineFeed();
    QVERIFY(recorder.Texts().isEmpty());
    QCOMPARE(opened.Ends(), (QVariantList{E, F(2), E, F(1200), F(2.5)}));
}

// A code changed after the codes were looked up once: the new one is found, the old one not.
void TestScan::editedCodeIsScanned()
{
    COpened opened(File());
    CSkladovkaView* pView = opened.view.get();
    pView->m_bScanCounting = true;
    CMessageRecorder recorder;
    Scan(opened.List(), ColaCode);
    // The first row's code becomes one that sorts after every other.
    const QString strNew = QStringLiteral("9999999999994");
    const int nRowId = int(opened.List()->GetItemData(0));
    pView->m_pSet->Database()->Execute(
        QStringLiteral("update Harok set ean='%1' where Id=%2").arg(strNew).arg(nRowId));
    pView->LoadSheet(nRowId);
    Scan(opened.List(), strNew);
    QVERIFY(recorder.Texts().isEmpty());
    Scan(opened.List(), Borovicka);
    QVERIFY(recorder.Texts().isEmpty());
    QCOMPARE(pView->UnknownCodes(), (std::vector<std::pair<QString, float>>{{Borovicka, 1.0f}}));
    QCOMPARE(opened.Ends(), (QVariantList{F(1), F(2), E, F(1200), F(2.5)}));
}

void TestScan::fileWithoutEanIndex()
{
    const QString path = File();
    QVERIFY(!TestDb::Query(path, QStringLiteral("select name from sqlite_master where "
                                                "type='index' and name='HarokEan'"))
                 .isEmpty());
    TestDb::Exec(path, {QStringLiteral("DROP INDEX HarokEan")});
    COpened opened(path);
    opened.view->m_bScanCounting = true;
    CMessageRecorder recorder;
    Scan(opened.List(), PivoCode);
    Scan(opened.List(), ColaCode);
    QVERIFY(recorder.Texts().isEmpty());
    QCOMPARE(opened.Ends(), (QVariantList{E, F(3), E, F(1200), F(2.5)}));
}

void TestScan::commandInWindow()
{
    const QString path = File();
    CMessageRecorder recorder;
    UiTest::CAppWindow window({path});
    QVERIFY(window.Initialized());
    CSkladovkaView* pView = window.View();
    QAction* pAction = window.Action(ID_SCAN_COUNTING);
    QVERIFY(pAction);
    QCOMPARE(pAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
    QVERIFY(window.Frame()->m_wndToolBar->actions().contains(pAction));
    window.UpdateCommands();
    QVERIFY(pAction->isEnabled());
    QVERIFY(pAction->isCheckable());
    QVERIFY(!pAction->isChecked());

    window.Frame()->show();
    window.Frame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.Frame()));
    pView->MarkItem(2);
    QTest::keyClick(window.Frame(), Qt::Key_K, Qt::ControlModifier);
    QVERIFY(pView->m_bScanCounting);
    QVERIFY(pAction->isChecked());
    QVERIFY(pView->m_listRows->hasFocus());
    Scan(pView->m_listRows, Borovicka);
    Scan(pView->m_listRows, Borovicka);
    QCOMPARE(window.Frame()->m_wndStatusBar->currentMessage(),
             QStringLiteral("Borovička: koniec 2 ks./l."));
    QVERIFY(pView->m_listRows->hasFocus());
    QVERIFY(recorder.Texts().isEmpty());

    // An older stocktaking: the command is greyed, its check mark stays.
    pView->m_comboStocktakings->setCurrentIndex(0);
    emit pView->m_comboStocktakings->activated(0);
    window.UpdateCommands();
    QVERIFY(!pAction->isEnabled());
    QVERIFY(pAction->isChecked());

    // Back on the latest: off again from the menu item.
    pView->m_comboStocktakings->setCurrentIndex(1);
    emit pView->m_comboStocktakings->activated(1);
    window.Command(ID_SCAN_COUNTING);
    QVERIFY(!pView->m_bScanCounting);
    QVERIFY(!pAction->isChecked());
    window.Frame()->close();
    QCOMPARE(TestDb::Query(path, QStringLiteral("select KoniecKs from Harok where IdTovaru=10 "
                                                "and IdSkladovka=2"))
                 .first()
                 .first()
                 .toFloat(),
             2.0f);
}

SKLADOVKA_TEST_MAIN(TestScan)
#include "tst_scan.moc"
