// Table and column names and every SQL text the program issues. The other layers use these
// constants, never their own copies. "%d" stands for a 32-bit integer, "%s" for a name from
// the fixed list of the structure upgrade; no text typed by the user is ever placed in them.
#pragma once

#include <QString>
#include <vector>

#include "sheet/sheetrow.h"

namespace Schema {

// Tables
inline constexpr char Skladovka[] = "Skladovka";
inline constexpr char Harok[] = "Harok";
inline constexpr char Bar[] = "Bar";
// The till's names the user gave goods to, remembered for the next import of the till's sales.
inline constexpr char PokladnaTovar[] = "PokladnaTovar";
// Suppliers' item codes given to goods, the invoices read in, and the file's own settings.
inline constexpr char DodavatelKod[] = "DodavatelKod";
inline constexpr char Faktura[] = "Faktura";
inline constexpr char Nastavenie[] = "Nastavenie";
// The counts phones send, one record each: a row's counted end is the sum of its records.
inline constexpr char Pocet[] = "Pocet";
// The file's places with their natural loss norm, the shop's identity beside its name in Bar
// (one record), the history of closings and reopenings, and the digest of the count list
// written at each closing.
inline constexpr char Miesto[] = "Miesto";
inline constexpr char Obchod[] = "Obchod";
inline constexpr char Historia[] = "Historia";
inline constexpr char Uzavretie[] = "Uzavretie";

// Columns of every table
inline constexpr char Id[] = "Id";

// Skladovka
inline constexpr char Datum[] = "Datum";
inline constexpr char mena[] = "mena";
// The stocktaking's own data: when the count started and ended, who is materially responsible,
// who counted (one name a line), notes, and when it was closed (empty: open). The times are
// texts as Datum holds them.
inline constexpr char zaciatok[] = "zaciatok";
inline constexpr char koniec[] = "koniec";
inline constexpr char zodpovedny[] = "zodpovedny";
inline constexpr char pocitali[] = "pocitali";
inline constexpr char poznamka[] = "poznamka";
inline constexpr char uzavreta[] = "uzavreta";

// Harok: the names of the row's field table (SheetRow::CenaJ, ...), as Schema::CenaJ too.
using namespace SheetRow;

// Bar
inline constexpr char Nazov[] = "Nazov";

// PokladnaTovar: the till's name of a line (Polozka), the goods it is (by EAN code, or by name
// when it has none) and how much of their unit one sale takes (porcia).
inline constexpr char Polozka[] = "Polozka";

// DodavatelKod: the supplier (VAT or company number), its code of the goods (Kod), the goods by
// EAN code or by name, and the goods' units in one invoiced unit (balenie).
inline constexpr char Dodavatel[] = "Dodavatel";
inline constexpr char Kod[] = "Kod";
inline constexpr char balenie[] = "balenie";
// Faktura: an invoice read in: its supplier, number (Cislo), date of issue, SHA-256 of the file,
// when it was read (Nacitana), into which stocktaking, and whether it was a credit note.
inline constexpr char Cislo[] = "Cislo";
inline constexpr char sha256[] = "sha256";
inline constexpr char Nacitana[] = "Nacitana";
inline constexpr char Dobropis[] = "Dobropis";
// Nastavenie: a setting (Kluc) and its value (Hodnota); "nakupnaCenaMetoda": how a receipt
// changes the purchase price.
inline constexpr char Kluc[] = "Kluc";
inline constexpr char Hodnota[] = "Hodnota";
inline constexpr char PriceMethodKey[] = "nakupnaCenaMetoda";
// Pocet: the stocktaking and its row (Harok's Id) counted, who counted (Pocitajuci) on which
// phone's session (Relacia), where (miesto), how much (Mnozstvo), when (Cas, as Datum) and the
// id the phone's page gave the count (IdPocitania), by which a count sent again is known.
inline constexpr char IdHarok[] = "IdHarok";
inline constexpr char Pocitajuci[] = "Pocitajuci";
inline constexpr char Relacia[] = "Relacia";
inline constexpr char PocetMiesto[] = "miesto";
inline constexpr char Mnozstvo[] = "Mnozstvo";
inline constexpr char Cas[] = "Cas";
inline constexpr char IdPocitania[] = "IdPocitania";
// Miesto: Nazov as Bar's, norma as Harok's.
// Obchod
inline constexpr char ICO[] = "ICO";
inline constexpr char DIC[] = "DIC";
inline constexpr char ICDPH[] = "ICDPH";
inline constexpr char Sidlo[] = "Sidlo";
inline constexpr char PlatitelDPH[] = "PlatitelDPH";
// Historia: what happened to stocktaking IdSkladovka on Datum, and why.
inline constexpr char Udalost[] = "Udalost";
inline constexpr char Dovod[] = "Dovod";
// Its events as stored (keys, not texts shown).
inline constexpr char UdalostUzavretie[] = "uzavretie";
inline constexpr char UdalostOtvorenie[] = "otvorenie";
// Uzavretie: the SHA-256 (hex) of the count list written at a closing (as sha256 above);
// Null when none was.

// The declared type and default of Skladovka's column that older files lack; Harok's are in
// the row's field table.
inline constexpr char menaType[] = "TEXT(4)";
inline constexpr char menaDefault[] = "SKK";
inline constexpr char eanDefault[] = "";
// Skladovka's own columns: text, empty in the stocktakings that were there.
inline constexpr char infoType[] = "TEXT";
inline constexpr char infoDefault[] = "";

// A text made from the row's field table on its first use, once; it stands wherever a fixed
// text does.
struct CMadeSql
{
    const char* (*make)();
    operator const char*() const { return make(); }
};
const char* MakeInsertGoods();
const char* MakeCreateHarok();
const char* MakeImportRow();
const char* MakeAddGoods();
const char* MakeUpdateDerived();

// A column the structure upgrade adds to an older file, in the order it adds them.
struct CAddedColumn
{
    const char* table;
    const char* column;
    const char* type;
    const char* defaultText;
    // Added to a read-only file too, where adding fails: such a file cannot be shown without it.
    bool bNeeded;
    // An expression over the row's other columns stored instead of defaultText, or nullptr.
    const char* valueFrom = nullptr;
};
const std::vector<CAddedColumn>& AddedColumns();
// The Harok columns every file has had.
const std::vector<const char*>& OriginalHarokColumns();

// SQL texts
inline constexpr char SqlHarok[] = "select * from Harok";
inline constexpr char SqlSelectTable[] = "select * from %s";
inline constexpr char SqlAddColumn[] = "ALTER TABLE %s ADD COLUMN %s %s ";
// An added column's value in the rows that were there, from their other columns.
inline constexpr char SqlSetColumnFrom[] = "UPDATE %s SET %s=%s";
inline constexpr char SqlStocktakingsById[] = "select * from Skladovka order by Id";
inline constexpr char SqlStocktakings[] = "select * from Skladovka";
inline constexpr char SqlStocktaking[] = "select * from Skladovka where Id=%d";
inline constexpr char SqlSheet[] = "select * from Harok where IdSkladovka=%d order by IdTovaru";
inline constexpr char SqlSheetUnordered[] = "select * from Harok where IdSkladovka=%d";
inline constexpr char SqlRow[] = "select * from Harok where Id=%d";
inline constexpr char SqlRowByKey[] = "select * from Harok where IdSkladovka=%d and IdTovaru=%d";
inline constexpr char SqlSheetDesc[] =
    "select * from Harok where IdSkladovka=%d order by IdTovaru desc";
inline constexpr char SqlSheetBehindDesc[] =
    "select * from Harok where IdSkladovka=%d and IdTovaru>%d order by IdTovaru desc";
inline constexpr char SqlBar[] = "select * from Bar";
inline constexpr char SqlObchod[] = "select * from Obchod";
inline constexpr char SqlMiesta[] = "select * from Miesto order by Id";
// The places the sheet's goods name, beside those of the Miesto table, in their first order.
inline constexpr char SqlSheetPlaces[] =
    "select miesto from Harok where IdSkladovka=?1 and coalesce(miesto, '')<>'' group by miesto "
    "order by min(IdTovaru)";
inline constexpr char SqlPlaceNorm[] = "UPDATE Miesto SET norma=?1 WHERE Nazov=?2";
inline constexpr char SqlAddPlace[] = "INSERT INTO Miesto (Nazov, norma) VALUES (?1, ?2)";
inline constexpr char SqlAddHistory[] =
    "INSERT INTO Historia (IdSkladovka, Datum, Udalost, Dovod) VALUES (?1, ?2, ?3, ?4)";
inline constexpr char SqlHistory[] = "select * from Historia where IdSkladovka=?1 order by Id";
inline constexpr char SqlAddClosing[] =
    "INSERT INTO Uzavretie (IdSkladovka, Datum, sha256) VALUES (?1, ?2, NULL)";
inline constexpr char SqlClosingHash[] = "UPDATE Uzavretie SET sha256=?1 WHERE Id=?2";
inline constexpr char SqlClosings[] = "select * from Uzavretie where IdSkladovka=?1 order by Id";
// A stocktaking deleted takes its history with it.
inline constexpr char SqlDeleteHistory[] = "DELETE FROM Historia WHERE IdSkladovka=?1";
inline constexpr char SqlDeleteClosings[] = "DELETE FROM Uzavretie WHERE IdSkladovka=?1";

// Search by name: the typed text is bound to :prefix as a value, never pasted into the text.
// The prefix match runs through skladovka_prefix(), which compares literally (no LIKE
// wildcards), ignoring case and Slovak diacritics; the first row of the sheet wins.
inline constexpr char SqlSearchByName[] =
    "select Id from Harok where IdSkladovka=:id and skladovka_prefix(NazovTovaru, :prefix) "
    "order by IdTovaru";
// The row the sheet model found for the text, confirmed by its Id as the query above would.
inline constexpr char SqlSearchRow[] = "select Id from Harok where Id=:row and IdSkladovka=:id and "
                                       "skladovka_prefix(NazovTovaru, :prefix)";

// A sheet recalculated with one prepared statement: the derived figures of a row by its Id.
inline constexpr CMadeSql SqlUpdateDerived{&MakeUpdateDerived};
// A row added to sheet ?1: every column but the Id and those with a default of their own, one
// parameter each in the order of the table (BindInsert binds them from a row).
inline constexpr CMadeSql SqlInsertGoods{&MakeInsertGoods};
// Whether a column has its parameter in SqlInsertGoods.
bool IsInserted(const SheetRow::CField& field);

// What the till sold of a row of sheet ?3, by its Id.
inline constexpr char SqlUpdateTill[] =
    "UPDATE Harok SET pokladna=?1 WHERE Id=?2 AND IdSkladovka=?3";

// The sheet store's writes of one row, by its Id: the columns the writes (SheetRow::Writes: a
// goods dialog, the quantities entry, a counting scan) set, then the figures derived from
// them (BindUpdate binds them from a row).
const char* SqlUpdate(unsigned writes);
// Goods added to sheet ?1 with key ?2, their goods columns from ?3 on; every other column as
// the table fills it in.
inline constexpr CMadeSql SqlAddGoods{&MakeAddGoods};
// The rows of sheet ?1 behind key ?2 moved up by one key (MovedKey), the key read as a row
// holds it, in two statements: SQLite checks a key against the others row by row, so the rows
// are set aside in the sheet -1-?1, which no stocktaking has, and then brought back. No two
// rows of a sheet ever share a key on the way.
inline constexpr char SqlMoveKeysAside[] =
    "UPDATE Harok SET IdSkladovka=-1-?1, IdTovaru=skladovka_int32(IdTovaru)+1 WHERE "
    "IdSkladovka=?1 AND IdTovaru>?2";
inline constexpr char SqlMoveKeysBack[] =
    "UPDATE Harok SET IdSkladovka=?1 WHERE IdSkladovka=-1-?1";
// The key of a row renumbered.
inline constexpr char SqlSetKey[] = "UPDATE Harok SET IdTovaru=?1 WHERE Id=?2";
inline constexpr char SqlDeleteRow[] = "DELETE FROM Harok WHERE Id=?1";

// Creating a new database file
inline constexpr char SqlCreateSkladovka[] =
    "CREATE TABLE Skladovka (Id INTEGER PRIMARY KEY AUTOINCREMENT, Datum TEXT, mena TEXT(4), "
    "zaciatok TEXT, koniec TEXT, zodpovedny TEXT, pocitali TEXT, poznamka TEXT, uzavreta TEXT)";
inline constexpr CMadeSql SqlCreateHarok{&MakeCreateHarok};
inline constexpr char SqlCreateBar[] =
    "CREATE TABLE Bar (Id INTEGER PRIMARY KEY AUTOINCREMENT, Nazov TEXT(255))";
// Also made by the structure upgrade in a file without it.
inline constexpr char SqlCreatePokladnaTovar[] =
    "CREATE TABLE PokladnaTovar (Id INTEGER PRIMARY KEY AUTOINCREMENT, Polozka TEXT(255), "
    "ean TEXT(15), NazovTovaru TEXT(255), porcia REAL)";
inline constexpr char SqlPokladnaTovar[] = "select * from PokladnaTovar order by Id";
// The tables of the program's own, made by the structure upgrade in a file without them.
inline constexpr char SqlCreateMiesto[] =
    "CREATE TABLE Miesto (Id INTEGER PRIMARY KEY AUTOINCREMENT, Nazov TEXT(50), "
    "norma REAL DEFAULT 0.001)";
inline constexpr char SqlCreateObchod[] =
    "CREATE TABLE Obchod (Id INTEGER PRIMARY KEY AUTOINCREMENT, ICO TEXT(8), DIC TEXT(10), "
    "ICDPH TEXT(12), Sidlo TEXT(255), PlatitelDPH INTEGER)";
inline constexpr char SqlCreateHistoria[] =
    "CREATE TABLE Historia (Id INTEGER PRIMARY KEY AUTOINCREMENT, IdSkladovka INTEGER, "
    "Datum TEXT, Udalost TEXT(20), Dovod TEXT)";
inline constexpr char SqlCreateUzavretie[] =
    "CREATE TABLE Uzavretie (Id INTEGER PRIMARY KEY AUTOINCREMENT, IdSkladovka INTEGER, "
    "Datum TEXT, sha256 TEXT(64))";
// Also made by the structure upgrade in a file without it. A count's id is unique in its
// stocktaking: the same count sent twice is stored once.
inline constexpr char SqlCreatePocet[] =
    "CREATE TABLE Pocet (Id INTEGER PRIMARY KEY AUTOINCREMENT, IdSkladovka INTEGER, IdHarok "
    "INTEGER, Pocitajuci TEXT(100), Relacia TEXT(32), miesto TEXT(100), Mnozstvo REAL, Cas TEXT, "
    "IdPocitania TEXT(32), UNIQUE (IdSkladovka, IdPocitania))";
inline constexpr char SqlInsertPocet[] =
    "INSERT INTO Pocet (IdSkladovka, IdHarok, Pocitajuci, Relacia, miesto, Mnozstvo, Cas, "
    "IdPocitania) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)";
inline constexpr char SqlPocetById[] =
    "select Id from Pocet where IdSkladovka=?1 and IdPocitania=?2";
inline constexpr char SqlPocetOfSheet[] =
    "select * from Pocet where IdSkladovka=?1 and Id>?2 order by Id";
inline constexpr char SqlPocetSums[] =
    "select IdHarok, total(Mnozstvo) as Mnozstvo from Pocet where IdSkladovka=%d group by IdHarok";
// A count deleted on the desktop by its Id, or taken back by the phone's session that sent it.
inline constexpr char SqlPocetRecord[] = "select Id from Pocet where Id=?1 and IdSkladovka=?2";
inline constexpr char SqlPocetOwn[] =
    "select Id from Pocet where IdSkladovka=?1 and IdPocitania=?2 and Relacia=?3";
inline constexpr char SqlDeletePocet[] = "DELETE FROM Pocet WHERE Id=?1 AND IdSkladovka=?2";
inline constexpr char SqlDeleteOwnPocet[] =
    "DELETE FROM Pocet WHERE IdSkladovka=?1 AND IdPocitania=?2 AND Relacia=?3";
// A row's or a stocktaking's counts go with it.
inline constexpr char SqlDeleteRowPocet[] = "DELETE FROM Pocet WHERE IdHarok=?1";
inline constexpr char SqlDeleteSheetPocet[] = "DELETE FROM Pocet WHERE IdSkladovka=?1";
// A closed stocktaking is guarded by the file itself: any statement that would change it or
// its rows (insert, update, delete; by any caller) is aborted with ClosedMarker, which the
// record store tells as Msg::StocktakingClosedStore. Closing (uzavreta set) and reopening
// (uzavreta emptied) are the changes left. The structure upgrade drops them while it fills
// in added columns and makes them again.
inline constexpr char ClosedMarker[] = "skladovka: uzavreta inventura";
#define SKLADOVKA_CLOSED_SHEET(id)                                                                 \
    "EXISTS (SELECT 1 FROM Skladovka WHERE Id=" id " AND coalesce(uzavreta, '')<>'')"
#define SKLADOVKA_RAISE_CLOSED " BEGIN SELECT RAISE(ABORT, 'skladovka: uzavreta inventura'); END"
struct CGuard
{
    const char* name;
    const char* create;
};
inline constexpr CGuard ClosedGuards[] = {
    {"UzavretaHarokInsert",
     "CREATE TRIGGER UzavretaHarokInsert BEFORE INSERT ON Harok WHEN " SKLADOVKA_CLOSED_SHEET(
         "NEW.IdSkladovka") SKLADOVKA_RAISE_CLOSED},
    {"UzavretaHarokUpdate",
     "CREATE TRIGGER UzavretaHarokUpdate BEFORE UPDATE ON Harok WHEN " SKLADOVKA_CLOSED_SHEET(
         "OLD.IdSkladovka") " OR " SKLADOVKA_CLOSED_SHEET("NEW.IdSkladovka")
         SKLADOVKA_RAISE_CLOSED},
    {"UzavretaHarokDelete",
     "CREATE TRIGGER UzavretaHarokDelete BEFORE DELETE ON Harok WHEN " SKLADOVKA_CLOSED_SHEET(
         "OLD.IdSkladovka") SKLADOVKA_RAISE_CLOSED},
    // The phones' counts of a closed stocktaking: none added, none taken away.
    {"UzavretaPocetInsert",
     "CREATE TRIGGER UzavretaPocetInsert BEFORE INSERT ON Pocet WHEN " SKLADOVKA_CLOSED_SHEET(
         "NEW.IdSkladovka") SKLADOVKA_RAISE_CLOSED},
    {"UzavretaPocetDelete",
     "CREATE TRIGGER UzavretaPocetDelete BEFORE DELETE ON Pocet WHEN " SKLADOVKA_CLOSED_SHEET(
         "OLD.IdSkladovka") SKLADOVKA_RAISE_CLOSED},
    {"UzavretaSkladovkaUpdate",
     "CREATE TRIGGER UzavretaSkladovkaUpdate BEFORE UPDATE ON Skladovka WHEN "
     "coalesce(OLD.uzavreta, "
     "'')<>'' AND coalesce(NEW.uzavreta, '')<>''" SKLADOVKA_RAISE_CLOSED},
    {"UzavretaSkladovkaDelete", "CREATE TRIGGER UzavretaSkladovkaDelete BEFORE DELETE ON Skladovka "
                                "WHEN coalesce(OLD.uzavreta, '')<>''" SKLADOVKA_RAISE_CLOSED},
};
#undef SKLADOVKA_CLOSED_SHEET
#undef SKLADOVKA_RAISE_CLOSED
inline constexpr char SqlDropGuard[] = "DROP TRIGGER IF EXISTS %s";

// The suppliers' codes, the invoices read and the settings.
inline constexpr char SqlCreateDodavatelKod[] =
    "CREATE TABLE DodavatelKod (Id INTEGER PRIMARY KEY AUTOINCREMENT, Dodavatel TEXT(40), "
    "Kod TEXT(255), ean TEXT(15), NazovTovaru TEXT(255), balenie REAL)";
inline constexpr char SqlCreateFaktura[] =
    "CREATE TABLE Faktura (Id INTEGER PRIMARY KEY AUTOINCREMENT, Dodavatel TEXT(40), "
    "Cislo TEXT(255), Datum TEXT, sha256 TEXT(64), Nacitana TEXT, IdSkladovka INTEGER, "
    "Dobropis INTEGER)";
inline constexpr char SqlCreateNastavenie[] =
    "CREATE TABLE Nastavenie (Kluc TEXT(50) PRIMARY KEY, Hodnota TEXT(255))";
// Each own table by name with the text that makes it, in the order a new file gets them.
struct COwnTable
{
    const char* name;
    const char* create;
};
inline constexpr COwnTable OwnTables[] = {
    {PokladnaTovar, SqlCreatePokladnaTovar},
    {Miesto, SqlCreateMiesto},
    {Obchod, SqlCreateObchod},
    {Historia, SqlCreateHistoria},
    {Uzavretie, SqlCreateUzavretie},
    {DodavatelKod, SqlCreateDodavatelKod},
    {Faktura, SqlCreateFaktura},
    {Nastavenie, SqlCreateNastavenie},
    {Pocet, SqlCreatePocet},
};
// A till's name given to goods: the one remembered before under the same name goes first.
inline constexpr char SqlForgetTillName[] = "DELETE FROM PokladnaTovar WHERE Polozka=?1";
inline constexpr char SqlRememberTillName[] =
    "INSERT INTO PokladnaTovar (Polozka, ean, NazovTovaru, porcia) VALUES (?1, ?2, ?3, ?4)";
inline constexpr char SqlDodavatelKod[] = "select * from DodavatelKod order by Id";
inline constexpr char SqlForgetSupplierCode[] =
    "DELETE FROM DodavatelKod WHERE Dodavatel=?1 AND Kod=?2";
inline constexpr char SqlRememberSupplierCode[] =
    "INSERT INTO DodavatelKod (Dodavatel, Kod, ean, NazovTovaru, balenie) "
    "VALUES (?1, ?2, ?3, ?4, ?5)";
// The same invoice: by its supplier and number, or by the file's bytes.
inline constexpr char SqlInvoiceRead[] =
    "select Nacitana from Faktura where (Dodavatel=:supplier and Cislo=:number) or "
    "sha256=:sha order by Id";
// The invoices read into stocktaking ?1, as they were read.
inline constexpr char SqlInvoicesOf[] = "select * from Faktura where IdSkladovka=?1 order by Id";
inline constexpr char SqlRememberInvoice[] =
    "INSERT INTO Faktura (Dodavatel, Cislo, Datum, sha256, Nacitana, IdSkladovka, Dobropis) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)";
inline constexpr char SqlSetting[] = "select Hodnota from Nastavenie where Kluc=:key";
inline constexpr char SqlSetSetting[] =
    "INSERT OR REPLACE INTO Nastavenie (Kluc, Hodnota) VALUES (?1, ?2)";
inline constexpr char SqlCreateSheetIndex[] =
    "CREATE INDEX HarokSheet ON Harok (IdSkladovka, IdTovaru)";

// Scanning and the search by EAN code: the code is a value of the query. New files find the
// rows of one sheet by their code through an index on both; a file without it is searched
// through its sheet's rows. The index is on the sheet first: a new stocktaking's rows all go to
// its end, where an index on the code alone took them into every sheet's run of that code.
inline constexpr char EanIndex[] = "HarokSheetEan";
inline constexpr char SqlCreateEanIndex[] = "CREATE INDEX HarokSheetEan ON Harok (IdSkladovka, ean)";
// The index on the code alone that older files have; the structure upgrade replaces it.
inline constexpr char OldEanIndex[] = "HarokEan";
inline constexpr char SqlDropOldEanIndex[] = "DROP INDEX HarokEan";
// The "+" keeps the sheet index from being taken for the order: the code's index finds the
// rows, which are few, and they are sorted then.
inline constexpr char SqlSearchByEan[] =
    "select Id from Harok where IdSkladovka=:id and ean=:ean order by +IdTovaru";
// The row the sheet model found for the code, confirmed by its Id.
inline constexpr char SqlEanRow[] =
    "select Id from Harok where Id=:row and IdSkladovka=:id and ean=:ean";

// Bringing an older Jet file over: the new file's starting stocktaking gives way, then every
// record is inserted with its own Id.
inline constexpr char SqlImportClearStocktakings[] = "DELETE FROM Skladovka";
inline constexpr char SqlImportClearSequence[] = "DELETE FROM sqlite_sequence";
inline constexpr char SqlImportStocktaking[] =
    "INSERT INTO Skladovka (Id, Datum, mena) VALUES (?1, ?2, ?3)";
// The columns of the older program's files, the Id first, one parameter each.
inline constexpr CMadeSql SqlImportRow{&MakeImportRow};
inline constexpr char SqlImportShop[] = "INSERT INTO Bar (Nazov) VALUES (?1)";
// The rows' indexes are built once after the rows, not row by row, with their own texts.
inline constexpr char SqlImportDropIndexes[] =
    "DROP INDEX HarokSheet; DROP INDEX HarokSheetEan";

// printf-style formatting of the texts above
inline QString Sql(const char* text)
{
    return QString::fromLatin1(text);
}
inline QString Sql(const char* text, int n)
{
    return QString::asprintf(text, n);
}
inline QString Sql(const char* text, int n, int m)
{
    return QString::asprintf(text, n, m);
}
inline QString Sql(const char* text, const char* name)
{
    return QString::asprintf(text, name);
}

} // namespace Schema
