// The count sheet: the displayed sheet printed for counting the stock by hand, place by place.
// Each row shows its position, name, EAN code, unit and start quantity, then two empty boxes for the received
// and the counted quantity, tall and wide enough for a handwritten number. Lines for who
// counted and who checked, with the date, follow the last row; every page has its number.
// Drawn with the report's primitives (report/printtable.h) from the sheet model.
#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "report/report.h"
#include "sheet/sheetrow.h"

class CPrintInfo;
class CSheetModel;
class QPainter;

// Rows of the block of signature lines, counted in count-sheet rows.
inline constexpr int CountSheetSignatureRows = 3;

// The page count for nRows rows with nPerPage rows a page, where the signature lines take
// CountSheetSignatureRows rows after the last one: on its page when they fit, else on a page
// of their own. At least one page.
int CountSheetPages(int nRows, int nPerPage);
// The rows [first, end) on page nPage (1-based).
std::pair<int, int> CountSheetPageRows(int nPage, int nRows, int nPerPage);
// The unit a row is counted in, as its goods name it ("ks./l." where a file shown without the
// column names none); on a counter row the reading of the counter in that unit.
QString CountSheetUnit(const CSheetRow& row);

// The walk shelf by shelf: the rows of each place together, each place from a page of its own
// with its name in the title. The places in the order the sheet first names them, the rows
// without a place last (under no heading when no row has one: the sheet's order alone).
struct CCountSheetLayout
{
    struct CPage
    {
        int nFirst = 0; // [nFirst, nEnd) of order
        int nEnd = 0;
        QString strMiesto; // empty: no place
        bool bPlaces = false; // the sheet names places: the page says its own
    };
    std::vector<int> order; // the sheet's row indexes in the order printed
    std::vector<CPage> pages; // at least one; the last may hold only the signature lines
};
// places: each row's place in the sheet's order.
CCountSheetLayout LayoutCountSheet(const std::vector<QString>& places, int nPerPage);
CCountSheetLayout LayoutCountSheet(const CSheetModel& sheet, int nPerPage);

// The rows per page on pInfo's printer (in pInfo->m_nRowsPerPage) and the page count of nRows
// rows in the sheet's order, or of the sheet walked by place.
void PaginateCountSheet(int nRows, CPrintInfo* pInfo);
void PaginateCountSheet(const CSheetModel& sheet, CPrintInfo* pInfo);
// Draws page pInfo->m_nCurPage of the count sheet.
void DrawCountSheetPage(QPainter* pDC, const CSheetModel& sheet, const CReportHeader& header,
                        const CPrintInfo& info);
