#include "store/sheetstore.h"

#include <cmath>
#include <QVariant>

#include "store/daocommand.h"
#include "store/daodatabase.h"
#include "store/daorecordset.h"
#include "store/daotransaction.h"
#include "store/overviewrecords.h"
#include "store/schema.h"
#include "store/uiservices.h"

namespace {

// A figure as the record store gives it back: a NaN is stored as Null and -0 as the integer 0,
// both read back as 0. Derived figures are computed from the row as it reads back.
float AsStored(float value)
{
    return std::isnan(value) || value == 0 ? 0.0f : value;
}

// Binds the derived figures from nFirst on, in the order of the update texts.
void BindDerived(CDaoCommand& command, int nFirst, const CDerivedFigures& derived)
{
    command.BindFigure(nFirst, derived.startCena);
    command.BindFigure(nFirst + 1, derived.prijemCena);
    command.BindFigure(nFirst + 2, derived.koniecCena);
    command.BindFigure(nFirst + 3, derived.predaneCena);
    command.BindFigure(nFirst + 4, derived.predaneKs);
}

// The derived figures of row, set in it as they read back.
CDerivedFigures Derive(CSheetRow& row, const QString& strCurrency)
{
    const CDerivedFigures derived = DerivedFigures(row, strCurrency);
    SheetRecords::SetDerived(row, derived);
    return derived;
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
    return stocktaking;
}

std::vector<CSheetRow> CSheetStore::SheetRows(int nSheet, int nExpected)
{
    return SheetRecords::ReadSheetRows(m_set, nSheet, nExpected);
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

std::optional<CSheetRow> CSheetStore::EnterQuantities(int nRowId, const CQuantities& quantities,
                                                      const QString& strCurrency)
{
    CDaoDatabase& database = *m_set.Database();
    // The entry and the values derived from it are stored together.
    CDaoTransaction transaction(database);
    CSheetRow row;
    if (!SheetRecords::ReadRow(m_set, nRowId, row))
        return std::nullopt;
    row.nPocitadlo = quantities.bCounter ? 1 : 0;
    row.bCounter = quantities.bCounter;
    row.cenaJ = AsStored(quantities.cenaJ);
    row.startKs = AsStored(quantities.startKs);
    row.prijemKs = AsStored(quantities.prijemKs);
    row.koniecKs = AsStored(quantities.koniecKs);
    row.pokladnaKs = AsStored(quantities.pokladnaKs);
    const CDerivedFigures derived = Derive(row, strCurrency);

    CDaoCommand update(database, Schema::SqlUpdateQuantities);
    update.BindFigure(1, quantities.cenaJ);
    update.BindFigure(2, quantities.startKs);
    update.BindFigure(3, quantities.prijemKs);
    update.BindFigure(4, quantities.koniecKs);
    update.BindFigure(5, quantities.pokladnaKs);
    update.BindInt(6, row.nPocitadlo);
    BindDerived(update, 7, derived);
    update.BindInt(12, nRowId);
    update.Run();
    transaction.Commit();
    return row;
}

std::optional<CSheetRow> CSheetStore::EditGoods(int nRowId, const CGoodsValues& goods,
                                                const QString& strCurrency)
{
    CDaoDatabase& database = *m_set.Database();
    // The row and its recalculated values are stored together.
    CDaoTransaction transaction(database);
    CSheetRow row;
    if (!SheetRecords::ReadRow(m_set, nRowId, row))
        return std::nullopt;
    row.strNazov = goods.strNazov;
    row.strEan = goods.strEan;
    row.cenaJ = AsStored(goods.cenaJ);
    const CDerivedFigures derived = Derive(row, strCurrency);

    CDaoCommand update(database, Schema::SqlUpdateGoods);
    update.BindText(1, goods.strNazov);
    update.BindText(2, goods.strEan);
    update.BindFigure(3, goods.cenaJ);
    BindDerived(update, 4, derived);
    update.BindInt(9, nRowId);
    update.Run();
    transaction.Commit();
    return row;
}

int CSheetStore::LargestKey(int nSheet)
{
    int nLargest = 0; // an empty sheet: the first row gets key 1
    SheetRecords::WithFirstRecord(
        m_set, Schema::Sql(Schema::SqlSheetDesc, nSheet),
        [&nLargest](CDaoRecordset& set) { nLargest = set.GetInt(Schema::IdTovaru); });
    return nLargest;
}

int CSheetStore::RenumberKeysIfFull(int nSheet, int nAdded)
{
    const int nLargest = LargestKey(nSheet);
    if (!KeysFull(nLargest, nAdded))
        return nLargest;
    // Down in ascending order, then up in descending order: see RenumberDown and RenumberUp.
    // Each pass reads the keys first and then writes them, as the sheet stood before the pass.
    CDaoCommand setKey(*m_set.Database(), Schema::SqlSetKey);
    const auto pass = [&](const char* sql, const auto& renumber) {
        std::vector<std::pair<int, int>> keys; // Id, key
        SheetRecords::VisitRecords(m_set, Schema::Sql(sql, nSheet), [&keys](CDaoRecordset& set) {
            keys.emplace_back(set.GetInt(Schema::Id), set.GetInt(Schema::IdTovaru));
        });
        int nPosition = 0;
        for (const auto& [nId, nKey] : keys) {
            const int nNew = renumber(nKey, ++nPosition, int(keys.size()));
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
        return RenumberUp(nKey, nRows - nPosition + 1);
    });
    return LargestKey(nSheet);
}

std::vector<CSheetRow> CSheetStore::AddGoods(int nSheet, int nAfterRowId, const CGoodsValues& goods,
                                             const QString& strCurrency)
{
    CDaoDatabase& database = *m_set.Database();
    // Moving the rows and inserting the new one are stored together or not at all.
    CDaoTransaction transaction(database);
    const int nLargest = RenumberKeysIfFull(nSheet, 1);
    int nAfter = 0;
    std::optional<CSheetRow> marked;
    if (nAfterRowId == 0) {
        nAfter = nLargest;
    } else {
        marked = Row(nAfterRowId);
        if (marked)
            nAfter = marked->nIdTovaru;
        // Every row behind it at once, not one statement per row.
        CDaoCommand aside(database, Schema::SqlMoveKeysAside);
        aside.BindInt(1, nSheet);
        aside.BindInt(2, nAfter);
        aside.Run();
        CDaoCommand back(database, Schema::SqlMoveKeysBack);
        back.BindInt(1, nSheet);
        back.Run();
    }

    CDaoCommand insert(database, Schema::SqlAddGoods);
    insert.BindInt(1, nSheet);
    insert.BindInt(2, NewRowKey(nAfter));
    insert.BindText(3, goods.strNazov);
    insert.BindText(4, goods.strEan);
    insert.BindFigure(5, goods.cenaJ);
    insert.Run();

    if (marked) {
        CDaoCommand update(database, Schema::SqlUpdateDerived);
        SheetRecords::StoreDerived(update, marked->nId, DerivedFigures(*marked, strCurrency));
    }
    std::vector<CSheetRow> rows = SheetRows(nSheet);
    transaction.Commit();
    return rows;
}

void CSheetStore::AddGoodsAtEnd(int nSheet, const std::vector<CGoodsValues>& goods,
                                const QString& strCurrency)
{
    CDaoDatabase& database = *m_set.Database();
    // All the goods or none: an error midway rolls the keys and the rows back.
    CDaoTransaction transaction(database);
    int nKey = RenumberKeysIfFull(nSheet, int(goods.size()));
    CDaoCommand insert(database, Schema::SqlInsertGoods);
    CProgress::Begin(qint64(goods.size()));
    qint64 nDone = 0;
    for (const CGoodsValues& item : goods) {
        CProgress::Step(nDone++);
        // Not a counter row; the quantities not filled in, the derived figures as the
        // recalculation gives them.
        CSheetRow row;
        row.nIdSkladovka = nSheet;
        row.strNazov = item.strNazov;
        row.strEan = item.strEan;
        row.cenaJ = item.cenaJ;
        row.startKs = EMPTY_FIGURE;
        row.prijemKs = EMPTY_FIGURE;
        row.koniecKs = EMPTY_FIGURE;
        const CDerivedFigures derived = DerivedFigures(row, strCurrency);
        row.startCena = derived.startCena;
        row.prijemCena = derived.prijemCena;
        row.koniecCena = derived.koniecCena;
        row.predaneKs = derived.predaneKs;
        row.predaneCena = derived.predaneCena;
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
    transaction.Commit();
}

std::pair<CSheetStore::CountResult, CSheetRow> CSheetStore::CountScan(int nRowId, int nSheet,
                                                                      const QString& strEan,
                                                                      float fAdd,
                                                                      const QString& strCurrency)
{
    CDaoTransaction transaction(*m_set.Database());
    CSheetRow row;
    // The file decides: a row that is not the one the list shows is left alone.
    if (!SheetRecords::ReadRow(m_set, nRowId, row) || row.nIdSkladovka != nSheet ||
        row.strEan != strEan)
        return {CountResult::NotThere, row};
    if (row.bCounter)
        return {CountResult::CounterRow, row};
    // An end not filled in counts as none.
    const float koniecKs = (IsEmptyFigure(row.koniecKs) ? 0.0f : row.koniecKs) + fAdd;
    if (koniecKs < 0)
        return {CountResult::BelowNone, row};
    StoreEnd(row, koniecKs, strCurrency);
    transaction.Commit();
    return {CountResult::Counted, row};
}

std::pair<CSheetStore::CountResult, CSheetRow>
CSheetStore::UndoScan(int nRowId, int nSheet, const QString& strEan, float fAdd, float before,
                      float after, const QString& strCurrency)
{
    CDaoTransaction transaction(*m_set.Database());
    CSheetRow row;
    if (!SheetRecords::ReadRow(m_set, nRowId, row) || row.nIdSkladovka != nSheet ||
        row.strEan != strEan)
        return {CountResult::NotThere, row};
    if (row.bCounter)
        return {CountResult::CounterRow, row};
    float koniecKs = before;
    if (row.koniecKs != after) {
        koniecKs = (IsEmptyFigure(row.koniecKs) ? 0.0f : row.koniecKs) - fAdd;
        if (koniecKs < 0)
            return {CountResult::BelowNone, row};
    }
    StoreEnd(row, koniecKs, strCurrency);
    transaction.Commit();
    return {CountResult::Counted, row};
}

std::pair<CSheetStore::CountResult, CSheetRow>
CSheetStore::AssignCode(int nRowId, int nSheet, const QString& strEan, float fCount,
                        const QString& strCurrency)
{
    CDaoDatabase& database = *m_set.Database();
    CDaoTransaction transaction(database);
    CSheetRow row;
    if (!SheetRecords::ReadRow(m_set, nRowId, row) || row.nIdSkladovka != nSheet)
        return {CountResult::NotThere, row};
    if (!row.strEan.trimmed().isEmpty())
        return {CountResult::HasCode, row};
    if (row.bCounter)
        return {CountResult::CounterRow, row};
    const float koniecKs = (IsEmptyFigure(row.koniecKs) ? 0.0f : row.koniecKs) + fCount;
    if (koniecKs < 0)
        return {CountResult::BelowNone, row};
    row.strEan = strEan;
    CDaoCommand goods(database, Schema::SqlUpdateGoods);
    goods.BindText(1, row.strNazov);
    goods.BindText(2, strEan);
    goods.BindFigure(3, row.cenaJ);
    BindDerived(goods, 4, DerivedFigures(row, strCurrency));
    goods.BindInt(9, nRowId);
    goods.Run();
    StoreEnd(row, koniecKs, strCurrency);
    transaction.Commit();
    return {CountResult::Counted, row};
}

void CSheetStore::StoreEnd(CSheetRow& row, float koniecKs, const QString& strCurrency)
{
    row.koniecKs = koniecKs;
    const CDerivedFigures derived = DerivedFigures(row, strCurrency);
    row.koniecKs = IsEmptyFigure(koniecKs) ? koniecKs : AsStored(koniecKs);
    SheetRecords::SetDerived(row, derived);

    CDaoCommand update(*m_set.Database(), Schema::SqlUpdateCount);
    update.BindFigure(1, koniecKs);
    BindDerived(update, 2, derived);
    update.BindInt(7, row.nId);
    update.Run();
}

void CSheetStore::StoreTillSales(int nSheet, const std::vector<std::pair<int, float>>& sales)
{
    CDaoDatabase& database = *m_set.Database();
    // Every figure of the file or none.
    CDaoTransaction transaction(database);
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
    transaction.Commit();
}

void CSheetStore::RecalcRow(int nRowId, const QString& strCurrency)
{
    // The record is still current after reading it: edited without a second query.
    SheetRecords::WithFirstRecord(
        m_set, Schema::Sql(Schema::SqlRow, nRowId), [&strCurrency](CDaoRecordset& set) {
            SheetRecords::StoreDerived(set,
                                       DerivedFigures(SheetRecords::ReadRow(set), strCurrency));
        });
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
        const CDerivedFigures derived = DerivedFigures(row, strCurrency);
        SheetRecords::StoreDerived(update, row.nId, derived);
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
    const CStocktaking& previous = stocktakings.back();
    CNewStocktaking created;
    created.strMena = previous.strMena;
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
        Derive(row, created.strMena);
        SheetRecords::BindInsert(insert, row);
        insert.Run();
        row.nId = int(insert.LastInsertedId());
    }
    transaction.Commit();
    return created;
}

void CSheetStore::DeleteStocktaking(int nSheet)
{
    // The rows and the stocktaking go together or not at all.
    CDaoTransaction transaction(*m_set.Database());
    SheetRecords::DeleteRecords(m_set, Schema::Sql(Schema::SqlSheetUnordered, nSheet));
    SheetRecords::DeleteRecords(m_set, Schema::Sql(Schema::SqlStocktaking, nSheet));
    transaction.Commit();
}

bool CSheetStore::SetDate(int nSheet, const QDateTime& date)
{
    return SheetRecords::EditFirstRecord(
        m_set, Schema::Sql(Schema::SqlStocktaking, nSheet),
        [&date](CDaoRecordset& set) { set.SetFieldValue(Schema::Datum, date); });
}

QString CSheetStore::ShopNameToEdit()
{
    if (const std::optional<QString> name = ShopName())
        return *name;
    // An empty table gets its one record, with a placeholder the report prints.
    SheetRecords::AddRecord(m_set, Schema::Sql(Schema::SqlBar), [](CDaoRecordset& set) {
        set.SetFieldValue(Schema::Nazov, QVariant(QStringLiteral("Názov")));
    });
    return QString();
}

void CSheetStore::SetShopName(const QString& strName)
{
    SheetRecords::EditFirstRecord(
        m_set, Schema::Sql(Schema::SqlBar),
        [&strName](CDaoRecordset& set) { set.SetFieldValue(Schema::Nazov, QVariant(strName)); });
}
