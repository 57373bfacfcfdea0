/*
 * Computes sold quantities, product sums, best sellers and till differences from sheet rows in
 * memory. SoldQuantity is the common base: the product sums, the best sellers and the till
 * comparison take a row's sold quantity from it. TillDifferences passes rows through
 * TillDifference and orders the results; Shortfalls then picks from that list. An unknown figure
 * travels as EMPTY_FIGURE, so it is tested before any arithmetic or comparison.
 */
#include "sheet/overview.h"

#include <algorithm>
#include <cmath>

#include "sheet/figures.h"

namespace {

// Adds a filled-in figure to a sum that stays the marker until one is added.
void AddFigure(float& sum, float value)
{
    if (IsEmptyFigure(value))
        return;
    // The first figure replaces the marker instead of being added to it, so a sum of 0 stays
    // distinct from no figure at all.
    sum = IsEmptyFigure(sum) ? value : sum + value;
}

// A computed figure that does not fit single precision is not filled in, as in a sheet.
float Checked(double value)
{
    // The test is on the narrowed value: 1e39 is finite as a double but not as a float, and gives
    // the marker.
    return std::isfinite(float(value)) ? float(value) : EMPTY_FIGURE;
}

} // namespace

bool SameProduct(const CSheetRow& product, const CSheetRow& row)
{
    if (!product.strEan.isEmpty())
        return row.strEan == product.strEan;
    // Names are compared exactly, without trimming or folding.
    return row.strEan.isEmpty() && row.strNazov == product.strNazov;
}

float SoldQuantity(const CSheetRow& row)
{
    if (!row.bCounter)
        return row.predaneKs;
    if (IsEmptyFigure(row.startKs) || IsEmptyFigure(row.koniecKs))
        return EMPTY_FIGURE;
    // A meter going from 100 to 130 sold 30.
    return Checked(double(row.koniecKs) - double(row.startKs));
}

void CProductFigures::Add(const CSheetRow& row)
{
    bPresent = true;
    AddFigure(startKs, row.startKs);
    if (!row.bCounter) // a counter row receives nothing: its column shows the meter's label
        AddFigure(prijemKs, row.prijemKs);
    AddFigure(koniecKs, row.koniecKs);
    AddFigure(predaneKs, SoldQuantity(row));
}

std::vector<CSoldItem> BestSellers(const std::vector<CSheetRow>& rows, int nCount)
{
    std::vector<CSoldItem> items;
    for (const CSheetRow& row : rows) {
        if (IsEmptyFigure(row.predaneCena) || !(row.predaneCena > 0))
            continue;
        items.push_back(
            {row.strNazov, row.strEan, row.bCounter, SoldQuantity(row), row.predaneCena});
    }
    std::stable_sort(items.begin(), items.end(), [](const CSoldItem& a, const CSoldItem& b) {
        return a.predaneCena > b.predaneCena;
    });
    // A count of zero or less leaves an empty list.
    if (int(items.size()) > nCount)
        items.resize(size_t(qMax(0, nCount)));
    return items;
}

// Writes to result only when it returns true, and leaves strJednotka and bNoTillSale to the
// caller. With 12 sold by the count, 9 by the till and a unit price of 1.5, the difference is 3
// and its value 4.5 before rounding by the currency.
bool TillDifference(const CSheetRow& row, const QString& strCurrency, CTillDifference& result)
{
    const float sold = SoldQuantity(row);
    if (IsEmptyFigure(row.pokladnaKs) || IsEmptyFigure(sold))
        return false;
    result.strName = row.strNazov;
    result.strEan = row.strEan;
    result.bCounter = row.bCounter;
    result.cenaJ = row.cenaJ;
    result.predaneKs = sold;
    result.pokladnaKs = row.pokladnaKs;
    const double difference = double(sold) - double(row.pokladnaKs);
    result.rozdielKs = Checked(difference);
    result.rozdielCena = EMPTY_FIGURE;
    if (!IsEmptyFigure(row.cenaJ) && !IsEmptyFigure(result.rozdielKs)) {
        const float value = Checked(double(result.rozdielKs) * double(row.cenaJ));
        if (!IsEmptyFigure(value))
            result.rozdielCena = RoundMoney(value, strCurrency);
    }
    return true;
}

namespace {

// A difference without a value (no unit price) counts as none of value.
float ValueOf(const CTillDifference& d)
{
    // The marker must not take part in the ordering; as 0 such a row sorts between shortfalls and
    // surpluses of value.
    return IsEmptyFigure(d.rozdielCena) ? 0.0f : d.rozdielCena;
}
float QuantityOf(const CTillDifference& d)
{
    return IsEmptyFigure(d.rozdielKs) ? 0.0f : d.rozdielKs;
}
bool LargerShortfall(const CTillDifference& a, const CTillDifference& b)
{
    if (ValueOf(a) != ValueOf(b))
        return ValueOf(a) > ValueOf(b);
    return QuantityOf(a) > QuantityOf(b);
}

} // namespace

std::vector<CTillDifference> TillDifferences(const std::vector<CSheetRow>& rows,
                                             const QString& strCurrency)
{
    std::vector<CTillDifference> differences;
    const bool bTillRead = std::any_of(rows.begin(), rows.end(), [](const CSheetRow& row) {
        return !IsEmptyFigure(row.pokladnaKs);
    });
    // Without this, a sheet whose till was not read yet would list its whole sale as missing.
    if (!bTillRead)
        return differences;
    std::vector<CTillDifference> unsold;
    for (const CSheetRow& row : rows) {
        CTillDifference difference;
        if (TillDifference(row, strCurrency, difference)) {
            difference.strJednotka = row.strJednotka;
            differences.push_back(std::move(difference));
            continue;
        }
        // Counted, but the till has no line of it: all that left the shelf is missing.
        if (!IsEmptyFigure(row.pokladnaKs) || IsEmptyFigure(SoldQuantity(row)))
            continue;
        // A copy with a till figure of 0 goes through the same calculation: 5 sold gives a
        // difference of 5.
        CSheetRow noSale = row;
        noSale.pokladnaKs = 0;
        if (TillDifference(noSale, strCurrency, difference)) {
            difference.strJednotka = row.strJednotka;
            difference.bNoTillSale = true;
            unsold.push_back(std::move(difference));
        }
    }
    // Sorted apart and joined afterwards, so the two groups never mix.
    std::stable_sort(differences.begin(), differences.end(), LargerShortfall);
    std::stable_sort(unsold.begin(), unsold.end(), LargerShortfall);
    differences.insert(differences.end(), unsold.begin(), unsold.end());
    return differences;
}

std::vector<CTillDifference> Shortfalls(const std::vector<CTillDifference>& differences, int nCount)
{
    std::vector<CTillDifference> shortfalls;
    for (const CTillDifference& difference : differences) {
        if (!IsEmptyFigure(difference.rozdielKs) && difference.rozdielKs > 0)
            shortfalls.push_back(difference);
    }
    // The input is two sorted groups, one after the other, so it has to be sorted again as one; on
    // a tie the rows the till sold stay first.
    std::stable_sort(shortfalls.begin(), shortfalls.end(), LargerShortfall);
    if (int(shortfalls.size()) > nCount)
        shortfalls.resize(size_t(qMax(0, nCount)));
    return shortfalls;
}

QString COverview::Currency() const
{
    return nDisplayed >= 0 ? sheets[size_t(nDisplayed)].strMena : QString();
}
