// The rules for figures shared by the sheet, the entry dialogs and the report: the marker of a
// figure not filled in, the text of a figure (decimal comma, two decimals only for a value with
// a fraction), the rounding to cents or by currency, and the reading of an entry text.
#pragma once

#include <optional>
#include <QString>

// A figure that holds exactly this single-precision value is "not filled in": shown empty.
inline constexpr float EMPTY_FIGURE = 0.001f;
inline bool IsEmptyFigure(float value)
{
    return value == EMPTY_FIGURE;
}

// wholeFormat is "%.0f" or "%.0f,-" (the unit-price column). A value with a fraction gets two
// decimals, a negative one the text of its magnitude after "-"; a value that rounds to zero is a
// whole zero. Digits come from the exact value, the last rounded half away from zero; "."
// becomes ",". Works for any finite value.
QString FormatFigure(double value, const char* wholeFormat = "%.0f");

// Two decimals, halves away from zero. Below 65536 in magnitude each step is held in single
// precision; from there on the value's shortest decimal text is rounded and read back.
float RoundCents(float value);
// The same rounding for totals of many rows: a total a float holds exactly is rounded as that
// float; any other on its shortest decimal text in double precision.
double RoundCents(double value);

// The text of a money value to the cent, in the lists, the report and the export. Below 65536
// in magnitude it is FormatFigure of RoundCents; from there on, since a float that large can't
// hold every cent, the cents of the value's shortest decimal text: 7,90 x 65 536 is stored as
// 517734.40625, whose shortest text 517734.4 gives "517734,40", where its binary value would
// give "517734,41". A value that is whole cents is its own text ("-1234567,75", though its
// shortest text is -1234567.8).
QString FormatMoney(float value);
// The same for a total: a total a float holds exactly (any one-row sheet) reads as that
// float's cell; any other is rounded in double precision.
QString FormatMoney(double value);
// The number a money value stands for in a workbook: the value itself, but from 65536 up one
// that is not whole cents as its shortest decimal text, which reads back as the same float and
// which a spreadsheet shows to the cent as FormatMoney does.
double MoneyNumber(float value);

// Rounds a computed money value by the currency code: "EUR" to the cent, any other code to
// half units (fraction <= 0.2 down, >= 0.8 up, else .5), on the magnitude; from 65536 up the
// fraction is that of the shortest decimal text.
float RoundMoney(float value, const QString& strCurrency);

// Reads an entry text as a figure: empty text gives EMPTY_FIGURE; otherwise the number as "%f"
// reads it (leading blanks, sign, digits, fraction, exponent), its digits may be grouped by
// thousands with a blank, a no-break or a narrow no-break space ("10 598,50"); with
// commaIsPoint a "," counts as ".". After the number only blanks and one unit word or currency
// sign may follow ("12 ks", "3ks.", "2,50 €"). Returns nothing for any other text ("2,5,3",
// "0x10", "12 3"), and for a number that is not finite or does not fit a single-precision
// figure.
std::optional<float> ParseFigureText(const QString& strText, bool commaIsPoint);
// ParseFigureText for a text known to be valid; a refused text gives EMPTY_FIGURE.
float ReadFigureText(const QString& strText, bool commaIsPoint);

// The text of a stored figure in an entry field: empty for the marker, else FormatFigure.
QString FigureEntryText(float value);

// The figure of an entry field that showed strShown for the stored value: while its text is
// still strShown the stored value stays exactly (a shown 0,13 does not turn 0.125 into 0.13);
// a changed text is read with the comma as the point. Nothing for a refused text.
std::optional<float> EntryFigure(const QString& strText, const QString& strShown, float stored);
