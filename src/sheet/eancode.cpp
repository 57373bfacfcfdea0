/*
 * Checks EAN codes in steps: EanDigits strips blanks, HasEanCheckDigit judges the length, and
 * IsEanCheckDigitRight expects a string of digits only.
 */
#include "sheet/eancode.h"

#include <algorithm>

bool IsAllDigits(const QString& strText)
{
    return !strText.isEmpty() && std::all_of(strText.cbegin(), strText.cend(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

std::optional<QString> EanDigits(const QString& strText)
{
    QString strDigits;
    for (const QChar c : strText) {
        if (c.isSpace())
            continue;
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        strDigits += c;
    }
    // A blank text gives an empty string here, not nullopt.
    return strDigits;
}

bool HasEanCheckDigit(const QString& strDigits)
{
    const auto n = strDigits.size();
    return n == 8 || n == 12 || n == 13 || n == 14;
}

bool IsEanCheckDigitRight(const QString& strDigits)
{
    if (strDigits.isEmpty())
        return false;
    int nSum = 0;
    const auto nLast = strDigits.size() - 1;
    for (qsizetype i = 0; i < nLast; ++i) {
        const int nDigit = strDigits[nLast - 1 - i].unicode() - '0';
        nSum += i % 2 == 0 ? 3 * nDigit : nDigit;
    }
    // For 12345670 the weighted sum is 60; the outer % 10 turns 10 into the check digit 0.
    return (10 - nSum % 10) % 10 == strDigits[nLast].unicode() - '0';
}
