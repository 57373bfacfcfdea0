// What one command of the sheet costs the file: the statements it runs, counted by kind as
// SQLite starts them, on a sheet of many rows. A command on one row stays a few statements
// however long the sheet is; each case checks that the command did its work too.
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include "common/sheettest.h"
#include "common/statementcount.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "res/resource.h"
#include "store/daorecordset.h"
#include "ui/cdialog.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

using SheetTest::F;
using UiTest::CMessageRecorder;
using UiTest::CModalHook;
using UiTest::Press;
using UiTest::Type;

namespace {

constexpr int SheetRows = 50;
constexpr int Marked = 3; // the position of the row each command works on

// Rows keyed 1, 2, 3, ... in the latest stocktaking (2), the same in the older one.
QString File()
{
    const QString path = TestDb::Create();
    QStringList statements{SheetTest::LatestStocktakingSql()};
    for (int nSheet : {1, 2}) {
        for (int nKey = 1; nKey <= SheetRows; ++nKey) {
            TestDb::Row row;
            row.idSkladovka = nSheet;
            row.idTovaru = nKey;
            row.nazov = QStringLiteral("Tovar %1").arg(nKey);
            row.ean = QStringLiteral("8580000%1").arg(nKey, 6, 10, QLatin1Char('0'));
            row.cenaJ = F(2);
            row.startKs = F(10);
            row.prijemKs = F(0);
            row.koniecKs = F(4);
            statements << TestDb::InsertSql(row);
        }
    }
    TestDb::Exec(path, statements);
    return path;
}

enum class Command
{
    Quantities,
    EditGoods,
    AddGoods,
    DeleteGoods,
    CountingScan
};

} // namespace

Q_DECLARE_METATYPE(Command)

class TestStatements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia)); }
    void oneCommand_data();
    void oneCommand();
};

void TestStatements::oneCommand_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<int>("selects");
    QTest::addColumn<int>("updates");
    QTest::addColumn<int>("inserts");
    QTest::addColumn<int>("deletes");
    // The row as read, and the row with its figures and the derived ones stored at once.
    QTest::newRow("quantities entry") << Command::Quantities << 1 << 1 << 0 << 0;
    QTest::newRow("goods edited") << Command::EditGoods << 1 << 1 << 0 << 0;
    // The largest key, the marked row, the keys behind it moved by two statements however many
    // rows they are, the new row, the marked row's figures, and the sheet as it is now.
    QTest::newRow("goods added") << Command::AddGoods << 3 << 3 << 1 << 0;
    // The row deleted by its Id with its phones' counts, and the sheet read again for the lists.
    QTest::newRow("goods deleted") << Command::DeleteGoods << 1 << 0 << 0 << 2;
    QTest::newRow("counting scan") << Command::CountingScan << 1 << 1 << 0 << 0;
}

void TestStatements::oneCommand()
{
    QFETCH(Command, command);
    QFETCH(int, selects);
    QFETCH(int, updates);
    QFETCH(int, inserts);
    QFETCH(int, deletes);

    SheetTest::COpenedView opened(File());
    CSkladovkaView& view = *opened.view;
    view.MarkItem(Marked);
    const int nRowId = int(view.m_listRows->GetItemData(Marked));
    CMessageRecorder messages(IDYES);
    CModalHook modal([command](CDialog* pDlg) {
        if (command == Command::Quantities)
            Type(pDlg, IDC_KONIEC, QStringLiteral("5"));
        else
            Type(pDlg, IDC_NAZOV, QStringLiteral("Nový tovar"));
        Press(pDlg, IDC_OK);
    });

    TestDb::CStatementCount count(*view.m_pSet->Database());
    switch (command) {
    case Command::Quantities:
        view.OnQuantities();
        break;
    case Command::EditGoods:
        view.OnEditItem();
        break;
    case Command::AddGoods:
        view.OnAddItem();
        break;
    case Command::DeleteGoods:
        view.OnDeleteItem();
        break;
    case Command::CountingScan:
        view.m_bScanCounting = true;
        view.OnScan(QStringLiteral("8580000%1").arg(Marked + 1, 6, 10, QLatin1Char('0')));
        break;
    }
    const QByteArray texts = count.Texts().join('\n');
    QVERIFY2(count.Of("SELECT") == selects, texts.constData());
    QVERIFY2(count.Of("UPDATE") == updates, texts.constData());
    QVERIFY2(count.Of("INSERT") == inserts, texts.constData());
    QVERIFY2(count.Of("DELETE") == deletes, texts.constData());
    QCOMPARE(messages.Texts().size(), command == Command::DeleteGoods ? 1 : 0);

    // The command did its work, and the list shows the file.
    const auto stored = [&](const char* column) {
        return opened.Value(QStringLiteral("select %1 from Harok where Id=%2")
                                .arg(QLatin1String(column))
                                .arg(nRowId));
    };
    switch (command) {
    case Command::Quantities:
        QCOMPARE(stored("KoniecKs").toDouble(), 5.0);
        QCOMPARE(stored("PredaneKs").toDouble(), 5.0);
        break;
    case Command::CountingScan:
        QCOMPARE(stored("KoniecKs").toDouble(), 5.0);
        QCOMPARE(stored("PredaneKs").toDouble(), 5.0);
        break;
    case Command::EditGoods:
        QCOMPARE(stored("NazovTovaru").toString(), QStringLiteral("Nový tovar"));
        break;
    case Command::AddGoods:
        QCOMPARE(opened
                     .Value(QStringLiteral("select count(*) from Harok where IdSkladovka=2 "
                                           "and NazovTovaru='Nový tovar' and IdTovaru=%1")
                                .arg(Marked + 2))
                     .toInt(),
                 1);
        QCOMPARE(opened
                     .Value(QStringLiteral("select max(IdTovaru) from Harok where "
                                           "IdSkladovka=2"))
                     .toInt(),
                 SheetRows + 1);
        break;
    case Command::DeleteGoods:
        QCOMPARE(opened.Value(QStringLiteral("select count(*) from Harok where Id=%1").arg(nRowId))
                     .toInt(),
                 0);
        break;
    }
    const QVector<QVariantList> ids =
        opened.Query(QStringLiteral("select Id from Harok where IdSkladovka=2 order by IdTovaru"));
    QCOMPARE(view.m_listRows->GetItemCount(), int(ids.size()));
    for (int nRow = 0; nRow < int(ids.size()); ++nRow)
        QCOMPARE(int(view.m_listRows->GetItemData(nRow)), ids.at(nRow).first().toInt());
}

SKLADOVKA_TEST_MAIN(TestStatements)
#include "tst_statements.moc"
