#include "store/sheetrecords.h"

#include <cmath>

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

void BindValue(CDaoCommand& command, int nIndex, const SheetRow::CField& field,
               const CSheetRow& row)
{
    if (field.pInt)
        command.BindInt(nIndex, row.*field.pInt);
    else if (field.pText)
        command.BindText(nIndex, row.*field.pText);
    else
        command.BindFigure(nIndex, row.*field.pFigure);
}

void BindInsert(CDaoCommand& insert, const CSheetRow& row)
{
    int nIndex = 0;
    for (const SheetRow::CField& field : SheetRow::Fields) {
        if (Schema::IsInserted(field))
            BindValue(insert, ++nIndex, field, row);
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

float AsStored(float value)
{
    return std::isnan(value) || value == 0 ? 0.0f : value;
}

void BindUpdate(CDaoCommand& update, unsigned writes, const CSheetRow& entered,
                const CSheetRow& derived)
{
    int nIndex = 0;
    for (const SheetRow::CField& field : SheetRow::Fields) {
        if (field.writes & writes)
            BindValue(update, ++nIndex, field, entered);
    }
    for (const SheetRow::CField& field : SheetRow::Fields) {
        if (field.origin == SheetRow::Origin::Derived)
            update.BindFigure(++nIndex, derived.*field.pFigure);
    }
    update.BindInt(++nIndex, entered.nId);
}

void StoreDerived(CDaoCommand& update, const CSheetRow& derived)
{
    BindUpdate(update, 0, derived, derived);
    update.Run();
}

void SetDerived(CSheetRow& row, const CSheetRow& derived)
{
    for (const SheetRow::CField& field : SheetRow::Fields) {
        if (field.origin == SheetRow::Origin::Derived)
            row.*field.pFigure = AsStored(derived.*field.pFigure);
    }
}

CStocktakingRecord ReadStocktaking(CDaoRecordset& set)
{
    CStocktakingRecord record;
    record.nId = set.GetInt(Schema::Id);
    record.date = set.GetDateTime(Schema::Datum);
    record.strMena = set.GetText(Schema::mena);
    // The program's own columns, which a read-only older file goes without.
    if (set.HasField(Schema::uzavreta)) {
        record.info.zaciatok = set.GetDateTime(Schema::zaciatok);
        record.info.koniec = set.GetDateTime(Schema::koniec);
        record.info.strZodpovedny = set.GetText(Schema::zodpovedny);
        record.info.pocitali = SplitCounters(set.GetText(Schema::pocitali));
        record.info.strPoznamka = set.GetText(Schema::poznamka);
        record.uzavreta = set.GetDateTime(Schema::uzavreta);
        // A closing time that does not read as one still closes the stocktaking.
        if (!record.uzavreta.isValid() && !set.GetText(Schema::uzavreta).trimmed().isEmpty())
            record.uzavreta = QDateTime(QDate(1, 1, 1), QTime(0, 0));
    }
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
