// The figures of the overview of a series of stocktakings: the totals of every sheet, one
// product across the series, the best sellers of the displayed sheet, and the difference
// between what the count says was sold and what the till sold. Everything is read once
// through the record set (store/overviewrecords.h) and computed by the sheet's own rules: a
// sheet's totals are its CSheetTotals, the figures its rows store. Nothing is ever written.
#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

#include "sheet/sheetrules.h"

// One stocktaking of the series with the sums of its totals row.
struct COverviewSheet
{
    int nId = 0;
    QDateTime date;
    QString strMena;
    // Its currency differs from the one before: values on either side are not comparable.
    bool bCurrencyChanged = false;
    CSheetTotals totals;
};

// Whether two rows are the same product: the same EAN when the first has one, else no EAN and
// the same name (so a product without an EAN that was renamed is two products).
bool SameProduct(const CSheetRow& product, const CSheetRow& row);

// A product's quantities in one stocktaking; EMPTY_FIGURE where none of its rows has one.
struct CProductFigures
{
    bool bPresent = false; // the stocktaking has a row of it
    float startKs = EMPTY_FIGURE;
    float prijemKs = EMPTY_FIGURE;
    float koniecKs = EMPTY_FIGURE;
    float predaneKs = EMPTY_FIGURE;

    // Adds the quantities of one more row of the product (a sheet may hold it twice).
    void Add(const CSheetRow& row);
};

struct CProductSeries
{
    bool bAsked = false; // a product was asked for
    QString strName;     // as the latest stocktaking that has it names it
    QString strEan;
    std::vector<CProductFigures> sheets; // one per stocktaking of the series
};

// The quantity a row sold: the count's (start + received − end), for a counter row its meter's
// advance (end − start); EMPTY_FIGURE when it cannot be told.
float SoldQuantity(const CSheetRow& row);

// A row of the displayed stocktaking by its sold value.
struct CSoldItem
{
    QString strName;
    QString strEan;
    bool bCounter = false;
    float predaneKs = EMPTY_FIGURE;
    float predaneCena = 0;
};
// The nCount rows with the largest sold value (filled in and above zero), largest first; rows
// of equal value in sheet order.
std::vector<CSoldItem> BestSellers(const std::vector<CSheetRow>& rows, int nCount = 10);

// "Rozdiel": sold by the count − sold by the till, in quantity and in value (by the row's unit
// price, rounded by the currency). A positive difference is a shortfall: more left the shelf
// than the till sold.
struct CTillDifference
{
    QString strName;
    QString strEan;
    bool bCounter = false;
    float cenaJ = EMPTY_FIGURE;
    float predaneKs = EMPTY_FIGURE;  // by the count (SoldQuantity)
    float pokladnaKs = EMPTY_FIGURE; // by the till
    float rozdielKs = EMPTY_FIGURE;
    float rozdielCena = EMPTY_FIGURE; // EMPTY_FIGURE without a unit price
    QString strJednotka;
    // The till has no line of it: its sale counts as 0 ("Bez predaja v pokladni").
    bool bNoTillSale = false;
};
// The difference of a row whose till figure and sold quantity are both filled in; false for
// any other row.
bool TillDifference(const CSheetRow& row, const QString& strCurrency, CTillDifference& result);
// Once the till's sales are read for the sheet (a row has its figure), the differences of
// every row whose sold quantity is known: first those the till sold, then in a group of their
// own those it has no line of, as if it sold none (bNoTillSale); each group the largest
// shortfall first (by value, then quantity; equal ones in sheet order). None before.
std::vector<CTillDifference> TillDifferences(const std::vector<CSheetRow>& rows,
                                             const QString& strCurrency);
// The nCount largest shortfalls among the differences, of either group.
std::vector<CTillDifference> Shortfalls(const std::vector<CTillDifference>& differences,
                                        int nCount = 10);

struct COverview
{
    std::vector<COverviewSheet> sheets; // in Id order
    int nDisplayed = -1;                // index of the displayed stocktaking in sheets
    CProductSeries product;
    std::vector<CSoldItem> bestSellers;
    std::vector<CTillDifference> differences;
    std::vector<CTillDifference> shortfalls;

    // The currency of the displayed stocktaking.
    QString Currency() const;
};
