// The figures of the overview on real database files: a series is written with SQL, opened
// as the program opens it, and read through the document's record set.
#include <QTest>

#include "common/testdb.h"
#include "common/testmain.h"
#include "sheet/figures.h"
#include "sheet/overview.h"
#include "sheet/sheetrules.h"
#include "store/daorecordset.h"
#include "store/overviewrecords.h"
#include "store/sheetrecords.h"
#include "store/skladovkadoc.h"

namespace {

QString Num(float value)
{
    return IsEmptyFigure(value) ? QStringLiteral("-") : QString::number(double(value), 'g', 9);
}

QString Num(double value)
{
    return QString::number(value, 'g', 12);
}

QString Sql(const QVariant& value)
{
    if (value.isNull())
        return QStringLiteral("NULL");
    if (value.typeId() == QMetaType::QString)
        return QLatin1Char('\'') + value.toString() + QLatin1Char('\'');
    return QString::number(value.toDouble(), 'g', 9);
}

// A recalculated row of sheet nSheet: the derived figures as the sheet's rules store them.
// A quantity of EMPTY_FIGURE is not filled in; till is Null or a figure.
QString Row(int nSheet, int nKey, const QString& strName, const QString& strEan, float price,
            float start, float receipt, float end, const QVariant& till = QVariant(),
            bool bCounter = false, const QString& strCurrency = QStringLiteral("EUR"))
{
    CSheetRow row;
    row.bCounter = bCounter;
    row.cenaJ = price;
    row.startKs = start;
    row.prijemKs = receipt;
    row.koniecKs = end;
    const CSheetRow d = DerivedFigures(row, strCurrency);
    QStringList values = {QString::number(nSheet),
                          QString::number(nKey),
                          Sql(strName),
                          Sql(strEan),
                          Num(double(price)),
                          bCounter ? "1" : "0",
                          Num(double(start)),
                          Num(double(d.startCena)),
                          Num(double(receipt)),
                          Num(double(d.prijemCena)),
                          Num(double(end)),
                          Num(double(d.koniecCena)),
                          Num(double(d.predaneKs)),
                          Num(double(d.predaneCena)),
                          till.isNull() ? QStringLiteral("0.001") : Sql(till)};
    return QStringLiteral("insert into Harok (IdSkladovka, IdTovaru, NazovTovaru, ean, CenaJ, "
                          "Pocitadlo, StartKs, StartCena, PrijemKs, PrijemCena, KoniecKs, "
                          "KoniecCena, PredaneKs, PredaneCena, pokladna) values (%1)")
        .arg(values.join(QLatin1Char(',')));
}

QString Stocktaking(int nDay, const QString& strCurrency = QStringLiteral("EUR"))
{
    return QStringLiteral("insert into Skladovka (Datum, mena) values ('2027-01-%1 00:00:00', "
                          "'%2')")
        .arg(nDay, 2, 10, QLatin1Char('0'))
        .arg(strCurrency);
}

// The overview as lines: S per stocktaking, P per stocktaking for the product, B per best
// seller, D per till difference, F per shortfall.
QStringList Lines(const COverview& o)
{
    QStringList lines;
    for (const COverviewSheet& s : o.sheets)
        lines << QStringLiteral("S %1 %2%3 %4 %5 %6 %7")
                     .arg(s.nId)
                     .arg(s.strMena, s.bCurrencyChanged ? QStringLiteral("*") : QString())
                     .arg(Num(s.totals.Start()), Num(s.totals.Receipt()), Num(s.totals.End()),
                          Num(s.totals.Sold()));
    if (o.product.bAsked) {
        lines << QStringLiteral("P %1 %2").arg(o.product.strName, o.product.strEan);
        for (const CProductFigures& p : o.product.sheets)
            lines << (p.bPresent ? QStringLiteral("P %1 %2 %3 %4")
                                       .arg(Num(p.startKs), Num(p.prijemKs), Num(p.koniecKs),
                                            Num(p.predaneKs))
                                 : QStringLiteral("P absent"));
    }
    for (const CSoldItem& b : o.bestSellers)
        lines << QStringLiteral("B %1 %2 %3").arg(b.strName, Num(b.predaneKs), Num(b.predaneCena));
    for (const CTillDifference& d : o.differences)
        lines << (d.bNoTillSale ? QStringLiteral("N") : QStringLiteral("D")) +
                     QStringLiteral(" %1 %2 %3 %4 %5")
                         .arg(d.strName, Num(d.predaneKs), Num(d.pokladnaKs), Num(d.rozdielKs),
                          Num(d.rozdielCena));
    for (const CTillDifference& f : o.shortfalls)
        lines << QStringLiteral("F %1").arg(f.strName);
    return lines;
}

} // namespace

class TestOverview : public QObject
{
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void readsWithoutWriting();
};

void TestOverview::figures_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<int>("displayed");
    QTest::addColumn<int>("productRow"); // the Id of the marked row; 0 for none
    QTest::addColumn<QStringList>("expected");

    const float E = EMPTY_FIGURE;
    const QString none;

    // Values stay in their own currency; the change is marked where it happens.
    QTest::newRow("currency change in the series")
        << QStringList{QStringLiteral("update Skladovka set mena='SKK' where Id=1"),
                       Stocktaking(2, QStringLiteral("SKK")),
                       Stocktaking(3),
                       Stocktaking(4),
                       Row(1, 1, "Pivo", "858", 30, 10, 20, 5, {}, false, "SKK"),
                       Row(2, 1, "Pivo", "858", 30, 5, 10, 3, {}, false, "SKK"),
                       Row(3, 1, "Pivo", "858", 1.5f, 3, 10, 1, {}, false, "EUR"),
                       Row(4, 1, "Pivo", "858", 1.5f, 1, 10, 2, {}, false, "EUR")}
        << 4 << 0
        << QStringList{"S 1 SKK 300 600 150 750", "S 2 SKK 150 300 90 360",
                       "S 3 EUR* 4.5 15 1.5 18", "S 4 EUR 1.5 15 3 13.5", "B Pivo 9 13.5"};

    // Without an EAN the name is all there is: the renamed row is another product.
    QTest::newRow("renamed without EAN: two products")
        << QStringList{Stocktaking(2), Row(1, 1, "Pivo", none, 1, 10, 0, 4),
                       Row(2, 1, "Pivo 10°", none, 1, 4, 6, 2)}
        << 2 << 2 << QStringList{"S 1 EUR 10 0 4 6", "S 2 EUR 4 6 2 8", "P Pivo 10° ",
                                 "P absent",         "P 4 6 2 8",       "B Pivo 10° 8 8"};

    // With an EAN the product is followed across a rename; it takes its latest name.
    QTest::newRow("renamed with EAN: one product")
        << QStringList{Stocktaking(2), Row(1, 1, "Pivo", "858", 1, 10, 0, 4),
                       Row(2, 1, "Pivo 10°", "858", 1, 4, 6, 2),
                       Row(2, 2, "Pivo", none, 1, 1, 0, 1)}
        << 2 << 1 << QStringList{"S 1 EUR 10 0 4 6", "S 2 EUR 5 6 3 8", "P Pivo 10° 858",
                                 "P 10 0 4 6",       "P 4 6 2 8",       "B Pivo 10° 8 8"};

    // Missing from the middle stocktaking; twice in the last one, where its rows add up.
    QTest::newRow("missing from one stocktaking")
        << QStringList{Stocktaking(2),
                       Stocktaking(3),
                       Row(1, 1, "Rum", "11", 10, 5, 0, 2),
                       Row(1, 2, "Gin", "12", 10, 1, 0, 1),
                       Row(2, 2, "Gin", "12", 10, 1, 0, 1),
                       Row(3, 1, "Rum", "11", 10, 0, 6, 4),
                       Row(3, 2, "Rum", "11", 10, 2, E, 1)}
        << 3 << 1 << QStringList{"S 1 EUR 60 0 30 30", "S 2 EUR 10 0 10 0", "S 3 EUR 20 60 50 30",
                                 "P Rum 11",           "P 5 0 2 3",         "P absent",
                                 "P 2 6 5 3",          "B Rum 2 20",        "B Rum 1 10"};

    // A counter row counts only as sold; its sale is its meter's advance.
    QTest::newRow("counter rows")
        << QStringList{Stocktaking(2), Row(1, 1, "Čapované", "20", 2, 1000, 0, 1100, {}, true),
                       Row(2, 1, "Čapované", "20", 2, 1100, 0, 1250, 140, true),
                       Row(2, 2, "Kofola", "21", 1, 10, 0, 4, 6)}
        << 2 << 1
        << QStringList{"S 1 EUR 0 0 0 200", "S 2 EUR 10 0 4 306",       "P Čapované 20",
                       "P 1000 - 1100 100", "P 1100 - 1250 150",        "B Čapované 150 300",
                       "B Kofola 6 6",      "D Čapované 150 140 10 20", "D Kofola 6 6 0 0",
                       "F Čapované"};

    // A Null figure reads as 0 as everywhere in the file; one not filled in counts nowhere.
    // A Null till figure is a till that sold nothing; the marker is no till figure.
    QTest::newRow("Null and not filled in")
        << QStringList{Stocktaking(2),
                       QStringLiteral("insert into Harok (IdSkladovka, IdTovaru, NazovTovaru, "
                                      "ean, pokladna) values (2, 1, 'Prázdny', '', NULL)"),
                       Row(2, 2, "Bez konca", "31", 2, 5, 1, E, 3),
                       Row(2, 3, "Bez ceny", "32", E, 5, 1, 2, 3),
                       Row(2, 4, "Bez pokladne", "33", 2, 5, 1, 2, E),
                       Row(2, 5, "Pokladňa 0", "34", 2, 5, 1, 2, QVariant(0.0))}
        << 2 << 2 << QStringList{"S 1 EUR 0 0 0 0",    "S 2 EUR 30 6 8 16",
                                 "P Bez konca 31",     "P absent",
                                 "P 5 1 - -",          "B Bez pokladne 4 8",
                                 "B Pokladňa 0 4 8",   "D Pokladňa 0 4 0 4 8",
                                 "D Bez ceny 4 3 1 -", "D Prázdny 0 0 0 0",
                                 "N Bez pokladne 4 0 4 8",
                                 "F Pokladňa 0",       "F Bez pokladne",
                                 "F Bez ceny"};

    // Once the till is read, every counted goods is in the table: those without a till line in
    // a group of their own, sold 0 by the till, and their shortfalls among the largest (the
    // keg's first). Goods not counted yet have no sold quantity and stay out.
    QTest::newRow("goods without a till line")
        << QStringList{Stocktaking(2),
                       Row(2, 1, "Rum", "41", 3, 10, 0, 4, 5),
                       Row(2, 2, "Pivo sud", "40", 2.5f, 1000, 0, 1245, {}, true),
                       Row(2, 3, "Gin", "42", 4, 5, 0, 5),
                       Row(2, 4, "Víno", "43", 6, 4, 2, 3),
                       Row(2, 5, "Vodka", "44", 5, 3, 0, E)}
        << 2 << 0
        << QStringList{"S 1 EUR 0 0 0 0",
                       "S 2 EUR 89 12 50 648.5",
                       "B Pivo sud 245 612.5",
                       "B Rum 6 18",
                       "B Víno 3 18",
                       "D Rum 6 5 1 3",
                       "N Pivo sud 245 0 245 612.5",
                       "N Víno 3 0 3 18",
                       "N Gin 0 0 0 0",
                       "F Pivo sud",
                       "F Víno",
                       "F Rum"};

    // Shortfalls and surpluses; the ten largest shortfalls by value, and the ten best sellers.
    // Row Ti sold i at the price i; its till sold i - 1, but for T04 (one more) and T07 (all).
    // A row without a price has its sold quantity and a difference without a value.
    QStringList statements{Stocktaking(2)};
    QStringList expected{"S 1 EUR 0 0 0 0", "S 2 EUR 819 0 0 819"};
    const auto name = [](int i) { return QStringLiteral("T%1").arg(i, 2, 10, QLatin1Char('0')); };
    for (int i = 1; i <= 13; ++i) {
        const float till = i == 4 ? 5.0f : i == 7 ? 7.0f : float(i - 1);
        statements << Row(2, i, name(i), QString::number(100 + i), float(i), float(i), 0, 0, till);
    }
    statements << Row(2, 14, "Bez ceny", "200", E, 9, 0, 0, 1);
    for (int i = 13; i >= 4; --i)
        expected << QStringLiteral("B %1 %2 %3").arg(name(i)).arg(i).arg(i * i);
    for (int i : {13, 12, 11, 10, 9, 8, 6, 5, 3, 2, 1})
        expected << QStringLiteral("D %1 %2 %3 1 %2").arg(name(i)).arg(i).arg(i - 1);
    expected << "D Bez ceny 9 1 8 -"
             << "D T07 7 7 0 0"
             << "D T04 4 5 -1 -4";
    for (int i : {13, 12, 11, 10, 9, 8, 6, 5, 3, 2})
        expected << QStringLiteral("F %1").arg(name(i));
    QTest::newRow("till differences") << statements << 2 << 0 << expected;
}

void TestOverview::figures()
{
    QFETCH(QStringList, statements);
    QFETCH(int, displayed);
    QFETCH(int, productRow);
    QFETCH(QStringList, expected);
    const QString path = TestDb::Create();
    TestDb::Exec(path, statements);
    CSkladovkaDoc doc;
    QVERIFY(doc.OnOpenDocument(path));
    QVERIFY(doc.m_bOpen);
    CSheetRow product;
    if (productRow)
        QVERIFY(SheetRecords::ReadRow(*doc.m_pRecordset, productRow, product));
    const COverview overview =
        ReadOverview(*doc.m_pRecordset, displayed, productRow ? &product : nullptr);
    QVERIFY(!doc.m_pRecordset->IsOpen());
    doc.OnCloseDocument();
    const QStringList lines = Lines(overview);
    if (lines != expected)
        qWarning().noquote() << "got:\n" << lines.join(QLatin1Char('\n'));
    QCOMPARE(lines, expected);
}

// The overview of a file leaves it as it was, byte for byte.
void TestOverview::readsWithoutWriting()
{
    const QString path = TestDb::Create();
    TestDb::Exec(path, {Stocktaking(2), Row(1, 1, "Pivo", "858", 1, 10, 0, 4, 3),
                        Row(2, 1, "Pivo", "858", 1, 4, 6, 2, 7)});
    CSkladovkaDoc doc;
    QVERIFY(doc.OnOpenDocument(path));
    const auto before = TestDb::Query(doc.m_database, QStringLiteral("select * from Harok"));
    CSheetRow product;
    QVERIFY(SheetRecords::ReadRow(*doc.m_pRecordset, 2, product));
    const COverview overview = ReadOverview(*doc.m_pRecordset, 2, &product);
    QCOMPARE(overview.nDisplayed, 1);
    QCOMPARE(overview.Currency(), QStringLiteral("EUR"));
    QCOMPARE(TestDb::Query(doc.m_database, QStringLiteral("select * from Harok")), before);
    doc.OnCloseDocument();
}

SKLADOVKA_TEST_GUILESS_MAIN(TestOverview)
#include "tst_overview.moc"
