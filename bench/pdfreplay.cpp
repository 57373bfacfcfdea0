/*
 * Turns the page contents of a PDF into a list of strokes, fills and glyph runs per page, and
 * plays that list back through a QPainter. All parsing happens in the constructor: one CReader
 * walks each page's tokens, tracks the graphics state, and stores the transformation and clip with
 * every call it emits. Draw then works from those calls alone, so it needs neither the PDF nor the
 * reader. Clips are in device pixels, paths in the coordinates their call's transformation applies
 * to. Unknown content throws during construction, before anything is drawn.
 */
#include "pdfreplay.h"

#include <algorithm>
#include <QColor>
#include <QGlyphRun>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRawFont>
#include <QRegularExpression>
#include <QTransform>
#include <stdexcept>

#include "pdfbound.h"

namespace PdfBound {

// One drawing call, with the painter's transformation and clip it was made in.
struct CReplay::COp
{
    enum class Kind
    {
        Stroke,
        Fill,
        Glyphs
    } kind;
    QTransform transform; // from the device's pixels
    int nClip = -1;       // into the page's clips, -1: none
    QPainterPath path;
    QColor color;
    QGlyphRun run;
    std::shared_ptr<std::vector<QPainterPath>> pClips; // the page's clips, in the device's pixels
};

namespace {

// The operators the PDF writer puts in a page, read back with the state they draw in: q and Q,
// cm, paths (m l c h re) stroked (S), filled (f) or clipping (W n, W* n), the fill colour (scn),
// and text objects (BT Tf Tm Td Tj ET). The rest (the pen's and colour spaces' settings) are
// the same for every call of the report and are left to the painter.
class CReader
{
public:
    explicit CReader(const std::vector<CPdf::CFont>& fonts) : m_pdfFonts(fonts) {}

    std::vector<CReplay::COp> Page(const QByteArray& content)
    {
        std::vector<CReplay::COp> ops;
        auto clips = std::make_shared<std::vector<QPainterPath>>();
        struct CState
        {
            QTransform ctm;
            int nClip = -1;
            QColor fill = Qt::black;
        };
        std::vector<CState> stack(1);
        bool bPageMatrix = true; // the first cm maps the device's pixels to the page's points
        QPainterPath path;
        std::vector<QByteArray> operands;
        bool bClipNext = false;
        Qt::FillRule clipRule = Qt::WindingFill;
        // The text object being read.
        QRawFont font;
        QList<quint32> glyphs;
        QList<QPointF> positions;
        QPointF at;
        // Counts operands from the end, so number(1) is the last: in 1 0 0 1 10 20 cm, number(2)
        // is 10 and number(1) is 20.
        const auto number = [&operands](size_t nFromEnd) {
            if (operands.size() < nFromEnd)
                throw std::runtime_error("an operator lacks its operands");
            return operands[operands.size() - nFromEnd].toDouble();
        };
        // Stamps the call with the state current at the operator that ends it, because a later cm
        // or Q must not change calls already read.
        const auto addOp = [&](CReplay::COp op) {
            op.transform = stack.back().ctm;
            op.nClip = stack.back().nClip;
            op.pClips = clips;
            ops.push_back(std::move(op));
        };
        for (const QByteArray& token : content.simplified().split(' ')) {
            if (token.isEmpty())
                continue;
            const char c = token[0];
            if ((c >= '0' && c <= '9') || c == '-' || c == '.' || c == '/' || c == '<' ||
                c == '[') {
                operands.push_back(token);
                continue;
            }
            CState& state = stack.back();
            if (token == "q") {
                stack.push_back(state);
            } else if (token == "Q") {
                // A Q without its q is ignored, since the loop takes stack.back() for every
                // operator and so needs one entry left.
                if (stack.size() > 1)
                    stack.pop_back();
            } else if (token == "cm") {
                const QTransform m(number(6), number(5), number(4), number(3), number(2),
                                   number(1));
                // Dropping the page matrix leaves ctm at identity, so coordinates stay in device
                // pixels. Later matrices go on the left because Qt applies the left factor first:
                // with a move by 100 in force, a cm scaling by 2 takes x = 5 to 10 and then to
                // 110.
                if (bPageMatrix)
                    bPageMatrix = false;
                else
                    state.ctm = m * state.ctm;
            } else if (token == "m") {
                path.moveTo(number(2), number(1));
            } else if (token == "l") {
                path.lineTo(number(2), number(1));
            } else if (token == "c") {
                path.cubicTo(number(6), number(5), number(4), number(3), number(2), number(1));
            } else if (token == "h") {
                path.closeSubpath();
            } else if (token == "re") {
                path.addRect(number(4), number(3), number(2), number(1));
            } else if (token == "S") {
                CReplay::COp op{CReplay::COp::Kind::Stroke, {}, -1, path, {}, {}, {}};
                addOp(std::move(op));
                path = QPainterPath();
            } else if (token == "f" || token == "f*") {
                path.setFillRule(token == "f" ? Qt::WindingFill : Qt::OddEvenFill);
                CReplay::COp op{CReplay::COp::Kind::Fill, {}, -1, path, state.fill, {}, {}};
                addOp(std::move(op));
                path = QPainterPath();
            } else if (token == "W" || token == "W*") {
                // W only marks the path; the clip takes effect at the n that ends it, which is why
                // the rule is remembered until then.
                bClipNext = true;
                clipRule = token == "W" ? Qt::WindingFill : Qt::OddEvenFill;
            } else if (token == "n") {
                if (bClipNext) {
                    // The path is mapped to device pixels now, since ctm may change while the clip
                    // is in force. A nested clip is cut by the one it lies in, so it can only
                    // shrink. Q brings back the outer clip by its index alone, as the vector only
                    // grows and old indices stay valid.
                    path.setFillRule(clipRule);
                    QPainterPath clip = state.ctm.map(path);
                    if (state.nClip >= 0)
                        clip = (*clips)[size_t(state.nClip)].intersected(clip);
                    clips->push_back(clip);
                    state.nClip = int(clips->size()) - 1;
                }
                bClipNext = false;
                path = QPainterPath();
            } else if (token == "scn") {
                // A scn with fewer than three operands keeps the colour in force; with more, the
                // last three count as red, green and blue.
                if (operands.size() >= 3)
                    state.fill =
                        QColor::fromRgbF(float(number(3)), float(number(2)), float(number(1)));
            } else if (token == "BT") {
                // The Td moves since BT add up in at: 10 -20 Td and then 5 0 Td put it at (10, 20)
                // and then (15, 20).
                glyphs.clear();
                positions.clear();
                at = QPointF();
            } else if (token == "Tf") {
                font = Font(operands.at(operands.size() - 2).mid(1), number(1));
            } else if (token == "Td") {
                // The writer's text matrix turns y over: a move down is a positive y here.
                at += QPointF(number(2), -number(1));
            } else if (token == "Tj") {
                // Cuts off the angle brackets and takes four hex digits per glyph, so 00030004
                // gives codes 3 and 4. A code beyond the map, or mapped to 0, throws instead of
                // drawing a wrong glyph.
                const QByteArray hex = operands.back().mid(1, operands.back().size() - 2);
                for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) {
                    const uint nCode = hex.mid(i, 4).toUInt(nullptr, 16);
                    if (m_pGlyphs == nullptr || nCode >= m_pGlyphs->size() ||
                        (*m_pGlyphs)[nCode] == 0)
                        throw std::runtime_error("a glyph the font's map does not name");
                    glyphs.append((*m_pGlyphs)[nCode]);
                }
                positions.append(at);
            } else if (token == "ET") {
                // A whole text object becomes one glyph run, in the font of its last Tf and with
                // the transformation and clip in force at ET; one without glyphs adds no call.
                if (!glyphs.isEmpty()) {
                    CReplay::COp op{CReplay::COp::Kind::Glyphs, {}, -1, {}, {}, {}, {}};
                    op.run.setRawFont(font);
                    op.run.setGlyphIndexes(glyphs);
                    op.run.setPositions(positions);
                    addOp(std::move(op));
                }
            } else if (token != "gs" && token != "cs" && token != "CS" && token != "SCN" &&
                       token != "w" && token != "J" && token != "j" && token != "M" &&
                       token != "d" && token != "Tm") {
                throw std::runtime_error("an unknown operator: " + token.toStdString());
            }
            operands.clear();
        }
        return ops;
    }

private:
    // The writer numbers a font's glyphs as it meets them; its map to characters leads back to
    // the face's own glyphs, in the face of this system it names.
    QRawFont Font(const QByteArray& name, qreal size)
    {
        const QByteArray key = name + ' ' + QByteArray::number(size);
        auto it = m_fonts.find(key);
        if (it == m_fonts.end()) {
            auto font = std::find_if(m_pdfFonts.begin(), m_pdfFonts.end(),
                                     [&name](const CPdf::CFont& f) { return f.name == name; });
            if (font == m_pdfFonts.end())
                throw std::runtime_error("a page names a font the file lacks");
            // LiberationSerif-Bold: the family Liberation Serif, bold.
            QString strFamily = QString::fromLatin1(font->face);
            const bool bBold = strFamily.endsWith(QLatin1String("-Bold"));
            strFamily = strFamily.section(QLatin1Char('-'), 0, 0);
            strFamily.replace(QRegularExpression(QStringLiteral("([a-z])([A-Z])")),
                              QStringLiteral("\\1 \\2"));
            QFont qfont(strFamily);
            // QFont takes whole pixels of at least 1, so the size is rounded here and the exact
            // one set on the raw font afterwards: 33.4 becomes 33 and then 33.4 again.
            qfont.setPixelSize(qMax(1, qRound(size)));
            qfont.setWeight(bBold ? QFont::Bold : QFont::Normal);
            qfont.setHintingPreference(QFont::PreferNoHinting);
            QRawFont raw = QRawFont::fromFont(qfont);
            raw.setPixelSize(size);
            // Qt substitutes another family for a missing one without an error; comparing the
            // names catches that, as the substitute's glyphs would differ.
            if (!raw.isValid() || raw.familyName() != strFamily)
                throw std::runtime_error("the face of a font is not on this system");
            it = m_fonts.insert(key, CFont{raw, GlyphsOf(font->toUnicode, raw)});
        }
        // Set on every call, even for a cached font: Tj reads its codes through this pointer, and
        // an insert into the QHash can move the entry it pointed to before.
        m_pGlyphs = &it->glyphs;
        return it->font;
    }
    // The face's glyph of each of the writer's, by its ToUnicode map.
    static std::vector<quint32> GlyphsOf(const QByteArray& map, const QRawFont& raw)
    {
        std::vector<quint32> glyphs;
        const auto set = [&](uint nCode, uint nChar) {
            // Codes may come in any order, so the vector grows to the highest seen and gaps hold
            // 0. A character the face lacks also gives 0, which Tj rejects.
            if (glyphs.size() <= nCode)
                glyphs.resize(nCode + 1, 0);
            const char32_t ch = char32_t(nChar);
            const QString strChar = QString::fromUcs4(&ch, 1);
            const QList<quint32> found = raw.glyphIndexesForString(strChar);
            glyphs[nCode] = found.value(0);
        };
        static const QRegularExpression range(QStringLiteral(
            "<([0-9A-Fa-f]+)> <([0-9A-Fa-f]+)> (?:<([0-9A-Fa-f]+)>|\\[([^\\]]*)\\])"));
        static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>"));
        const QString strMap = QString::fromLatin1(map);
        const qsizetype nBegin = strMap.indexOf(QLatin1String("beginbfrange"));
        // A range has either a start character that counts up or a list of characters: 0003 to
        // 0005 with 0041 gives A, B and C for codes 3, 4 and 5. Without the word beginbfrange,
        // indexOf gives -1 and the search starts at 0.
        for (auto it = range.globalMatch(strMap, qMax<qsizetype>(0, nBegin)); it.hasNext();) {
            const auto match = it.next();
            const uint nFrom = match.captured(1).toUInt(nullptr, 16);
            const uint nTo = match.captured(2).toUInt(nullptr, 16);
            if (!match.captured(3).isEmpty()) {
                const uint nChar = match.captured(3).toUInt(nullptr, 16);
                for (uint n = nFrom; n <= nTo; ++n)
                    set(n, nChar + (n - nFrom));
            } else {
                uint n = nFrom;
                for (auto each = hex.globalMatch(match.captured(4)); each.hasNext() && n <= nTo;)
                    set(n++, each.next().captured(1).toUInt(nullptr, 16));
            }
        }
        return glyphs;
    }

    struct CFont
    {
        QRawFont font;
        std::vector<quint32> glyphs;
    };
    const std::vector<CPdf::CFont>& m_pdfFonts;
    QHash<QByteArray, CFont> m_fonts;
    const std::vector<quint32>* m_pGlyphs = nullptr; // of the font being drawn
};

} // namespace

// One reader serves all pages, so a font met on several pages is built once. The calls hold copies
// of their own, and pdf may go once the constructor returns.
CReplay::CReplay(const CPdf& pdf)
{
    CReader reader(pdf.fonts);
    for (const QByteArray& content : pdf.pages)
        m_pages.push_back(reader.Page(content));
}

// Defined here because destroying m_pages needs COp complete, which the header only declares.
CReplay::~CReplay() = default;

int CReplay::PageCount() const
{
    return int(m_pages.size());
}

void CReplay::Draw(QPainter& painter, QPagedPaintDevice& device) const
{
    // A cosmetic pen stays one device pixel wide whatever transformation a call sets.
    QPen pen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (size_t p = 0; p < m_pages.size(); ++p) {
        // The painter is already on the first page when it is begun, so only later pages are asked
        // for.
        if (p > 0)
            device.newPage();
        const QTransform* pTransform = nullptr;
        int nClip = -1;
        painter.setClipping(false);
        painter.resetTransform();
        for (const COp& op : m_pages[p]) {
            if (op.nClip != nClip) {
                // The clip paths are in device pixels, so they are set under the identity;
                // clearing pTransform makes the next check put the call's own transformation back.
                painter.resetTransform();
                pTransform = nullptr;
                if (op.nClip < 0)
                    painter.setClipping(false);
                else
                    painter.setClipPath((*op.pClips)[size_t(op.nClip)]);
                nClip = op.nClip;
            }
            if (pTransform == nullptr || *pTransform != op.transform) {
                painter.setTransform(op.transform);
                pTransform = &op.transform;
            }
            switch (op.kind) {
            case COp::Kind::Stroke:
                painter.drawPath(op.path);
                break;
            case COp::Kind::Fill:
                painter.fillPath(op.path, op.color);
                break;
            case COp::Kind::Glyphs:
                painter.drawGlyphRun(QPointF(0, 0), op.run);
                break;
            }
        }
    }
}

} // namespace PdfBound
