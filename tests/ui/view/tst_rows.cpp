// The sheet in the rows list and the totals row, loaded from real database files through the
// real view: cell texts of every kind of figure, sums, the single-row refresh and the selection.
#include <QLabel>
#include <QLocale>
#include <QTest>

#include "common/columnorder.h"
#include "common/sheettest.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "sheet/figures.h"
#include "sheet/sheetcolumns.h"
#include "sheet/sheetmodel.h"
#include "store/daodatabase.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

using SheetTest::E;
using SheetTest::F;

using ColumnOrder::ByField;

namespace {

// An invalid QVariant stands for a database Null. The view reads it as 0, unlike the empty marker,
// which shows no text.
const QVariant Null;

// A document with the file open and the view showing its latest stocktaking.
struct COpened : SheetTest::COpenedView
{
    explicit COpened(const QString& strPath) : COpenedView(strPath, QSize(1000, 500)) {}
    // Collects the texts in the list's own column order. Tests that compare with a fixed list pass
    // the result through ByField first, so they do not depend on how the columns are arranged.
    QStringList Line(CListCtrl* pList, int nItem) const
    {
        QStringList texts;
        for (int nCol = 0; nCol < SheetColumnCount(); ++nCol)
            texts << pList->GetItemText(nItem, nCol);
        return texts;
    }
};

// The figures come in the order CenaJ, Pocitadlo, StartKs, StartCena, PrijemKs, PrijemCena,
// KoniecKs, KoniecCena, PredaneKs, PredaneCena. A shorter list is accepted, as in {F(1)}, which
// gives the price alone. The ean is derived from the product Id, so product 7 gets "8587".
TestDb::Row MakeRow(int nIdTovaru, const QVariantList& figures, const QString& strName = "Pivo")
{
    return SheetTest::FigureRow(1, nIdTovaru, strName, QStringLiteral("858%1").arg(nIdTovaru),
                                figures);
}

} // namespace

// The tests write rows with SQL, let the view load them and compare the texts of the two lists.
// Figures are stored directly and not recalculated, so a case may hold values that do not agree
// with each other.
class TestRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
        // No test here expects a message. One that appears is turned into a warning and answered
        // with OK, so the run does not wait for a user.
        SetMessageBoxHandler([](const QString& strText, unsigned) {
            qWarning("unexpected message: %s", qPrintable(strText));
            return IDOK;
        });
    }

    // Ten figures go in and eight texts come out: Pocitadlo only decides how the row is shown, and
    // the sold quantity PredaneKs has no cell. In the first case its 9 is therefore missing
    // between "36" and "108".
    void cellTexts_data()
    {
        QTest::addColumn<QVariantList>("figures");
        QTest::addColumn<QStringList>("texts"); // from the unit price to the sold value

        // Only the unit price marks a whole amount with ",-"; the other values and the quantities
        // show a bare whole number.
        QTest::newRow("whole price, whole quantities")
            << QVariantList{F(12), 0, F(2), F(24), F(10), F(120), F(3), F(36), F(9), F(108)}
            << QStringList{"12,-", "2", "24", "10", "120", "3", "36", "108"};
        // A figure with a fraction gets two decimals, and a half cent rounds away from zero: 9.375
        // shows as 9,38 and 15.625 as 15,63.
        QTest::newRow("price and quantities with fractions")
            << QVariantList{F(12.5),  0,       F(0.5),   F(6.25), F(1.5),
                            F(18.75), F(0.75), F(9.375), F(1.25), F(15.625)}
            << QStringList{"12,50", "0,50", "6,25", "1,50", "18,75", "0,75", "9,38", "15,63"};
        QTest::newRow("markers show empty") << QVariantList{E, 0, E, E, E, E, E, E, E, E}
                                            << QStringList{"", "", "", "", "", "", "", ""};
        // A receipt of exactly 0 is left blank in both its quantity and its value, while a zero in
        // the other columns is written out.
        QTest::newRow("zero: receipts empty, the rest 0")
            << QVariantList{F(0), 0, F(0), F(0), F(0), F(0), F(0), F(0), F(0), F(0)}
            << QStringList{"0,-", "0", "0", "", "", "0", "0", "0"};
        QTest::newRow("Null reads as 0")
            << QVariantList{Null, Null, Null, Null, Null, Null, Null, Null, Null, Null}
            << QStringList{"0,-", "0", "0", "", "", "0", "0", "0"};
        QTest::newRow("negatives keep their cents")
            << QVariantList{F(-3.5),  0,       F(-2),     F(-2.5), F(-1.5),
                            F(-7.25), F(-0.5), F(-12.75), F(0),    F(-12.5)}
            << QStringList{"-3,50", "-2", "-2,50", "-1,50", "-7,25", "-0,50", "-12,75", "-12,50"};
        QTest::newRow("negative sold value -12.25")
            << QVariantList{F(1), 0, F(1), F(1), F(1), F(1), F(1), F(1), F(0), F(-12.25)}
            << QStringList{"1,-", "1", "1", "1", "1", "1", "1", "-12,25"};
        // -0.004 rounds to a plain "0", without a minus sign or decimals. It is still shown in the
        // receipt value column, because the cell is blank only when the stored figure itself is 0.
        QTest::newRow("-37,50, a whole negative price, -0,05 and a value rounding to zero")
            << QVariantList{F(-24),    0,    F(-0.05), F(-37.5), F(1),
                            F(-0.004), F(1), F(-0.05), F(0),     F(-24)}
            << QStringList{"-24,-", "-0,05", "-37,50", "1", "0", "1", "-0,05", "-24"};
        // The choice between a whole number and two decimals follows the rounded amount: 0.004
        // becomes "0", while 0.006 becomes "0,01".
        QTest::newRow("money to the cent, quantities as stored")
            << QVariantList{F(1.125), 0,        F(1.125), F(2.345), F(1.125),
                            F(1.125), F(1.125), F(0.004), F(0),     F(0.006)}
            << QStringList{"1,13", "1,13", "2,35", "1,13", "1,13", "1,13", "0", "0,01"};
        // On a counter row the receipt quantity gives way to a fixed text, and the stored receipt
        // value 3 and end value 7 are hidden. The start value is blank here only because its
        // figure is the empty marker; refreshOneRow shows a counter row with one.
        QTest::newRow("counter row: receipt text, no receipt and end values")
            << QVariantList{F(1.2), 1, F(1000), E, F(5), F(3), F(1100), F(7), F(100), F(120)}
            << QStringList{"1,20", "1000", "", "Stav počítadla", "", "1100", "", "120"};
        // Only the value 1 makes a counter row; any other nonzero Pocitadlo must not be treated as
        // one.
        QTest::newRow("Pocitadlo 2 is an ordinary row")
            << QVariantList{F(1), 2, F(1), F(1), F(5), F(3), F(1), F(7), F(0), F(1)}
            << QStringList{"1,-", "1", "1", "5", "3", "1", "7", "1"};
        // Single precision figures are whole numbers at this size, and all their digits are
        // expected. 3.4e38 is far beyond a 64-bit integer, so formatting through one would break
        // the last cell.
        QTest::newRow("large values keep their digits")
            << QVariantList{F(16777216), 0,    F(123456792), F(1e9), F(0),
                            F(0),        F(0), F(0),         F(0),   F(3.4e38)}
            << QStringList{"16777216,-", "123456792",
                           "1000000000", "",
                           "",           "0",
                           "0",          "339999995214436424907732413799364296704"};
    }

    void cellTexts()
    {
        QFETCH(QVariantList, figures);
        QFETCH(QStringList, texts);
        const QString strPath = TestDb::Create();
        // The row under test is stored second, with product Id 7. Its first cell must still read
        // "2", since that column shows the place in the list and not IdTovaru.
        TestDb::Exec(strPath, {TestDb::InsertSql(MakeRow(5, {F(1)}, "Prvý")),
                               TestDb::InsertSql(MakeRow(7, figures, "Druhý"))});
        COpened opened(strPath);
        CSCListCtrl* pRows = opened.view->m_listRows;
        QCOMPARE(pRows->GetItemCount(), 2);
        const QStringList line = opened.Line(pRows, 1);
        QCOMPARE(ByField(line), QStringList({"2", "Druhý", "8587"}) + texts);
    }

    void totals_data()
    {
        QTest::addColumn<QList<QVariantList>>("rows");
        // StartCena, Stav p. cena, PrijemCena, KoniecCena, PredaneCena
        QTest::addColumn<QStringList>("totals");

        QTest::newRow("no rows") << QList<QVariantList>{} << QStringList{"0", "0", "0", "0", "0"};
        // The counter row adds to the second and last totals only: 10.5 + 4.5 = 15 at the start,
        // 60 for the counter, 20.25 + 0.75 = 21 received, 5 + 1 = 6 at the end, and 25.75 + 60 +
        // 4.25 = 90 sold. Its 99, 98 and 97 must not appear.
        QTest::newRow("ordinary and counter rows")
            << QList<QVariantList>{{F(1), 0, F(1), F(10.5), F(1), F(20.25), F(1), F(5), F(1),
                                    F(25.75)},
                                   {F(1), 1, F(100), F(99), F(0), F(98), F(150), F(97), F(50),
                                    F(60)},
                                   {F(1), 0, F(1), F(4.5), F(1), F(0.75), F(1), F(1), F(1),
                                    F(4.25)}}
            << QStringList{"15", "60", "21", "6", "90"};
        // The Null row counts as an ordinary row of zeros and the markers are skipped, so the
        // totals are the figures of the last row alone.
        QTest::newRow("markers and Null add nothing")
            << QList<QVariantList>{{F(1), 0, F(1), E, F(1), E, F(1), E, F(1), E},
                                   {F(1), 1, F(1), E, F(1), E, F(1), E, F(1), E},
                                   {Null, Null, Null, Null, Null, Null, Null, Null, Null, Null},
                                   {F(1), 0, F(1), F(2), F(1), F(3), F(1), F(4), F(1), F(5)}}
            << QStringList{"2", "0", "3", "4", "5"};
        QTest::newRow("negative totals")
            << QList<QVariantList>{{F(1), 0, F(1), F(-2.5), F(1), F(1), F(1), F(1), F(1), F(-7.5)}}
            << QStringList{"-2,50", "0", "1", "1", "-7,50"};
        // One row: each total's text is its cell's (1.005 held as 1.00499999...).
        QTest::newRow("one row's totals are its cells")
            << QList<QVariantList>{{F(1), 0, F(1), F(1.005), F(1), F(2.675), F(1), F(-37.5), F(1),
                                    F(100000.01)}}
            << QStringList{"1,01", "0", "2,68", "-37,50", "100000,01"};
    }

    void totals()
    {
        QFETCH(QList<QVariantList>, rows);
        QFETCH(QStringList, totals);
        const QString strPath = TestDb::Create();
        QStringList inserts;
        for (int i = 0; i < rows.size(); ++i)
            inserts << TestDb::InsertSql(MakeRow(i + 1, rows.at(i)));
        TestDb::Exec(strPath, inserts);
        COpened opened(strPath);
        CListCtrl* pTotals = opened.view->m_listTotals;
        QCOMPARE(pTotals->GetItemCount(), 1);
        const QStringList line = opened.Line(pTotals, 0);
        // The counter total stands in the receipt quantity column, the same one in which counter
        // rows show their text. The quantity columns and the price have no totals.
        QCOMPARE(ByField(line), (QStringList{"", "Spolu", "", "", "", totals[0], totals[1],
                                             totals[2], "", totals[3], totals[4]}));
        QCOMPARE(opened.view->m_listRows->GetItemCount(), int(rows.size()));
        // A one-row sheet's totals say what its cells say.
        if (rows.size() == 1 && rows.first().at(1).toInt() != 1) {
            const QStringList cells = opened.Line(opened.view->m_listRows, 0);
            // The counter total is not in this list: for an ordinary row the cell in its column is
            // a receipt quantity, not money.
            for (const CSheetColumn::Total total :
                 {CSheetColumn::Total::Start, CSheetColumn::Total::Receipt,
                  CSheetColumn::Total::End, CSheetColumn::Total::Sold}) {
                const int nCol = ColumnOf(total);
                // A blank cell has no matching text, because the total of a zero receipt or of a
                // marker is written as "0".
                if (!cells.at(nCol).isEmpty())
                    QCOMPARE(line.at(nCol), cells.at(nCol));
            }
        }
    }

    // Sums of many rows: a float sum drifts by whole units; the totals must stay to the cent.
    void totalsOfManyRowsExact()
    {
        const QString strPath = TestDb::Create();
        // 0.1 is not exact in binary; 1000.25 is, but not at the magnitude of the sum.
        TestDb::Exec(
            strPath,
            {TestDb::InsertSql(MakeRow(
                 1, {F(1), 0, F(1), F(0.1), F(1), F(1000.25), F(1), F(0.5), F(1), F(1000.25)})),
             QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n "
                            "WHERE i < 20001) "
                            "INSERT INTO Harok (IdSkladovka, IdTovaru, NazovTovaru, ean, CenaJ, "
                            "Pocitadlo, StartKs, StartCena, PrijemKs, PrijemCena, KoniecKs, "
                            "KoniecCena, PredaneKs, PredaneCena) "
                            "SELECT IdSkladovka, i, NazovTovaru, ean, CenaJ, Pocitadlo, StartKs, "
                            "StartCena, PrijemKs, PrijemCena, KoniecKs, KoniecCena, PredaneKs, "
                            "PredaneCena FROM n, Harok WHERE Harok.IdTovaru = 1")});
        COpened opened(strPath);
        CListCtrl* pTotals = opened.view->m_listTotals;
        QCOMPARE(pTotals->GetItemText(0, ColumnOf(CSheetColumn::Total::Start)),
                 QStringLiteral("2000,10"));
        QCOMPARE(pTotals->GetItemText(0, ColumnOf(CSheetColumn::Total::Receipt)),
                 QStringLiteral("20006000,25"));
        QCOMPARE(pTotals->GetItemText(0, ColumnOf(CSheetColumn::Total::End)),
                 QStringLiteral("10000,50"));
        QCOMPARE(pTotals->GetItemText(0, ColumnOf(CSheetColumn::Total::Sold)),
                 QStringLiteral("20006000,25"));
        QCOMPARE(opened.view->m_listRows->GetItemCount(), 20001);
        QCOMPARE(
            opened.view->m_listRows->GetItemText(20000, ColumnOf(CSheetColumn::Text::Position)),
            QStringLiteral("20001"));
    }

    // Rows come in ascending IdTovaru, whatever order they were stored in; gaps are fine.
    void rowsInPositionOrder()
    {
        const QString strPath = TestDb::Create();
        int nRowIds[3];
        TestDb::Exec(strPath, {TestDb::InsertSql(MakeRow(30, {F(1)}, "C")),
                               TestDb::InsertSql(MakeRow(10, {F(1)}, "A")),
                               TestDb::InsertSql(MakeRow(20, {F(1)}, "B"))});
        // The Ids are read in display order, and before the row of the other stocktaking is added,
        // so they match the three expected lines.
        const auto ids =
            TestDb::Query(strPath, QStringLiteral("select Id from Harok order by IdTovaru"));
        for (int i = 0; i < 3; ++i)
            nRowIds[i] = ids[i][0].toInt();
        // A row of another stocktaking is not shown.
        TestDb::Row other = MakeRow(15, {F(1)}, "Iná");
        // Product 15 would fall between 10 and 20, so showing this row would shift the names and
        // positions checked below.
        other.idSkladovka = 99;
        TestDb::Exec(strPath, {TestDb::InsertSql(other)});

        COpened opened(strPath);
        CSCListCtrl* pRows = opened.view->m_listRows;
        QCOMPARE(pRows->GetItemCount(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(pRows->GetItemText(i, ColumnOf(CSheetColumn::Text::Position)),
                     QString::number(i + 1));
            QCOMPARE(pRows->GetItemText(i, ColumnOf(&CSheetRow::strNazov)),
                     QString(QChar('A' + i)));
            // The item data carries the Id of the Harok row. The refresh tests take it from here
            // and hand it to LoadSheet.
            QCOMPARE(int(pRows->GetItemData(i)), nRowIds[i]);
        }
    }

    void currencyLabel_data()
    {
        QTest::addColumn<QString>("mena");
        QTest::newRow("EUR") << "EUR";
        QTest::newRow("SKK") << "SKK";
        QTest::newRow("CZK") << "CZK";
    }

    void currencyLabel()
    {
        QFETCH(QString, mena);
        const QString strPath = TestDb::Create();
        TestDb::Exec(strPath, {QStringLiteral("UPDATE Skladovka SET mena='%1'").arg(mena)});
        COpened opened(strPath);
        QCOMPARE(opened.view->m_strCurrency, mena);
        QCOMPARE(opened.view->m_staticCurrency->text(), mena);
    }

    // A stocktaking that does not exist reads as "EUR" and keeps the label as it was.
    void currencyOfMissingStocktaking()
    {
        const QString strPath = TestDb::Create();
        TestDb::Exec(strPath, {QStringLiteral("UPDATE Skladovka SET mena='CZK'")});
        COpened opened(strPath);
        // No stocktaking has this Id. The file's currency is CZK so that the fallback "EUR"
        // differs from the label left over from opening.
        opened.view->m_nCurrentId = 42;
        opened.view->ReadSheetCurrency();
        QCOMPARE(opened.view->m_strCurrency, QStringLiteral("EUR"));
        QCOMPARE(opened.view->m_staticCurrency->text(), QStringLiteral("CZK"));
    }

    // The refresh of one row rewrites that line only; the totals cover every row.
    void refreshOneRow()
    {
        const QString strPath = TestDb::Create();
        QStringList inserts;
        for (int i = 0; i < 3; ++i)
            inserts << TestDb::InsertSql(
                MakeRow(i + 1, {F(2), 0, F(1), F(1), F(1), F(1), F(1), F(1), F(1), F(1)}));
        TestDb::Exec(strPath, inserts);
        COpened opened(strPath);
        CSCListCtrl* pRows = opened.view->m_listRows;
        const int nMiddleId = int(pRows->GetItemData(1));
        // Marks in the other lines show whether they were rewritten.
        for (int nItem : {0, 2}) {
            for (int nCol = 0; nCol < SheetColumnCount(); ++nCol) {
                // The position cell is not marked, because it is checked for its number after the
                // refresh.
                if (nCol != ColumnOf(CSheetColumn::Text::Position))
                    pRows->SetItemText(nItem, nCol, QStringLiteral("x"));
            }
        }
        // The selection is put on a line other than the refreshed one, to show that refreshing a
        // row does not move it as a full reload would.
        pRows->SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        pRows->SetSelectionMark(2);

        // The change goes straight into the database, so the view learns of it only through
        // LoadSheet. It also turns the row into a counter row, which moves its value from one
        // total to another.
        opened.doc.m_database.Execute(
            QStringLiteral("UPDATE Harok SET CenaJ=12.5, StartCena=10, PredaneCena=20.5, "
                           "Pocitadlo=1 WHERE Id=%1")
                .arg(nMiddleId));
        opened.view->LoadSheet(nMiddleId);

        // The position is cut off with mid(1). The receipt and end values are still 1 in the
        // database, but the row now counts as a counter and their cells go blank.
        QCOMPARE(ByField(opened.Line(pRows, 1)).mid(1),
                 (QStringList{"Pivo", "8582", "12,50", "1", "10", "Stav počítadla", "", "1", "",
                              "20,50"}));
        for (int nItem : {0, 2}) {
            QCOMPARE(pRows->GetItemText(nItem, ColumnOf(CSheetColumn::Text::Position)),
                     QString::number(nItem + 1));
            for (int nCol = 0; nCol < SheetColumnCount(); ++nCol) {
                if (nCol != ColumnOf(CSheetColumn::Text::Position))
                    QCOMPARE(pRows->GetItemText(nItem, nCol), QStringLiteral("x"));
            }
        }
        QCOMPARE(pRows->GetSelectionMark(), 2);
        QVERIFY(pRows->selectionModel()->isRowSelected(2, QModelIndex()));
        CListCtrl* pTotals = opened.view->m_listTotals;
        // The two ordinary rows give 1 + 1 = 2; the new start value 10 belongs to the counter row
        // and stays out. The sold total takes in all three rows: 1 + 20.5 + 1 = 22.5.
        QCOMPARE(pTotals->GetItemText(0, ColumnOf(CSheetColumn::Total::Start)),
                 QStringLiteral("2")); // ordinary rows only
        QCOMPARE(pTotals->GetItemText(0, ColumnOf(CSheetColumn::Total::Counter)),
                 QStringLiteral("20,50")); // the counter row
        QCOMPARE(pTotals->GetItemText(0, ColumnOf(CSheetColumn::Total::Sold)),
                 QStringLiteral("22,50")); // all rows
    }

    // A refresh of a row that is no longer where the sheet had it (its key changed, or it is
    // gone) reads the whole sheet: the totals cover every row as stored.
    void refreshOfMovedRowReadsSheet_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("sold");
        // After a full read the sold values are 0 + 1 + 5 = 6. A refresh that kept the first row's
        // old value 1 would give 7. In the second case the full read gives 0 + 1 = 1 instead of 2.
        QTest::newRow("key changed") << "UPDATE Harok SET IdTovaru=99, PredaneCena=5 WHERE Id=%1"
                                     << "6";
        QTest::newRow("row gone") << "DELETE FROM Harok WHERE Id=%1"
                                  << "1";
    }
    void refreshOfMovedRowReadsSheet()
    {
        QFETCH(QString, change);
        QFETCH(QString, sold);
        const QString strPath = TestDb::Create();
        QStringList inserts;
        for (int i = 0; i < 3; ++i)
            inserts << TestDb::InsertSql(
                MakeRow(i + 1, {F(2), 0, F(1), F(1), F(1), F(1), F(1), F(1), F(1), F(1)}));
        TestDb::Exec(strPath, inserts);
        COpened opened(strPath);
        CSCListCtrl* pRows = opened.view->m_listRows;
        const int nFirstId = int(pRows->GetItemData(0));
        const int nMiddleId = int(pRows->GetItemData(1));
        opened.doc.m_database.Execute(change.arg(nMiddleId));
        // Another row changed too: only a read of the whole sheet sees it.
        opened.doc.m_database.Execute(
            QStringLiteral("UPDATE Harok SET PredaneCena=0 WHERE Id=%1").arg(nFirstId));
        opened.view->LoadSheet(nMiddleId);
        QCOMPARE(opened.view->m_listTotals->GetItemText(0, ColumnOf(CSheetColumn::Total::Sold)),
                 sold);
    }

    // A full reload marks the first row, whatever was marked before.
    void fullReloadMarksFirstRow()
    {
        const QString strPath = TestDb::Create();
        TestDb::Exec(strPath,
                     {TestDb::InsertSql(MakeRow(1, {F(1)})), TestDb::InsertSql(MakeRow(2, {F(1)})),
                      TestDb::InsertSql(MakeRow(3, {F(1)}))});
        COpened opened(strPath);
        CSCListCtrl* pRows = opened.view->m_listRows;
        auto check = [&] {
            QCOMPARE(pRows->GetSelectionMark(), 0);
            QVERIFY(pRows->selectionModel()->isRowSelected(0, QModelIndex()));
            QCOMPARE(pRows->currentIndex().row(), 0);
            QCOMPARE(pRows->selectionModel()->selectedRows().size(), 1);
        };
        // Opening the file is itself a full load, so the first line must be marked before anything
        // is selected.
        check();
        pRows->SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        pRows->SetSelectionMark(2);
        // -1 names no row and asks for the whole sheet, unlike the row Ids passed in the refresh
        // tests.
        opened.view->LoadSheet(-1);
        check();
    }

    // A sheet without rows: empty list, no mark, totals of 0.
    void emptySheet()
    {
        const QString strPath = TestDb::Create();
        COpened opened(strPath);
        QCOMPARE(opened.view->m_listRows->GetItemCount(), 0);
        // -1 means that no line is marked; a full load has no first row to mark here.
        QCOMPARE(opened.view->m_listRows->GetSelectionMark(), -1);
        QCOMPARE(opened.view->m_pSheet->Totals().Sold(), 0.0);
        // The totals row is present even without data rows, with its label in place.
        QCOMPARE(opened.view->m_listTotals->GetItemText(0, ColumnOf(CSheetColumn::Total::Label)),
                 QStringLiteral("Spolu"));
    }
};

SKLADOVKA_TEST_MAIN(TestRows)
#include "tst_rows.moc"
