/*
 * Computes the figures of the inventory records from plain values, keeping no state. The book
 * state is what a count is compared with, and the effective norm caps the part of a shortfall
 * taken as natural loss. Money is held as whole cents until it becomes text.
 */
#include "sheet/inventoryrules.h"

#include <algorithm>
#include <cmath>

namespace {

// A quantity this close to zero is zero: the figures are single precision, summed in double.
constexpr double kQuantityEpsilon = 1e-6;

double Clean(double value)
{
    return std::fabs(value) < kQuantityEpsilon ? 0.0 : value;
}

} // namespace

QString SeriesNumber(const std::vector<CDatedStocktaking>& dates, int nId)
{
    const auto it = std::find_if(dates.begin(), dates.end(),
                                 [nId](const CDatedStocktaking& s) { return s.nId == nId; });
    if (it == dates.end() || !it->date.isValid())
        return QString();
    const CDatedStocktaking own = *it;
    // The ordinal is counted, so dates needs no sorting: with Id 9 on 10 January and Ids 2 and 5
    // on 1 March, Id 5 gets 03. Adding an earlier date shifts the later numbers.
    int nOrdinal = 0;
    for (const CDatedStocktaking& s : dates) {
        if (!s.date.isValid() || s.date.year() != own.date.year())
            continue;
        if (s.date < own.date || (s.date == own.date && s.nId <= own.nId))
            ++nOrdinal;
    }
    return QStringLiteral("INV-%1-%2")
        .arg(own.date.year(), 4, 10, QLatin1Char('0'))
        .arg(nOrdinal, 2, 10, QLatin1Char('0'));
}

std::optional<double> BookState(std::optional<double> start, std::optional<double> received,
                                std::optional<double> tillSold)
{
    if (!start)
        return std::nullopt;
    return Clean(*start + received.value_or(0.0) - tillSold.value_or(0.0));
}

CDifferenceSplit SplitDifference(double book, double actual, std::optional<double> normPercent,
                                 double accounted)
{
    CDifferenceSplit split;
    // Uncut, a residue such as 0.1 + 0.2 - 0.3, about 5.6e-17, would pass for prebytok.
    split.difference = Clean(actual - book);
    if (split.difference > 0) {
        split.prebytok = split.difference;
        return split;
    }
    const double loss = -split.difference;
    if (loss == 0)
        return split;
    // Book 100, actual 95 and 2 percent of 120 accounted: 2.4 is allowed, leaving a manko of 2.6.
    const double allowed =
        normPercent && *normPercent > 0 && accounted > 0 ? accounted * *normPercent / 100.0 : 0.0;
    split.normLoss = std::min(loss, allowed);
    split.manko = Clean(loss - split.normLoss);
    return split;
}

std::optional<double> EffectiveNorm(std::optional<double> goodsNorm,
                                    std::optional<double> placeNorm)
{
    // Zero is a norm and ends the search; a negative one falls through to the place.
    if (goodsNorm && *goodsNorm >= 0)
        return goodsNorm;
    if (placeNorm && *placeNorm >= 0)
        return placeNorm;
    return std::nullopt;
}

qint64 ValueCents(double quantity, double price)
{
    // The product's shortest decimal text is what a user reckons with: 0.1 * 3 is 0.30.
    const double cents = quantity * price * 100.0;
    // 1.005 * 100 comes out just below 100.5; twelve digits restore 100.5, which rounds to 101.
    const double rounded = std::round(QString::number(cents, 'g', 12).toDouble());
    return qint64(rounded);
}

QString CentsText(qint64 cents)
{
    const bool bNegative = cents < 0;
    // Adding 1 before negating keeps the smallest qint64 from overflowing.
    const quint64 magnitude = bNegative ? quint64(-(cents + 1)) + 1 : quint64(cents);
    return QStringLiteral("%1%2,%3")
        .arg(bNegative ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}
