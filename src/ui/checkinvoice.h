// --check-invoice INVOICE FILE.mdb: the invoice's preview against the latest stocktaking of the
// file, printed as a table on standard output, the file only read. Exit code 0 when every line
// is matched or left out, 3 when some wait for the user, 1 when the invoice is refused.
#pragma once

#include <QString>

int CheckInvoiceCommand(const QString& strInvoice, const QString& strDb);
