// The overview window on real files through the real window: the command, the four charts and
// their tables, copying a table, saving a chart as PNG and PDF, printing, and that the file is
// left as it was.
#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QHorizontalBarSeries>
#include <QImage>
#include <QLineSeries>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTableView>
#include <QTabWidget>
#include <QTest>
#include <utility>

#include "common/pdftext.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "res/messages.h"
#include "res/resource.h"
#include "sheet/figures.h"
#include "store/skladovkadoc.h"
#include "ui/cdialog.h"
#include "ui/dialogs/dialogoverview.h"
#include "ui/mainframe.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

using UiTest::CMessageRecorder;
using UiTest::CModalHook;

namespace {

// A row of sheet nSheet with its stored derived figures (price, start, received, end; the
// values are theirs at that price) and the till's figure (null: not filled in).
QString Row(int nSheet, int nKey, const QString& strName, const QString& strEan, double price,
            double start, double receipt, double end,
            const QString& strTill = QStringLiteral("0.001"))
{
    const double sold = start + receipt - end;
    return QStringLiteral("insert into Harok (IdSkladovka, IdTovaru, NazovTovaru, ean, CenaJ, "
                          "Pocitadlo, StartKs, StartCena, PrijemKs, PrijemCena, KoniecKs, "
                          "KoniecCena, PredaneKs, PredaneCena, pokladna) values (%1, %2, '%3', "
                          "'%4', %5, 0, %6, %7, %8, %9, %10, %11, %12, %13, %14)")
        .arg(nSheet)
        .arg(nKey)
        .arg(strName, strEan)
        .arg(price)
        .arg(start)
        .arg(price * start)
        .arg(receipt)
        .arg(price * receipt)
        .arg(end)
        .arg(price * end)
        .arg(sold)
        .arg(price * sold)
        .arg(strTill);
}

// Three stocktakings, SKK then EUR; the latest has till figures.
QString SeriesFile(int nExtraRows = 0)
{
    const QString path = TestDb::Create(QStringLiteral("prehlad.mdb"));
    QStringList sql = {
        QStringLiteral("update Skladovka set mena='SKK', Datum='2026-11-01 00:00:00'"),
        QStringLiteral("insert into Skladovka (Datum, mena) values ('2026-11-15 00:00:00', 'SKK')"),
        QStringLiteral("insert into Skladovka (Datum, mena) values ('2026-12-01 00:00:00', 'EUR')"),
        Row(1, 1, "Pivo", "858", 30, 10, 20, 5),
        Row(1, 2, "Rum", "", 100, 2, 0, 1),
        Row(2, 1, "Pivo", "858", 30, 5, 10, 3),
        Row(2, 2, "Rum", "", 100, 1, 2, 2),
        Row(3, 1, "Pivo", "858", 1.5, 3, 10, 1, "10"),
        Row(3, 2, "Rum", "", 4, 2, 0, 1, "0"),
    };
    for (int i = 0; i < nExtraRows; ++i)
        sql << Row(3, 10 + i, QStringLiteral("Tovar %1").arg(i), QString::number(1000 + i), 1, 5, 0,
                   1, "1");
    TestDb::Exec(path, sql);
    return path;
}

// 40 stocktakings of figures far wider than their columns: a value of ten digits, a quantity of
// eight, a negative sold value, a name too long for any column, and a row that fits; the
// latest with till figures of eight digits.
QString BigFiguresFile()
{
    const QString path = TestDb::Create(QStringLiteral("velke.mdb"));
    QStringList sql = {
        QStringLiteral("update Skladovka set mena='EUR', Datum='2026-01-01 00:00:00'")};
    const QString strLong = QStringLiteral("Veľmi dlhý názov tovaru, ktorý sa do svojho stĺpca "
                                           "nikdy nezmestí celý, ani na šírku papiera");
    for (int nSheet = 1; nSheet <= 40; ++nSheet) {
        if (nSheet > 1)
            sql << QStringLiteral("insert into Skladovka (Datum, mena) values ('%1', 'EUR')")
                       .arg(QDate(2026, 1, 1).addDays(7 * (nSheet - 1)).toString(Qt::ISODate) +
                            QStringLiteral(" 00:00:00"));
        const bool bLast = nSheet == 40;
        sql << Row(nSheet, 1, "Špendlíky", "8580000000017", 0.01, 12345678 + nSheet, 1000, nSheet,
                   bLast ? "12345678" : "0.001")
            << Row(nSheet, 2, "Sklad", "8580000000024", 1513817.25, 1000, 0, 1000 - nSheet,
                   bLast ? "1" : "0.001")
            << Row(nSheet, 3, "Vrátené", "", 1, 1, 0, 1234568.75, bLast ? "7654321" : "0.001")
            << Row(nSheet, 4, strLong, "8580000000048", 123456.5, 3, 1, 2, bLast ? "2" : "0.001")
            << Row(nSheet, 5, "Pivo", "858", 1.5, 10, 2, 4, bLast ? "8" : "0.001");
    }
    TestDb::Exec(path, sql);
    return path;
}

// A row of a table as the window shows it.
QStringList RowTexts(const COverviewTable* pTable, int nRow)
{
    QStringList texts;
    for (int c = 0; c < pTable->columnCount(); ++c)
        texts << pTable->data(pTable->index(nRow, c)).toString();
    return texts;
}

QString DocumentText(const QString& strPath)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), strPath, QStringLiteral("-")});
    if (!process.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPages(const QString& strPath)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {strPath});
    if (!process.waitForFinished(60000))
        return -1;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

} // namespace

class TestOverviewWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia)); }

    // Ctrl+G in the View menu, enabled only with a file open; it opens the overview.
    void command()
    {
        CMessageRecorder messages;
        {
            UiTest::CAppWindow window;
            window.UpdateCommands();
            QAction* pAction = window.Action(ID_VIEW_OVERVIEW);
            QVERIFY(pAction);
            QCOMPARE(pAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
            QVERIFY(!pAction->isEnabled());
        }
        UiTest::CAppWindow window({SeriesFile()});
        window.UpdateCommands();
        QVERIFY(window.Action(ID_VIEW_OVERVIEW)->isEnabled());
        CModalHook modal([](CDialog* pDlg) {
            QCOMPARE(pDlg->windowTitle(), QStringLiteral("Prehľad inventúr"));
            UiTest::Press(pDlg, IDC_OK);
        });
        window.Command(ID_VIEW_OVERVIEW);
        QCOMPARE(modal.Count(), 1);
        QCOMPARE(modal.LastTemplate(), IDD_OVERVIEW);
        QCOMPARE(messages.Count(), 0);
    }

    // Each chart shows the figures of the table under it; the tables show those of the sheets.
    void chartsAndTables()
    {
        CMessageRecorder messages;
        UiTest::CAppWindow window({SeriesFile()});
        CSkladovkaView* pView = window.View();
        pView->MarkItem(0); // Pivo
        const auto before =
            TestDb::Query(window.Doc()->m_database, QStringLiteral("select * from Harok"));
        bool bRan = false;
        CModalHook modal([&](CDialog* pDlg) {
            auto* pOverview = qobject_cast<COverviewDialog*>(pDlg);
            QVERIFY(pOverview);
            QCOMPARE(pOverview->Tabs()->count(), 4);
            QCOMPARE(pOverview->Tabs()->tabText(3), QStringLiteral("Rozdiel podľa pokladne"));

            // Values: the totals rows, each in its own currency, the change marked.
            const COverviewTable* pValues = pOverview->Table(COverviewDialog::Values);
            QCOMPARE(pValues->rowCount(), 3);
            QCOMPARE(RowTexts(pValues, 0),
                     (QStringList{"1. 11. 2026", "SKK", "500", "600", "250", "850"}));
            QCOMPARE(RowTexts(pValues, 2),
                     (QStringList{"1. 12. 2026", "SKK → EUR", "12,50", "15", "5,50", "22"}));
            // The lines break at the change of currency: two runs of four lines (and the axis's
            // own).
            QList<QLineSeries*> lines;
            for (QAbstractSeries* pSeries : pOverview->Chart(COverviewDialog::Values)->series())
                if (auto* pLine = qobject_cast<QLineSeries*>(pSeries);
                    pLine && pLine->pen() != Qt::NoPen)
                    lines << pLine;
            QCOMPARE(lines.size(), 8);
            QCOMPARE(lines[3]->name(), QStringLiteral("Predané cena"));
            QCOMPARE(lines[3]->points(), (QList<QPointF>{{0, 850}, {1, 460}}));
            QCOMPARE(lines[7]->points(), (QList<QPointF>{{2, 22}}));
            // The currencies above the chart, the change between them.
            const QList<QAbstractAxis*> top =
                pOverview->Chart(COverviewDialog::Values)->axes(Qt::Horizontal);
            QCOMPARE(top.size(), 2);
            auto* pCurrencies = qobject_cast<QCategoryAxis*>(top.at(1));
            QVERIFY(pCurrencies);
            QCOMPARE(pCurrencies->alignment(), Qt::AlignTop);
            QCOMPARE(pCurrencies->categoriesLabels(), (QStringList{"SKK", "EUR"}));
            QCOMPARE(pCurrencies->endValue(QStringLiteral("SKK")), 1.5);

            // The marked product across the series.
            const COverviewTable* pProduct = pOverview->Table(COverviewDialog::Product);
            QCOMPARE(RowTexts(pProduct, 2), (QStringList{"1. 12. 2026", "3", "10", "1", "12"}));
            auto* pBars = qobject_cast<QBarSeries*>(
                pOverview->Chart(COverviewDialog::Product)->series().first());
            QVERIFY(pBars);
            QCOMPARE(pBars->barSets().at(3)->at(0), 25.0);
            QCOMPARE(pBars->barSets().at(3)->at(2), 12.0);
            QCOMPARE(pOverview->Chart(COverviewDialog::Product)->title(),
                     QStringLiteral("Tovar: Pivo (858)"));

            // Best sellers of the displayed (latest) stocktaking.
            const COverviewTable* pBest = pOverview->Table(COverviewDialog::BestSellers);
            QCOMPARE(pBest->rowCount(), 2);
            QCOMPARE(RowTexts(pBest, 0), (QStringList{"1", "Pivo", "858", "12", "18"}));
            QCOMPARE(RowTexts(pBest, 1), (QStringList{"2", "Rum", "", "1", "4"}));
            auto* pRank = qobject_cast<QHorizontalBarSeries*>(
                pOverview->Chart(COverviewDialog::BestSellers)->series().first());
            QCOMPARE(pRank->barSets().first()->at(1), 18.0); // largest at the top
            QCOMPARE(pRank->barSets().first()->at(0), 4.0);

            // The till: Pivo sold 12, the till 10; Rum sold 1, the till none.
            const COverviewTable* pTill = pOverview->Table(COverviewDialog::Till);
            QCOMPARE(pTill->rowCount(), 2);
            // The larger shortfall by value first.
            QCOMPARE(RowTexts(pTill, 0), (QStringList{"Rum", "", "", "1", "0", "1", "4"}));
            QCOMPARE(RowTexts(pTill, 1), (QStringList{"Pivo", "858", "", "12", "10", "2", "3"}));
            QCOMPARE(pTill->headerData(4, Qt::Horizontal).toString(),
                     QStringLiteral("Predané podľa pokladne"));

            // Ctrl+C: the table shown, as tab-separated text.
            pOverview->Tabs()->setCurrentIndex(COverviewDialog::Till);
            QApplication::clipboard()->clear();
            QTest::keyClick(pOverview->TableView(COverviewDialog::Till), Qt::Key_C,
                            Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(),
                     QStringLiteral("Tovar\tKód EAN\tMJ\tPredané ks./l.\tPredané podľa pokladne\t"
                                    "Rozdiel ks./l.\tRozdiel cena\n"
                                    "Rum\t\t\t1\t0\t1\t4\n"
                                    "Pivo\t858\t\t12\t10\t2\t3\n"));
            bRan = true;
            UiTest::Press(pDlg, IDC_OK);
        });
        window.Command(ID_VIEW_OVERVIEW);
        QVERIFY(bRan);
        QCOMPARE(messages.Count(), 0);
        QCOMPARE(TestDb::Query(window.Doc()->m_database, QStringLiteral("select * from Harok")),
                 before);
    }

    // A file whose only stocktaking has no rows: nothing is marked, nothing sold, no till.
    // Goods the till has no line of: under their own heading row, the till's sale 0, the whole
    // count a shortfall, in the chart too.
    void goodsWithoutTillLine()
    {
        CMessageRecorder messages;
        const QString path = SeriesFile();
        TestDb::Exec(path, {Row(3, 3, "Pivo sud", "", 2.5, 1000, 0, 755),
                            QStringLiteral("update Harok set jednotka='l' where IdTovaru=3")});
        UiTest::CAppWindow window({path});
        bool bRan = false;
        CModalHook modal([&](CDialog* pDlg) {
            auto* pOverview = qobject_cast<COverviewDialog*>(pDlg);
            QVERIFY(pOverview);
            const COverviewTable* pTill = pOverview->Table(COverviewDialog::Till);
            QCOMPARE(pTill->rowCount(), 4);
            QCOMPARE(RowTexts(pTill, 0), (QStringList{"Rum", "", "", "1", "0", "1", "4"}));
            QCOMPARE(RowTexts(pTill, 1), (QStringList{"Pivo", "858", "", "12", "10", "2", "3"}));
            QCOMPARE(RowTexts(pTill, 2),
                     (QStringList{QString(Msg::OverviewNoTillSale), "", "", "", "", "", ""}));
            QCOMPARE(RowTexts(pTill, 3),
                     (QStringList{"Pivo sud", "", "l", "245", "0", "245", "612,50"}));
            auto* pBars = qobject_cast<QHorizontalBarSeries*>(
                pOverview->Chart(COverviewDialog::Till)->series().first());
            QVERIFY(pBars);
            // The largest at the top: the keg nobody rang up.
            const QBarSet* pSet = pBars->barSets().first();
            QCOMPARE(pSet->at(pSet->count() - 1), 612.5);
            bRan = true;
            UiTest::Press(pDlg, IDC_OK);
        });
        window.Command(ID_VIEW_OVERVIEW);
        QVERIFY(bRan);
        QCOMPARE(messages.Count(), 0);
    }

    void emptySheet()
    {
        CMessageRecorder messages;
        UiTest::CAppWindow window({TestDb::Create(QStringLiteral("prazdna.mdb"))});
        bool bRan = false;
        CModalHook modal([&](CDialog* pDlg) {
            auto* pOverview = qobject_cast<COverviewDialog*>(pDlg);
            QVERIFY(pOverview);
            QCOMPARE(pOverview->Table(COverviewDialog::Values)->rowCount(), 1);
            QCOMPARE(RowTexts(pOverview->Table(COverviewDialog::Values), 0),
                     (QStringList{"1. 12. 2026", "EUR", "0", "0", "0", "0"}));
            QCOMPARE(pOverview->Chart(COverviewDialog::Product)->title(),
                     QStringLiteral("Nie je označený žiadny tovar"));
            // One currency: it is named on the value axis, no axis of currencies.
            QCOMPARE(pOverview->Chart(COverviewDialog::Values)->axes(Qt::Horizontal).size(), 1);
            QCOMPARE(pOverview->Table(COverviewDialog::Product)->rowCount(), 0);
            QCOMPARE(pOverview->Table(COverviewDialog::BestSellers)->rowCount(), 0);
            QCOMPARE(pOverview->Table(COverviewDialog::Till)->rowCount(), 0);
            QVERIFY(pOverview->Chart(COverviewDialog::Till)
                        ->title()
                        .contains(QStringLiteral("nemá údaje z pokladne")));
            for (int nPage = 0; nPage < COverviewDialog::PageCount; ++nPage) {
                pOverview->Tabs()->setCurrentIndex(nPage);
                QVERIFY(!pOverview->ChartView(nPage)->grab().isNull());
            }
            bRan = true;
            UiTest::Press(pDlg, IDC_OK);
        });
        window.Command(ID_VIEW_OVERVIEW);
        QVERIFY(bRan);
        QCOMPARE(messages.Count(), 0);
    }

    void bigFiguresPrinted_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("smaller");
        // A6 is narrower than the tables but the product's: they are drawn smaller.
        const struct
        {
            const char* pszPaper;
            QPageSize::PageSizeId eSize;
            QPageLayout::Orientation eOrientation;
        } papers[] = {{"A4 landscape", QPageSize::A4, QPageLayout::Landscape},
                      {"A4 portrait", QPageSize::A4, QPageLayout::Portrait},
                      {"A6 portrait", QPageSize::A6, QPageLayout::Portrait}};
        for (const auto& paper : papers) {
            for (const auto& [pszPage, nPage] :
                 {std::pair("values", int(COverviewDialog::Values)),
                  std::pair("product", int(COverviewDialog::Product)),
                  std::pair("best sellers", int(COverviewDialog::BestSellers)),
                  std::pair("till", int(COverviewDialog::Till))})
                QTest::addRow("%s, %s", pszPage, paper.pszPaper)
                    << nPage << int(paper.eSize) << int(paper.eOrientation)
                    << (paper.eSize == QPageSize::A6 && nPage != COverviewDialog::Product);
        }
    }

    // Each page's table printed on A4 in either orientation and on A6: every word inside the
    // paper's printable area; every figure, date, code and title read back whole on the pages as
    // often as the table holds it, at the table's size where it fits and smaller where it does not,
    // never under 6 points;
    // the rows that do not fit the first page under the chart on the pages after it, numbered.
    void bigFiguresPrinted()
    {
        QFETCH(int, page);
        QFETCH(int, paper);
        QFETCH(int, orientation);
        QFETCH(bool, smaller);
        CMessageRecorder messages;
        UiTest::CAppWindow window({BigFiguresFile()});
        window.View()->MarkItem(0); // Špendlíky
        const QString strPdf = TestDb::TempDir() + QStringLiteral("/prehlad.pdf");
        QFile::remove(strPdf);
        bool bRan = false;
        CModalHook modal([&](CDialog* pDlg) {
            auto* pOverview = qobject_cast<COverviewDialog*>(pDlg);
            QVERIFY(pOverview);
            const COverviewTable* pTable = pOverview->Table(page);
            QVERIFY(pTable->RowCount() >= 4);
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(strPdf);
            printer.setPageSize(QPageSize(QPageSize::PageSizeId(paper)));
            printer.setPageOrientation(QPageLayout::Orientation(orientation));
            printer.setDocName(QStringLiteral("Prehľad inventúr"));
            const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
            pOverview->PrintPage(page, &printer);

            const int nPages = PdfText::PageCount(strPdf);
            QVERIFY(nPages >= 1);
            // The values and the product have a row per stocktaking: more than a page.
            if (page == COverviewDialog::Values || page == COverviewDialog::Product)
                QVERIFY(nPages >= 2);
            // The words of the table: those under the chart on the first page, all on the next.
            QVector<PdfText::CWord> printed;
            for (int p = 1; p <= nPages; ++p) {
                const QVector<PdfText::CWord> words = PdfText::PageWords(strPdf, p);
                QVERIFY(!words.isEmpty());
                const double tableTop = p == 1 ? printable.top() + printable.height() * 0.6 : 0;
                for (const PdfText::CWord& w : words) {
                    QVERIFY2(
                        printable.adjusted(-0.5, -0.5, 0.5, 0.5)
                            .contains(QRectF(QPointF(w.xMin, w.yMin), QPointF(w.xMax, w.yMax))),
                        qPrintable(QStringLiteral("page %1: %2 at %3..%4 x %5..%6")
                                       .arg(p)
                                       .arg(w.strText)
                                       .arg(w.xMin)
                                       .arg(w.xMax)
                                       .arg(w.yMin)
                                       .arg(w.yMax)));
                    if (w.yMin >= tableTop)
                        printed << w;
                }
                const QString strText = PdfText::PageText(strPdf, p);
                QVERIFY2(strText.contains(QStringLiteral("Stránka %1/%2").arg(p).arg(nPages)),
                         qPrintable(strText));
            }
            // Every word of every cell but the names, and of every title, once for each time
            // the table holds it, not smaller than 6 points.
            // A name cut at its column's edge may join the next cell's text in the reading.
            std::vector<std::pair<QString, bool>> expected;
            int nNames = -1;
            for (int c = 0; c < pTable->ColumnCount(); ++c) {
                for (const QString& strWord : pTable->Heading(c).split(QLatin1Char(' ')))
                    expected.emplace_back(strWord, false);
                if (pTable->Heading(c) == QStringLiteral("Tovar")) {
                    nNames = c;
                    continue;
                }
                for (int r = 0; r < pTable->RowCount(); ++r)
                    for (const QString& strWord :
                         pTable->Text(r, c).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                        expected.emplace_back(strWord, nNames >= 0 && c == nNames + 1);
            }
            for (const auto& [strWord, bAfterName] : expected) {
                const auto it =
                    std::find_if(printed.begin(), printed.end(), [&](const PdfText::CWord& w) {
                        return w.strText == strWord || (bAfterName && w.strText.endsWith(strWord));
                    });
                QVERIFY2(it != printed.end(), qPrintable(strWord));
                // At the table's size 10 points: a box 11 points high.
                const double height = it->yMax - it->yMin;
                const QString strHeight = QStringLiteral("%1: %2").arg(strWord).arg(height);
                QVERIFY2(height >= 6, qPrintable(strHeight));
                QVERIFY2(smaller ? height < 10 : height > 10.5, qPrintable(strHeight));
                printed.erase(it);
            }
            // The figures are as large as they come.
            bool bLarge = false;
            for (int r = 0; r < pTable->RowCount(); ++r)
                for (int c = 0; c < pTable->ColumnCount(); ++c)
                    bLarge = bLarge || pTable->Text(r, c).size() >= 11;
            QVERIFY(bLarge);
            bRan = true;
            UiTest::Press(pDlg, IDC_OK);
        });
        window.Command(ID_VIEW_OVERVIEW);
        QVERIFY(bRan);
        QCOMPARE(messages.Count(), 0);
    }

    // Every chart saved as PNG and as PDF; a chart with its long table printed on several pages;
    // a file that cannot be written is told.
    void savesAndPrints()
    {
        CMessageRecorder messages;
        UiTest::CAppWindow window({SeriesFile(90)});
        const QString dir = TestDb::TempDir();
        bool bRan = false;
        CModalHook modal([&](CDialog* pDlg) {
            auto* pOverview = qobject_cast<COverviewDialog*>(pDlg);
            QVERIFY(pOverview);
            for (int nPage = 0; nPage < COverviewDialog::PageCount; ++nPage) {
                pOverview->Tabs()->setCurrentIndex(nPage);
                const QString png = dir + QStringLiteral("/graf%1.png").arg(nPage);
                const QString pdf = dir + QStringLiteral("/graf%1.pdf").arg(nPage);
                QFile::remove(png);
                QFile::remove(pdf);
                UiTest::SetNextFileAnswer(png);
                UiTest::Press(pDlg, IDC_OVERVIEW_PNG);
                UiTest::SetNextFileAnswer(pdf);
                UiTest::Press(pDlg, IDC_OVERVIEW_PDF);
                const QImage image(png);
                QCOMPARE(image.size(), QSize(1600, 1000));
                int nDark = 0;
                for (int y = 0; y < image.height(); y += 7)
                    for (int x = 0; x < image.width(); x += 7)
                        nDark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
                QVERIFY2(nDark > 100, qPrintable(QString::number(nDark)));
                QCOMPARE(PdfPages(pdf), 1);
                QVERIFY2(DocumentText(pdf).contains(pOverview->Chart(nPage)->title().left(12)),
                         qPrintable(DocumentText(pdf)));
            }
            QCOMPARE(DocumentText(dir + QStringLiteral("/graf0.pdf")).count(QStringLiteral("SKK")),
                     1);

            // The till page has 92 rows: the chart and the table take more than one page.
            const QString printed = dir + QStringLiteral("/tlac.pdf");
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            pOverview->PrintPage(COverviewDialog::Till, &printer);
            QVERIFY(PdfPages(printed) >= 2);
            const QString text = DocumentText(printed);
            // The long title on two lines.
            QVERIFY(text.contains(QStringLiteral("podľa")) &&
                    text.contains(QStringLiteral("pokladne")));
            QVERIFY(text.contains(QStringLiteral("Tovar 89")));
            QVERIFY(text.contains(QStringLiteral("Tovar 0")));

            UiTest::SetNextFileAnswer(QStringLiteral("/nonexistent-folder/graf.png"));
            UiTest::Press(pDlg, IDC_OVERVIEW_PNG);
            bRan = true;
            UiTest::Press(pDlg, IDC_OK);
        });
        window.Command(ID_VIEW_OVERVIEW);
        QVERIFY(bRan);
        QCOMPARE(messages.Texts(),
                 QStringList{QStringLiteral("Súbor „/nonexistent-folder/graf.png“ sa nedá uložiť: "
                                            "priečinok „/nonexistent-folder“ neexistuje.")});
    }
};

SKLADOVKA_TEST_MAIN(TestOverviewWindow)
#include "tst_overviewwindow.moc"
