// The figure rules: texts, rounding to cents and by currency, reading of entry texts.
#include "sheet/figures.h"

#include <QLocale>
#include <QTest>

#include <clocale>
#include <cmath>
#include <cstring>

#include "common/testmain.h"

// Checks how figures are rounded, turned into text and read back from typed text, under a Slovak
// locale that is set before the tests run. Table-driven tests take their values and expected
// results from a data function that fills the rows first. The sweeping tests walk long ranges of
// cents or thousandths and compare the rounding with its own input, with reference steps kept in
// this source, or between the float and double overloads. From 65,536 up the spacing of floats
// comes close to a cent and then exceeds it, so the large-value tests compare floats exactly and
// also check the resulting texts.
class CTestFigures : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase runs before the others, and a slot ending in
    // _data fills the table for the slot without that ending. Rename such a pair together, or the
    // test loses its rows.
    void initTestCase();
    void formatFigure_data();
    void formatFigure();
    void formatFigureIgnoresCLocale();
    void roundCents_data();
    void roundCents();
    void roundCentsDouble_data();
    void roundCentsDouble();
    void roundMoney_data();
    void roundMoney();
    void parseFigureText_data();
    void parseFigureText();
    void refusedText_data();
    void refusedText();
    void figureEntryText();
    void roundCentsLarge_data();
    void roundCentsLarge();
    void wholeCentsStayAbove65536();
    void noChangeBelow65536();
    void oneRowTotalIsItsCell();
    void moneyText_data();
    void moneyText();
    void entryFigureKeepsUntouched();
};

namespace {

// The rounding to cents as every figure had it before: each step in single precision.
float OldRoundCents(float value)
{
    // From 2^23 = 8388608 up a float has no fraction, so there are no cents to round. Leaving
    // early also keeps the multiplication below from overflowing, as 3.4e38 * 1000 does not fit a
    // float.
    if (!std::isfinite(value) || std::fabs(value) >= 8388608.0f)
        return value;
    // Works in thousandths: adding 5 away from zero and cutting the last digit rounds half a cent
    // up. 2.345 gives 2345, 2350, 235 and 2.35, while 2.344 gives 2349, 234.9, 234 and 2.34. Each
    // result is stored as a float on purpose; wider intermediates would change the reference that
    // noChangeBelow65536 compares against.
    float t = value * 1000.0f;
    t = value < 0.0f ? t - 5.0f : t + 5.0f;
    t = t / 10.0f;
    t = std::trunc(t);
    return t / 100.0f;
}

// Reference for currencies rounded to half units. It works on the magnitude, so both signs round
// alike: -12.3 becomes 12.3, its fraction 0.3 selects 12.5, and the sign is put back to give
// -12.5.
float OldHalfUnits(float value)
{
    const bool bNegative = value < 0.0f;
    const float magnitude = bNegative ? -value : value;
    const float whole = std::trunc(magnitude);
    const float fraction = magnitude - whole;
    float result = whole + 1.0f;
    // The limits are single-precision constants, and their sides matter: a fraction equal to 0.2f
    // goes down, one equal to 0.8f falls through to the next whole unit. Comparing with the double
    // 0.2 or 0.8 would move these edges.
    if (fraction <= 0.2f)
        result = whole;
    else if (fraction < 0.8f)
        result = whole + 0.5f;
    return bNegative ? -result : result;
}

// Floats compared exactly (QCOMPARE on floats allows a relative 1e-5).
bool Same(float a, float b)
{
    // The second test accepts zeros of opposite sign, which differ in their bits: rounding -0.2f
    // to half units gives -0.0 where a table expects 0.0.
    return std::memcmp(&a, &b, sizeof a) == 0 || (a == 0.0f && b == 0.0f);
}

} // namespace

void CTestFigures::initTestCase()
{
    // Sets Qt's default locale; the C library's locale is separate and is set further down.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    // The program runs with the C library's numeric locale taken from the environment; a locale
    // with a decimal comma must not change the texts or the reading of figures.
    std::setlocale(LC_ALL, "");
    // Must follow the LC_ALL call, which would otherwise overwrite the numeric category again. If
    // the system does not have this locale, setlocale changes nothing and the numeric locale from
    // the environment stays in force.
    std::setlocale(LC_NUMERIC, "sk_SK.UTF-8");
}

// Rows for FormatFigure. The value column is double, so a row can hold a decimal such as 2.675 or,
// through a cast, the exact value of a float such as 0.1f.
void CTestFigures::formatFigure_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");

    // The format applies to values without a fraction: 12 with the price format gives "12,-". A
    // value with a fraction gets two decimals and no suffix, so 12.5 gives "12,50" with either
    // format.
    const QString whole = QStringLiteral("%.0f");
    const QString price = QStringLiteral("%.0f,-");
    // 1.125 is exact in binary and so a true tie. Rounding half to even would give 1,12; the rule
    // here goes away from zero.
    QTest::newRow("half cent rounds up (exact 1.125)") << 1.125 << whole << "1,13";
    QTest::newRow("negative half keeps its cents") << -2.5 << whole << "-2,50";
    QTest::newRow("negative tie away from zero") << -1.125 << whole << "-1,13";
    QTest::newRow("-37.50") << -37.5 << whole << "-37,50";
    QTest::newRow("-24 whole") << -24.0 << whole << "-24";
    QTest::newRow("-0.05") << double(-0.05f) << whole << "-0,05";
    QTest::newRow("-24 price") << -24.0 << price << "-24,-";
    QTest::newRow("-24.5 price") << -24.5 << price << "-24,50";
    // A value that rounds to zero is written as a plain zero, without decimals and without a minus
    // sign, so -0.004 does not become "-0" or "0,00".
    QTest::newRow("positive rounding to zero") << 0.004 << whole << "0";
    QTest::newRow("negative rounding to zero") << -0.004 << whole << "0";
    QTest::newRow("price rounding to zero") << -0.004 << price << "0,-";
    QTest::newRow("negative carry") << -9.996 << whole << "-10,00";
    QTest::newRow("positive half whole-format") << 2.5 << whole << "2,50";
    QTest::newRow("whole price") << 12.0 << price << "12,-";
    QTest::newRow("price with fraction") << 12.5 << price << "12,50";
    QTest::newRow("zero price") << 0.0 << price << "0,-";
    QTest::newRow("whole quantity") << 3.0 << whole << "3";
    QTest::newRow("fraction below one") << 0.75 << whole << "0,75";
    QTest::newRow("half quantity") << 0.5 << whole << "0,50";
    QTest::newRow("negative keeps decimals") << -12.5 << whole << "-12,50";
    QTest::newRow("negative quarter") << -12.25 << whole << "-12,25";
    QTest::newRow("negative below one") << -0.4 << whole << "-0,40";
    QTest::newRow("negative zero") << -0.0 << whole << "0";
    QTest::newRow("zero") << 0.0 << whole << "0";
    QTest::newRow("0.125 exact tie") << 0.125 << whole << "0,13";
    QTest::newRow("2.675 is below the tie") << 2.675 << whole << "2,67"; // 2.67499999...
    QTest::newRow("float 0.1") << double(0.1f) << whole << "0,10";
    // FormatFigure treats the empty marker as an ordinary small number. Showing it as an empty
    // text is left to FigureEntryText.
    QTest::newRow("marker as a number rounds to zero") << double(EMPTY_FIGURE) << whole << "0";
    QTest::newRow("carry into whole") << 9.995 << whole << "9,99"; // 9.99499999...
    // The value's own fraction, not the rounded result, decides on the decimals: 9.996 rounds to
    // ten and is still written "10,00", while 10 itself would be "10".
    QTest::newRow("carry exact") << 9.996 << whole << "10,00";
    QTest::newRow("carry to new digit") << 99.999 << whole << "100,00";
    // Three thousand million does not fit a 32-bit integer, so this row and the larger ones fail
    // if the whole part passes through one. They also require plain digits, without an exponent.
    QTest::newRow("3e9") << 3e9 << whole << "3000000000";
    QTest::newRow("-3e9") << -3e9 << whole << "-3000000000";
    QTest::newRow("3e9 price") << 3e9 << price << "3000000000,-";
    QTest::newRow("3e9 and a half") << 3e9 + 0.5 << whole << "3000000000,50";
    QTest::newRow("1e20") << 1e20 << whole << "100000000000000000000";
    QTest::newRow("largest float")
        << double(3.4028234663852886e38f) << whole << "340282346638528859811704183484516925440";
    QTest::newRow("float 12.2 money") << double(12.2f) << whole << "12,20";
}

void CTestFigures::formatFigure()
{
    QFETCH(double, value);
    QFETCH(QString, format);
    QFETCH(QString, expected);
    // The temporary byte array from toLatin1 lives until the comparison ends, so the pointer stays
    // valid while FormatFigure reads it. Storing only the pointer in a variable first would leave
    // it dangling.
    QCOMPARE(FormatFigure(value, format.toLatin1().constData()), expected);
}

void CTestFigures::formatFigureIgnoresCLocale()
{
    // Whatever the C locale's point is, the text has exactly one decimal comma.
    const QString strText = FormatFigure(1234.5, "%.0f");
    QCOMPARE(strText, QStringLiteral("1234,50"));
    // 1e300 has 301 digits before the decimal point, so this size means that nothing was cut off
    // and no separators or decimals were added.
    QCOMPARE(FormatFigure(1e300, "%.0f").size(), 301);
}

void CTestFigures::roundCents_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("expected");
    QTest::newRow("2.345 up") << 2.345f << 2.35f;
    QTest::newRow("-2.345 away from zero") << -2.345f << -2.35f;
    QTest::newRow("12.345") << 12.345f << 12.35f;
    QTest::newRow("below half") << 2.344f << 2.34f;
    QTest::newRow("whole") << 7.0f << 7.0f;
    QTest::newRow("zero") << 0.0f << 0.0f;
    // The marker is 0.001f, a tenth of a cent: 1 + 5 = 6 thousandths, cut to 0 cents. Empty cells
    // therefore add nothing once rounded.
    QTest::newRow("marker") << EMPTY_FIGURE << 0.0f;
    QTest::newRow("half cent") << 0.005f << 0.01f;
    QTest::newRow("negative half cent") << -0.005f << -0.01f;
    QTest::newRow("24.5") << 24.5f << 24.5f;
    QTest::newRow("large value stays") << 3e9f << 3e9f;
    QTest::newRow("largest float stays finite") << 3.4e38f << 3.4e38f;
    QTest::newRow("-3e9") << -3e9f << -3e9f;
}

void CTestFigures::roundCents()
{
    QFETCH(float, value);
    QFETCH(float, expected);
    // QCOMPARE's relative tolerance of 1e-5 is about 0.00002 at 2.35, far below the cent being
    // tested.
    QCOMPARE(RoundCents(value), expected);
}

void CTestFigures::roundCentsDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("2.345") << 2.345 << 2.35;
    QTest::newRow("-2.345") << -2.345 << -2.35;
    // Needs the double overload: near 123 million floats are 8 apart and could not hold the cents.
    QTest::newRow("sum of many rows") << 123456789.125 << 123456789.13;
    QTest::newRow("3e9 and cents") << 3e9 + 0.004 << 3e9;
    QTest::newRow("1e20 stays") << 1e20 << 1e20;
    QTest::newRow("1e300 stays finite") << 1e300 << 1e300;
}

void CTestFigures::roundCentsDouble()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(RoundCents(value), expected);
}

void CTestFigures::roundMoney_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<float>("expected");
    const QString skk = QStringLiteral("SKK");
    const QString eur = QStringLiteral("EUR");
    // SKK rows follow the half-unit rule: fractions up to 0.2 go down, from 0.8 up, and those
    // between become .5. The EUR rows round to cents instead.
    QTest::newRow("SKK 12.2 down") << 12.2f << skk << 12.0f;
    QTest::newRow("SKK 12.21 half") << 12.21f << skk << 12.5f;
    QTest::newRow("SKK 12.79 half") << 12.79f << skk << 12.5f;
    QTest::newRow("SKK 12.8 up") << 12.8f << skk << 13.0f;
    QTest::newRow("SKK -12.3 on magnitude") << -12.3f << skk << -12.5f;
    QTest::newRow("SKK 9.8 up") << 9.8f << skk << 10.0f;
    QTest::newRow("SKK 14.7 half") << 14.7f << skk << 14.5f;
    QTest::newRow("SKK 24.5") << 24.5f << skk << 24.5f;
    QTest::newRow("SKK whole") << 125.0f << skk << 125.0f;
    QTest::newRow("CZK as SKK") << 12.8f << QStringLiteral("CZK") << 13.0f;
    // The code is compared case-sensitively. "eur" falls under the half-unit rule, as the empty
    // code in the next row does, so 12.345 becomes 12.5 and not 12.35.
    QTest::newRow("lower-case eur is not EUR") << 12.345f << QStringLiteral("eur") << 12.5f;
    QTest::newRow("empty code half units") << 0.3f << QString() << 0.5f;
    QTest::newRow("EUR 12.345") << 12.345f << eur << 12.35f;
    QTest::newRow("EUR -2.345") << -2.345f << eur << -2.35f;
    QTest::newRow("EUR 9.8") << 9.8f << eur << 9.8f;
    QTest::newRow("EUR 14.7") << 14.7f << eur << 14.7f;
    QTest::newRow("SKK 3e9") << 3e9f << skk << 3e9f;
    // The fraction exactly equal to the single-precision 0.2 goes down, just above it to .5;
    // exactly 0.8 goes up, just below it to .5.
    QTest::newRow("SKK fraction exactly 0.2f") << 0.2f << skk << 0.0f;
    QTest::newRow("SKK just above 0.2f") << std::nextafter(0.2f, 1.0f) << skk << 0.5f;
    QTest::newRow("SKK fraction exactly 0.8f") << 0.8f << skk << 1.0f;
    QTest::newRow("SKK just below 0.8f") << std::nextafter(0.8f, 0.0f) << skk << 0.5f;
    // The limits hold on the magnitude for negative values too: -0.2f goes to zero and -0.8f to
    // -1.
    QTest::newRow("SKK -0.2f") << -0.2f << skk << 0.0f;
    QTest::newRow("SKK -0.8f") << -0.8f << skk << -1.0f;
    QTest::newRow("CZK fraction exactly 0.8f") << 0.8f << QStringLiteral("CZK") << 1.0f;
}

void CTestFigures::roundMoney()
{
    QFETCH(float, value);
    QFETCH(QString, currency);
    QFETCH(float, expected);
    QCOMPARE(RoundMoney(value, currency), expected);
}

void CTestFigures::parseFigureText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("commaIsPoint");
    QTest::addColumn<float>("expected");
    // An empty text is a valid entry and means an empty cell. A text of one blank is refused
    // instead, see refusedText_data.
    QTest::newRow("empty is the marker") << "" << false << EMPTY_FIGURE;
    QTest::newRow("empty with comma") << "" << true << EMPTY_FIGURE;
    QTest::newRow("whole") << "12" << false << 12.0f;
    QTest::newRow("point") << "1.5" << false << 1.5f;
    QTest::newRow("unit after") << "12 ks" << false << 12.0f;
    QTest::newRow("comma as point") << "1,5" << true << 1.5f;
    QTest::newRow("2,50 with the comma rule") << "2,50" << true << 2.5f;
    QTest::newRow("12,5 when editing") << "12,5" << true << 12.5f;
    QTest::newRow("leading blanks") << " \t 7" << false << 7.0f;
    QTest::newRow("plus sign") << "+3" << false << 3.0f;
    QTest::newRow("minus sign") << "-2.25" << false << -2.25f;
    QTest::newRow("no leading digit") << ".5" << false << 0.5f;
    QTest::newRow("minus point") << "-.5" << false << -0.5f;
    QTest::newRow("trailing point") << "5." << false << 5.0f;
    QTest::newRow("exponent") << "1e3" << false << 1000.0f;
    QTest::newRow("negative exponent") << "25E-1" << false << 2.5f;
    QTest::newRow("zero") << "0" << false << 0.0f;
    // A typed 0.001 cannot be told apart from an empty entry, because both give the same float.
    QTest::newRow("0.001 typed is the marker value") << "0.001" << false << EMPTY_FIGURE;
    QTest::newRow("rounded to single") << "0.1" << false << 0.1f;
    QTest::newRow("largest float") << "3.4028234e38" << false << 3.4028234e38f;
    // Values too small for a float read as zero, while values too large are refused. The next
    // row's exponent does not fit a 32-bit integer and must still end as zero.
    QTest::newRow("tiny reads as zero") << "1e-50" << false << 0.0f;
    QTest::newRow("huge negative exponent") << "1e-99999999999" << false << 0.0f;
    QTest::newRow("3e9") << "3000000000" << false << 3e9f;
    // Thousands grouped by blanks read as one number.
    QTest::newRow("1 000") << "1 000" << true << 1000.0f;
    QTest::newRow("meter reading 10 598,50") << "10 598,50" << true << 10598.5f;
    QTest::newRow("-1 250") << "-1 250" << true << -1250.0f;
    QTest::newRow("no-break space") << QStringLiteral("1\u00A0000") << true << 1000.0f;
    QTest::newRow("narrow no-break space") << QStringLiteral("2\u202F500,5") << true << 2500.5f;
    QTest::newRow("millions") << "1 234 567" << true << 1234567.0f;
    QTest::newRow("groups and a unit") << "1 000 ks" << true << 1000.0f;
    // A unit word or a currency sign after the number keeps today's reading.
    QTest::newRow("12 ks") << "12 ks" << true << 12.0f;
    // One dot may close a unit word, as in an abbreviation; two dots are refused.
    QTest::newRow("3ks.") << "3ks." << true << 3.0f;
    QTest::newRow("2,50 €") << QStringLiteral("2,50 €") << true << 2.5f;
    QTest::newRow("2,50€") << QStringLiteral("2,50€") << true << 2.5f;
    QTest::newRow("0,5 l") << "0,5 l" << true << 0.5f;
    QTest::newRow("12 EUR") << "12 EUR" << true << 12.0f;
    QTest::newRow("Slovak unit word") << QStringLiteral("5 Kč") << true << 5.0f;
    QTest::newRow("trailing blanks") << "12 ks  " << true << 12.0f;
    // The blank decides: directly after the digits an e starts an exponent and needs digits of its
    // own, so "1e" is refused, while "2 e" is 2 with a unit.
    QTest::newRow("a lone e after a blank is a unit") << "2 e" << true << 2.0f;
    QTest::newRow("exponent then unit") << "1e3 ks" << true << 1000.0f;
}

void CTestFigures::parseFigureText()
{
    QFETCH(QString, text);
    QFETCH(bool, commaIsPoint);
    QFETCH(float, expected);
    const std::optional<float> value = ParseFigureText(text, commaIsPoint);
    // Must stay before the dereference: on failure QVERIFY returns from the test, so an empty
    // optional is not read.
    QVERIFY(value.has_value());
    QCOMPARE(*value, expected);
    QCOMPARE(ReadFigureText(text, commaIsPoint), expected);
}

void CTestFigures::refusedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("commaIsPoint");
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("one blank") << " " << false;
    QTest::newRow("sign only") << "-" << false;
    QTest::newRow("point only") << "." << false;
    QTest::newRow("comma only as point") << "," << true;
    QTest::newRow("comma without point rule") << ",5" << false;
    // Without the comma rule the text is refused as a whole, rather than read as 1 with the rest
    // dropped.
    QTest::newRow("comma after the number without point rule") << "1,5" << false;
    // Anything after the number but a unit is refused: it would store another number.
    QTest::newRow("2,5,3") << "2,5,3" << true;
    QTest::newRow("1.2.3") << "1.2.3" << false;
    // C's strtod would read this as hexadecimal 16, and it also accepts the inf and nan texts
    // further down. The figure rules refuse them all.
    QTest::newRow("0x10") << "0x10" << true;
    QTest::newRow("1e") << "1e" << true;
    QTest::newRow("3E.") << "3E." << true;
    QTest::newRow("3e+x") << "3e+x" << false;
    QTest::newRow("12 3") << "12 3" << true;
    QTest::newRow("5/2") << "5/2" << true;
    QTest::newRow("group of two") << "1 00" << true;
    QTest::newRow("group of four") << "1 0000" << true;
    QTest::newRow("lead of four") << "1234 567" << true;
    QTest::newRow("two blanks between groups") << "1  000" << true;
    QTest::newRow("two unit words") << "12 ks l" << true;
    QTest::newRow("unit word and a sign") << QStringLiteral("12 ks €") << true;
    QTest::newRow("two dots") << "12 ks.." << true;
    QTest::newRow("trailing minus") << "12-" << true;
    QTest::newRow("percent") << "12 %" << true;
    QTest::newRow("number after the unit") << "12ks 3" << true;
    QTest::newRow("blank inside the sign") << "- 5" << true;
    QTest::newRow("too large") << "1e39" << false;
    QTest::newRow("too large negative") << "-1e39" << false;
    QTest::newRow("huge exponent") << "1e99999999999" << false;
    // Fifty nines are about 1e50, beyond the largest float of about 3.4e38, so a text of plain
    // digits can be out of range too.
    QTest::newRow("long digits") << QString(50, QLatin1Char('9')) << false;
    QTest::newRow("inf") << "inf" << false;
    QTest::newRow("infinity") << "-infinity" << false;
    QTest::newRow("nan") << "nan" << false;
    QTest::newRow("unit first") << "ks 12" << false;
}

void CTestFigures::refusedText()
{
    QFETCH(QString, text);
    QFETCH(bool, commaIsPoint);
    QVERIFY(!ParseFigureText(text, commaIsPoint).has_value());
    // A caller that does not check gets the marker, never an infinity.
    QCOMPARE(ReadFigureText(text, commaIsPoint), EMPTY_FIGURE);
}

void CTestFigures::figureEntryText()
{
    QCOMPARE(FigureEntryText(EMPTY_FIGURE), QString());
    QCOMPARE(FigureEntryText(12.0f), QStringLiteral("12"));
    QCOMPARE(FigureEntryText(12.5f), QStringLiteral("12,50"));
    QCOMPARE(FigureEntryText(-1.5f), QStringLiteral("-1,50"));
    // The text of a figure reads back as the same figure.
    for (float value : {2.45f, 0.5f, 1234.75f, -37.5f, -0.05f, 10598.5f}) {
        // The comma rule must be on, since the texts carry a decimal comma. The round trip holds
        // for values with at most two decimals; 2.125 would show as "2,13" and read back as 2.13,
        // which is the case EntryFigure handles.
        QCOMPARE(ReadFigureText(FigureEntryText(value), true), value);
    }
}

void CTestFigures::roundCentsLarge_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<float>("expected");
    QTest::addColumn<QString>("text"); // FormatFigure of the result
    const QString eur = QStringLiteral("EUR");
    const QString skk = QStringLiteral("SKK");
    // Around the boundary the old steps are still right and stay.
    QTest::newRow("65535.99") << 65535.99f << eur << 65535.99f << "65535,99";
    QTest::newRow("65535.995 up") << 65535.995f << eur << 65536.0f << "65536";
    QTest::newRow("65536") << 65536.0f << eur << 65536.0f << "65536";
    QTest::newRow("65536.01") << 65536.01f << eur << 65536.01f << "65536,01";
    QTest::newRow("67108") << 67108.0f << eur << 67108.0f << "67108";
    // From 67,109 up the old steps added a cent.
    QTest::newRow("67109") << 67109.0f << eur << 67109.0f << "67109";
    QTest::newRow("1000 x 100") << 1000.0f * 100.0f << eur << 100000.0f << "100000";
    QTest::newRow("-100000") << -100000.0f << eur << -100000.0f << "-100000";
    QTest::newRow("100000.01") << 100000.01f << eur << 100000.01f << "100000,01";
    QTest::newRow("100000.003 down") << 100000.003f << eur << 100000.0f << "100000";
    QTest::newRow("100000.016 (shortest 100000.016) up")
        << 100000.015625f << eur << 100000.02f << "100000,02";
    QTest::newRow("100000.005 up") << 100000.005f << eur << 100000.01f << "100000,01";
    // This float is really 70000.0546875, below half a cent. The expected result follows its
    // shortest decimal, 70000.055, and so goes up to 70000.06.
    QTest::newRow("70000.055 half cent up") << 70000.055f << eur << 70000.06f << "70000,06";
    QTest::newRow("-70000.055 away from zero") << -70000.055f << eur << -70000.06f << "-70000,06";
    QTest::newRow("999999.99 is held as 1000000") << 999999.99f << eur << 1000000.0f << "1000000";
    QTest::newRow("999999.94") << 999999.94f << eur << 999999.94f << "999999,94";
    QTest::newRow("8388607.5") << 8388607.5f << eur << 8388607.5f << "8388607,50";
    QTest::newRow("2^23 stays") << 8388608.0f << eur << 8388608.0f << "8388608";
    // The half units on the decimal fraction: 100000.2 is held as 100000.203125.
    QTest::newRow("SKK 65535.2 down") << 65535.2f << skk << 65535.0f << "65535";
    QTest::newRow("SKK 100000.2 down") << 100000.2f << skk << 100000.0f << "100000";
    QTest::newRow("SKK 100000.21 half") << 100000.21f << skk << 100000.5f << "100000,50";
    // Held as 100000.796875, just under 0.8, so judging the binary fraction would give .5. The
    // decimal 100000.8 is what counts.
    QTest::newRow("SKK 100000.8 up") << 100000.8f << skk << 100001.0f << "100001";
    QTest::newRow("SKK 100000.79 half") << 100000.79f << skk << 100000.5f << "100000,50";
    QTest::newRow("SKK 199999.9 carries") << 199999.9f << skk << 200000.0f << "200000";
    QTest::newRow("SKK -100000.8 on magnitude") << -100000.8f << skk << -100001.0f << "-100001";
    QTest::newRow("CZK 100000.2") << 100000.2f << QStringLiteral("CZK") << 100000.0f << "100000";
    QTest::newRow("SKK 3e9") << 3e9f << skk << 3e9f << "3000000000";
}

void CTestFigures::roundCentsLarge()
{
    QFETCH(float, value);
    QFETCH(QString, currency);
    QFETCH(float, expected);
    QFETCH(QString, text);
    const float result = RoundMoney(value, currency);
    // An exact comparison is needed here: QCOMPARE's 1e-5 would allow a difference of a whole unit
    // at 100000.
    QVERIFY2(Same(result, expected), qPrintable(QString::number(double(result), 'f', 10)));
    QCOMPARE(FormatFigure(double(result)), text);
    if (currency == QLatin1String("EUR"))
        QVERIFY(Same(RoundCents(value), expected));
}

void CTestFigures::wholeCentsStayAbove65536()
{
    // A value that is already whole cents stays the same float, in every currency rule.
    const auto check = [](qint64 nCents) {
        const float value = float(double(nCents) / 100.0);
        for (float v : {value, -value}) {
            if (!Same(RoundCents(v), v))
                return false;
            // Multiples of 50 cents are already whole or half units, so the SKK rule must leave
            // them alone. 65536.50 stays, whereas 65536.25 would rightly become 65536.50 and is
            // not checked.
            const bool bHalfUnits = nCents % 50 == 0;
            if (bHalfUnits && !Same(RoundMoney(v, QStringLiteral("SKK")), v))
                return false;
        }
        return true;
    };
    // Every cent from 65536.00 to 70000.00 is checked here.
    for (qint64 nCents = 6553600; nCents <= 7000000; ++nCents)
        QVERIFY2(check(nCents), qPrintable(QString::number(nCents)));
    // From there to 2^23 a sample is enough. The step 997 shares no factor with 100, so the
    // samples pass through all cent endings.
    for (qint64 nCents = 7000000; nCents < 838860800; nCents += 997)
        QVERIFY2(check(nCents), qPrintable(QString::number(nCents)));
}

void CTestFigures::noChangeBelow65536()
{
    // Below 65,536 the rounding is the old single-precision steps, value for value: every cent,
    // the floats next to it and every half cent, both signs, in both rules.
    const QString eur = QStringLiteral("EUR");
    const QString skk = QStringLiteral("SKK");
    // Counts half cents: 13107200 / 200 = 65536, the end of the range in which the old steps are
    // the reference.
    for (qint64 nHalfCents = 0; nHalfCents < 13107200; ++nHalfCents) {
        const float value = float(double(nHalfCents) / 200.0);
        for (float v : {value, std::nextafter(value, 0.0f), std::nextafter(value, 1e9f)}) {
            // The upper neighbour of the last value, 65535.995, is 65536 itself, where the old
            // steps no longer serve as reference.
            if (std::fabs(v) >= 65536.0f)
                continue;
            for (float w : {v, -v}) {
                if (!Same(RoundCents(w), OldRoundCents(w)) ||
                    !Same(RoundMoney(w, eur), OldRoundCents(w)) ||
                    !Same(RoundMoney(w, skk), OldHalfUnits(w)))
                    QFAIL(qPrintable(QString::number(double(w), 'f', 10)));
            }
        }
    }
}

void CTestFigures::oneRowTotalIsItsCell()
{
    // A one-row sheet's total is the row's value held in double precision: its text is the
    // cell's, also for 1.005 whose double steps gave 1,00 against the cell's 1,01.
    QCOMPARE(FormatFigure(RoundCents(double(1.005f))), QStringLiteral("1,01"));
    QCOMPARE(FormatFigure(double(RoundCents(1.005f))), QStringLiteral("1,01"));
    const auto same = [](float value) {
        return FormatFigure(RoundCents(double(value))) == FormatFigure(double(RoundCents(value)));
    };
    for (qint64 nThousandths = -200000; nThousandths <= 200000; ++nThousandths)
        QVERIFY2(same(float(double(nThousandths) / 1000.0)),
                 qPrintable(QString::number(nThousandths)));
    // Runs to 9,000,000, past 2^23, so floats without a fraction are covered too. The bound
    // exceeds 32 bits, hence the qint64 counter. The step 99991 shares no factor with 1000, so the
    // last three digits keep changing.
    for (qint64 nThousandths = 0; nThousandths < 9000000000; nThousandths += 99991)
        QVERIFY2(same(float(double(nThousandths) / 1000.0)),
                 qPrintable(QString::number(nThousandths)));
    // Several rows keep their double sum: cents of a total too large for a float stay.
    QCOMPARE(FormatFigure(RoundCents(123456789.125)), QStringLiteral("123456789,13"));
    QCOMPARE(FormatFigure(RoundCents(-37.5 - 0.004)), QStringLiteral("-37,50"));
}

void CTestFigures::moneyText_data()
{
    QTest::addColumn<float>("value"); // a money value as stored
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number"); // in a workbook
    // Below 65,536 the value's own rounding to the cent, and the value itself.
    QTest::newRow("65535,99 just below 2^16") << 65535.99f << "65535,99" << double(65535.99f);
    QTest::newRow("-65535,99") << -65535.99f << "-65535,99" << double(-65535.99f);
    // From there on the shortest decimal, rounded to the cent.
    QTest::newRow("65536,01 just above 2^16") << 65536.01f << "65536,01" << 65536.01;
    // Rounding the held 517734.40625 directly would give 517734,41. Its shortest decimal is
    // 517734.4, hence "517734,40".
    QTest::newRow("7,90 x 65 536 is held as 517734.40625")
        << RoundMoney(float(7.9 * 65536), QStringLiteral("EUR")) << "517734,40" << 517734.4;
    QTest::newRow("-517734,40") << -517734.40625f << "-517734,40" << -517734.4;
    QTest::newRow("131071,99 just below 2^17") << 131071.99f << "131071,99" << 131071.99;
    QTest::newRow("131072,10 just above 2^17 is held as 131072.09375")
        << 131072.1f << "131072,10" << 131072.1;
    QTest::newRow("131072,01 is held as 131072.015625, shortest 131072.02")
        << 131072.01f << "131072,02" << 131072.02;
    QTest::newRow("1048576,10 is held as 1048576.125") << 1048576.1f << "1048576,10" << 1048576.1;
    QTest::newRow("4194303,50 just below 2^22") << 4194303.5f << "4194303,50" << 4194303.5;
    // Whole cents are their own text, though the shortest decimals are 4194303.8 and -1234567.8.
    QTest::newRow("4194303,75 held exactly") << 4194303.75f << "4194303,75" << 4194303.75;
    QTest::newRow("-1234567,75 held exactly") << -1234567.75f << "-1234567,75" << -1234567.75;
    QTest::newRow("1234567,25 held exactly") << 1234567.25f << "1234567,25" << 1234567.25;
    QTest::newRow("4194304,50 just above 2^22") << 4194304.5f << "4194304,50" << 4194304.5;
    // From 2^22 up floats are half a unit apart, so the literal 4194304.75 is a tie that goes to
    // 4194305 before FormatMoney sees it.
    QTest::newRow("4194304,75 is held as 4194305") << 4194304.75f << "4194305" << 4194305.0;
    QTest::newRow("8388607,50 just below 2^23") << 8388607.5f << "8388607,50" << 8388607.5;
    QTest::newRow("2^23") << 8388608.0f << "8388608" << 8388608.0;
    QTest::newRow("8388609 just above 2^23") << 8388609.0f << "8388609" << 8388609.0;
    QTest::newRow("-8388610") << -8388610.0f << "-8388610" << -8388610.0;
}

void CTestFigures::moneyText()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    QFETCH(double, number);
    QCOMPARE(FormatMoney(value), text);
    // A one-row total is its cell.
    QCOMPARE(FormatMoney(double(value)), text);
    QCOMPARE(MoneyNumber(value), number);
    // The number written to a workbook must turn back into the very same float: 517734.4 converts
    // to 517734.40625 again. This is a plain exact comparison, without QCOMPARE's tolerance.
    QVERIFY(float(number) == value);
}

void CTestFigures::entryFigureKeepsUntouched()
{
    // The text shown for a stored figure gives back the stored figure, not the text's number.
    QCOMPARE(double(*EntryFigure(QStringLiteral("0,13"), QStringLiteral("0,13"), 0.125f)), 0.125);
    QCOMPARE(double(*EntryFigure(QStringLiteral("2,13"), QStringLiteral("2,13"), 2.125f)), 2.125);
    QCOMPARE(double(*EntryFigure(QString(), QString(), EMPTY_FIGURE)), double(EMPTY_FIGURE));
    // A changed text is read with the comma rule, or refused.
    QCOMPARE(double(*EntryFigure(QStringLiteral("0,125"), QStringLiteral("0,13"), 0.125f)),
             double(0.125f));
    QCOMPARE(double(*EntryFigure(QStringLiteral("1 000"), QStringLiteral("3"), 3.0f)), 1000.0);
    // Clearing the field is an edit as well and stores the marker, not the old 3.
    QCOMPARE(double(*EntryFigure(QString(), QStringLiteral("3"), 3.0f)), double(EMPTY_FIGURE));
    QVERIFY(!EntryFigure(QStringLiteral("2,5,3"), QStringLiteral("3"), 3.0f));
}

// The class with Q_OBJECT is defined in this source, so the moc output has to be included after
// it; without that include the meta-object code would be missing at link time.
SKLADOVKA_TEST_GUILESS_MAIN(CTestFigures)
#include "tst_figures.moc"
