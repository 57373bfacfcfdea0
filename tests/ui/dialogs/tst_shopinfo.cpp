// Shop information: the placeholder record of an empty Bar table, the text stored exactly as
// typed, only the first record used, and the command enabled exactly while a file is open.
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "common/sheettest.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "res/resource.h"
#include "store/cmdui.h"
#include "store/skladovkadoc.h"
#include "ui/cdialog.h"
#include "ui/view/skladovkaview.h"

using UiTest::CModalHook;

namespace {

// The view is left hidden at its own size.
struct COpened : SheetTest::COpenedView
{
    explicit COpened(const QString& strPath) : COpenedView(strPath, QSize()) {}
    QVector<QVariantList> Bar()
    {
        // Ordering by Id keeps the rows in a fixed sequence, so the tests can compare them by
        // position.
        return Query(QStringLiteral("select Nazov from Bar order by Id"));
    }
};

// Builds one single-column row per name, the shape Bar() returns, so one comparison covers the
// values, their order and the number of records.
QVector<QVariantList> Names(const QStringList& names)
{
    QVector<QVariantList> rows;
    for (const QString& name : names)
        rows << QVariantList{name};
    return rows;
}

} // namespace

class TestShopInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia)); }
    void emptyBarGetsPlaceholder_data();
    void emptyBarGetsPlaceholder();
    void storedAsTyped_data();
    void storedAsTyped();
    void onlyFirstRecord();
    void enabledWhileOpen();
};

void TestShopInfo::emptyBarGetsPlaceholder_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("Cancel") << false;
    QTest::newRow("OK with the field empty") << true;
}

// Whichever button is pressed, a record exists afterwards, while the field itself starts empty:
// Cancel leaves "Názov" in the table, OK overwrites it with the empty text.
void TestShopInfo::emptyBarGetsPlaceholder()
{
    QFETCH(bool, ok);
    COpened opened(TestDb::Create());
    QVERIFY(opened.Bar().isEmpty());
    // A failed QCOMPARE inside the lambda returns from the lambda only, so the click after it is
    // skipped while the test function goes on.
    CModalHook modal([&](CDialog* pDlg) {
        QCOMPARE(pDlg->windowTitle(), QStringLiteral("Informácie o obchode"));
        QCOMPARE(pDlg->Item<QLineEdit>(IDC_OBCHOD)->text(), QString());
        pDlg->Item<QPushButton>(ok ? IDC_OK : IDC_CANCEL)->click();
    });
    opened.view->OnShopInfo();
    // Without this count, a dialog that never opened would leave the checks in the hook unrun and
    // unnoticed.
    QCOMPARE(modal.Count(), 1);
    // Cancel keeps the placeholder; OK stores the empty field as typed.
    QCOMPARE(opened.Bar(), Names({ok ? QString() : QStringLiteral("Názov")}));

    // A second opening finds the record and adds none.
    CModalHook again([](CDialog* pDlg) { pDlg->Item<QPushButton>(IDC_CANCEL)->click(); });
    opened.view->OnShopInfo();
    QCOMPARE(opened.Bar().size(), 1);
}

void TestShopInfo::storedAsTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("name and address") << QStringLiteral("Bar U Fera, Hlavná 12, 811 01 Bratislava");
    // Both kinds of quote in one text: the apostrophe would end an SQL string literal if the text
    // were pasted into the statement.
    QTest::newRow("quotes") << QStringLiteral("Krčma \"U Jána\" a Peter's");
    // The cake lies outside the Basic Multilingual Plane, so it takes two UTF-16 units in the
    // QString and four bytes in UTF-8.
    QTest::newRow("emoji") << QStringLiteral("Kaviareň ☕ 🍰");
    QTest::newRow("blanks kept") << QStringLiteral("  Obchod  ");
    // Each character takes two bytes in UTF-8, so the 2000 characters make 4000 bytes.
    QTest::newRow("long") << QString(2000, QChar(0x0161)); // š
    QTest::newRow("empty") << QString();
}

void TestShopInfo::storedAsTyped()
{
    QFETCH(QString, text);
    const QString path = TestDb::Create();
    // Inserted before the view opens the file, so the dialog starts from an existing name and the
    // placeholder plays no part.
    TestDb::Exec(path, {QStringLiteral("insert into Bar (Nazov) values ('Starý názov')")});
    COpened opened(path);
    CModalHook modal([&](CDialog* pDlg) {
        auto* pEdit = pDlg->Item<QLineEdit>(IDC_OBCHOD);
        QCOMPARE(pEdit->text(), QStringLiteral("Starý názov"));
        pEdit->setText(text);
        pDlg->Item<QPushButton>(IDC_OK)->click();
    });
    opened.view->OnShopInfo();
    QCOMPARE(opened.Bar(), Names({text}));

    // The first hook is still in scope, but this newer one has to answer the second opening: the
    // first would expect the old name and press OK.
    CModalHook shown([&](CDialog* pDlg) {
        QCOMPARE(pDlg->Item<QLineEdit>(IDC_OBCHOD)->text(), text);
        pDlg->Item<QPushButton>(IDC_CANCEL)->click();
    });
    opened.view->OnShopInfo();
    QCOMPARE(shown.Count(), 1);
}

void TestShopInfo::onlyFirstRecord()
{
    const QString path = TestDb::Create();
    TestDb::Exec(path, {QStringLiteral("insert into Bar (Nazov) values ('Prvý')"),
                        QStringLiteral("insert into Bar (Nazov) values ('Druhý')")});
    COpened opened(path);
    CModalHook modal([](CDialog* pDlg) {
        auto* pEdit = pDlg->Item<QLineEdit>(IDC_OBCHOD);
        QCOMPARE(pEdit->text(), QStringLiteral("Prvý"));
        pEdit->setText(QStringLiteral("Nový"));
        pDlg->Item<QPushButton>(IDC_OK)->click();
    });
    opened.view->OnShopInfo();
    // The second row guards against an update that reaches the whole table, which would give
    // "Nový" twice.
    QCOMPARE(opened.Bar(), Names({QStringLiteral("Nový"), QStringLiteral("Druhý")}));
}

// Takes one document and one view through never opened, open and closed. The same cmdUI is reused,
// so the handler must set the flag in both directions.
void TestShopInfo::enabledWhileOpen()
{
    CSkladovkaDoc doc;
    CSkladovkaView view(&doc);
    view.OnInitialUpdate();
    CCmdUI cmdUI(ID_SHOP_INFO);
    view.OnUpdateShopInfo(&cmdUI);
    QVERIFY(!cmdUI.m_bEnabled);
    // Should a dialog open after all, the hook answers it and the count shows it.
    CModalHook modal([](CDialog* pDlg) { pDlg->Item<QPushButton>(IDC_OK)->click(); });
    view.OnShopInfo(); // nothing to show without a file
    QCOMPARE(modal.Count(), 0);

    const QString path = TestDb::Create();
    QVERIFY(doc.OnOpenDocument(path));
    view.OnInitialUpdate();
    view.OnUpdateShopInfo(&cmdUI);
    QVERIFY(cmdUI.m_bEnabled);
    // Through the view's command table too.
    CCmdUI routed(ID_SHOP_INFO);
    // A fresh CCmdUI receives the routed answer, separate from the one the direct call filled in.
    QVERIFY(view.OnCmdMsg(ID_SHOP_INFO, &routed));
    QVERIFY(routed.m_bEnabled);

    doc.OnCloseDocument();
    view.OnUpdateShopInfo(&cmdUI);
    QVERIFY(!cmdUI.m_bEnabled);
}

SKLADOVKA_TEST_MAIN(TestShopInfo)
#include "tst_shopinfo.moc"
