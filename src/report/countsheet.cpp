/*
 * Lays out and draws the paper form for counting stock by hand. PaginateCountSheet measures the
 * printer first and leaves the rows per page and the page count in the CPrintInfo.
 * DrawCountSheetPage then draws one page per call from those two figures. Both build their pages
 * with LayoutCountSheet, which groups rows by place, so the sheet must not change between
 * pagination and the last page drawn. The layout holds row indexes into the sheet model, not
 * copies of the rows.
 */
#include "report/countsheet.h"

#include <QHash>
#include <QLocale>
#include <QStringList>
#include <QPainter>
#include <QPrinter>
#include <vector>

#include "report/printinfo.h"
#include "report/printtable.h"
#include "res/messages.h"
#include "sheet/sheetcolumns.h"
#include "sheet/sheetmodel.h"

namespace {

// A row is twice the report's: room above the printed text for a handwritten figure.
constexpr int kRowHeightFactor = 2;
// Column widths in twips (1440 to the inch); the name takes what the paper leaves.
constexpr int kPositionWidth = 560;
constexpr int kEanWidth = 2000;
constexpr int kUnitWidth = 1100;
constexpr int kStartWidth = 1200;
constexpr int kBoxWidth = 1700; // 3 cm for "Príjem" and "Koniec"
constexpr int kMinNameWidth = 2000;

// Pagination and drawing both take the row height from here. If one of them used another height,
// the rows counted for a page would no longer match the room they take.
int TallRowHeight(const CPrintTable& table)
{
    return kRowHeightFactor * table.RowHeight();
}

// The column of the sheet that holds this figure.
int FigureColumn(float CSheetRow::*pFigure)
{
    // The member pointer alone does not decide: the column must also show its figure as a
    // quantity. The first match wins, and -1 means that no column fits, which callers must test
    // before indexing.
    const std::vector<CSheetColumn>& columns = SheetColumns();
    for (size_t k = 0; k < columns.size(); ++k) {
        if (columns[k].pFigure == pFigure && columns[k].text == CSheetColumn::Text::Quantity)
            return int(k);
    }
    return -1;
}

// The first line of a column's heading on the report: the count sheet's columns are the same.
QString Heading(int nColumn)
{
    // A column that was not found gives an empty heading, as -1 cast to size_t would index far
    // outside the column list.
    return nColumn < 0 ? QString() : SheetColumns()[size_t(nColumn)].ReportHeading(0).trimmed();
}

} // namespace

// Rounds the rows up to full pages, then adds a page if the signature block does not fit below the
// last row. With 20 rows a page, 37 rows leave 17 on page 2, and 17 + 3 just fits, so the result
// is 2. With 38 rows, 18 + 3 is over 20 and the result is 3.
int CountSheetPages(int nRows, int nPerPage)
{
    nPerPage = qMax(1, nPerPage);
    if (nRows <= 0)
        return 1;
    int nPages = (nRows + nPerPage - 1) / nPerPage;
    const int nOnLast = nRows - (nPages - 1) * nPerPage;
    if (nOnLast + CountSheetSignatureRows > nPerPage)
        ++nPages;
    return nPages;
}

// Both ends are clamped to the row count, so a page that holds only signature lines gets an empty
// range: page 3 of 38 rows at 20 a page starts at 40 and gives {38, 38}. The product is taken in
// 64 bits so that a large page number cannot overflow an int.
std::pair<int, int> CountSheetPageRows(int nPage, int nRows, int nPerPage)
{
    nPerPage = qMax(1, nPerPage);
    const qint64 nFirst = qint64(qMax(1, nPage) - 1) * nPerPage;
    const int nBegin = int(qMin<qint64>(nFirst, qMax(0, nRows)));
    const int nEnd = int(qMin<qint64>(nFirst + nPerPage, qMax(0, nRows)));
    return {nBegin, nEnd};
}

QString CountSheetUnit(const CSheetRow& row)
{
    const QString strUnit = row.strJednotka.trimmed();
    // The two-argument arg fills both places in one pass, so a unit that itself contains "%1" is
    // printed unchanged.
    if (row.bCounter)
        return strUnit.isEmpty() ? QString(Msg::CountSheetCounterUnit)
                                 : QStringLiteral("%1 %2").arg(Msg::CountSheetCounterUnit, strUnit);
    return strUnit.isEmpty() ? QString(Msg::CountSheetUnit) : strUnit;
}

// Collects row indexes per trimmed place, then appends them group by group to order and cuts each
// group into pages. With 10 rows a page, the places "Bar", "", "Sklad", "Bar" give the order 0, 3,
// 2, 1 and the pages [0, 2), [2, 3) and [3, 4); the last has room for the signature block.
CCountSheetLayout LayoutCountSheet(const std::vector<QString>& places, int nPerPage)
{
    nPerPage = qMax(1, nPerPage);
    CCountSheetLayout layout;
    const int nRows = int(places.size());
    // The places in their first order, the rows of each in the sheet's order.
    QStringList names;
    QHash<QString, std::vector<int>> rowsOf;
    for (int i = 0; i < nRows; ++i) {
        const QString strMiesto = places[size_t(i)].trimmed();
        // This test must come before the insertion below, which creates the key; after it, no
        // place would ever look new. Rows with a blank place are collected too, but their group
        // joins names only after the loop.
        if (!rowsOf.contains(strMiesto) && !strMiesto.isEmpty())
            names << strMiesto;
        rowsOf[strMiesto].push_back(i);
    }
    // No row names a place, so order is the identity and the pages follow the plain page count,
    // with no place in their titles. An empty sheet also ends here and gets one page with an empty
    // range.
    if (names.isEmpty()) {
        layout.order.resize(size_t(nRows));
        for (int i = 0; i < nRows; ++i)
            layout.order[size_t(i)] = i;
        const int nPages = CountSheetPages(nRows, nPerPage);
        for (int p = 1; p <= nPages; ++p) {
            const auto [nFirst, nEnd] = CountSheetPageRows(p, nRows, nPerPage);
            layout.pages.push_back({nFirst, nEnd, QString(), false});
        }
        return layout;
    }
    if (rowsOf.contains(QString()))
        names << QString();
    for (const QString& strMiesto : names) {
        const std::vector<int>& rows = rowsOf[strMiesto];
        const int nBegin = int(layout.order.size());
        layout.order.insert(layout.order.end(), rows.begin(), rows.end());
        // Page ranges are positions in order, not sheet rows. Each group starts a new page at
        // nBegin, even when the page before it has room left.
        for (int nFirst = nBegin; nFirst < int(layout.order.size()); nFirst += nPerPage)
            layout.pages.push_back(
                {nFirst, qMin(nFirst + nPerPage, int(layout.order.size())), strMiesto, true});
    }
    // The signature lines after the last row, on its page when they fit.
    const CCountSheetLayout::CPage& last = layout.pages.back();
    // The new page is built completely from last before push_back can reallocate the vector. After
    // the push, last may dangle and must not be used.
    if (last.nEnd - last.nFirst + CountSheetSignatureRows > nPerPage)
        layout.pages.push_back({last.nEnd, last.nEnd, last.strMiesto, true});
    return layout;
}

CCountSheetLayout LayoutCountSheet(const CSheetModel& sheet, int nPerPage)
{
    std::vector<QString> places(size_t(sheet.RowCount()));
    for (int i = 0; i < sheet.RowCount(); ++i)
        places[size_t(i)] = sheet.Row(i).strMiesto;
    return LayoutCountSheet(places, nPerPage);
}

// The overload for a row count has to run first, because it sets m_nRowsPerPage, which the layout
// needs. Its page count is then replaced, as starting each place on a new page can take more
// paper.
void PaginateCountSheet(const CSheetModel& sheet, CPrintInfo* pInfo)
{
    PaginateCountSheet(sheet.RowCount(), pInfo);
    pInfo->SetMaxPage(int(LayoutCountSheet(sheet, pInfo->m_nRowsPerPage).pages.size()));
}

void PaginateCountSheet(int nRows, CPrintInfo* pInfo)
{
    const int nHeight = CPrintTable::PrintableHeight(pInfo->m_pPrinter);
    const CPrintTable table(nullptr);
    // The table has no painter here and serves only for its measures. One row is taken off for the
    // heading: if 23 tall rows fit in the room, 22 are left for goods. The result is at least 1,
    // so later divisions and page loops have a valid step.
    const int nRoom = CPrintTable::TableBottom(nHeight) - table.m_nTop;
    // The heading row stands above the rows of every page.
    const int nPerPage = qMax(1, nRoom / qMax(1, TallRowHeight(table)) - 1);
    pInfo->m_nRowsPerPage = nPerPage;
    pInfo->SetMaxPage(CountSheetPages(nRows, nPerPage));
}

void DrawCountSheetPage(QPainter* pDC, const CSheetModel& sheet, const CReportHeader& header,
                        const CPrintInfo& info)
{
    CPrintTable table(pDC);
    const int nPage = info.m_nCurPage;
    const int nPages = info.GetMaxPage();
    const int nPerPage = qMax(1, info.m_nRowsPerPage);
    const int nRows = sheet.RowCount();

    // The table spans the paper; on paper too narrow for it, smaller.
    const int nPrintableWidth = CPrintTable::PrintableWidth(pDC);
    const int nWidth = nPrintableWidth - 2 * table.m_nLeft;
    // The fixed columns take 8260 twips together. A width of 11000 leaves 2740 for the name; a
    // width of 10000 would leave only 1740, so the name gets its minimum of 2000 and FitToWidth
    // has to deal with a table of 10260.
    const int nNameWidth = qMax(kMinNameWidth, nWidth - kPositionWidth - kEanWidth - kUnitWidth -
                                                   kStartWidth - 2 * kBoxWidth);
    // These seven columns, the entries of aligns and the cells of both DrawRow calls share one
    // order and must be changed together.
    const std::pair<int, bool> columns[] = {
        {kPositionWidth, true}, {nNameWidth, false}, {kEanWidth, false}, {kUnitWidth, false},
        {kStartWidth, true},    {kBoxWidth, false},  {kBoxWidth, false}};
    for (const auto& [nColumn, bFigures] : columns)
        table.AddColumnOfWidth(nColumn, bFigures);
    table.m_nRowHeight = TallRowHeight(table);
    table.FitToWidth(nPrintableWidth);
    // The signature lines are drawn with the table, the footer's rule on the page.
    const int nTableRight = table.m_nLeft + table.m_arrRights.last();
    table.m_nRight = table.PageX(nTableRight);

    // The layout is made again for each page, with the rows per page that pagination stored. The
    // page number is bounded, so one out of range picks the first or last page instead of reading
    // outside the vector.
    const CCountSheetLayout layout = LayoutCountSheet(sheet, nPerPage);
    const CCountSheetLayout::CPage page =
        layout.pages[size_t(qBound(1, nPage, int(layout.pages.size())) - 1)];
    QString strTitle =
        header.bStocktaking
            ? Msg::CountSheetTitleOf.arg(QLocale().toString(header.date, QLocale::ShortFormat))
            : QString(Msg::CountSheetTitle);
    if (page.bPlaces)
        strTitle = Msg::CountSheetPlaceTitle.arg(
            strTitle, page.strMiesto.isEmpty() ? QString(Msg::CountSheetNoPlace) : page.strMiesto);
    table.DrawTitle(strTitle);
    if (header.bShop)
        table.DrawHeader(pDC, header.strShop);

    const int nFirst = page.nFirst;
    const int nEnd = page.nEnd;
    const std::vector<int> aligns = {
        CPrintTable::TA_CENTER, CPrintTable::TA_LEFT, CPrintTable::TA_LEFT, CPrintTable::TA_LEFT,
        CPrintTable::TA_LEFT,   CPrintTable::TA_LEFT, CPrintTable::TA_LEFT};
    int nRow = 0;
    // A page of signature lines alone has no table.
    if (nFirst < nEnd || nRows == 0) {
        // An empty sheet still prints its heading row. Drawing it moves nRow to 1; on a page of
        // signature lines alone nRow stays 0.
        table.DrawRow(nRow++,
                      {Heading(ColumnOf(CSheetColumn::Text::Position)),
                       Heading(ColumnOf(&CSheetRow::strNazov)), Heading(ColumnOf(&CSheetRow::strEan)),
                       Msg::CountSheetUnitHeading, Heading(FigureColumn(&CSheetRow::startKs)),
                       Heading(FigureColumn(&CSheetRow::prijemKs)),
                       Heading(FigureColumn(&CSheetRow::koniecKs))},
                      aligns, CPrintTable::FW_BOLD, false);
    }
    const int nStartColumn = FigureColumn(&CSheetRow::startKs);
    for (int k = nFirst; k < nEnd; ++k) {
        // The row's position in the sheet, so the count finds its line on the screen.
        const int i = layout.order[size_t(k)];
        const CSheetRow row = sheet.Row(i);
        table.DrawRow(
            nRow++,
            {QString::number(i + 1), row.strNazov, row.strEan, CountSheetUnit(row),
             nStartColumn >= 0 ? sheet.CellText(i, nStartColumn) : QString(), QString(), QString()},
            aligns, CPrintTable::FW_NORMAL, false);
    }

    if (nPage == nPages) {
        // After a gap of one row: who counted, who checked, each with the date.
        const int nLabelEnd = table.m_nLeft + qMin((nTableRight - table.m_nLeft) / 2, 6000);
        // The name line ends at half the table's width, but at most 6000 twips from its left edge.
        // For a table 10000 wide it ends at 5000 and the date line starts at 5400.
        const int nDateAt = nLabelEnd + 400;
        const int nRight = nTableRight;
        // The gap and the two lines make up the three rows of CountSheetSignatureRows. With 20
        // rows a page and 17 printed, nRow is 18 after the heading, so the lines stand in rows 19
        // and 20, the last that fit.
        int nSignRow = nRow + 1;
        for (const QString& strWho :
             {QString(Msg::CountedBy), QString(Msg::CheckedBy)}) {
            table.DrawFillIn(nSignRow, strWho, table.m_nLeft, nLabelEnd);
            table.DrawFillIn(nSignRow, Msg::LabelDate, nDateAt, nRight);
            ++nSignRow;
        }
    }

    table.DrawFooter(pDC, nPage, nPages, QString());
}
