// The keyboard in the window: where each dialog puts the cursor and what it selects, the Tab
// order of the quantities dialog, dates typed and taken with Enter, the series' commands in their
// menu with mnemonics and keys, and the form's buttons, which no key can press.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QtTest>

#include "common/sheettest.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "res/resource.h"
#include "res/resourcetables.h"
#include "store/skladovkadoc.h"
#include "ui/cdialog.h"
#include "ui/mainframe.h"
#include "ui/sclistctrl.h"
#include "ui/translations.h"
#include "ui/view/skladovkaview.h"

using SheetTest::E;
using SheetTest::F;
using UiTest::CMessageRecorder;
using UiTest::CModalHook;

namespace {

// Row 1 of the latest stocktaking (2) with the given price, start, receipt, end and counter
// flag; the shop is "Bar Nitra".
QString File(QVariant cena, QVariant start, QVariant prijem, QVariant koniec, int nPocitadlo)
{
    const QString strPath = TestDb::Create();
    TestDb::Row row;
    row.idSkladovka = 2;
    row.idTovaru = 1;
    row.nazov = QStringLiteral("Pivo");
    row.cenaJ = cena;
    row.startKs = start;
    row.prijemKs = prijem;
    row.koniecKs = koniec;
    row.pocitadlo = nPocitadlo;
    TestDb::Exec(strPath, {SheetTest::LatestStocktakingSql(), TestDb::InsertSql(row),
                           QStringLiteral("INSERT INTO Bar (Nazov) VALUES ('Bar Nitra')")});
    return strPath;
}

enum class Open
{
    Quantities,
    NewStocktaking,
    EditDate,
    ShopInfo
};

void Run(CSkladovkaView* pView, Open open)
{
    switch (open) {
    case Open::Quantities:
        pView->OnQuantities();
        break;
    case Open::NewStocktaking:
        pView->OnNewStocktaking();
        break;
    case Open::EditDate:
        pView->OnEditDate();
        break;
    case Open::ShopInfo:
        pView->OnShopInfo();
        break;
    }
}

QString Today()
{
    return QDate::currentDate().toString(QStringLiteral("d. M. yyyy"));
}

void Activate(QWidget* pWindow)
{
    pWindow->show();
    pWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(pWindow));
}

// The texts of the widgets that Tab visits from pStart, in order, until it comes back.
QStringList TabOrder(QWidget* pStart)
{
    QStringList names;
    pStart->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 20; ++i) {
        QWidget* pFocus = pStart->window()->focusWidget();
        if (!pFocus || (i > 0 && pFocus == pStart))
            break;
        names << pFocus->objectName();
        QTest::keyClick(pFocus, Qt::Key_Tab);
    }
    return names;
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init() { UiTest::ClearProfile(); }

    void dialogStartsInItsField_data();
    void dialogStartsInItsField();
    void quantitiesTabOrder();
    void typedDateTakenWithEnter_data();
    void typedDateTakenWithEnter();
    void stocktakingMenu();
    void menuMnemonics_data();
    void menuMnemonics();
    void stocktakingCommandsFromKeys_data();
    void stocktakingCommandsFromKeys();
    void formButtonsTakeNoKey();
};

// Each dialog on a real file: the field with the cursor and the text it holds selected, so
// that what is typed replaces it.
void TestKeyboard::dialogStartsInItsField_data()
{
    QTest::addColumn<QVariant>("start");
    QTest::addColumn<QVariant>("prijem");
    QTest::addColumn<QVariant>("koniec");
    QTest::addColumn<int>("pocitadlo");
    QTest::addColumn<int>("open");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("selected");

    const int q = int(Open::Quantities);
    // The start not filled in comes first, on either kind of row; then the receipt, or on a
    // counter row (no receipt) the end reading. Never the price.
    QTest::newRow("no start") << E << E << F(1250) << 0 << q << IDC_START << QString();
    QTest::newRow("start, no receipt")
        << F(10) << E << F(1250) << 0 << q << IDC_PRIJEM << QString();
    QTest::newRow("start and receipt")
        << F(10) << F(2.5) << F(1250) << 0 << q << IDC_PRIJEM << "2,50";
    QTest::newRow("start 0") << F(0) << E << F(1250) << 0 << q << IDC_PRIJEM << QString();
    // A row added by hand: its quantities are the columns' 0, none entered yet.
    QTest::newRow("added by hand") << F(0) << F(0) << F(0) << 0 << q << IDC_START << "0";
    QTest::newRow("start 0, receipt 0, end empty")
        << F(0) << F(0) << E << 0 << q << IDC_PRIJEM << "0";
    QTest::newRow("counter, no start") << E << E << F(1250) << 1 << q << IDC_START << QString();
    QTest::newRow("counter with start")
        << F(1000) << E << F(1250) << 1 << q << IDC_KONIEC << "1250";
    QTest::newRow("new stocktaking")
        << F(10) << E << F(1250) << 0 << int(Open::NewStocktaking) << IDC_DATUM_NOVA << Today();
    QTest::newRow("date") << F(10) << E << F(1250) << 0 << int(Open::EditDate) << IDC_DATUM_EDIT
                          << "20. 12. 2026";
    QTest::newRow("shop") << F(10) << E << F(1250) << 0 << int(Open::ShopInfo) << IDC_OBCHOD
                          << "Bar Nitra";
}

void TestKeyboard::dialogStartsInItsField()
{
    QFETCH(QVariant, start);
    QFETCH(QVariant, prijem);
    QFETCH(QVariant, koniec);
    QFETCH(int, pocitadlo);
    QFETCH(int, open);
    QFETCH(int, field);
    QFETCH(QString, selected);

    SheetTest::COpenedView opened(File(F(2), start, prijem, koniec, pocitadlo));
    CMessageRecorder messages(IDOK);
    // Read while the dialog lives: it goes with its handler.
    QString strFocus;
    QString strField;
    QString strSelected;
    CModalHook modal([&](CDialog* pDlg) {
        QWidget* pFocus = pDlg->focusWidget();
        strFocus = pFocus ? pFocus->objectName() : QStringLiteral("none");
        if (QWidget* pField = pDlg->GetDlgItem(field))
            strField = pField->objectName();
        if (auto* pEdit = qobject_cast<QLineEdit*>(pFocus))
            strSelected = pEdit->selectedText();
        UiTest::PressCancel(pDlg);
    });
    Run(opened.view.get(), Open(open));
    QCOMPARE(modal.Count(), 1);
    QCOMPARE(messages.Count(), 0);
    QVERIFY(!strField.isEmpty());
    QCOMPARE(strFocus, strField);
    QCOMPARE(strSelected, selected);
}

// Tab goes down the figures of the left column, the counter box with them, before the buttons.
void TestKeyboard::quantitiesTabOrder()
{
    SheetTest::COpenedView opened(File(F(2), F(10), E, E, 0));
    QStringList order;
    CModalHook modal([&](CDialog* pDlg) {
        order = TabOrder(pDlg->GetDlgItem(IDC_CENA_MNOZSTVO));
        UiTest::PressCancel(pDlg);
    });
    opened.view->OnQuantities();
    QCOMPARE(modal.Count(), 1);
    QStringList expected;
    for (int nID : {IDC_CENA_MNOZSTVO, IDC_START, IDC_PRIJEM, IDC_KONIEC, IDC_POCITADLO,
                    IDC_POKLADNA, IDC_OK, IDC_CANCEL})
        expected << QStringLiteral("ctl%1").arg(nID);
    QCOMPARE(order, expected);
}

// A date typed at once replaces the one shown, and Enter takes it: the dialogs open with the
// cursor in the field, its text selected.
void TestKeyboard::typedDateTakenWithEnter_data()
{
    QTest::addColumn<int>("open");
    QTest::newRow("new stocktaking") << int(Open::NewStocktaking);
    QTest::newRow("date") << int(Open::EditDate);
}

void TestKeyboard::typedDateTakenWithEnter()
{
    QFETCH(int, open);
    const QString strPath = File(F(2), F(10), E, F(4), 0);
    SheetTest::COpenedView opened(strPath);
    CMessageRecorder messages(IDOK);
    bool bClosed = false;
    CModalHook modal([&](CDialog* pDlg) {
        QWidget* pFocus = pDlg->focusWidget();
        QVERIFY(pFocus);
        QTest::keyClicks(pFocus, QStringLiteral("15. 1. 2027"));
        QTest::keyClick(pFocus, Qt::Key_Return);
        bClosed = !pDlg->isVisible();
    });
    Run(opened.view.get(), Open(open));
    QVERIFY(bClosed);
    QCOMPARE(messages.Count(), 0);
    QCOMPARE(opened.Value(QStringLiteral("select Datum from Skladovka order by Id desc limit 1"))
                 .toString(),
             QStringLiteral("2027-01-15 00:00:00"));
    const int nStocktakings =
        opened.Value(QStringLiteral("select count(*) from Skladovka")).toInt();
    QCOMPARE(nStocktakings, Open(open) == Open::NewStocktaking ? 3 : 2);
}

// The form's three commands are items of a menu of their own, as the command table routes them.
void TestKeyboard::stocktakingMenu()
{
    CMessageRecorder messages(IDOK);
    UiTest::CAppWindow window({File(F(2), F(10), E, F(4), 0)});
    QVERIFY(window.Initialized());
    QMenu* pMenu = nullptr;
    for (QAction* pPopup : window.Frame()->menuBar()->actions()) {
        if (pPopup->text() == QStringLiteral("&Inventúra"))
            pMenu = pPopup->menu();
    }
    QVERIFY(pMenu);
    QList<int> ids;
    QStringList texts;
    for (QAction* pAction : pMenu->actions()) {
        ids << pAction->data().toInt();
        texts << pAction->text();
    }
    QCOMPARE(ids, (QList<int>{IDC_NEW_STOCKTAKING, IDC_DELETE_STOCKTAKING, IDC_EDIT_DATE,
                              IDC_STOCKTAKING_INFO, ID_PLACE_NORMS, 0, ID_CLOSE_STOCKTAKING,
                              ID_REOPEN_STOCKTAKING}));
    QCOMPARE(texts, (QStringList{"&Nová inventúra...\tCtrl+Shift+N", "&Vymazať inventúru...",
                                 "Upraviť &dátum...", "Údaje o &inventúre...",
                                 "Normy úbytku podľa &miesta...", "", "&Uzavrieť inventúru...",
                                 "&Otvoriť uzavretú inventúru..."}));
    QCOMPARE(window.Action(IDC_NEW_STOCKTAKING)->shortcuts(),
             QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+N"))});
    // Each item runs its command: the dialog of the new stocktaking, the question before the
    // delete, the date dialog.
    CModalHook modal([](CDialog* pDlg) { UiTest::PressCancel(pDlg); });
    window.Action(IDC_NEW_STOCKTAKING)->trigger();
    QCOMPARE(modal.LastTemplate(), IDD_NOVA);
    window.Action(IDC_DELETE_STOCKTAKING)->trigger();
    QCOMPARE(messages.LastText(), QStringLiteral("Skutočne chcete vymazať zobrazenú inventúru?"));
    window.Action(IDC_EDIT_DATE)->trigger();
    QCOMPARE(modal.LastTemplate(), IDD_DATUM);
    QCOMPARE(modal.Count(), 2);
    QCOMPARE(window.Doc()->m_bOpen, true);
}

// Every popup of the menu bar has a mnemonic of its own, and within each popup no two items
// share one, in every language the program speaks.
void TestKeyboard::menuMnemonics_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& strLanguage : Translations::Languages())
        QTest::newRow(qPrintable(strLanguage)) << strLanguage;
}

void TestKeyboard::menuMnemonics()
{
    QFETCH(QString, language);
    QVERIFY(Translations::Install(language).isEmpty());
    const auto slovak = qScopeGuard([] { Translations::Install(QStringLiteral("sk")); });
    CMessageRecorder messages(IDOK);
    UiTest::CAppWindow window;
    const auto mnemonic = [](const QString& strText) {
        const int nAmp = strText.indexOf(QLatin1Char('&'));
        return nAmp < 0 || nAmp + 1 >= strText.size() ? QChar() : strText.at(nAmp + 1).toLower();
    };
    QSet<QChar> popups;
    for (QAction* pPopup : window.Frame()->menuBar()->actions()) {
        const QChar key = mnemonic(pPopup->text());
        QVERIFY2(!key.isNull(), qPrintable(pPopup->text()));
        QVERIFY2(!popups.contains(key), qPrintable(pPopup->text()));
        popups.insert(key);
        QSet<QChar> items;
        for (QAction* pAction : pPopup->menu()->actions()) {
            const QChar itemKey = mnemonic(pAction->text());
            if (itemKey.isNull())
                continue;
            QVERIFY2(!items.contains(itemKey), qPrintable(pAction->text()));
            items.insert(itemKey);
        }
    }
}

// The keys of the commands on the real window: Ctrl+Shift+N, and Alt with the mnemonics of the
// menu and the item.
void TestKeyboard::stocktakingCommandsFromKeys_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("dialog");
    QTest::newRow("Ctrl+Shift+N") << QKeySequence(QStringLiteral("Ctrl+Shift+N")) << IDD_NOVA;
    QTest::newRow("Alt+I, N") << QKeySequence(QStringLiteral("Alt+I, N")) << IDD_NOVA;
    QTest::newRow("Alt+I, D") << QKeySequence(QStringLiteral("Alt+I, D")) << IDD_DATUM;
}

void TestKeyboard::stocktakingCommandsFromKeys()
{
    QFETCH(QKeySequence, keys);
    QFETCH(int, dialog);
    CMessageRecorder messages(IDOK);
    UiTest::CAppWindow window({File(F(2), F(10), E, F(4), 0)});
    QVERIFY(window.Initialized());
    Activate(window.Frame());
    CModalHook modal([](CDialog* pDlg) { UiTest::PressCancel(pDlg); });
    for (int i = 0; i < keys.count(); ++i) {
        const QKeyCombination key = keys[i];
        QWidget* pTarget = QApplication::activePopupWidget();
        if (!pTarget)
            pTarget = QApplication::focusWidget() ? QApplication::focusWidget() : window.Frame();
        QTest::keyClick(pTarget, key.key(), key.keyboardModifiers());
        // A menu opens on its own turn of the event loop.
        QTRY_VERIFY(i + 1 == keys.count() || QApplication::activePopupWidget());
    }
    QTRY_COMPARE(modal.Count(), 1);
    QCOMPARE(modal.LastTemplate(), dialog);
    QCOMPARE(messages.Count(), 0);
}

// The form's buttons are for the mouse: Tab never reaches one, a click leaves the cursor where
// it was, and Space typed after a click presses nothing.
void TestKeyboard::formButtonsTakeNoKey()
{
    CMessageRecorder messages(IDNO);
    UiTest::CAppWindow window({File(F(2), F(10), E, F(4), 0)});
    QVERIFY(window.Initialized());
    Activate(window.Frame());
    CSkladovkaView* pView = window.View();
    CSCListCtrl* pList = pView->m_listRows;
    pList->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), pList);

    const QStringList order = TabOrder(pList);
    QVERIFY(!order.isEmpty());
    for (const QString& strName : order)
        QVERIFY2(!qobject_cast<QPushButton*>(pView->findChild<QWidget*>(strName)),
                 qPrintable(order.join(QLatin1Char(' '))));

    CModalHook modal([](CDialog* pDlg) { UiTest::PressCancel(pDlg); });
    for (int nID : {IDC_NEW_STOCKTAKING, IDC_DELETE_STOCKTAKING, IDC_EDIT_DATE}) {
        auto* pButton = pView->findChild<QPushButton*>(QStringLiteral("ctl%1").arg(nID));
        QVERIFY(pButton);
        pList->setFocus();
        const int nDialogs = modal.Count();
        const int nMessages = messages.Count();
        QTest::mouseClick(pButton, Qt::LeftButton);
        QCOMPARE(modal.Count() + messages.Count(), nDialogs + nMessages + 1);
        QCOMPARE(QApplication::focusWidget(), pList);
        QVERIFY(pButton->focusPolicy() == Qt::NoFocus);
        // Space goes to the list; the button stays unpressed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(modal.Count() + messages.Count(), nDialogs + nMessages + 1);
    }
    QCOMPARE(window.Doc()->m_bOpen, true);
}

SKLADOVKA_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
