// The figure-text reader of the entry dialogs on any text: it never accepts a number that is
// not finite, reads a plain decimal number exactly as the C library does (with a point or, if
// asked, a comma), and the text of what it read reads back within half a cent.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <QRegularExpression>
#include <QString>

#include "sheet/figures.h"

namespace {

void Check(bool bCondition, const char* pszWhat, const QString& strText)
{
    if (!bCondition) {
        std::fprintf(stderr, "%s: \"%s\"\n", pszWhat, strText.toUtf8().constData());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString strText =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const bool bComma : {false, true}) {
        const std::optional<float> value = ParseFigureText(strText, bComma);
        if (strText.isEmpty()) {
            Check(value && IsEmptyFigure(*value), "empty text is not the empty figure", strText);
            continue;
        }
        if (!value)
            continue;
        Check(std::isfinite(*value), "a figure that is not finite", strText);
        // Its text (two decimals for a fraction) reads back to within half a cent.
        const QString strShown = FormatFigure(*value);
        const std::optional<float> back = ParseFigureText(strShown, true);
        Check(back.has_value(), "the text of a figure is refused", strShown);
        const double nUlp = std::ldexp(1.0, std::ilogb(std::max(std::fabs(*value), 1e-30f)) - 23);
        Check(std::fabs(double(*back) - double(*value)) <= 0.005 + nUlp,
              "the text of a figure reads back as another", strText);
        if (*value == std::trunc(*value))
            Check(*back == *value, "a whole figure reads back as another", strText);
    }

    // A plain number as "%f" reads it: the same float, sign of zero included.
    static const QRegularExpression plain(
        QStringLiteral("^[ \\t\\n\\v\\f\\r]*[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (strText.size() < 200 && plain.match(strText).hasMatch()) {
        const QByteArray latin = strText.toLatin1();
        errno = 0;
        char* pEnd = nullptr;
        const float expected = std::strtof(latin.constData(), &pEnd);
        if (errno == 0 && std::isfinite(expected) && *pEnd == '\0') {
            const std::optional<float> value = ParseFigureText(strText, false);
            Check(value && std::memcmp(&*value, &expected, sizeof expected) == 0,
                  "a plain number is read otherwise than by strtof", strText);
            QString strComma = strText;
            strComma.replace(QLatin1Char('.'), QLatin1Char(','));
            const std::optional<float> comma = ParseFigureText(strComma, true);
            Check(comma && std::memcmp(&*comma, &expected, sizeof expected) == 0,
                  "a decimal comma is read otherwise than the point", strComma);
            // A unit after the number changes nothing.
            const std::optional<float> unit =
                ParseFigureText(strText + QStringLiteral(" ks"), false);
            Check(unit && std::memcmp(&*unit, &expected, sizeof expected) == 0,
                  "a unit changes the number", strText);
        }
    }
    return 0;
}
