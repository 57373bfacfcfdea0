// The main view on real database files: its lists and columns, the first fill, the placement
// of the lists, the Enter key, the command table with its enable rules, the home page, and
// what it shows when no database is open.
#include <memory>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QUrl>

#include "common/columnorder.h"
#include "common/sheettest.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "res/resource.h"
#include "sheet/figures.h"
#include "sheet/sheetcolumns.h"
#include "store/cmdui.h"
#include "store/daodatabase.h"
#include "store/skladovkadoc.h"
#include "ui/cdialog.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

using SheetTest::F;
using UiTest::CMessageRecorder;
using UiTest::CModalHook;

using ColumnOrder::ByField;

namespace {

// Compared whole against the recorded message, so the space before the line break counts too.
const QString NoDatabase = QStringLiteral(
    "Nemáte otvorený žiadny databázový súbor. \nNajprv otvorte súbor inventúry v menu "
    "Databáza/Otvoriť... !");

// A file with stocktakings 1 and 2; stocktaking 2 has nRows rows.
QString File(const QString& strName, int nRows, const QString& strCurrency = "EUR")
{
    const QString strPath = TestDb::Create(strName);
    // The insert names no id. It relies on the new file already holding stocktaking 1, so that
    // this one becomes number 2, the id the rows below are given.
    QStringList statements{
        QStringLiteral("INSERT INTO Skladovka (Datum, mena) VALUES ('2027-01-05 00:00:00', "
                       "'%1')")
            .arg(strCurrency)};
    // Row i gets values that tests can work out: for nRows = 2 the goods ids are 10 and 20, the
    // names end in 1 and 2, and the sold amounts 1 and 2 add up to the total 3 that secondFile
    // expects. cutNameShowsAsToolTip finds the second row by its id 20.
    for (int i = 0; i < nRows; ++i) {
        TestDb::Row row;
        row.idSkladovka = 2;
        row.idTovaru = (i + 1) * 10;
        row.nazov = QStringLiteral("%1 tovar %2").arg(strName).arg(i + 1);
        row.cenaJ = F(i + 1);
        row.predaneCena = F(i + 1);
        statements << TestDb::InsertSql(row);
    }
    // The stocktaking stands first in the list and its rows follow, so no row is inserted before
    // the stocktaking it belongs to.
    TestDb::Exec(strPath, statements);
    return strPath;
}

// A document and its view without the main window, driven by the same calls as in the program. The
// default constructor opens no file and leaves OnInitialUpdate to the test; the one with a path
// does both through Open.
struct CView
{
    CView()
    {
        view = std::make_unique<CSkladovkaView>(&doc);
        // The starting column widths add up to 835 pixels, so at this size the rows list (995
        // wide, see layout) shows them without scrolling sideways. Tests that need scrolling make
        // the view narrower.
        view->resize(1000, 500);
        view->show();
    }
    explicit CView(const QString& strPath) : CView() { Open(strPath); }
    ~CView()
    {
        // The view goes first because it points at the document and its record set; closing the
        // document before that would leave it with pointers to what is gone.
        view.reset();
        doc.OnCloseDocument();
    }
    // What the framework does when the user opens a file.
    void Open(const QString& strPath)
    {
        // The path is set only after a successful opening. OnInitialUpdate runs in either case, so
        // a view without an open file gets its first update as well.
        if (doc.OnOpenDocument(strPath))
            doc.SetPathName(strPath, true);
        view->OnInitialUpdate();
    }
    // A command id with a CCmdUI asks for the state, while a null pointer in its place runs the
    // command. False has two meanings here: the view has no entry for the command, or its rule
    // disabled it.
    bool Enabled(int nID)
    {
        CCmdUI cmdUI(nID);
        if (!view->OnCmdMsg(nID, &cmdUI))
            return false;
        return cmdUI.m_bEnabled;
    }
    // Reads what the list displays, not the database, and finds the name column through ColumnOf,
    // so the result does not depend on the column order.
    QStringList Names() const
    {
        QStringList names;
        for (int i = 0; i < view->m_listRows->GetItemCount(); ++i)
            names << view->m_listRows->GetItemText(i, ColumnOf(&CSheetRow::strNazov));
        return names;
    }
    // Controls are found by object name, "ctl" followed by the resource id. The result is null
    // when no child has both that name and the type T.
    template <class T> T* Control(int nID) const
    {
        return view->findChild<T*>(QStringLiteral("ctl%1").arg(nID));
    }
    // Declared before the view, so it is built earlier and destroyed later than the view that
    // points at it.
    CSkladovkaDoc doc;
    std::unique_ptr<CSkladovkaView> view;
};

QStringList Titles(CListCtrl* pList)
{
    QStringList titles;
    for (int i = 0; i < pList->model()->columnCount(); ++i)
        titles << pList->model()->headerData(i, Qt::Horizontal).toString();
    return titles;
}

// Sizes are read by logical index, the same index the model uses for its columns, so they line up
// with Titles.
QList<int> Widths(CListCtrl* pList)
{
    QList<int> widths;
    for (int i = 0; i < pList->header()->count(); ++i)
        widths << pList->header()->sectionSize(i);
    return widths;
}

} // namespace

// Receives the addresses the view hands to the desktop instead of a browser.
class CUrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // QDesktopServices calls this by the name given to setUrlHandler, so it has to stay a slot
    // called "open" that takes one QUrl.
    void open(const QUrl& url) { urls << url; }
};

// Qt Test runs the private slots as test functions, apart from initTestCase, which runs once
// before them, and the slots ending in _data, which supply the rows for the test of the same name.
// A test with such rows starts anew for each row and so builds a new file and view.
class TestView : public QObject
{
    Q_OBJECT

private slots:
    // Makes every QLocale built without an explicit language Slovak, so that formatted text does
    // not depend on the machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia)); }

    void columns()
    {
        CView v(File("a.mdb", 1));
        // The lists show the column table in its order: its titles and widths.
        QStringList titles;
        QStringList totalsTitles;
        QList<int> widths;
        // The expected lists come from the column table itself, so this half of the test proves
        // only that the controls follow the table. The literal lists below check the table's
        // content.
        for (int nCol = 0; nCol < SheetColumnCount(); ++nCol) {
            titles << QString::fromUtf8(SheetColumn(nCol).title);
            totalsTitles << QString::fromUtf8(SheetColumn(nCol).totalsTitle);
            widths << SheetColumn(nCol).nWidth;
        }
        QCOMPARE(Titles(v.view->m_listRows), titles);
        QCOMPARE(Titles(v.view->m_listTotals), totalsTitles);
        QCOMPARE(Widths(v.view->m_listRows), widths);
        QCOMPARE(Widths(v.view->m_listTotals), widths);
        // What each column is called and how wide it starts, wherever the table puts it.
        QCOMPARE(ByField(titles),
                 (QStringList{"#", "Tovar", "Kód EAN", "Cena za j.", "Štart ks./l.", "Štart cena",
                              "Príjem ks./l.", "Príjem cena", "Koniec ks./l.", "Koniec cena",
                              "Predané cena"}));
        // ByField puts a list from table order into field order, so these literals stay valid when
        // columns are moved in the table.
        QCOMPARE(ByField(totalsTitles),
                 (QStringList{"", "Tovar", "...", "...", "...", "Štart cena", "Stav p. cena",
                              "Príjem cena", "...", "Koniec cena", "Predané cena"}));
        QCOMPARE(ByField(widths), (QList<int>{20, 120, 100, 70, 70, 70, 80, 75, 75, 75, 80}));
        // A disabled widget takes no mouse or keyboard input. With the scroll bars off as well,
        // the totals list moves only by following the rows list, which totalsFollowColumns checks.
        QVERIFY(!v.view->m_listTotals->isEnabled());
        QCOMPARE(v.view->m_listTotals->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(v.view->m_listTotals->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // Object names as the form template gives them.
        for (int nID : {IDC_STOCKTAKINGS, IDC_NEW_STOCKTAKING, IDC_DELETE_STOCKTAKING,
                        IDC_EDIT_DATE, IDC_ROWS, IDC_TOTALS, IDC_CURRENCY})
            QVERIFY2(v.Control<QWidget>(nID), qPrintable(QString::number(nID)));
    }

    // Opening another file empties both lists and shows the latest stocktaking of the new
    // file, with one set of columns.
    void secondFile()
    {
        // Row count, currency and names all differ from those of the second file, so anything left
        // over from this one shows up in the comparisons below.
        CView v(File("a.mdb", 3, "CZK"));
        QCOMPARE(v.Names().size(), 3);
        // Index 2 does not exist in the second file, which has two rows. A mark kept across the
        // opening would point past the end of the list.
        v.view->m_listRows->SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED,
                                         LVIS_SELECTED | LVIS_FOCUSED);
        v.view->m_listRows->SetSelectionMark(2);
        v.Open(File("b.mdb", 2, "SKK"));
        // Open runs OnInitialUpdate a second time on the same view; columns inserted again would
        // double this count.
        QCOMPARE(v.view->m_listRows->model()->columnCount(), SheetColumnCount());
        QCOMPARE(v.view->m_listTotals->model()->columnCount(), SheetColumnCount());
        QCOMPARE(v.Names(), (QStringList{"b.mdb tovar 1", "b.mdb tovar 2"}));
        // Filling a list that has rows marks the first one without a click.
        QCOMPARE(v.view->m_listRows->GetSelectionMark(), 0);
        QCOMPARE(v.view->m_comboStocktakings->count(), 2);
        QCOMPARE(v.view->m_nCurrentId, 2);
        QCOMPARE(v.view->m_staticCurrency->text(), QStringLiteral("SKK"));
        QCOMPARE(v.view->m_listTotals->GetItemCount(), 1);
        // The sold amounts of the two rows, 1 + 2. The three rows of the first file would have
        // given 6.
        QCOMPARE(v.view->m_listTotals->GetItemText(0, ColumnOf(CSheetColumn::Total::Sold)),
                 QStringLiteral("3"));
        // The document holds the record set and the view keeps only a pointer to it, so the
        // pointer has to change with each newly opened file.
        QCOMPARE(v.view->m_pSet, v.doc.m_pRecordset.get());
    }

    void enableRules_data()
    {
        QTest::addColumn<int>("nRows"); // -1: no database open
        QTest::addColumn<QList<int>>("enabled");
        QTest::addColumn<QList<int>>("disabled");
        // Enabled does not mean there is something to work on: without a database the three
        // stocktaking buttons can be pressed but do nothing, as withoutDatabase shows.
        const QList<int> always{ID_HOME_PAGE,          ID_FILE_PRINT,       ID_FILE_PRINT_DIRECT,
                                ID_FILE_PRINT_PREVIEW, IDC_NEW_STOCKTAKING, IDC_DELETE_STOCKTAKING,
                                IDC_EDIT_DATE};
        const QList<int> database{ID_ADD_ITEM, ID_RECALCULATE, ID_SEARCH_ITEM, ID_CURRENCY,
                                  ID_SHOP_INFO};
        // These need a marked row. An empty sheet has none, while a sheet with rows has its first
        // row marked from the start, so the "rows" case needs no click.
        const QList<int> mark{ID_EDIT_ITEM, ID_DELETE_ITEM, ID_QUANTITIES};
        QTest::newRow("no database") << -1 << always << database + mark;
        QTest::newRow("empty sheet") << 0 << always + database << mark;
        QTest::newRow("rows") << 2 << always + database + mark << QList<int>{};
    }

    void enableRules()
    {
        QFETCH(int, nRows);
        QFETCH(QList<int>, enabled);
        QFETCH(QList<int>, disabled);
        // Asking for a command's state must stay silent, since the frame asks often. The count at
        // the end of the test checks that.
        CMessageRecorder messages;
        CView v;
        if (nRows >= 0)
            v.Open(File("a.mdb", nRows));
        else
            v.view->OnInitialUpdate();
        for (int nID : enabled)
            QVERIFY2(v.Enabled(nID), qPrintable(QString::number(nID)));
        for (int nID : disabled)
            QVERIFY2(!v.Enabled(nID), qPrintable(QString::number(nID)));
        // Commands the view has no entry for are left to the frame.
        CCmdUI other(ID_FILE_OPEN);
        QVERIFY(!v.view->OnCmdMsg(ID_FILE_OPEN, &other));
        // The same answer when the command is run instead of queried: false tells the caller that
        // nobody here handled it.
        QVERIFY(!v.view->OnCmdMsg(ID_FILE_OPEN, nullptr));
        QCOMPARE(messages.Count(), 0);
    }

    // The real window: the frame asks the view's rules.
    void enableRulesInWindow()
    {
        CMessageRecorder messages;
        {
            // The inner block destroys this window before the second one is made, so the two are
            // never alive together.
            UiTest::CAppWindow window;
            QVERIFY(window.Initialized());
            // The actions take their state from the view's rules at this call, so it has to come
            // before the checks on them.
            window.UpdateCommands();
            QVERIFY(!window.Action(ID_ADD_ITEM)->isEnabled());
            QVERIFY(!window.Action(ID_QUANTITIES)->isEnabled());
            QVERIFY(window.Action(ID_FILE_PRINT)->isEnabled());
        }
        UiTest::CAppWindow window({File("w.mdb", 2)});
        QVERIFY(window.Initialized());
        window.UpdateCommands();
        QVERIFY(window.Action(ID_ADD_ITEM)->isEnabled());
        QVERIFY(window.Action(ID_QUANTITIES)->isEnabled());
        QCOMPARE(window.View()->m_listRows->GetItemCount(), 2);
        QCOMPARE(window.View()->m_listRows->model()->columnCount(), SheetColumnCount());
    }

    void withoutDatabase()
    {
        CMessageRecorder messages;
        CView v;
        v.view->OnInitialUpdate();
        QVERIFY(!v.view->CheckDatabaseOpen());
        // One message in all: the check gives it, and the first update before it gave none.
        QCOMPARE(messages.Texts(), QStringList{NoDatabase});
        QCOMPARE(messages.LastType(), unsigned(MB_OK));
        messages.Clear();
        // A double click in the empty rows list is the check's other caller.
        QTest::mouseDClick(v.view->m_listRows->viewport(), Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(messages.Texts(), QStringList{NoDatabase});
        // The stocktaking buttons have nothing to work on.
        messages.Clear();
        // Presses OK in whatever dialog opens. A button that wrongly went ahead would be counted
        // by the hook instead of blocking the test in a modal loop.
        CModalHook hook([](CDialog* pDialog) { UiTest::PressOk(pDialog); });
        for (int nID : {IDC_NEW_STOCKTAKING, IDC_DELETE_STOCKTAKING, IDC_EDIT_DATE})
            v.Control<QPushButton>(nID)->click();
        QCOMPARE(hook.Count(), 0);
        QCOMPARE(messages.Count(), 0);
    }

    // A failed opening leaves the file shown before: its record set is still the view's and
    // the sheet works on it.
    void failedOpeningKeepsTheView()
    {
        CMessageRecorder messages;
        const QString strGood = File("a.mdb", 3);
        CView v(strGood);
        CDaoRecordset* pShown = v.view->m_pSet;
        const QString strBad = TestDb::TempDir() + QStringLiteral("/bad.mdb");
        QFile bad(strBad);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // 4096 equal bytes make a file that exists and can be read but is no database, so the
        // opening fails on the content and not on a missing file.
        bad.write(QByteArray(4096, 'x'));
        bad.close();
        QVERIFY(!v.doc.OnOpenDocument(strBad));
        QVERIFY(messages.Count() >= 1);
        QVERIFY(v.doc.m_bOpen);
        QCOMPARE(v.doc.m_strFilePath, QFileInfo(strGood).absoluteFilePath());
        // Pointers are compared, not contents: the record set must be the very object the view had
        // before the attempt.
        QCOMPARE(v.doc.m_pRecordset.get(), pShown);
        QCOMPARE(v.view->m_pSet, pShown);
        // With -1 the current stocktaking is read again, which proves that the kept record set
        // still works and not merely that the pointer is unchanged.
        v.view->LoadSheet(-1);
        QCOMPARE(v.Names().size(), 3);
        QVERIFY(v.Enabled(ID_ADD_ITEM));
    }

    // Save As hands the view the new record set; the sheet works on as before.
    void saveAsTakesNewRecordset()
    {
        CMessageRecorder messages;
        CView v(File("a.mdb", 2));
        // The path differs from that of the open file, which makes this call a Save As; in Open
        // above the path is the one just opened.
        v.doc.SetPathName(TestDb::TempDir() + QStringLiteral("/kopia.mdb"), true);
        QVERIFY(v.doc.m_bOpen);
        QCOMPARE(v.view->m_pSet, v.doc.m_pRecordset.get());
        v.view->LoadSheet(-1);
        QCOMPARE(v.Names().size(), 2);
        QCOMPARE(messages.Count(), 0);
    }

    // Enter on a form control never presses a button or acts on the form.
    void enterInForm_data()
    {
        QTest::addColumn<int>("nControl");
        QTest::addColumn<int>("nKey");
        QTest::newRow("Nová inventúra, Return") << IDC_NEW_STOCKTAKING << int(Qt::Key_Return);
        // Qt has two codes, Key_Return for the main key and Key_Enter for the one on the keypad,
        // and both have to be ignored.
        QTest::newRow("Nová inventúra, Enter") << IDC_NEW_STOCKTAKING << int(Qt::Key_Enter);
        QTest::newRow("Vymazať inventúru") << IDC_DELETE_STOCKTAKING << int(Qt::Key_Return);
        QTest::newRow("Upraviť dátum") << IDC_EDIT_DATE << int(Qt::Key_Return);
        QTest::newRow("combo") << IDC_STOCKTAKINGS << int(Qt::Key_Return);
    }

    void enterInForm()
    {
        QFETCH(int, nControl);
        QFETCH(int, nKey);
        CView v(File("a.mdb", 2));
        CMessageRecorder messages;
        // OK rather than Cancel: if Enter did open a dialog, accepting it could change the
        // stocktakings, and the combo count and current id at the end would show it.
        CModalHook hook([](CDialog* pDialog) { UiTest::PressOk(pDialog); });
        QWidget* pControl = v.Control<QWidget>(nControl);
        QVERIFY(pControl);
        pControl->setFocus();
        QTest::keyClick(pControl, Qt::Key(nKey));
        QCOMPARE(hook.Count(), 0);
        QCOMPARE(messages.Count(), 0);
        QVERIFY(v.view->isVisible());
        QCOMPARE(v.view->m_comboStocktakings->count(), 2);
        QCOMPARE(v.view->m_nCurrentId, 2);
    }

    // Enter in the rows list opens the quantities of the marked row; on an older stocktaking
    // the latest-stocktaking test answers. A single click only selects.
    void enterInRowsList()
    {
        CView v(File("a.mdb", 3));
        CMessageRecorder messages;
        CModalHook hook([](CDialog* pDialog) { UiTest::PressCancel(pDialog); });
        CSCListCtrl* pRows = v.view->m_listRows;
        // visualRect answers in viewport coordinates, so the click goes to the viewport and not to
        // the list itself.
        const QRect second = pRows->visualRect(pRows->model()->index(1, 1));
        QTest::mouseClick(pRows->viewport(), Qt::LeftButton, {}, second.center());
        // The mark started on row 0, so 1 can only come from the click.
        QCOMPARE(pRows->GetSelectionMark(), 1);
        QCOMPARE(hook.Count(), 0);
        QTest::keyClick(pRows, Qt::Key_Return);
        QCOMPARE(hook.Count(), 1);
        QCOMPARE(hook.LastTemplate(), IDD_MNOZSTVO);
        QCOMPARE(messages.Count(), 0);

        v.view->m_comboStocktakings->setCurrentIndex(0);
        // QComboBox emits activated only when a user chooses an item, not on setCurrentIndex, so
        // the test sends the signal itself.
        emit v.view->m_comboStocktakings->activated(0);
        TestDb::Row row;
        // File puts its rows into stocktaking 2 only. The older one gets a row here, because Enter
        // needs a marked row before the latest-stocktaking test can answer.
        v.doc.m_database.Execute(TestDb::InsertSql(row));
        v.view->LoadSheet(-1);
        QCOMPARE(pRows->GetItemCount(), 1);
        QTest::keyClick(pRows, Qt::Key_Enter);
        // Still 1 from the first half of the test: the message came instead of a second dialog.
        QCOMPARE(hook.Count(), 1);
        QCOMPARE(messages.Texts(), QStringList{"Upravovať môžete iba poslednú inventúru."});
    }

    void layout_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("800 x 500") << QSize(800, 500);
        QTest::newRow("1280 x 720") << QSize(1280, 720);
        QTest::newRow("640 x 200") << QSize(640, 200);
    }

    void layout()
    {
        QFETCH(QSize, size);
        CView v(File("a.mdb", 40));
        v.view->resize(size);
        const int W = size.width();
        const int H = size.height();
        // The rows list starts at 25 and ends where the totals begin: for H = 500 its height is
        // 435, so it reaches 460, which is H - 40.
        QCOMPARE(v.view->m_listRows->geometry(), QRect(0, 25, W - 5, H - 40 - 25));
        // The totals list is much taller than its visible part. For H = 500 it starts at 460 with
        // a height of 475, and the view clips all but 40 pixels. That is why the test goes on to
        // check where the totals row itself lies.
        QCOMPARE(v.view->m_listTotals->geometry(), QRect(0, H - 40, W - 5, H - 25));
        // The totals row is in sight, under the header.
        CListCtrl* pTotals = v.view->m_listTotals;
        const QRect cell =
            pTotals->visualRect(pTotals->model()->index(0, ColumnOf(CSheetColumn::Total::Sold)));
        // The cell's rectangle is in the totals viewport's coordinates and must be mapped to the
        // view before it can be compared with the view's height.
        const QPoint bottom = pTotals->viewport()->mapTo(v.view.get(), cell.bottomLeft());
        QVERIFY2(bottom.y() < H, qPrintable(QStringLiteral("%1 >= %2").arg(bottom.y()).arg(H)));
        QVERIFY(cell.top() >= 0);
    }

    // The totals follow the sheet's columns: widened or scrolled sideways.
    void totalsFollowColumns()
    {
        CView v(File("a.mdb", 3));
        // The rows list is then 395 pixels wide, and its columns take 915 once the second one has
        // grown from 120 to 200. That leaves enough range to scroll by 150.
        v.view->resize(400, 300);
        CSCListCtrl* pRows = v.view->m_listRows;
        CListCtrl* pTotals = v.view->m_listTotals;
        pRows->header()->resizeSection(1, 200);
        QCOMPARE(pTotals->header()->sectionSize(1), 200);
        pRows->horizontalScrollBar()->setValue(150);
        QCOMPARE(pTotals->horizontalScrollBar()->value(), 150);
        // Equal scroll values alone would not prove alignment, so the position of a later column
        // on screen is compared too.
        QCOMPARE(pTotals->header()->sectionViewportPosition(5),
                 pRows->header()->sectionViewportPosition(5));
    }

    // A long name cut by its column shows whole as the cell's tooltip; a short one shows none.
    void cutNameShowsAsToolTip()
    {
        const QString strPath = File("t.mdb", 2);
        const QString strLong =
            QStringLiteral("Víno biele suché ") + QString(332, QLatin1Char('x'));
        TestDb::Exec(
            strPath,
            {QStringLiteral("UPDATE Harok SET NazovTovaru='%1' WHERE IdTovaru=20").arg(strLong)});
        CView v(strPath);
        CSCListCtrl* pRows = v.view->m_listRows;
        QCOMPARE(pRows->GetItemText(1, ColumnOf(&CSheetRow::strNazov)), strLong);
        const auto tipAt = [pRows](int nItem) {
            QToolTip::hideText();
            // Hiding a tooltip may take a moment. Without the wait, the previous cell's text could
            // pass for this one's; on a timeout the lambda returns a text that matches no expected
            // value.
            if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
                return QStringLiteral("<an earlier tooltip stays>");
            const QPoint at = pRows->visualRect(pRows->model()->index(nItem, 1)).center();
            QHelpEvent event(QEvent::ToolTip, at, pRows->viewport()->mapToGlobal(at));
            QApplication::sendEvent(pRows->viewport(), &event);
            // The tooltip may be set as rich text. Passing it through a document gives plain text
            // to compare, and an empty string when no tooltip is showing.
            QTextDocument document;
            document.setHtml(QToolTip::isVisible() ? QToolTip::text() : QString());
            return document.toPlainText();
        };
        QCOMPARE(tipAt(1), strLong);
        QCOMPARE(tipAt(0), QString()); // "t.mdb tovar 1" fits its column
    }

    // A header click leaves the rows, the selection and the view as they were.
    void headerClickChangesNothing()
    {
        CView v(File("a.mdb", 5));
        CSCListCtrl* pRows = v.view->m_listRows;
        // Row 3 and not the first, so that a reset to the default mark would be noticed.
        v.view->MarkItem(3);
        const QStringList before = v.Names();
        CMessageRecorder messages;
        QHeaderView* pHeader = pRows->header();
        // The first and the last of the eleven columns are among those clicked.
        for (int nSection : {0, 1, 5, 10}) {
            const int x = pHeader->sectionViewportPosition(nSection) + 5;
            QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
            // The names already rise from 1 to 5, so one ascending sort would go unseen; a second
            // click would reverse the order and show it.
            QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
        }
        QCOMPARE(v.Names(), before);
        QCOMPARE(pRows->GetSelectionMark(), 3);
        QCOMPARE(pRows->selectionModel()->selectedRows().size(), 1);
        QVERIFY(pRows->selectionModel()->isRowSelected(3, QModelIndex()));
        QCOMPARE(messages.Count(), 0);
    }

    void homePage()
    {
        CUrlCatcher catcher;
        // The handler applies to the whole process and only to this scheme, so both addresses in
        // the test have to use https. It is taken off again before the catcher goes out of scope.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        CView v;
        v.view->OnInitialUpdate();
        QVERIFY(v.view->OnCmdMsg(ID_HOME_PAGE, nullptr));
        // The first run expects the built-in address, so the setting must be absent at the start.
        // The second run shows that it is read at each command and not kept from the first.
        QSettings(QStringLiteral("Korvant"), QStringLiteral("Skladovka"))
            .setValue(QStringLiteral("view/homePage"), QStringLiteral("https://example.org/sk"));
        v.view->OnCmdMsg(ID_HOME_PAGE, nullptr);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        // Stored settings outlive the process; a value left here would make the first check fail
        // on the next run.
        QSettings(QStringLiteral("Korvant"), QStringLiteral("Skladovka"))
            .remove(QStringLiteral("view/homePage"));
        QCOMPARE(catcher.urls,
                 (QList<QUrl>{QUrl("https://www.skladovka.sk/"), QUrl("https://example.org/sk")}));
    }

    // The frame refreshes its commands after every command and every change of the mark.
    void commandStateSignal()
    {
        CView v(File("a.mdb", 3));
        CMessageRecorder messages;
        // The spy starts after the file is open, so signals from the first fill are not counted.
        QSignalSpy spy(v.view.get(), &CSkladovkaView::commandStateChanged);
        CSCListCtrl* pRows = v.view->m_listRows;
        QTest::mouseClick(pRows->viewport(), Qt::LeftButton, {},
                          pRows->visualRect(pRows->model()->index(2, 1)).center());
        QCOMPARE(spy.count(), 1);
        v.view->OnCmdMsg(IDC_DELETE_STOCKTAKING, nullptr); // declined by the default No
        QCOMPARE(spy.count(), 2);
        v.view->m_comboStocktakings->setCurrentIndex(0);
        emit v.view->m_comboStocktakings->activated(0);
        // A lower bound only: switching the stocktaking also fills the list again and moves the
        // mark, so more than one signal may come.
        QVERIFY(spy.count() >= 3);
    }

    // A record-store error ends the command with its description; nothing escapes.
    void storeErrorEndsCommand()
    {
        CView v(File("a.mdb", 3));
        CMessageRecorder messages;
        // Renames the table behind the open document, so the next reading of a sheet fails in the
        // database itself.
        v.doc.m_database.Execute(QStringLiteral("ALTER TABLE Harok RENAME TO Harok2"));
        v.view->m_comboStocktakings->setCurrentIndex(0);
        emit v.view->m_comboStocktakings->activated(0);
        QCOMPARE(messages.Count(), 1);
        // The type combines button and icon bits; the mask leaves just the icon to compare.
        QCOMPARE(messages.LastType() & MB_ICONMASK, unsigned(MB_ICONSTOP));
        QVERIFY(!messages.LastText().isEmpty());
    }
};

// Supplies main for this test program. The moc file is included after it because classes with
// Q_OBJECT are declared in this source file and not in a header.
SKLADOVKA_TEST_MAIN(TestView)
#include "tst_view.moc"
