// The phones' counts in a real file: a count stored once however often it is sent, only into a
// row of its own stocktaking; the sums by row; deleting from the desktop and taking back by the
// phone that sent it; the sums taken over as the ends in one transaction; and the counts going
// with their row or stocktaking.
#include <QTest>

#include "common/testdb.h"
#include "common/testmain.h"
#include "sheet/figures.h"
#include "store/countstore.h"
#include "store/daodatabase.h"
#include "store/daorecordset.h"
#include "store/sheetstore.h"

namespace {

// Builds a count as a phone would send it. The key nId is not set here: Add() fills it in the
// record it is given. The fixed time lets a test compare it exactly after it is read back.
CCountRecord Count(int nRowId, float quantity, const QString& strCounter, const QString& strId,
                   const QString& strSession = QStringLiteral("s1"))
{
    CCountRecord record;
    record.nRowId = nRowId;
    record.quantity = quantity;
    record.strCounter = strCounter;
    record.strSession = strSession;
    record.strCountId = strId;
    record.time = QDateTime(QDate(2027, 1, 2), QTime(10, 30));
    return record;
}

// Gives 32 hexadecimal digits padded with zeros: Id(1) is 31 zeros and a 1, Id(10) ends in "a".
// The same n means the same count sent again, another n a new count.
QString Id(int n)
{
    return QStringLiteral("%1").arg(n, 32, 16, QLatin1Char('0'));
}

} // namespace

class TestCountStore : public QObject
{
    Q_OBJECT

    CDaoDatabase m_db;
    // The keys are given by the database, so init() reads them back instead of assuming them.
    int m_nBeer = 0, m_nRum = 0, m_nMeter = 0, m_nOld = 0;

private slots:
    // Qt Test runs this before each test function, so the counts one test stores or deletes don't
    // reach the next.
    void init()
    {
        const QString path = TestDb::Create(QStringLiteral("counts.mdb"));
        TestDb::Row old;
        old.nazov = QStringLiteral("Pivo");
        // The three rows below name stocktaking 2, so this insert must get key 2: the created file
        // has to hold exactly one stocktaking before it.
        QStringList statements{QStringLiteral(
            "insert into Skladovka (Datum, mena) values ('2026-12-31 00:00:00', 'EUR')")};
        // This row does not name stocktaking 2. It exists so that a count sent for 2 can be tried
        // on a row of another stocktaking.
        statements << TestDb::InsertSql(old);
        int nKey = 1;
        for (const char* name : {"Pivo", "Rum", "Počítadlo"}) {
            TestDb::Row row;
            row.idSkladovka = 2;
            row.idTovaru = nKey++;
            row.nazov = QString::fromUtf8(name);
            row.cenaJ = 2.0;
            row.startKs = 10.0;
            row.prijemKs = 0.0;
            row.koniecKs = 4.0;
            row.pocitadlo = QString::fromUtf8(name) == QStringLiteral("Počítadlo") ? 1 : 0;
            statements << TestDb::InsertSql(row);
        }
        TestDb::Exec(path, statements);
        m_db.Open(path, true, false, CDaoDatabase::ConnectText(TestDb::Password()));
        // Read in key order, which is the order of the inserts: the old row first, then Pivo, Rum
        // and the counter.
        const auto ids = TestDb::Query(m_db, QStringLiteral("select Id from Harok order by Id"));
        m_nOld = ids.at(0).at(0).toInt();
        m_nBeer = ids.at(1).at(0).toInt();
        m_nRum = ids.at(2).at(0).toInt();
        m_nMeter = ids.at(3).at(0).toInt();
    }

    void cleanup() { m_db.Close(); }

    void countsAddUpAndAreStoredOnce()
    {
        CCountStore store(m_db);
        CCountRecord jana = Count(m_nBeer, 3, QStringLiteral("Jana"), Id(1));
        QCOMPARE(store.Add(2, jana), CCountStore::AddResult::Stored);
        QVERIFY(jana.nId > 0);
        // A fresh record with the id of jana's stands for a phone repeating its message. It must
        // be told Again, and the three counts found below show that no second one was stored.
        CCountRecord again = Count(m_nBeer, 3, QStringLiteral("Jana"), Id(1));
        QCOMPARE(store.Add(2, again), CCountStore::AddResult::Again);
        CCountRecord peter = Count(m_nBeer, 0.3f, QStringLiteral("Peter"), Id(2), QStringLiteral("s2"));
        QCOMPARE(store.Add(2, peter), CCountStore::AddResult::Stored);
        // A count of zero is a real count: it gets a place in the sums with 0.0, unlike a row
        // nobody counted, which has none.
        CCountRecord rum = Count(m_nRum, 0, QStringLiteral("Peter"), Id(3), QStringLiteral("s2"));
        QCOMPARE(store.Add(2, rum), CCountStore::AddResult::Stored);
        CCountRecord old = Count(m_nOld, 1, QStringLiteral("Jana"), Id(4));
        QCOMPARE(store.Add(2, old), CCountStore::AddResult::NoSuchRow);
        CCountRecord none = Count(987654, 1, QStringLiteral("Jana"), Id(5));
        QCOMPARE(store.Add(2, none), CCountStore::AddResult::NoSuchRow);

        const auto sums = store.Sums(2);
        QCOMPARE(sums.size(), size_t(2));
        // 3 and 0.3f add up to about 3.30000001 in double, so the sum is narrowed to float before
        // it is compared with 3.3f.
        QCOMPARE(float(sums.at(m_nBeer)), 3.3f);
        QCOMPARE(sums.at(m_nRum), 0.0);
        const std::vector<CCountRecord> counts = store.Counts(2);
        QCOMPARE(counts.size(), size_t(3));
        // The counts come in the order they were stored, so index 1 is Peter's 0.3 of beer.
        QCOMPARE(counts[1].strCounter, QStringLiteral("Peter"));
        QCOMPARE(counts[1].quantity, 0.3f);
        QCOMPARE(counts[1].time, QDateTime(QDate(2027, 1, 2), QTime(10, 30)));
        QCOMPARE(counts[1].strCountId, Id(2));

        // Only the phone that sent a count takes it back; the desktop deletes any.
        QVERIFY(!store.RemoveOwn(2, QStringLiteral("s1"), Id(2)));
        QVERIFY(store.RemoveOwn(2, QStringLiteral("s2"), Id(2)));
        // The key alone is not enough: the count is jana's, but stocktaking 1 is not its own, so
        // nothing is deleted. After both removals only the count of rum is left.
        QVERIFY(!store.Remove(1, jana.nId));
        QVERIFY(store.Remove(2, jana.nId));
        QCOMPARE(store.Counts(2).size(), size_t(1));
    }

    void sumsBecomeTheEndsInOneCommand()
    {
        CCountStore counts(m_db);
        // Each record is a copy, because Add() writes into the record and the elements of a braced
        // list are constant.
        for (CCountRecord record : {Count(m_nBeer, 2.5f, QStringLiteral("Jana"), Id(1)),
                                    Count(m_nBeer, 4, QStringLiteral("Peter"), Id(2)),
                                    Count(m_nMeter, 9, QStringLiteral("Peter"), Id(3))})
            QCOMPARE(counts.Add(2, record), CCountStore::AddResult::Stored);
        CDaoRecordset set(&m_db);
        CSheetStore store(set);
        // Only changed rows come back: the beer with 2.5 + 4 = 6.5. The rum has no count, and the
        // counter's 9 is not taken.
        const std::vector<CSheetRow> rows = store.TakeCounts(2, QStringLiteral("EUR"));
        // The counter row keeps its reading; the rum, counted by nobody, its end.
        QCOMPARE(rows.size(), size_t(1));
        const CSheetRow beer = *store.Row(m_nBeer);
        QCOMPARE(beer.koniecKs, 6.5f);
        QCOMPARE(rows[0].koniecKs, 6.5f);
        // With its derived figures: 10 at the start, 6.5 at the end, 2 a piece.
        QCOMPARE(beer.predaneKs, 3.5f);
        // Sold is 10 at the start + 0 received - 6.5 left = 3.5, and the end is worth 6.5 * 2 =
        // 13.
        QCOMPARE(beer.koniecCena, 13.0f);
        QCOMPARE(store.Row(m_nRum)->koniecKs, 4.0f);
        QCOMPARE(store.Row(m_nMeter)->koniecKs, 4.0f);
    }

    void countsGoWithTheirRowAndStocktaking()
    {
        CCountStore counts(m_db);
        for (CCountRecord record : {Count(m_nBeer, 1, QStringLiteral("Jana"), Id(1)),
                                    Count(m_nRum, 1, QStringLiteral("Jana"), Id(2))})
            QCOMPARE(counts.Add(2, record), CCountStore::AddResult::Stored);
        CDaoRecordset set(&m_db);
        CSheetStore store(set);
        // Two counts are stored, one for each row. Deleting the beer must take its own along and
        // leave the one of the rum.
        store.DeleteGoods(m_nBeer);
        QCOMPARE(counts.Counts(2).size(), size_t(1));
        store.DeleteStocktaking(2);
        // Asks the table itself rather than Counts(2), so that a count left behind without its row
        // or stocktaking would be seen too.
        QCOMPARE(TestDb::Query(m_db, QStringLiteral("select count(*) from Pocet")).at(0).at(0).toInt(), 0);
    }
};

SKLADOVKA_TEST_GUILESS_MAIN(TestCountStore)
#include "tst_countstore.moc"
