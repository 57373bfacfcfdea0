#include "sheet/figures.h"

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

// A magnitude's decimal text ("123.456", "7") cut to nDecimals decimals, rounded half away from
// zero. The text must hold every digit that decides: the first dropped digit decides alone.
std::string RoundDigits(std::string_view digits, int nDecimals)
{
    std::size_t nPoint = digits.find('.');
    if (nPoint == std::string_view::npos)
        nPoint = digits.size();
    const std::size_t nFirstDropped =
        nDecimals == 0 ? nPoint + 1 : nPoint + 1 + static_cast<std::size_t>(nDecimals);
    const bool bRoundUp = nFirstDropped < digits.size() && digits[nFirstDropped] >= '5';
    std::string buffer(
        digits.substr(0, std::min(nFirstDropped - (nDecimals == 0 ? 1 : 0), digits.size())));
    if (nDecimals > 0) {
        if (nPoint == digits.size())
            buffer += '.';
        while (buffer.size() < nPoint + 1 + static_cast<std::size_t>(nDecimals))
            buffer += '0';
    }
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
    return RoundDigits(std::string_view(exact, static_cast<std::size_t>(result.ptr - exact)),
                       nDecimals);
}

// The shortest decimal text that reads back as the magnitude, in fixed notation ("100000.01").
template <class T> std::string ShortestFixed(T magnitude)
{
    char text[400];
    const auto result =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed);
    return std::string(text, static_cast<std::size_t>(result.ptr - text));
}

template <class T> T ReadDigits(const std::string& digits)
{
    T value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    return value;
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

// What may stand between groups of thousands: a blank, a no-break or a narrow no-break space.
bool IsGroupSeparator(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F);
}

bool IsBlank(QChar c)
{
    return IsCSpace(c) || IsGroupSeparator(c);
}

// What may follow the number: blanks and one unit word of letters ("ks", "l", "EUR"), with
// or without a dot after it, or a currency sign, and blanks again. nNumberEnd is where the
// number's own characters end.
bool IsUnitTail(const QString& strText, qsizetype i, qsizetype nNumberEnd)
{
    const qsizetype n = strText.size();
    while (i < n && IsBlank(strText[i]))
        ++i;
    const qsizetype nWord = i;
    if (i < n && strText[i].category() == QChar::Symbol_Currency) {
        ++i;
    } else {
        while (i < n && strText[i].isLetter())
            ++i;
        // An "e" right after the digits is an exponent without its digits ("1e"), not a unit.
        if (nWord == nNumberEnd && i == nWord + 1 &&
            (strText[nWord] == QLatin1Char('e') || strText[nWord] == QLatin1Char('E')))
            return false;
        if (i > nWord && i < n && strText[i] == QLatin1Char('.'))
            ++i;
    }
    while (i < n && IsBlank(strText[i]))
        ++i;
    return i == n;
}

} // namespace

QString FormatFigure(double value, const char* wholeFormat)
{
    if (!std::isfinite(value))
        return QString();
    const double magnitude = std::fabs(value);
    // A value with a fractional part gets decimals, whatever its sign; the sign goes in front
    // of the magnitude's text.
    bool bDecimals = magnitude > std::trunc(magnitude);
    std::string digits = FixedHalfAway(magnitude, bDecimals ? 2 : 0);
    if (digits.find_first_not_of("0.") == std::string::npos) {
        // Rounds to zero: a plain zero, never "-0" or "0,00".
        digits = "0";
        bDecimals = false;
    } else if (std::signbit(value)) {
        digits.insert(digits.begin(), '-');
    }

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

// Below this magnitude a float times 1000 still holds the cents and the half-cent step, so
// the single-precision steps round right; from here on they can add a cent.
constexpr float kStepsLimit = 65536.0f;

// Two decimals, halves away from zero, every step held in T.
template <class T> T RoundCentsSteps(T value)
{
    T t = value * T(1000);
    t = value < T(0) ? t - T(5) : t + T(5);
    t = t / T(10);
    t = std::trunc(t);
    return t / T(100);
}

// The cents of a value's shortest decimal text, halves away from zero, read back as the
// nearest T.
template <class T> T RoundCentsText(T value)
{
    const T magnitude = std::fabs(value);
    const T result = ReadDigits<T>(RoundDigits(ShortestFixed(magnitude), 2));
    return value < T(0) ? -result : result;
}

// The half-unit rule on a magnitude's shortest decimal text: a fraction up to .2 goes down,
// from .8 up, between the two it becomes .5.
float HalfUnitsText(float magnitude)
{
    const std::string digits = ShortestFixed(magnitude);
    const std::size_t nPoint = digits.find('.');
    std::string whole = digits.substr(0, nPoint);
    const std::string fraction =
        nPoint == std::string::npos ? std::string() : digits.substr(nPoint + 1);
    // Compared as decimal fractions: "2" is .2, "20001" above it.
    const auto compare = [&fraction](char cDigit) {
        if (fraction.empty() || fraction[0] < cDigit)
            return -1;
        if (fraction[0] > cDigit)
            return 1;
        return fraction.find_first_not_of('0', 1) == std::string::npos ? 0 : 1;
    };
    if (compare('2') <= 0)
        return ReadDigits<float>(whole);
    if (compare('8') < 0)
        return ReadDigits<float>(whole + ".5");
    return ReadDigits<float>(RoundDigits(whole + ".9", 0)); // the whole part plus one
}

} // namespace

float RoundCents(float value)
{
    if (!std::isfinite(value))
        return value;
    const float magnitude = std::fabs(value);
    if (magnitude < kStepsLimit)
        return RoundCentsSteps(value);
    // From 2^23 on a float holds no fraction: the value is its own rounding.
    if (magnitude >= 8388608.0f)
        return value;
    return RoundCentsText(value);
}

double RoundCents(double value)
{
    if (!std::isfinite(value))
        return value;
    // A total that a figure can hold (any one-row sheet) is rounded as that figure's cell.
    if (const float single = float(value); double(single) == value)
        return double(RoundCents(single));
    // From 2^52 on a double holds no fraction.
    if (std::fabs(value) >= 4503599627370496.0)
        return value;
    return RoundCentsText(value);
}

namespace {

// From 65536 up, a value that is not whole cents stands for its shortest decimal text. One that
// is whole cents (a fraction of .25, .5 or .75 at most, there) is that amount: the shortest
// text of -1234567.75 would be -1234567.8.
bool StandsForShortest(float magnitude)
{
    return std::isfinite(magnitude) && magnitude >= kStepsLimit &&
           ExactFractionDigits(double(magnitude)) > 2;
}

} // namespace

QString FormatMoney(float value)
{
    const float magnitude = std::fabs(value);
    if (!std::isfinite(value) || magnitude < kStepsLimit)
        return FormatFigure(double(RoundCents(value)), "%.0f");
    if (!StandsForShortest(magnitude))
        return FormatFigure(double(value), "%.0f");
    // The cents in double precision, which holds them: no float stands between.
    const double cents = ReadDigits<double>(RoundDigits(ShortestFixed(magnitude), 2));
    return FormatFigure(value < 0.0f ? -cents : cents, "%.0f");
}

QString FormatMoney(double value)
{
    if (const float single = float(value); double(single) == value)
        return FormatMoney(single);
    return FormatFigure(RoundCents(value), "%.0f");
}

double MoneyNumber(float value)
{
    const float magnitude = std::fabs(value);
    if (!StandsForShortest(magnitude))
        return double(value);
    const double number = ReadDigits<double>(ShortestFixed(magnitude));
    return value < 0.0f ? -number : number;
}

float RoundMoney(float value, const QString& strCurrency)
{
    const bool bNegative = value < 0.0f;
    const float magnitude = bNegative ? -value : value;
    float result = 0.0f;
    if (strCurrency == QLatin1String("EUR")) {
        result = RoundCents(magnitude);
    } else if (magnitude >= kStepsLimit) {
        // The fraction of a float this large is off by up to 1/256; the text says what the
        // value means ("100000.2", not 100000.203125).
        result = std::isfinite(magnitude) && magnitude < 8388608.0f ? HalfUnitsText(magnitude)
                                                                    : magnitude;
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
    // Thousands grouped by a blank ("10 598,50"): a lead of one to three digits, then groups
    // of exactly three.
    if (!intDigits.empty() && intDigits.size() <= 3) {
        while (i + 3 < n && IsGroupSeparator(strWork[i]) && IsDigit(strWork[i + 1]) &&
               IsDigit(strWork[i + 2]) && IsDigit(strWork[i + 3]) &&
               (i + 4 == n || !IsDigit(strWork[i + 4]))) {
            for (qsizetype k = i + 1; k <= i + 3; ++k)
                intDigits += strWork[k].toLatin1();
            i += 4;
        }
    }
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
            i = j;
        }
    }
    // The number must be all there is, but for a unit: "2,5,3", "0x10" or "12 3" would
    // store a number other than the one meant.
    if (!IsUnitTail(strWork, i, i))
        return std::nullopt;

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

std::optional<float> EntryFigure(const QString& strText, const QString& strShown, float stored)
{
    if (strText == strShown)
        return stored;
    return ParseFigureText(strText, true);
}
