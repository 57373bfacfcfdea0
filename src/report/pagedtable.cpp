#include "report/pagedtable.h"

#include <algorithm>
#include <cmath>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <utility>

#include "report/printtable.h"

namespace {

// Room beside a text in its cell: a left-aligned text begins this far from its rule.
constexpr int kPad = 50;
// A column of names is 2.5 inches wide, wider where the paper leaves room, and is narrowed down
// to 1.25 inches before the table is drawn smaller to fit the paper.
constexpr int kMaxNameWidth = 3600;
constexpr int kMinNameWidth = 1800;
constexpr int kGapBelowDrawing = 200;
// Where the table begins on the pages after the first.
constexpr int kTopOfNextPages = 400;

// A title split at the space that makes its longer line the shortest, when that is narrower than
// the title on one line; else the title and nothing.
std::pair<QString, QString> SplitTitle(CPrintTable& table, const QString& strTitle)
{
    std::pair<QString, QString> best(strTitle, QString());
    qreal bestWidth = table.TextWidth(strTitle, CPrintTable::FW_BOLD);
    for (qsizetype i = strTitle.indexOf(QLatin1Char(' ')); i > 0;
         i = strTitle.indexOf(QLatin1Char(' '), i + 1)) {
        const QString strFirst = strTitle.left(i);
        const QString strSecond = strTitle.mid(i + 1);
        const qreal width = qMax(table.TextWidth(strFirst, CPrintTable::FW_BOLD),
                                 table.TextWidth(strSecond, CPrintTable::FW_BOLD));
        if (width < bestWidth && !strSecond.isEmpty()) {
            bestWidth = width;
            best = {strFirst, strSecond};
        }
    }
    return best;
}

// Whole table rows from nTop to the top of the footer, at the table's size on the page.
int RowsFrom(int nTop, int nPrintableHeight, int nRowHeight, double scale)
{
    const int nBottom = CPrintTable::TableBottom(nPrintableHeight);
    const double row = qMax(1.0, nRowHeight * scale);
    return int(std::floor((nBottom - nTop - 1) / row));
}

} // namespace

CPagedTable::CPagedTable(std::vector<CColumn> columns, std::vector<QStringList> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows))
{
}

CPagedTable::CLayout CPagedTable::Layout(QPainter* pDC) const
{
    CLayout layout;
    CPrintTable table(pDC);
    const int nColumns = int(m_columns.size());
    // How narrow and how wide a column of names may become.
    std::vector<int> least(size_t(nColumns), 0);
    std::vector<int> most(size_t(nColumns), 0);
    for (int c = 0; c < nColumns; ++c) {
        qreal cells = 0;
        for (const QStringList& row : m_rows)
            cells = qMax(cells, table.TextWidth(row.value(c), CPrintTable::FW_NORMAL));
        // A title wider than the column's texts takes two lines.
        std::pair<QString, QString> title(m_columns[size_t(c)].strTitle, QString());
        if (table.TextWidth(title.first, CPrintTable::FW_BOLD) > cells)
            title = SplitTitle(table, title.first);
        const qreal heading = qMax(table.TextWidth(title.first, CPrintTable::FW_BOLD),
                                   table.TextWidth(title.second, CPrintTable::FW_BOLD));
        layout.headings[0] << title.first;
        layout.headings[1] << title.second;
        if (!title.second.isEmpty())
            layout.nHeadingRows = 2;

        const int nHeading = int(std::ceil(heading)) + 2 * kPad;
        int nWidth = qMax(int(std::ceil(cells)) + 2 * kPad, nHeading);
        // Left-aligned texts wider than a name may be are names: they are cut at the edge.
        const bool bNames =
            m_columns[size_t(c)].nAlign == CPrintTable::TA_LEFT && nWidth > kMaxNameWidth;
        most[size_t(c)] = nWidth;
        if (bNames) {
            nWidth = qMax(kMaxNameWidth, nHeading);
            least[size_t(c)] = qMax(kMinNameWidth, nHeading);
        } else {
            least[size_t(c)] = nWidth;
        }
        layout.widths.push_back(nWidth);
        layout.whole.push_back(!bNames);
    }

    // On narrow paper the names give up their room first; on wide paper they take what the
    // other columns leave, up to their widest.
    const int nPrintableWidth = CPrintTable::PrintableWidth(pDC);
    const int nRoom = nPrintableWidth - 2 * table.m_nLeft;
    qint64 nTotal = 0;
    qint64 nSpare = 0;
    qint64 nWanted = 0;
    for (int c = 0; c < nColumns; ++c) {
        nTotal += layout.widths[size_t(c)];
        nSpare += layout.widths[size_t(c)] - least[size_t(c)];
        nWanted += most[size_t(c)] - layout.widths[size_t(c)];
    }
    if (nTotal > nRoom && nSpare > 0) {
        const qint64 nGive = qMin(nTotal - nRoom, nSpare);
        for (int c = 0; c < nColumns; ++c) {
            const qint64 nOwn = layout.widths[size_t(c)] - least[size_t(c)];
            layout.widths[size_t(c)] -= int((nOwn * nGive + nSpare - 1) / nSpare);
        }
    } else if (nTotal < nRoom && nWanted > 0) {
        const qint64 nTake = qMin(nRoom - nTotal, nWanted);
        for (int c = 0; c < nColumns; ++c) {
            const qint64 nOwn = most[size_t(c)] - layout.widths[size_t(c)];
            layout.widths[size_t(c)] += int(nOwn * nTake / nWanted);
        }
    }
    for (int c = 0; c < nColumns; ++c)
        table.AddColumnOfWidth(layout.widths[size_t(c)], layout.whole[size_t(c)]);
    table.FitToWidth(nPrintableWidth);
    layout.scale = table.m_dScale;

    const int nPrintableHeight = CPrintTable::PrintableHeight(pDC);
    layout.nFirstTop = int(std::ceil(nPrintableHeight * kDrawingPart)) + kGapBelowDrawing;
    const int nRowHeight = table.RowHeight();
    layout.nRowsFirst =
        qMax(0, RowsFrom(layout.nFirstTop, nPrintableHeight, nRowHeight, layout.scale) -
                    layout.nHeadingRows);
    layout.nRowsNext =
        qMax(1, RowsFrom(kTopOfNextPages, nPrintableHeight, nRowHeight, layout.scale) -
                    layout.nHeadingRows);
    const qint64 nLeft = qint64(m_rows.size()) - layout.nRowsFirst;
    layout.nPages = 1 + int(nLeft > 0 ? (nLeft + layout.nRowsNext - 1) / layout.nRowsNext : 0);
    return layout;
}

bool CPagedTable::Print(QPainter* pDC, QPagedPaintDevice* pDevice, const QString& strFooter,
                        const std::function<void(const QRectF&)>& drawAbove) const
{
    const CLayout layout = Layout(pDC);
    const int nColumns = int(m_columns.size());
    std::vector<int> aligns;
    for (const CColumn& column : m_columns)
        aligns.push_back(column.nAlign);
    if (drawAbove)
        drawAbove(QRectF(0, 0, pDevice->width(), pDevice->height() * kDrawingPart));

    const int nPrintableWidth = CPrintTable::PrintableWidth(pDC);
    size_t nNext = 0; // the next row to print
    std::vector<QString> texts(static_cast<size_t>(nColumns));
    for (int nPage = 1; nPage <= layout.nPages; ++nPage) {
        if (nPage > 1 && !pDevice->newPage())
            return false;
        CPrintTable table(pDC);
        for (int c = 0; c < nColumns; ++c)
            table.AddColumnOfWidth(layout.widths[size_t(c)], layout.whole[size_t(c)]);
        table.m_nTop = nPage == 1 ? layout.nFirstTop : kTopOfNextPages;
        table.m_nRight = nPrintableWidth - table.m_nLeft;
        table.FitToWidth(nPrintableWidth);

        const int nRows = nPage == 1 ? layout.nRowsFirst : layout.nRowsNext;
        // The titles stand over the rows of each page, and over an empty table.
        if (nRows > 0 || (nPage == 1 && m_rows.empty())) {
            for (int nLine = 0; nLine < layout.nHeadingRows; ++nLine) {
                for (int c = 0; c < nColumns; ++c)
                    texts[size_t(c)] = layout.headings[nLine].value(c);
                // The two lines of the titles make one box, each title in its own column.
                if (layout.nHeadingRows == 2)
                    table.SetBorders(true, nLine == 1, true, nLine == 0);
                table.DrawRow(nLine, texts, aligns, CPrintTable::FW_BOLD, false);
            }
            for (int k = 0; k < nRows && nNext < m_rows.size(); ++k, ++nNext) {
                for (int c = 0; c < nColumns; ++c)
                    texts[size_t(c)] = m_rows[nNext].value(c);
                table.DrawRow(layout.nHeadingRows + k, texts, aligns, CPrintTable::FW_NORMAL);
            }
        }
        table.DrawFooter(pDC, nPage, layout.nPages, strFooter);
    }
    return true;
}
