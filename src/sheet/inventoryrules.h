// The rules of the inventory records over plain values: the stocktaking's number in its yearly
// series, a row's book state, and the split of the difference between the count and the books
// into natural loss within the norm, manko and prebytok. The report draws the records from them.
#pragma once

#include <optional>
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <vector>

// The series number of a stocktaking: "INV-2026-07" is the seventh stocktaking dated in 2026
// (by date, then by Id among those of one day). dates holds every stocktaking's Id and date.
struct CDatedStocktaking
{
    int nId = 0;
    QDate date;
};
QString SeriesNumber(const std::vector<CDatedStocktaking>& dates, int nId);

// The book state of a row: its start plus what was received, less what the till sold where the
// till's sales were read (bTill); otherwise the start and what was received alone. None when the
// start is not filled in (nothing to reckon from). Empty figures come as nullopt.
std::optional<double> BookState(std::optional<double> start, std::optional<double> received,
                                std::optional<double> tillSold);

// A count's difference from the books, split. A shortfall is natural loss up to the norm
// (normPercent of the quantity accounted for in the period: the start and what was received),
// the rest of it manko; a count above the books is prebytok. All three are quantities >= 0.
struct CDifferenceSplit
{
    double difference = 0; // actual - book
    double normLoss = 0;
    double manko = 0;
    double prebytok = 0;
};
// normPercent: none when neither the goods nor their place has a norm. accounted: the start
// plus what was received (the base of the norm).
CDifferenceSplit SplitDifference(double book, double actual, std::optional<double> normPercent,
                                 double accounted);

// The norm of goods: their own, else their place's; none when neither has one (or a negative).
std::optional<double> EffectiveNorm(std::optional<double> goodsNorm,
                                    std::optional<double> placeNorm);

// A quantity times a price, rounded to cents (halves away from zero), as whole cents.
qint64 ValueCents(double quantity, double price);
// Cents as a text with a decimal comma ("-12,05").
QString CentsText(qint64 cents);
