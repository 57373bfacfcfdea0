// Units and the till's portions: portions typed with a decimal comma, the sales of a till
// counted in the goods' unit, the portion a till's line names turned into that unit.
#include "sheet/units.h"

#include <cmath>
#include <QTest>

#include "common/testmain.h"
#include "sheet/figures.h"

// Table-driven checks of how portions and units are read, multiplied and shown. Qt Test finds the
// private slots by name and runs each test once per row of the slot with the same name plus _data,
// so the two must be renamed together. A row passes its values to the test through named columns,
// fetched with QFETCH. Rows that expect a refusal carry a dummy value, and the test stops or skips
// the comparison before using it.
class CTestUnits : public QObject
{
    Q_OBJECT

private slots:
    void readPortion_data();
    void readPortion();
    void readUnit_data();
    void readUnit();
    void portionsSold_data();
    void portionsSold();
    void namedPortion_data();
    void namedPortion();
};

void CTestUnits::readPortion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bRead");
    // Each value streamed into a row must have exactly its column's type, hence the f suffix on
    // the portions; a plain 0.04 would be a double and Qt Test would abort.
    QTest::addColumn<float>("portion");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("unit"); // the goods'
    QTest::newRow("4 cl of a litre")
        << QStringLiteral("4 cl") << true << 0.04f << QStringLiteral("0,04") << QStringLiteral("l");
    // The blank before the measure is optional, and grams become the goods' kilograms: 7 / 1000 =
    // 0.007.
    QTest::newRow("7 g of a kilogram") << QStringLiteral("7g") << true << 0.007f
                                       << QStringLiteral("0,007") << QStringLiteral("kg");
    // The result can exceed the typed number when the goods' unit is smaller: 0,5 l is 5 dl.
    QTest::newRow("0,5 l of a decilitre")
        << QStringLiteral("0,5 l") << true << 5.0f << QStringLiteral("5") << QStringLiteral("dl");
    // Pieces have no volume to convert into, so the text is refused rather than read as a bare 4.
    QTest::newRow("4 cl of pieces")
        << QStringLiteral("4 cl") << false << 0.0f << QString() << QStringLiteral("ks");
    QTest::newRow("4 cl of a kilogram")
        << QStringLiteral("4 cl") << false << 0.0f << QString() << QStringLiteral("kg");
    // From here on no goods' unit is given, and a bare number is taken as it stands.
    QTest::newRow("a shot of a litre")
        << QStringLiteral("0,04") << true << 0.04f << QStringLiteral("0,04") << QString();
    QTest::newRow("espresso of a kilogram")
        << QStringLiteral("0,007") << true << 0.007f << QStringLiteral("0,007") << QString();
    QTest::newRow("a point read as well")
        << QStringLiteral(" 0.5 ") << true << 0.5f << QStringLiteral("0,5") << QString();
    QTest::newRow("whole units") << QStringLiteral("2") << true << 2.0f << QStringLiteral("2")
                                 << QString();
    // Empty text is a successful reading that yields EMPTY_FIGURE, unlike the refusals below,
    // which yield no value at all.
    QTest::newRow("empty: a whole unit")
        << QString() << true << EMPTY_FIGURE << QString() << QString();
    QTest::newRow("blank: a whole unit")
        << QStringLiteral("  ") << true << EMPTY_FIGURE << QString() << QString();
    QTest::newRow("zero") << QStringLiteral("0") << false << 0.0f << QString() << QString();
    QTest::newRow("negative") << QStringLiteral("-0,04") << false << 0.0f << QString() << QString();
    // Positive and well formed, yet refused, so a typed figure cannot be mistaken for the marker.
    QTest::newRow("the marker's value")
        << QStringLiteral("0,001") << false << 0.0f << QString() << QString();
    QTest::newRow("two commas") << QStringLiteral("0,0,4") << false << 0.0f << QString()
                                << QString();
    QTest::newRow("words") << QStringLiteral("štyri cl") << false << 0.0f << QString() << QString();
}

void CTestUnits::readPortion()
{
    QFETCH(QString, text);
    QFETCH(bool, bRead);
    QFETCH(float, portion);
    QFETCH(QString, shown);
    QFETCH(QString, unit);
    const std::optional<float> read = ReadPortionText(text, unit);
    QCOMPARE(read.has_value(), bRead);
    // A refusal is fully checked by now, and there is no value to dereference.
    if (!bRead)
        return;
    QCOMPARE(*read, portion);
    // Shown in the field as typed, and read back from there as the same figure.
    QCOMPARE(PortionText(*read), shown);
    // No unit is passed because the figure is already in the goods' unit: "4 cl" of a litre gives
    // 0.04, shown as "0,04", which must read as 0.04 again. Comparing the optionals is exact,
    // unlike the fuzzy float comparison above.
    QCOMPARE(ReadPortionText(PortionText(*read)), read);
}

void CTestUnits::readUnit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bRead");
    QTest::addColumn<QString>("unit");
    QTest::newRow("pieces") << QStringLiteral("ks") << true << QStringLiteral("ks");
    QTest::newRow("bottle, blanks around")
        << QStringLiteral("  fľ. ") << true << QStringLiteral("fľ.");
    // The longest text accepted; the blank inside counts, and í counts as one character.
    QTest::newRow("ten characters")
        << QStringLiteral("balík 10ks") << true << QStringLiteral("balík 10ks");
    QTest::newRow("eleven characters") << QStringLiteral("balíky 10ks") << false << QString();
    // No unit is a valid answer: an empty string comes back, not a missing value.
    QTest::newRow("empty") << QString() << true << QString();
}

void CTestUnits::readUnit()
{
    QFETCH(QString, text);
    QFETCH(bool, bRead);
    QFETCH(QString, unit);
    const std::optional<QString> read = ReadUnitText(text);
    QCOMPARE(read.has_value(), bRead);
    if (bRead)
        QCOMPARE(*read, unit);
}

void CTestUnits::portionsSold_data()
{
    QTest::addColumn<float>("sold");
    QTest::addColumn<float>("portion");
    QTest::addColumn<double>("expected");
    QTest::newRow("12 shots of 4 cl") << 12.0f << 0.04f << 0.48;
    QTest::newRow("150 espressos of 7 g") << 150.0f << 0.007f << 1.05;
    // EMPTY_FIGURE must not be multiplied in; 7 sold stay 7.
    QTest::newRow("no portion: whole units") << 7.0f << EMPTY_FIGURE << 7.0;
    QTest::newRow("returns count back") << -2.0f << 0.5f << -1.0;
    QTest::newRow("nothing sold") << 0.0f << 0.04f << 0.0;
}

void CTestUnits::portionsSold()
{
    QFETCH(float, sold);
    QFETCH(float, portion);
    QFETCH(double, expected);
    const float result = PortionsSold(sold, portion);
    // The tolerance is absolute because one row expects 0, where a relative one would shrink to
    // nothing. It still leaves room for float rounding in results such as 150 * 0.007 = 1.05.
    QVERIFY2(std::fabs(double(result) - expected) < 1e-6, qPrintable(QString::number(result)));
    // Shown to the cent as the sheet shows quantities.
    QCOMPARE(FormatFigure(double(result)), FormatFigure(expected));
}

void CTestUnits::namedPortion_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("goodsName");
    QTest::addColumn<QString>("goodsUnit");
    QTest::addColumn<QString>("name");   // the name before the portion; empty: none named
    QTest::addColumn<double>("portion"); // of the goods' unit; 0: cannot be turned into it
    QTest::newRow("4 cl of a litre")
        << QStringLiteral("Borovička 4 cl") << QStringLiteral("Borovička Juniperus 0,7 l")
        << QStringLiteral("l") << QStringLiteral("Borovička") << 0.04;
    // The unit is a bottle, so its content comes from the goods' name: 0.04 l / 0.7 l is about
    // 0.057 of a bottle.
    QTest::newRow("4 cl of a 0,7 l bottle")
        << QStringLiteral("Borovička 4 cl") << QStringLiteral("Borovička Juniperus 0,7 l")
        << QStringLiteral("fľ.") << QStringLiteral("Borovička") << 0.04 / 0.7;
    QTest::newRow("7 g of a kilogram, no blank")
        << QStringLiteral("Káva espresso 7g") << QStringLiteral("Káva zrnková")
        << QStringLiteral("kg") << QStringLiteral("Káva espresso") << 0.007;
    QTest::newRow("0,1 l of wine in decilitres")
        << QStringLiteral("Víno biele 0,1 l") << QStringLiteral("Víno biele")
        << QStringLiteral("dl") << QStringLiteral("Víno biele") << 1.0;
    // The 50 l in the goods' name plays no part, as the unit is already a litre: 2 dcl is 0.2 l.
    QTest::newRow("2 dcl, capitals, closing point")
        << QStringLiteral("Kofola 2 DCL.") << QStringLiteral("Kofola 50 l") << QStringLiteral("l")
        << QStringLiteral("Kofola") << 0.2;
    // The portion is still split off the line's name; only turning it into the goods' unit fails.
    QTest::newRow("a volume of goods counted by weight")
        << QStringLiteral("Borovička 4 cl") << QStringLiteral("Borovička") << QStringLiteral("kg")
        << QStringLiteral("Borovička") << 0.0;
    QTest::newRow("pieces whose name gives no content")
        << QStringLiteral("Borovička 4 cl") << QStringLiteral("Borovička") << QStringLiteral("ks")
        << QStringLiteral("Borovička") << 0.0;
    QTest::newRow("a number that is no measure")
        << QStringLiteral("Pivo 12") << QStringLiteral("Pivo 12") << QStringLiteral("l")
        << QString() << 0.0;
    QTest::newRow("a measure alone") << QStringLiteral("4 cl") << QStringLiteral("Rum")
                                     << QStringLiteral("l") << QString() << 0.0;
    // The number must stand apart from the word before it, though its measure may be glued on, as
    // in 7g above.
    QTest::newRow("glued to a word") << QStringLiteral("Rum4cl") << QStringLiteral("Rum")
                                     << QStringLiteral("l") << QString() << 0.0;
}

void CTestUnits::namedPortion()
{
    QFETCH(QString, line);
    QFETCH(QString, goodsName);
    QFETCH(QString, goodsUnit);
    QFETCH(QString, name);
    QFETCH(double, portion);
    const std::optional<CNamedPortion> named = NamedPortion(line);
    // An empty expected name stands for a line in which no portion is found.
    QCOMPARE(named.has_value(), !name.isEmpty());
    if (!named)
        return;
    QCOMPARE(named->strName, name);
    CSheetRow goods;
    goods.strNazov = goodsName;
    goods.strJednotka = goodsUnit;
    const std::optional<float> result = PortionOfGoods(named->measure, goods);
    // An expected 0 means no value is returned, not a portion of zero.
    QCOMPARE(result.has_value(), portion > 0);
    // Here the tolerance is relative, since portions can be as small as 0.007, where it comes to
    // 7e-9.
    if (result)
        QVERIFY2(std::fabs(double(*result) - portion) < 1e-6 * portion,
                 qPrintable(QString::number(double(*result), 'g', 9)));
}

// The class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// below it.
SKLADOVKA_TEST_GUILESS_MAIN(CTestUnits)
#include "tst_units.moc"
