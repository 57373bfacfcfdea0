// Printing the report of a database file to a PDF without a window (skladovka --print-pdf).
#pragma once

#include <QString>

// Opens strDb as the window would, prints the report of the stocktaking the window would show
// (the latest) to strOut, landscape A4. Returns the exit status: 0 on success, otherwise a
// message has gone to standard error.
int PrintReportToPdf(const QString& strOut, const QString& strDb);
