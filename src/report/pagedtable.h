// A table of texts printed under a drawing on its first page and on as many pages after it as
// it needs, with the report's cells (report/printtable.h): its titles at the top of every page,
// a footer with the page number. Each column is as wide as its widest text, its title on two
// lines where that is narrower; a column of long names takes the room the others leave and its
// names are cut at its edge, every other text (figures, dates, codes) stays whole, drawn smaller
// where it must. A table still wider than the paper is drawn smaller as a whole.
#pragma once

#include <functional>
#include <QString>
#include <QStringList>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QRectF;

class CPagedTable
{
public:
    struct CColumn
    {
        QString strTitle;
        int nAlign = 0; // CPrintTable::TA_LEFT, TA_RIGHT or TA_CENTER
    };

    CPagedTable(std::vector<CColumn> columns, std::vector<QStringList> rows);

    // The layout on the device the painter is begun on.
    struct CLayout
    {
        std::vector<int> widths; // of each column, in twips of the table
        std::vector<bool> whole; // whether a column's texts are never cut
        QStringList headings[2]; // the titles, a long one split over two lines
        int nHeadingRows = 1;
        double scale = 1;   // the table's size on the page
        int nFirstTop = 0;  // where the table begins on the first page, in twips
        int nRowsFirst = 0; // rows of the table on the first page (0: none)
        int nRowsNext = 1;  // on each page after it
        int nPages = 1;
    };
    CLayout Layout(QPainter* pDC) const;

    // Prints on pDevice, which pDC is begun on: drawAbove draws into the upper part of the first
    // page (in the device's pixels), the table follows under it. strFooter stands at the left of
    // every page's footer. False when a page could not be begun.
    bool Print(QPainter* pDC, QPagedPaintDevice* pDevice, const QString& strFooter,
               const std::function<void(const QRectF&)>& drawAbove) const;

    // The part of the first page's height the drawing takes.
    static constexpr double kDrawingPart = 0.6;

private:
    std::vector<CColumn> m_columns;
    std::vector<QStringList> m_rows;
};
