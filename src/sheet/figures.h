// The rules for figures shared by the sheet, the entry dialogs and the report: the marker of a
// figure not filled in, the text of a figure (decimal comma, two decimals only for a positive
// value with a fraction), the rounding to cents or by currency, and the reading of an entry text.
#pragma once

#include <QString>
#include <optional>

// A figure that holds exactly this single-precision value is "not filled in": shown empty.
inline constexpr float EMPTY_FIGURE = 0.001f;
inline bool IsEmptyFigure(float value) { return value == EMPTY_FIGURE; }

// wholeFormat is "%.0f" or "%.0f,-" (the unit-price column). Digits come from the exact value,
// the last rounded half away from zero; "." becomes ",". Works for any finite value.
QString FormatFigure(double value, const char* wholeFormat = "%.0f");

// Two decimals, halves away from zero; each step in single precision.
float RoundCents(float value);
// The same rounding in double precision, for totals of many rows.
double RoundCents(double value);

// Rounds a computed money value by the currency code: "EUR" to the cent, any other code to
// half units (fraction <= 0.2 down, >= 0.8 up, else .5), on the magnitude.
float RoundMoney(float value, const QString& strCurrency);

// Reads an entry text as a figure: empty text gives EMPTY_FIGURE; otherwise the number at the
// start of the text as "%f" reads it (leading blanks, sign, digits, fraction, exponent), the
// rest ignored; with commaIsPoint a "," counts as ".". Returns nothing for a text that has no
// number at its start, or whose number is not finite or does not fit a single-precision figure.
std::optional<float> ParseFigureText(const QString& strText, bool commaIsPoint);
// ParseFigureText for a text known to be valid; a refused text gives EMPTY_FIGURE.
float ReadFigureText(const QString& strText, bool commaIsPoint);

// The text of a stored figure in an entry field: empty for the marker, else FormatFigure.
QString FigureEntryText(float value);
