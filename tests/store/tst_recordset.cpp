// The record store on real files: cursor semantics, typed values, writes, transactions and the
// parameterised search.
#include <QtTest>
#include <type_traits>
// Has to stand before the include: sqlcipher's header declares its keying functions only when this
// is defined.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include "common/testdb.h"
#include "common/testmain.h"
#include "sheet/figures.h"
#include "store/daodatabase.h"
#include "store/daoexception.h"
#include "store/daorecordset.h"
#include "store/daotransaction.h"
#include "store/schema.h"

// The store owns its connection and statements: copying would close them twice, and the
// guards end in destructors that must not throw.
static_assert(!std::is_copy_constructible_v<CDaoDatabase> &&
              !std::is_copy_assignable_v<CDaoDatabase>);
static_assert(!std::is_copy_constructible_v<CDaoRecordset>);
// A statement may change hands but not be duplicated, and the handover must not fail halfway, or
// it would be unclear which object finalizes it.
static_assert(!std::is_copy_constructible_v<CDaoStatement> &&
              std::is_nothrow_move_constructible_v<CDaoStatement> &&
              std::is_nothrow_move_assignable_v<CDaoStatement>);
static_assert(!std::is_copy_constructible_v<CDaoTransaction>);
// The guards and sets below are destroyed while a CDaoException unwinds; a second exception from a
// destructor would end the program.
static_assert(std::is_nothrow_destructible_v<CDaoStatement> &&
              std::is_nothrow_destructible_v<CDaoTransaction> &&
              std::is_nothrow_destructible_v<CDaoRecordset> &&
              std::is_nothrow_destructible_v<CDaoDatabase>);

namespace {

// The text expected for whatever SQLite reports as a constraint failure: a duplicate Id, a
// RAISE(ABORT) in a trigger, and a broken foreign key at the commit.
const QString kConstraint = QStringLiteral("Záznam porušuje pravidlá databázy a nebol uložený.");

} // namespace

// A test function builds its own file with OpenWithRows, works on it through a local CDaoRecordset
// and checks the outcome with Names or a raw query. The connection is the shared state: cleanup()
// closes it before the next test opens another file.
class TestRecordset : public QObject
{
    Q_OBJECT

    QString m_strPath;
    // Outlives the record sets, which are locals of the test functions and so are gone before
    // cleanup() closes the connection.
    CDaoDatabase m_db;

    // Creates a file holding the given names and opens it in m_db. In the order of the list the
    // rows get IdTovaru 1, 2, 3 and, the table being new, the same Ids; the tests rely on this
    // when they ask for row 1 or 2.
    void OpenWithRows(const QStringList& names)
    {
        m_strPath = TestDb::Create();
        QStringList sql;
        int key = 1;
        for (const QString& name : names) {
            TestDb::Row row;
            row.idTovaru = key++;
            row.nazov = name;
            row.cenaJ = 1.5f;
            sql << TestDb::InsertSql(row);
        }
        // The rows are written through the path before m_db opens the file, so these inserts leave
        // no statement on the connection that CountStatements looks at.
        TestDb::Exec(m_strPath, sql);
        m_db.Open(m_strPath, true, false, QStringLiteral(";pwd=") + TestDb::Password());
    }

    // Takes column 3 as the name, so the query has to select whole Harok records; a narrower
    // select would have no such column.
    QStringList Names(const QString& strSql)
    {
        QStringList names;
        for (const QVariantList& row : TestDb::Query(m_db, strSql))
            names << row.at(3).toString();
        return names;
    }

    // The statements the connection holds, and how many of them are still stepping.
    struct Statements
    {
        // Includes statements that are idle and kept for reuse.
        int nAll = 0;
        // Stepped, but neither run to the end nor reset; such a statement still holds its read
        // open.
        int nBusy = 0;
    };
    // Asks SQLite itself rather than the store, so a statement the store had lost track of would
    // be counted too. A null statement starts the walk, and a null result ends it.
    Statements CountStatements() const
    {
        Statements count;
        for (sqlite3_stmt* stmt = sqlite3_next_stmt(m_db.Handle(), nullptr); stmt;
             stmt = sqlite3_next_stmt(m_db.Handle(), stmt)) {
            ++count.nAll;
            count.nBusy += sqlite3_stmt_busy(stmt) ? 1 : 0;
        }
        return count;
    }

private slots:
    // Qt Test calls this after a test function and after a data row, also when a check has failed
    // and returned early, so the next OpenWithRows finds m_db closed.
    void cleanup() { m_db.Close(); }

    void cursorVisitsRecordsInQueryOrder()
    {
        OpenWithRows({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        CDaoRecordset set(&m_db);
        // Descending by IdTovaru: C, B, A, the reverse of the order in which the rows were
        // written.
        set.Open(dbOpenDynaset, Schema::Sql(Schema::SqlSheetDesc, 1));
        QVERIFY(set.GetRecordCount() != 0);
        set.MoveLast();
        // Positions count from 0, so the last of three records is at 2.
        QCOMPARE(set.GetAbsolutePosition() + 1, 3);
        set.MoveFirst();
        QCOMPARE(set.GetText(Schema::NazovTovaru), QStringLiteral("C"));
        set.MoveNext();
        QCOMPARE(set.GetText(Schema::NazovTovaru), QStringLiteral("B"));
        set.MoveNext();
        // The first step goes from B to A, the second past A to the end.
        set.MoveNext();
        QVERIFY(set.IsEOF());
        // Past the end there is no current record, and reading a field throws instead of giving an
        // empty text.
        QVERIFY_THROWS_EXCEPTION(CDaoException, set.GetText(Schema::NazovTovaru));

        // Opened again without a Close: the new query replaces the old one. A sheet without rows
        // is no error, only a set that is at its end from the start.
        set.Open(Schema::Sql(Schema::SqlSheet, 99));
        QCOMPARE(set.GetRecordCount(), 0);
        QVERIFY(set.IsEOF());

        // Back to the first record after reading to the end, also of a one-record query.
        set.Open(Schema::Sql(Schema::SqlRow, 2));
        QCOMPARE(set.GetText(Schema::NazovTovaru), QStringLiteral("B"));
        set.MoveNext();
        QVERIFY(set.IsEOF());
        set.MoveFirst();
        QCOMPARE(set.GetText(Schema::NazovTovaru), QStringLiteral("B"));

        // Numbers inside quotes are text, not values of the query.
        set.Open(QStringLiteral("select * from Harok where NazovTovaru<>'12' and IdTovaru>1 "
                                "order by IdTovaru"));
        // The filter keeps the keys 2 and 3, so B comes first. Only the 1 may be treated as a
        // value; the 12 belongs to the text literal.
        QCOMPARE(set.GetText(Schema::NazovTovaru), QStringLiteral("B"));
    }

    void nullReadsAsZeroOrEmptyAndFiguresAreSinglePrecision()
    {
        OpenWithRows({QStringLiteral("A")});
        CDaoRecordset set(&m_db);
        set.Open(Schema::Sql(Schema::SqlSheet, 1));
        // The type follows the column: a quantity comes as a Float and the counter flag as an Int,
        // even where there is nothing but 0 to return.
        QCOMPARE(set.GetFieldValue(Schema::KoniecKs).typeId(), QMetaType::Float);
        QCOMPARE(set.GetFloat(Schema::KoniecKs), 0.0f);
        QCOMPARE(set.GetFieldValue(Schema::Pocitadlo).typeId(), QMetaType::Int);
        QCOMPARE(set.GetInt(Schema::Pocitadlo), 0);
        QCOMPARE(set.GetText(Schema::ean), QString());

        set.Edit();
        // The marker must survive the way to the file and back exactly, or IsEmptyFigure would no
        // longer recognise it.
        set.SetFieldValue(Schema::KoniecKs, EMPTY_FIGURE);
        set.SetFieldValue(Schema::StartKs, 0.1);    // a double goes in as a single figure
        set.SetFieldValue(Schema::Pocitadlo, 1.0f); // and a figure into an integer column
        // The apostrophes would end a quoted SQL literal, and the check mark lies outside ASCII;
        // both have to arrive unchanged.
        set.SetFieldValue(Schema::ean, QStringLiteral("8584000 'x' ✓"));
        set.Update();
        // A fresh query, so the checks see the stored record and not the values just set.
        set.Open(Schema::Sql(Schema::SqlSheet, 1));
        QVERIFY(IsEmptyFigure(set.GetFloat(Schema::KoniecKs)));
        QCOMPARE(set.GetFloat(Schema::StartKs), 0.1f);
        QCOMPARE(set.GetInt(Schema::Pocitadlo), 1);
        QCOMPARE(set.GetText(Schema::ean), QStringLiteral("8584000 'x' ✓"));
        // typeof gives the storage class in the file, which the typed reading above cannot show.
        const auto raw = TestDb::Query(m_db, QStringLiteral("select typeof(Pocitadlo), "
                                                            "typeof(StartKs) from Harok"));
        QCOMPARE(raw.at(0).at(0).toString(), QStringLiteral("integer"));
        QCOMPARE(raw.at(0).at(1).toString(), QStringLiteral("real"));
    }

    // Covers the Ids given to new records and the fate of an AddNew or Edit that is closed without
    // Update.
    void addNewAssignsGrowingIdsAndCloseDropsPendingChanges()
    {
        OpenWithRows({QStringLiteral("A"), QStringLiteral("B")});
        CDaoRecordset set(&m_db);
        set.Open(dbOpenDynaset, Schema::Sql(Schema::SqlHarok));
        set.AddNew();
        set.SetFieldValue(Schema::NazovTovaru, QStringLiteral("C"));
        set.SetFieldValue(Schema::IdSkladovka, 1);
        set.SetFieldValue(Schema::IdTovaru, 3);
        set.Update();
        // A and B hold the Ids 1 and 2, so C gets 3.
        const qint64 idC = set.LastInsertedId();
        QCOMPARE(idC, 3);

        // Deleting the latest record does not give its Id again.
        set.Open(Schema::Sql(Schema::SqlRow, int(idC)));
        set.Delete();
        set.Open(Schema::Sql(Schema::SqlHarok));
        set.AddNew();
        set.SetFieldValue(Schema::NazovTovaru, QStringLiteral("D"));
        set.Update();
        // Without AUTOINCREMENT SQLite gives one more than the largest Id present, which would be
        // 3 again now that C is gone.
        QVERIFY(set.LastInsertedId() > idC);

        // Close comes without Update, so this record must not reach the file; the Edit of row 1
        // below ends the same way.
        set.AddNew();
        set.SetFieldValue(Schema::NazovTovaru, QStringLiteral("never stored"));
        set.Close();
        set.Open(Schema::Sql(Schema::SqlRow, 1));
        set.Edit();
        set.SetFieldValue(Schema::NazovTovaru, QStringLiteral("never stored"));
        set.Close();
        QCOMPARE(Names(QStringLiteral("select * from Harok order by Id")),
                 QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D")}));
    }

    // Delete leaves the cursor at the place of the removed record, and MoveNext goes on from
    // there. A Delete that advanced by itself would make the loop skip B.
    void deleteThenMoveNextReachesTheNextRecord()
    {
        OpenWithRows({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        CDaoRecordset set(&m_db);
        set.Open(Schema::Sql(Schema::SqlSheetUnordered, 1));
        QStringList seen;
        while (!set.IsEOF()) {
            seen << set.GetText(Schema::NazovTovaru);
            set.Delete();
            set.MoveNext();
        }
        // Only the number is compared, since the query promises no order.
        QCOMPARE(seen.size(), 3);
        QCOMPARE(Names(Schema::Sql(Schema::SqlHarok)), QStringList());
    }

    void shiftingKeysVisitsEachRecordOnce()
    {
        // Raising the key the query is ordered by must not bring a record round again.
        OpenWithRows({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                      QStringLiteral("D"), QStringLiteral("E")});
        CDaoRecordset set(&m_db);
        // The rows of sheet 1 with a key above 2, highest first: E, D, C. Going down, 5 becomes 6,
        // then 4 becomes 5 and 3 becomes 4, so the key a row moves to has already been vacated.
        set.Open(Schema::Sql(Schema::SqlSheetBehindDesc, 1, 2));
        int visits = 0;
        for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
            const int v = set.GetInt(Schema::IdTovaru);
            set.Edit();
            set.SetFieldValue(Schema::IdTovaru, v + 1);
            set.Update();
            ++visits;
        }
        QCOMPARE(visits, 3);
        const auto keys =
            TestDb::Query(m_db, QStringLiteral("select IdTovaru from Harok order by Id"));
        QList<int> got;
        for (const auto& row : keys)
            got << row.at(0).toInt();
        // A and B keep 1 and 2; the gap at 3 is the room made by the shift.
        QCOMPARE(got, QList<int>({1, 2, 4, 5, 6}));
    }

    // The first half fails inside an outer transaction after an inner one has committed; the
    // second half drops the inner transaction and commits the outer. Rollback comes from the
    // guard's destructor, with no explicit call.
    void transactionIsAllOrNothing()
    {
        OpenWithRows({QStringLiteral("A"), QStringLiteral("B")});
        CDaoRecordset set(&m_db);
        try {
            CDaoTransaction transaction(m_db);
            set.Open(Schema::Sql(Schema::SqlHarok));
            set.AddNew();
            set.SetFieldValue(Schema::NazovTovaru, QStringLiteral("C"));
            set.Update();
            {
                // Its Commit only hands the deletion of A to the enclosing transaction; nothing is
                // final until the outermost guard commits.
                CDaoTransaction inner(m_db);
                set.Open(Schema::Sql(Schema::SqlRow, 1));
                set.Delete();
                inner.Commit();
            }
            // The exception leaves the try block and destroys the outer guard uncommitted.
            set.Open(QStringLiteral("select * from NoSuchTable")); // fails midway
            transaction.Commit();
            QFAIL("the query should have failed");
        } catch (const CDaoException& e) {
            QCOMPARE(e.Description(), QStringLiteral("V databáze chýba tabuľka NoSuchTable."));
        }
        QCOMPARE(m_db.TransactionDepth(), 0);
        // Both C's insertion and the deletion of A are undone, although the inner guard had
        // committed.
        QCOMPARE(Names(QStringLiteral("select * from Harok order by Id")),
                 QStringList({QStringLiteral("A"), QStringLiteral("B")}));

        {
            CDaoTransaction transaction(m_db);
            set.Open(Schema::Sql(Schema::SqlRow, 2));
            set.Delete();
            {
                // Ends without Commit, so A returns, while the deletion of B made before it stays
                // in the outer transaction.
                CDaoTransaction inner(m_db); // rolled back alone
                set.Open(Schema::Sql(Schema::SqlRow, 1));
                set.Delete();
            }
            transaction.Commit();
        }
        QCOMPARE(Names(QStringLiteral("select * from Harok order by Id")),
                 QStringList({QStringLiteral("A")}));
    }

    // The action number selects the case in the test's switch; setup is SQL run before the
    // transaction, or empty.
    void failedCommandGivesItsStatementBackAndRollsBack_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("description");
        QTest::newRow("AddNew with an Id in use") << QString() << 0 << kConstraint;
        QTest::newRow("Edit to an Id in use") << QString() << 1 << kConstraint;
        // SQLite counts RAISE(ABORT) as a constraint failure, so the general text is expected and
        // not the trigger's own 'kept'.
        QTest::newRow("Delete refused")
            << QStringLiteral("CREATE TRIGGER Keep BEFORE DELETE ON Harok "
                              "BEGIN SELECT RAISE(ABORT, 'kept'); END")
            << 2 << kConstraint;
        QTest::newRow("query of a missing table")
            << QString() << 3 << QStringLiteral("V databáze chýba tabuľka NoSuchTable.");
        // The absolute value of the smallest 64-bit integer overflows. The query is valid SQL and
        // fails only when it is run, unlike the missing table, which already fails in preparation.
        QTest::newRow("error while reading") << QString() << 4 << QStringLiteral("Chyba databázy.");
    }

    // Each action fails after a successful insertion in the same transaction. Afterwards the
    // insertion must be undone, no statement may be left stepping, and the same connection must go
    // on working.
    void failedCommandGivesItsStatementBackAndRollsBack()
    {
        QFETCH(QString, setup);
        QFETCH(int, action);
        QFETCH(QString, description);
        OpenWithRows({QStringLiteral("A"), QStringLiteral("B")});
        if (!setup.isEmpty())
            m_db.Execute(setup);
        // Declared outside the try, so the set outlives the guard and the rollback takes place
        // while it still exists.
        CDaoRecordset set(&m_db);
        QString got;
        try {
            CDaoTransaction transaction(m_db);
            set.Open(Schema::Sql(Schema::SqlHarok));
            set.AddNew();
            set.SetFieldValue(Schema::NazovTovaru, QStringLiteral("C")); // undone with the rest
            set.Update();
            switch (action) {
            case 0:
                set.AddNew();
                // Id 1 belongs to A.
                set.SetFieldValue(Schema::Id, 1);
                set.Update();
                break;
            case 1:
                set.Open(Schema::Sql(Schema::SqlRow, 2));
                set.Edit();
                set.SetFieldValue(Schema::Id, 1);
                set.Update();
                break;
            case 2:
                set.Open(Schema::Sql(Schema::SqlRow, 2));
                set.Delete();
                break;
            case 3:
                set.Open(QStringLiteral("select * from NoSuchTable"));
                break;
            case 4:
                set.Open(
                    QStringLiteral("select * from Harok where abs(-9223372036854775808) > Id"));
                // Makes the set read, in case Open alone has not yet run into the error.
                set.GetRecordCount();
                break;
            }
            transaction.Commit();
            QFAIL("the command should have failed");
        } catch (const CDaoException& e) {
            got = e.Description();
        }
        QCOMPARE(got, description);
        QCOMPARE(m_db.TransactionDepth(), 0);
        // An open query may rightly be in the middle of its rows; only after Close does a busy
        // statement mean one that was not given back.
        set.Close();
        QCOMPARE(CountStatements().nBusy, 0);
        QCOMPARE(Names(QStringLiteral("select * from Harok order by Id")),
                 QStringList({QStringLiteral("A"), QStringLiteral("B")}));

        // The statements given back serve the next command.
        set.Open(Schema::Sql(Schema::SqlHarok));
        set.AddNew();
        set.SetFieldValue(Schema::NazovTovaru, QStringLiteral("D"));
        set.Update();
        set.Open(Schema::Sql(Schema::SqlRow, 1));
        set.Edit();
        set.SetFieldValue(Schema::NazovTovaru, QStringLiteral("E"));
        set.Update();
        set.Close();
        QCOMPARE(CountStatements().nBusy, 0);
        // A has become E and D is new; C is absent because its transaction was rolled back.
        QCOMPARE(Names(QStringLiteral("select * from Harok order by Id")),
                 QStringList({QStringLiteral("E"), QStringLiteral("B"), QStringLiteral("D")}));
    }

    void statementCacheIsBoundedAndOneTextServesEveryNumber()
    {
        OpenWithRows({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        CDaoRecordset set(&m_db);
        for (int i = 1; i <= 100; ++i) {
            // Asks for the Ids 2, 3, 1, 2 and so on: the same text with only the number changing.
            set.Open(Schema::Sql(Schema::SqlRow, 1 + i % 3));
            QVERIFY(!set.IsEOF());
        }
        set.Close();
        // A hundred openings leave one statement, which takes the number as a bound value.
        QCOMPARE(CountStatements().nAll, 1);

        // Texts that differ in more than their numbers each need a statement of their own.
        for (int i = 0; i < 200; ++i) {
            // The number is inside the quotes and so part of the text: x0 to x199 make 200
            // different queries. No row bears such a name, so each query finds rows.
            set.Open(QStringLiteral("select * from Harok where NazovTovaru<>'x%1'").arg(i));
            QVERIFY(!set.IsEOF());
        }
        set.Close();
        const Statements count = CountStatements();
        // The 200 texts may leave at most 64 statements behind; older ones have to be finalized to
        // make room.
        QVERIFY2(count.nAll <= 64, QByteArray::number(count.nAll).constData());
        QCOMPARE(count.nBusy, 0);
    }

    void commitThatFailsIsRolledBackByTheGuard()
    {
        OpenWithRows({QStringLiteral("A")});
        // A deferred reference is checked only at the commit, and a refused commit leaves the
        // transaction open.
        m_db.Execute(QStringLiteral("PRAGMA foreign_keys=ON"));
        // DEFERRABLE INITIALLY DEFERRED lets the insertion of the unknown Id 99 below succeed, so
        // that the commit is the first step to fail.
        m_db.Execute(QStringLiteral("CREATE TABLE Dodavka (Id INTEGER PRIMARY KEY, IdHarok "
                                    "INTEGER REFERENCES Harok(Id) DEFERRABLE INITIALLY DEFERRED)"));
        CDaoRecordset set(&m_db);
        QString got;
        {
            CDaoTransaction transaction(m_db);
            set.Open(Schema::Sql(Schema::SqlRow, 1));
            set.Edit();
            set.SetFieldValue(Schema::NazovTovaru, QStringLiteral("changed"));
            set.Update();
            m_db.Execute(QStringLiteral("INSERT INTO Dodavka (IdHarok) VALUES (99)"));
            // Caught inside the guard's scope, so the guard is still alive and the state between
            // the failed commit and the rollback can be checked.
            try {
                transaction.Commit();
            } catch (const CDaoException& e) {
                got = e.Description();
            }
            // Still 1: a refused Commit must not count as done, or the destructor would skip the
            // rollback.
            QCOMPARE(m_db.TransactionDepth(), 1);
        }
        QCOMPARE(got, kConstraint);
        QCOMPARE(m_db.TransactionDepth(), 0);
        // The edit went through without error but is undone together with the insertion that broke
        // the reference.
        QCOMPARE(Names(QStringLiteral("select * from Harok")), QStringList({QStringLiteral("A")}));
        QCOMPARE(TestDb::Query(m_db, QStringLiteral("select count(*) from Dodavka")).at(0).at(0),
                 QVariant(0));

        // A second Commit of an inner guard leaves the enclosing transaction to its own guard.
        {
            CDaoTransaction outer(m_db);
            {
                CDaoTransaction inner(m_db);
                set.Open(Schema::Sql(Schema::SqlRow, 1));
                set.Delete();
                inner.Commit();
                // Must do nothing. If it committed whatever is open, it would end the outer
                // transaction and make the deletion of A final.
                inner.Commit();
            }
            // The outer guard then ends without Commit, which brings A back.
            QCOMPARE(m_db.TransactionDepth(), 1);
        }
        QCOMPARE(m_db.TransactionDepth(), 0);
        QCOMPARE(Names(QStringLiteral("select * from Harok")), QStringList({QStringLiteral("A")}));
    }

    // Pairs of typed prefix and name expected; an empty name stands for nothing found.
    void searchIsALiteralPrefix_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("found");
        QTest::newRow("prefix") << "Piv"
                                << "Pivo";
        QTest::newRow("case") << "PIVO"
                              << "Pivo";
        QTest::newRow("diacritics") << "cokolada"
                                    << "Čokoláda horká";
        QTest::newRow("diacritics typed") << "ČOKOLÁDA"
                                          << "Čokoláda horká";
        QTest::newRow("apostrophe") << "Jack's"
                                    << "Jack's Whiskey";
        // Sought as plain text, which no name starts with; pasted into the SQL it would make the
        // condition true for every row.
        QTest::newRow("quote injection") << "x' or '1'='1"
                                         << "";
        // As a LIKE wildcard it would match everything and give Pivo, the first row.
        QTest::newRow("percent is literal") << "%"
                                            << "% zľava";
        // As a wildcard it would stand for any one character and find "ba".
        QTest::newRow("underscore is literal") << "_a"
                                               << "";
        QTest::newRow("backslash") << "C:\\"
                                   << "C:\\cesta";
        // The trailing space is part of the prefix, so "Pivo" itself no longer matches and "Pivo
        // svetlé" is the first that does.
        QTest::newRow("spaces count") << "Pivo "
                                      << "Pivo svetlé";
        // First means first in the sheet, not in the alphabet, where "ba" would come before Pivo.
        QTest::newRow("empty finds the first") << ""
                                               << "Pivo";
        // The name does exist, but only in stocktaking 2, while the search is limited to 1.
        QTest::newRow("no match") << "Víno"
                                  << "";
    }

    void searchIsALiteralPrefix()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, found);
        OpenWithRows({QStringLiteral("Pivo"), QStringLiteral("Pivo svetlé"),
                      QStringLiteral("Čokoláda horká"), QStringLiteral("Jack's Whiskey"),
                      QStringLiteral("% zľava"), QStringLiteral("ba"),
                      QStringLiteral("C:\\cesta")});
        // Rows of another stocktaking are never found.
        TestDb::Row other;
        other.idSkladovka = 2;
        // Below the keys of sheet 1, which start at 1, so the key gives this row no later place
        // than theirs if the sheet were ignored.
        other.idTovaru = 0;
        other.nazov = QStringLiteral("Víno");
        m_db.Execute(TestDb::InsertSql(other));

        CDaoRecordset set(&m_db);
        // The sheet number and the prefix go in as values, in this order, so nothing in the prefix
        // is read as SQL.
        set.OpenWithParams(Schema::Sql(Schema::SqlSearchByName), {1, prefix});
        // Stays empty when nothing is found, which is what the rows without a match expect.
        QString name;
        if (set.GetRecordCount() != 0) {
            // Read before the set is opened again, because the next query replaces the search
            // result. The name is then taken from the full record.
            const int id = set.GetInt(Schema::Id);
            set.Open(Schema::Sql(Schema::SqlRow, id));
            name = set.GetText(Schema::NazovTovaru);
        }
        QCOMPARE(name, found);
    }
};

SKLADOVKA_TEST_GUILESS_MAIN(TestRecordset)
#include "tst_recordset.moc"
