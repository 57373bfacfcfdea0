// Export of the displayed stocktaking to a spreadsheet file: an XLSX workbook (libxlsxwriter)
// or a CSV table for spreadsheets set to Slovak. Both read the columns of the exported file
// from the column table (ExportColumns in sheet/sheetcolumns.h) and the figures from the sheet
// model, so they hold what the rows list shows. A file is written whole or not at all.
#pragma once

#include <QDate>
#include <QString>

#include "report/report.h"

class CSheetModel;

enum class ExportFormat
{
    Xlsx,
    Csv
};

// The format a file name asks for by its suffix (case aside); fallback for any other.
ExportFormat ExportFormatOf(const QString& strPath, ExportFormat fallback);
// The suggested name of the export of a database file's stocktaking: "bar-2026-12-15.xlsx"
// (without a valid date, "bar.xlsx").
QString ExportFileName(const QString& strDbPath, const QDate& date, ExportFormat format);

// Writes the sheet (its rows, totals and currency) with the header's shop name and date to
// strPath in the format. Returns an empty text on success, else the message naming the file;
// then no file of that name was made and an existing one is as it was.
QString ExportSheet(const CSheetModel& sheet, const CReportHeader& header, const QString& strPath,
                    ExportFormat format);

// The command line's export: opens strDb as the window would and exports its latest
// stocktaking, or the one dated strDate (YYYY-MM-DD) when it is not empty, to strOut in the
// format of its suffix (.xlsx or .csv). Returns the exit status: 0 on success, otherwise a
// message has gone to standard error.
int ExportDatabaseFile(const QString& strOut, const QString& strDb, const QString& strDate);
