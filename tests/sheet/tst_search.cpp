// Search by name: the prefix match (literal, case and Slovak diacritics aside), the first row
// of the sheet found and marked, the message when nothing matches, other sheets never found.
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "common/sheettest.h"
#include "common/testdb.h"
#include "common/uitest.h"
#include "res/resource.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/cdialog.h"
#include "ui/sclistctrl.h"
#include "ui/skladovkaview.h"

using UiTest::CMessageRecorder;
using UiTest::CModalHook;

namespace {

// Drives the search dialog of a real view over a temporary database and checks which row ends up
// marked. File() stores the sheets, COpened shows them, and Search() types a text into the modal
// dialog, presses Enter and cancels the dialog if it is still open. A hit closes the dialog and
// moves the mark; a miss shows this message and leaves both the dialog and the mark as they were.
// Tests that change the database behind the view have to call LoadSheet before they search again.
const QString NotFound = QStringLiteral("Inventúrny hárok neosahuje hľadaný tovar.");

struct COpened : SheetTest::COpenedView
{
    // The window size is fixed, so the tests don't depend on a size the view would choose.
    explicit COpened(const QString& strPath) : COpenedView(strPath, QSize(900, 300)) {}
};

// The names of the latest sheet (stocktaking 2), in key order; the keys run backwards against
// the Ids so that the first row in the sheet is not the first one stored.
const QStringList Names{QStringLiteral("Borovička"),
                        QStringLiteral("Pivo svetlé"),
                        QStringLiteral("Pivo"),
                        QStringLiteral("Čokoláda horká"),
                        QStringLiteral("Jack's Whiskey"),
                        QStringLiteral("100% džús"),
                        QStringLiteral("100 ml vodka"),
                        QStringLiteral("a_b"),
                        QStringLiteral("axb"),
                        QStringLiteral("C:\\tmp"),
                        QStringLiteral("Ľadový čaj"),
                        QStringLiteral("ŽUVAČKA"),
                        QStringLiteral(" medzera"),
                        QString(),
                        QStringLiteral("Pivo 🍺")};

QString File()
{
    const QString path = TestDb::Create();
    QStringList statements{SheetTest::LatestStocktakingSql()};
    // Stored from the last name to the first: "Pivo 🍺" goes in first with key 150 and "Borovička"
    // last with key 10. A search that followed the order of storing would find the wrong "Pivo".
    for (int i = Names.size() - 1; i >= 0; --i) {
        TestDb::Row row;
        row.idSkladovka = 2;
        row.idTovaru = 10 * (i + 1);
        row.nazov = Names[i];
        statements << TestDb::InsertSql(row);
    }
    // Goods only the older stocktaking has.
    TestDb::Row older;
    // The other fields keep the defaults of TestDb::Row, which place these goods in the older
    // stocktaking.
    older.nazov = QStringLiteral("Rum");
    statements << TestDb::InsertSql(older);
    TestDb::Exec(path, statements);
    return path;
}

// Runs one search for strText, typed and confirmed with Enter; a dialog left open is cancelled.
void Search(COpened& opened, const QString& strText, bool* pStayedOpen = nullptr)
{
    // The hook has to exist before OnSearchItem is called, since that call returns only when the
    // modal dialog is closed; the steps in here run while it is open.
    CModalHook modal([&](CDialog* pDlg) {
        QCOMPARE(pDlg->windowTitle(), QStringLiteral("Hľadať položku"));
        QCOMPARE(pDlg->Item<QPushButton>(IDC_OK)->text(), QStringLiteral("Hľadať"));
        QVERIFY(pDlg->Item<QPushButton>(IDC_OK)->isDefault());
        QCOMPARE(pDlg->Item<QPushButton>(IDC_CANCEL)->text(), QStringLiteral("Ukončiť hľadanie"));
        QCOMPARE(pDlg->focusWidget(), pDlg->GetDlgItem(IDC_HLADAT));
        auto* pName = pDlg->Item<QLineEdit>(IDC_HLADAT);
        pName->setText(strText);
        QTest::keyClick(pName, Qt::Key_Return); // Enter presses "Hľadať"
        if (pStayedOpen)
            *pStayedOpen = pDlg->isVisible();
        // Still open means nothing was found. The typed text must have survived, and Cancel is
        // needed to let OnSearchItem return.
        if (pDlg->isVisible()) {
            QCOMPARE(pName->text(), strText);
            pDlg->Item<QPushButton>(IDC_CANCEL)->click();
        }
    });
    opened.view->OnSearchItem();
    QCOMPARE(modal.Count(), 1);
}

} // namespace

class TestSearch : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the tests, so they run with Slovak settings whatever the
    // machine uses.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia)); }
    void find_data();
    void find();
    void cancelKeepsMark();
    void olderStocktakingIsSearchedToo();
    void nameNullInFileIsNoMatch();
    void renamedRowIsFoundByItsNewName();
};

void TestSearch::find_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found"); // null: nothing found
    // Three names begin with "Piv", at positions 1, 2 and 14; the one with the lowest key wins.
    QTest::newRow("prefix: the first in the sheet") << "Piv"
                                                    << "Pivo svetlé";
    // The blank typed at the end counts: "Pivo" alone does not match, "Pivo svetlé" does.
    QTest::newRow("prefix with a blank") << "Pivo "
                                         << "Pivo svetlé";
    QTest::newRow("emoji") << "Pivo 🍺"
                           << "Pivo 🍺";
    QTest::newRow("case") << "PIVO S"
                          << "Pivo svetlé";
    QTest::newRow("diacritics ignored") << "cokolada"
                                        << "Čokoláda horká";
    QTest::newRow("diacritics typed on a plain name") << "bôr"
                                                      << "Borovička";
    QTest::newRow("capital with caron") << "ľadov"
                                        << "Ľadový čaj";
    QTest::newRow("lower case finds capitals") << "žuv"
                                               << "ŽUVAČKA";
    QTest::newRow("apostrophe") << "Jack's"
                                << "Jack's Whiskey";
    QTest::newRow("quote that is not there") << "Jack\"" << QString();
    QTest::newRow("percent only itself") << "100%"
                                         << "100% džús";
    // Taken as a pattern, "1%" would match both names that begin with 100.
    QTest::newRow("percent is no wildcard") << "1%" << QString();
    QTest::newRow("underscore only itself") << "a_"
                                            << "a_b";
    QTest::newRow("underscore is no wildcard") << "_b" << QString();
    QTest::newRow("backslash") << "C:\\"
                               << "C:\\tmp";
    // The typed text is not trimmed, or this would look for "m" and miss the name.
    QTest::newRow("leading blank counts") << " m"
                                          << " medzera";
    QTest::newRow("empty text finds the first row") << ""
                                                    << "Borovička";
    QTest::newRow("middle of a name is no prefix") << "svetlé" << QString();
    QTest::newRow("longer than every name") << "Pivo svetlé 12°" << QString();
    QTest::newRow("only in the older stocktaking") << "Rum" << QString();
    QTest::newRow("SQL in the text") << "' or 1=1 --" << QString();
}

void TestSearch::find()
{
    QFETCH(QString, text);
    QFETCH(QString, found);
    COpened opened(File());
    CSCListCtrl* pList = opened.view->m_listRows;
    // Marking the last row first lets a miss show that the mark did not move.
    opened.view->MarkItem(Names.size() - 1);
    CMessageRecorder messages(IDOK);
    bool bStayedOpen = false;
    Search(opened, text, &bStayedOpen);
    // The null QString of the table means "no hit"; an empty text would not do, because a row's
    // name may itself be empty.
    if (found.isNull()) {
        QVERIFY(bStayedOpen);
        QCOMPARE(messages.Texts(), QStringList{NotFound});
        QCOMPARE(pList->GetSelectionMark(), Names.size() - 1);
        return;
    }
    QVERIFY(!bStayedOpen);
    QVERIFY(messages.Texts().isEmpty());
    // Names is in key order, so the index in the list is also the row in the sheet.
    const int nPos = Names.indexOf(found);
    QCOMPARE(pList->GetSelectionMark(), nPos);
    QCOMPARE(pList->GetItemText(nPos, 1), found);
    QVERIFY(pList->selectionModel()->isRowSelected(nPos, QModelIndex()));
    QCOMPARE(pList->currentIndex().row(), nPos);
    // Searching again finds the same row.
    Search(opened, text);
    QCOMPARE(pList->GetSelectionMark(), nPos);
}

void TestSearch::cancelKeepsMark()
{
    COpened opened(File());
    // "Pivo" would be found in row 1, so a mark still on 3 shows that typing without confirming
    // searches nothing.
    opened.view->MarkItem(3);
    CModalHook modal([](CDialog* pDlg) {
        pDlg->Item<QLineEdit>(IDC_HLADAT)->setText(QStringLiteral("Pivo"));
        pDlg->Item<QPushButton>(IDC_CANCEL)->click();
    });
    opened.view->OnSearchItem();
    QCOMPARE(opened.view->m_listRows->GetSelectionMark(), 3);
}

void TestSearch::olderStocktakingIsSearchedToo()
{
    COpened opened(File());
    opened.view->m_comboStocktakings->setCurrentIndex(0);
    // Setting the combo box's index only chooses the entry; this call loads its sheet.
    opened.view->OnSelectStocktaking();
    CMessageRecorder messages(IDOK);
    Search(opened, QStringLiteral("ru"));
    QVERIFY(messages.Texts().isEmpty());
    QCOMPARE(opened.view->m_listRows->GetSelectionMark(), 0);
    QCOMPARE(opened.view->m_listRows->GetItemText(0, 1), QStringLiteral("Rum"));
    // "Pivo" is in the latest stocktaking alone, so with the older one shown it must be reported
    // as not found.
    Search(opened, QStringLiteral("Pivo"));
    QCOMPARE(messages.Texts(), QStringList{NotFound});
}

// A name that is Null in the file reads as empty, yet no text begins it: an empty text finds
// the next row that has a name.
void TestSearch::nameNullInFileIsNoMatch()
{
    const QString path = TestDb::Create();
    TestDb::Exec(path, {SheetTest::LatestStocktakingSql(),
                        QStringLiteral("insert into Harok (IdSkladovka, IdTovaru, NazovTovaru) "
                                       "values (2, 1, null), (2, 2, ''), (2, 3, 'Pivo')"),
                        QStringLiteral("insert into Harok (IdSkladovka, IdTovaru, NazovTovaru) "
                                       "values (3, 1, null), (3, 2, 'Pivo')")});
    COpened opened(path);
    CMessageRecorder messages(IDOK);
    Search(opened, QString());
    // Row 0 has a Null name and is passed over; row 1, whose name is an empty string, is the first
    // match.
    QCOMPARE(opened.view->m_listRows->GetSelectionMark(), 1);
    opened.view->m_pSet->Database()->Execute(
        QStringLiteral("delete from Harok where IdSkladovka=2 and IdTovaru=2"));
    // The row was deleted past the view, so the sheet has to be read again. What is left is the
    // Null name and "Pivo", which now stands at index 1.
    opened.view->LoadSheet(-1);
    Search(opened, QString());
    QCOMPARE(opened.view->m_listRows->GetSelectionMark(), 1);
    QCOMPARE(opened.view->m_listRows->GetItemText(1, 1), QStringLiteral("Pivo"));
    QVERIFY(messages.Texts().isEmpty());
}

// An edited name: the search finds the row by its new name, never by its old one.
void TestSearch::renamedRowIsFoundByItsNewName()
{
    COpened opened(File());
    CMessageRecorder messages(IDOK);
    Search(opened, QStringLiteral("Piv"));
    QCOMPARE(opened.view->m_listRows->GetSelectionMark(), 1);
    // The item data of a row is its Id, by which the SQL below finds it.
    const int nRowId = int(opened.view->m_listRows->GetItemData(1));
    opened.view->m_pSet->Database()->Execute(
        QStringLiteral("update Harok set NazovTovaru='Rum' where Id=%1").arg(nRowId));
    opened.view->LoadSheet(nRowId);
    Search(opened, QStringLiteral("Piv"));
    // "Pivo svetlé" in row 1 is now "Rum", so the next match is "Pivo" in row 2.
    QCOMPARE(opened.view->m_listRows->GetSelectionMark(), 2);
    Search(opened, QStringLiteral("rum"));
    QCOMPARE(opened.view->m_listRows->GetSelectionMark(), 1);
    QVERIFY(messages.Texts().isEmpty());
}

// The view and the dialog are widgets and need the application object this macro creates.
QTEST_MAIN(TestSearch)
#include "tst_search.moc"
