// The stocktaking's records data through the store on real files: the shop's identity, the
// stocktaking's own data and the places read back as stored; a closed stocktaking is refused by
// every write of the store and by any statement at all, while what stays allowed still works;
// reopening keeps its reason in the history.
#include <functional>
#include <QTest>

#include "common/messagerecorder.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "res/messages.h"
#include "sheet/figures.h"
#include "store/daoexception.h"
#include "store/daorecordset.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"

namespace {

// Stocktaking 1 with rows 1..3 in two places; stocktaking 2, the latest, with the same rows.
QString File()
{
    const QString path = TestDb::Create();
    // Only one record is inserted, yet rows follow for stocktakings 1 and 2: the file from Create
    // is expected to hold number 1 already, so that this one gets Id 2.
    QStringList statements{QStringLiteral(
        "insert into Skladovka (Datum, mena) values ('2026-12-31 00:00:00', 'EUR')")};
    for (int nSheet : {1, 2}) {
        for (int nKey : {1, 2, 3}) {
            TestDb::Row row;
            row.idSkladovka = nSheet;
            row.idTovaru = nKey;
            row.nazov = QStringLiteral("Tovar %1").arg(nKey);
            row.ean = QStringLiteral("85800%1").arg(nKey);
            row.cenaJ = 2.5;
            row.pocitadlo = 0;
            row.startKs = 10.0;
            row.prijemKs = 1.0;
            row.koniecKs = 4.0;
            statements << TestDb::InsertSql(row);
        }
        // Goods 1 lands in Sklad, goods 2 and 3 share Bar. The place tests rely on that order and
        // on the shared place, the new stocktaking on the price 1.5.
        statements << QStringLiteral("update Harok set miesto=case IdTovaru when 1 then 'Sklad' "
                                     "else 'Bar' end, nakupnaCena=1.5 where IdSkladovka=%1")
                          .arg(nSheet);
    }
    TestDb::Exec(path, statements);
    return path;
}

// Keeps one document open for the length of a test and hands out a store and a database that both
// work on its recordset. The tests declare it before the store, so it is destroyed after it.
struct COpened
{
    explicit COpened(const QString& strPath)
    {
        QVERIFY(doc.OnOpenDocument(strPath));
        QVERIFY(doc.m_pRecordset);
    }
    CSheetStore Store() { return CSheetStore(*doc.m_pRecordset); }
    CDaoDatabase& Database() { return *doc.m_pRecordset->Database(); }
    // Translates a goods key of a stocktaking into the Harok Id that the store's methods take. The
    // row must exist, since first() needs a result: keys 1 to 3 in stocktakings 1 and 2.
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
    // Everything stocktaking 2 is: its record and its rows.
    QVector<QVariantList> Sheet()
    {
        // Selecting every column lets a comparison notice a change in any of them, and the fixed
        // order keeps equal data equal. For the file above this gives three rows of goods followed
        // by one record.
        return TestDb::Query(Database(), QStringLiteral("select * from Harok where IdSkladovka=2 "
                                                        "order by Id")) +
               TestDb::Query(Database(), QStringLiteral("select * from Skladovka where Id=2"));
    }
    CSkladovkaDoc doc;
};

const QDateTime kClosedAt(QDate(2027, 1, 2), QTime(18, 30));

} // namespace

using CWrite = std::function<void(CSheetStore&, COpened&)>;
// QTest can carry a CWrite through addColumn and QFETCH only as a registered metatype. The macro
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(CWrite)

class TestInventoryStore : public QObject
{
    Q_OBJECT

    UiTest::CMessageRecorder m_messages{IDOK};

private slots:
    void identityAndInfoReadBack()
    {
        COpened opened(File());
        CSheetStore store = opened.Store();
        // Before anything is stored, the identity must read as a default one and not fail.
        QCOMPARE(store.ShopIdentity(), CShopIdentity());
        CShopIdentity identity;
        identity.strIco = QStringLiteral("35697270");
        identity.strDic = QStringLiteral("2020123456");
        identity.strIcDph = QStringLiteral("SK2020123456");
        identity.strSidlo = QStringLiteral("Hlavná 1, 811 01 Bratislava");
        identity.bPlatitelDph = true;
        store.SetShop(QStringLiteral("Bar U Kohúta"), identity);
        QCOMPARE(store.ShopIdentity(), identity);
        QCOMPARE(*store.ShopName(), QStringLiteral("Bar U Kohúta"));
        // Stored once: a second write changes the one record.
        identity.bPlatitelDph = false;
        store.SetShop(QStringLiteral("Bar"), identity);
        QCOMPARE(store.ShopIdentity(), identity);
        // Counted in the table itself: reading back through the store would look the same if the
        // second write had added a newer record.
        QCOMPARE(TestDb::Query(opened.Database(), QStringLiteral("select count(*) from Obchod"))
                     .first()
                     .first()
                     .toInt(),
                 1);

        CStocktakingInfo info;
        // The counting runs from 22:15 over midnight to 1:40, so the day has to be kept along with
        // the time.
        info.zaciatok = QDateTime(QDate(2026, 12, 31), QTime(22, 15));
        info.koniec = QDateTime(QDate(2027, 1, 1), QTime(1, 40));
        info.strZodpovedny = QStringLiteral("Ján Kováč");
        // Two names must come back in the same order with their accents, and the remark below with
        // its line break.
        info.pocitali = {QStringLiteral("Eva Malá"), QStringLiteral("Ľubo Šťastný")};
        info.strPoznamka = QStringLiteral("Dve fľaše rumu rozbité.\nPivo po záruke.");
        QVERIFY(store.SetStocktakingInfo(2, info));
        QCOMPARE(store.Stocktaking(2)->info, info);
        // The write must touch only the stocktaking it names; the other one still has default
        // data.
        QCOMPARE(store.Stocktaking(1)->info, CStocktakingInfo());
        // An unknown number is answered with false, not with an exception.
        QVERIFY(!store.SetStocktakingInfo(99, info));
    }

    void placesAreTheTablesAndTheGoods()
    {
        COpened opened(File());
        CSheetStore store = opened.Store();
        // Only the goods name them: in the order of the sheet, no norm.
        std::vector<CPlace> places = store.Places(2);
        // Three rows give two places, because Bar is named by two of them. Sklad comes first as
        // the place of the first row; sorting by name would put Bar first.
        QCOMPARE(places.size(), size_t(2));
        QCOMPARE(places[0].strNazov, QStringLiteral("Sklad"));
        QCOMPARE(places[1].strNazov, QStringLiteral("Bar"));
        QVERIFY(IsEmptyFigure(places[0].norma));
        QVERIFY(!places[0].bStored);
        // A norm given: the table keeps the place, and a new place after it.
        store.SetPlaceNorms(
            {{QStringLiteral("Bar"), 2.0f, false}, {QStringLiteral(" Pivnica "), 0.5f, false}});
        // This list names only Bar: its norm goes from 2 to 3, while Pivnica, left out, must stay
        // with its 0.5.
        store.SetPlaceNorms({{QStringLiteral("Bar"), 3.0f, true}});
        places = store.Places(2);
        QCOMPARE(places.size(), size_t(3));
        // Places from the table come first, then those that only goods name. Bar is in both and
        // appears once, which makes three in all.
        QCOMPARE(places[0].strNazov, QStringLiteral("Bar"));
        QCOMPARE(places[0].norma, 3.0f);
        QVERIFY(places[0].bStored);
        // The name was given with spaces around it and is stored without them.
        QCOMPARE(places[1].strNazov, QStringLiteral("Pivnica"));
        QCOMPARE(places[1].norma, 0.5f);
        QCOMPARE(places[2].strNazov, QStringLiteral("Sklad"));
        QVERIFY(!places[2].bStored);
    }

    // Supplies the writes for the test of the same name, which QTest runs once for each row. A
    // write added to the store needs a row here to be covered.
    void closedStocktakingRefusesEveryWrite_data()
    {
        QTest::addColumn<CWrite>("write");
        const QString eur = QStringLiteral("EUR");
        CSheetRow goods;
        goods.strNazov = QStringLiteral("Víno");
        goods.cenaJ = 5;
        // The lambdas run after this function has returned, hence the captures by value. RowId is
        // called inside them because each run creates its own file, which does not exist yet here.
        QTest::newRow("quantities") << CWrite([eur](CSheetStore& s, COpened& o) {
            s.EnterQuantities(o.RowId(2, 1), CQuantities(), eur);
        });
        QTest::newRow("goods edited") << CWrite(
            [eur, goods](CSheetStore& s, COpened& o) { s.EditGoods(o.RowId(2, 1), goods, eur); });
        QTest::newRow("goods added") << CWrite(
            [eur, goods](CSheetStore& s, COpened& o) { s.AddGoods(2, o.RowId(2, 1), goods, eur); });
        QTest::newRow("goods added at the end")
            << CWrite([eur, goods](CSheetStore& s, COpened&) { s.AddGoodsAtEnd(2, {goods}, eur); });
        QTest::newRow("goods deleted")
            << CWrite([](CSheetStore& s, COpened& o) { s.DeleteGoods(o.RowId(2, 2)); });
        // The code 858001 is the one File() gives to goods 1, so the scan matches the row it is
        // counted on.
        QTest::newRow("a scan") << CWrite([eur](CSheetStore& s, COpened& o) {
            s.CountScan(o.RowId(2, 1), 2, QStringLiteral("858001"), 1, eur);
        });
        QTest::newRow("the till's sales") << CWrite([](CSheetStore& s, COpened& o) {
            s.StoreTillSales(2, {{o.RowId(2, 1), 3.0f}});
        });
        QTest::newRow("a row recalculated")
            << CWrite([eur](CSheetStore& s, COpened& o) { s.RecalcRow(o.RowId(2, 1), eur); });
        QTest::newRow("the sheet recalculated")
            << CWrite([eur](CSheetStore& s, COpened&) { s.RecalcSheet(2, eur); });
        QTest::newRow("the currency")
            << CWrite([](CSheetStore& s, COpened&) { s.ChangeCurrency(2, QStringLiteral("SKK")); });
        QTest::newRow("the date") << CWrite([](CSheetStore& s, COpened&) {
            s.SetDate(2, QDateTime(QDate(2027, 1, 3), QTime(0, 0)));
        });
        // A false result would not pass here: the test accepts only the exception.
        QTest::newRow("the stocktaking's data") << CWrite([](CSheetStore& s, COpened&) {
            CStocktakingInfo info;
            info.strZodpovedny = QStringLiteral("Niekto iný");
            s.SetStocktakingInfo(2, info);
        });
        QTest::newRow("the stocktaking deleted")
            << CWrite([](CSheetStore& s, COpened&) { s.DeleteStocktaking(2); });
        // Any statement at all, not only the store's: the file guards itself.
        QTest::newRow("a plain statement on a row") << CWrite([](CSheetStore&, COpened& o) {
            o.Database().Execute(QStringLiteral("update Harok set KoniecKs=1 where IdSkladovka=2"));
        });
        // The row belongs to the closed stocktaking before the statement and to the open one after
        // it.
        QTest::newRow("a row moved out") << CWrite([](CSheetStore&, COpened& o) {
            o.Database().Execute(
                QStringLiteral("update Harok set IdSkladovka=1 where IdSkladovka=2"));
        });
        // The reverse case: only the new value of IdSkladovka points to the closed stocktaking, so
        // a guard looking at the old value alone would let it through.
        QTest::newRow("a row moved in") << CWrite([](CSheetStore&, COpened& o) {
            o.Database().Execute(
                QStringLiteral("update Harok set IdSkladovka=2 where IdSkladovka=1"));
        });
    }

    void closedStocktakingRefusesEveryWrite()
    {
        QFETCH(CWrite, write);
        COpened opened(File());
        CSheetStore store = opened.Store();
        // Checked first, so that the closed state seen below can come only from CloseStocktaking.
        QVERIFY(!store.IsClosed(2));
        const std::optional<int> closing = store.CloseStocktaking(2, kClosedAt);
        QVERIFY(closing);
        QVERIFY(store.IsClosed(2));
        QCOMPARE(store.Stocktaking(2)->uzavreta, kClosedAt);
        // Taken after the closing, so that whatever the closing itself writes is not mistaken for
        // a trace of the refused write.
        const QVector<QVariantList> before = opened.Sheet();
        // The open stocktaking is watched too, because moving its rows into the closed one must
        // leave them where they were.
        const QVector<QVariantList> older = TestDb::Query(
            opened.Database(), QStringLiteral("select * from Harok where IdSkladovka=1"));
        try {
            write(store, opened);
            QFAIL("the write was not refused");
        } catch (const CDaoException& e) {
            // Comparing the text tells the refusal from any other database error, such as a
            // misspelt statement. Plain statements must give the same message as the store's
            // methods.
            QCOMPARE(e.Description(), QString(Msg::StocktakingClosedStore));
        }
        QCOMPARE(opened.Sheet(), before);
        QCOMPARE(TestDb::Query(opened.Database(),
                               QStringLiteral("select * from Harok where IdSkladovka=1")),
                 older);
        // A write refused inside a transaction must have ended it; one left open would take in the
        // writes that follow.
        QCOMPARE(opened.doc.m_database.TransactionDepth(), 0);
    }

    void closingAndReopening()
    {
        COpened opened(File());
        CSheetStore store = opened.Store();
        // Only the latest stocktaking closes, and only once.
        QVERIFY(!store.CloseStocktaking(1, kClosedAt));
        const std::optional<int> closing = store.CloseStocktaking(2, kClosedAt);
        QVERIFY(closing);
        QVERIFY(!store.CloseStocktaking(2, kClosedAt));
        // The digest of the count list written then; none until it is stored.
        std::vector<CClosing> closings = store.Closings(2);
        QCOMPARE(closings.size(), size_t(1));
        // The number returned by CloseStocktaking identifies the closing in this list and is what
        // SetClosingHash takes.
        QCOMPARE(closings[0].nId, *closing);
        QCOMPARE(closings[0].datum, kClosedAt);
        QVERIFY(closings[0].strSha256.isEmpty());
        // As long as a SHA-256 in hexadecimal, 64 characters; the store is only asked to keep it.
        const QString digest(64, QLatin1Char('a'));
        store.SetClosingHash(*closing, digest);
        QCOMPARE(store.Closings(2).at(0).strSha256, digest);

        // What a closed stocktaking leaves: the shop, the places, a new stocktaking after it,
        // whose rows carry the places and prices over.
        store.SetShop(QStringLiteral("Bar"), CShopIdentity());
        store.SetPlaceNorms({{QStringLiteral("Bar"), 2.0f, false}});
        const auto created = store.NewStocktaking(QDateTime(QDate(2027, 1, 15), QTime(0, 0)));
        QVERIFY(created);
        QCOMPARE(created->rows.size(), size_t(3));
        // The first row is goods 1, so it must bring Sklad and 1.5 from File().
        QCOMPARE(created->rows[0].strMiesto, QStringLiteral("Sklad"));
        QCOMPARE(created->rows[0].nakupnaCena, 1.5f);
        QVERIFY(!store.IsClosed(created->nId));
        // A refusal would throw and fail the test, so this call proves that the new stocktaking
        // accepts writes while the one before it is closed.
        store.EnterQuantities(created->rows[0].nId, CQuantities(), QStringLiteral("EUR"));
        // An older one, no longer the latest, opens again with its reason, and can be changed.
        QVERIFY(!store.ReopenStocktaking(1, kClosedAt, QStringLiteral("nie je uzavretá")));
        const QDateTime reopened(QDate(2027, 1, 20), QTime(9, 5));
        QVERIFY(store.ReopenStocktaking(2, reopened, QStringLiteral(" Chýbal príjem piva. ")));
        QVERIFY(!store.IsClosed(2));
        // The same kind of write is refused in the test above while the stocktaking is closed.
        QVERIFY(store.SetDate(2, QDateTime(QDate(2027, 1, 1), QTime(0, 0))));
        const std::vector<CHistoryEvent> history = store.History(2);
        // Only the successful closing and the reopening count, oldest first: the refused second
        // closing and the change of date add no event.
        QCOMPARE(history.size(), size_t(2));
        QCOMPARE(history[0].kind, CHistoryEvent::Kind::Closed);
        QCOMPARE(history[0].datum, kClosedAt);
        QCOMPARE(history[1].kind, CHistoryEvent::Kind::Reopened);
        QCOMPARE(history[1].datum, reopened);
        // The reason was given with spaces at both ends and is kept without them.
        QCOMPARE(history[1].strDovod, QStringLiteral("Chýbal príjem piva."));
        // The refused closing and reopening of stocktaking 1 left no trace.
        QVERIFY(store.History(1).empty());
        // The closing stays told after the reopening.
        QCOMPARE(store.Closings(2).size(), size_t(1));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// below, after the class.
SKLADOVKA_TEST_GUILESS_MAIN(TestInventoryStore)
#include "tst_inventorystore.moc"
