// The page-drawing primitives, checked on what they put on real pages: images of a known
// resolution (10 twips a pixel) for rules and borders, PDF files read back with pdftotext for
// texts and their places.
#include "report/printtable.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "common/pdftext.h"
#include "common/testmain.h"

namespace {

using PdfText::CWord;
using PdfText::FindWord;
using PdfText::PageWords;

constexpr int kTwipsPerPixel = 10;

// A white page of the given printable size in twips, 144 dpi.
QImage BlankPage(int nWidthTwips, int nHeightTwips)
{
    QImage image(nWidthTwips / kTwipsPerPixel, nHeightTwips / kTwipsPerPixel, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(144 / 0.0254));
    image.setDotsPerMeterY(qRound(144 / 0.0254));
    image.fill(Qt::white);
    return image;
}

bool IsDark(const QImage& image, int x, int y)
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return false;
    return qGray(image.pixel(x, y)) < 128;
}

// Dark within one pixel of (x, y) across the line's direction.
bool DarkNearX(const QImage& image, int xTwips, int yTwips)
{
    const int x = xTwips / kTwipsPerPixel;
    const int y = yTwips / kTwipsPerPixel;
    return IsDark(image, x - 1, y) || IsDark(image, x, y) || IsDark(image, x + 1, y);
}
bool DarkNearY(const QImage& image, int xTwips, int yTwips)
{
    const int x = xTwips / kTwipsPerPixel;
    const int y = yTwips / kTwipsPerPixel;
    return IsDark(image, x, y - 1) || IsDark(image, x, y) || IsDark(image, x, y + 1);
}

// Vertical lines met along one pixel row, in twips (left edge of each dark run).
QVector<int> VerticalLinesAt(const QImage& image, int yTwips)
{
    QVector<int> lines;
    const int y = yTwips / kTwipsPerPixel;
    bool bInRun = false;
    for (int x = 0; x < image.width(); ++x) {
        const bool bDark = IsDark(image, x, y);
        if (bDark && !bInRun)
            lines.append(x * kTwipsPerPixel);
        bInRun = bDark;
    }
    return lines;
}

// Horizontal extent, in twips, of the dark pixels between two pixel rows.
QPair<int, int> InkExtent(const QImage& image, int yTopTwips, int yBottomTwips, int xFrom, int xTo)
{
    int nMin = INT_MAX;
    int nMax = INT_MIN;
    for (int y = yTopTwips / kTwipsPerPixel; y <= yBottomTwips / kTwipsPerPixel; ++y) {
        for (int x = xFrom / kTwipsPerPixel; x <= xTo / kTwipsPerPixel; ++x) {
            if (IsDark(image, x, y)) {
                nMin = qMin(nMin, x);
                nMax = qMax(nMax, x);
            }
        }
    }
    return {nMin * kTwipsPerPixel, nMax * kTwipsPerPixel};
}

// A PDF writer whose printable area starts nMarginTwips from the paper's top left.
std::unique_ptr<QPdfWriter> PdfPage(const QString& strPath, QPageLayout::Orientation orientation,
                                    int nMarginTwips)
{
    auto pWriter = std::make_unique<QPdfWriter>(strPath);
    pWriter->setResolution(1200);
    const qreal margin = nMarginTwips / 20.0;
    pWriter->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation,
                                       QMarginsF(margin, margin, margin, margin),
                                       QPageLayout::Point));
    return pWriter;
}

// The eleven columns of the stocktaking report, and which of them hold figures: all but the
// name and the EAN code.
const char* const kReportSamples[] = {
    " 10 ",    "Svätovavrinecké č. 1l.", "00000000000000", "Cena   ", "Štart  ",
    "Štart  ", "Stav pocitadla",         "Príjem ",        "Koniec ", "Koniec ",
    "Predané "};
constexpr int kReportColumns = 11;

void AddReportColumns(CPrintTable& table)
{
    for (int k = 0; k < kReportColumns; ++k)
        table.AddColumn(QString::fromUtf8(kReportSamples[k]), k != 1 && k != 2);
}

// Printable areas of A4 at QPrinter's 10-point margins, in twips.
constexpr int kLandscapeWidth = 16438;
constexpr int kLandscapeHeight = 11506;
constexpr int kPortraitWidth = 11506;
constexpr int kPortraitHeight = 16438;

} // namespace

class CTestPrintTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void columnWidthsFollowSamples();
    void reportColumnsFitLandscape();
    void centredAnchors();
    void bordersResetAfterEachCell();
    void wideTextCutAtColumn();
    void textsMeasuredAsQtShapesThem();
    void headerAndTitle();
    void footerPlaces_data();
    void footerPlaces();
    void footerBelowTallTable();
    void footerKeepsTableLines_data();
    void footerKeepsTableLines();
    void rowsAboveFooter_data();
    void rowsAboveFooter();
    void creditStandsInGapOfRule();
    void paintersStateRestored();
    void rowDrawsWhatItsCellsDraw_data();
    void rowDrawsWhatItsCellsDraw();
    void figuresStayWhole_data();
    void figuresStayWhole();
    void tableFitsPaper_data();
    void tableFitsPaper();

private:
    QTemporaryDir m_dir;
};

void CTestPrintTable::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void CTestPrintTable::columnWidthsFollowSamples()
{
    QImage image = BlankPage(16000, 11000);
    QPainter painter(&image);
    CPrintTable table(&painter);
    for (const char* sample : {"a", "ab", "abc", "abcd"})
        table.AddColumn(QString::fromLatin1(sample));
    for (int k = 0; k < 4; ++k)
        table.DrawCell(0, k, QString(), CPrintTable::TA_LEFT, CPrintTable::FW_NORMAL);
    painter.end();

    const int E = table.m_arrWidths[0];
    QVERIFY(E > 0);
    QCOMPARE(table.m_arrWidths,
             (QVector<quint16>{quint16(E), quint16(2 * E), quint16(3 * E), quint16(4 * E)}));
    QCOMPARE(table.m_arrRights,
             (QVector<quint16>{quint16(E), quint16(3 * E), quint16(6 * E), quint16(10 * E)}));
    // On the page: the five vertical edges through the middle of the row.
    const int nMiddle = table.m_nTop + table.m_nRowHeight / 2;
    const QVector<int> lines = VerticalLinesAt(image, nMiddle);
    QCOMPARE(lines.size(), 5);
    const int expected[5] = {400, 400 + E, 400 + 3 * E, 400 + 6 * E, 400 + 10 * E};
    for (int i = 0; i < 5; ++i)
        QVERIFY2(qAbs(lines[i] - expected[i]) <= kTwipsPerPixel,
                 qPrintable(QStringLiteral("edge %1 at %2, expected %3")
                                .arg(i)
                                .arg(lines[i])
                                .arg(expected[i])));
    // Row height: the bold 10-point cell font's height plus a tenth.
    QVERIFY(DarkNearY(image, 400 + E / 2, table.m_nTop));
    QVERIFY(DarkNearY(image, 400 + E / 2, table.m_nTop + table.m_nRowHeight));
    QVERIFY(table.m_nRowHeight > 200 && table.m_nRowHeight < 300);
}

void CTestPrintTable::reportColumnsFitLandscape()
{
    // The eleven samples of the stocktaking report (104 characters) must fit the printable
    // width of landscape A4 (16438 twips), as they did with the faces the layout was made for.
    QImage image = BlankPage(1000, 1000);
    QPainter painter(&image);
    CPrintTable table(&painter);
    QString strAll;
    for (const char* sample :
         {" 10 ", "Svätovavrinecké č. 1l.", "00000000000000", "Cena   ", "Štart  ", "Štart  ",
          "Stav pocitadla", "Príjem ", "Koniec ", "Koniec ", "Predané "}) {
        table.AddColumn(QString::fromUtf8(sample));
        strAll += QString::fromUtf8(sample);
    }
    QCOMPARE(strAll.size(), 104);
    const int nRight = table.m_nLeft + table.m_arrRights.last();
    QVERIFY2(nRight < 16438 - 400, qPrintable(QString::number(nRight)));
    // The 10-point bold average width of the serif face the report names: 874/2048 em.
    const int A = CPrintTable::AverageCharWidth(
        CPrintTable::CreateFont(-200, CPrintTable::FW_BOLD, QStringLiteral("Times New Roman CE")));
    QCOMPARE(A, 85);
    QCOMPARE(int(table.m_arrWidths[0]), (A + A / 3) * 4);
}

void CTestPrintTable::centredAnchors()
{
    QImage image = BlankPage(16000, 4000);
    QPainter painter(&image);
    CPrintTable table(&painter);
    for (const char* sample : {"MMMMMMMM", "MMMMMM", "MMMMMMMMMM"})
        table.AddColumn(QString::fromLatin1(sample));
    table.DrawCell(0, 0, QStringLiteral("HH"), CPrintTable::TA_CENTER, CPrintTable::FW_BOLD);
    table.DrawCell(0, 2, QStringLiteral("HH"), CPrintTable::TA_CENTER, CPrintTable::FW_BOLD);
    table.DrawCell(1, 1, QStringLiteral("HH"), CPrintTable::TA_RIGHT, CPrintTable::FW_BOLD);
    painter.end();

    const int R0 = table.m_arrRights[0];
    const int R1 = table.m_arrRights[1];
    const int R2 = table.m_arrRights[2];
    const int nTop = table.m_nTop + 30;
    const int nBottom = table.m_nTop + table.m_nRowHeight - 30;
    // Ink of the texts only, away from the vertical edges.
    const auto ink0 = InkExtent(image, nTop, nBottom, 400 + 30, 400 + R0 - 30);
    QVERIFY(qAbs((ink0.first + ink0.second) / 2 - (400 + R0 / 2)) <= 2 * kTwipsPerPixel);
    const auto ink2 = InkExtent(image, nTop, nBottom, 400 + R1 + 30, 400 + R2 - 30);
    QVERIFY(qAbs((ink2.first + ink2.second) / 2 - (400 + R1 + (R2 - R1) / 2)) <=
            2 * kTwipsPerPixel);
    // Right aligned: the text ends at the cell's right edge.
    const auto ink1 = InkExtent(image, nTop + table.m_nRowHeight, nBottom + table.m_nRowHeight,
                                400 + R0 + 30, 400 + R1 - 15);
    QVERIFY(qAbs(ink1.second - (400 + R1)) <= 3 * kTwipsPerPixel);
}

void CTestPrintTable::bordersResetAfterEachCell()
{
    QImage image = BlankPage(8000, 4000);
    QPainter painter(&image);
    CPrintTable table(&painter);
    table.AddColumn(QStringLiteral("MMMM"));
    table.SetBorders(true, false, true, true);
    table.DrawCell(0, 0, QString(), CPrintTable::TA_LEFT, CPrintTable::FW_NORMAL);
    table.DrawCell(2, 0, QString(), CPrintTable::TA_LEFT, CPrintTable::FW_NORMAL);
    table.SetBorders(false, true, false, false);
    table.DrawCell(4, 0, QString(), CPrintTable::TA_LEFT, CPrintTable::FW_NORMAL);
    painter.end();

    const int H = table.m_nRowHeight;
    const int nMidX = 400 + table.m_arrRights[0] / 2;
    auto rowTop = [&](int nRow) { return table.m_nTop + nRow * H; };
    // First cell: top, left and right, no bottom.
    QVERIFY(DarkNearY(image, nMidX, rowTop(0)));
    QVERIFY(!DarkNearY(image, nMidX, rowTop(1)));
    QVERIFY(DarkNearX(image, 400, rowTop(0) + H / 2));
    QVERIFY(DarkNearX(image, 400 + table.m_arrRights[0], rowTop(0) + H / 2));
    // Second cell: all four again.
    QVERIFY(DarkNearY(image, nMidX, rowTop(2)));
    QVERIFY(DarkNearY(image, nMidX, rowTop(3)));
    QVERIFY(DarkNearX(image, 400, rowTop(2) + H / 2));
    QVERIFY(DarkNearX(image, 400 + table.m_arrRights[0], rowTop(2) + H / 2));
    // Bottom only.
    QVERIFY(!DarkNearY(image, nMidX, rowTop(4)));
    QVERIFY(DarkNearY(image, nMidX, rowTop(5)));
    QVERIFY(!DarkNearX(image, 400, rowTop(4) + H / 2));
    QVERIFY(!DarkNearX(image, 400 + table.m_arrRights[0], rowTop(4) + H / 2));
}

void CTestPrintTable::textsMeasuredAsQtShapesThem()
{
    // Texts of one glyph a character (looked up in the cell font's table) and texts Qt's shaper
    // lays out (characters outside the table, combining marks, other scripts) measure as Qt
    // measures them on the page, in every weight and in a size a figure is drawn smaller in.
    const QStringList texts = {
        QStringLiteral("Svätovavrinecké víno červené suché, výber z hrozna – 0,75 l"),
        QStringLiteral("ĽŠČŤŽÝÁÍÉ ľščťžýáíéúäňôŕĺď „úvod“ 12,50 € … 100 %"),
        QStringLiteral("  two spaces at both ends  "),
        QStringLiteral("c\u030Cerveny\u0301"), // combining marks
        QStringLiteral("Ωμέγα Жито 東京"),
        QStringLiteral("soft\u00ADhyphen tab\tend"),
        QString()};
    QPdfWriter writer(m_dir.filePath(QStringLiteral("measure.pdf")));
    writer.setResolution(1200);
    QPainter painter(&writer);
    CPrintTable table(&painter);
    for (const int nWeight : {int(CPrintTable::FW_NORMAL), int(CPrintTable::FW_BOLD)}) {
        const QFont font =
            CPrintTable::CreateFont(-200, nWeight, QStringLiteral("Times New Roman CE"));
        const QFontMetricsF fm(font, &writer);
        for (const QString& strText : texts) {
            QCOMPARE(table.TextWidth(strText, nWeight), fm.horizontalAdvance(strText));
        }
    }
}

void CTestPrintTable::wideTextCutAtColumn()
{
    // A text wider than its column is cut at the column's right edge; where the caller lets it
    // run on over empty columns it stops at the last of them, and never past the table.
    const QString strLong = QStringLiteral("Slivovica Jelínek 0,7l výberová");
    const QString strPdf = m_dir.filePath(QStringLiteral("wide.pdf"));
    const QFont font =
        CPrintTable::CreateFont(-200, CPrintTable::FW_NORMAL, QStringLiteral("Times New Roman CE"));
    const int nEstimate = CPrintTable::TextWidthEstimate(font, strLong);
    QVector<quint16> rights;
    int nRowHeight = 0;
    {
        auto pWriter = PdfPage(strPdf, QPageLayout::Landscape, 0);
        QPainter painter(pWriter.get());
        CPrintTable table(&painter);
        for (const char* sample : {"#", "Kód", "Kód"})
            table.AddColumn(QString::fromLatin1(sample));
        table.DrawCell(0, 0, strLong, CPrintTable::TA_LEFT, CPrintTable::FW_NORMAL);
        table.SetRunOn(1);
        table.DrawCell(2, 0, strLong, CPrintTable::TA_LEFT, CPrintTable::FW_NORMAL);
        table.SetRunOn(7); // past the table: its last column
        table.DrawCell(4, 0, strLong, CPrintTable::TA_LEFT, CPrintTable::FW_NORMAL);
        rights = table.m_arrRights;
        nRowHeight = table.m_nRowHeight;
    }
    QVERIFY(nEstimate > 400 + rights[2]);
    // The page's text: the beginning of the text up to the letter the edge cuts.
    const QVector<CWord> words = PageWords(strPdf);
    auto rowText = [&](int nRow, double& xMax) {
        QStringList texts;
        xMax = 0;
        const double top = (1300 + nRow * nRowHeight) / 20.0;
        for (const CWord& w : words) {
            if (w.yMin >= top && w.yMax <= top + nRowHeight / 20.0 + 2) {
                texts << w.strText;
                xMax = qMax(xMax, w.xMax);
            }
        }
        return texts.join(QLatin1Char(' '));
    };
    const int nLetter = 120; // one letter of the text, at most
    for (const auto& [nRow, nCol] : {std::pair{0, 0}, {2, 1}, {4, 2}}) {
        double xMax = 0;
        const QString strShown = rowText(nRow, xMax);
        QVERIFY2(!strShown.isEmpty() && strLong.startsWith(strShown) && strShown != strLong,
                 qPrintable(strShown));
        QVERIFY2(xMax * 20 < 400 + rights[nCol] + nLetter,
                 qPrintable(QStringLiteral("row %1 ends at %2").arg(nRow).arg(xMax * 20)));
        QVERIFY(xMax * 20 > 400 + rights[nCol] - 3 * nLetter);
    }

    // On an image: no ink past the edge the text may reach; the right edge of column 0 moves
    // out with a text wider than its offset, but only as far as the text may run.
    QImage image = BlankPage(16000, 3000);
    QPainter painter(&image);
    CPrintTable table(&painter);
    for (const char* sample : {"#", "Kód", "Kód"})
        table.AddColumn(QString::fromLatin1(sample));
    table.DrawCell(0, 0, strLong, CPrintTable::TA_LEFT, CPrintTable::FW_NORMAL);
    table.SetRunOn(1);
    table.DrawCell(2, 0, strLong, CPrintTable::TA_LEFT, CPrintTable::FW_NORMAL);
    painter.end();
    const int H = table.m_nRowHeight;
    auto rowTop = [&](int nRow) { return table.m_nTop + nRow * H; };
    const auto ink0 = InkExtent(image, rowTop(0) + 30, rowTop(1) - 30, 400 + 20, 16000 - 10);
    QVERIFY2(ink0.second <= 400 + rights[0] + kTwipsPerPixel,
             qPrintable(QString::number(ink0.second)));
    const auto ink2 = InkExtent(image, rowTop(2) + 30, rowTop(3) - 30, 400 + 20, 16000 - 10);
    QVERIFY(ink2.second <= 400 + rights[1] + kTwipsPerPixel);
    QVERIFY(ink2.second > 400 + rights[0] + 100);
    QVERIFY(DarkNearX(image, 400 + rights[0], rowTop(0) + 10));
    QVERIFY(DarkNearX(image, 400 + rights[1], rowTop(2) + 10));
    QVERIFY(!DarkNearX(image, 400 + rights[1], rowTop(0) + 10));
    QVERIFY(!DarkNearX(image, 400 + nEstimate, rowTop(0) + 10));
    QVERIFY(!DarkNearX(image, 400 + nEstimate, rowTop(2) + 10));
}

void CTestPrintTable::headerAndTitle()
{
    const QString strPdf = m_dir.filePath(QStringLiteral("head.pdf"));
    {
        auto pWriter = PdfPage(strPdf, QPageLayout::Landscape, 0);
        QPainter painter(pWriter.get());
        CPrintTable table(&painter);
        table.DrawTitle(QStringLiteral("Inventúra 1. 12. 2026"));
        table.DrawHeader(&painter, QStringLiteral("Bar Zlatý kľúč, Hlavná 5, Žilina"));
    }
    const QVector<CWord> words = PageWords(strPdf);
    const CWord* pTitle = FindWord(words, QStringLiteral("Inventúra"));
    const CWord* pShop = FindWord(words, QStringLiteral("Bar"));
    QVERIFY(pTitle && pShop);
    QVERIFY(FindWord(words, QStringLiteral("Žilina")));
    // Both start at the left margin; the title's top at 1000, the header's bottom at 700.
    QVERIFY(qAbs(pTitle->xMin * 20 - 400) < 40);
    QVERIFY(qAbs(pShop->xMin * 20 - 400) < 40);
    QVERIFY(qAbs(pTitle->yMin * 20 - 1000) < 60);
    QVERIFY(qAbs(pShop->yMax * 20 - 700) < 60);

    QImage image = BlankPage(12000, 3000);
    QPainter painter(&image);
    CPrintTable table(&painter);
    table.DrawHeader(&painter, QString());
    painter.end();
    QVERIFY(DarkNearY(image, 500, 700));
    QVERIFY(DarkNearY(image, 10500, 700));
    QVERIFY(!DarkNearY(image, 10600, 700));
}

void CTestPrintTable::footerPlaces_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("ruleY"); // twips below the top of the printable area
    // Portrait A4 at QPrinter's 10-point margins: exactly where the layout put it.
    QTest::newRow("portrait A4") << int(QPageLayout::Portrait) << 200 << 15200;
    // Landscape A4: the same distance from the bottom, so on the page.
    QTest::newRow("landscape A4") << int(QPageLayout::Landscape) << 200 << 11506 - 1238;
    QTest::newRow("landscape A4 no margins") << int(QPageLayout::Landscape) << 0 << 11906 - 1238;
}

void CTestPrintTable::footerPlaces()
{
    QFETCH(int, orientation);
    QFETCH(int, margin);
    QFETCH(int, ruleY);
    const QString strPdf = m_dir.filePath(QStringLiteral("footer.pdf"));
    {
        auto pWriter = PdfPage(strPdf, QPageLayout::Orientation(orientation), margin);
        QPainter painter(pWriter.get());
        CPrintTable table(&painter);
        table.DrawFooter(&painter, 2, 3, QStringLiteral("Vľavo"));
    }
    const QVector<CWord> words = PageWords(strPdf);
    const CWord* pPage = FindWord(words, QStringLiteral("Stránka"));
    const CWord* pNumbers = FindWord(words, QStringLiteral("2/3"));
    const CWord* pLeft = FindWord(words, QStringLiteral("Vľavo"));
    QVERIFY(pPage && pNumbers && pLeft);
    QVERIFY(FindWord(words, QStringLiteral("Skladovka")));
    // Page text right-aligned at 10520, left text at the margin, both from 200 below the rule.
    QVERIFY(qAbs(pNumbers->xMax * 20 - margin - 10520) < 40);
    QVERIFY(qAbs(pLeft->xMin * 20 - margin - 400) < 40);
    QVERIFY2(qAbs(pPage->yMin * 20 - margin - (ruleY + 200)) < 60,
             qPrintable(QString::number(pPage->yMin * 20 - margin)));
}

void CTestPrintTable::footerBelowTallTable()
{
    // A table of 39 rows on landscape A4 reaches below the footer's place: the footer goes
    // under the last row instead of over it.
    const QString strPdf = m_dir.filePath(QStringLiteral("tall.pdf"));
    int nTableBottom = 0;
    {
        auto pWriter = PdfPage(strPdf, QPageLayout::Landscape, 200);
        QPainter painter(pWriter.get());
        CPrintTable table(&painter);
        table.AddColumn(QStringLiteral("Svätovavrinecké"));
        for (int r = 0; r < 39; ++r)
            table.DrawCell(r, 0, QStringLiteral("riadok%1").arg(r), CPrintTable::TA_LEFT,
                           CPrintTable::FW_NORMAL);
        table.DrawFooter(&painter, 1, 1, QString());
        nTableBottom = table.m_nTop + 39 * table.m_nRowHeight;
        QVERIFY(nTableBottom > CPrintTable::FooterTop(CPrintTable::FooterRuleY(11506)));
    }
    const QVector<CWord> words = PageWords(strPdf);
    const CWord* pLast = FindWord(words, QStringLiteral("riadok38"));
    const CWord* pPage = FindWord(words, QStringLiteral("Stránka"));
    QVERIFY(pLast && pPage);
    QVERIFY(pPage->yMin > pLast->yMax);
    QVERIFY(pPage->yMin * 20 - 200 > nTableBottom);
    // Still within the printable area of the page.
    QVERIFY(pPage->yMax * 20 - 200 <= 11506 + 20);
}

void CTestPrintTable::footerKeepsTableLines_data()
{
    QTest::addColumn<int>("rows");
    // Table bottoms from well above the footer's place to well into it, in steps of a few
    // twips, so that one of them ends just above the credit's box.
    for (int nRows = 34; nRows <= 40; ++nRows)
        QTest::addRow("%d rows", nRows) << nRows;
}

void CTestPrintTable::footerKeepsTableLines()
{
    // The footer, pushed down or not, never draws over the table: the last row's bottom line
    // stays whole under the credit's white box, and the footer's top lies below it.
    QFETCH(int, rows);
    const int nHeight = 11500; // a landscape page, whole pixels
    for (int nTop = 1300; nTop < 1300 + 250; nTop += 25) {
        QImage image = BlankPage(11000, nHeight);
        QPainter painter(&image);
        CPrintTable table(&painter);
        table.m_nTop = nTop;
        for (int k = 0; k < 4; ++k)
            table.AddColumn(QStringLiteral("Svätovavrinecké č. 1l."));
        for (int r = 0; r < rows; ++r) {
            for (int k = 0; k < 4; ++k)
                table.DrawCell(r, k, QString(), CPrintTable::TA_LEFT, CPrintTable::FW_NORMAL);
        }
        table.DrawFooter(&painter, 1, 1, QString());
        painter.end();

        const int nBottom = nTop + rows * table.m_nRowHeight;
        if (nBottom >= nHeight - kTwipsPerPixel)
            continue;
        const int nRight = 400 + table.m_arrRights.last();
        for (int x = 420; x < nRight - 20; x += kTwipsPerPixel)
            QVERIFY2(
                DarkNearY(image, x, nBottom),
                qPrintable(QStringLiteral("bottom line broken at %1 (top %2)").arg(x).arg(nTop)));
        // Below the bottom line, nothing of the footer for the gap's height.
        for (int x = 420; x < nRight - 20; x += kTwipsPerPixel)
            QVERIFY(!IsDark(image, x / kTwipsPerPixel, nBottom / kTwipsPerPixel + 3));
    }
}

void CTestPrintTable::rowsAboveFooter_data()
{
    QTest::addColumn<int>("height");
    QTest::newRow("portrait A4") << 16438;
    QTest::newRow("landscape A4") << 11506;
    QTest::newRow("landscape A4 no margins") << 11906;
    QTest::newRow("tiny") << 1000;
}

void CTestPrintTable::rowsAboveFooter()
{
    // The most table rows from the table's top that end clear above the footer's place.
    QFETCH(int, height);
    const CPrintTable table(nullptr);
    const int nRows = table.RowsAboveFooter(height);
    const int nTop = CPrintTable::FooterTop(CPrintTable::FooterRuleY(height));
    QVERIFY(nRows >= 0);
    if (nTop > table.m_nTop + table.RowHeight() + 50) {
        QVERIFY(table.m_nTop + nRows * table.RowHeight() + 50 <= nTop);
        QVERIFY(table.m_nTop + (nRows + 1) * table.RowHeight() + 50 > nTop);
    } else {
        QCOMPARE(nRows, 0);
    }
    if (height == 16438)
        QVERIFY(nRows >= 42); // 2 header rows, 38 rows, 2 totals rows
}

void CTestPrintTable::creditStandsInGapOfRule()
{
    QImage image = BlankPage(11000, 11506);
    QPainter painter(&image);
    CPrintTable table(&painter);
    table.DrawFooter(&painter, 1, 1, QString());
    painter.end();

    const int nRuleY = CPrintTable::FooterRuleY(11506 / kTwipsPerPixel * kTwipsPerPixel);
    const QFont credit =
        CPrintTable::CreateFont(-100, CPrintTable::FW_NORMAL, QStringLiteral("Arial CE"));
    const int W = CPrintTable::TextWidthEstimate(credit, CPrintTable::CreditText());
    const int x1 = 400 + (10520 - 400) / 2 - W / 2;
    // The rule on both sides of the box, none inside the box: the two leading and trailing
    // blanks of the credit leave the gap's ends bare.
    QVERIFY(DarkNearY(image, 600, nRuleY));
    QVERIFY(DarkNearY(image, x1 - 40, nRuleY));
    QVERIFY(DarkNearY(image, x1 + W + 40, nRuleY));
    QVERIFY(!DarkNearY(image, x1 + 15, nRuleY));
    QVERIFY(!DarkNearY(image, x1 + W - 15, nRuleY));
    // The credit's text is inside the box.
    const auto ink = InkExtent(image, nRuleY - 60, nRuleY + 60, x1 + 15, x1 + W - 15);
    QVERIFY(ink.first > x1 && ink.second < x1 + W);
}

void CTestPrintTable::paintersStateRestored()
{
    QImage image = BlankPage(4000, 4000);
    QPainter painter(&image);
    const QFont font(QStringLiteral("Liberation Sans"), 17);
    painter.setFont(font);
    painter.setPen(QPen(Qt::red, 3));
    CPrintTable table(&painter);
    table.AddColumn(QStringLiteral("abc"));
    table.DrawTitle(QStringLiteral("T"));
    table.DrawHeader(&painter, QStringLiteral("H"));
    table.DrawCell(0, 0, QStringLiteral("c"), CPrintTable::TA_LEFT, CPrintTable::FW_BOLD);
    table.DrawFooter(&painter, 1, 1, QString());
    QCOMPARE(painter.font(), font);
    QCOMPARE(painter.pen(), QPen(Qt::red, 3));
    QVERIFY(painter.worldTransform().isIdentity());
    QVERIFY(!painter.hasClipping());
}

// Rows as the report draws them: a bar-separated list of texts for each row, the borders of
// every row as four flags (left, bottom, right, top), and whether texts run on over empty cells.
void CTestPrintTable::rowDrawsWhatItsCellsDraw_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("borders");
    QTest::addColumn<bool>("runOn");
    const QString strLong = QStringLiteral("Svätovavrinecké víno červené suché, výber z hrozna");
    QTest::newRow("plain rows") << QStringList{QStringLiteral("1|Pivo|12,50|3"),
                                               QStringLiteral("2|Víno|1,5|"),
                                               QStringLiteral("3|Kofola|0|7")}
                                << QStringLiteral("1111") << true;
    QTest::newRow("long texts cut and run on")
        << QStringList{QStringLiteral("1|%1|8580000000001|3").arg(strLong),
                       QStringLiteral("2|%1||").arg(strLong), QStringLiteral("|%1||").arg(strLong)}
        << QStringLiteral("1111") << true;
    QTest::newRow("long texts in their own column")
        << QStringList{QStringLiteral("1|%1||3").arg(strLong)} << QStringLiteral("1111") << false;
    QTest::newRow("wide centred numbers")
        << QStringList{QStringLiteral("10000|a|b|c"), QStringLiteral("123456789|||")}
        << QStringLiteral("1111") << true;
    QTest::newRow("heading without bottom")
        << QStringList{QStringLiteral("#|Tovar|Cena|Štart")} << QStringLiteral("1011") << false;
    QTest::newRow("heading without top")
        << QStringList{QStringLiteral("||za j.|ks./l.")} << QStringLiteral("1110") << false;
    QTest::newRow("no edges") << QStringList{QStringLiteral("1|a|b|c"), QStringLiteral("2|d|e|f")}
                              << QStringLiteral("0000") << true;
    QTest::newRow("sides only") << QStringList{QStringLiteral("1|a|b|c"), QStringLiteral("2|d||")}
                                << QStringLiteral("1010") << true;
    QTest::newRow("empty rows") << QStringList{QStringLiteral("|||"), QStringLiteral("|||")}
                                << QStringLiteral("1111") << true;
}

void CTestPrintTable::rowDrawsWhatItsCellsDraw()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, borders);
    QFETCH(bool, runOn);
    const bool b[4] = {borders[0] == u'1', borders[1] == u'1', borders[2] == u'1',
                       borders[3] == u'1'};
    const std::vector<int> aligns = {CPrintTable::TA_CENTER, CPrintTable::TA_LEFT,
                                     CPrintTable::TA_LEFT, CPrintTable::TA_LEFT};
    for (const QString& strRow : rows)
        QCOMPARE(strRow.count(u'|'), 3); // a text for each of the four columns
    // Drawn on a PDF page, as a printer gets it, and seen as pdftoppm renders it.
    auto draw = [&](bool bByRow) {
        const QString strPdf =
            m_dir.filePath(bByRow ? QStringLiteral("rows.pdf") : QStringLiteral("cells.pdf"));
        {
            auto pWriter = PdfPage(strPdf, QPageLayout::Landscape, 0);
            QPainter painter(pWriter.get());
            CPrintTable table(&painter);
            for (const char* sample : {" 10 ", "Svätovavrinecké", "00000000000000", "Cena   "})
                table.AddColumn(QString::fromUtf8(sample));
            for (int r = 0; r < rows.size(); ++r) {
                const QStringList parts = rows[r].split(u'|');
                std::vector<QString> texts(parts.begin(), parts.end());
                if (bByRow) {
                    table.SetBorders(b[0], b[1], b[2], b[3]);
                    table.DrawRow(r, texts, aligns, CPrintTable::FW_NORMAL, runOn);
                    continue;
                }
                for (int k = 0; k < int(texts.size()); ++k) {
                    int nLast = k;
                    while (runOn && nLast + 1 < int(texts.size()) &&
                           texts[size_t(nLast) + 1].isEmpty())
                        ++nLast;
                    table.SetBorders(b[0], b[1], b[2], b[3]);
                    table.SetRunOn(nLast);
                    table.DrawCell(r, k, texts[size_t(k)], aligns[size_t(k)],
                                   CPrintTable::FW_NORMAL);
                }
            }
        }
        const QString strImage = strPdf + QStringLiteral(".pgm");
        QProcess process;
        process.start(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-gray"),
                       QStringLiteral("-singlefile"), strPdf, strPdf});
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            return QImage();
        return QImage(strImage);
    };
    const QImage byCells = draw(false);
    const QImage byRows = draw(true);
    QVERIFY(!byCells.isNull());
    QImage blank(byCells.size(), byCells.format());
    blank.fill(Qt::white);
    QVERIFY(byCells != blank);
    QCOMPARE(byRows, byCells);
}

// A figure in a cell of the report's columns, its neighbours filled or empty, on landscape or
// portrait A4: read back whole from the PDF, inside its cell, at the full size when it fits and
// never below 6 points; on an image of the page, the rules at both edges of the cell unbroken
// and nothing of the figure outside them.
void CTestPrintTable::figuresStayWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("align");
    QTest::addColumn<bool>("fits"); // drawn at the full size
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("full"); // the neighbours filled
    const int left = CPrintTable::TA_LEFT;
    const int centre = CPrintTable::TA_CENTER;
    const int right = CPrintTable::TA_RIGHT;
    struct CCase
    {
        const char* name;
        const char* text;
        int column;
        int align;
        bool fits;
    };
    const CCase cases[] = {
        {"price", "123456,50", 3, left, false},
        {"quantity", "12345678", 4, left, false},
        {"value in the last column", "-1234567,75", 10, left, false},
        {"total", "1513817294,22", 9, left, false},
        {"total beside the counter total", "1513817294,22", 7, left, false},
        {"row number of 5 digits", "99969", 0, centre, false},
        {"row number of 6 digits", "123456", 0, centre, false},
        {"figure too wide even at 6 points", "123456789012345,67", 5, left, false},
        {"right-aligned price", "123456,50", 3, right, false},
        {"figure that fits", "1234,50", 3, left, true},
        {"row number that fits", "9999", 0, centre, true},
        {"right-aligned figure that fits", "12,5", 8, right, true},
    };
    for (const QPageLayout::Orientation orientation :
         {QPageLayout::Landscape, QPageLayout::Portrait}) {
        for (const bool bFull : {true, false}) {
            for (const CCase& c : cases)
                QTest::addRow("%s, %s, neighbours %s", c.name,
                              orientation == QPageLayout::Landscape ? "landscape" : "portrait",
                              bFull ? "filled" : "empty")
                    << QString::fromLatin1(c.text) << c.column << c.align << c.fits
                    << int(orientation) << bFull;
        }
    }
}

void CTestPrintTable::figuresStayWhole()
{
    QFETCH(QString, text);
    QFETCH(int, column);
    QFETCH(int, align);
    QFETCH(bool, fits);
    QFETCH(int, orientation);
    QFETCH(bool, full);
    const bool bPortrait = orientation == int(QPageLayout::Portrait);
    // Row 1: the figure in its column, every other figure column "x" or empty, the name
    // column "Tovar" to compare sizes with.
    std::vector<QString> texts(kReportColumns, full ? QStringLiteral("x") : QString());
    texts[1] = QStringLiteral("Tovar");
    texts[2] = full ? QStringLiteral("8580000000001") : QString();
    texts[size_t(column)] = text;
    std::vector<int> aligns(kReportColumns, CPrintTable::TA_LEFT);
    aligns[0] = CPrintTable::TA_CENTER;
    aligns[size_t(column)] = align;
    auto drawTable = [&](QPainter& painter, CPrintTable& table) {
        AddReportColumns(table);
        table.FitToWidth(CPrintTable::PrintableWidth(&painter));
        table.DrawRow(0, std::vector<QString>(kReportColumns, QStringLiteral("x")), aligns,
                      CPrintTable::FW_BOLD, false);
        table.DrawRow(1, texts, aligns, CPrintTable::FW_NORMAL);
    };

    const QString strPdf = m_dir.filePath(QStringLiteral("figure.pdf"));
    QVector<quint16> rights;
    int nRowHeight = 0;
    double scale = 0;
    int nWidth = 0;
    {
        auto pWriter = PdfPage(strPdf, QPageLayout::Orientation(orientation), 0);
        nWidth = pWriter->width() * 1440 / pWriter->resolution();
        QPainter painter(pWriter.get());
        CPrintTable table(&painter);
        drawTable(painter, table);
        rights = table.m_arrRights;
        nRowHeight = table.m_nRowHeight;
        scale = table.m_dScale;
    }
    // Landscape A4 holds the table as it is; portrait A4 gets it smaller, a margin as wide as
    // the left one at its right.
    QCOMPARE(scale, bPortrait ? (nWidth - 800.0) / rights.last() : 1.0);
    auto pageX = [&](int nTableX) { return (400 + (nTableX - 400) * scale) / 20.0; };
    const double rowTop = (1300 + nRowHeight * scale) / 20.0;
    const double rowBottom = (1300 + 2 * nRowHeight * scale) / 20.0;
    const double cellLeft = pageX(400 + (column == 0 ? 0 : rights[column - 1]));
    const double cellRight = pageX(400 + rights[column]);

    const QVector<CWord> words = PageWords(strPdf);
    const CWord* pFigure = nullptr;
    const CWord* pName = nullptr;
    for (const CWord& w : words) {
        if (w.yMin < rowTop - 1 || w.yMax > rowBottom + 1)
            continue;
        if (w.strText == text)
            pFigure = &w;
        if (w.strText == QLatin1String("Tovar"))
            pName = &w;
        // No piece of the figure anywhere: it is one word, whole.
        QVERIFY2(w.strText == text || !text.contains(w.strText),
                 qPrintable(QStringLiteral("%1 in row of %2").arg(w.strText, text)));
    }
    QVERIFY2(pFigure, qPrintable(text));
    QVERIFY(pName);
    QVERIFY2(pFigure->xMin >= cellLeft - 0.1 && pFigure->xMax <= cellRight + 0.3,
             qPrintable(QStringLiteral("%1..%2 in %3..%4")
                            .arg(pFigure->xMin)
                            .arg(pFigure->xMax)
                            .arg(cellLeft)
                            .arg(cellRight)));
    // Sizes on the paper: the name is in the cell font, 10 points in the table's size.
    const double size = 10 * scale * (pFigure->yMax - pFigure->yMin) / (pName->yMax - pName->yMin);
    if (fits) {
        QVERIFY2(qAbs(size - 10 * scale) < 0.01, qPrintable(QString::number(size)));
        // At its usual place: 50 twips into the cell, or at its middle or its right edge.
        double x = pFigure->xMin;
        double place = cellLeft + 50 * scale / 20;
        if (align == CPrintTable::TA_CENTER) {
            x = (pFigure->xMin + pFigure->xMax) / 2;
            place = (cellLeft + cellRight) / 2;
        } else if (align == CPrintTable::TA_RIGHT) {
            x = pFigure->xMax;
            place = cellRight;
        }
        QVERIFY2(qAbs(x - place) < 0.1, qPrintable(QStringLiteral("%1, not %2").arg(x).arg(place)));
    } else {
        QVERIFY2(size < 10 * scale - 0.2 && size > 5.95, qPrintable(QString::number(size)));
    }
    // On the row's baseline: its bottom within a point of the name's.
    QVERIFY(qAbs(pFigure->yMax - pName->yMax) < 1);

    // On an image of the printable area: the rules beside the figure unbroken, its ink between
    // them.
    QImage image = bPortrait ? BlankPage(kPortraitWidth, kPortraitHeight)
                             : BlankPage(kLandscapeWidth, kLandscapeHeight);
    {
        QPainter painter(&image);
        CPrintTable table(&painter);
        drawTable(painter, table);
        scale = table.m_dScale;
    }
    const int nTop = 1300 + int(std::ceil(nRowHeight * scale)) + kTwipsPerPixel;
    const int nBottom = 1300 + int(2 * nRowHeight * scale) - kTwipsPerPixel;
    const int nLeftEdge =
        int(std::lround(pageX(400 + (column == 0 ? 0 : rights[column - 1])) * 20));
    const int nRightEdge = int(std::lround(pageX(400 + rights[column]) * 20));
    for (int y = nTop; y < nBottom; y += kTwipsPerPixel) {
        QVERIFY2(DarkNearX(image, nLeftEdge, y) && DarkNearX(image, nRightEdge, y),
                 qPrintable(QStringLiteral("rule broken at %1").arg(y)));
    }
    const auto ink = InkExtent(image, nTop, nBottom, nLeftEdge + 2 * kTwipsPerPixel,
                               nRightEdge - 2 * kTwipsPerPixel);
    QVERIFY(ink.first < ink.second);
    // An empty cell after it stays empty but for its rules: the figure does not run on.
    if (column + 1 < kReportColumns && texts[size_t(column) + 1].isEmpty()) {
        const int nNextRight = int(std::lround(pageX(400 + rights[column + 1]) * 20));
        for (int y = nTop; y < nBottom; y += kTwipsPerPixel) {
            for (int x = nRightEdge + 2 * kTwipsPerPixel; x < nNextRight - 2 * kTwipsPerPixel;
                 x += kTwipsPerPixel)
                QVERIFY2(!IsDark(image, x / kTwipsPerPixel, y / kTwipsPerPixel),
                         qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
        }
    }
}

void CTestPrintTable::tableFitsPaper_data()
{
    QTest::addColumn<int>("width"); // of the printable area, twips
    QTest::addColumn<bool>("smaller");
    QTest::newRow("landscape A4") << kLandscapeWidth << false;
    // The report's table (400 + 11752 twips) with a right margin of 400 just fits: a pixel
    // of the image less, and it does not.
    QTest::newRow("just wide enough") << 12560 << false;
    QTest::newRow("a pixel too narrow") << 12550 << true;
    QTest::newRow("portrait A4") << kPortraitWidth << true;
    QTest::newRow("portrait A5") << 8391 - 400 << true;
}

void CTestPrintTable::tableFitsPaper()
{
    // The report's table on an image of the printable area: a table that fits is drawn as it
    // is, a wider one smaller about its top left corner, up to a right margin as wide as the
    // left one; the header rule and the footer stay where they are.
    QFETCH(int, width);
    QFETCH(bool, smaller);
    QImage image = BlankPage(width / kTwipsPerPixel * kTwipsPerPixel, kPortraitHeight);
    QPainter painter(&image);
    CPrintTable table(&painter);
    AddReportColumns(table);
    const int nTableRight = 400 + table.m_arrRights.last();
    QCOMPARE(nTableRight, 12152);
    table.FitToWidth(CPrintTable::PrintableWidth(&painter));
    table.DrawHeader(&painter, QString());
    for (int r = 0; r < 3; ++r)
        table.DrawRow(r, std::vector<QString>(kReportColumns, QString()),
                      std::vector<int>(kReportColumns, CPrintTable::TA_LEFT),
                      CPrintTable::FW_NORMAL);
    table.DrawFooter(&painter, 1, 1, QString());
    painter.end();

    const int nPage = image.width() * kTwipsPerPixel;
    const double scale = smaller ? double(nPage - 800) / (nTableRight - 400) : 1.0;
    QCOMPARE(table.m_dScale, scale);
    QVERIFY(smaller == (nTableRight + 400 > nPage));
    // The column edges through the middle of the first row.
    const int nMiddle = 1300 + int(table.m_nRowHeight * scale / 2);
    const QVector<int> lines = VerticalLinesAt(image, nMiddle);
    QCOMPARE(lines.size(), kReportColumns + 1);
    for (int k = 0; k <= kReportColumns; ++k) {
        const double x = 400 + (k == 0 ? 0 : table.m_arrRights[k - 1]) * scale;
        QVERIFY2(qAbs(lines[k] - x) <= kTwipsPerPixel,
                 qPrintable(QStringLiteral("edge %1 at %2, not %3").arg(k).arg(lines[k]).arg(x)));
    }
    QVERIFY(lines.last() <= nPage - 400 + kTwipsPerPixel);
    // Three rows as tall as the cells are drawn.
    const int nBottom = 1300 + int(std::lround(3 * table.m_nRowHeight * scale));
    QVERIFY(DarkNearY(image, 600, nBottom));
    QVERIFY(!DarkNearY(image, 600, nBottom + 3 * kTwipsPerPixel));
    QVERIFY(!DarkNearY(image, 600, nBottom - 3 * kTwipsPerPixel));
    // The header rule still ends at 10520.
    if (nPage > 10600) {
        QVERIFY(DarkNearY(image, 10500, 700));
        QVERIFY(!DarkNearY(image, 10600, 700));
    }
}

SKLADOVKA_TEST_MAIN(CTestPrintTable)
#include "tst_printtable.moc"
