// The rules of the inventory records: the split of a count's difference into natural loss within
// the norm, manko and prebytok, the book state it is reckoned from, the yearly series number and
// the values in whole cents.
#include "sheet/inventoryrules.h"

#include <QTest>

#include "common/testmain.h"

using OptDouble = std::optional<double>;
// Checks the arithmetic of the inventory records as plain functions on literal figures. In split()
// the result of BookState goes into SplitDifference together with the norm EffectiveNorm picks, so
// a row there tests the three as a chain; bookState() then tests the first link alone, with
// figures missing. The other tests cover series numbers and money in cents. An empty OptDouble
// stands for a figure that is not known, and the type has to be declared to Qt's meta-type system
// before it can be a column of a test table.
Q_DECLARE_METATYPE(OptDouble)

class CTestInventoryRules : public QObject
{
    Q_OBJECT

private slots:
    void split_data();
    void split();
    void bookState_data();
    void bookState();
    void seriesNumber();
    void values_data();
    void values();
};

void CTestInventoryRules::split_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("received");
    QTest::addColumn<OptDouble>("till");
    QTest::addColumn<OptDouble>("actual"); // none: not counted
    QTest::addColumn<OptDouble>("goodsNorm");
    QTest::addColumn<OptDouble>("placeNorm");
    // What the record shows: the book state (none: not split), then the split.
    QTest::addColumn<double>("book");
    QTest::addColumn<double>("normLoss");
    QTest::addColumn<double>("manko");
    QTest::addColumn<double>("prebytok");
    const OptDouble none;
    // 50 l + 100 l received, 140 l sold: 10 l on the books; 2 % of 150 l is 3 l.
    QTest::newRow("within the norm: all norm loss")
        << 50.0 << 100.0 << OptDouble(140) << OptDouble(8) << OptDouble(2) << none << 10.0 << 2.0
        << 0.0 << 0.0;
    QTest::newRow("exactly the norm") << 50.0 << 100.0 << OptDouble(140) << OptDouble(7)
                                      << OptDouble(2) << none << 10.0 << 3.0 << 0.0 << 0.0;
    // The shortfall is 10 - 5 = 5: the norm's 3 l go to natural loss first, and the 2 l left over
    // are manko.
    QTest::newRow("beyond the norm: norm and manko")
        << 50.0 << 100.0 << OptDouble(140) << OptDouble(5) << OptDouble(2) << none << 10.0 << 3.0
        << 2.0 << 0.0;
    QTest::newRow("surplus: prebytok, no norm loss")
        << 50.0 << 100.0 << OptDouble(140) << OptDouble(12.5) << OptDouble(2) << none << 10.0
        << 0.0 << 0.0 << 2.5;
    QTest::newRow("as on the books") << 10.0 << 0.0 << none << OptDouble(10) << OptDouble(2)
                                     << none << 10.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("no norm: the shortfall is manko")
        << 20.0 << 4.0 << OptDouble(10) << OptDouble(13) << none << none << 14.0 << 0.0 << 1.0
        << 0.0;
    // With no till figure the book state is the whole 20; 10 % of it allows a loss of 2, so the
    // missing 1 is natural loss.
    QTest::newRow("the place's norm where the goods have none")
        << 20.0 << 0.0 << none << OptDouble(19) << none << OptDouble(10) << 20.0 << 1.0 << 0.0
        << 0.0;
    // A norm of 0 % on the goods is a figure, not a gap, so the place's 10 % does not step in and
    // the missing 1 is manko.
    QTest::newRow("the goods' norm before the place's")
        << 20.0 << 0.0 << none << OptDouble(19) << OptDouble(0) << OptDouble(10) << 20.0 << 0.0
        << 1.0 << 0.0;
    QTest::newRow("a norm of 0 % is a norm") << 20.0 << 0.0 << none << OptDouble(18)
                                             << OptDouble(0) << none << 20.0 << 0.0 << 2.0 << 0.0;
    QTest::newRow("zero book state: anything counted is prebytok")
        << 5.0 << 0.0 << OptDouble(5) << OptDouble(1) << OptDouble(2) << none << 0.0 << 0.0 << 0.0
        << 1.0;
    QTest::newRow("zero book state counted empty") << 5.0 << 0.0 << OptDouble(5) << OptDouble(0)
                                                   << OptDouble(2) << none << 0.0 << 0.0 << 0.0
                                                   << 0.0;
    // A negative till figure raises the books to 0 + 0 - (-2) = 2, but the norm is reckoned from
    // start and received, and 50 % of 0 allows nothing.
    QTest::newRow("nothing accounted: no norm to lose within")
        << 0.0 << 0.0 << OptDouble(-2) << OptDouble(0) << OptDouble(50) << none << 2.0 << 0.0
        << 2.0 << 0.0;
    // The norm allows 5 % of 10 = 0.5, so of the 10 missing 9.5 is manko.
    QTest::newRow("counted empty: all of the books missing")
        << 10.0 << 0.0 << none << OptDouble(0) << OptDouble(5) << none << 10.0 << 0.5 << 9.5
        << 0.0;
    // 0.1f widened to double is about 0.1000000015. The count is built from the same widened
    // figures as the books, so the difference has to come out as nothing.
    QTest::newRow("single-precision figures do not leave a crumb")
        << double(0.1f) << double(0.2f) << none << OptDouble(double(0.1f) + double(0.2f))
        << none << none << double(0.1f) + double(0.2f) << 0.0 << 0.0 << 0.0;
}

void CTestInventoryRules::split()
{
    QFETCH(double, start);
    QFETCH(double, received);
    QFETCH(OptDouble, till);
    QFETCH(OptDouble, actual);
    QFETCH(OptDouble, goodsNorm);
    QFETCH(OptDouble, placeNorm);
    QFETCH(double, book);
    QFETCH(double, normLoss);
    QFETCH(double, manko);
    QFETCH(double, prebytok);

    const OptDouble bookState = BookState(start, received, till);
    // The value is dereferenced below, which is valid only when there is one.
    QVERIFY(bookState.has_value());
    QVERIFY2(qAbs(*bookState - book) < 1e-9, qPrintable(QString::number(*bookState)));
    QVERIFY(actual.has_value());
    // The last argument is the base of the norm: what was there plus what came in, not the book
    // state. With 50 + 100 the 2 % are taken of 150, although only 10 is left on the books.
    const CDifferenceSplit s =
        SplitDifference(*bookState, *actual, EffectiveNorm(goodsNorm, placeNorm), start + received);
    QVERIFY2(qAbs(s.normLoss - normLoss) < 1e-9, qPrintable(QString::number(s.normLoss)));
    QVERIFY2(qAbs(s.manko - manko) < 1e-9, qPrintable(QString::number(s.manko)));
    QVERIFY2(qAbs(s.prebytok - prebytok) < 1e-9, qPrintable(QString::number(s.prebytok)));
    // The three parts always make the whole difference.
    QVERIFY(qAbs(s.prebytok - s.manko - s.normLoss - s.difference) < 1e-9);
}

void CTestInventoryRules::bookState_data()
{
    QTest::addColumn<OptDouble>("start");
    QTest::addColumn<OptDouble>("received");
    QTest::addColumn<OptDouble>("till");
    QTest::addColumn<OptDouble>("book");
    const OptDouble none;
    QTest::newRow("start, received, till") << OptDouble(5) << OptDouble(10) << OptDouble(12)
                                           << OptDouble(3);
    QTest::newRow("no till read: start and received")
        << OptDouble(5) << OptDouble(10) << none << OptDouble(15);
    QTest::newRow("nothing received") << OptDouble(5) << none << OptDouble(1) << OptDouble(4);
    // Without a start there is nothing to reckon from, while a missing receipt or till figure
    // counts as 0.
    QTest::newRow("no start: no book state") << none << OptDouble(10) << OptDouble(1) << none;
    QTest::newRow("sold more than there was") << OptDouble(1) << none << OptDouble(3)
                                              << OptDouble(-2);
}

void CTestInventoryRules::bookState()
{
    QFETCH(OptDouble, start);
    QFETCH(OptDouble, received);
    QFETCH(OptDouble, till);
    QFETCH(OptDouble, book);
    QCOMPARE(BookState(start, received, till), book);
}

void CTestInventoryRules::seriesNumber()
{
    // Out of order by Id; two on one day; another year between them.
    const std::vector<CDatedStocktaking> dates = {
        {1, QDate(2025, 12, 31)}, {2, QDate(2026, 1, 15)}, {5, QDate(2026, 1, 1)},
        {3, QDate(2026, 2, 1)},   {4, QDate(2026, 2, 1)},  {6, QDate(2027, 1, 2)},
        {7, QDate()}};
    // Numbering starts again with each year and follows the date, then the Id: Id 5 of 1 January
    // comes before Id 2 of 15 January, and Ids 3 and 4 share a day, so the lower one goes first.
    QCOMPARE(SeriesNumber(dates, 1), QStringLiteral("INV-2025-01"));
    QCOMPARE(SeriesNumber(dates, 5), QStringLiteral("INV-2026-01"));
    QCOMPARE(SeriesNumber(dates, 2), QStringLiteral("INV-2026-02"));
    QCOMPARE(SeriesNumber(dates, 3), QStringLiteral("INV-2026-03"));
    QCOMPARE(SeriesNumber(dates, 4), QStringLiteral("INV-2026-04"));
    QCOMPARE(SeriesNumber(dates, 6), QStringLiteral("INV-2027-01"));
    QCOMPARE(SeriesNumber(dates, 7), QString()); // no date
    // An Id that is not in the list gives an empty text, as a stocktaking without a date does.
    QCOMPARE(SeriesNumber(dates, 99), QString());
    std::vector<CDatedStocktaking> many;
    for (int i = 1; i <= 120; ++i)
        many.push_back({i, QDate(2026, 1, 1).addDays(i)});
    // The 120 days run from 2 January to 1 May, all in one year. Two digits are the least width,
    // not a limit, so the 110th number is written with three.
    QCOMPARE(SeriesNumber(many, 110), QStringLiteral("INV-2026-110"));
}

void CTestInventoryRules::values_data()
{
    QTest::addColumn<double>("quantity");
    QTest::addColumn<double>("price");
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 3.0 << 2.0 << qint64(600) << QStringLiteral("6,00");
    // 0.125 is exact in binary, so this is a true half: 12.5 cents become 13.
    QTest::newRow("a half cent up") << 1.0 << 0.125 << qint64(13) << QStringLiteral("0,13");
    QTest::newRow("decimal fractions as written")
        << double(0.1f) << 3.0 << qint64(30) << QStringLiteral("0,30");
    // 1.15f is slightly below 1.15, and 7 times it is just under 805 cents; cutting off instead of
    // rounding would give 804.
    QTest::newRow("float price") << 7.0 << double(1.15f) << qint64(805) << QStringLiteral("8,05");
    // -252.5 cents become -253: a half goes away from zero on both sides.
    QTest::newRow("negative") << -2.5 << 1.01 << qint64(-253) << QStringLiteral("-2,53");
    // The whole part of -5 cents is 0 and carries no sign, so the minus has to come from the
    // amount itself.
    QTest::newRow("under a euro negative") << -1.0 << 0.05 << qint64(-5)
                                           << QStringLiteral("-0,05");
    QTest::newRow("large") << 12345.0 << 1234.56 << qint64(1524064320)
                           << QStringLiteral("15240643,20");
}

void CTestInventoryRules::values()
{
    QFETCH(double, quantity);
    QFETCH(double, price);
    QFETCH(qint64, cents);
    QFETCH(QString, text);
    QCOMPARE(ValueCents(quantity, price), cents);
    QCOMPARE(CentsText(cents), text);
}

SKLADOVKA_TEST_GUILESS_MAIN(CTestInventoryRules)
#include "tst_inventoryrules.moc"
