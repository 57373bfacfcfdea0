// Reading and writing the sheet through the record set the view borrows from the document.
// Each helper opens the set on its query, works on its records and closes it again, so the
// open / count / move idiom is written here once. The SQL texts are those of store/schema.h.
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <utility>
#include <vector>

#include "sheet/inventorydata.h"
#include "sheet/sheetrows.h"
#include "sheet/sheetrules.h"
#include "store/daorecordset.h"
#include "store/schema.h"

class CDaoCommand;

namespace SheetRecords {

// Closes the set when the helper ends, also by an error of the record store.
class CClosing
{
public:
    explicit CClosing(CDaoRecordset& set) : m_set(set) {}
    ~CClosing() { m_set.Close(); }
    CClosing(const CClosing&) = delete;
    CClosing& operator=(const CClosing&) = delete;

private:
    CDaoRecordset& m_set;
};

// Calls fn(set) on each record of strSql in its order, the set standing on that record;
// returns how many there were.
template <class Fn> long VisitRecords(CDaoRecordset& set, const QString& strSql, Fn fn)
{
    set.Close();
    const CClosing closing(set);
    set.Open(dbOpenDynaset, strSql);
    long nCount = 0;
    if (set.GetRecordCount() != 0) {
        for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
            fn(set);
            ++nCount;
        }
    }
    return nCount;
}

// Calls fn(set) on the first record of strSql, whose values are bound as parameters in order;
// false when the query returns none.
template <class Fn>
bool WithFirstRecord(CDaoRecordset& set, const QString& strSql, const QVariantList& params, Fn fn)
{
    set.Close();
    const CClosing closing(set);
    set.OpenWithParams(strSql, params);
    if (set.GetRecordCount() == 0)
        return false;
    set.MoveFirst();
    fn(set);
    return true;
}

// The same for a query without parameters (no parameters opens it as Open does).
template <class Fn> bool WithFirstRecord(CDaoRecordset& set, const QString& strSql, Fn fn)
{
    return WithFirstRecord(set, strSql, QVariantList(), std::move(fn));
}

// Edits the current record: fn(set) sets its fields, then it is stored.
template <class Fn> void EditCurrent(CDaoRecordset& set, Fn fn)
{
    set.Edit();
    fn(set);
    set.Update();
}

// Edits the first record of strSql; false when there is none.
template <class Fn> bool EditFirstRecord(CDaoRecordset& set, const QString& strSql, Fn fn)
{
    return WithFirstRecord(set, strSql, [&fn](CDaoRecordset& s) { EditCurrent(s, fn); });
}

// Adds a record to the table of strSql with the fields fn(set) sets; returns its Id.
template <class Fn> qint64 AddRecord(CDaoRecordset& set, const QString& strSql, Fn fn)
{
    set.Close();
    const CClosing closing(set);
    set.Open(dbOpenDynaset, strSql);
    set.AddNew();
    fn(set);
    set.Update();
    return set.LastInsertedId();
}

// Deletes each record of strSql; returns how many.
long DeleteRecords(CDaoRecordset& set, const QString& strSql);

// The sheet row of the current record.
CSheetRow ReadRow(CDaoRecordset& set);
// Binds the value of field in row to parameter nIndex of command.
void BindValue(CDaoCommand& command, int nIndex, const SheetRow::CField& field,
               const CSheetRow& row);
// Binds the values of row to the parameters of Schema::SqlInsertGoods (its Id is not bound).
void BindInsert(CDaoCommand& insert, const CSheetRow& row);
// The row with this Id; false when there is none.
bool ReadRow(CDaoRecordset& set, int nRowId, CSheetRow& row);
// Edits the row with this Id: fn(set) sets its fields. False when there is none.
template <class Fn> bool EditRow(CDaoRecordset& set, int nRowId, Fn fn)
{
    return EditFirstRecord(set, Schema::Sql(Schema::SqlRow, nRowId), fn);
}
// Calls fn(row) on each row of sheet nSheet in key order; returns how many.
template <class Fn> long VisitSheetRows(CDaoRecordset& set, int nSheet, Fn fn)
{
    return VisitRecords(set, Schema::Sql(Schema::SqlSheet, nSheet),
                        [&fn](CDaoRecordset& s) { fn(ReadRow(s)); });
}
// Every row of sheet nSheet in key order added to rows, as VisitSheetRows and Append would:
// each column looked up once, and the texts taken over as the file holds them where they are
// valid UTF-8 (else as ReadRow reads them).
void ReadSheetInto(CDaoRecordset& set, int nSheet, CSheetRows& rows);
// Every row of sheet nSheet in key order; room is made for nExpected rows at once.
std::vector<CSheetRow> ReadSheetRows(CDaoRecordset& set, int nSheet, int nExpected = 0);
// A figure as the record store gives it back: a NaN is stored as Null and -0 as the integer 0,
// both read back as 0.
float AsStored(float value);
// Binds the parameters of an update of one row made by Schema::SqlUpdate(writes): the columns
// those writes set, from entered, then the derived figures, from derived, then the Id of
// entered.
void BindUpdate(CDaoCommand& update, unsigned writes, const CSheetRow& entered,
                const CSheetRow& derived);
// Stores the derived figures of a row by its Id (Schema::SqlUpdateDerived, one prepared
// statement that serves a whole sheet).
void StoreDerived(CDaoCommand& update, const CSheetRow& derived);
// The row as it reads back after StoreDerived: its derived figures replaced by those of derived
// as the record store returns them.
void SetDerived(CSheetRow& row, const CSheetRow& derived);

// A Skladovka record: one stocktaking of the series.
struct CStocktakingRecord
{
    int nId = 0;
    QDateTime date; // invalid when Null or unreadable
    QString strMena;
    // Its own data, and when it was closed (invalid: open). A read-only older file has none.
    CStocktakingInfo info;
    QDateTime uzavreta;
    bool IsClosed() const { return uzavreta.isValid(); }
};
CStocktakingRecord ReadStocktaking(CDaoRecordset& set);
// The stocktaking with this Id; false when there is none.
bool ReadStocktaking(CDaoRecordset& set, int nId, CStocktakingRecord& record);
// Every stocktaking in the order of their Id.
std::vector<CStocktakingRecord> ReadStocktakings(CDaoRecordset& set);
// The shop's name (the first Bar record); false when there is none.
bool ReadShopName(CDaoRecordset& set, QString& strName);

} // namespace SheetRecords
