// The till's sales matched to the sheet: by EAN code, by name, by a name remembered in the file,
// by a proposal for a line that names its portion or only begins as goods do, or refused with
// the reason. Each sale counts as the goods' portion of their unit.
#include "import/tillsales.h"

#include <QTest>

#include "common/testmain.h"
#include "import/tablefile.h"
#include "res/messages.h"
#include "sheet/figures.h"

namespace {

// A row made without porcia has EMPTY_FIGURE there, so its goods have no portion of their own and
// a plain sale counts in whole units.
CSheetRow Goods(int nId, const char* pszName, const char* pszEan, const char* pszUnit,
                float porcia = EMPTY_FIGURE)
{
    CSheetRow row;
    row.nId = nId;
    row.strNazov = QString::fromUtf8(pszName);
    row.strEan = QString::fromUtf8(pszEan);
    row.strJednotka = QString::fromUtf8(pszUnit);
    row.porcia = porcia;
    return row;
}

// Built once and handed out by reference. The cases lean on its details: the two Rums make an
// ambiguous name, Kofola and Káva carry their own portions, and the ids 11 to 13 are compared in
// the last test.
const std::vector<CSheetRow>& Sheet()
{
    static const std::vector<CSheetRow> rows = {
        Goods(11, "Borovička Juniperus 0,7 l", "8586000000019", "l"),
        Goods(12, "Káva zrnková 1 kg", "", "kg", 0.007f),
        Goods(13, "Pivo 10° 0,5 l", "8588000000016", "fľ."),
        Goods(14, "Kofola", "", "l", 0.3f),
        Goods(15, "Rum Božkov", "", "l"),
        Goods(16, "Rum Legendario", "", "l"),
    };
    return rows;
}

// The braces fill CTillName by position: the till's line, the EAN, the goods' name, the portion.
// Swapping the strings would still compile.
CTillName Name(const char* pszLine, const char* pszEan, const char* pszGoods, float porcia)
{
    return {QString::fromUtf8(pszLine), QString::fromUtf8(pszEan), QString::fromUtf8(pszGoods),
            porcia};
}

} // namespace

class CTestTillSales : public QObject
{
    Q_OBJECT

private slots:
    void matching_data();
    void matching();
    void confirmedProposalsCountOnTheSecondReading();
};

void CTestTillSales::matching_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<std::vector<CTillName>>("names");
    // "S goods quantity" a sale; "P line>goods portion sold" a proposal; "R line: reason".
    QTest::addColumn<QStringList>("expected");
    // With no remembered names, a match has to come from the sheet alone.
    const std::vector<CTillName> none;
    QTest::newRow("EAN, whole units") << QStringLiteral("EAN;Množstvo\n8588000000016;24\n") << none
                                      << QStringList{"S Pivo 10° 0,5 l 24"};
    // Case and the trailing space don't matter, so both lines fall to row 14: (5 + 5) × 0.3 = 3.
    QTest::newRow("name with the goods' portion, lines added up")
        << QStringLiteral("Názov;Množstvo\nKofola;5\nkofola ;5\n") << none
        << QStringList{"S Kofola 3"};
    // 4 cl is 0.04 of the goods' litre. A proposal keeps the plain count, 7 + 5 = 12, and isn't
    // multiplied out to 0.48 until it is confirmed.
    QTest::newRow("a named portion proposed in the goods' unit")
        << QStringLiteral("Názov;Počet\nBorovička 4 cl;7\nBorovička 4 cl;5\n") << none
        << QStringList{"P Borovička 4 cl>Borovička Juniperus 0,7 l 0,04 12"};
    // The remembered name differs in case and diacritics and still matches. Its goods' name is
    // empty, so the EAN finds row 11, and 12 × 0.04 = 0.48.
    QTest::newRow("a name remembered, by EAN")
        << QStringLiteral("Názov;Počet\nBorovička 4 cl;12\n")
        << std::vector<CTillName>{Name("borovicka 4 CL", "8586000000019", "", 0.04f)}
        << QStringList{"S Borovička Juniperus 0,7 l 0,48"};
    QTest::newRow("a name remembered, by the goods' name")
        << QStringLiteral("Názov;Počet\nKáva espresso;150\n")
        << std::vector<CTillName>{Name("Káva espresso", "", "Káva zrnková 1 kg", 0.007f)}
        << QStringList{"S Káva zrnková 1 kg 1,05"};
    // The same line as above without the memory: the shared beginning Káva gives only a proposal,
    // with the portion 0.007 taken from row 12.
    QTest::newRow("proposed with the goods' own portion")
        << QStringLiteral("Názov;Počet\nKáva espresso;150\n") << none
        << QStringList{"P Káva espresso>Káva zrnková 1 kg 0,007 150"};
    // The unit here is a bottle, so the content in the goods' name is the measure: 0.3 l of 0.5 l
    // is 0.6 of a bottle.
    QTest::newRow("a portion of a bottle by its content")
        << QStringLiteral("Názov;Počet\nPivo 10° 3 dl;5\n") << none
        << QStringList{"P Pivo 10° 3 dl>Pivo 10° 0,5 l 0,6 5"};
    QTest::newRow("like two goods")
        << QStringLiteral("Názov;Počet\nRum 4 cl;3\n") << none
        << QStringList{QStringLiteral("R Rum 4 cl: ") +
                       Msg::TillNameLike.arg(QStringLiteral("Rum 4 cl"),
                                             QStringLiteral("„Rum Božkov“, „Rum Legendario“"))};
    // The name matches row 14, but kilograms can't be turned into litres. The line is refused and
    // doesn't fall back on Kofola's own portion of 0.3.
    QTest::newRow("a portion not of the goods' kind")
        << QStringLiteral("Názov;Počet\nKofola 2 kg;3\n") << none
        << QStringList{QStringLiteral("R Kofola 2 kg: ") +
                       Msg::TillPortionNotInUnit.arg(QStringLiteral("2 kg"), QStringLiteral("l"),
                                                     QStringLiteral("Kofola"))};
    // The second line has an EAN and no name, so its entry starts with an empty text and the
    // reason cites the EAN.
    QTest::newRow("unmatched name and EAN")
        << QStringLiteral("Názov;EAN;Počet\nWhisky;;2\n;5900000000000;1\n") << none
        << QStringList{QStringLiteral("R Whisky: ") + Msg::TillNameNotInSheet.arg("Whisky"),
                       QStringLiteral("R : ") + Msg::TillEanNotInSheet.arg("5900000000000")};
    QTest::newRow("remembered goods no longer in the sheet")
        << QStringLiteral("Názov;Počet\nGin 4 cl;1\n")
        << std::vector<CTillName>{Name("Gin 4 cl", "4000000000006", "Gin", 0.04f)}
        << QStringList{
               QStringLiteral("R Gin 4 cl: ") +
               Msg::TillNamedGoodsGone.arg(QStringLiteral("Gin 4 cl"), QStringLiteral("Gin"))};
    // Without the bad count this line would be a proposal, so the count is checked for proposals
    // too.
    QTest::newRow("a count that is no number, of a proposal")
        << QStringLiteral("Názov;Počet\nBorovička 4 cl;veľa\n") << none
        << QStringList{QStringLiteral("R Borovička 4 cl: ") +
                       Msg::TillQuantityNotFigure.arg(QStringLiteral("veľa"))};
}

void CTestTillSales::matching()
{
    QFETCH(QString, table);
    QFETCH(std::vector<CTillName>, names);
    QFETCH(QStringList, expected);
    CTableFile file;
    QVERIFY2(file.ReadBytes(table.toUtf8(), QStringLiteral("pokladna.csv")),
             qPrintable(file.ErrorText()));
    CTillSales sales;
    // Take succeeds even when the table's lines are all refused; the refusals are results, read
    // from Refused().
    QVERIFY(sales.Take(file, QStringLiteral("pokladna.csv"), Sheet(), names));
    QStringList got;
    for (const CTillSales::CSale& sale : sales.Sales())
        got << QStringLiteral("S %1 %2").arg(sale.strNazov, FormatFigure(double(sale.quantity)));
    for (const CTillSales::CProposal& p : sales.Proposals())
        got << QStringLiteral("P %1>%2 %3 %4")
                   .arg(p.name.strPolozka, p.name.strNazov, PortionText(p.name.porcia),
                        FormatFigure(double(p.sold)));
    for (const CTillSales::CRefused& r : sales.Refused())
        got << QStringLiteral("R %1: %2").arg(r.texts.value(0), r.strReason);
    // The whole list is compared, sales first, then proposals, then refusals, so a surplus entry
    // fails as surely as a missing one.
    QCOMPARE(got, expected);
}

void CTestTillSales::confirmedProposalsCountOnTheSecondReading()
{
    // What the preview does on a confirmation: the proposals join the remembered names and the
    // file is read again, its lines then counted by them with everything else as before.
    CTableFile file;
    QVERIFY(file.ReadBytes(
        QByteArray("Názov;EAN;Počet\nBorovička 4 cl;;12\nKáva espresso;;100\n;8588000000016;3\n"
                   "Káva espresso;;50\n")));
    CTillSales sales;
    QVERIFY(sales.Take(file, QString(), Sheet()));
    // The beer matches by its EAN at once. The two espresso lines share one proposal, which makes
    // two proposals from three lines.
    QCOMPARE(int(sales.Sales().size()), 1);
    QCOMPARE(int(sales.Proposals().size()), 2);
    std::vector<CTillName> names;
    for (const CTillSales::CProposal& proposal : sales.Proposals())
        names.push_back(proposal.name);
    // The same object reads again, and its earlier results must be replaced: the old proposals may
    // not linger beside the new sales.
    QVERIFY(sales.Take(file, QString(), Sheet(), names));
    QVERIFY(sales.Proposals().empty());
    QVERIFY(sales.Refused().empty());
    QStringList got;
    for (const CTillSales::CSale& sale : sales.Sales())
        got << QStringLiteral("%1 %2 %3 %4")
                   .arg(sale.nRowId)
                   .arg(sale.strNazov, FormatFigure(double(sale.quantity)))
                   .arg(sale.nLine);
    QCOMPARE(got, (QStringList{"11 Borovička Juniperus 0,7 l 0,48 2", "12 Káva zrnková 1 kg 1,05 3",
                               "13 Pivo 10° 0,5 l 3 4"}));
}

SKLADOVKA_TEST_GUILESS_MAIN(CTestTillSales)
#include "tst_tillsales.moc"
