// An invoice's lines matched to the sheet and turned into receipts: every quantity in the
// goods' unit and every purchase price compared with a table of figures worked out by hand,
// by either method; the supplier's code and pack size remembered from one invoice used by the
// next; credit notes subtracting; matching by GTIN as digits; the name only suggested.
#include "import/invoicereceipt.h"

#include <QFile>
#include <QTest>

#include "common/testmain.h"
#include "sheet/figures.h"

namespace {

using Status = CInvoiceReceipt::Status;
using CChoice = CInvoiceReceipt::CChoice;

// A row of the sheet with the figures a receipt looks at. EMPTY_FIGURE stands for a cell not
// filled in, which is not the same as 0: Rajec has a stock of 0, Absolut has none entered.
CSheetRow Goods(int nId, const char* pszName, const char* pszEan, const char* pszUnit,
                float start = EMPTY_FIGURE, float nakupna = EMPTY_FIGURE)
{
    CSheetRow row;
    row.nId = nId;
    row.strNazov = QString::fromUtf8(pszName);
    row.strEan = QString::fromUtf8(pszEan);
    row.strJednotka = QString::fromUtf8(pszUnit);
    row.startKs = start;
    // Nothing received or counted yet, so the stock on hand is the starting one alone.
    row.prijemKs = EMPTY_FIGURE;
    row.koniecKs = EMPTY_FIGURE;
    row.nakupnaCena = nakupna;
    return row;
}

const std::vector<CSheetRow>& Sheet()
{
    // The tables below refer to these rows by their ids, so an id, a stock or a price changed here
    // changes their figures. Rajec and Kofola have no EAN and can be found by a supplier's code or
    // by name. Row 9 holds its code with two leading zeros. The list is built once and is const,
    // so no test can disturb another.
    static const std::vector<CSheetRow> rows = {
        Goods(1, "Zlatý Bažant 12° 0,5 l", "8586000160019", "ks", 40, 1.00f),
        Goods(2, "Pilsner Urquell 0,5 l", "8594040001087", "ks", 10, 1.50f),
        Goods(3, "Rajec jemne perlivý 0,75 l", "", "ks", 0),
        Goods(4, "Coca-Cola 0,33 l", "5449000000996", "ks", 20, 0.50f),
        Goods(5, "Becherovka 0,5 l", "8594007001020", "ks", 5, 8.00f),
        Goods(6, "Slivovica 52 % 0,7 l", "8594007301014", "ks", 2),
        Goods(7, "Vodka Absolut 0,7 l", "7310800710003", "ks"),
        Goods(8, "Kofola", "", "l", 10, 0.80f),
        Goods(9, "Arašidy", "0012345678905", "kg"),
        Goods(10, "Chybný kód", "1234567890128", "ks"),
        [] {
            // Goods has no argument for a counter, so the flag is set on the finished row. The row
            // has an EAN that must still not be matched.
            CSheetRow counter = Goods(11, "Čapované pivo (počítadlo)", "8580000000017", "l", 100);
            counter.bCounter = true;
            return counter;
        }(),
    };
    return rows;
}

// Takes a fixture through the real reader, so these tests also rest on the one tested in
// tst_invoicefile.cpp. The invoice is returned by value because the reader ends with the function.
CInvoice Read(const char* pszName)
{
    QFile file(QStringLiteral(SKLADOVKA_INVOICE_DIR "/") + QString::fromLatin1(pszName));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", pszName);
    CInvoiceFile invoice;
    if (!invoice.ReadBytes(file.readAll(), QString::fromLatin1(pszName)))
        qFatal("%s", qPrintable(invoice.ErrorText()));
    return invoice.Invoice();
}

// A UBL invoice of one line: its standard code, seller's code, quantity, unit and price.
CInvoice OneLine(const char* pszStandard, const char* pszSeller, const char* pszQuantity,
                 const char* pszUnit, const char* pszPrice, const char* pszName = "Tovar")
{
    // The supplier is SK1, the currency EUR and the line's number 1, so a choice for this line
    // goes under the key 1. The arguments are pasted in unescaped and must hold no markup
    // characters.
    QByteArray xml =
        "<Invoice xmlns=\"" SKLADOVKA_UBL_XSD "Invoice-2\" "
        "xmlns:cac=\"" SKLADOVKA_UBL_XSD "CommonAggregateComponents-2\" "
        "xmlns:cbc=\"" SKLADOVKA_UBL_XSD "CommonBasicComponents-2\">"
        "<cbc:ID>T-1</cbc:ID><cbc:DocumentCurrencyCode>EUR</cbc:DocumentCurrencyCode>"
        "<cac:AccountingSupplierParty><cac:Party><cac:PartyTaxScheme><cbc:CompanyID>SK1</"
        "cbc:CompanyID>"
        "</cac:PartyTaxScheme></cac:Party></cac:AccountingSupplierParty>"
        "<cac:InvoiceLine><cbc:ID>1</cbc:ID><cbc:InvoicedQuantity unitCode=\"";
    // The quantity is text and not a number, which lets a test pass in a word such as "dva".
    xml += QByteArray(pszUnit) + "\">" + pszQuantity +
           "</cbc:InvoicedQuantity><cac:Item><cbc:Name>" + pszName + "</cbc:Name>";
    // An empty code leaves its whole element out, so the line has no such code at all. The same
    // goes for the standard code below.
    if (*pszSeller)
        xml += QByteArray("<cac:SellersItemIdentification><cbc:ID>") + pszSeller +
               "</cbc:ID></cac:SellersItemIdentification>";
    if (*pszStandard)
        xml += QByteArray("<cac:StandardItemIdentification><cbc:ID schemeID=\"0160\">") +
               pszStandard + "</cbc:ID></cac:StandardItemIdentification>";
    xml += QByteArray("</cac:Item><cac:Price><cbc:PriceAmount currencyID=\"EUR\">") + pszPrice +
           "</cbc:PriceAmount></cac:Price></cac:InvoiceLine></Invoice>";
    CInvoiceFile file;
    if (!file.ReadBytes(xml, QStringLiteral("t.xml")))
        qFatal("%s", qPrintable(file.ErrorText()));
    return file.Invoice();
}

// Returns null when nothing comes in for the row, which some tests expect. The pointer leads into
// the receipt, so it must not be kept over another Take.
const CInvoiceReceipt::CRowReceipt* ReceiptOf(const CInvoiceReceipt& receipt, int nRowId)
{
    for (const CInvoiceReceipt::CRowReceipt& row : receipt.Receipts())
        if (row.nRowId == nRowId)
            return &row;
    return nullptr;
}

// The prices come out of multiplication and division, so they are compared within a millionth.
bool Near(double a, double b)
{
    return qAbs(a - b) < 1e-6;
}

// What the user decides in the first invoice's preview: 20 bottles in a case, the supplier's
// code of Rajec given to its row.
std::map<int, CChoice> FirstChoices()
{
    std::map<int, CChoice> choices;
    // Only the pack size is given. The kind keeps its default, as the row was already found by its
    // code.
    choices[1].balenie = 20;
    // In order: the kind, the row's id and the pack size. With no size given, the pieces are taken
    // as invoiced.
    choices[3] = {CChoice::Kind::Row, 3, EMPTY_FIGURE};
    return choices;
}

} // namespace

// Lets PriceMethod travel through the test tables as a column. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(PriceMethod)

class CTestInvoiceReceipt : public QObject
{
    Q_OBJECT

private slots:
    void firstInvoiceWaitsForTheUser();
    void figures_data();
    void figures();
    void codeRememberedForTheNextInvoice();
    void creditNoteSubtracts();
    void gtinAsDigits_data();
    void gtinAsDigits();
    void unitsIntoTheGoodsUnit_data();
    void unitsIntoTheGoodsUnit();
    void addedAsGoodsAndLeftOut();
    void otherCurrencyRefused();
};

void CTestInvoiceReceipt::firstInvoiceWaitsForTheUser()
{
    CInvoiceReceipt receipt;
    // No remembered codes and no choices, so this is what the matching finds unaided.
    QVERIFY(receipt.Take(Read("pivovar-1.xml"), QStringLiteral("pivovar-1.xml"), Sheet(),
                         QStringLiteral("EUR"), {}, PriceMethod::WeightedAverage));
    // A case of unknown size waits for it. The second and fourth lines are found by their EAN, the
    // third by its name alone. The service and the allowance are not goods.
    const std::vector<Status> expected = {Status::NeedsPack, Status::Matched, Status::Suggested,
                                          Status::Matched,   Status::LeftOut, Status::LeftOut};
    QCOMPARE(receipt.Lines().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        QCOMPARE(receipt.Lines()[i].status, expected[i]);
    // The first and third lines still wait for the user. Lines left out do not stand in the way,
    // as addedAsGoodsAndLeftOut shows.
    QVERIFY(!receipt.AllMatched());
    // Only what is matched comes in: the suggestion waits.
    QCOMPARE(receipt.Receipts().size(), size_t(2));
    QVERIFY(!ReceiptOf(receipt, 3));
    // A suggestion already carries its row's id, so nRowId alone does not mean that a line is
    // matched. The status has to be read with it.
    QCOMPARE(receipt.Lines()[2].nRowId, 3);
    // The text at index 7 is the reason shown for a line left out.
    QCOMPARE(CInvoiceReceipt::Texts(receipt.Lines()[4]).value(7),
             QStringLiteral("služba, nie tovar"));
    // A line matched by its EAN alone teaches nothing new, even where it has a seller's code.
    // Codes come from what the user decides.
    QVERIFY(receipt.NewCodes().empty());
}

void CTestInvoiceReceipt::figures_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<PriceMethod>("method");
    QTest::addColumn<int>("nRowId");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<double>("unitPrice"); // of the last line of the row
    QTest::addColumn<double>("purchase");
    const PriceMethod avg = PriceMethod::WeightedAverage;
    // The average weighs the stock at its old price with the receipt at the new one. The last
    // price takes the receipt's and ignores the stock.
    const PriceMethod last = PriceMethod::LastPrice;
    // 2 cases of 20 at 12,00 a case: 40 at 0,60 beside 40 on hand at 1,00.
    QTest::newRow("case, average")
        << QByteArray("pivovar-1.xml") << avg << 1 << 40.0 << 0.6 << (40 * 1.0 + 40 * 0.6) / 80;
    // A price of 12.00 over 20 bottles is 0.60. The average in the row above is (40.00 + 24.00) /
    // 80 = 0.80.
    QTest::newRow("case, last") << QByteArray("pivovar-1.xml") << last << 1 << 40.0 << 0.6 << 0.6;
    // 15,00 per 10, less 3,00 over 30: 1,40 each, beside 10 at 1,50.
    QTest::newRow("base quantity, average")
        << QByteArray("pivovar-1.xml") << avg << 2 << 30.0 << 1.4 << (10 * 1.5 + 30 * 1.4) / 40;
    // The average above is (15.00 + 42.00) / 40 = 1.425, while the last price is 1.40 whatever the
    // stock.
    QTest::newRow("base quantity, last")
        << QByteArray("pivovar-1.xml") << last << 2 << 30.0 << 1.4 << 1.4;
    // No price before: the receipt's.
    QTest::newRow("no price yet") << QByteArray("pivovar-1.xml") << avg << 3 << 12.0 << 0.5 << 0.5;
    // The VAT rate does not enter the price: 0.55 comes in as invoiced, and the average is 23.20 /
    // 44, about 0.527.
    QTest::newRow("VAT 19 %") << QByteArray("pivovar-1.xml") << avg << 4 << 24.0 << 0.55
                              << (20 * 0.5 + 24 * 0.55) / 44;
    // 94.00 over 11 bottles, about 8.545. This row and the two below use the ISDOC fixture and
    // need no choice from the user.
    QTest::newRow("ISDOC") << QByteArray("destilerka.isdoc") << avg << 5 << 6.0 << 9.0
                           << (5 * 8.0 + 6 * 9.0) / 11;
    // 2,1 l of 0,7 l bottles: 3 bottles at 20,00 a litre, 14,00 a bottle.
    QTest::newRow("litres into bottles")
        << QByteArray("destilerka.isdoc") << avg << 6 << 3.0 << 14.0 << 14.0;
    // The row has neither a stock nor a price, so the invoice's 12.00 stands as its first purchase
    // price.
    QTest::newRow("GTIN-14") << QByteArray("destilerka.isdoc") << last << 7 << 4.0 << 12.0 << 12.0;
}

void CTestInvoiceReceipt::figures()
{
    QFETCH(QByteArray, file);
    QFETCH(PriceMethod, method);
    QFETCH(int, nRowId);
    QFETCH(double, quantity);
    QFETCH(double, unitPrice);
    QFETCH(double, purchase);
    CInvoiceReceipt receipt;
    // The choices are the first invoice's, by its lines.
    QVERIFY(receipt.Take(Read(file.constData()), QString::fromLatin1(file), Sheet(),
                         QStringLiteral("EUR"), {}, method,
                         file == "pivovar-1.xml" ? FirstChoices() : std::map<int, CChoice>()));
    const CInvoiceReceipt::CRowReceipt* pRow = ReceiptOf(receipt, nRowId);
    // Stops here when no receipt was made for the row, before the pointer is used.
    QVERIFY(pRow);
    QVERIFY2(Near(pRow->quantity, quantity), qPrintable(QString::number(pRow->quantity)));
    QVERIFY2(Near(pRow->purchasePrice, purchase), qPrintable(QString::number(pRow->purchasePrice)));
    // The loop would pass if it met no line of the row at all, so the flag demands at least one.
    // The status is tested too, because a suggested line has a row's id as well.
    bool bLine = false;
    for (const CInvoiceReceipt::CLine& line : receipt.Lines())
        if (line.nRowId == nRowId && line.status == Status::Matched) {
            QVERIFY(Near(line.unitPrice, unitPrice));
            bLine = true;
        }
    QVERIFY(bLine);
}

void CTestInvoiceReceipt::codeRememberedForTheNextInvoice()
{
    CInvoiceReceipt first;
    QVERIFY(first.Take(Read("pivovar-1.xml"), QStringLiteral("1"), Sheet(), QStringLiteral("EUR"),
                       {}, PriceMethod::WeightedAverage, FirstChoices()));
    QVERIFY(first.AllMatched());
    // The case's size under the supplier's code, Rajec by its name (it has no EAN code).
    const std::vector<CSupplierCode>& codes = first.NewCodes();
    // Two codes for the two lines the user decided on. The lines matched by their EAN are not
    // among them.
    QCOMPARE(codes.size(), size_t(2));
    // The supplier's VAT number is part of the key, since two suppliers may use the same code for
    // different goods.
    QCOMPARE(codes[0].strDodavatel, QStringLiteral("SK2020000001"));
    QCOMPARE(codes[0].strKod, QStringLiteral("ZB12-P20"));
    QCOMPARE(codes[0].strEan, QStringLiteral("8586000160019"));
    QCOMPARE(codes[0].balenie, 20.0f);
    QCOMPARE(codes[1].strKod, QStringLiteral("RAJ075"));
    // With no EAN to point at the row, the code holds the row's name, checked on the next line.
    QCOMPARE(codes[1].strEan, QString());
    QCOMPARE(codes[1].strNazov, QStringLiteral("Rajec jemne perlivý 0,75 l"));

    // A week later: no choice at all, the name written otherwise.
    CInvoiceReceipt second;
    // The codes learned from the first invoice are all that is passed on. The caller keeps them,
    // as each receipt starts from what it is given.
    QVERIFY(second.Take(Read("pivovar-2.xml"), QStringLiteral("2"), Sheet(), QStringLiteral("EUR"),
                        codes, PriceMethod::LastPrice));
    QVERIFY(second.AllMatched());
    // A code already known is not reported as new again, so nothing is stored twice.
    QVERIFY(second.NewCodes().empty());
    const CInvoiceReceipt::CRowReceipt* pRajec = ReceiptOf(second, 3);
    QVERIFY(pRajec);
    QVERIFY(Near(pRajec->quantity, 24));
    // By the last price, so the old figures of the row play no part.
    QVERIFY(Near(pRajec->purchasePrice, 0.55));
    // A case of 24,00 with a charge of 2,00: 20 bottles at 1,30.
    const CInvoiceReceipt::CRowReceipt* pBeer = ReceiptOf(second, 1);
    QVERIFY(pBeer);
    QVERIFY(Near(pBeer->quantity, 20));
    // (24.00 + 2.00) / 20 = 1.30. The charge is spread over the bottles, and the 20 comes from the
    // remembered code.
    QVERIFY(Near(pBeer->purchasePrice, 1.3));
    // Another supplier's code of the same text is not this one's.
    std::vector<CSupplierCode> other = codes;
    // The codes stay the same and only the supplier differs, so a match by the code's text alone
    // would show.
    for (CSupplierCode& code : other)
        code.strDodavatel = QStringLiteral("SK9");
    CInvoiceReceipt foreign;
    QVERIFY(foreign.Take(Read("pivovar-2.xml"), QStringLiteral("2"), Sheet(), QStringLiteral("EUR"),
                         other, PriceMethod::LastPrice));
    // Without the remembered codes the first line finds no row, not even by its name. The second
    // still finds its row but no longer knows the size of the pack.
    QCOMPARE(foreign.Lines()[0].status, Status::Unknown);
    QCOMPARE(foreign.Lines()[1].status, Status::NeedsPack);
}

void CTestInvoiceReceipt::creditNoteSubtracts()
{
    CInvoiceReceipt receipt;
    QVERIFY(receipt.Take(Read("dobropis.xml"), QStringLiteral("d"), Sheet(), QStringLiteral("EUR"),
                         {}, PriceMethod::WeightedAverage));
    const CInvoiceReceipt::CRowReceipt* pRow = ReceiptOf(receipt, 2);
    QVERIFY(pRow);
    // The invoice itself says 5, as tst_invoicefile.cpp checks. The minus comes from its being a
    // credit note.
    QVERIFY(Near(pRow->quantity, -5));
    // Goods going back leave the price.
    QVERIFY(Near(pRow->purchasePrice, 1.5));
    // A negative line of an invoice subtracts too.
    CInvoiceReceipt negative;
    // The sign here is in the quantity, on an ordinary invoice, so it must not depend on the kind
    // of document.
    QVERIFY(negative.Take(OneLine("8594040001087", "", "-3", "C62", "1.40"), QStringLiteral("n"),
                          Sheet(), QStringLiteral("EUR"), {}, PriceMethod::WeightedAverage));
    QVERIFY(Near(ReceiptOf(negative, 2)->quantity, -3));
    // Averaging the goods going back would have given (15.00 - 4.20) / 7, about 1.543, in place of
    // the 1.50 that stays.
    QVERIFY(Near(ReceiptOf(negative, 2)->purchasePrice, 1.5));
}

// The codes are brought to plain digits on both sides, the sheet's as well as the invoice's,
// before they are compared.
void CTestInvoiceReceipt::gtinAsDigits_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<int>("nRowId"); // 0: no row
    QTest::newRow("EAN-13") << QByteArray("8586000160019") << 1;
    QTest::newRow("GTIN-14 with its zero") << QByteArray("08586000160019") << 1;
    // Row 9 holds 0012345678905. Without leading zeros, both it and this code are 12345678905.
    QTest::newRow("12-digit UPC of a 0-EAN") << QByteArray("012345678905") << 9;
    QTest::newRow("UPC without its zero") << QByteArray("12345678905") << 9;
    QTest::newRow("wrong check digit, as stored") << QByteArray("1234567890128") << 10;
    // One digit away from the code of row 1, and still no match: a near code is not corrected or
    // guessed at.
    QTest::newRow("another check digit") << QByteArray("8586000160011") << 0;
    // A counter's row counts its meter, not goods received.
    QTest::newRow("a counter's code") << QByteArray("8580000000017") << 0;
}

void CTestInvoiceReceipt::gtinAsDigits()
{
    QFETCH(QByteArray, code);
    QFETCH(int, nRowId);
    CInvoiceReceipt receipt;
    // The name is like none in the sheet and there is no seller's code, so the standard code is
    // all that can find the row.
    QVERIFY(receipt.Take(OneLine(code.constData(), "", "1", "C62", "1", "Niečo iné"),
                         QStringLiteral("g"), Sheet(), QStringLiteral("EUR"), {},
                         PriceMethod::LastPrice));
    // Peanuts are weighed: a piece of them waits for its weight, but the row is found.
    const Status expected = nRowId == 9 ? Status::NeedsPack
                            : nRowId    ? Status::Matched
                                        : Status::Unknown;
    QCOMPARE(receipt.Lines()[0].status, expected);
    // A line that found nothing has the id 0. The ids in the sheet start from 1, so it cannot be
    // mistaken for a row.
    QCOMPARE(receipt.Lines()[0].nRowId, nRowId);
}

void CTestInvoiceReceipt::unitsIntoTheGoodsUnit_data()
{
    // A value starting with "=" is a name to look for and not a code, because Kofola has no EAN.
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QByteArray>("quantity");
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<QByteArray>("price");
    // The status goes through the table as a plain int, so that its type need not be made known to
    // Qt.
    QTest::addColumn<int>("status");
    QTest::addColumn<double>("received");
    QTest::addColumn<double>("unitPrice");
    const int matched = int(Status::Matched);
    const int needsPack = int(Status::NeedsPack);
    // Kofola in litres, a bottle of Becherovka in pieces, peanuts in kilograms.
    QTest::newRow("LTR into l") << QByteArray("=Kofola") << QByteArray("5") << QByteArray("LTR")
                                << QByteArray("0.9") << matched << 5.0 << 0.9;
    // 500 ml are 0.5 l. The price goes the other way: 0.002 for a millilitre is 2.00 for a litre,
    // and the total stays 1.00.
    QTest::newRow("MLT into l") << QByteArray("=Kofola") << QByteArray("500") << QByteArray("MLT")
                                << QByteArray("0.002") << matched << 0.5 << 2.0;
    QTest::newRow("H87 pieces") << QByteArray("8594007001020") << QByteArray("2")
                                << QByteArray("H87") << QByteArray("9") << matched << 2.0 << 9.0;
    QTest::newRow("EA pieces") << QByteArray("8594007001020") << QByteArray("2") << QByteArray("EA")
                               << QByteArray("9") << matched << 2.0 << 9.0;
    // 250 g are 0.25 kg, and 0.01 for a gram is 10.00 for a kilogram.
    QTest::newRow("GRM into kg") << QByteArray("0012345678905") << QByteArray("250")
                                 << QByteArray("GRM") << QByteArray("0.01") << matched << 0.25
                                 << 10.0;
    QTest::newRow("KGM into kg") << QByteArray("0012345678905") << QByteArray("2")
                                 << QByteArray("KGM") << QByteArray("8") << matched << 2.0 << 8.0;
    // A piece has no fixed volume, so the size must come from the user. The two zeros only fill
    // the columns and are not compared.
    QTest::newRow("pieces into litres")
        << QByteArray("=Kofola") << QByteArray("2") << QByteArray("C62") << QByteArray("1")
        << needsPack << 0.0 << 0.0;
    QTest::newRow("kilograms into pieces")
        << QByteArray("8594007001020") << QByteArray("2") << QByteArray("KGM") << QByteArray("1")
        << needsPack << 0.0 << 0.0;
    QTest::newRow("carton") << QByteArray("8594007001020") << QByteArray("1") << QByteArray("CT")
                            << QByteArray("50") << needsPack << 0.0 << 0.0;
    // XKG looks like KGM but is a container, so it must not be read as kilograms.
    QTest::newRow("keg") << QByteArray("8594007001020") << QByteArray("1") << QByteArray("XKG")
                         << QByteArray("50") << needsPack << 0.0 << 0.0;
    // A unit that is not known waits for the user and is not quietly counted as pieces.
    QTest::newRow("unknown code") << QByteArray("8594007001020") << QByteArray("1")
                                  << QByteArray("ZZZ") << QByteArray("50") << needsPack << 0.0
                                  << 0.0;
}

void CTestInvoiceReceipt::unitsIntoTheGoodsUnit()
{
    QFETCH(QByteArray, code);
    QFETCH(QByteArray, quantity);
    QFETCH(QByteArray, unit);
    QFETCH(QByteArray, price);
    QFETCH(int, status);
    QFETCH(double, received);
    QFETCH(double, unitPrice);
    const bool bByName = code.startsWith('=');
    // The array made by mid lives until the end of this whole statement, so its pointer is good
    // for the length of the call.
    const CInvoice invoice =
        OneLine(bByName ? "" : code.constData(), "", quantity.constData(), unit.constData(),
                price.constData(), bByName ? code.mid(1).constData() : "Iné");
    // A name is only a suggestion: the user's choice makes it the row's.
    std::map<int, CChoice> choices;
    // Row 8 is Kofola. The choice leaves the pack size empty, so the conversion of units is still
    // put to the test.
    if (bByName)
        choices[1] = {CChoice::Kind::Row, 8, EMPTY_FIGURE};
    CInvoiceReceipt receipt;
    QVERIFY(receipt.Take(invoice, QStringLiteral("u"), Sheet(), QStringLiteral("EUR"), {},
                         PriceMethod::LastPrice, choices));
    // Refers into the receipt's lines, which the second Take below replaces. That branch therefore
    // asks for the lines anew.
    const CInvoiceReceipt::CLine& line = receipt.Lines()[0];
    QCOMPARE(int(line.status), status);
    if (status != int(Status::Matched)) {
        QVERIFY(receipt.Receipts().empty());
        // The pack size set once makes it come in.
        choices[1] = {bByName ? CChoice::Kind::Row : CChoice::Kind::None, bByName ? 8 : 0, 6};
        // The same receipt takes the same invoice again, now with a pack of 6, and must start
        // afresh. Two pieces of Kofola become 12 l at 1/6 each, and one carton 6 pieces at 50/6,
        // about 8.33.
        QVERIFY(receipt.Take(invoice, QStringLiteral("u"), Sheet(), QStringLiteral("EUR"), {},
                             PriceMethod::LastPrice, choices));
        QCOMPARE(receipt.Lines()[0].status, Status::Matched);
        QVERIFY(Near(receipt.Lines()[0].quantity, quantity.toDouble() * 6));
        QVERIFY(Near(receipt.Lines()[0].unitPrice, price.toDouble() / 6));
        // The received and unitPrice columns hold no figures for these rows, so they must not
        // reach the checks below.
        return;
    }
    QVERIFY(Near(line.quantity, received));
    QVERIFY(Near(line.unitPrice, unitPrice));
}

void CTestInvoiceReceipt::addedAsGoodsAndLeftOut()
{
    // The EAN is that of the counter's row, which is not matched, so the line can be added as
    // goods of its own.
    const CInvoice invoice = OneLine("8580000000017", "NEW-1", "3", "LTR", "4.5", "Sirup malinový");
    CInvoiceReceipt receipt;
    QVERIFY(receipt.Take(invoice, QStringLiteral("a"), Sheet(), QStringLiteral("EUR"), {},
                         PriceMethod::WeightedAverage,
                         {{1, {CChoice::Kind::AddGoods, 0, EMPTY_FIGURE}}}));
    QCOMPARE(receipt.Lines()[0].status, Status::New);
    QCOMPARE(receipt.Receipts().size(), size_t(1));
    const CInvoiceReceipt::CRowReceipt& added = receipt.Receipts()[0];
    // 0 marks goods that are not in the sheet yet. What to create is in newGoods, filled from the
    // invoice's line.
    QCOMPARE(added.nRowId, 0);
    QCOMPARE(added.newGoods.strNazov, QStringLiteral("Sirup malinový"));
    QCOMPARE(added.newGoods.strEan, QStringLiteral("8580000000017"));
    // The goods take their unit from the line, turned from the code LTR into the sheet's own "l".
    QCOMPARE(added.newGoods.strJednotka, QStringLiteral("l"));
    QVERIFY(Near(added.quantity, 3));
    QVERIFY(Near(added.purchasePrice, 4.5));
    // The seller's code is remembered for added goods as well, so the next invoice can find them.
    QCOMPARE(receipt.NewCodes().size(), size_t(1));
    QCOMPARE(receipt.NewCodes()[0].strKod, QStringLiteral("NEW-1"));

    CInvoiceReceipt left;
    QVERIFY(left.Take(invoice, QStringLiteral("a"), Sheet(), QStringLiteral("EUR"), {},
                      PriceMethod::WeightedAverage,
                      {{1, {CChoice::Kind::LeaveOut, 0, EMPTY_FIGURE}}}));
    QCOMPARE(left.Lines()[0].status, Status::LeftOut);
    // Leaving a line out is a decision too, so nothing waits any more although nothing comes in.
    QVERIFY(left.AllMatched());
    QVERIFY(left.Receipts().empty());

    // A quantity that is not a number is left out with it named.
    CInvoiceReceipt odd;
    // The EAN is that of row 1, so the line would match. It is the quantity alone that keeps it
    // out.
    QVERIFY(odd.Take(OneLine("8586000160019", "", "dva", "C62", "1"), QStringLiteral("o"), Sheet(),
                     QStringLiteral("EUR"), {}, PriceMethod::WeightedAverage));
    QCOMPARE(odd.Lines()[0].status, Status::LeftOut);
    QVERIFY(odd.Lines()[0].strReason.contains(QStringLiteral("dva")));
}

void CTestInvoiceReceipt::otherCurrencyRefused()
{
    CInvoiceReceipt receipt;
    // The sheet is in CZK and the invoice in EUR. Nothing is converted: the whole invoice is
    // refused, with a message naming both the file and the currency.
    QVERIFY(!receipt.Take(Read("pivovar-1.xml"), QStringLiteral("pivovar-1.xml"), Sheet(),
                          QStringLiteral("CZK"), {}, PriceMethod::WeightedAverage));
    QVERIFY(receipt.ErrorText().contains(QStringLiteral("pivovar-1.xml")));
    QVERIFY(receipt.ErrorText().contains(QStringLiteral("CZK")));
    QVERIFY(receipt.Lines().empty());
    // A line in another currency than its invoice is left out alone.
    QByteArray xml;
    CInvoice mixed = OneLine("8586000160019", "", "1", "C62", "1");
    // OneLine writes EUR throughout, so the line's currency is changed on the values already read.
    mixed.lines[0].strCurrency = QStringLiteral("USD");
    // Take succeeds, since the invoice itself is in the right currency. The receipt that has just
    // refused an invoice is used again, so a failure must not stay with it.
    QVERIFY(receipt.Take(mixed, QStringLiteral("m"), Sheet(), QStringLiteral("EUR"), {},
                         PriceMethod::WeightedAverage));
    QCOMPARE(receipt.Lines()[0].status, Status::LeftOut);
}

SKLADOVKA_TEST_GUILESS_MAIN(CTestInvoiceReceipt)
#include "import/invoicefile.h"
#include "tst_invoicereceipt.moc"
