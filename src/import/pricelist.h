// Goods from a price list: the rows of a CSV table (import/tablefile.h) whose titles name the
// goods' name, EAN code and unit price, in Slovak or English and in any order. Each row is
// accepted as goods for the sheet or refused with the reason, by the rules the goods dialogs
// apply to what is typed; nothing here touches the database.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

#include "import/tablefile.h"

class CPriceList
{
public:
    // Goods a row gives: name trimmed and cut to GoodsNameMaxChars, EAN as digits (may be empty),
    // price or EMPTY_FIGURE.
    struct CGoods
    {
        QString strNazov;
        QString strEan;
        float cenaJ = 0;
        int nLine = 0;
        bool bNameCut = false; // the file's name was longer than a sheet row holds
    };
    // A row left out: the texts of its name, EAN and price as the file has them, and why.
    using CRefused = CTableFile::CRefusedRow;

    // Sorts the rows of table; strName names the file in a message. sheetEans: the EAN codes
    // already in the sheet, as digits. False when the titles have no column of names: the
    // file is then refused whole (ErrorText).
    bool Take(const CTableFile& table, const QString& strName, const QSet<QString>& sheetEans);

    QString ErrorText() const { return m_strError; }
    const std::vector<CGoods>& Goods() const { return m_goods; }
    const std::vector<CRefused>& Refused() const { return m_refused; }

    // The column of each kind in table, or -1.
    static int NameColumn(const CTableFile& table);
    static int EanColumn(const CTableFile& table);
    static int PriceColumn(const CTableFile& table);

private:
    QString m_strError;
    std::vector<CGoods> m_goods;
    std::vector<CRefused> m_refused;
};
