/*
 * Builds the SQL texts and column lists that depend on the row's field table, so that names, types
 * and parameter numbers all come from SheetRow::Fields. A predicate picks the columns, and the
 * same one must go to Columns and Count, or names and parameters would not match. Parameters
 * follow the order of Fields, so reordering it renumbers them for the code that binds values. Each
 * result is a local static made on the first call, which keeps the returned pointers valid
 * afterwards.
 */
#include "store/schema.h"

#include <array>
#include <QByteArray>

namespace Schema {

namespace {

using SheetRow::CField;

// Column names joined by ", ".
template <class Pick> QByteArray Columns(Pick pick)
{
    QByteArray text;
    for (const CField& field : SheetRow::Fields) {
        if (!pick(field))
            continue;
        if (!text.isEmpty())
            text += ", ";
        text += field.name;
    }
    return text;
}

// "?1, ?2, …" for nCount parameters from nFirst on.
QByteArray Parameters(int nFirst, int nCount)
{
    // Parameters(3, 2) gives "?3, ?4"; a count of 0 gives an empty text.
    QByteArray text;
    for (int i = 0; i < nCount; ++i) {
        if (i)
            text += ", ";
        text += '?' + QByteArray::number(nFirst + i);
    }
    return text;
}

// Adds up the results of pick, so pick has to return a bool.
template <class Pick> int Count(Pick pick)
{
    int n = 0;
    for (const CField& field : SheetRow::Fields)
        n += pick(field);
    return n;
}

bool Imported(const CField& field)
{
    return field.bJet;
}

} // namespace

// The default is found by the literal " DEFAULT " in the declared type, capitals and both spaces
// included: "REAL DEFAULT 0" is left out unless the field is carried, plain "REAL" goes in.
bool IsInserted(const SheetRow::CField& field)
{
    // The record's Id is the store's to give; a column with a default of its own keeps it,
    // unless a new stocktaking carries its value over (a portion, a purchase price).
    return field.pInt != &CSheetRow::nId && (!QByteArray(field.type).contains(" DEFAULT ") ||
                                             field.carry != SheetRow::Carry::Nothing);
}

const char* MakeInsertGoods()
{
    static const QByteArray text = "INSERT INTO Harok (" + Columns(IsInserted) + ") VALUES (" +
                                   Parameters(1, Count(IsInserted)) + ')';
    return text.constData();
}

const char* MakeCreateHarok()
{
    // Only name and type are written, so a key constraint or a default has to be part of
    // field.type.
    static const QByteArray text = [] {
        QByteArray columns;
        for (const CField& field : SheetRow::Fields) {
            if (!columns.isEmpty())
                columns += ", ";
            columns += QByteArray(field.name) + ' ' + field.type;
        }
        return "CREATE TABLE Harok (" + columns + ')';
    }();
    return text.constData();
}

const char* MakeImportRow()
{
    // Columns not imported take their declared default, or NULL without one.
    static const QByteArray text = "INSERT INTO Harok (" + Columns(Imported) + ") VALUES (" +
                                   Parameters(1, Count(Imported)) + ')';
    return text.constData();
}

const char* MakeAddGoods()
{
    // The bool matters: Count would add a flag's own value, such as 4, instead of 1.
    const auto goods = [](const CField& field) { return bool(field.writes & SheetRow::WriteGoods); };
    // The two keys are written by hand as ?1 and ?2, so the goods columns start at ?3 and must not
    // include either key.
    static const QByteArray text = "INSERT INTO Harok (" + QByteArray(IdSkladovka) + ", " +
                                   IdTovaru + ", " + Columns(goods) + ") VALUES (?1, ?2, " +
                                   Parameters(3, Count(goods)) + ')';
    return text.constData();
}

// The mask itself is the index, 0 to 7 for three flags; at() throws on anything larger, so a
// fourth flag needs nCombinations doubled.
const char* SqlUpdate(unsigned writes)
{
    // Every combination of the writes, made at once.
    constexpr unsigned nCombinations = 8;
    static const std::array<QByteArray, nCombinations> texts = [] {
        std::array<QByteArray, nCombinations> made;
        for (unsigned nWrites = 0; nWrites < nCombinations; ++nWrites) {
            QByteArray set;
            int nIndex = 0;
            // Numbering runs on through both loops and ends with the Id: two written and three
            // derived columns take ?1 to ?5, and the Id is ?6.
            const auto add = [&](const CField& field) {
                if (!set.isEmpty())
                    set += ", ";
                set += field.name + QByteArray("=?") + QByteArray::number(++nIndex);
            };
            for (const CField& field : SheetRow::Fields) {
                if (field.writes & nWrites)
                    add(field);
            }
            for (const CField& field : SheetRow::Fields) {
                if (field.origin == SheetRow::Origin::Derived)
                    add(field);
            }
            made[nWrites] = "UPDATE Harok SET " + set + " WHERE Id=?" + QByteArray::number(++nIndex);
        }
        return made;
    }();
    return texts.at(writes).constData();
}

const char* MakeUpdateDerived()
{
    // With no write chosen, only the derived columns are set, numbered from ?1.
    return SqlUpdate(0);
}

const std::vector<CAddedColumn>& AddedColumns()
{
    static const std::vector<CAddedColumn> columns = [] {
        // The entries keep bare pointers, so names and defaults must be constants or belong to the
        // field table. Skladovka's entries leave valueFrom null and so get their default text.
        std::vector<CAddedColumn> added{{Skladovka, mena, menaType, menaDefault, true}};
        for (const char* column : {zaciatok, koniec, zodpovedny, pocitali, poznamka, uzavreta})
            added.push_back({Skladovka, column, infoType, infoDefault, false});
        for (const CField& field : SheetRow::Fields) {
            if (field.since != SheetRow::Since::Always)
                added.push_back({Harok, field.name, field.type, field.addedDefault,
                                 field.since == SheetRow::Since::Added, field.addedFrom});
        }
        return added;
    }();
    return columns;
}

// The complement of AddedColumns for Harok: a field is in exactly one of the two lists, by its
// since.
const std::vector<const char*>& OriginalHarokColumns()
{
    static const std::vector<const char*> columns = [] {
        std::vector<const char*> original;
        for (const CField& field : SheetRow::Fields) {
            if (field.since == SheetRow::Since::Always)
                original.push_back(field.name);
        }
        return original;
    }();
    return columns;
}

} // namespace Schema
