// The structure of the sheet's table made from the row's field table: a new file's schema as the
// files have always stored it, and every field through the insert, the reading and the
// carry-over of real files.
#include <QtTest>

#include "common/testdb.h"
#include "common/testmain.h"
#include "sheet/sheetrows.h"
#include "sheet/sheetrules.h"
#include "store/daocommand.h"
#include "store/daodatabase.h"
#include "store/daorecordset.h"
#include "store/schema.h"
#include "store/sheetrecords.h"
#include "store/sheetstore.h"

namespace {

// A field's value as text, to compare and to name in a failure.
QString Value(const SheetRow::CField& field, const CSheetRow& row)
{
    // The three pointers to members are tried in turn, and the last return uses pFigure untested.
    // That rests on the rule that fieldTableIsWhole() checks: each entry of the table has exactly
    // one of the three set. An entry with none would be read through a null member pointer here.
    if (field.pInt)
        return QString::number(row.*field.pInt);
    // Text is returned as it is, so a null and an empty string compare equal later: Qt's == does
    // not tell them apart.
    if (field.pText)
        return row.*field.pText;
    // Nine significant digits are enough to tell any two different floats apart, so equal texts
    // mean equal figures, without the tolerance QCOMPARE allows floating-point numbers. A NaN,
    // which is unequal even to itself, would compare equal here as text.
    return QString::number(double(row.*field.pFigure), 'g', 9);
}

// The value the declaration's default gives a field that no statement fills in.
void SetDefault(const SheetRow::CField& field, CSheetRow& row)
{
    // The default is kept as text, as SQL would write it, and is converted to the member's own
    // type here. For a figure, 0.001 becomes the nearest float, which Value() prints as
    // 0.00100000005; a column read back into a float gives the same text. A null addedDefault
    // makes an empty array, hence 0 or an empty text.
    const QByteArray value(field.addedDefault);
    if (field.pInt)
        row.*field.pInt = value.toInt();
    else if (field.pText)
        row.*field.pText = QString::fromUtf8(value);
    else
        row.*field.pFigure = value.toFloat();
}

// A row whose every field holds a value of its own, the sheet's keys aside.
CSheetRow DistinctRow(int nSheet, int nKey)
{
    CSheetRow row;
    // The field's position in the table, counted from 1. It goes into the numbers below so that
    // two fields swapped in a statement or in a read show up as a difference.
    int n = 0;
    for (const SheetRow::CField& field : SheetRow::Fields) {
        ++n;
        // Key 2 and the fifth field give the integer 205. A figure gets a quarter per position, so
        // key 1 and the sixth field give 2.5; quarters are exact in binary and come back from a
        // REAL column unchanged. The texts carry the field's name, the key and a letter outside
        // ASCII, so the encoding is tested as well.
        if (field.pInt)
            row.*field.pInt = 100 * nKey + n;
        else if (field.pText)
            row.*field.pText = QStringLiteral("%1 č.%2").arg(QLatin1String(field.name)).arg(nKey);
        else
            row.*field.pFigure = float(nKey) + float(n) / 4;
    }
    // The keys are set after the loop because it has just filled them with made-up numbers. The Id
    // stays 0: the table's AUTOINCREMENT gives the real one, and the tests leave it out when they
    // compare with this row.
    row.nId = 0;
    row.nIdSkladovka = nSheet;
    row.nIdTovaru = nKey;
    row.nPocitadlo = nKey == 2 ? 1 : 0; // one counter row
    // The flag has to follow nPocitadlo as it was just set, not the number the loop put there. The
    // tests compare it on its own, next to the fields of the table.
    row.bCounter = SheetRow::IsCounter(row.nPocitadlo);
    return row;
}

} // namespace

// The class has no members, so the tests share no state: each works on a file under a name of its
// own. Qt Test takes the private slots as tests, and one ending in _data supplies the rows for the
// slot of the same name.
class TestSchema : public QObject
{
    Q_OBJECT

private slots:
    // SQLite keeps the text of a CREATE statement nearly as it was given, so a different space or
    // type length is enough to fail here. The two sqlite_autoindex entries have no text: SQLite
    // makes those indexes itself, for the text primary key of Nastavenie and the UNIQUE of Pocet.
    // The table sqlite_sequence comes with the first AUTOINCREMENT.
    void newFileStoresTheSameSchema()
    {
        // The texts sqlite_master keeps: files made by every version must compare equal.
        const QString path = TestDb::Create(QStringLiteral("schema.mdb"));
        // Sorting by type and name makes the result independent of the order in which the objects
        // are created. The comparison is by bytes, so capitals come first and the names starting
        // with sqlite_ stand last within their type. The root page is left out, as it may differ
        // between equal schemas.
        const auto rows = TestDb::Query(
            path, QStringLiteral("select type, name, tbl_name, sql from sqlite_master order by "
                                 "type, name"));
        // The triggers at the end keep a closed stocktaking, one whose uzavreta is not empty, from
        // changing. An insert looks at the NEW sheet, a delete at the OLD one and an update of
        // Harok at both, so a row can be moved neither out of a closed sheet nor into one. The
        // update of Skladovka aborts only when uzavreta is filled both before and after, which
        // leaves closing and reopening possible. The coalesce makes NULL count as open.
        const QVector<QVariantList> expected{
            {QStringLiteral("index"), QStringLiteral("HarokSheet"), QStringLiteral("Harok"),
             QStringLiteral("CREATE INDEX HarokSheet ON Harok (IdSkladovka, IdTovaru)")},
            {QStringLiteral("index"), QStringLiteral("HarokSheetEan"), QStringLiteral("Harok"),
             QStringLiteral("CREATE INDEX HarokSheetEan ON Harok (IdSkladovka, ean)")},
            {QStringLiteral("index"), QStringLiteral("sqlite_autoindex_Nastavenie_1"),
             QStringLiteral("Nastavenie"), QString()},
            {QStringLiteral("index"), QStringLiteral("sqlite_autoindex_Pocet_1"),
             QStringLiteral("Pocet"), QString()},
            {QStringLiteral("table"), QStringLiteral("Bar"), QStringLiteral("Bar"),
             QStringLiteral(
                 "CREATE TABLE Bar (Id INTEGER PRIMARY KEY AUTOINCREMENT, Nazov TEXT(255))")},
            {QStringLiteral("table"), QStringLiteral("DodavatelKod"), QStringLiteral("DodavatelKod"),
             QStringLiteral("CREATE TABLE DodavatelKod (Id INTEGER PRIMARY KEY AUTOINCREMENT, "
                            "Dodavatel TEXT(40), Kod TEXT(255), ean TEXT(15), NazovTovaru TEXT(255), "
                            "balenie REAL)")},
            {QStringLiteral("table"), QStringLiteral("Faktura"), QStringLiteral("Faktura"),
             QStringLiteral("CREATE TABLE Faktura (Id INTEGER PRIMARY KEY AUTOINCREMENT, Dodavatel "
                            "TEXT(40), Cislo TEXT(255), Datum TEXT, sha256 TEXT(64), Nacitana TEXT, "
                            "IdSkladovka INTEGER, Dobropis INTEGER)")},
            {QStringLiteral("table"), QStringLiteral("Harok"), QStringLiteral("Harok"),
             QStringLiteral(
                 "CREATE TABLE Harok (Id INTEGER PRIMARY KEY AUTOINCREMENT, IdSkladovka INTEGER, "
                 "IdTovaru INTEGER, NazovTovaru TEXT(255), ean TEXT(15), CenaJ REAL, Pocitadlo "
                 "INTEGER, StartKs REAL, StartCena REAL, PrijemKs REAL, PrijemCena REAL, KoniecKs "
                 "REAL, KoniecCena REAL, PredaneKs REAL, PredaneCena REAL, pokladna REAL DEFAULT "
                 "0.001, jednotka TEXT(10), porcia REAL DEFAULT 0.001, miesto TEXT(50), "
                 "nakupnaCena REAL DEFAULT 0.001, norma REAL DEFAULT 0.001)")},
            {QStringLiteral("table"), QStringLiteral("Historia"), QStringLiteral("Historia"),
             QStringLiteral(
                 "CREATE TABLE Historia (Id INTEGER PRIMARY KEY AUTOINCREMENT, IdSkladovka "
                 "INTEGER, Datum TEXT, Udalost TEXT(20), Dovod TEXT)")},
            {QStringLiteral("table"), QStringLiteral("Miesto"), QStringLiteral("Miesto"),
             QStringLiteral(
                 "CREATE TABLE Miesto (Id INTEGER PRIMARY KEY AUTOINCREMENT, Nazov TEXT(50), norma"
                 " REAL DEFAULT 0.001)")},
            {QStringLiteral("table"), QStringLiteral("Nastavenie"), QStringLiteral("Nastavenie"),
             QStringLiteral("CREATE TABLE Nastavenie (Kluc TEXT(50) PRIMARY KEY, Hodnota TEXT(255))")},
            {QStringLiteral("table"), QStringLiteral("Obchod"), QStringLiteral("Obchod"),
             QStringLiteral(
                 "CREATE TABLE Obchod (Id INTEGER PRIMARY KEY AUTOINCREMENT, ICO TEXT(8), DIC "
                 "TEXT(10), ICDPH TEXT(12), Sidlo TEXT(255), PlatitelDPH INTEGER)")},
            {QStringLiteral("table"), QStringLiteral("Pocet"), QStringLiteral("Pocet"),
             QStringLiteral("CREATE TABLE Pocet (Id INTEGER PRIMARY KEY AUTOINCREMENT, IdSkladovka "
                            "INTEGER, IdHarok INTEGER, Pocitajuci TEXT(100), Relacia TEXT(32), "
                            "miesto TEXT(100), Mnozstvo REAL, Cas TEXT, IdPocitania TEXT(32), "
                            "UNIQUE (IdSkladovka, IdPocitania))")},
            {QStringLiteral("table"), QStringLiteral("PokladnaTovar"), QStringLiteral("PokladnaTovar"),
             QStringLiteral(
                 "CREATE TABLE PokladnaTovar (Id INTEGER PRIMARY KEY AUTOINCREMENT, Polozka "
                 "TEXT(255), ean TEXT(15), NazovTovaru TEXT(255), porcia REAL)")},
            {QStringLiteral("table"), QStringLiteral("Skladovka"), QStringLiteral("Skladovka"),
             QStringLiteral(
                 "CREATE TABLE Skladovka (Id INTEGER PRIMARY KEY AUTOINCREMENT, Datum TEXT, mena "
                 "TEXT(4), zaciatok TEXT, koniec TEXT, zodpovedny TEXT, pocitali TEXT, poznamka "
                 "TEXT, uzavreta TEXT)")},
            {QStringLiteral("table"), QStringLiteral("Uzavretie"), QStringLiteral("Uzavretie"),
             QStringLiteral(
                 "CREATE TABLE Uzavretie (Id INTEGER PRIMARY KEY AUTOINCREMENT, IdSkladovka "
                 "INTEGER, Datum TEXT, sha256 TEXT(64))")},
            {QStringLiteral("table"), QStringLiteral("sqlite_sequence"), QStringLiteral("sqlite_sequence"),
             QStringLiteral(
                 "CREATE TABLE sqlite_sequence(name,seq)")},
            {QStringLiteral("trigger"), QStringLiteral("UzavretaHarokDelete"), QStringLiteral("Harok"),
             QStringLiteral(
                 "CREATE TRIGGER UzavretaHarokDelete BEFORE DELETE ON Harok WHEN EXISTS (SELECT 1 "
                 "FROM Skladovka WHERE Id=OLD.IdSkladovka AND coalesce(uzavreta, '')<>'') BEGIN "
                 "SELECT RAISE(ABORT, 'skladovka: uzavreta inventura'); END")},
            {QStringLiteral("trigger"), QStringLiteral("UzavretaHarokInsert"), QStringLiteral("Harok"),
             QStringLiteral(
                 "CREATE TRIGGER UzavretaHarokInsert BEFORE INSERT ON Harok WHEN EXISTS (SELECT 1 "
                 "FROM Skladovka WHERE Id=NEW.IdSkladovka AND coalesce(uzavreta, '')<>'') BEGIN "
                 "SELECT RAISE(ABORT, 'skladovka: uzavreta inventura'); END")},
            {QStringLiteral("trigger"), QStringLiteral("UzavretaHarokUpdate"), QStringLiteral("Harok"),
             QStringLiteral(
                 "CREATE TRIGGER UzavretaHarokUpdate BEFORE UPDATE ON Harok WHEN EXISTS (SELECT 1 "
                 "FROM Skladovka WHERE Id=OLD.IdSkladovka AND coalesce(uzavreta, '')<>'') OR "
                 "EXISTS (SELECT 1 FROM Skladovka WHERE Id=NEW.IdSkladovka AND coalesce(uzavreta, "
                 "'')<>'') BEGIN SELECT RAISE(ABORT, 'skladovka: uzavreta inventura'); END")},
            {QStringLiteral("trigger"), QStringLiteral("UzavretaPocetDelete"), QStringLiteral("Pocet"),
             QStringLiteral(
                 "CREATE TRIGGER UzavretaPocetDelete BEFORE DELETE ON Pocet WHEN EXISTS (SELECT 1 "
                 "FROM Skladovka WHERE Id=OLD.IdSkladovka AND coalesce(uzavreta, '')<>'') BEGIN "
                 "SELECT RAISE(ABORT, 'skladovka: uzavreta inventura'); END")},
            {QStringLiteral("trigger"), QStringLiteral("UzavretaPocetInsert"), QStringLiteral("Pocet"),
             QStringLiteral(
                 "CREATE TRIGGER UzavretaPocetInsert BEFORE INSERT ON Pocet WHEN EXISTS (SELECT 1 "
                 "FROM Skladovka WHERE Id=NEW.IdSkladovka AND coalesce(uzavreta, '')<>'') BEGIN "
                 "SELECT RAISE(ABORT, 'skladovka: uzavreta inventura'); END")},
            {QStringLiteral("trigger"), QStringLiteral("UzavretaSkladovkaDelete"), QStringLiteral("Skladovka"),
             QStringLiteral(
                 "CREATE TRIGGER UzavretaSkladovkaDelete BEFORE DELETE ON Skladovka WHEN "
                 "coalesce(OLD.uzavreta, '')<>'' BEGIN SELECT RAISE(ABORT, 'skladovka: uzavreta "
                 "inventura'); END")},
            {QStringLiteral("trigger"), QStringLiteral("UzavretaSkladovkaUpdate"), QStringLiteral("Skladovka"),
             QStringLiteral(
                 "CREATE TRIGGER UzavretaSkladovkaUpdate BEFORE UPDATE ON Skladovka WHEN "
                 "coalesce(OLD.uzavreta, '')<>'' AND coalesce(NEW.uzavreta, '')<>'' BEGIN SELECT "
                 "RAISE(ABORT, 'skladovka: uzavreta inventura'); END")},
        };
        // The lists are compared whole, so an additional table, index or trigger fails just as a
        // missing or altered one does.
        QCOMPARE(rows, expected);
    }

    // Checks the rules the other code relies on when it walks SheetRow::Fields, first within the
    // table itself and then against the columns of a newly made file.
    void fieldTableIsWhole()
    {
        QSet<QByteArray> names;
        for (const SheetRow::CField& field : SheetRow::Fields) {
            // The field's name is passed as the message, so that a failure inside the loop says
            // which entry is at fault.
            QVERIFY2(!names.contains(field.name), field.name);
            names.insert(field.name);
            // Exactly one member, of the field's kind.
            QCOMPARE(int(field.pInt != nullptr) + int(field.pText != nullptr) +
                         int(field.pFigure != nullptr),
                     1);
            // Together with the sum of one above, these two lines also settle the remaining case:
            // a field that is neither text nor figure must have pInt.
            QCOMPARE(field.pText != nullptr, field.kind == SheetRow::Kind::Text);
            QCOMPARE(field.pFigure != nullptr, field.kind == SheetRow::Kind::Figure);
            if (field.carry == SheetRow::Carry::From) {
                // A field carried over from another one needs a source that exists and is of the
                // same kind, since the value goes from one member to the other. The pointer is
                // checked first because FieldOf() may find nothing, and the next line reads
                // through it.
                const SheetRow::CField* from = SheetRow::FieldOf(field.carryFrom);
                QVERIFY2(from, field.name);
                QCOMPARE(from->kind, field.kind);
            }
            // A field that takes the new sheet must be an integer member, as the sheet's key
            // nIdSkladovka is.
            if (field.carry == SheetRow::Carry::NewSheet)
                QVERIFY(field.pInt);
            // Comparing the two conditions demands both directions: a field that has always been
            // there has no addedDefault, and one added later must bring it. SetDefault() reads
            // that text.
            QCOMPARE(field.since == SheetRow::Since::Always, field.addedDefault == nullptr);
        }
        // The table's columns are the fields, in their order.
        const QString path = TestDb::Create(QStringLiteral("fields.mdb"));
        CDaoDatabase db;
        db.Open(path, false, false, QStringLiteral(";pwd=") + TestDb::Password());
        CDaoRecordset set(&db);
        set.Open(Schema::Sql(Schema::SqlHarok));
        // The count goes first: it catches a column too many or too few, and the loop below may
        // then use one index for both the recordset's column and the table's entry.
        QCOMPARE(set.GetFieldCount(), SheetRow::FieldCount);
        for (int i = 0; i < SheetRow::FieldCount; ++i) {
            CDaoFieldInfo info;
            set.GetFieldInfo(i, info);
            QCOMPARE(info.m_strName, QLatin1String(SheetRow::Fields[i].name));
        }
    }

    // Follows the same three rows through the file: inserted from the field table, read back, then
    // carried into a new stocktaking. Each time the expected row is worked out in memory and
    // compared field by field, so a field forgotten by one statement shows up under its name.
    void everyFieldIsStoredReadAndCarried()
    {
        // The rows go into the starting stocktaking, the only one.
        const QString path = TestDb::Create(QStringLiteral("carry.mdb"));
        CDaoDatabase db;
        db.Open(path, false, false, QStringLiteral(";pwd=") + TestDb::Password());
        std::vector<CSheetRow> given;
        {
            // One command is run three times with new values. The block around it destroys the
            // command before the recordset starts reading from the same database.
            CDaoCommand insert(db, Schema::SqlInsertGoods);
            for (int nKey = 1; nKey <= 3; ++nKey) {
                given.push_back(DistinctRow(1, nKey));
                // The row bound is the one inside the vector. It is bound and run before the next
                // push_back, which may move the vector's elements elsewhere.
                SheetRecords::BindInsert(insert, given.back());
                insert.Run();
            }
        }
        CDaoRecordset set(&db);
        // The rows are matched by position from here on, so the sheet has to come back in the
        // order of the keys 1 to 3, which is also the order of the insertion.
        const std::vector<CSheetRow> stored = SheetRecords::ReadSheetRows(set, 1);
        QCOMPARE(stored.size(), given.size());
        for (size_t i = 0; i < stored.size(); ++i) {
            // The given row has Id 0 and the stored one an Id from the file, so being positive is
            // all that can be asked of it. The loop below skips that field; text and figure fields
            // have a null pInt and never match &CSheetRow::nId.
            QVERIFY(stored[i].nId > 0);
            QCOMPARE(stored[i].bCounter, given[i].bCounter);
            for (const SheetRow::CField& field : SheetRow::Fields) {
                if (field.pInt == &CSheetRow::nId)
                    continue;
                // A column the insert leaves out keeps the default of its declaration.
                CSheetRow expected = given[i];
                // The default goes into a fresh copy made for this one field, so given keeps the
                // values that were really bound.
                if (!Schema::IsInserted(field))
                    SetDefault(field, expected);
                QCOMPARE(Value(field, stored[i]), Value(field, expected));
            }
        }

        // A new stocktaking gives each row what CarryOver gives it, with the figures derived
        // from it, and gives back the rows as the file holds them.
        CSheetStore store(set);
        // The date is fixed, so the result does not depend on the day the test runs.
        const std::optional<CSheetStore::CNewStocktaking> created =
            store.NewStocktaking(QDateTime(QDate(2027, 1, 31), QTime(0, 0)));
        QVERIFY(created);
        // The new sheet is read from the file again, apart from the rows NewStocktaking()
        // returned, so that the two can be compared with each other and with the expected ones.
        const std::vector<CSheetRow> carried = SheetRecords::ReadSheetRows(set, created->nId);
        QCOMPARE(carried.size(), stored.size());
        QCOMPARE(created->rows.size(), stored.size());
        for (size_t i = 0; i < carried.size(); ++i) {
            // The expectation starts from the stored rows, not the given ones: what was left out
            // of the insert has its default there already.
            CSheetRow expected = CarryOver(stored[i], created->nId);
            // The derived figures are worked out from the row as carried over, so this has to come
            // after CarryOver() and before the comparison.
            SheetRecords::SetDerived(expected, DerivedFigures(expected, QStringLiteral("EUR")));
            QCOMPARE(carried[i].bCounter, expected.bCounter);
            QCOMPARE(created->rows[i].bCounter, expected.bCounter);
            QVERIFY(IsEmptyFigure(carried[i].koniecKs)); // not counted yet
            for (const SheetRow::CField& field : SheetRow::Fields) {
                // This stands before the Id is skipped on purpose: the returned rows must hold the
                // very Ids the file gave them. The expected row cannot know its Id, so only the
                // second comparison leaves it out.
                QVERIFY2(Value(field, created->rows[i]) == Value(field, carried[i]), field.name);
                if (field.pInt == &CSheetRow::nId)
                    continue;
                // The till's figure keeps the declaration's default.
                if (!Schema::IsInserted(field))
                    SetDefault(field, expected);
                QVERIFY2(Value(field, carried[i]) == Value(field, expected), field.name);
            }
        }
    }

    // The window reads a sheet straight into its rows, the texts taken over as the file holds
    // them: the same rows, names, codes, folded names and totals as reading each row whole,
    // also for texts that are not valid UTF-8 or that the letter table does not fold, and for an
    // older file without the program's own columns.
    void sheetReadIntoRowsAsReadWhole_data()
    {
        QTest::addColumn<bool>("bOlder");
        QTest::newRow("this program's file") << false;
        QTest::newRow("older file without the own columns") << true;
    }
    void sheetReadIntoRowsAsReadWhole()
    {
        QFETCH(bool, bOlder);
        // Both data rows use this path, so the file left by the first run has to go before the
        // second one makes its own.
        const QString path = TestDb::TempDir() + QStringLiteral("/readinto.mdb");
        QFile::remove(path);
        if (bOlder) {
            // Harok stops at PredaneCena here: the six columns from pokladna to norma that a new
            // file has are missing, and Skladovka has no uzavreta. The one stocktaking inserted
            // gets Id 1, the sheet that the rows below go into.
            CDaoDatabase::CreateFile(
                path, TestDb::Password(),
                {QStringLiteral("CREATE TABLE Skladovka (Id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                "Datum TEXT, mena TEXT)"),
                 QStringLiteral("CREATE TABLE Harok (Id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                "IdSkladovka INTEGER, IdTovaru INTEGER, NazovTovaru TEXT(255), "
                                "ean TEXT(15), CenaJ REAL, Pocitadlo INTEGER, StartKs REAL, "
                                "StartCena REAL, PrijemKs REAL, PrijemCena REAL, KoniecKs REAL, "
                                "KoniecCena REAL, PredaneKs REAL, PredaneCena REAL)"),
                 QStringLiteral("INSERT INTO Skladovka (Datum, mena) VALUES "
                                "('2026-12-01 00:00:00', 'EUR')")});
        } else {
            TestDb::Create(QStringLiteral("readinto.mdb"));
        }
        // Names as bytes: Slovak, capitals, a BOM, a NUL inside, a letter outside the fold
        // table, one beyond the BMP, bytes that are no UTF-8 (cut, overlong, a surrogate), none.
        const QStringList names{QStringLiteral("X'50697666F2204B4F464F4C41'"), // a name in cp1250
                                QStringLiteral("CAST('Tovar č. 7 – fľaša 0,5 l' AS BLOB)"),
                                QStringLiteral("CAST('ŽUVAČKA ßtraße ǅemal' AS BLOB)"),
                                QStringLiteral("X'EFBBBF5069766F'"), // BOM "Pivo"
                                QStringLiteral("X'50690076'"),       // "Pi\0v"
                                QStringLiteral("CAST('한국어 Ωhm ﬁ' AS BLOB)"),
                                QStringLiteral("CAST('Pivo 🍺' AS BLOB)"),
                                QStringLiteral("X'C3'"),     // cut
                                QStringLiteral("X'C0AF'"),   // overlong
                                QStringLiteral("X'EDA080'"), // a surrogate
                                QStringLiteral("NULL"),
                                QStringLiteral("''")};
        QStringList inserts;
        int nKey = 0;
        // CAST from a BLOB to TEXT takes the bytes over unchecked, which is how invalid UTF-8 gets
        // into the column. CAST of NULL stays NULL, so the last two names are a missing one and an
        // empty one.
        for (const QString& name : names) {
            // Keys run from 1 to 12. Key 3 has no code, price 0.75, a start of 3 worth 2.25 and an
            // end of 2 worth 1.5; key 4 has the code 8580000004, is a counter row and has no end.
            // Each arg() fills the lowest marker left, so a name added to the list must not
            // contain a percent sign followed by a digit.
            ++nKey;
            // The name goes in as text of those bytes; the code and figures vary a little.
            inserts << QStringLiteral("INSERT INTO Harok (IdSkladovka, IdTovaru, NazovTovaru, ean, "
                                      "CenaJ, Pocitadlo, StartKs, StartCena, KoniecKs, "
                                      "KoniecCena) VALUES (1, %1, CAST(%2 AS TEXT), %3, %4, %5, "
                                      "%6, %7, %8, %9)")
                           .arg(nKey)
                           .arg(name)
                           .arg(nKey % 3 == 0 ? QStringLiteral("NULL")
                                              : QStringLiteral("'858000000%1'").arg(nKey))
                           .arg(0.25 * nKey)
                           .arg(nKey % 4 == 0 ? 1 : 0)
                           .arg(nKey)
                           .arg(0.25 * nKey * nKey)
                           .arg(nKey % 2 == 0 ? QStringLiteral("NULL") : QString::number(nKey - 1))
                           .arg(nKey % 2 == 0 ? QStringLiteral("NULL")
                                              : QString::number(0.25 * nKey * (nKey - 1)));
        }
        TestDb::Exec(path, inserts);

        CDaoDatabase db;
        db.Open(path, false, true, QStringLiteral(";pwd=") + TestDb::Password());
        CDaoRecordset set(&db);
        CSheetRows whole;
        // The reference: every row is read whole and appended one at a time. ReadSheetInto() below
        // fills the second container in its own way and has to arrive at the same content.
        SheetRecords::VisitSheetRows(set, 1, [&whole](CSheetRow&& row) { whole.Append(row); });
        CSheetRows read;
        SheetRecords::ReadSheetInto(set, 1, read);
        // Both counts are held against the number of names, not just against each other; otherwise
        // two empty results would pass.
        QCOMPARE(read.Count(), names.size());
        QCOMPARE(whole.Count(), names.size());
        for (int i = 0; i < read.Count(); ++i) {
            const CSheetRow a = whole.Row(i);
            const CSheetRow b = read.Row(i);
            QCOMPARE(b.bCounter, a.bCounter);
            for (const SheetRow::CField& field : SheetRow::Fields)
                QVERIFY2(Value(field, b) == Value(field, a),
                         qPrintable(QStringLiteral("row %1, %2").arg(i).arg(field.name)));
            // The name, the code and the folded name are asked for again through the container's
            // own accessors, as these need not take the same path as Row().
            QCOMPARE(read.Name(i), whole.Name(i));
            QCOMPARE(read.Ean(i), whole.Ean(i));
            QCOMPARE(read.FoldedName(i), whole.FoldedName(i));
            QCOMPARE(read.IsCounted(i), whole.IsCounted(i));
        }
        // The totals must agree too, whether the rows came in by Append() or by the direct read.
        // Half the rows, those with even keys, have no end figure, so rows with and without a
        // count both take part.
        const CSheetTotals& ta = whole.Totals();
        const CSheetTotals& tb = read.Totals();
        QCOMPARE(tb.nRows, ta.nRows);
        QCOMPARE(tb.nNotCounted, ta.nNotCounted);
        QCOMPARE(tb.start.Value(), ta.start.Value());
        QCOMPARE(tb.end.Value(), ta.end.Value());
        QCOMPARE(tb.sold.Value(), ta.sold.Value());
    }

    // The code's search and the carry-over's read of the sheet go through an index: neither
    // reads the other sheets' rows (a scan of Harok grows with the whole series).
    void searchAndCarryOverUseTheirIndexes_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("index");
        // The expected text includes the condition in brackets, as SQLite's plan prints it. Naming
        // the index alone would not show that both columns narrow the search; an index used for
        // IdSkladovka only would still read the whole sheet.
        QTest::newRow("search by code") << QString::fromLatin1(Schema::SqlSearchByEan)
                                        << QStringLiteral("HarokSheetEan (IdSkladovka=? AND ean=?)");
        QTest::newRow("carry-over") << Schema::Sql(Schema::SqlSheet, 2)
                                    << QStringLiteral("HarokSheet (IdSkladovka=?)");
        // Id is an INTEGER PRIMARY KEY and therefore the rowid itself, so SQLite finds the row in
        // the table directly and names no separate index.
        QTest::newRow("code confirmed") << QString::fromLatin1(Schema::SqlEanRow)
                                        << QStringLiteral("INTEGER PRIMARY KEY (rowid=?)");
    }
    void searchAndCarryOverUseTheirIndexes()
    {
        QFETCH(QString, sql);
        QFETCH(QString, index);
        const QString path = TestDb::Create(QStringLiteral("plans.mdb"));
        QStringList rows;
        // Sixty rows in three sheets. No Skladovka rows are needed for sheets 2 and 3: the table
        // declares no foreign key, and the insert trigger aborts only if it finds a closed
        // stocktaking with that Id.
        for (int nSheet = 1; nSheet <= 3; ++nSheet) {
            for (int nKey = 1; nKey <= 20; ++nKey) {
                TestDb::Row row;
                row.idSkladovka = nSheet;
                row.idTovaru = nKey;
                row.nazov = QStringLiteral("Tovar %1").arg(nKey);
                // Every fourth row goes in without a code, five in each sheet.
                row.ean = nKey % 4 == 0 ? QString() : QStringLiteral("85800000%1").arg(nKey);
                rows << TestDb::InsertSql(row);
            }
        }
        TestDb::Exec(path, rows);
        QStringList details;
        // EXPLAIN QUERY PLAN prepares the statement and returns its steps without running it, so
        // its parameters need no values. The description of a step is the last column.
        for (const QVariantList& step :
             TestDb::Query(path, QStringLiteral("EXPLAIN QUERY PLAN ") + sql))
            details << step.last().toString();
        // The steps are joined so that a failure prints the whole plan, not just the step that was
        // looked for.
        const QString plan = details.join(QLatin1Char('\n'));
        QVERIFY2(plan.contains(index), qPrintable(plan));
        // Finding the index is not enough, as another step of the same plan could still go through
        // a table whole. SQLite words such a step as SCAN and a lookup as SEARCH.
        QVERIFY2(!plan.contains(QLatin1String("SCAN")), qPrintable(plan));
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the moc file has to be included after it,
// at the very end.
SKLADOVKA_TEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
