// The figure rules: texts, rounding to cents and by currency, reading of entry texts.
#include "figures.h"

#include <QLocale>
#include <QTest>

#include <clocale>
#include <cmath>
#include <cstring>

class CTestFigures : public QObject
{
    Q_OBJECT

private slots:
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
};

void CTestFigures::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    // The program runs with the C library's numeric locale taken from the environment; a locale
    // with a decimal comma must not change the texts or the reading of figures.
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "sk_SK.UTF-8");
}

void CTestFigures::formatFigure_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");

    const QString whole = QStringLiteral("%.0f");
    const QString price = QStringLiteral("%.0f,-");
    QTest::newRow("half cent rounds up (exact 1.125)") << 1.125 << whole << "1,13";
    QTest::newRow("negative half rounds away") << -2.5 << whole << "-3";
    QTest::newRow("positive half whole-format") << 2.5 << whole << "2,50";
    QTest::newRow("whole price") << 12.0 << price << "12,-";
    QTest::newRow("price with fraction") << 12.5 << price << "12,50";
    QTest::newRow("zero price") << 0.0 << price << "0,-";
    QTest::newRow("whole quantity") << 3.0 << whole << "3";
    QTest::newRow("fraction below one") << 0.75 << whole << "0,75";
    QTest::newRow("half quantity") << 0.5 << whole << "0,50";
    QTest::newRow("negative never has decimals") << -12.5 << whole << "-13";
    QTest::newRow("negative quarter") << -12.25 << whole << "-12";
    QTest::newRow("negative below half") << -0.4 << whole << "0";
    QTest::newRow("negative zero") << -0.0 << whole << "0";
    QTest::newRow("zero") << 0.0 << whole << "0";
    QTest::newRow("0.125 exact tie") << 0.125 << whole << "0,13";
    QTest::newRow("2.675 is below the tie") << 2.675 << whole << "2,67"; // 2.67499999...
    QTest::newRow("float 0.1") << double(0.1f) << whole << "0,10";
    QTest::newRow("marker as a number") << double(EMPTY_FIGURE) << whole << "0,00";
    QTest::newRow("carry into whole") << 9.995 << whole << "9,99"; // 9.99499999...
    QTest::newRow("carry exact") << 9.996 << whole << "10,00";
    QTest::newRow("carry to new digit") << 99.999 << whole << "100,00";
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
    QCOMPARE(FormatFigure(value, format.toLatin1().constData()), expected);
}

void CTestFigures::formatFigureIgnoresCLocale()
{
    // Whatever the C locale's point is, the text has exactly one decimal comma.
    const QString strText = FormatFigure(1234.5, "%.0f");
    QCOMPARE(strText, QStringLiteral("1234,50"));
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
    QCOMPARE(RoundCents(value), expected);
}

void CTestFigures::roundCentsDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("2.345") << 2.345 << 2.35;
    QTest::newRow("-2.345") << -2.345 << -2.35;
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
    QTest::newRow("lower-case eur is not EUR") << 12.345f << QStringLiteral("eur") << 12.5f;
    QTest::newRow("empty code half units") << 0.3f << QString() << 0.5f;
    QTest::newRow("EUR 12.345") << 12.345f << eur << 12.35f;
    QTest::newRow("EUR -2.345") << -2.345f << eur << -2.35f;
    QTest::newRow("EUR 9.8") << 9.8f << eur << 9.8f;
    QTest::newRow("EUR 14.7") << 14.7f << eur << 14.7f;
    QTest::newRow("SKK 3e9") << 3e9f << skk << 3e9f;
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
    QTest::newRow("empty is the marker") << "" << false << EMPTY_FIGURE;
    QTest::newRow("empty with comma") << "" << true << EMPTY_FIGURE;
    QTest::newRow("whole") << "12" << false << 12.0f;
    QTest::newRow("point") << "1.5" << false << 1.5f;
    QTest::newRow("unit after") << "12 ks" << false << 12.0f;
    QTest::newRow("comma as point") << "1,5" << true << 1.5f;
    QTest::newRow("comma stops without") << "1,5" << false << 1.0f;
    QTest::newRow("2,50 when adding") << "2,50" << false << 2.0f;
    QTest::newRow("12,5 when editing") << "12,5" << true << 12.5f;
    QTest::newRow("leading blanks") << " \t 7" << false << 7.0f;
    QTest::newRow("plus sign") << "+3" << false << 3.0f;
    QTest::newRow("minus sign") << "-2.25" << false << -2.25f;
    QTest::newRow("no leading digit") << ".5" << false << 0.5f;
    QTest::newRow("minus point") << "-.5" << false << -0.5f;
    QTest::newRow("trailing point") << "5." << false << 5.0f;
    QTest::newRow("exponent") << "1e3" << false << 1000.0f;
    QTest::newRow("negative exponent") << "25E-1" << false << 2.5f;
    QTest::newRow("exponent without digits ignored") << "3e" << false << 3.0f;
    QTest::newRow("exponent sign without digits ignored") << "3e+x" << false << 3.0f;
    QTest::newRow("second point ends") << "1.2.3" << false << 1.2f;
    QTest::newRow("zero") << "0" << false << 0.0f;
    QTest::newRow("0.001 typed is the marker value") << "0.001" << false << EMPTY_FIGURE;
    QTest::newRow("rounded to single") << "0.1" << false << 0.1f;
    QTest::newRow("largest float") << "3.4028234e38" << false << 3.4028234e38f;
    QTest::newRow("tiny reads as zero") << "1e-50" << false << 0.0f;
    QTest::newRow("huge negative exponent") << "1e-99999999999" << false << 0.0f;
    QTest::newRow("3e9") << "3000000000" << false << 3e9f;
    QTest::newRow("hex is not read") << "0x10" << false << 0.0f;
}

void CTestFigures::parseFigureText()
{
    QFETCH(QString, text);
    QFETCH(bool, commaIsPoint);
    QFETCH(float, expected);
    const std::optional<float> value = ParseFigureText(text, commaIsPoint);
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
    QTest::newRow("too large") << "1e39" << false;
    QTest::newRow("too large negative") << "-1e39" << false;
    QTest::newRow("huge exponent") << "1e99999999999" << false;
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
    QCOMPARE(FigureEntryText(-1.5f), QStringLiteral("-2"));
    // The text of a figure reads back as the same figure.
    for (float value : {2.45f, 0.5f, 1234.75f}) {
        QCOMPARE(ReadFigureText(FigureEntryText(value), true), value);
    }
}

QTEST_GUILESS_MAIN(CTestFigures)
#include "tst_figures.moc"
