// The sheet currency: the dialog's list and selection, storing the code and recalculating the
// sheet with the new rounding, on real files through the real view.
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QTest>

#include "common/sheettest.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "res/resource.h"
#include "sheet/sheetcolumns.h"
#include "store/daoexception.h"
#include "store/skladovkadoc.h"
#include "ui/cdialog.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

using SheetTest::F;
using UiTest::CModalHook;
using UiTest::Press;
using COpened = SheetTest::COpenedView;

namespace {

// Changes a stocktaking's currency through the view's dialog and checks that the code and the sold
// values recalculated from it agree in the database and on the screen. File stores a deliberately
// wrong sold value, so a recalculation is visible even when the currency stays the same.
// OnCurrency returns only after its dialog ends, so each test sets up a modal hook first and
// checks the stored values afterwards. The second stocktaking in the file serves as a control: it
// must keep its currency and its wrong value.
QStringList Entries(QComboBox* pCombo)
{
    QStringList entries;
    for (int i = 0; i < pCombo->count(); ++i)
        entries << pCombo->itemText(i);
    return entries;
}

// Stocktaking 1 (older) and 2 (latest) with one row each whose values are stale.
QString File(const QString& strOlder, const QString& strLatest)
{
    const QString path = TestDb::Create();
    // This update has no where clause, so it must run while stocktaking 1 is the only one; after
    // the next statement it would overwrite the currency of the latest too.
    QStringList statements{QStringLiteral("update Skladovka set mena='%1'").arg(strOlder),
                           SheetTest::LatestStocktakingSql(strLatest)};
    for (int nSheet : {1, 2}) {
        TestDb::Row row;
        row.idSkladovka = nSheet;
        row.nazov = QStringLiteral("Pivo");
        row.cenaJ = F(2.45);
        row.startKs = F(10);
        row.koniecKs = F(4);
        // The right value is 2.45 * (10 - 4) = 14.70. Storing 77 instead shows whether a row was
        // recalculated or left alone.
        row.predaneCena = F(77);
        statements << TestDb::InsertSql(row);
    }
    TestDb::Exec(path, statements);
    return path;
}

} // namespace

class TestCurrency : public QObject
{
    Q_OBJECT

private slots:
    // The expected texts have a decimal comma, as in "14,70", so the default locale is fixed
    // before any view is built and the machine's own does not matter.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia)); }
    void change_data();
    void change();
    void olderStocktaking();
    void failedRecalculationKeepsCode();
};

// The rows differ in the stored code, the choice in the dialog and the rounding expected of 14.70:
// EUR keeps the cents, while CZK, SKK and a code not offered round to the nearest half, 14.70 * 2
// = 29.4, then 29 / 2 = 14.50.
void TestCurrency::change_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("choice"); // empty: OK as opened; "-": Cancel
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("sold"); // text of the sold value in the rows list
    QTest::newRow("SKK to EUR: to the cent") << "SKK"
                                             << "EUR"
                                             << "EUR"
                                             << "14,70";
    QTest::newRow("EUR to CZK: to half units") << "EUR"
                                               << "CZK"
                                               << "CZK"
                                               << "14,50";
    QTest::newRow("EUR to SKK") << "EUR"
                                << "SKK"
                                << "SKK"
                                << "14,50";
    // The code stays SKK, yet 77 must become 14,50: OK recalculates without comparing the old code
    // with the new one.
    QTest::newRow("OK without a change recalculates") << "SKK"
                                                      << ""
                                                      << "SKK"
                                                      << "14,50";
    // Nothing is selected in the combo for such a code, and OK must then keep XYZ and not store an
    // empty one.
    QTest::newRow("a code not offered stays") << "XYZ"
                                              << ""
                                              << "XYZ"
                                              << "14,50";
    QTest::newRow("a code not offered can be replaced") << "XYZ"
                                                        << "EUR"
                                                        << "EUR"
                                                        << "14,70";
    QTest::newRow("Cancel changes nothing") << "SKK"
                                            << "-"
                                            << "SKK"
                                            << "77";
}

// Runs one row of the table on the latest stocktaking, which the view shows on opening, and
// compares the database, the view's own copy of the code, its label and the rows list.
void TestCurrency::change()
{
    QFETCH(QString, stored);
    QFETCH(QString, choice);
    QFETCH(QString, code);
    QFETCH(QString, sold);
    COpened opened(File(QStringLiteral("CZK"), stored));
    QCOMPARE(opened.view->m_strCurrency, stored);

    CModalHook modal([&](CDialog* pDlg) {
        QCOMPARE(pDlg->windowTitle(), QStringLiteral("Nastavenie - peňažná mena"));
        auto* pCombo = pDlg->Item<QComboBox>(IDC_MENA_COMBO);
        QVERIFY(pCombo);
        // The same three codes in the same order are expected whatever is stored: a code not
        // offered is not added to the list.
        QCOMPARE(Entries(pCombo), (QStringList{"CZK", "EUR", "SKK"}));
        QCOMPARE(pCombo->currentIndex(), pCombo->findText(stored)); // -1 for a code not offered
        if (choice == QLatin1String("-")) {
            // The return keeps OK from being pressed on a dialog that has already been cancelled.
            Press(pDlg, IDC_CANCEL);
            return;
        }
        if (!choice.isEmpty())
            pCombo->setCurrentIndex(pCombo->findText(choice));
        Press(pDlg, IDC_OK);
    });
    opened.view->OnCurrency();
    // The checks in the hook run only if a dialog opens, so the count proves that they ran, and
    // ran once.
    QCOMPARE(modal.Count(), 1);

    QCOMPARE(opened.Value(QStringLiteral("select mena from Skladovka where Id=2")), QVariant(code));
    QCOMPARE(opened.view->m_strCurrency, code);
    QCOMPARE(opened.view->m_staticCurrency->text(), code);
    QCOMPARE(opened.view->m_listRows->GetItemText(0, ColumnOf(&CSheetRow::predaneCena)), sold);
    // Prices and quantities stay; the older stocktaking is not touched.
    QCOMPARE(opened.Value(QStringLiteral("select CenaJ from Harok where IdSkladovka=2")), F(2.45));
    QCOMPARE(opened.Value(QStringLiteral("select mena from Skladovka where Id=1")),
             QVariant(QStringLiteral("CZK")));
    // Stocktaking 1 is in CZK, so a recalculation would have made this 14.50; 77 shows that it was
    // left out.
    QCOMPARE(opened.Value(QStringLiteral("select PredaneCena from Harok where IdSkladovka=1")),
             F(77));
}

// The change must apply to the stocktaking shown and not to the latest: 1 gets EUR and 14.70,
// while 2 keeps SKK and 77.
void TestCurrency::olderStocktaking()
{
    COpened opened(File(QStringLiteral("SKK"), QStringLiteral("SKK")));
    opened.view->m_comboStocktakings->setCurrentIndex(0);
    // Setting a combo's index in code does not emit activated as a user's choice does, so the
    // handler is called directly.
    opened.view->OnSelectStocktaking();
    CModalHook modal([](CDialog* pDlg) {
        auto* pCombo = pDlg->Item<QComboBox>(IDC_MENA_COMBO);
        pCombo->setCurrentIndex(pCombo->findText(QStringLiteral("EUR")));
        Press(pDlg, IDC_OK);
    });
    opened.view->OnCurrency();
    QCOMPARE(opened.Value(QStringLiteral("select mena from Skladovka where Id=1")),
             QVariant(QStringLiteral("EUR")));
    QCOMPARE(opened.Value(QStringLiteral("select PredaneCena from Harok where IdSkladovka=1")),
             F(14.7));
    QCOMPARE(opened.Value(QStringLiteral("select mena from Skladovka where Id=2")),
             QVariant(QStringLiteral("SKK")));
    QCOMPARE(opened.Value(QStringLiteral("select PredaneCena from Harok where IdSkladovka=2")),
             F(77));
    // The view must still show stocktaking 1 after the recalculation and not jump to the latest.
    QCOMPARE(opened.view->m_nCurrentId, 1);
    QCOMPARE(opened.view->m_staticCurrency->text(), QStringLiteral("EUR"));
}

// Makes the second half of the change fail and checks that the first half does not remain.
void TestCurrency::failedRecalculationKeepsCode()
{
    const QString path = File(QStringLiteral("SKK"), QStringLiteral("SKK"));
    // The trigger refuses each update of the sold value but no insert. It is created before the
    // view opens the file.
    TestDb::Exec(path, {QStringLiteral("create trigger refuse before update of PredaneCena on "
                                       "Harok begin select raise(abort, 'refused'); end")});
    COpened opened(path);
    CModalHook modal([](CDialog* pDlg) {
        auto* pCombo = pDlg->Item<QComboBox>(IDC_MENA_COMBO);
        pCombo->setCurrentIndex(pCombo->findText(QStringLiteral("EUR")));
        Press(pDlg, IDC_OK);
    });
    // In SQLite, raise(abort) undoes only the statement that failed. A code already written in the
    // same transaction would stay until that is rolled back, which is why the stored code is read
    // again below.
    QVERIFY_THROWS_EXCEPTION(CDaoException, opened.view->OnCurrency());
    // The code and the values are stored together: neither changed.
    QCOMPARE(opened.Value(QStringLiteral("select mena from Skladovka where Id=2")),
             QVariant(QStringLiteral("SKK")));
    // The view's copy and its label must match the file again, so neither may keep EUR after the
    // exception.
    QCOMPARE(opened.view->m_strCurrency, QStringLiteral("SKK"));
    QCOMPARE(opened.view->m_staticCurrency->text(), QStringLiteral("SKK"));
}

SKLADOVKA_TEST_MAIN(TestCurrency)
#include "tst_currency.moc"
