// Goods items: adding at the place after the marked row, editing, deleting, and their refusals,
// on real database files through the real view and dialogs.
#include <algorithm>
#include <limits>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include "common/sheettest.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "res/messages.h"
#include "res/resource.h"
#include "sheet/figures.h"
#include "sheet/units.h"
#include "sheet/sheetcolumns.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/cdialog.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

using SheetTest::F;
using UiTest::CMessageRecorder;
using UiTest::CModalHook;
using UiTest::Press;
using UiTest::Type;

namespace {

// The text is written out instead of being taken from res/messages.h, so a change of the wording
// there is noticed by the test.
const QString LatestOnly = QStringLiteral("Upravovať môžete iba poslednú inventúru.");

// An open database with its view, plus two helpers. Query reads the file itself, so tests can
// compare what is stored with what the list shows.
struct COpened : SheetTest::COpenedView
{
    using COpenedView::COpenedView;
    // IdTovaru of the rows of a stocktaking, in Id order.
    QList<int> Keys(int nSheet)
    {
        // Id order is the order of insertion, not of the keys. A row added last therefore comes
        // last here whatever key it was given, and the other rows keep their places even when
        // their keys are renumbered; addPlacement relies on both.
        QList<int> keys;
        for (const QVariantList& row :
             Query(QStringLiteral("select IdTovaru from Harok where IdSkladovka=%1 order by Id")
                       .arg(nSheet)))
            keys << row.first().toInt();
        return keys;
    }
    void ShowOlder()
    {
        // Index 0 is the older of the two stocktakings. Setting the index from code is not a
        // user's choice, so the view's handler is called by hand to load the sheet.
        view->m_comboStocktakings->setCurrentIndex(0);
        view->OnSelectStocktaking();
        QVERIFY(!view->IsLatestStocktaking());
    }
};

QString Text(CDialog* pDlg, int nID)
{
    auto* pEdit = pDlg->Item<QLineEdit>(nID);
    return pEdit ? pEdit->text() : QStringLiteral("<none>");
}

// A file whose latest stocktaking (2) holds rows with the given keys, and whose older one (1)
// holds rows with the same keys that no command of the latest sheet may touch. A unique index
// proves that no two rows of a sheet share a key at any moment.
QString SheetFile(const QList<int>& keys)
{
    const QString path = TestDb::Create();
    // The index is created before the rows, so the inserts and all later changes by the commands
    // have to respect it. Moving keys up by one would break it if key 2 became 3 while another row
    // still held 3.
    QStringList statements{
        SheetTest::LatestStocktakingSql(),
        QStringLiteral("create unique index SheetKey on Harok (IdSkladovka, IdTovaru)")};
    for (int nSheet : {1, 2}) {
        for (int key : keys) {
            // Start is the key, end is 1 and the price is 2, so the recalculated values differ
            // from row to row: key 3 starts at 3 * 2 = 6 and sells 3 - 1 = 2 pieces for 4. Rows of
            // sheet 1 are inserted first; with a single key, the row of sheet 2 therefore gets Id
            // 2.
            TestDb::Row row;
            row.idSkladovka = nSheet;
            row.idTovaru = key;
            row.nazov = QStringLiteral("Tovar %1").arg(key);
            row.cenaJ = F(2);
            row.startKs = F(key);
            row.koniecKs = F(1);
            statements << TestDb::InsertSql(row);
        }
    }
    TestDb::Exec(path, statements);
    return path;
}

QList<int> Range(int nFirst, int nLast)
{
    // Both ends are included: Range(1, 3) gives 1, 2, 3. An nLast below nFirst gives an empty
    // list.
    QList<int> keys;
    for (int i = nFirst; i <= nLast; ++i)
        keys << i;
    return keys;
}

// Adds a row named strName through the add dialog; returns the runs of the dialog.
int AddItem(COpened& opened, const QString& strName, const QString& strPrice = QString(),
            const QString& strEan = QString())
{
    // All three fields are typed, also when the text is empty. The hook lives until this function
    // returns, so a test can install its own for the next dialog. A result of 1 says that the
    // dialog opened once, 0 that the command was refused before it.
    CModalHook modal([&](CDialog* pDlg) {
        Type(pDlg, IDC_NAZOV, strName);
        Type(pDlg, IDC_EAN, strEan);
        Type(pDlg, IDC_CENA, strPrice);
        Press(pDlg, IDC_OK);
    });
    opened.view->OnAddItem();
    return modal.Count();
}

} // namespace

// The tests call the view's handlers directly; a CModalHook acts as the user inside the dialog,
// and a CMessageRecorder answers and collects the messages. Both must exist before the handler is
// called, because the handler returns only when its dialog has ended. Most tests then compare the
// file, the list and the mark.
class TestItems : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other tests. The figures are expected with a decimal comma, such as
    // "2,50", and the default locale of the machine may write them differently.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia)); }
    void addPlacement_data();
    void addPlacement();
    void addRecalculatesMarkedRow_data();
    void addRecalculatesMarkedRow();
    void addDialogShowsCurrencyAndFocusesName();
    void addNameLength_data();
    void addNameLength();
    void price_data();
    void price();
    void badPrice_data();
    void badPrice();
    void textsStoredExactly_data();
    void textsStoredExactly();
    void editShowsRow_data();
    void editShowsRow();
    void typedEan_data();
    void typedEan();
    void editKeepsWhatWasNotTouched();
    void unitAndPortion_data();
    void unitAndPortion();
    void screenOrderByKeyboard_data();
    void screenOrderByKeyboard();
    void cancelAddChangesNothing();
    void refusedOnOlderStocktaking();
    void deleteItem();
    void deleteWithoutMarkDoesNothing();
    void failedAddStoresNothing_data();
    void failedAddStoresNothing();
    void addWithoutStocktakingIsRefused();
};

// The lists of keys are in Id order, while mark and markAfter are positions in the list, which is
// in key order. The new row takes the marked row's key plus 1 and all rows with larger keys move
// up by 1. Without a mark it takes the largest key plus 1, and the mark ends at position 0, not on
// the new row.
void TestItems::addPlacement_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("deleteKey"); // deleted through the command first; 0: none
    QTest::addColumn<int>("mark");      // position marked before adding; -1: none
    QTest::addColumn<QList<int>>("keysAfter");
    QTest::addColumn<int>("newKey");
    QTest::addColumn<int>("markAfter");

    // Position 2 holds key 3, so the new row gets 4 while 4 and 5 become 5 and 6. The mark moves
    // to the new row at position 3.
    QTest::newRow("after the row keyed 3")
        << Range(1, 5) << 0 << 2 << QList<int>{1, 2, 3, 5, 6} << 4 << 3;
    QTest::newRow("no mark: after the largest key")
        << QList<int>{1, 2, 7} << 0 << -1 << QList<int>{1, 2, 7} << 8 << 0;
    QTest::newRow("last row marked") << Range(1, 5) << 0 << 4 << Range(1, 5) << 6 << 5;
    QTest::newRow("first row marked") << Range(1, 3) << 0 << 0 << QList<int>{1, 3, 4} << 2 << 1;
    QTest::newRow("empty sheet gets key 1") << QList<int>{} << 0 << -1 << QList<int>{} << 1 << 0;
    // Deleting 3 leaves 1, 2, 4, 5 with key 2 at position 1. The new row takes the free key 3, yet
    // 4 and 5 still move to 5 and 6: the rows behind the mark are moved whether or not there is a
    // gap.
    QTest::newRow("after a deletion gap")
        << Range(1, 5) << 3 << 1 << QList<int>{1, 2, 5, 6} << 3 << 2;

    // A key past the largest number: the sheet is renumbered 1, 2, 3, ... first.
    const int M = std::numeric_limits<int>::max();
    QTest::newRow("largest key, no mark")
        << QList<int>{1, 2, M} << 0 << -1 << QList<int>{1, 2, 3} << 4 << 0;
    QTest::newRow("largest key, first row marked")
        << QList<int>{1, 2, M} << 0 << 0 << QList<int>{1, 3, 4} << 2 << 1;
    QTest::newRow("largest key, that row marked")
        << QList<int>{5, 9, M} << 0 << 2 << QList<int>{1, 2, 3} << 4 << 3;
    // After the deletion the keys are 1, M - 1 and M, renumbered to 1, 2, 3. The new row behind
    // the first then takes 2 and pushes the others to 3 and 4.
    QTest::newRow("largest key, after a deletion")
        << QList<int>{1, 2, M - 1, M} << 2 << 0 << QList<int>{1, 3, 4} << 2 << 1;
    // The sheet of today's faulty add: the row after the largest key went in as the smallest.
    QTest::newRow("largest and smallest keys")
        << QList<int>{1, 2, M, -M - 1} << 0 << 3 << QList<int>{2, 3, 4, 1} << 5 << 4;
    // Renumbering follows the order of the keys, so -7, -3, 1, 2, M become 1 to 5. Position 1 is
    // the former -3, now 2; the new row takes 3 and the last three rows become 4, 5, 6.
    QTest::newRow("negative keys")
        << QList<int>{-7, -3, 1, 2, M} << 0 << 1 << QList<int>{1, 2, 4, 5, 6} << 3 << 2;
    QTest::newRow("the largest key itself is still free")
        << QList<int>{1, M - 1} << 0 << -1 << QList<int>{1, M - 1} << M << 0;
}

// Checks one placement from all sides: the keys in the file, the stored values of the new row, the
// order of the list and the mark. The older sheet holds the same keys and must come out unchanged.
void TestItems::addPlacement()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, deleteKey);
    QFETCH(int, mark);
    QFETCH(QList<int>, keysAfter);
    QFETCH(int, newKey);
    QFETCH(int, markAfter);

    COpened opened(SheetFile(keys));
    QCOMPARE(opened.view->m_nCurrentId, 2);
    CMessageRecorder messages(IDOK);
    if (deleteKey) {
        // indexOf gives a place in Id order and MarkItem wants one in the list. The two agree here
        // because the cases that delete a row have ascending keys. The question about deleting is
        // answered with Yes, otherwise the row would stay.
        opened.view->MarkItem(keys.indexOf(deleteKey));
        messages.SetAnswer(IDYES);
        opened.view->OnDeleteItem();
        QCOMPARE(opened.Keys(2).size(), keys.size() - 1);
    }
    opened.view->m_listRows->SetSelectionMark(mark);
    QCOMPARE(AddItem(opened, QStringLiteral("Nový"), QStringLiteral("3")), 1);
    // One recorded text is the question of the deletion. Adding, with or without renumbering, must
    // not show any message.
    QCOMPARE(messages.Texts().size(), deleteKey ? 1 : 0);

    // In Id order the added row is last, so taking it off leaves the old rows in their original
    // order, ready to be compared with keysAfter.
    QList<int> after = opened.Keys(2);
    QCOMPARE(after.takeLast(), newKey);
    QCOMPARE(after, keysAfter);
    QCOMPARE(opened.Keys(1), keys); // the older sheet keeps its keys

    const auto added = opened.Query(QStringLiteral(
        "select NazovTovaru, ean, IdSkladovka, CenaJ from Harok order by Id desc limit 1"));
    QCOMPARE(added.first(), (QVariantList{QStringLiteral("Nový"), QString(),
                                          QVariant::fromValue(qint32(2)), F(3)}));
    CSCListCtrl* pList = opened.view->m_listRows;
    QCOMPARE(pList->GetItemCount(), keysAfter.size() + 1);
    QCOMPARE(pList->GetSelectionMark(), markAfter);
    // The list is in key order: the new row stands at its key's place.
    const int nNewPos =
        int(std::count_if(keysAfter.begin(), keysAfter.end(), [&](int k) { return k < newKey; }));
    // The place is the number of old rows with a smaller key. For the keys 1, 2, 3, 5, 6 and the
    // new key 4 that is 3.
    QCOMPARE(pList->GetItemText(nNewPos, ColumnOf(&CSheetRow::strNazov)), QStringLiteral("Nový"));
    // The other rows keep their order.
    QList<int> kept = keys;
    // Names were given from the original keys and do not change when keys are renumbered, so they
    // identify the rows. With deleteKey 0 nothing is removed, as no case uses 0 as a key. Sorting
    // is needed because the case with the smallest key has it last in Id order.
    kept.removeOne(deleteKey);
    std::sort(kept.begin(), kept.end());
    QStringList names;
    for (int key : kept)
        names << QStringLiteral("Tovar %1").arg(key);
    names.insert(nNewPos, QStringLiteral("Nový"));
    QStringList shown;
    for (int i = 0; i < pList->GetItemCount(); ++i)
        shown << pList->GetItemText(i, ColumnOf(&CSheetRow::strNazov));
    QCOMPARE(shown, names);
}

// Adding recalculates the stored values of the row that was marked and of no other. The keys are 1
// to 4, so position 2 is key 3; without a mark no row is touched.
void TestItems::addRecalculatesMarkedRow_data()
{
    QTest::addColumn<int>("mark");
    QTest::addColumn<int>("recalculatedKey"); // 0: none
    QTest::newRow("no mark: no row") << -1 << 0;
    QTest::newRow("first row marked") << 0 << 1;
    QTest::newRow("middle row marked") << 2 << 3;
    QTest::newRow("last row marked") << 3 << 4;
}

void TestItems::addRecalculatesMarkedRow()
{
    QFETCH(int, mark);
    QFETCH(int, recalculatedKey);
    // Every row's stored values are stale: 99 where its figures give other values.
    const QString path = SheetFile(Range(1, 4));
    // The stale 99 makes the recalculation visible, since none of the true values is 99. A row
    // that still holds it was left alone, a row with other values was recalculated.
    TestDb::Exec(path, {QStringLiteral("update Harok set StartCena=99, PrijemCena=99, "
                                       "KoniecCena=99, PredaneKs=99, PredaneCena=99")});
    COpened opened(path);
    opened.view->m_listRows->SetSelectionMark(mark);
    QCOMPARE(AddItem(opened, QStringLiteral("Nový"), QStringLiteral("3")), 1);

    const auto rows = opened.Query(QStringLiteral(
        "select NazovTovaru, StartCena, PrijemCena, KoniecCena, PredaneKs, PredaneCena from "
        "Harok where IdSkladovka=2 order by IdTovaru"));
    QCOMPARE(rows.size(), 5);
    for (const QVariantList& row : rows) {
        // The row is recognised by its name because its key may have moved: "Tovar 4" has key 5
        // once a row was added after key 3. For key 3 the recalculated values are 6 at the start,
        // 0 received, 2 at the end, 2 sold and 4 for them.
        const QString strName = row.first().toString();
        if (strName == QStringLiteral("Nový"))
            continue;
        const QVariantList values = row.mid(1);
        // Price 2, start = key, end 1, nothing received.
        const int nKey = strName.section(QLatin1Char(' '), 1).toInt();
        if (nKey == recalculatedKey)
            QCOMPARE(values,
                     (QVariantList{F(2 * nKey), F(0), F(2), F(nKey - 1), F(2 * (nKey - 1))}));
        else
            QCOMPARE(values, (QVariantList{F(99), F(99), F(99), F(99), F(99)}));
    }
    // The list shows the marked row's new values, the others their stored ones.
    CSCListCtrl* pList = opened.view->m_listRows;
    for (int nKey = 1; nKey <= 4; ++nKey) {
        // Keys up to the marked one keep position key - 1 and later ones stand one further. With
        // mark 2, keys 1 to 3 are at 0 to 2, the new row at 3 and key 4 at 4. Without a mark the
        // new row is last and shifts nothing.
        const int nPos = nKey <= mark + 1 || mark == -1 ? nKey - 1 : nKey; // behind the new row
        QCOMPARE(pList->GetItemText(nPos, ColumnOf(&CSheetRow::strNazov)),
                 QStringLiteral("Tovar %1").arg(nKey));
        QCOMPARE(pList->GetItemText(nPos, ColumnOf(&CSheetRow::startCena)),
                 nKey == recalculatedKey ? FormatFigure(2.0 * nKey, "%.0f")
                                         : FormatFigure(99.0, "%.0f"));
    }
}

void TestItems::addDialogShowsCurrencyAndFocusesName()
{
    const QString path = SheetFile({1});
    // The currency is kept with the stocktaking, so it is changed for the latest one before the
    // view opens the file. A value other than the usual one shows that the label is filled from
    // there.
    TestDb::Exec(path, {QStringLiteral("update Skladovka set mena='CZK' where Id=2")});
    COpened opened(path);
    CModalHook modal([](CDialog* pDlg) {
        QCOMPARE(pDlg->windowTitle(), QStringLiteral("Pridať položku"));
        auto* pLabel = pDlg->Item<QLabel>(IDC_MENA_POLOZKA);
        QVERIFY(pLabel);
        QCOMPARE(pLabel->text(), QStringLiteral("CZK"));
        // focusWidget gives the field that has the focus within the dialog, even if the window
        // system has not activated the window. The user must be able to type the name at once.
        QCOMPARE(pDlg->focusWidget(), pDlg->GetDlgItem(IDC_NAZOV));
        QCOMPARE(Text(pDlg, IDC_NAZOV), QString());
        QCOMPARE(Text(pDlg, IDC_CENA), QString());
        Press(pDlg, IDC_CANCEL);
    });
    opened.view->OnAddItem();
    QCOMPARE(modal.Count(), 1);
}

// A name needs at least two characters once the blanks at its ends are removed. Characters are
// counted, not UTF-16 units: the emoji has a QString length of 2 and is still refused as one.
void TestItems::addNameLength_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("one letter") << QStringLiteral("P") << false;
    QTest::newRow("one Slovak letter") << QStringLiteral("ľ") << false;
    QTest::newRow("one emoji (two UTF-16 units)") << QStringLiteral("🍺") << false;
    QTest::newRow("two letters") << QStringLiteral("Pi") << true;
    // Blanks at the ends of a name do not count.
    QTest::newRow("two blanks") << QStringLiteral("  ") << false;
    QTest::newRow("one letter between blanks") << QStringLiteral("  P \t") << false;
    // The no-break space counts as a blank like the space and the tab, so one letter is left and
    // the name is refused.
    QTest::newRow("one letter and a no-break space") << QStringLiteral("P\u00A0") << false;
    QTest::newRow("two letters between blanks") << QStringLiteral("  Pi  ") << true;
}

// A refused name must leave the dialog open with the texts as typed, blanks included. An accepted
// one closes it, and the name is stored without the blanks at its ends.
void TestItems::addNameLength()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    COpened opened(SheetFile({1, 2}));
    CMessageRecorder messages(IDOK);
    bool bStayedOpen = false;
    CModalHook modal([&](CDialog* pDlg) {
        Type(pDlg, IDC_NAZOV, name);
        Type(pDlg, IDC_CENA, QStringLiteral("5"));
        Press(pDlg, IDC_OK);
        // Press has run the whole handling of OK, including a message answered by the recorder,
        // before it returns. If the dialog is still visible the input was refused, and Cancel then
        // ends it so that OnAddItem can return.
        bStayedOpen = pDlg->isVisible();
        if (bStayedOpen) {
            QCOMPARE(Text(pDlg, IDC_NAZOV), name); // the fields are as typed
            QCOMPARE(Text(pDlg, IDC_CENA), QStringLiteral("5"));
            Press(pDlg, IDC_CANCEL);
        }
    });
    opened.view->OnAddItem();
    QCOMPARE(bStayedOpen, !accepted);
    QCOMPARE(messages.Texts(),
             accepted ? QStringList() : QStringList{QStringLiteral("Napíšte názov položky.")});
    QCOMPARE(opened.Keys(2).size(), accepted ? 3 : 2);
    if (accepted) {
        // The newest row comes first with the descending Id, and Value is compared as that row's
        // name. "  Pi  " is thus expected as "Pi".
        QCOMPARE(opened.Value(QStringLiteral("select NazovTovaru from Harok where IdSkladovka=2 "
                                             "order by Id desc")),
                 QVariant(name.trimmed()));
    }
}

// The number may use a comma or a point, blanks between thousands, a sign or an exponent, and may
// be followed by a unit or currency sign. An empty field stores EMPTY_FIGURE, which is not the
// same as a price of 0.
void TestItems::price_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("stored"); // the same in both dialogs
    const QVariant E = QVariant::fromValue(EMPTY_FIGURE);
    QTest::newRow("empty is not filled in") << QString() << E;
    QTest::newRow("12,5") << QStringLiteral("12,5") << F(12.5);
    QTest::newRow("2,10") << QStringLiteral("2,10") << F(2.1);
    QTest::newRow("2.10") << QStringLiteral("2.10") << F(2.1);
    QTest::newRow("2,50") << QStringLiteral("2,50") << F(2.5);
    QTest::newRow("12.5") << QStringLiteral("12.5") << F(12.5);
    QTest::newRow("trailing text") << QStringLiteral("12 ks") << F(12);
    QTest::newRow("currency sign") << QStringLiteral("2,50 €") << F(2.5);
    QTest::newRow("thousands") << QStringLiteral("1 250,50") << F(1250.5);
    QTest::newRow("leading blank, sign") << QStringLiteral(" -3") << F(-3);
    QTest::newRow("exponent") << QStringLiteral("1e3") << F(1000);
    // Just below the largest value of a single, about 3.4028e38. The next power of ten is refused,
    // see badPrice_data.
    QTest::newRow("largest single") << QStringLiteral("3.4e38") << F(3.4e38);
}

// The same text goes through the add dialog and then through the edit dialog on the row just
// added, and both must store the same number. Without a mark the new row gets key 2 and stands at
// position 1.
void TestItems::price()
{
    QFETCH(QString, text);
    QFETCH(QVariant, stored);
    COpened opened(SheetFile({1}));
    opened.view->m_listRows->SetSelectionMark(-1);
    QCOMPARE(AddItem(opened, QStringLiteral("Pivo"), text), 1);
    const QString sql =
        QStringLiteral("select CenaJ from Harok where IdTovaru=2 and IdSkladovka=2");
    // The column holds singles, so both sides are cut to float before they are compared: 2.1 as a
    // double would not equal the stored value exactly.
    QCOMPARE(double(opened.Value(sql).toFloat()), double(stored.toFloat()));

    opened.view->MarkItem(1);
    CModalHook modal([&](CDialog* pDlg) {
        Type(pDlg, IDC_CENA, text);
        Press(pDlg, IDC_OK);
    });
    opened.view->OnEditItem();
    QCOMPARE(modal.Count(), 1);
    QCOMPARE(double(opened.Value(sql).toFloat()), double(stored.toFloat()));
}

// Texts that hold no usable price. An empty field is allowed, but a single blank is not. 1e39 fits
// a double and not a single, and "inf" and "nan" are words that number parsers often accept.
void TestItems::badPrice_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("letters") << QStringLiteral("abc");
    QTest::newRow("one blank") << QStringLiteral(" ");
    QTest::newRow("a sign alone") << QStringLiteral("-");
    QTest::newRow("a comma alone") << QStringLiteral(",");
    QTest::newRow("too large for a figure") << QStringLiteral("1e39");
    QTest::newRow("too small for a figure") << QStringLiteral("-1e39");
    QTest::newRow("infinity") << QStringLiteral("inf");
    QTest::newRow("not a number") << QStringLiteral("nan");
    // Anything after the number but a unit.
    QTest::newRow("2,5,3") << QStringLiteral("2,5,3");
    QTest::newRow("0x10") << QStringLiteral("0x10");
    QTest::newRow("1e") << QStringLiteral("1e");
    QTest::newRow("12 3") << QStringLiteral("12 3");
    QTest::newRow("5/2") << QStringLiteral("5/2");
}

// A refused price keeps the dialog open with the focus on the price field, and the row stays
// wholly as it was: the changed name typed in the edit dialog is not stored either.
void TestItems::badPrice()
{
    QFETCH(QString, text);
    COpened opened(SheetFile({1, 2}));
    const auto before = opened.Query(QStringLiteral("select * from Harok order by Id"));
    CMessageRecorder messages(IDOK);

    // Adding: refused, the dialog stays open with the text, nothing stored.
    bool bStayedOpen = false;
    {
        // The block limits this hook to the add dialog; the edit dialog below gets one of its own.
        // The results are copied to bStayedOpen so that they can be checked after the hook is
        // gone.
        CModalHook modal([&](CDialog* pDlg) {
            Type(pDlg, IDC_NAZOV, QStringLiteral("Pivo"));
            Type(pDlg, IDC_CENA, text);
            Press(pDlg, IDC_OK);
            bStayedOpen = pDlg->isVisible();
            QCOMPARE(Text(pDlg, IDC_CENA), text);
            QCOMPARE(pDlg->focusWidget(), pDlg->GetDlgItem(IDC_CENA));
        });
        opened.view->OnAddItem();
    }
    QVERIFY(bStayedOpen);
    QCOMPARE(messages.Texts(),
             QStringList{QStringLiteral("Cena tovaru: zadajte číslo, napríklad 12,50.")});

    // Editing: the same.
    messages.Clear();
    bStayedOpen = false;
    opened.view->MarkItem(0);
    {
        CModalHook modal([&](CDialog* pDlg) {
            Type(pDlg, IDC_NAZOV, QStringLiteral("Zmenené"));
            Type(pDlg, IDC_CENA, text);
            Press(pDlg, IDC_OK);
            bStayedOpen = pDlg->isVisible();
            QCOMPARE(pDlg->focusWidget(), pDlg->GetDlgItem(IDC_CENA));
        });
        opened.view->OnEditItem();
    }
    QVERIFY(bStayedOpen);
    QCOMPARE(messages.Texts(),
             QStringList{QStringLiteral("Cena tovaru: zadajte číslo, napríklad 12,50.")});
    // One comparison of the whole table covers both dialogs: a row added, a changed name or a
    // price would each make it differ from before.
    QCOMPARE(opened.Query(QStringLiteral("select * from Harok order by Id")), before);
}

// Texts that break easily when they are put together into SQL or converted: quotes, letters
// outside ASCII, wildcards and long texts. The codes must not raise the check-digit question, as
// no answer is prepared. For 8588000000005 the sum is 8 + 3 * 5 + 8 + 3 * 8 = 55, and 5 more make
// 60.
void TestItems::textsStoredExactly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ean");
    QTest::newRow("quotes") << QStringLiteral("Jack's \"Old\" No. 7") << QStringLiteral("96385074");
    QTest::newRow("Slovak letters")
        << QStringLiteral("Čokoláda ťahaná, ĽÚŠ ôä") << QStringLiteral("8588000000005");
    QTest::newRow("emoji") << QStringLiteral("Pivo 🍺 svetlé") << QStringLiteral("123");
    QTest::newRow("blanks inside kept") << QStringLiteral("Rum  Tuzemák") << QStringLiteral("12");
    QTest::newRow("long texts") << QString(1000, QLatin1Char('x')) << QString(40, QLatin1Char('9'));
    QTest::newRow("SQL wildcards") << QStringLiteral("100% _a_ \\") << QString();
}

// Follows a text from the add dialog to the file, to the list and back into the edit dialog. The
// name is then doubled while the code is left alone, which shows that an edit of one field returns
// the other unchanged.
void TestItems::textsStoredExactly()
{
    QFETCH(QString, name);
    QFETCH(QString, ean);
    COpened opened(SheetFile({1}));
    opened.view->m_listRows->SetSelectionMark(-1);
    QCOMPARE(AddItem(opened, name, QStringLiteral("1"), ean), 1);
    const QString sql = QStringLiteral("select NazovTovaru, ean from Harok where IdSkladovka=2 "
                                       "and IdTovaru=2");
    QCOMPARE(opened.Query(sql).first(), (QVariantList{name, ean}));
    QCOMPARE(opened.view->m_listRows->GetItemText(1, ColumnOf(&CSheetRow::strNazov)), name);
    QCOMPARE(opened.view->m_listRows->GetItemText(1, ColumnOf(&CSheetRow::strEan)), ean);

    // The edit dialog shows them back as stored, and stores what it shows.
    opened.view->MarkItem(1);
    CModalHook modal([&](CDialog* pDlg) {
        QCOMPARE(Text(pDlg, IDC_NAZOV), name);
        QCOMPARE(Text(pDlg, IDC_EAN), ean);
        Type(pDlg, IDC_NAZOV, name + name);
        Press(pDlg, IDC_OK);
    });
    opened.view->OnEditItem();
    QCOMPARE(opened.Query(sql).first(), (QVariantList{name + name, ean}));
}

// Whole prices are shown without decimals, others with two. EMPTY_FIGURE leaves the field empty,
// while a Null in the file is shown as 0.
void TestItems::editShowsRow_data()
{
    QTest::addColumn<QVariant>("price");
    QTest::addColumn<QString>("shown");
    QTest::newRow("whole") << F(12) << QStringLiteral("12");
    QTest::newRow("fraction") << F(12.5) << QStringLiteral("12,50");
    QTest::newRow("zero") << F(0) << QStringLiteral("0");
    QTest::newRow("not filled in") << QVariant::fromValue(EMPTY_FIGURE) << QString();
    QTest::newRow("Null") << QVariant() << QStringLiteral("0");
}

// The figures are set in the file before it is opened, because the view reads them on opening. An
// invalid QVariant stands for Null; other prices are written with 17 digits, enough to bring the
// same number back.
void TestItems::editShowsRow()
{
    QFETCH(QVariant, price);
    QFETCH(QString, shown);
    const QString path = SheetFile({1, 2, 3});
    TestDb::Exec(path,
                 {QStringLiteral("update Harok set CenaJ=%1, ean='123', StartKs=4, "
                                 "KoniecKs=1 where IdSkladovka=2 and IdTovaru=2")
                      .arg(price.isNull() ? QStringLiteral("NULL")
                                          : QString::number(double(price.toFloat()), 'g', 17)),
                  QStringLiteral("update Skladovka set mena='SKK' where Id=2")});
    COpened opened(path);
    opened.view->MarkItem(1);
    CModalHook modal([&](CDialog* pDlg) {
        QCOMPARE(pDlg->windowTitle(), QStringLiteral("Údaje o tovare"));
        QCOMPARE(pDlg->Item<QLabel>(IDC_MENA_TOVAR)->text(), QStringLiteral("SKK"));
        QCOMPARE(pDlg->focusWidget(), pDlg->GetDlgItem(IDC_NAZOV));
        QCOMPARE(Text(pDlg, IDC_NAZOV), QStringLiteral("Tovar 2"));
        QCOMPARE(Text(pDlg, IDC_EAN), QStringLiteral("123"));
        QCOMPARE(Text(pDlg, IDC_CENA), shown);
        // An empty name is accepted when editing; the price follows its text.
        Type(pDlg, IDC_NAZOV, QString());
        Type(pDlg, IDC_CENA, QStringLiteral("2,5"));
        // After OK the row is recalculated with 2.5: StartKs 4 gives 10, and 4 - 1 = 3 sold give
        // 7.5. The empty name is stored here, although the add dialog refuses it.
        Press(pDlg, IDC_OK);
    });
    opened.view->OnEditItem();
    QCOMPARE(modal.Count(), 1);
    // The row was recalculated with the new price, the same row stays marked.
    QCOMPARE(opened
                 .Query(QStringLiteral("select NazovTovaru, CenaJ, StartCena, PredaneCena from "
                                       "Harok where IdSkladovka=2 and IdTovaru=2"))
                 .first(),
             (QVariantList{QString(), F(2.5), F(10), F(7.5)}));
    QCOMPARE(opened.view->m_listRows->GetItemText(1, ColumnOf(&CSheetRow::strNazov)), QString());
    QCOMPARE(opened.view->m_listRows->GetItemText(1, ColumnOf(&CSheetRow::cenaJ)),
             QStringLiteral("2,50"));
    QCOMPARE(opened.view->m_listRows->GetSelectionMark(), 1);
}

// Blanks are dropped first, then only the digits 0 to 9 are allowed. Codes of 8, 12, 13 and 14
// digits have their last digit checked. For 8586000334847 the first twelve, weighted 1 and 3 in
// turn, give 93, so 7 completes 100; ending in 8 it is questioned.
void TestItems::typedEan_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer"); // to the check-digit question; 0: its default button
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QVariant>("stored"); // null: refused, the dialog stays open on the field
    // An invalid QVariant means refused. It has to be told from QVariant(QString()), which is
    // valid and means that an empty code is stored.
    const QVariant refused;
    const auto digits = [](const char* pText) { return QVariant(QString::fromLatin1(pText)); };
    QTest::newRow("EAN-13") << QStringLiteral("8586000334847") << 0 << false
                            << digits("8586000334847");
    QTest::newRow("blanks removed")
        << QStringLiteral(" 8 586 000 334 847 ") << 0 << false << digits("8586000334847");
    QTest::newRow("no-break spaces removed")
        << QStringLiteral("8\u00A0586\u202F000334847") << 0 << false << digits("8586000334847");
    QTest::newRow("empty") << QString() << 0 << false << QVariant(QString());
    QTest::newRow("blanks only") << QStringLiteral("   ") << 0 << false << QVariant(QString());
    QTest::newRow("EAN-8") << QStringLiteral("96385074") << 0 << false << digits("96385074");
    QTest::newRow("UPC-A") << QStringLiteral("123456789012") << 0 << false
                           << digits("123456789012");
    QTest::newRow("GTIN-14") << QStringLiteral("12345678901231") << 0 << false
                             << digits("12345678901231");
    QTest::newRow("7 digits carry no check digit")
        << QStringLiteral("1234567") << 0 << false << digits("1234567");
    QTest::newRow("letters") << QStringLiteral("858abc") << 0 << false << refused;
    QTest::newRow("a sign") << QStringLiteral("-123") << 0 << false << refused;
    QTest::newRow("a point") << QStringLiteral("12.5") << 0 << false << refused;
    QTest::newRow("SQL text") << QStringLiteral("'; --") << 0 << false << refused;
    QTest::newRow("emoji") << QStringLiteral("🍺") << 0 << false << refused;
    // Arabic-Indic digits are digits to Unicode and to QChar::isDigit, but the code accepts only 0
    // to 9.
    QTest::newRow("other digits") << QStringLiteral("١٢٣") << 0 << false << refused;
    QTest::newRow("wrong check digit, No")
        << QStringLiteral("8 586 000 334 848") << int(IDNO) << true << refused;
    // Answer 0 takes the default button of the question, which is No. Pressing Enter without
    // reading therefore does not store the wrong code.
    QTest::newRow("wrong check digit, default No")
        << QStringLiteral("8586000334848") << 0 << true << refused;
    QTest::newRow("wrong check digit, Yes")
        << QStringLiteral("8586000334848") << int(IDYES) << true << digits("8586000334848");
    QTest::newRow("EAN-8 wrong") << QStringLiteral("96385075") << int(IDNO) << true << refused;
    QTest::newRow("UPC-A wrong") << QStringLiteral("123456789013") << int(IDNO) << true << refused;
    QTest::newRow("GTIN-14 wrong")
        << QStringLiteral("12345678901232") << int(IDYES) << true << digits("12345678901232");
}

// Each case runs on a fresh file for both dialogs, so nothing is carried over. Row 0 is marked in
// both: editing needs the mark, and adding puts the new row behind it with key 2.
void TestItems::typedEan()
{
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(QVariant, stored);
    const QString question =
        QStringLiteral("Kód EAN má nesprávnu kontrolnú číslicu. Uložiť ho aj tak?");
    const QString onlyDigits = QStringLiteral("Kód EAN: zadajte iba číslice.");
    // The same in the add and the edit dialog.
    for (bool bAdd : {true, false}) {
        COpened opened(SheetFile({1}));
        const auto before = opened.Query(QStringLiteral("select * from Harok order by Id"));
        opened.view->MarkItem(0);
        CMessageRecorder messages(answer);
        bool bStayedOpen = false;
        CModalHook modal([&](CDialog* pDlg) {
            Type(pDlg, IDC_NAZOV, QStringLiteral("Pivo"));
            Type(pDlg, IDC_EAN, typed);
            Type(pDlg, IDC_CENA, QStringLiteral("1,5"));
            Press(pDlg, IDC_OK);
            // On a refusal the field must still hold the text exactly as typed, blanks included,
            // with the focus on it, so that the user corrects it and does not have to type it
            // again.
            bStayedOpen = pDlg->isVisible();
            if (bStayedOpen) {
                QCOMPARE(Text(pDlg, IDC_EAN), typed);
                QCOMPARE(pDlg->focusWidget(), pDlg->GetDlgItem(IDC_EAN));
            }
        });
        if (bAdd)
            opened.view->OnAddItem();
        else
            opened.view->OnEditItem();
        QCOMPARE(modal.Count(), 1);
        // Three outcomes: a wrong check digit asks its question whatever the answer, a character
        // that is no digit gets the plain refusal, and all else passes without a message. The
        // question must have No as its default button.
        if (asked) {
            QCOMPARE(messages.Texts(), QStringList{question});
            QCOMPARE(messages.LastType(), unsigned(MB_YESNO | MB_DEFBUTTON2));
        } else if (!stored.isValid()) {
            QCOMPARE(messages.Texts(), QStringList{onlyDigits});
        } else {
            QCOMPARE(messages.Count(), 0);
        }
        QCOMPARE(bStayedOpen, !stored.isValid());
        if (stored.isValid()) {
            QCOMPARE(opened.Value(QStringLiteral("select ean from Harok where IdSkladovka=2 and "
                                                 "IdTovaru=%1")
                                      .arg(bAdd ? 2 : 1)),
                     stored);
            QCOMPARE(
                opened.view->m_listRows->GetItemText(bAdd ? 1 : 0, ColumnOf(&CSheetRow::strEan)),
                stored.toString());
        } else {
            QCOMPARE(opened.Query(QStringLiteral("select * from Harok order by Id")), before);
        }
    }
}

void TestItems::editKeepsWhatWasNotTouched()
{
    // A stored name, code and price come back as they are when the user leaves them: the
    // name with its blanks, a code that is no EAN, the price to the last digit.
    const QString path = SheetFile({1});
    // The doubled quotes store the code as '; -- which the dialog would refuse if it were typed.
    // The price 2.125 is exact in binary and is shown rounded as 2,13, so storing the shown text
    // would change it.
    TestDb::Exec(path, {QStringLiteral("update Harok set NazovTovaru='  Rum  ', ean='''; --', "
                                       "CenaJ=2.125, StartKs=10, KoniecKs=4 where IdSkladovka=2")});
    COpened opened(path);
    opened.view->MarkItem(0);
    CMessageRecorder messages(IDOK);
    CModalHook modal([](CDialog* pDlg) {
        QCOMPARE(Text(pDlg, IDC_NAZOV), QStringLiteral("  Rum  "));
        QCOMPARE(Text(pDlg, IDC_EAN), QStringLiteral("'; --"));
        QCOMPARE(Text(pDlg, IDC_CENA), QStringLiteral("2,13"));
        Press(pDlg, IDC_OK);
    });
    opened.view->OnEditItem();
    QCOMPARE(modal.Count(), 1);
    QCOMPARE(messages.Count(), 0);
    const QString sql = QStringLiteral("select NazovTovaru, ean, CenaJ, StartCena, PredaneCena "
                                       "from Harok where IdSkladovka=2");
    QVariantList row = opened.Query(sql).first();
    QCOMPARE(row.mid(0, 2), (QVariantList{QStringLiteral("  Rum  "), QStringLiteral("'; --")}));
    QCOMPARE(double(row.at(2).toFloat()), 2.125);
    // 10 * 2.125 = 21.25, where the rounded price would give 21.3. Sold are 10 - 4 = 6, so 12.75.
    QCOMPARE(double(row.at(3).toFloat()), double(21.25f)); // from 2.125, not 2.13
    QCOMPARE(double(row.at(4).toFloat()), double(12.75f));

    // A typed name loses the blanks at its ends; the untouched code is still not checked.
    CModalHook rename([](CDialog* pDlg) {
        Type(pDlg, IDC_NAZOV, QStringLiteral("  Rum tuzemský "));
        Press(pDlg, IDC_OK);
    });
    // The mark is not set again: the first edit left it on the row. Typing a new name must not
    // make the dialog check or rewrite the two fields that were not touched.
    opened.view->OnEditItem();
    QCOMPARE(messages.Count(), 0);
    row = opened.Query(sql).first();
    QCOMPARE(row.mid(0, 2),
             (QVariantList{QStringLiteral("Rum tuzemský"), QStringLiteral("'; --")}));
    QCOMPARE(double(row.at(2).toFloat()), 2.125);
}

// The cases are made once for each dialog. In the column stored, the text is either the unit and
// portion, with "-" for no portion, or the message of the refusal; field tells which, being 0 when
// the input is accepted.
void TestItems::unitAndPortion_data()
{
    QTest::addColumn<bool>("add");
    QTest::addColumn<QString>("unit");    // typed; "<keep>": left as the dialog shows it
    QTest::addColumn<QString>("portion"); // typed likewise
    QTest::addColumn<QString>("stored");  // "unit portion" as stored, or the message
    QTest::addColumn<int>("field");       // the field a refusal leaves the focus on
    for (const bool bAdd : {true, false}) {
        const char* pszDialog = bAdd ? "add" : "edit";
        QTest::addRow("%s: a shot of a litre", pszDialog)
            << bAdd << QStringLiteral("l") << QStringLiteral("0,04") << QStringLiteral("l 0,04")
            << 0;
        QTest::addRow("%s: espresso of a kilogram, a point", pszDialog)
            << bAdd << QStringLiteral(" kg ") << QStringLiteral("0.007")
            << QStringLiteral("kg 0,007") << 0;
        QTest::addRow("%s: no portion", pszDialog)
            << bAdd << QStringLiteral("fľ.") << QString() << QStringLiteral("fľ. -") << 0;
        // The text has 11 characters and the limit in the message is 10.
        QTest::addRow("%s: a unit too long", pszDialog)
            << bAdd << QStringLiteral("fľaša 0,7 l") << QString()
            << QString(Msg::UnitTooLong.arg(10)) << IDC_JEDNOTKA;
        // A portion of 0 is refused, while an empty field is accepted and means that there is
        // none.
        QTest::addRow("%s: a portion of 0", pszDialog)
            << bAdd << QStringLiteral("l") << QStringLiteral("0") << QString(Msg::EnterPortion)
            << IDC_PORCIA;
        // The unit l and the measure cl are both volumes, so 4 cl is converted to 0.04 of a litre.
        // Pieces have no volume, so the same text is refused with ks below.
        QTest::addRow("%s: a measure of the unit's kind", pszDialog)
            << bAdd << QStringLiteral("l") << QStringLiteral("4 cl") << QStringLiteral("l 0,04")
            << 0;
        QTest::addRow("%s: a measure of pieces", pszDialog)
            << bAdd << QStringLiteral("ks") << QStringLiteral("4 cl") << QString(Msg::EnterPortion)
            << IDC_PORCIA;
        QTest::addRow("%s: a portion in words", pszDialog)
            << bAdd << QStringLiteral("l") << QStringLiteral("štyri") << QString(Msg::EnterPortion)
            << IDC_PORCIA;
    }
    // The add dialog offers pieces; the edit dialog shows the row's unit and portion, and
    // keeps them exactly when left.
    QTest::newRow("add: pieces offered") << true << QStringLiteral("<keep>")
                                         << QStringLiteral("<keep>") << QStringLiteral("ks -") << 0;
    QTest::newRow("edit: kept") << false << QStringLiteral("<keep>") << QStringLiteral("<keep>")
                                << QStringLiteral("kg 0,007") << 0;
}

void TestItems::unitAndPortion()
{
    QFETCH(bool, add);
    QFETCH(QString, unit);
    QFETCH(QString, portion);
    QFETCH(QString, stored);
    QFETCH(int, field);
    const QString path = SheetFile({1});
    // Id 2 is the row of the latest sheet, as SheetFile inserts that of sheet 1 first. The single
    // 0.007f is written with 17 digits, so the file holds the very value and an untouched field
    // can be compared with it.
    TestDb::Exec(path, {QStringLiteral("update Harok set jednotka='kg', porcia=%1 where Id=2")
                            .arg(double(0.007f), 0, 'g', 17)});
    COpened opened(path);
    opened.view->MarkItem(0);
    const auto before = opened.Query(QStringLiteral("select * from Harok order by Id"));
    CMessageRecorder messages(IDOK);
    bool bStayedOpen = false;
    QString strShownUnit, strShownPortion;
    CModalHook modal([&](CDialog* pDlg) {
        // Read before anything is typed, to check what each dialog offers: pieces without a
        // portion when adding, the row's kg and 0,007 when editing.
        strShownUnit = Text(pDlg, IDC_JEDNOTKA);
        strShownPortion = Text(pDlg, IDC_PORCIA);
        if (add)
            Type(pDlg, IDC_NAZOV, QStringLiteral("Borovička"));
        if (unit != QStringLiteral("<keep>"))
            Type(pDlg, IDC_JEDNOTKA, unit);
        if (portion != QStringLiteral("<keep>"))
            Type(pDlg, IDC_PORCIA, portion);
        Press(pDlg, IDC_OK);
        bStayedOpen = pDlg->isVisible();
        if (bStayedOpen) {
            QCOMPARE(pDlg->focusWidget(), pDlg->GetDlgItem(field));
            // Cancel is needed after a refusal, otherwise the dialog would stay open. It also
            // means that the comparison below shows what refusal and Cancel leave behind together:
            // nothing.
            Press(pDlg, IDC_CANCEL);
        }
    });
    if (add)
        opened.view->OnAddItem();
    else
        opened.view->OnEditItem();
    QCOMPARE(modal.Count(), 1);
    QCOMPARE(strShownUnit, add ? QStringLiteral("ks") : QStringLiteral("kg"));
    QCOMPARE(strShownPortion, add ? QString() : QStringLiteral("0,007"));
    if (field) {
        // Refused: nothing stored, the typed text still there to correct.
        QVERIFY(bStayedOpen);
        QCOMPARE(messages.Texts(), QStringList{stored});
        QCOMPARE(opened.Query(QStringLiteral("select * from Harok order by Id")), before);
        return;
    }
    QVERIFY(!bStayedOpen);
    QCOMPARE(messages.Count(), 0);
    // The added row is found by its name, the edited one by its Id. value(0) gives an empty row
    // when the query finds none, which the next check reports before any column is read.
    const QVariantList row =
        opened
            .Query(add ? QStringLiteral("select jednotka, porcia from Harok where IdSkladovka=2 "
                                        "and NazovTovaru='Borovička'")
                       : QStringLiteral("select jednotka, porcia from Harok where Id=2"))
            .value(0);
    QVERIFY(!row.isEmpty());
    const float porcia = row.at(1).toFloat();
    QCOMPARE(row.at(0).toString() + QLatin1Char(' ') +
                 (IsEmptyFigure(porcia) ? QStringLiteral("-") : PortionText(porcia)),
             stored);
    // Compared as a number as well, since the portion above went through PortionText. It covers
    // the typed "0.007" and the portion that was left as shown.
    if (stored.endsWith(QStringLiteral("0,007")))
        QCOMPARE(porcia, 0.007f);
    // The list shows the unit in its column, as the row stores it.
    const int nRow = add ? 1 : 0;
    QCOMPARE(opened.view->m_listRows->GetItemText(nRow, ColumnOf(&CSheetRow::strJednotka)),
             row.at(0).toString());
}

void TestItems::screenOrderByKeyboard_data()
{
    QTest::addColumn<bool>("add");
    QTest::newRow("Pridať položku") << true;
    QTest::newRow("Údaje o tovare") << false;
}

// Works through real key presses, so it depends on the tab order, on the default button and on the
// fields accepting the characters; the other tests set the fields directly.
void TestItems::screenOrderByKeyboard()
{
    // Name, Tab, EAN, Tab, price with a comma, Enter, as the screen shows the fields.
    QFETCH(bool, add);
    COpened opened(SheetFile({1}));
    opened.view->MarkItem(0);
    CMessageRecorder messages(IDOK);
    CModalHook modal([&](CDialog* pDlg) {
        pDlg->activateWindow();
        QCOMPARE(pDlg->focusWidget(), pDlg->GetDlgItem(IDC_NAZOV));
        // The focus is checked before typing, which is what proves the tab order: a wrong order
        // would put the text into another field. Selecting all first lets the typed text replace
        // what the edit dialog shows.
        const auto typeInto = [pDlg](int nID, const QString& strText) {
            QCOMPARE(pDlg->focusWidget(), pDlg->GetDlgItem(nID));
            pDlg->Item<QLineEdit>(nID)->selectAll();
            QTest::keyClicks(pDlg->focusWidget(), strText);
        };
        typeInto(IDC_NAZOV, QStringLiteral("Kofola"));
        QTest::keyClick(pDlg->focusWidget(), Qt::Key_Tab);
        typeInto(IDC_EAN, QStringLiteral("8 586 000 334 847"));
        QTest::keyClick(pDlg->focusWidget(), Qt::Key_Tab);
        typeInto(IDC_CENA, QStringLiteral("2,10"));
        // Enter in the price field must act as OK, and the dialog must be closed at once. The code
        // was typed with blanks and is stored without them.
        QTest::keyClick(pDlg->focusWidget(), Qt::Key_Return);
        QVERIFY(!pDlg->isVisible());
    });
    if (add)
        opened.view->OnAddItem();
    else
        opened.view->OnEditItem();
    QCOMPARE(modal.Count(), 1);
    QCOMPARE(messages.Count(), 0);
    const QVariantList row =
        opened
            .Query(QStringLiteral("select NazovTovaru, ean, CenaJ from Harok where IdSkladovka=2 "
                                  "and IdTovaru=%1")
                       .arg(add ? 2 : 1))
            .first();
    QCOMPARE(row.mid(0, 2),
             (QVariantList{QStringLiteral("Kofola"), QStringLiteral("8586000334847")}));
    QCOMPARE(double(row.at(2).toFloat()), double(2.1f));
}

// Cancel must leave the keys alone too. Row 2 is marked, so an add that moved the rows behind it
// before the dialog was confirmed would show in the table. The mark stays where it was.
void TestItems::cancelAddChangesNothing()
{
    COpened opened(SheetFile(Range(1, 4)));
    const auto before = opened.Query(QStringLiteral("select * from Harok order by Id"));
    opened.view->MarkItem(2);
    CModalHook modal([](CDialog* pDlg) {
        Type(pDlg, IDC_NAZOV, QStringLiteral("Pivo"));
        Press(pDlg, IDC_CANCEL);
    });
    opened.view->OnAddItem();
    QCOMPARE(modal.Count(), 1);
    QCOMPARE(opened.Query(QStringLiteral("select * from Harok order by Id")), before);
    QCOMPARE(opened.view->m_listRows->GetSelectionMark(), 2);
}

// Adding, editing and deleting are each refused with the same plain message on a stocktaking that
// is not the latest. The prepared Yes and the hook that presses OK would let a command through if
// it asked or opened its dialog.
void TestItems::refusedOnOlderStocktaking()
{
    COpened opened(SheetFile(Range(1, 3)));
    opened.ShowOlder();
    opened.view->MarkItem(1);
    const auto before = opened.Query(QStringLiteral("select * from Harok order by Id"));
    CMessageRecorder messages(IDOK);
    messages.SetAnswer(IDYES);
    CModalHook modal([](CDialog* pDlg) { Press(pDlg, IDC_OK); });

    opened.view->OnAddItem();
    opened.view->OnEditItem();
    QCOMPARE(opened.view->m_listRows->GetSelectionMark(), 1); // marked again
    opened.view->OnDeleteItem();

    QCOMPARE(modal.Count(), 0);
    QCOMPARE(messages.Texts(), (QStringList{LatestOnly, LatestOnly, LatestOnly}));
    // MB_OK alone means a notice with one button; had the delete question been asked, its type
    // would be MB_YESNO with the second button as default.
    for (unsigned nType : messages.Types())
        QCOMPARE(nType, unsigned(MB_OK));
    QCOMPARE(opened.Query(QStringLiteral("select * from Harok order by Id")), before);
}

// Runs the command twice on the same mark, first with No and then with Yes. The row is not marked
// again in between, so No must also leave the mark in place.
void TestItems::deleteItem()
{
    COpened opened(SheetFile(Range(1, 5)));
    opened.view->MarkItem(2);
    CMessageRecorder messages(IDOK);
    messages.SetAnswer(IDNO);
    opened.view->OnDeleteItem();
    QCOMPARE(messages.Texts(),
             QStringList{QStringLiteral("Skutočne chcete vymazať tento druh tovaru?")});
    QCOMPARE(messages.Types().first(), unsigned(MB_YESNO | MB_DEFBUTTON2));
    QCOMPARE(opened.Keys(2), Range(1, 5));

    messages.SetAnswer(IDYES);
    opened.view->OnDeleteItem();
    // Key 3 is gone and 4 and 5 keep their numbers; closing the gap is not part of deleting. In
    // the list the row of key 4 moves up to position 2, and the mark goes to the first row.
    QCOMPARE(opened.Keys(2), (QList<int>{1, 2, 4, 5})); // a gap, no row moved
    QCOMPARE(opened.Keys(1), Range(1, 5));
    QCOMPARE(opened.view->m_listRows->GetItemCount(), 4);
    QCOMPARE(opened.view->m_listRows->GetItemText(2, ColumnOf(&CSheetRow::strNazov)),
             QStringLiteral("Tovar 4"));
    QCOMPARE(opened.view->m_listRows->GetSelectionMark(), 0);
}

// Without a marked row there is nothing to delete, so not even the question may appear. The
// prepared Yes would let a deletion through if it did.
void TestItems::deleteWithoutMarkDoesNothing()
{
    COpened opened(SheetFile(Range(1, 2)));
    opened.view->m_listRows->SetSelectionMark(-1);
    CMessageRecorder messages(IDOK);
    messages.SetAnswer(IDYES);
    opened.view->OnDeleteItem();
    QVERIFY(messages.Texts().isEmpty());
    QCOMPARE(opened.Keys(2), Range(1, 2));
}

// Both ways in which adding changes existing rows before the insert: moving those behind the mark,
// and renumbering the whole sheet first because its largest key has no successor.
void TestItems::failedAddStoresNothing_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::newRow("rows moved") << Range(1, 5);
    QTest::newRow("keys renumbered and moved")
        << QList<int>{1, 2, 3, 4, std::numeric_limits<int>::max()};
}

void TestItems::failedAddStoresNothing()
{
    QFETCH(QList<int>, keys);
    const QString path = SheetFile(keys);
    // The insert fails after the keys were renumbered and the rows behind the marked one moved.
    TestDb::Exec(path, {QStringLiteral("create trigger refuse before insert on Harok begin "
                                       "select raise(abort, 'refused'); end")});
    // Opened after the trigger was created, which in turn had to wait until SheetFile had inserted
    // its rows, since the trigger refuses all inserts into Harok.
    COpened opened(path);
    opened.view->MarkItem(1);
    CMessageRecorder messages(IDOK);
    bool bClosed = false;
    CModalHook modal([&](CDialog* pDlg) {
        Type(pDlg, IDC_NAZOV, QStringLiteral("Pivo"));
        Press(pDlg, IDC_OK);
        // The input itself is valid, so the dialog closes and the failure comes from storing. It
        // is reported once with the stop icon.
        bClosed = !pDlg->isVisible();
    });
    opened.view->OnAddItem();
    QVERIFY(bClosed);
    QCOMPARE(messages.Texts().size(), 1);
    QCOMPARE(messages.Types().first() & MB_ICONMASK, unsigned(MB_ICONSTOP));
    // The original keys show that the moves made before the failed insert were undone with it. In
    // the second case the largest key is back as well, where the renumbering had made it 5.
    QCOMPARE(opened.Keys(2), keys);
    QCOMPARE(opened.view->m_listRows->GetSelectionMark(), 1);
}

void TestItems::addWithoutStocktakingIsRefused()
{
    const QString path = TestDb::Create(QStringLiteral("nostocktaking.mdb"));
    // With no stocktaking left there is no sheet to add to. The command must say so instead of
    // opening its dialog, and no row may be stored without a stocktaking.
    TestDb::Exec(path, {QStringLiteral("DELETE FROM Skladovka")});
    COpened opened(path);
    CMessageRecorder messages(IDOK);
    CModalHook modal([](CDialog* pDlg) { Press(pDlg, IDC_OK); });
    opened.view->OnAddItem();
    QCOMPARE(modal.Count(), 0);
    QCOMPARE(messages.Texts().size(), 1);
    // Only the beginning of the message is compared, so the rest of its text may change without
    // touching this test.
    QVERIFY(messages.Texts().first().startsWith(
        QStringLiteral("Databáza neobsahuje žiadnu inventúru")));
    QCOMPARE(opened.Query(QStringLiteral("select * from Harok")).size(), 0);
}

SKLADOVKA_TEST_MAIN(TestItems)
#include "tst_items.moc"
