/*
 * Reads and changes the stocktakings, their rows and the records around them in the open file.
 * Queries share the one record set m_set, which the helpers close and reopen, so a walk over it
 * must end before another query starts. A change that takes several statements runs in a
 * CDaoTransaction: an early return or an exception leaves it without its Commit, and nothing of it
 * is kept. Changes to a row's values mostly go through StoreWrites, which works out the derived
 * figures and stores them in the same update. New rows take their keys after RenumberKeysIfFull
 * has made room.
 */
#include "store/sheetstore.h"

#include <algorithm>
#include <QVariant>
#include <sqlite3.h>

#include "res/messages.h"
#include "store/countstore.h"
#include "store/daocommand.h"
#include "store/daoexception.h"
#include "store/daodatabase.h"
#include "store/daorecordset.h"
#include "store/daotransaction.h"
#include "store/overviewrecords.h"
#include "store/schema.h"
#include "store/uiservices.h"

namespace {

// Row entered stored by its Id in one update: the columns the writes set, as given, and the
// figures derived from them as they read back. Gives the row as it reads back.
CSheetRow StoreWrites(CDaoDatabase& database, unsigned writes, const CSheetRow& entered,
                      const QString& strCurrency)
{
    // The row is brought to its stored form before anything is derived from it, while the update
    // binds entered as given. Both lead to the same figures, because the record store makes the
    // same change as AsStored: a -0 entered is derived from as 0 and reads back as 0.
    CSheetRow row = entered;
    for (const SheetRow::CField& field : SheetRow::Fields) {
        if ((field.writes & writes) && field.pFigure)
            row.*field.pFigure = SheetRecords::AsStored(row.*field.pFigure);
    }
    const CSheetRow derived = DerivedFigures(row, strCurrency);
    // The SQL and BindUpdate must get the same writes, or the parameter numbers no longer match
    // the columns.
    CDaoCommand update(database, Schema::SqlUpdate(writes));
    SheetRecords::BindUpdate(update, writes, entered, derived);
    update.Run();
    // With the derived figures put in as they read back, the caller gets the stored row without a
    // second query.
    SheetRecords::SetDerived(row, derived);
    return row;
}

// Sets in row the columns the writes set from values.
void CopyWrites(CSheetRow& row, unsigned writes, const CSheetRow& values)
{
    // Columns outside the mask keep what row already had, so a caller may pass values that are
    // filled in only for the columns of its writes.
    for (const SheetRow::CField& field : SheetRow::Fields) {
        if (field.writes & writes)
            SheetRow::CopyValue(field, row, field, values);
    }
}

} // namespace

std::vector<CSheetStore::CStocktaking> CSheetStore::Stocktakings()
{
    return SheetRecords::ReadStocktakings(m_set);
}

std::optional<CSheetStore::CStocktaking> CSheetStore::Stocktaking(int nId)
{
    CStocktaking stocktaking;
    if (!SheetRecords::ReadStocktaking(m_set, nId, stocktaking))
        return std::nullopt;
    // The optional tells a missing stocktaking from one whose fields are empty.
    return stocktaking;
}

std::vector<CSheetRow> CSheetStore::SheetRows(int nSheet, int nExpected)
{
    return SheetRecords::ReadSheetRows(m_set, nSheet, nExpected);
}

CSheetRows CSheetStore::StoredSheetRows(int nSheet, int nExpected)
{
    // ReadSheetInto hands over the texts as UTF-8 where it can, which spares it a QString for each
    // of them; SheetRows gives separate CSheetRow structs instead.
    CSheetRows rows;
    rows.Reserve(nExpected);
    SheetRecords::ReadSheetInto(m_set, nSheet, rows);
    rows.Squeeze();
    return rows;
}

std::optional<CSheetRow> CSheetStore::Row(int nRowId)
{
    CSheetRow row;
    if (!SheetRecords::ReadRow(m_set, nRowId, row))
        return std::nullopt;
    return row;
}

std::optional<QString> CSheetStore::ShopName()
{
    QString strName;
    if (!SheetRecords::ReadShopName(m_set, strName))
        return std::nullopt;
    // An empty name is still a name here; none means that the table has no record, which
    // ShopNameToEdit depends on.
    return strName;
}

COverview CSheetStore::Overview(int nDisplayed, const CSheetRow* pProduct)
{
    return ReadOverview(m_set, nDisplayed, pProduct);
}

namespace {

// The Id of the first row of a search query whose values are bound in order.
std::optional<int> FirstId(CDaoRecordset& set, const char* sql, const QVariantList& params)
{
    // The query's own order decides which match wins, as the first record alone is read. The
    // values are bound, not put into the SQL text, so a quote in a typed name cannot break the
    // query.
    int nId = 0;
    if (!SheetRecords::WithFirstRecord(set, Schema::Sql(sql), params,
                                       [&nId](CDaoRecordset& s) { nId = s.GetInt(Schema::Id); }))
        return std::nullopt;
    return nId;
}

} // namespace

std::optional<int> CSheetStore::FindByEan(int nSheet, const QString& strCode)
{
    return FirstId(m_set, Schema::SqlSearchByEan, {QVariant(nSheet), QVariant(strCode)});
}

std::optional<int> CSheetStore::FindByName(int nSheet, const QString& strPrefix)
{
    return FirstId(m_set, Schema::SqlSearchByName, {QVariant(nSheet), QVariant(strPrefix)});
}

bool CSheetStore::IsEanRow(int nRowId, int nSheet, const QString& strCode)
{
    // Asks about one row by its Id, so it can tell whether a given row still matches the code even
    // when FindByEan would give another row first.
    return FirstId(m_set, Schema::SqlEanRow,
                   {QVariant(nRowId), QVariant(nSheet), QVariant(strCode)})
        .has_value();
}

bool CSheetStore::IsNameRow(int nRowId, int nSheet, const QString& strPrefix)
{
    return FirstId(m_set, Schema::SqlSearchRow,
                   {QVariant(nRowId), QVariant(nSheet), QVariant(strPrefix)})
        .has_value();
}

namespace {

// Row nRowId with the columns the writes set changed by apply(row), stored with its derived
// figures in one transaction; none when the row is gone.
template <class Apply>
std::optional<CSheetRow> WriteRow(CDaoRecordset& set, int nRowId, unsigned writes,
                                  const QString& strCurrency, Apply apply)
{
    // The whole row is read although only some columns are written, because the derived figures
    // may depend on columns the writes leave alone.
    CDaoDatabase& database = *set.Database();
    // The values and those derived from them are stored together.
    CDaoTransaction transaction(database);
    CSheetRow row;
    if (!SheetRecords::ReadRow(set, nRowId, row))
        return std::nullopt;
    // apply must stay within the columns of writes: a value set outside them would appear in the
    // returned row but would not be stored.
    apply(row);
    row = StoreWrites(database, writes, row, strCurrency);
    transaction.Commit();
    return row;
}

} // namespace

std::optional<CSheetRow> CSheetStore::EnterQuantities(int nRowId, const CQuantities& quantities,
                                                      const QString& strCurrency)
{
    return WriteRow(m_set, nRowId, SheetRow::WriteQuantities, strCurrency,
                    [&quantities](CSheetRow& row) {
                        // Both forms of the counter mark are set: nPocitadlo is the stored column,
                        // and bCounter is what ReadRow would work out from it.
                        row.nPocitadlo = quantities.bCounter ? 1 : 0;
                        row.bCounter = quantities.bCounter;
                        row.cenaJ = quantities.cenaJ;
                        row.startKs = quantities.startKs;
                        row.prijemKs = quantities.prijemKs;
                        row.koniecKs = quantities.koniecKs;
                        row.pokladnaKs = quantities.pokladnaKs;
                    });
}

std::optional<CSheetRow> CSheetStore::EditGoods(int nRowId, const CSheetRow& goods,
                                                const QString& strCurrency)
{
    return WriteRow(m_set, nRowId, SheetRow::WriteGoods, strCurrency, [&goods](CSheetRow& row) {
        // goods is a full row, but the mask lets through just its goods columns; quantities in it
        // are ignored and the stored ones stay.
        CopyWrites(row, SheetRow::WriteGoods, goods);
    });
}

int CSheetStore::LargestKey(int nSheet)
{
    int nLargest = 0; // an empty sheet: the first row gets key 1
    // The query runs from the highest key down, so its first record holds the largest. The result
    // of WithFirstRecord is not needed, since an empty sheet leaves the 0.
    SheetRecords::WithFirstRecord(
        m_set, Schema::Sql(Schema::SqlSheetDesc, nSheet),
        [&nLargest](CDaoRecordset& set) { nLargest = set.GetInt(Schema::IdTovaru); });
    return nLargest;
}

// Makes sure that nAdded more keys fit behind the largest one and returns the largest key as it
// then stands. Callers open their transaction first: a failure between the two passes must not
// leave half-moved keys in the file. Keys read before this call may be out of date after it.
int CSheetStore::RenumberKeysIfFull(int nSheet, int nAdded)
{
    const int nLargest = LargestKey(nSheet);
    if (!KeysFull(nLargest, nAdded))
        return nLargest;
    // Down in ascending order, then up in descending order: see RenumberDown and RenumberUp.
    // Each pass reads the keys first and then writes them, as the sheet stood before the pass.
    CDaoCommand setKey(*m_set.Database(), Schema::SqlSetKey);
    const auto pass = [&](const char* sql, const auto& renumber) {
        // The keys are collected before any is written, since changing a key that the query sorts
        // by could disturb a walk still under way.
        std::vector<std::pair<int, int>> keys; // Id, key
        SheetRecords::VisitRecords(m_set, Schema::Sql(sql, nSheet), [&keys](CDaoRecordset& set) {
            keys.emplace_back(set.GetInt(Schema::Id), set.GetInt(Schema::IdTovaru));
        });
        int nPosition = 0;
        for (const auto& [nId, nKey] : keys) {
            // Positions count from 1 in the order of the query. The number of rows is passed for
            // the pass that counts from the other end.
            const int nNew = renumber(nKey, ++nPosition, int(keys.size()));
            // A row that already has its key costs no write.
            if (nNew != nKey) {
                setKey.BindInt(1, nNew);
                setKey.BindInt(2, nId);
                setKey.Run();
            }
        }
    };
    pass(Schema::SqlSheet,
         [](int nKey, int nPosition, int) { return RenumberDown(nKey, nPosition); });
    pass(Schema::SqlSheetDesc, [](int nKey, int nPosition, int nRows) {
        // Descending order turned back into a place from the start: of 5 rows, the first visited
        // gets 5 - 1 + 1 = 5 and the last gets 5 - 5 + 1 = 1.
        return RenumberUp(nKey, nRows - nPosition + 1);
    });
    // Read again, as the passes may have changed the largest key.
    return LargestKey(nSheet);
}

std::vector<CSheetRow> CSheetStore::AddGoods(int nSheet, int nAfterRowId, const CSheetRow& goods,
                                             const QString& strCurrency)
{
    CDaoDatabase& database = *m_set.Database();
    // Moving the rows and inserting the new one are stored together or not at all.
    CDaoTransaction transaction(database);
    // Has to come before the marked row is read, because it may give that row another key.
    const int nLargest = RenumberKeysIfFull(nSheet, 1);
    int nAfter = 0;
    std::optional<CSheetRow> marked;
    if (nAfterRowId == 0) {
        // Row Id 0 means the end of the sheet: no row has to move, and no marked row is
        // recalculated.
        nAfter = nLargest;
    } else {
        // If the marked row is gone, nAfter stays 0 and the goods get the key of a first row, with
        // the rows behind key 0 moved to make room.
        marked = Row(nAfterRowId);
        if (marked)
            nAfter = marked->nIdTovaru;
        // Every row behind it at once, not one statement per row.
        CDaoCommand aside(database, Schema::SqlMoveKeysAside);
        aside.BindInt(1, nSheet);
        aside.BindInt(2, nAfter);
        aside.Run();
        // The second half of the move: the first statement took the sheet and the key to start
        // behind, this one needs the sheet alone. Both must run before the insert, which takes the
        // key they free.
        CDaoCommand back(database, Schema::SqlMoveKeysBack);
        back.BindInt(1, nSheet);
        back.Run();
    }

    CDaoCommand insert(database, Schema::SqlAddGoods);
    insert.BindInt(1, nSheet);
    insert.BindInt(2, NewRowKey(nAfter));
    // Parameters 1 and 2 are the sheet and the key, so the first goods column becomes parameter 3.
    // The columns follow the order of SheetRow::Fields, which SqlAddGoods has to share.
    int nIndex = 2;
    for (const SheetRow::CField& field : SheetRow::Fields) {
        if (field.writes & SheetRow::WriteGoods)
            SheetRecords::BindValue(insert, ++nIndex, field, goods);
    }
    insert.Run();

    if (marked) {
        CDaoCommand update(database, Schema::SqlUpdateDerived);
        // StoreDerived binds the derived figures and the Id, so the copy of the marked row read
        // earlier cannot overwrite its other columns.
        SheetRecords::StoreDerived(update, DerivedFigures(*marked, strCurrency));
    }
    // Read before the commit: if the read fails, the insert and the moved keys are undone as well.
    // The list is read whole because the rows behind the new one have other keys now.
    std::vector<CSheetRow> rows = SheetRows(nSheet);
    transaction.Commit();
    return rows;
}

void CSheetStore::AddGoodsAtEnd(int nSheet, const std::vector<CSheetRow>& goods,
                                const QString& strCurrency)
{
    CDaoDatabase& database = *m_set.Database();
    // All the goods or none: an error midway rolls the keys and the rows back.
    CDaoTransaction transaction(database);
    // Room is made once for all the goods, so no key changes while the loop hands them out.
    int nKey = RenumberKeysIfFull(nSheet, int(goods.size()));
    CDaoCommand insert(database, Schema::SqlInsertGoods);
    CProgress::Begin(qint64(goods.size()));
    qint64 nDone = 0;
    for (const CSheetRow& item : goods) {
        CProgress::Step(nDone++);
        // Not a counter row; the quantities not filled in, the derived figures as the
        // recalculation gives them.
        CSheetRow row;
        row.nIdSkladovka = nSheet;
        // Quantities that item may carry are not taken over; the unfilled figures are set below.
        CopyWrites(row, SheetRow::WriteGoods, item);
        row.startKs = EMPTY_FIGURE;
        row.prijemKs = EMPTY_FIGURE;
        row.koniecKs = EMPTY_FIGURE;
        // DerivedFigures gives back a whole row, not just the figures, so its result can replace
        // row before the key is set.
        row = DerivedFigures(row, strCurrency);
        // Each key is made from the one before it: in an empty sheet the first goods get key 1,
        // and the next key is made from 1.
        nKey = NewRowKey(nKey);
        row.nIdTovaru = nKey;
        SheetRecords::BindInsert(insert, row);
        insert.Run();
    }
    transaction.Commit();
}

void CSheetStore::DeleteGoods(int nRowId)
{
    CDaoTransaction transaction(*m_set.Database());
    CDaoCommand remove(*m_set.Database(), Schema::SqlDeleteRow);
    remove.BindInt(1, nRowId);
    remove.Run();
    // The counts go in the same transaction as the row, so none can stay behind for a row that is
    // gone.
    CDaoCommand removeCounts(*m_set.Database(), Schema::SqlDeleteRowPocet);
    removeCounts.BindInt(1, nRowId);
    removeCounts.Run();
    transaction.Commit();
}

namespace {

using CountResult = CSheetStore::CountResult;

// What a scan of row nRowId of sheet nSheet finds in the file, which decides: NotThere for a
// row that is not the one the list shows (in another sheet, or with pEan under another code),
// HasCode for a row that is to get a code (no pEan) and has one, CounterRow for a counter row;
// none for a row the scan may count, read into row.
std::optional<CountResult> Scanned(CDaoRecordset& set, int nRowId, int nSheet,
                                   const QString* pEan, CSheetRow& row)
{
    // The read comes first, as the other tests need its values. pEan also picks the kind of scan:
    // a code for counting or undoing, null for a row that is about to get its first code.
    if (!SheetRecords::ReadRow(set, nRowId, row) || row.nIdSkladovka != nSheet ||
        (pEan && row.strEan != *pEan))
        return CountResult::NotThere;
    // A code of spaces alone counts as no code, so such a row can still be given one.
    if (!pEan && !row.strEan.trimmed().isEmpty())
        return CountResult::HasCode;
    if (row.bCounter)
        return CountResult::CounterRow;
    return std::nullopt;
}

// The end of row with fAdd counted to it: an end not filled in counts as none.
float CountedEnd(const CSheetRow& row, float fAdd)
{
    // An unfilled end must not enter the sum as its marker value: unfilled plus 3 gives 3, and 5
    // with fAdd -2 gives 3.
    return (IsEmptyFigure(row.koniecKs) ? 0.0f : row.koniecKs) + fAdd;
}

// The end counted to, or none when it would be below none.
std::optional<float> CountedTo(const CSheetRow& row, float fAdd)
{
    const float koniecKs = CountedEnd(row, fAdd);
    // Exactly none is allowed: an end of 2 with fAdd -2 gives 0 and is stored, while -3 would give
    // -1 and is refused.
    return koniecKs < 0 ? std::nullopt : std::optional<float>(koniecKs);
}

} // namespace

std::pair<CSheetStore::CountResult, CSheetRow>
CSheetStore::StoreScan(int nRowId, int nSheet, const QString& strEan, const QString& strCurrency,
                       const std::function<std::optional<float>(const CSheetRow&)>& newEnd)
{
    // The checks and the write share one transaction, so newEnd works on the row as the file has
    // it, not on the copy in the list. Each refusal returns before anything is written.
    CDaoTransaction transaction(*m_set.Database());
    CSheetRow row;
    // On a refusal row still goes back with whatever was read, so the caller can show what the
    // file holds; if the row was not found, it is a default one.
    if (const std::optional<CountResult> refused = Scanned(m_set, nRowId, nSheet, &strEan, row))
        return {*refused, row};
    const std::optional<float> koniecKs = newEnd(row);
    if (!koniecKs)
        return {CountResult::BelowNone, row};
    // StoreEnd replaces row with its stored form, so the returned row has the new end and the
    // figures derived from it.
    StoreEnd(row, *koniecKs, strCurrency);
    transaction.Commit();
    return {CountResult::Counted, row};
}

std::pair<CSheetStore::CountResult, CSheetRow> CSheetStore::CountScan(int nRowId, int nSheet,
                                                                      const QString& strEan,
                                                                      float fAdd,
                                                                      const QString& strCurrency)
{
    // A negative fAdd takes pieces back; CountedTo refuses it when the end would fall below 0.
    return StoreScan(nRowId, nSheet, strEan, strCurrency,
                     [fAdd](const CSheetRow& row) { return CountedTo(row, fAdd); });
}

std::pair<CSheetStore::CountResult, CSheetRow>
CSheetStore::UndoScan(int nRowId, int nSheet, const QString& strEan, float fAdd, float before,
                      float after, const QString& strCurrency)
{
    // The end the scan left goes back to the one before it; an end changed since, by fAdd.
    return StoreScan(nRowId, nSheet, strEan, strCurrency,
                     [fAdd, before, after](const CSheetRow& row) {
                         // Going back to before can restore an end that was not filled in, which
                         // subtracting cannot. Say a scan of 1 turned an unfilled end into 1: if
                         // it is still 1, it becomes unfilled again; if it has since grown to 4,
                         // it becomes 3. The comparison is exact, so after must be the end as the
                         // scan returned it.
                         return row.koniecKs == after ? std::optional<float>(before)
                                                      : CountedTo(row, -fAdd);
                     });
}

std::pair<CSheetStore::CountResult, CSheetRow>
CSheetStore::AssignCode(int nRowId, int nSheet, const QString& strEan, float fCount,
                        const QString& strCurrency)
{
    CDaoDatabase& database = *m_set.Database();
    CDaoTransaction transaction(database);
    CSheetRow row;
    // Null instead of a code makes Scanned refuse a row that has one already, so an existing code
    // is never replaced here.
    if (const std::optional<CountResult> refused = Scanned(m_set, nRowId, nSheet, nullptr, row))
        return {*refused, row};
    const std::optional<float> koniecKs = CountedTo(row, fCount);
    if (!koniecKs)
        return {CountResult::BelowNone, row};
    // The code and the count together.
    row.strEan = strEan;
    row.koniecKs = *koniecKs;
    // The two masks joined give one update: the code and the end cannot be stored apart, and the
    // figures are derived once, from both. The other goods columns are written back as just read.
    row = StoreWrites(database, SheetRow::WriteGoods | SheetRow::WriteCount, row, strCurrency);
    transaction.Commit();
    return {CountResult::Counted, row};
}

void CSheetStore::StoreEnd(CSheetRow& row, float koniecKs, const QString& strCurrency)
{
    // row must be complete and as stored, because the derived figures are worked out from it.
    // StoreScan and TakeCounts call this inside their own transaction.
    row.koniecKs = koniecKs;
    row = StoreWrites(*m_set.Database(), SheetRow::WriteCount, row, strCurrency);
}

void CSheetStore::StoreTillSales(int nSheet, const std::vector<std::pair<int, float>>& sales,
                                 const std::vector<CTillName>& names)
{
    CDaoDatabase& database = *m_set.Database();
    // Every figure of the file or none, with the names it was read by.
    CDaoTransaction transaction(database);
    // One prepared statement serves all the sales; its three parameters are bound anew for each
    // row.
    CDaoCommand update(database, Schema::SqlUpdateTill);
    CProgress::Begin(qint64(sales.size()));
    qint64 nDone = 0;
    for (const auto& [nRowId, quantity] : sales) {
        CProgress::Step(nDone++);
        update.BindFigure(1, quantity);
        update.BindInt(2, nRowId);
        update.BindInt(3, nSheet);
        update.Run();
    }
    if (!names.empty()) {
        CDaoCommand forget(database, Schema::SqlForgetTillName);
        CDaoCommand remember(database, Schema::SqlRememberTillName);
        for (const CTillName& name : names) {
            // The old entry goes before the new one is added, so a till name that was matched
            // before gets its new goods instead of a second entry. If the same name comes twice in
            // names, the last one stays.
            forget.BindText(1, name.strPolozka);
            forget.Run();
            remember.BindText(1, name.strPolozka);
            remember.BindText(2, name.strEan);
            remember.BindText(3, name.strNazov);
            remember.BindFigure(4, name.porcia);
            remember.Run();
        }
    }
    transaction.Commit();
}

std::vector<CTillName> CSheetStore::TillNames()
{
    std::vector<CTillName> names;
    // No columns means that the file has no such table, as in an older one opened for reading; the
    // answer is then an empty list, not an error of the query.
    if (m_set.Database()->Columns(Schema::PokladnaTovar).isEmpty())
        return names;
    SheetRecords::VisitRecords(m_set, Schema::Sql(Schema::SqlPokladnaTovar),
                               [&names](CDaoRecordset& set) {
                                   // The values are matched to CTillName by position, so their
                                   // order here must follow that struct.
                                   names.push_back({set.GetText(Schema::Polozka),
                                                    set.GetText(Schema::ean),
                                                    set.GetText(Schema::NazovTovaru),
                                                    set.GetFloat(Schema::porcia)});
                               });
    return names;
}

std::vector<CSupplierCode> CSheetStore::SupplierCodes()
{
    std::vector<CSupplierCode> codes;
    if (m_set.Database()->Columns(Schema::DodavatelKod).isEmpty())
        return codes;
    // No supplier is asked for, so the list holds the codes of all suppliers, and the caller has
    // to match by supplier and code together.
    SheetRecords::VisitRecords(m_set, Schema::Sql(Schema::SqlDodavatelKod),
                               [&codes](CDaoRecordset& set) {
                                   codes.push_back({set.GetText(Schema::Dodavatel),
                                                    set.GetText(Schema::Kod),
                                                    set.GetText(Schema::ean),
                                                    set.GetText(Schema::NazovTovaru),
                                                    set.GetFloat(Schema::balenie)});
                               });
    return codes;
}

std::optional<QDateTime> CSheetStore::InvoiceReadAt(const QString& strSupplier,
                                                    const QString& strNumber,
                                                    const QString& strSha256)
{
    // A file without the table has no invoice on record, so the invoice counts as not read before.
    if (m_set.Database()->Columns(Schema::Faktura).isEmpty())
        return std::nullopt;
    QString strRead;
    if (!SheetRecords::WithFirstRecord(
            m_set, Schema::Sql(Schema::SqlInvoiceRead),
            {QVariant(strSupplier), QVariant(strNumber), QVariant(strSha256)},
            [&strRead](CDaoRecordset& set) { strRead = set.GetText(Schema::Nacitana); }))
        return std::nullopt;
    // A stored time that cannot be parsed gives an invalid QDateTime inside a filled optional, so
    // has_value still says that the invoice was read. The format must stay the one
    // StoreInvoiceReceipt writes.
    return QDateTime::fromString(strRead, Qt::ISODate);
}

std::optional<PriceMethod> CSheetStore::StoredPriceMethod()
{
    if (m_set.Database()->Columns(Schema::Nastavenie).isEmpty())
        return std::nullopt;
    QString strValue;
    if (!SheetRecords::WithFirstRecord(
            m_set, Schema::Sql(Schema::SqlSetting), {QVariant(QString::fromLatin1(Schema::PriceMethodKey))},
            [&strValue](CDaoRecordset& set) { strValue = set.GetText(Schema::Hodnota); }))
        return std::nullopt;
    // StoreInvoiceReceipt writes this setting with PriceMethodText, so the two conversions have to
    // stay each other's reverse.
    return PriceMethodFromText(strValue);
}

std::vector<CSheetRow> CSheetStore::StoreInvoiceReceipt(int nSheet,
                                                        const std::vector<CReceipt>& receipts,
                                                        const std::vector<CSupplierCode>& codes,
                                                        const CInvoiceRecord& invoice,
                                                        PriceMethod method, const QDateTime& readAt,
                                                        const QString& strCurrency)
{
    CDaoDatabase& database = *m_set.Database();
    // The whole invoice or nothing of it.
    CDaoTransaction transaction(database);
    CProgress::Begin(qint64(receipts.size()));
    qint64 nDone = 0;
    int nNew = 0;
    for (const CReceipt& receipt : receipts)
        nNew += receipt.nRowId == 0 ? 1 : 0;
    // The new rows are counted beforehand so that the keys are renumbered at most once, before any
    // is handed out. An invoice with no new goods leaves the keys alone, and the 0 is not used.
    int nKey = nNew > 0 ? RenumberKeysIfFull(nSheet, nNew) : 0;
    CDaoCommand insert(database, Schema::SqlInsertGoods);
    for (const CReceipt& receipt : receipts) {
        CProgress::Step(nDone++);
        if (receipt.nRowId == 0) {
            CSheetRow row;
            row.nIdSkladovka = nSheet;
            CopyWrites(row, SheetRow::WriteGoods, receipt.newGoods);
            row.startKs = EMPTY_FIGURE;
            row.koniecKs = EMPTY_FIGURE;
            // Brought to its stored form first, so that the figures derived for the insert match
            // what the quantity reads back as.
            row.prijemKs = SheetRecords::AsStored(receipt.quantity);
            row.nakupnaCena = receipt.nakupnaCena;
            row = DerivedFigures(row, strCurrency);
            nKey = NewRowKey(nKey);
            row.nIdTovaru = nKey;
            SheetRecords::BindInsert(insert, row);
            insert.Run();
            // The insert leaves the program's own columns to their defaults: the price after it.
            CSheetRow added;
            // The sheet and the key just given find the new row, whose Id is needed for the update
            // below. If it is not found, the exception leaves the transaction without its commit
            // and undoes the whole invoice.
            if (!SheetRecords::WithFirstRecord(m_set, Schema::Sql(Schema::SqlRowByKey, nSheet, nKey),
                                               [&added](CDaoRecordset& set) { added = SheetRecords::ReadRow(set); }))
                throw CDaoException(SQLITE_NOTFOUND, Msg::InvoiceRowGone, QStringLiteral("new row"));
            added.nakupnaCena = receipt.nakupnaCena;
            // This second write also derives the figures again, now from the row as it reads back
            // and with its purchase price.
            StoreWrites(database, SheetRow::WriteReceipt, added, strCurrency);
            continue;
        }
        // Read fresh for each receipt, so two lines for the same goods add up: a stored 5 with
        // receipts of 12 and 3 becomes 17, then 20.
        std::optional<CSheetRow> stored = Row(receipt.nRowId);
        // A row that is gone or belongs to another sheet stops the whole invoice instead of being
        // skipped, since a skipped line would leave the stock short while the invoice counts as
        // read.
        if (!stored || stored->nIdSkladovka != nSheet)
            throw CDaoException(SQLITE_NOTFOUND, Msg::InvoiceRowGone,
                                QStringLiteral("row %1").arg(receipt.nRowId));
        CSheetRow row = *stored;
        // Nothing received yet counts as 0, so unfilled plus 12 gives 12.
        const float before = IsEmptyFigure(row.prijemKs) ? 0.0f : row.prijemKs;
        row.prijemKs = before + receipt.quantity;
        // A receipt without a price leaves the price the row has.
        if (!IsEmptyFigure(receipt.nakupnaCena))
            row.nakupnaCena = receipt.nakupnaCena;
        StoreWrites(database, SheetRow::WriteReceipt, row, strCurrency);
    }
    if (!codes.empty()) {
        CDaoCommand forget(database, Schema::SqlForgetSupplierCode);
        CDaoCommand remember(database, Schema::SqlRememberSupplierCode);
        for (const CSupplierCode& code : codes) {
            // Supplier and code together name an entry; it is removed before it is added again, so
            // an entry known before is replaced, not doubled.
            forget.BindText(1, code.strDodavatel);
            forget.BindText(2, code.strKod);
            forget.Run();
            remember.BindText(1, code.strDodavatel);
            remember.BindText(2, code.strKod);
            remember.BindText(3, code.strEan);
            remember.BindText(4, code.strNazov);
            remember.BindFigure(5, code.balenie);
            remember.Run();
        }
    }
    // Stored in the same transaction as the quantities, so InvoiceReadAt knows an invoice exactly
    // when its goods have been added.
    CDaoCommand keep(database, Schema::SqlRememberInvoice);
    keep.BindText(1, invoice.strDodavatel);
    keep.BindText(2, invoice.strCislo);
    // ISO text, since InvoicesOf parses the date with the same format.
    keep.BindText(3, invoice.datum.toString(Qt::ISODate));
    keep.BindText(4, invoice.strSha256);
    keep.BindText(5, readAt.toString(Qt::ISODate));
    keep.BindInt(6, nSheet);
    keep.BindInt(7, invoice.bDobropis ? 1 : 0);
    keep.Run();
    CDaoCommand setting(database, Schema::SqlSetSetting);
    setting.BindText(1, QString::fromLatin1(Schema::PriceMethodKey));
    setting.BindText(2, PriceMethodText(method));
    setting.Run();
    transaction.Commit();
    // The whole sheet is read again, because the invoice may have added rows and renumbered the
    // others.
    return SheetRows(nSheet);
}

std::vector<CSheetRow> CSheetStore::TakeCounts(int nSheet, const QString& strCurrency)
{
    CDaoDatabase& database = *m_set.Database();
    CDaoTransaction transaction(database);
    // The counts come summed for each row Id. The map runs in ascending Id, so the returned rows
    // are in that order and not in the order of the sheet.
    const std::map<int, double> sums = CCountStore(database).Sums(nSheet);
    std::vector<CSheetRow> rows;
    CProgress::Begin(qint64(sums.size()));
    qint64 nDone = 0;
    for (const auto& [nRowId, sum] : sums) {
        CProgress::Step(nDone++);
        CSheetRow row;
        // Counts may be left for a row that is gone, has moved to another sheet or has become a
        // counter row; these are passed over and are not in the result.
        if (!SheetRecords::ReadRow(m_set, nRowId, row) || row.nIdSkladovka != nSheet ||
            row.bCounter)
            continue;
        // The sum replaces the end and is not added to it: a stored end of 5 with counts of 7
        // becomes 7, so taking the same counts twice changes nothing.
        StoreEnd(row, float(sum), strCurrency);
        rows.push_back(row);
    }
    transaction.Commit();
    return rows;
}

void CSheetStore::RecalcRow(int nRowId, const QString& strCurrency)
{
    // A row that is gone is passed over without an error. The single update needs no transaction
    // of its own.
    if (const std::optional<CSheetRow> row = Row(nRowId)) {
        CDaoCommand update(*m_set.Database(), Schema::SqlUpdateDerived);
        // StoreDerived finds the row by the Id in its argument, so DerivedFigures has to keep the
        // Id of the row it was given.
        SheetRecords::StoreDerived(update, DerivedFigures(*row, strCurrency));
    }
}

std::vector<CSheetRow> CSheetStore::RecalcSheet(int nSheet, const QString& strCurrency,
                                                int nExpected)
{
    CDaoDatabase& database = *m_set.Database();
    // One transaction: the sheet is recalculated whole or not at all, with one disk sync.
    CDaoTransaction transaction(database);
    std::vector<CSheetRow> rows = SheetRows(nSheet, nExpected);
    CDaoCommand update(database, Schema::SqlUpdateDerived);
    CProgress::Begin(qint64(rows.size()));
    qint64 nDone = 0;
    for (CSheetRow& row : rows) {
        CProgress::Step(nDone++);
        const CSheetRow derived = DerivedFigures(row, strCurrency);
        SheetRecords::StoreDerived(update, derived);
        // The rows in memory follow the file, so the sheet need not be read a second time.
        SheetRecords::SetDerived(row, derived);
    }
    transaction.Commit();
    return rows;
}

std::vector<CSheetRow> CSheetStore::ChangeCurrency(int nSheet, const QString& strCode,
                                                   int nExpected)
{
    // The new code and the values rounded by it are stored together, so a failure midway
    // cannot leave a sheet whose values follow another currency than its label.
    CDaoTransaction transaction(*m_set.Database());
    SheetRecords::EditFirstRecord(
        m_set, Schema::Sql(Schema::SqlStocktaking, nSheet),
        [&strCode](CDaoRecordset& set) { set.SetFieldValue(Schema::mena, QVariant(strCode)); });
    // RecalcSheet opens and commits a transaction of its own inside this one, so the outer commit
    // below is the one that settles both the code and the figures.
    std::vector<CSheetRow> rows = RecalcSheet(nSheet, strCode, nExpected);
    transaction.Commit();
    return rows;
}

std::optional<CSheetStore::CNewStocktaking> CSheetStore::NewStocktaking(const QDateTime& date)
{
    CDaoDatabase& database = *m_set.Database();
    // A stocktaking with only part of its rows, or rows without their figures, would be worse
    // than none.
    CDaoTransaction transaction(database);
    const std::vector<CStocktaking> stocktakings = Stocktakings();
    if (stocktakings.empty())
        return std::nullopt;
    // The list is in the order of the Ids, so the last one is the newest, and the new stocktaking
    // carries on from it.
    const CStocktaking& previous = stocktakings.back();
    CNewStocktaking created;
    created.strMena = previous.strMena;
    // The record has to be added before its rows, which need its Id.
    created.nId = int(SheetRecords::AddRecord(
        m_set, Schema::Sql(Schema::SqlStocktakings), [&date, &previous](CDaoRecordset& set) {
            set.SetFieldValue(Schema::Datum, date);
            set.SetFieldValue(Schema::mena, QVariant(previous.strMena));
        }));

    // Each row as CarryOver makes it, with the figures the recalculation gives it: its start
    // value is its price times its start at once, whatever the previous row had stored.
    created.rows = SheetRows(previous.nId);
    CDaoCommand insert(database, Schema::SqlInsertGoods);
    for (CSheetRow& row : created.rows) {
        row = CarryOver(row, created.nId);
        // SetDerived puts in the figures as the store gives them back, so the rows returned are
        // equal to those a later read would find.
        SheetRecords::SetDerived(row, DerivedFigures(row, created.strMena));
        SheetRecords::BindInsert(insert, row);
        insert.Run();
        // BindInsert does not bind the Id; the file assigns it. It must be taken before the next
        // Run, which would replace it.
        row.nId = int(insert.LastInsertedId());
    }
    transaction.Commit();
    return created;
}

void CSheetStore::DeleteStocktaking(int nSheet)
{
    // The rows and the stocktaking go together or not at all.
    CDaoDatabase& database = *m_set.Database();
    CDaoTransaction transaction(database);
    SheetRecords::DeleteRecords(m_set, Schema::Sql(Schema::SqlSheetUnordered, nSheet));
    SheetRecords::DeleteRecords(m_set, Schema::Sql(Schema::SqlStocktaking, nSheet));
    // Its history and the phones' counts go with it (a read-only older file has none, and is
    // not written to).
    for (const auto& [table, sql] : {std::pair{Schema::Historia, Schema::SqlDeleteHistory},
                                     std::pair{Schema::Uzavretie, Schema::SqlDeleteClosings},
                                     std::pair{Schema::Pocet, Schema::SqlDeleteSheetPocet}}) {
        // Passing over a missing table keeps the delete statement from being prepared on it, which
        // SQLite would refuse.
        if (database.Columns(table).isEmpty())
            continue;
        CDaoCommand remove(database, sql);
        remove.BindInt(1, nSheet);
        remove.Run();
    }
    transaction.Commit();
}

bool CSheetStore::SetDate(int nSheet, const QDateTime& date)
{
    CDaoTransaction transaction(*m_set.Database());
    const bool bFound = SheetRecords::EditFirstRecord(
        m_set, Schema::Sql(Schema::SqlStocktaking, nSheet),
        [&date](CDaoRecordset& set) { set.SetFieldValue(Schema::Datum, date); });
    // With no such stocktaking nothing was changed, so the commit does no harm and the result
    // alone tells the caller.
    transaction.Commit();
    return bFound;
}

QString CSheetStore::ShopNameToEdit()
{
    // Despite its use as a read, this writes to the file when there is no name record yet.
    if (const std::optional<QString> name = ShopName())
        return *name;
    // An empty table gets its one record, with a placeholder the report prints.
    CDaoTransaction transaction(*m_set.Database());
    SheetRecords::AddRecord(m_set, Schema::Sql(Schema::SqlBar), [](CDaoRecordset& set) {
        set.SetFieldValue(Schema::Nazov, QVariant(QStringLiteral("Názov")));
    });
    transaction.Commit();
    // The first call gives an empty text, not the placeholder; later calls give the placeholder
    // until SetShopName or SetShop replaces it.
    return QString();
}

void CSheetStore::SetShopName(const QString& strName)
{
    CDaoTransaction transaction(*m_set.Database());
    // Edits an existing record and adds none, so in a file without one ShopNameToEdit has to run
    // first; SetShop adds it by itself.
    SheetRecords::EditFirstRecord(
        m_set, Schema::Sql(Schema::SqlBar),
        [&strName](CDaoRecordset& set) { set.SetFieldValue(Schema::Nazov, QVariant(strName)); });
    transaction.Commit();
}

CShopIdentity CSheetStore::ShopIdentity()
{
    CShopIdentity identity;
    // A file without the table, or with an empty one, gives the default identity, so the caller
    // cannot tell the two apart.
    if (m_set.Database()->Columns(Schema::Obchod).isEmpty())
        return identity;
    SheetRecords::WithFirstRecord(m_set, Schema::Sql(Schema::SqlObchod),
                                  [&identity](CDaoRecordset& set) {
                                      identity.strIco = set.GetText(Schema::ICO);
                                      identity.strDic = set.GetText(Schema::DIC);
                                      identity.strIcDph = set.GetText(Schema::ICDPH);
                                      identity.strSidlo = set.GetText(Schema::Sidlo);
                                      identity.bPlatitelDph = set.GetInt(Schema::PlatitelDPH) != 0;
                                  });
    return identity;
}

void CSheetStore::SetShop(const QString& strName, const CShopIdentity& identity)
{
    CDaoTransaction transaction(*m_set.Database());
    const auto setName = [&strName](CDaoRecordset& set) {
        set.SetFieldValue(Schema::Nazov, QVariant(strName));
    };
    // Edit first and add only if there is nothing to edit, so repeated calls do not pile up
    // records. One function sets the fields for both ways, which keeps them alike.
    if (!SheetRecords::EditFirstRecord(m_set, Schema::Sql(Schema::SqlBar), setName))
        SheetRecords::AddRecord(m_set, Schema::Sql(Schema::SqlBar), setName);
    const auto setIdentity = [&identity](CDaoRecordset& set) {
        set.SetFieldValue(Schema::ICO, QVariant(identity.strIco));
        set.SetFieldValue(Schema::DIC, QVariant(identity.strDic));
        set.SetFieldValue(Schema::ICDPH, QVariant(identity.strIcDph));
        set.SetFieldValue(Schema::Sidlo, QVariant(identity.strSidlo));
        set.SetFieldValue(Schema::PlatitelDPH, QVariant(identity.bPlatitelDph ? 1 : 0));
    };
    if (!SheetRecords::EditFirstRecord(m_set, Schema::Sql(Schema::SqlObchod), setIdentity))
        SheetRecords::AddRecord(m_set, Schema::Sql(Schema::SqlObchod), setIdentity);
    transaction.Commit();
}

bool CSheetStore::SetStocktakingInfo(int nSheet, const CStocktakingInfo& info)
{
    CDaoTransaction transaction(*m_set.Database());
    const bool bFound = SheetRecords::EditFirstRecord(
        m_set, Schema::Sql(Schema::SqlStocktaking, nSheet), [&info](CDaoRecordset& set) {
            set.SetFieldValue(Schema::zaciatok, info.zaciatok);
            set.SetFieldValue(Schema::koniec, info.koniec);
            set.SetFieldValue(Schema::zodpovedny, QVariant(info.strZodpovedny.trimmed()));
            // The list of people is kept as one text; ReadStocktaking takes it apart with
            // SplitCounters, so the two must agree on the form.
            set.SetFieldValue(Schema::pocitali, QVariant(JoinCounters(info.pocitali)));
            set.SetFieldValue(Schema::poznamka, QVariant(info.strPoznamka));
        });
    transaction.Commit();
    return bFound;
}

std::vector<CPlace> CSheetStore::StoredPlaces()
{
    std::vector<CPlace> places;
    if (!m_set.Database()->Columns(Schema::Miesto).isEmpty())
        SheetRecords::VisitRecords(m_set, Schema::Sql(Schema::SqlMiesta),
                                   [&places](CDaoRecordset& set) {
                                       CPlace place;
                                       place.strNazov = set.GetText(Schema::Nazov);
                                       place.norma = set.GetFloat(Schema::norma);
                                       // Tells these places from the ones Places adds, which it
                                       // found in the rows of a sheet and leaves with the default
                                       // mark.
                                       place.bStored = true;
                                       if (!place.strNazov.trimmed().isEmpty())
                                           places.push_back(place);
                                   });
    return places;
}

std::vector<CPlace> CSheetStore::Places(int nSheet)
{
    std::vector<CPlace> places = StoredPlaces();
    // An older file has no place column in its sheet table; a query that names it would fail, so
    // the stored places are the whole answer.
    if (!m_set.Database()->Columns(Schema::Harok).contains(QLatin1String(Schema::miesto)))
        return places;
    // The walk is written out because VisitRecords takes no parameters. It keeps the same order:
    // close, set up the closing guard, open, then move.
    m_set.Close();
    const SheetRecords::CClosing closing(m_set);
    m_set.OpenWithParams(Schema::Sql(Schema::SqlSheetPlaces), {QVariant(nSheet)});
    if (m_set.GetRecordCount() != 0) {
        for (m_set.MoveFirst(); !m_set.IsEOF(); m_set.MoveNext()) {
            CPlace place;
            place.strNazov = m_set.GetText(Schema::miesto);
            // The names must match exactly, so two spellings that differ in case are listed as two
            // places.
            const bool bKnown = std::any_of(places.begin(), places.end(), [&](const CPlace& p) {
                return p.strNazov == place.strNazov;
            });
            if (!bKnown)
                places.push_back(place);
        }
    }
    return places;
}

void CSheetStore::SetPlaceNorms(const std::vector<CPlace>& places)
{
    CDaoDatabase& database = *m_set.Database();
    CDaoTransaction transaction(database);
    QStringList stored;
    // The known names are read before the loop and decide between update and add. Places that are
    // not in the given list keep their norms.
    SheetRecords::VisitRecords(
        m_set, Schema::Sql(Schema::SqlMiesta),
        [&stored](CDaoRecordset& set) { stored << set.GetText(Schema::Nazov); });
    CDaoCommand update(database, Schema::SqlPlaceNorm);
    CDaoCommand add(database, Schema::SqlAddPlace);
    for (const CPlace& place : places) {
        const QString strNazov = place.strNazov.trimmed();
        if (strNazov.isEmpty())
            continue;
        if (stored.contains(strNazov)) {
            update.BindFigure(1, place.norma);
            update.BindText(2, strNazov);
            update.Run();
        } else {
            add.BindText(1, strNazov);
            add.BindFigure(2, place.norma);
            add.Run();
            // Remembered at once, so a name that comes twice in places is updated the second time
            // instead of added again, and its last norm stays.
            stored << strNazov;
        }
    }
    transaction.Commit();
}

bool CSheetStore::IsClosed(int nSheet)
{
    const std::optional<CStocktaking> stocktaking = Stocktaking(nSheet);
    // A stocktaking that does not exist counts as not closed, which makes ReopenStocktaking refuse
    // it as well.
    return stocktaking && stocktaking->IsClosed();
}

namespace {

void AddHistory(CDaoDatabase& database, int nSheet, const QDateTime& when, const char* udalost,
                const QString& strDovod)
{
    CDaoCommand add(database, Schema::SqlAddHistory);
    add.BindInt(1, nSheet);
    // Year first and with fixed widths, so the texts sort in the order of time. The caller's
    // transaction ties the entry to the change it describes.
    add.BindText(2, when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    add.BindText(3, QString::fromLatin1(udalost));
    add.BindText(4, strDovod);
    add.Run();
}

} // namespace

std::optional<int> CSheetStore::CloseStocktaking(int nSheet, const QDateTime& when)
{
    CDaoDatabase& database = *m_set.Database();
    CDaoTransaction transaction(database);
    const std::vector<CStocktaking> stocktakings = Stocktakings();
    // Just the newest stocktaking can be closed, and not while it is closed already. The test for
    // an empty list must come first, as back() needs an element.
    if (stocktakings.empty() || stocktakings.back().nId != nSheet || stocktakings.back().IsClosed())
        return std::nullopt;
    SheetRecords::EditFirstRecord(
        m_set, Schema::Sql(Schema::SqlStocktaking, nSheet),
        [&when](CDaoRecordset& set) { set.SetFieldValue(Schema::uzavreta, when); });
    AddHistory(database, nSheet, when, Schema::UdalostUzavretie, QString());
    CDaoCommand add(database, Schema::SqlAddClosing);
    add.BindInt(1, nSheet);
    add.BindText(2, when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    add.Run();
    // The Id of the closing goes to the caller, who needs it for SetClosingHash; it is read right
    // after the insert, before another one can replace it.
    const int nClosing = int(add.LastInsertedId());
    transaction.Commit();
    return nClosing;
}

void CSheetStore::SetClosingHash(int nClosing, const QString& strSha256)
{
    // A transaction of its own: the closing is added without a hash, and its Id reaches the caller
    // only after CloseStocktaking has committed.
    CDaoTransaction transaction(*m_set.Database());
    CDaoCommand update(*m_set.Database(), Schema::SqlClosingHash);
    update.BindText(1, strSha256);
    update.BindInt(2, nClosing);
    update.Run();
    transaction.Commit();
}

bool CSheetStore::ReopenStocktaking(int nSheet, const QDateTime& when, const QString& strDovod)
{
    CDaoDatabase& database = *m_set.Database();
    CDaoTransaction transaction(database);
    // Unlike closing, this does not ask for the newest stocktaking: an older closed one can be
    // reopened too.
    if (!IsClosed(nSheet))
        return false;
    // An empty text is what ReadStocktaking takes as open. The closing record stays, so Closings
    // still lists it after a reopening.
    SheetRecords::EditFirstRecord(
        m_set, Schema::Sql(Schema::SqlStocktaking, nSheet),
        [](CDaoRecordset& set) { set.SetFieldValue(Schema::uzavreta, QVariant(QString())); });
    AddHistory(database, nSheet, when, Schema::UdalostOtvorenie, strDovod.trimmed());
    transaction.Commit();
    return true;
}

std::vector<CSheetStore::CInvoiceRecord> CSheetStore::InvoicesOf(int nSheet)
{
    std::vector<CInvoiceRecord> invoices;
    if (m_set.Database()->Columns(Schema::Faktura).isEmpty())
        return invoices;
    m_set.Close();
    const SheetRecords::CClosing closing(m_set);
    m_set.OpenWithParams(Schema::Sql(Schema::SqlInvoicesOf), {QVariant(nSheet)});
    if (m_set.GetRecordCount() != 0) {
        // The braces fill the record by position, so the order of the reads must follow
        // CInvoiceRecord. A date that is not in ISO form becomes an invalid QDate.
        for (m_set.MoveFirst(); !m_set.IsEOF(); m_set.MoveNext())
            invoices.push_back({m_set.GetText(Schema::Dodavatel), m_set.GetText(Schema::Cislo),
                                QDate::fromString(m_set.GetText(Schema::Datum), Qt::ISODate),
                                m_set.GetText(Schema::sha256),
                                m_set.GetInt(Schema::Dobropis) != 0});
    }
    return invoices;
}

std::vector<CHistoryEvent> CSheetStore::History(int nSheet)
{
    std::vector<CHistoryEvent> events;
    if (m_set.Database()->Columns(Schema::Historia).isEmpty())
        return events;
    m_set.Close();
    const SheetRecords::CClosing closing(m_set);
    m_set.OpenWithParams(Schema::Sql(Schema::SqlHistory), {QVariant(nSheet)});
    if (m_set.GetRecordCount() != 0) {
        for (m_set.MoveFirst(); !m_set.IsEOF(); m_set.MoveNext()) {
            CHistoryEvent event;
            // Anything but the reopening text counts as a closing, so a new kind of event needs
            // its own case here or it would show as one.
            event.kind = m_set.GetText(Schema::Udalost) == QLatin1String(Schema::UdalostOtvorenie)
                             ? CHistoryEvent::Kind::Reopened
                             : CHistoryEvent::Kind::Closed;
            event.datum = m_set.GetDateTime(Schema::Datum);
            event.strDovod = m_set.GetText(Schema::Dovod);
            events.push_back(event);
        }
    }
    return events;
}

std::vector<CClosing> CSheetStore::Closings(int nSheet)
{
    std::vector<CClosing> closings;
    if (m_set.Database()->Columns(Schema::Uzavretie).isEmpty())
        return closings;
    m_set.Close();
    // Two types share a name here: this is the guard that closes the set, while the CClosing in
    // the returned list is the record of one closing.
    const SheetRecords::CClosing closingSet(m_set);
    m_set.OpenWithParams(Schema::Sql(Schema::SqlClosings), {QVariant(nSheet)});
    if (m_set.GetRecordCount() != 0) {
        for (m_set.MoveFirst(); !m_set.IsEOF(); m_set.MoveNext()) {
            CClosing item;
            item.nId = m_set.GetInt(Schema::Id);
            item.datum = m_set.GetDateTime(Schema::Datum);
            item.strSha256 = m_set.GetText(Schema::sha256);
            closings.push_back(item);
        }
    }
    return closings;
}
