// The sheet as the window works on it, typed: each operation of a command (a quantities entry,
// goods added, edited or deleted, a new stocktaking, the currency, ...) runs in its own
// transaction and gives back what it stored, as the file holds it now, so the caller puts that
// into its model without reading the file again. The store works through the record set the
// document lends; its SQL texts are those of store/schema.h, and no caller needs one of them.
#pragma once

#include <functional>
#include <optional>
#include <QDateTime>
#include <QString>
#include <utility>
#include <vector>

#include "sheet/inventorydata.h"
#include "sheet/overview.h"
#include "sheet/purchase.h"
#include "sheet/sheetrows.h"
#include "sheet/sheetrules.h"
#include "sheet/units.h"
#include "store/sheetrecords.h"

class CDaoRecordset;

// What the quantities dialog gives back for a row.
struct CQuantities
{
    float cenaJ = EMPTY_FIGURE;
    float startKs = EMPTY_FIGURE;
    float prijemKs = EMPTY_FIGURE;
    float koniecKs = EMPTY_FIGURE;
    float pokladnaKs = EMPTY_FIGURE; // sold by the till
    bool bCounter = false;
};

class CSheetStore
{
public:
    using CStocktaking = SheetRecords::CStocktakingRecord;

    explicit CSheetStore(CDaoRecordset& set) : m_set(set) {}

    // Reading
    std::vector<CStocktaking> Stocktakings();
    std::optional<CStocktaking> Stocktaking(int nId);
    // Every row of sheet nSheet in key order; room is made for nExpected rows at once.
    std::vector<CSheetRow> SheetRows(int nSheet, int nExpected = 0);
    // The same rows stored as the rows list holds them, each stored as it is read: no list of
    // whole rows is made on the way.
    CSheetRows StoredSheetRows(int nSheet, int nExpected = 0);
    std::optional<CSheetRow> Row(int nRowId);
    // The shop's name (the first Bar record); none when the table is empty.
    std::optional<QString> ShopName();
    // The overview of the series, with stocktaking nDisplayed shown and the goods of pProduct
    // (none: no goods picked).
    COverview Overview(int nDisplayed, const CSheetRow* pProduct);

    // The search of sheet nSheet: the first row by key whose EAN code is strCode, or whose
    // name begins with strPrefix (case and Slovak diacritics aside); and whether row nRowId of
    // the sheet is such a row.
    std::optional<int> FindByEan(int nSheet, const QString& strCode);
    std::optional<int> FindByName(int nSheet, const QString& strPrefix);
    bool IsEanRow(int nRowId, int nSheet, const QString& strCode);
    bool IsNameRow(int nRowId, int nSheet, const QString& strPrefix);

    // Writing. strCurrency rounds the derived figures each operation stores with its row.

    // A quantities entry in row nRowId and its derived figures; none when the row is gone.
    std::optional<CSheetRow> EnterQuantities(int nRowId, const CQuantities& quantities,
                                             const QString& strCurrency);
    // Goods are given as a row, of which the columns of the goods dialogs count
    // (SheetRow::WriteGoods: the name, EAN code and unit price).

    // The goods of row nRowId changed, its derived figures with them; none when it is gone.
    std::optional<CSheetRow> EditGoods(int nRowId, const CSheetRow& goods,
                                       const QString& strCurrency);
    // Goods added to sheet nSheet after the row nAfterRowId (0: after its largest key): the
    // rows behind move up by one key (the sheet renumbered first when its largest key has no
    // successor), and the row after which it went is recalculated. Gives the sheet as stored.
    std::vector<CSheetRow> AddGoods(int nSheet, int nAfterRowId, const CSheetRow& goods,
                                    const QString& strCurrency);
    // Goods added after the largest key of sheet nSheet, all or none, their quantities not
    // filled in.
    void AddGoodsAtEnd(int nSheet, const std::vector<CSheetRow>& goods,
                       const QString& strCurrency);
    // Row nRowId deleted (nothing when there is none).
    void DeleteGoods(int nRowId);
    // A counting scan: fAdd added to the end quantity of row nRowId (an end not filled in
    // counts as none), when the file holds it in sheet nSheet with the code strEan and it is
    // not a counter row.
    // A negative fAdd takes away; an end it would bring below 0 is left alone (BelowNone).
    enum class CountResult
    {
        Counted,
        CounterRow,
        NotThere,
        BelowNone,
        HasCode // AssignCode: the row has a code of its own already
    };
    std::pair<CountResult, CSheetRow> CountScan(int nRowId, int nSheet, const QString& strEan,
                                                float fAdd, const QString& strCurrency);
    // A counting scan taken back: the end of row nRowId goes back to before (not filled in
    // again when it was so) while it is still what the scan left (after); an end changed since
    // gets fAdd taken off it instead.
    std::pair<CountResult, CSheetRow> UndoScan(int nRowId, int nSheet, const QString& strEan,
                                               float fAdd, float before, float after,
                                               const QString& strCurrency);
    // A scanned code given to row nRowId of sheet nSheet that has none, with what was scanned
    // of it (fCount) added to its end; one transaction.
    std::pair<CountResult, CSheetRow> AssignCode(int nRowId, int nSheet, const QString& strEan,
                                                 float fCount, const QString& strCurrency);
    // What the till sold of rows of sheet nSheet, by their Id, and the till's names newly given
    // to goods, remembered for the next import; all or none.
    void StoreTillSales(int nSheet, const std::vector<std::pair<int, float>>& sales,
                        const std::vector<CTillName>& names = {});
    // The till's names given to goods, in the order they were given (none in a file that has no
    // table of them yet, as a read-only older one).
    std::vector<CTillName> TillNames();

    // Receiving from suppliers' invoices.
    // The suppliers' codes given to goods (none in a file without their table).
    std::vector<CSupplierCode> SupplierCodes();
    // When an invoice of strSupplier numbered strNumber, or a file of the same SHA-256 (hex),
    // was read in; none when it never was.
    std::optional<QDateTime> InvoiceReadAt(const QString& strSupplier, const QString& strNumber,
                                           const QString& strSha256);
    // The file's method of the purchase price; none while the user has not set it.
    std::optional<PriceMethod> StoredPriceMethod();
    struct CInvoiceRecord
    {
        QString strDodavatel;
        QString strCislo;
        QDate datum;
        QString strSha256; // hex
        bool bDobropis = false;
    };
    // The invoices read into sheet nSheet, in the order they were read (none in a file without
    // their table).
    std::vector<CInvoiceRecord> InvoicesOf(int nSheet);
    // What comes in by one invoice, in one transaction: each row's quantity added to its
    // receipt and its purchase price set (EMPTY_FIGURE: kept), goods added at the end of sheet
    // nSheet with their receipt, the supplier's codes remembered, the invoice kept as read at
    // readAt, the method stored. Gives the sheet as stored.
    struct CReceipt
    {
        int nRowId = 0; // 0: newGoods added
        float quantity = 0;
        float nakupnaCena = EMPTY_FIGURE;
        CSheetRow newGoods;
    };
    std::vector<CSheetRow> StoreInvoiceReceipt(int nSheet, const std::vector<CReceipt>& receipts,
                                               const std::vector<CSupplierCode>& codes,
                                               const CInvoiceRecord& invoice, PriceMethod method,
                                               const QDateTime& readAt, const QString& strCurrency);
    // The phones' counts of sheet nSheet taken over: the end of every row that has counts
    // (counter rows aside) becomes the sum of its counts, with its derived figures, all in one
    // transaction. Gives the rows changed, as stored.
    std::vector<CSheetRow> TakeCounts(int nSheet, const QString& strCurrency);

    // The derived figures of row nRowId stored again (nothing when it is gone).
    void RecalcRow(int nRowId, const QString& strCurrency);
    // The derived figures of every row of sheet nSheet; gives the rows as stored now.
    // nExpected: about how many rows the sheet has.
    std::vector<CSheetRow> RecalcSheet(int nSheet, const QString& strCurrency, int nExpected = 0);
    // The currency of stocktaking nSheet and the derived figures of its rows, together.
    std::vector<CSheetRow> ChangeCurrency(int nSheet, const QString& strCode, int nExpected = 0);

    // A new stocktaking dated date, after the latest one, whose rows it gets carried over
    // (CarryOver: the end becomes the start, the new end is not counted yet) with their derived
    // figures, all in one transaction. What was stored; none when there is no stocktaking to
    // follow (nothing stored then).
    struct CNewStocktaking
    {
        int nId = 0;
        QString strMena;             // the previous one's currency, which rounded the figures
        std::vector<CSheetRow> rows; // in key order, as the file holds them now
    };
    std::optional<CNewStocktaking> NewStocktaking(const QDateTime& date);
    // Stocktaking nSheet deleted with its rows.
    void DeleteStocktaking(int nSheet);
    // The date of stocktaking nSheet; false when there is none.
    bool SetDate(int nSheet, const QDateTime& date);
    // The shop's name as the shop dialog shows it: an empty table gets its one record first
    // (with the placeholder the report prints), and its name shows empty.
    QString ShopNameToEdit();
    void SetShopName(const QString& strName);

    // The shop's identity (table Obchod; empty when the file has none yet), and the shop's
    // name with its identity stored together (the identity as given: check it first).
    CShopIdentity ShopIdentity();
    void SetShop(const QString& strName, const CShopIdentity& identity);

    // The own data of stocktaking nSheet (when it was counted, by whom, notes); false when
    // there is none. Its reading is part of Stocktaking(nSheet).
    bool SetStocktakingInfo(int nSheet, const CStocktakingInfo& info);

    // The file's places: those of table Miesto in their order, then the names the goods of
    // sheet nSheet give that the table lacks (no norm, bStored false).
    std::vector<CPlace> Places(int nSheet);
    // Those of table Miesto alone.
    std::vector<CPlace> StoredPlaces();
    // The norm of each place given, by name: a place the table lacks is added to it.
    void SetPlaceNorms(const std::vector<CPlace>& places);

    // A closed stocktaking: the file itself refuses every change of it or its rows (its
    // triggers, Schema::ClosedGuards), so every write of any caller fails with the message
    // StocktakingClosedStore as a CDaoException; a new stocktaking after it, the shop's data
    // and reopening it are what is left.
    bool IsClosed(int nSheet);
    // Stocktaking nSheet closed at when, the closing kept in the history: the Id of the
    // closing, whose count list digest SetClosingHash stores once written (Null until then).
    // None when nSheet is not the latest stocktaking or is closed already.
    std::optional<int> CloseStocktaking(int nSheet, const QDateTime& when);
    void SetClosingHash(int nClosing, const QString& strSha256);
    // Closed stocktaking nSheet open again, the reason kept in the history with when; false
    // when it is not closed.
    bool ReopenStocktaking(int nSheet, const QDateTime& when, const QString& strDovod);
    // What happened to stocktaking nSheet, oldest first; its closings with their digests.
    std::vector<CHistoryEvent> History(int nSheet);
    std::vector<CClosing> Closings(int nSheet);

private:
    // Before nAdded rows go after the largest key of sheet nSheet: when it has no successor,
    // the keys become 1, 2, 3, ... in their order. Gives the largest key then.
    int RenumberKeysIfFull(int nSheet, int nAdded);
    int LargestKey(int nSheet);
    // Row (as read in this transaction) with the end quantity koniecKs and its derived figures,
    // stored.
    void StoreEnd(CSheetRow& row, float koniecKs, const QString& strCurrency);
    // A scan of row nRowId of sheet nSheet under the code strEan, in one transaction: the end
    // newEnd(row) gives the row as the file holds it, stored (none: it would be below none).
    std::pair<CountResult, CSheetRow>
    StoreScan(int nRowId, int nSheet, const QString& strEan, const QString& strCurrency,
              const std::function<std::optional<float>(const CSheetRow&)>& newEnd);

    CDaoRecordset& m_set;
};
