#include "report/printtable.h"

#include <cmath>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <QTextBoundaryFinder>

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

// The beginning of a text that reaches a width: the letters that fit and the one the edge cuts
// through, so that the page's text holds what can be seen.
QString CutText(QPainter* p, const QString& strText, qreal width)
{
    const QFontMetricsF fm(p->font(), p->device());
    if (fm.horizontalAdvance(strText) <= width)
        return strText;
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, strText);
    qsizetype nEnd = 0;
    while (nEnd < strText.size() && fm.horizontalAdvance(strText.left(nEnd)) < width) {
        const qsizetype nNext = letters.toNextBoundary();
        if (nNext < 0)
            break;
        nEnd = nNext;
    }
    return strText.left(nEnd);
}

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

CPrintTable::CPrintTable(QPainter* pDC) : m_pDC(pDC)
{
    RegisterFontSubstitutes();
}

CPrintTable::~CPrintTable() = default;

QString CPrintTable::CreditText()
{
    return QStringLiteral("  Skladovka – inventúra pre bary a obchody  ");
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
    const QPaintDevice* pDevice = pDC->device();
    return int(qint64(pDevice->height()) * 1440 / qMax(1, pDevice->logicalDpiY()));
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
    const QFontMetrics fm(CreateFont(m_nCellFontHeight, FW_BOLD, kCellFace));
    const int nHeight = fm.ascent() + fm.descent();
    return nHeight + nHeight / 10;
}

int CPrintTable::RowsAboveFooter(int nPrintableHeight) const
{
    const int nRoom = FooterTop(FooterRuleY(nPrintableHeight)) - kFooterGapBelowTable - m_nTop;
    return qMax(0, nRoom / qMax(1, RowHeight()));
}

void CPrintTable::AddColumn(const QString& strSample)
{
    const QFont font = CreateFont(m_nCellFontHeight, FW_BOLD, kCellFace);
    m_nRowHeight = RowHeight();
    const int nWidth = TextWidthEstimate(font, strSample);
    m_arrWidths.append(quint16(nWidth));
    int nSum = 0;
    for (quint16 w : m_arrWidths)
        nSum += w;
    m_arrRights.append(quint16(nSum));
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

void CPrintTable::DrawCell(int nRow, int nCol, const QString& strText, int nAlign, int nWeight)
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

    QPainter* p = m_pDC;
    p->save();
    SetTwips(p);
    const int nTop = m_nTop + nRow * m_nRowHeight;
    const int nBottom = nTop + m_nRowHeight;
    const QFont font = CreateFont(m_nCellFontHeight, nWeight, kCellFace);
    p->setFont(font);
    p->setPen(BlackPen());

    // The text stays in its column, or in the empty ones it may run on over, and never
    // leaves the table.
    const int nLastCol = int(m_arrRights.size()) - 1;
    const int nClipCol = qBound(nCol, m_nRunOnTo, nLastCol);
    const int nClipRight = m_nLeft + m_arrRights[nClipCol];

    // A text wider than the offset of the column's right edge moves that edge out, but no
    // further than the text may be seen.
    const int nEstimate = TextWidthEstimate(font, strText);
    if (nRightOffset < nEstimate)
        nRightEdge = qMax(nRightEdge, qMin(m_nLeft + nEstimate, nClipRight));
    p->save();
    p->setClipRect(QRectF(nLeftEdge, nTop - m_nRowHeight, nClipRight - nLeftEdge, 3 * m_nRowHeight),
                   Qt::IntersectClip);
    QString strShown = strText;
    if (nAlign == TA_LEFT)
        strShown = CutText(p, strText, nClipRight - nX);
    TextOut(p, nX, nBottom - 1, strShown, nAlign, VAlign::Bottom);
    p->restore();

    // The edges as one path, left, bottom, right, top; a border left out only moves the pen.
    const QPoint corners[5] = {{nLeftEdge, nTop},
                               {nLeftEdge, nBottom},
                               {nRightEdge, nBottom},
                               {nRightEdge, nTop},
                               {nLeftEdge, nTop}};
    const bool flags[4] = {m_bBorderLeft, m_bBorderBottom, m_bBorderRight, m_bBorderTop};
    for (int i = 0; i < 4; ++i) {
        if (flags[i])
            p->drawLine(corners[i], corners[i + 1]);
    }
    p->restore();

    m_nTableBottom = qMax(m_nTableBottom, nBottom);
    SetBorders(true, true, true, true);
    m_nRunOnTo = -1;
}

void CPrintTable::DrawTitle(const QString& strText)
{
    QPainter* p = m_pDC;
    p->save();
    SetTwips(p);
    p->setFont(CreateFont(m_nTitleFontHeight, FW_MEDIUM, kCellFace));
    p->setPen(BlackPen());
    TextOut(p, m_nLeft, m_nTitleY, strText, TA_LEFT, VAlign::Top);
    p->restore();
}

void CPrintTable::DrawHeader(QPainter* pDC, const QString& strText)
{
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
    const QString strPage = QStringLiteral("Stránka %1/%2").arg(nPage).arg(nPages);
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
