// Rows not counted yet in the real window: a new stocktaking leaves every end not filled in
// with its figures derived at once, the rows list shows those rows grey, the status bar and the
// totals row count them, "Nespočítané" marks them one after the other, and neither the printed
// report nor the export shows 0 for them. A first stocktaking of goods from a price list has
// its stock value as soon as it is counted.
#include <QtTest>

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QStatusBar>

#include "common/pdftext.h"
#include "common/sheettest.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "report/export.h"
#include "report/report.h"
#include "res/messages.h"
#include "res/resource.h"
#include "sheet/sheetcolumns.h"
#include "sheet/sheetmodel.h"
#include "store/backup.h"
#include "store/skladovkadoc.h"
#include "ui/cdialog.h"
#include "ui/mainframe.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

using SheetTest::E;
using SheetTest::F;
using UiTest::CMessageRecorder;
using UiTest::CModalHook;

namespace {

// The latest stocktaking (2, EUR) of a bar as an older rule stored it: goods from a price list
// counted without a start (their end value left unknown), a bottle, a keg on a counter, coffee
// not counted, cola sold out.
QString BarFile(const QString& strName)
{
    const QString strDir = TestDb::TempDir() + QLatin1Char('/') + strName;
    QDir(strDir).removeRecursively();
    QDir().mkpath(strDir);
    const QString strPath = strDir + QStringLiteral("/bar.mdb");
    QFile::copy(TestDb::Create(strName + QStringLiteral(".mdb")), strPath);
    const auto row = [](int nKey, const char* pszName, const QVariantList& figures) {
        return TestDb::InsertSql(
            SheetTest::FigureRow(2, nKey, QString::fromUtf8(pszName), QString(), figures));
    };
    TestDb::Exec(
        strPath,
        {SheetTest::LatestStocktakingSql(),
         row(1, "Borovička 0,7 l", {F(12), 0, E, E, E, E, F(3), E, E, E}),
         row(2, "Rum 1 l", {F(10), 0, F(5), F(50), F(2), F(20), F(1), F(10), F(6), F(60)}),
         row(3, "Pivo sud", {F(2), 1, F(1000), E, E, E, F(1200), E, F(-200), F(400)}),
         row(4, "Káva 1 kg", {F(8), 0, F(2), F(16), E, E, E, E, E, E}),
         row(5, "Kofola 0,5 l", {F(1.5), 0, F(10), F(15), E, E, F(0), F(0), F(10), F(15)})});
    return strPath;
}

QStringList Column(CSkladovkaView& view, float CSheetRow::*pFigure)
{
    QStringList texts;
    for (int nItem = 0; nItem < view.m_listRows->GetItemCount(); ++nItem)
        texts << view.m_listRows->GetItemText(nItem, ColumnOf(pFigure));
    return texts;
}

QString Total(CSkladovkaView& view, CSheetColumn::Total total)
{
    return view.m_listTotals->GetItemText(0, ColumnOf(total));
}

QString Pane(UiTest::CAppWindow& window)
{
    const auto* pPane = window.Frame()->findChild<QLabel*>(QStringLiteral("paneNotCounted"));
    return pPane && pPane->isVisible() ? pPane->text() : QStringLiteral("(no pane)");
}

// The darkest grey of the text of an item's name cell as the list paints it.
int DarkestText(CListCtrl* pList, int nItem)
{
    const QImage image = pList->viewport()->grab().toImage();
    const QModelIndex index = pList->model()->index(nItem, ColumnOf(&CSheetRow::strNazov));
    const QRect cell = pList->visualRect(index).adjusted(2, 2, -3, -3); // inside the grid
    int nDarkest = 255;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x)
            nDarkest = qMin(nDarkest, qGray(image.pixel(x, y)));
    }
    return nDarkest;
}

// The quantities dialog answered with an end.
void EnterEnd(UiTest::CAppWindow& window, int nItem, const QString& strEnd)
{
    window.View()->MarkItem(nItem);
    CModalHook hook([&strEnd](CDialog* pDialog) {
        UiTest::Type(pDialog, IDC_KONIEC, strEnd);
        UiTest::PressOk(pDialog);
    });
    window.Command(ID_QUANTITIES);
    QCOMPARE(hook.Count(), 1);
}

} // namespace

class TestNotCounted : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia)); }
    void newStocktakingIsNotCountedYet();
    void printAndExportShowNoZero();
    void recalculationBringsAnOldSheetToTheRule();
    void firstStocktakingOfImportedGoodsHasItsValue();
};

void TestNotCounted::newStocktakingIsNotCountedYet()
{
    const QString strPath = BarFile(QStringLiteral("new"));
    CMessageRecorder messages;
    UiTest::CAppWindow window({strPath});
    CSkladovkaView& view = *window.View();
    window.Frame()->resize(1100, 600);
    window.Frame()->show();
    window.Frame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.Frame()));
    // The latest sheet counts one row not counted (the coffee).
    QCOMPARE(Pane(window), QStringLiteral("Nespočítané: 1 z 5"));
    // The day's backup, begun after the first paint, is not the command's.
    window.Doc()->FinishBackups();
    const int nBackups = int(CBackups::Files(strPath).size());

    CModalHook hook([](CDialog* pDialog) { UiTest::PressOk(pDialog); });
    window.Command(IDC_NEW_STOCKTAKING);
    QCOMPARE(hook.Count(), 1);
    QCOMPARE(messages.Count(), 0);
    QCOMPARE(view.m_nCurrentId, 3);
    // One command, one backup before it (copied in the background).
    window.Doc()->FinishBackups();
    QCOMPARE(int(CBackups::Files(strPath).size()), nBackups + 1);

    // The ends are empty, not 0, and so is everything that needs them; the start values are
    // the prices times the starts at once (the Borovička's though the old row had none).
    QCOMPARE(Column(view, &CSheetRow::startKs), (QStringList{"3", "1", "1200", "", "0"}));
    QCOMPARE(Column(view, &CSheetRow::startCena), (QStringList{"36", "10", "", "", "0"}));
    for (float CSheetRow::*pFigure :
         {&CSheetRow::koniecKs, &CSheetRow::koniecCena, &CSheetRow::predaneCena})
        QCOMPARE(Column(view, pFigure), QStringList(5, QString()));
    QCOMPARE(Pane(window), QStringLiteral("Nespočítané: 5 z 5"));
    QCOMPARE(Total(view, CSheetColumn::Total::NotCounted), QStringLiteral("Nespočítané: 5"));
    QCOMPARE(Total(view, CSheetColumn::Total::Start), QStringLiteral("46"));
    QCOMPARE(Total(view, CSheetColumn::Total::Sold), QStringLiteral("0"));
    // What the file holds is what the list shows.
    QCOMPARE(TestDb::Query(window.Doc()->m_database,
                           QStringLiteral("select KoniecKs from Harok where IdSkladovka=3")),
             QVector<QVariantList>(5, QVariantList{E}));

    // Grey, every row; the marked one is painted as marked.
    CListCtrl* pList = view.m_listRows;
    view.MarkItem(0);
    QApplication::processEvents();
    for (int nItem = 1; nItem < 5; ++nItem) {
        QVERIFY(pList->ItemTextColor(nItem) != pList->palette().color(QPalette::Text));
        QVERIFY2(DarkestText(pList, nItem) > 90, qPrintable(QString::number(nItem)));
    }

    // Counted one by one: black again, in the status bar and the totals.
    EnterEnd(window, 1, QStringLiteral("0,5"));
    EnterEnd(window, 3, QStringLiteral("1"));
    QCOMPARE(Pane(window), QStringLiteral("Nespočítané: 3 z 5"));
    QCOMPARE(Total(view, CSheetColumn::Total::NotCounted), QStringLiteral("Nespočítané: 3"));
    QCOMPARE(Column(view, &CSheetRow::predaneCena), (QStringList{"", "5", "", "", ""}));
    QCOMPARE(Total(view, CSheetColumn::Total::Sold), QStringLiteral("5"));
    view.MarkItem(0);
    QApplication::processEvents();
    QCOMPARE(pList->ItemTextColor(1), pList->palette().color(QPalette::Text));
    QVERIFY(DarkestText(pList, 1) < 60);
    QVERIFY(DarkestText(pList, 2) > 90);

    // "Nespočítané" (F8) marks the rows not counted, one after the other, wrapping.
    QAction* pAction = window.Action(ID_NEXT_NOT_COUNTED);
    QVERIFY(pAction);
    QCOMPARE(pAction->shortcut(), QKeySequence(Qt::Key_F8));
    window.UpdateCommands();
    QVERIFY(pAction->isEnabled());
    QList<int> marked;
    for (int i = 0; i < 4; ++i) {
        window.Command(ID_NEXT_NOT_COUNTED);
        marked << pList->GetSelectionMark();
    }
    QCOMPARE(marked, (QList<int>{2, 4, 0, 2}));

    // Every row counted: the command says so and marks nothing else.
    for (int nItem : {0, 2, 4})
        EnterEnd(window, nItem, QStringLiteral("1"));
    QCOMPARE(Pane(window), QStringLiteral("Nespočítané: 0 z 5"));
    QCOMPARE(Total(view, CSheetColumn::Total::NotCounted), QString());
    view.MarkItem(3);
    window.Command(ID_NEXT_NOT_COUNTED);
    QCOMPARE(pList->GetSelectionMark(), 3);
    QCOMPARE(window.Frame()->m_wndStatusBar->currentMessage(), QString(Msg::AllCounted));
    QCOMPARE(messages.Count(), 0);
}

void TestNotCounted::printAndExportShowNoZero()
{
    const QString strPath = BarFile(QStringLiteral("print"));
    CMessageRecorder messages;
    UiTest::CAppWindow window({strPath});
    CSkladovkaView& view = *window.View();
    CModalHook hook([](CDialog* pDialog) { UiTest::PressOk(pDialog); });
    window.Command(IDC_NEW_STOCKTAKING);
    QCOMPARE(view.m_nCurrentId, 3);

    // Each printed line holds the texts the list shows of its row, and nothing else: no 0
    // where the end is not counted.
    const QString strPdf = TestDb::TempDir() + QStringLiteral("/notcounted.pdf");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(strPdf);
        view.PrintTo(&printer);
    }
    const QStringList lines = PdfText::PageText(strPdf, 1).split(QLatin1Char('\n'));
    const CSheetModel& sheet = *view.m_pSheet;
    for (int nRow = 0; nRow < sheet.RowCount(); ++nRow) {
        QStringList shown;
        for (int nCol = 0; nCol < SheetColumnCount(); ++nCol)
            shown << sheet.CellText(nRow, nCol).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString strName = sheet.Row(nRow).strNazov;
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString& strLine) {
            return strLine.contains(strName);
        });
        QVERIFY2(line != lines.end(), qPrintable(strName));
        QCOMPARE(line->split(QLatin1Char(' '), Qt::SkipEmptyParts), shown);
    }
    // The totals line says how many are not counted.
    QVERIFY(std::any_of(lines.begin(), lines.end(), [](const QString& strLine) {
        return strLine.contains(QStringLiteral("Spolu")) &&
               strLine.contains(QStringLiteral("Nespočítané: 5"));
    }));

    // The export leaves the end cells empty.
    const QString strCsv = TestDb::TempDir() + QStringLiteral("/notcounted.csv");
    QCOMPARE(ExportSheet(sheet, ReadReportHeader(*view.m_pSet, view.m_nCurrentId), strCsv,
                         ExportFormat::Csv),
             QString());
    QFile csv(strCsv);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QStringList csvLines = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"));
    const int nEnd = ColumnOf(&CSheetRow::koniecKs, ExportColumns());
    int nRows = 0;
    for (const QString& strLine : csvLines) {
        const QStringList cells = strLine.split(QLatin1Char(';'));
        if (cells.size() > nEnd && cells.value(0).toInt() > 0) {
            QCOMPARE(cells.at(nEnd), QString());
            ++nRows;
        }
    }
    QCOMPARE(nRows, 5);
}

void TestNotCounted::recalculationBringsAnOldSheetToTheRule()
{
    const QString strPath = BarFile(QStringLiteral("recalc"));
    CMessageRecorder messages;
    UiTest::CAppWindow window({strPath});
    CSkladovkaView& view = *window.View();
    // As stored: the counted Borovička without its end value.
    QCOMPARE(Column(view, &CSheetRow::koniecCena), (QStringList{"", "10", "", "", "0"}));
    QCOMPARE(Total(view, CSheetColumn::Total::End), QStringLiteral("10"));
    window.Command(ID_RECALCULATE);
    QCOMPARE(messages.Count(), 0);
    QCOMPARE(Column(view, &CSheetRow::koniecCena), (QStringList{"36", "10", "", "", "0"}));
    QCOMPARE(Total(view, CSheetColumn::Total::End), QStringLiteral("46"));
    // Sold needs the start: the Borovička's stays unknown, the coffee's end is not counted.
    QCOMPARE(Column(view, &CSheetRow::predaneCena), (QStringList{"", "60", "400", "", "15"}));
}

void TestNotCounted::firstStocktakingOfImportedGoodsHasItsValue()
{
    // A new file's starting stocktaking, its goods from a price list, then counted.
    const QString strPath = TestDb::Create(QStringLiteral("imported.mdb"));
    const QString strCsv = TestDb::TempDir() + QStringLiteral("/cennik.csv");
    {
        QFile file(strCsv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Názov;Cena\nBorovička 0,7 l;12,40\nRum 1 l;15,90\nKáva 1 kg;18,50\n");
    }
    CMessageRecorder messages;
    UiTest::CAppWindow window({strPath});
    CSkladovkaView& view = *window.View();
    UiTest::SetNextFileAnswer(strCsv);
    {
        CModalHook hook([](CDialog* pDialog) { UiTest::PressOk(pDialog); });
        window.Command(ID_IMPORT_GOODS);
    }
    UiTest::ClearFileAnswers();
    QCOMPARE(view.m_listRows->GetItemCount(), 3);
    QCOMPARE(Pane(window), QStringLiteral("Nespočítané: 3 z 3"));
    EnterEnd(window, 0, QStringLiteral("2,5"));
    EnterEnd(window, 1, QStringLiteral("4"));
    EnterEnd(window, 2, QStringLiteral("1"));
    QCOMPARE(Column(view, &CSheetRow::koniecCena), (QStringList{"31", "63,60", "18,50"}));
    QCOMPARE(Total(view, CSheetColumn::Total::End), QStringLiteral("113,10"));
    // Nothing sold is known without a start.
    QCOMPARE(Column(view, &CSheetRow::predaneCena), QStringList(3, QString()));
    QCOMPARE(Pane(window), QStringLiteral("Nespočítané: 0 z 3"));
    QCOMPARE(messages.Count(), 0);
}

SKLADOVKA_TEST_MAIN(TestNotCounted)
#include "tst_notcounted.moc"
