// "Načítať príjem z faktúry" through the real window: three invoices and a credit note chosen at
// once, the user's pack size and match made in the preview's own controls, every receipt and
// purchase price the file then holds compared with figures worked out by hand (the sale price
// untouched), the supplier's code used by the next invoice, the same invoice refused the
// second time with the day it was read, a bad file refused with nothing changed, and Cancel.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "common/filedigest.h"
#include "common/programrun.h"
#include "common/sheettest.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "res/messages.h"
#include "res/resource.h"
#include "sheet/figures.h"
#include "sheet/sheetmodel.h"
#include "ui/cdialog.h"
#include "ui/dialogs/dialoginvoice.h"
#include "ui/filedialogs.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

using SheetTest::F;
using UiTest::CMessageRecorder;
using UiTest::CModalHook;

namespace {

// SKLADOVKA_INVOICE_DIR is a string literal supplied by the build, so the path is joined at
// compile time up to the slash. The name goes through fromLatin1 and may be relative:
// checkInvoiceChangesNothing_data passes "../invoices" to step out of the directory and back in.
QString Fixture(const char* pszName)
{
    return QStringLiteral(SKLADOVKA_INVOICE_DIR "/") + QString::fromLatin1(pszName);
}

// Stocktaking 1 (older) and the latest, 2: beer, Pilsner, Rajec (no EAN code) and Coca-Cola,
// with what is on hand at the start and their purchase prices.
QString MakeFile()
{
    const QString strPath = TestDb::Create(QStringLiteral("faktury.mdb"));
    // The statements run in order: LatestStocktakingSql comes before the rows that belong to
    // stocktaking 2, and the updates come last because they change rows already inserted. The unit
    // goes to all rows, a purchase price to goods 1, 2 and 4 of the latest sheet. Rajec (3) gets
    // none, so its average starts from the first invoice.
    TestDb::Exec(
        strPath,
        {SheetTest::LatestStocktakingSql(),
         TestDb::InsertSql(SheetTest::FigureRow(1, 1, QStringLiteral("Pilsner Urquell 0,5 l"),
                                                QStringLiteral("8594040001087"), {F(2.1)})),
         TestDb::InsertSql(SheetTest::FigureRow(2, 1, QStringLiteral("Zlatý Bažant 12° 0,5 l"),
                                                QStringLiteral("8586000160019"),
                                                {F(1.6), 0, F(40)})),
         TestDb::InsertSql(SheetTest::FigureRow(2, 2, QStringLiteral("Pilsner Urquell 0,5 l"),
                                                QStringLiteral("8594040001087"),
                                                {F(2.1), 0, F(10)})),
         TestDb::InsertSql(SheetTest::FigureRow(2, 3, QStringLiteral("Rajec jemne perlivý 0,75 l"),
                                                QString(), {F(1.2), 0, F(0)})),
         TestDb::InsertSql(SheetTest::FigureRow(2, 4, QStringLiteral("Coca-Cola 0,33 l"),
                                                QStringLiteral("5449000000996"),
                                                {F(1.5), 0, F(20)})),
         QStringLiteral("UPDATE Harok SET jednotka='ks'"),
         QStringLiteral("UPDATE Harok SET nakupnaCena=1.0 WHERE IdSkladovka=2 AND IdTovaru=1"),
         QStringLiteral("UPDATE Harok SET nakupnaCena=1.5 WHERE IdSkladovka=2 AND IdTovaru=2"),
         QStringLiteral("UPDATE Harok SET nakupnaCena=0.5 WHERE IdSkladovka=2 AND IdTovaru=4")});
    return strPath;
}

// One row as the file holds it after an import. The sale price is read along with the two figures
// an invoice may change, so that each comparison also shows that the import left it as it was.
struct CFigures
{
    double prijem;
    double nakupna; // EMPTY_FIGURE: none
    double cena;
};

std::vector<CFigures> LatestFigures(CDaoDatabase& db)
{
    std::vector<CFigures> figures;
    for (const auto& row :
         TestDb::Query(db, QStringLiteral("select PrijemKs, nakupnaCena, CenaJ from "
                                          "Harok where IdSkladovka=2 order by IdTovaru")))
        figures.push_back({row.at(0).toDouble(), row.at(1).toDouble(), row.at(2).toDouble()});
    return figures;
}

// The sizes are compared first, since a missing or extra row would make the index run past the end
// of expected. The tolerance of 1e-4 leaves room for rounding of averages such as 23.2 / 44 =
// 0.52727. A failure names the row counted from 1, which is its key in MakeFile's sheet.
void CompareFigures(const std::vector<CFigures>& got, const std::vector<CFigures>& expected)
{
    QCOMPARE(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        QVERIFY2(qAbs(got[i].prijem - expected[i].prijem) < 1e-4,
                 qPrintable(QStringLiteral("row %1: receipt %2").arg(i + 1).arg(got[i].prijem)));
        QVERIFY2(qAbs(got[i].nakupna - expected[i].nakupna) < 1e-4,
                 qPrintable(QStringLiteral("row %1: purchase %2").arg(i + 1).arg(got[i].nakupna)));
        QVERIFY2(qAbs(got[i].cena - expected[i].cena) < 1e-4,
                 qPrintable(QStringLiteral("row %1: sale price %2").arg(i + 1).arg(got[i].cena)));
    }
}

// Turns the line number written on the invoice into a position in Receipt().Lines(), which the
// test uses as the row to mark in the preview's list. The two need not agree, because line numbers
// start at 1 and positions at 0. An absent number gives -1.
int LineIndex(CDialogInvoicePreview* pPreview, int nLine)
{
    for (size_t i = 0; i < pPreview->Receipt().Lines().size(); ++i)
        if (pPreview->Receipt().Lines()[i].nLine == nLine)
            return int(i);
    return -1;
}

} // namespace

// Each test makes its own database with MakeFile, queues the answer of the file dialog, installs a
// hook for the preview and only then starts the import. That order matters: the command runs its
// dialogs before it returns, so an answer or hook set afterwards would come too late.
class TestInvoiceImport : public QObject
{
    Q_OBJECT

private slots:
    void threeInvoicesAndACreditNote();
    void sameInvoiceTwiceRefused();
    void badFileRefusedNothingAdded();
    void cancelStoresNothing();
    void closedStocktakingRefused();
    void checkInvoiceChangesNothing_data();
    void checkInvoiceChangesNothing();
};

// The four files are imported by one command, and later ones depend on earlier ones: the pack size
// and the match given for the first invoice must already be stored when the second is previewed,
// and the averages build on each other.
void TestInvoiceImport::threeInvoicesAndACreditNote()
{
    CMessageRecorder messages;
    const QString strPath = MakeFile();
    UiTest::CAppWindow window({strPath});
    // One answer stands for a selection of several files, with the paths separated by line feeds.
    // The order is the order of import, which decides the figures checked below.
    UiTest::SetNextFileAnswer(QStringList{Fixture("pivovar-1.xml"), Fixture("pivovar-2.xml"),
                                          Fixture("destilerka.isdoc"), Fixture("dobropis.xml")}
                                  .join(QLatin1Char('\n')));
    // Both lists outlive the hook. numbers grows by one entry for each preview, so its size tells
    // the hook which of the four files it is looking at; firstLines keeps the first preview's rows
    // for checks after the import.
    QStringList numbers, firstLines;
    CModalHook modal([&](CDialog* pDlg) {
        QCOMPARE(pDlg->TemplateId(), IDD_INVOICE_PREVIEW);
        auto* pPreview = qobject_cast<CDialogInvoicePreview*>(pDlg);
        QVERIFY(pPreview);
        const QString strLines = UiTest::ListLines(pPreview->m_listLines).join(QLatin1Char('\n'));
        // ListLines gives one text per row with the cells joined by '|'. The first section takes
        // the top row, the second its cell at index 1.
        numbers << strLines.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char('|'), 1, 1);
        if (numbers.size() == 1) {
            firstLines = UiTest::ListLines(pPreview->m_listLines);
            // 20 bottles in a case, typed for line 1.
            pPreview->m_listLines->SetSelectionMark(LineIndex(pPreview, 1));
            // The pack field applies to the marked row, so the mark is set first. setText does not
            // emit editingFinished, which Qt sends when the user presses Enter or leaves the
            // field; without emitting it here the preview would not take the 20.
            pPreview->m_editPack->setText(QStringLiteral("20"));
            emit pPreview->m_editPack->editingFinished();
            // Rajec, only suggested by its name, given to its row.
            pPreview->m_listLines->SetSelectionMark(LineIndex(pPreview, 3));
            const int nRajec =
                pPreview->m_comboGoods->findText(QStringLiteral("Rajec jemne perlivý 0,75 l"));
            // findText gives -1 for a missing text. Index 0 is ruled out too, since the goods are
            // expected behind the first entry of the list.
            QVERIFY(nRajec > 0);
            pPreview->m_comboGoods->setCurrentIndex(nRajec);
            // setCurrentIndex does not emit activated, a signal Qt keeps for a choice made by the
            // user. It is emitted by hand so that the preview's own handler gives Rajec to the
            // marked line.
            emit pPreview->m_comboGoods->activated(nRajec);
            QVERIFY(pPreview->Receipt().AllMatched());
        } else if (numbers.size() == 3) {
            // None of the ISDOC's goods is in the sheet: nothing to add until the user decides.
            QVERIFY(!pDlg->GetDlgItem(IDC_OK)->isEnabled());
            pPreview->m_listLines->SetSelectionMark(0);
            pPreview->m_comboGoods->setCurrentIndex(1);
            emit pPreview->m_comboGoods->activated(1); // Becherovka added as goods
            for (int nLine : {2, 3})
                pPreview->Choose(nLine,
                                 {CInvoiceReceipt::CChoice::Kind::LeaveOut, 0, EMPTY_FIGURE});
            QVERIFY(pDlg->GetDlgItem(IDC_OK)->isEnabled());
        } else {
            // The code and the pack size are remembered; the credit note matches by EAN.
            QVERIFY2(pPreview->Receipt().AllMatched(),
                     qPrintable(UiTest::ListLines(pPreview->m_listLines).join(QLatin1Char('\n'))));
        }
        // Pressed last, because OK ends this preview; the import then goes on to the next file and
        // the hook runs again.
        UiTest::Press(pDlg, IDC_OK);
    });
    window.Command(ID_IMPORT_INVOICE);
    // One preview for each file and no message: a refused file would show up here as a missing
    // preview and an extra message.
    QCOMPARE(modal.Count(), 4);
    QCOMPARE(messages.Count(), 0);
    // The first preview as it opened: case without its size, a suggestion, a service and an
    // allowance.
    QCOMPARE(firstLines.size(), 6);
    // The rows were copied before the hook changed anything, so these are the statuses the preview
    // opened with. Indexes count from 0: [0] is the case of beer, [2] is Rajec and [4] the
    // service.
    QVERIFY(firstLines[0].contains(Msg::InvoiceStatusNeedsPack));
    QVERIFY(firstLines[2].contains(Msg::InvoiceStatusSuggested));
    QVERIFY(firstLines[4].contains(Msg::InvoiceService));

    // By hand: beer 40 + 40 at 0,60 -> 0,80, then 20 at 1,30 beside 80 -> 0,90; Pilsner 30 at
    // 1,40 beside 10 at 1,50 -> 1,425, then 5 back; Rajec 12 at 0,50, then 24 at 0,55 -> 0,5333;
    // Coca-Cola 24 at 0,55 beside 20 at 0,50 -> 0,5273; Becherovka added with 6 at 9,00 and no
    // sale price.
    CompareFigures(LatestFigures(window.Doc()->m_database), {{60, 0.9, 1.6},
                                                             {25, 1.425, 2.1},
                                                             {36, (6 + 13.2) / 36, 1.2},
                                                             {24, 23.2 / 44, 1.5},
                                                             {6, 9, 0}});
    // The older stocktaking is left alone.
    const auto older = TestDb::Query(
        window.Doc()->m_database, QStringLiteral("select PrijemKs from Harok where IdSkladovka=1"));
    // The Pilsner of stocktaking 1 has the same EAN code as the one in stocktaking 2, so an import
    // that matched goods without regard to the stocktaking would have changed it.
    QCOMPARE(older[0].at(0).toDouble(), 0.0);
    // Each invoice kept, once; the codes the user gave; the method of the file.
    const auto invoices =
        TestDb::Query(window.Doc()->m_database,
                      QStringLiteral("select Cislo, Dodavatel, Datum, Dobropis, length(sha256) "
                                     "from Faktura order by Id"));
    QCOMPARE(invoices.size(), 4);
    // Ordered by Id, the invoices stand in the order they were stored, which is the order of the
    // chosen files. The digest is checked by its length only: 256 bits written as hexadecimal
    // digits make 64 characters. The 0 before it says that this is no credit note.
    QCOMPARE(invoices[0],
             (QVariantList{QStringLiteral("FA-2027-0001"), QStringLiteral("SK2020000001"),
                           QStringLiteral("2027-01-04"), 0, 64}));
    QCOMPARE(invoices[3].at(3).toInt(), 1);
    const auto codes = TestDb::Query(
        window.Doc()->m_database,
        QStringLiteral("select Kod, ean, NazovTovaru, balenie from DodavatelKod order by Kod"));
    // Three codes for the three lines decided by hand: pack size, Rajec and Becherovka. The lines
    // left out and those matched by EAN add none. Sorting by Kod fixes the positions used below.
    QCOMPARE(codes.size(), 3);
    QCOMPARE(codes[0].mid(0, 3),
             (QVariantList{QStringLiteral("BCH-050"), QStringLiteral("8594007001020"),
                           QStringLiteral("Becherovka 0,5 l")}));
    QCOMPARE(codes[1].mid(0, 3), (QVariantList{QStringLiteral("RAJ075"), QString(),
                                               QStringLiteral("Rajec jemne perlivý 0,75 l")}));
    QCOMPARE(codes[2].at(0).toString(), QStringLiteral("ZB12-P20"));
    QCOMPARE(codes[2].at(3).toFloat(), 20.0f);
    // value(0) gives an empty default where a row or column is missing, so an unset method fails
    // the comparison instead of reading past the end. "priemer" is the average that the figures
    // above were worked out with: (40 * 1.00 + 40 * 0.60) / 80 = 0.80 for the beer.
    QCOMPARE(TestDb::Query(
                 window.Doc()->m_database,
                 QStringLiteral("select Hodnota from Nastavenie where Kluc='nakupnaCenaMetoda'"))
                 .value(0)
                 .value(0)
                 .toString(),
             QStringLiteral("priemer"));
    // The window shows what the file holds.
    CSkladovkaView* pView = window.View();
    // Reads the view's sheet in memory, where the queries above read the file. Four goods were
    // there at the start, so the added one is the fifth, at index 4.
    QCOMPARE(pView->m_pSheet->RowCount(), 5);
    QCOMPARE(pView->m_pSheet->Row(4).strNazov, QStringLiteral("Becherovka 0,5 l"));
    QCOMPARE(pView->m_pSheet->Row(4).strEan, QStringLiteral("8594007001020"));
    QCOMPARE(double(pView->m_pSheet->Row(0).prijemKs), 60.0);
}

void TestInvoiceImport::sameInvoiceTwiceRefused()
{
    CMessageRecorder messages;
    UiTest::CAppWindow window({MakeFile()});
    UiTest::SetNextFileAnswer(Fixture("pivovar-1.xml"));
    CModalHook modal([&](CDialog* pDlg) {
        auto* pPreview = qobject_cast<CDialogInvoicePreview*>(pDlg);
        pPreview->Choose(1, {CInvoiceReceipt::CChoice::Kind::LeaveOut, 0, EMPTY_FIGURE});
        UiTest::Press(pDlg, IDC_OK);
    });
    window.Command(ID_IMPORT_INVOICE);
    QCOMPARE(modal.Count(), 1);
    const std::vector<CFigures> after = LatestFigures(window.Doc()->m_database);
    // The same file again, and the same invoice in another file: refused, nothing added.
    for (const QString& strAgain : {Fixture("pivovar-1.xml"), [] {
                                        // This lambda runs once, while the list of the loop is
                                        // being built and before its first pass. Both QFile
                                        // objects close when it returns, so the copy is completely
                                        // written before the import opens it.
                                        QFile source(Fixture("pivovar-1.xml"));
                                        source.open(QIODevice::ReadOnly);
                                        const QString strCopy =
                                            TestDb::TempDir() + QStringLiteral("/kopia.xml");
                                        QFile copy(strCopy);
                                        copy.open(QIODevice::WriteOnly | QIODevice::Truncate);
                                        // Moving the due date by one day changes the bytes of the
                                        // file, and so its digest, but not the invoice number. The
                                        // copy can therefore be recognised only by what the
                                        // invoice says, while the first pass repeats the identical
                                        // file.
                                        copy.write(source.readAll().replace(
                                            "<cbc:DueDate>2027-01-18", "<cbc:DueDate>2027-01-19"));
                                        return strCopy;
                                    }()}) {
        messages.Clear();
        UiTest::SetNextFileAnswer(strAgain);
        window.Command(ID_IMPORT_INVOICE);
        QCOMPARE(modal.Count(), 1);
        QCOMPARE(messages.Count(), 1);
        // The message must name the invoice, say that it was already read and give the day. That
        // day is today, since the first import ran just above, written in the short format of the
        // current locale as the program writes it.
        QVERIFY2(messages.Texts()[0].contains(QStringLiteral("FA-2027-0001")) &&
                     messages.Texts()[0].contains(QStringLiteral("už bola načítaná")) &&
                     messages.Texts()[0].contains(
                         QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)),
                 qPrintable(messages.Texts()[0]));
    }
    const std::vector<CFigures> again = LatestFigures(window.Doc()->m_database);
    for (size_t i = 0; i < after.size(); ++i)
        QCOMPARE(again[i].prijem, after[i].prijem);
}

// Two files that fail for different reasons are chosen together: one is refused for its content,
// the other does not exist. Two messages in the order of the files show that the first refusal
// does not stop the second file from being tried.
void TestInvoiceImport::badFileRefusedNothingAdded()
{
    CMessageRecorder messages;
    const QString strPath = MakeFile();
    UiTest::CAppWindow window({strPath});
    const QString strBad = TestDb::TempDir() + QStringLiteral("/zla-faktura.xml");
    {
        QFile file(strBad);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Well-formed XML in the invoice's namespace, but with a document type that declares an
        // external entity and uses it as the invoice number. The message has to mention the DTD,
        // so the refusal must come from that declaration and not from missing invoice fields. The
        // block around it closes the file before the import reads it.
        file.write(
            "<?xml version=\"1.0\"?><!DOCTYPE Invoice [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
            "<Invoice "
            "xmlns=\"" SKLADOVKA_UBL_XSD "Invoice-2\"><ID>&x;</ID></"
            "Invoice>");
    }
    const std::vector<CFigures> before = LatestFigures(window.Doc()->m_database);
    UiTest::SetNextFileAnswer(strBad + QLatin1Char('\n') + TestDb::TempDir() +
                              QStringLiteral("/niet.xml"));
    CModalHook modal([](CDialog*) { QFAIL("no preview of a refused file"); });
    window.Command(ID_IMPORT_INVOICE);
    QCOMPARE(modal.Count(), 0);
    QCOMPARE(messages.Count(), 2);
    QVERIFY(messages.Texts()[0].contains(QStringLiteral("zla-faktura.xml")));
    QVERIFY(messages.Texts()[0].contains(QStringLiteral("DTD")));
    QVERIFY(messages.Texts()[1].contains(QStringLiteral("niet.xml")));
    const std::vector<CFigures> after = LatestFigures(window.Doc()->m_database);
    for (size_t i = 0; i < after.size(); ++i)
        QCOMPARE(after[i].prijem, before[i].prijem);
    QCOMPARE(TestDb::Query(window.Doc()->m_database,
                           QStringLiteral("select count(*) from Faktura"))[0][0]
                 .toInt(),
             0);
}

// Two files are chosen and the first preview is cancelled, so one preview in all shows that the
// second file was not offered. The credit note would have put -5 on Pilsner, at index 1, so a
// receipt of 0 there shows that nothing of it was stored.
void TestInvoiceImport::cancelStoresNothing()
{
    CMessageRecorder messages;
    UiTest::CAppWindow window({MakeFile()});
    UiTest::SetNextFileAnswer(Fixture("dobropis.xml") + QLatin1Char('\n') +
                              Fixture("pivovar-2.xml"));
    CModalHook modal([](CDialog* pDlg) { UiTest::Press(pDlg, IDC_CANCEL); });
    window.Command(ID_IMPORT_INVOICE);
    // Cancel ends the files chosen with it.
    QCOMPARE(modal.Count(), 1);
    QCOMPARE(TestDb::Query(window.Doc()->m_database,
                           QStringLiteral("select count(*) from Faktura"))[0][0]
                 .toInt(),
             0);
    QCOMPARE(LatestFigures(window.Doc()->m_database)[1].prijem, 0.0);
}

void TestInvoiceImport::closedStocktakingRefused()
{
    CMessageRecorder messages;
    const QString strPath = MakeFile();
    TestDb::Exec(strPath, {QStringLiteral(
                              "UPDATE Skladovka SET uzavreta='2027-01-10 12:00:00' WHERE Id=2")});
    UiTest::CAppWindow window({strPath});
    UiTest::ClearFileAnswers();
    UiTest::SetNextFileAnswer(Fixture("dobropis.xml"));
    CModalHook modal([](CDialog*) { QFAIL("no preview for a closed stocktaking"); });
    // The handler is called directly, so its own check of the closed stocktaking is what is
    // tested, whatever the state of the menu command.
    window.View()->OnImportInvoice();
    QCOMPARE(messages.Texts(), QStringList{Msg::StocktakingClosedStore});
    // The queued answer is still waiting, which proves that the refusal came before the file
    // dialog. The queue is shared by the whole program, so it is emptied before and after; a
    // leftover answer would be taken by the next test that opens a file.
    QCOMPARE(CFileDialogs::PendingAnswers(), 1); // no file was asked for
    UiTest::ClearFileAnswers();
}

// The exit codes expected of the program: 0 when all lines found their goods, 3 when some wait for
// a decision, 1 when the file is refused. The last row gives the path of the invoice directory in
// place of a file.
void TestInvoiceImport::checkInvoiceChangesNothing_data()
{
    QTest::addColumn<QString>("strInvoice");
    QTest::addColumn<int>("nExit");
    QTest::addColumn<QString>("strOut"); // a text of its table, or of its message
    QTest::newRow("every line matched") << Fixture("dobropis.xml") << 0 << QStringLiteral("-5 ks");
    QTest::newRow("some waiting") << Fixture("pivovar-1.xml") << 3 << QStringLiteral("neznámy");
    QTest::newRow("refused") << Fixture("../invoices") << 1 << QStringLiteral("invoices");
}

// Runs the real program as a child process without a display and compares the digest of the
// database before and after, so even a change that leaves the figures alone would be noticed.
void TestInvoiceImport::checkInvoiceChangesNothing()
{
    QFETCH(QString, strInvoice);
    QFETCH(int, nExit);
    QFETCH(QString, strOut);
    const QString strPath = MakeFile();
    const QByteArray before = TestDb::Digest(strPath);
    QProcessEnvironment env = TestRun::WithoutDisplay();
    env.insert(QStringLiteral("LANG"), QStringLiteral("sk_SK.UTF-8"));
    const TestRun::CRun run =
        TestRun::Run(QStringLiteral(SKLADOVKA_PROGRAM),
                     {QStringLiteral("--check-invoice"), strInvoice, strPath}, env);
    QCOMPARE(run.nExit, nExit);
    // A refusal is reported on the error stream, a check that ran prints its table on standard
    // output. Both texts are printed on failure, because the wrong one may be the one that was
    // filled.
    QVERIFY2((nExit == 1 ? run.strErr : run.strOut).contains(strOut),
             qPrintable(run.strOut + run.strErr));
    if (nExit != 1) {
        // The heading, then a line for each of the invoice's lines.
        const QStringList lines = run.strOut.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(lines[0].startsWith(QStringLiteral("Riadok")));
        // Heading included, the credit note's single line gives 2 and the six lines of
        // pivovar-1.xml give 7, the same six that the first preview shows in the window.
        QCOMPARE(lines.size(), nExit == 0 ? 2 : 7);
    }
    QCOMPARE(TestDb::Digest(strPath), before);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated
// meta-object code has to be included here, after the class.
SKLADOVKA_TEST_MAIN(TestInvoiceImport)
#include "import/invoicefile.h"
#include "tst_invoiceimport.moc"
