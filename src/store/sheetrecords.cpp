#include "store/sheetrecords.h"

#include <cmath>
#include <QVariant>

#include "store/daocommand.h"

namespace SheetRecords {

long DeleteRecords(CDaoRecordset& set, const QString& strSql)
{
    return VisitRecords(set, strSql, [](CDaoRecordset& s) { s.Delete(); });
}

CSheetRow ReadRow(CDaoRecordset& set)
{
    // In the order of the table's columns: each lookup starts after the last one.
    CSheetRow row;
    for (const SheetRow::CField& field : SheetRow::Fields) {
        // A read-only file of an older structure cannot get the program's own columns: they
        // keep the row's value, not filled in.
        if (field.since == SheetRow::Since::Own && !set.HasField(field.name))
            continue;
        if (field.pInt)
            row.*field.pInt = set.GetInt(field.name);
        else if (field.pText)
            row.*field.pText = set.GetText(field.name);
        else
            row.*field.pFigure = set.GetFloat(field.name);
    }
    row.bCounter = SheetRow::IsCounter(row.nPocitadlo);
    return row;
}

void BindInsert(CDaoCommand& insert, const CSheetRow& row)
{
    int nIndex = 0;
    for (const SheetRow::CField& field : SheetRow::Fields) {
        if (!Schema::IsInserted(field))
            continue;
        ++nIndex;
        if (field.pInt)
            insert.BindInt(nIndex, row.*field.pInt);
        else if (field.pText)
            insert.BindText(nIndex, row.*field.pText);
        else
            insert.BindFigure(nIndex, row.*field.pFigure);
    }
}

bool ReadRow(CDaoRecordset& set, int nRowId, CSheetRow& row)
{
    return WithFirstRecord(set, Schema::Sql(Schema::SqlRow, nRowId),
                           [&row](CDaoRecordset& s) { row = ReadRow(s); });
}

std::vector<CSheetRow> ReadSheetRows(CDaoRecordset& set, int nSheet, int nExpected)
{
    std::vector<CSheetRow> rows;
    rows.reserve(size_t(qMax(0, nExpected)));
    VisitSheetRows(set, nSheet, [&rows](CSheetRow&& row) { rows.push_back(std::move(row)); });
    return rows;
}

void StoreDerived(CDaoRecordset& set, const CDerivedFigures& derived)
{
    EditCurrent(set, [&derived](CDaoRecordset& s) {
        s.SetFieldValue(Schema::StartCena, QVariant::fromValue(derived.startCena));
        s.SetFieldValue(Schema::PrijemCena, QVariant::fromValue(derived.prijemCena));
        s.SetFieldValue(Schema::KoniecCena, QVariant::fromValue(derived.koniecCena));
        s.SetFieldValue(Schema::PredaneCena, QVariant::fromValue(derived.predaneCena));
        s.SetFieldValue(Schema::PredaneKs, QVariant::fromValue(derived.predaneKs));
    });
}

void StoreDerived(CDaoCommand& update, int nRowId, const CDerivedFigures& derived)
{
    update.BindFigure(1, derived.startCena);
    update.BindFigure(2, derived.prijemCena);
    update.BindFigure(3, derived.koniecCena);
    update.BindFigure(4, derived.predaneCena);
    update.BindFigure(5, derived.predaneKs);
    update.BindInt(6, nRowId);
    update.Run();
}

void SetDerived(CSheetRow& row, const CDerivedFigures& derived)
{
    // A NaN is stored as Null, and -0 as the integer 0: both read back as 0.
    const auto stored = [](float value) { return std::isnan(value) || value == 0 ? 0.0f : value; };
    row.startCena = stored(derived.startCena);
    row.prijemCena = stored(derived.prijemCena);
    row.koniecCena = stored(derived.koniecCena);
    row.predaneCena = stored(derived.predaneCena);
    row.predaneKs = stored(derived.predaneKs);
}

CStocktakingRecord ReadStocktaking(CDaoRecordset& set)
{
    CStocktakingRecord record;
    record.nId = set.GetInt(Schema::Id);
    record.date = set.GetDateTime(Schema::Datum);
    record.strMena = set.GetText(Schema::mena);
    return record;
}

bool ReadStocktaking(CDaoRecordset& set, int nId, CStocktakingRecord& record)
{
    return WithFirstRecord(set, Schema::Sql(Schema::SqlStocktaking, nId),
                           [&record](CDaoRecordset& s) { record = ReadStocktaking(s); });
}

std::vector<CStocktakingRecord> ReadStocktakings(CDaoRecordset& set)
{
    std::vector<CStocktakingRecord> records;
    VisitRecords(set, Schema::Sql(Schema::SqlStocktakingsById),
                 [&records](CDaoRecordset& s) { records.push_back(ReadStocktaking(s)); });
    return records;
}

bool ReadShopName(CDaoRecordset& set, QString& strName)
{
    return WithFirstRecord(set, Schema::Sql(Schema::SqlBar),
                           [&strName](CDaoRecordset& s) { strName = s.GetText(Schema::Nazov); });
}

} // namespace SheetRecords
