/*
 * Carries sheet rows and stocktaking records between the record store and the program's structs.
 * The table SheetRow::Fields drives the row code: reading, inserting and updating walk it in the
 * same order and reach the value through the field's member pointer, so the parameter numbers
 * depend on that order. ReadSheetInto is the quick way to read a whole sheet and falls back on the
 * getters that ReadRow uses. After derived figures are stored, SetDerived brings the row in memory
 * to what the file gives back, without another read.
 */
#include "store/sheetrecords.h"

#include <cmath>
#include <QUtf8StringView>
#include <sqlite3.h>

#include "store/daocommand.h"

namespace SheetRecords {

long DeleteRecords(CDaoRecordset& set, const QString& strSql)
{
    // The count is of the records visited. VisitRecords calls MoveNext right after the Delete, so
    // the walk goes on from a deleted record.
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
        // A field with neither pInt nor pText is taken to be a figure, so a further kind of field
        // needs a branch here, in BindValue and in ReadSheetInto.
        if (field.pInt)
            row.*field.pInt = set.GetInt(field.name);
        else if (field.pText)
            row.*field.pText = set.GetText(field.name);
        else
            row.*field.pFigure = set.GetFloat(field.name);
    }
    // bCounter is not read from a column but follows from nPocitadlo, so code that changes one in
    // memory must set the other too.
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
        // nIndex moves only for an inserted field, so the parameters run from 1 without gaps: if
        // the first and third fields are inserted, they get 1 and 2.
        if (Schema::IsInserted(field))
            BindValue(insert, ++nIndex, field, row);
    }
}

bool ReadRow(CDaoRecordset& set, int nRowId, CSheetRow& row)
{
    return WithFirstRecord(set, Schema::Sql(Schema::SqlRow, nRowId),
                           [&row](CDaoRecordset& s) { row = ReadRow(s); });
}

namespace {

// Whether a text of the file reads as a QString of the same UTF-8 bytes: valid UTF-8, and no
// byte-order mark at its start (QString::fromUtf8 drops it).
bool TakenAsIs(std::string_view text)
{
    return !(text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) &&
           QUtf8StringView(text.data(), qsizetype(text.size())).isValidUtf8();
}

} // namespace

void ReadSheetInto(CDaoRecordset& set, int nSheet, CSheetRows& rows)
{
    constexpr int nFields = SheetRow::FieldCount;
    int columns[nFields] = {};
    bool textColumn[nFields] = {};
    // The columns can be looked up only while the set is open, which VisitRecords sees to, so the
    // first record does it for the whole walk; an empty sheet never gets there.
    bool bResolved = false;
    // A column of the program's own that a read-only older file lacks keeps the row's value.
    const CSheetRow blank;
    // For text columns the file lacks, the views in texts point into these arrays, so they have to
    // outlive the walk.
    QByteArray blankTexts[SheetRow::TextCount];
    VisitRecords(set, Schema::Sql(Schema::SqlSheet, nSheet), [&](CDaoRecordset& s) {
        if (!bResolved) {
            for (int k = 0; k < nFields; ++k) {
                columns[k] = s.FieldIndex(SheetRow::Fields[k].name);
                if (columns[k] >= 0) {
                    CDaoFieldInfo info;
                    s.GetFieldInfo(columns[k], info);
                    textColumn[k] = info.m_nType == CDaoRecordset::Text;
                }
            }
            int nText = 0;
            for (const SheetRow::CField& field : SheetRow::Fields) {
                if (field.pText)
                    blankTexts[nText++] = (blank.*field.pText).toUtf8();
            }
            bResolved = true;
        }
        // Without a statement to read from directly, the row goes through ReadRow and its getters.
        sqlite3_stmt* const stmt = s.CurrentStatement();
        if (!stmt) {
            rows.Append(ReadRow(s));
            return;
        }
        CSheetRow row;
        // Views of columns read below point into SQLite's own memory, which holds until the
        // statement steps on, so AppendUtf8 has to run before the walk moves.
        std::string_view texts[SheetRow::TextCount];
        bool bRaw = true;
        int nText = 0;
        for (int k = 0; k < nFields; ++k) {
            const SheetRow::CField& field = SheetRow::Fields[k];
            const int i = columns[k];
            if (i < 0) {
                // A column every file has: the read by name says which one is missing.
                if (field.since != SheetRow::Since::Own) {
                    rows.Append(ReadRow(s));
                    return;
                }
                if (field.pText) {
                    texts[nText] = std::string_view(blankTexts[nText].constData(),
                                                    size_t(blankTexts[nText].size()));
                    // A missing text column still uses up its place; otherwise the texts after it
                    // would shift by one.
                    ++nText;
                }
                continue;
            }
            // A number in a column of text is converted as the getters convert it.
            if (field.pInt) {
                row.*field.pInt =
                    textColumn[k] ? s.GetIntAt(i) : qint32(sqlite3_column_int64(stmt, i));
            } else if (field.pFigure) {
                row.*field.pFigure =
                    textColumn[k] ? s.GetFloatAt(i) : float(sqlite3_column_double(stmt, i));
            } else {
                std::string_view& text = texts[nText++];
                if (bRaw && textColumn[k]) {
                    // The text is asked for before its length, so that the length is that of the
                    // UTF-8 form. A Null gives no pointer and becomes an empty view.
                    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
                    text = p ? std::string_view(p, size_t(sqlite3_column_bytes(stmt, i)))
                             : std::string_view();
                    bRaw = TakenAsIs(text);
                } else {
                    // One text that cannot be taken as bytes sends the row's texts to the getters,
                    // so the later ones are not fetched here, though nText still counts them.
                    bRaw = false;
                }
            }
        }
        row.bCounter = SheetRow::IsCounter(row.nPocitadlo);
        if (bRaw) {
            rows.AppendUtf8(row, texts);
            return;
        }
        // A text that reads otherwise than its bytes: the row's texts are read as ReadRow
        // reads them.
        for (int k = 0; k < nFields; ++k) {
            const SheetRow::CField& field = SheetRow::Fields[k];
            if (field.pText && columns[k] >= 0)
                row.*field.pText = s.GetTextAt(columns[k]);
        }
        rows.Append(row);
    });
}

std::vector<CSheetRow> ReadSheetRows(CDaoRecordset& set, int nSheet, int nExpected)
{
    std::vector<CSheetRow> rows;
    // A negative nExpected would turn into a huge size_t, so it counts as 0.
    rows.reserve(size_t(qMax(0, nExpected)));
    VisitSheetRows(set, nSheet, [&rows](CSheetRow&& row) { rows.push_back(std::move(row)); });
    return rows;
}

float AsStored(float value)
{
    // -0 compares equal to 0, so both come out as +0; a NaN equals nothing and needs its own test.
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
    // The Id comes last: with 3 columns written and 4 derived figures it is parameter 8. A field
    // that belongs to several of the writes is still bound once.
    update.BindInt(++nIndex, entered.nId);
}

void StoreDerived(CDaoCommand& update, const CSheetRow& derived)
{
    // With writes 0 the first loop of BindUpdate binds nothing, so derived is passed as entered
    // for its Id alone.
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
        // uzavreta stands for the whole group: a file that has it is read as having the other
        // columns too.
        record.info.zaciatok = set.GetDateTime(Schema::zaciatok);
        record.info.koniec = set.GetDateTime(Schema::koniec);
        record.info.strZodpovedny = set.GetText(Schema::zodpovedny);
        record.info.pocitali = SplitCounters(set.GetText(Schema::pocitali));
        record.info.strPoznamka = set.GetText(Schema::poznamka);
        // IsClosed goes by a valid time, so a text that is not one is replaced by the first day of
        // year 1; an empty or blank text leaves the stocktaking open.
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
