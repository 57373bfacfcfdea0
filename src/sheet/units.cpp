/*
 * Reads units and measures out of typed text and goods names and turns them into portions of the
 * unit goods are counted in. An amount is first brought to litres or kilograms through one factor
 * table; a portion is then the quotient of two measures of the same kind. Text that gives no
 * usable value yields nullopt, while EMPTY_FIGURE is a valid portion that stands for a whole unit.
 * Nothing is kept between calls but the compiled patterns.
 */
#include "sheet/units.h"

#include <cmath>
#include <QRegularExpression>

#include "res/messages.h"
#include "sheet/figures.h"
#include "sheet/sheetrules.h"

namespace {

struct CUnitFactor
{
    const char* name; // folded, without a closing point
    CMeasure::Kind kind;
    double factor;
};
const CUnitFactor kFactors[] = {
    {"l", CMeasure::Kind::Volume, 1},      {"dl", CMeasure::Kind::Volume, 0.1},
    {"dcl", CMeasure::Kind::Volume, 0.1},  {"cl", CMeasure::Kind::Volume, 0.01},
    {"ml", CMeasure::Kind::Volume, 0.001}, {"kg", CMeasure::Kind::Mass, 1},
    {"dkg", CMeasure::Kind::Mass, 0.01},   {"g", CMeasure::Kind::Mass, 0.001},
};

// Folding and the dropped closing point make "L", "l." and " l " find the same entry; nullptr
// means the unit is no measure, as with "ks".
const CUnitFactor* FactorOf(const QString& strUnit)
{
    QString strKey = FoldForSearch(strUnit.trimmed());
    if (strKey.endsWith(QLatin1Char('.')))
        strKey.chop(1);
    for (const CUnitFactor& unit : kFactors) {
        if (strKey == QLatin1String(unit.name))
            return &unit;
    }
    return nullptr;
}

// "0,7 l", "4cl", "500 g" at the end of a name (or standing alone), after a blank.
const QRegularExpression& MeasureAtEnd()
{
    static const QRegularExpression re(
        QStringLiteral("(?:^|\\s)(\\d+(?:[.,]\\d+)?)\\s*(ml|cl|dcl|dl|l|dkg|kg|g)\\.?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

// "4" and "cl" give 4 * 0.01 = 0.04 litres. A zero amount is refused because callers divide by a
// measure.
std::optional<CMeasure> MeasureOf(const QString& strAmount, const QString& strUnit)
{
    const CUnitFactor* pUnit = FactorOf(strUnit);
    const std::optional<float> amount = ParseFigureText(strAmount, true);
    if (!pUnit || !amount || IsEmptyFigure(*amount) || !(*amount > 0))
        return std::nullopt;
    return CMeasure{pUnit->kind, double(*amount) * pUnit->factor};
}

// Checked after narrowing to float, since a tiny quotient can become 0 there. A result equal to
// the marker is refused as well, or it would be read as a whole unit.
std::optional<float> Fitting(double value)
{
    const float portion = float(value);
    if (!std::isfinite(portion) || !(portion > 0) || IsEmptyFigure(portion))
        return std::nullopt;
    return portion;
}

} // namespace

QString DefaultUnit()
{
    return QStringLiteral("ks");
}

QString RowUnit(const CSheetRow& row)
{
    const QString strUnit = row.strJednotka.trimmed();
    return strUnit.isEmpty() ? QString(Msg::CountSheetUnit) : strUnit;
}

// Inner runs of blanks become one blank. Blank text gives an empty unit, not nullopt.
std::optional<QString> ReadUnitText(const QString& strText)
{
    // The length is counted in code points, so a character of two UTF-16 units counts once.
    const QString strUnit = strText.simplified();
    if (strUnit.toUcs4().size() > UnitMaxChars)
        return std::nullopt;
    return strUnit;
}

std::optional<float> ReadPortionText(const QString& strText, const QString& strUnit)
{
    // Blank text matches too and so takes the number path below, where it becomes EMPTY_FIGURE.
    static const QRegularExpression number(QStringLiteral("^[-+]?[0-9 .,]*$"));
    if (!number.match(strText.trimmed()).hasMatch()) {
        // A measure, in the goods' unit when it is one of the same kind.
        const std::optional<CNamedPortion> named = NamedPortion(QStringLiteral("x ") + strText);
        // NamedPortion insists on a name, so "x" stands in for one; any words typed before the
        // measure would make the name differ from "x" and are refused below.
        const std::optional<CMeasure> unit = UnitMeasure(strUnit);
        if (!named || named->strName != QStringLiteral("x") || !unit ||
            unit->kind != named->measure.kind)
            return std::nullopt;
        // "4 cl" is 0.04 litres: for goods in "l" that is 0.04 / 1 = 0.04, for goods in "cl" 0.04
        // / 0.01 = 4.
        return Fitting(named->measure.amount / unit->amount);
    }
    const std::optional<float> portion = ParseFigureText(strText.trimmed(), true);
    if (!portion)
        return std::nullopt;
    // Only blank text may yield the marker; other text that parses to it is refused.
    if (IsEmptyFigure(*portion))
        return strText.trimmed().isEmpty() ? portion : std::nullopt;
    if (!(*portion > 0))
        return std::nullopt;
    return portion;
}

QString PortionText(float porcia)
{
    if (IsEmptyFigure(porcia))
        return QString();
    // Six digits say any portion typed back as the same float, and no noise of its binary form.
    QString strText = QString::number(double(porcia), 'g', 6);
    // The 'g' format turns to an exponent below 0.0001 and from a million up: 0.00005 comes as
    // "5e-05", is written again as "0.000050000" and ends as "0,00005".
    if (strText.contains(QLatin1Char('e')))
        strText = QString::number(double(porcia), 'f', 9);
    // Zeros are cut only behind a point, otherwise "100" would become "1".
    if (strText.contains(QLatin1Char('.'))) {
        while (strText.endsWith(QLatin1Char('0')))
            strText.chop(1);
        if (strText.endsWith(QLatin1Char('.')))
            strText.chop(1);
    }
    strText.replace(QLatin1Char('.'), QLatin1Char(','));
    return strText;
}

float PortionsSold(float sold, float porcia)
{
    if (IsEmptyFigure(sold))
        return EMPTY_FIGURE;
    if (IsEmptyFigure(porcia))
        return sold;
    // The product of two floats is exact in double, so it is rounded just once: 25 sales of 0.04
    // give 1.
    const float value = float(double(sold) * double(porcia));
    return std::isfinite(value) ? value : EMPTY_FIGURE;
}

std::optional<CMeasure> UnitMeasure(const QString& strUnit)
{
    const CUnitFactor* pUnit = FactorOf(strUnit);
    if (!pUnit)
        return std::nullopt;
    return CMeasure{pUnit->kind, pUnit->factor};
}

// The match begins at the blank before the number, so "Borovička 4 cl" splits into "Borovička" and
// "4 cl". A line that is only a measure has no name and gives nothing.
std::optional<CNamedPortion> NamedPortion(const QString& strLine)
{
    const QString strText = strLine.trimmed();
    const QRegularExpressionMatch match = MeasureAtEnd().match(strText);
    if (!match.hasMatch())
        return std::nullopt;
    const std::optional<CMeasure> measure = MeasureOf(match.captured(1), match.captured(2));
    const QString strName = strText.left(match.capturedStart(0)).trimmed();
    if (!measure || strName.isEmpty())
        return std::nullopt;
    return CNamedPortion{strName, *measure, strText.mid(match.capturedStart(0)).trimmed()};
}

std::optional<float> PortionOfGoods(const CMeasure& measure, const CSheetRow& goods)
{
    // A unit that is itself a measure settles the matter: goods in "kg" give nothing for a volume,
    // even if their name ends in litres.
    if (const std::optional<CMeasure> unit = UnitMeasure(goods.strJednotka))
        return unit->kind == measure.kind ? Fitting(measure.amount / unit->amount) : std::nullopt;
    // Counted in pieces: the content of one piece, when the name gives it.
    const QRegularExpressionMatch match = MeasureAtEnd().match(goods.strNazov.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const std::optional<CMeasure> content = MeasureOf(match.captured(1), match.captured(2));
    if (!content || content->kind != measure.kind)
        return std::nullopt;
    // 4 cl of goods named "Borovička 0,7 l" is 0.04 / 0.7, about 0.0571 of a piece.
    return Fitting(measure.amount / content->amount);
}

// A remembered code decides alone, whatever the names are. Without one, only rows that have no
// code either are compared by name, so a row with a code is not matched by its name.
bool IsGoodsOf(const CTillName& name, const CSheetRow& row)
{
    if (!name.strEan.isEmpty())
        return row.strEan.trimmed() == name.strEan;
    return row.strEan.trimmed().isEmpty() &&
           FoldForSearch(row.strNazov.trimmed()) == FoldForSearch(name.strNazov.trimmed());
}
