// Quantities entry: the dialog's figures and counter box, what OK stores and recalculates, the
// single-row refresh, the refusals, and the keyboard flow through the rows list.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

#include "common/sheettest.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "res/resource.h"
#include "sheet/figures.h"
#include "sheet/sheetcolumns.h"
#include "sheet/sheetmodel.h"
#include "store/sheetrecords.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/cdialog.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

using SheetTest::E;
using SheetTest::F;
using UiTest::CMessageRecorder;
using UiTest::CModalHook;
using UiTest::Press;

namespace {

struct COpened : SheetTest::COpenedView
{
    using COpenedView::COpenedView;
    QVariantList Row(int nId, const char* columns)
    {
        return Query(QStringLiteral("select %1 from Harok where Id=%2")
                         .arg(QLatin1String(columns))
                         .arg(nId))
            .first();
    }
};

QLineEdit* Edit(CDialog* pDlg, int nID)
{
    return pDlg->Item<QLineEdit>(nID);
}

// Rows of the latest stocktaking (2); stocktaking 1 is older.
QString File(const QList<TestDb::Row>& rows)
{
    const QString path = TestDb::Create();
    QStringList statements{SheetTest::LatestStocktakingSql()};
    for (TestDb::Row row : rows) {
        row.idSkladovka = 2;
        statements << TestDb::InsertSql(row);
    }
    TestDb::Exec(path, statements);
    return path;
}

TestDb::Row Goods(int nKey, const QString& strName, QVariant cena = F(2), QVariant start = F(10),
                  QVariant prijem = F(0), QVariant koniec = F(4), QVariant pocitadlo = 0)
{
    TestDb::Row row;
    row.idTovaru = nKey;
    row.nazov = strName;
    row.cenaJ = cena;
    row.startKs = start;
    row.prijemKs = prijem;
    row.koniecKs = koniec;
    row.pocitadlo = pocitadlo;
    return row;
}

} // namespace

class TestQuantities : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia)); }
    void dialogShowsRow();
    void counterRow();
    void tickingKeepsReceivedText();
    void figureRoundTrip_data();
    void figureRoundTrip();
    void badFigures_data();
    void badFigures();
    void untouchedKeepsStoredRecalculates();
    void figureTexts_data();
    void figureTexts();
    void refreshesOneRowKeepsMark();
    void entriesMatchFullReload();
    void refusedOnOlderStocktaking();
    void doubleClickNeedsDatabase();
    void keyboardFlow();
    void tillFigure_data();
    void tillFigure();
};

void TestQuantities::dialogShowsRow()
{
    const QString path = File({Goods(1, QStringLiteral("Pivo")),
                               Goods(2, QStringLiteral("Víno 🍷"), F(12.5), F(3), F(2.5), E)});
    TestDb::Exec(path, {QStringLiteral("UPDATE Harok SET jednotka='fľ.' WHERE IdTovaru=2")});
    COpened opened(path);
    opened.view->MarkItem(1);
    CModalHook modal([](CDialog* pDlg) {
        QCOMPARE(pDlg->windowTitle(), QStringLiteral("Údaje o množstvách"));
        QCOMPARE(pDlg->Item<QLabel>(IDC_NAZOV_STATIC)->text(), QStringLiteral("Víno 🍷"));
        // Each quantity in the unit the goods are counted in.
        for (const int nId : {IDC_MJ_START, IDC_MJ_PRIJEM, IDC_MJ_KONIEC, IDC_MJ_POKLADNA})
            QCOMPARE(pDlg->Item<QLabel>(nId)->text(), QStringLiteral("fľ."));
        QCOMPARE(pDlg->Item<QLabel>(IDC_MENA_MNOZSTVO)->text(), QStringLiteral("EUR"));
        QCOMPARE(Edit(pDlg, IDC_CENA_MNOZSTVO)->text(), QStringLiteral("12,50"));
        QCOMPARE(Edit(pDlg, IDC_START)->text(), QStringLiteral("3"));
        QCOMPARE(Edit(pDlg, IDC_PRIJEM)->text(), QStringLiteral("2,50"));
        QCOMPARE(Edit(pDlg, IDC_KONIEC)->text(), QString());
        QVERIFY(!pDlg->Item<QCheckBox>(IDC_POCITADLO)->isChecked());
        QVERIFY(Edit(pDlg, IDC_PRIJEM)->isEnabled());
        QCOMPARE(pDlg->focusWidget(), pDlg->GetDlgItem(IDC_PRIJEM));
        Press(pDlg, IDC_CANCEL);
    });
    opened.view->OnQuantities();
    QCOMPARE(modal.Count(), 1);
}

void TestQuantities::counterRow()
{
    COpened opened(File({Goods(1, QStringLiteral("Točené"), F(0.5), F(1000), F(7), F(1250), 1)}));
    CModalHook modal([](CDialog* pDlg) {
        QVERIFY(pDlg->Item<QCheckBox>(IDC_POCITADLO)->isChecked());
        QLineEdit* pPrijem = Edit(pDlg, IDC_PRIJEM);
        QCOMPARE(pPrijem->text(), QString()); // whatever is stored
        QVERIFY(!pPrijem->isEnabled());
        Press(pDlg, IDC_OK);
    });
    opened.view->OnQuantities();
    QCOMPARE(modal.Count(), 1);
    QCOMPARE(opened.Row(1, "Pocitadlo, PrijemKs, StartCena, PrijemCena, KoniecCena, PredaneCena, "
                           "PredaneKs"),
             (QVariantList{QVariant::fromValue(qint32(1)), E, E, E, E, F(125), F(-250)}));
    QCOMPARE(opened.view->m_listRows->GetItemText(0, ColumnOf(&CSheetRow::prijemKs)),
             QStringLiteral("Stav počítadla"));
    QCOMPARE(opened.view->m_listTotals->GetItemText(0, ColumnOf(CSheetColumn::Total::Counter)),
             QStringLiteral("125"));

    // Clearing the box makes it an ordinary row again; the field is enabled.
    CModalHook clear([](CDialog* pDlg) {
        auto* pBox = pDlg->Item<QCheckBox>(IDC_POCITADLO);
        pBox->click();
        QVERIFY(Edit(pDlg, IDC_PRIJEM)->isEnabled());
        Press(pDlg, IDC_OK);
    });
    opened.view->OnQuantities();
    QCOMPARE(opened.Row(1, "Pocitadlo, StartCena, PredaneCena"),
             (QVariantList{QVariant::fromValue(qint32(0)), F(500), F(-125)}));
}

void TestQuantities::tickingKeepsReceivedText()
{
    COpened opened(File({Goods(1, QStringLiteral("Pivo"))}));
    CModalHook modal([](CDialog* pDlg) {
        Edit(pDlg, IDC_PRIJEM)->setText(QStringLiteral("6,5"));
        pDlg->Item<QCheckBox>(IDC_POCITADLO)->click();
        QVERIFY(!Edit(pDlg, IDC_PRIJEM)->isEnabled());
        QCOMPARE(Edit(pDlg, IDC_PRIJEM)->text(), QStringLiteral("6,5"));
        Press(pDlg, IDC_OK);
    });
    opened.view->OnQuantities();
    QCOMPARE(opened.Row(1, "Pocitadlo, PrijemKs"),
             (QVariantList{QVariant::fromValue(qint32(1)), F(6.5)}));
}

void TestQuantities::figureRoundTrip_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed"); // null: OK without a change
    QTest::addColumn<QVariant>("after");
    QTest::newRow("2.5 shows 2,50") << F(2.5) << QStringLiteral("2,50") << QString() << F(2.5);
    QTest::newRow("3 shows 3") << F(3) << QStringLiteral("3") << QString() << F(3);
    QTest::newRow("0 shows 0") << F(0) << QStringLiteral("0") << QString() << F(0);
    QTest::newRow("Null shows 0") << QVariant() << QStringLiteral("0") << QString() << F(0);
    QTest::newRow("marker shows empty") << E << QString() << QString() << E;
    // A field left as shown keeps its stored value exactly, whatever its text rounds.
    QTest::newRow("untouched 0.125 stays")
        << F(0.125) << QStringLiteral("0,13") << QString() << F(0.125);
    QTest::newRow("untouched 2.125 stays")
        << F(2.125) << QStringLiteral("2,13") << QString() << F(2.125);
    QTest::newRow("untouched third stays")
        << F(1.0 / 3) << QStringLiteral("0,33") << QString() << F(1.0 / 3);
    QTest::newRow("shown text typed again stays")
        << F(0.125) << QStringLiteral("0,13") << QStringLiteral("0,13") << F(0.125);
    QTest::newRow("-1.5 shows -1,50") << F(-1.5) << QStringLiteral("-1,50") << QString() << F(-1.5);
    QTest::newRow("-0.125 shows -0,13 and stays")
        << F(-0.125) << QStringLiteral("-0,13") << QString() << F(-0.125);
    QTest::newRow("retyped 0,125")
        << F(0.125) << QStringLiteral("0,13") << QStringLiteral("0,125") << F(0.125);
    QTest::newRow("retyped 0,13") << F(0.125) << QStringLiteral("0,13") << QStringLiteral("0,130")
                                  << F(0.13);
    QTest::newRow("typed 2,5") << E << QString() << QStringLiteral("2,5") << F(2.5);
    QTest::newRow("typed 2.5") << E << QString() << QStringLiteral("2.5") << F(2.5);
    QTest::newRow("typed 1,5 l") << E << QString() << QStringLiteral("1,5 l") << F(1.5);
    QTest::newRow("cleared") << F(4) << QStringLiteral("4") << QStringLiteral("") << E;
}

void TestQuantities::figureRoundTrip()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QVariant, after);
    // The same figure in all four fields.
    COpened opened(
        File({Goods(1, QStringLiteral("Pivo"), stored, stored, stored, stored, QVariant())}));
    const int fields[] = {IDC_CENA_MNOZSTVO, IDC_START, IDC_PRIJEM, IDC_KONIEC};
    CModalHook modal([&](CDialog* pDlg) {
        for (int nID : fields) {
            QCOMPARE(Edit(pDlg, nID)->text(), shown);
            if (!typed.isNull())
                Edit(pDlg, nID)->setText(typed);
        }
        Press(pDlg, IDC_OK);
    });
    opened.view->OnQuantities();
    QCOMPARE(modal.Count(), 1);
    QCOMPARE(opened.Row(1, "CenaJ, StartKs, PrijemKs, KoniecKs, Pocitadlo"),
             (QVariantList{after, after, after, after, QVariant::fromValue(qint32(0))}));
}

void TestQuantities::badFigures_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString price = QStringLiteral("Cena za j.: zadajte číslo, napríklad 12,50.");
    const QString start = QStringLiteral("Štart množstvo: zadajte číslo, napríklad 2,5.");
    const QString prijem = QStringLiteral("Príjem množstvo: zadajte číslo, napríklad 2,5.");
    const QString koniec = QStringLiteral("Koniec množstvo: zadajte číslo, napríklad 2,5.");
    QTest::newRow("price letters") << IDC_CENA_MNOZSTVO << QStringLiteral("abc") << price;
    QTest::newRow("price infinity") << IDC_CENA_MNOZSTVO << QStringLiteral("inf") << price;
    QTest::newRow("start blank") << IDC_START << QStringLiteral(" ") << start;
    QTest::newRow("start too large") << IDC_START << QStringLiteral("1e39") << start;
    QTest::newRow("received sign alone") << IDC_PRIJEM << QStringLiteral("-") << prijem;
    QTest::newRow("received nan") << IDC_PRIJEM << QStringLiteral("nan") << prijem;
    QTest::newRow("end comma alone") << IDC_KONIEC << QStringLiteral(",") << koniec;
    QTest::newRow("end too small") << IDC_KONIEC << QStringLiteral("-4e38") << koniec;
    QTest::newRow("till letters") << IDC_POKLADNA << QStringLiteral("x2")
                                  << QStringLiteral(
                                         "Predané podľa pokladne: zadajte číslo, napríklad 2,5.");
}

void TestQuantities::badFigures()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    COpened opened(File({Goods(1, QStringLiteral("Pivo"))}));
    const QVariantList before = opened.Row(1, "*");
    CMessageRecorder messages(IDOK);
    bool bStayedOpen = false;
    CModalHook modal([&](CDialog* pDlg) {
        Edit(pDlg, IDC_KONIEC)->setText(QStringLiteral("3"));
        Edit(pDlg, field)->setText(text);
        Press(pDlg, IDC_OK);
        bStayedOpen = pDlg->isVisible();
        QCOMPARE(Edit(pDlg, field)->text(), text);
        QCOMPARE(pDlg->focusWidget(), pDlg->GetDlgItem(field));
    });
    opened.view->OnQuantities();
    QVERIFY(bStayedOpen);
    QCOMPARE(messages.Texts(), QStringList{message});
    QCOMPARE(opened.Row(1, "*"), before);
}

void TestQuantities::untouchedKeepsStoredRecalculates()
{
    // Opening a row and pressing OK changes no figure the user did not touch; the derived
    // values are worked out from the stored figures, not from their two-decimal texts.
    COpened opened(File({Goods(1, QStringLiteral("Pivo"), F(2.125), F(10.125), F(0), F(0.125))}));
    CModalHook modal([](CDialog* pDlg) {
        QCOMPARE(Edit(pDlg, IDC_CENA_MNOZSTVO)->text(), QStringLiteral("2,13"));
        QCOMPARE(Edit(pDlg, IDC_START)->text(), QStringLiteral("10,13"));
        QCOMPARE(Edit(pDlg, IDC_KONIEC)->text(), QStringLiteral("0,13"));
        Press(pDlg, IDC_OK);
    });
    opened.view->OnQuantities();
    QCOMPARE(modal.Count(), 1);
    const QVariantList row = opened.Row(1, "CenaJ, StartKs, PrijemKs, KoniecKs, StartCena, "
                                           "KoniecCena, PredaneKs, PredaneCena");
    const float expected[] = {2.125f, 10.125f, 0.0f, 0.125f, 21.52f, 0.27f, 10.0f, 21.25f};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(double(row.at(i).toFloat()), double(expected[i]));

    // A changed field is read from its text; the others still keep theirs.
    CModalHook change([](CDialog* pDlg) {
        UiTest::Type(pDlg, IDC_KONIEC, QStringLiteral("1 000"));
        Press(pDlg, IDC_OK);
    });
    opened.view->OnQuantities();
    const QVariantList after = opened.Row(1, "CenaJ, StartKs, KoniecKs");
    QCOMPARE(double(after.at(0).toFloat()), 2.125);
    QCOMPARE(double(after.at(1).toFloat()), 10.125);
    QCOMPARE(double(after.at(2).toFloat()), 1000.0);
}

void TestQuantities::figureTexts_data()
{
    // What a figure text stores in each field, or a null value for a refusal.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("stored");
    const QVariant refused;
    QTest::newRow("1 000") << QStringLiteral("1 000") << F(1000);
    QTest::newRow("10 598,50") << QStringLiteral("10 598,50") << F(10598.5);
    QTest::newRow("-1 250") << QStringLiteral("-1 250") << F(-1250);
    QTest::newRow("no-break space") << QStringLiteral("2\u00A0500") << F(2500);
    QTest::newRow("narrow no-break space") << QStringLiteral("2\u202F500,25") << F(2500.25);
    QTest::newRow("12 ks") << QStringLiteral("12 ks") << F(12);
    QTest::newRow("3ks.") << QStringLiteral("3ks.") << F(3);
    QTest::newRow("2,50 €") << QStringLiteral("2,50 €") << F(2.5);
    QTest::newRow("0,5 l") << QStringLiteral("0,5 l") << F(0.5);
    QTest::newRow("2.10") << QStringLiteral("2.10") << F(2.1);
    QTest::newRow("2,5,3") << QStringLiteral("2,5,3") << refused;
    QTest::newRow("0x10") << QStringLiteral("0x10") << refused;
    QTest::newRow("1e") << QStringLiteral("1e") << refused;
    QTest::newRow("12 3") << QStringLiteral("12 3") << refused;
    QTest::newRow("5/2") << QStringLiteral("5/2") << refused;
    QTest::newRow("1 00") << QStringLiteral("1 00") << refused;
}

void TestQuantities::figureTexts()
{
    QFETCH(QString, text);
    QFETCH(QVariant, stored);
    struct Field
    {
        int nID;
        const char* pColumn;
        const char* pMessage;
    };
    const Field fields[] = {
        {IDC_CENA_MNOZSTVO, "CenaJ", "Cena za j.: zadajte číslo, napríklad 12,50."},
        {IDC_START, "StartKs", "Štart množstvo: zadajte číslo, napríklad 2,5."},
        {IDC_PRIJEM, "PrijemKs", "Príjem množstvo: zadajte číslo, napríklad 2,5."},
        {IDC_KONIEC, "KoniecKs", "Koniec množstvo: zadajte číslo, napríklad 2,5."},
    };
    for (const Field& field : fields) {
        COpened opened(File({Goods(1, QStringLiteral("Pivo"))}));
        const QVariantList before = opened.Row(1, "*");
        CMessageRecorder messages(IDOK);
        bool bStayedOpen = false;
        CModalHook modal([&](CDialog* pDlg) {
            UiTest::Type(pDlg, field.nID, text);
            Press(pDlg, IDC_OK);
            bStayedOpen = pDlg->isVisible();
            if (bStayedOpen) {
                QCOMPARE(pDlg->focusWidget(), pDlg->GetDlgItem(field.nID));
                QCOMPARE(Edit(pDlg, field.nID)->selectedText(), text);
            }
        });
        opened.view->OnQuantities();
        if (stored.isValid()) {
            QVERIFY2(!bStayedOpen, field.pColumn);
            QCOMPARE(messages.Count(), 0);
            QCOMPARE(double(opened.Row(1, field.pColumn).first().toFloat()),
                     double(stored.toFloat()));
        } else {
            QVERIFY2(bStayedOpen, field.pColumn);
            QCOMPARE(messages.Texts(), QStringList{QString::fromUtf8(field.pMessage)});
            QCOMPARE(opened.Row(1, "*"), before);
        }
    }
}

void TestQuantities::refreshesOneRowKeepsMark()
{
    COpened opened(File({Goods(1, QStringLiteral("Pivo")), Goods(2, QStringLiteral("Víno")),
                         Goods(3, QStringLiteral("Rum"))}));
    opened.view->RecalcSheet();
    CSCListCtrl* pList = opened.view->m_listRows;
    // A line that is not rewritten keeps even a text the sheet never had.
    pList->SetItemText(0, ColumnOf(&CSheetRow::strNazov), QStringLiteral("nezmenené"));
    opened.view->MarkItem(1);
    CModalHook modal([](CDialog* pDlg) {
        Edit(pDlg, IDC_KONIEC)->setText(QStringLiteral("1"));
        Press(pDlg, IDC_OK);
    });
    opened.view->OnQuantities();
    QCOMPARE(pList->GetItemText(0, ColumnOf(&CSheetRow::strNazov)), QStringLiteral("nezmenené"));
    QCOMPARE(pList->GetItemText(1, ColumnOf(&CSheetRow::koniecKs)), QStringLiteral("1"));
    QCOMPARE(pList->GetItemText(1, ColumnOf(&CSheetRow::predaneCena)), QStringLiteral("18"));
    QCOMPARE(opened.view->m_listTotals->GetItemText(0, ColumnOf(CSheetColumn::Total::Sold)),
             QStringLiteral("42"));
    QCOMPARE(pList->GetSelectionMark(), 1);
}

// Entries and item edits on random rows with random figures: after each, every text of the
// rows list and of the totals, and the totals themselves, are those of a sheet read afresh. The
// sheet starts with stored values a recalculation would not give (half cents, large and
// negative values), so totals kept up to date by each row's old and new values would drift
// from a fresh sum if they were not exact.
void TestQuantities::entriesMatchFullReload()
{
    QRandomGenerator random(20260111);
    const QStringList figures{"",      "0",     "1",        "2,5",       "0,125", "-1,5",
                              "12,35", "0,01",  "1234,56",  "99999,99",  "3,333", "0,005",
                              "7",     "-0,01", "16777217", "123456,78", "0,1",   "1e-7"};
    const auto randomFigure = [&random] {
        static const float values[] = {0.125f, 0.375f, 1e7f, -2.5f, 0.1f, 33.335f, 1e-6f, 0.005f};
        const quint32 nPick = random.bounded(10u);
        return nPick < 8 ? F(values[nPick]) : nPick == 8 ? E : F(0);
    };
    QList<TestDb::Row> rows;
    for (int i = 0; i < 40; ++i) {
        TestDb::Row row =
            Goods(i + 1, QStringLiteral("Tovar %1").arg(i + 1), randomFigure(), randomFigure(),
                  randomFigure(), randomFigure(), random.bounded(4u) == 0 ? 1 : 0);
        row.startCena = randomFigure();
        row.prijemCena = randomFigure();
        row.koniecCena = randomFigure();
        row.predaneKs = randomFigure();
        row.predaneCena = randomFigure();
        rows << row;
    }
    COpened opened(File(rows));
    CSCListCtrl* pList = opened.view->m_listRows;
    CListCtrl* pTotals = opened.view->m_listTotals;
    const int nColumns = SheetColumnCount();
    CModalHook modal([&](CDialog* pDlg) {
        if (pDlg->GetDlgItem(IDC_KONIEC)) {
            for (int nID : {IDC_CENA_MNOZSTVO, IDC_START, IDC_PRIJEM, IDC_KONIEC}) {
                if (random.bounded(4u) != 0) // a field left as shown keeps its stored value
                    Edit(pDlg, nID)->setText(figures.at(random.bounded(int(figures.size()))));
            }
            pDlg->Item<QCheckBox>(IDC_POCITADLO)->setChecked(random.bounded(3u) == 0);
        } else {
            Edit(pDlg, IDC_NAZOV)->setText(QStringLiteral("Tovar %1").arg(random.bounded(100)));
            Edit(pDlg, IDC_CENA)->setText(figures.at(random.bounded(int(figures.size()))));
        }
        Press(pDlg, IDC_OK);
    });
    for (int nEntry = 0; nEntry < 1000; ++nEntry) {
        opened.view->MarkItem(random.bounded(int(rows.size())));
        if (random.bounded(10u) == 0)
            opened.view->OnEditItem();
        else
            opened.view->OnQuantities();

        CSheetModel fresh;
        fresh.SetRows(SheetRecords::ReadSheetRows(*opened.view->m_pSet, 2));
        QCOMPARE(pList->GetItemCount(), fresh.RowCount());
        for (int nRow = 0; nRow < fresh.RowCount(); ++nRow) {
            for (int nCol = 0; nCol < nColumns; ++nCol) {
                if (pList->GetItemText(nRow, nCol) != fresh.CellText(nRow, nCol))
                    QFAIL(qPrintable(
                        QStringLiteral("entry %1, row %2, column %3: %4 against %5")
                            .arg(nEntry)
                            .arg(nRow)
                            .arg(nCol)
                            .arg(pList->GetItemText(nRow, nCol), fresh.CellText(nRow, nCol))));
            }
        }
        for (int nCol = 0; nCol < nColumns; ++nCol)
            QCOMPARE(pTotals->GetItemText(0, nCol), fresh.TotalText(nCol));
        const CSheetTotals& totals = opened.view->m_pSheet->Totals();
        QCOMPARE(totals.Start(), fresh.Totals().Start());
        QCOMPARE(totals.Receipt(), fresh.Totals().Receipt());
        QCOMPARE(totals.End(), fresh.Totals().End());
        QCOMPARE(totals.Sold(), fresh.Totals().Sold());
        QCOMPARE(totals.Counter(), fresh.Totals().Counter());
    }
    QCOMPARE(modal.Count(), 1000);
}

void TestQuantities::refusedOnOlderStocktaking()
{
    const QString path = File({Goods(1, QStringLiteral("Pivo"))});
    TestDb::Exec(path, {TestDb::InsertSql(Goods(1, QStringLiteral("Staré")))});
    COpened opened(path);
    opened.view->m_comboStocktakings->setCurrentIndex(0);
    opened.view->OnSelectStocktaking();
    opened.view->MarkItem(0);
    const QVariantList before = opened.Row(2, "*");
    CMessageRecorder messages(IDOK);
    CModalHook modal([](CDialog* pDlg) { Press(pDlg, IDC_OK); });
    opened.view->OnDblclkRows();
    opened.view->OnReturnRows();
    QCOMPARE(modal.Count(), 0);
    QCOMPARE(messages.Texts(),
             QStringList(2, QStringLiteral("Upravovať môžete iba poslednú inventúru.")));
    QCOMPARE(opened.Row(2, "*"), before);
}

void TestQuantities::doubleClickNeedsDatabase()
{
    CSkladovkaDoc doc;
    CSkladovkaView view(&doc);
    view.OnInitialUpdate();
    CMessageRecorder messages(IDOK);
    CModalHook modal([](CDialog* pDlg) { Press(pDlg, IDC_OK); });
    view.OnDblclkRows();
    view.OnReturnRows(); // an empty list: nothing marked, nothing to do
    QCOMPARE(modal.Count(), 0);
    QCOMPARE(messages.Texts(),
             QStringList{QStringLiteral("Nemáte otvorený žiadny databázový súbor. \nNajprv "
                                        "otvorte súbor inventúry v menu Databáza/Otvoriť... !")});
}

void TestQuantities::keyboardFlow()
{
    COpened opened(File({Goods(1, QStringLiteral("Pivo")), Goods(2, QStringLiteral("Víno")),
                         Goods(3, QStringLiteral("Rum"))}));
    CSCListCtrl* pList = opened.view->m_listRows;
    opened.view->activateWindow();
    pList->setFocus();
    QCOMPARE(pList->GetSelectionMark(), 0);

    // Enter on the marked row opens the dialog on the received field; typing and Enter store.
    QStringList names;
    CModalHook modal([&](CDialog* pDlg) {
        names << pDlg->Item<QLabel>(IDC_NAZOV_STATIC)->text();
        QWidget* pFocus = pDlg->focusWidget();
        QCOMPARE(pFocus, pDlg->GetDlgItem(IDC_PRIJEM));
        Edit(pDlg, IDC_PRIJEM)->selectAll();
        QTest::keyClicks(pFocus, QStringLiteral("%1,5").arg(names.size()));
        QTest::keyClick(pFocus, Qt::Key_Return);
        QVERIFY(!pDlg->isVisible());
    });
    QTest::keyClick(pList, Qt::Key_Return);
    QCOMPARE(pList->GetSelectionMark(), 0);
    QTest::keyClick(pList, Qt::Key_Down);
    QCOMPARE(pList->GetSelectionMark(), 1);
    QTest::keyClick(pList, Qt::Key_Return);
    QCOMPARE(pList->GetSelectionMark(), 1);

    QCOMPARE(names, (QStringList{QStringLiteral("Pivo"), QStringLiteral("Víno")}));
    QCOMPARE(opened.Row(1, "PrijemKs"), QVariantList{F(1.5)});
    QCOMPARE(opened.Row(2, "PrijemKs"), QVariantList{F(2.5)});
    QCOMPARE(opened.Row(3, "PrijemKs"), QVariantList{F(0)});
    QCOMPARE(pList->GetItemText(1, ColumnOf(&CSheetRow::prijemKs)), QStringLiteral("2,50"));
}

SKLADOVKA_TEST_MAIN(TestQuantities)
// What the till sold: shown and taken like the other figures, stored in its own column, the
// derived figures and the lists as they were. A row stored without it shows it empty.
void TestQuantities::tillFigure_data()
{
    QTest::addColumn<QString>("storedSql"); // the value of pokladna; empty: left to its default
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed"); // null: OK without a change
    QTest::addColumn<QVariant>("after");
    QTest::newRow("new row shows empty") << QString() << QString() << QString() << E;
    QTest::newRow("typed 7,5") << QString() << QString() << QStringLiteral("7,5") << F(7.5);
    QTest::newRow("Null shows 0") << QStringLiteral("NULL") << QStringLiteral("0") << QString()
                                  << F(0);
    QTest::newRow("untouched 0.125 stays")
        << QStringLiteral("0.125") << QStringLiteral("0,13") << QString() << F(0.125);
    QTest::newRow("cleared") << QStringLiteral("3") << QStringLiteral("3") << QStringLiteral("")
                             << E;
}

void TestQuantities::tillFigure()
{
    QFETCH(QString, storedSql);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QVariant, after);
    const QString path = File({Goods(1, QStringLiteral("Pivo")), Goods(2, QStringLiteral("Rum"))});
    if (!storedSql.isEmpty())
        TestDb::Exec(path, {QStringLiteral("update Harok set pokladna=%1").arg(storedSql)});
    COpened opened(path);
    const QVariantList before = opened.Row(2, "*");
    const int nColumns = opened.view->m_listRows->model()->columnCount();
    CModalHook modal([&](CDialog* pDlg) {
        QCOMPARE(pDlg->Item<QLabel>(IDC_POKLADNA_LABEL)->text(),
                 QStringLiteral("Predané podľa\npokladne:"));
        QCOMPARE(Edit(pDlg, IDC_POKLADNA)->text(), shown);
        if (!typed.isNull())
            Edit(pDlg, IDC_POKLADNA)->setText(typed);
        Press(pDlg, IDC_OK);
    });
    opened.view->OnQuantities();
    QCOMPARE(modal.Count(), 1);
    QCOMPARE(opened.Row(1, "pokladna").first(), after);
    // The count's figures as the entry found them, derived again the same; other rows alone.
    QCOMPARE(opened.Row(1, "StartCena, KoniecCena, PredaneKs, PredaneCena"),
             (QVariantList{F(20), F(8), F(6), F(12)}));
    QCOMPARE(opened.Row(2, "*"), before);
    QCOMPARE(opened.view->m_listRows->model()->columnCount(), nColumns);
    QCOMPARE(nColumns, SheetColumnCount());
    for (int nCol = 0; nCol < nColumns; ++nCol)
        QVERIFY(opened.view->m_listRows->model()->headerData(nCol, Qt::Horizontal).toString() !=
                QStringLiteral("Predané podľa pokladne"));
}

#include "tst_quantities.moc"
