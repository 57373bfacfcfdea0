// Backups and restore in the real window: a backup before each command that rewrites many
// records and at the first opening of a day, a backup that can't be written never stopping the
// command, the restore dialog, the read-only view of a backup, restoring and undoing it, and
// the settings file kept private.
#include <QtTest>

#include <map>
#include <QComboBox>
#include <QCryptographicHash>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <sys/stat.h>

#include "common/filedigest.h"
#include "common/sheettest.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "res/messages.h"
#include "res/resource.h"
#include "store/backup.h"
#include "store/daoexception.h"
#include "store/skladovkadoc.h"
#include "ui/cdialog.h"
#include "ui/commandtable.h"
#include "ui/dialogs/dialoginvoice.h"
#include "ui/dialogs/dialogrestore.h"
#include "ui/mainframe.h"
#include "ui/sclistctrl.h"
#include "ui/skladovkaapp.h"
#include "ui/view/skladovkaview.h"

using SheetTest::F;
using UiTest::CMessageRecorder;
using UiTest::CModalHook;

using TestDb::Digest;

namespace {

// bar.mdb in a folder of its own: stocktaking 1 and the latest, 2 (EUR), with two rows; the
// second row's stored sold value (999) is stale until the sheet is recalculated.
QString MakeFile(const QString& strFolder)
{
    const QString strPath = TestDb::CreateIn(strFolder);
    TestDb::Exec(
        strPath,
        {SheetTest::LatestStocktakingSql(),
         TestDb::InsertSql(SheetTest::FigureRow(
             2, 1, "Pivo", "", {F(2), 0, F(10), F(20), F(5), F(10), F(3), F(6), F(12), F(24)})),
         TestDb::InsertSql(SheetTest::FigureRow(
             2, 2, "Káva", "", {F(1.5), 0, F(4), F(6), F(0), F(0), F(1), F(1.5), F(3), F(999)})),
         // A phone's count of the beer, which taking the counts over makes its end.
         QStringLiteral("INSERT INTO Pocet (IdSkladovka, IdHarok, Pocitajuci, Relacia, miesto, "
                        "Mnozstvo, Cas, IdPocitania) SELECT 2, Id, 'Jana', 's', '', 7.0, "
                        "'2027-01-02 10:00:00', '0123456789abcdef0123456789abcdef' FROM Harok "
                        "WHERE IdSkladovka = 2 AND IdTovaru = 1")});
    return strPath;
}

QVariant Value(const QString& strPath, const QString& strSql)
{
    return TestDb::Query(strPath, strSql).value(0).value(0);
}

// The same through the window's own connection, which holds the file.
QVariant Value(UiTest::CAppWindow& window, const QString& strSql)
{
    return TestDb::Query(window.Doc()->m_database, strSql).value(0).value(0);
}

QString Command(const QString& strBackup)
{
    return CBackups::Read(strBackup, TestDb::Password()).strCommand;
}

void Block(const QString& strFolder)
{
    QDir(strFolder).removeRecursively();
    QDir().mkpath(QFileInfo(strFolder).absolutePath());
    QFile file(strFolder);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Runs "Obnoviť zo zálohy" and answers its dialog with the function.
void RunRestoreDialog(UiTest::CAppWindow& window,
                      const std::function<void(CDialogRestore*)>& answer)
{
    CModalHook hook([&answer](CDialog* pDialog) {
        auto* pRestore = qobject_cast<CDialogRestore*>(pDialog);
        QVERIFY(pRestore);
        answer(pRestore);
    });
    window.Command(ID_FILE_RESTORE);
    window.Doc()->FinishBackups();
}

// Marks the backup of the list whose path is strBackup.
void Mark(CDialogRestore* pDialog, const QString& strBackup)
{
    for (int i = 0; i < pDialog->m_listBackups->GetItemCount(); ++i) {
        const auto& entry = pDialog->m_entries[size_t(pDialog->m_listBackups->GetItemData(i))];
        if (entry.strPath == strBackup) {
            pDialog->m_listBackups->SetItemState(i, LVIS_SELECTED | LVIS_FOCUSED,
                                                 LVIS_SELECTED | LVIS_FOCUSED);
            pDialog->m_listBackups->SetSelectionMark(i);
            return;
        }
    }
    QFAIL("backup not listed");
}

} // namespace

class TestBackups : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void backupBeforeCommand_data();
    void backupBeforeCommand();
    void backupOfTheDayOnce();
    void backupBeforeUpgrade();
    void backupOfTheDayAfterShowing();
    void closingWaitsForTheCopies();
    void failedBackupDoesNotStop();
    void restoreDialogLists();
    void backupViewRefusesWrites();
    void restoreAndUndo();
    void restoreRefusedWithoutOwnBackup();
    void settingsFilePrivate();
};

void TestBackups::init()
{
    UiTest::ClearProfile();
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
}

void TestBackups::backupBeforeCommand_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("query"); // the same before the command in the backup
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<QVariant>("after");
    // What each command that writes a backup changes: a value before it (in the backup) and
    // after it (in the file).
    struct CChange
    {
        const char* name;
        const char* query;
        QVariant before;
        QVariant after;
    };
    const std::map<int, CChange> changes = {
        {IDC_NEW_STOCKTAKING,
         {"Nová inventúra", "SELECT count(*) FROM Skladovka", QVariant(2), QVariant(3)}},
        {IDC_DELETE_STOCKTAKING,
         {"Vymazať inventúru", "SELECT count(*) FROM Harok", QVariant(2), QVariant(0)}},
        {ID_CURRENCY,
         {"Peňažná mena", "SELECT mena FROM Skladovka WHERE Id = 2", QVariant("EUR"),
          QVariant("CZK")}},
        {ID_IMPORT_GOODS,
         {"Načítať tovar zo súboru", "SELECT count(*) FROM Harok", QVariant(2), QVariant(3)}},
        {ID_IMPORT_TILL,
         {"Načítať predaj z pokladne", "SELECT pokladna FROM Harok WHERE IdTovaru = 1",
          QVariant(double(EMPTY_FIGURE)), QVariant(3.0)}},
        {ID_IMPORT_INVOICE,
         {"Načítať príjem z faktúry", "SELECT PrijemKs FROM Harok WHERE IdTovaru = 1",
          QVariant(5.0), QVariant(8.0)}},
        {ID_TAKE_COUNTS,
         {"Prevziať počty", "SELECT KoniecKs FROM Harok WHERE IdTovaru = 1", QVariant(3.0),
          QVariant(7.0)}},
        {ID_RECALCULATE,
         {"Prepočítať inventúru", "SELECT PredaneCena FROM Harok WHERE IdTovaru = 2",
          QVariant(999.0), QVariant(4.5)}},
    };
    // Every command of the table that writes a backup before it runs.
    for (const CCommandEntry& entry : CommandTable()) {
        if (!entry.pBackupLabel)
            continue;
        const auto it = changes.find(entry.nId);
        QVERIFY2(it != changes.end(), qPrintable(QString::number(entry.nId)));
        const CChange& change = it->second;
        QTest::addRow("%s", change.name)
            << entry.nId << QString::fromUtf8(change.name) << QString::fromUtf8(change.query)
            << change.before << change.after;
    }
}

void TestBackups::backupBeforeCommand()
{
    QFETCH(int, command);
    QFETCH(QString, name);
    QFETCH(QString, query);
    QFETCH(QVariant, before);
    QFETCH(QVariant, after);
    const QString file = MakeFile(QStringLiteral("command"));
    const QString priceList = QFileInfo(file).absolutePath() + "/cennik.csv";
    {
        QFile csv(priceList);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write(
            command == ID_IMPORT_TILL ? "Názov;Množstvo\nPivo;3\n"
            : command == ID_IMPORT_INVOICE
                ? "<Invoice xmlns=\"" SKLADOVKA_UBL_XSD "Invoice-2\" "
                  "xmlns:cac=\"" SKLADOVKA_UBL_XSD "CommonAggregateComponents-2\" "
                  "xmlns:cbc=\"" SKLADOVKA_UBL_XSD "CommonBasicComponents-2\">"
                  "<cbc:ID>1</cbc:ID><cbc:DocumentCurrencyCode>EUR</cbc:DocumentCurrencyCode>"
                  "<cac:InvoiceLine><cbc:ID>1</cbc:ID><cbc:InvoicedQuantity unitCode=\"C62\">3"
                  "</cbc:InvoicedQuantity><cac:Item><cbc:Name>Pivo</cbc:Name></cac:Item>"
                  "<cac:Price><cbc:PriceAmount>1</cbc:PriceAmount></cac:Price></cac:InvoiceLine></"
                  "Invoice>"
                : "Názov;Cena\nRum;5\n");
    }
    UiTest::SetNextFileAnswer(priceList);
    CMessageRecorder messages(IDYES);
    QStringList backups;
    {
        UiTest::CAppWindow window({file});
        window.Doc()->FinishBackups();
        QVERIFY(window.Doc()->m_bOpen);
        backups = CBackups::Files(file);
        QCOMPARE(backups.size(), 1);
        QCOMPARE(Command(backups.first()), QString(Msg::BackupOfTheDay));

        CModalHook hook([](CDialog* pDialog) {
            if (auto* pCombo = pDialog->Item<QComboBox>(IDC_MENA_COMBO))
                pCombo->setCurrentIndex(pCombo->findText("CZK"));
            // The invoice's line only suggests its goods by name: the user takes the suggestion.
            if (auto* pInvoice = qobject_cast<CDialogInvoicePreview*>(pDialog))
                pInvoice->Choose(1, {CInvoiceReceipt::CChoice::Kind::Row,
                                     pInvoice->Receipt().Lines().at(0).nRowId, EMPTY_FIGURE});
            UiTest::PressOk(pDialog);
        });
        window.Command(command);
        window.Doc()->FinishBackups();
        QCOMPARE(window.Frame()->MessageText(),
                 Msg::BackupWritten.arg(QFileInfo(CBackups::Files(file).first()).fileName()));
    }
    // Deleting a stocktaking and taking the counts over ask first.
    QCOMPARE(messages.Count(),
             command == IDC_DELETE_STOCKTAKING || command == ID_TAKE_COUNTS ? 1 : 0);
    backups = CBackups::Files(file);
    QCOMPARE(backups.size(), 2);
    QCOMPARE(Command(backups.first()), name);
    QCOMPARE(Value(backups.first(), query), before);
    QCOMPARE(Value(file, query), after);
    UiTest::ClearFileAnswers();
}

// The day's backup waits for the window to show the file: opening it begins none, and the
// event loop then writes it without a command; a command that writes before it begins it first.
void TestBackups::backupOfTheDayAfterShowing()
{
    const QString file = MakeFile(QStringLiteral("shown"));
    CMessageRecorder messages(IDYES);
    {
        UiTest::CAppWindow window({file});
        QVERIFY(!window.Doc()->IsBackingUp());
        QVERIFY(CBackups::Files(file).isEmpty());
        QTRY_COMPARE(CBackups::Files(file).size(), 1);
        QTRY_VERIFY(!window.Doc()->IsBackingUp());
        QCOMPARE(Command(CBackups::Files(file).first()), QString(Msg::BackupOfTheDay));
    }
    QSettings().clear();
    QDir(CBackups::BesideFolder(file)).removeRecursively();
    {
        UiTest::CAppWindow window({file});
        window.Command(ID_RECALCULATE);
        window.Doc()->FinishBackups();
        const QStringList backups = CBackups::Files(file);
        QCOMPARE(backups.size(), 2);
        // Both hold the file as opened.
        QCOMPARE(Command(backups.at(1)), QString(Msg::BackupOfTheDay));
        QCOMPARE(Value(backups.at(0), "SELECT PredaneCena FROM Harok WHERE IdTovaru = 2"),
                 Value(backups.at(1), "SELECT PredaneCena FROM Harok WHERE IdTovaru = 2"));
    }
    QCOMPARE(messages.Count(), 0);
}

// A file is let go only once the backups begun on it are written: closing it, opening another
// file or ending the program right after a command leaves each backup whole.
void TestBackups::closingWaitsForTheCopies()
{
    const QString file = MakeFile(QStringLiteral("closing"));
    const QString other = QFileInfo(file).absolutePath() + "/iny.mdb";
    QFile::copy(file, other);
    CMessageRecorder messages(IDYES);
    {
        UiTest::CAppWindow window({file});
        window.Doc()->BackupBefore(Msg::BackupBeforeRecalculate);
        window.Doc()->OnCloseDocument();
        QVERIFY(!window.Doc()->IsBackingUp());
        QVERIFY(!CDaoDatabase::IsInUse(file));
        // The day's too, which had not begun before the file went.
        QCOMPARE(CBackups::Files(file).size(), 2);
        QVERIFY(window.App()->OpenDocumentFile(file));
        window.Doc()->BackupBefore(Msg::BackupBeforeCurrency);
        QVERIFY(window.App()->OpenDocumentFile(other));
        QCOMPARE(CBackups::Files(file).size(), 3);
        window.Doc()->BackupBefore(Msg::BackupBeforeNewStocktaking);
    }
    QCOMPARE(CBackups::Files(other).size(), 2);
    for (const QString& backup : CBackups::Files(file) + CBackups::Files(other))
        QCOMPARE(Value(backup, "PRAGMA integrity_check"), QVariant("ok"));
    QCOMPARE(messages.Count(), 0);
}

void TestBackups::backupOfTheDayOnce()
{
    const QString file = MakeFile(QStringLiteral("daily"));
    CMessageRecorder messages;
    {
        UiTest::CAppWindow window({file});
        window.Doc()->FinishBackups();
        QCOMPARE(CBackups::Files(file).size(), 1);
        // Opening it again the same day, in the same window or a new one, writes none.
        window.Command(ID_FILE_NEW);
        window.Doc()->FinishBackups();
        QVERIFY(window.App()->OpenDocumentFile(file));
        window.Doc()->FinishBackups();
    }
    {
        UiTest::CAppWindow window({file});
        window.Doc()->FinishBackups();
        QCOMPARE(CBackups::Files(file).size(), 1);
    }
    // Another file opened the same day gets its own.
    const QString other = QFileInfo(file).absolutePath() + "/druhy.mdb";
    QFile::copy(file, other);
    {
        UiTest::CAppWindow window({other});
        window.Doc()->FinishBackups();
        QCOMPARE(CBackups::Files(other).size(), 1);
    }
    // The day the file was backed up is what counts: a day gone by, and it is written again.
    QSettings settings;
    for (const QString& key : settings.allKeys()) {
        if (key.startsWith("backup/day-"))
            settings.setValue(key, QDate::currentDate().addDays(-1).toString(Qt::ISODate));
    }
    settings.sync();
    {
        UiTest::CAppWindow window({file});
        window.Doc()->FinishBackups();
        QCOMPARE(CBackups::Files(file).size(), 2);
    }
    QCOMPARE(messages.Count(), 0);
}

void TestBackups::backupBeforeUpgrade()
{
    // A file of the older structure, without the currency and EAN columns.
    const QString dir = TestDb::TempDir() + "/upgrade";
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    const QString file = dir + "/stary.mdb";
    CDaoDatabase::CreateFile(
        file, TestDb::Password(),
        {"CREATE TABLE Skladovka (Id INTEGER PRIMARY KEY AUTOINCREMENT, Datum TEXT)",
         "CREATE TABLE Harok (Id INTEGER PRIMARY KEY AUTOINCREMENT, IdSkladovka INTEGER, "
         "IdTovaru INTEGER, NazovTovaru TEXT(255), CenaJ REAL, Pocitadlo INTEGER, StartKs REAL, "
         "StartCena REAL, PrijemKs REAL, PrijemCena REAL, KoniecKs REAL, KoniecCena REAL, "
         "PredaneKs REAL, PredaneCena REAL)",
         "CREATE TABLE Bar (Id INTEGER PRIMARY KEY AUTOINCREMENT, Nazov TEXT(255))",
         "INSERT INTO Skladovka (Datum) VALUES ('2026-11-01 00:00:00')",
         "INSERT INTO Harok (IdSkladovka, IdTovaru, NazovTovaru) VALUES (1, 1, 'Rum')"});
    CMessageRecorder messages;
    {
        UiTest::CAppWindow window({file});
        window.Doc()->FinishBackups();
        QVERIFY(window.Doc()->m_bOpen);
    }
    // One backup, before the upgrade, of the file as it was; none more for the day.
    const QStringList backups = CBackups::Files(file);
    QCOMPARE(backups.size(), 1);
    QCOMPARE(Command(backups.first()), QString(Msg::BackupBeforeUpgrade));
    QVERIFY(!Value(backups.first(), "SELECT sql FROM sqlite_master WHERE name = 'Harok'")
                 .toString()
                 .contains("ean"));
    QCOMPARE(Value(file, "SELECT mena FROM Skladovka"), QVariant("SKK"));

    // A file that lacks only the till's column is upgraded, and backed up, too.
    const QString noTill = dir + "/bez-pokladne.mdb";
    CDaoDatabase::CreateFile(
        noTill, TestDb::Password(),
        {"CREATE TABLE Skladovka (Id INTEGER PRIMARY KEY AUTOINCREMENT, Datum TEXT, mena TEXT(4))",
         "CREATE TABLE Harok (Id INTEGER PRIMARY KEY AUTOINCREMENT, IdSkladovka INTEGER, "
         "IdTovaru INTEGER, NazovTovaru TEXT(255), ean TEXT(15), CenaJ REAL, Pocitadlo INTEGER, "
         "StartKs REAL, StartCena REAL, PrijemKs REAL, PrijemCena REAL, KoniecKs REAL, "
         "KoniecCena REAL, PredaneKs REAL, PredaneCena REAL)",
         "CREATE TABLE Bar (Id INTEGER PRIMARY KEY AUTOINCREMENT, Nazov TEXT(255))",
         "INSERT INTO Skladovka (Datum, mena) VALUES ('2026-11-01 00:00:00', 'EUR')"});
    {
        UiTest::CAppWindow window({noTill});
        window.Doc()->FinishBackups();
        QVERIFY(window.Doc()->m_bOpen);
    }
    QCOMPARE(CBackups::Files(noTill).size(), 1);
    QCOMPARE(Command(CBackups::Files(noTill).first()), QString(Msg::BackupBeforeUpgrade));
}

void TestBackups::failedBackupDoesNotStop()
{
    const QString file = MakeFile(QStringLiteral("blocked"));
    Block(CBackups::BesideFolder(file));
    Block(CBackups::FallbackFolder(file));
    CMessageRecorder messages(IDYES);
    UiTest::CAppWindow window({file});
    window.Doc()->FinishBackups();
    QVERIFY(window.Doc()->m_bOpen);
    // The backup of the opening failed: said once, in a message and in the status bar.
    QCOMPARE(messages.Count(), 1);
    QVERIFY2(messages.LastText().contains("bar.zalohy"), qPrintable(messages.LastText()));
    QVERIFY(window.Frame()->MessageText().startsWith(Msg::BackupFailedStatus.arg(QString())));

    window.Frame()->SetMessageText(QString());
    window.Command(ID_RECALCULATE);
    window.Doc()->FinishBackups();
    QCOMPARE(Value(window, "SELECT PredaneCena FROM Harok WHERE IdTovaru = 2").toDouble(), 4.5);
    QVERIFY(window.Frame()->MessageText().startsWith(Msg::BackupFailedStatus.arg(QString())));
    window.Command(IDC_DELETE_STOCKTAKING);
    window.Doc()->FinishBackups();
    // Only the delete question came since: no second message of the backups.
    QCOMPARE(messages.Count(), 2);
    QCOMPARE(messages.LastText(), QString(Msg::AskDeleteStocktaking));
    QCOMPARE(Value(window, "SELECT count(*) FROM Skladovka"), QVariant(1));
    QVERIFY(CBackups::Files(file).isEmpty());
}

void TestBackups::restoreDialogLists()
{
    const QString file = MakeFile(QStringLiteral("dialog"));
    CMessageRecorder messages(IDYES);
    UiTest::CAppWindow window({file});
    window.Doc()->FinishBackups();
    window.Command(IDC_DELETE_STOCKTAKING);
    window.Doc()->FinishBackups();
    window.UpdateCommands();
    QVERIFY(window.Action(ID_FILE_RESTORE)->isEnabled());
    int nShown = 0;
    RunRestoreDialog(window, [&](CDialogRestore* pDialog) {
        ++nShown;
        QCOMPARE(pDialog->windowTitle(), QStringLiteral("Obnoviť zo zálohy"));
        CListCtrl* pList = pDialog->m_listBackups;
        QCOMPARE(pList->GetItemCount(), 2);
        // Newest first: the one before the delete, then the one of the opening.
        QCOMPARE(pList->GetItemText(0, 1), QStringLiteral("Vymazať inventúru"));
        QCOMPARE(pList->GetItemText(0, 2), QStringLiteral("2"));
        QCOMPARE(pList->GetItemText(0, 3),
                 QLocale().toString(QDate(2026, 12, 20), QLocale::ShortFormat));
        QCOMPARE(pList->GetItemText(0, 4), QStringLiteral("2"));
        QCOMPARE(pList->GetItemText(1, 1), QString(Msg::BackupOfTheDay));
        QVERIFY(pList->GetItemText(0, 0).contains(
            QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)));
        QVERIFY(pDialog->GetDlgItem(IDC_OK)->isEnabled());
        QVERIFY(!pDialog->GetDlgItem(IDC_RESTORE_BACK)->isEnabled());
        UiTest::PressCancel(pDialog);
    });
    QCOMPARE(nShown, 1);
    QCOMPARE(window.Title(), QStringLiteral("bar.mdb - Skladovka"));
    // Without a file, there is nothing to restore.
    window.Command(ID_FILE_NEW);
    window.Doc()->FinishBackups();
    window.UpdateCommands();
    QVERIFY(!window.Action(ID_FILE_RESTORE)->isEnabled());
}

void TestBackups::backupViewRefusesWrites()
{
    const QString file = MakeFile(QStringLiteral("view"));
    CMessageRecorder messages(IDYES);
    UiTest::CAppWindow window({file});
    window.Doc()->FinishBackups();
    window.Command(IDC_DELETE_STOCKTAKING);
    window.Doc()->FinishBackups();
    const QString backup = CBackups::Files(file).first();
    const QByteArray backupBytes = Digest(backup);
    const QByteArray fileBytes = Digest(file);

    RunRestoreDialog(window, [&](CDialogRestore* pDialog) {
        Mark(pDialog, backup);
        UiTest::PressOk(pDialog);
    });
    CSkladovkaDoc* pDoc = window.Doc();
    QVERIFY(pDoc->IsBackupView());
    QVERIFY(window.Title().startsWith("bar.mdb (záloha "));
    QVERIFY(window.Title().endsWith(") - Skladovka"));
    // The backup's data: two stocktakings, the latest with its two rows.
    QCOMPARE(window.View()->m_comboStocktakings->count(), 2);
    QCOMPARE(window.View()->m_listRows->GetItemCount(), 2);

    // Every writing command is greyed; looking and printing are not.
    window.UpdateCommands();
    QVERIFY(!window.Action(ID_FILE_SAVE_AS)->isEnabled());
    // With a row marked, so that no rule of the command's own greys it.
    window.View()->m_listRows->SetSelectionMark(0);
    window.UpdateCommands();
    window.Frame()->UpdateAllCommandUI();
    int nWriting = 0;
    for (const CCommandEntry& entry : CommandTable()) {
        if (!entry.Writes())
            continue;
        ++nWriting;
        if (entry.IsFormButton()) {
            auto* pButton =
                window.View()->findChild<QPushButton*>(QStringLiteral("ctl%1").arg(entry.nId));
            QVERIFY2(pButton && !pButton->isEnabled(), qPrintable(QString::number(entry.nId)));
        } else {
            QVERIFY2(!window.Action(entry.nId)->isEnabled(),
                     qPrintable(QString::number(entry.nId)));
        }
    }
    for (int nID : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_PRINT_COUNT_SHEET, ID_SEARCH_ITEM,
                    ID_FILE_RESTORE, ID_FILE_EXPORT, ID_VIEW_OVERVIEW})
        QVERIFY2(window.Action(nID)->isEnabled(), qPrintable(QString::number(nID)));
    QVERIFY2(
        window.Frame()->MessageText().startsWith(Msg::BackupViewStatus.arg(QString()).left(20)),
        qPrintable(window.Frame()->MessageText()));
    // Run anyway (the form's buttons, the rows list's Enter): refused with the reason.
    messages.Clear();
    CModalHook hook([](CDialog* pDialog) { UiTest::PressOk(pDialog); });
    for (const CCommandEntry& entry : CommandTable()) {
        if (entry.Writes())
            window.View()->OnCmdMsg(entry.nId, nullptr);
    }
    emit window.View()->m_listRows->returnPressed();
    QCOMPARE(hook.Count(), 0);
    QCOMPARE(messages.Count(), nWriting + 1);
    for (const QString& text : messages.Texts())
        QCOMPARE(text, QString(Msg::BackupViewReadOnly));
    // The store itself refuses a write to the copy on show.
    QVERIFY_THROWS_EXCEPTION(CDaoException, pDoc->m_database.Execute("DELETE FROM Harok"));
    QCOMPARE(Digest(backup), backupBytes);
    QCOMPARE(Digest(file), fileBytes);

    // Back to the file itself.
    RunRestoreDialog(window, [&](CDialogRestore* pDialog) {
        QVERIFY(pDialog->GetDlgItem(IDC_RESTORE_BACK)->isEnabled());
        UiTest::Press(pDialog, IDC_RESTORE_BACK);
    });
    QVERIFY(!pDoc->IsBackupView());
    QCOMPARE(window.Title(), QStringLiteral("bar.mdb - Skladovka"));
    QCOMPARE(window.View()->m_comboStocktakings->count(), 1);
    window.UpdateCommands();
    QVERIFY(window.Action(ID_ADD_ITEM)->isEnabled());
    window.Frame()->UpdateAllCommandUI();
    QVERIFY(window.View()->findChild<QPushButton*>("ctl1001")->isEnabled());
}

void TestBackups::restoreAndUndo()
{
    const QString file = MakeFile(QStringLiteral("undo"));
    CMessageRecorder messages(IDYES);
    UiTest::CAppWindow window({file});
    window.Doc()->FinishBackups();
    window.Command(IDC_DELETE_STOCKTAKING);
    window.Doc()->FinishBackups();
    QCOMPARE(Value(window, "SELECT count(*) FROM Skladovka"), QVariant(1));
    const QString beforeDelete = CBackups::Files(file).first();

    // No, the default answer, changes nothing.
    messages.Clear();
    messages.QueueAnswer(IDNO);
    const QByteArray fileBytes = Digest(file);
    RunRestoreDialog(window, [&](CDialogRestore* pDialog) {
        Mark(pDialog, beforeDelete);
        UiTest::Press(pDialog, IDC_RESTORE_RESTORE);
    });
    QCOMPARE(messages.Count(), 1);
    QCOMPARE(messages.LastType(), unsigned(MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION));
    QVERIFY(messages.LastText().contains("bar.mdb"));
    QCOMPARE(Digest(file), fileBytes);
    QCOMPARE(CBackups::Files(file).size(), 2);

    // Yes: the file holds the backup's data, and its own content became a backup first.
    RunRestoreDialog(window, [&](CDialogRestore* pDialog) {
        Mark(pDialog, beforeDelete);
        UiTest::Press(pDialog, IDC_RESTORE_RESTORE);
    });
    QVERIFY(window.Doc()->m_bOpen);
    QVERIFY(!window.Doc()->IsBackupView());
    QCOMPARE(window.Title(), QStringLiteral("bar.mdb - Skladovka"));
    QCOMPARE(window.View()->m_comboStocktakings->count(), 2);
    QCOMPARE(window.View()->m_listRows->GetItemCount(), 2);
    QVERIFY(window.Frame()->MessageText().startsWith(Msg::RestoreDone.arg(QString())));
    const QStringList backups = CBackups::Files(file);
    QCOMPARE(backups.size(), 3);
    QCOMPARE(Command(backups.first()), QString(Msg::BackupBeforeRestore));
    QCOMPARE(Value(backups.first(), "SELECT count(*) FROM Skladovka"), QVariant(1));
    // The file is written as before: the restored one is the file on show.
    window.Command(ID_RECALCULATE);
    window.Doc()->FinishBackups();
    QCOMPARE(Value(window, "SELECT PredaneCena FROM Harok WHERE IdTovaru = 2").toDouble(), 4.5);
    QVERIFY(Value(window, "SELECT count(*) FROM sqlite_master WHERE name = 'SkladovkaZaloha'")
                .toInt() == 0);

    // Restoring the backup made before the restore undoes it, also from the view of a backup.
    const QString beforeRestore = CBackups::Files(file).at(1);
    QCOMPARE(Command(beforeRestore), QString(Msg::BackupBeforeRestore));
    RunRestoreDialog(window, [&](CDialogRestore* pDialog) {
        Mark(pDialog, beforeRestore);
        UiTest::PressOk(pDialog);
    });
    QVERIFY(window.Doc()->IsBackupView());
    RunRestoreDialog(window, [&](CDialogRestore* pDialog) {
        Mark(pDialog, beforeRestore);
        UiTest::Press(pDialog, IDC_RESTORE_RESTORE);
    });
    QVERIFY(!window.Doc()->IsBackupView());
    QCOMPARE(window.View()->m_comboStocktakings->count(), 1);
    QCOMPARE(Value(window, "SELECT count(*) FROM Skladovka"), QVariant(1));
    QCOMPARE(Value(window, "PRAGMA integrity_check"), QVariant("ok"));
}

void TestBackups::restoreRefusedWithoutOwnBackup()
{
    const QString file = MakeFile(QStringLiteral("noown"));
    CMessageRecorder messages(IDYES);
    UiTest::CAppWindow window({file});
    window.Doc()->FinishBackups();
    const QString backup = CBackups::Files(file).first();
    window.Command(IDC_DELETE_STOCKTAKING);
    window.Doc()->FinishBackups();
    const QByteArray fileBytes = Digest(file);
    // From now on no backup can be written: the restore would lose the file's content.
    const QString kept = QFileInfo(file).absolutePath() + "/kept.mdb";
    QVERIFY(QFile::copy(backup, kept));
    Block(CBackups::BesideFolder(file));
    Block(CBackups::FallbackFolder(file));
    messages.Clear();
    window.Doc()->RestoreBackup(kept);
    QCOMPARE(messages.Count(), 1);
    QVERIFY(
        messages.LastText().startsWith(Msg::RestoreNoBackup.arg("bar.mdb", QString()).left(20)));
    QVERIFY(window.Doc()->m_bOpen);
    QCOMPARE(Digest(file), fileBytes);
    // Nothing staged is left beside it (the open file's own journal aside).
    QStringList names = QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files | QDir::Hidden);
    names.removeAll("bar.mdb-journal");
    QCOMPARE(names, (QStringList{"bar.mdb", "bar.zalohy", "kept.mdb"}));
}

void TestBackups::settingsFilePrivate()
{
    const QString settingsFile = QSettings().fileName();
    // A file made by the program is private from its first write.
    QFile::remove(settingsFile);
    CSkladovkaApp::SetUpApplication();
    {
        QSettings settings;
        settings.setValue("database/password", "tajne");
        settings.sync();
    }
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(settingsFile).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0600u);
    // One found readable by others is corrected at the start, its content kept.
    QVERIFY(::chmod(QFile::encodeName(settingsFile).constData(), 0644) == 0);
    CSkladovkaApp::SetUpApplication();
    QCOMPARE(::stat(QFile::encodeName(settingsFile).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0600u);
    QCOMPARE(QSettings().value("database/password").toString(), QStringLiteral("tajne"));
    QSettings().remove("database/password");
}

SKLADOVKA_TEST_MAIN(TestBackups)
#include "import/invoicefile.h"
#include "tst_backups.moc"
