// Drawing of one printed page of a table report: title, header line with its rule, a grid of
// bordered cells whose column widths come from sample texts, and a footer with the page number,
// a rule and a credit. Positions are twips (1/1440 inch) from the top left of the printable
// area, y downward. The report makes one object per page and feeds it texts. A column of
// figures never cuts one: a figure too wide for its cell is drawn smaller. A table wider than
// the paper is drawn smaller as a whole (FitToWidth).
#pragma once

#include <memory>
#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <QRawFont>
#include <QString>
#include <QVector>
#include <unordered_map>
#include <vector>

class QPaintDevice;
class QPainter;

class CPrintTable
{
public:
    // Horizontal text alignments, as the report passes them.
    enum : int
    {
        TA_LEFT = 0,
        TA_RIGHT = 2,
        TA_CENTER = 6
    };
    enum : int
    {
        FW_NORMAL = 400,
        FW_MEDIUM = 500,
        FW_BOLD = 700
    };

    explicit CPrintTable(QPainter* pDC);
    virtual ~CPrintTable();
    CPrintTable(const CPrintTable&) = delete;
    CPrintTable& operator=(const CPrintTable&) = delete;

    // Appends a column as wide as the width estimate of the sample in the bold cell font. In a
    // column of figures a text that does not fit its cell is drawn in a smaller size of the
    // cell font until it does, never cut and never run on over the next cell.
    void AddColumn(const QString& strSample, bool bFigures = false);
    // Appends a column nWidth twips wide.
    void AddColumnOfWidth(int nWidth, bool bFigures = false);
    // Where the table (from m_nLeft to the right edge of its last column) is wider than a
    // printable area nPrintableWidth twips wide leaves room for, less a right margin as wide as
    // the left one, its cells are drawn smaller, about the table's top left corner, to fit; a
    // table that fits is left as it is. Called after the columns are defined.
    void FitToWidth(int nPrintableWidth);
    // The x on the page of an x of the table's cells.
    int PageX(int nTableX) const;
    // The y on the page of a y of the table's cells.
    int PageY(int nTableY) const;
    // The advance of a text in the cell font of nWeight, in twips of the table.
    qreal TextWidth(const QString& strText, int nWeight);
    // A line to be filled in by hand on table row nRow: strLabel from x = nFrom, then a rule
    // at the row's bottom from after the label to x = nTo.
    void DrawFillIn(int nRow, const QString& strLabel, int nFrom, int nTo);
    // Which edges the next DrawCell draws; they are all drawn again after it.
    void SetBorders(bool bLeft, bool bBottom, bool bRight, bool bTop);
    // The next DrawCell's text may run on up to the right edge of column nLastCol, over
    // neighbours the caller leaves empty; otherwise a text is cut at its own column's edge.
    void SetRunOn(int nLastCol);
    void DrawCell(int nRow, int nCol, const QString& strText, int nAlign, int nWeight);
    // A whole table row: cell k gets texts[k] aligned by aligns[k], every cell with the edges
    // SetBorders gave (then all again). With bRunOn a text runs on over the empty cells that
    // follow it and is cut at the next full one, else at its own column's edge. The row's texts
    // join the page's, drawn as one text object for each font, and its rules join the page's,
    // drawn as one path, by the footer, title, header or fill-in line after it, or when the
    // table goes.
    void DrawRow(int nRow, const std::vector<QString>& texts, const std::vector<int>& aligns,
                 int nWeight, bool bRunOn = true);
    void DrawTitle(const QString& strText);
    // Draws what the cells drawn so far wait with and gives the painter back as it was, so that
    // another table may draw on the page after this one.
    void EndTable();
    void DrawHeader(QPainter* pDC, const QString& strText);
    void DrawFooter(QPainter* pDC, int nPage, int nPages, const QString& strLeft);

    // The credit in the gap of the footer rule.
    static QString CreditText();
    // The faces the report names, mapped to metric-compatible ones of this system. Called by
    // the constructor; idempotent.
    static void RegisterFontSubstitutes();
    // A font of the given height in twips (negative: character height, as 10 pt = -200).
    static QFont CreateFont(int nHeight, int nWeight, const QString& strFace);
    // The average character width of a font, as the printer metrics of the original faces
    // report it.
    static int AverageCharWidth(const QFont& font);
    // (A + A / 3) * number of characters.
    static int TextWidthEstimate(const QFont& font, const QString& strText);
    // Height and width of the printable area of the painter's device, in twips.
    static int PrintableHeight(QPainter* pDC);
    static int PrintableHeight(const QPaintDevice* pDevice);
    static int PrintableWidth(QPainter* pDC);
    // Where the footer rule of a page goes when nothing of the table is in its way.
    static int FooterRuleY(int nPrintableHeight);
    // The highest point the footer draws on (the credit's box above its rule), for a footer
    // whose rule is at nRuleY.
    static int FooterTop(int nRuleY);
    // The lowest point a table's rows may end on, clear above the footer of a page of this
    // printable height.
    static int TableBottom(int nPrintableHeight);
    // Height of one table row: the bold cell font's height plus a tenth.
    int RowHeight() const;
    // How many table rows from m_nTop end clear above the footer of a page of this printable
    // height.
    int RowsAboveFooter(int nPrintableHeight) const;

    QPainter* m_pDC;
    QVector<quint16> m_arrWidths;
    QVector<quint16> m_arrRights;
    // Whether each column holds figures.
    QVector<bool> m_arrFigures;
    int m_nRowHeight = 0;
    int m_nLeft = 400;
    int m_nTop = 1300;
    int m_nTitleY = 1000;
    int m_nHeaderY = 700;
    int m_nRight = 10520;
    bool m_bBorderLeft = true;
    bool m_bBorderBottom = true;
    bool m_bBorderRight = true;
    bool m_bBorderTop = true;
    int m_nCellFontHeight = -200;
    int m_nTitleFontHeight = -200;
    // Lowest edge of the cells drawn so far, so the footer never covers a row.
    int m_nTableBottom = 0;
    // Last column the next cell's text may run on to; -1: its own.
    int m_nRunOnTo = -1;
    // The size the cells are drawn at on the page (FitToWidth).
    double m_dScale = 1.0;

public:
    class CShapedText; // the glyphs of a text in a cell font

private:
    struct CPendingTexts;
    struct CPageRules;
    // A cell font on one kind of page (its resolution), made once with what drawing it needs:
    // the glyph and advance of each character a face without pairs shapes alone, and the texts
    // Qt's shaper laid out in it, each once.
    struct CCellFont
    {
        CCellFont(int nHeight, int nWeight, const QPaintDevice* pDevice);
        ~CCellFont();
        CCellFont(const CCellFont&) = delete;
        CCellFont& operator=(const CCellFont&) = delete;
        // The text's glyphs into out.
        void Shape(const QString& strText, CShapedText& out);
        // The character height, positive.
        int Size() const;
        int m_nHeight;
        int m_nWeight;
        int m_nDpi; // of the device, 0: none
        QFont m_font;
        QFont m_layoutFont; // at the device's resolution
        QFontMetricsF m_metrics;
        int m_nAverage;   // AverageCharWidth
        qreal m_overhang; // how far ink may reach past a text's advance box, either side
        struct CSimpleGlyph
        {
            quint32 nGlyph = 0; // 0: not in the face
            qreal advance = 0;
            bool bBlank = false; // no ink (spaces): advanced over, not drawn
        };
        QRawFont m_rawFont;
        std::vector<CSimpleGlyph> m_simple; // by SimpleIndex; empty: every text through Qt's shaper
        std::unordered_map<QString, std::unique_ptr<CShapedText>> m_shaped;

    private:
        void FindSimpleGlyphs();
    };
    // Horizontal rules of a row at one height, as spans [x1, x2].
    using CSpans = std::vector<std::pair<int, int>>;
    struct CRowRules;

    // The painter set up for the table's cells once for the page: twips, the pen. Rules and
    // texts wait to be drawn together; Flush draws them, Leave also restores the painter.
    void EnterTable();
    void FlushTable();
    void LeaveTable();
    CCellFont& CellFont(int nWeight);
    CCellFont& CellFont(int nWeight, int nHeight);
    // Sets the painter to twips, and to the table's size within the page.
    void SetTableTwips(QPainter* p) const;
    // Sets the painter up for the table (EnterTable) and table row nRow in the cell font of
    // nWeight: the row's top and bottom in rules.
    CCellFont& BeginRow(int nRow, int nWeight, CRowRules& rules);
    // The text of one cell, with the painter in twips; its edges go to rules. Rules gathered
    // so far are drawn first where the text's background must cover them.
    void DrawCellText(int nRow, int nCol, const QString& strText, int nAlign, CCellFont& font,
                      CRowRules& rules);
    // The text of a cell of a column of figures, whole, within the cell's edges.
    void DrawFigureText(int nRow, int nCol, const QString& strText, int nAlign, CCellFont& font,
                        CRowRules& rules);
    // The background box of a text, where it must hide what was drawn before it (the box from
    // fillLeft on), then the text with its baseline's left end at the box's left and baseline,
    // stretched across by stretch (1: as shaped), within pClip if given.
    void DrawTextInBox(const CShapedText& shaped, const QRectF& box, qreal baseline, int nRow,
                       int nCol, qreal fillLeft, qreal stretch, const QRectF* pClip,
                       CRowRules& rules);
    // Moves a row's rules to the page's, which are drawn as one path.
    void DrawRules(CRowRules& rules);

    std::vector<CCellFont*> m_cellFonts; // this page's, of the ones every page shares
    QPen m_pen;
    bool m_bInTable = false; // the painter is saved and set up for the cells
    std::unique_ptr<CPendingTexts> m_pTexts;
    std::unique_ptr<CPageRules> m_pRules;
    std::vector<CShapedText> m_scratch; // texts being shaped, filled again for every cell
    // RowHeight() of the cell font height it was worked out for.
    mutable int m_nRowHeightFor = 0;
    mutable int m_nRowHeightOf = 0;
    // The bottom rules of the row DrawRow drew last, which the next row's top rules need not
    // draw again.
    int m_nRulesRow = -1;
    int m_nRulesBottom = 0;
    CSpans m_lastBottoms;
    // Where texts of table row m_nCrossedRow run on over the edges of the columns they cross,
    // as spans [from, to): no rule of that row is drawn there.
    int m_nCrossedRow = -1;
    CSpans m_crossed;
};
