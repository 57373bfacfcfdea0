// The typed sheet store on real files: each operation gives back the row (or sheet) exactly as
// the file holds it afterwards, costs the statements it should however long the sheet is, and
// stores nothing when it cannot do its work.
#include <cstring>
#include <limits>
#include <QTest>

#include "common/statementcount.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "sheet/figures.h"
#include "sheet/sheetrules.h"
#include "store/daodatabase.h"
#include "store/daorecordset.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"

namespace {

// Rounds to float first and widens again, so the file receives exactly the double that a float
// field would produce. F(2.45) is therefore not the double 2.45 but the nearest float to it, and
// it reads back to the same float bit for bit.
QVariant F(double value)
{
    return QVariant::fromValue(double(float(value)));
}

// Sheet 2 (the latest) holds rows keyed as given; sheet 1 the same rows, which no operation on
// sheet 2 may touch. A unique index proves that no two rows of a sheet ever share a key.
QString File(const QList<int>& keys, bool bUniqueKeys = true)
{
    // The created file already holds stocktaking 1, so the insert below, which names no Id,
    // becomes stocktaking 2. newStocktakingNeedsOneToFollow relies on this when it expects the
    // next Id to be 3.
    const QString path = TestDb::Create();
    QStringList statements{
        QStringLiteral("insert into Skladovka (Datum, mena) values ('2026-12-31 00:00:00', "
                       "'SKK')")};
    if (bUniqueKeys)
        statements << QStringLiteral(
            "create unique index SheetKey on Harok (IdSkladovka, IdTovaru)");
    // Both sheets get the same keys, names and EANs, so a statement that forgets to filter by
    // sheet would change sheet 1 too, and the snapshot comparisons would show it.
    for (int nSheet : {1, 2}) {
        for (int nKey : keys) {
            TestDb::Row row;
            row.idSkladovka = nSheet;
            row.idTovaru = nKey;
            row.nazov = QStringLiteral("Tovar %1").arg(nKey);
            // Key 2 gets EAN 858002, the code that countScanGivesStoredRow scans.
            row.ean = QStringLiteral("85800%1").arg(nKey);
            // Only price and quantities are set here, not the money values, so a test that expects
            // a value such as startCena gets it from the store's own derivation.
            row.cenaJ = F(2.5);
            row.pocitadlo = 0;
            row.startKs = F(10);
            row.prijemKs = F(1);
            row.koniecKs = F(4);
            statements << TestDb::InsertSql(row);
        }
    }
    TestDb::Exec(path, statements);
    return path;
}

// The fields that differ, or an empty text; figures compared bit for bit.
// Goods as a dialog gives them back.
CSheetRow Goods(const QString& strNazov, const QString& strEan, float cenaJ)
{
    CSheetRow goods;
    goods.strNazov = strNazov;
    goods.strEan = strEan;
    goods.cenaJ = cenaJ;
    return goods;
}

// Collects a text for each mismatch instead of stopping at the first, so comparing the result with
// an empty QString prints all differing fields at once. Figures appear as name and a/b, for
// example startKs 10/4.
QString Differences(const CSheetRow& a, const CSheetRow& b)
{
    QStringList names;
    const auto figure = [&names](const char* name, float x, float y) {
        // Comparing bytes is stricter than ==: 0 and -0 count as different, while two NaNs with
        // the same bits count as equal. With == a NaN would differ even from itself, and a lost
        // minus sign would go unnoticed.
        if (std::memcmp(&x, &y, sizeof x) != 0)
            names << QStringLiteral("%1 %2/%3").arg(QLatin1String(name)).arg(x).arg(y);
    };
    if (a.nId != b.nId || a.nIdSkladovka != b.nIdSkladovka || a.nIdTovaru != b.nIdTovaru)
        names << QStringLiteral("Id, sheet or key");
    if (a.nPocitadlo != b.nPocitadlo || a.bCounter != b.bCounter)
        names << QStringLiteral("counter");
    if (a.strNazov != b.strNazov || a.strEan != b.strEan)
        names << QStringLiteral("name or EAN");
    figure("cenaJ", a.cenaJ, b.cenaJ);
    figure("startKs", a.startKs, b.startKs);
    figure("startCena", a.startCena, b.startCena);
    figure("prijemKs", a.prijemKs, b.prijemKs);
    figure("prijemCena", a.prijemCena, b.prijemCena);
    figure("koniecKs", a.koniecKs, b.koniecKs);
    figure("koniecCena", a.koniecCena, b.koniecCena);
    figure("predaneKs", a.predaneKs, b.predaneKs);
    figure("predaneCena", a.predaneCena, b.predaneCena);
    figure("pokladnaKs", a.pokladnaKs, b.pokladnaKs);
    return names.join(QStringLiteral(", "));
}

// Opens a file through the document class, as the program does, and hands out a store and the
// database behind the same recordset. A statement counter placed on Database() therefore sees what
// the store runs.
struct COpened
{
    explicit COpened(const QString& strPath)
    {
        QVERIFY(doc.OnOpenDocument(strPath));
        QVERIFY(doc.m_pRecordset);
    }
    CSheetStore Store() { return CSheetStore(*doc.m_pRecordset); }
    CDaoDatabase& Database() { return *doc.m_pRecordset->Database(); }
    // Looks up the row Id that the store's methods take, from the sheet and goods key that the
    // tests think in. The key must exist on that sheet, because first() needs a result row.
    int RowId(int nSheet, int nKey)
    {
        return TestDb::Query(Database(), QStringLiteral("select Id from Harok where "
                                                        "IdSkladovka=%1 and IdTovaru=%2")
                                             .arg(nSheet)
                                             .arg(nKey))
            .first()
            .first()
            .toInt();
    }
    // A snapshot of all columns of a sheet. The order by Id makes two snapshots comparable with
    // ==, whatever order the rows would otherwise come back in.
    QVector<QVariantList> Sheet(int nSheet)
    {
        return TestDb::Query(
            Database(),
            QStringLiteral("select * from Harok where IdSkladovka=%1 order by Id").arg(nSheet));
    }
    CSkladovkaDoc doc;
};

} // namespace

// Each test builds a fresh file, opens it, runs one store operation under a statement counter,
// then reads the row or sheet back and compares it with what the operation returned. Qt Test runs
// the private slots, and a slot ending in _data fills the table for the slot of the same name,
// which then runs once per table row. The Q_OBJECT class sits in a .cpp, so its moc file has to be
// included at the end.
class TestSheetStore : public QObject
{
    Q_OBJECT

private slots:
    void entryGivesStoredRow_data();
    void entryGivesStoredRow();
    void editGivesStoredRow();
    void addGivesStoredSheet_data();
    void addGivesStoredSheet();
    void countScanGivesStoredRow();
    void goneRowStoresNothing();
    void newStocktakingNeedsOneToFollow();
    void newStocktakingIsDerivedAtOnce_data();
    void newStocktakingIsDerivedAtOnce();
};

void TestSheetStore::entryGivesStoredRow_data()
{
    QTest::addColumn<float>("value"); // every figure of the entry
    QTest::addColumn<bool>("counter");
    QTest::newRow("plain figures") << 2.5f << false;
    QTest::newRow("a counter row") << 7.25f << true;
    QTest::newRow("not filled in") << EMPTY_FIGURE << false;
    // The returned row is compared bitwise with the one read back, so returning the entered -0
    // unchanged would fail if the file gives back 0.
    QTest::newRow("minus zero reads back as zero") << -0.0f << false;
    // The nearest float to 0.1 is about 0.100000001, and it must survive storing and reading
    // without its last bit changing.
    QTest::newRow("a price no float holds exactly") << 0.1f << false;
    QTest::newRow("a NaN is stored as Null") << std::numeric_limits<float>::quiet_NaN() << false;
    // Price times quantity is about 9e76 here, far above the largest float of about 3.4e38, so
    // this covers derived values that overflow. The returned row must still match the stored one.
    QTest::newRow("huge") << 3.0e38f << false;
}

void TestSheetStore::entryGivesStoredRow()
{
    QFETCH(float, value);
    QFETCH(bool, counter);
    COpened opened(File({1, 2, 3}));
    CSheetStore store = opened.Store();
    // The middle of three rows, so a write that hits a neighbour or the first row does not pass by
    // luck.
    const int nRowId = opened.RowId(2, 2);
    // Taken before the entry and compared at the end, to show that the other sheet is untouched.
    const QVector<QVariantList> older = opened.Sheet(1);

    CQuantities entered;
    entered.cenaJ = value;
    entered.startKs = value;
    entered.prijemKs = value;
    entered.koniecKs = value;
    entered.pokladnaKs = value;
    entered.bCounter = counter;
    std::optional<CSheetRow> stored;
    {
        // The counter lives only in this block, so the reading back below does not add to the
        // counted statements.
        TestDb::CStatementCount count(opened.Database());
        stored = store.EnterQuantities(nRowId, entered, QStringLiteral("SKK"));
        // One entry: the row read once and written once, its derived figures with it.
        QCOMPARE(count.Of("SELECT"), 1);
        QCOMPARE(count.Of("UPDATE"), 1);
        QCOMPARE(count.Of("INSERT") + count.Of("DELETE"), 0);
    }
    QVERIFY(stored);
    const std::optional<CSheetRow> read = store.Row(nRowId);
    QVERIFY(read);
    QCOMPARE(Differences(*stored, *read), QString());
    QCOMPARE(stored->bCounter, counter);
    // The derived figures are those of the row as it reads back, rounded by the currency.
    CSheetRow expected = *read;
    // Deriving once more from the row as read must change nothing. This fails if the store derived
    // from the entered values where the file holds something else, for instance for a NaN.
    SheetRecords::SetDerived(expected, DerivedFigures(*read, QStringLiteral("SKK")));
    QCOMPARE(Differences(expected, *read), QString());
    QCOMPARE(opened.Sheet(1), older);
}

void TestSheetStore::editGivesStoredRow()
{
    COpened opened(File({1, 2}));
    CSheetStore store = opened.Store();
    const int nRowId = opened.RowId(2, 1);
    std::optional<CSheetRow> stored;
    {
        TestDb::CStatementCount count(opened.Database());
        // The surrounding spaces must not be trimmed, and the emoji lies outside the 16-bit range,
        // so it needs a surrogate pair in UTF-16 and four bytes in UTF-8.
        stored = store.EditGoods(nRowId, Goods(QStringLiteral(" Víno 🍷 "), QString(), 12.35f),
                                 QStringLiteral("EUR"));
        QCOMPARE(count.Of("SELECT"), 1);
        QCOMPARE(count.Of("UPDATE"), 1);
    }
    QVERIFY(stored);
    const std::optional<CSheetRow> read = store.Row(nRowId);
    QVERIFY(read);
    QCOMPARE(Differences(*stored, *read), QString());
    QCOMPARE(read->strNazov, QStringLiteral(" Víno 🍷 "));
    QCOMPARE(read->strEan, QString());
    // The start quantity is still the 10 that File wrote, so a new price alone must renew the
    // stored value: 12.35 times 10, rounded for EUR.
    QCOMPARE(read->startCena, RoundMoney(12.35f * 10, QStringLiteral("EUR")));
}

void TestSheetStore::addGivesStoredSheet_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("afterKey");         // 0: no row marked
    QTest::addColumn<QList<int>>("keysAfter"); // of sheet 2, in key order
    QTest::addColumn<int>("newKey");
    // Gives the keys 1 to nLast without gaps, so range(3) is 1, 2, 3.
    const auto range = [](int nLast) {
        QList<int> keys;
        for (int i = 1; i <= nLast; ++i)
            keys << i;
        return keys;
    };
    // The new row takes key 2, so the old keys 2 to 200 move to 3 to 201. That is 199 moved rows,
    // which makes a statement per row show up in the counts.
    QTest::newRow("after the first of 200") << range(200) << 1 << range(201) << 2;
    QTest::newRow("after the last") << range(3) << 3 << range(4) << 4;
    // Without a mark the new row goes behind the highest key, 5 becoming 6, and the gap between 1
    // and 5 stays as it is.
    QTest::newRow("no mark") << QList<int>{1, 5} << 0 << QList<int>{1, 5, 6} << 6;
    const int M = std::numeric_limits<int>::max();
    // The last key cannot move up by one without overflowing int. Renumbered, the keys are 1, 2,
    // 3; the new row then takes 2 and the two behind it move to 3 and 4.
    QTest::newRow("full keys renumbered first") << QList<int>{1, 2, M} << 1 << range(4) << 2;
}

void TestSheetStore::addGivesStoredSheet()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, afterKey);
    QFETCH(QList<int>, keysAfter);
    QFETCH(int, newKey);
    COpened opened(File(keys));
    CSheetStore store = opened.Store();
    const QVector<QVariantList> older = opened.Sheet(1);
    // The store takes a row Id, not a key; 0 stands for no marked row.
    const int nAfterId = afterKey ? opened.RowId(2, afterKey) : 0;
    // Renumbering a full sheet reads it twice more, and writes each key that changes.
    const bool bRenumbered = keys.contains(std::numeric_limits<int>::max());

    std::vector<CSheetRow> rows;
    {
        TestDb::CStatementCount count(opened.Database());
        rows = store.AddGoods(2, nAfterId, Goods(QStringLiteral("Nový"), QStringLiteral("123"), 1.5f),
                              QStringLiteral("EUR"));
        // However many rows move behind the new one: a few statements.
        const QByteArray texts = count.Texts().join('\n');
        QVERIFY2(count.Of("SELECT") <= (bRenumbered ? 6 : 3), texts.constData());
        QCOMPARE(count.Of("INSERT"), 1);
        if (!bRenumbered)
            QVERIFY2(count.Of("UPDATE") <= 3, texts.constData());
    }
    const std::vector<CSheetRow> read = store.SheetRows(2);
    // Checked before the loop, which indexes both lists with the same i.
    QCOMPARE(rows.size(), read.size());
    QList<int> shown;
    for (size_t i = 0; i < rows.size(); ++i) {
        QCOMPARE(Differences(rows[i], read[i]), QString());
        shown << rows[i].nIdTovaru;
        // The added row is recognised by its name, since the rows from File are all called Tovar
        // and a number.
        if (rows[i].strNazov == QLatin1String("Nový"))
            QCOMPARE(rows[i].nIdTovaru, newKey);
    }
    QCOMPARE(shown, keysAfter);
    QCOMPARE(opened.Sheet(1), older);
}

void TestSheetStore::countScanGivesStoredRow()
{
    COpened opened(File({1, 2}));
    CSheetStore store = opened.Store();
    const int nRowId = opened.RowId(2, 2);
    TestDb::CStatementCount count(opened.Database());
    // The row holds an end quantity of 4, and the scan adds 1.5 to it, giving 5.5. The EAN passed
    // must be the one stored for this row.
    const auto [result, row] =
        store.CountScan(nRowId, 2, QStringLiteral("858002"), 1.5f, QStringLiteral("EUR"));
    QCOMPARE(count.Of("SELECT"), 1);
    QCOMPARE(count.Of("UPDATE"), 1);
    QVERIFY(result == CSheetStore::CountResult::Counted);
    QCOMPARE(row.koniecKs, 5.5f);
    QCOMPARE(Differences(row, *store.Row(nRowId)), QString());
    // A code the file does not hold for the row, or another sheet: nothing stored.
    count.Clear();
    QVERIFY(store.CountScan(nRowId, 2, QStringLiteral("999"), 1, QStringLiteral("EUR")).first ==
            CSheetStore::CountResult::NotThere);
    // The code is right for this row, but the row belongs to sheet 2, so asking for it on sheet 1
    // must be refused as well.
    QVERIFY(store.CountScan(nRowId, 1, QStringLiteral("858002"), 1, QStringLiteral("EUR")).first ==
            CSheetStore::CountResult::NotThere);
    // Covers both refused scans, as the counter was cleared before the first of them.
    QCOMPARE(count.Of("UPDATE"), 0);
}

void TestSheetStore::goneRowStoresNothing()
{
    COpened opened(File({1}));
    CSheetStore store = opened.Store();
    const QVector<QVariantList> before = opened.Sheet(2);
    // The file has just two rows, one per sheet, so no row has the Id 12345. The two calls that
    // return a row must return none; the recalculation and the deletion below are judged only by
    // the unchanged sheet.
    QVERIFY(!store.EnterQuantities(12345, CQuantities(), QStringLiteral("EUR")));
    QVERIFY(!store.EditGoods(12345, Goods(QStringLiteral("X"), QString(), 1), QStringLiteral("EUR")));
    store.RecalcRow(12345, QStringLiteral("EUR"));
    store.DeleteGoods(12345);
    QCOMPARE(opened.Sheet(2), before);
}

void TestSheetStore::newStocktakingNeedsOneToFollow()
{
    const QString path = File({1, 2});
    {
        COpened opened(path);
        CSheetStore store = opened.Store();
        const std::optional<CSheetStore::CNewStocktaking> created =
            store.NewStocktaking(QDateTime(QDate(2027, 1, 5), QTime(0, 0)));
        QVERIFY(created);
        QCOMPARE(created->nId, 3);
        QCOMPARE(created->strMena, QStringLiteral("SKK"));
        QCOMPARE(store.Stocktaking(3)->strMena, QStringLiteral("SKK"));
        const std::vector<CSheetRow> rows = store.SheetRows(3);
        QCOMPARE(rows.size(), size_t(2));
        QCOMPARE(rows[0].startKs, 4.0f); // the end became the start
    }
    // With no stocktaking left there is none whose currency and end quantities a new one could
    // take over.
    TestDb::Exec(path, {QStringLiteral("DELETE FROM Skladovka")});
    COpened opened(path);
    // Counted after the deletion, so the comparison below concerns NewStocktaking alone.
    const qint64 nRows = TestDb::Query(opened.Database(), QStringLiteral("select count(*) from "
                                                                         "Harok"))
                             .first()
                             .first()
                             .toLongLong();
    QVERIFY(!opened.Store().NewStocktaking(QDateTime(QDate(2027, 1, 6), QTime(0, 0))));
    QCOMPARE(TestDb::Query(opened.Database(), QStringLiteral("select count(*) from Harok"))
                 .first()
                 .first()
                 .toLongLong(),
             nRows);
    // Besides adding no rows, the refused call must not leave an empty stocktaking behind.
    QVERIFY(opened.Store().Stocktakings().empty());
}

void TestSheetStore::newStocktakingIsDerivedAtOnce_data()
{
    // E is a stored figure marked as not filled in, while null below is a database Null. The two
    // are read differently: an end of E carries over as not filled in, an end of Null as 0.
    const QVariant E = F(EMPTY_FIGURE);
    const QVariant null;
    QTest::addColumn<QString>("currency");
    // The previous row: price, start, receipt, end, counter mark, and the end value stored
    // for it (as an older rule or no recalculation left it).
    QTest::addColumn<QVariantList>("previous");
    // The new row's start and start value.
    QTest::addColumn<float>("startKs");
    QTest::addColumn<float>("startCena");
    const float e = EMPTY_FIGURE;
    // 2.45 times the carried 4 is 9.8, although the previous row has no end value to copy.
    QTest::newRow("imported goods counted: the end value the old rule left unknown")
        << "EUR" << QVariantList{F(2.45), E, E, F(4), 0, E} << 4.0f << 9.8f;
    // 1.2 times 3 is 3.6; copying the stored end value would give 99.
    QTest::newRow("a stale end value gives way to price times start")
        << "EUR" << QVariantList{F(1.2), F(10), F(2), F(3), 0, F(99)} << 3.0f << 3.6f;
    // 1.3 times 3 is 3.9, which rounding for SKK turns into 4.0. A result of 3.9 would mean that
    // the previous stocktaking's currency was not used.
    QTest::newRow("rounded by the carried currency")
        << "SKK" << QVariantList{F(1.3), F(5), null, F(3), 0, E} << 3.0f << 4.0f;
    // Price times start would be 625 here, so the counter mark must carry over and suppress the
    // value.
    QTest::newRow("a counter row has no start value")
        << "EUR" << QVariantList{F(0.5), F(1000), null, F(1250), 1, E} << 1250.0f << e;
    // An unknown end must not turn into 0, which would claim that there was no stock.
    QTest::newRow("an end not counted gives a start not filled in")
        << "EUR" << QVariantList{F(2), F(5), null, E, 0, E} << e << e;
    QTest::newRow("no price: no value")
        << "EUR" << QVariantList{E, F(5), null, F(5), 0, E} << 5.0f << e;
    QTest::newRow("an older file's Null end reads as 0 and stays 0")
        << "EUR" << QVariantList{F(2), F(5), null, null, 0, null} << 0.0f << 0.0f;
}

void TestSheetStore::newStocktakingIsDerivedAtOnce()
{
    QFETCH(QString, currency);
    QFETCH(QVariantList, previous);
    QFETCH(float, startKs);
    QFETCH(float, startCena);
    const QString path = TestDb::Create();
    TestDb::Row row;
    row.idTovaru = 5;
    row.nazov = QStringLiteral("Borovička");
    // The indexes follow the order of the previous column in the table: price, start, receipt,
    // end, counter mark, end value.
    row.cenaJ = previous[0];
    row.startKs = previous[1];
    row.prijemKs = previous[2];
    row.koniecKs = previous[3];
    row.pocitadlo = previous[4];
    row.koniecCena = previous[5];
    // Sets the currency on the stocktaking that the created file already has, so the new one has
    // to inherit it from there.
    TestDb::Exec(path, {QStringLiteral("UPDATE Skladovka SET mena='%1'").arg(currency),
                        TestDb::InsertSql(row)});
    COpened opened(path);
    std::optional<CSheetStore::CNewStocktaking> created;
    {
        TestDb::CStatementCount count(opened.Database());
        created = opened.Store().NewStocktaking(QDateTime(QDate(2027, 1, 5), QTime(0, 0)));
        // The stocktaking and its row in one transaction, the figures with the row.
        QCOMPARE(count.Of("COMMIT"), 1);
        QCOMPARE(count.Of("INSERT"), 2);
        QCOMPARE(count.Of("UPDATE"), 0);
    }
    QVERIFY(created);
    QCOMPARE(created->strMena, currency);
    // The single row must be there before it is taken by index below.
    QCOMPARE(created->rows.size(), size_t(1));
    const CSheetRow& carried = created->rows[0];
    // QCOMPARE treats floats as equal within a small relative tolerance, so these two lines accept
    // a last-bit difference from the table's literals. The exact match is checked by Differences
    // at the end.
    QCOMPARE(carried.startKs, startKs);
    QCOMPARE(carried.startCena, startCena);
    // Not counted yet: the end not filled in, and nothing that needs it known.
    QVERIFY(!IsCounted(carried));
    for (const float figure :
         {carried.koniecKs, carried.koniecCena, carried.predaneKs, carried.predaneCena})
        QCOMPARE(figure, EMPTY_FIGURE);
    // What the store gave back is what the file holds.
    const std::vector<CSheetRow> stored = opened.Store().SheetRows(created->nId);
    QCOMPARE(stored.size(), size_t(1));
    QCOMPARE(Differences(stored[0], carried), QString());
}

SKLADOVKA_TEST_GUILESS_MAIN(TestSheetStore)
#include "tst_sheetstore.moc"
