#include "figures.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// Number of decimal digits after the point that write a finite double exactly: a double is
// M * 2^e with M odd, and 2^-k needs exactly k decimals.
int ExactFractionDigits(double magnitude)
{
    if (magnitude == 0.0)
        return 0;
    int nExp = 0;
    const double mantissa = std::frexp(magnitude, &nExp); // magnitude = mantissa * 2^nExp
    auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    int e = nExp - 53;
    while ((bits & 1u) == 0) {
        bits >>= 1;
        ++e;
    }
    return e < 0 ? -e : 0;
}

// The magnitude with nDecimals decimals, rounded half away from zero on its exact value.
// Locale-independent: the point is always ".".
std::string FixedHalfAway(double magnitude, int nDecimals)
{
    const int nPrecision = std::max(nDecimals + 1, ExactFractionDigits(magnitude));
    // Up to 309 integer digits and 1074 fraction digits for the extreme doubles; on the
    // stack, since every cell of a sheet comes through here.
    char exact[1500];
    const auto result =
        std::to_chars(exact, exact + sizeof exact, magnitude, std::chars_format::fixed, nPrecision);
    const std::string_view digits(exact, static_cast<std::size_t>(result.ptr - exact));

    // With this precision the digits are exact, so the first dropped digit decides alone.
    const std::size_t nPoint = digits.find('.');
    const std::size_t nKeep =
        nDecimals == 0 ? nPoint : nPoint + 1 + static_cast<std::size_t>(nDecimals);
    const bool bRoundUp = digits[nDecimals == 0 ? nPoint + 1 : nKeep] >= '5';
    std::string buffer(digits.substr(0, nKeep));
    if (bRoundUp) {
        std::size_t i = buffer.size();
        for (;;) {
            if (i == 0) {
                buffer.insert(buffer.begin(), '1');
                break;
            }
            --i;
            char& c = buffer[i];
            if (c == '.')
                continue;
            if (c == '9') {
                c = '0';
                continue;
            }
            ++c;
            break;
        }
    }
    return buffer;
}

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The white space "%f" skips (the C locale's isspace).
bool IsCSpace(QChar c)
{
    return c == QLatin1Char(' ') || (c >= QLatin1Char('\t') && c <= QLatin1Char('\r'));
}

} // namespace

QString FormatFigure(double value, const char* wholeFormat)
{
    if (!std::isfinite(value))
        return QString();
    const bool bNegative = std::signbit(value);
    const double magnitude = std::fabs(value);
    // Only a positive value with a fractional part gets decimals.
    const bool bDecimals = value > std::trunc(value);
    std::string digits = FixedHalfAway(magnitude, bDecimals ? 2 : 0);
    // A negative value that rounds to zero is shown as a plain zero, never "-0".
    if (bNegative && digits.find_first_not_of("0.") != std::string::npos)
        digits.insert(digits.begin(), '-');

    QString strText;
    const char* pFormat = wholeFormat ? wholeFormat : "%.0f";
    if (bDecimals) {
        strText = QString::fromLatin1(digits.c_str());
    } else {
        // The whole format is "%.0f" with an optional literal suffix (the unit price's ",-").
        strText = QString::fromLatin1(pFormat);
        const int nSpec = strText.indexOf(QLatin1String("%.0f"));
        if (nSpec >= 0)
            strText.replace(nSpec, 4, QString::fromLatin1(digits.c_str()));
        else
            strText = QString::fromLatin1(digits.c_str());
    }
    strText.replace(QLatin1Char('.'), QLatin1Char(','));
    return strText;
}

namespace {

// Two decimals, halves away from zero, every step held in T. From nWhole on, T holds no
// fraction; the steps would only lose digits (or overflow to infinity), so the value is
// already its own rounding.
template <class T> T RoundCentsIn(T value, T nWhole)
{
    if (!std::isfinite(value) || std::fabs(value) >= nWhole)
        return value;
    T t = value * T(1000);
    t = value < T(0) ? t - T(5) : t + T(5);
    t = t / T(10);
    t = std::trunc(t);
    return t / T(100);
}

} // namespace

float RoundCents(float value)
{
    return RoundCentsIn(value, 8388608.0f); // 2^23
}

double RoundCents(double value)
{
    return RoundCentsIn(value, 4503599627370496.0); // 2^52
}

float RoundMoney(float value, const QString& strCurrency)
{
    const bool bNegative = value < 0.0f;
    const float magnitude = bNegative ? -value : value;
    float result = 0.0f;
    if (strCurrency == QLatin1String("EUR")) {
        result = RoundCents(magnitude);
    } else {
        const float whole = std::trunc(magnitude);
        const float fraction = magnitude - whole;
        if (fraction <= 0.2f)
            result = whole;
        else if (fraction < 0.8f)
            result = whole + 0.5f;
        else
            result = whole + 1.0f;
    }
    return bNegative ? -result : result;
}

std::optional<float> ParseFigureText(const QString& strText, bool commaIsPoint)
{
    if (strText.isEmpty())
        return EMPTY_FIGURE;
    QString strWork = strText;
    if (commaIsPoint)
        strWork.replace(QLatin1Char(','), QLatin1Char('.'));

    const qsizetype n = strWork.size();
    qsizetype i = 0;
    while (i < n && IsCSpace(strWork[i]))
        ++i;
    bool bNegative = false;
    if (i < n && (strWork[i] == QLatin1Char('+') || strWork[i] == QLatin1Char('-'))) {
        bNegative = strWork[i] == QLatin1Char('-');
        ++i;
    }
    std::string intDigits;
    while (i < n && IsDigit(strWork[i]))
        intDigits += strWork[i++].toLatin1();
    std::string fracDigits;
    if (i < n && strWork[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && IsDigit(strWork[i]))
            fracDigits += strWork[i++].toLatin1();
    }
    if (intDigits.empty() && fracDigits.empty())
        return std::nullopt; // no number at the start ("abc", " ", "-", ".")

    // The exponent counts only when digits follow its letter and sign, as "%f" reads it.
    std::string expDigits;
    bool bExpNegative = false;
    if (i < n && (strWork[i] == QLatin1Char('e') || strWork[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        bool bSign = false;
        if (j < n && (strWork[j] == QLatin1Char('+') || strWork[j] == QLatin1Char('-'))) {
            bSign = strWork[j] == QLatin1Char('-');
            ++j;
        }
        if (j < n && IsDigit(strWork[j])) {
            bExpNegative = bSign;
            while (j < n && IsDigit(strWork[j]))
                expDigits += strWork[j++].toLatin1();
        }
    }

    std::string number = bNegative ? "-" : "";
    number += intDigits.empty() ? std::string("0") : intDigits;
    if (!fracDigits.empty())
        number += '.' + fracDigits;
    if (!expDigits.empty())
        number += (bExpNegative ? "e-" : "e") + expDigits;

    float value = 0.0f;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large for a figure, or too small to be told from zero: find which by the decimal
        // magnitude of the first significant digit.
        long long nExp = 0;
        for (char c : expDigits) {
            nExp = nExp * 10 + (c - '0');
            if (nExp > 1000000)
                break;
        }
        if (bExpNegative)
            nExp = -nExp;
        const std::size_t nFirst = intDigits.find_first_not_of('0');
        long long nMagnitude = 0;
        if (nFirst != std::string::npos) {
            nMagnitude = static_cast<long long>(intDigits.size() - nFirst) - 1 + nExp;
        } else {
            const std::size_t nFracFirst = fracDigits.find_first_not_of('0');
            if (nFracFirst == std::string::npos)
                return bNegative ? -0.0f : 0.0f;
            nMagnitude = -static_cast<long long>(nFracFirst) - 1 + nExp;
        }
        if (nMagnitude < 0)
            return bNegative ? -0.0f : 0.0f;
        return std::nullopt;
    }
    if (result.ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

float ReadFigureText(const QString& strText, bool commaIsPoint)
{
    return ParseFigureText(strText, commaIsPoint).value_or(EMPTY_FIGURE);
}

QString FigureEntryText(float value)
{
    if (IsEmptyFigure(value))
        return QString();
    return FormatFigure(value, "%.0f");
}
