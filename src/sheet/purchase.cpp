/*
 * Converts the price method to and from its stored text, matches goods to a supplier's code, and
 * works out the price after a receipt.
 */
#include "sheet/purchase.h"

#include "sheet/sheetrules.h"

QString PriceMethodText(PriceMethod method)
{
    return method == PriceMethod::LastPrice ? QStringLiteral("posledna")
                                            : QStringLiteral("priemer");
}

PriceMethod PriceMethodFromText(const QString& strText)
{
    return strText == QLatin1String("posledna") ? PriceMethod::LastPrice
                                                : PriceMethod::WeightedAverage;
}

bool IsGoodsOf(const CSupplierCode& code, const CSheetRow& row)
{
    // The row's code is trimmed here, the remembered one is taken as it is.
    if (!code.strEan.isEmpty())
        return row.strEan.trimmed() == code.strEan;
    return row.strEan.trimmed().isEmpty() &&
           FoldForSearch(row.strNazov.trimmed()) == FoldForSearch(code.strNazov.trimmed());
}

double PurchasePriceAfter(PriceMethod method, double onHand, double oldPrice, double quantity,
                          double price)
{
    const bool bOld = !IsEmptyFigure(float(oldPrice));
    if (quantity <= 0)
        return bOld ? oldPrice : EMPTY_FIGURE;
    if (method == PriceMethod::LastPrice || !bOld || onHand <= 0)
        return price;
    // Both quantities are above zero here, so the divisor is too: 10 at 2 and 30 at 4 give 140 /
    // 40 = 3.5.
    return (onHand * oldPrice + quantity * price) / (onHand + quantity);
}
