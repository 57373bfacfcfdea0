// Recalculation of rows and sheets on real database files, through the real view.
#include <QComboBox>
#include <QLocale>
#include <QTest>

#include "common/sheettest.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "sheet/figures.h"
#include "sheet/sheetcolumns.h"
#include "store/daoexception.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

using SheetTest::E;
using SheetTest::F;
using UiTest::CMessageRecorder;

namespace {

// Five outputs that were never stored (Null reads as 0).
QVariantList Zero()
{
    return QVariantList(5, F(0));
}

// A document with the file open and the view showing its latest stocktaking.
struct COpened : SheetTest::COpenedView
{
    using COpenedView::COpenedView;
    // Returns the five outputs in the column order that the expected lists use. An Id that is not
    // in the table gives an empty list, which fails the comparison with five values.
    QVariantList Row(int nId)
    {
        const auto rows = Query(QStringLiteral("select StartCena, PrijemCena, KoniecCena, "
                                               "PredaneCena, PredaneKs from Harok where Id=%1")
                                    .arg(nId));
        return rows.isEmpty() ? QVariantList() : rows.first();
    }
};

} // namespace

// Apart from roundMoney, the tests open a database file through COpened and read the results back
// from the table, so they check what was stored and not just what the view shows.
class TestRecalc : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia)); }
    void roundMoney_data();
    void roundMoney();
    void recalcRow_data();
    void recalcRow();
    void olderStocktakingKeepsItsCurrency();
    void failureLeavesSheetUnchanged();
    void missingRowDoesNothing();
};

void TestRecalc::roundMoney_data()
{
    QTest::addColumn<QString>("currency");
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("expected");
    // Outside EUR this is not rounding to the nearest half: a fraction up to 0.2 drops to the
    // whole, 0.8 or more goes up to the next whole, and anything between becomes 0.5. So 12.21
    // gives 12.5 although 12.0 is nearer.
    QTest::newRow("SKK 12.2 down") << "SKK" << 12.2f << 12.0f;
    QTest::newRow("SKK 12.21 half") << "SKK" << 12.21f << 12.5f;
    QTest::newRow("SKK 12.79 half") << "SKK" << 12.79f << 12.5f;
    QTest::newRow("SKK 12.8 up") << "SKK" << 12.8f << 13.0f;
    QTest::newRow("SKK -12.3 on magnitude") << "SKK" << -12.3f << -12.5f;
    QTest::newRow("CZK 9.8 up") << "CZK" << 9.8f << 10.0f;
    // The code must match exactly: lowercase "eur" does not get the cent rounding, which would
    // have left 14.7 as it is.
    QTest::newRow("unknown code rounds to halves") << "eur" << 14.7f << 14.5f;
    QTest::newRow("EUR 12.345") << "EUR" << 12.345f << 12.35f;
    QTest::newRow("EUR -2.345") << "EUR" << -2.345f << -2.35f;
}

void TestRecalc::roundMoney()
{
    QFETCH(QString, currency);
    QFETCH(float, value);
    QFETCH(float, expected);
    CSkladovkaDoc doc;
    CSkladovkaView view(&doc);
    view.m_strCurrency = currency;
    QCOMPARE(view.RoundMoney(value), expected);
}

void TestRecalc::recalcRow_data()
{
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QVariant>("pocitadlo");
    QTest::addColumn<QVariant>("cena");
    QTest::addColumn<QVariant>("start");
    QTest::addColumn<QVariant>("prijem");
    QTest::addColumn<QVariant>("koniec");
    // StartCena, PrijemCena, KoniecCena, PredaneCena, PredaneKs
    QTest::addColumn<QVariantList>("expected");

    // 2.45 * 10 = 24.5 at the start less 2.45 * 4 = 9.8 at the end leaves 14.7 sold, for 10 - 4 =
    // 6 pieces. An empty receipt counts as 0, and its value is written as 0, not as empty.
    QTest::newRow("EUR ordinary, receipt empty")
        << "EUR" << QVariant(0) << F(2.45) << F(10) << E << F(4)
        << QVariantList{F(24.5), F(0), F(9.8), F(14.7), F(6)};
    // The same figures in halves: 9.8 becomes 10, and the sold value 24.5 - 10 = 14.5 agrees with
    // the rounded values beside it.
    QTest::newRow("SKK ordinary, receipt empty")
        << "SKK" << QVariant(0) << F(2.45) << F(10) << E << F(4)
        << QVariantList{F(24.5), F(0), F(10), F(14.5), F(6)};
    QTest::newRow("receipt 0 counts as none")
        << "EUR" << QVariant(0) << F(2.45) << F(10) << F(0) << F(4)
        << QVariantList{F(24.5), F(0), F(9.8), F(14.7), F(6)};
    QTest::newRow("EUR with receipt") << "EUR" << QVariant(0) << F(1.5) << F(10) << F(5) << F(3)
                                      << QVariantList{F(15), F(7.5), F(4.5), F(18), F(12)};
    // An empty end is not 0, which would report all 10 + 2 pieces as sold. The outputs that need
    // the end stay empty, while the start and receipt values are still written.
    QTest::newRow("end not counted: nothing sold known")
        << "EUR" << QVariant(0) << F(2.45) << F(10) << F(2) << E
        << QVariantList{F(24.5), F(4.9), E, E, E};
    QTest::newRow("price empty: the sold quantity alone")
        << "EUR" << QVariant(0) << E << F(10) << F(2) << F(4) << QVariantList{E, E, E, E, F(8)};
    QTest::newRow("start empty: the counted end has its value")
        << "SKK" << QVariant(0) << F(2.45) << E << F(2) << F(4)
        << QVariantList{E, F(5), F(10), E, E};
    // A counter row is priced by how far the counter moved, 0.5 * (1250 - 1000) = 125. The sold
    // quantity keeps the ordinary formula, so it comes out as 1000 - 1250 = -250.
    QTest::newRow("EUR counter row") << "EUR" << QVariant(1) << F(0.5) << F(1000) << E << F(1250)
                                     << QVariantList{E, E, E, F(125), F(-250)};
    // The receipt enters the quantity, 1000 + 10 - 1250.5 = -240.5, but not the value: 0.5 * 250.5
    // = 125.25, which SKK rounds to 125.5.
    QTest::newRow("SKK counter row with receipt")
        << "SKK" << QVariant(1) << F(0.5) << F(1000) << F(10) << F(1250.5)
        << QVariantList{E, E, E, F(125.5), F(-240.5)};
    QTest::newRow("counter row, end empty")
        << "EUR" << QVariant(1) << F(0.5) << F(1000) << E << E << QVariantList{E, E, E, E, E};
    QTest::newRow("Pocitadlo 2 is an ordinary row")
        << "EUR" << QVariant(2) << F(2) << F(5) << E << F(1)
        << QVariantList{F(10), F(0), F(2), F(8), F(4)};
    // More was counted at the end than there was to sell. The result stays negative and is not cut
    // to 0: 4.5 + 2.5 - 12.5 = -5.5, for 2 + 1 - 5.5 = -2.5 pieces.
    QTest::newRow("SKK negative sold quantity")
        << "SKK" << QVariant(0) << F(2.3) << F(2) << F(1) << F(5.5)
        << QVariantList{F(4.5), F(2.5), F(12.5), F(-5.5), F(-2.5)};
    QTest::newRow("EUR negative sold quantity")
        << "EUR" << QVariant(0) << F(2.3) << F(2) << F(1) << F(5.5)
        << QVariantList{F(4.6), F(2.3), F(12.65), F(-5.75), F(-2.5)};
    QTest::newRow("Null figures read as 0")
        << "EUR" << QVariant() << QVariant() << QVariant() << QVariant() << QVariant()
        << QVariantList{F(0), F(0), F(0), F(0), F(0)};
    // 3e38 * 10 is above the largest float, about 3.4e38, so the start value becomes empty, and so
    // does the sold value that depends on it. The quantity 10 - 1 = 9 is not affected.
    QTest::newRow("a product beyond single precision cannot be computed")
        << "EUR" << QVariant(0) << F(3e38) << F(10) << E << F(1)
        << QVariantList{E, F(0), F(3e38), E, F(9)};
    QTest::newRow("EUR cents of a product") << "EUR" << QVariant(0) << F(0.35) << F(3) << E << F(1)
                                            << QVariantList{F(1.05), F(0), F(0.35), F(0.7), F(2)};
}

void TestRecalc::recalcRow()
{
    QFETCH(QString, currency);
    QFETCH(QVariant, pocitadlo);
    QFETCH(QVariant, cena);
    QFETCH(QVariant, start);
    QFETCH(QVariant, prijem);
    QFETCH(QVariant, koniec);
    QFETCH(QVariantList, expected);

    const QString path = TestDb::Create();
    TestDb::Row row;
    row.nazov = QStringLiteral("Pivo");
    row.pocitadlo = pocitadlo;
    row.cenaJ = cena;
    row.startKs = start;
    row.prijemKs = prijem;
    row.koniecKs = koniec;
    // Stale outputs that the recalculation must replace.
    row.startCena = row.prijemCena = row.koniecCena = row.predaneCena = row.predaneKs = F(77);
    TestDb::Row other;
    other.idTovaru = 2;
    other.nazov = QStringLiteral("Víno");
    other.cenaJ = F(3);
    other.startKs = F(1);
    other.koniecKs = F(1);
    TestDb::Exec(path, {QStringLiteral("update Skladovka set mena='%1'").arg(currency),
                        TestDb::InsertSql(row), TestDb::InsertSql(other)});

    // One row through RecalcRow, and the whole sheet through the command.
    {
        // The rows were inserted in this order and are addressed as Ids 1 and 2. The block
        // destroys this first document before the file is changed again below.
        COpened opened(path);
        QCOMPARE(opened.view->m_strCurrency, currency);
        opened.view->RecalcRow(1);
        QCOMPARE(opened.Row(1), expected);
        QCOMPARE(opened.Row(2), Zero()); // the other row is not touched
    }
    // Both rows get stale outputs this time, so the command has to rewrite the second row as well.
    TestDb::Exec(path, {QStringLiteral("update Harok set StartCena=77, PrijemCena=77, "
                                       "KoniecCena=77, PredaneCena=77, PredaneKs=77")});
    COpened opened(path);
    CMessageRecorder messages(IDOK);
    opened.view->OnRecalculate();
    QVERIFY(messages.Texts().isEmpty());
    QCOMPARE(opened.Row(1), expected);
    QCOMPARE(opened.Row(2), (QVariantList{F(3), F(0), F(3), F(0), F(0)}));
}

void TestRecalc::olderStocktakingKeepsItsCurrency()
{
    const QString path = TestDb::Create();
    TestDb::Row older;
    older.nazov = QStringLiteral("Pivo");
    older.cenaJ = F(2.45);
    older.startKs = F(10);
    older.koniecKs = F(4);
    TestDb::Row latest = older;
    // The stocktaking inserted below has Id 2; the file already holds the one with Id 1. Both get
    // the same figures, so only the currency can make their results differ.
    latest.idSkladovka = 2;
    TestDb::Exec(path, {QStringLiteral("update Skladovka set mena='SKK'"),
                        QStringLiteral("insert into Skladovka (Datum, mena) values "
                                       "('2026-12-20 00:00:00', 'EUR')"),
                        TestDb::InsertSql(older), TestDb::InsertSql(latest)});
    COpened opened(path);
    // The view opens on the latest stocktaking; index 0 of the combo is the older one.
    opened.view->m_comboStocktakings->setCurrentIndex(0);
    opened.view->OnSelectStocktaking();
    QCOMPARE(opened.view->m_nCurrentId, 1);
    QVERIFY(!opened.view->IsLatestStocktaking());

    CMessageRecorder messages(IDOK);
    opened.view->OnRecalculate();
    QVERIFY(messages.Texts().isEmpty());
    // These are the SKK results. With the latest stocktaking's EUR the end value would be 9.8 and
    // the sold value 14.7.
    QCOMPARE(opened.Row(1), (QVariantList{F(24.5), F(0), F(10), F(14.5), F(6)}));
    // The latest stocktaking's row was not part of it.
    QCOMPARE(opened.Row(2), Zero());
    QCOMPARE(opened.view->m_listRows->GetItemText(0, ColumnOf(&CSheetRow::predaneCena)),
             QStringLiteral("14,50"));
}

void TestRecalc::failureLeavesSheetUnchanged()
{
    const QString path = TestDb::Create();
    QStringList statements;
    for (int i = 1; i <= 5; ++i) {
        TestDb::Row row;
        row.idTovaru = i;
        row.nazov = QStringLiteral("Tovar %1").arg(i);
        row.cenaJ = F(2);
        // A different start quantity gives every row nonzero results, so a row left half
        // recalculated cannot pass for an untouched one.
        row.startKs = F(i);
        row.koniecKs = F(0);
        statements << TestDb::InsertSql(row);
    }
    // The fourth row cannot be written: the store raises an error midway through the sheet.
    statements << QStringLiteral("create trigger refuse before update on Harok when old.Id=4 "
                                 "begin select raise(abort, 'refused'); end");
    TestDb::Exec(path, statements);

    COpened opened(path);
    // RecalcSheet is called directly so that the exception reaches the test. In SQLite
    // raise(abort) undoes just the failing statement, so rows written before the fourth return to
    // 0 only if the recalculation takes back its whole pass.
    QVERIFY_THROWS_EXCEPTION(CDaoException, opened.view->RecalcSheet());
    for (int id = 1; id <= 5; ++id)
        QCOMPARE(opened.Row(id), Zero());
    // The store is usable afterwards: without the trigger the sheet recalculates.
    opened.doc.m_database.Execute(QStringLiteral("drop trigger refuse"));
    opened.view->RecalcSheet();
    QCOMPARE(opened.Row(4), (QVariantList{F(8), F(0), F(0), F(8), F(4)}));
}

void TestRecalc::missingRowDoesNothing()
{
    const QString path = TestDb::Create();
    COpened opened(path);
    // An unknown Id must neither throw nor add a row; the table is still empty afterwards.
    opened.view->RecalcRow(12345);
    QVERIFY(TestDb::Query(opened.doc.m_database, QStringLiteral("select * from Harok")).isEmpty());
}

SKLADOVKA_TEST_MAIN(TestRecalc)
#include "tst_recalc.moc"
