// The checks of what a phone sends, over plain values: the counter's name, a count's id, the
// quantity (read as the quantities dialog reads it: decimal comma, no exponent's overflow, no
// NaN, nothing below zero, not even -0) and the place. Each check gives the value or nothing;
// nothing a phone sends is used before it passed its check.
#pragma once

#include <optional>
#include <QJsonObject>
#include <QString>

namespace CountRequest {

inline constexpr int MaxName = 60;
inline constexpr int MaxPlace = 100;
// A count of more than this at once is a typing slip.
inline constexpr float MaxQuantity = 100000.0f;
// The body of a request, and all a connection may send before it is answered.
inline constexpr qsizetype MaxBody = 16 * 1024;
inline constexpr qint64 MaxUnanswered = 64 * 1024;

// The body as a JSON object; none for anything else.
std::optional<QJsonObject> Object(const QByteArray& body);
// A name or place: a string, trimmed, 1 to nMax characters, no control characters.
std::optional<QString> Text(const QJsonValue& value, int nMax);
// A count's id: 32 lower-case hex digits (128 bits the page drew).
std::optional<QString> CountId(const QJsonValue& value);
// A row's Id: a whole number from 1 up that an int holds.
std::optional<int> RowId(const QJsonValue& value);
// A quantity typed: a string read as the quantities dialog reads a field, from 0 to
// MaxQuantity, not the marker of a figure not filled in; a sign of minus refuses even -0.
std::optional<float> Quantity(const QJsonValue& value);

} // namespace CountRequest
