// Goods from a price list: the rows of a CSV table (import/tablefile.h) whose titles name the
// goods' name, EAN code, unit price, unit, place and purchase price, in Slovak or English and in any order. Each row is
// accepted as goods for the sheet or refused with the reason, by the rules the goods dialogs
// apply to what is typed; nothing here touches the database.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

#include "import/tableimport.h"
#include "sheet/figures.h"

class CPriceList : public CTableImport
{
public:
    // Goods a row gives: name trimmed and cut to GoodsNameMaxChars, EAN as digits (may be empty),
    // price or EMPTY_FIGURE, the unit (DefaultUnit when the file has no unit column or the row
    // none).
    struct CGoods
    {
        QString strNazov;
        QString strEan;
        float cenaJ = 0;
        int nLine = 0;
        QString strJednotka;
        // Where the goods are kept (empty: not given) and their purchase price without DPH
        // (EMPTY_FIGURE: not given); from the "Miesto" and "Nákupná cena" columns.
        QString strMiesto;
        float nakupnaCena = EMPTY_FIGURE;
    };
    // Refused(): the texts of a row's name, EAN, price and unit as the file has them (and its
    // place and purchase price, where the file has either column), and why.

    // Sorts the rows of table; strName names the file in a message. sheetEans: the EAN codes
    // already in the sheet, as digits. False when the titles have no column of names: the
    // file is then refused whole (ErrorText).
    bool Take(const CTableFile& table, const QString& strName, const QSet<QString>& sheetEans);

    const std::vector<CGoods>& Goods() const { return m_goods; }

    // The column of each kind in table, or -1.
    static int NameColumn(const CTableFile& table);
    static int EanColumn(const CTableFile& table);
    static int PriceColumn(const CTableFile& table);
    static int UnitColumn(const CTableFile& table);
    static int PlaceColumn(const CTableFile& table);
    static int PurchasePriceColumn(const CTableFile& table);

private:
    std::vector<CGoods> m_goods;
};
