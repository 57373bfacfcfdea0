// The checks of the shop's numbers and the stocktaking's data, as a table of what a user types.
#include <QTest>

#include "common/testmain.h"
#include "res/messages.h"
#include "sheet/inventorydata.h"

// Puts a shop's typed identity numbers through NormalIdentity and then IdentityRefusal, and
// compares the text of the refusal with the one the row expects. Qt Test runs identity() once for
// each row that identity_data() adds, and both must name the same columns with the same types,
// because QFETCH looks them up by name. The other test needs no table: it calls the helpers for
// the counters' names, the loss norms and the stocktaking's start and end directly.
class TestInventoryData : public QObject
{
    Q_OBJECT

private slots:
    void identity_data()
    {
        QTest::addColumn<QString>("ico");
        QTest::addColumn<QString>("dic");
        QTest::addColumn<QString>("icdph");
        QTest::addColumn<bool>("payer");
        QTest::addColumn<QString>("refusal"); // empty: taken
        const QString none;
        QTest::newRow("nothing given") << none << none << none << false << none;
        QTest::newRow("a valid IČO") << "35697270" << none << none << false << none;
        // The first seven digits weighted 8 down to 2 give 16+35+30+45+24+18+8 = 176, which 11
        // divides; 11 - 0 is 11, and its last digit, 1, is the check digit.
        QTest::newRow("check digit from remainder 0 is 1")
            << "25596641" << none << none << false << none;
        // The weighted sum is 6*2 = 12, remainder 1; 11 - 1 is 10, and its last digit, 0, is the
        // check digit.
        QTest::newRow("check digit from remainder 1 is 0")
            << "00000060" << none << none << false << none;
        QTest::newRow("blanks as printed") << " 356 97 270 " << none << none << false << none;
        // The sum 188 leaves remainder 1, so the number has to end in 0; the message carries both
        // the number typed and that digit.
        QTest::newRow("a wrong check digit")
            << "35697271" << none << none << false << Msg::IcoCheck.arg("35697271").arg(0);
        QTest::newRow("seven digits")
            << "3569727" << none << none << false << Msg::IcoDigits.arg("3569727");
        QTest::newRow("a letter in the IČO")
            << "3569727O" << none << none << false << Msg::IcoDigits.arg("3569727O");
        QTest::newRow("a DIČ and IČ DPH") << "35697270"
                                          << "2020123456"
                                          << "sk 2020123456" << true << none;
        QTest::newRow("a short DIČ")
            << none << "202012345" << none << false << Msg::DicDigits.arg("202012345");
        QTest::newRow("an IČ DPH without SK")
            << none << none << "2020123456" << false << Msg::IcDphForm.arg("2020123456");
        QTest::newRow("another country's")
            << none << none << "CZ2020123456" << false << Msg::IcDphForm.arg("CZ2020123456");
        QTest::newRow("an IČ DPH too long")
            << none << none << "SK20201234567" << false << Msg::IcDphForm.arg("SK20201234567");
        QTest::newRow("an IČ DPH of another DIČ")
            << none << "2020123456"
            << "SK2020654321" << false << Msg::IcDphNotDic.arg("SK2020654321", "2020123456");
        QTest::newRow("a VAT payer without IČ DPH")
            << "35697270"
            << "2020123456" << none << true << QString(Msg::IcDphNeeded);
    }

    void identity()
    {
        QFETCH(QString, ico);
        QFETCH(QString, dic);
        QFETCH(QString, icdph);
        QFETCH(bool, payer);
        QFETCH(QString, refusal);
        CShopIdentity typed;
        typed.strIco = ico;
        typed.strDic = dic;
        typed.strIcDph = icdph;
        typed.bPlatitelDph = payer;
        // A taken identity gives nullopt, which value_or turns into the empty text such rows
        // expect.
        const std::optional<QString> refused = IdentityRefusal(NormalIdentity(typed));
        QCOMPARE(refused.value_or(QString()), refusal);
    }

    void countersAndNorms()
    {
        QCOMPARE(SplitCounters(QStringLiteral("  Eva  Malá \r\n\n Ján\n")),
                 QStringList({QStringLiteral("Eva Malá"), QStringLiteral("Ján")}));
        QCOMPARE(JoinCounters({QStringLiteral(" Eva "), QString(), QStringLiteral("Ján")}),
                 QStringLiteral("Eva\nJán"));
        QCOMPARE(ParseNorm(QStringLiteral("2,5 %")), std::optional<float>(2.5f));
        // An empty field is an answer, "no norm", and gives the marker; nullopt is kept for text
        // that is refused.
        QCOMPARE(ParseNorm(QString()), std::optional<float>(EMPTY_FIGURE));
        QCOMPARE(ParseNorm(QStringLiteral("101")), std::nullopt);
        QCOMPARE(ParseNorm(QStringLiteral("-1")), std::nullopt);
        QCOMPARE(ParseNorm(QStringLiteral("veľa")), std::nullopt);
        QCOMPARE(NormOf(EMPTY_FIGURE, 2.0f), 2.0f);
        QCOMPARE(NormOf(0.0f, 2.0f), 0.0f); // the goods' own 0 % is a norm of their own
        CStocktakingInfo info;
        info.zaciatok = QDateTime(QDate(2027, 1, 2), QTime(22, 0));
        info.koniec = QDateTime(QDate(2027, 1, 2), QTime(21, 0));
        QVERIFY(InfoRefusal(info));
        // Ending at the very moment of the start is allowed, and with no start there is nothing to
        // compare the end with.
        info.koniec = info.zaciatok;
        QVERIFY(!InfoRefusal(info));
        info.zaciatok = QDateTime();
        QVERIFY(!InfoRefusal(info));
    }
};

SKLADOVKA_TEST_GUILESS_MAIN(TestInventoryData)
#include "tst_inventorydata.moc"
