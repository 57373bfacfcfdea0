// An invoice's lines (import/invoicefile.h) matched to the rows of the latest stocktaking and
// turned into what comes in: each line's quantity in the goods' unit, its net price per that
// unit, and the purchase price the row gets (sheet/purchase.h). Nothing here touches the
// database; the view stores what Take gives.
//
// A line is matched, in this order, by its standard item code (GTIN) against the rows' EAN
// codes as digits, by the supplier's code the file remembers, and by the user's choice in the
// preview (Choices). A name that reads as one row's name is only suggested. An invoiced unit is
// turned into the goods' unit by its UN/ECE code (pieces, litres, kilograms) or by the pack
// size remembered for the supplier's code; a case without one waits for the user to set it.
#pragma once

#include <map>
#include <QString>
#include <QStringList>
#include <vector>

#include "import/invoicefile.h"
#include "sheet/purchase.h"
#include "sheet/sheetrow.h"

class CInvoiceReceipt
{
public:
    enum class Status
    {
        Matched,   // comes in
        New,       // comes in as goods added to the sheet
        Suggested, // a row by name, until the user confirms it
        Unknown,   // no row: to match or to add as goods
        NeedsPack, // matched, but its unit needs the pack size
        LeftOut    // not goods, or unreadable (strReason)
    };
    // What the user decided for a line in the preview.
    struct CChoice
    {
        enum class Kind
        {
            None,
            Row,      // the goods of row nRowId
            AddGoods, // new goods named as the line
            LeaveOut
        };
        Kind kind = Kind::None;
        int nRowId = 0;
        float balenie = EMPTY_FIGURE; // goods' units in one invoiced unit
    };
    struct CLine
    {
        int nLine = 0;
        QString strCode; // the seller's code, else the standard code
        QString strName; // the line's name
        Status status = Status::Unknown;
        int nRowId = 0;       // Matched, NeedsPack, Suggested: the row
        QString strGoods;     // its name
        QString strJednotka;  // the goods' unit
        double quantity = 0;  // in the goods' unit; negative goes back
        double unitPrice = 0; // per the goods' unit
        bool bPrice = false;
        float balenie = EMPTY_FIGURE;
        QString strInvoiced; // "2 XBX"
        QString strReason;   // LeftOut, NeedsPack, Unknown: why
        QString strKey;      // the supplier's code it is remembered under
    };
    // What one row gets in all.
    struct CRowReceipt
    {
        int nRowId = 0; // 0: new goods (newGoods)
        double quantity = 0;
        double purchasePrice = EMPTY_FIGURE;
        CSheetRow newGoods; // its name, EAN code and unit
    };

    // Sorts invoice's lines against rows (the latest stocktaking), with the codes the file
    // remembers and the user's choices by line. False when the invoice is refused whole
    // (ErrorText): another currency than strCurrency.
    bool Take(const CInvoice& invoice, const QString& strName, const std::vector<CSheetRow>& rows,
              const QString& strCurrency, const std::vector<CSupplierCode>& codes,
              PriceMethod method, const std::map<int, CChoice>& choices = {});

    QString ErrorText() const { return m_strError; }
    const std::vector<CLine>& Lines() const { return m_lines; }
    // By row in the order they first come; new goods at the end.
    const std::vector<CRowReceipt>& Receipts() const { return m_receipts; }
    // The codes to remember: the lines the user matched, added or set a pack size for.
    const std::vector<CSupplierCode>& NewCodes() const { return m_newCodes; }
    // Every line matched or left out: nothing is waiting for the user.
    bool AllMatched() const;
    int CountOf(Status status) const;

    // The preview's columns (the dialog's and --check-invoice's): code, name on the invoice,
    // invoiced quantity, goods (or "neznámy"), quantity in the goods' unit, purchase price per
    // unit, status, note; and the texts of a line in them.
    static QStringList Headings();
    static QStringList Texts(const CLine& line);
    static QString StatusText(Status status);

    // The goods' unit an invoiced UN/ECE code stands for by itself ("ks", "l", "kg"); empty
    // for a pack or an unknown code.
    static QString UnitOfCode(const QString& strCode);
    // The unit codes of a pack (a case, a box, a carton, a keg): their size is the user's.
    static bool IsPackCode(const QString& strCode);
    static bool IsServiceCode(const QString& strCode);

private:
    QString m_strError;
    std::vector<CLine> m_lines;
    std::vector<CRowReceipt> m_receipts;
    std::vector<CSupplierCode> m_newCodes;
};
