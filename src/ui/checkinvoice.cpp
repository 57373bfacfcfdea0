/*
 * Tries an invoice against the latest stocktaking of a database and prints how its lines match,
 * without storing anything. The invoice is read first, then the database is opened for reading,
 * and each check that fails prints its reason or simply returns 1. CInvoiceReceipt does the
 * matching from the sheet's rows, the supplier codes and the price method. The table goes to
 * standard output and errors to standard error, so the two can be redirected apart.
 */
#include "ui/checkinvoice.h"

#include <cstdio>
#include <QDir>
#include <QLocale>

#include "import/invoicefile.h"
#include "import/invoicereceipt.h"
#include "res/messages.h"
#include "store/daodatabase.h"
#include "store/daoexception.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"

namespace {

void PrintError(const QString& strText)
{
    std::fprintf(stderr, "skladovka: %s\n", strText.toLocal8Bit().constData());
}

// Columns padded to their widest text, two spaces between them.
QString TableText(const std::vector<QStringList>& lines)
{
    std::vector<qsizetype> widths;
    for (const QStringList& line : lines)
        for (qsizetype k = 0; k < line.size(); ++k) {
            // One push_back is enough, as k grows by one and rows may differ in length. With the
            // rows "1", "Bolt" and "10", "Nut" the widths become 2 and 4, and the first column is
            // padded to 2 + 2 = 4 characters.
            if (size_t(k) >= widths.size())
                widths.push_back(0);
            widths[size_t(k)] = std::max(widths[size_t(k)], line[k].size());
        }
    QString strText;
    for (const QStringList& line : lines) {
        QString strLine;
        for (qsizetype k = 0; k < line.size(); ++k)
            strLine += k + 1 < line.size() ? line[k].leftJustified(widths[size_t(k)] + 2) : line[k];
        strText += strLine.trimmed() + QLatin1Char('\n');
    }
    return strText;
}

} // namespace

int CheckInvoiceCommand(const QString& strInvoice, const QString& strDb)
{
    const QString strName = QDir::toNativeSeparators(strInvoice);
    CInvoiceFile file;
    if (!file.Read(strInvoice)) {
        PrintError(file.ErrorText());
        return 1;
    }
    const CInvoice& invoice = file.Invoice();
    try {
        if (CDaoDatabase::KindOfPath(strDb) == CDaoDatabase::PathKind::Missing) {
            PrintError(Msg::PdfDatabaseMissing.arg(strDb));
            return 1;
        }
        // Read only: no upgrade written, no backup, the file as it was.
        CSkladovkaDoc doc;
        if (!doc.OpenForReading(strDb))
            return 1;
        doc.SetPathName(strDb, false);
        if (!doc.m_bOpen) {
            PrintError(Msg::PdfDatabaseNotOpened.arg(strDb));
            return 1;
        }
        CSheetStore store(*doc.m_pRecordset);
        const std::vector<CSheetStore::CStocktaking> stocktakings = store.Stocktakings();
        if (stocktakings.empty()) {
            PrintError(Msg::NoStocktakingToAddTo);
            return 1;
        }
        // Stocktakings() is taken to list the latest one last. The test for an empty list has to
        // come first, and the reference needs the vector to stay alive and unchanged.
        const CSheetStore::CStocktaking& latest = stocktakings.back();
        if (latest.IsClosed()) {
            PrintError(Msg::StocktakingClosedStore);
            return 1;
        }
        const QString strSha = QString::fromLatin1(invoice.sha256.toHex());
        // A value means this invoice was read before; its time goes into the message, with the
        // supplier's code standing in for a missing name.
        if (const std::optional<QDateTime> read =
                store.InvoiceReadAt(invoice.strSupplier, invoice.strNumber, strSha)) {
            PrintError(Msg::InvoiceAlreadyRead.arg(
                strName, invoice.strNumber,
                invoice.strSupplierName.isEmpty() ? invoice.strSupplier : invoice.strSupplierName,
                QLocale().toString(*read, QLocale::ShortFormat)));
            return 1;
        }
        const std::vector<CSheetRow> rows = store.SheetRows(latest.nId);
        CInvoiceReceipt receipt;
        if (!receipt.Take(invoice, strName, rows, latest.strMena, store.SupplierCodes(),
                          store.StoredPriceMethod().value_or(PriceMethod::WeightedAverage))) {
            PrintError(receipt.ErrorText());
            return 1;
        }
        std::vector<QStringList> lines;
        // The headings are an ordinary first row, so they count towards the column widths; both
        // they and the rows get the line number in front.
        lines.push_back(QStringList{Msg::ImportLineHeading} + CInvoiceReceipt::Headings());
        for (const CInvoiceReceipt::CLine& line : receipt.Lines())
            lines.push_back(QStringList{QString::number(line.nLine)} +
                            CInvoiceReceipt::Texts(line));
        std::fputs(TableText(lines).toLocal8Bit().constData(), stdout);
        // The exit code tells a script the outcome: 0 when all lines matched, 3 when the table was
        // printed but some did not, 1 when the check could not be made.
        return receipt.AllMatched() ? 0 : 3;
    } catch (const CDaoException& e) {
        PrintError(e.Description());
        return 1;
    }
}
