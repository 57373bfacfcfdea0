// Suppliers' e-invoices read into plain values: UBL Invoice and CreditNote, ISDOC and its
// zipped form, each told by its root and namespace; line prices after allowances over base
// quantities; and every kind of bad file refused with a message naming it.
#include "import/invoicefile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <zip.h>

#include "common/testmain.h"

namespace {

// Returns the file's bytes unchanged: it is opened without the Text flag, which the zipped
// fixtures need. A missing fixture ends the whole run through qFatal, so callers use the result
// without a check.
QByteArray Fixture(const char* pszName)
{
    // The directory macro is a string literal joined to "/" at compile time, so the build must
    // define it in quotes.
    QFile file(QStringLiteral(SKLADOVKA_INVOICE_DIR "/") + QString::fromLatin1(pszName));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", pszName);
    return file.readAll();
}

// A zip of the entries given, made with libzip as a supplier's program would.
QByteArray Zip(const std::vector<std::pair<QByteArray, QByteArray>>& entries)
{
    // libzip writes to a path, so the archive passes through a temporary directory. It is removed
    // on return, after readAll has copied the bytes out.
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("a.zip"));
    int nError = 0;
    zip_t* pZip = zip_open(strPath.toLocal8Bit().constData(), ZIP_CREATE | ZIP_TRUNCATE, &nError);
    std::vector<QByteArray> kept; // libzip reads the buffers when it closes the archive
    kept.reserve(entries.size());
    for (const auto& [name, bytes] : entries) {
        // QByteArray shares its data, so this keeps the buffer alive without copying it, which
        // matters for the entry of over 50 MB.
        kept.push_back(bytes);
        // The last argument, 0, tells libzip not to free the buffer, which belongs to the
        // QByteArray in kept.
        zip_source_t* pSource =
            zip_source_buffer(pZip, kept.back().constData(), zip_uint64_t(kept.back().size()), 0);
        // A source that is added belongs to the archive from then on, so it is not freed here.
        zip_file_add(pZip, name.constData(), pSource, ZIP_FL_OVERWRITE);
    }
    // Nothing is in the file until this call writes it, so the close has to come before the
    // reading back.
    zip_close(pZip);
    QFile file(strPath);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The least a UBL invoice needs to be accepted, with a chosen number of lines, to try the line
// limit. It has no issue date and no supplier, and the reader must still take it.
QByteArray UblWithLines(int nLines)
{
    // The namespace macro is a common prefix. Joined with "Invoice-2" and the two component names,
    // it gives the three namespaces of the document.
    QByteArray xml = "<?xml version=\"1.0\"?><Invoice "
                     "xmlns=\"" SKLADOVKA_UBL_XSD "Invoice-2\" "
                     "xmlns:cac=\"" SKLADOVKA_UBL_XSD "CommonAggregateComponents-2\" "
                     "xmlns:cbc=\"" SKLADOVKA_UBL_XSD "CommonBasicComponents-2\">"
                     "<cbc:ID>X-1</cbc:ID><cbc:DocumentCurrencyCode>EUR</cbc:DocumentCurrencyCode>";
    for (int i = 1; i <= nLines; ++i)
        xml += "<cac:InvoiceLine><cbc:ID>" + QByteArray::number(i) +
               "</cbc:ID><cbc:InvoicedQuantity unitCode=\"C62\">1</cbc:InvoicedQuantity>"
               "<cac:Item><cbc:Name>a</cbc:Name></cac:Item><cac:Price><cbc:PriceAmount>1</"
               "cbc:PriceAmount>"
               "</cac:Price></cac:InvoiceLine>";
    return xml + "</Invoice>";
}

} // namespace

class CTestInvoiceFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a _data slot first and then runs the slot of the same name once for each row
    // it added. The names must stay paired.
    void readsUblInvoice_data();
    void readsUblInvoice();
    void readsCreditNoteIsdocAndZip();
    void isdocDocumentTypes_data();
    void isdocDocumentTypes();
    void isdocInForeignCurrency();
    void kindFromRootNotName();
    void refusesBadFiles_data();
    void refusesBadFiles();
    void gtinDigits_data();
    void gtinDigits();
};

// One row for each line of pivovar-1.xml, in the order of the file. A change to the fixture has to
// be made here too, and in the figures of tst_invoicereceipt.cpp.
void CTestInvoiceFile::readsUblInvoice_data()
{
    QTest::addColumn<int>("nLine");
    QTest::addColumn<QString>("strSeller");
    // The code as the invoice writes it: the first row expects the 14 digits with their leading
    // zero. Bringing codes to a common form is left to GtinDigits.
    QTest::addColumn<QString>("strStandard");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<QString>("strUnit");
    QTest::addColumn<double>("unitPrice");
    QTest::addColumn<double>("vat");
    // Price over its base quantity, less the line's allowance spread over the quantity.
    QTest::newRow("case") << 1 << "ZB12-P20"
                          << "08586000160019" << 2.0 << "XBX" << 12.0 << 23.0;
    // 15.00 for 10 pieces is 1.50 each. The allowance of 3.00 over 30 pieces takes off 0.10, which
    // leaves 1.40.
    QTest::newRow("base quantity, allowance")
        << 2 << "PU05"
        << "8594040001087" << 30.0 << "C62" << 15.0 / 10 - 3.0 / 30 << 23.0;
    // A code the line lacks is read as an empty string, not as a reason to refuse the file. The
    // next row has it the other way round.
    QTest::newRow("seller's code only") << 3 << "RAJ075"
                                        << "" << 12.0 << "C62" << 0.5 << 19.0;
    QTest::newRow("standard code only") << 4 << ""
                                        << "5449000000996" << 24.0 << "C62" << 0.55 << 19.0;
    // The reader keeps a service as a line like the others. Leaving it out is decided later, when
    // the lines are matched to the sheet.
    QTest::newRow("service") << 5 << ""
                             << "" << 1.0 << "E48" << 9.2 << 23.0;
    // A negative price is kept with its sign, beside a positive quantity.
    QTest::newRow("allowance line") << 6 << ""
                                    << "" << 1.0 << "C62" << -2.0 << 23.0;
}

void CTestInvoiceFile::readsUblInvoice()
{
    QFETCH(int, nLine);
    CInvoiceFile file;
    QVERIFY2(file.ReadBytes(Fixture("pivovar-1.xml"), QStringLiteral("pivovar-1.xml")),
             qPrintable(file.ErrorText()));
    const CInvoice& invoice = file.Invoice();
    QCOMPARE(invoice.kind, CInvoice::Kind::UblInvoice);
    QVERIFY(!invoice.bCredit);
    QCOMPARE(invoice.strNumber, QStringLiteral("FA-2027-0001"));
    QCOMPARE(invoice.issueDate, QDate(2027, 1, 4));
    QCOMPARE(invoice.strCurrency, QStringLiteral("EUR"));
    // The VAT number over the company number; the customer's are not the supplier's.
    QCOMPARE(invoice.strSupplier, QStringLiteral("SK2020000001"));
    QCOMPARE(invoice.strSupplierName, QStringLiteral("Nápoje Západ s.r.o."));
    // The raw digest of 32 bytes, not its 64 hexadecimal digits.
    QCOMPARE(invoice.sha256.size(), 32);
    // QCOMPARE wants both sides of one type, hence the cast. A failure returns from the slot, so
    // the index below stays within the lines.
    QCOMPARE(int(invoice.lines.size()), 6);
    // nLine counts from 1, as the lines in the file do, and the vector from 0.
    const CInvoiceLine& line = invoice.lines[size_t(nLine - 1)];
    QCOMPARE(line.nLine, nLine);
    QFETCH(QString, strSeller);
    QFETCH(QString, strStandard);
    QFETCH(double, quantity);
    QFETCH(QString, strUnit);
    QFETCH(double, unitPrice);
    QFETCH(double, vat);
    QCOMPARE(line.strSellerCode, strSeller);
    QCOMPARE(line.strStandardCode, strStandard);
    // bQuantity and bPrice tell a figure that was read from one that is absent, so each is checked
    // before its number.
    QVERIFY(line.bQuantity);
    QCOMPARE(line.quantity, quantity);
    QCOMPARE(line.strUnitCode, strUnit);
    QVERIFY(line.bPrice);
    // The price comes out of divisions and a subtraction, so a small absolute difference is
    // allowed.
    QVERIFY(qAbs(line.unitPrice - unitPrice) < 1e-9);
    QCOMPARE(line.vatPercent, vat);
    QCOMPARE(line.strCurrency, QStringLiteral("EUR"));
}

void CTestInvoiceFile::readsCreditNoteIsdocAndZip()
{
    CInvoiceFile credit;
    QVERIFY(credit.ReadBytes(Fixture("dobropis.xml"), QStringLiteral("dobropis.xml")));
    QCOMPARE(credit.Invoice().kind, CInvoice::Kind::UblCreditNote);
    QVERIFY(credit.Invoice().bCredit);
    QCOMPARE(int(credit.Invoice().lines.size()), 1);
    // The quantity of a credit note stays positive. That goods go back is told by bCredit alone,
    // and the receipt turns the sign.
    QCOMPARE(credit.Invoice().lines[0].quantity, 5.0);
    QCOMPARE(credit.Invoice().lines[0].unitPrice, 1.4);

    CInvoiceFile isdoc;
    QVERIFY(isdoc.ReadBytes(Fixture("destilerka.isdoc"), QStringLiteral("destilerka.isdoc")));
    const CInvoice& invoice = isdoc.Invoice();
    QCOMPARE(invoice.kind, CInvoice::Kind::Isdoc);
    QVERIFY(!invoice.bCredit);
    QCOMPARE(invoice.strNumber, QStringLiteral("2027000042"));
    QCOMPARE(invoice.issueDate, QDate(2027, 1, 7));
    QCOMPARE(invoice.strSupplier, QStringLiteral("CZ25000042"));
    QCOMPARE(invoice.strSupplierName, QStringLiteral("Likérka Vizovice a.s."));
    QCOMPARE(int(invoice.lines.size()), 3);
    QCOMPARE(invoice.lines[0].strName, QStringLiteral("Becherovka 0,5 l"));
    QCOMPARE(invoice.lines[0].strStandardCode, QStringLiteral("8594007001020"));
    QCOMPARE(invoice.lines[0].strSellerCode, QStringLiteral("BCH-050"));
    QCOMPARE(invoice.lines[0].unitPrice, 9.0);
    QCOMPARE(invoice.lines[1].strUnitCode, QStringLiteral("LTR"));
    QCOMPARE(invoice.lines[1].quantity, 2.1);
    // Still the price of a litre, as the line's unit is LTR. Turning litres into bottles is the
    // receipt's work.
    QCOMPARE(invoice.lines[1].unitPrice, 20.0);

    // The zipped form: its manifest names the invoice among other files.
    CInvoiceFile zipped;
    QVERIFY2(zipped.ReadBytes(Fixture("destilerka.isdocx"), QStringLiteral("destilerka.isdocx")),
             qPrintable(zipped.ErrorText()));
    // The invoice inside must read the same as the plain file read above.
    QCOMPARE(zipped.Invoice().strNumber, invoice.strNumber);
    QCOMPARE(zipped.Invoice().lines.size(), invoice.lines.size());
    // The same invoice in its zipped form must not share the plain file's hash.
    QVERIFY(zipped.Invoice().sha256 != invoice.sha256);
    // Without a manifest, the one .isdoc entry.
    CInvoiceFile bare;
    // The entry lies in a folder of the archive, so it has to be found by its ending and not by
    // its full name.
    QVERIFY(bare.ReadBytes(Zip({{"x/f.isdoc", Fixture("destilerka.isdoc")}}),
                           QStringLiteral("b.isdocx")));
    QCOMPARE(bare.Invoice().strNumber, invoice.strNumber);
}

// Types 2 and 6 are the credit notes. The type is a string because it is pasted into the XML.
void CTestInvoiceFile::isdocDocumentTypes_data()
{
    QTest::addColumn<QString>("strType");
    QTest::addColumn<bool>("bCredit");
    QTest::newRow("invoice") << "1" << false;
    QTest::newRow("credit note") << "2" << true;
    QTest::newRow("debit note") << "3" << false;
    QTest::newRow("advance") << "4" << false;
    QTest::newRow("credit note of an advance") << "6" << true;
}

void CTestInvoiceFile::isdocDocumentTypes()
{
    QFETCH(QString, strType);
    QFETCH(bool, bCredit);
    QByteArray xml = Fixture("destilerka.isdoc");
    // The replacement looks for this exact text, so the fixture must keep its DocumentType written
    // this way.
    xml.replace("<DocumentType>1</DocumentType>",
                "<DocumentType>" + strType.toLatin1() + "</DocumentType>");
    CInvoiceFile file;
    QVERIFY(file.ReadBytes(xml, QStringLiteral("d.isdoc")));
    QCOMPARE(file.Invoice().bCredit, bCredit);
}

void CTestInvoiceFile::isdocInForeignCurrency()
{
    // The unit price is in the local currency; the invoice's own is the foreign one.
    QByteArray xml = Fixture("destilerka.isdoc");
    // The fixture is in EUR alone. This makes EUR the foreign currency and CZK the local one.
    xml.replace(
        "<LocalCurrencyCode>EUR</LocalCurrencyCode>",
        "<LocalCurrencyCode>CZK</LocalCurrencyCode><ForeignCurrencyCode>EUR</ForeignCurrencyCode>");
    // Only the first line is given an amount in the foreign currency. Its local amount is 25 times
    // greater, so a mix-up of the two would show in the price.
    xml.replace("<LineExtensionAmount>54.00</LineExtensionAmount>",
                "<LineExtensionAmount>1350.00</LineExtensionAmount><LineExtensionAmountCurr>54.00</"
                "LineExtensionAmountCurr>");
    CInvoiceFile file;
    QVERIFY(file.ReadBytes(xml, QStringLiteral("d.isdoc")));
    QCOMPARE(file.Invoice().strCurrency, QStringLiteral("EUR"));
    // 54.00 over 6 pieces is 9.00. The local amount would have given 1350.00 / 6 = 225.00.
    QCOMPARE(file.Invoice().lines[0].unitPrice, 9.0);
    QVERIFY(!file.Invoice().lines[1].bPrice); // no amount in the invoice's currency
}

void CTestInvoiceFile::kindFromRootNotName()
{
    QTemporaryDir dir;
    // The extensions are crossed on purpose: the UBL file is called .isdoc and the ISDOC file
    // .xml, so a reader going by the name would fail on both.
    const QString strUbl = dir.filePath(QStringLiteral("faktura.isdoc"));
    const QString strIsdoc = dir.filePath(QStringLiteral("faktura.xml"));
    for (const auto& [strPath, pszFixture] :
         {std::pair{strUbl, "pivovar-1.xml"}, std::pair{strIsdoc, "destilerka.isdoc"}}) {
        // The QFile ends with each round of the loop, which flushes and closes it before Read
        // opens the same path.
        QFile file(strPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Fixture(pszFixture));
    }
    CInvoiceFile ubl;
    QVERIFY(ubl.Read(strUbl));
    QCOMPARE(ubl.Invoice().kind, CInvoice::Kind::UblInvoice);
    CInvoiceFile isdoc;
    QVERIFY(isdoc.Read(strIsdoc));
    QCOMPARE(isdoc.Invoice().kind, CInvoice::Kind::Isdoc);
    // A file that cannot be opened has an error of its own, apart from those of bad content, and
    // its message still names the file.
    CInvoiceFile missing;
    QVERIFY(!missing.Read(dir.filePath(QStringLiteral("niet.xml"))));
    QCOMPARE(missing.ErrorKind(), CInvoiceFile::Error::CantOpen);
    QVERIFY(missing.ErrorText().contains(QStringLiteral("niet.xml")));
}

void CTestInvoiceFile::refusesBadFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<CInvoiceFile::Error>("error");
    using E = CInvoiceFile::Error;
    // A good invoice, from which the cut, unnumbered and oversized rows are made, so that each of
    // them has one thing wrong.
    const QByteArray ubl = Fixture("pivovar-1.xml");
    QTest::newRow("text") << QByteArray("Faktúra č. 1\n") << E::NotXml;
    QTest::newRow("empty") << QByteArray() << E::NotXml;
    // The root is whole and of a known kind, yet the broken end makes the file NotXml.
    QTest::newRow("cut") << ubl.left(ubl.size() / 2) << E::NotXml;
    // Well-formed XML, so it gets past the parser and is refused for its root.
    QTest::newRow("html") << QByteArray("<html><body>faktura</body></html>") << E::OtherKind;
    QTest::newRow("Invoice without namespace")
        << QByteArray("<Invoice><ID>1</ID></Invoice>") << E::OtherKind;
    QTest::newRow("UBL order") << QByteArray("<Order xmlns=\"" SKLADOVKA_UBL_XSD "Order-2\"/>")
                               << E::OtherKind;
    // The root's name and namespace must belong together. Each of these is known, but not as a
    // pair.
    QTest::newRow("CreditNote in the Invoice namespace")
        << QByteArray("<CreditNote xmlns=\"" SKLADOVKA_UBL_XSD "Invoice-2\"/>") << E::OtherKind;
    // The entity would expand to just 6 x 10 = 60 characters, so the refusal is for the
    // declaration and not for the size.
    QTest::newRow("internal entities")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE Invoice [<!ENTITY a "
                      "\"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]>"
                      "<Invoice "
                      "xmlns=\"" SKLADOVKA_UBL_XSD "Invoice-2\"><ID>&b;</"
                      "ID></Invoice>")
        << E::Dtd;
    QTest::newRow("external entity")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE Invoice "
                      "[<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                      "<Invoice "
                      "xmlns=\"" SKLADOVKA_UBL_XSD "Invoice-2\"><ID>&x;</ID></Invoice>")
        << E::Dtd;
    // No entity is declared or used here: a DOCTYPE naming an outside file is enough for the
    // refusal. The .invalid domain is reserved and never resolves.
    QTest::newRow("external DTD")
        << QByteArray(
               "<?xml version=\"1.0\"?><!DOCTYPE Invoice SYSTEM \"http://example.invalid/a.dtd\">"
               "<Invoice "
               "xmlns=\"" SKLADOVKA_UBL_XSD "Invoice-2\"><ID>1</ID></"
               "Invoice>")
        << E::Dtd;
    // replace changes the array in place, so it works on a copy and leaves ubl whole for the rows
    // below.
    QTest::newRow("no number") << QByteArray(ubl).replace("<cbc:ID>FA-2027-0001</cbc:ID>", "")
                               << E::NoNumber;
    // Exactly at the limit is still accepted, the one row here that expects success. One line more
    // is refused.
    QTest::newRow("10,000 lines") << UblWithLines(CInvoiceFile::MaxLines) << E::None;
    QTest::newRow("10,001 lines") << UblWithLines(CInvoiceFile::MaxLines + 1) << E::TooManyLines;
    QByteArray large = ubl;
    // Pads the file to exactly one byte over the limit. Spaces after the root are legal XML, so
    // the size is all that is wrong.
    large.append(QByteArray(CInvoiceFile::MaxFileBytes + 1 - ubl.size(), ' '));
    QTest::newRow("over 50 MB") << large << E::TooLarge;
    // Zeros compress a thousandfold: a small file that would expand past the limit.
    QTest::newRow("zip expanding past its limit")
        << Zip({{"f.isdoc", QByteArray(CInvoiceFile::MaxFileBytes + 1, '\0')}}) << E::ZipTooLarge;
    std::vector<std::pair<QByteArray, QByteArray>> many;
    // The loop runs from 0 to MaxZipEntries inclusive, which makes one entry more than the limit.
    for (int i = 0; i <= CInvoiceFile::MaxZipEntries; ++i)
        many.push_back({"p" + QByteArray::number(i) + ".txt", "x"});
    // There is no invoice in this archive either, so the row also fixes the order: the count is
    // judged before the search for an invoice.
    QTest::newRow("zip of too many files") << Zip(many) << E::ZipTooLarge;
    QTest::newRow("zip without an invoice") << Zip({{"readme.txt", "x"}}) << E::BadZip;
    // A zip keeps its directory at the end, so the first 200 bytes cannot be listed. They are
    // still taken for a damaged zip and not for bad XML.
    QTest::newRow("zip cut") << Fixture("destilerka.isdocx").left(200) << E::BadZip;
    // What comes out of an archive has to pass the same check of its root as a plain file.
    QTest::newRow("zip of another kind") << Zip({{"f.isdoc", "<a/>"}}) << E::OtherKind;
}

void CTestInvoiceFile::refusesBadFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(CInvoiceFile::Error, error);
    CInvoiceFile file;
    // The zips are read under this .xml name too, so they must be known by their content.
    const QString strName = QStringLiteral("zla-faktura.xml");
    QCOMPARE(file.ReadBytes(bytes, strName), error == CInvoiceFile::Error::None);
    QCOMPARE(file.ErrorKind(), error);
    if (error != CInvoiceFile::Error::None) {
        QVERIFY2(file.ErrorText().contains(strName), qPrintable(file.ErrorText()));
        // A refused file leaves no lines behind, even where many were good, as in the one with a
        // line too many.
        QVERIFY(file.Invoice().lines.empty());
    }
}

// The common form for comparing codes: surrounding spaces and leading zeros are dropped, and a
// code that is not all digits gives an empty string.
void CTestInvoiceFile::gtinDigits_data()
{
    QTest::addColumn<QString>("strCode");
    QTest::addColumn<QString>("strDigits");
    QTest::newRow("EAN-13") << "8586000160019"
                            << "8586000160019";
    QTest::newRow("GTIN-14 of it") << "08586000160019"
                                   << "8586000160019";
    QTest::newRow("UPC-12") << "012345678905"
                            << "12345678905";
    // The 12-digit and 13-digit forms of one code both come down to the same 11 digits, which is
    // what lets them match.
    QTest::newRow("EAN-13 of the UPC") << "0012345678905"
                                       << "12345678905";
    // The check digit is not tested, so a mistyped code keeps its own value and does not turn into
    // its neighbour.
    QTest::newRow("wrong check digit kept") << "8586000160011"
                                            << "8586000160011";
    QTest::newRow("spaces around") << " 8586000160019 "
                                   << "8586000160019";
    // Empty means there is no GTIN to match by, which callers must not take for a code.
    QTest::newRow("letters") << "ZB12-P20"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
}

void CTestInvoiceFile::gtinDigits()
{
    QFETCH(QString, strCode);
    QFETCH(QString, strDigits);
    QCOMPARE(CInvoiceFile::GtinDigits(strCode), strDigits);
}

// The class is declared in this source file, so the moc output has to be included here as well.
SKLADOVKA_TEST_GUILESS_MAIN(CTestInvoiceFile)
#include "tst_invoicefile.moc"
