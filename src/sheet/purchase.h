// Receiving goods from suppliers' invoices, over plain values: the supplier's item codes the
// file remembers (which goods a code is, and how many of the goods' unit one invoiced unit
// holds: a case of 20 bottles), and the purchase price a receipt leaves, by the file's method.
#pragma once

#include <QString>

#include "sheet/sheetrow.h"

// How a receipt changes the purchase price: a weighted average of the stock on hand and the
// receipt, or the receipt's price alone. One method for the whole file.
enum class PriceMethod
{
    WeightedAverage,
    LastPrice
};
// The setting's stored text, and back (an unknown text: the average).
QString PriceMethodText(PriceMethod method);
PriceMethod PriceMethodFromText(const QString& strText);

// A supplier's item code given to goods once: the supplier by VAT or company number, the code
// (the seller's code, else the line's GTIN digits), the goods by EAN code or by name when they
// have none, and the goods' units in one invoiced unit (EMPTY_FIGURE: not set).
struct CSupplierCode
{
    QString strDodavatel;
    QString strKod;
    QString strEan;
    QString strNazov;
    float balenie = EMPTY_FIGURE;
};
// Whether row is the goods of a remembered code.
bool IsGoodsOf(const CSupplierCode& code, const CSheetRow& row);

// The purchase price after quantity of goods came in at price (both per the goods' unit), with
// onHand of them on hand at oldPrice (EMPTY_FIGURE: no price yet). Goods going back (a
// negative quantity) leave the price as it is.
double PurchasePriceAfter(PriceMethod method, double onHand, double oldPrice, double quantity,
                          double price);
