// The record store on real files: cursor semantics, typed values, writes, transactions and the
// parameterised search.
#include <QtTest>

#include "common/testdb.h"
#include "sheet/figures.h"
#include "store/daodatabase.h"
#include "store/daoexception.h"
#include "store/daorecordset.h"
#include "store/daotransaction.h"
#include "store/schema.h"

class TestRecordset : public QObject
{
    Q_OBJECT

    QString m_strPath;
    CDaoDatabase m_db;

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
        TestDb::Exec(m_strPath, sql);
        m_db.Open(m_strPath, true, false, QStringLiteral(";pwd=") + TestDb::Password());
    }

    QStringList Names(const QString& strSql)
    {
        QStringList names;
        for (const QVariantList& row : TestDb::Query(m_db, strSql))
            names << row.at(3).toString();
        return names;
    }

private slots:
    void cleanup() { m_db.Close(); }

    void cursorVisitsRecordsInQueryOrder()
    {
        OpenWithRows({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        CDaoRecordset set(&m_db);
        set.Open(dbOpenDynaset, Schema::Sql(Schema::SqlSheetDesc, 1));
        QVERIFY(set.GetRecordCount() != 0);
        set.MoveLast();
        QCOMPARE(set.GetAbsolutePosition() + 1, 3);
        set.MoveFirst();
        QCOMPARE(set.GetText(Schema::NazovTovaru), QStringLiteral("C"));
        set.MoveNext();
        QCOMPARE(set.GetText(Schema::NazovTovaru), QStringLiteral("B"));
        set.MoveNext();
        set.MoveNext();
        QVERIFY(set.IsEOF());
        QVERIFY_THROWS_EXCEPTION(CDaoException, set.GetText(Schema::NazovTovaru));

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
        QCOMPARE(set.GetText(Schema::NazovTovaru), QStringLiteral("B"));
    }

    void nullReadsAsZeroOrEmptyAndFiguresAreSinglePrecision()
    {
        OpenWithRows({QStringLiteral("A")});
        CDaoRecordset set(&m_db);
        set.Open(Schema::Sql(Schema::SqlSheet, 1));
        QCOMPARE(set.GetFieldValue(Schema::KoniecKs).typeId(), QMetaType::Float);
        QCOMPARE(set.GetFloat(Schema::KoniecKs), 0.0f);
        QCOMPARE(set.GetFieldValue(Schema::Pocitadlo).typeId(), QMetaType::Int);
        QCOMPARE(set.GetInt(Schema::Pocitadlo), 0);
        QCOMPARE(set.GetText(Schema::ean), QString());

        set.Edit();
        set.SetFieldValue(Schema::KoniecKs, EMPTY_FIGURE);
        set.SetFieldValue(Schema::StartKs, 0.1);    // a double goes in as a single figure
        set.SetFieldValue(Schema::Pocitadlo, 1.0f); // and a figure into an integer column
        set.SetFieldValue(Schema::ean, QStringLiteral("8584000 'x' ✓"));
        set.Update();
        set.Open(Schema::Sql(Schema::SqlSheet, 1));
        QVERIFY(IsEmptyFigure(set.GetFloat(Schema::KoniecKs)));
        QCOMPARE(set.GetFloat(Schema::StartKs), 0.1f);
        QCOMPARE(set.GetInt(Schema::Pocitadlo), 1);
        QCOMPARE(set.GetText(Schema::ean), QStringLiteral("8584000 'x' ✓"));
        const auto raw = TestDb::Query(m_db, QStringLiteral("select typeof(Pocitadlo), "
                                                            "typeof(StartKs) from Harok"));
        QCOMPARE(raw.at(0).at(0).toString(), QStringLiteral("integer"));
        QCOMPARE(raw.at(0).at(1).toString(), QStringLiteral("real"));
    }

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
        const qint64 idC = set.LastInsertedId();
        QCOMPARE(idC, 3);

        // Deleting the latest record does not give its Id again.
        set.Open(Schema::Sql(Schema::SqlRow, int(idC)));
        set.Delete();
        set.Open(Schema::Sql(Schema::SqlHarok));
        set.AddNew();
        set.SetFieldValue(Schema::NazovTovaru, QStringLiteral("D"));
        set.Update();
        QVERIFY(set.LastInsertedId() > idC);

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
        QCOMPARE(seen.size(), 3);
        QCOMPARE(Names(Schema::Sql(Schema::SqlHarok)), QStringList());
    }

    void shiftingKeysVisitsEachRecordOnce()
    {
        // Raising the key the query is ordered by must not bring a record round again.
        OpenWithRows({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                      QStringLiteral("D"), QStringLiteral("E")});
        CDaoRecordset set(&m_db);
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
        QCOMPARE(got, QList<int>({1, 2, 4, 5, 6}));
    }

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
                CDaoTransaction inner(m_db);
                set.Open(Schema::Sql(Schema::SqlRow, 1));
                set.Delete();
                inner.Commit();
            }
            set.Open(QStringLiteral("select * from NoSuchTable")); // fails midway
            transaction.Commit();
            QFAIL("the query should have failed");
        } catch (const CDaoException& e) {
            QCOMPARE(e.Description(), QStringLiteral("V databáze chýba tabuľka NoSuchTable."));
        }
        QCOMPARE(m_db.TransactionDepth(), 0);
        QCOMPARE(Names(QStringLiteral("select * from Harok order by Id")),
                 QStringList({QStringLiteral("A"), QStringLiteral("B")}));

        {
            CDaoTransaction transaction(m_db);
            set.Open(Schema::Sql(Schema::SqlRow, 2));
            set.Delete();
            {
                CDaoTransaction inner(m_db); // rolled back alone
                set.Open(Schema::Sql(Schema::SqlRow, 1));
                set.Delete();
            }
            transaction.Commit();
        }
        QCOMPARE(Names(QStringLiteral("select * from Harok order by Id")),
                 QStringList({QStringLiteral("A")}));
    }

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
        QTest::newRow("quote injection") << "x' or '1'='1"
                                         << "";
        QTest::newRow("percent is literal") << "%"
                                            << "% zľava";
        QTest::newRow("underscore is literal") << "_a"
                                               << "";
        QTest::newRow("backslash") << "C:\\"
                                   << "C:\\cesta";
        QTest::newRow("spaces count") << "Pivo "
                                      << "Pivo svetlé";
        QTest::newRow("empty finds the first") << ""
                                               << "Pivo";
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
        other.idTovaru = 0;
        other.nazov = QStringLiteral("Víno");
        m_db.Execute(TestDb::InsertSql(other));

        CDaoRecordset set(&m_db);
        set.OpenWithParams(Schema::Sql(Schema::SqlSearchByName), {1, prefix});
        QString name;
        if (set.GetRecordCount() != 0) {
            const int id = set.GetInt(Schema::Id);
            set.Open(Schema::Sql(Schema::SqlRow, id));
            name = set.GetText(Schema::NazovTovaru);
        }
        QCOMPARE(name, found);
    }
};

QTEST_GUILESS_MAIN(TestRecordset)
#include "tst_recordset.moc"
