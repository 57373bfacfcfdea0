#include "report/printtable.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <tuple>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QCoreApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include "res/messages.h"

namespace {

const QString kCellFace = QStringLiteral("Times New Roman CE");
const QString kCreditFace = QStringLiteral("Arial CE");
constexpr int kCreditFontHeight = -100; // 5 points

// The footer was laid out at 15200 (rule) and 15400 (texts) on portrait A4 whose printable
// area is 16438 twips high: 297 mm (16838 twips) less the 10-point margins QPrinter keeps at
// the top and the bottom. Placing it at the same distances from the bottom of any printable
// area keeps it there on portrait A4 and brings it onto a landscape page.
constexpr int kPortraitA4PrintableHeight = 16438;
constexpr int kFooterRuleFromBottom = kPortraitA4PrintableHeight - 15200;
constexpr int kFooterTextBelowRule = 15400 - 15200;
// Room left between the table's last line and the top of the footer.
constexpr int kFooterGapBelowTable = 50;
// A pixel of a screen, in twips: the background box of a cell's text is filled where it comes
// this near to what was drawn before it.
constexpr int kScreenPixel = 15;
// A figure too wide for its cell is drawn smaller in steps of half a point, down to 6 points on
// the paper, the smallest that still reads well; only a figure wider still is drawn narrower at
// that size.
constexpr int kFigureStep = 10;
constexpr int kSmallestFigure = 120;
// Room kept between a figure that must be drawn smaller and a rule beside it.
constexpr int kFigureGap = 20;
// Texts kept shaped in each cell font between pages.
constexpr size_t kShapedKept = 4096;

enum class VAlign
{
    Top,
    Bottom
};

// The painter in twips from the top left of the printable area, y downward.
void SetTwips(QPainter* p)
{
    const QPaintDevice* pDevice = p->device();
    p->scale(pDevice->logicalDpiX() / 1440.0, pDevice->logicalDpiY() / 1440.0);
}

QPen BlackPen()
{
    // Width 1 twip, never thinner than one device pixel.
    QPen pen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    return pen;
}

// The text's box: nAlign places it across x, vAlign its top or bottom at y. The box is filled
// with the background first, as text drawn in opaque mode.
QRectF TextBox(QPainter* p, qreal x, qreal y, const QString& strText, int nAlign, VAlign vAlign)
{
    const QFontMetricsF fm(p->font(), p->device());
    const qreal width = fm.horizontalAdvance(strText);
    const qreal height = fm.ascent() + fm.descent();
    qreal left = x;
    if (nAlign == CPrintTable::TA_RIGHT)
        left = x - width;
    else if (nAlign != CPrintTable::TA_LEFT)
        left = x - width / 2;
    const qreal top = vAlign == VAlign::Top ? y : y - height;
    return QRectF(left, top, width, height);
}

// Where the beginning of a text that reaches a width ends: after the letters that fit and the
// one the edge cuts through, so that the page's text holds what can be seen. prefixWidth(n) is
// the width of the first n characters. Also the letter boundary before that end.
template <typename PrefixWidth>
std::pair<qsizetype, qsizetype> CutEnd(const QString& strText, qreal width,
                                       const PrefixWidth& prefixWidth)
{
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, strText);
    qsizetype nPrev = 0;
    qsizetype nEnd = 0;
    while (nEnd < strText.size() && prefixWidth(nEnd) < width) {
        const qsizetype nNext = letters.toNextBoundary();
        if (nNext < 0)
            break;
        nPrev = nEnd;
        nEnd = nNext;
    }
    return {nPrev, nEnd};
}

} // namespace

// A text's glyphs in one cell font, placed from the left end of its baseline, with where each of
// its characters begins. Filled again and again (by CCellFont::Shape) without freeing.
class CPrintTable::CShapedText
{
public:
    struct CRun
    {
        QRawFont font;
        std::vector<quint32> glyphs;
        std::vector<QPointF> positions;
    };

    void Clear()
    {
        m_nRuns = 0;
        m_charX.assign(1, 0);
        m_width = 0;
    }
    CRun& NewRun(const QRawFont& font)
    {
        if (m_nRuns == m_runs.size())
            m_runs.emplace_back();
        CRun& run = m_runs[m_nRuns++];
        run.font = font;
        run.glyphs.clear();
        run.positions.clear();
        return run;
    }
    bool IsEmpty() const { return m_charX.size() <= 1; }
    qreal Width() const { return m_width; }
    // The width of the first nChars characters, as they lie in the whole text.
    qreal PrefixWidth(qsizetype nChars) const
    {
        return m_charX[size_t(qBound<qsizetype>(0, nChars, qsizetype(m_charX.size()) - 1))];
    }
    const CRun* begin() const { return m_runs.data(); }
    const CRun* end() const { return m_runs.data() + m_nRuns; }

    std::vector<qreal> m_charX{0}; // x where each character begins, and the width after them
    qreal m_width = 0;

private:
    std::vector<CRun> m_runs;
    size_t m_nRuns = 0;
};

namespace {

// The text laid out by Qt's shaper, as a QPainter would draw it.
void LayOut(const QString& strText, const QFont& font, CPrintTable::CShapedText& out)
{
    out.Clear();
    if (strText.isEmpty())
        return;
    QTextLayout layout(strText, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    for (qsizetype i = 1; i <= strText.size(); ++i)
        out.m_charX.push_back(line.cursorToX(int(i)));
    out.m_width = line.horizontalAdvance();
    const QPointF origin(0, line.ascent());
    for (const QGlyphRun& glyphRun : line.glyphRuns()) {
        CPrintTable::CShapedText::CRun& run = out.NewRun(glyphRun.rawFont());
        const QList<quint32> glyphs = glyphRun.glyphIndexes();
        const QList<QPointF> positions = glyphRun.positions();
        run.glyphs.assign(glyphs.begin(), glyphs.end());
        for (const QPointF& point : positions)
            run.positions.push_back(point - origin);
    }
}

// Where a character of the texts a pair-free font shapes one by one has its glyph in the table:
// Latin with its first supplement and extension A, general punctuation and the euro sign. -1:
// shaped by Qt.
int SimpleIndex(char16_t c)
{
    if (c >= 0x20 && c < 0x7F)
        return c - 0x20;
    if (c >= 0xA0 && c < 0x180 && c != 0xAD) // a soft hyphen is not drawn
        return 0x5F + (c - 0xA0);
    if (c >= 0x2010 && c < 0x2028)
        return 0x13F + (c - 0x2010);
    if (c == 0x20AC)
        return 0x157;
    return -1;
}
constexpr int kSimpleChars = 0x158;

// The feature tags of an OpenType layout table (GSUB or GPOS).
QList<QByteArray> FeatureTags(const QByteArray& table)
{
    QList<QByteArray> tags;
    const auto u16 = [&table](qsizetype at) {
        return at + 2 <= table.size() ? (quint8(table[at]) << 8) | quint8(table[at + 1]) : -1;
    };
    const int nList = u16(6);
    const int nCount = nList < 0 ? 0 : u16(nList);
    for (int i = 0; i < nCount; ++i) {
        const qsizetype nAt = nList + 2 + 6 * i;
        if (nAt + 4 > table.size())
            break;
        tags.append(table.mid(nAt, 4));
    }
    return tags;
}

} // namespace

// The texts of a page's table, drawn as one text object for each font at the end of the page (or
// before a text's background box must cover them), each in the cells' order: a PDF page then
// holds the painter's state a few times instead of once for every cell or row. Glyphs stand on
// whole twips, which keeps the page's numbers short. The glyphs a clip may cut, where a text is cut
// at an edge, are drawn after them, within one clip for all the rows cut at the same edges.
struct CPrintTable::CPendingTexts
{
    struct CRun
    {
        QRawFont font;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    // Texts cut at the same edges, within the union of their clips.
    struct CClipped
    {
        qreal left;
        qreal right;
        std::vector<std::pair<qreal, qreal>> bands; // top and bottom of each row's clip
        std::vector<CRun> runs;
    };
    std::vector<CRun> runs;
    std::vector<CClipped> clipped;

    // One object for each font: a column of figures drawn smaller (row numbers past the width
    // of their column, counters) does not begin two more objects on every row.
    static CRun& RunOf(std::vector<CRun>& runs, const QRawFont& font)
    {
        for (CRun& run : runs) {
            if (run.font == font)
                return run;
        }
        runs.push_back(CRun{font, {}, {}});
        return runs.back();
    }
    CClipped& ClippedBy(const QRectF& clip)
    {
        for (CClipped& group : clipped) {
            if (group.left == clip.left() && group.right == clip.right()) {
                if (group.bands.back() != std::make_pair(clip.top(), clip.bottom()))
                    group.bands.emplace_back(clip.top(), clip.bottom());
                return group;
            }
        }
        clipped.push_back(CClipped{clip.left(), clip.right(), {{clip.top(), clip.bottom()}}, {}});
        return clipped.back();
    }
    // The text with its baseline's left end at origin; within pClip if given: the glyphs whose
    // ink lies inside it are drawn as any other, the rest within it.
    void Add(const CShapedText& shaped, const QPointF& origin, const QRectF* pClip)
    {
        for (const CShapedText::CRun& run : shaped) {
            CRun* pPage = nullptr;
            CRun* pClipped = nullptr;
            for (size_t i = 0; i < run.glyphs.size(); ++i) {
                const QPointF at = origin + run.positions[i];
                const QPointF point(std::round(at.x()), std::round(at.y()));
                CRun* pTo = nullptr;
                if (pClip != nullptr && !pClip->contains(run.font.boundingRect(run.glyphs[i])
                                                             .translated(point)
                                                             .adjusted(-1, -1, 1, 1))) {
                    if (pClipped == nullptr)
                        pClipped = &RunOf(ClippedBy(*pClip).runs, run.font);
                    pTo = pClipped;
                } else {
                    if (pPage == nullptr)
                        pPage = &RunOf(runs, run.font);
                    pTo = pPage;
                }
                pTo->glyphs.push_back(run.glyphs[i]);
                pTo->positions.push_back(point);
            }
        }
    }
    static void DrawRuns(QPainter* p, std::vector<CRun>& runs)
    {
        for (CRun& pending : runs) {
            if (pending.glyphs.isEmpty())
                continue;
            QGlyphRun run;
            run.setRawFont(pending.font);
            run.setGlyphIndexes(pending.glyphs);
            run.setPositions(pending.positions);
            p->drawGlyphRun(QPointF(0, 0), run);
        }
        runs.clear();
    }
    void Draw(QPainter* p)
    {
        DrawRuns(p, runs);
        for (CClipped& group : clipped) {
            // The rows' clips joined where they overlap.
            std::sort(group.bands.begin(), group.bands.end());
            QPainterPath clip;
            for (size_t i = 0; i < group.bands.size();) {
                qreal top = group.bands[i].first;
                qreal bottom = group.bands[i].second;
                for (++i; i < group.bands.size() && group.bands[i].first <= bottom; ++i)
                    bottom = qMax(bottom, group.bands[i].second);
                clip.addRect(QRectF(group.left, top, group.right - group.left, bottom - top));
            }
            p->save();
            p->setClipPath(clip, Qt::IntersectClip);
            DrawRuns(p, group.runs);
            p->restore();
        }
        clipped.clear();
    }
};
// The rules of a page, drawn as one path: segments of a line that meet are joined, each drawn
// in the direction its row drew it.
struct CPrintTable::CPageRules
{
    struct CLine
    {
        int nAt;      // y of a horizontal rule, x of a vertical one
        int nFrom;    // the lower end
        int nTo;      // the higher end
        bool bBack;   // drawn from nTo to nFrom
    };
    std::vector<CLine> horizontals;
    std::vector<CLine> verticals;

    bool IsEmpty() const { return horizontals.empty() && verticals.empty(); }
    static void Join(std::vector<CLine>& lines)
    {
        std::sort(lines.begin(), lines.end(), [](const CLine& a, const CLine& b) {
            return std::tie(a.nAt, a.bBack, a.nFrom, a.nTo) <
                   std::tie(b.nAt, b.bBack, b.nFrom, b.nTo);
        });
        std::vector<CLine> joined;
        for (const CLine& line : lines) {
            if (!joined.empty() && joined.back().nAt == line.nAt &&
                joined.back().bBack == line.bBack && joined.back().nTo >= line.nFrom)
                joined.back().nTo = qMax(joined.back().nTo, line.nTo);
            else
                joined.push_back(line);
        }
        lines = std::move(joined);
    }
    void Draw(QPainter* p)
    {
        if (IsEmpty())
            return;
        Join(horizontals);
        Join(verticals);
        QPainterPath path;
        for (const CLine& line : horizontals) {
            path.moveTo(line.bBack ? line.nTo : line.nFrom, line.nAt);
            path.lineTo(line.bBack ? line.nFrom : line.nTo, line.nAt);
        }
        for (const CLine& line : verticals) {
            path.moveTo(line.nAt, line.bBack ? line.nTo : line.nFrom);
            path.lineTo(line.nAt, line.bBack ? line.nFrom : line.nTo);
        }
        p->drawPath(path);
        horizontals.clear();
        verticals.clear();
    }
};

namespace {

void TextOut(QPainter* p, qreal x, qreal y, const QString& strText, int nAlign, VAlign vAlign)
{
    if (strText.isEmpty())
        return;
    const QRectF box = TextBox(p, x, y, strText, nAlign, vAlign);
    p->fillRect(box, Qt::white);
    const QFontMetricsF fm(p->font(), p->device());
    p->drawText(QPointF(box.left(), box.top() + fm.ascent()), strText);
}

} // namespace

CPrintTable::CPrintTable(QPainter* pDC)
    : m_pDC(pDC), m_pen(BlackPen()), m_pTexts(std::make_unique<CPendingTexts>()),
      m_pRules(std::make_unique<CPageRules>()), m_scratch(3)
{
    RegisterFontSubstitutes();
}

CPrintTable::CCellFont::CCellFont(int nHeight, int nWeight, const QPaintDevice* pDevice)
    : m_nHeight(nHeight), m_nWeight(nWeight), m_nDpi(pDevice != nullptr ? pDevice->logicalDpiY() : 0),
      m_font(CreateFont(nHeight, nWeight, kCellFace)),
      m_layoutFont(pDevice != nullptr ? QFont(m_font, pDevice) : m_font),
      m_metrics(m_font, pDevice), m_nAverage(AverageCharWidth(m_font)),
      m_overhang(qMax<qreal>(0, -qMin(m_metrics.minLeftBearing(), m_metrics.minRightBearing())) +
                 1)
{
    FindSimpleGlyphs();
}

CPrintTable::CCellFont::~CCellFont() = default;

void CPrintTable::CCellFont::FindSimpleGlyphs()
{
    // A face whose layout tables can join or move glyphs only within a language's own letters
    // or around combining marks (none of which are in the table) shapes a text as its
    // characters' glyphs one after another, each at its advance, kerning being off. Qt's shaper
    // is asked once, on all the table's characters in a row, and must agree.
    const QRawFont raw = QRawFont::fromFont(m_layoutFont);
    if (!raw.isValid())
        return;
    for (const QByteArray& tag : FeatureTags(raw.fontTable("GSUB"))) {
        if (tag != "locl")
            return;
    }
    for (const QByteArray& tag : FeatureTags(raw.fontTable("GPOS"))) {
        if (tag != "kern" && tag != "mark" && tag != "mkmk")
            return;
    }
    QString strAll;
    for (char16_t c = 0x20; c <= 0x20AC; ++c) {
        if (SimpleIndex(c) >= 0)
            strAll.append(QChar(c));
    }
    QList<quint32> glyphs = raw.glyphIndexesForString(strAll);
    QString strKnown; // the characters the face has
    for (qsizetype i = 0; i < strAll.size(); ++i) {
        if (i < glyphs.size() && glyphs[i] != 0)
            strKnown.append(strAll[i]);
    }
    // A space at the end too: the width counts it.
    strKnown.append(QLatin1Char(' '));
    CShapedText shaped;
    LayOut(strKnown, m_layoutFont, shaped);
    const CShapedText::CRun* pRun = shaped.begin();
    if (shaped.end() - pRun != 1 || pRun->glyphs.size() != size_t(strKnown.size()))
        return;
    const QRawFont& font = pRun->font;
    glyphs = font.glyphIndexesForString(strKnown);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    if (glyphs.size() != strKnown.size() || advances.size() != glyphs.size())
        return;
    std::vector<CSimpleGlyph> table(kSimpleChars);
    qreal x = 0;
    for (qsizetype i = 0; i < strKnown.size(); ++i) {
        if (glyphs[i] != pRun->glyphs[size_t(i)] || pRun->positions[size_t(i)] != QPointF(x, 0) ||
            shaped.m_charX[size_t(i)] != x)
            return;
        table[size_t(SimpleIndex(strKnown[i].unicode()))] =
            CSimpleGlyph{glyphs[i], advances[i].x(), font.pathForGlyph(glyphs[i]).isEmpty()};
        x += advances[i].x();
    }
    if (shaped.Width() != x || shaped.m_charX.back() != x)
        return;
    m_rawFont = font;
    m_simple = std::move(table);
}

int CPrintTable::CCellFont::Size() const
{
    if (m_nHeight < 0)
        return -m_nHeight;
    return m_nHeight == 0 ? 240 : m_nHeight;
}

void CPrintTable::CCellFont::Shape(const QString& strText, CShapedText& out)
{
    out.Clear();
    if (!m_simple.empty()) {
        CShapedText::CRun& run = out.NewRun(m_rawFont);
        qreal x = 0;
        bool bSimple = true;
        for (const QChar c : strText) {
            const int nIndex = SimpleIndex(c.unicode());
            const CSimpleGlyph* pGlyph = nIndex < 0 ? nullptr : &m_simple[size_t(nIndex)];
            if (pGlyph == nullptr || pGlyph->nGlyph == 0) {
                bSimple = false;
                break;
            }
            if (!pGlyph->bBlank) {
                run.glyphs.push_back(pGlyph->nGlyph);
                run.positions.emplace_back(x, 0);
            }
            x += pGlyph->advance;
            out.m_charX.push_back(x);
        }
        if (bSimple) {
            out.m_width = x;
            return;
        }
    }
    // Other texts as Qt lays them out, each once.
    auto it = m_shaped.find(strText);
    if (it == m_shaped.end()) {
        // Texts met once (names, codes) would gather without end: a font holding many begins
        // anew.
        if (m_shaped.size() > kShapedKept)
            m_shaped.clear();
        it = m_shaped.emplace(strText, std::make_unique<CShapedText>()).first;
        LayOut(strText, m_layoutFont, *it->second);
    }
    out = *it->second;
}

CPrintTable::CCellFont& CPrintTable::CellFont(int nWeight)
{
    return CellFont(nWeight, m_nCellFontHeight);
}

CPrintTable::CCellFont& CPrintTable::CellFont(int nWeight, int nHeight)
{
    for (CCellFont* pFont : m_cellFonts) {
        if (pFont->m_nWeight == nWeight && pFont->m_nHeight == nHeight)
            return *pFont;
    }
    // The fonts and their shaped texts serve every page of a print, and the next print: a page
    // shapes only the texts the pages before it did not hold (row numbers, names, codes).
    static std::deque<CCellFont>* pShared = [] {
        auto* pFonts = new std::deque<CCellFont>;
        // Dropped with the application, before the fonts of the system go.
        qAddPostRoutine([] { pShared->clear(); });
        return pFonts;
    }();
    const QPaintDevice* pDevice = m_pDC != nullptr ? m_pDC->device() : nullptr;
    const int nDpi = pDevice != nullptr ? pDevice->logicalDpiY() : 0;
    CCellFont* pFont = nullptr;
    for (CCellFont& font : *pShared) {
        if (font.m_nWeight == nWeight && font.m_nHeight == nHeight && font.m_nDpi == nDpi)
            pFont = &font;
    }
    if (pFont == nullptr)
        pFont = &pShared->emplace_back(nHeight, nWeight, pDevice);
    m_cellFonts.push_back(pFont);
    return *pFont;
}

CPrintTable::~CPrintTable()
{
    if (m_pDC != nullptr && m_pDC->isActive())
        LeaveTable();
}

void CPrintTable::EnterTable()
{
    if (m_bInTable)
        return;
    m_pDC->save();
    SetTableTwips(m_pDC);
    m_pDC->setPen(m_pen);
    m_bInTable = true;
}

void CPrintTable::FlushTable()
{
    if (!m_bInTable)
        return;
    m_pTexts->Draw(m_pDC);
    m_pRules->Draw(m_pDC);
}

void CPrintTable::LeaveTable()
{
    if (!m_bInTable)
        return;
    FlushTable();
    m_pDC->restore();
    m_bInTable = false;
}

QString CPrintTable::CreditText()
{
    return QStringLiteral("  %1  ").arg(Msg::ReportCredit);
}

void CPrintTable::RegisterFontSubstitutes()
{
    static const bool bDone = [] {
        QFont::insertSubstitutions(kCellFace,
                                   {QStringLiteral("Liberation Serif"),
                                    QStringLiteral("Times New Roman"), QStringLiteral("serif")});
        QFont::insertSubstitutions(kCreditFace,
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                    QStringLiteral("sans-serif")});
        return true;
    }();
    (void)bDone;
}

QFont CPrintTable::CreateFont(int nHeight, int nWeight, const QString& strFace)
{
    RegisterFontSubstitutes();
    QFont font(strFace);
    font.setStyleHint(strFace == kCreditFace ? QFont::SansSerif : QFont::Serif);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    font.setWeight(QFont::Weight(qBound(1, nWeight == 0 ? FW_NORMAL : nWeight, 1000)));
    if (nHeight < 0) {
        font.setPixelSize(-nHeight); // character height: the em of the face
    } else {
        // A positive height is the cell height (ascent + descent), as the platform means it.
        const int nCell = nHeight == 0 ? 240 : nHeight;
        font.setPixelSize(nCell);
        const QFontMetricsF fm(font);
        const qreal cell = fm.ascent() + fm.descent();
        if (cell > 0)
            font.setPixelSize(qMax(1, int(std::lround(nCell * nCell / cell))));
    }
    return font;
}

int CPrintTable::AverageCharWidth(const QFont& font)
{
    // The report's layout was made with the faces' own average width: the weighted mean of the
    // lower-case letters and the space (the older OS/2 rule). The metric-compatible faces of this
    // system carry an average over all their glyphs instead, some 40 % wider, which would spread
    // the eleven columns past a landscape page; the same weighted mean of their advances gives
    // back the original value exactly.
    static QHash<QString, int> cache;
    const QString strKey = font.key();
    const auto it = cache.constFind(strKey);
    if (it != cache.constEnd())
        return *it;
    static const int weights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6,  35, 20, 56,
                                    56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2,  166};
    const QFontMetricsF fm(font);
    qreal sum = 0;
    for (int i = 0; i < 26; ++i)
        sum += weights[i] * fm.horizontalAdvance(QChar(u'a' + i));
    sum += weights[26] * fm.horizontalAdvance(QLatin1Char(' '));
    const int nWidth = int(std::lround(sum / 1000.0));
    cache.insert(strKey, nWidth);
    return nWidth;
}

int CPrintTable::TextWidthEstimate(const QFont& font, const QString& strText)
{
    const int nAverage = AverageCharWidth(font);
    return (nAverage + nAverage / 3) * int(strText.size());
}

int CPrintTable::PrintableHeight(QPainter* pDC)
{
    return PrintableHeight(pDC->device());
}

int CPrintTable::PrintableHeight(const QPaintDevice* pDevice)
{
    return int(qint64(pDevice->height()) * 1440 / qMax(1, pDevice->logicalDpiY()));
}

int CPrintTable::PrintableWidth(QPainter* pDC)
{
    const QPaintDevice* pDevice = pDC->device();
    return int(qint64(pDevice->width()) * 1440 / qMax(1, pDevice->logicalDpiX()));
}

int CPrintTable::FooterRuleY(int nPrintableHeight)
{
    return nPrintableHeight - kFooterRuleFromBottom;
}

int CPrintTable::FooterTop(int nRuleY)
{
    const QFontMetrics fm(CreateFont(kCreditFontHeight, FW_NORMAL, kCreditFace));
    return nRuleY - (fm.ascent() + fm.descent()) / 2;
}

int CPrintTable::RowHeight() const
{
    if (m_nRowHeightOf == 0 || m_nRowHeightFor != m_nCellFontHeight) {
        const QFontMetrics fm(CreateFont(m_nCellFontHeight, FW_BOLD, kCellFace));
        const int nHeight = fm.ascent() + fm.descent();
        m_nRowHeightFor = m_nCellFontHeight;
        m_nRowHeightOf = nHeight + nHeight / 10;
    }
    return m_nRowHeightOf;
}

int CPrintTable::TableBottom(int nPrintableHeight)
{
    return FooterTop(FooterRuleY(nPrintableHeight)) - kFooterGapBelowTable;
}

int CPrintTable::RowsAboveFooter(int nPrintableHeight) const
{
    const int nRoom = TableBottom(nPrintableHeight) - m_nTop;
    return qMax(0, nRoom / qMax(1, RowHeight()));
}

void CPrintTable::AddColumn(const QString& strSample, bool bFigures)
{
    const CCellFont& font = CellFont(FW_BOLD);
    m_nRowHeight = RowHeight();
    const int nWidth = (font.m_nAverage + font.m_nAverage / 3) * int(strSample.size());
    m_arrWidths.append(quint16(nWidth));
    int nSum = 0;
    for (quint16 w : m_arrWidths)
        nSum += w;
    m_arrRights.append(quint16(nSum));
    m_arrFigures.append(bFigures);
}

void CPrintTable::AddColumnOfWidth(int nWidth, bool bFigures)
{
    m_nRowHeight = RowHeight();
    const int nSum = (m_arrRights.isEmpty() ? 0 : m_arrRights.last()) + nWidth;
    m_arrWidths.append(quint16(qBound(0, nWidth, 0xFFFF)));
    m_arrRights.append(quint16(qBound(0, nSum, 0xFFFF)));
    m_arrFigures.append(bFigures);
}

void CPrintTable::FitToWidth(int nPrintableWidth)
{
    m_dScale = 1.0;
    const int nWidth = m_arrRights.isEmpty() ? 0 : m_arrRights.last();
    const int nRoom = nPrintableWidth - 2 * m_nLeft;
    if (nWidth > 0 && nRoom > 0 && nWidth > nRoom)
        m_dScale = double(nRoom) / nWidth;
}

int CPrintTable::PageX(int nTableX) const
{
    return m_nLeft + int(std::floor((nTableX - m_nLeft) * m_dScale));
}

qreal CPrintTable::TextWidth(const QString& strText, int nWeight)
{
    CShapedText shaped;
    CellFont(nWeight).Shape(strText, shaped);
    return shaped.Width();
}

int CPrintTable::PageY(int nTableY) const
{
    return m_nTop + int(std::ceil((nTableY - m_nTop) * m_dScale));
}

void CPrintTable::SetTableTwips(QPainter* p) const
{
    SetTwips(p);
    // The page of a table that fits is drawn as it always was: no transformation more.
    if (m_dScale != 1.0) {
        p->translate(m_nLeft, m_nTop);
        p->scale(m_dScale, m_dScale);
        p->translate(-m_nLeft, -m_nTop);
    }
}

void CPrintTable::DrawFillIn(int nRow, const QString& strLabel, int nFrom, int nTo)
{
    LeaveTable();
    m_nRulesRow = -1;
    QPainter* p = m_pDC;
    p->save();
    SetTableTwips(p);
    p->setFont(CreateFont(m_nCellFontHeight, FW_NORMAL, kCellFace));
    p->setPen(BlackPen());
    const int nBottom = m_nTop + (nRow + 1) * m_nRowHeight;
    // The label stands on the line, a little above it.
    const int nBaseY = nBottom - 20;
    const QRectF box = TextBox(p, nFrom, nBaseY, strLabel, TA_LEFT, VAlign::Bottom);
    TextOut(p, nFrom, nBaseY, strLabel, TA_LEFT, VAlign::Bottom);
    const int nRuleFrom = int(box.right()) + 100;
    if (nRuleFrom < nTo)
        p->drawLine(QPoint(nRuleFrom, nBottom), QPoint(nTo, nBottom));
    m_nTableBottom = qMax(m_nTableBottom, PageY(nBottom));
    p->restore();
}

void CPrintTable::SetBorders(bool bLeft, bool bBottom, bool bRight, bool bTop)
{
    m_bBorderLeft = bLeft;
    m_bBorderBottom = bBottom;
    m_bBorderRight = bRight;
    m_bBorderTop = bTop;
}

void CPrintTable::SetRunOn(int nLastCol)
{
    m_nRunOnTo = nLastCol;
}

// The rules of one table row: the horizontal ones as spans joined where they meet, each
// vertical one once in each direction it is drawn (a line's ends are rasterised by its
// direction: a left edge runs down, a right edge up).
struct CPrintTable::CRowRules
{
    int nTop = 0;
    int nBottom = 0;
    CSpans tops;
    CSpans bottoms;
    std::vector<std::pair<int, bool>> verticals; // x, upward
    // The top rules the row above has drawn, which need not be drawn again.
    const CSpans* pDrawnTops = nullptr;

    static void AddSpan(CSpans& spans, int x1, int x2)
    {
        if (!spans.empty() && spans.back().second >= x1 && spans.back().first <= x1)
            spans.back().second = qMax(spans.back().second, x2);
        else
            spans.emplace_back(x1, x2);
    }
    void AddVertical(int x, bool bUp)
    {
        if (std::none_of(verticals.begin(), verticals.end(),
                         [x](const std::pair<int, bool>& other) { return other.first == x; }))
            verticals.emplace_back(x, bUp);
    }
    bool IsEmpty() const { return tops.empty() && bottoms.empty() && verticals.empty(); }
};

void CPrintTable::DrawRules(CRowRules& rules)
{
    if (rules.IsEmpty())
        return;
    auto drawn = [&rules](const std::pair<int, int>& span) {
        if (rules.pDrawnTops == nullptr)
            return false;
        return std::any_of(rules.pDrawnTops->begin(), rules.pDrawnTops->end(),
                           [&span](const std::pair<int, int>& other) {
                               return other.first <= span.first && span.second <= other.second;
                           });
    };
    // A top rule runs leftward, a bottom one rightward; a left edge down, a right edge up.
    for (const auto& span : rules.tops) {
        if (!drawn(span))
            m_pRules->horizontals.push_back({rules.nTop, span.first, span.second, true});
    }
    for (const auto& span : rules.bottoms)
        m_pRules->horizontals.push_back({rules.nBottom, span.first, span.second, false});
    for (const auto& [x, bUp] : rules.verticals)
        m_pRules->verticals.push_back({x, rules.nTop, rules.nBottom, bUp});
    rules.tops.clear();
    rules.bottoms.clear();
    rules.verticals.clear();
}

void CPrintTable::DrawTextInBox(const CShapedText& shaped, const QRectF& box, qreal baseline,
                                int nRow, int nCol, qreal fillLeft, qreal stretch,
                                const QRectF* pClip, CRowRules& rules)
{
    QPainter* p = m_pDC;
    const int nTop = m_nTop + nRow * m_nRowHeight;
    const int nLeftEdge = m_nLeft + (nCol == 0 ? 0 : m_arrRights[nCol - 1]);
    // Cells are drawn left to right and top down: the text's background box hides what it
    // covers of the row above or of the column to its left, and nothing else.
    const bool bFill =
        box.top() < nTop + kScreenPixel || (nCol > 0 && fillLeft < nLeftEdge + kScreenPixel);
    if (bFill) {
        // It covers the rules and texts drawn before it, and the rules after it are all drawn.
        DrawRules(rules);
        FlushTable();
        rules.pDrawnTops = nullptr;
    }
    // A text cut at an edge (or that might reach past one) waits with the others, its glyphs
    // that the clip may cut apart from them; only a text drawn narrower, or one on a background
    // box within its clip, is drawn at once.
    const bool bNow = stretch != 1 || (pClip != nullptr && bFill);
    if (!bNow) {
        if (bFill)
            p->fillRect(box, Qt::white);
        m_pTexts->Add(shaped, QPointF(box.left(), baseline), pClip);
        return;
    }
    // The texts before it go first, so that the page keeps the texts in the order of the cells.
    m_pTexts->Draw(p);
    CPendingTexts texts;
    p->save();
    if (pClip != nullptr)
        p->setClipRect(*pClip, Qt::IntersectClip);
    if (bFill)
        p->fillRect(box, Qt::white);
    if (stretch == 1) {
        texts.Add(shaped, QPointF(box.left(), baseline), nullptr);
    } else {
        p->translate(box.left(), 0);
        p->scale(stretch, 1);
        texts.Add(shaped, QPointF(0, baseline), nullptr);
    }
    texts.Draw(p);
    p->restore();
}

void CPrintTable::DrawFigureText(int nRow, int nCol, const QString& strText, int nAlign,
                                 CCellFont& font, CRowRules& rules)
{
    const int nPrevOffset = nCol == 0 ? 0 : m_arrRights[nCol - 1];
    const int nLeftEdge = m_nLeft + nPrevOffset;
    const int nRightEdge = m_nLeft + m_arrRights[nCol];
    // Where the text stands in the cell font, as any text of its alignment.
    qreal x = nLeftEdge + 50;
    if (nAlign == TA_RIGHT)
        x = nRightEdge;
    else if (nAlign != TA_LEFT)
        x = m_nLeft + nPrevOffset + (m_arrRights[nCol] - nPrevOffset) / 2;
    CShapedText* pShaped = &m_scratch[0];
    font.Shape(strText, *pShaped);
    qreal width = pShaped->Width();
    bool bFits = width <= nRightEdge - nLeftEdge;
    if (nAlign == TA_LEFT)
        bFits = width <= nRightEdge - x;
    else if (nAlign != TA_RIGHT)
        bFits = x - width / 2 >= nLeftEdge && x + width / 2 <= nRightEdge;

    const QFontMetricsF& fm = font.m_metrics;
    const qreal height = fm.ascent() + fm.descent();
    const qreal top = m_nTop + (nRow + 1) * m_nRowHeight - 1 - height;
    if (bFits) {
        qreal left = x;
        if (nAlign == TA_RIGHT)
            left = x - width;
        else if (nAlign != TA_LEFT)
            left = x - width / 2;
        // Whole in its cell as measured: no clip.
        const QRectF box(left, top, width, height);
        DrawTextInBox(*pShaped, box, top + fm.ascent(), nRow, nCol, left, 1, nullptr, rules);
        return;
    }

    // Else the largest smaller size in which it holds in its cell, a little away from the rules
    // (a right-aligned figure ends at its rule, as any right-aligned text), its width measured
    // on the text shaped in that size; at the smallest, narrower.
    const qreal from = nLeftEdge + kFigureGap;
    const qreal to =
        qMax(from + 1, nAlign == TA_LEFT || nAlign == TA_RIGHT ? qreal(nRightEdge)
                                                               : qreal(nRightEdge - kFigureGap));
    const int nSize = font.Size();
    const int nSign = font.m_nHeight < 0 ? -1 : 1;
    // 6 points on the paper, in the table's size.
    const int nSmallest = qMin(nSize, int(std::ceil(kSmallestFigure / qMax(m_dScale, 0.01))));
    const qreal wholeWidth = width;
    CCellFont* pFont = &font;
    qreal stretch = 1;
    for (int nTry = nSize - kFigureStep;; nTry -= kFigureStep) {
        nTry = qMax(nTry, nSmallest);
        const bool bSmallest = nTry == nSmallest;
        // Widths follow the size closely (the fonts are not hinted): sizes far too large are
        // passed over without shaping the text in them.
        if (!bSmallest && wholeWidth * nTry / nSize > (to - from) * 1.01)
            continue;
        pFont = &CellFont(font.m_nWeight, nSign * nTry);
        pFont->Shape(strText, *pShaped);
        width = pShaped->Width();
        if (width <= to - from)
            break;
        if (bSmallest) {
            stretch = (to - from) / width;
            break;
        }
    }
    const qreal drawn = width * stretch;
    qreal left = qMin(x, to - drawn);
    if (nAlign == TA_RIGHT)
        left = to - drawn;
    else if (nAlign != TA_LEFT)
        left = qBound(from, x - drawn / 2, to - drawn);
    // On the baseline of the row's texts in the cell font.
    const qreal baseline = top + fm.ascent();
    const QFontMetricsF& small = pFont->m_metrics;
    const QRectF box(left, baseline - small.ascent(), drawn, small.ascent() + small.descent());
    DrawTextInBox(*pShaped, box, baseline, nRow, nCol, left, stretch, nullptr, rules);
}

void CPrintTable::DrawCellText(int nRow, int nCol, const QString& strText, int nAlign,
                               CCellFont& font, CRowRules& rules)
{
    Q_ASSERT(nCol >= 0 && nCol < m_arrRights.size());
    const int nRightOffset = m_arrRights[nCol];
    const int nPrevOffset = nCol == 0 ? 0 : m_arrRights[nCol - 1];
    const int nLeftEdge = m_nLeft + nPrevOffset;
    int nRightEdge = m_nLeft + nRightOffset;
    int nX = 0;
    if (nAlign == TA_LEFT)
        nX = nLeftEdge + 50;
    else if (nAlign == TA_RIGHT)
        nX = nRightEdge;
    else
        nX = m_nLeft + nPrevOffset + (nRightOffset - nPrevOffset) / 2;

    const int nTop = m_nTop + nRow * m_nRowHeight;
    const int nBottom = nTop + m_nRowHeight;
    if (nRow != m_nCrossedRow) {
        m_nCrossedRow = nRow;
        m_crossed.clear();
    }

    // A figure stays whole in its own cell.
    const bool bFigure = nCol < m_arrFigures.size() && m_arrFigures[nCol];
    // Any other text stays in its column, or in the empty ones it may run on over, and never
    // leaves the table.
    const int nLastCol = int(m_arrRights.size()) - 1;
    const int nClipCol = bFigure ? nCol : qBound(nCol, m_nRunOnTo, nLastCol);
    const int nClipRight = m_nLeft + m_arrRights[nClipCol];

    // A text wider than the offset of the column's right edge moves that edge out, but no
    // further than the text may be seen.
    const int nEstimate = (font.m_nAverage + font.m_nAverage / 3) * int(strText.size());
    if (nRightOffset < nEstimate)
        nRightEdge = qMax(nRightEdge, qMin(m_nLeft + nEstimate, nClipRight));

    if (bFigure && !strText.isEmpty()) {
        DrawFigureText(nRow, nCol, strText, nAlign, font, rules);
    } else if (!strText.isEmpty()) {
        const QFontMetricsF& fm = font.m_metrics;
        CShapedText& whole = m_scratch[0];
        font.Shape(strText, whole);
        const CShapedText* pShaped = &whole;
        qreal width = whole.Width();
        const qreal room = nClipRight - nX;
        if (nAlign == TA_LEFT && width > room) {
            // The cut is found on the whole text's glyphs and confirmed on the two beginnings
            // around it, shaped alone as the text is printed (a ligature or a pair across the
            // cut could make them differ); otherwise it is sought letter by letter.
            CShapedText& part = m_scratch[1];
            CShapedText& other = m_scratch[2];
            const auto shapedWidth = [&font, &strText, &other](qsizetype n) {
                font.Shape(strText.left(n), other);
                return other.Width();
            };
            auto [nPrev, nEnd] =
                CutEnd(strText, room, [&whole](qsizetype n) { return whole.PrefixWidth(n); });
            font.Shape(strText.left(nEnd), part);
            const bool bSure = (nEnd == strText.size() || part.Width() >= room) &&
                               (nPrev == 0 || shapedWidth(nPrev) < room);
            if (!bSure) {
                nEnd = CutEnd(strText, room, shapedWidth).second;
                font.Shape(strText.left(nEnd), part);
            }
            pShaped = &part;
            width = part.Width();
        }
        // A text cut down to nothing leaves the cell as it is.
        if (!pShaped->IsEmpty()) {
            const qreal height = fm.ascent() + fm.descent();
            qreal left = nX;
            if (nAlign == TA_RIGHT)
                left = nX - width;
            else if (nAlign != TA_LEFT)
                left = nX - width / 2;
            const QRectF box(left, nBottom - 1 - height, width, height);
            // Only a text whose ink may leave the cell's columns is clipped; a right-aligned
            // text ends at its edge by its advance.
            const qreal overhang = font.m_overhang;
            const bool bClip = box.left() - overhang < nLeftEdge ||
                               box.right() + (nAlign == TA_RIGHT ? 0 : overhang) > nClipRight;
            const qreal fillLeft = bClip ? qMax<qreal>(box.left(), nLeftEdge) : box.left();
            const QRectF clip(nLeftEdge, nTop - m_nRowHeight, nClipRight - nLeftEdge,
                              3 * m_nRowHeight);
            DrawTextInBox(*pShaped, box, box.top() + fm.ascent(), nRow, nCol, fillLeft, 1,
                          bClip ? &clip : nullptr, rules);
            // The edges of the columns it runs on over are not drawn through it.
            const qreal reach = qMin<qreal>(box.right(), nClipRight);
            if (reach > m_nLeft + nRightOffset)
                m_crossed.emplace_back(m_nLeft + nRightOffset, int(std::ceil(reach)));
        }
    }

    // The edges: left, bottom, right, top; a border left out is not drawn, nor one a text of
    // the row runs on over.
    const auto crossed = [this](int x) {
        return std::any_of(
            m_crossed.begin(), m_crossed.end(),
            [x](const std::pair<int, int>& span) { return span.first <= x && x < span.second; });
    };
    if (m_bBorderLeft && !crossed(nLeftEdge))
        rules.AddVertical(nLeftEdge, false);
    if (m_bBorderBottom)
        CRowRules::AddSpan(rules.bottoms, nLeftEdge, nRightEdge);
    if (m_bBorderRight && !crossed(nRightEdge))
        rules.AddVertical(nRightEdge, true);
    if (m_bBorderTop)
        CRowRules::AddSpan(rules.tops, nLeftEdge, nRightEdge);

    m_nTableBottom = qMax(m_nTableBottom, PageY(nBottom));
    m_nRunOnTo = -1;
}

CPrintTable::CCellFont& CPrintTable::BeginRow(int nRow, int nWeight, CRowRules& rules)
{
    EnterTable();
    CCellFont& font = CellFont(nWeight);
    rules.nTop = m_nTop + nRow * m_nRowHeight;
    rules.nBottom = rules.nTop + m_nRowHeight;
    return font;
}

void CPrintTable::DrawCell(int nRow, int nCol, const QString& strText, int nAlign, int nWeight)
{
    CRowRules rules;
    CCellFont& font = BeginRow(nRow, nWeight, rules);
    DrawCellText(nRow, nCol, strText, nAlign, font, rules);
    DrawRules(rules);
    LeaveTable();
    m_nRulesRow = -1;
    SetBorders(true, true, true, true);
}

void CPrintTable::DrawRow(int nRow, const std::vector<QString>& texts,
                          const std::vector<int>& aligns, int nWeight, bool bRunOn)
{
    Q_ASSERT(aligns.size() >= texts.size());
    CRowRules rules;
    CCellFont& font = BeginRow(nRow, nWeight, rules);
    if (m_nRulesRow >= 0 && m_nRulesRow + 1 == nRow && m_nRulesBottom == rules.nTop)
        rules.pDrawnTops = &m_lastBottoms;
    for (int k = 0; k < int(texts.size()); ++k) {
        // Over the empty cells that follow it.
        int nRunOn = k;
        while (bRunOn && nRunOn + 1 < int(texts.size()) && texts[size_t(nRunOn) + 1].isEmpty())
            ++nRunOn;
        m_nRunOnTo = nRunOn;
        DrawCellText(nRow, k, texts[size_t(k)], aligns[size_t(k)], font, rules);
    }
    CSpans bottoms = rules.bottoms;
    DrawRules(rules);
    m_lastBottoms = std::move(bottoms);
    m_nRulesRow = nRow;
    m_nRulesBottom = rules.nBottom;
    SetBorders(true, true, true, true);
}

void CPrintTable::DrawTitle(const QString& strText)
{
    LeaveTable();
    m_nRulesRow = -1;
    QPainter* p = m_pDC;
    p->save();
    SetTwips(p);
    p->setFont(CreateFont(m_nTitleFontHeight, FW_MEDIUM, kCellFace));
    p->setPen(BlackPen());
    TextOut(p, m_nLeft, m_nTitleY, strText, TA_LEFT, VAlign::Top);
    p->restore();
}

void CPrintTable::EndTable()
{
    LeaveTable();
    m_nRulesRow = -1;
}

void CPrintTable::DrawHeader(QPainter* pDC, const QString& strText)
{
    LeaveTable();
    m_nRulesRow = -1;
    pDC->save();
    SetTwips(pDC);
    pDC->setPen(BlackPen());
    pDC->setFont(CreateFont(m_nCellFontHeight, FW_BOLD, kCellFace));
    TextOut(pDC, m_nLeft, m_nHeaderY, strText, TA_LEFT, VAlign::Bottom);
    pDC->drawLine(QPoint(m_nLeft, m_nHeaderY), QPoint(m_nRight, m_nHeaderY));
    pDC->restore();
}

void CPrintTable::DrawFooter(QPainter* pDC, int nPage, int nPages, const QString& strLeft)
{
    LeaveTable();
    m_nRulesRow = -1;
    // A table reaching into the footer's place pushes the footer down: its credit box must
    // not cover the last row's bottom line.
    int nRuleY = FooterRuleY(PrintableHeight(pDC));
    const int nOverlap = m_nTableBottom + kFooterGapBelowTable - FooterTop(nRuleY);
    if (m_nTableBottom > 0 && nOverlap > 0)
        nRuleY += nOverlap;
    const int nTextY = nRuleY + kFooterTextBelowRule;

    pDC->save();
    SetTwips(pDC);
    const QFont textFont = CreateFont(m_nCellFontHeight, FW_NORMAL, kCellFace);
    const QFont creditFont = CreateFont(kCreditFontHeight, FW_NORMAL, kCreditFace);
    pDC->setFont(textFont);
    pDC->setPen(BlackPen());
    TextOut(pDC, m_nLeft, nTextY, strLeft, TA_LEFT, VAlign::Top);
    const QString strPage = Msg::PageOf.arg(nPage).arg(nPages);
    TextOut(pDC, m_nRight, nTextY, strPage, TA_RIGHT, VAlign::Top);
    pDC->drawLine(QPoint(m_nLeft, nRuleY), QPoint(m_nRight, nRuleY));

    // The credit stands in a gap of the rule: its box hides the rule under it.
    pDC->setFont(creditFont);
    const QFontMetrics fm(creditFont);
    const int nHeight = fm.ascent() + fm.descent();
    const QString strCredit = CreditText();
    const int nWidth = TextWidthEstimate(creditFont, strCredit);
    const int nX1 = m_nLeft + (m_nRight - m_nLeft) / 2 - nWidth / 2;
    const QRect box(QPoint(nX1, nRuleY - nHeight / 2), QPoint(nX1 + nWidth, nRuleY + nHeight / 2));
    pDC->fillRect(QRectF(box.left(), box.top(), nWidth, box.bottom() - box.top()), Qt::white);
    pDC->setClipRect(QRectF(box.left(), box.top(), nWidth, box.bottom() - box.top()),
                     Qt::IntersectClip);
    TextOut(pDC, nX1, nRuleY + nHeight / 2, strCredit, TA_LEFT, VAlign::Bottom);
    pDC->restore();
}
