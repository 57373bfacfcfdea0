// Receiving from suppliers' e-invoices into "Príjem" of the latest stocktaking: each file chosen
// is read (import/invoicefile.h), refused when it was read before, sorted against the sheet with
// the suppliers' codes the file remembers (import/invoicereceipt.h), shown in the invoice's
// preview for the user to match, add or leave out lines, and on OK stored in one transaction
// after a backup: the receipts, the purchase prices, the codes and the invoice itself.
#include "ui/view/skladovkaview.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "import/invoicefile.h"
#include "import/invoicereceipt.h"
#include "res/messages.h"
#include "res/resource.h"
#include "sheet/sheetmodel.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/commandtable.h"
#include "ui/dialogs/dialoginvoice.h"
#include "ui/filedialogs.h"

void CSkladovkaView::OnImportInvoice()
{
    if (!CheckDatabaseOpen() || !CheckLatestToAddTo())
        return;
    // A closed stocktaking takes no receipt: said before a file is chosen, not after its preview.
    if (Store().IsClosed(m_nCurrentId)) {
        AfxMessageBox(Msg::StocktakingClosedStore);
        return;
    }
    const QStringList paths =
        CFileDialogs::GetOpenFileNames(this, Msg::ImportInvoiceTitle, Msg::ImportInvoiceFilter);
    for (const QString& strPath : paths) {
        if (!ImportInvoiceFile(strPath))
            break;
    }
}

bool CSkladovkaView::ImportInvoiceFile(const QString& strPath)
{
    const QString strName = QDir::toNativeSeparators(strPath);
    CInvoiceFile file;
    if (!file.Read(strPath)) {
        AfxMessageBox(file.ErrorText());
        return true;
    }
    const CInvoice& invoice = file.Invoice();
    const QString strSha = QString::fromLatin1(invoice.sha256.toHex());
    if (const std::optional<QDateTime> read =
            Store().InvoiceReadAt(invoice.strSupplier, invoice.strNumber, strSha)) {
        AfxMessageBox(Msg::InvoiceAlreadyRead.arg(
            strName, invoice.strNumber,
            invoice.strSupplierName.isEmpty() ? invoice.strSupplier : invoice.strSupplierName,
            QLocale().toString(*read, QLocale::ShortFormat)));
        return true;
    }
    if (invoice.lines.empty()) {
        AfxMessageBox(Msg::InvoiceNoLines.arg(strName));
        return true;
    }
    std::vector<CSheetRow> rows;
    rows.reserve(size_t(m_pSheet->RowCount()));
    for (int i = 0; i < m_pSheet->RowCount(); ++i)
        rows.push_back(m_pSheet->Row(i));
    const std::vector<CSupplierCode> codes = Store().SupplierCodes();
    const PriceMethod method = Store().StoredPriceMethod().value_or(PriceMethod::WeightedAverage);
    {
        CInvoiceReceipt probe;
        if (!probe.Take(invoice, strName, rows, m_strCurrency, codes, method)) {
            AfxMessageBox(probe.ErrorText());
            return true;
        }
    }
    CDialogInvoicePreview dlg(this, invoice, strName, rows, m_strCurrency, codes, method);
    if (dlg.DoModal() != IDOK)
        return false;
    const CInvoiceReceipt& receipt = dlg.Receipt();
    if (receipt.Receipts().empty())
        return true;

    std::vector<CSheetStore::CReceipt> receipts;
    receipts.reserve(receipt.Receipts().size());
    for (const CInvoiceReceipt::CRowReceipt& row : receipt.Receipts())
        receipts.push_back(
            {row.nRowId, float(row.quantity), float(row.purchasePrice), row.newGoods});
    const CSheetStore::CInvoiceRecord record{invoice.strSupplier, invoice.strNumber,
                                             invoice.issueDate, strSha, invoice.bCredit};
    CProgress progress(CommandName(ID_IMPORT_INVOICE));
    GetDocument()->BackupBefore(CommandBackupLabel(ID_IMPORT_INVOICE));
    Store().StoreInvoiceReceipt(m_nCurrentId, receipts, receipt.NewCodes(), record, dlg.Method(),
                                QDateTime::currentDateTime(), m_strCurrency);
    LoadSheet(-1);
    return true;
}
