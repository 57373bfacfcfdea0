// A whole sheet stored at once (the recalculation's prepared updates, a new stocktaking's rows
// copied by one statement) stores, bit for bit, what the row-by-row record-set path stores, and
// the lists shown afterwards are those of a full reload.
#define SQLITE_HAS_CODEC 1
#include <cstring>
#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <QTest>
#include <sqlcipher/sqlite3.h>

#include "common/sheettest.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "ui/dialogs/dialognova.h"
#include "sheet/sheetcolumns.h"
#include "sheet/sheetmodel.h"
#include "sheet/sheetrules.h"
#include "store/daotransaction.h"
#include "store/sheetrecords.h"
#include "store/sheetstore.h"
#include "ui/dialogs/dialognova.h"
#include "ui/sclistctrl.h"

namespace {

// Stocktaking 1 and the latest one (2) hold the same varied rows: counter rows, figures not
// filled in or never stored, negative, tiny and huge values, prices no float holds exactly,
// texts where figures belong, Null and odd texts, keys that tie, go negative or pass 32 bits.
QStringList RowStatements(int nSheet)
{
    const QString insert = QStringLiteral(
        "insert into Harok (IdSkladovka, IdTovaru, NazovTovaru, ean, CenaJ, Pocitadlo, StartKs, "
        "StartCena, PrijemKs, PrijemCena, KoniecKs, KoniecCena, PredaneKs, PredaneCena) values "
        "(%1, ");
    const QStringList values{
        "10, 'Pivo', '858001', 2.45, 0, 10, 1, 0.001, 2, 4, 3, 5, 6)",
        "20, 'Elektromer', '', 0.5, 1, 1000, 0, 0.001, 0, 1250, 0, 0, 0)",
        "30, 'Počítadlo 2', 'x', 1.1, 2, 3, 0, 1, 0, 2, 0, 0, 0)",
        "40, 'Prázdna cena', '1', 0.001, 0, 5, 0, 1, 0, 2, 0, 0, 0)",
        "50, 'Prázdny začiatok', '2', 3.3, 0, 0.001, 0, 1, 0, 2, 0, 0, 0)",
        "60, 'Prázdny koniec', '3', 3.3, 0, 5, 0, 1, 0, 0.001, 0, 0, 0)",
        "70, 'Nikdy neuložené', null, null, null, null, null, null, null, null, null, null, "
        "null)",
        "80, 'Záporné', '4', -3.3, 0, -5, 0, -1.25, 0, 7, 0, 0, 0)",
        "90, 'Predaj pod nulu', '5', 0.1, 0, 1, 0, 0, 0, 9.99, 0, 0, 0)",
        "100, 'Obrie', '6', 3.0e38, 0, 10, 0, 1.0e30, 0, 1.0e38, 0, 0, 0)",
        "110, 'Drobné', '7', 1.0e-40, 0, 0.0049, 0, 0.003, 0, 1.0e-45, 0, 0, 0)",
        "120, 'Polcent', '8', 0.005, 0, 1, 0, 0, 0, 2, 0, 0, 0)",
        "130, 'Text v číslach', '9', '12.5abc', '1', '7', 0, 'x', 0, '3,5', 0, 0, 0)",
        "130, 'Rovnaký kľúč', '10', 1.5, 0.0, 2, 0, 0, 0, 1, 0, 0, 0)",
        "-5, null, null, 2, 0, 1, 0, 0, 0, 1, 0, 0, 0)",
        "4294967297, 'Kľúč nad 32 bitov', '11', 2, 1.5, 1, 0, 0, 0, 1, 0, 0, 0)",
        "140, cast(x'efbbbf426f6d' as text), '12', 2, 0, 1, 0, 0, 0, 1, 0, 0, 0)",
        "150, cast(x'41c328ff42' as text), cast(x'ff' as text), 2, 0, 1, 0, 0, 0, 1, 0, 0, 0)",
        "160, x'4242', '13', 2, 0, 1, 0, 0, 0, 1, 0, 0, 0)",
        "170, 'Jack''s 🍺', '14', 12.345, 0, 100000, 0, 0.001, 0, 99999.99, 0, 0, 0)",
    };
    QStringList statements;
    // Only the common part goes through arg(), so the values are never searched for place markers.
    // Id is not among the columns: equal statements in equal order number the rows alike in both
    // files, and the dumps can be compared row by row.
    for (const QString& value : values)
        statements << insert.arg(nSheet) + value;
    return statements;
}

// The two files of a test are built from the same statements and differ only in name, so any
// difference found later comes from the path that wrote them.
QString File(const QString& strName, const QString& strCurrency)
{
    const QString path = TestDb::Create(strName);
    QStringList statements{SheetTest::LatestStocktakingSql(strCurrency)};
    statements << RowStatements(1) << RowStatements(2);
    TestDb::Exec(path, statements);
    return path;
}

// Every value of a query with its storage class and its bits: doubles compare by their bytes,
// so also -0 and 0 differ.
QStringList Dump(const QString& strPath, const char* sql)
{
    // Reads through SQLite directly instead of the record set, so that no conversion there can
    // hide a difference in what is stored.
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(strPath).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const QByteArray key = TestDb::Password().toUtf8();
    // The key has to be given before the first statement touches the file, otherwise SQLCipher
    // cannot read it.
    sqlite3_key(db, key.constData(), int(key.size()));
    sqlite3_stmt* stmt = nullptr;
    QStringList rows;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        // A failed query gives its error text as the only row. The same failure in both files
        // would compare as equal, which is why the tests also check the number of rows.
        rows << QString::fromUtf8(sqlite3_errmsg(db));
    } else {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            QByteArray row;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                // The column name and a letter for the storage class go before each value, so the
                // integer 1, the float 1.0 and the text '1' all differ in the dump.
                row += '|' + QByteArray(sqlite3_column_name(stmt, i)) + ':';
                switch (sqlite3_column_type(stmt, i)) {
                case SQLITE_INTEGER:
                    row += "i" + QByteArray::number(sqlite3_column_int64(stmt, i));
                    break;
                case SQLITE_FLOAT: {
                    const double value = sqlite3_column_double(stmt, i);
                    char bits[sizeof value];
                    std::memcpy(bits, &value, sizeof value);
                    row += "f" + QByteArray(bits, sizeof bits).toHex();
                    break;
                }
                case SQLITE_NULL:
                    row += "null";
                    break;
                default: {
                    const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, i));
                    // Hex with an explicit length keeps every byte, also those that are not valid
                    // UTF-8. An empty text gives a bare "t" and so stays apart from null.
                    row += (sqlite3_column_type(stmt, i) == SQLITE_TEXT ? "t" : "b") +
                           QByteArray(data, sqlite3_column_bytes(stmt, i)).toHex();
                }
                }
            }
            rows << QString::fromLatin1(row);
        }
    }
    // The statement must be finalized before the close, since sqlite3_close refuses a connection
    // with open statements. After a failed prepare stmt is null and finalizing it does nothing.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

// The sqlite_sequence table is included so that both paths must also leave the same counters for
// the next Ids.
QStringList DumpFile(const QString& strPath)
{
    return Dump(strPath, "select * from Harok order by Id") +
           Dump(strPath, "select * from Skladovka order by Id") +
           Dump(strPath, "select * from sqlite_sequence order by name");
}

// What the view shows: every cell of the rows list, the totals row, and the model's figures by
// their bits.
QStringList Shown(CSkladovkaView& view)
{
    QStringList shown;
    for (int nItem = 0; nItem < view.m_listRows->GetItemCount(); ++nItem) {
        // The item data goes first, so two rows with the same texts in swapped places still show
        // as a difference.
        QStringList cells{QString::number(view.m_listRows->GetItemData(nItem))};
        for (int nCol = 0; nCol < SheetColumnCount(); ++nCol)
            cells << view.m_listRows->GetItemText(nItem, nCol);
        shown << cells.join(QLatin1Char('|'));
    }
    for (int nCol = 0; nCol < SheetColumnCount(); ++nCol)
        shown << view.m_pSheet->TotalText(nCol);
    for (int nRow = 0; nRow < view.m_pSheet->RowCount(); ++nRow) {
        const CSheetRow& row = view.m_pSheet->Row(nRow);
        QByteArray figures;
        // Cell texts are rounded for display and could agree while the floats differ in their last
        // bits, so the model's figures are compared by their bytes.
        for (const float value :
             {row.cenaJ, row.startKs, row.startCena, row.prijemKs, row.prijemCena, row.koniecKs,
              row.koniecCena, row.predaneKs, row.predaneCena}) {
            char bits[sizeof value];
            std::memcpy(bits, &value, sizeof value);
            figures += QByteArray(bits, sizeof bits).toHex() + ' ';
        }
        shown << QString::fromLatin1(figures) + row.strNazov + row.strEan;
    }
    // With the mark in the list, a path that ends on another row fails the comparison too.
    shown << QString::number(view.m_listRows->GetSelectionMark());
    return shown;
}

} // namespace

// Each test makes two files with equal contents, takes one through the whole-sheet path and the
// other through the row-by-row path, and compares both the stored data and what the view shows.
class TestSheetWrites : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia)); }
    void recalcSheetStoresWhatRecalcRowDoes_data();
    void recalcSheetStoresWhatRecalcRowDoes();
    void newStocktakingStoresWhatRowByRowCopyDoes();
};

// The last row recalculates stocktaking 1 while a newer one exists, so the recalculation must go
// by the displayed sheet and not by the latest.
void TestSheetWrites::recalcSheetStoresWhatRecalcRowDoes_data()
{
    QTest::addColumn<QString>("currency");
    QTest::addColumn<bool>("older"); // the older stocktaking displayed
    QTest::newRow("EUR") << "EUR" << false;
    QTest::newRow("SKK") << "SKK" << false;
    QTest::newRow("CZK, older stocktaking") << "CZK" << true;
}

void TestSheetWrites::recalcSheetStoresWhatRecalcRowDoes()
{
    QFETCH(QString, currency);
    QFETCH(bool, older);
    const QString wholePath = File(QStringLiteral("whole.mdb"), currency);
    const QString eachPath = File(QStringLiteral("each.mdb"), currency);
    QStringList wholeShown, eachShown, reloadShown;
    {
        SheetTest::COpenedView opened(wholePath);
        if (older) {
            // The id is set first because LoadSheet takes the sheet to read from it.
            opened.view->m_nCurrentId = 1;
            opened.view->LoadSheet(-1);
        }
        opened.view->MarkItem(3);
        opened.view->RecalcSheet();
        // Taken before any reload, so it holds what the recalculation itself left on screen. The
        // second snapshot, after LoadSheet, must then be equal to it.
        wholeShown = Shown(*opened.view);
        opened.view->LoadSheet(-1);
        reloadShown = Shown(*opened.view);
    }
    {
        // The row-by-row path: RecalcRow for every item of the list, then a full reload.
        SheetTest::COpenedView opened(eachPath);
        CSkladovkaView& view = *opened.view;
        if (older) {
            view.m_nCurrentId = 1;
            view.LoadSheet(-1);
        }
        view.MarkItem(3);
        for (int nItem = 0; nItem < view.m_listRows->GetItemCount(); ++nItem)
            view.RecalcRow(int(view.m_listRows->GetItemData(nItem)));
        view.LoadSheet(-1);
        eachShown = Shown(view);
    }
    const QStringList whole = DumpFile(wholePath), each = DumpFile(eachPath);
    // Each stocktaking has 20 rows, so 2 * 20 + 2 + 2 = 44: the rows of Harok, the two
    // stocktakings and two entries of sqlite_sequence. The count also rules out two dumps that
    // agree only because both failed.
    QCOMPARE(whole.size(), 2 * RowStatements(1).size() + 2 + 2);
    QCOMPARE(whole, each);
    QCOMPARE(wholeShown, eachShown);
    QCOMPARE(wholeShown, reloadShown);
}

// Copies stocktaking 2 into a new one, once by the store's single call and once by reading,
// carrying over and adding each row here.
void TestSheetWrites::newStocktakingStoresWhatRowByRowCopyDoes()
{
    const QString wholePath = File(QStringLiteral("whole.mdb"), QStringLiteral("SKK"));
    const QString eachPath = File(QStringLiteral("each.mdb"), QStringLiteral("SKK"));
    QDateTime date;
    QStringList wholeShown;
    {
        SheetTest::COpenedView opened(wholePath);
        CDialogNova dialog(opened.view.get());
        // The dialog is never shown; it only supplies the date. Both paths store this one value,
        // as two separately taken dates could make the stocktakings differ.
        date = dialog.m_date;
        QVERIFY(opened.view->Store().NewStocktaking(date));
        opened.view->FillStocktakingCombo();
        opened.view->LoadSheet(-1);
        // Stocktakings 1 and 2 exist already, so the new one is 3. The check makes sure that the
        // snapshot below shows the new sheet and not the one copied from.
        QCOMPARE(opened.view->m_nCurrentId, 3);
        wholeShown = Shown(*opened.view);
    }
    {
        // The row-by-row path: every row read, then each added through the record set.
        SheetTest::COpenedView opened(eachPath);
        CDaoRecordset& set = *opened.view->m_pSet;
        CDaoTransaction transaction(*set.Database());
        SheetRecords::AddRecord(set, Schema::Sql(Schema::SqlStocktakings), [&](CDaoRecordset& s) {
            s.SetFieldValue(Schema::Datum, date);
            // Must be the currency File() was given, and the same one the derived figures below
            // are calculated with.
            s.SetFieldValue(Schema::mena, QVariant(QStringLiteral("SKK")));
        });
        // All rows are read into memory before the first is added, because AddRecord works with
        // the same record set.
        const std::vector<CSheetRow> rows = SheetRecords::ReadSheetRows(set, 2);
        for (const CSheetRow& previous : rows) {
            CSheetRow row = CarryOver(previous, 3);
            // The derived figures are calculated from the row after CarryOver, not from the
            // previous row, whose figures belong to the old stocktaking.
            SheetRecords::SetDerived(row, DerivedFigures(row, QStringLiteral("SKK")));
            // Every column a new row fills in, by the row's field table.
            SheetRecords::AddRecord(set, Schema::Sql(Schema::SqlHarok), [&row](CDaoRecordset& s) {
                for (const SheetRow::CField& field : SheetRow::Fields) {
                    if (!Schema::IsInserted(field))
                        continue;
                    // One of the member pointers tells the type of the column: whole number, text,
                    // or otherwise a figure. The figure goes in as the float it is, so that its
                    // stored bits can be compared.
                    if (field.pInt)
                        s.SetFieldValue(field.name, QVariant(row.*field.pInt));
                    else if (field.pText)
                        s.SetFieldValue(field.name, QVariant(row.*field.pText));
                    else
                        s.SetFieldValue(field.name, QVariant::fromValue(row.*field.pFigure));
                }
            });
        }
        // Committed before the combo box and the sheet are loaded again, so the view shows the
        // finished stocktaking.
        transaction.Commit();
        opened.view->FillStocktakingCombo();
        opened.view->LoadSheet(-1);
        QCOMPARE(Shown(*opened.view), wholeShown);
    }
    const QStringList whole = DumpFile(wholePath), each = DumpFile(eachPath);
    // Three stocktakings of 20 rows now: 3 * 20 + 3 + 2 = 65.
    QCOMPARE(whole.size(), 3 * RowStatements(1).size() + 3 + 2);
    QCOMPARE(whole, each);
}

SKLADOVKA_TEST_MAIN(TestSheetWrites)
#include "tst_sheetwrites.moc"
