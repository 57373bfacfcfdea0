// The inventory records: the súpis's carried sums on every page of a long list (read back from
// the PDF), the zápis's split and its totals, the PDF/A marks of the archive copy, the records
// from the command line, and an older file's records with their fields empty and said so.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "common/pdftext.h"
#include "common/messagerecorder.h"
#include "common/programrun.h"
#include "common/sheettest.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "report/inventoryrecords.h"
#include "report/printinfo.h"
#include "report/recorddata.h"
#include "sheet/inventoryrules.h"
#include "res/resource.h"
#include "store/daodatabase.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"
#include "ui/filedialogs.h"
#include "ui/view/skladovkaview.h"

namespace {

// Returns a path in the test folder and deletes whatever an earlier run left there. Checks that a
// file exists, or does not, therefore speak of the current run alone; commandLineRefusals relies
// on this when it asserts that no PDF was written.
QString TempPath(const QString& strName)
{
    const QString strPath = TestDb::TempDir() + QLatin1Char('/') + strName;
    QFile::remove(strPath);
    return strPath;
}

// nRows goods in three places, a price on each but every 97th, a few not counted.
CRecordData LongList(int nRows)
{
    CRecordData data;
    data.header.bStocktaking = true;
    data.header.strSeries = QStringLiteral("INV-2026-07");
    data.header.asOf = QDate(2026, 12, 15);
    data.header.strCurrency = QStringLiteral("EUR");
    data.header.shop.strName = QStringLiteral("Bar U Bažanta\nHlavná 12, Nitra");
    data.header.strResponsible = QStringLiteral("Ján Novák");
    data.header.counters = {QStringLiteral("Eva Malá"), QStringLiteral("Peter Veľký")};
    const QString places[] = {QStringLiteral("Bar"), QStringLiteral("Sklad"),
                              QStringLiteral("Pivnica")};
    for (const QString& strPlace : places)
        data.places.push_back({strPlace, std::nullopt});
    for (int i = 0; i < nRows; ++i) {
        CRecordRow row;
        // Splits the list into seven blocks of neighbouring rows that cycle through the three
        // places. With 1000 rows, i = 142 gives 994 / 1000 = 0 (Bar) and i = 143 gives 1001 / 1000
        // = 1 (Sklad); the last block is 6 % 3 = 0, Bar again. Each place thus comes back after
        // others have been listed.
        row.strPlace = places[(i * 7 / nRows) % 3];
        row.strGoods = QStringLiteral("Tovar %1").arg(i + 1, 4, 10, QLatin1Char('0'));
        row.strEan = QStringLiteral("858%1").arg(i + 1, 10, 10, QLatin1Char('0'));
        row.strUnit = QStringLiteral("ks");
        // Rows 5, 216, 427, 638 and 849 of a 1000-row list stay uncounted. The other counts run
        // from 0.5 to 16.5, and the half units push some values close to half a cent, where
        // rounding matters.
        row.counted = i % 211 == 5 ? std::nullopt : std::optional<double>(double(i % 17) + 0.5);
        // The price goes through float and so carries single precision's error: 1.15 becomes about
        // 1.14999998. Rows 3, 100, 197 and so on have no price, eleven of them in 1000, and none
        // of those is also uncounted, so the two gaps can be told apart.
        row.price = i % 97 == 3 ? std::nullopt : std::optional<double>(double(float(1.15 + i % 13)));
        row.start = 20;
        row.received = 2;
        data.rows.push_back(row);
    }
    return data;
}

// The last word of a line, as a value in cents ("12,35"); nothing for another word.
std::optional<qint64> LastCents(const QString& strLine)
{
    // Only the last word counts, so a row's own quantity and price columns are ignored. This holds
    // for amounts printed without a space between the thousands, because the line is split at
    // spaces.
    const QStringList words = strLine.simplified().split(QLatin1Char(' '));
    static const QRegularExpression money(QStringLiteral("^-?\\d+,\\d\\d$"));
    if (words.isEmpty() || !money.match(words.last()).hasMatch())
        return std::nullopt;
    // Dropping the comma gives whole cents without floating point: "12,35" becomes 1235 and
    // "-0,50" becomes "-050", which reads as -50. The pattern has already ensured exactly two
    // decimals.
    QString strDigits = words.last();
    strDigits.remove(QLatin1Char(','));
    return strDigits.toLongLong();
}

// Runs the built program as a separate process and returns what it wrote to its error output; the
// exit code goes to pnExit only when the caller passes a pointer. Callers check the code first and
// show the returned text when it is not the one they expect.
QString Run(const QStringList& arguments, int* pnExit = nullptr)
{
    const TestRun::CRun run = TestRun::Run(QStringLiteral(SKLADOVKA_PROGRAM), arguments);
    if (pnExit)
        *pnExit = run.nExit;
    return run.strErr;
}

// A file of the current program with two stocktakings, places and prices as the sample has
// them; the second is the latest.
QString TwoStocktakings(const QString& strName)
{
    const QString strPath = TestDb::Create(strName);
    // Only sheet 2 is added here, as the loop below relies on TestDb::Create having made sheet 1.
    // Both are dated December 2026, the first on the 1st as the command line tests expect, so the
    // 15th makes sheet 2 the latest.
    QStringList sql = {QStringLiteral("INSERT INTO Skladovka (Id, Datum, mena) VALUES "
                                      "(2, '2026-12-15 00:00:00', 'EUR')"),
                       QStringLiteral("INSERT INTO Bar (Nazov) VALUES ('Bar U Bažanta')")};
    for (int nSheet : {1, 2}) {
        TestDb::Row row;
        row.idSkladovka = nSheet;
        // The goods are named after their sheet, Pivo 1 and Pivo 2, so a printout shows by its
        // text which stocktaking it was read from. All other values are the same on both sheets.
        row.nazov = QStringLiteral("Pivo %1").arg(nSheet);
        row.cenaJ = 2.0f;
        row.startKs = 10.0f;
        row.prijemKs = 5.0f;
        row.koniecKs = 12.0f;
        sql << TestDb::InsertSql(row);
    }
    TestDb::Exec(strPath, sql);
    return strPath;
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for the slot it is named after. Each test makes its own files, so none depends on another
// having run. QVERIFY and QCOMPARE return only from the function they stand in, which is why the
// lambdas here report through return values or captured variables.
class CTestInventoryRecords : public QObject
{
    Q_OBJECT

private slots:
    void carriedSumsOnEveryPage();
    void pageModel_data();
    void pageModel();
    void zapisTotals();
    void archiveCopyIsPdfA();
    void recordsFromTheCommandLine_data();
    void recordsFromTheCommandLine();
    void commandLineRefusals_data();
    void commandLineRefusals();
    void olderFileSaysSo();
    void zapisNamesTheInvoices();
    void fromTheWindow();
    void closingKeepsTheDigest();
    void closingFromTheWindow();
};

void CTestInventoryRecords::carriedSumsOnEveryPage()
{
    const CRecordData data = LongList(1000);
    const QString strPdf = TempPath(QStringLiteral("supis-1000.pdf"));
    QVERIFY(WriteRecordPdf(RecordKind::Supis, data, strPdf, false));
    // The list has to break over many pages for the carried sums to mean anything, so a layout
    // that fits it on ten or fewer fails at once.
    const int nPages = PdfText::PageCount(strPdf);
    QVERIFY2(nPages > 10, qPrintable(QString::number(nPages)));

    // Page by page as the paper shows it: what is carried in is what the page before carried
    // out, and what a page carries out is that plus the rows on it.
    qint64 carried = 0;
    // A running sum over all pages that is never reset, unlike onPage. It is built from the
    // printed row values alone, so a wrong carried sum cannot hide behind itself.
    qint64 rows = 0;
    int nRowsSeen = 0;
    // Declared outside the loop because it also marks the end of the list: once the total has been
    // read, later pages need neither a sum carried in nor one carried out.
    std::optional<qint64> total;
    for (int nPage = 1; nPage <= nPages; ++nPage) {
        const QStringList lines = PdfText::PageText(strPdf, nPage).split(QLatin1Char('\n'));
        qint64 onPage = 0;
        // Both start empty on every page, so a page that lacks its line is noticed rather than
        // compared with the previous page's figure.
        std::optional<qint64> in, out;
        // A goods row is a running number followed by the name that LongList gives, such as "12
        // Tovar 0012". Place headings and column titles do not match and so are not counted as
        // rows.
        static const QRegularExpression rowLine(QStringLiteral("^\\s*\\d+\\s+Tovar \\d{4}\\b"));
        for (const QString& strLine : lines) {
            if (strLine.contains(QStringLiteral("Prenos z predchádzajúcej strany")))
                in = LastCents(strLine);
            else if (strLine.contains(QStringLiteral("Prenos na ďalšiu stranu")))
                out = LastCents(strLine);
            else if (strLine.contains(QStringLiteral("Spolu za inventúru")))
                total = LastCents(strLine);
            else if (rowLine.match(strLine).hasMatch()) {
                // Counted before the skip below, since uncounted goods must still be listed and
                // belong to the 1000 rows. Their line would otherwise add its price, the last
                // amount on it, as though that were a value.
                ++nRowsSeen;
                // Goods not counted show their price last, and no value.
                if (strLine.contains(QStringLiteral("nespočítané")))
                    continue;
                // A row without a price ends in a word that is no amount, so LastCents returns
                // nothing and the row adds nothing to the page.
                if (const std::optional<qint64> value = LastCents(strLine))
                    onPage += *value;
            }
        }
        QVERIFY2(PdfText::PageText(strPdf, nPage)
                     .contains(QStringLiteral("Stránka %1/%2").arg(nPage).arg(nPages)),
                 qPrintable(QString::number(nPage)));
        // The total is read from the lines of the same page, so the page that holds it is exempt
        // from this check, as is the first page, which has nothing before it.
        if (nPage > 1 && !total.has_value()) {
            QVERIFY2(in.has_value(), qPrintable(QStringLiteral("page %1 carries nothing in").arg(nPage)));
            QCOMPARE(*in, carried);
        }
        rows += onPage;
        if (out) {
            // The sum carried out must equal all rows printed so far, not just those on this page.
            // It is then kept as the figure the next page has to carry in.
            QCOMPARE(*out, rows);
            carried = *out;
        } else if (!total) {
            QFAIL(qPrintable(QStringLiteral("page %1 neither carries out nor ends").arg(nPage)));
        }
    }
    // Every row is listed once, and the total is the sum of the valued ones.
    QCOMPARE(nRowsSeen, 1000);
    QVERIFY(total.has_value());
    // Each row is rounded to cents by ValueCents before it is added, as the printed rows are.
    // Rounding only the final sum could differ by some cents over a thousand rows.
    qint64 expected = 0;
    for (const CRecordRow& row : data.rows) {
        if (row.counted && row.price)
            expected += ValueCents(*row.counted, *row.price);
    }
    QCOMPARE(*total, expected);
    QCOMPARE(rows, expected); // the unvalued rows add nothing
}

void CTestInventoryRecords::pageModel_data()
{
    // The first two capacities are in lines, for the first page and for those after it; closing is
    // the height of the closing block in the same unit.
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("closing");
    QTest::addColumn<int>("pages");
    QTest::newRow("one page, closing on it") << 10 << 30 << 40 << 5 << 1;
    // 28 lines fit the 30 of the first page, but 28 + 5 = 33 do not, so the closing block moves to
    // a second page with no lines of its own.
    QTest::newRow("closing on a page of its own") << 28 << 30 << 40 << 5 << 2;
    QTest::newRow("several pages, a heading kept with its rows") << 200 << 31 << 40 << 5 << 6;
    QTest::newRow("nothing but the total") << 1 << 30 << 40 << 5 << 1;
}

void CTestInventoryRecords::pageModel()
{
    QFETCH(int, lines);
    QFETCH(int, first);
    QFETCH(int, next);
    QFETCH(int, closing);
    QFETCH(int, pages);
    // A place heading every tenth line: none may end a page.
    CRecordTable table;
    table.carriedColumns = {0};
    for (int i = 0; i < lines; ++i) {
        CRecordLine line;
        line.kind = i % 10 == 0 ? CRecordLine::Kind::Place : CRecordLine::Kind::Row;
        line.carried = {line.kind == CRecordLine::Kind::Row ? qint64(i) : 0};
        table.lines.push_back(line);
    }
    const std::vector<CRecordPage> model = PaginateRecord(table, first, next, closing);
    QCOMPARE(int(model.size()), pages);
    qint64 sum = 0;
    int nNext = 0;
    for (size_t p = 0; p < model.size(); ++p) {
        const CRecordPage& page = model[p];
        // Each page must start where the one before ended; together with the last check after the
        // loop this proves that no line is skipped or printed twice.
        QCOMPARE(page.nFirst, nNext);
        QVERIFY(page.nEnd - page.nFirst <= (p == 0 ? first : next));
        QCOMPARE(page.in.at(0), sum);
        for (int i = page.nFirst; i < page.nEnd; ++i)
            sum += table.lines[size_t(i)].carried[0];
        QCOMPARE(page.out.at(0), sum);
        QCOMPARE(page.bCarryOut, page.nEnd < lines);
        // A page that holds only the closing block starts at the end of the lines, so it carries
        // nothing in although it is not the first. Its in and out sums still equal the full total.
        QCOMPARE(page.bCarryIn, p > 0 && page.nFirst < lines);
        if (page.bCarryOut)
            QVERIFY(table.lines[size_t(page.nEnd) - 1].kind != CRecordLine::Kind::Place);
        // The closing block belongs to the last page alone, even when that page has no lines.
        QCOMPARE(page.bClosing, p + 1 == model.size());
        nNext = page.nEnd;
    }
    QCOMPARE(nNext, lines);
}

void CTestInventoryRecords::zapisTotals()
{
    CRecordData data;
    data.header.bStocktaking = true;
    data.places = {{QStringLiteral("Bar"), 2.0}, {QStringLiteral("Sklad"), std::nullopt}};
    // Appends one row to data, captured by reference, and numbers the goods by the rows already
    // there, Tovar 1 to Tovar 7. Leaving out the last argument means the goods have no norm of
    // their own.
    auto row = [&](const QString& strPlace, double start, double received, std::optional<double> till,
                   std::optional<double> counted, std::optional<double> price,
                   std::optional<double> norm = std::nullopt) {
        CRecordRow r;
        r.strPlace = strPlace;
        r.strGoods = QStringLiteral("Tovar %1").arg(data.rows.size() + 1);
        r.strUnit = QStringLiteral("l");
        r.start = start;
        r.received = received;
        r.tillSold = till;
        r.counted = counted;
        r.price = price;
        r.norm = norm;
        data.rows.push_back(r);
    };
    // Bar, norm 2 % of 150: 2 l short is norm loss; 5 l short is 3 l norm and 2 l manko.
    row(QStringLiteral("Bar"), 50, 100, 140, 8, 1.5);
    // The book stock is 50 + 100 - 140 = 10 l, so a count of 5 is 5 l short. The place's norm
    // covers 2 % of 150 = 3 l of it and the other 2 l are manko.
    row(QStringLiteral("Bar"), 50, 100, 140, 5, 1.5);
    // Sklad, no norm: 1 short is manko; 2 over is prebytok.
    row(QStringLiteral("Sklad"), 10, 0, std::nullopt, 9, 4.0);
    // Without the till's sales nothing is taken off the 10 in stock, so a count of 12 leaves 2
    // over.
    row(QStringLiteral("Sklad"), 10, 0, std::nullopt, 12, 4.0);
    // The goods' own norm before the place's: 10 % of 10 covers 1 short.
    row(QStringLiteral("Sklad"), 10, 0, std::nullopt, 9, 4.0, 10.0);
    // Not valued: listed at the end, in no total.
    row(QStringLiteral("Sklad"), 10, 0, std::nullopt, 1, std::nullopt);
    row(QStringLiteral("Sklad"), 10, 0, std::nullopt, std::nullopt, 4.0);

    const CRecordTable table = ZapisTable(data);
    QCOMPARE(table.nUnvalued, 1);
    QCOMPARE(table.nNotCounted, 1);
    // Seven rows go in, yet the two till counters add up to six, so one of the five Sklad rows
    // stays out of the basis. The number of rows marked with an asterisk further down must be the
    // same 4.
    QCOMPARE(table.nWithTill, 2);
    QCOMPARE(table.nWithoutTill, 4);
    std::vector<QStringList> subtotals;
    QStringList total;
    for (const CRecordLine& line : table.lines) {
        // Texts 11, 12 and 13 are the values of norm loss, manko and prebytok, in that order. They
        // are read before the kind is tested, so lines of every kind need at least 14 texts, and a
        // column added before them shifts these indices.
        const QStringList values = {line.texts[11], line.texts[12], line.texts[13]};
        if (line.kind == CRecordLine::Kind::Subtotal)
            subtotals.push_back(values);
        if (line.kind == CRecordLine::Kind::Total)
            total = values;
    }
    QCOMPARE(int(subtotals.size()), 2);
    // Norm loss 2 + 3 l at 1,50; manko 2 l at 1,50.
    QCOMPARE(subtotals[0], (QStringList{QStringLiteral("7,50"), QStringLiteral("3,00"),
                                        QStringLiteral("0,00")}));
    // Norm loss 1 at 4; manko 1 at 4; prebytok 2 at 4.
    QCOMPARE(subtotals[1], (QStringList{QStringLiteral("4,00"), QStringLiteral("4,00"),
                                        QStringLiteral("8,00")}));
    QCOMPARE(total, (QStringList{QStringLiteral("11,50"), QStringLiteral("7,00"),
                                 QStringLiteral("8,00")}));
    // The mixed basis marks the rows without the till's sales.
    int nMarked = 0;
    // Only goods rows are looked at, so an asterisk on a heading or a subtotal would not count.
    // The condition adds 1 or 0 to the number.
    for (const CRecordLine& line : table.lines)
        nMarked += line.kind == CRecordLine::Kind::Row && line.texts[1].endsWith(QStringLiteral(" *"));
    QCOMPARE(nMarked, 4);

    // On the page: the totals and the basis said.
    const QString strPdf = TempPath(QStringLiteral("zapis.pdf"));
    QVERIFY(WriteRecordPdf(RecordKind::Zapis, data, strPdf, false));
    // The totals stand at the end of the record, hence the last page. Simplifying the text turns
    // line breaks and column gaps into single spaces, so sentences wrapped on paper can still be
    // matched whole.
    const QString strText = PdfText::PageText(strPdf, PdfText::PageCount(strPdf)).simplified();
    QVERIFY2(strText.contains(QStringLiteral("Manko spolu: 7,00")), qPrintable(strText));
    QVERIFY(strText.contains(QStringLiteral("Prebytok spolu: 8,00")));
    QVERIFY(strText.contains(QStringLiteral("Prirodzený úbytok v norme spolu: 11,50")));
    QVERIFY(strText.contains(QStringLiteral("predaj podľa pokladne")));
    QVERIFY(strText.contains(QStringLiteral("označených *")));
}

void CTestInventoryRecords::archiveCopyIsPdfA()
{
    const CRecordData data = LongList(60);
    const QString strPdf = TempPath(CRecordPrint::FileName(RecordKind::Supis, data.header));
    QVERIFY(strPdf.endsWith(QStringLiteral("/INV-2026-07-supis.pdf")));
    QVERIFY(WriteRecordPdf(RecordKind::Supis, data, strPdf, true));
    const QString strPlain = TempPath(QStringLiteral("plain.pdf"));
    QVERIFY(WriteRecordPdf(RecordKind::Supis, data, strPlain, false));

    // Every object readable: the streams uncompressed by qpdf.
    auto expanded = [](const QString& strIn) {
        const QString strOut = strIn + QStringLiteral(".qdf");
        QProcess qpdf;
        qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--qdf"),
                                            QStringLiteral("--object-streams=disable"), strIn,
                                            strOut});
        if (!qpdf.waitForFinished() || qpdf.exitCode() != 0)
            return QByteArray();
        QFile file(strOut);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray archive = expanded(strPdf);
    QVERIFY2(!archive.isEmpty(), "qpdf could not read the archive copy");
    // XMP allows a property to be written as an attribute or as an element, so both forms are
    // accepted: pdfaid:part="1" and >1</pdfaid:part>. Part 1 with conformance B is PDF/A-1b.
    static const QRegularExpression part(
        QStringLiteral("pdfaid:part(=\"1\"|>1</pdfaid:part>)"));
    static const QRegularExpression conformance(
        QStringLiteral("pdfaid:conformance(=\"B\"|>B</pdfaid:conformance>)"));
    QVERIFY(part.match(QString::fromLatin1(archive)).hasMatch());
    QVERIFY(conformance.match(QString::fromLatin1(archive)).hasMatch());
    QVERIFY(archive.contains("/OutputIntents"));
    QVERIFY(archive.contains("/GTS_PDFA1"));
    QVERIFY(!archive.contains("/Encrypt"));
    // The plain print has none of it: the marks come from the archive switch.
    QVERIFY(!expanded(strPlain).contains("pdfaid"));

    QProcess encryption;
    // Asked of the archive copy itself rather than of the expanded one, which qpdf has rewritten.
    encryption.start(QStringLiteral("qpdf"), {QStringLiteral("--show-encryption"), strPdf});
    QVERIFY(encryption.waitForFinished());
    QVERIFY(encryption.readAllStandardOutput().contains("File is not encrypted"));

    // Every font embedded.
    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), {strPdf});
    QVERIFY(fonts.waitForFinished());
    const QStringList lines = QString::fromUtf8(fonts.readAllStandardOutput()).split(QLatin1Char('\n'),
                                                                                    Qt::SkipEmptyParts);
    QVERIFY(lines.size() > 2); // the heading, its rule and at least one font
    for (const QString& strLine : lines.mid(2)) {
        // name, type, encoding, emb, sub, uni, object, ID: "emb" is the third from the end.
        const QStringList words = strLine.simplified().split(QLatin1Char(' '));
        QVERIFY2(words.size() >= 7 && words.at(words.size() - 5) == QLatin1String("yes"),
                 qPrintable(strLine));
    }
}

void CTestInventoryRecords::recordsFromTheCommandLine_data()
{
    // An empty record or date means that the option is left off the command line altogether, which
    // must give the plain report and the latest stocktaking.
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("expected"); // on the first page
    QTest::newRow("supis") << "supis" << QString() << "Inventúrny súpis č. INV-2026-02";
    QTest::newRow("zapis") << "zapis" << QString() << "Inventarizačný zápis č. INV-2026-02";
    QTest::newRow("harok") << "harok" << QString() << "Hárok na sčítanie";
    QTest::newRow("vykaz") << "vykaz" << QString() << "Inventúra";
    QTest::newRow("no record: the report") << QString() << QString() << "Inventúra 15. 12. 2026";
    // The number after the year counts the stocktakings and is not the month: both sheets are from
    // December, yet they are 01 and 02.
    QTest::newRow("supis of a date") << "supis" << "2026-12-01" << "Inventúrny súpis č. INV-2026-01";
    QTest::newRow("report of a date") << QString() << "2026-12-01" << "Inventúra 1. 12. 2026";
}

void CTestInventoryRecords::recordsFromTheCommandLine()
{
    QFETCH(QString, record);
    QFETCH(QString, date);
    QFETCH(QString, expected);
    const QString strDb = TwoStocktakings(QStringLiteral("two.mdb"));
    const QString strPdf = TempPath(QStringLiteral("record.pdf"));
    QStringList arguments = {QStringLiteral("--print-pdf"), strPdf, strDb};
    if (!record.isEmpty())
        arguments << QStringLiteral("--record") << record;
    if (!date.isEmpty())
        arguments << QStringLiteral("--date") << date;
    // Starts at a value other than 0, so a run that never sets it cannot pass for a success.
    int nExit = -1;
    const QString strErr = Run(arguments, &nExit);
    QVERIFY2(nExit == 0, qPrintable(strErr));
    const QString strText = PdfText::PageText(strPdf, 1);
    QVERIFY2(strText.contains(expected), qPrintable(strText));
    // The goods of the chosen stocktaking.
    QVERIFY(strText.contains(date.isEmpty() ? QStringLiteral("Pivo 2") : QStringLiteral("Pivo 1")));
}

void CTestInventoryRecords::commandLineRefusals_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the output and the file
    QTest::addColumn<QString>("message");
    // The codes differ by kind of refusal: 2 for an option used wrongly, 1 for a date that cannot
    // be read or has no stocktaking.
    QTest::addColumn<int>("exit");
    QTest::newRow("unknown record") << QStringList{QStringLiteral("--record"), QStringLiteral("faktura")}
                                    << "Neznámy záznam „faktura“" << 2;
    QTest::newRow("bad date") << QStringList{QStringLiteral("--date"), QStringLiteral("15.12.2026")}
                              << "nie je platný dátum" << 1;
    QTest::newRow("no stocktaking that day")
        << QStringList{QStringLiteral("--record"), QStringLiteral("zapis"), QStringLiteral("--date"),
                       QStringLiteral("2025-01-01")}
        << "Inventúra s dátumom 2025-01-01" << 1;
}

void CTestInventoryRecords::commandLineRefusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QFETCH(int, exit);
    const QString strDb = TwoStocktakings(QStringLiteral("refused.mdb"));
    const QString strPdf = TempPath(QStringLiteral("refused.pdf"));
    int nExit = -1;
    const QString strErr =
        Run(QStringList{QStringLiteral("--print-pdf"), strPdf, strDb} + arguments, &nExit);
    QCOMPARE(nExit, exit);
    QVERIFY2(strErr.contains(message), qPrintable(strErr));
    // A refused run must leave no output behind, not even an empty file.
    QVERIFY(!QFile::exists(strPdf));
    // --record belongs to --print-pdf alone.
    const QString strXlsx = TempPath(QStringLiteral("refused.xlsx"));
    const QString strOther = Run({QStringLiteral("--export"), strXlsx, strDb,
                                  QStringLiteral("--record"), QStringLiteral("supis")},
                                 &nExit);
    QCOMPARE(nExit, 2);
    QVERIFY(strOther.contains(QStringLiteral("--record sa zadáva len spolu s --print-pdf")));
}

void CTestInventoryRecords::olderFileSaysSo()
{
    // A file of the older program: no currency, no EAN, none of the records' data.
    const QString strDb = TempPath(QStringLiteral("older.mdb"));
    CDaoDatabase::CreateFile(
        strDb, TestDb::Password(),
        {QStringLiteral("CREATE TABLE Skladovka (Id INTEGER PRIMARY KEY AUTOINCREMENT, Datum TEXT)"),
         QStringLiteral("CREATE TABLE Harok (Id INTEGER PRIMARY KEY AUTOINCREMENT, "
                        "IdSkladovka INTEGER, IdTovaru INTEGER, NazovTovaru TEXT, CenaJ REAL, "
                        "Pocitadlo INTEGER, StartKs REAL, StartCena REAL, PrijemKs REAL, "
                        "PrijemCena REAL, KoniecKs REAL, KoniecCena REAL, PredaneKs REAL, "
                        "PredaneCena REAL)"),
         QStringLiteral("CREATE TABLE Bar (Id INTEGER PRIMARY KEY AUTOINCREMENT, Nazov TEXT)"),
         QStringLiteral("INSERT INTO Skladovka (Datum) VALUES ('2020-01-15 00:00:00')"),
         QStringLiteral("INSERT INTO Harok (IdSkladovka, IdTovaru, NazovTovaru, CenaJ, Pocitadlo, "
                        "StartKs, PrijemKs, KoniecKs) VALUES (1, 1, 'Pivo', 2, 0, 10, 5, 12)")});
    // Both records are printed from the same file in turn. The second must still report the
    // missing data, so the first run may not have filled it in.
    for (const QString& strRecord : {QStringLiteral("supis"), QStringLiteral("zapis")}) {
        const QString strPdf = TempPath(strRecord + QStringLiteral("-older.pdf"));
        int nExit = -1;
        const QString strErr = Run({QStringLiteral("--print-pdf"), strPdf, strDb,
                                    QStringLiteral("--record"), strRecord},
                                   &nExit);
        QVERIFY2(nExit == 0, qPrintable(strErr));
        const QString strText = PdfText::PageText(strPdf, 1).simplified();
        // The file stores no series, so the number is made up from the year of the sheet's date,
        // 2020, and its place within that year.
        QVERIFY2(strText.contains(QStringLiteral("INV-2020-01")), qPrintable(strText));
        QVERIFY2(strText.contains(QStringLiteral("V súbore chýbajú údaje o obchode, údaje o "
                                                 "inventúre, nákupné ceny")),
                 qPrintable(strText));
        // The fields stand empty, with room to fill them in by hand.
        QVERIFY(strText.contains(QStringLiteral("Hmotne zodpovedná osoba: ………………………")));
        QVERIFY(strText.contains(QStringLiteral("Pivo")));
        // The goods have 2 in CenaJ, yet the row stays unvalued: with the purchase prices missing,
        // that price must not be used in their place.
        QVERIFY(strText.contains(QStringLiteral("neocenené")));
    }
}

// The zápis names the invoices read into its stocktaking's receipts, a credit note as such, and
// none read into another stocktaking.
void CTestInventoryRecords::zapisNamesTheInvoices()
{
    const QString strDb = TwoStocktakings(QStringLiteral("invoices.mdb"));
    const QString strInsert = QStringLiteral(
        "INSERT INTO Faktura (Dodavatel, Cislo, Datum, sha256, Nacitana, IdSkladovka, Dobropis) "
        "VALUES ('%1', '%2', '%3', '%4', '2026-12-14T10:00:00', %5, %6)");
    // The first arg call fills %1 to %4 in one step with texts; each later one replaces the lowest
    // marker left, so the next number is the stocktaking (%5) and the last one the credit note
    // flag (%6). Swapping the two would attach an invoice to the wrong sheet.
    TestDb::Exec(strDb, {strInsert.arg(QStringLiteral("Pivovar Hurbanovo"), QStringLiteral("FV-1"),
                                       QStringLiteral("2026-12-10"), QString(64, QLatin1Char('a')))
                             .arg(2)
                             .arg(0),
                         strInsert.arg(QStringLiteral("Pivovar Hurbanovo"), QStringLiteral("DB-7"),
                                       QStringLiteral("2026-12-12"), QString(64, QLatin1Char('b')))
                             .arg(2)
                             .arg(1),
                         strInsert.arg(QStringLiteral("Kofola a.s."), QStringLiteral("FV-0"),
                                       QStringLiteral("2026-11-20"), QString(64, QLatin1Char('c')))
                             .arg(1)
                             .arg(0)});
    const QString strPdf = TempPath(QStringLiteral("invoices.pdf"));
    int nExit = -1;
    const QString strErr =
        Run({QStringLiteral("--print-pdf"), strPdf, strDb, QStringLiteral("--record"),
             QStringLiteral("zapis")},
            &nExit);
    QVERIFY2(nExit == 0, qPrintable(strErr));
    QString strText;
    // The list of invoices may fall on any page, so the text of all pages is joined, with a space
    // between them to keep words at the page breaks apart.
    for (int nPage = 1; nPage <= PdfText::PageCount(strPdf); ++nPage)
        strText += PdfText::PageText(strPdf, nPage).simplified() + QLatin1Char(' ');
    // Matched as one string, so the order of the two invoices and their standing next to each
    // other are checked along with the credit note's mark.
    QVERIFY2(strText.contains(QStringLiteral("Príjem podľa faktúr: Pivovar Hurbanovo, faktúra č. "
                                             "FV-1 z 10. 12. 2026 Pivovar Hurbanovo, faktúra č. "
                                             "DB-7 z 12. 12. 2026 (dobropis)")),
             qPrintable(strText));
    QVERIFY(!strText.contains(QStringLiteral("Kofola")));
}

void CTestInventoryRecords::fromTheWindow()
{
    UiTest::CMessageRecorder messages(IDOK);
    SheetTest::CShownFile file(TwoStocktakings(QStringLiteral("window.mdb")));
    // The preview of each record, its pages counted, the archive copy saved from it.
    for (const int nCommand : {ID_PRINT_SUPIS, ID_PRINT_ZAPIS}) {
        messages.Clear();
        const QString strArchive = TempPath(QStringLiteral("archive-%1.pdf").arg(nCommand));
        // Has to be set before the command runs, because the archive action asks for a file name
        // while the preview is still open.
        CFileDialogs::SetNextAnswer(strArchive);
        int nPages = -1;
        bool bSaved = false;
        // Queued before the command, which blocks in the preview's own event loop; the timer fires
        // inside that loop, when the dialog is the active modal widget. Capturing the loop's
        // locals by reference works because the command returns only after the dialog has closed.
        QTimer::singleShot(0, this, [&] {
            auto* pDialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!pDialog)
                return;
            if (auto* pWidget = pDialog->findChild<QPrintPreviewWidget*>())
                nPages = pWidget->pageCount();
            if (auto* pSave = pDialog->findChild<QAction*>(QStringLiteral("saveArchive"))) {
                pSave->trigger();
                // Says only that the action was found and triggered. That a file was written is
                // shown below by counting its pages.
                bSaved = true;
            }
            // Ends the preview's event loop; without it the command would never return and the
            // test would hang.
            pDialog->reject();
        });
        QVERIFY(file.view->OnCmdMsg(nCommand, nullptr));
        QVERIFY(nPages >= 1);
        QVERIFY(bSaved);
        // Named by the series, beside the database; its pages those of the preview.
        QVERIFY2(CFileDialogs::LastSuggested().endsWith(
                     nCommand == ID_PRINT_SUPIS ? QStringLiteral("/INV-2026-02-supis.pdf")
                                                : QStringLiteral("/INV-2026-02-zapis.pdf")),
                 qPrintable(CFileDialogs::LastSuggested()));
        // The same number of pages on screen and in the file shows that the preview and the
        // archive copy are laid out alike.
        QCOMPARE(PdfText::PageCount(strArchive), nPages);
        QVERIFY(PdfText::PageText(strArchive, 1).contains(QStringLiteral("Pivo 2")));
    }
}

void CTestInventoryRecords::closingKeepsTheDigest()
{
    UiTest::CMessageRecorder messages(IDOK);
    const QString strDb = TwoStocktakings(QStringLiteral("closing.mdb"));
    SheetTest::CShownFile file(strDb);
    CDaoRecordset& set = *file.doc.m_pRecordset;
    CSheetStore store(set);
    // A fixed time, so the copy's name can be checked in full: 16 December 2026 at 10:00 becomes
    // 20261216-100000.
    const QDateTime closedAt(QDate(2026, 12, 16), QTime(10, 0));
    // The order matters. The stocktaking is closed first so that the súpis can print its closed
    // state, then the file is written, and only then can its digest be taken and stored with the
    // closing whose id was returned here.
    const std::optional<int> closing = store.CloseStocktaking(2, closedAt);
    QVERIFY(closing.has_value());
    const QString strPdf = WriteClosingSupis(set, 2, strDb);
    store.SetClosingHash(*closing, FileSha256(strPdf));
    QVERIFY2(strPdf.endsWith(QStringLiteral("/closing-INV-2026-02-supis-uzavreta-20261216-100000.pdf")),
             qPrintable(strPdf));
    // The digest stored is the file's, and the file is the archive copy of a closed record.
    const std::vector<CClosing> closings = store.Closings(2);
    QCOMPARE(int(closings.size()), 1);
    QCOMPARE(closings.front().strSha256, FileSha256(strPdf));
    // SHA-256 is 64 hexadecimal digits. The length also rules out two empty strings, which the
    // comparison above would accept as equal.
    QCOMPARE(closings.front().strSha256.size(), 64);
    QString strText = PdfText::PageText(strPdf, 1).simplified();
    QVERIFY2(strText.contains(QStringLiteral("Stav inventúry: Uzavretá dňa 16. 12. 2026 10:00")),
             qPrintable(strText));
    QVERIFY(strText.contains(QStringLiteral("INV-2026-02 · Inventúrny súpis · Uzavretá dňa")));

    // Reopened: the next printout says so, with the reason, and is not closed.
    QVERIFY(store.ReopenStocktaking(2, closedAt.addDays(1), QStringLiteral("oprava príjmu")));
    const QString strAfter = TempPath(QStringLiteral("after.pdf"));
    // The data is read anew, after the reopening; a CRecordData read earlier would still show the
    // stocktaking as closed. The closing stays in the history printed alongside the reopening.
    QVERIFY(WriteRecordPdf(RecordKind::Zapis, ReadRecordData(set, 2), strAfter, false));
    strText = PdfText::PageText(strAfter, 1).simplified();
    QVERIFY2(strText.contains(QStringLiteral("Stav inventúry: neuzavretá")), qPrintable(strText));
    QVERIFY(strText.contains(QStringLiteral("Uzavretá dňa 16. 12. 2026 10:00")));
    QVERIFY(strText.contains(
        QStringLiteral("Znovu otvorená dňa 17. 12. 2026 10:00, dôvod: oprava príjmu")));
}

void CTestInventoryRecords::closingFromTheWindow()
{
    // Every question answered Yes: the closing's summary warns of rows without a price.
    UiTest::CMessageRecorder messages(IDYES);
    // The database's base name starts the copy's name, so the pattern below looks for files
    // beginning with "bar-".
    const QString strDb = TwoStocktakings(QStringLiteral("bar.mdb"));
    const QString strFolder = QFileInfo(strDb).absolutePath();
    SheetTest::CShownFile file(strDb);
    QVERIFY(file.view->OnCmdMsg(ID_CLOSE_STOCKTAKING, nullptr));
    CSheetStore store(*file.doc.m_pRecordset);
    QVERIFY(store.IsClosed(2));
    // The window closes with the current time, which the test cannot know, so a wildcard stands
    // for it. Exactly one match is expected, and a copy left in this folder by an earlier closing
    // of bar.mdb would break that.
    const QStringList copies = QDir(strFolder).entryList(
        {QStringLiteral("bar-INV-2026-02-supis-uzavreta-*.pdf")}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    const QString strCopy = QDir(strFolder).filePath(copies.constFirst());
    const std::vector<CClosing> closings = store.Closings(2);
    QCOMPARE(int(closings.size()), 1);
    // The digest is computed again from the file found on disk, which shows that the command
    // stored the digest of the very copy it left beside the database.
    QCOMPARE(closings.front().strSha256, FileSha256(strCopy));
    QVERIFY(PdfText::PageText(strCopy, 1).contains(QStringLiteral("Uzavretá dňa")));
}

// Supplies the program's main function for this class. The moc file has to be included after the
// class, since a Q_OBJECT class defined in a source file has its generated code compiled along
// with it.
SKLADOVKA_TEST_MAIN(CTestInventoryRecords)
#include "tst_inventoryrecords.moc"
