// The series of stocktakings on real database files through the real view: the combo, creating
// with carry-over, deleting and re-dating, with every refusal, and the date texts.
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QTest>

#include "common/sheettest.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "res/resource.h"
#include "sheet/figures.h"
#include "sheet/sheetcolumns.h"
#include "store/daodatabase.h"
#include "store/skladovkadoc.h"
#include "ui/cdialog.h"
#include "ui/dialogs/dialogdatum.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

using SheetTest::E;
using SheetTest::F;
using UiTest::CMessageRecorder;
using UiTest::CModalHook;

namespace {

// The refusal of a date that can't be read, in Slovak, with today's date as the examples
// (as a Slovak desktop writes dates and times).
QString EnterDateMessage()
{
    // A fixed pattern rather than the default locale, so the expected text stays the same whatever
    // locale is set.
    const QString strToday = QDate::currentDate().toString(QStringLiteral("d. M. yyyy"));
    // The marker %1 stands here twice and QString::arg fills both places at once, so a single
    // argument gives both examples. For 5 January 2027 they read "5. 1. 2027" and "5. 1. 2027
    // 18:30".
    return QStringLiteral("Dátum: zadajte dátum, napríklad %1, prípadne aj s časom, napríklad "
                          "%1 18:30.")
        .arg(strToday);
}

// Adds to the shared opened view what the cases below need: a number read from the file, and a
// choice in the combo made as a user makes it.
struct COpened : SheetTest::COpenedView
{
    explicit COpened(const QString& strPath) : COpenedView(strPath, QSize(1000, 500)) {}
    // QVector::value and QList::value give a default value when the index is out of range, so a
    // query that returns no row counts as 0 instead of failing an assertion.
    int Count(const QString& strSql) { return Query(strSql).value(0).value(0).toInt(); }
    void Select(int nIndex)
    {
        // Setting the index does not send activated, which Qt reserves for the user's own choice,
        // so the signal is emitted by hand afterwards. The index goes first so that the combo
        // already stands on the new item when the signal arrives.
        view->m_comboStocktakings->setCurrentIndex(nIndex);
        emit view->m_comboStocktakings->activated(nIndex); // as the user's choice sends it
    }
};

// The ean is "85" followed by the goods number, so row 4 carries "854". The list f holds the
// price, the counter flag, then quantity and value in pairs for start, received, end and sold. For
// "Pivo 12°": 10 + 20 - 7.5 = 22.5 sold, times 12.5 is 281.25. For the counter row the sold
// quantity is the end less the start, 1720.5 - 1500 = 220.5, times 1.2 is 264.6.
TestDb::Row Row(int nSkladovka, int nIdTovaru, const QString& strName, const QVariantList& f)
{
    return SheetTest::FigureRow(nSkladovka, nIdTovaru, strName,
                                QStringLiteral("85%1").arg(nIdTovaru), f);
}

// Stocktaking 1 (2026-12-01, EUR) with two rows, stocktaking 2 (2027-01-05, CZK) with four.
QString TwoStocktakings()
{
    // The created file already holds stocktaking 1, so the one inserted here gets Id 2, which the
    // rows keyed to 2 rely on.
    const QString strPath = TestDb::Create();
    TestDb::Exec(
        strPath,
        {QStringLiteral("INSERT INTO Skladovka (Datum, mena) VALUES ('2027-01-05 00:00:00', "
                        "'CZK')"),
         TestDb::InsertSql(
             Row(1, 1, "Staré pivo", {F(1), 0, F(1), F(1), F(1), F(1), F(1), F(1), F(1), F(1)})),
         TestDb::InsertSql(
             Row(1, 2, "Stará káva", {F(2), 0, F(2), F(2), F(2), F(2), F(2), F(2), F(2), F(2)})),
         TestDb::InsertSql(
             Row(2, 4, "Pivo 12°",
                 {F(12.5), 0, F(10), F(125), F(20), F(250), F(7.5), F(93.75), F(22.5), F(281.25)})),
         TestDb::InsertSql(Row(2, 9, "Kofola čapovaná",
                               {F(1.2), 1, F(1500), E, F(0), E, F(1720.5), E, F(220.5), F(264.6)})),
         TestDb::InsertSql(Row(2, 10, "Nevyplnené", {E, 0, E, E, E, E, E, E, E, E})),
         TestDb::InsertSql(Row(2, 12, "Prázdne", {}))});
    return strPath;
}

// The two queries name the same columns in the same order except the fourth, which is the end here
// and the start in the next one. That lets a whole result of the old sheet be compared with a
// whole result of the new sheet; a column added to one must be added to the other at the same
// place.
const char* const CopySourceSql =
    "select NazovTovaru, ean, CenaJ, KoniecKs, IdTovaru, Pocitadlo from Harok "
    "where IdSkladovka=%1 order by IdTovaru";
const char* const CopySql =
    "select NazovTovaru, ean, CenaJ, StartKs, IdTovaru, Pocitadlo from Harok "
    "where IdSkladovka=%1 order by IdTovaru";

} // namespace

// Each case that needs a sheet makes a database of its own, so those cases don't depend on their
// order. What they do share is the default locale, which a case that changes it has to put back.
// Commands go in through OnCmdMsg with their ids; a recorder answers the message boxes and a hook
// fills in the dialogs.
class TestStocktakings : public QObject
{
    Q_OBJECT

private slots:
    // The expected texts depend on this: dates such as "1. 12. 2026" and figures with a decimal
    // comma such as "7,50". It runs once, before the first case.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia)); }

    // The extra stocktaking gets Id 3 but is dated 2020, before both others. It must still stand
    // last, be displayed on opening and count as the latest, because the Id decides and not the
    // date.
    void comboListsStocktakingsById()
    {
        const QString strPath = TwoStocktakings();
        // A date earlier than the one before it does not change the order.
        TestDb::Exec(strPath, {QStringLiteral("INSERT INTO Skladovka (Datum, mena) VALUES "
                                              "('2020-03-04 13:14:15', 'EUR')")});
        COpened opened(strPath);
        QComboBox* pCombo = opened.view->m_comboStocktakings;
        QCOMPARE(pCombo->count(), 3);
        QCOMPARE(pCombo->itemText(0), QStringLiteral("1. 12. 2026"));
        QCOMPARE(pCombo->itemText(1), QStringLiteral("5. 1. 2027"));
        // The stored time 13:14:15 is left out; the combo shows the date alone.
        QCOMPARE(pCombo->itemText(2), QStringLiteral("4. 3. 2020"));
        // The item's data is the stocktaking's Id, which ties the combo to the file. The index
        // can't do that, as it starts at 0 and does not follow gaps left by deleted stocktakings.
        QCOMPARE(pCombo->itemData(2).toInt(), 3);
        QCOMPARE(pCombo->currentIndex(), 2);
        QCOMPARE(opened.view->m_nCurrentId, 3);
        QVERIFY(opened.view->IsLatestStocktaking());
    }

    void selectingShowsThatSheet()
    {
        COpened opened(TwoStocktakings());
        // The view opens on the latest stocktaking, so the four rows in CZK come before anything
        // is chosen.
        QCOMPARE(opened.view->m_listRows->GetItemCount(), 4);
        QCOMPARE(opened.view->m_staticCurrency->text(), QStringLiteral("CZK"));
        opened.Select(0);
        QCOMPARE(opened.view->m_nCurrentId, 1);
        QVERIFY(!opened.view->IsLatestStocktaking());
        QCOMPARE(opened.view->m_listRows->GetItemCount(), 2);
        QCOMPARE(opened.view->m_listRows->GetItemText(0, ColumnOf(&CSheetRow::strNazov)),
                 QStringLiteral("Staré pivo"));
        QCOMPARE(opened.view->m_staticCurrency->text(), QStringLiteral("EUR"));
        // After the switch the mark is on the first row of the newly shown sheet.
        QCOMPARE(opened.view->m_listRows->GetSelectionMark(), 0);
    }

    // The new stocktaking follows the highest Id, not the displayed one: the end becomes the
    // start, the goods are copied, the new end is not counted yet, and the start value is the
    // price times the start by the currency at once, whatever the old row had stored.
    void createCopiesLatestStocktaking()
    {
        COpened opened(TwoStocktakings());
        // The older sheet is displayed on purpose: a copy made from the displayed one would have
        // two rows in EUR, while a copy of the latest has four in CZK.
        opened.Select(0);
        CMessageRecorder messages;
        // The hook has to exist before the command is sent, because the command opens a modal
        // dialog and does not return until that dialog is closed.
        CModalHook hook([](CDialog* pDialog) {
            UiTest::SetEditText(pDialog, IDC_DATUM_NOVA, QStringLiteral("15. 1. 2027"));
            UiTest::PressOk(pDialog);
        });
        QVERIFY(opened.view->OnCmdMsg(IDC_NEW_STOCKTAKING, nullptr));
        QCOMPARE(hook.Count(), 1);
        QCOMPARE(hook.LastTemplate(), IDD_NOVA);
        QCOMPARE(messages.Count(), 0);

        // The short date typed in the dialog is stored in ISO form with midnight as its time, and
        // the currency is that of stocktaking 2.
        QCOMPARE(opened.Query("select Id, Datum, mena from Skladovka where Id=3"),
                 (QVector<QVariantList>{
                     {3, QStringLiteral("2027-01-15 00:00:00"), QStringLiteral("CZK")}}));
        const auto source = opened.Query(QString::fromLatin1(CopySourceSql).arg(2));
        const auto copies = opened.Query(QString::fromLatin1(CopySql).arg(3));
        QCOMPARE(copies.size(), 4);
        // Compares four rows of six columns at once; the end of each old row has to equal the
        // start of its copy.
        QCOMPARE(copies, source);
        QCOMPARE(copies[0], (QVariantList{QStringLiteral("Pivo 12°"), QStringLiteral("854"),
                                          F(12.5), F(7.5), 4, 0}));
        // The counter flag and markers travel as they are.
        QCOMPARE(copies[1].value(5).toInt(), 1);
        // Index 3 is the start in the copy. The empty marker stored as the end of row 10 must
        // arrive as that marker and not as 0.
        QCOMPARE(copies[2].value(3), E);
        // 12,50 x 7,50 in CZK is 93,50 (the old row stored 93,75); a counter row and a row
        // without a start have no start value; a Null end read as 0 is a start of 0.
        QCOMPARE(opened.Query("select StartCena from Harok where IdSkladovka=3 order by IdTovaru"),
                 (QVector<QVariantList>{{F(93.5)}, {E}, {E}, {F(0)}}));
        // Not counted yet, nothing received.
        QCOMPARE(opened.Query("select KoniecKs, KoniecCena, PredaneKs, PredaneCena, "
                              "coalesce(PrijemKs, 0) from Harok where IdSkladovka=3"),
                 QVector<QVariantList>(4, QVariantList{E, E, E, E, F(0)}));
        // Creating only reads the older sheets; both keep their number of rows.
        QCOMPARE(opened.Count("select count(*) from Harok where IdSkladovka=1"), 2);
        QCOMPARE(opened.Count("select count(*) from Harok where IdSkladovka=2"), 4);

        // The new one is displayed.
        QComboBox* pCombo = opened.view->m_comboStocktakings;
        QCOMPARE(pCombo->count(), 3);
        QCOMPARE(pCombo->currentIndex(), 2);
        QCOMPARE(pCombo->currentText(), QStringLiteral("15. 1. 2027"));
        QCOMPARE(opened.view->m_nCurrentId, 3);
        QCOMPARE(opened.view->m_strCurrency, QStringLiteral("CZK"));
        QCOMPARE(opened.view->m_listRows->GetItemCount(), 4);
        QCOMPARE(opened.view->m_listRows->GetItemText(0, ColumnOf(&CSheetRow::startKs)),
                 QStringLiteral("7,50"));
        QCOMPARE(opened.view->m_listRows->GetItemText(0, ColumnOf(&CSheetRow::startCena)),
                 QStringLiteral("93,50"));
        // Not counted yet: the end and what was sold are empty, never 0.
        for (int nItem = 0; nItem < 4; ++nItem) {
            // Pointers to members let one loop check three figures, with ColumnOf finding the list
            // column of each: 4 rows by 3 figures are 12 empty cells.
            for (float CSheetRow::*pFigure :
                 {&CSheetRow::koniecKs, &CSheetRow::koniecCena, &CSheetRow::predaneCena})
                QCOMPARE(opened.view->m_listRows->GetItemText(nItem, ColumnOf(pFigure)), QString());
        }
    }

    // The file holds just its starting stocktaking without goods, so the new one gets its date and
    // currency but no rows.
    void createAfterEmptySheet()
    {
        COpened opened(TestDb::Create());
        CMessageRecorder messages;
        CModalHook hook([](CDialog* pDialog) {
            // Proposed: today, at midnight.
            QCOMPARE(UiTest::EditText(pDialog, IDC_DATUM_NOVA),
                     QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
            UiTest::PressOk(pDialog);
            // A date that can be read closes the dialog within the press of OK.
            QVERIFY(!pDialog->isVisible());
        });
        opened.view->OnCmdMsg(IDC_NEW_STOCKTAKING, nullptr);
        QCOMPARE(hook.Count(), 1);
        QCOMPARE(messages.Count(), 0);
        QCOMPARE(opened.Query("select Datum, mena from Skladovka where Id=2"),
                 (QVector<QVariantList>{
                     {QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(" 00:00:00"),
                      QStringLiteral("EUR")}}));
        QCOMPARE(opened.Count("select count(*) from Harok"), 0);
        QCOMPARE(opened.view->m_nCurrentId, 2);
        QCOMPARE(opened.view->m_comboStocktakings->count(), 2);
        QCOMPARE(opened.view->m_listRows->GetItemCount(), 0);
        // The totals keep their label even when the sheet has no rows to add up.
        QCOMPARE(opened.view->m_listTotals->GetItemText(0, ColumnOf(CSheetColumn::Total::Label)),
                 QStringLiteral("Spolu"));
    }

    // Both attempts happen inside one run of the hook, in the same dialog: a refused date leaves
    // it open with nothing stored, and a corrected one then closes it.
    void createWithUnreadableDateStaysOpen()
    {
        COpened opened(TwoStocktakings());
        CMessageRecorder messages;
        // Captures by reference, so the view and the recorder are declared before the hook and
        // outlive it.
        CModalHook hook([&](CDialog* pDialog) {
            UiTest::SetEditText(pDialog, IDC_DATUM_NOVA, QStringLiteral("31. 2. 2027"));
            UiTest::PressOk(pDialog);
            QCOMPARE(messages.Texts(), QStringList{EnterDateMessage()});
            QVERIFY(pDialog->isVisible());
            // Counted while the dialog is still open, to prove that the refused attempt wrote
            // nothing.
            QCOMPARE(opened.Count("select count(*) from Skladovka"), 2);
            // The ISO form with a time is accepted under the Slovak locale as well, and the
            // seconds left out are stored as 00.
            UiTest::SetEditText(pDialog, IDC_DATUM_NOVA, QStringLiteral("2027-02-28 10:30"));
            UiTest::PressOk(pDialog);
            QVERIFY(!pDialog->isVisible());
        });
        opened.view->OnCmdMsg(IDC_NEW_STOCKTAKING, nullptr);
        // Still the one message from the first attempt; the second one added none.
        QCOMPARE(messages.Count(), 1);
        QCOMPARE(opened.Query("select Datum from Skladovka where Id=3"),
                 (QVector<QVariantList>{{QStringLiteral("2027-02-28 10:30:00")}}));
        QCOMPARE(opened.view->m_comboStocktakings->currentText(), QStringLiteral("28. 2. 2027"));
    }

    void createCancelled()
    {
        COpened opened(TwoStocktakings());
        CModalHook hook([](CDialog* pDialog) { UiTest::PressCancel(pDialog); });
        opened.view->OnCmdMsg(IDC_NEW_STOCKTAKING, nullptr);
        QCOMPARE(hook.Count(), 1);
        QCOMPARE(opened.Count("select count(*) from Skladovka"), 2);
        // Six is the two rows of the first sheet and the four of the second.
        QCOMPARE(opened.Count("select count(*) from Harok"), 6);
    }

    // A failure midway keeps nothing of the new stocktaking.
    void createIsAllOrNothing()
    {
        const QString strPath = TwoStocktakings();
        // The trigger is added after the sheets are filled, since stocktaking 2 has a row with
        // IdTovaru 10 that the trigger would refuse too. From then on it hits only the copy of
        // that row.
        TestDb::Exec(
            strPath,
            {QStringLiteral("CREATE TRIGGER fail BEFORE INSERT ON Harok WHEN "
                            "NEW.IdTovaru = 10 BEGIN SELECT RAISE(ABORT, 'disk full'); END")});
        COpened opened(strPath);
        CMessageRecorder messages;
        CModalHook hook([](CDialog* pDialog) { UiTest::PressOk(pDialog); });
        opened.view->OnCmdMsg(IDC_NEW_STOCKTAKING, nullptr);
        QCOMPARE(messages.Count(), 1);
        // The type holds buttons and icon in one number; the mask leaves the icon bits, so the
        // check does not depend on the buttons.
        QCOMPARE(messages.LastType() & MB_ICONMASK, unsigned(MB_ICONSTOP));
        // The stocktaking's own row must be gone as well as the copied goods; otherwise the count
        // would be 3.
        QCOMPARE(opened.Count("select count(*) from Skladovka"), 2);
        QCOMPARE(opened.Count("select count(*) from Harok"), 6);
        QCOMPARE(opened.view->m_comboStocktakings->count(), 2);
        // The view stays on the stocktaking shown before the failed command.
        QCOMPARE(opened.view->m_nCurrentId, 2);
        QCOMPARE(opened.view->m_listRows->GetItemCount(), 4);
    }

    // A file without stocktakings: nothing to follow, nothing is made, and no crash.
    void createWithoutAnyStocktaking()
    {
        const QString strPath = TwoStocktakings();
        // Only the stocktakings are removed; their six rows of goods stay in the file and belong
        // to no stocktaking, so the list shows none of them.
        TestDb::Exec(strPath, {QStringLiteral("DELETE FROM Skladovka")});
        COpened opened(strPath);
        QCOMPARE(opened.view->m_comboStocktakings->count(), 0);
        QCOMPARE(opened.view->m_listRows->GetItemCount(), 0);
        CMessageRecorder messages;
        CModalHook hook([](CDialog* pDialog) { UiTest::PressOk(pDialog); });
        opened.view->OnCmdMsg(IDC_NEW_STOCKTAKING, nullptr);
        QCOMPARE(messages.Count(), 1);
        QVERIFY(messages.LastText().contains(QStringLiteral("žiadnu inventúru")));
        QCOMPARE(opened.Count("select count(*) from Skladovka"), 0);
        QCOMPARE(opened.Count("select count(*) from Harok"), 6);
        // Deleting and re-dating have nothing to work on.
        opened.view->OnCmdMsg(IDC_DELETE_STOCKTAKING, nullptr);
        opened.view->OnCmdMsg(IDC_EDIT_DATE, nullptr);
        // Both counts remain where creating left them: neither command shows a message or opens a
        // dialog.
        QCOMPARE(messages.Count(), 1);
        QCOMPARE(hook.Count(), 1);
    }

    // Both cases display index 0 and differ in the file. With one stocktaking, index 0 is the
    // starting one and also the latest, so the refusal is about the start; with two, it is an
    // older one and the refusal says so.
    void deleteRefused_data()
    {
        QTest::addColumn<bool>("bOnlyStarting");
        QTest::addColumn<int>("nSelect");
        QTest::addColumn<QString>("message");
        QTest::newRow("starting stocktaking")
            << true << 0 << "Nemožno vymazať štartovaciu inventúru.";
        QTest::newRow("older stocktaking displayed")
            << false << 0 << "Vymazať môžete iba poslednú inventúru.";
    }

    void deleteRefused()
    {
        QFETCH(bool, bOnlyStarting);
        QFETCH(int, nSelect);
        QFETCH(QString, message);
        COpened opened(bOnlyStarting ? TestDb::Create() : TwoStocktakings());
        opened.Select(nSelect);
        // The counts are taken before the command because the two files differ: 1 stocktaking
        // without goods, or 2 with 6 rows.
        const int nSkladovka = opened.Count("select count(*) from Skladovka");
        const int nHarok = opened.Count("select count(*) from Harok");
        CMessageRecorder messages;
        opened.view->OnCmdMsg(IDC_DELETE_STOCKTAKING, nullptr);
        QCOMPARE(messages.Texts(), QStringList{message});
        // MB_OK alone means one button and no icon: a plain notice, unlike the stop icon used for
        // a failure.
        QCOMPARE(messages.LastType(), unsigned(MB_OK));
        QCOMPARE(opened.Count("select count(*) from Skladovka"), nSkladovka);
        QCOMPARE(opened.Count("select count(*) from Harok"), nHarok);
    }

    void deleteDeclinedByDefault()
    {
        COpened opened(TwoStocktakings());
        CMessageRecorder messages; // answers with the default button
        opened.view->OnCmdMsg(IDC_DELETE_STOCKTAKING, nullptr);
        QCOMPARE(messages.Texts(), QStringList{"Skutočne chcete vymazať zobrazenú inventúru?"});
        // With Yes and No as the buttons, MB_DEFBUTTON2 makes No the default, so pressing Enter
        // without reading deletes nothing.
        QCOMPARE(messages.LastType(), unsigned(MB_YESNO | MB_DEFBUTTON2));
        QCOMPARE(opened.Count("select count(*) from Skladovka"), 2);
        QCOMPARE(opened.Count("select count(*) from Harok where IdSkladovka=2"), 4);
        QCOMPARE(opened.view->m_comboStocktakings->count(), 2);
    }

    void deleteConfirmed()
    {
        COpened opened(TwoStocktakings());
        // Whole rows are kept, not a count, so that a changed figure in the remaining sheet would
        // show too.
        const auto before = opened.Query("select * from Harok where IdSkladovka=1");
        CMessageRecorder messages;
        // Queued before the command, which asks its question and needs the answer while it runs.
        messages.QueueAnswer(IDYES);
        opened.view->OnCmdMsg(IDC_DELETE_STOCKTAKING, nullptr);
        QCOMPARE(messages.Count(), 1);
        QCOMPARE(opened.Count("select count(*) from Skladovka where Id=2"), 0);
        QCOMPARE(opened.Count("select count(*) from Harok where IdSkladovka=2"), 0);
        QCOMPARE(opened.Query("select * from Harok where IdSkladovka=1"), before);
        // The one before it is now the latest and displayed.
        QCOMPARE(opened.view->m_comboStocktakings->count(), 1);
        QCOMPARE(opened.view->m_nCurrentId, 1);
        QVERIFY(opened.view->IsLatestStocktaking());
        QCOMPARE(opened.view->m_listRows->GetItemCount(), 2);
        QCOMPARE(opened.view->m_staticCurrency->text(), QStringLiteral("EUR"));
        // A new one after that gets a new Id, never the deleted one.
        CModalHook hook([](CDialog* pDialog) { UiTest::PressOk(pDialog); });
        opened.view->OnCmdMsg(IDC_NEW_STOCKTAKING, nullptr);
        // The highest Id left is 1, so numbering by the highest one present would give 2 again; 3
        // shows that the deleted number is not reused.
        QCOMPARE(opened.view->m_nCurrentId, 3);
        // The new stocktaking follows stocktaking 1, now the latest, and so copies its two rows.
        QCOMPARE(opened.view->m_listRows->GetItemCount(), 2);
    }

    // The trigger refuses the delete of the stocktaking's own row. Its four goods must be there
    // afterwards, whichever of the two deletes runs first.
    void deleteIsAllOrNothing()
    {
        const QString strPath = TwoStocktakings();
        TestDb::Exec(strPath,
                     {QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON Skladovka BEGIN "
                                     "SELECT RAISE(ABORT, 'locked'); END")});
        COpened opened(strPath);
        CMessageRecorder messages;
        messages.QueueAnswer(IDYES);
        opened.view->OnCmdMsg(IDC_DELETE_STOCKTAKING, nullptr);
        // The first message is the question answered with Yes, the second reports the failure.
        QCOMPARE(messages.Count(), 2);
        QCOMPARE(messages.LastType() & MB_ICONMASK, unsigned(MB_ICONSTOP));
        QCOMPARE(opened.Count("select count(*) from Skladovka"), 2);
        QCOMPARE(opened.Count("select count(*) from Harok where IdSkladovka=2"), 4);
    }

    void editDateRefusedOnOlder()
    {
        COpened opened(TwoStocktakings());
        opened.Select(0);
        CMessageRecorder messages;
        CModalHook hook([](CDialog* pDialog) { UiTest::PressOk(pDialog); });
        opened.view->OnCmdMsg(IDC_EDIT_DATE, nullptr);
        QCOMPARE(messages.Texts(),
                 QStringList{"Upravovať dátum môžete iba v poslednej inventúre."});
        // The refusal comes before the dialog would open, so the hook never runs.
        QCOMPARE(hook.Count(), 0);
    }

    // The dialog shows the time when there is one; a typed time is stored; the combo shows the
    // date alone and keeps the order by Id.
    void editDateWithTime()
    {
        const QString strPath = TwoStocktakings();
        // The sheet's own date is at midnight, which the dialog shows without a time, so a time is
        // set here before the file is opened.
        TestDb::Exec(strPath, {QStringLiteral(
                                  "UPDATE Skladovka SET Datum='2027-01-05 14:30:00' WHERE Id=2")});
        COpened opened(strPath);
        CMessageRecorder messages;
        // Filled by the hooks and compared after each command has returned.
        QString strShown;
        CModalHook hook([&](CDialog* pDialog) {
            QCOMPARE(pDialog->windowTitle(), QStringLiteral("Nastavenie dátumu inventúry"));
            strShown = UiTest::EditText(pDialog, IDC_DATUM_EDIT);
            // The new date lies before that of stocktaking 1 (1 December 2026), so ordering by
            // date would move this item to the front of the combo. It also tries a text without
            // blanks and with a one-digit hour.
            UiTest::SetEditText(pDialog, IDC_DATUM_EDIT, QStringLiteral("3.11.2026 8:15:30"));
            UiTest::PressOk(pDialog);
        });
        opened.view->OnCmdMsg(IDC_EDIT_DATE, nullptr);
        // Seconds of zero are left out: 14:30:00 is shown as 14:30.
        QCOMPARE(strShown, QStringLiteral("5. 1. 2027 14:30"));
        QCOMPARE(messages.Count(), 0);
        QCOMPARE(opened.Query("select Datum from Skladovka where Id=2"),
                 (QVector<QVariantList>{{QStringLiteral("2026-11-03 08:15:30")}}));
        QComboBox* pCombo = opened.view->m_comboStocktakings;
        QCOMPARE(pCombo->itemText(1), QStringLiteral("3. 11. 2026"));
        QCOMPARE(pCombo->itemData(1).toInt(), 2);
        QCOMPARE(pCombo->currentIndex(), 1);

        // Takes over from the first hook, which is still in scope, for the second opening of the
        // dialog.
        CModalHook again([&](CDialog* pDialog) {
            strShown = UiTest::EditText(pDialog, IDC_DATUM_EDIT);
            UiTest::SetEditText(pDialog, IDC_DATUM_EDIT, QStringLiteral("nikdy"));
            UiTest::PressOk(pDialog);
            QVERIFY(pDialog->isVisible());
            // The refused text leaves the dialog open, so it has to be cancelled for the command
            // to return.
            UiTest::PressCancel(pDialog);
        });
        opened.view->OnCmdMsg(IDC_EDIT_DATE, nullptr);
        // Seconds other than zero are shown; without them, pressing OK on an unchanged date would
        // lose the 30 seconds.
        QCOMPARE(strShown, QStringLiteral("3. 11. 2026 8:15:30"));
        QCOMPARE(messages.Texts(), QStringList{EnterDateMessage()});
        QCOMPARE(opened.Query("select Datum from Skladovka where Id=2"),
                 (QVector<QVariantList>{{QStringLiteral("2026-11-03 08:15:30")}}));
    }

    // A default QDateTime is invalid and marks a text that must be refused. Day, month and year
    // stand in that order under the Slovak locale.
    void parseDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected"); // invalid: refused
        const QDate d(2026, 12, 1);
        QTest::newRow("short format") << "1. 12. 2026" << QDateTime(d, QTime(0, 0));
        QTest::newRow("without blanks") << "1.12.2026" << QDateTime(d, QTime(0, 0));
        QTest::newRow("leading zeros") << "01.12.2026" << QDateTime(d, QTime(0, 0));
        QTest::newRow("blanks around") << "  1. 12.  2026 " << QDateTime(d, QTime(0, 0));
        QTest::newRow("with time") << "1. 12. 2026 14:30" << QDateTime(d, QTime(14, 30));
        QTest::newRow("with seconds") << "1.12.2026 14:30:15" << QDateTime(d, QTime(14, 30, 15));
        // The year 26 has to be read as 2026; Qt's own reading of a two-digit year gives 1926 by
        // default.
        QTest::newRow("two-digit year") << "1.12.26" << QDateTime(d, QTime(0, 0));
        QTest::newRow("ISO") << "2026-12-01" << QDateTime(d, QTime(0, 0));
        QTest::newRow("ISO with time") << "2026-12-01 08:05:09" << QDateTime(d, QTime(8, 5, 9));
        QTest::newRow("empty") << "" << QDateTime();
        QTest::newRow("no such day") << "31. 2. 2027" << QDateTime();
        QTest::newRow("no such hour") << "1. 12. 2026 25:00" << QDateTime();
        QTest::newRow("words") << "zajtra" << QDateTime();
        // The whole text has to be a date; a readable beginning is not enough.
        QTest::newRow("trailing text") << "1. 12. 2026 x" << QDateTime();
    }

    void parseDate()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const std::optional<QDateTime> parsed = ParseDateEditText(text);
        QCOMPARE(parsed.has_value(), expected.isValid());
        // The value is read only when there is one, as dereferencing an empty optional is
        // undefined.
        if (parsed)
            QCOMPARE(*parsed, expected);
    }

    void dateText_data()
    {
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("midnight") << QDateTime(QDate(2026, 12, 1), QTime(0, 0)) << "1. 12. 2026";
        // The hour has no leading zero but the minutes do: 9:05.
        QTest::newRow("time") << QDateTime(QDate(2027, 1, 5), QTime(9, 5)) << "5. 1. 2027 9:05";
        QTest::newRow("seconds") << QDateTime(QDate(2027, 1, 5), QTime(23, 59, 1))
                                 << "5. 1. 2027 23:59:01";
        QTest::newRow("no date") << QDateTime() << "";
    }

    // Each text reads back as the same date and time.
    void dateText()
    {
        QFETCH(QDateTime, value);
        QFETCH(QString, text);
        QCOMPARE(DateEditText(value), text);
        // An invalid value gives an empty text, which the parser refuses, so there is nothing to
        // read back. For the others, value_or turns a refusal into an invalid date, and the
        // comparison fails with both values shown.
        if (value.isValid())
            QCOMPARE(ParseDateEditText(text).value_or(QDateTime()), value);
    }

    // A locale with a two-digit year in its short format still writes and reads the full year.
    void dateTextRoundTripInUsLocale()
    {
        // The short US format writes this date as 12/1/26, so a text made from that format alone
        // would lose the century.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QDateTime value(QDate(2026, 12, 1), QTime(14, 30));
        const QString strText = DateEditText(value);
        QVERIFY2(strText.contains(QLatin1String("2026")), qPrintable(strText));
        QCOMPARE(ParseDateEditText(strText).value_or(QDateTime()), value);
        // The month comes first here: 12/1/26 is 1 December, while a reading with the day first
        // would give 12 January.
        QCOMPARE(ParseDateEditText(QStringLiteral("12/1/26")).value_or(QDateTime()),
                 QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
        // The default locale holds for the whole process and initTestCase does not run again, so
        // the Slovak one is put back for whatever follows.
        QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    }
};

// The include after it is needed because the Q_OBJECT class is defined in a .cpp file, so the code
// moc generates for it has to be compiled in this same file.
SKLADOVKA_TEST_MAIN(TestStocktakings)
#include "tst_stocktakings.moc"
