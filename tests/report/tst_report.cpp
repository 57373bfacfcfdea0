// The stocktaking report: a real database file, the real view filled by its initial update,
// pages printed to PDF and read back with pdftotext as a reader would see them.
#include "common/pdftext.h"
#include "common/sheettest.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "report/printinfo.h"
#include "report/printpdf.h"
#include "report/printtable.h"
#include "report/report.h"
#include "sheet/sheetcolumns.h"
#include "sheet/sheetmodel.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

#include <algorithm>
#include <memory>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <zlib.h>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using SheetTest::CShownFile;

namespace {

using PdfText::CWord;
using PdfText::FindWord;
using PdfText::PageText;
using PdfText::PageWords;

// One page's text with its layout kept, as lines.
QStringList PageLines(const QString& strPdf, int nPage)
{
    QStringList lines = PageText(strPdf, nPage).split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = line.trimmed();
    lines.removeAll(QString());
    lines.removeAll(QStringLiteral("\f"));
    return lines;
}

// The paper's printable area of A4 in the orientation, in points from the paper's top left.
QRectF PrintableRect(QPageLayout::Orientation orientation)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
    return printer.pageLayout().paintRect(QPageLayout::Point);
}

// The rows per page and the page count the report chooses for A4 in the orientation.
CPrintInfo Prepared(CSkladovkaView& view, QPrinter& printer, QPageLayout::Orientation orientation)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
    CPrintInfo info;
    info.m_pPrinter = &printer;
    info.m_bDirect = true;
    view.OnPreparePrinting(&info);
    return info;
}

// A sheet of nRows goods in the starting stocktaking (Id 1, 2026-12-01, "EUR"); every fifth
// row is a counter row. The shop's name when given.
QString MakeDatabase(const QString& strName, int nRows, const QString& strShop,
                     const QString& strNameSuffix = QString())
{
    const QString strPath = TestDb::Create(strName);
    QStringList statements;
    for (int i = 0; i < nRows; ++i) {
        TestDb::Row row;
        row.idTovaru = 10 * (i + 1);
        row.nazov = QStringLiteral("Tovar%1").arg(i + 1, 3, 10, QLatin1Char('0')) + strNameSuffix;
        row.ean = QStringLiteral("858%1").arg(i + 1, 6, 10, QLatin1Char('0'));
        const bool bCounter = i % 5 == 4;
        row.pocitadlo = bCounter ? 1 : 0;
        row.cenaJ = 1.5f;
        row.startKs = 10.0f;
        row.prijemKs = bCounter ? QVariant(0.001f) : QVariant(2.0f);
        row.koniecKs = bCounter ? 30.0f : 4.0f;
        row.startCena = bCounter ? 0.001f : 15.0f;
        row.prijemCena = bCounter ? 0.001f : 3.0f;
        row.koniecCena = bCounter ? 0.001f : 6.0f;
        row.predaneKs = bCounter ? -20.0f : 8.0f;
        row.predaneCena = bCounter ? 30.0f : 12.0f;
        statements << TestDb::InsertSql(row);
    }
    if (!strShop.isNull())
        statements << QStringLiteral("INSERT INTO Bar (Nazov) VALUES ('%1')").arg(strShop);
    TestDb::Exec(strPath, statements);
    return strPath;
}

void PrintToPdf(CSkladovkaView& view, const QString& strPdf,
                QPageLayout::Orientation orientation = QPageLayout::Landscape)
{
    QFile::remove(strPdf);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(strPdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
    view.PrintTo(&printer);
}

// The drawing commands of each page of a PDF the program wrote, inflated.
QList<QByteArray> PageContents(const QString& strPdf)
{
    QFile file(strPdf);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    QList<QByteArray> pages;
    static const QRegularExpression page(QStringLiteral("/Type /Page\n[^>]*/Contents (\\d+) 0 R"));
    for (auto it = page.globalMatch(QString::fromLatin1(data)); it.hasNext();) {
        const QByteArray object = "\n" + it.next().captured(1).toLatin1() + " 0 obj";
        const qsizetype nObject = data.indexOf(object);
        const qsizetype nBegin = data.indexOf("stream\n", nObject) + 7;
        const qsizetype nEnd = data.indexOf("endstream", nBegin);
        if (nObject < 0 || nBegin < 7 || nEnd < 0)
            return {};
        const QByteArray packed = data.mid(nBegin, nEnd - nBegin);
        QByteArray content(16 << 20, Qt::Uninitialized);
        uLongf nSize = uLongf(content.size());
        if (uncompress(reinterpret_cast<Bytef*>(content.data()), &nSize,
                       reinterpret_cast<const Bytef*>(packed.constData()),
                       uLong(packed.size())) != Z_OK)
            return {};
        content.truncate(qsizetype(nSize));
        pages << content;
    }
    return pages;
}

int CountLinesStarting(const QStringList& lines, const QString& strStart)
{
    int n = 0;
    for (const QString& line : lines)
        n += line.startsWith(strStart) ? 1 : 0;
    return n;
}

const QString kCounterTotal = QStringLiteral("Cena spolu stav počítadla");

// The first word of the last column's heading: the rightmost word that reads so.
const CWord* LastColumnHeading(const QVector<CWord>& words)
{
    const QString strHeading =
        QString::fromUtf8(SheetColumn(SheetColumnCount() - 1).reportHeading[0]).simplified();
    const CWord* pLast = nullptr;
    for (const CWord& w : words) {
        if (w.strText == strHeading.section(QLatin1Char(' '), 0, 0) &&
            (!pLast || w.xMin > pLast->xMin))
            pLast = &w;
    }
    return pLast;
}

} // namespace

class CTestReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageCounts_data();
    void pageCounts();
    void pageContents();
    void pagesStayLean_data();
    void pagesStayLean();
    void tillFigureNotPrinted();
    void totalsOnLastPageOnly();
    void footerPageNumbers();
    void emptySheet();
    void noDatabaseBlankPage();
    void titleWithoutShop();
    void portraitFooterPlace();
    void rowsPerPageFitPaper();
    void pageTextBelowTableInsidePage_data();
    void pageTextBelowTableInsidePage();
    void longNamesStayInColumn();
    void bigFiguresWhole_data();
    void bigFiguresWhole();
    void longRowNumbersWhole_data();
    void longRowNumbersWhole();
    void printPdfWithoutWindow();
    void printPdfErrors_data();
    void printPdfErrors();
    void printPdfDamagedPage();
    void printPdfFullDisk();
    void printPdfReplacesWhole();
    void preview();
    void previewPortraitHoldsEveryColumn();

private:
    UiTest::CMessageRecorder m_messages{IDOK};
};

void CTestReport::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
}

void CTestReport::pageCounts_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    // Portrait A4: 38 rows a page.
    const int portrait = int(QPageLayout::Portrait);
    QTest::newRow("portrait 0 rows") << portrait << 0 << 1;
    QTest::newRow("portrait 1 row") << portrait << 1 << 1;
    QTest::newRow("portrait 38 rows") << portrait << 38 << 1;
    QTest::newRow("portrait 39 rows") << portrait << 39 << 2;
    QTest::newRow("portrait 76 rows") << portrait << 76 << 2;
    QTest::newRow("portrait 77 rows") << portrait << 77 << 3;
    // Landscape A4: 32 rows leave room for the totals and the footer.
    const int landscape = int(QPageLayout::Landscape);
    QTest::newRow("landscape 0 rows") << landscape << 0 << 1;
    QTest::newRow("landscape 32 rows") << landscape << 32 << 1;
    QTest::newRow("landscape 33 rows") << landscape << 33 << 2;
    QTest::newRow("landscape 38 rows") << landscape << 38 << 2;
    QTest::newRow("landscape 64 rows") << landscape << 64 << 2;
    QTest::newRow("landscape 65 rows") << landscape << 65 << 3;
    QTest::newRow("landscape 76 rows") << landscape << 76 << 3;
}

void CTestReport::pageCounts()
{
    QFETCH(int, orientation);
    QFETCH(int, rows);
    QFETCH(int, pages);
    const auto eOrientation = QPageLayout::Orientation(orientation);
    CShownFile file(MakeDatabase(QStringLiteral("count.mdb"), rows, QStringLiteral("Bar U mosta")));
    QCOMPARE(file.view->m_listRows->GetItemCount(), rows);
    QPrinter printer(QPrinter::HighResolution);
    const CPrintInfo info = Prepared(*file.view, printer, eOrientation);
    QCOMPARE(info.GetMaxPage(), pages);

    const QString strPdf = TestDb::TempDir() + QStringLiteral("/count.pdf");
    PrintToPdf(*file.view, strPdf, eOrientation);
    QCOMPARE(PdfText::PageCount(strPdf), pages);
    // Every row on exactly one page; none split by a break.
    int nPrinted = 0;
    for (int p = 1; p <= pages; ++p) {
        const QStringList lines = PageLines(strPdf, p);
        int nOnPage = 0;
        for (const QString& line : lines)
            nOnPage +=
                line.contains(QLatin1String("Tovar0")) || line.contains(QLatin1String("Tovar1"))
                    ? 1
                    : 0;
        QVERIFY(nOnPage <= info.m_nRowsPerPage);
        if (p < pages)
            QCOMPARE(nOnPage, info.m_nRowsPerPage);
        nPrinted += nOnPage;
    }
    QCOMPARE(nPrinted, rows);
}

// A full page of the report, in either orientation, holds a handful of state changes whatever
// its rows: its texts in one text object for each run of them in one font, the glyphs a cut
// name's clip may cut in one clip for each edge names are cut at, its rules in one path; and
// under 60 KB of drawing commands, where cell by cell it held 110 and row by row 61 to 72.
void CTestReport::pagesStayLean_data()
{
    QTest::addColumn<int>("orientation");
    QTest::newRow("landscape") << int(QPageLayout::Landscape);
    QTest::newRow("portrait") << int(QPageLayout::Portrait);
}

void CTestReport::pagesStayLean()
{
    QFETCH(int, orientation);
    // Every name longer than its column, cut at its edge; every fifth row on a meter, its
    // figures wider than their cells.
    CShownFile file(
        MakeDatabase(QStringLiteral("lean.mdb"), 80, QStringLiteral("Bar U mosta"),
                     QStringLiteral(" Svätovavrinecké víno červené suché, výber z hrozna")));
    const QString strPdf = TestDb::TempDir() + QStringLiteral("/lean.pdf");
    PrintToPdf(*file.view, strPdf, QPageLayout::Orientation(orientation));
    const QList<QByteArray> pages = PageContents(strPdf);
    QCOMPARE(pages.size(), PdfText::PageCount(strPdf));
    QVERIFY(pages.size() >= 3);
    const QByteArray& full = pages[1]; // header rows, a full page of rows, the footer
    const QStringList lines = PageLines(strPdf, 2);
    const int nRows = int(std::count_if(lines.begin(), lines.end(), [](const QString& strLine) {
        return strLine.contains(QLatin1String("Tovar"));
    }));
    QVERIFY2(nRows >= 30, qPrintable(QString::number(nRows)));
    const qsizetype nTexts = full.count("\nBT\n");
    const qsizetype nPaths = full.count("\nS\n");
    const qsizetype nClips = full.count("W* n") + full.count("W n");
    QVERIFY2(full.size() <= 60 * 1024, qPrintable(QString::number(full.size())));
    // The title, the shop, the headings, the rows, the cut glyphs, the footer's three texts.
    QVERIFY2(nTexts <= 12, qPrintable(QString::number(nTexts)));
    QVERIFY2(nPaths <= 6, qPrintable(QString::number(nPaths)));
    // The names cut at one edge (and the credit in the footer's rule).
    QVERIFY2(nClips <= 3, qPrintable(QString::number(nClips)));
}

void CTestReport::pageContents()
{
    CShownFile file(MakeDatabase(QStringLiteral("content.mdb"), 39,
                                 QStringLiteral("Bar Zlatý kľúč, Hlavná 5, Žilina")));
    // Portrait A4: 38 rows on the first page, one on the second.
    const QString strPdf = TestDb::TempDir() + QStringLiteral("/content.pdf");
    PrintToPdf(*file.view, strPdf, QPageLayout::Portrait);
    QCOMPARE(PdfText::PageCount(strPdf), 2);

    const QString strTitle =
        QStringLiteral("Inventúra ") + QLocale().toString(QDate(2026, 12, 1), QLocale::ShortFormat);
    for (int p = 1; p <= 2; ++p) {
        const QStringList lines = PageLines(strPdf, p);
        QVERIFY2(lines.size() > 3, qPrintable(lines.join(QLatin1Char('\n'))));
        QCOMPARE(lines[0], QStringLiteral("Bar Zlatý kľúč, Hlavná 5, Žilina"));
        QCOMPARE(lines[1], strTitle);
        QVERIFY(lines[2].startsWith(QLatin1String("#")));
        QVERIFY(lines[2].contains(QStringLiteral("Kód EAN")));
        QVERIFY(lines[2].contains(QStringLiteral("Príjem ks./l.")));
        QVERIFY(lines[3].contains(QLatin1String("za j.")));
    }

    // Each data line reads as the rows list shows the row, cell by cell.
    const CSCListCtrl* pList = file.view->m_listRows;
    auto expectedLine = [&](int nItem) {
        QStringList cells;
        for (int k = 0; k < SheetColumnCount(); ++k) {
            const QString strCell = pList->GetItemText(nItem, k);
            if (!strCell.isEmpty())
                cells << strCell;
        }
        return cells.join(QLatin1Char(' '));
    };
    // pdftotext keeps the order of the cells; their spacing follows the page.
    auto lineCells = [](const QString& line) { return line.simplified(); };
    const QStringList page1 = PageLines(strPdf, 1);
    const QStringList page2 = PageLines(strPdf, 2);
    QCOMPARE(lineCells(page1[4]), expectedLine(0));
    QCOMPARE(lineCells(page1[4 + 4]), expectedLine(4)); // a counter row
    QVERIFY(page1[4 + 4].contains(QStringLiteral("Stav počítadla")));
    QCOMPARE(lineCells(page1[4 + 37]), expectedLine(37));
    QCOMPARE(lineCells(page2[4]), expectedLine(38));
    QVERIFY(page2[4].startsWith(QLatin1String("39 ")));
    QCOMPARE(pList->GetItemText(38, ColumnOf(CSheetColumn::Text::Position)), QStringLiteral("39"));
}

// What the till sold is kept beside the sheet: the report prints the same cells with it filled in.
void CTestReport::tillFigureNotPrinted()
{
    const QString strPath = MakeDatabase(QStringLiteral("till.mdb"), 3, QStringLiteral("Bar"));
    const QString strBefore = TestDb::TempDir() + QStringLiteral("/till-before.pdf");
    const QString strAfter = TestDb::TempDir() + QStringLiteral("/till-after.pdf");
    {
        CShownFile file(strPath);
        PrintToPdf(*file.view, strBefore, QPageLayout::Landscape);
    }
    TestDb::Exec(strPath, {QStringLiteral("update Harok set pokladna=7654.5")});
    {
        CShownFile file(strPath);
        PrintToPdf(*file.view, strAfter, QPageLayout::Landscape);
    }
    const QStringList after = PageLines(strAfter, 1);
    QCOMPARE(after, PageLines(strBefore, 1));
    QVERIFY(!after.join(QLatin1Char(' ')).contains(QStringLiteral("pokladne")));
    QVERIFY(!after.join(QLatin1Char(' ')).contains(QStringLiteral("7654")));
}

void CTestReport::totalsOnLastPageOnly()
{
    CShownFile file(MakeDatabase(QStringLiteral("totals.mdb"), 77, QStringLiteral("Obchod")));
    const QString strPdf = TestDb::TempDir() + QStringLiteral("/totals.pdf");
    PrintToPdf(*file.view, strPdf);
    QCOMPARE(PdfText::PageCount(strPdf), 3);
    for (int p = 1; p <= 2; ++p) {
        const QStringList lines = PageLines(strPdf, p);
        QCOMPARE(CountLinesStarting(lines, kCounterTotal), 0);
        QCOMPARE(CountLinesStarting(lines, QStringLiteral("Spolu")), 0);
    }
    const QStringList lines = PageLines(strPdf, 3);
    QCOMPARE(CountLinesStarting(lines, kCounterTotal), 1);
    QCOMPARE(CountLinesStarting(lines, QStringLiteral("Spolu")), 1);
    const int nCounter = lines.indexOf(
        QRegularExpression(QStringLiteral("^") + kCounterTotal + QStringLiteral(".*")));
    QVERIFY(nCounter > 0);
    // Right after the last data row (row 77), the two totals rows.
    QVERIFY(lines[nCounter - 1].startsWith(QLatin1String("77 ")));
    QVERIFY(lines[nCounter + 1].startsWith(QLatin1String("Spolu")));

    const CListCtrl* pTotals = file.view->m_listTotals;
    const QString strCounterTotal = pTotals->GetItemText(0, ColumnOf(CSheetColumn::Total::Counter));
    QCOMPARE(strCounterTotal, QStringLiteral("450")); // 15 counter rows of 30
    QCOMPARE(lines[nCounter].simplified(), kCounterTotal + QLatin1Char(' ') + strCounterTotal);
    QStringList totals;
    for (int k = 0; k < SheetColumnCount(); ++k) {
        if (k != ColumnOf(CSheetColumn::Total::Counter) && !pTotals->GetItemText(0, k).isEmpty())
            totals << pTotals->GetItemText(0, k);
    }
    QCOMPARE(lines[nCounter + 1].simplified(), totals.join(QLatin1Char(' ')));

    // The counter total stands in its column, under its header "Príjem ks./l.", and the second
    // totals row leaves that column empty.
    const QVector<CWord> words = PageWords(strPdf, 3);
    double xColumn6 = -1;
    double yCounterRow = -1;
    double yTotalsRow = -1;
    for (const CWord& w : words) {
        if (w.strText == QStringLiteral("Príjem") && xColumn6 < 0)
            xColumn6 = w.xMin;
        if (w.strText == QLatin1String("Cena") && w.yMin > 100)
            yCounterRow = w.yMin;
        if (w.strText == QLatin1String("Spolu"))
            yTotalsRow = w.yMin;
    }
    QVERIFY(xColumn6 > 0 && yCounterRow > 0 && yTotalsRow > yCounterRow);
    bool bFound = false;
    for (const CWord& w : words) {
        if (qAbs(w.yMin - yCounterRow) < 1 && w.strText == strCounterTotal) {
            QVERIFY(qAbs(w.xMin - xColumn6) < 1);
            bFound = true;
        }
        if (qAbs(w.yMin - yTotalsRow) < 1)
            QVERIFY(qAbs(w.xMin - xColumn6) >= 1);
    }
    QVERIFY(bFound);
}

void CTestReport::footerPageNumbers()
{
    CShownFile file(MakeDatabase(QStringLiteral("footer.mdb"), 77, QStringLiteral("Obchod")));
    const QString strPdf = TestDb::TempDir() + QStringLiteral("/footer.pdf");
    PrintToPdf(*file.view, strPdf);
    for (int p = 1; p <= 3; ++p) {
        const QStringList lines = PageLines(strPdf, p);
        QVERIFY2(lines.last() == QStringLiteral("Stránka %1/3").arg(p), qPrintable(lines.last()));
        QVERIFY(lines.join(QLatin1Char(' ')).contains(QStringLiteral("Skladovka – inventúra")));
    }
}

void CTestReport::emptySheet()
{
    CShownFile file(MakeDatabase(QStringLiteral("empty.mdb"), 0, QStringLiteral("Obchod")));
    const QString strPdf = TestDb::TempDir() + QStringLiteral("/empty.pdf");
    PrintToPdf(*file.view, strPdf);
    QCOMPARE(PdfText::PageCount(strPdf), 1);
    const QStringList lines = PageLines(strPdf, 1);
    // Two header rows, then the two totals rows at once.
    QVERIFY(lines[3].contains(QLatin1String("za j.")));
    QVERIFY(lines[4].startsWith(kCounterTotal));
    QVERIFY(lines[5].startsWith(QLatin1String("Spolu")));
}

void CTestReport::noDatabaseBlankPage()
{
    CShownFile file{QString()};
    QVERIFY(!file.doc.m_bOpen);
    const QString strPdf = TestDb::TempDir() + QStringLiteral("/blank.pdf");
    PrintToPdf(*file.view, strPdf);
    QCOMPARE(PdfText::PageCount(strPdf), 1);
    QCOMPARE(PageLines(strPdf, 1), QStringList());
}

void CTestReport::titleWithoutShop()
{
    CShownFile file(MakeDatabase(QStringLiteral("noshop.mdb"), 2, QString()));
    const QString strPdf = TestDb::TempDir() + QStringLiteral("/noshop.pdf");
    PrintToPdf(*file.view, strPdf);
    const QStringList lines = PageLines(strPdf, 1);
    QVERIFY(lines[0].startsWith(QStringLiteral("Inventúra ")));
    QVERIFY(lines[1].startsWith(QLatin1String("#")));

    // A stocktaking that is not in the file: neither title nor shop line, the table still.
    CShownFile other(MakeDatabase(QStringLiteral("gone.mdb"), 2, QStringLiteral("Obchod")));
    other.view->m_nCurrentId = 999;
    PrintToPdf(*other.view, strPdf);
    const QStringList gone = PageLines(strPdf, 1);
    QVERIFY(gone[0].startsWith(QLatin1String("#")));
    QVERIFY(!gone.join(QLatin1Char(' ')).contains(QStringLiteral("Inventúra")));
    QVERIFY(!gone.join(QLatin1Char(' ')).contains(QStringLiteral("Obchod")));
}

void CTestReport::portraitFooterPlace()
{
    // On portrait A4 the footer texts begin 15400 twips (770 pt) below the top of the printable
    // area, on every page; on landscape the footer is on the page under a full page of rows.
    CShownFile file(MakeDatabase(QStringLiteral("portrait.mdb"), 39, QStringLiteral("Obchod")));
    const QString strPdf = TestDb::TempDir() + QStringLiteral("/portrait.pdf");
    PrintToPdf(*file.view, strPdf, QPageLayout::Portrait);
    const double top = PrintableRect(QPageLayout::Portrait).top();
    for (int p = 1; p <= 2; ++p) {
        const QVector<CWord> words = PageWords(strPdf, p);
        const CWord* pPage = FindWord(words, QStringLiteral("Stránka"));
        QVERIFY2(pPage, qPrintable(QStringLiteral("no page text on page %1").arg(p)));
        QVERIFY2(qAbs(pPage->yMin - top - 770) < 3, qPrintable(QString::number(pPage->yMin - top)));
    }

    QPrinter printer(QPrinter::HighResolution);
    const int nPerPage = Prepared(*file.view, printer, QPageLayout::Landscape).m_nRowsPerPage;
    PrintToPdf(*file.view, strPdf, QPageLayout::Landscape);
    const QVector<CWord> words = PageWords(strPdf, 1);
    const CWord* pLastRow =
        FindWord(words, QStringLiteral("Tovar%1").arg(nPerPage, 3, 10, QLatin1Char('0')));
    const CWord* pFooter = FindWord(words, QStringLiteral("Stránka"));
    QVERIFY(pLastRow && pFooter);
    QVERIFY(pFooter->yMin > pLastRow->yMax);
    QVERIFY(pFooter->yMax < PrintableRect(QPageLayout::Landscape).bottom());
}

void CTestReport::rowsPerPageFitPaper()
{
    // Portrait A4 keeps 38 rows a page; landscape A4 gets as many as leave room for the two
    // header rows, the two totals rows and the footer, one more would not.
    CShownFile file(MakeDatabase(QStringLiteral("fit.mdb"), 100, QStringLiteral("Obchod")));
    QPrinter printer(QPrinter::HighResolution);
    QCOMPARE(Prepared(*file.view, printer, QPageLayout::Portrait).m_nRowsPerPage, 38);
    const CPrintInfo info = Prepared(*file.view, printer, QPageLayout::Landscape);
    QVERIFY(info.m_nRowsPerPage < 38);
    const int nHeight = int(PrintableRect(QPageLayout::Landscape).height() * 20);
    const int nRuleY = CPrintTable::FooterRuleY(nHeight);
    const CPrintTable table(nullptr);
    const int nRowHeight = table.RowHeight();
    const int nBottom = table.m_nTop + (info.m_nRowsPerPage + 4) * nRowHeight;
    QVERIFY(nBottom < CPrintTable::FooterTop(nRuleY));
    QVERIFY(nBottom + nRowHeight > CPrintTable::FooterTop(nRuleY) - 50);
    QCOMPARE(info.GetMaxPage(), (100 + info.m_nRowsPerPage - 1) / info.m_nRowsPerPage);
    // The view's own number is the most a page holds.
    file.view->m_nRowsPerPage = 10;
    QCOMPARE(Prepared(*file.view, printer, QPageLayout::Portrait).m_nRowsPerPage, 10);
    QCOMPARE(Prepared(*file.view, printer, QPageLayout::Portrait).GetMaxPage(), 10);
}

void CTestReport::pageTextBelowTableInsidePage_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("rows");
    for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        const char* name = orientation == QPageLayout::Portrait ? "portrait" : "landscape";
        for (int nRows : {36, 37, 38, 76})
            QTest::addRow("%s %d rows", name, nRows) << int(orientation) << nRows;
    }
}

void CTestReport::pageTextBelowTableInsidePage()
{
    // Every page shows its number inside the printable area and below the table's last line,
    // whether the totals are on it or not.
    QFETCH(int, orientation);
    QFETCH(int, rows);
    const auto eOrientation = QPageLayout::Orientation(orientation);
    CShownFile file(MakeDatabase(QStringLiteral("pagetext.mdb"), rows, QStringLiteral("Obchod")));
    QPrinter printer(QPrinter::HighResolution);
    const CPrintInfo info = Prepared(*file.view, printer, eOrientation);
    const int nPages = info.GetMaxPage();
    const QString strPdf = TestDb::TempDir() + QStringLiteral("/pagetext.pdf");
    PrintToPdf(*file.view, strPdf, eOrientation);
    QCOMPARE(PdfText::PageCount(strPdf), nPages);

    const QRectF printable = PrintableRect(eOrientation);
    const int nRowHeight = CPrintTable(nullptr).RowHeight();
    for (int p = 1; p <= nPages; ++p) {
        const QVector<CWord> words = PageWords(strPdf, p);
        const CWord* pPage = FindWord(words, QStringLiteral("Stránka"));
        const CWord* pNumbers = FindWord(words, QStringLiteral("%1/%2").arg(p).arg(nPages));
        QVERIFY2(pPage && pNumbers, qPrintable(QStringLiteral("page %1 of %2").arg(p).arg(nPages)));
        for (const CWord* pWord : {pPage, pNumbers}) {
            QVERIFY(printable.contains(QPointF(pWord->xMin, pWord->yMin)));
            QVERIFY2(printable.contains(QPointF(pWord->xMax, pWord->yMax)),
                     qPrintable(QStringLiteral("page %1: %2 > %3")
                                    .arg(p)
                                    .arg(pWord->yMax)
                                    .arg(printable.bottom())));
        }
        // The table: two header rows, the page's rows and on the last page the totals.
        const int nOnPage =
            p < nPages ? info.m_nRowsPerPage : rows - (nPages - 1) * info.m_nRowsPerPage;
        const int nTableRows = 2 + nOnPage + (p == nPages ? 2 : 0);
        const double tableBottom = printable.top() + (1300 + nTableRows * nRowHeight) / 20.0;
        QVERIFY2(pPage->yMin > tableBottom,
                 qPrintable(
                     QStringLiteral("page %1: %2 <= %3").arg(p).arg(pPage->yMin).arg(tableBottom)));
        for (const CWord& w : words) {
            if (w.strText.startsWith(QLatin1String("Tovar")) || w.strText == QLatin1String("Spolu"))
                QVERIFY(w.yMax < pPage->yMin);
        }
        if (p == nPages)
            QVERIFY(FindWord(words, QStringLiteral("Spolu")));
    }
}

void CTestReport::longNamesStayInColumn()
{
    // A 349-character name is cut at its column's right edge; with the EAN empty it runs on
    // over that column, without the rule between them, and stops at the price column. Checked
    // on an image of the page (10 twips a pixel) and on the text of the PDF, on landscape and
    // portrait paper.
    const QString strLong = QStringLiteral("Veľmi dlhý názov tovaru ").repeated(15).left(349);
    QCOMPARE(strLong.size(), 349);
    const QString strPath = MakeDatabase(QStringLiteral("long.mdb"), 2, QStringLiteral("Obchod"));
    TestDb::Exec(
        strPath,
        {QStringLiteral("UPDATE Harok SET NazovTovaru='%1' WHERE IdTovaru=10").arg(strLong),
         QStringLiteral("UPDATE Harok SET NazovTovaru='%1', ean=NULL WHERE "
                        "IdTovaru=20")
             .arg(strLong)});
    CShownFile file(strPath);
    const int nName = ColumnOf(&CSheetRow::strNazov), nEan = ColumnOf(&CSheetRow::strEan),
              nPrice = ColumnOf(&CSheetRow::cenaJ);
    QCOMPARE(file.view->m_listRows->GetItemText(0, nName), strLong);
    for (const auto orientation : {QPageLayout::Landscape, QPageLayout::Portrait}) {
        const QRectF printable = PrintableRect(orientation);
        QImage image(int(printable.width() * 2), int(printable.height() * 2), QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(144 / 0.0254));
        image.setDotsPerMeterY(qRound(144 / 0.0254));
        image.fill(Qt::white);
        QPrinter printer(QPrinter::HighResolution);
        CPrintInfo info = Prepared(*file.view, printer, orientation);
        {
            QPainter painter(&image);
            file.view->OnPrint(&painter, &info);
        }
        auto dark = [&](int xTwips, int yTwips) {
            const int x = xTwips / 10;
            const int y = yTwips / 10;
            return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
                   qGray(image.pixel(x, y)) < 128;
        };
        // Row tops: the horizontal lines down the left edge of the first column, from the table's
        // top (on portrait paper the table is drawn smaller, to fit). The two heading rows make one
        // box: the second has no line of its own.
        QVector<int> rowTops;
        for (int y = 1250; y < image.height() * 10; y += 10) {
            if (dark(430, y) && !dark(430, y - 10))
                rowTops.append(y);
        }
        QVERIFY(rowTops.size() > 6);
        auto rowTop = [&](int nRow) { return rowTops[qMax(0, nRow - 1)]; };
        // Column edges: the vertical lines just under the top of the first data row.
        QVector<int> edges;
        for (int x = 0, y = rowTop(2) + 10; x < image.width() * 10; x += 10) {
            if (dark(x, y) && !dark(x - 10, y))
                edges.append(x);
        }
        // Every column on the paper, the last edge a left margin's width from its right side.
        const bool bPortrait = orientation == QPageLayout::Portrait;
        QCOMPARE(edges.size(), SheetColumnCount() + 1);
        QVERIFY2(edges.last() <= printable.width() * 20 - 400 + 10,
                 qPrintable(QString::number(edges.last())));
        if (bPortrait)
            QVERIFY(edges.last() > printable.width() * 20 - 400 - 30);
        auto inkBetween = [&](int nRow, int xFrom, int xTo) {
            for (int y = rowTop(nRow) + 40; y < rowTop(nRow + 1) - 20; y += 10) {
                for (int x = xFrom; x <= xTo; x += 10) {
                    if (dark(x, y))
                        return true;
                }
            }
            return false;
        };
        // Row 1: ink in the name column, none between its edge and the EAN's text.
        QVERIFY(inkBetween(2, edges[nName] + 100, edges[nEan] - 100));
        QVERIFY(!inkBetween(2, edges[nEan] + 20, edges[nEan] + 30));
        // Row 2: run on over the empty EAN cell, cut before the price.
        QVERIFY(inkBetween(3, edges[nEan] + 100, edges[nPrice] - 100));
        QVERIFY(!inkBetween(3, edges[nPrice] + 20, edges[nPrice] + 30));
        // The rule between the name and the EAN: drawn where the name is cut, not through
        // the name that runs on; the one where that is cut, drawn.
        auto ruleDown = [&](int nRow, int x) {
            for (int y = rowTop(nRow) + 20; y < rowTop(nRow + 1) - 10; y += 10) {
                if (!dark(x, y))
                    return false;
            }
            return true;
        };
        QVERIFY(ruleDown(2, edges[nEan]));
        QVERIFY(!ruleDown(3, edges[nEan]));
        QVERIFY(ruleDown(3, edges[nPrice]));
        // Nothing right of the table, no border pushed out past it.
        for (int nRow = 2; nRow < 6; ++nRow)
            QVERIFY(!inkBetween(nRow, edges.last() + 20, image.width() * 10 - 10));
        QVERIFY(!dark(edges.last() + 100, rowTop(3)));

        // The page's text holds the beginning that can be seen, not the whole name.
        const QString strPdf = TestDb::TempDir() + QStringLiteral("/long.pdf");
        PrintToPdf(*file.view, strPdf, orientation);
        const QStringList lines = PageLines(strPdf, 1);
        // The first row's line, below however many lines the headings take.
        const int nFirst = int(lines.indexOf(QRegularExpression(QStringLiteral("^1   .*"))));
        QVERIFY2(nFirst > 0 && nFirst + 1 < lines.size(), qPrintable(lines.join(u'\n')));
        QVERIFY2(lines[nFirst].startsWith(QStringLiteral("1   Veľmi dlhý názov tovaru")) &&
                     lines[nFirst].contains(QLatin1String("858000001")) &&
                     lines[nFirst].size() < 160,
                 qPrintable(lines[nFirst]));
        QVERIFY2(lines[nFirst + 1].startsWith(QStringLiteral("2   Veľmi dlhý názov tovaru Veľmi")) &&
                     lines[nFirst + 1].size() < 160,
                 qPrintable(lines[nFirst + 1]));
        for (const CWord& w : PageWords(strPdf, 1))
            QVERIFY(w.xMax <= printable.right());
    }
}

void CTestReport::bigFiguresWhole_data()
{
    QTest::addColumn<int>("orientation");
    QTest::newRow("landscape") << int(QPageLayout::Landscape);
    QTest::newRow("portrait") << int(QPageLayout::Portrait);
}

void CTestReport::bigFiguresWhole()
{
    // Figures far wider than their columns: a price, a quantity, a sold value in the last
    // column, totals of ten digits; and a row of figures that fit. Every figure the lists show
    // is read back whole from the page, every column inside the paper; the row that fits
    // keeps the size of the names.
    QFETCH(int, orientation);
    const auto eOrientation = QPageLayout::Orientation(orientation);
    const QString strPath = TestDb::Create(QStringLiteral("big.mdb"));
    auto row = [](int nId, const QString& strName, const QVariantList& figures) {
        TestDb::Row r;
        r.idTovaru = nId;
        r.nazov = strName;
        r.ean = QStringLiteral("85800000%1").arg(nId, 5, 10, QLatin1Char('0'));
        QVariant* fields[] = {&r.cenaJ,      &r.startKs,    &r.startCena,
                              &r.prijemKs,   &r.prijemCena, &r.koniecKs,
                              &r.koniecCena, &r.predaneKs,  &r.predaneCena};
        for (int k = 0; k < 9; ++k)
            *fields[k] = QVariant::fromValue(float(figures.value(k).toDouble()));
        r.pocitadlo = 0;
        return TestDb::InsertSql(r);
    };
    TestDb::Exec(strPath, {row(10, QStringLiteral("Koňak"),
                               {123456.5, 1, 123456.5, 0, 0, 1, 123456.5, 0, 0}),
                           row(20, QStringLiteral("Špendlíky"),
                               {0.01, 12345678, 123456.78, 0, 0, 12345678, 123456.78, 0, 0}),
                           row(30, QStringLiteral("Vrátené"),
                               {1, 1, 1, 0, 0, 1234568.75, 1234568.75, -1234567.75, -1234567.75}),
                           row(40, QStringLiteral("Sklad"),
                               {1513817.25, 1000, 1513817294.22, 0, 0, 1000, 1513817294.22, 0, 0}),
                           row(50, QStringLiteral("Pivo"), {1.5, 10, 15, 2, 3, 4, 6, 8, 12}),
                           QStringLiteral("INSERT INTO Bar (Nazov) VALUES ('Obchod')")});
    CShownFile file(strPath);
    const CSheetModel& sheet = *file.view->m_pSheet;
    QCOMPARE(sheet.RowCount(), 5);
    const QString strPdf = TestDb::TempDir() + QStringLiteral("/big.pdf");
    PrintToPdf(*file.view, strPdf, eOrientation);
    QCOMPARE(PdfText::PageCount(strPdf), 1);
    const QVector<CWord> words = PageWords(strPdf, 1);

    const QRectF printable = PrintableRect(eOrientation);
    for (const CWord& w : words)
        QVERIFY2(printable.contains(QPointF(w.xMin, w.yMin)) &&
                     printable.contains(QPointF(w.xMax, w.yMax)),
                 qPrintable(QStringLiteral("%1 at %2..%3").arg(w.strText).arg(w.xMin).arg(w.xMax)));
    // Each figure, read as the lists show it, on its row: whole, as one word.
    auto findOnRow = [&](const QString& strText, double yName) -> const CWord* {
        for (const CWord& w : words) {
            if (w.strText == strText && qAbs(w.yMax - yName) < 1)
                return &w;
        }
        return nullptr;
    };
    const CWord* pLast = LastColumnHeading(words);
    QVERIFY(pLast);
    const int nColumns = SheetColumnCount();
    for (int i = 0; i < sheet.RowCount(); ++i) {
        const CWord* pName = FindWord(words, sheet.CellText(i, ColumnOf(&CSheetRow::strNazov)));
        QVERIFY2(pName, qPrintable(sheet.CellText(i, ColumnOf(&CSheetRow::strNazov))));
        for (int k = 0; k < nColumns; ++k) {
            if (SheetColumn(k).text == CSheetColumn::Text::Plain || sheet.CellText(i, k).isEmpty())
                continue;
            const CWord* pFigure = findOnRow(sheet.CellText(i, k), pName->yMax);
            QVERIFY2(pFigure, qPrintable(QStringLiteral("row %1 column %2: %3")
                                             .arg(i + 1)
                                             .arg(k)
                                             .arg(sheet.CellText(i, k))));
            // In the last column: under its heading, inside the table.
            if (k == nColumns - 1)
                QVERIFY(pFigure->xMin >= pLast->xMin - 1);
            // The figures of the row that fits are as tall as its name.
            if (i == 4)
                QVERIFY(qAbs((pFigure->yMax - pFigure->yMin) - (pName->yMax - pName->yMin)) < 0.01);
        }
    }
    QCOMPARE(sheet.CellText(2, nColumns - 1), QStringLiteral("-1234567,75"));
    // The totals row, every total whole.
    const CWord* pTotals = FindWord(words, TotalsLabel());
    QVERIFY(pTotals);
    for (int k = 0; k < nColumns; ++k) {
        const QString strTotal = sheet.TotalText(k);
        if (k == ColumnOf(&CSheetRow::strNazov) ||
            SheetColumn(k).total == CSheetColumn::Total::Counter || strTotal.isEmpty())
            continue;
        QVERIFY2(findOnRow(strTotal, pTotals->yMax), qPrintable(strTotal));
        if (k == nColumns - 1)
            QVERIFY(strTotal.size() >= 10);
    }
}

void CTestReport::longRowNumbersWhole_data()
{
    QTest::addColumn<int>("orientation");
    QTest::newRow("landscape") << int(QPageLayout::Landscape);
    QTest::newRow("portrait") << int(QPageLayout::Portrait);
}

void CTestReport::longRowNumbersWhole()
{
    // A sheet of 100 010 rows: the pages with the rows 99 999 and 100 000 show their numbers
    // of 5 and 6 digits whole in the "#" column, left of the names.
    QFETCH(int, orientation);
    std::vector<CSheetRow> rows(100010);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].nId = int(i) + 1;
        rows[i].nIdTovaru = int(i) + 1;
        rows[i].strNazov = QStringLiteral("Tovar");
        rows[i].cenaJ = 1.5f;
    }
    CSheetModel sheet;
    sheet.SetCurrency(QStringLiteral("EUR"));
    sheet.SetRows(rows);
    CReportHeader header;
    header.bStocktaking = true;
    header.date = QDate(2026, 12, 1);

    const QString strPdf = TestDb::TempDir() + QStringLiteral("/numbers.pdf");
    QFile::remove(strPdf);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(strPdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Orientation(orientation));
    CPrintInfo info;
    info.m_pPrinter = &printer;
    PaginateReport(sheet.RowCount(), ReportRowsPerPage, &info);
    const int nPerPage = info.m_nRowsPerPage;
    const int nFirstPage = 99999 / nPerPage + (99999 % nPerPage != 0 ? 1 : 0);
    const int nLastPage = info.GetMaxPage();
    {
        QPainter painter(&printer);
        for (int p = nFirstPage; p <= nLastPage; ++p) {
            if (p > nFirstPage)
                printer.newPage();
            info.m_nCurPage = p;
            DrawReportPage(&painter, sheet, header, info);
        }
    }
    QStringList seen;
    double xNames = -1;
    for (int p = 1; p <= PdfText::PageCount(strPdf); ++p) {
        const QVector<CWord> words = PageWords(strPdf, p);
        for (const CWord& w : words) {
            if (w.strText == QLatin1String("Tovar") && w.yMin > 100)
                xNames = xNames < 0 ? w.xMin : qMin(xNames, w.xMin);
        }
        QVERIFY(xNames > 0);
        for (const CWord& w : words) {
            bool bNumber = false;
            const int n = w.strText.toInt(&bNumber);
            if (bNumber && n >= 99990 && n <= 100010) {
                seen << w.strText;
                QVERIFY2(w.xMax < xNames - 2, qPrintable(w.strText));
            }
        }
    }
    for (const int n : {99999, 100000, 100010})
        QVERIFY2(seen.contains(QString::number(n)), qPrintable(seen.join(QLatin1Char(' '))));
}

void CTestReport::printPdfWithoutWindow()
{
    const QString strDb = MakeDatabase(QStringLiteral("cli.mdb"), 40, QStringLiteral("Obchod"));
    const QString strPdf = TestDb::TempDir() + QStringLiteral("/cli.pdf");
    QFile::remove(strPdf);
    m_messages.Clear();
    QCOMPARE(PrintReportToPdf(strPdf, strDb), 0);
    QCOMPARE(m_messages.Texts(), QStringList());
    QCOMPARE(PdfText::PageCount(strPdf), 2);
    QVERIFY(PdfText::Info(strPdf).contains(QLatin1String("842 x 595")));
    const QStringList lines = PageLines(strPdf, 2);
    QVERIFY(lines.join(QLatin1Char('\n')).contains(QLatin1String("Tovar040")));
    QCOMPARE(lines.last(), QStringLiteral("Stránka 2/2"));
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        QVERIFY(!pWidget->isVisible());
}

void CTestReport::printPdfErrors_data()
{
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("db");
    QTest::addColumn<QString>("message");
    const QString strDir = TestDb::TempDir();
    QTest::newRow("missing folder") << strDir + QStringLiteral("/nie/je/tu.pdf")
                                    << QStringLiteral("ok.mdb") << QStringLiteral("neexistuje");
    QTest::newRow("output is a folder")
        << strDir << QStringLiteral("ok.mdb") << QStringLiteral("nie je súbor PDF");
    QTest::newRow("missing database")
        << strDir + QStringLiteral("/x.pdf") << QStringLiteral("chyba.mdb")
        << QStringLiteral("neexistuje");
    QTest::newRow("not a database")
        << strDir + QStringLiteral("/y.pdf") << QStringLiteral("text.mdb") << QStringLiteral("");
}

void CTestReport::printPdfErrors()
{
    QFETCH(QString, out);
    QFETCH(QString, db);
    QFETCH(QString, message);
    const QString strDir = TestDb::TempDir();
    MakeDatabase(QStringLiteral("ok.mdb"), 3, QStringLiteral("Obchod"));
    {
        QFile text(strDir + QStringLiteral("/text.mdb"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("toto nie je databaza\n");
    }
    m_messages.Clear();
    QVERIFY(PrintReportToPdf(out, strDir + QLatin1Char('/') + db) != 0);
    QVERIFY(!m_messages.Texts().isEmpty());
    QVERIFY2(m_messages.Texts().join(QLatin1Char('\n')).contains(message),
             qPrintable(m_messages.Texts().join(QLatin1Char('\n'))));
    // Nothing left behind where no PDF could be made.
    if (!QFileInfo(out).isDir())
        QVERIFY(!QFile::exists(out));
}

namespace {

// The files of a folder, but the given ones.
QStringList OtherFiles(const QString& strDir, const QStringList& known)
{
    QStringList files = QDir(strDir).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& strName : known)
        files.removeAll(strName);
    return files;
}

QByteArray FileBytes(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A good report of a small file, to stand at the target of a print that must not touch it.
QByteArray GoodPdf()
{
    static QByteArray bytes;
    if (bytes.isEmpty()) {
        const QString strPdf = TestDb::TempDir() + QStringLiteral("/good.pdf");
        QFile::remove(strPdf);
        CShownFile file(MakeDatabase(QStringLiteral("good.mdb"), 1, QStringLiteral("Obchod")));
        PrintToPdf(*file.view, strPdf);
        bytes = FileBytes(strPdf);
    }
    return bytes;
}

void WriteFile(const QString& strPath, const QByteArray& bytes)
{
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

} // namespace

void CTestReport::printPdfDamagedPage()
{
    // Rows on many pages of the file; one page in the middle overwritten, so that its check of
    // the cipher fails: the opening reads every page and names the damaged file, and nothing is
    // printed.
    const QString strDb = MakeDatabase(QStringLiteral("damaged.mdb"), 600, QStringLiteral("Obchod"),
                                       QStringLiteral(" s dlhším názvom na viac strán súboru"));
    const qint64 nPageSize = 1024;
    QFile db(strDb);
    QVERIFY(db.open(QIODevice::ReadWrite));
    const qint64 nPages = db.size() / nPageSize;
    QVERIFY2(nPages > 40, qPrintable(QString::number(nPages)));
    QVERIFY(db.seek(nPages / 2 * nPageSize + 200));
    db.write(QByteArray(64, 'X'));
    db.close();

    const QString strDir = TestDb::TempDir();
    const QString strPdf = strDir + QStringLiteral("/damaged.pdf");
    GoodPdf();
    for (const bool bExisting : {false, true}) {
        QFile::remove(strPdf);
        if (bExisting)
            WriteFile(strPdf, GoodPdf());
        const QStringList before = OtherFiles(strDir, {QStringLiteral("damaged.pdf")});
        m_messages.Clear();
        QCOMPARE(PrintReportToPdf(strPdf, strDb), 1);
        QCOMPARE(m_messages.Count(), 2);
        const QString strDamaged = m_messages.Texts().constFirst();
        QVERIFY2(strDamaged.contains(QStringLiteral("poškodený")) &&
                     strDamaged.contains(QDir::toNativeSeparators(strDb)),
                 qPrintable(strDamaged));
        QCOMPARE(m_messages.LastType() & MB_ICONMASK, unsigned(MB_ICONSTOP));
        if (bExisting)
            QCOMPARE(FileBytes(strPdf), GoodPdf());
        else
            QVERIFY(!QFile::exists(strPdf));
        QCOMPARE(OtherFiles(strDir, {QStringLiteral("damaged.pdf")}), before);
    }
    QFile::remove(strPdf);
}

void CTestReport::printPdfFullDisk()
{
    // A small disk of its own (a tmpfs mounted for the test), filled but for a few kilobytes
    // and holding a good PDF at the target. Without the right to mount, a folder no one may
    // write into stands for it.
    QTemporaryDir mountDir(TestDb::TempDir() + QStringLiteral("/disk-XXXXXX"));
    QVERIFY(mountDir.isValid());
    const QString strDir = mountDir.path();
    QProcess mount;
    mount.start(QStringLiteral("mount"),
                {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                 QStringLiteral("size=512k"), QStringLiteral("tmpfs"), strDir});
    const bool bMounted = mount.waitForFinished(30000) &&
                          mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
    auto cleanup = qScopeGuard([&] {
        if (bMounted)
            QProcess::execute(QStringLiteral("umount"), {strDir});
        else
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), strDir});
    });
    const QString strPdf = strDir + QStringLiteral("/report.pdf");
    WriteFile(strPdf, GoodPdf());
    if (bMounted) {
        // Fill the disk but for 4 KiB: far too little for a report of 200 rows.
        QFile filler(strDir + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, '\0');
        while (QStorageInfo(strDir).bytesAvailable() > 4096 && filler.write(block) == block.size())
            filler.flush();
        filler.close();
        QVERIFY(QStorageInfo(strDir).bytesAvailable() <= 8192);
    } else {
        if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), strDir}) != 0)
            QSKIP("neither a tmpfs nor an immutable folder can be made here");
    }
    const QStringList before = OtherFiles(strDir, {});

    const QString strDb = MakeDatabase(QStringLiteral("big.mdb"), 200, QStringLiteral("Obchod"));
    m_messages.Clear();
    QCOMPARE(PrintReportToPdf(strPdf, strDb), 1);
    QCOMPARE(m_messages.Count(), 1);
    QVERIFY2(m_messages.LastText().contains(bMounted ? QStringLiteral("nie je dosť miesta")
                                                     : QStringLiteral("zapisovať")),
             qPrintable(m_messages.LastText()));
    QCOMPARE(FileBytes(strPdf), GoodPdf());
    QCOMPARE(OtherFiles(strDir, {}), before);

    // The window's printing to a PDF file: the same.
    CShownFile file(strDb);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(strPdf);
    m_messages.Clear();
    file.view->PrintTo(&printer);
    QCOMPARE(m_messages.Count(), 1);
    QCOMPARE(m_messages.LastType() & MB_ICONMASK, unsigned(MB_ICONSTOP));
    QVERIFY(m_messages.LastText().startsWith(QStringLiteral("Tlač sa nepodarila")));
    QCOMPARE(FileBytes(strPdf), GoodPdf());
    QCOMPARE(OtherFiles(strDir, {}), before);
    QCOMPARE(printer.outputFileName(), strPdf);
    if (!bMounted)
        qInfo("tested with an immutable folder: no tmpfs could be mounted");
}

void CTestReport::printPdfReplacesWhole()
{
    // A report that is written whole replaces the file at the target and keeps its
    // permissions; a new one gets those of a new file.
    const QString strDir = TestDb::TempDir();
    const QString strPdf = strDir + QStringLiteral("/replace.pdf");
    WriteFile(strPdf, GoodPdf());
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ReadUser | QFileDevice::WriteUser |
                             QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(strPdf, permissions));
    const QString strDb = MakeDatabase(QStringLiteral("replace.mdb"), 70, QStringLiteral("Obchod"));
    const QStringList before = OtherFiles(strDir, {});
    m_messages.Clear();
    QCOMPARE(PrintReportToPdf(strPdf, strDb), 0);
    QCOMPARE(m_messages.Texts(), QStringList());
    QCOMPARE(PdfText::PageCount(strPdf), 3);
    QCOMPARE(QFile::permissions(strPdf), permissions);
    QCOMPARE(OtherFiles(strDir, {}), before); // no temporary file left

    const QString strNew = strDir + QStringLiteral("/new.pdf");
    QFile::remove(strNew);
    QCOMPARE(PrintReportToPdf(strNew, strDb), 0);
    QVERIFY(QFile::permissions(strNew) & QFileDevice::ReadOther);
    QVERIFY(QFile::permissions(strNew) & QFileDevice::WriteOwner);
}

void CTestReport::preview()
{
    CShownFile file(MakeDatabase(QStringLiteral("preview.mdb"), 77, QStringLiteral("Obchod")));
    int nPages = -1;
    bool bSeen = false;
    QTimer::singleShot(0, this, [&] {
        auto* pDialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (pDialog) {
            bSeen = true;
            if (auto* pWidget = pDialog->findChild<QPrintPreviewWidget*>())
                nPages = pWidget->pageCount();
            pDialog->reject();
        }
    });
    file.view->OnFilePrintPreview();
    QVERIFY(bSeen);
    QCOMPARE(nPages, 3);
}

void CTestReport::previewPortraitHoldsEveryColumn()
{
    // The preview turned to portrait, then printed from it to a file: its pages hold all
    // eleven columns, the last one's heading and figures inside the paper.
    CShownFile file(
        MakeDatabase(QStringLiteral("preview-portrait.mdb"), 5, QStringLiteral("Obchod")));
    const QString strPdf = TestDb::TempDir() + QStringLiteral("/preview-portrait.pdf");
    QFile::remove(strPdf);
    QRectF printable;
    bool bSeen = false;
    QTimer::singleShot(0, this, [&] {
        auto* pDialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        auto* pWidget = pDialog ? pDialog->findChild<QPrintPreviewWidget*>() : nullptr;
        if (pWidget) {
            bSeen = true;
            QPrinter* pPrinter = pDialog->printer();
            const QPageLayout layout = pPrinter->pageLayout();
            pWidget->setPortraitOrientation();
            printable = pPrinter->pageLayout().paintRect(QPageLayout::Point);
            pPrinter->setOutputFormat(QPrinter::PdfFormat);
            pPrinter->setOutputFileName(strPdf);
            pWidget->print();
            // The window's printer as it was, for what follows.
            pPrinter->setOutputFormat(QPrinter::NativeFormat);
            pPrinter->setOutputFileName(QString());
            pPrinter->setPageLayout(layout);
            pDialog->reject();
        }
    });
    file.view->OnFilePrintPreview();
    QVERIFY(bSeen);
    QVERIFY(printable.width() < printable.height());
    QCOMPARE(PdfText::PageCount(strPdf), 1);
    const QVector<CWord> words = PageWords(strPdf, 1);
    const CWord* pLast = LastColumnHeading(words);
    QVERIFY(pLast);
    QVERIFY(pLast->xMax <= printable.right());
    const QString strSold =
        file.view->m_listRows->GetItemText(0, ColumnOf(&CSheetRow::predaneCena));
    QVERIFY(!strSold.isEmpty());
    int nSold = 0;
    for (const CWord& w : words) {
        QVERIFY2(w.xMax <= printable.right(), qPrintable(w.strText));
        if (w.strText == strSold && w.xMin >= pLast->xMin - 1)
            ++nSold;
    }
    QCOMPARE(nSold, 4); // the four rows that are not counter rows
}

SKLADOVKA_TEST_MAIN(CTestReport)
#include "tst_report.moc"
