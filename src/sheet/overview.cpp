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
    sum = IsEmptyFigure(sum) ? value : sum + value;
}

// A computed figure that does not fit single precision is not filled in, as in a sheet.
float Checked(double value)
{
    return std::isfinite(float(value)) ? float(value) : EMPTY_FIGURE;
}

} // namespace

bool SameProduct(const CSheetRow& product, const CSheetRow& row)
{
    if (!product.strEan.isEmpty())
        return row.strEan == product.strEan;
    return row.strEan.isEmpty() && row.strNazov == product.strNazov;
}

float SoldQuantity(const CSheetRow& row)
{
    if (!row.bCounter)
        return row.predaneKs;
    if (IsEmptyFigure(row.startKs) || IsEmptyFigure(row.koniecKs))
        return EMPTY_FIGURE;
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
    if (int(items.size()) > nCount)
        items.resize(size_t(qMax(0, nCount)));
    return items;
}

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

std::vector<CTillDifference> TillDifferences(const std::vector<CSheetRow>& rows,
                                             const QString& strCurrency)
{
    std::vector<CTillDifference> differences;
    for (const CSheetRow& row : rows) {
        CTillDifference difference;
        if (TillDifference(row, strCurrency, difference))
            differences.push_back(std::move(difference));
    }
    // A difference without a value (no unit price) counts as none of value.
    const auto value = [](const CTillDifference& d) {
        return IsEmptyFigure(d.rozdielCena) ? 0.0f : d.rozdielCena;
    };
    const auto quantity = [](const CTillDifference& d) {
        return IsEmptyFigure(d.rozdielKs) ? 0.0f : d.rozdielKs;
    };
    std::stable_sort(differences.begin(), differences.end(),
                     [&](const CTillDifference& a, const CTillDifference& b) {
                         if (value(a) != value(b))
                             return value(a) > value(b);
                         return quantity(a) > quantity(b);
                     });
    return differences;
}

std::vector<CTillDifference> Shortfalls(const std::vector<CTillDifference>& differences, int nCount)
{
    std::vector<CTillDifference> shortfalls;
    for (const CTillDifference& difference : differences) {
        if (int(shortfalls.size()) >= nCount)
            break;
        if (!IsEmptyFigure(difference.rozdielKs) && difference.rozdielKs > 0)
            shortfalls.push_back(difference);
    }
    return shortfalls;
}

QString COverview::Currency() const
{
    return nDisplayed >= 0 ? sheets[size_t(nDisplayed)].strMena : QString();
}
