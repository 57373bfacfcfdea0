// The count sheet: its page model (rows per page, page count, the page of the signature lines)
// and its pages printed to PDF from a real database file, read back with pdftotext.
#include <algorithm>
#include <memory>
#include <QApplication>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "common/pdftext.h"
#include "common/sheettest.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "report/countsheet.h"
#include "report/printinfo.h"
#include "report/report.h"
#include "res/resource.h"
#include "sheet/figures.h"
#include "sheet/sheetmodel.h"
#include "store/skladovkadoc.h"
#include "ui/view/skladovkaview.h"

using SheetTest::CShownFile;

namespace {

using PdfText::CWord;
using PdfText::FindWord;
using PdfText::PageText;
using PdfText::PageWords;

// A latest stocktaking (2, 2026-12-20) of nRows goods; every fourth is a counter row.
QString MakeDatabase(const QString& strName, int nRows, const QString& strShop)
{
    const QString strPath = TestDb::Create(strName);
    QStringList statements = {
        QStringLiteral("INSERT INTO Skladovka (Id, Datum, mena) VALUES (2, '2026-12-20 00:00:00', "
                       "'EUR')")};
    for (int i = 0; i < nRows; ++i) {
        TestDb::Row row;
        // Ties the goods to the stocktaking inserted above, whose Id is 2.
        row.idSkladovka = 2;
        row.idTovaru = i + 1;
        // Padding to four digits gives all names one length up to 9999 goods, so a search for
        // Tovar0001 can't be satisfied by a longer number, and printedPages can count names with a
        // pattern of exactly four digits.
        row.nazov = QStringLiteral("Tovar%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        row.ean = QStringLiteral("858%1").arg(i + 1, 6, 10, QLatin1Char('0'));
        // Counting from 0, i = 3 and i = 7 are counters, so in a sheet of 8 rows these are goods 4
        // and 8.
        row.pocitadlo = i % 4 == 3 ? 1 : 0;
        row.cenaJ = 1.5f;
        // Differs in every row and ends in a half, which a float holds exactly: goods 1 start with
        // 1.5 and are looked for as "1,50", goods 4 as "4,50".
        row.startKs = float(i + 1) + 0.5f;
        // Receipt and end quantities are given values here, yet rowsAndBoxes expects the boxes of
        // these rows to be printed without any text.
        row.prijemKs = 0.001f;
        row.koniecKs = 0.001f;
        statements << TestDb::InsertSql(row);
    }
    if (!strShop.isEmpty())
        statements << QStringLiteral("INSERT INTO Bar (Nazov) VALUES ('%1')").arg(strShop);
    TestDb::Exec(strPath, statements);
    return strPath;
}

// Shared by Paginated and PrintToPdf, so that the rows per page worked out by the one hold for the
// pages printed by the other.
void SetUp(QPrinter& printer, QPageLayout::Orientation orientation)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
}

// Runs the pagination alone, on a printer that never prints, and returns the rows per page and the
// page count it put into the info. Tests use it to work out what a printed file should hold.
CPrintInfo Paginated(int nRows, QPageLayout::Orientation orientation)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUp(printer, orientation);
    CPrintInfo info;
    info.m_pPrinter = &printer;
    PaginateCountSheet(nRows, &info);
    // The printer is a local of this function, so the returned copy must not keep a pointer to it.
    info.m_pPrinter = nullptr;
    return info;
}

// Prints through the view's own routine and returns the path of the PDF. The sheet's contents come
// from the file that the view shows.
QString PrintToPdf(CSkladovkaView& view, const QString& strName,
                   QPageLayout::Orientation orientation)
{
    const QString strPdf = TestDb::TempDir() + QLatin1Char('/') + strName;
    // A PDF left from an earlier run would otherwise be read back as if it were the result of a
    // print that wrote nothing.
    QFile::remove(strPdf);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(strPdf);
    SetUp(printer, orientation);
    view.PrintCountSheetTo(&printer);
    return strPdf;
}

} // namespace

// Qt Test calls each test once for every row of the function of the same name ending in _data. The
// page model and the walk by place are checked as plain numbers; the other tests print, preview or
// measure pages. Q_OBJECT in a .cpp file is why the .moc file is included at the end.
class CTestCountSheet : public QObject
{
    Q_OBJECT

private slots:
    void pageModel_data();
    void pageModel();
    void walkByPlace_data();
    void walkByPlace();
    void rowsPerPage();
    void printedPages_data();
    void printedPages();
    void rowsAndBoxes();
    void unitsPrinted();
    void previewFromTheWindow();
    void wholeOnThePaper_data();
    void wholeOnThePaper();
};

void CTestCountSheet::pageModel_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QList<int>>("pageStarts");
    // The signature lines take the room of s rows. With 20 rows a page, 20 - s rows leave just
    // enough for them, and one row more pushes them to the next page.
    const int s = CountSheetSignatureRows;
    QTest::newRow("empty sheet: one page of headings and lines") << 0 << 20 << 1 << QList<int>{0};
    QTest::newRow("one row") << 1 << 20 << 1 << QList<int>{0};
    QTest::newRow("lines just fit") << 20 - s << 20 << 1 << QList<int>{0};
    // The second page starts at the row after the last one, so it holds no rows, only the
    // signature lines.
    QTest::newRow("lines go to a page of their own")
        << 20 - s + 1 << 20 << 2 << QList<int>{0, 20 - s + 1};
    // All 20 places are taken by rows, so the lines need page 2, which again starts at the end of
    // the rows.
    QTest::newRow("full page") << 20 << 20 << 2 << QList<int>{0, 20};
    QTest::newRow("second page with room") << 25 << 20 << 2 << QList<int>{0, 20};
    QTest::newRow("three pages") << 41 << 20 << 3 << QList<int>{0, 20, 40};
    // Five pages of one row each, then a sixth for the lines, which can't share a page with a row
    // here.
    QTest::newRow("page of one row") << 5 << 1 << 6 << QList<int>{0, 1, 2, 3, 4, 5};
}

void CTestCountSheet::pageModel()
{
    QFETCH(int, rows);
    QFETCH(int, perPage);
    QFETCH(int, pages);
    QFETCH(QList<int>, pageStarts);
    QCOMPARE(CountSheetPages(rows, perPage), pages);
    // Each row on exactly one page, in order.
    int nNext = 0;
    // Pages are numbered from 1, rows and the list of starts from 0.
    for (int p = 1; p <= pages; ++p) {
        const auto [nFirst, nEnd] = CountSheetPageRows(p, rows, perPage);
        QCOMPARE(nFirst, qMin(pageStarts[p - 1], rows));
        // Starting where the previous page ended rules out both a gap and a row printed twice; the
        // comparison with the row count after the loop rules out rows left off at the end.
        QCOMPARE(nFirst, nNext);
        QVERIFY(nEnd - nFirst <= perPage);
        nNext = nEnd;
    }
    QCOMPARE(nNext, rows);
}

void CTestCountSheet::rowsPerPage()
{
    // Tall rows for a handwritten figure: fewer a page than the report's, and more on
    // portrait paper than on landscape.
    const CPrintInfo portrait = Paginated(1000, QPageLayout::Portrait);
    const CPrintInfo landscape = Paginated(1000, QPageLayout::Landscape);
    QVERIFY(portrait.m_nRowsPerPage > landscape.m_nRowsPerPage);
    QVERIFY(portrait.m_nRowsPerPage < ReportRowsPerPage);
    // Leaves room for at least one row on a page that also carries the signature lines.
    QVERIFY(landscape.m_nRowsPerPage > CountSheetSignatureRows);
    QCOMPARE(portrait.GetMaxPage(), CountSheetPages(1000, portrait.m_nRowsPerPage));
}

void CTestCountSheet::printedPages_data()
{
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    // The number is added to the capacity of a page: -10 means ten rows fewer than fit, 0 a full
    // page. Full pages before it are counted separately.
    QTest::addColumn<int>("rowsOnLastPage"); // rows of the last page of rows, from its capacity
    QTest::addColumn<int>("fullPages");
    QTest::newRow("portrait, one short page") << QPageLayout::Portrait << -10 << 0;
    QTest::newRow("portrait, lines on a page of their own") << QPageLayout::Portrait << 0 << 1;
    QTest::newRow("landscape, three pages") << QPageLayout::Landscape << -5 << 2;
    // A number far below any page's capacity, which printedPages cuts off at zero rows.
    QTest::newRow("landscape, empty sheet") << QPageLayout::Landscape << -1000 << 0;
}

void CTestCountSheet::printedPages()
{
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(int, rowsOnLastPage);
    QFETCH(int, fullPages);
    // The capacity is taken from a sheet of one row, because the number of rows wanted is itself
    // worked out from it. The comparison of page counts below would show a capacity that changed
    // with the length of the sheet.
    const int nPerPage = Paginated(1, orientation).m_nRowsPerPage;
    // For example, with 30 rows a page, 2 full pages and -5 this makes 60 + 25 = 85 rows. With
    // -1000 and no full page the inner qMax gives 0.
    const int nRows = qMax(0, fullPages * nPerPage + qMax(0, nPerPage + rowsOnLastPage));
    const CPrintInfo info = Paginated(nRows, orientation);
    const int nPages = info.GetMaxPage();
    QCOMPARE(nPages, CountSheetPages(nRows, nPerPage));

    CShownFile file(MakeDatabase(QStringLiteral("count.mdb"), nRows, QStringLiteral("Bar Kocka")));
    const QString strPdf = PrintToPdf(*file.view, QStringLiteral("count.pdf"), orientation);
    QCOMPARE(PdfText::PageCount(strPdf), nPages);

    int nNamesSeen = 0;
    for (int p = 1; p <= nPages; ++p) {
        const QString strText = PageText(strPdf, p);
        // Title, shop, date and page number on every page.
        QVERIFY2(strText.contains(QStringLiteral("Hárok na sčítanie")), qPrintable(strText));
        QVERIFY(strText.contains(QStringLiteral("Bar Kocka")));
        QVERIFY(strText.contains(QLocale().toString(QDate(2026, 12, 20), QLocale::ShortFormat)));
        QVERIFY2(strText.contains(QStringLiteral("Stránka %1/%2").arg(p).arg(nPages)),
                 qPrintable(strText));
        // The signature lines on the last page only.
        QCOMPARE(strText.contains(QStringLiteral("Sčítal(a):")), p == nPages);
        QCOMPARE(strText.contains(QStringLiteral("Skontroloval(a):")), p == nPages);
        const auto [nFirst, nEnd] = CountSheetPageRows(p, nRows, nPerPage);
        // Rows are counted from 0 but the names from 1, so row 0 is Tovar0001.
        for (int i = nFirst; i < nEnd; ++i) {
            QVERIFY(
                strText.contains(QStringLiteral("Tovar%1").arg(i + 1, 4, 10, QLatin1Char('0'))));
            ++nNamesSeen;
        }
        static const QRegularExpression names(QStringLiteral("Tovar\\d{4}"));
        // The loop above shows that the page's own rows are there; counting all names shows that
        // no row of another page is there too.
        QCOMPARE(int(strText.count(names)), nEnd - nFirst);
    }
    QCOMPARE(nNamesSeen, nRows);
}

void CTestCountSheet::rowsAndBoxes()
{
    CShownFile file(MakeDatabase(QStringLiteral("boxes.mdb"), 8, QString()));
    const QString strPdf =
        PrintToPdf(*file.view, QStringLiteral("boxes.pdf"), QPageLayout::Portrait);
    QCOMPARE(PdfText::PageCount(strPdf), 1);
    // The patterns below allow any run of blanks between columns, as the gaps in the extracted
    // text depend on the layout and not on the figures being checked.
    const QString strText = PageText(strPdf, 1);
    // A row: place, name, EAN, unit and start quantity; the counter row in its own unit.
    static const QRegularExpression first(
        QStringLiteral("1\\s+Tovar0001\\s+858000001\\s+ks\\./l\\.\\s+1,50"));
    QVERIFY2(strText.contains(first), qPrintable(strText));
    static const QRegularExpression counter(
        QStringLiteral("4\\s+Tovar0004\\s+858000004\\s+počítadlo\\s+4,50"));
    QVERIFY2(strText.contains(counter), qPrintable(strText));

    const QVector<CWord> words = PageWords(strPdf, 1);
    const CWord* pReceipt = FindWord(words, QStringLiteral("Príjem"));
    const CWord* pEnd = FindWord(words, QStringLiteral("Koniec"));
    const CWord* pRow1 = FindWord(words, QStringLiteral("Tovar0001"));
    const CWord* pRow2 = FindWord(words, QStringLiteral("Tovar0002"));
    // The positions are read through these pointers below, so a word that wasn't found must stop
    // the test here.
    QVERIFY(pReceipt && pEnd && pRow1 && pRow2);
    // The boxes are at least 2.5 cm wide (72 points to the inch) and the rows 7 mm tall.
    QVERIFY(pEnd->xMin - pReceipt->xMin >= 2.5 / 2.54 * 72);
    // The tops of the names in two neighbouring rows are one row height apart: 0.7 cm is about
    // 19.8 points, as 2.5 cm is about 70.9.
    QVERIFY(pRow2->yMin - pRow1->yMin >= 0.7 / 2.54 * 72);
    // Nothing is printed in the boxes, from the first row down to the signature lines.
    const CWord* pSigned = FindWord(words, QStringLiteral("Sčítal(a):"));
    QVERIFY(pSigned);
    for (const CWord& w : words) {
        // The one point of slack takes in the first row itself. Testing the right edge of a word
        // also catches text that starts in a column further left and runs into the boxes.
        if (w.yMin > pRow1->yMin - 1 && w.yMax < pSigned->yMin && w.xMax > pReceipt->xMin)
            QFAIL(qPrintable(QStringLiteral("text in a box: %1").arg(w.strText)));
    }
}

void CTestCountSheet::unitsPrinted()
{
    // Each row in its goods' unit; a counter's reading in the counter's unit; a row of a file
    // shown without units in the old heading's.
    const QString strPath = MakeDatabase(QStringLiteral("units.mdb"), 5, QString());
    // The units are changed before the file is opened for the view below. Goods 4 is the counter
    // row, so its "l" is expected after the word for a counter, and the NULL of goods 5 is
    // expected as "ks./l.".
    TestDb::Exec(strPath,
                 {QStringLiteral("UPDATE Harok SET jednotka='fľ.' WHERE IdTovaru=1"),
                  QStringLiteral("UPDATE Harok SET jednotka='kg' WHERE IdTovaru=2"),
                  QStringLiteral("UPDATE Harok SET jednotka='bal.' WHERE IdTovaru=3"),
                  QStringLiteral("UPDATE Harok SET jednotka='l' WHERE IdTovaru=4"),
                  QStringLiteral("UPDATE Harok SET jednotka=NULL WHERE IdTovaru=5")});
    CShownFile file(strPath);
    const QString strPdf =
        PrintToPdf(*file.view, QStringLiteral("units.pdf"), QPageLayout::Landscape);
    const QString strText = PageText(strPdf, 1);
    for (const char* pszRow :
         {"1\\s+Tovar0001\\s+858000001\\s+fľ\\.\\s+1,50", "2\\s+Tovar0002\\s+858000002\\s+kg\\s+2,50",
          "3\\s+Tovar0003\\s+858000003\\s+bal\\.\\s+3,50",
          "4\\s+Tovar0004\\s+858000004\\s+počítadlo l\\s+4,50",
          "5\\s+Tovar0005\\s+858000005\\s+ks\\./l\\.\\s+5,50"}) {
        // The patterns are narrow string literals with Slovak letters, hence the conversion from
        // UTF-8.
        const QRegularExpression row(QString::fromUtf8(pszRow));
        QVERIFY2(strText.contains(row), qPrintable(QString::fromUtf8(pszRow) + u'\n' + strText));
    }
    // In the unit column: right of the codes, left of the start figures.
    const QVector<CWord> words = PageWords(strPdf, 1);
    // The second row serves for measuring because its unit is a single word and its code, unit and
    // quantity each differ from those of the other rows.
    const CWord* pEan = FindWord(words, QStringLiteral("858000002"));
    const CWord* pUnit = FindWord(words, QStringLiteral("kg"));
    const CWord* pStart = FindWord(words, QStringLiteral("2,50"));
    QVERIFY(pEan && pUnit && pStart);
    QVERIFY(pUnit->xMin > pEan->xMax && pUnit->xMax < pStart->xMin);
}

void CTestCountSheet::previewFromTheWindow()
{
    CShownFile file(MakeDatabase(QStringLiteral("preview.mdb"), 3, QString()));
    // Stays -1 if the dialog holds no preview widget, which tells that case from a preview with a
    // wrong number of pages.
    int nPages = -1;
    bool bSeen = false;
    // The command below opens a modal dialog and returns only when it is closed, so the check is
    // queued first and runs in the dialog's own event loop.
    QTimer::singleShot(0, this, [&] {
        auto* pDialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (pDialog) {
            bSeen = true;
            if (auto* pWidget = pDialog->findChild<QPrintPreviewWidget*>())
                nPages = pWidget->pageCount();
            // Closes the preview so that the command can return and the test go on.
            pDialog->reject();
        }
    });
    QVERIFY(file.view->OnCmdMsg(ID_PRINT_COUNT_SHEET, nullptr));
    QVERIFY(bSeen);
    QCOMPARE(nPages, 1);
}

void CTestCountSheet::wholeOnThePaper_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::newRow("A4 landscape") << QPageSize::A4 << QPageLayout::Landscape;
    QTest::newRow("A4 portrait") << QPageSize::A4 << QPageLayout::Portrait;
    // Narrower than the columns of fixed width and the name's least: drawn smaller.
    QTest::newRow("A5 portrait") << QPageSize::A5 << QPageLayout::Portrait;
}

void CTestCountSheet::wholeOnThePaper()
{
    // A sheet of 100 010 rows with start quantities of 8 digits: on the pages of the rows
    // 99 999 to the last, every place number of 5 and 6 digits and every quantity is read back
    // whole, left of its neighbour's text, and everything, the boxes' headings and the
    // signature lines included, lies on the paper.
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(QPageLayout::Orientation, orientation);
    // Just over 100 000 rows, so that the place numbers grow from five digits to six within the
    // pages printed.
    std::vector<CSheetRow> rows(100010);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].nId = int(i) + 1;
        rows[i].nIdTovaru = int(i) + 1;
        rows[i].strNazov = QStringLiteral("Tovar");
        rows[i].strEan = QStringLiteral("8580000000001");
        // A whole number below 2^24, so even a float holds it exactly, and it can be looked for as
        // one word of eight digits.
        rows[i].startKs = 12345678;
        rows[i].prijemKs = EMPTY_FIGURE;
        rows[i].koniecKs = EMPTY_FIGURE;
    }
    CSheetModel sheet;
    sheet.SetCurrency(QStringLiteral("EUR"));
    sheet.SetRows(rows);
    CReportHeader header;
    header.bStocktaking = true;
    header.date = QDate(2026, 12, 20);

    const QString strPdf = TestDb::TempDir() + QStringLiteral("/whole.pdf");
    QFile::remove(strPdf);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(strPdf);
    printer.setPageSize(QPageSize(paper));
    printer.setPageOrientation(orientation);
    // In points, the unit of the word positions read from the PDF, so the two can be compared
    // directly.
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
    CPrintInfo info;
    info.m_pPrinter = &printer;
    // Must come before the drawing, which is handed this info, and before the page numbers below
    // are worked out from it.
    PaginateCountSheet(sheet.RowCount(), &info);
    // The page of row 99 999, counted from 1. With 30 rows a page, 99998 / 30 + 1 = 3334, and that
    // page starts with row 99 991. The thousands of pages before it are not drawn.
    const int nFirstPage = (99999 - 1) / info.m_nRowsPerPage + 1;
    const int nLastPage = info.GetMaxPage();
    {
        // The block ends the painter's life, and with it the printing, before the PDF is read.
        QPainter painter(&printer);
        for (int p = nFirstPage; p <= nLastPage; ++p) {
            // The painter begins on a fresh page, so a new one is asked for only from the second
            // page on.
            if (p > nFirstPage)
                printer.newPage();
            info.m_nCurPage = p;
            DrawCountSheetPage(&painter, sheet, header, info);
        }
    }
    QStringList numbers;
    int nQuantities = 0;
    bool bSigned = false;
    // Page 1 of the PDF is page nFirstPage of the sheet, as the earlier ones were not drawn.
    for (int p = 1; p <= PdfText::PageCount(strPdf); ++p) {
        const QVector<CWord> words = PageWords(strPdf, p);
        for (const CWord& w : words) {
            // Two opposite corners inside the printable area mean that the whole word is inside.
            QVERIFY2(printable.contains(QPointF(w.xMin, w.yMin)) &&
                         printable.contains(QPointF(w.xMax, w.yMax)),
                     qPrintable(QStringLiteral("%1 at %2..%3, %4")
                                    .arg(w.strText)
                                    .arg(w.xMin)
                                    .arg(w.xMax)
                                    .arg(w.yMax)));
            bSigned = bSigned || w.strText == QStringLiteral("Skontroloval(a):");
        }
        const CWord* pName = FindWord(words, QStringLiteral("Tovar"));
        const CWord* pUnit = FindWord(words, QStringLiteral("Jednotka"));
        const CWord* pReceipt = FindWord(words, QStringLiteral("Príjem"));
        if (!pName)
            continue; // the page of the signature lines alone
        QVERIFY(pUnit && pReceipt);
        for (const CWord& w : words) {
            bool bNumber = false;
            // The 13-digit EAN doesn't fit an int, so the conversion fails and it isn't taken for
            // a place number. The range below leaves out the quantities and other smaller numbers.
            const int n = w.strText.toInt(&bNumber);
            if (bNumber && n >= 99990 && n <= 100010) {
                numbers << w.strText;
                // At least two points must stay free between the place number and the name, so
                // that touching columns fail too.
                QVERIFY2(w.xMax < pName->xMin - 2, qPrintable(w.strText));
            }
            if (w.strText == QStringLiteral("12345678")) {
                ++nQuantities;
                // The quantity has to lie between the left edge of the unit heading and the first
                // box, again with two points to spare.
                QVERIFY(w.xMin > pUnit->xMin && w.xMax < pReceipt->xMin - 2);
            }
        }
    }
    // The last number of five digits, the first of six and the last row of the sheet.
    for (const int n : {99999, 100000, 100010})
        QVERIFY2(numbers.contains(QString::number(n)), qPrintable(numbers.join(QLatin1Char(' '))));
    // All rows but those on the pages skipped. With 30 rows a page that is 100010 - 3333 * 30 =
    // 20, so a quantity cut short or split in two makes the count fall short.
    QCOMPARE(nQuantities, 100010 - (nFirstPage - 1) * info.m_nRowsPerPage);
    QVERIFY(bSigned);
}

void CTestCountSheet::walkByPlace_data()
{
    QTest::addColumn<QStringList>("places"); // each row's place, in the sheet's order
    QTest::addColumn<int>("perPage");
    QTest::addColumn<QStringList>("pages"); // "place:rows" of each page, rows by sheet index
    QTest::newRow("no places: the sheet's order")
        << QStringList{"", "", ""} << 10 << QStringList{":0,1,2"};
    // Sklad comes first because row 0 has it, not by the alphabet; within a place the rows keep
    // the sheet's order.
    QTest::newRow("each place from a page of its own, in their first order")
        << QStringList{"Sklad", "Bar", "Sklad", "Bar"} << 10
        << QStringList{"Sklad:0,2", "Bar:1,3"};
    QTest::newRow("rows without a place last")
        << QStringList{"", "Bar", ""} << 10 << QStringList{"Bar:1", ":0,2"};
    // Row 3 would fit beside row 2, but a new place starts a new page. The last entry is a page
    // without rows that still carries the name of the place before it.
    QTest::newRow("a place over two pages")
        << QStringList{"Bar", "Bar", "Bar", "Sklad"} << 2
        << QStringList{"Bar:0,1", "Bar:2", "Sklad:3", "Sklad:"};
    // The two spellings form one group, and its name is expected without the blanks.
    QTest::newRow("blanks around a place are no other place")
        << QStringList{"Bar ", " Bar"} << 10 << QStringList{"Bar:0,1"};
}

void CTestCountSheet::walkByPlace()
{
    QFETCH(QStringList, places);
    QFETCH(int, perPage);
    QFETCH(QStringList, pages);
    // The layout has two parts: the order lists sheet rows as they are walked, and each page is a
    // range of positions in that order, not of sheet rows.
    const CCountSheetLayout layout =
        LayoutCountSheet(std::vector<QString>(places.begin(), places.end()), perPage);
    QStringList texts;
    std::vector<int> seen;
    for (const CCountSheetLayout::CPage& page : layout.pages) {
        QStringList rows;
        for (int k = page.nFirst; k < page.nEnd; ++k) {
            // For Sklad, Bar, Sklad, Bar the order is 0, 2, 1, 3, so positions 0 and 1 of the
            // first page give "Sklad:0,2".
            rows << QString::number(layout.order[size_t(k)]);
            seen.push_back(layout.order[size_t(k)]);
        }
        texts << page.strMiesto + QLatin1Char(':') + rows.join(QLatin1Char(','));
        QVERIFY(page.nEnd - page.nFirst <= perPage);
    }
    QCOMPARE(texts, pages);
    // Every row once.
    std::sort(seen.begin(), seen.end());
    // With as many entries as rows, and the sorted entries equal to 0, 1, 2 and so on, no row can
    // be missing or repeated.
    QCOMPARE(int(seen.size()), places.size());
    for (int i = 0; i < int(seen.size()); ++i)
        QCOMPARE(seen[size_t(i)], i);
}

SKLADOVKA_TEST_MAIN(CTestCountSheet)
#include "tst_countsheet.moc"
