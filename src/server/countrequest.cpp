/*
 * Turns the JSON a phone posts into plain values: Object parses the body, then each field goes
 * through the function for its kind. The functions share no state and give an empty optional for
 * every refusal, so the caller picks the error answer. They test the JSON type before converting,
 * because QJsonValue's conversions quietly give a default for a wrong type.
 */
#include "server/countrequest.h"

#include <cmath>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include "sheet/figures.h"

namespace CountRequest {

std::optional<QJsonObject> Object(const QByteArray& body)
{
    if (body.size() > MaxBody)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

std::optional<QString> Text(const QJsonValue& value, int nMax)
{
    if (!value.isString())
        return std::nullopt;
    const QString strText = value.toString().trimmed();
    // The length is taken after trimming and in UTF-16 units, so a character outside the basic
    // plane counts as two.
    if (strText.isEmpty() || strText.size() > nMax || !strText.isValidUtf16())
        return std::nullopt;
    for (const QChar c : strText) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return std::nullopt;
    }
    return strText;
}

std::optional<QString> CountId(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    const QString strId = value.toString();
    if (strId.size() != 32)
        return std::nullopt;
    for (const QChar c : strId) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
              (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return std::nullopt;
    }
    return strId;
}

std::optional<int> RowId(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    // Written as a negation so that NaN fails too. The range is tested before the cast, which is
    // undefined for a double no int can hold: 2147483648 stops at the range, 2.5 at floor.
    if (!(d >= 1 && d <= 2147483647.0) || std::floor(d) != d)
        return std::nullopt;
    return int(d);
}

std::optional<float> Quantity(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    const QString strText = value.toString();
    if (strText.size() > 32 || strText.contains(QLatin1Char('-')))
        return std::nullopt;
    const std::optional<float> quantity = ParseFigureText(strText, true);
    if (!quantity || IsEmptyFigure(*quantity) || !std::isfinite(*quantity) ||
        std::signbit(*quantity) || *quantity > MaxQuantity)
        return std::nullopt;
    return quantity;
}

} // namespace CountRequest
