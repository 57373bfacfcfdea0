// The figure texts and the roundings on any float and double (every bit pattern): the text of a
// figure has its form and reads back, a rounded value is its own rounding, lies within half a
// cent (half a unit for the half-unit rule) of the value and reads back from its text exactly,
// and a sign changes nothing but the sign.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <QRegularExpression>
#include <QString>

#include "sheet/figures.h"

namespace {

void Check(bool bCondition, const char* pszWhat, double value)
{
    if (!bCondition) {
        std::fprintf(stderr, "%s: %.17g (%a)\n", pszWhat, value, value);
        std::abort();
    }
}

// One step of single precision at the value.
double Ulp(float value)
{
    return std::ldexp(1.0, std::ilogb(std::max(std::fabs(value), 1e-30f)) - 23);
}

bool Same(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || (a == 0.0f && b == 0.0f);
}

void CheckFloat(float value)
{
    const QString strText = FormatFigure(value);
    const QString strPrice = FormatFigure(value, "%.0f,-");
    if (!std::isfinite(value)) {
        Check(strText.isEmpty() && strPrice.isEmpty(), "a text for no number", value);
        Check(std::isnan(RoundCents(value)) == std::isnan(value), "rounding made a number", value);
        return;
    }
    static const QRegularExpression form(QStringLiteral("^-?(0|[1-9][0-9]*)(,[0-9][0-9])?$"));
    Check(form.match(strText).hasMatch(), "a figure's text has another form", value);
    Check(strText != QLatin1String("-0"), "minus zero shown", value);
    Check(strPrice ==
              (strText.contains(QLatin1Char(',')) ? strText : strText + QStringLiteral(",-")),
          "the price text differs from the figure's", value);
    Check(FigureEntryText(value) == (IsEmptyFigure(value) ? QString() : strText),
          "the entry text differs", value);
    const std::optional<float> back = ParseFigureText(strText, true);
    Check(back && std::fabs(double(*back) - double(value)) <= 0.005 + Ulp(value),
          "a figure's text reads back as another", value);

    // Two decimals.
    const float cents = RoundCents(value);
    Check(std::isfinite(cents), "cents not finite", value);
    Check(Same(RoundCents(cents), cents), "cents are not their own rounding", value);
    Check(std::fabs(double(cents) - double(value)) <= 0.005 + 2 * Ulp(value),
          "cents further than half a cent", value);
    Check(Same(RoundCents(-value), -cents), "cents of the negative differ", value);
    const std::optional<float> centsBack = ParseFigureText(FormatFigure(cents), true);
    Check(centsBack && Same(*centsBack, cents), "rounded cents do not read back", value);
    Check(RoundCents(double(value)) == double(cents), "a total rounds otherwise than its figure",
          value);
    Check(Same(RoundMoney(value, QStringLiteral("EUR")), cents), "EUR is not to the cent", value);

    // Half units.
    for (const char* pszCode : {"SKK", "CZK", ""}) {
        const QString strCode = QString::fromLatin1(pszCode);
        const float half = RoundMoney(value, strCode);
        Check(std::isfinite(half), "half units not finite", value);
        Check(Same(RoundMoney(half, strCode), half), "half units are not their own rounding",
              value);
        Check(std::fabs(double(half) - double(value)) <= 0.3 + 2 * Ulp(value), "half units too far",
              value);
        Check(double(half) * 2 == std::trunc(double(half) * 2), "not a half unit", value);
        Check(Same(RoundMoney(-value, strCode), -half), "half units of the negative differ", value);
    }
}

void CheckDouble(double value)
{
    const double cents = RoundCents(value);
    if (!std::isfinite(value)) {
        Check(std::isnan(cents) == std::isnan(value), "rounding made a number", value);
        Check(FormatFigure(value).isEmpty(), "a text for no number", value);
        return;
    }
    Check(RoundCents(cents) == cents, "total cents are not their own rounding", value);
    // A total that a figure holds is rounded as that figure, in single precision.
    const double nStep =
        double(float(value)) == value ? 2 * Ulp(float(value)) : std::fabs(value) * 0x1p-50;
    Check(std::fabs(cents - value) <= 0.005 + nStep, "total cents further than half a cent", value);
    Check(RoundCents(-value) == -cents, "total cents of the negative differ", value);
    static const QRegularExpression form(QStringLiteral("^-?(0|[1-9][0-9]*)(,[0-9][0-9])?$"));
    Check(form.match(FormatFigure(value)).hasMatch(), "a total's text has another form", value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size >= sizeof(float)) {
        float value;
        std::memcpy(&value, data, sizeof value);
        CheckFloat(value);
    }
    if (size >= sizeof(float) + sizeof(double)) {
        double value;
        std::memcpy(&value, data + sizeof(float), sizeof value);
        CheckDouble(value);
    }
    return 0;
}
