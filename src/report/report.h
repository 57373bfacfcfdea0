// The stocktaking report: the sheet model's rows and totals drawn on pages of a printer, as
// many rows a page as the paper holds (38 on portrait A4), with title, shop name, two header
// rows, the totals on the last page and a footer; on paper narrower than its eleven columns
// the table is drawn smaller. The columns come from the column table (sheet/sheetcolumns.h). The window's printing commands and the PDF output without a window
// both run their pages through PrintReportPages.
#pragma once

#include <functional>
#include <QDate>
#include <QString>

class CDaoRecordset;
class CPrintInfo;
class CSheetModel;
class QPainter;

// Sheet rows on a page at most, whatever the paper holds.
inline constexpr int ReportRowsPerPage = 38;

// What the report prints above the table: the stocktaking's date and the shop's name.
struct CReportHeader
{
    bool bStocktaking = false; // no title without the stocktaking's record
    QDate date;
    bool bShop = false; // the shop's name only under a title
    QString strShop;
};

// The header of stocktaking nStocktaking, read through the borrowed record set.
CReportHeader ReadReportHeader(CDaoRecordset& set, int nStocktaking);
// Opens strDb without a window and reads the sheet and header of its latest stocktaking, or
// of the latest of date when it is valid. A message for the user when the file is missing,
// does not open or has no stocktaking of that date; empty when read. Errors of the record
// store are thrown.
QString ReadSheetOfFile(const QString& strDb, const QDate& date, CSheetModel& sheet,
                        CReportHeader& header);
// The same opening and choice of the stocktaking, which read() then reads through the record
// set (Id 0 when the file has none).
QString ReadStocktakingOfFile(const QString& strDb, const QDate& date,
                              const std::function<void(CDaoRecordset&, int)>& read);

// The rows per page and the page count for nRows on pInfo's printer: every page holds as many
// rows as leave room for the totals and the footer, at most nMaxRowsPerPage.
void PaginateReport(int nRows, int nMaxRowsPerPage, CPrintInfo* pInfo);

// Draws page pInfo->m_nCurPage of the report of sheet (pInfo's rows per page, else
// nDefaultRowsPerPage).
void DrawReportPage(QPainter* pDC, const CSheetModel& sheet, const CReportHeader& header,
                    const CPrintInfo& info, int nDefaultRowsPerPage = ReportRowsPerPage);

// The pages of one printing run: what PrintReportPages calls on its painter.
class CReportPages
{
public:
    virtual ~CReportPages() = default;
    virtual void OnBeginPrinting(QPainter* /*pDC*/, CPrintInfo* /*pInfo*/) {}
    virtual void OnPrint(QPainter* pDC, CPrintInfo* pInfo) = 0;
    virtual void OnEndPrinting(QPainter* /*pDC*/, CPrintInfo* /*pInfo*/) {}
};

// Draws the pages of pInfo (its printer's page range, if any, within 1..GetMaxPage()) on
// pInfo->m_pPrinter. The pages must have been counted. False, after a message to the user,
// when the printer or its output file cannot be opened for printing.
bool PrintReportPages(CReportPages& pages, CPrintInfo& info);
