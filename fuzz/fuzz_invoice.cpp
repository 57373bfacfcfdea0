// The e-invoice reader on any bytes (XML, or a zip): it either refuses them with a message
// naming the file and keeps nothing, or gives an invoice with a number, at most MaxLines lines
// numbered in order, finite figures; and the lines matched to a small sheet give quantities
// and prices that are finite, in goods that exist.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <QString>

#include "import/invoicefile.h"
#include "import/invoicereceipt.h"

namespace {

// Aborts instead of returning an error, because libFuzzer treats the abort as a crash, stops and
// keeps the input that broke the rule.
void Check(bool bCondition, const char* pszWhat)
{
    if (!bCondition) {
        std::fprintf(stderr, "%s\n", pszWhat);
        std::abort();
    }
}

// Three goods that differ in what a line can be matched by: one has an EAN, one has none, and one
// has an EAN that starts with zeros. Their Ids are 1 to 3, which the check on the receipts' row
// Ids relies on.
std::vector<CSheetRow> Sheet()
{
    std::vector<CSheetRow> rows(3);
    const char* names[] = {"Pivo 0,5 l", "Kofola", "Káva 1 kg"};
    const char* eans[] = {"8586000160019", "", "0012345678905"};
    const char* units[] = {"ks", "l", "kg"};
    for (int i = 0; i < 3; ++i) {
        rows[size_t(i)].nId = i + 1;
        rows[size_t(i)].strNazov = QString::fromUtf8(names[i]);
        rows[size_t(i)].strEan = QString::fromLatin1(eans[i]);
        rows[size_t(i)].strJednotka = QString::fromLatin1(units[i]);
        rows[size_t(i)].startKs = 2;
        rows[size_t(i)].nakupnaCena = 1;
    }
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The name is fixed so that the text of a refusal can be searched for it.
    const QString strName = QStringLiteral("faktura.xml");
    CInvoiceFile file;
    const bool bRead = file.ReadBytes(bytes, strName);
    // ReadBytes reports its outcome twice, as its result and as the error kind, and callers may
    // look at either.
    Check(bRead == (file.ErrorKind() == CInvoiceFile::Error::None),
          "the result and the error differ");
    if (!bRead) {
        Check(file.ErrorText().contains(strName), "a refusal that does not name the file");
        Check(file.Invoice().lines.empty() && file.Invoice().strNumber.isEmpty(),
              "a refused file keeps lines");
        return 0;
    }
    // A reference into file, which therefore has to outlive the receipts below.
    const CInvoice& invoice = file.Invoice();
    Check(!invoice.strNumber.isEmpty(), "an invoice without a number");
    Check(invoice.lines.size() <= size_t(CInvoiceFile::MaxLines), "lines past the limit");
    // A SHA-256 digest is 32 bytes; ReadBytes stores it only after the parse has succeeded.
    Check(invoice.sha256.size() == 32, "no digest");
    int nLine = 0;
    for (const CInvoiceLine& line : invoice.lines) {
        // Numbers must run 1, 2, 3 without a gap, whatever Ids the file itself gives its lines.
        Check(line.nLine == ++nLine, "lines out of order");
        Check(!line.bQuantity || std::isfinite(line.quantity), "a quantity that is not finite");
        Check(!line.bPrice || std::isfinite(line.unitPrice), "a price that is not finite");
    }

    const std::vector<CSheetRow> rows = Sheet();
    // Both price methods get the same invoice; a refusal under one, once its message is checked,
    // still leaves the other to be tried.
    for (const PriceMethod method : {PriceMethod::WeightedAverage, PriceMethod::LastPrice}) {
        CInvoiceReceipt receipt;
        if (!receipt.Take(invoice, strName, rows, invoice.strCurrency, {}, method,
                          {{1, {CInvoiceReceipt::CChoice::Kind::AddGoods, 0, 3}}})) {
            Check(!receipt.ErrorText().isEmpty(), "an invoice refused without a message");
            continue;
        }
        Check(receipt.Lines().size() == invoice.lines.size(), "a line lost");
        for (const CInvoiceReceipt::CRowReceipt& row : receipt.Receipts()) {
            // Sheet() gives out Ids 1 to 3; 0 is let through as well.
            Check(row.nRowId >= 0 && row.nRowId <= 3, "a receipt into goods that do not exist");
            Check(std::isfinite(row.quantity), "a received quantity that is not finite");
        }
        for (const CInvoiceReceipt::CLine& line : receipt.Lines())
            Check(line.status != CInvoiceReceipt::Status::LeftOut || !line.strReason.isEmpty(),
                  "a line left out without a reason");
    }
    return 0;
}
