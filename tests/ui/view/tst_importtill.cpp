// "Načítať predaj z pokladne": a till's CSV export matched to the rows of the sheet (a table of
// cases on the table reader's own parsing), and through the real window: the preview, what OK
// and Cancel leave in a real database, and the refusal on an older stocktaking.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTest>

#include "common/sheettest.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "res/messages.h"
#include "import/tablefile.h"
#include "import/tillsales.h"
#include "res/resource.h"
#include "sheet/figures.h"
#include "ui/cdialog.h"
#include "ui/dialogs/dialogimport.h"
#include "ui/filedialogs.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

using SheetTest::F;
using UiTest::CMessageRecorder;
using UiTest::CModalHook;
using UiTest::ListLines;

namespace {

// Sets just the id, the name and the EAN, which is what the expected lines in take_data depend on.
CSheetRow Goods(int nId, const QString& strName, const QString& strEan)
{
    CSheetRow row;
    row.nId = nId;
    row.strNazov = strName;
    row.strEan = strEan;
    return row;
}

// The name is fixed, so a second call in the same test replaces the first export; an import must
// have finished before the next file is written.
QString WriteCsv(const QByteArray& bytes)
{
    const QString strPath = TestDb::TempDir() + QStringLiteral("/pokladna.csv");
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(strPath));
    return strPath;
}

// Stocktaking 1 (older) and the latest, 2, each with Pivo (EAN) and Rum; the latest's till
// figures not filled in.
QString MakeFile()
{
    const QString strPath = TestDb::Create(QStringLiteral("pokladna.mdb"));
    // After the price and the 0 the figures are pairs of quantity and value that agree with each
    // other. For Pivo, 10 + 20 - 5 = 25 and 25 * 1.6 = 40; for Rum, 4 + 0 - 1 = 3 and 3 * 3 = 9.
    // Rum has no EAN, so a till line can reach it by name only.
    TestDb::Exec(strPath,
                 {SheetTest::LatestStocktakingSql(),
                  TestDb::InsertSql(SheetTest::FigureRow(1, 1, QStringLiteral("Pivo"),
                                                         QStringLiteral("8586000160019"), {F(1)})),
                  TestDb::InsertSql(SheetTest::FigureRow(
                      2, 1, QStringLiteral("Pivo"), QStringLiteral("8586000160019"),
                      {F(1.6), 0, F(10), F(16), F(20), F(32), F(5), F(8), F(25), F(40)})),
                  TestDb::InsertSql(SheetTest::FigureRow(
                      2, 2, QStringLiteral("Rum"), QString(),
                      {F(3), 0, F(4), F(12), F(0), F(0), F(1), F(3), F(3), F(9)}))});
    return strPath;
}

} // namespace

// take runs the matching alone, from bytes through CTableFile to CTillSales, with no window or
// database. The other tests send a file through the application window and then look at the
// preview, the messages and the stored till figures.
class TestImportTill : public QObject
{
    Q_OBJECT

private slots:
    void take_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("expected"); // "S id quantity" and "R line reason"
        QTest::newRow("by EAN and by name, names folded")
            << QByteArray("EAN;Názov;Množstvo\n8586000160019;;12\n;RUM;2,5\n;Kofola;3\n")
            << QStringList{"S 1 12", "S 2 2.5", "R 4 Tovar „Kofola“ v inventúre nie je."};
        // Rum is 1 + 2 - 1 = 2. It comes before Pivo because the sales keep the order in which
        // goods first appear in the file, not the order of the sheet.
        QTest::newRow("lines of one goods add up, a return subtracts")
            << QByteArray("Item,Qty\nRum,1\nPivo,4\nRum,2\nrum,-1\n")
            << QStringList{"S 2 2", "S 1 4"};
        // Each line fails for its own reason and the others are still examined. Gin is the name of
        // rows 3 and 4, and the import must not choose between them.
        QTest::newRow("EAN not in the sheet, shared name, bad quantity, nothing named")
            << QByteArray("Tovar;Kód EAN;Predané\nX;1234567890128;1\nGin;;1\nPivo;;dva\n;;4\n")
            << QStringList{"R 2 Tovar s kódom EAN 1234567890128 v inventúre nie je.",
                           "R 3 Názov „Gin“ má v inventúre viac riadkov; zadajte kód EAN.",
                           "R 4 Množstvo „dva“ nie je číslo.",
                           "R 5 Chýba názov aj kód EAN tovaru."};
        // The code belongs to Pivo, row 1, and the name to Rum, row 2; the 7 goes to row 1.
        QTest::newRow("an EAN wins over the name beside it")
            << QByteArray("Názov\tEAN\tPočet\nRum\t8586000160019\t7\n") << QStringList{"S 1 7"};
        // Two sales of the largest figure would sum to infinity: the line that would is left out.
        QTest::newRow("a sum past the largest figure")
            << QByteArray("Názov;Množstvo\nRum;3,4e38\nRum;3,4e38\nRum;1\nRum;-3,4e38\n")
            << QStringList{QStringLiteral("S 2 0"),
                           QStringLiteral("R 3 ") + Msg::TillSumTooLarge.arg("Rum")};
        // A name is compared as long as a row holds one; a long code is shown cut.
        QTest::newRow("names cut to what a row holds")
            << QByteArray(QByteArray("Názov;EAN;Množstvo\n") + QByteArray(300, 'A') + ";;2\n;" +
                          QByteArray(1000, '9') + ";1\n")
            << QStringList{"S 5 2",
                           "R 3 " + Msg::TillEanNotInSheet.arg(QString(255, QLatin1Char('9')) +
                                                               QChar(0x2026)),
                           "C 2"};
        // Without quantities no line can be counted, so the whole file is refused instead of each
        // line.
        QTest::newRow("no quantity column: the file is refused")
            << QByteArray("Názov;Cena\nPivo;2\n") << QStringList{"E"};
    }

    void take()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, expected);
        // The ids are what the expected "S" lines refer to. The two rows named Gin make a name
        // ambiguous, and row 5 has a name of exactly 255 characters.
        const std::vector<CSheetRow> rows = {Goods(1, "Pivo", "8586000160019"), Goods(2, "Rum", ""),
                                             Goods(3, "Gin", ""), Goods(4, "Gin", ""),
                                             Goods(5, QString(255, QLatin1Char('A')), "")};
        CTableFile table;
        // Reading must succeed in every case, even the one expecting "E": that file is a proper
        // table, and it is Take that refuses it.
        QVERIFY2(table.ReadBytes(csv, QStringLiteral("pokladna.csv")),
                 qPrintable(table.ErrorText()));
        CTillSales sales;
        QStringList lines;
        // The loops below run after a refusal as well, so an expected list of just "E" also proves
        // that no sale or refused line was left behind.
        if (!sales.Take(table, QStringLiteral("pokladna.csv"), rows)) {
            QVERIFY(sales.ErrorText().contains(QStringLiteral("pokladna.csv")));
            lines << QStringLiteral("E");
        }
        for (const CTillSales::CSale& sale : sales.Sales())
            lines << QStringLiteral("S %1 %2").arg(sale.nRowId).arg(double(sale.quantity));
        for (const CTillSales::CRefused& line : sales.Refused())
            lines << QStringLiteral("R %1 %2").arg(line.nLine).arg(line.strReason);
        for (int nLine : sales.CutLines())
            lines << QStringLiteral("C %1").arg(nLine);
        // Sales come first, then refused lines, then cut ones, each in the order CTillSales gives
        // them; the expected lists must be written the same way.
        QCOMPARE(lines, expected);
    }

    // OK stores the till's figures in the latest stocktaking only; Cancel stores nothing.
    void storesOnOk_data()
    {
        QTest::addColumn<bool>("bOk");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    void storesOnOk()
    {
        QFETCH(bool, bOk);
        CMessageRecorder messages;
        UiTest::CAppWindow window({MakeFile()});
        // One line can be stored and one cannot, so the OK case also shows that a refused line
        // does not hold up the others.
        UiTest::SetNextFileAnswer(WriteCsv("EAN;Názov;Množstvo\n8586000160019;Pivo;23\n;Rum;x\n"));
        // Checks inside the hook leave only the lambda when they fail, so this flag, set after
        // them, is tested again outside.
        bool bShown = false;
        CModalHook modal([&](CDialog* pDlg) {
            QCOMPARE(pDlg->TemplateId(), IDD_IMPORT_PREVIEW);
            auto* pPreview = qobject_cast<CDialogImportPreview*>(pDlg);
            QVERIFY(pPreview);
            QVERIFY(pPreview->m_strSummary.contains(QStringLiteral("tovaroch: 1")));
            bShown = true;
            UiTest::Press(pDlg, bOk ? IDC_OK : IDC_CANCEL);
        });
        window.Command(ID_IMPORT_TILL);
        QVERIFY(bShown);
        QCOMPARE(messages.Count(), 0);
        const auto tills = TestDb::Query(window.Doc()->m_database,
                                         QStringLiteral("select IdSkladovka, NazovTovaru, pokladna "
                                                        "from Harok order by Id"));
        QCOMPARE(tills.size(), 3);
        QCOMPARE(tills[0].at(2).toFloat(), EMPTY_FIGURE); // the older stocktaking
        // Cancel must leave the figure not filled in, which is different from 0.
        QCOMPARE(tills[1].at(2).toFloat(), bOk ? 23.0f : EMPTY_FIGURE);
        QCOMPARE(tills[2].at(2).toFloat(), EMPTY_FIGURE); // its line was refused
    }

    // A till's line that names its portion is given to goods once the user confirms it in the
    // preview; the file remembers it, and the next import counts the line without asking.
    // Unconfirmed, the line counts nothing and nothing is remembered.
    void namesConfirmedOnceAndRemembered_data()
    {
        QTest::addColumn<bool>("bConfirm");
        QTest::newRow("confirmed") << true;
        QTest::newRow("not confirmed") << false;
    }

    void namesConfirmedOnceAndRemembered()
    {
        QFETCH(bool, bConfirm);
        CMessageRecorder messages;
        const QString strPath = MakeFile();
        // Only the latest stocktaking has a Rum, so one row changes. The unit l is needed to turn
        // the till's 4 cl into a share of the goods: 0.04 l.
        TestDb::Exec(strPath, {QStringLiteral("UPDATE Harok SET NazovTovaru='Rum Božkov 1 l', "
                                              "jednotka='l' WHERE NazovTovaru='Rum'")});
        UiTest::CAppWindow window({strPath});
        const QByteArray csv("Názov;EAN;Počet\nRum Božkov 4 cl;;10\n;8586000160019;3\n"
                             "rum božkov 4 CL;;5\n");
        // Reads the database anew at each call. A figure not filled in becomes "-", so it cannot
        // be mistaken for a sale of 0.
        const auto tills = [&window] {
            QStringList got;
            for (const auto& row : TestDb::Query(
                     window.Doc()->m_database,
                     QStringLiteral("select NazovTovaru, pokladna from Harok where IdSkladovka=2 "
                                    "order by Id")))
                got << row.at(0).toString() + QLatin1Char(' ') +
                           (IsEmptyFigure(row.at(1).toFloat()) ? QStringLiteral("-")
                                                               : FormatFigure(row.at(1).toFloat()));
            return got;
        };

        UiTest::SetNextFileAnswer(WriteCsv(csv));
        QStringList accepted, proposed;
        bool bConfirmShown = false;
        CModalHook first([&](CDialog* pDlg) {
            auto* pPreview = qobject_cast<CDialogImportPreview*>(pDlg);
            QVERIFY(pPreview);
            accepted = ListLines(pPreview->m_listAccepted);
            proposed = ListLines(pPreview->m_listProposed);
            QCOMPARE(pDlg->Item<QLabel>(IDC_IMPORT_PROPOSED_LABEL)->text(),
                     Msg::TillProposalsLabel.arg(1));
            auto* pConfirm = pDlg->Item<QCheckBox>(IDC_IMPORT_CONFIRM);
            QVERIFY(pConfirm);
            bConfirmShown = pConfirm->isVisible();
            QVERIFY(!pConfirm->isChecked()); // the user says so, nothing is taken unasked
            if (bConfirm) {
                // By the keyboard, as the rest of the preview.
                pConfirm->setFocus();
                // Space toggles the focused check box as a user would do it, so the test also
                // covers access by keyboard.
                QTest::keyClick(pConfirm, Qt::Key_Space);
                QVERIFY(pConfirm->isChecked());
            }
            // OK is pressed in both cases. Without the confirmation it must still store Pivo and
            // leave out only the proposed line.
            UiTest::Press(pDlg, IDC_OK);
        });
        window.Command(ID_IMPORT_TILL);
        QCOMPARE(first.Count(), 1);
        QCOMPARE(messages.Count(), 0);
        QVERIFY(bConfirmShown);
        QCOMPARE(accepted, QStringList{QStringLiteral("3|Pivo|8586000160019|3|")});
        // One row stands for both spellings, with the line and the spelling of the first. It gives
        // the goods proposed, the portion in the unit of the goods and the 15 portions.
        QCOMPARE(proposed, QStringList{QStringLiteral("2|Rum Božkov 4 cl|Rum Božkov 1 l|0,04 l|15")});
        // Confirmed, 15 portions of 0.04 l make 0,60 l.
        QCOMPARE(tills(), (QStringList{QStringLiteral("Pivo 3"),
                                       bConfirm ? QStringLiteral("Rum Božkov 1 l 0,60")
                                                : QStringLiteral("Rum Božkov 1 l -")}));
        const auto remembered = TestDb::Query(
            window.Doc()->m_database,
            QStringLiteral("select Polozka, ean, NazovTovaru, porcia from PokladnaTovar"));
        QCOMPARE(remembered.size(), bConfirm ? 1 : 0);
        if (bConfirm) {
            // The portion is left out of this comparison and checked below as a float, since it is
            // stored in single precision and would not equal the double 0.04.
            QCOMPARE(remembered[0].mid(0, 3),
                     (QVariantList{QStringLiteral("Rum Božkov 4 cl"), QString(),
                                   QStringLiteral("Rum Božkov 1 l")}));
            QCOMPARE(remembered[0].at(3).toFloat(), 0.04f);
        }

        // The next import: a remembered name is counted at once, with nothing to confirm.
        UiTest::SetNextFileAnswer(WriteCsv("Názov;Počet\nRum Božkov 4 cl;20\n"));
        bool bProposedShown = true;
        CModalHook second([&](CDialog* pDlg) {
            auto* pPreview = qobject_cast<CDialogImportPreview*>(pDlg);
            QVERIFY(pPreview);
            accepted = ListLines(pPreview->m_listAccepted);
            bProposedShown = pPreview->m_listProposed->isVisible();
            // Cancelled, because only the preview matters here: the figures of the first import
            // stay as they are.
            UiTest::Press(pDlg, IDC_CANCEL);
        });
        window.Command(ID_IMPORT_TILL);
        QCOMPARE(second.Count(), 1);
        QCOMPARE(bProposedShown, !bConfirm);
        // The remembered portion gives 20 * 0.04 = 0,80 l, now listed among the accepted goods. If
        // it was not confirmed, nothing was remembered, so the same name is proposed again and
        // nothing is accepted.
        QCOMPARE(accepted, bConfirm ? QStringList{QStringLiteral("2|Rum Božkov 1 l||0,80|l")}
                                    : QStringList());
    }

    void refusedOnOlderStocktaking()
    {
        CMessageRecorder messages;
        UiTest::CAppWindow window({MakeFile()});
        CSkladovkaView* pView = window.View();
        pView->m_comboStocktakings->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which comes from a user's choice, so it is
        // emitted here to make the view change the stocktaking.
        emit pView->m_comboStocktakings->activated(0);
        // This class has no init to empty the queue, and the count of exactly 1 below depends on
        // starting from an empty one.
        UiTest::ClearFileAnswers();
        UiTest::SetNextFileAnswer(WriteCsv("Názov;Množstvo\nRum;1\n"));
        window.UpdateCommands();
        QVERIFY(!window.Action(ID_IMPORT_TILL)->isEnabled());
        // The handler is called directly, past the disabled action, to check that it refuses by
        // itself.
        pView->OnImportTill();
        QCOMPARE(messages.Texts(),
                 QStringList{QStringLiteral("Upravovať môžete iba poslednú inventúru.")});
        QCOMPARE(CFileDialogs::PendingAnswers(), 1); // no file was asked for
        // The unused answer is withdrawn so that a later file dialog does not take it.
        UiTest::ClearFileAnswers();
    }
};

SKLADOVKA_TEST_MAIN(TestImportTill)
#include "tst_importtill.moc"
