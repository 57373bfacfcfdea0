// Scanning into the rows list: a code typed and ended with Enter marks its row and opens its
// quantities, or, counting with the scanner, adds to the row's end at once; unknown codes,
// counter rows, older stocktakings, "N*code", and keys that are no scan. Then the command in the
// window: its check mark, toolbar button, key, enable rule and the status bar.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "common/scankeys.h"
#include "common/sheettest.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "res/resource.h"
#include "sheet/figures.h"
#include "sheet/sheetcolumns.h"
#include "sheet/sheetmodel.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/cdialog.h"
#include "res/messages.h"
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
    void burstsWithTheFocusAnywhere();
    void takenBackToTheStart();
    void unknownCodesAfterwards();
    void refusedOnABackup();
    void typeAheadOnPlaces();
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
    QCOMPARE(status.last().first().toString(), QStringLiteral("Borovička: koniec 3"));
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
                                                "type='index' and name='HarokSheetEan'"))
                 .isEmpty());
    TestDb::Exec(path, {QStringLiteral("DROP INDEX HarokSheetEan")});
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
             QStringLiteral("Borovička: koniec 2"));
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

namespace {

// The names and ends of the latest sheet in key order, as the file holds them.
QVector<QVariantList> NamesAndEnds(const QString& path)
{
    return TestDb::Query(path, QStringLiteral("select NazovTovaru, ean, KoniecKs from Harok "
                                              "where IdSkladovka=2 order by IdTovaru"));
}

// The same through the window's own connection, which holds the file.
QVector<QVariantList> NamesAndEnds(CSkladovkaView* pView)
{
    QVector<QVariantList> rows;
    for (const CSheetRow& row : pView->Store().SheetRows(2))
        rows.push_back({row.strNazov, row.strEan, double(row.koniecKs)});
    return rows;
}

QVariantList EndsOf(const QVector<QVariantList>& rows)
{
    QVariantList ends;
    for (const QVariantList& row : rows)
        ends << F(row.at(2).toDouble());
    return ends;
}

using Codes = std::vector<std::pair<QString, float>>;

} // namespace

// Counting on the real window: scans end with Return, a line feed or the keypad's Enter,
// counted, refused and unknown ones mixed, the focus on each widget of the window that takes
// it, and on an open menu. Every scan is counted or listed, none types anything anywhere.
void TestScan::burstsWithTheFocusAnywhere()
{
    const QString path = File();
    CMessageRecorder recorder;
    CModalHook modal([](CDialog*) { QFAIL("no dialog opens between scans"); });
    UiTest::CAppWindow window({path});
    QVERIFY(window.Initialized());
    CMainFrame* pFrame = window.Frame();
    CSkladovkaView* pView = window.View();
    pFrame->show();
    pFrame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(pFrame));
    QTest::keyClick(pFrame, Qt::Key_K, Qt::ControlModifier);
    QVERIFY(pView->m_bScanCounting);
    const QVector<QVariantList> before = NamesAndEnds(pView);

    // Where the keys may go in the window.
    QList<QWidget*> targets;
    for (QWidget* pWidget : pFrame->findChildren<QWidget*>()) {
        if (pWidget->isVisible() && pWidget->isEnabled() && pWidget->focusPolicy() != Qt::NoFocus &&
            !pWidget->focusProxy() && pWidget->isWindow() == false)
            targets << pWidget;
    }
    QVERIFY(targets.contains(pView->m_comboStocktakings));
    QVERIFY(targets.contains(pView->m_listRows));
    QVERIFY(targets.contains(pView->m_listUnknownCodes));
    // The stocktaking buttons take no focus from the keyboard: the combo and the two lists.
    QVERIFY2(targets.size() >= 3, "the combo and the two lists take the focus");
    targets << nullptr; // the menu "Úpravy" open

    // One round: what each scan adds to the ends in key order; the counter row refuses.
    const QStringList scans{Borovicka + "\r",       PivoCode + "\n",     "3*" + ColaCode + "^",
                            CounterCode + "\n",     Unknown + "\r",      Unknown + "\n",
                            "-1*" + ColaCode + "\r", "2,5*" + Borovicka + "\n"};
    QVariantList ends = EndsOf(before);
    const auto add = [&ends](int nRow, double value) {
        const double now = ends.at(nRow) == E ? 0 : ends.at(nRow).toDouble();
        ends[nRow] = F(now + value);
    };
    float unknownCount = 0;
    const int nLatest = pView->m_comboStocktakings->count() - 1;
    for (QWidget* pTarget : std::as_const(targets)) {
        const QString strWhere =
            pTarget ? QString::fromLatin1(pTarget->metaObject()->className()) + " " +
                          pTarget->objectName()
                    : QStringLiteral("menu");
        for (const QString& strScan : scans) {
            QMenu* pMenu = nullptr;
            if (pTarget) {
                pTarget->setFocus();
                QVERIFY2(pTarget->hasFocus(), qPrintable(strWhere));
            } else {
                pMenu = pFrame->menuBar()->actions().at(1)->menu();
                pMenu->popup(pFrame->geometry().center());
                QTRY_VERIFY(QApplication::activePopupWidget() == pMenu);
            }
            UiTest::TypeAsScanner(strScan);
            QVERIFY2(!pView->m_pScanCatcher->IsHolding(), qPrintable(strWhere));
            if (pMenu) {
                QVERIFY2(pMenu->isVisible(), "the scan chose no menu item");
                pMenu->close();
            }
            // The notice names the goods and its end, or why nothing was counted.
            const bool bCounter = strScan.startsWith(CounterCode);
            QCOMPARE(pView->IsScanNoticeRefusal(), bCounter);
            if (bCounter)
                QVERIFY(pView->ScanNotice().contains(QStringLiteral("Čapované pivo")));
        }
        add(0, 1 + 2.5);
        add(1, 1);
        add(4, 3 - 1);
        unknownCount += 2;
        QCOMPARE(EndsOf(NamesAndEnds(pView)), ends);
        QCOMPARE(pView->UnknownCodes(), (Codes{{Unknown, unknownCount}}));
        QCOMPARE(pView->ScanNotice(), QStringLiteral("Borovička: koniec %1")
                                          .arg(FormatFigure(ends.at(0).toDouble())));
        QCOMPARE(pFrame->m_wndStatusBar->currentMessage(), pView->ScanNotice());
        // Nothing typed anywhere: the stocktaking shown, every name and code as it was.
        QCOMPARE(pView->m_comboStocktakings->currentIndex(), nLatest);
        const QVector<QVariantList> now = NamesAndEnds(pView);
        for (int i = 0; i < now.size(); ++i) {
            QCOMPARE(now.at(i).at(0), before.at(i).at(0));
            QCOMPARE(now.at(i).at(1), before.at(i).at(1));
        }
        QVERIFY2(recorder.Texts().isEmpty(), qPrintable(recorder.Texts().join(QLatin1Char('\n'))));
    }
    QCOMPARE(modal.Count(), 0);

    // The older stocktaking shown: refused, with the focus on the combo that shows it.
    pView->m_comboStocktakings->setCurrentIndex(0);
    emit pView->m_comboStocktakings->activated(0);
    pView->m_comboStocktakings->setFocus();
    UiTest::TypeAsScanner(Borovicka + "\r" + Unknown + "\n");
    QVERIFY(pView->IsScanNoticeRefusal());
    QCOMPARE(pView->ScanNotice(), Msg::ScanLatestOnly.arg(Unknown));
    QCOMPARE(pView->m_comboStocktakings->currentIndex(), 0);
    QCOMPARE(EndsOf(NamesAndEnds(pView)), ends);
    QCOMPARE(pView->UnknownCodes(), (Codes{{Unknown, unknownCount}}));
    QVERIFY(recorder.Texts().isEmpty());
    pFrame->close();
}

// Ctrl+Z takes the scans of this counting back, the last first, down to its first: an end not
// filled in before is not filled in again, an unknown code leaves the list.
void TestScan::takenBackToTheStart()
{
    const QString path = File();
    CMessageRecorder recorder;
    UiTest::CAppWindow window({path});
    QVERIFY(window.Initialized());
    CMainFrame* pFrame = window.Frame();
    CSkladovkaView* pView = window.View();
    pFrame->show();
    pFrame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(pFrame));
    const QVariantList start = EndsOf(NamesAndEnds(pView));
    window.Command(ID_SCAN_COUNTING);
    QAction* pUndo = window.Action(ID_EDIT_UNDO);
    QVERIFY(pUndo);
    window.UpdateCommands();
    QVERIFY(!pUndo->isEnabled());

    const QStringList scans{Borovicka + "\r", Unknown + "\n",       "2*" + ColaCode + "\r",
                            CounterCode + "\r", "-1*" + ColaCode + "\n", Borovicka + "\r",
                            Unknown + "\r",   "-1*" + PivoCode + "\r"};
    QList<QVariantList> endsAfter;
    QList<Codes> codesAfter;
    for (const QString& strScan : scans) {
        UiTest::TypeAsScanner(strScan);
        if (pView->IsScanNoticeRefusal())
            continue; // the counter row: nothing to take back
        endsAfter << EndsOf(NamesAndEnds(pView));
        codesAfter << pView->UnknownCodes();
    }
    QCOMPARE(endsAfter.last(), (QVariantList{F(2), F(1), E, F(1200), F(2.5)}));
    QCOMPARE(codesAfter.last(), (Codes{{Unknown, 2.0f}}));
    window.UpdateCommands();
    QVERIFY(pUndo->isEnabled());
    for (int i = int(endsAfter.size()) - 2; i >= -1; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!pView->IsScanNoticeRefusal());
        QVERIFY(pView->ScanNotice().startsWith(QStringLiteral("Sken vrátený.")));
        QCOMPARE(EndsOf(NamesAndEnds(pView)), i >= 0 ? endsAfter.at(i) : start);
        QCOMPARE(pView->UnknownCodes(), i >= 0 ? codesAfter.at(i) : Codes());
    }
    window.UpdateCommands();
    QVERIFY(!pUndo->isEnabled());
    window.Command(ID_EDIT_UNDO);
    QVERIFY(pView->IsScanNoticeRefusal());
    QCOMPARE(pView->ScanNotice(), QString(Msg::NoScanToUndo));
    QCOMPARE(EndsOf(NamesAndEnds(pView)), start);
    QVERIFY(recorder.Texts().isEmpty());
    pFrame->close();
}

// After the counting each unknown code is added as new goods with what was scanned as its end,
// or given to goods without a code (a price list without codes gets them so).
void TestScan::unknownCodesAfterwards()
{
    const QString path = File();
    TestDb::Exec(path, {TestDb::InsertSql(SheetTest::FigureRow(
                           2, 60, QStringLiteral("Rum bez kódu"), QString(),
                           {F(15), 0, F(4), E, E, E, E})),
                        QStringLiteral("UPDATE Harok SET jednotka='fľ.', porcia=0.04 WHERE "
                                       "IdTovaru=60")});
    const QString strOther = QStringLiteral("8593807234208");
    COpened opened(path);
    CSkladovkaView* pView = opened.view.get();
    pView->OnScanCounting();
    CMessageRecorder recorder;
    for (const QString& strScan : {Unknown + "\r", strOther + "\n", "2*" + Unknown + "\r"})
        UiTest::TypeAsScanner(strScan);
    QCOMPARE(pView->UnknownCodes(), (Codes{{Unknown, 3.0f}, {strOther, 1.0f}}));
    QVERIFY(pView->m_scanPanel->isVisible());
    QVERIFY(pView->m_listRows->geometry().right() < pView->m_scanPanel->geometry().left());

    // Priradiť kód: the marked row has a code of its own, then the one without.
    pView->m_listUnknownCodes->setCurrentItem(pView->m_listUnknownCodes->topLevelItem(1));
    pView->MarkItem(0);
    QVERIFY(!pView->m_buttonAssignCode->isEnabled());
    pView->OnAssignUnknownCode();
    QVERIFY(pView->IsScanNoticeRefusal());
    pView->MarkItem(5);
    QVERIFY(pView->m_buttonAssignCode->isEnabled());
    pView->m_buttonAssignCode->click();
    QCOMPARE(opened.Query(QStringLiteral("select ean, KoniecKs, KoniecCena from Harok where "
                                         "IdTovaru=60 and IdSkladovka=2"))
                 .first(),
             (QVariantList{strOther, F(1), F(15)}));
    // The goods keep their unit and the till's portion.
    QCOMPARE(opened.Query(QStringLiteral("select jednotka, porcia from Harok where IdTovaru=60 "
                                         "and IdSkladovka=2"))
                 .first(),
             (QVariantList{QStringLiteral("fľ."), F(0.04)}));
    QCOMPARE(pView->ScanNotice(), Msg::CodeAssigned.arg(strOther, QStringLiteral("Rum bez kódu"),
                                                        QStringLiteral("1"), QStringLiteral("fľ.")));
    QCOMPARE(pView->UnknownCodes(), (Codes{{Unknown, 3.0f}}));
    // Now it is known: the next scan of it counts in its row.
    UiTest::TypeAsScanner(strOther + "\r");
    QCOMPARE(opened.Value(QStringLiteral("select KoniecKs from Harok where IdTovaru=60 and "
                                         "IdSkladovka=2")),
             QVariant(2.0));

    // Added as new goods: the add dialog with the code in it, the count as the end.
    QString strShown;
    CModalHook modal([&](CDialog* pDlg) {
        strShown = UiTest::EditText(pDlg, IDC_EAN);
        UiTest::Type(pDlg, IDC_NAZOV, QStringLiteral("Nový tovar"));
        UiTest::PressOk(pDlg);
    });
    pView->MarkItem(1);
    pView->m_listUnknownCodes->setFocus();
    pView->m_listUnknownCodes->setCurrentItem(pView->m_listUnknownCodes->topLevelItem(0));
    QTest::keyClick(pView->m_listUnknownCodes, Qt::Key_Return);
    QCOMPARE(modal.Count(), 1);
    QCOMPARE(strShown, Unknown);
    QCOMPARE(opened.Query(QStringLiteral("select NazovTovaru, KoniecKs from Harok where ean='%1'")
                              .arg(Unknown))
                 .first(),
             (QVariantList{QStringLiteral("Nový tovar"), F(3)}));
    QVERIFY(pView->UnknownCodes().empty());
    QVERIFY(recorder.Texts().isEmpty());
    // The new goods sit after the marked row, and the list shows them with their end.
    QCOMPARE(pView->m_listRows->GetItemText(2, ColumnOf(&CSheetRow::strNazov)),
             QStringLiteral("Nový tovar"));
    QCOMPARE(pView->m_listRows->GetItemText(2, ColumnOf(&CSheetRow::koniecKs)),
             QStringLiteral("3"));
    // Counting off with no code left to deal with: the panel goes.
    pView->OnScanCounting();
    QVERIFY(!pView->m_scanPanel->isVisible());
}

// A backup on show is only looked at: a scan counts nothing in it, and says so.
void TestScan::refusedOnABackup()
{
    const QString path = File();
    COpened opened(path);
    CSkladovkaView* pView = opened.view.get();
    pView->OnScanCounting();
    const QString strBackup = QFileInfo(path).dir().filePath(QStringLiteral("zaloha.mdb"));
    QVERIFY(QFile::copy(path, strBackup));
    CMessageRecorder recorder;
    QVERIFY(opened.doc.OpenBackupView(strBackup));
    QVERIFY(opened.doc.IsBackupView());
    pView->m_listRows->setFocus();
    UiTest::TypeAsScanner(Borovicka + "\r" + Unknown + "\n");
    QVERIFY(pView->IsScanNoticeRefusal());
    QCOMPARE(pView->ScanNotice(), Msg::ScanBackupView.arg(Unknown));
    QVERIFY(pView->UnknownCodes().empty());
    QVERIFY(recorder.Texts().isEmpty());
    opened.doc.OnCloseDocument();
    for (const QString& strFile : {path, strBackup})
        QCOMPARE(EndsOf(NamesAndEnds(strFile)), (QVariantList{E, F(2), E, F(1200), F(1.5)}));
}

// The rows list's type-ahead over the "#" column finds the place typed as a look at every row
// would, without one: from the start, the next row, wrapping or not.
void TestScan::typeAheadOnPlaces()
{
    CSheetModel sheet;
    std::vector<CSheetRow> rows(1234);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].nId = int(i) + 1;
        rows[i].nIdTovaru = int(i) + 1;
        rows[i].strNazov = QStringLiteral("Tovar %1").arg(i);
    }
    sheet.SetRows(rows);
    const int nCol = 0; // "#"
    for (const char* szText :
         {"1", "3", "12", "123", "1234", "12345", "99", "0", "01", "5", "124", "2", "1235"}) {
        const QString strText = QString::fromLatin1(szText);
        for (int nFrom : {0, 1, 2, 11, 122, 500, 1000, 1233}) {
            for (const Qt::MatchFlags flags :
                 {Qt::MatchStartsWith | Qt::MatchWrap, Qt::MatchFlags(Qt::MatchStartsWith)}) {
                const QModelIndex start = sheet.index(nFrom, nCol);
                const QModelIndexList fast = sheet.match(start, Qt::DisplayRole, strText, 1, flags);
                const QModelIndexList slow =
                    sheet.QAbstractTableModel::match(start, Qt::DisplayRole, strText, 1, flags);
                QVERIFY2(fast == slow,
                         qPrintable(QStringLiteral("%1 from %2").arg(strText).arg(nFrom)));
            }
        }
    }
}

SKLADOVKA_TEST_MAIN(TestScan)
#include "tst_scan.moc"
