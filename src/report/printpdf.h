// Printing a database file's report, count sheet or inventory records to a PDF without a window
// (skladovka --print-pdf OUT.pdf FILE.mdb [--record KIND] [--date YYYY-MM-DD]).
#pragma once

#include <optional>
#include <QString>

// What --print-pdf prints.
enum class PdfRecord
{
    Report,     // "vykaz": the stocktaking's report, landscape A4
    CountSheet, // "harok": the count sheet
    Supis,      // "supis": the inventory list
    Zapis       // "zapis": the record of differences
};
// The record a --record value names; none for another word.
std::optional<PdfRecord> PdfRecordNamed(const QString& strName);

// Opens strDb as the window would (read only), prints the record of the stocktaking the window
// would show (the latest), or of the latest of strDate (YYYY-MM-DD) when one is given, to
// strOut. Returns the exit status: 0 on success, otherwise a message has gone to standard error.
int PrintReportToPdf(const QString& strOut, const QString& strDb,
                     PdfRecord record = PdfRecord::Report, const QString& strDate = QString());
