// The stocktaking report: a real database file, the real view filled by its initial update,
// pages printed to PDF and read back with pdftotext as a reader would see them.
#include "printinfo.h"
#include "printpdf.h"
#include "sclistctrl.h"
#include "skladovkadoc.h"
#include "skladovkaview.h"
#include "testdb.h"
#include "uiservices.h"
#include "uitest.h"

#include <memory>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

QString Run(const QString& strProgram, const QStringList& arguments)
{
    QProcess process;
    process.start(strProgram, arguments);
    if (!process.waitForFinished(120000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPageCount(const QString& strPdf)
{
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto m = pages.match(Run(QStringLiteral("pdfinfo"), {strPdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// One page's text with its layout kept, as lines.
QStringList PageLines(const QString& strPdf, int nPage)
{
    const QString strText =
        Run(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(nPage),
             QStringLiteral("-l"), QString::number(nPage), strPdf, QStringLiteral("-")});
    QStringList lines = strText.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = line.trimmed();
    lines.removeAll(QString());
    lines.removeAll(QStringLiteral("\f"));
    return lines;
}

struct CWord
{
    QString strText;
    double xMin, yMin;
};

QVector<CWord> PageWords(const QString& strPdf, int nPage)
{
    const QString strHtml =
        Run(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(nPage),
             QStringLiteral("-l"), QString::number(nPage), strPdf, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" "
                       "yMax=\"[\\d.]+\">([^<]*)</word>"));
    QVector<CWord> words;
    for (auto it = word.globalMatch(strHtml); it.hasNext();) {
        const auto m = it.next();
        words.append({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return words;
}

// A sheet of nRows goods in the starting stocktaking (Id 1, 2026-12-01, "EUR"); every fifth
// row is a counter row. The shop's name when given.
QString MakeDatabase(const QString& strName, int nRows, const QString& strShop)
{
    const QString strPath = TestDb::Create(strName);
    QStringList statements;
    for (int i = 0; i < nRows; ++i) {
        TestDb::Row row;
        row.idTovaru = 10 * (i + 1);
        row.nazov = QStringLiteral("Tovar%1").arg(i + 1, 3, 10, QLatin1Char('0'));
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

// The document and the view as the window has them after opening a file.
struct CShownFile
{
    explicit CShownFile(const QString& strPath)
    {
        if (!strPath.isEmpty()) {
            if (doc.OnOpenDocument(strPath))
                doc.SetPathName(strPath, false);
        }
        view = std::make_unique<CSkladovkaView>(&doc);
        view->resize(900, 600);
        view->OnInitialUpdate();
    }
    CSkladovkaDoc doc;
    std::unique_ptr<CSkladovkaView> view;
};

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

int CountLinesStarting(const QStringList& lines, const QString& strStart)
{
    int n = 0;
    for (const QString& line : lines)
        n += line.startsWith(strStart) ? 1 : 0;
    return n;
}

const QString kCounterTotal = QStringLiteral("Cena spolu stav počítadla");

} // namespace

class CTestReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageCounts_data();
    void pageCounts();
    void pageContents();
    void totalsOnLastPageOnly();
    void footerPageNumbers();
    void emptySheet();
    void noDatabaseBlankPage();
    void titleWithoutShop();
    void portraitFooterPlace();
    void printPdfWithoutWindow();
    void printPdfErrors_data();
    void printPdfErrors();
    void preview();

private:
    UiTest::CMessageRecorder m_messages{IDOK};
};

void CTestReport::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
}

void CTestReport::pageCounts_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    QTest::newRow("0 rows") << 0 << 1;
    QTest::newRow("1 row") << 1 << 1;
    QTest::newRow("38 rows") << 38 << 1;
    QTest::newRow("39 rows") << 39 << 2;
    QTest::newRow("76 rows") << 76 << 2;
    QTest::newRow("77 rows") << 77 << 3;
}

void CTestReport::pageCounts()
{
    QFETCH(int, rows);
    QFETCH(int, pages);
    CShownFile file(MakeDatabase(QStringLiteral("count.mdb"), rows, QStringLiteral("Bar U mosta")));
    QCOMPARE(file.view->m_listRows->GetItemCount(), rows);
    CPrintInfo info;
    info.m_bDirect = true;
    QVERIFY(file.view->OnPreparePrinting(&info));
    QCOMPARE(info.GetMaxPage(), pages);

    const QString strPdf = TestDb::TempDir() + QStringLiteral("/count.pdf");
    PrintToPdf(*file.view, strPdf);
    QCOMPARE(PdfPageCount(strPdf), pages);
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
        QVERIFY(nOnPage <= 38);
        nPrinted += nOnPage;
    }
    QCOMPARE(nPrinted, rows);
}

void CTestReport::pageContents()
{
    CShownFile file(MakeDatabase(QStringLiteral("content.mdb"), 39,
                                 QStringLiteral("Bar Zlatý kľúč, Hlavná 5, Žilina")));
    const QString strPdf = TestDb::TempDir() + QStringLiteral("/content.pdf");
    PrintToPdf(*file.view, strPdf);
    QCOMPARE(PdfPageCount(strPdf), 2);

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
        QVERIFY(lines[3].startsWith(QLatin1String("za j.")));
    }

    // Each data line reads as the rows list shows the row, cell by cell.
    const CSCListCtrl* pList = file.view->m_listRows;
    auto expectedLine = [&](int nItem) {
        QStringList cells;
        for (int k = 0; k < 11; ++k) {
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
    QCOMPARE(pList->GetItemText(38, 0), QStringLiteral("39"));
}

void CTestReport::totalsOnLastPageOnly()
{
    CShownFile file(MakeDatabase(QStringLiteral("totals.mdb"), 77, QStringLiteral("Obchod")));
    const QString strPdf = TestDb::TempDir() + QStringLiteral("/totals.pdf");
    PrintToPdf(*file.view, strPdf);
    QCOMPARE(PdfPageCount(strPdf), 3);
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
    const QString strCounterTotal = pTotals->GetItemText(0, 6);
    QCOMPARE(strCounterTotal, QStringLiteral("450")); // 15 counter rows of 30
    QCOMPARE(lines[nCounter].simplified(), kCounterTotal + QLatin1Char(' ') + strCounterTotal);
    QStringList totals;
    for (int k = 0; k < 11; ++k) {
        if (k != 6 && !pTotals->GetItemText(0, k).isEmpty())
            totals << pTotals->GetItemText(0, k);
    }
    QCOMPARE(lines[nCounter + 1].simplified(), totals.join(QLatin1Char(' ')));

    // The counter total stands in column 6, under its header "Príjem ks./l.", and the second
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
    QCOMPARE(PdfPageCount(strPdf), 1);
    const QStringList lines = PageLines(strPdf, 1);
    // Two header rows, then the two totals rows at once.
    QVERIFY(lines[3].startsWith(QLatin1String("za j.")));
    QVERIFY(lines[4].startsWith(kCounterTotal));
    QVERIFY(lines[5].startsWith(QLatin1String("Spolu")));
}

void CTestReport::noDatabaseBlankPage()
{
    CShownFile file{QString()};
    QVERIFY(!file.doc.m_bOpen);
    const QString strPdf = TestDb::TempDir() + QStringLiteral("/blank.pdf");
    PrintToPdf(*file.view, strPdf);
    QCOMPARE(PdfPageCount(strPdf), 1);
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
    // area; on landscape the footer is on the page under a full page of 38 rows.
    CShownFile file(MakeDatabase(QStringLiteral("portrait.mdb"), 39, QStringLiteral("Obchod")));
    const QString strPdf = TestDb::TempDir() + QStringLiteral("/portrait.pdf");
    PrintToPdf(*file.view, strPdf, QPageLayout::Portrait);
    QPrinter probe(QPrinter::HighResolution);
    probe.setPageSize(QPageSize(QPageSize::A4));
    const double top = probe.pageLayout().paintRect(QPageLayout::Point).top();
    for (const CWord& w : PageWords(strPdf, 1)) {
        if (w.strText == QStringLiteral("Stránka"))
            QVERIFY2(qAbs(w.yMin - top - 770) < 3, qPrintable(QString::number(w.yMin - top)));
    }

    PrintToPdf(*file.view, strPdf, QPageLayout::Landscape);
    double yLastRow = -1;
    double yFooter = -1;
    for (const CWord& w : PageWords(strPdf, 1)) {
        if (w.strText == QLatin1String("Tovar038"))
            yLastRow = w.yMin;
        if (w.strText == QStringLiteral("Stránka"))
            yFooter = w.yMin;
    }
    QVERIFY(yLastRow > 0 && yFooter > yLastRow);
    QVERIFY(yFooter < 595);
}

void CTestReport::printPdfWithoutWindow()
{
    const QString strDb = MakeDatabase(QStringLiteral("cli.mdb"), 40, QStringLiteral("Obchod"));
    const QString strPdf = TestDb::TempDir() + QStringLiteral("/cli.pdf");
    QFile::remove(strPdf);
    m_messages.Clear();
    QCOMPARE(PrintReportToPdf(strPdf, strDb), 0);
    QCOMPARE(m_messages.Texts(), QStringList());
    QCOMPARE(PdfPageCount(strPdf), 2);
    QVERIFY(Run(QStringLiteral("pdfinfo"), {strPdf}).contains(QLatin1String("842 x 595")));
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
                                    << QStringLiteral("ok.mdb") << QStringLiteral("zapisovať");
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

QTEST_MAIN(CTestReport)
#include "tst_report.moc"
