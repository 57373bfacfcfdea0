// Search by name: the prefix match (literal, case and Slovak diacritics aside), the first row
// of the sheet found and marked, the message when nothing matches, other sheets never found.
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "common/sheettest.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "res/resource.h"
#include "sheet/sheetcolumns.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/cdialog.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

using UiTest::CMessageRecorder;
using UiTest::CModalHook;

namespace {

// Compared word for word with the recorded message, so a change of the wording in the program has
// to be repeated here.
const QString NotFound = QStringLiteral("Inventúrny hárok neosahuje hľadaný tovar.");

struct COpened : SheetTest::COpenedView
{
    // The fixed window size gives every test the same viewport, on which the mouse click in
    // nextAfterMarkMovedByUser depends.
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
                        QStringLiteral("Pivo 🍺"),
                        QStringLiteral("Cola")};

// EAN codes of some of them; two rows share one, and a short code is digits a name begins with.
QString EanOf(const QString& strName)
{
    // The tests search for this code whole, and also for its first twelve digits, which must find
    // nothing.
    if (strName == QStringLiteral("Borovička"))
        return QStringLiteral("8586000160019");
    if (strName == QStringLiteral("Pivo svetlé") || strName == QStringLiteral("Pivo 🍺"))
        return QStringLiteral("8594001010012");
    // The code sits on row 6, while the name in row 5 ("100% džús") also begins with 100. A search
    // for 100 therefore shows whether a whole code goes before a name.
    if (strName == QStringLiteral("100 ml vodka"))
        return QStringLiteral("100");
    return QString();
}

// Builds a new database for one test. A name's position in Names is also its row in the displayed
// sheet, so the tests take Names.indexOf() as the expected mark. Inserting, removing or reordering
// a name shifts the row numbers written out in the tests below.
QString File()
{
    const QString path = TestDb::Create();
    QStringList statements{SheetTest::LatestStocktakingSql()};
    // Counting down stores Cola first with key 160 and Borovička last with key 10. A search that
    // went by the order of storing would answer "Piv" with "Pivo 🍺" (row 14) instead of "Pivo
    // svetlé" (row 1).
    for (int i = Names.size() - 1; i >= 0; --i) {
        TestDb::Row row;
        row.idSkladovka = 2;
        row.idTovaru = 10 * (i + 1);
        row.nazov = Names[i];
        row.ean = EanOf(Names[i]);
        statements << TestDb::InsertSql(row);
    }
    // Goods only the older stocktaking has.
    TestDb::Row older;
    older.nazov = QStringLiteral("Rum");
    statements << TestDb::InsertSql(older);
    TestDb::Exec(path, statements);
    return path;
}

// Runs one search for strText, typed and confirmed with Enter; a dialog left open is cancelled.
void Search(COpened& opened, const QString& strText, bool* pStayedOpen = nullptr)
{
    // The hook has to be in place before OnSearchItem opens the dialog, because everything done
    // with the dialog happens in this function while that call is still running.
    CModalHook modal([&](CDialog* pDlg) {
        QCOMPARE(pDlg->windowTitle(), QStringLiteral("Hľadať položku"));
        QCOMPARE(pDlg->Item<QPushButton>(IDC_OK)->text(), QStringLiteral("Hľadať"));
        QVERIFY(pDlg->Item<QPushButton>(IDC_OK)->isDefault());
        QCOMPARE(pDlg->Item<QPushButton>(IDC_CANCEL)->text(), QStringLiteral("Ukončiť hľadanie"));
        QCOMPARE(pDlg->focusWidget(), pDlg->GetDlgItem(IDC_HLADAT));
        auto* pName = pDlg->Item<QLineEdit>(IDC_HLADAT);
        pName->setText(strText);
        QTest::keyClick(pName, Qt::Key_Return); // Enter presses "Hľadať"
        // Read before the cancel below, which closes the dialog in any case. Afterwards a search
        // that found a row and one that did not would look the same.
        if (pStayedOpen)
            *pStayedOpen = pDlg->isVisible();
        // Still open after Enter means that nothing was found. The typed text must be left as it
        // was, and the dialog has to be closed here for OnSearchItem to return.
        if (pDlg->isVisible()) {
            QCOMPARE(pName->text(), strText);
            pDlg->Item<QPushButton>(IDC_CANCEL)->click();
        }
    });
    opened.view->OnSearchItem();
    // Exactly one dialog: with none, the checks in the hook would not have run at all and the test
    // would pass without testing them.
    QCOMPARE(modal.Count(), 1);
}

} // namespace

// Each test opens a view on a database of its own, because the text searched last and the marked
// row carry over from one search to the next within a view. Results are read from the selection
// mark of the rows list and from the recorded messages.
class TestSearch : public QObject
{
    Q_OBJECT

private slots:
    // Sets the default locale of the whole run, so that the results do not follow the settings of
    // the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia)); }
    void find_data();
    void find();
    void findNext_data();
    void findNext();
    void nextAfterMarkMovedByUser();
    void otherTextOrCommandStartsAgain();
    void cancelKeepsMark();
    void olderStocktakingIsSearchedToo();
    void nameNullInFileIsNoMatch();
    void renamedRowIsFoundByItsNewName();
};

// Each row gives a text and the name expected from a first search. A null name stands for no
// match, which find() tells apart with isNull().
void TestSearch::find_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found"); // null: nothing found
    QTest::newRow("prefix: the first in the sheet") << "Piv"
                                                    << "Pivo svetlé";
    // The blank counts: "Pivo" in row 2 does not begin with "Pivo ", so only rows 1 and 14 are
    // left and row 1 comes first.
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
    // Read as a pattern, 1% would match "100% džús" and "100 ml vodka". As plain characters it
    // begins neither, since a 0 follows the 1 in both.
    QTest::newRow("percent is no wildcard") << "1%" << QString();
    QTest::newRow("underscore only itself") << "a_"
                                            << "a_b";
    QTest::newRow("underscore is no wildcard") << "_b" << QString();
    QTest::newRow("backslash") << "C:\\"
                               << "C:\\tmp";
    // Trimming the text would leave "m", which no name begins with.
    QTest::newRow("leading blank counts") << " m"
                                          << " medzera";
    QTest::newRow("empty text finds the first row") << ""
                                                    << "Borovička";
    QTest::newRow("middle of a name is no prefix") << "svetlé" << QString();
    // Here the name in row 1 begins the text, not the text the name, and that is no match.
    QTest::newRow("longer than every name") << "Pivo svetlé 12°" << QString();
    QTest::newRow("only in the older stocktaking") << "Rum" << QString();
    // Spliced into a statement as it stands, this text could make the condition true for every
    // row. Taken as characters it begins no name.
    QTest::newRow("SQL in the text") << "' or 1=1 --" << QString();
    QTest::newRow("EAN code") << "8586000160019"
                              << "Borovička";
    QTest::newRow("EAN code of two rows: the first") << "8594001010012"
                                                     << "Pivo svetlé";
    // By names alone row 5, "100% džús", would come first. Row 6 wins because its whole EAN code
    // is 100.
    QTest::newRow("digits of a code before a name") << "100"
                                                    << "100 ml vodka";
    // No row has the code 10, so the names decide, and row 5 comes before row 6.
    QTest::newRow("digits of no code: a name") << "10"
                                               << "100% džús";
    QTest::newRow("part of a code is no code") << "858600016001" << QString();
    // Čokoláda in row 3 stands before Cola in row 15 but matches only with the diacritics aside. A
    // name that matches as typed goes first, wherever it stands.
    QTest::newRow("diacritics as typed first") << "Co"
                                               << "Cola";
    QTest::newRow("diacritics as typed, caron") << "čo"
                                                << "Čokoláda horká";
    // No name begins with these letters as typed, so the match with diacritics aside gets its
    // turn.
    QTest::newRow("only with diacritics aside") << "cok"
                                                << "Čokoláda horká";
}

// Searches once in a fresh view and checks the outcome, then repeats the search after another
// command to see that it does not continue from the mark.
void TestSearch::find()
{
    QFETCH(QString, text);
    QFETCH(QString, found);
    COpened opened(File());
    CSCListCtrl* pList = opened.view->m_listRows;
    // The mark starts on the last row, 15, so that a match elsewhere has to move it and a failed
    // search has to leave it. For "Co" it already stands on Cola: a search going on from the mark
    // would reach Čokoláda, but a first search must answer Cola.
    opened.view->MarkItem(Names.size() - 1);
    CMessageRecorder messages(IDOK);
    bool bStayedOpen = false;
    Search(opened, text, &bStayedOpen);
    if (found.isNull()) {
        QVERIFY(bStayedOpen);
        QCOMPARE(messages.Texts(), QStringList{NotFound});
        QCOMPARE(pList->GetSelectionMark(), Names.size() - 1);
        return;
    }
    QVERIFY(!bStayedOpen);
    QVERIFY(messages.Texts().isEmpty());
    const int nPos = Names.indexOf(found);
    QCOMPARE(pList->GetSelectionMark(), nPos);
    QCOMPARE(pList->GetItemText(nPos, ColumnOf(&CSheetRow::strNazov)), found);
    // Mark, selection and current index are checked separately, since the list could move one of
    // them without the others.
    QVERIFY(pList->selectionModel()->isRowSelected(nPos, QModelIndex()));
    QCOMPARE(pList->currentIndex().row(), nPos);
    // The same text after another command starts at its first match again.
    opened.view->MarkItem(Names.size() - 1);
    QVERIFY(opened.view->OnCmdMsg(ID_RECALCULATE, nullptr));
    Search(opened, text);
    QCOMPARE(pList->GetSelectionMark(), nPos);
}

// The list holds the expected name of every search in turn. Its length is the number of searches,
// and a repeated last entry shows the return to the first match.
void TestSearch::findNext_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found"); // by one search after another
    QTest::newRow("names, then the first again")
        << "Piv" << QStringList{"Pivo svetlé", "Pivo", "Pivo 🍺", "Pivo svetlé"};
    // Rows 9 and 15 match as typed and come first, then row 3, which matches only with the caron
    // aside although it stands above both. The fourth search is back at row 9.
    QTest::newRow("as typed, then diacritics aside")
        << "c" << QStringList{"C:\\tmp", "Cola", "Čokoláda horká", "C:\\tmp"};
    QTest::newRow("Co: Cola before Čokoláda")
        << "Co" << QStringList{"Cola", "Čokoláda horká", "Cola"};
    QTest::newRow("one match stays") << "Borovička" << QStringList{"Borovička", "Borovička"};
    QTest::newRow("EAN code of two rows")
        << "8594001010012" << QStringList{"Pivo svetlé", "Pivo 🍺", "Pivo svetlé"};
}

void TestSearch::findNext()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    // One view serves all the searches of a data row, as a new one would start at the first match
    // each time.
    COpened opened(File());
    CMessageRecorder messages(IDOK);
    QStringList names;
    for (int i = 0; i < found.size(); ++i) {
        Search(opened, text);
        names << opened.view->m_listRows->GetItemText(opened.view->m_listRows->GetSelectionMark(),
                                                      1);
    }
    QCOMPARE(names, found);
    // Passing the last match and starting over brings no message; that is kept for a text without
    // any match.
    QVERIFY(messages.Texts().isEmpty());
}

// The next match is the one after the row marked now, also when the user marked another.
void TestSearch::nextAfterMarkMovedByUser()
{
    COpened opened(File());
    CMessageRecorder messages(IDOK);
    CSCListCtrl* pList = opened.view->m_listRows;
    Search(opened, QStringLiteral("Piv"));
    QCOMPARE(pList->GetSelectionMark(), 1);
    // The row has to be scrolled into the viewport first, otherwise the centre of its rectangle
    // could lie outside and the click would miss it.
    pList->scrollTo(pList->model()->index(12, 1));
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, {},
                      pList->visualRect(pList->model()->index(12, 1)).center());
    QCOMPARE(pList->GetSelectionMark(), 12);
    Search(opened, QStringLiteral("Piv"));
    // From row 12 the next match is row 14. Counting on from the row found last, 1, would have
    // given row 2.
    QCOMPARE(pList->GetSelectionMark(), Names.indexOf(QStringLiteral("Pivo 🍺")));
}

// The dialog offers the text of the search before; another text, or the same after another
// command (here the Enter of the rows list), starts at its first match.
void TestSearch::otherTextOrCommandStartsAgain()
{
    COpened opened(File());
    CMessageRecorder messages(IDOK);
    CSCListCtrl* pList = opened.view->m_listRows;
    Search(opened, QStringLiteral("Piv"));
    Search(opened, QStringLiteral("Piv"));
    QCOMPARE(pList->GetSelectionMark(), 2);
    QString strOffered;
    {
        CModalHook modal([&](CDialog* pDlg) {
            auto* pName = pDlg->Item<QLineEdit>(IDC_HLADAT);
            strOffered = pName->text();
            // The offered text is fully selected, so typing replaces it instead of adding to it.
            QCOMPARE(pName->selectedText(), strOffered);
            pName->setText(QStringLiteral("Pivo"));
            UiTest::PressOk(pDlg);
        });
        opened.view->OnSearchItem();
    }
    QCOMPARE(strOffered, QStringLiteral("Piv"));
    // The mark was on row 2, and continuing would have led to row 14. The changed text starts over
    // at row 1, although "Pivo" matches the same rows as "Piv".
    QCOMPARE(pList->GetSelectionMark(), 1);
    Search(opened, QStringLiteral("Pivo"));
    QCOMPARE(pList->GetSelectionMark(), 2);
    // The Enter of the list (its quantities, cancelled) is another command.
    {
        CModalHook modal([](CDialog* pDlg) { UiTest::PressCancel(pDlg); });
        QTest::keyClick(pList, Qt::Key_Return);
        // Makes sure that Enter really opened a dialog. Without it no other command would have
        // come between the searches.
        QCOMPARE(modal.Count(), 1);
    }
    {
        CModalHook modal([&](CDialog* pDlg) {
            strOffered = pDlg->Item<QLineEdit>(IDC_HLADAT)->text();
            UiTest::PressCancel(pDlg);
        });
        opened.view->OnSearchItem();
    }
    // After the other command the field is empty, which shows that the earlier text is forgotten.
    // This dialog is cancelled, so it adds no search of its own.
    QCOMPARE(strOffered, QString());
    Search(opened, QStringLiteral("Pivo"));
    QCOMPARE(pList->GetSelectionMark(), 1);
    QVERIFY(messages.Texts().isEmpty());
}

// The typed text would match row 1, so a mark still on row 3 shows that cancelling does not
// search.
void TestSearch::cancelKeepsMark()
{
    COpened opened(File());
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
    // Entry 0 is the older stocktaking. The entry is chosen first and the handler called after it,
    // so that the handler loads the sheet now selected.
    opened.view->m_comboStocktakings->setCurrentIndex(0);
    opened.view->OnSelectStocktaking();
    CMessageRecorder messages(IDOK);
    Search(opened, QStringLiteral("ru"));
    QVERIFY(messages.Texts().isEmpty());
    QCOMPARE(opened.view->m_listRows->GetSelectionMark(), 0);
    QCOMPARE(opened.view->m_listRows->GetItemText(0, ColumnOf(&CSheetRow::strNazov)),
             QStringLiteral("Rum"));
    // The latest stocktaking has this name in three rows, yet the search stays within the
    // displayed sheet.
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
    // Row 0 has the Null name and is passed over; row 1 has an empty but stored name, which the
    // empty text does begin.
    QCOMPARE(opened.view->m_listRows->GetSelectionMark(), 1);
    opened.view->m_pSet->Database()->Execute(
        QStringLiteral("delete from Harok where IdSkladovka=2 and IdTovaru=2"));
    // The row was deleted directly in the database, so the view must read the sheet again. Now
    // Null is row 0 and Pivo row 1.
    opened.view->LoadSheet(-1);
    Search(opened, QString());
    QCOMPARE(opened.view->m_listRows->GetSelectionMark(), 1);
    QCOMPARE(opened.view->m_listRows->GetItemText(1, ColumnOf(&CSheetRow::strNazov)),
             QStringLiteral("Pivo"));
    QVERIFY(messages.Texts().isEmpty());
}

// An edited name: the search finds the row by its new name, never by its old one.
void TestSearch::renamedRowIsFoundByItsNewName()
{
    COpened opened(File());
    CMessageRecorder messages(IDOK);
    Search(opened, QStringLiteral("Piv"));
    QCOMPARE(opened.view->m_listRows->GetSelectionMark(), 1);
    // The item data is the Id of the row in Harok, which the update below needs.
    const int nRowId = int(opened.view->m_listRows->GetItemData(1));
    opened.view->m_pSet->Database()->Execute(
        QStringLiteral("update Harok set NazovTovaru='Rum' where Id=%1").arg(nRowId));
    opened.view->LoadSheet(nRowId);
    Search(opened, QStringLiteral("Piv"));
    // Row 1 keeps its place, because only its name changed, and is no longer a match. "Pivo" in
    // row 2 is.
    QCOMPARE(opened.view->m_listRows->GetSelectionMark(), 2);
    Search(opened, QStringLiteral("rum"));
    QCOMPARE(opened.view->m_listRows->GetSelectionMark(), 1);
    QVERIFY(messages.Texts().isEmpty());
}

SKLADOVKA_TEST_MAIN(TestSearch)
#include "tst_search.moc"
