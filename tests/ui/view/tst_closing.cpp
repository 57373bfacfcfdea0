// Closing a stocktaking in the real window: the summary warns of what the records would lack,
// a closed stocktaking greys and refuses every command of the command table that writes into
// it (taken from the table, not listed here), the rows list's Enter and a scan too; reopening
// asks for a reason and keeps it. The records data's dialogs store what they check.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "common/filedigest.h"
#include "common/messagerecorder.h"
#include "common/sheettest.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "res/messages.h"
#include "res/resource.h"
#include "store/daodatabase.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"
#include "ui/cdialog.h"
#include "ui/commandtable.h"
#include "ui/mainframe.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

using UiTest::CMessageRecorder;
using UiTest::CModalHook;

namespace {

// Drives the closing, reopening and editing of a stocktaking through the window's commands and
// reads the results back from its database. Each test builds its own file with MakeFile, puts a
// message recorder in place before the window opens, and finishes the backups before the first
// command. Dialogs run modally inside window.Command, so the hook that fills them in must exist
// before the command is called. What was stored is then read with Value, and for refused commands
// the digest of the whole file shows that nothing was written.
QVariant F(double value)
{
    // The narrowing to single precision is what matters: 0.001 becomes about 0.00100000005 as a
    // double, while 1.5 and 2 pass through unchanged.
    return QVariant::fromValue(double(float(value)));
}

// Stocktaking 2, the latest, with Pivo counted and priced, and Káva neither.
QString MakeFile(const QString& strName)
{
    // The UPDATE finds Pivo by name, so it has to follow the inserts. It gives a purchase price
    // and a place to Pivo alone, which leaves Káva as the one item the summary can name.
    const QString strPath = TestDb::CreateIn(strName);
    TestDb::Exec(
        strPath,
        {SheetTest::LatestStocktakingSql(),
         TestDb::InsertSql(
             SheetTest::FigureRow(2, 1, "Pivo", "8586000160013",
                                  {F(2), 0, F(10), F(20), F(5), F(10), F(3), F(6), F(12), F(24)})),
         TestDb::InsertSql(SheetTest::FigureRow(
             2, 2, "Káva", "", {F(1.5), 0, F(4), F(6), F(0), F(0), F(0.001), F(0), F(0), F(0)})),
         QStringLiteral(
             "UPDATE Harok SET nakupnaCena=1.2, miesto='Bar' WHERE NazovTovaru='Pivo'")});
    return strPath;
}

// A value read through the window's own connection: the file is held open exclusively.
QVariant Value(const UiTest::CAppWindow& window, const QString& strSql)
{
    // Takes the first column of the first row. With no row, value() gives an invalid QVariant,
    // which reads as an empty string or 0, so an isEmpty() check on the result holds for NULL,
    // empty text and a missing row alike.
    return TestDb::Query(window.Doc()->m_database, strSql).value(0).value(0);
}

} // namespace

// Each slot is a test of its own with its own file name and window, so none depends on what
// another has closed or stored.
class TestClosing : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function, so the profile is cleared again for each
    // window.
    void init() { UiTest::ClearProfile(); }

    // The recorder answers No, so the close command gets as far as its summary and must then leave
    // the date of closing empty.
    void summaryWarnsBeforeClosing()
    {
        const QString file = MakeFile(QStringLiteral("summary"));
        CMessageRecorder messages(IDNO);
        UiTest::CAppWindow window({file});
        window.Doc()->FinishBackups();
        // The enabled states are read from the actions, so they are refreshed before each look at
        // them; the same is done after the combo changes below.
        window.UpdateCommands();
        QVERIFY(window.Action(ID_CLOSE_STOCKTAKING)->isEnabled());
        QVERIFY(!window.Action(ID_REOPEN_STOCKTAKING)->isEnabled());
        window.Command(ID_CLOSE_STOCKTAKING);
        QCOMPARE(messages.Count(), 1);
        const QString summary = messages.LastText();
        // The arguments are the number of items and their names: 1 and Káva. Had Pivo been taken
        // as uncounted too, the count would be 2 and the text would not match.
        QVERIFY2(summary.contains(Msg::CloseNotCounted.arg(1).arg(QStringLiteral("Káva"))),
                 qPrintable(summary));
        QVERIFY(summary.contains(Msg::CloseNoPurchasePrice.arg(1).arg(QStringLiteral("Káva"))));
        QVERIFY(summary.contains(Msg::CloseNoInfo));
        // Only the first 20 characters with the count filled in are compared, so the check does
        // not depend on how the rest of the message is filled.
        QVERIFY(!summary.contains(Msg::CloseNegative.arg(1).left(20)));
        // Answered No: nothing closed.
        QVERIFY(Value(window, QStringLiteral("select uzavreta from Skladovka where Id=2"))
                    .toString()
                    .isEmpty());
        // Not the latest: greyed.
        window.View()->m_comboStocktakings->setCurrentIndex(0);
        window.UpdateCommands();
        QVERIFY(!window.Action(ID_CLOSE_STOCKTAKING)->isEnabled());
    }

    // Works in two passes over the command table: first every writing command must be disabled,
    // then each is run past its disabled state and must answer with one message. Equal digests
    // around the second pass prove that the file was not touched.
    void closedStocktakingRefusesEveryWritingCommand()
    {
        const QString file = MakeFile(QStringLiteral("closed"));
        CMessageRecorder messages(IDYES);
        UiTest::CAppWindow window({file});
        window.Doc()->FinishBackups();
        window.Command(ID_CLOSE_STOCKTAKING);
        window.Doc()->FinishBackups();
        QVERIFY(!Value(window, QStringLiteral("select uzavreta from Skladovka where Id=2"))
                     .toString()
                     .isEmpty());
        CSkladovkaView* pView = window.View();
        QVERIFY(pView->IsDisplayedClosed());
        QVERIFY(pView->m_comboStocktakings->currentText().endsWith(
            Msg::ClosedSuffix.arg(QString()).trimmed()));
        // The closing is in the history, with the digest of the count list written then.
        QCOMPARE(Value(window, QStringLiteral("select count(*) from Historia where "
                                              "IdSkladovka=2 and Udalost='uzavretie'"))
                     .toInt(),
                 1);
        // A SHA-256 digest has 32 bytes, so written in hexadecimal it is 64 characters long.
        QCOMPARE(Value(window, QStringLiteral("select count(*) from Uzavretie where IdSkladovka=2 "
                                              "and length(sha256)=64"))
                     .toInt(),
                 1);
        // Taken after the closing and its backups are finished, so that only the refused commands
        // lie between this digest and the one at the end.
        const QByteArray before = TestDb::Digest(file);

        // With a row marked, so that no rule of the command's own greys it.
        pView->m_listRows->SetSelectionMark(0);
        // The lambda below reads both menu actions and form buttons, so both refreshes run before
        // it is used.
        window.UpdateCommands();
        window.Frame()->UpdateAllCommandUI();
        const auto enabled = [&](const CCommandEntry& entry) {
            if (entry.IsFormButton()) {
                // A form button is found by its object name, "ctl" followed by the command's
                // number. One that is not found counts as disabled, so the list of commands that
                // must stay enabled also proves that its buttons exist.
                auto* pButton =
                    pView->findChild<QPushButton*>(QStringLiteral("ctl%1").arg(entry.nId));
                return pButton && pButton->isEnabled();
            }
            return window.Action(entry.nId)->isEnabled();
        };
        int nWriting = 0;
        for (const CCommandEntry& entry : CommandTable()) {
            if (!entry.WritesSheet())
                continue;
            ++nWriting;
            QVERIFY2(!enabled(entry), qPrintable(QString::number(entry.nId)));
        }
        // Keeps the loop above from passing on an empty selection: if WritesSheet() held for no
        // entry, nothing would have been checked. The count also gives the number of refusals
        // expected below.
        QVERIFY(nWriting > 10);
        // What a closed stocktaking leaves: a new one after it, the shop, reopening.
        for (int nID : {IDC_NEW_STOCKTAKING, ID_SHOP_INFO, ID_REOPEN_STOCKTAKING, ID_FILE_PRINT,
                        ID_PRINT_COUNT_SHEET, ID_FILE_EXPORT})
            QVERIFY2(enabled(*FindCommand(nID)), qPrintable(QString::number(nID)));

        // Run anyway: refused with the reason, no dialog opened, nothing written.
        messages.Clear();
        // Presses OK in a dialog that opens against expectation, so that the test goes on to a
        // failed count instead of waiting in a modal loop.
        CModalHook hook([](CDialog* pDialog) { UiTest::PressOk(pDialog); });
        for (const CCommandEntry& entry : CommandTable()) {
            // OnCmdMsg is called on the view directly, because a disabled action would not trigger
            // and the refusal inside the command would stay untested.
            if (entry.WritesSheet())
                pView->OnCmdMsg(entry.nId, nullptr);
        }
        emit pView->m_listRows->returnPressed();
        QCOMPARE(hook.Count(), 0);
        // One refusal for each writing command and one more for Enter in the rows list.
        QCOMPARE(messages.Count(), nWriting + 1);
        for (const QString& text : messages.Texts()) {
            // The placeholders are filled with empty strings and only the first 15 characters
            // compared, so the stocktaking's own details in the message do not matter.
            QVERIFY2(text.startsWith(Msg::StocktakingClosed.arg(QString(), QString()).left(15)),
                     qPrintable(text));
        }
        window.Doc()->FinishBackups();
        QCOMPARE(TestDb::Digest(file), before);
    }

    // The reason is asked for in a dialog that refuses an empty text, and is stored without the
    // spaces typed around it.
    void reopeningKeepsTheReason()
    {
        const QString file = MakeFile(QStringLiteral("reopen"));
        CMessageRecorder messages(IDYES);
        UiTest::CAppWindow window({file});
        window.Doc()->FinishBackups();
        window.Command(ID_CLOSE_STOCKTAKING);
        QVERIFY(window.View()->IsDisplayedClosed());
        int nAsked = 0;
        {
            CModalHook hook([&](CDialog* pDialog) {
                QCOMPARE(pDialog->TemplateId(), IDD_DOVOD);
                // A failed check inside the lambda returns from the lambda only. Counting after
                // the template check lets the comparison outside notice both a wrong dialog and
                // none at all.
                ++nAsked;
                // No reason: refused, the dialog stays.
                UiTest::PressOk(pDialog);
                QVERIFY(pDialog->isVisible());
                UiTest::Type(pDialog, IDC_DOVOD, QStringLiteral("  Chýbal príjem piva.  "));
                UiTest::PressOk(pDialog);
            });
            window.Command(ID_REOPEN_STOCKTAKING);
        }
        QCOMPARE(nAsked, 1);
        QVERIFY(!window.View()->IsDisplayedClosed());
        QVERIFY(Value(window, QStringLiteral("select uzavreta from Skladovka where Id=2"))
                    .toString()
                    .isEmpty());
        QCOMPARE(
            Value(window, QStringLiteral("select Dovod from Historia where Udalost='otvorenie'"))
                .toString(),
            QStringLiteral("Chýbal príjem piva."));
        window.UpdateCommands();
        QVERIFY(window.Action(ID_ADD_ITEM)->isEnabled());
    }

    // Three dialogs follow the same pattern: a wrong value is refused with one message while the
    // dialog stays open, then the corrected value is stored.
    void dialogsStoreTheRecordsData()
    {
        const QString file = MakeFile(QStringLiteral("dialogs"));
        CMessageRecorder messages(IDOK);
        UiTest::CAppWindow window({file});
        window.Doc()->FinishBackups();
        // The stocktaking's own data.
        {
            CModalHook hook([](CDialog* pDialog) {
                UiTest::Type(pDialog, IDC_ZACIATOK, QStringLiteral("31.12.2026 22:15"));
                UiTest::Type(pDialog, IDC_KONIEC_INVENTURY, QStringLiteral("31.12.2026 21:00"));
                UiTest::Type(pDialog, IDC_ZODPOVEDNY, QStringLiteral(" Ján Kováč "));
                pDialog->Item<QPlainTextEdit>(IDC_POCITALI)
                    ->setPlainText(QStringLiteral("Eva\n\n Ján Kováč \n"));
                UiTest::PressOk(pDialog); // the end before the start: refused
                QVERIFY(pDialog->isVisible());
                // The corrected end lies after midnight and in the next year, so start and end
                // must be compared as full dates and not by time of day: 1:30 is earlier than
                // 22:15 on the clock.
                UiTest::Type(pDialog, IDC_KONIEC_INVENTURY, QStringLiteral("1.1.2027 1:30"));
                UiTest::PressOk(pDialog);
            });
            window.Command(IDC_STOCKTAKING_INFO);
        }
        QCOMPARE(messages.Count(), 1);
        // In SQL, joining with || gives NULL if any part is NULL, so this one comparison also
        // proves that all four columns were filled. The empty line among the names is dropped and
        // the spaces around them are trimmed.
        QCOMPARE(
            Value(window, QStringLiteral("select zaciatok||'|'||koniec||'|'||zodpovedny||'|'||"
                                         "pocitali from Skladovka where Id=2"))
                .toString(),
            QStringLiteral("2026-12-31 22:15:00|2027-01-01 01:30:00|Ján Kováč|Eva\nJán Kováč"));

        // The shop: a wrong IČO is named and kept from the file.
        messages.Clear();
        {
            CModalHook hook([](CDialog* pDialog) {
                UiTest::Type(pDialog, IDC_OBCHOD, QStringLiteral("Bar U Kohúta"));
                // The last digit is a check digit. The first seven, weighted 8 down to 2, give
                // 24+35+36+45+28+6+14 = 188; 188 mod 11 is 1, 11-1 is 10, and its last digit 0 is
                // the one expected. The number typed ends in 1, so the message names 0.
                UiTest::Type(pDialog, IDC_ICO, QStringLiteral("35697271"));
                UiTest::PressOk(pDialog);
                QVERIFY(pDialog->isVisible());
                // The spaces are accepted on input but not stored: the file gets 35697270.
                UiTest::Type(pDialog, IDC_ICO, QStringLiteral("356 97 270"));
                UiTest::PressOk(pDialog);
            });
            window.Command(ID_SHOP_INFO);
        }
        QCOMPARE(messages.Texts(),
                 QStringList{Msg::IcoCheck.arg(QStringLiteral("35697271")).arg(0)});
        QCOMPARE(Value(window, QStringLiteral("select ICO from Obchod")).toString(),
                 QStringLiteral("35697270"));

        // The goods: a place from the file's or typed, a purchase price, a norm of their own.
        window.View()->m_listRows->SetSelectionMark(1);
        messages.Clear();
        {
            CModalHook hook([](CDialog* pDialog) {
                auto* pPlaces = pDialog->Item<QComboBox>(IDC_MIESTO);
                QVERIFY(pPlaces->isEditable());
                // Bar is offered because MakeFile stored it as Pivo's place; Sklad, typed next, is
                // in no row yet.
                QCOMPARE(pPlaces->findText(QStringLiteral("Bar")), 0);
                pPlaces->setEditText(QStringLiteral("Sklad"));
                UiTest::Type(pDialog, IDC_NAKUPNA_CENA, QStringLiteral("lacno"));
                UiTest::PressOk(pDialog);
                QVERIFY(pDialog->isVisible());
                // A decimal comma is accepted here and in the norm, while the word typed before it
                // is refused as a price.
                UiTest::Type(pDialog, IDC_NAKUPNA_CENA, QStringLiteral("0,85"));
                UiTest::Type(pDialog, IDC_NORMA, QStringLiteral("1,5"));
                UiTest::PressOk(pDialog);
            });
            window.Command(ID_EDIT_ITEM);
        }
        QCOMPARE(messages.Texts(), QStringList{QString(Msg::EnterPurchasePrice)});
        const QVector<QVariantList> row =
            TestDb::Query(window.Doc()->m_database,
                          QStringLiteral("select miesto, nakupnaCena, norma from Harok where "
                                         "IdSkladovka=2 and NazovTovaru='Káva'"));
        QCOMPARE(row.value(0).value(0).toString(), QStringLiteral("Sklad"));
        // Compared as floats because 0.85 has no exact binary form; QCOMPARE allows floats a small
        // relative difference.
        QCOMPARE(row.value(0).value(1).toFloat(), 0.85f);
        QCOMPARE(row.value(0).value(2).toFloat(), 1.5f);
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so the moc output has to be included after
// it, or its meta-object would be undefined when linking.
SKLADOVKA_TEST_MAIN(TestClosing)
#include "tst_closing.moc"
