// The count sheet: the displayed sheet printed for counting the stock by hand. Each row shows
// its place, name, EAN code, unit and start quantity, then two empty boxes for the received
// and the counted quantity, tall and wide enough for a handwritten number. Lines for who
// counted and who checked, with the date, follow the last row; every page has its number.
// Drawn with the report's primitives (report/printtable.h) from the sheet model.
#pragma once

#include <QString>
#include <utility>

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

// The rows per page on pInfo's printer (in pInfo->m_nRowsPerPage) and the page count.
void PaginateCountSheet(int nRows, CPrintInfo* pInfo);
// Draws page pInfo->m_nCurPage of the count sheet.
void DrawCountSheetPage(QPainter* pDC, const CSheetModel& sheet, const CReportHeader& header,
                        const CPrintInfo& info);
