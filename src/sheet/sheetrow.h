// The sheet row and its one field table: each Harok column with the member of CSheetRow it
// fills, its kind, whether it is entered, derived or carried into a new stocktaking (and how),
// and whether older files get it from the structure upgrade. The reading of a row, the packed
// rows of the model, the carry-over and every column list of the store's SQL texts are made
// from the table, so a new column is one entry here.
#pragma once

#include <cstddef>
#include <QString>

#include "sheet/figures.h"

// One Harok record as the sheet uses it.
struct CSheetRow
{
    int nId = 0;
    int nIdSkladovka = 0;
    int nIdTovaru = 0;
    // The stored Pocitadlo; only 1 makes a counter row (bCounter).
    int nPocitadlo = 0;
    bool bCounter = false;
    QString strNazov;
    QString strEan;
    float cenaJ = 0;
    float startKs = 0;
    float startCena = 0;
    float prijemKs = 0;
    float prijemCena = 0;
    float koniecKs = 0;
    float koniecCena = 0;
    float predaneKs = 0;
    float predaneCena = 0;
    // Sold by the till ("Predané podľa pokladne"): kept beside the count, carried nowhere.
    float pokladnaKs = EMPTY_FIGURE;
    // The unit the goods are counted in ("ks", "l", "kg", "fľ.", ...), and how much of it one
    // sale of the till takes (EMPTY_FIGURE: a whole unit).
    QString strJednotka;
    float porcia = EMPTY_FIGURE;
    // Where the goods are kept ("Bar", "Sklad", ...; empty: no place given), the purchase
    // price without DPH (EMPTY_FIGURE: not given, never valued at 0), and the natural loss
    // allowed on them in percent (EMPTY_FIGURE: the place's norm).
    QString strMiesto;
    float nakupnaCena = EMPTY_FIGURE;
    float norma = EMPTY_FIGURE;
};

namespace SheetRow {

// The column names of Harok (the store's Schema names them the same).
inline constexpr char Id[] = "Id";
inline constexpr char IdSkladovka[] = "IdSkladovka";
inline constexpr char IdTovaru[] = "IdTovaru";
inline constexpr char NazovTovaru[] = "NazovTovaru";
inline constexpr char ean[] = "ean";
inline constexpr char CenaJ[] = "CenaJ";
inline constexpr char Pocitadlo[] = "Pocitadlo";
inline constexpr char StartKs[] = "StartKs";
inline constexpr char StartCena[] = "StartCena";
inline constexpr char PrijemKs[] = "PrijemKs";
inline constexpr char PrijemCena[] = "PrijemCena";
inline constexpr char KoniecKs[] = "KoniecKs";
inline constexpr char KoniecCena[] = "KoniecCena";
inline constexpr char PredaneKs[] = "PredaneKs";
inline constexpr char PredaneCena[] = "PredaneCena";
// The quantity the till sold, beside the one the count gives; added to older files at opening.
inline constexpr char pokladna[] = "pokladna";
// The goods' unit and the till's portion of it; added to older files at opening.
inline constexpr char jednotka[] = "jednotka";
inline constexpr char porcia[] = "porcia";
// The place the goods are kept, their purchase price and their natural loss norm in percent;
// added to older files at opening.
inline constexpr char miesto[] = "miesto";
inline constexpr char nakupnaCena[] = "nakupnaCena";
inline constexpr char norma[] = "norma";

// What a column holds: a key or integer (int member), a text, a single-precision figure.
enum class Kind
{
    Key,
    Integer,
    Text,
    Figure
};

// Where its value comes from.
enum class Origin
{
    Record,  // the store's keys: the record's Id, its stocktaking, its place in the sheet
    Entered, // typed, imported or scanned
    Derived  // computed from the others by the recalculation (DerivedFigures)
};

// What a new stocktaking's row takes from the previous one's.
enum class Carry
{
    Nothing,  // the column's default (Null reads as 0)
    Empty,    // the marker: not filled in (an end not counted yet)
    NewSheet, // the new stocktaking's Id
    Same,     // the value as it is
    From      // the value of another column (carryFrom): the new start from the old end
};

// Whether a file made before the column existed has it.
enum class Since
{
    Always, // every file has it: a file without it is not a stocktaking file
    Added,  // the upgrade adds it with addedDefault; a read-only file cannot be shown without it
    Own     // the program's own: added by the upgrade, a read-only file shown without it
};

// Which of the store's writes of one row sets a column, beside the derived figures (flags).
enum Writes : unsigned
{
    WriteGoods = 1,      // the goods dialogs; goods are added with these columns
    WriteQuantities = 2, // the quantities dialog
    WriteCount = 4       // a counting scan
};

struct CField
{
    const char* name;
    const char* type; // as the CREATE TABLE and the upgrade declare it
    Kind kind;
    int CSheetRow::*pInt;      // Key, Integer
    QString CSheetRow::*pText; // Text
    float CSheetRow::*pFigure; // Figure
    Origin origin;
    Carry carry;
    const char* carryFrom; // Carry::From: the previous row's column
    Since since;
    const char* addedDefault; // Since::Added, Own: the value the upgrade gives older rows
    bool bJet;                // a column of the older program's Jet files
    unsigned writes;          // Writes: the writes of one row that set it

    constexpr CField WrittenBy(unsigned flags) const
    {
        CField field = *this;
        field.writes = flags;
        return field;
    }
    // Since::Own: an SQL expression over the row's older columns that the upgrade stores
    // instead of addedDefault (nullptr: addedDefault in every row).
    const char* addedFrom = nullptr;
};

// What every kind of field sets.
constexpr CField Field(const char* name, const char* type, Kind kind, Origin origin, Carry carry,
                       Since since = Since::Always)
{
    CField field{};
    field.name = name;
    field.type = type;
    field.kind = kind;
    field.origin = origin;
    field.carry = carry;
    field.since = since;
    field.bJet = since != Since::Own; // the older program's files have every column but ours
    return field;
}
constexpr CField Int(const char* name, const char* type, Kind kind, int CSheetRow::*p,
                     Origin origin, Carry carry)
{
    CField field = Field(name, type, kind, origin, carry);
    field.pInt = p;
    return field;
}
constexpr CField Text(const char* name, const char* type, QString CSheetRow::*p, Carry carry,
                      Since since = Since::Always, const char* addedDefault = nullptr)
{
    CField field = Field(name, type, Kind::Text, Origin::Entered, carry, since);
    field.pText = p;
    field.addedDefault = addedDefault;
    return field;
}
constexpr CField Figure(const char* name, float CSheetRow::*p, Origin origin,
                        Carry carry = Carry::Nothing, const char* carryFrom = nullptr)
{
    CField field = Field(name, "REAL", Kind::Figure, origin, carry);
    field.pFigure = p;
    field.carryFrom = carryFrom;
    return field;
}

// In the order of the table's columns.
inline constexpr CField Fields[] = {
    Int(Id, "INTEGER PRIMARY KEY AUTOINCREMENT", Kind::Key, &CSheetRow::nId, Origin::Record,
        Carry::Nothing),
    Int(IdSkladovka, "INTEGER", Kind::Key, &CSheetRow::nIdSkladovka, Origin::Record,
        Carry::NewSheet),
    Int(IdTovaru, "INTEGER", Kind::Key, &CSheetRow::nIdTovaru, Origin::Record, Carry::Same),
    Text(NazovTovaru, "TEXT(255)", &CSheetRow::strNazov, Carry::Same).WrittenBy(WriteGoods),
    Text(ean, "TEXT(15)", &CSheetRow::strEan, Carry::Same, Since::Added, "").WrittenBy(WriteGoods),
    Figure(CenaJ, &CSheetRow::cenaJ, Origin::Entered, Carry::Same)
        .WrittenBy(WriteGoods | WriteQuantities),
    Int(Pocitadlo, "INTEGER", Kind::Integer, &CSheetRow::nPocitadlo, Origin::Entered, Carry::Same)
        .WrittenBy(WriteQuantities),
    Figure(StartKs, &CSheetRow::startKs, Origin::Entered, Carry::From, KoniecKs)
        .WrittenBy(WriteQuantities),
    Figure(StartCena, &CSheetRow::startCena, Origin::Derived, Carry::From, KoniecCena),
    Figure(PrijemKs, &CSheetRow::prijemKs, Origin::Entered).WrittenBy(WriteQuantities),
    Figure(PrijemCena, &CSheetRow::prijemCena, Origin::Derived),
    Figure(KoniecKs, &CSheetRow::koniecKs, Origin::Entered, Carry::Empty)
        .WrittenBy(WriteQuantities | WriteCount),
    Figure(KoniecCena, &CSheetRow::koniecCena, Origin::Derived),
    Figure(PredaneKs, &CSheetRow::predaneKs, Origin::Derived),
    Figure(PredaneCena, &CSheetRow::predaneCena, Origin::Derived),
    // Not filled in until the till's figure is entered: rows stored without it get the marker.
    {pokladna, "REAL DEFAULT 0.001", Kind::Figure, nullptr, nullptr, &CSheetRow::pokladnaKs,
     Origin::Entered, Carry::Nothing, nullptr, Since::Own, "0.001", false, WriteQuantities},
    // Older files counted pieces, or litres on a meter: the unit their heading named.
    {jednotka, "TEXT(10)", Kind::Text, nullptr, &CSheetRow::strJednotka, nullptr,
     Origin::Entered, Carry::Same, nullptr, Since::Own, "ks", false, WriteGoods,
     "CASE WHEN Pocitadlo=1 THEN 'l' ELSE 'ks' END"},
    // Not filled in: a till's sale is one whole unit.
    {porcia, "REAL DEFAULT 0.001", Kind::Figure, nullptr, nullptr, &CSheetRow::porcia,
     Origin::Entered, Carry::Same, nullptr, Since::Own, "0.001", false, WriteGoods},
    // No place: the goods stand under no place's heading.
    {miesto, "TEXT(50)", Kind::Text, nullptr, &CSheetRow::strMiesto, nullptr, Origin::Entered,
     Carry::Same, nullptr, Since::Own, "", false, WriteGoods},
    // Not filled in until the user gives them: a row without a purchase price is never valued.
    {nakupnaCena, "REAL DEFAULT 0.001", Kind::Figure, nullptr, nullptr, &CSheetRow::nakupnaCena,
     Origin::Entered, Carry::Same, nullptr, Since::Own, "0.001", false, WriteGoods},
    {norma, "REAL DEFAULT 0.001", Kind::Figure, nullptr, nullptr, &CSheetRow::norma,
     Origin::Entered, Carry::Same, nullptr, Since::Own, "0.001", false, WriteGoods},
};
inline constexpr int FieldCount = int(sizeof Fields / sizeof Fields[0]);

// How many fields hold an int, a text or a figure.
constexpr int CountOf(bool bInt, bool bText)
{
    int n = 0;
    for (const CField& field : Fields)
        n += bInt    ? field.pInt != nullptr
             : bText ? field.pText != nullptr
                     : field.pFigure != nullptr;
    return n;
}
inline constexpr int IntCount = CountOf(true, false);
inline constexpr int TextCount = CountOf(false, true);
inline constexpr int FigureCount = CountOf(false, false);

// The position of a text among the text fields, by its member.
constexpr int TextIndex(QString CSheetRow::*p)
{
    int n = 0;
    for (const CField& field : Fields) {
        if (field.pText == p)
            return n;
        n += field.pText != nullptr;
    }
    return -1;
}

// The position of a figure among the figure fields, by its member.
constexpr int FigureIndex(float CSheetRow::*p)
{
    int n = 0;
    for (const CField& field : Fields) {
        if (field.pFigure == p)
            return n;
        n += field.pFigure != nullptr;
    }
    return -1;
}

// The field of a column, or nullptr.
const CField* FieldOf(const char* name);

// Sets the value of field to in row to that of field from in source (of the same kind).
void CopyValue(const CField& to, CSheetRow& row, const CField& from, const CSheetRow& source);

// Whether the stored Pocitadlo makes a counter row.
inline bool IsCounter(int nPocitadlo)
{
    return nPocitadlo == 1;
}

} // namespace SheetRow
