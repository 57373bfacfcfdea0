// A supplier's invoice of N lines: read (its file, its XML into lines), matched to a sheet of
// as many goods, and previewed (the preview dialog made and its list filled), beside the least
// any reader does: the file's bytes read and every token of its XML gone through with
// QXmlStreamReader.
#include <benchmark/benchmark.h>
#include <QByteArray>
#include <QFile>
#include <QXmlStreamReader>
#include <vector>

#include "benchdb.h"
#include "benchview.h"
#include "import/invoicefile.h"
#include "import/invoicereceipt.h"
#include "ui/cdialog.h"
#include "ui/dialogs/dialoginvoice.h"

namespace {

// Measures what the program adds to plain XML parsing by running two benchmarks over the same
// generated file. Ean gives the same code for the same number to the invoice writer and to the
// sheet builder, and that shared code and name tie line i of the invoice to row i of the sheet.
// File and sheet are prepared before the timing loops, so the loops hold the reading, matching and
// preview alone. Both benchmarks count invoice lines as items, which makes their rates directly
// comparable.
QByteArray Ean(int i)
{
    // Three digits and a nine-digit number give the 12 digits the loop below indexes; i must stay
    // below 900,000,000 or the number grows a tenth digit.
    const QByteArray digits = "858" + QByteArray::number(100000000 + i);
    int nSum = 0;
    for (int k = 0; k < 12; ++k)
        nSum += (digits[k] - '0') * (k % 2 ? 3 : 1);
    // The check digit fills the sum up to the next multiple of ten. For i = 0 the digits
    // 858100000000 sum to 8 + 15 + 8 + 3 = 34, so the digit is 6; the outer remainder turns 10
    // into 0 when the sum already ends in 0.
    return digits + QByteArray::number((10 - nSum % 10) % 10);
}

// A UBL invoice of nLines goods, each with its GTIN, a base quantity and an allowance, made once.
QString InvoiceFile(int nLines)
{
    // The number of lines is part of the name, so each size keeps its own file.
    const QString strPath = BenchDb::File(1, 1) + QStringLiteral(".faktura%1.xml").arg(nLines);
    // An existing file is taken as it is, so after a change to the XML below the old files must be
    // deleted for it to take effect.
    if (QFile::exists(strPath))
        return strPath;
    QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Invoice "
        "xmlns=\"" SKLADOVKA_UBL_XSD "Invoice-2\" "
        "xmlns:cac=\"" SKLADOVKA_UBL_XSD "CommonAggregateComponents-2\" "
        "xmlns:cbc=\"" SKLADOVKA_UBL_XSD "CommonBasicComponents-2\">\n"
        "<cbc:ID>FA-1</cbc:ID><cbc:IssueDate>2027-01-04</cbc:IssueDate>"
        "<cbc:DocumentCurrencyCode>EUR</cbc:DocumentCurrencyCode><cac:AccountingSupplierParty>"
        "<cac:Party><cac:PartyTaxScheme><cbc:CompanyID>SK2020000001</cbc:CompanyID>"
        "</cac:PartyTaxScheme></cac:Party></cac:AccountingSupplierParty>\n";
    // The amounts of a line agree with each other: 24 pieces at 13.00 per 10 are 31.20, less the
    // allowance of 1.20 gives 30.00.
    for (int i = 0; i < nLines; ++i)
        xml +=
            "<cac:InvoiceLine><cbc:ID>" + QByteArray::number(i + 1) +
            "</cbc:ID><cbc:InvoicedQuantity unitCode=\"C62\">24</cbc:InvoicedQuantity>"
            "<cbc:LineExtensionAmount currencyID=\"EUR\">30.00</cbc:LineExtensionAmount>"
            "<cac:AllowanceCharge><cbc:ChargeIndicator>false</cbc:ChargeIndicator><cbc:Amount "
            "currencyID=\"EUR\">1.20</cbc:Amount></cac:AllowanceCharge><cac:Item><cbc:Name>Tovar "
            "č. " +
            QByteArray::number(i) + " 0,5 l</cbc:Name><cac:SellersItemIdentification><cbc:ID>K" +
            QByteArray::number(i) +
            "</cbc:ID></cac:SellersItemIdentification><cac:StandardItemIdentification>"
            "<cbc:ID schemeID=\"0160\">" +
            Ean(i) +
            "</cbc:ID></cac:StandardItemIdentification>"
            "<cac:ClassifiedTaxCategory><cbc:ID>S</cbc:ID><cbc:Percent>23</cbc:Percent>"
            "</cac:ClassifiedTaxCategory></cac:Item><cac:Price><cbc:PriceAmount currencyID=\"EUR\">"
            "13.00</cbc:PriceAmount><cbc:BaseQuantity unitCode=\"C62\">10</cbc:BaseQuantity>"
            "</cac:Price></cac:InvoiceLine>\n";
    xml += "</Invoice>\n";
    QFile file(strPath);
    // A short write counts as a failure too, and qFatal ends the run rather than let it measure a
    // cut file.
    if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size())
        qFatal("cannot write %s", qPrintable(strPath));
    return strPath;
}

std::vector<CSheetRow> Rows(int nRows)
{
    std::vector<CSheetRow> rows(static_cast<size_t>(nRows));
    for (int i = 0; i < nRows; ++i) {
        // Row numbers start at 1, while the name and the code use i from 0 just as the invoice
        // does.
        rows[size_t(i)].nId = i + 1;
        rows[size_t(i)].strNazov = QStringLiteral("Tovar č. %1 0,5 l").arg(i);
        rows[size_t(i)].strEan = QString::fromLatin1(Ean(i));
        rows[size_t(i)].strJednotka = QStringLiteral("ks");
        rows[size_t(i)].startKs = 10;
        rows[size_t(i)].nakupnaCena = 1.2f;
    }
    return rows;
}

void ReadAndPreviewInvoice(benchmark::State& state)
{
    const int nLines = int(state.range(0));
    const QString strPath = InvoiceFile(nLines);
    const std::vector<CSheetRow> rows = Rows(nLines);
    // The preview opens and is closed at once, its list filled.
    const CDialog::ModalHook previous =
        CDialog::SetModalHook([](CDialog* pDialog) { pDialog->EndDialog(2); });
    for (auto _ : state) {
        CInvoiceFile file;
        if (!file.Read(strPath))
            state.SkipWithError("not read");
        CDialogInvoicePreview dlg(nullptr, file.Invoice(), strPath, rows, QStringLiteral("EUR"), {},
                                  PriceMethod::WeightedAverage);
        dlg.DoModal();
        // Guards the measurement: a run in which lines were dropped or left unmatched would look
        // faster than the real work.
        if (int(dlg.Receipt().Receipts().size()) != nLines || !dlg.Receipt().AllMatched())
            state.SkipWithError("lines not matched");
    }
    // The hook is shared by all dialogs, so the earlier one is put back for whatever runs next.
    CDialog::SetModalHook(previous);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ReadAndPreviewInvoice_Bound(benchmark::State& state)
{
    const QString strPath = InvoiceFile(int(state.range(0)));
    for (auto _ : state) {
        QFile file(strPath);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("not read");
        const QByteArray bytes = file.readAll();
        QXmlStreamReader reader(bytes);
        qint64 nElements = 0;
        // atEnd also becomes true on a parse error, so the loop ends on broken XML and the error
        // has to be asked for afterwards.
        while (!reader.atEnd())
            nElements += reader.readNext() == QXmlStreamReader::StartElement ? 1 : 0;
        if (reader.hasError())
            state.SkipWithError("not XML");
        benchmark::DoNotOptimize(nElements);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// One list of sizes for both registrations, so that every result has its bound at the same size.
#define INVOICE_SIZES ->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)
BENCHMARK(ReadAndPreviewInvoice) INVOICE_SIZES;
BENCHMARK(ReadAndPreviewInvoice_Bound) INVOICE_SIZES;

int main(int argc, char** argv)
{
    return BenchView::Main(argc, argv);
}
