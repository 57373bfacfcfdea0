// The sheet's rules as pure functions, with no database and no view: derived figures, cell and
// total texts by the column table, carry-over, key placement and renumbering, the folding of
// names for the search, and the sheet model over plain rows.
#include <algorithm>
#include <cmath>
#include <limits>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "common/columnorder.h"
#include "common/testmain.h"
#include "sheet/figures.h"
#include "sheet/sheetcolumns.h"
#include "sheet/sheetmodel.h"
#include "sheet/sheetrows.h"
#include "sheet/sheetrules.h"

// Checks the sheet's calculations in layers, each test building its rows from literal figures.
// Row() makes a row as typed and Derived() adds the computed figures; from these the tests go on
// to cell texts, totals, the compact row store and finally CSheetModel, which joins them. Where a
// faster way of doing something is tested, a slow and simple one stands beside it as the measure:
// a normalizing fold, a look at every row, a total summed afresh. EMPTY_FIGURE stands for "not
// filled in" throughout and is never the same as 0.
Q_DECLARE_METATYPE(CSheetRow)

using ColumnOrder::ByField;

namespace {

// A short name, so the marker can stand among the numbers of the tables below.
constexpr float E = EMPTY_FIGURE;

// A row with its price and quantities; the money figures are the marker until derived.
CSheetRow Row(float cenaJ, float startKs, float prijemKs, float koniecKs, bool bCounter = false)
{
    CSheetRow row;
    row.nId = 7;
    row.nIdSkladovka = 2;
    row.nIdTovaru = 30;
    row.nPocitadlo = bCounter ? 1 : 0;
    // Both fields are set from one argument, since a counter row carries the number 1 as well as
    // the flag.
    row.bCounter = bCounter;
    row.strNazov = QStringLiteral("Pivo");
    row.strEan = QStringLiteral("8582");
    row.cenaJ = cenaJ;
    row.startKs = startKs;
    row.prijemKs = prijemKs;
    row.koniecKs = koniecKs;
    // Starting from the marker means that a row not passed through Derived() shows these figures
    // as empty, not as 0.
    row.startCena = row.prijemCena = row.koniecCena = row.predaneKs = row.predaneCena = E;
    return row;
}

// The row with its money figures as stored after a recalculation.
CSheetRow Derived(CSheetRow row, const QString& strCurrency = QStringLiteral("EUR"))
{
    // Copies the five computed figures alone, so the price and the quantities stay exactly as the
    // test gave them.
    const CSheetRow derived = DerivedFigures(row, strCurrency);
    row.startCena = derived.startCena;
    row.prijemCena = derived.prijemCena;
    row.koniecCena = derived.koniecCena;
    row.predaneCena = derived.predaneCena;
    row.predaneKs = derived.predaneKs;
    return row;
}

// Finds a column by its title, so the tests below hold when columns are moved.
int Column(const char* title)
{
    for (int nCol = 0; nCol < SheetColumnCount(); ++nCol) {
        if (QString::fromUtf8(SheetColumn(nCol).title) == QString::fromUtf8(title))
            return nCol;
    }
    // qFatal ends the program, so a mistyped title stops the run at once instead of passing -1 on
    // as a column.
    qFatal("no column %s", title);
    return -1;
}

QStringList Texts(const CSheetRow& row, int nPos)
{
    QStringList texts;
    // One cache serves the whole row; cellTexts() asks for the same cells without it and must get
    // the same texts.
    CFigureTexts figures;
    for (int nCol = 0; nCol < SheetColumnCount(); ++nCol)
        texts << CellText(row, nPos, SheetColumn(nCol), figures);
    return texts;
}

QStringList TotalTexts(const CSheetTotals& totals)
{
    QStringList texts;
    for (int nCol = 0; nCol < SheetColumnCount(); ++nCol)
        texts << TotalText(totals, SheetColumn(nCol));
    return texts;
}

} // namespace

class TestSheetRules : public QObject
{
    Q_OBJECT

private slots:
    void derivedFigures_data()
    {
        QTest::addColumn<CSheetRow>("row");
        QTest::addColumn<QString>("currency");
        // startCena, prijemCena, koniecCena, predaneCena, predaneKs
        QTest::addColumn<QVector<float>>("expected");
        // Sold is 10 + 2 - 4 = 8, and at 1.50 the start is worth 15, the receipt 3, the end 6 and
        // the sold goods 12.
        QTest::newRow("ordinary row")
            << Row(1.5f, 10, 2, 4) << "EUR" << QVector<float>{15, 3, 6, 12, 8};
        QTest::newRow("cents rounded half up")
            << Row(0.125f, 1, 0, 0) << "EUR" << QVector<float>{0.13f, 0, 0, 0.13f, 1};
        // The currency chooses the rounding: EUR goes to the cent, SKK here to the nearer half, so
        // 1.3 becomes 1.5, 1.1 becomes 1 and 0.95 * 2 = 1.9 becomes 2.
        QTest::newRow("half units for another currency")
            << Row(1.3f, 1, 0, 0) << "SKK" << QVector<float>{1.5f, 0, 0, 1.5f, 1};
        QTest::newRow("half units: a small fraction goes down")
            << Row(1.1f, 1, 0, 0) << "SKK" << QVector<float>{1, 0, 0, 1, 1};
        QTest::newRow("half units: from .8 up")
            << Row(0.95f, 2, 0, 0) << "SKK" << QVector<float>{2, 0, 0, 2, 2};
        // Of the three quantities the receipt alone may be missing: it is taken as 0 and sold is 5
        // + 0 - 1 = 4. A missing start or end leaves sold unknown.
        QTest::newRow("receipt not filled in counts as none")
            << Row(2, 5, E, 1) << "EUR" << QVector<float>{10, 0, 2, 8, 4};
        // Each figure is known when its own inputs are.
        QTest::newRow("all known") << Row(2, 5, 1, 2) << "EUR" << QVector<float>{10, 2, 4, 8, 4};
        QTest::newRow("end not counted yet: nothing sold is known")
            << Row(2, 5, 1, E) << "EUR" << QVector<float>{10, 2, E, E, E};
        QTest::newRow("start not filled in: the counted end has its value")
            << Row(2, E, 1, 2) << "EUR" << QVector<float>{E, 2, 4, E, E};
        // The receipt's value is 0 rather than the marker, because a missing receipt counts as
        // none, while the missing start keeps its own value and the sold figures empty.
        QTest::newRow("imported goods, only counted")
            << Row(2.45f, E, E, 4) << "EUR" << QVector<float>{E, 0, 9.8f, E, E};
        QTest::newRow("start and end not filled in: the receipt's value")
            << Row(2, E, 1, E) << "EUR" << QVector<float>{E, 2, E, E, E};
        // Sold needs no price, 5 + 1 - 2 = 4, but the money figures do.
        QTest::newRow("price not filled in: the sold quantity alone")
            << Row(E, 5, 1, 2) << "EUR" << QVector<float>{E, E, E, E, 4};
        QTest::newRow("price and start not filled in: nothing")
            << Row(E, E, 1, 2) << "EUR" << QVector<float>{E, E, E, E, E};
        QTest::newRow("a keg counted in litres, its start not filled in")
            << Row(3.2f, E, 50, 12.5f) << "EUR" << QVector<float>{E, 160, 40, E, E};
        // The quantity keeps the formula of ordinary rows, 10412 + 0 - 10598.5 = -186.5, and so is
        // negative; the value turns the sign round, 186.5 * 3.2 = 596.8. The readings themselves
        // are not goods and have no value.
        QTest::newRow("counter: sold is the reading's rise")
            << Row(3.2f, 10412, 0, 10598.5f, true) << "EUR"
            << QVector<float>{E, E, E, 596.8f, -186.5f};
        QTest::newRow("counter without its start reading: nothing")
            << Row(0.5f, E, 0, 1250, true) << "EUR" << QVector<float>{E, E, E, E, E};
        QTest::newRow("counter not read at the end: nothing")
            << Row(0.5f, 1000, 0, E, true) << "EUR" << QVector<float>{E, E, E, E, E};
        // Here too the stored quantity is the negative of the rise: 1000 - 1250.
        QTest::newRow("counter without a price: the quantity alone")
            << Row(E, 1000, 0, 1250, true) << "EUR" << QVector<float>{E, E, E, E, -250};
        // 3e38 * 10 does not fit a float, so start and end get the marker instead of infinity.
        // Sold is 10 - 10 = 0, and its value is a plain 0.
        QTest::newRow("a product beyond single precision is not computed")
            << Row(3e38f, 10, 0, 10) << "EUR" << QVector<float>{E, 0, E, 0, 0};
        // More counted than there was is not an error at this level: 1 + 0 - 3 = -2 stays
        // negative.
        QTest::newRow("negative sold")
            << Row(1, 1, 0, 3) << "EUR" << QVector<float>{1, 0, 3, -2, -2};
    }
    void derivedFigures()
    {
        QFETCH(CSheetRow, row);
        QFETCH(QString, currency);
        QFETCH(QVector<float>, expected);
        const CSheetRow derived = DerivedFigures(row, currency);
        QCOMPARE((QVector<float>{derived.startCena, derived.prijemCena, derived.koniecCena,
                                 derived.predaneCena, derived.predaneKs}),
                 expected);
    }

    void cellTexts_data()
    {
        QTest::addColumn<CSheetRow>("row");
        QTest::addColumn<int>("pos");
        QTest::addColumn<QStringList>("texts");
        // The price has its cents written out, while a whole amount of money has none: 15, not
        // 15,00.
        QTest::newRow("ordinary row")
            << Derived(Row(1.5f, 10, 2, 4)) << 0
            << QStringList{"1", "Pivo", "8582", "1,50", "10", "15", "2", "3", "4", "6", "12"};
        // A receipt of 0 shows as empty, but a counted end of 0 shows "0", because there an empty
        // cell means "not counted yet".
        QTest::newRow("whole price with its dash, position from 1")
            << Derived(Row(2, 1, 0, 0)) << 41
            << QStringList{"42", "Pivo", "8582", "2,-", "1", "2", "", "", "0", "0", "2"};
        // The receipt's cell has no quantity to show on a counter row and carries a label instead,
        // and the values of start, receipt and end stay empty.
        QTest::newRow("counter row")
            << Derived(Row(3.2f, 10412, 0, 10598.5f, true)) << 3
            << QStringList{"4", "Pivo",     "8582", "3,20",  "10412", "", "Stav počítadla",
                           "",  "10598,50", "",     "596,80"};
        QTest::newRow("not counted yet: end and sold empty, never 0")
            << Derived(Row(2, 5, 1, E)) << 0
            << QStringList{"1", "Pivo", "8582", "2,-", "5", "10", "1", "2", "", "", ""};
        QTest::newRow("nothing filled in")
            << Row(E, E, E, E) << 0
            << QStringList{"1", "Pivo", "8582", "", "", "", "", "", "", "", ""};
        // The figures are set by hand and not by Derived(), so that amounts no recalculation has
        // rounded reach the text rules.
        CSheetRow unrounded = Row(1, 1, 1, 1);
        unrounded.startCena = 0.125f;
        unrounded.prijemCena = 0.004f;
        unrounded.koniecCena = -0.004f;
        unrounded.predaneCena = 1234.5f;
        // The half cent 0.125 goes up to 0,13, and both 0.004 and -0.004 show as "0".
        QTest::newRow("money to the cent, never -0")
            << unrounded << 0
            << QStringList{"1", "Pivo", "8582", "1,-", "1", "0,13", "1", "0", "1", "0", "1234,50"};
        // From 65,536 up a value's shortest decimal: 7,90 x 65 536 is held as 517734.40625.
        QTest::newRow("money from 65 536 up")
            << Derived(Row(7.9f, 65536, 131072, 1048576)) << 0
            << QStringList{"1",       "Pivo",       "8582",       "7,90",
                           "65536",   "517734,40",  "131072",     "1035468,80",
                           "1048576", "8283750,50", "-6730547,50"};
    }
    void cellTexts()
    {
        QFETCH(CSheetRow, row);
        QFETCH(int, pos);
        QFETCH(QStringList, texts);
        const QStringList shown = Texts(row, pos);
        // ByField puts the shown texts into the order in which the rows above list them, so the
        // expected lists don't follow the table's layout.
        QCOMPARE(ByField(shown), texts);
        // The same texts without a shared cache.
        for (int nCol = 0; nCol < SheetColumnCount(); ++nCol)
            QCOMPARE(CellText(row, pos, SheetColumn(nCol)), shown.at(nCol));
    }

    void totals_data()
    {
        QTest::addColumn<QVector<CSheetRow>>("rows");
        QTest::addColumn<QStringList>("texts");
        // With no rows the money totals read "0", while the columns that have no total stay empty.
        QTest::newRow("no rows") << QVector<CSheetRow>{}
                                 << QStringList{"",  "Spolu", "", "",  "", "0",
                                                "0", "0",     "", "0", "0"};
        // Sold is 12 + 596.80 + 1 = 609.80. The counter's 596.80 is part of it and is shown a
        // second time as a total of its own.
        QTest::newRow("ordinary and counter rows")
            << QVector<CSheetRow>{Derived(Row(1.5f, 10, 2, 4)),
                                  Derived(Row(3.2f, 10412, 0, 10598.5f, true)),
                                  Derived(Row(0.5f, 3, 0, 1))}
            << QStringList{"", "Spolu", "", "", "", "16,50", "596,80", "3", "", "6,50", "609,80"};
        // The first row has no start, so the 10 comes from the second alone; both lack the counted
        // end and make the 2 in the label.
        QTest::newRow("markers are not summed, rows not counted are")
            << QVector<CSheetRow>{Row(E, E, E, E), Derived(Row(2, 5, 1, E))}
            << QStringList{"", "Spolu", "Nespočítané: 2", "", "", "10", "0", "2", "", "0", "0"};
        // A sold value stored before the end was emptied is not summed as sold.
        CSheetRow stale = Derived(Row(2, 5, 1, 2));
        // Emptying the quantity by itself leaves the row with the old end value 4 and sold value
        // 8.
        stale.koniecKs = E;
        // Sold is 12 + 596.80, without the 8 of the stale row. Its end value still counts, 6 + 4 =
        // 10, and it is one of the two not counted, beside the counter that was not read.
        QTest::newRow("sold of counted rows only")
            << QVector<CSheetRow>{Derived(Row(1.5f, 10, 2, 4)), stale,
                                  Derived(Row(3.2f, 10412, 0, 10598.5f, true)),
                                  Derived(Row(0.5f, 1000, 0, E, true))}
            << QStringList{"", "Spolu", "Nespočítané: 2", "", "", "25", "596,80", "5",
                           "", "10",    "608,80"};
        // 100000 rows of 0,01 sum to 1000 exactly in double precision; a float would not.
        QTest::newRow("many cents stay exact")
            << QVector<CSheetRow>(100000, Derived(Row(0.01f, 1, 0, 0)))
            << QStringList{"", "Spolu", "", "", "", "1000", "0", "0", "", "0", "1000"};
    }
    void totals()
    {
        QFETCH(QVector<CSheetRow>, rows);
        QFETCH(QStringList, texts);
        CSheetTotals totals;
        for (const CSheetRow& row : rows)
            totals.Add(row);
        QCOMPARE(ByField(TotalTexts(totals)), texts);
        // Removing every row again leaves nothing.
        for (const CSheetRow& row : rows)
            totals.Remove(row);
        // The comparison is with exactly 0: taking out what was put in may leave no rounding
        // remainder, or long editing would make the totals drift.
        QCOMPARE(totals.Start(), 0.0);
        QCOMPARE(totals.Sold(), 0.0);
        QCOMPARE(totals.Counter(), 0.0);
        // Absolute values keep two leftovers of opposite sign from cancelling each other out.
        QCOMPARE(qAbs(totals.Receipt()) + qAbs(totals.End()), 0.0);
        QCOMPARE(totals.nRows, 0);
        QCOMPARE(totals.nNotCounted, 0);
    }

    // A sum kept by adding and taking out figures is exact: it is the sum of the figures left,
    // whatever was added and taken out before and in what order.
    void exactSum_data()
    {
        QTest::addColumn<QVector<float>>("added");
        QTest::addColumn<QVector<float>>("removed");
        QTest::addColumn<double>("sum");
        const float fMax = std::numeric_limits<float>::max();
        const float fTiny = std::numeric_limits<float>::denorm_min();
        QTest::newRow("nothing") << QVector<float>{} << QVector<float>{} << 0.0;
        // In double, 2^53 + 1 - 2^53 would give 0 or 2.
        QTest::newRow("large and small") << QVector<float>{9007199254740992.0f, 1.0f, 1.0f}
                                         << QVector<float>{9007199254740992.0f} << 2.0;
        // The expected value is made of the widened floats and not of decimal literals, because
        // 0.1f and 0.1 are different numbers.
        QTest::newRow("cents in and out")
            << QVector<float>{0.1f, 12.35f, 99999.99f, -0.01f, 0.125f}
            << QVector<float>{99999.99f, 12.35f} << (double(0.1f) + double(-0.01f) + 0.125);
        // Two of the largest floats together are beyond float's range, so a running sum in single
        // precision would already be infinite before the third is added.
        QTest::newRow("largest figures")
            << QVector<float>{fMax, fMax, -fMax} << QVector<float>{} << double(fMax);
        // Next to 1.0 a double has no room for the smallest float; once 1.0 is taken out again,
        // both tiny figures must still be there.
        QTest::newRow("subnormal")
            << QVector<float>{fTiny, fTiny, 1.0f} << QVector<float>{1.0f} << 2.0 * double(fTiny);
        QTest::newRow("negative zero")
            << QVector<float>{-0.0f, 5.0f} << QVector<float>{5.0f} << 0.0;
    }
    void exactSum()
    {
        QFETCH(QVector<float>, added);
        QFETCH(QVector<float>, removed);
        QFETCH(double, sum);
        CExactSum exact;
        for (float value : added)
            exact.Add(value);
        for (float value : removed)
            exact.Remove(value);
        QCOMPARE(exact.Value(), sum);
        // The figures left, added afresh in the other order, give the same.
        QVector<float> left = added;
        // removeOne takes out a single occurrence, so a figure added twice and removed once stays
        // in the list, as it does in the sum.
        for (float value : removed)
            left.removeOne(value);
        std::reverse(left.begin(), left.end());
        CExactSum fresh;
        for (float value : left)
            fresh.Add(value);
        QCOMPARE(fresh.Value(), exact.Value());
    }

    // Infinities and NaNs count as in floating point, and taking them out again undoes them.
    void exactSumNotFinite()
    {
        const float fInf = std::numeric_limits<float>::infinity();
        CExactSum sum;
        sum.Add(2.5f);
        sum.Add(fInf);
        // Infinity outweighs the finite part, but the 2.5 has to be kept for the end of this test.
        QCOMPARE(sum.Value(), std::numeric_limits<double>::infinity());
        sum.Add(-fInf);
        QVERIFY(std::isnan(sum.Value()));
        // With both infinities in, the sum is NaN, and a plain double could never leave that
        // state. Taking out the positive one has to bring back the negative one.
        sum.Remove(fInf);
        QCOMPARE(sum.Value(), -std::numeric_limits<double>::infinity());
        sum.Remove(-fInf);
        sum.Add(std::numeric_limits<float>::quiet_NaN());
        QVERIFY(std::isnan(sum.Value()));
        sum.Remove(std::numeric_limits<float>::quiet_NaN());
        // Once the infinities and the NaN are out again, the finite part is what it was after the
        // first Add.
        QCOMPARE(sum.Value(), 2.5);
    }

    // The rows as the model keeps them give back each row whole; a replaced row keeps its
    // place, and its texts are its own whether they changed or not.
    void sheetRows()
    {
        CSheetRows rows;
        std::vector<CSheetRow> given;
        for (int i = 0; i < 5; ++i) {
            // Row 3 is the counter, and below it gets the number 1 to go with the flag. Row 2 has
            // no name, so an empty text is stored between two that are not.
            CSheetRow row = Derived(Row(1.5f + float(i), 10, 2, float(i), i == 3));
            row.nId = 100 + i;
            row.nIdTovaru = 10 * i;
            row.nPocitadlo = i == 3 ? 1 : i;
            row.strNazov = i == 2 ? QString() : QStringLiteral("Víno 🍷 %1").arg(i);
            row.strEan = QString::number(858 + i);
            given.push_back(row);
            rows.Append(row);
        }
        // The rows are read after Squeeze, so it has to keep what was appended.
        rows.Squeeze();
        QCOMPARE(rows.Count(), 5);
        const auto same = [](const CSheetRow& a, const CSheetRow& b) {
            return a.nId == b.nId && a.nIdSkladovka == b.nIdSkladovka &&
                   a.nIdTovaru == b.nIdTovaru && a.nPocitadlo == b.nPocitadlo &&
                   a.bCounter == b.bCounter && a.strNazov == b.strNazov && a.strEan == b.strEan &&
                   a.cenaJ == b.cenaJ && a.startKs == b.startKs && a.startCena == b.startCena &&
                   a.prijemKs == b.prijemKs && a.prijemCena == b.prijemCena &&
                   a.koniecKs == b.koniecKs && a.koniecCena == b.koniecCena &&
                   a.predaneKs == b.predaneKs && a.predaneCena == b.predaneCena;
        };
        for (int i = 0; i < 5; ++i)
            QVERIFY2(same(rows.Row(i), given[size_t(i)]), qPrintable(QString::number(i)));
        QCOMPARE(rows.Find(103), 3);
        // The second argument is the row to start from; row 3 lies before 4, and the search does
        // not go round to the beginning.
        QCOMPARE(rows.Find(103, 4), -1);
        QCOMPARE(rows.Find(7), -1);

        CSheetRow renamed = given[1];
        // Both texts change length here, one shorter and one empty, so the texts of the
        // neighbouring rows would show any shift.
        renamed.strNazov = QStringLiteral("Rum");
        renamed.strEan.clear();
        renamed.koniecCena = 1234.5f;
        rows.Replace(1, renamed);
        CSheetRow prices = given[4];
        // The texts stay as they were; this is the case where just a figure changes.
        prices.cenaJ = 9;
        rows.Replace(4, prices);
        given[1] = renamed;
        given[4] = prices;
        CSheetTotals fresh;
        for (int i = 0; i < 5; ++i) {
            QVERIFY2(same(rows.Row(i), given[size_t(i)]), qPrintable(QString::number(i)));
            fresh.Add(given[size_t(i)]);
        }
        // Replace has to take the old row's figures out of the totals and put the new ones in,
        // which gives the same as adding up the five current rows.
        QCOMPARE(rows.Totals().End(), fresh.End());
        QCOMPARE(rows.Totals().Sold(), fresh.Sold());
    }

    void carryOver_data()
    {
        QTest::addColumn<CSheetRow>("previous");
        QTest::newRow("ordinary row") << Derived(Row(1.5f, 10, 2, 4));
        QTest::newRow("counter row") << Derived(Row(3.2f, 10412, 0, 10598.5f, true));
        CSheetRow other = Derived(Row(1, 2, 3, 4));
        // The flag stays false, so the number must be carried over as it is and not be made 0 or
        // 1.
        other.nPocitadlo = 2; // an ordinary row: kept as stored
        QTest::newRow("Pocitadlo 2") << other;
        QTest::newRow("nothing filled in") << Row(E, E, E, E);
    }
    void carryOver()
    {
        QFETCH(CSheetRow, previous);
        const CSheetRow row = CarryOver(previous, 9);
        QCOMPARE(row.nIdSkladovka, 9);
        QCOMPARE(row.nIdTovaru, previous.nIdTovaru);
        QCOMPARE(row.nPocitadlo, previous.nPocitadlo);
        QCOMPARE(row.bCounter, previous.bCounter);
        QCOMPARE(row.strNazov, previous.strNazov);
        QCOMPARE(row.strEan, previous.strEan);
        QCOMPARE(row.cenaJ, previous.cenaJ);
        // What was counted at the end becomes the new start: 4 pieces worth 6 for the ordinary
        // row. An end that was not counted carries its marker over, so the new start is empty too
        // and not 0.
        QCOMPARE(row.startKs, previous.koniecKs);
        QCOMPARE(row.startCena, previous.koniecCena);
        QCOMPARE(row.nId, 0); // a new record
    }

    void keyPlacement()
    {
        QCOMPARE(NewRowKey(0), 1); // the first row of an empty sheet
        QCOMPARE(NewRowKey(30), 31);
        // A new row below key 30 takes 31, and a row that already holds 31 moves on to 32.
        QCOMPARE(MovedKey(31), 32);
        // The largest 32-bit key leaves no room for the + 1 above, so the caller has to learn this
        // before it adds a row.
        QVERIFY(KeysFull(std::numeric_limits<qint32>::max()));
        QVERIFY(!KeysFull(std::numeric_limits<qint32>::max() - 1));
        QVERIFY(!KeysFull(0));
    }

    void renumbering_data()
    {
        QTest::addColumn<QVector<int>>("keys"); // ascending
        const int nMax = std::numeric_limits<qint32>::max();
        QTest::newRow("spread keys") << QVector<int>{10, 2000, nMax};
        QTest::newRow("one row") << QVector<int>{nMax};
        // Writing the final keys straight from the top would give the first row 1 while the third
        // still holds it; this is why the renumbering takes two passes.
        QTest::newRow("negative keys") << QVector<int>{-7, -3, 1, nMax};
        QTest::newRow("keys below their positions")
            << QVector<int>{-100, -99, -98, 50, nMax - 1, nMax};
        QTest::newRow("already in place but the last") << QVector<int>{1, 2, 3, nMax};
    }
    void renumbering()
    {
        QFETCH(QVector<int>, keys);
        // The two passes as the view applies them; no key may ever be held twice.
        auto unique = [](const QVector<int>& k) {
            QVector<int> sorted = k;
            std::sort(sorted.begin(), sorted.end());
            return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
        };
        QVector<int> current = keys;
        for (int i = 0; i < current.size(); ++i) {
            // The position is counted from 1. The check follows each single change and not just
            // the pass, since rows are written one at a time.
            current[i] = RenumberDown(current[i], i + 1);
            QVERIFY(unique(current));
        }
        // The second pass has to run from the bottom up, the opposite way to the first; the order
        // is part of what keeps the keys apart.
        for (int i = int(current.size()) - 1; i >= 0; --i) {
            current[i] = RenumberUp(current[i], i + 1);
            QVERIFY(unique(current));
        }
        QVector<int> expected;
        for (int i = 1; i <= keys.size(); ++i)
            expected << i;
        // The keys end as 1, 2, 3 and so on without gaps, and the rows keep their order.
        QCOMPARE(current, expected);
    }

    void foldForSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("plain") << "pivo"
                               << "pivo";
        QTest::newRow("case") << "PiVo"
                              << "pivo";
        QTest::newRow("Slovak diacritics") << "Čučoriedky ľadové ŠŤÁVA"
                                           << "cucoriedky ladove stava";
        // The text is "a" followed by a combining caron; the mark goes, so it folds like a letter
        // that was typed with its accent built in.
        QTest::newRow("precomposed and combining alike") << QString::fromUtf8("a\u030C") << "a";
        QTest::newRow("wildcards stay literal") << "50%_\\'"
                                                << "50%_\\'";
        QTest::newRow("empty") << ""
                               << "";
    }
    void foldForSearch()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(FoldForSearch(text), folded);
    }

    // Names are folded letter by letter from a table where that gives what normalizing the
    // whole name gives: every UTF-16 unit alone, after a letter and before a combining mark, and
    // mixed names, compared with the normalizing fold itself.
    void foldForSearchLetterByLetter()
    {
        // The reference splits letters from their marks, drops the marks and folds the case last:
        // "Č" becomes "C" and a caron, then "C", then "c".
        const auto normalizing = [](const QString& strText) {
            const QString decomposed = strText.normalized(QString::NormalizationForm_D);
            QString folded;
            for (const QChar c : decomposed) {
                if (c.category() != QChar::Mark_NonSpacing)
                    folded.append(c);
            }
            return folded.toCaseFolded();
        };
        // The loop runs over an int, because a 16-bit counter would wrap from 0xFFFF to 0 and
        // never end. Lone surrogates are included.
        for (int u = 0; u <= 0xFFFF; ++u) {
            const QChar code{char16_t(u)};
            // The marks after the unit matter: a fold that treats each unit alone could miss what
            // normalizing does to a letter with one or two marks behind it.
            for (const QString& text :
                 {QString(code), QStringLiteral("Ab") + code + QStringLiteral("Čz"),
                  QString(code) + QChar(0x0301) + QStringLiteral("e"),
                  QString(code) + QChar(0x0323) + QChar(0x0302) + code}) {
                // A plain comparison with QFAIL names the unit that failed, such as U+010c for
                // "Č", which the folded texts alone would not tell.
                if (FoldForSearch(text) != normalizing(text))
                    QFAIL(qPrintable(QStringLiteral("U+%1").arg(u, 4, 16, QLatin1Char('0'))));
            }
        }
        const QStringList mixed{QStringLiteral("Tovar č. 100000 – fľaša 0,5 l"),
                                QStringLiteral("ŽUVAČKA ßtraße ǅemal ŉ Ǻ µ"),
                                QStringLiteral("Pivo 🍺 Ωhm ﬁ Å Å"), QStringLiteral("e\u0301\u0327"),
                                QStringLiteral("한국어 ﬀ ǰ")};
        for (const QString& text : mixed)
            QCOMPARE(FoldForSearch(text), normalizing(text));
    }

    // A name read from the file is folded from its UTF-8 bytes: the same bytes as FoldForSearch
    // of the name as QString::fromUtf8 reads it (a byte-order mark at the start dropped),
    // for every character of the BMP alone and among others, beyond the BMP and in mixed names,
    // appended after what the buffer holds.
    void foldFromUtf8()
    {
        const auto check = [](const QString& strText) {
            const QByteArray utf8 = strText.toUtf8();
            // The buffer is not empty beforehand, so a function that overwrote it instead of
            // appending would fail.
            QByteArray out("before");
            AppendFoldedUtf8(std::string_view(utf8.constData(), size_t(utf8.size())), out);
            // The expected bytes take the long way: UTF-8 to QString, folded there, and back to
            // UTF-8.
            return out == QByteArray("before") + FoldForSearch(QString::fromUtf8(utf8)).toUtf8();
        };
        for (int u = 0; u <= 0xFFFF; ++u) {
            const QChar code{char16_t(u)};
            if (code.isSurrogate())
                continue; // no UTF-8 of its own
            for (const QString& text :
                 {QString(code), QStringLiteral("Ab") + code + QStringLiteral("Čz"),
                  QString(code) + QChar(0x0301) + QStringLiteral("E"),
                  QStringLiteral("PIVO ") + code + code}) {
                if (!check(text))
                    QFAIL(qPrintable(QStringLiteral("U+%1").arg(u, 4, 16, QLatin1Char('0'))));
            }
        }
        for (const QString& text :
             {QStringLiteral("Tovar č. 100000 – fľaša 0,5 l"),
              QStringLiteral("ŽUVAČKA ßtraße ǅemal ŉ Ǻ µ"), QStringLiteral("Pivo 🍺 Ωhm ﬁ Å Å"),
              QStringLiteral("e\u0301\u0327"), QStringLiteral("한국어 ﬀ ǰ"), QString(),
              QStringLiteral("ASCII only, 50%_")})
            QVERIFY2(check(text), qPrintable(text));
    }

    // The first row of the sheet whose folded name begins with the text; a changed name is
    // found by its new name at once.
    void modelFindsNames()
    {
        CSheetModel sheet;
        std::vector<CSheetRow> rows;
        for (const char* name : {"Pivo svetlé", "Borovička", "pivo", "PIVO tmavé", "", "Pívo"}) {
            CSheetRow row;
            // The Ids start at 100, so a row number and an Id can't be taken for each other in the
            // results.
            row.nId = int(rows.size()) + 100;
            row.strNazov = QString::fromUtf8(name);
            rows.push_back(row);
        }
        sheet.SetRows(std::move(rows));
        // Rows 0, 2, 3 and 5 all fold to names beginning with "piv"; the first of them is the
        // answer.
        QCOMPARE(sheet.FindName(QStringLiteral("piv")), 0);
        QCOMPARE(sheet.FindName(QStringLiteral("pivo ")), 0);
        QCOMPARE(sheet.FindName(QStringLiteral("PIVO T")), 3);
        QCOMPARE(sheet.FindName(QStringLiteral("bor")), 1);
        // An empty text begins any name, so it finds the first row.
        QCOMPARE(sheet.FindName(QString()), 0);
        // The text is one character longer than the name, which must not be read past its end or
        // count as a match.
        QCOMPARE(sheet.FindName(QStringLiteral("pivo svetlé!")), -1);
        QCOMPARE(sheet.FindName(QStringLiteral("z")), -1);

        CSheetRow renamed = sheet.Row(0);
        renamed.strNazov = QStringLiteral("Rum");
        sheet.UpdateRow(0, renamed);
        // Row 0 no longer matches, so the search must go on to "pivo" in row 2; the folded name
        // kept from before may not be used.
        QCOMPARE(sheet.FindName(QStringLiteral("piv")), 2);
        QCOMPARE(sheet.FindName(QStringLiteral("ru")), 0);
        CSheetRow figuresOnly = sheet.Row(1);
        // An update that leaves the name alone must not lose it from the search.
        figuresOnly.koniecKs = 3;
        sheet.UpdateRow(1, figuresOnly);
        QCOMPARE(sheet.FindName(QStringLiteral("bor")), 1);

        sheet.Clear();
        // With no rows even the empty text finds nothing.
        QCOMPARE(sheet.FindName(QString()), -1);
    }

    // A code finds the rows that carry exactly it, in the sheet's order, as a look at every row
    // would: codes of digits that differ only by leading zeros or in their highest digits, the
    // longest that count as numbers and longer ones, codes with other characters, codes that
    // repeat; a changed code is found by its new code at once.
    void modelFindsCodes()
    {
        // 123, 0123 and 00123 are the same number but different codes, so a lookup by number has
        // to keep the leading zeros apart. "0123" is in the list twice, to show the step from one
        // row to the next.
        QStringList codes{QStringLiteral("123"), QStringLiteral("0123"), QStringLiteral("00123"),
                          QStringLiteral("0"), QStringLiteral("00"), QStringLiteral("1"),
                          QStringLiteral("999999999999999999"), QStringLiteral("100000000000000000"),
                          QStringLiteral("9999999999999999999"), QStringLiteral("1000000000000000000"),
                          QStringLiteral("18446744073709551617"), QStringLiteral("12345670A"),
                          QStringLiteral("-12345670"), QStringLiteral(" 12345670"),
                          QStringLiteral("čokoláda"), QString(), QStringLiteral("0123")};
        // Many codes of 8 to 14 digits that spread over every bit of the numbers, some twice.
        quint64 nState = 88172645463325252ULL;
        for (int i = 0; i < 6000; ++i) {
            nState ^= nState << 13;
            nState ^= nState >> 7;
            nState ^= nState << 17;
            // The remainder is 0 to 6, which gives lengths of 8 to 14.
            const int nDigits = 8 + int(nState % 7);
            QString strCode = QString::number(nState).right(nDigits);
            // Every tenth code is a copy of one already in the list; the remainder is taken of the
            // current size, so the index is always valid.
            codes << (i % 10 == 0 ? codes.at(int(nState % quint64(codes.size()))) : strCode);
        }
        CSheetModel sheet;
        std::vector<CSheetRow> rows;
        for (const QString& strCode : codes) {
            CSheetRow row;
            row.nId = int(rows.size()) + 1;
            row.strEan = strCode;
            rows.push_back(row);
        }
        // The rows are passed without std::move, since the local ones stay in use as the
        // reference.
        sheet.SetRows(rows);
        // The measure for FindEan: it looks at the rows one by one from the one after nAfter, goes
        // round at the end and comes to nAfter itself last. A code that occurs once is therefore
        // found again in the same row. With nAfter -1 the first row looked at is 0. An empty code
        // finds nothing, although one row has none.
        const auto expectedFrom = [&](const QString& strCode, int nAfter) {
            const int nCount = int(rows.size());
            for (int i = 1; !strCode.isEmpty() && i <= nCount; ++i) {
                const int nRow = ((nAfter < 0 ? -1 : nAfter) + i) % nCount;
                if (rows[size_t(nRow)].strEan == strCode)
                    return nRow;
            }
            return -1;
        };
        const auto check = [&] {
            QStringList looked = codes;
            // These are near misses of codes in the list, with one zero more or one digit less,
            // and a short number that few rows could share.
            looked << QStringLiteral("000123") << QStringLiteral("12") << QStringLiteral("99999999");
            for (const QString& strCode : looked) {
                QCOMPARE(sheet.FindEan(strCode), expectedFrom(strCode, -1));
                const int nFirst = sheet.FindEan(strCode);
                if (nFirst >= 0)
                    QCOMPARE(sheet.FindEan(strCode, nFirst), expectedFrom(strCode, nFirst));
            }
        };
        check();
        // The first row takes the code of the last, and the second loses its code.
        CSheetRow changed = sheet.Row(0);
        changed.strEan = rows.back().strEan;
        sheet.UpdateRow(0, changed);
        // The reference rows have to follow each update, or check() would compare the model with
        // the old codes.
        rows[0].strEan = changed.strEan;
        changed = sheet.Row(1);
        // The second row held "0123"; from now on that code has to lead to a later row that
        // carries it.
        changed.strEan.clear();
        sheet.UpdateRow(1, changed);
        rows[1].strEan.clear();
        check();
    }

    // The one table: every column has its titles, width and report heading; one label and one
    // counter total; the text rules name their figure or text.
    void columnTable()
    {
        // Every figure and text of a row the sheet shows has its column.
        for (int nField = 0; nField < int(ColumnOrder::Fields().size()); ++nField) {
            bool bShown = false;
            for (int nCol = 0; nCol < SheetColumnCount(); ++nCol)
                bShown = bShown || ColumnOrder::FieldOf(SheetColumn(nCol)) == nField;
            QVERIFY2(bShown, qPrintable(QString::number(nField)));
        }
        int nLabels = 0;
        int nCounters = 0;
        for (const CSheetColumn& column : SheetColumns()) {
            QVERIFY(column.title && column.totalsTitle && column.reportSample);
            QVERIFY(column.reportHeading[0] && column.reportHeading[1]);
            QVERIFY(column.nWidth > 0);
            // The kind of text decides which member the cell is read from: plain text needs a text
            // member, the other kinds a figure, and the position needs neither, as it comes from
            // the row's number.
            if (column.text == CSheetColumn::Text::Plain)
                QVERIFY(column.pText);
            else if (column.text != CSheetColumn::Text::Position)
                QVERIFY(column.pFigure);
            nLabels += column.total == CSheetColumn::Total::Label ? 1 : 0;
            nCounters += column.total == CSheetColumn::Total::Counter ? 1 : 0;
        }
        // The totals line has room for one "Spolu" and one separate counter sum, so a second
        // column of either kind would be a mistake in the table.
        QCOMPARE(nLabels, 1);
        QCOMPARE(nCounters, 1);
        // The counter total stands under the column that shows the counter's text.
        for (const CSheetColumn& column : SheetColumns()) {
            if (column.total == CSheetColumn::Total::Counter)
                QCOMPARE(QString::fromUtf8(column.counterText), QStringLiteral("Stav počítadla"));
        }
        QCOMPARE(SheetColumn(Column("Tovar")).total, CSheetColumn::Total::Label);

        // The place, purchase price, norm and the till's columns close the table, the till's
        // last: exported with it, not shown nor printed.
        QCOMPARE(int(SheetColumns().size()), SheetColumnCount() + 4);
        // The columns the sheet shows are numbered without a gap from 0, so one that is exported
        // but not shown can't stand among them.
        for (int nCol = 0; nCol < SheetColumnCount(); ++nCol)
            QVERIFY(!SheetColumn(nCol).bExportOnly);
        const CSheetColumn& till = SheetColumns().back();
        QVERIFY(till.bExportOnly);
        QCOMPARE(QString::fromUtf8(till.title), QStringLiteral("Predané podľa pokladne"));
        QCOMPARE(till.total, CSheetColumn::Total::None);
        CSheetRow row;
        // A new row has no till figure, and the cell is empty instead of 0.
        QCOMPARE(CellText(row, 0, till), QString());
        row.pokladnaKs = 2.5f;
        // The row is made a counter to show that this column keeps its own figure there and
        // doesn't put a label in its place.
        row.bCounter = true;
        QCOMPARE(CellText(row, 0, till), QStringLiteral("2,50"));
        QCOMPARE(QString::fromUtf8(ExportColumns().back().title), QString::fromUtf8(till.title));
    }

    void model()
    {
        CSheetModel sheet;
        // The spies must be connected before the first change, because they record just what is
        // emitted afterwards.
        QSignalSpy resets(&sheet, &QAbstractItemModel::modelReset);
        QSignalSpy changes(&sheet, &QAbstractItemModel::dataChanged);
        sheet.SetCurrency(QStringLiteral("CZK"));
        QCOMPARE(sheet.Currency(), QStringLiteral("CZK"));

        CSheetRow first = Derived(Row(1.5f, 10, 2, 4));
        first.nId = 11;
        CSheetRow counter = Derived(Row(3.2f, 10412, 0, 10598.5f, true));
        counter.nId = 12;
        sheet.SetRows({first, counter});
        // One reset for the whole list; setting the currency before it has raised none.
        QCOMPARE(resets.count(), 1);
        QCOMPARE(sheet.RowCount(), 2);
        QCOMPARE(sheet.rowCount(), 2);
        QCOMPARE(sheet.columnCount(), SheetColumnCount());
        QCOMPARE(sheet.FindRow(12), 1);
        QCOMPARE(sheet.FindRow(99), -1);
        // The model passes the row's counter flag on to the text rules, so the label shows here as
        // it does in cellTexts().
        QCOMPARE(sheet.CellText(1, Column("Príjem ks./l.")), QStringLiteral("Stav počítadla"));
        QCOMPARE(sheet.CellText(1, Column("#")), QStringLiteral("2"));
        QCOMPARE(sheet.data(sheet.index(0, Column("Štart cena"))).toString(), QStringLiteral("15"));
        QCOMPARE(sheet.headerData(Column("Kód EAN"), Qt::Horizontal).toString(),
                 QStringLiteral("Kód EAN"));
        // One past the last row and one past the last column: both give an empty text and touch no
        // row.
        QCOMPARE(sheet.CellText(2, 0), QString()); // outside: empty
        QCOMPARE(sheet.CellText(0, SheetColumnCount()), QString());
        // 12 from the ordinary row and 596.80 from the counter.
        QCOMPARE(sheet.TotalText(Column("Predané cena")), QStringLiteral("608,80"));
        QCOMPARE(sheet.TotalText(Column("Príjem ks./l.")), QStringLiteral("596,80"));
        QCOMPARE(sheet.TotalText(Column("Tovar")), QStringLiteral("Spolu"));

        // An updated row: its texts and the totals follow, as a fresh sum would give them.
        CSheetRow changed = Derived(Row(1.5f, 10, 2, 6));
        // The Id stays 11, so this is the same record with an end of 6 instead of 4.
        changed.nId = 11;
        sheet.UpdateRow(0, changed);
        QCOMPARE(changes.count(), 1);
        // Sold is now 10 + 2 - 6 = 6, worth 9, so the total falls by 3 to 9 + 596.80 = 605.80; the
        // end's value becomes 9 as well.
        QCOMPARE(sheet.CellText(0, Column("Predané cena")), QStringLiteral("9"));
        QCOMPARE(sheet.TotalText(Column("Predané cena")), QStringLiteral("605,80"));
        QCOMPARE(sheet.TotalText(Column("Koniec cena")), QStringLiteral("9"));
        CSheetTotals fresh;
        fresh.Add(changed);
        fresh.Add(counter);
        QCOMPARE(sheet.Totals().Sold(), fresh.Sold());
        sheet.UpdateRow(5, changed); // no such row: nothing
        // The count is still 1: an update outside the sheet must not announce a change, as views
        // would then ask for a row that isn't there.
        QCOMPARE(changes.count(), 1);

        sheet.Clear();
        QCOMPARE(sheet.RowCount(), 0);
        // Clearing takes the totals back to those of an empty sheet, "0" and not an empty text.
        QCOMPARE(sheet.TotalText(Column("Predané cena")), QStringLiteral("0"));
    }
};

SKLADOVKA_TEST_GUILESS_MAIN(TestSheetRules)
#include "tst_sheetrules.moc"
