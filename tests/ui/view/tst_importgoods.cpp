// "Načítať tovar zo súboru": a price list read from a real file, its preview on the real
// dialog, and what OK, Cancel, a refused file and a failed transaction leave in a real database.
#include <limits>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <sys/stat.h>

#include "common/sheettest.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "import/tablefile.h"
#include "res/messages.h"
#include "res/resource.h"
#include "sheet/figures.h"
#include "sheet/sheetcolumns.h"
#include "sheet/sheetrules.h"
#include "store/cmdui.h"
#include "ui/cdialog.h"
#include "ui/dialogs/dialogimport.h"
#include "ui/filedialogs.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

using SheetTest::E;
using SheetTest::F;
using UiTest::CMessageRecorder;
using UiTest::CModalHook;

namespace {

// Imports continue counting from the sheet's largest key, so a key just below this limit leaves
// too little room for new goods. With kMaxKey - 2 in the sheet, two keys remain above it.
constexpr int kMaxKey = std::numeric_limits<qint32>::max();

// Stocktaking 1 with one row that no import may touch, and the latest one (2) with rows keyed
// as given, named Mám1, Mám2, ...; the second has the EAN 5901234123457.
QString MakeFile(const QList<int>& keys = {1, 2, 5})
{
    // Tests compare rows by position as well as by key, so the names come from the index, not the
    // key: {-5, 7, ...} still gives Mám1, Mám2. An empty list leaves the latest stocktaking
    // without rows.
    const QString strPath = TestDb::Create(QStringLiteral("import.mdb"));
    QStringList statements = {SheetTest::LatestStocktakingSql()};
    // This row carries the EAN 96385074, which kPriceList offers too. The import into stocktaking
    // 2 must accept it all the same, so a code in an older stocktaking does not count as a
    // duplicate.
    statements << TestDb::InsertSql(SheetTest::FigureRow(
        1, 1, QStringLiteral("Staré"), QStringLiteral("96385074"), {F(1), 0, F(1), F(1)}));
    for (int i = 0; i < keys.size(); ++i)
        statements << TestDb::InsertSql(SheetTest::FigureRow(
            2, keys[i], QStringLiteral("Mám%1").arg(i + 1),
            i == 1 ? QStringLiteral("5901234123457") : QString(), {F(2), 0, F(3), F(6)}));
    TestDb::Exec(strPath, statements);
    return strPath;
}

// Writes the bytes as given, so each test controls encoding, separators and line ends itself.
// Truncate lets a test write the same name twice. The file is closed on return, so its content is
// complete before the import opens it; a failed write ends the program, as no later check would
// mean anything.
QString WriteCsv(const QByteArray& bytes, const QString& strName = QStringLiteral("cennik.csv"))
{
    const QString strPath = TestDb::TempDir() + QLatin1Char('/') + strName;
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(strPath));
    return strPath;
}

// Every row as "key|name|ean|price|start|receipt|end|derived...|counter" in key order.
QStringList SheetRows(SheetTest::COpenedView& file, int nSheet)
{
    // Comparing whole rows as text lets one QCOMPARE on two lists catch a changed value, a lost
    // row, an extra row or a changed key.
    QStringList rows;
    for (const QVariantList& row :
         file.Query(QStringLiteral("select IdTovaru, NazovTovaru, ean, CenaJ, StartKs, PrijemKs, "
                                   "KoniecKs, StartCena, PrijemCena, KoniecCena, PredaneKs, "
                                   "PredaneCena, Pocitadlo from Harok where IdSkladovka=%1 "
                                   "order by IdTovaru")
                        .arg(nSheet))) {
        QStringList cells;
        for (const QVariant& value : row) {
            // Null is tested before the type, because a null QVariant can still carry a numeric
            // type and would then read as 0, hiding the difference between a missing value and a
            // zero.
            if (value.isNull()) {
                cells << QStringLiteral("null");
            } else if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
                // A figure is stored as a single-precision value; "~" marks one that is not.
                const double stored = value.toDouble();
                // The trip through float shows how the value was stored. A price kept as the float
                // 0.9 survives it and prints as "0.9"; the double 0.9 changes on the way and
                // prints as "0.9~", so the comparison fails.
                const float figure = float(stored);
                cells << QString::number(figure) +
                             (double(figure) == stored ? QString() : QStringLiteral("~"));
            } else {
                cells << value.toString();
            }
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

using UiTest::ListLines;

// The texts of a row of added goods as SheetRows gives them: nothing filled in, and so no
// value known but that of the receipt, none, once there is a price.
QString Added(int nKey, const QString& strName, const QString& strEan, const QString& strPrice)
{
    // Goods without a price must be passed with this same text as strPrice, not with an empty
    // string: the comparison below decides by it whether the receipt's value is "0" or not filled
    // in.
    const QString strEmpty = QString::number(EMPTY_FIGURE);
    return QStringList{QString::number(nKey),
                       strName,
                       strEan,
                       strPrice,
                       strEmpty,
                       strEmpty,
                       strEmpty,
                       strEmpty,
                       strPrice == strEmpty ? strEmpty : QStringLiteral("0"),
                       strEmpty,
                       strEmpty,
                       strEmpty,
                       QStringLiteral("0")}
        .join(QLatin1Char('|'));
}

const QByteArray kPriceList = "Cena;Názov;EAN\r\n"
                              "1,20;Čučoriedkový džús;590 1234 123457\r\n" // in the sheet already
                              "0,90;\"Ľadový čaj; 0,5 l\";96385074\r\n"
                              "2;=SUM(A1);\r\n"
                              "zadarmo;Rum;\r\n"
                              ";Pivo čapované;\r\n"
                              "3;;40000008\r\n"
                              "4;Gin;96385074\r\n";

} // namespace

// Each test builds its own database, queues the answer of the file dialog and sets up a CModalHook
// before it starts the import, because the call returns only once the preview is closed.
// Afterwards it compares the database with the rows read beforehand, and the recorder tells
// whether a message was shown.
class CTestImportGoods : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void previewAndOk();
    void cancelAddsNothing();
    void enterConfirms();
    // Qt Test pairs this with refusedFiles by the _data suffix and runs that test once for each
    // row added here.
    void refusedFiles_data();
    void refusedFiles();
    void failedTransactionAddsNothing();
    void onlyTheLatestStocktaking();
    void fullKeysAreRenumbered();
    void emptySheet();
    void largestFile();
    void longNameCutInPreview();
    void fifoRefusedUnopened();
};

// Qt Test calls this before each test function and each data row. Queued file answers outlive a
// test, so one left over would be taken by the next import.
void CTestImportGoods::init()
{
    UiTest::ClearFileAnswers();
}

// onlyTheLatestStocktaking ends with an answer still queued on purpose; it is dropped here.
void CTestImportGoods::cleanup()
{
    UiTest::ClearFileAnswers();
}

void CTestImportGoods::previewAndOk()
{
    CMessageRecorder messages;
    SheetTest::COpenedView file(MakeFile());
    // Both stocktakings are read before the import, so that the checks below can tell added rows
    // from changed ones.
    const QStringList before = SheetRows(file, 2);
    const QStringList older = SheetRows(file, 1);
    UiTest::SetNextFileAnswer(WriteCsv(kPriceList));

    QStringList accepted, refused;
    QString strSummary;
    bool bOkEnabled = false;
    // The hook runs while the command below is still inside the dialog. A failed check in it
    // leaves only the lambda, not the test, so the texts are copied out here and compared after
    // the dialog has closed.
    CModalHook hook([&](CDialog* pDialog) {
        auto* pPreview = qobject_cast<CDialogImportPreview*>(pDialog);
        QVERIFY(pPreview);
        QCOMPARE(pPreview->TemplateId(), IDD_IMPORT_PREVIEW);
        accepted = ListLines(pPreview->m_listAccepted);
        refused = ListLines(pPreview->m_listRefused);
        strSummary = pPreview->Item<QLabel>(IDC_IMPORT_SUMMARY)->text();
        bOkEnabled = pPreview->Item<QPushButton>(IDC_OK)->isEnabled();
        UiTest::Press(pDialog, IDC_OK);
    });
    // Without a CCmdUI the command is carried out; with one, as in onlyTheLatestStocktaking, the
    // view only reports whether it is enabled.
    QVERIFY(file.view->OnCmdMsg(ID_IMPORT_GOODS, nullptr));
    QCOMPARE(hook.Count(), 1);
    QCOMPARE(messages.Count(), 0);
    // The dialog's filter says that a spreadsheet is saved as CSV first.
    QVERIFY(CFileDialogs::LastFilter().contains(QStringLiteral("uložte najprv ako CSV")));
    QVERIFY(CFileDialogs::LastFilter().contains(QStringLiteral("*.csv")));

    QVERIFY(bOkEnabled);
    QVERIFY2(strSummary.contains(QStringLiteral("pridá tovarov: 3")), qPrintable(strSummary));
    // A row reads line in the file, name, EAN, price, unit. The list has no unit column, so "ks"
    // is filled in by the import, and a missing price stays blank instead of becoming 0.
    QCOMPARE(accepted,
             (QStringList{QStringLiteral("3|Ľadový čaj; 0,5 l|96385074|0,90|ks"),
                          QStringLiteral("4|=SUM(A1)||2|ks"),
                          QStringLiteral("6|Pivo čapované|||ks")}));
    // Refused rows show the cells as they were written, so the code keeps its spaces here while
    // the reason gives it without them. That is also how it matches 5901234123457 in the sheet.
    QCOMPARE(refused,
             (QStringList{QStringLiteral("2|Čučoriedkový džús|590 1234 123457|1,20||Tovar s kódom "
                                         "EAN 5901234123457 už v hárku je."),
                          QStringLiteral("5|Rum||zadarmo||Cena „zadarmo“ nie je číslo."),
                          QStringLiteral("7||40000008|3||Chýba názov tovaru."),
                          QStringLiteral("8|Gin|96385074|4||Kód EAN 96385074 je v súbore už v "
                                         "riadku 3.")}));

    // After the last row, keys counting on from the largest, the quantities not filled in.
    const QStringList added = {
        Added(6, QStringLiteral("Ľadový čaj; 0,5 l"), QStringLiteral("96385074"),
              QStringLiteral("0.9")),
        Added(7, QStringLiteral("=SUM(A1)"), QString(), QStringLiteral("2")),
        Added(8, QStringLiteral("Pivo čapované"), QString(), QString::number(EMPTY_FIGURE))};
    // The old keys are 1, 2 and 5, so the new ones are 6, 7 and 8: the gap at 3 and 4 is not
    // filled. The old rows must come back unchanged in front of the new ones.
    QCOMPARE(SheetRows(file, 2), before + added);
    QCOMPARE(SheetRows(file, 1), older);
    // The list shows them, the first of them marked; their figures are empty cells.
    QCOMPARE(file.view->m_listRows->GetItemCount(), 6);
    // Rows 0 to 2 were there before, so index 3 is the first of the added goods.
    QCOMPARE(file.view->m_listRows->GetSelectionMark(), 3);
    QCOMPARE(file.view->m_listRows->GetItemText(3, ColumnOf(&CSheetRow::strNazov)),
             QStringLiteral("Ľadový čaj; 0,5 l"));
    QCOMPARE(file.view->m_listRows->GetItemText(4, ColumnOf(&CSheetRow::cenaJ)),
             QStringLiteral("2,-"));
    // Row 5 is the goods without a price. The database holds EMPTY_FIGURE in its figures, and that
    // placeholder must not appear as text in a cell.
    for (int k = 4; k < file.view->m_listRows->model()->columnCount(); ++k)
        QCOMPARE(file.view->m_listRows->GetItemText(5, k), QString());

    // The same file again: every code is in the sheet now, the rows without one would be
    // added again and are shown so.
    UiTest::SetNextFileAnswer(WriteCsv(kPriceList));
    CModalHook again([&](CDialog* pDialog) {
        auto* pPreview = qobject_cast<CDialogImportPreview*>(pDialog);
        accepted = ListLines(pPreview->m_listAccepted);
        UiTest::PressCancel(pDialog);
    });
    file.view->OnImportGoods();
    QCOMPARE(accepted.size(), 2);
}

void CTestImportGoods::cancelAddsNothing()
{
    CMessageRecorder messages;
    SheetTest::COpenedView file(MakeFile());
    const QStringList before = SheetRows(file, 2);

    // Cancelled in the file dialog, then in the preview.
    UiTest::SetNextFileAnswer(QString());
    // One hook serves both imports: its count stays 0 when the file dialog is cancelled, as no
    // preview opens, and becomes 1 after the second import.
    CModalHook hook([](CDialog* pDialog) { UiTest::PressCancel(pDialog); });
    file.view->OnImportGoods();
    QCOMPARE(hook.Count(), 0);
    UiTest::SetNextFileAnswer(WriteCsv(kPriceList));
    file.view->OnImportGoods();
    QCOMPARE(hook.Count(), 1);
    QCOMPARE(SheetRows(file, 2), before);
    QCOMPARE(messages.Count(), 0);

    // A file of refusals only: OK cannot be pressed, Enter does not add either.
    UiTest::SetNextFileAnswer(WriteCsv("Name;Price\n;1\nRum;x\n"));
    bool bOkEnabled = true;
    CModalHook refusals([&](CDialog* pDialog) {
        bOkEnabled = pDialog->Item<QPushButton>(IDC_OK)->isEnabled();
        // Calling OnOK directly goes round the disabled button, so the dialog or its caller must
        // itself keep an import without accepted rows from changing the sheet.
        pDialog->OnOK();
    });
    file.view->OnImportGoods();
    QCOMPARE(refusals.Count(), 1);
    QVERIFY(!bOkEnabled);
    QCOMPARE(SheetRows(file, 2), before);
}

void CTestImportGoods::enterConfirms()
{
    // The focus starts on OK, so Enter adds; the lists would take Enter for themselves.
    CMessageRecorder messages;
    SheetTest::COpenedView file(MakeFile());
    UiTest::SetNextFileAnswer(WriteCsv("Name;Price\nRum;5\n"));
    QWidget* pFocus = nullptr;
    CModalHook hook([&](CDialog* pDialog) {
        pFocus = pDialog->focusWidget();
        QVERIFY(pFocus);
        // The key goes to whichever widget has the focus, not to the button by its id. If the
        // focus started in a list, the import would not be confirmed and the row count below would
        // stay at 3.
        QTest::keyClick(pFocus, Qt::Key_Return);
    });
    file.view->OnImportGoods();
    QCOMPARE(hook.Count(), 1);
    QCOMPARE(file.view->m_listRows->GetItemCount(), 4);
    QCOMPARE(file.view->m_listRows->GetItemText(3, ColumnOf(&CSheetRow::strNazov)),
             QStringLiteral("Rum"));
}

void CTestImportGoods::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("je prázdny");
    QTest::newRow("blank lines") << QByteArray("\r\n\r\n") << QStringLiteral("je prázdny");
    // The length is given because the data contains zero bytes; without it, QByteArray would stop
    // at the first of them and test a shorter file.
    QTest::newRow("not a table") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)
                                 << QStringLiteral("nie je tabuľka CSV");
    QTest::newRow("one column") << QByteArray("Pivo\nRum\n")
                                << QStringLiteral("nie je tabuľka CSV");
    // Two columns make this a table, but neither cell of its first line is a known title, so the
    // message differs from that for a single column.
    QTest::newRow("no titles") << QByteArray("Pivo;1,20\nRum;5\n")
                               << QStringLiteral("chýba stĺpec s názvom tovaru");
    QTest::newRow("titles only") << QByteArray("Názov;Cena\n") << QStringLiteral("iba nadpisy");
    QByteArray tooMany("Name;Price\n");
    // The loop includes TableMaxRows, which gives one row more than the limit. largestFile covers
    // the limit itself, so the two tests fix the boundary from both sides.
    for (int i = 0; i <= TableMaxRows; ++i)
        tooMany += "G" + QByteArray::number(i) + ";1\n";
    QTest::newRow("over 100,000 rows") << tooMany << QStringLiteral("má viac ako");
}

void CTestImportGoods::refusedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    CMessageRecorder messages;
    SheetTest::COpenedView file(MakeFile());
    const QStringList before = SheetRows(file, 2);
    UiTest::SetNextFileAnswer(WriteCsv(bytes, QStringLiteral("zly.csv")));
    // No preview is expected. Should a file get through, this presses OK, so the mistake shows in
    // the count and in the rows instead of leaving the test waiting in a dialog.
    CModalHook hook([](CDialog* pDialog) { UiTest::PressOk(pDialog); });
    file.view->OnImportGoods();
    QCOMPARE(hook.Count(), 0);
    QCOMPARE(messages.Count(), 1);
    QVERIFY2(messages.LastText().contains(message), qPrintable(messages.LastText()));
    // The message must name the file as well as the reason.
    QVERIFY(messages.LastText().contains(QStringLiteral("zly.csv")));
    QCOMPARE(SheetRows(file, 2), before);
}

void CTestImportGoods::failedTransactionAddsNothing()
{
    // The third insert fails in the database: the first two must not stay.
    const QString strPath = MakeFile({1, 2, kMaxKey - 1});
    // The trigger is added before the view opens the file. In SQLite, RAISE(ABORT) undoes just the
    // failing statement, so Prvý and Druhý disappear only if the import rolls back its whole
    // transaction. With kMaxKey - 1 in the sheet, one key is free for four goods, so the
    // renumbering has to be undone too.
    TestDb::Exec(strPath, {QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Harok WHEN "
                                          "NEW.NazovTovaru='Tretí' BEGIN SELECT RAISE(ABORT, "
                                          "'refused'); END")});
    CMessageRecorder messages;
    SheetTest::COpenedView file(strPath);
    const QStringList before = SheetRows(file, 2);
    UiTest::SetNextFileAnswer(WriteCsv("Name;Price\nPrvý;1\nDruhý;2\nTretí;3\nŠtvrtý;4\n"));
    CModalHook hook([](CDialog* pDialog) { UiTest::PressOk(pDialog); });
    QVERIFY(file.view->OnCmdMsg(ID_IMPORT_GOODS, nullptr));
    QCOMPARE(hook.Count(), 1);
    QCOMPARE(messages.Count(), 1); // the error of the record store
    // Neither the rows nor the renumbered keys stay.
    QCOMPARE(SheetRows(file, 2), before);
    // The list must not show rows that the database gave up.
    QCOMPARE(file.view->m_listRows->GetItemCount(), 3);
}

void CTestImportGoods::onlyTheLatestStocktaking()
{
    CMessageRecorder messages;
    SheetTest::COpenedView file(MakeFile());
    CCmdUI state(ID_IMPORT_GOODS);
    QVERIFY(file.view->OnCmdMsg(ID_IMPORT_GOODS, &state));
    QVERIFY(state.m_bEnabled);

    // Index 0 is the older stocktaking. Setting the index from code does not emit
    // QComboBox::activated, so the handler is called by hand.
    file.view->m_comboStocktakings->setCurrentIndex(0);
    file.view->OnSelectStocktaking();
    // The return value says that the view knows the command, which holds for a disabled one too;
    // whether it may run is in m_bEnabled alone.
    QVERIFY(file.view->OnCmdMsg(ID_IMPORT_GOODS, &state));
    QVERIFY(!state.m_bEnabled);
    // The handler itself refuses too, before asking for a file.
    UiTest::SetNextFileAnswer(WriteCsv(kPriceList));
    file.view->OnImportGoods();
    QCOMPARE(messages.LastText(), QStringLiteral("Upravovať môžete iba poslednú inventúru."));
    // The queued answer is still there, which proves that the refusal came before the file dialog.
    QCOMPARE(CFileDialogs::PendingAnswers(), 1);
}

void CTestImportGoods::fullKeysAreRenumbered()
{
    // Three new keys do not fit above the largest: the sheet is renumbered first, in order.
    CMessageRecorder messages;
    // Above kMaxKey - 2 two keys are free and three are needed. The negative key and the gap
    // before 7 check that renumbering follows the old key order and starts from 1.
    SheetTest::COpenedView file(MakeFile({-5, 7, kMaxKey - 2}));
    UiTest::SetNextFileAnswer(WriteCsv("Name;Price\nPrvý;1\nDruhý;2\nTretí;3\n"));
    CModalHook hook([](CDialog* pDialog) { UiTest::PressOk(pDialog); });
    file.view->OnImportGoods();
    QCOMPARE(messages.Count(), 0);
    QStringList names;
    QList<int> keys;
    for (const QVariantList& row : file.Query(QStringLiteral(
             "select IdTovaru, NazovTovaru from Harok where IdSkladovka=2 order by IdTovaru"))) {
        keys << row[0].toInt();
        names << row[1].toString();
    }
    QCOMPARE(names, (QStringList{QStringLiteral("Mám1"), QStringLiteral("Mám2"),
                                 QStringLiteral("Mám3"), QStringLiteral("Prvý"),
                                 QStringLiteral("Druhý"), QStringLiteral("Tretí")}));
    // The three old rows become 1 to 3 and the goods follow as 4 to 6, so names and keys together
    // show that no row changed its place.
    QCOMPARE(keys, (QList<int>{1, 2, 3, 4, 5, 6}));
}

void CTestImportGoods::emptySheet()
{
    CMessageRecorder messages;
    SheetTest::COpenedView file(MakeFile({}));
    // The file starts with a UTF-8 byte order mark and is separated by tabs. If the mark stayed in
    // the first cell, the title Názov would not be recognised and the file would be refused.
    UiTest::SetNextFileAnswer(WriteCsv("\xEF\xBB\xBFN\xC3\xA1zov\tCena\nRum\t12,5\n"));
    CModalHook hook([](CDialog* pDialog) { UiTest::PressOk(pDialog); });
    file.view->OnImportGoods();
    const QStringList added = {Added(1, QStringLiteral("Rum"), QString(), QStringLiteral("12.5"))};
    QCOMPARE(SheetRows(file, 2), added);
    // With no rows before it, the first added goods gets key 1 and is marked at index 0.
    QCOMPARE(file.view->m_listRows->GetSelectionMark(), 0);
}

void CTestImportGoods::largestFile()
{
    // The largest file taken: every row added, in the order of the file.
    QByteArray bytes("Názov;Cena\n");
    // The remainder keeps the prices between 0,5 and 99,5, while the running number in the name
    // makes the order of the rows checkable.
    for (int i = 1; i <= TableMaxRows; ++i)
        bytes += "Tovar " + QByteArray::number(i) + ";" + QByteArray::number(i % 100) + ",5\n";
    CMessageRecorder messages;
    SheetTest::COpenedView file(MakeFile());
    UiTest::SetNextFileAnswer(WriteCsv(bytes));
    int nShown = 0;
    CModalHook hook([&](CDialog* pDialog) {
        nShown = qobject_cast<CDialogImportPreview*>(pDialog)->m_listAccepted->GetItemCount();
        UiTest::PressOk(pDialog);
    });
    file.view->OnImportGoods();
    QCOMPARE(messages.Count(), 0);
    QCOMPARE(nShown, TableMaxRows);
    QCOMPARE(file.Value(QStringLiteral("select count(*) from Harok where IdSkladovka=2")).toInt(),
             TableMaxRows + 3);
    // The largest old key is 5, so the last goods must have the key 5 + TableMaxRows. Finding the
    // last name there shows that keys were given in file order without gaps.
    QCOMPARE(file.Value(QStringLiteral("select NazovTovaru from Harok where IdSkladovka=2 and "
                                       "IdTovaru=%1")
                            .arg(5 + TableMaxRows))
                 .toString(),
             QStringLiteral("Tovar %1").arg(TableMaxRows));
    QCOMPARE(file.view->m_listRows->GetItemCount(), TableMaxRows + 3);
}

// A 10 MB name is shown and stored cut to what a row holds, and the preview says so.
void CTestImportGoods::longNameCutInPreview()
{
    CMessageRecorder messages;
    SheetTest::COpenedView file(MakeFile());
    UiTest::SetNextFileAnswer(
        WriteCsv("Názov;Cena\nRum;1\n" + QByteArray(10 * 1024 * 1024, 'x') + ";2\n"));
    QStringList accepted;
    QString strSummary;
    CModalHook hook([&](CDialog* pDialog) {
        auto* pPreview = qobject_cast<CDialogImportPreview*>(pDialog);
        QVERIFY(pPreview);
        accepted = ListLines(pPreview->m_listAccepted);
        strSummary = pPreview->Item<QLabel>(IDC_IMPORT_SUMMARY)->text();
        UiTest::Press(pDialog, IDC_OK);
    });
    file.view->OnImportGoods();
    QCOMPARE(hook.Count(), 1);
    QCOMPARE(messages.Count(), 0);
    const QString strCut(GoodsNameMaxChars, QLatin1Char('x'));
    QCOMPARE(accepted, (QStringList{QStringLiteral("2|Rum||1|ks"),
                                    QStringLiteral("3|") + strCut + QStringLiteral("||2|ks")}));
    // The message takes the length limit first and then the line that was cut, here 3.
    QVERIFY2(strSummary.contains(Msg::NamesCut.arg(GoodsNameMaxChars).arg(3)),
             qPrintable(strSummary));
    const QStringList rows = SheetRows(file, 2);
    QCOMPARE(rows.size(), 5);
    // Field 1 of a SheetRows text is the name. The database must hold the same cut name as the
    // preview showed, without a mark for the missing part.
    QCOMPARE(rows.last().section(QLatin1Char('|'), 1, 1), strCut);
}

// A FIFO chosen as the price list is refused at once with its name; nothing waits on it.
void CTestImportGoods::fifoRefusedUnopened()
{
    CMessageRecorder messages;
    SheetTest::COpenedView file(MakeFile());
    const QStringList before = SheetRows(file, 2);
    const QString strFifo = TestDb::TempDir() + QStringLiteral("/cennik.fifo");
    // mkfifo fails if the path exists, so one left by an interrupted run is removed first.
    QFile::remove(strFifo);
    QCOMPARE(mkfifo(QFile::encodeName(strFifo).constData(), 0600), 0);
    UiTest::SetNextFileAnswer(strFifo);
    // Should the opening wait, a writer that comes late ends the wait with a table, so the test
    // fails instead of hanging.
    QProcess writer;
    // Opening a FIFO for reading waits for a writer. The shell opens it only after its ten seconds
    // of sleep, so an import that refuses at once is done long before.
    writer.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"),
                  QStringLiteral("sleep 10; printf 'Názov;Cena\\nRum;1\\n' > '%1'").arg(strFifo)});
    // Reached only if the late table was read: the preview is then closed and the count of 1 fails
    // the test.
    CModalHook hook([](CDialog* pDialog) { UiTest::PressCancel(pDialog); });
    file.view->OnImportGoods();
    QCOMPARE(hook.Count(), 0);
    QCOMPARE(messages.Texts(),
             QStringList{Msg::TableNotAFile.arg(QDir::toNativeSeparators(strFifo))});
    QCOMPARE(SheetRows(file, 2), before);
    // The writer would otherwise sleep on and then wait for a reader that does not come. It is
    // waited for so that QProcess is not destroyed while the process runs.
    writer.kill();
    writer.waitForFinished();
    QFile::remove(strFifo);
}

// The class with Q_OBJECT is declared in this .cpp file, so the moc output has to be included
// after it.
SKLADOVKA_TEST_MAIN(CTestImportGoods)
#include "tst_importgoods.moc"
