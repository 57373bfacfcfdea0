// Units and the till's portions: the unit goods are counted in ("ks", "l", "kg", "fľ.", ...,
// any short text), how much of it one sale of the till takes, and the portion a till's line
// names itself ("Borovička 4 cl") turned into the unit of the goods it is. A till's name given
// to goods once is remembered in the file (CTillName) and used by every later import.
#pragma once

#include <optional>
#include <QString>

#include "sheet/sheetrow.h"

// The longest unit a row holds (its column is TEXT(10)), in characters.
inline constexpr int UnitMaxChars = 10;
// The unit of goods that name none.
QString DefaultUnit();
// The unit a row is counted in, as its goods name it; "ks./l." where a file shown without the
// column names none.
QString RowUnit(const CSheetRow& row);

// A typed or imported unit: trimmed; nothing when it is longer than UnitMaxChars.
std::optional<QString> ReadUnitText(const QString& strText);
// A typed portion: empty gives EMPTY_FIGURE (a whole unit); else a figure above zero, with a
// decimal comma or point ("0,04"), or a measure of the kind strUnit is ("4 cl" of "l" is
// 0,04). Nothing for any other text ("4 cl" of "ks").
std::optional<float> ReadPortionText(const QString& strText, const QString& strUnit = QString());

// The text of a portion in a field or a list, with a decimal comma and as many decimals as it
// has ("0,04", "0,007"); empty for EMPTY_FIGURE.
QString PortionText(float porcia);

// What the till sold of goods in their unit: nSold sales of the portion (EMPTY_FIGURE: a whole
// unit each); EMPTY_FIGURE when the product does not fit a figure.
float PortionsSold(float sold, float porcia);

// A measure the name of a till's line or of goods gives: an amount of litres or kilograms.
struct CMeasure
{
    enum class Kind
    {
        Volume, // in litres
        Mass    // in kilograms
    };
    Kind kind = Kind::Volume;
    double amount = 0; // in litres or kilograms
};
// The measure a unit stands for by itself ("l" 1 l, "cl" 0,01 l, "kg", "g"), or nothing
// ("ks", "fľ.").
std::optional<CMeasure> UnitMeasure(const QString& strUnit);

// A till's line that names its portion at the end ("Borovička 4 cl", "Víno biele 0,1 l"): the
// name before it and the measure.
struct CNamedPortion
{
    QString strName;
    CMeasure measure;
    QString strText; // as the line writes it ("4 cl")
};
std::optional<CNamedPortion> NamedPortion(const QString& strLine);

// The portion of goods that a measure is: in the goods' unit when it is a measure itself, else
// by the content their name gives ("Borovička 0,7 l" counted in "fľ.": 4 cl is 0,0571...).
// Nothing when neither fits the measure's kind.
std::optional<float> PortionOfGoods(const CMeasure& measure, const CSheetRow& goods);

// A till's name given to goods: the goods by their EAN code, or by name when they have none.
struct CTillName
{
    QString strPolozka; // the till's name of the line, as the till writes it
    QString strEan;
    QString strNazov;
    float porcia = EMPTY_FIGURE; // of the goods' unit per sale
};
// Whether row is the goods of a remembered name.
bool IsGoodsOf(const CTillName& name, const CSheetRow& row);
