// The application shell: start without a file, opening from the command line, the menu and the
// recent-file list, the title, Save As and Save, the bars and their check marks, the about box,
// help, the accelerators, and the command-line modes of the program.
#include <memory>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <sys/stat.h>

#include "common/columnorder.h"
#include "common/filedigest.h"
#include "common/programrun.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "res/resource.h"
#include "res/resourcetables.h"
#include "sheet/sheetcolumns.h"
#include "store/daodatabase.h"
#include "store/skladovkadoc.h"
#include "ui/cdialog.h"
#include "ui/commandtable.h"
#include "ui/dialogs/dialogoprograme.h"
#include "ui/filedialogs.h"
#include "ui/mainframe.h"
#include "ui/messagebox.h"
#include "ui/sclistctrl.h"
#include "ui/skladovkaapp.h"
#include "ui/view/skladovkaview.h"

namespace {

// Reads the live header sections by logical index, so position i here is column i of the column
// table even if the user has dragged columns about. A hidden section would count as 0.
QList<int> ColumnWidths(CListCtrl* pList)
{
    QList<int> widths;
    for (int i = 0; i < pList->header()->count(); ++i)
        widths << pList->header()->sectionSize(i);
    return widths;
}

// The widths the lists start with: the column table's.
QList<int> DefaultWidths()
{
    // Built from the column table at run time, with one entry per table column in table order, so
    // it can be compared directly with what ColumnWidths reads from a list. Tests that expect
    // changed widths start from this list and replace single entries.
    QList<int> widths;
    for (int nCol = 0; nCol < SheetColumnCount(); ++nCol)
        widths << SheetColumn(nCol).nWidth;
    return widths;
}

// The same by what each column shows, wherever the table puts it.
const QList<int> kDefaultWidthsByField{20, 120, 100, 70, 70, 70, 80, 75, 75, 75, 80};

QString Program()
{
    // The path is relative to the directory of the running test, whose sibling directory src holds
    // the built program. It is a function and not a constant because applicationDirPath needs the
    // application object to exist.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../src/skladovka");
}

using RunResult = TestRun::CRun;

// The command-line modes need no display; the window gets the offscreen platform with
// bWindow.
RunResult RunProgram(const QStringList& arguments, bool bWindow = false)
{
    // Each run starts from an environment without a display, so a mode that needs no window has to
    // work with none. Only bWindow adds the platform plugin that lets a window open off screen.
    QProcessEnvironment env = TestRun::WithoutDisplay();
    if (bWindow)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return TestRun::Run(Program(), arguments, env);
}

// Shortcuts and keyboard focus work only in the active window, so tests that send real key presses
// call this first. QVERIFY returns from this helper alone: a window that does not become active is
// recorded as a failure, and the calling test still runs on.
void Activate(QWidget* pWindow)
{
    pWindow->show();
    pWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(pWindow));
}

} // namespace

// QtTest runs the private slots in the order they are declared, passing each test the rows of the
// slot with the same name and _data. init and cleanup run around every row, not just around every
// test, so each row starts with an empty profile, no queued file names and a new message recorder.
// Tests make their own application window as a local object, which ends before cleanup runs.
class TestMainFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startWithoutFile_data();
    void startWithoutFile();
    void menuTable_data();
    void menuTable();
    void toolbarTable();
    void acceleratorTable_data();
    void acceleratorTable();
    void statusBarPrompts();

    void openFromCommandLine();
    void refusedFileOnCommandLine();
    void openFromMenu();
    void recentFileList();
    void recentEntryThatCannotOpen();
    void failedOpeningKeepsWhatWasOpen_data();
    void failedOpeningKeepsWhatWasOpen();
    void secondInstanceOnFileInUse();
    void saveAsOntoFileInUse();
    void linkLoopSaysTheSameInBothModes();
    void fifoIsRefused();
    void saveAsCopiesAndSwitches();
    void saveAsRefusesOtherType();
    void saveChangesNothing();
    void newDatabaseFromMenu();
    void barsToggleCheckMarks();
    void aboutBox();
    void help();
    void deleteKeyReachesRowsNotFields();
    void deleteQuestionsShowExclamation_data();
    void deleteQuestionsShowExclamation();
    void exitReleasesFile();
    void windowPlacementKept_data();
    void windowPlacementKept();
    void badPlacementInProfile();
    void printerDefaults();
    void printerWaitsForPrinting();
    void viewPrintsOnTheApplicationsPrinter();
    void messageBoxes_data();
    void messageBoxes();
    void messageBoxKeepsTestHandler();

    void commandLineNew();
    void commandLinePrintPdf();
    void commandLineUsage_data();
    void commandLineUsage();

private:
    // Takes the place of real message boxes and keeps their texts from init to cleanup. A test
    // that wants the real boxes resets it, after which the pointer is null until the next init.
    std::unique_ptr<UiTest::CMessageRecorder> m_pMessages;
};

void TestMainFrame::initTestCase()
{
    // Fixes the locale for this process, so results do not depend on the machine's settings. The
    // programs started by RunProgram are separate processes and do not get it from here.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
}

void TestMainFrame::init()
{
    // Recent files, window geometry and column widths live in the profile, so without this one
    // test would see what an earlier one left there.
    UiTest::ClearProfile();
    UiTest::ClearFileAnswers();
    m_pMessages = std::make_unique<UiTest::CMessageRecorder>();
}

void TestMainFrame::cleanup()
{
    // The test's local window is gone by now, so a message shown while it closed still went to the
    // recorder, unless the test had dropped it. File answers that no dialog took are removed so
    // that they cannot answer a dialog of the next test.
    m_pMessages.reset();
    UiTest::ClearFileAnswers();
}

void TestMainFrame::startWithoutFile_data()
{
    // One row per command, named by its number. The enabled state is the only expectation that
    // differs, so the other checks of startWithoutFile are repeated for each row on a new window.
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("enabled");

    // Commands that need a database, or a marked row of the empty list.
    for (int nID : {ID_FILE_SAVE_AS, ID_ADD_ITEM, ID_RECALCULATE, ID_SEARCH_ITEM, ID_CURRENCY,
                    ID_SHOP_INFO, ID_EDIT_ITEM, ID_DELETE_ITEM, ID_QUANTITIES})
        QTest::addRow("%d greyed", nID) << nID << false;
    // Commands nothing handles.
    for (int nID :
         {ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_PASTE, ID_EDIT_UNDO, ID_NEXT_PANE, ID_PREV_PANE})
        QTest::addRow("%d unhandled", nID) << nID << false;
    // The empty recent-file list.
    QTest::addRow("recent placeholder") << int(ID_FILE_MRU_FILE1) << false;
    // Save is among the enabled commands although no file is open: it can be run and then does
    // nothing, which saveChangesNothing checks.
    for (int nID : {ID_FILE_NEW_DATABASE, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_PRINT,
                    ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, ID_APP_EXIT, ID_APP_ABOUT,
                    ID_HELP_FINDER, ID_HOME_PAGE, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR})
        QTest::addRow("%d enabled", nID) << nID << true;
}

void TestMainFrame::startWithoutFile()
{
    QFETCH(int, id);
    QFETCH(bool, enabled);

    UiTest::CAppWindow window;
    QVERIFY(window.Initialized());
    QCOMPARE(window.Title(), QStringLiteral("Bez názvu - Skladovka"));
    QVERIFY(!window.Doc()->m_bOpen);
    QCOMPARE(window.View()->m_listRows->GetItemCount(), 0);
    QVERIFY(window.Frame()->isVisible());

    QAction* pAction = window.Action(id);
    QVERIFY(pAction);
    QCOMPARE(pAction->isEnabled(), enabled);
    // With no recent files the first entry's action carries this fixed text and is greyed. The
    // same action later shows "&1 " and a path, as openFromCommandLine checks, so the id alone
    // does not tell which of the two is on show.
    if (id == ID_FILE_MRU_FILE1)
        QCOMPARE(pAction->text(), QStringLiteral("Naposledy otvorený súbor"));
    QCOMPARE(m_pMessages->Count(), 0);
}

// Menu 128 as src/res lays it out: Slovak texts with their & marks and keys, in order; of the
// recent-file list only its greyed placeholder shows.
void TestMainFrame::menuTable_data()
{
    QTest::addColumn<int>("popup");
    QTest::addColumn<QString>("popupText");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("ids");

    // The expectation comes from the resource table itself, one row per popup. The index goes
    // along with the text because menuTable finds the popup by its position in the menu bar, which
    // also proves the order of the popups.
    const std::vector<Res::MenuPopup>& menu = Res::MainMenu();
    for (int i = 0; i < int(menu.size()); ++i) {
        QStringList texts;
        QList<int> ids;
        for (const Res::MenuItem& item : menu[i].items) {
            // Id 0 marks a separator. It is stored as an empty text and id 0, the same pair
            // menuTable makes from a separator action, so the two lists can be compared entry by
            // entry and a misplaced separator shows up.
            texts << (item.nId == 0 ? QString() : QString::fromUtf8(item.text));
            ids << item.nId;
        }
        const QString strPopup = QString::fromUtf8(menu[i].text);
        QTest::newRow(qPrintable(strPopup)) << i << strPopup << texts << ids;
    }
}

void TestMainFrame::menuTable()
{
    QFETCH(int, popup);
    QFETCH(QString, popupText);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, ids);

    UiTest::CAppWindow window;
    const QList<QAction*> popups = window.Frame()->menuBar()->actions();
    // This comparison also guards the at() below: if the menu bar had fewer popups than the table,
    // the test would return here and not index past the end.
    QCOMPARE(popups.size(), qsizetype(Res::MainMenu().size()));
    QAction* pPopup = popups.at(popup);
    QCOMPARE(pPopup->text(), popupText);
    QMenu* pMenu = pPopup->menu();
    QVERIFY(pMenu);

    QStringList shownTexts;
    QList<int> shownIds;
    for (QAction* pAction : pMenu->actions()) {
        // The entries of the recent-file list that have no file are hidden actions in the same
        // menu. They are not in the expected list, so only what a user would see is collected.
        if (!pAction->isVisible())
            continue;
        shownTexts << (pAction->isSeparator() ? QString() : pAction->text());
        shownIds << (pAction->isSeparator() ? 0 : pAction->data().toInt());
        // The key a menu text names after its tab is the command's shortcut.
        const QString strKey = pAction->text().section(QLatin1Char('\t'), 1);
        // The section after the first tab is the key: a text ending in a tab and "Ctrl+S" gives
        // "Ctrl+S". A text with no tab gives an empty string and is skipped, so a command may
        // still have a shortcut its menu text does not name.
        if (!strKey.isEmpty())
            QVERIFY2(pAction->shortcuts().contains(QKeySequence(strKey)),
                     qPrintable(pAction->text()));
    }
    QCOMPARE(shownTexts, texts);
    QCOMPARE(shownIds, ids);
}

void TestMainFrame::toolbarTable()
{
    UiTest::CAppWindow window;
    QToolBar* pBar = window.Frame()->m_wndToolBar;
    QVERIFY(pBar);
    QCOMPARE(pBar->iconSize(), QSize(16, 16));
    QCOMPARE(window.Frame()->toolBarArea(pBar), Qt::TopToolBarArea);
    QVERIFY(pBar->isMovable());

    QList<int> ids;
    for (QAction* pAction : pBar->actions()) {
        // Each action carries its command id as its data, and a separator counts as 0, as in the
        // toolbar table. The list built here therefore checks the buttons, their order and the
        // separators in the one comparison at the end.
        ids << (pAction->isSeparator() ? 0 : pAction->data().toInt());
        if (!pAction->isSeparator()) {
            const int nID = pAction->data().toInt();
            // Each button shows an icon and the tooltip of its command's prompt.
            QVERIFY2(!pAction->icon().isNull(), qPrintable(pAction->toolTip()));
            QVERIFY(!CommandToolTip(nID).isEmpty());
            QCOMPARE(pAction->toolTip(), CommandToolTip(nID));
            // The button is the menu's own command: one state for both.
            QCOMPARE(window.Action(nID), pAction);
        }
    }
    QCOMPARE(ids, QList<int>(Res::MainToolbar().begin(), Res::MainToolbar().end()));
}

// Accelerator table 128 of src/res: every key runs exactly its one command.
void TestMainFrame::acceleratorTable_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<int>("id");

    // One row per table entry, named by the key text. The same command may appear in several rows
    // with different keys, since only the pair of key and command is tested.
    for (const Res::Accelerator& accel : Res::Accelerators())
        QTest::newRow(accel.key) << QKeySequence(QString::fromLatin1(accel.key)) << accel.nId;
}

void TestMainFrame::acceleratorTable()
{
    QFETCH(QKeySequence, key);
    QFETCH(int, id);

    // A key text that gives an empty sequence stops here, where the cause is plain, and not
    // further down as a key bound to no command.
    QVERIFY(!key.isEmpty());
    UiTest::CAppWindow window;
    // All commands are searched, not just the expected one. Qt runs neither of two actions that
    // share a shortcut in the same window but reports the key as ambiguous, so a second owner
    // would disable the key. The comparison with a list of exactly one id catches both a missing
    // and a doubled binding.
    QList<int> bound;
    for (int nID : window.Frame()->CommandIds()) {
        if (window.Action(nID)->shortcuts().contains(key))
            bound << nID;
    }
    QCOMPARE(bound, QList<int>{id});
}

void TestMainFrame::statusBarPrompts()
{
    UiTest::CAppWindow window;
    QStatusBar* pBar = window.Frame()->m_wndStatusBar;
    QVERIFY(pBar);
    // The panes are found by their object names, so these names are part of what the frame must
    // keep. findChild returns null for an unknown name, hence the check before each use.
    auto* pIdle = pBar->findChild<QLabel*>(QStringLiteral("paneMessage"));
    QVERIFY(pIdle);
    QCOMPARE(pIdle->text(), QStringLiteral("Pripravené"));
    QStringList indicators;
    for (const char* name : {"paneCaps", "paneNum", "paneScroll"}) {
        auto* pPane = pBar->findChild<QLabel*>(QString::fromLatin1(name));
        QVERIFY(pPane);
        indicators << pPane->text();
    }
    QCOMPARE(indicators, (QStringList{"VEĽ", "NUM", "POSUN"}));

    // Hovering a command shows the part of its prompt before "\n"; leaving it, "Pripravené" again.
    QAction* pOpen = window.Action(ID_FILE_OPEN);
    QCOMPARE(pOpen->statusTip(), QStringLiteral("Otvoriť databázu"));
    // Sends the frame the same status-tip event a hovering mouse would cause, so no pointer has to
    // be moved and no menu opened.
    pOpen->showStatusText(window.Frame());
    QCOMPARE(pBar->currentMessage(), QStringLiteral("Otvoriť databázu"));
    QAction* pEdit = window.Action(ID_EDIT_ITEM);
    pEdit->showStatusText(window.Frame());
    // The two spaces before the last word belong to the expected prompt; tidying them here would
    // make the comparison fail.
    QCOMPARE(pBar->currentMessage(), QStringLiteral("Upraviť názov a cenu  položky"));
    QCOMPARE(window.Action(ID_FILE_MRU_FILE1)->statusTip(), QStringLiteral("Otvoriť tento súbor"));
    QCOMPARE(window.Action(ID_VIEW_TOOLBAR)->statusTip(),
             QStringLiteral("Zobraziť alebo skryť panel nástrojov"));
    QCOMPARE(window.Action(ID_HOME_PAGE)->statusTip(),
             QStringLiteral("Domovská stránka autora programu"));
    // A temporary message covers the ordinary panes of a status bar. Clearing it brings them back,
    // which is what the last check of the idle pane relies on.
    pBar->clearMessage();
    QCOMPARE(pBar->currentMessage(), QString());
    // isVisible is true only when every parent is shown too, so the frame has to be on screen
    // before the pane is asked.
    window.Frame()->show();
    QVERIFY(pIdle->isVisible());
}

void TestMainFrame::openFromCommandLine()
{
    const QString strPath = TestDb::Create(QStringLiteral("bar.mdb"));
    UiTest::CAppWindow window({strPath});
    QVERIFY(window.Initialized());
    QCOMPARE(window.Title(), QStringLiteral("bar.mdb - Skladovka"));
    QVERIFY(window.Doc()->m_bOpen);
    // A newly created test database holds one stocktaking, so one entry in the box shows that the
    // view has read the file.
    QCOMPARE(window.View()->m_comboStocktakings->count(), 1);
    for (int nID :
         {ID_FILE_SAVE_AS, ID_ADD_ITEM, ID_RECALCULATE, ID_SEARCH_ITEM, ID_CURRENCY, ID_SHOP_INFO})
        QVERIFY2(window.Action(nID)->isEnabled(), qPrintable(QString::number(nID)));
    QCOMPARE(window.App()->RecentFiles(), QStringList{QFileInfo(strPath).absoluteFilePath()});
    // Builds the expected label the way the menu shortens it: under a home directory /home/user
    // the file /home/user/x/bar.mdb reads "&1 ~/x/bar.mdb". A path outside the home directory has
    // nothing to replace and is expected in full.
    QCOMPARE(window.Action(ID_FILE_MRU_FILE1)->text(),
             QStringLiteral("&1 ") + QDir::toNativeSeparators(strPath).replace(
                                         QDir::toNativeSeparators(QDir::homePath()) + "/", "~/"));
    QVERIFY(window.Action(ID_FILE_MRU_FILE1)->isEnabled());
    QCOMPARE(m_pMessages->Count(), 0);
}

void TestMainFrame::refusedFileOnCommandLine()
{
    // A file of another type: the opening's refusal, and the program ends.
    const QString strPath = TestDb::TempDir() + QStringLiteral("/poznamky.txt");
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("text");
    file.close();
    UiTest::CAppWindow window({strPath});
    // A refused type ends the start, so Initialized is false. That differs from a file in use,
    // after which the program goes on with an untitled window, as secondInstanceOnFileInUse
    // checks.
    QVERIFY(!window.Initialized());
    QCOMPARE(m_pMessages->Texts(), QStringList{"Program nepodporuje daný typ súboru"});
    QVERIFY(window.App()->RecentFiles().isEmpty());
}

void TestMainFrame::openFromMenu()
{
    const QString strPath = TestDb::Create(QStringLiteral("menu.mdb"));
    UiTest::CAppWindow window;
    // Answers are queued before the command runs, because the file dialog takes its answer while
    // the command is being carried out. A null string stands for Cancel.
    UiTest::SetNextFileAnswer(QString()); // cancelled
    window.Command(ID_FILE_OPEN);
    QVERIFY(!window.Doc()->m_bOpen);
    // The filter string joins its entries with ";;", and section 0 to 0 takes the first of them.
    // The spaces around the name are part of the expected text.
    QCOMPARE(CFileDialogs::LastFilter().section(QStringLiteral(";;"), 0, 0),
             QStringLiteral(" Skladovka  (*.mdb)"));

    UiTest::SetNextFileAnswer(strPath);
    window.Command(ID_FILE_OPEN);
    QVERIFY(window.Doc()->m_bOpen);
    QCOMPARE(window.Title(), QStringLiteral("menu.mdb - Skladovka"));
    QVERIFY(window.Action(ID_ADD_ITEM)->isEnabled());
    QCOMPARE(m_pMessages->Count(), 0);
}

void TestMainFrame::recentFileList()
{
    QStringList paths;
    // Five files are made for a list that keeps four, so the test can see the oldest one drop out.
    for (int i = 1; i <= 5; ++i)
        paths
            << QFileInfo(TestDb::Create(QStringLiteral("recent%1.mdb").arg(i))).absoluteFilePath();
    {
        // The inner block ends the first window before the second one starts, as a real restart
        // would. Files 1 to 5 are opened in turn and the newest goes on top, which leaves 5, 4, 3,
        // 2 and drops file 1.
        UiTest::CAppWindow window;
        for (const QString& strPath : paths) {
            UiTest::SetNextFileAnswer(strPath);
            window.Command(ID_FILE_OPEN);
        }
        const QStringList expected{paths[4], paths[3], paths[2], paths[1]};
        QCOMPARE(window.App()->RecentFiles(), expected);
        for (int i = 0; i < 4; ++i) {
            // The four entries have consecutive ids from ID_FILE_MRU_FILE1 upwards, while their
            // labels count from 1: entry i = 0 is labelled "&1 ". This numbering is also what lets
            // the later part pick an entry by adding to the id.
            QAction* pAction = window.Action(ID_FILE_MRU_FILE1 + i);
            QVERIFY(pAction->isVisible());
            QVERIFY(pAction->isEnabled());
            QVERIFY(pAction->text().startsWith(QStringLiteral("&%1 ").arg(i + 1)));
            QVERIFY(pAction->text().endsWith(QFileInfo(expected[i]).fileName()));
        }
    }
    // A restart reads the same list; opening an entry moves it to the top.
    UiTest::CAppWindow restarted;
    QCOMPARE(restarted.App()->RecentFiles(), (QStringList{paths[4], paths[3], paths[2], paths[1]}));
    // Adding 2 picks the third entry, recent3.mdb. From the order 5, 4, 3, 2 it moves to the top
    // and the others keep their order, giving 3, 5, 4, 2.
    restarted.Command(ID_FILE_MRU_FILE1 + 2);
    QCOMPARE(restarted.Title(), QStringLiteral("recent3.mdb - Skladovka"));
    QVERIFY(restarted.Doc()->m_bOpen);
    QCOMPARE(restarted.App()->RecentFiles(), (QStringList{paths[2], paths[4], paths[3], paths[1]}));
    QCOMPARE(m_pMessages->Count(), 0);
}

void TestMainFrame::recentEntryThatCannotOpen()
{
    const QString strKeep =
        QFileInfo(TestDb::Create(QStringLiteral("keep.mdb"))).absoluteFilePath();
    const QString strGone =
        QFileInfo(TestDb::Create(QStringLiteral("gone.mdb"))).absoluteFilePath();
    UiTest::CAppWindow window;
    // The order matters: the file added last stands first, so the missing file is the one
    // ID_FILE_MRU_FILE1 opens. It is deleted only after it has entered the list, as when a file
    // disappears between two sessions.
    window.App()->AddToRecentFileList(strKeep);
    window.App()->AddToRecentFileList(strGone);
    QVERIFY(QFile::remove(strGone));
    window.Command(ID_FILE_MRU_FILE1);
    QVERIFY(!window.Doc()->m_bOpen);
    QVERIFY(m_pMessages->Count() >= 1); // the opening says why
    // The dead entry is gone and the other one is untouched, so failing on one file does not clear
    // the list.
    QCOMPARE(window.App()->RecentFiles(), QStringList{strKeep});
    QCOMPARE(window.Title(), QStringLiteral("Bez názvu - Skladovka"));
}

void TestMainFrame::failedOpeningKeepsWhatWasOpen_data()
{
    // Four kinds of unusable file, each tried with and without a database already open, make eight
    // rows. Where a message contains %1, the test puts the path of the bad file there.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("bOpenBefore");
    QTest::addColumn<QString>("message");
    // The default key opens neither: the window asks for a password (three wrong ones here),
    // then says it is wrong or the file damaged, without telling which.
    const QString strJunk = QStringLiteral("Nesprávne heslo alebo poškodený súbor: %1");
    const QString strInUse = QStringLiteral(
        "Databázový súbor práve používa iný program. Zatvorte ho a skúste to znova.");
    for (bool bOpenBefore : {true, false}) {
        const char* pszBefore = bOpenBefore ? "open before" : "nothing open";
        QTest::addRow("junk, %s", pszBefore) << "junk" << bOpenBefore << strJunk;
        QTest::addRow("other password, %s", pszBefore) << "password" << bOpenBefore << strJunk;
        QTest::addRow("in use, %s", pszBefore) << "inuse" << bOpenBefore << strInUse;
        QTest::addRow("missing, %s", pszBefore)
            << "missing" << bOpenBefore << "Súbor %1 sa nenašiel.";
    }
}

// A file that does not open changes nothing on the window: the database shown before stays,
// with its title, stocktaking and marked row, and the bad file never enters the recent list;
// a recent entry that no longer opens leaves it.
void TestMainFrame::failedOpeningKeepsWhatWasOpen()
{
    QFETCH(QString, kind);
    QFETCH(bool, bOpenBefore);
    QFETCH(QString, message);
    const QString strGood =
        QFileInfo(TestDb::Create(QStringLiteral("dobra.mdb"))).absoluteFilePath();
    // The added stocktaking gives the box a second entry, so that the choice of index 0 is a state
    // that could be lost. The four items belong to the stocktaking at index 0, as the row count of
    // 4 checked before the failed opening confirms.
    QStringList rows{QStringLiteral("INSERT INTO Skladovka (Datum, mena) VALUES "
                                    "('2026-12-15 00:00:00', 'EUR')")};
    for (int i = 1; i <= 4; ++i) {
        TestDb::Row row;
        row.nazov = QStringLiteral("Tovar %1").arg(i);
        row.idTovaru = i;
        rows << TestDb::InsertSql(row);
    }
    TestDb::Exec(strGood, rows);
    const QString strBad = TestDb::TempDir() + QStringLiteral("/zla.mdb");
    // All rows use the same path, so a file left by the row before must go first. For "missing"
    // its absence is the whole set-up.
    QFile::remove(strBad);
    // Declared outside the branches so that the file stays in use through both attempts to open
    // it, from the menu and from the recent list. It is null for the other kinds.
    std::unique_ptr<TestDb::CHolder> holder;
    if (kind == QLatin1String("junk")) {
        QFile file(strBad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    } else if (kind == QLatin1String("password")) {
        // A sound database under a password that is neither the default one nor the one the hook
        // types, so it can be told from junk only by someone who knows the password.
        CDaoDatabase::CreateFile(strBad, QStringLiteral("ine heslo"),
                                 {QStringLiteral("CREATE TABLE Harok (Id INTEGER PRIMARY KEY)")});
    } else if (kind == QLatin1String("inuse")) {
        TestDb::Create(QStringLiteral("zla.mdb"));
        holder = std::make_unique<TestDb::CHolder>(strBad);
        QVERIFY(holder->Holds());
    }
    const QByteArray before = TestDb::Digest(strBad);
    // Each question for a password is answered with a wrong one.
    UiTest::CModalHook passwords([](CDialog* pDlg) {
        if (pDlg->TemplateId() == IDD_PASSWORD_ASK) {
            UiTest::SetEditText(pDlg, IDC_PASSWORD_NEW, QStringLiteral("zle heslo"));
            UiTest::PressOk(pDlg);
        }
    });

    UiTest::CAppWindow window;
    CSkladovkaView* pView = window.View();
    if (bOpenBefore) {
        UiTest::SetNextFileAnswer(strGood);
        window.Command(ID_FILE_OPEN);
        QVERIFY(window.Doc()->m_bOpen);
        // The starting stocktaking on show and its third row marked.
        pView->m_comboStocktakings->setCurrentIndex(0);
        // Setting the index from code does not emit activated, which Qt sends only when a user
        // picks an entry. It is emitted by hand so that the view reacts as to a real choice.
        emit pView->m_comboStocktakings->activated(0);
        pView->MarkItem(2);
    }
    // The state is taken down after the good file is open and before the bad one is tried. The
    // messages are cleared as well, so that what is counted later comes from the failed opening
    // alone.
    const QString strTitle = window.Title();
    const QStringList recent = window.App()->RecentFiles();
    const int nStocktaking = pView->m_nCurrentId;
    const int nRows = pView->m_listRows->GetItemCount();
    QCOMPARE(nRows, bOpenBefore ? 4 : 0);
    m_pMessages->Clear();

    UiTest::SetNextFileAnswer(strBad);
    window.Command(ID_FILE_OPEN);
    // One text is expected however often the password was asked for. The path is filled in only
    // where %1 is present: the message for a file in use names no path, and QString::arg prints a
    // warning when it finds no marker.
    QCOMPARE(m_pMessages->Texts(), QStringList{message.contains(QLatin1String("%1"))
                                                   ? message.arg(QDir::toNativeSeparators(strBad))
                                                   : message});
    QCOMPARE(window.Title(), bOpenBefore ? QStringLiteral("dobra.mdb - Skladovka")
                                         : QStringLiteral("Bez názvu - Skladovka"));
    QCOMPARE(window.Title(), strTitle);
    QCOMPARE(window.App()->RecentFiles(), recent);
    QCOMPARE(window.Doc()->m_bOpen, bOpenBefore);
    QCOMPARE(pView->m_nCurrentId, nStocktaking);
    QCOMPARE(pView->m_listRows->GetItemCount(), nRows);
    if (bOpenBefore) {
        QCOMPARE(window.Doc()->m_strFilePath, strGood);
        // The document owns the recordset and the view holds a pointer to it. Had the failed
        // opening replaced the recordset, the two would differ and the view would be reading an
        // object that is no longer the document's.
        QCOMPARE(pView->m_pSet, window.Doc()->m_pRecordset.get());
        QCOMPARE(pView->m_comboStocktakings->currentIndex(), 0);
        QCOMPARE(pView->m_listRows->GetSelectionMark(), 2);
        QVERIFY(window.Action(ID_ADD_ITEM)->isEnabled());
        // The sheet works on as before.
        pView->LoadSheet(-1);
        // Row index 2 is the third item, "Tovar 3". The column is looked up by its field, so
        // moving columns in the table does not break the check.
        QCOMPARE(pView->m_listRows->GetItemText(2, ColumnOf(&CSheetRow::strNazov)),
                 QStringLiteral("Tovar 3"));
    } else {
        QVERIFY(!window.Action(ID_ADD_ITEM)->isEnabled());
    }

    // Picked from the recent list, the file that cannot open leaves it.
    if (kind != QLatin1String("missing")) {
        window.App()->AddToRecentFileList(strBad);
        m_pMessages->Clear();
        window.Command(ID_FILE_MRU_FILE1);
        QCOMPARE(m_pMessages->Count(), 1);
        QCOMPARE(window.App()->RecentFiles(), recent);
        QCOMPARE(window.Title(), strTitle);
    }
    // The file is let go before it is compared with its first digest, so a change made while
    // releasing it would count too. Junk and password-protected files must also be unchanged byte
    // for byte.
    holder.reset();
    if (kind != QLatin1String("missing"))
        QCOMPARE(TestDb::Digest(strBad), before);
}

// A second instance started on a file in use says so and shows an untitled window, not an
// empty sheet under that file's name.
void TestMainFrame::secondInstanceOnFileInUse()
{
    const QString strPath = TestDb::Create(QStringLiteral("obsadena.mdb"));
    TestDb::CHolder holder(strPath);
    QVERIFY(holder.Holds());
    {
        // The window lives in its own block, so it is closed while the holder still has the file.
        // Its end is thus tested under the same conditions as its start.
        UiTest::CAppWindow window({strPath});
        QVERIFY(window.Initialized());
        QCOMPARE(m_pMessages->Texts(),
                 QStringList{QStringLiteral("Databázový súbor práve používa iný program. Zatvorte "
                                            "ho a skúste to znova.")});
        QCOMPARE(window.Title(), QStringLiteral("Bez názvu - Skladovka"));
        QVERIFY(!window.Doc()->m_bOpen);
        QVERIFY(window.App()->RecentFiles().isEmpty());
        QCOMPARE(window.View()->m_listRows->GetItemCount(), 0);
        QVERIFY(!window.Action(ID_FILE_SAVE_AS)->isEnabled());
    }
    holder.Stop();
}

// Save As onto a database another instance has open: refused with the message of a file in
// use; that instance's file stays as it was and the window works on with its own.
void TestMainFrame::saveAsOntoFileInUse()
{
    const QString strMine = TestDb::Create(QStringLiteral("moja.mdb"));
    const QString strTheirs = TestDb::Create(QStringLiteral("cudzia.mdb"));
    // The extra record makes this database differ from the newly created moja.mdb. If Save As did
    // copy over it, the digest would change; two equal files could hide that.
    TestDb::Exec(strTheirs, {QStringLiteral("INSERT INTO Bar (Nazov) VALUES ('Cudzí bar')")});
    const QByteArray before = TestDb::Digest(strTheirs);
    TestDb::CHolder holder(strTheirs);
    QVERIFY(holder.Holds());
    UiTest::CAppWindow window({strMine});
    UiTest::SetNextFileAnswer(strTheirs);
    window.Command(ID_FILE_SAVE_AS);
    QCOMPARE(m_pMessages->Count(), 1);
    // The refusal is searched for within the message and not compared whole, so the text around it
    // is left open. The count before it still demands a single message.
    QVERIFY2(m_pMessages->LastText().contains(QStringLiteral(
                 "Databázový súbor práve používa iný program. Zatvorte ho a skúste to znova.")),
             qPrintable(m_pMessages->LastText()));
    QCOMPARE(window.Title(), QStringLiteral("moja.mdb - Skladovka"));
    QCOMPARE(window.App()->RecentFiles(), QStringList{QFileInfo(strMine).absoluteFilePath()});
    QVERIFY(window.Doc()->m_bOpen);
    // Compared twice: while the other instance has the file open and again after it has let go, so
    // that a change which reaches the disk only on release is seen as well.
    QCOMPARE(TestDb::Digest(strTheirs), before);
    holder.Stop();
    QCOMPARE(TestDb::Digest(strTheirs), before);
}

// A link that leads to itself is named for what it is, in the window and in --print-pdf.
void TestMainFrame::linkLoopSaysTheSameInBothModes()
{
    const QString strLoop = TestDb::TempDir() + QStringLiteral("/slucka.mdb");
    // Removed without asking whether it exists: exists() follows links and says false for a link
    // that leads nowhere, while remove() deletes the link itself.
    QFile::remove(strLoop);
    QVERIFY(QFile::link(strLoop, strLoop));
    const QString strText = QStringLiteral("Súbor %1 sa nedá otvoriť: odkaz na súbor vedie v "
                                           "slučke sám na seba, k žiadnemu súboru.")
                                .arg(QDir::toNativeSeparators(strLoop));
    {
        UiTest::CAppWindow window({strLoop});
        QCOMPARE(m_pMessages->Texts(), QStringList{strText});
    }
    const QString strOut = TestDb::TempDir() + QStringLiteral("/slucka.pdf");
    QFile::remove(strOut);
    const RunResult result = RunProgram({QStringLiteral("--print-pdf"), strOut, strLoop});
    QCOMPARE(result.nExit, 1);
    QVERIFY2(result.strErr.contains(strText), qPrintable(result.strErr));
    // A link in a loop has no target, so a plain existence test would report the file as missing.
    // This check makes sure that the wrong explanation is not given next to the right one.
    QVERIFY(!result.strErr.contains(QStringLiteral("neexistuje")));
    QVERIFY(!QFileInfo::exists(strOut));
    QFile::remove(strLoop);
}

// A FIFO is refused before anything reads it, in --print-pdf as in the window.
void TestMainFrame::fifoIsRefused()
{
    const QString strFifo = TestDb::TempDir() + QStringLiteral("/rura.mdb");
    QFile::remove(strFifo);
    // A FIFO with no writer blocks whoever opens it for reading. The separate program is therefore
    // tried first: if the refusal came too late in this process, the test run itself would hang.
    QCOMPARE(mkfifo(QFile::encodeName(strFifo).constData(), 0600), 0);
    const QString strText = QStringLiteral("%1 nie je obyčajný súbor (je to rúra, soket alebo "
                                           "zariadenie), nie je to databáza inventúry.")
                                .arg(QDir::toNativeSeparators(strFifo));
    const QString strOut = TestDb::TempDir() + QStringLiteral("/rura.pdf");
    QFile::remove(strOut);
    const RunResult result = RunProgram({QStringLiteral("--print-pdf"), strOut, strFifo});
    QCOMPARE(result.nExit, 1);
    QVERIFY2(result.strErr.contains(strText), qPrintable(result.strErr));
    QVERIFY(!QFileInfo::exists(strOut));
    // The window is asked only once the program is known not to wait.
    UiTest::CAppWindow window({strFifo});
    QCOMPARE(m_pMessages->Texts(), QStringList{strText});
    QFile::remove(strFifo);
}

void TestMainFrame::saveAsCopiesAndSwitches()
{
    const QString strOld = TestDb::Create(QStringLiteral("povodny.mdb"));
    TestDb::Row row;
    row.nazov = QStringLiteral("Pivo");
    row.cenaJ = 1.5f;
    TestDb::Exec(strOld, {TestDb::InsertSql(row)});
    const QString strNew = TestDb::TempDir() + QStringLiteral("/kopia");
    // A copy left by an earlier run is removed, so that finding the file afterwards proves that
    // this save wrote it.
    QFile::remove(strNew + QStringLiteral(".mdb"));

    UiTest::CAppWindow window({strOld});
    QVERIFY(window.Doc()->m_bOpen);
    QCOMPARE(window.View()->m_listRows->GetItemCount(), 1);
    // Taken after the window has opened the file, so the comparison covers the saving and nothing
    // that opening may have done.
    const QByteArray before = TestDb::Digest(strOld);

    // The name typed is "kopia" and the file made is "kopia.mdb": a missing extension is added. A
    // different extension is not replaced but refused, see saveAsRefusesOtherType.
    UiTest::SetNextFileAnswer(strNew); // typed without the extension
    window.Command(ID_FILE_SAVE_AS);
    const QString strNewFull = strNew + QStringLiteral(".mdb");
    QVERIFY(QFileInfo::exists(strNewFull));
    QCOMPARE(window.Title(), QStringLiteral("kopia.mdb - Skladovka"));
    QCOMPARE(window.App()->RecentFiles().value(0), QFileInfo(strNewFull).absoluteFilePath());
    QCOMPARE(window.View()->m_listRows->GetItemCount(), 1);
    QCOMPARE(window.View()->m_listRows->GetItemText(0, ColumnOf(&CSheetRow::strNazov)),
             QStringLiteral("Pivo"));
    QCOMPARE(m_pMessages->Count(), 0);

    // The old file is as it was, and no longer held: it opens elsewhere.
    QCOMPARE(TestDb::Digest(strOld), before);
    // The query uses a connection of its own and expects the one item put in at the start, so the
    // old file is still complete and readable.
    QCOMPARE(TestDb::Query(strOld, QStringLiteral("select NazovTovaru from Harok")).size(), 1);
}

void TestMainFrame::saveAsRefusesOtherType()
{
    const QString strPath = TestDb::Create(QStringLiteral("typ.mdb"));
    const QString strOther = TestDb::TempDir() + QStringLiteral("/typ.txt");
    QFile::remove(strOther);
    UiTest::CAppWindow window({strPath});
    UiTest::SetNextFileAnswer(strOther);
    window.Command(ID_FILE_SAVE_AS);
    QCOMPARE(m_pMessages->Texts(), QStringList{"Program nepodporuje daný typ súboru"});
    // The refusal has to come before anything is written, so no file with the refused name may be
    // left behind. The window stays on the file it had.
    QVERIFY(!QFileInfo::exists(strOther));
    QCOMPARE(window.Title(), QStringLiteral("typ.mdb - Skladovka"));
    QVERIFY(window.Doc()->m_bOpen);
}

void TestMainFrame::saveChangesNothing()
{
    const QString strPath = TestDb::Create(QStringLiteral("ulozit.mdb"));
    UiTest::CAppWindow window({strPath});
    Activate(window.Frame());
    // The key press goes through the shortcut and not through Command, so the list needs the focus
    // in an active window for Ctrl+S to reach the frame.
    window.View()->m_listRows->setFocus();
    const QByteArray before = TestDb::Digest(strPath);
    const QDateTime modified = QFileInfo(strPath).lastModified();
    QTest::keyClick(window.View()->m_listRows, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_pMessages->Count(), 0);
    QCOMPARE(CFileDialogs::PendingAnswers(), 0);
    QCOMPARE(window.Title(), QStringLiteral("ulozit.mdb - Skladovka"));

    // Without a file, saving asks nothing and writes nothing either.
    UiTest::CAppWindow untitled;
    // The queued name works as a probe. Had Save opened a file dialog, the dialog would have used
    // up the answer; one answer still pending proves that none was opened. The queue is then
    // emptied by hand.
    UiTest::SetNextFileAnswer(TestDb::TempDir() + QStringLiteral("/nikdy.mdb"));
    untitled.Command(ID_FILE_SAVE);
    QCOMPARE(CFileDialogs::PendingAnswers(), 1);
    UiTest::ClearFileAnswers();
    QVERIFY(!QFileInfo::exists(TestDb::TempDir() + QStringLiteral("/nikdy.mdb")));

    // The document is closed before the file is compared, so a write put off until closing would
    // be caught. The modification time adds to the digest: it also shows a rewrite with the same
    // content.
    window.App()->GetDocument()->OnCloseDocument();
    QCOMPARE(TestDb::Digest(strPath), before);
    QCOMPARE(QFileInfo(strPath).lastModified(), modified);
}

void TestMainFrame::newDatabaseFromMenu()
{
    const QString strPath = TestDb::TempDir() + QStringLiteral("/nova.mdb");
    QFile::remove(strPath);
    UiTest::CAppWindow window;
    UiTest::SetNextFileAnswer(strPath);
    // The password offered at once: none.
    UiTest::CModalHook noPassword([](CDialog* pDlg) { UiTest::Press(pDlg, IDC_PASSWORD_REMOVE); });
    window.Command(ID_FILE_NEW_DATABASE);
    // The hook counts the modal dialogs it answered. The count of 1 here is compared again after
    // the second attempt, where it must not have grown.
    QCOMPARE(noPassword.Count(), 1);
    QCOMPARE(m_pMessages->Count(), 0);
    QVERIFY(window.Doc()->m_bOpen);
    QCOMPARE(window.Title(), QStringLiteral("nova.mdb - Skladovka"));
    QCOMPARE(window.View()->m_comboStocktakings->count(), 1);
    QCOMPARE(window.View()->m_strCurrency, QStringLiteral("EUR"));

    // An existing file is never replaced: the refusal is shown and the open file stays.
    const QString strOther = TestDb::Create(QStringLiteral("existujuca.mdb"));
    const QByteArray before = TestDb::Digest(strOther);
    UiTest::SetNextFileAnswer(strOther);
    window.Command(ID_FILE_NEW_DATABASE);
    QCOMPARE(noPassword.Count(), 1); // refused before any password is asked for
    QCOMPARE(m_pMessages->Count(), 1);
    // Only the file name is looked for, which leaves the wording of the refusal free while still
    // making sure that the user learns which file it was.
    QVERIFY(m_pMessages->LastText().contains(QStringLiteral("existujuca.mdb")));
    QCOMPARE(TestDb::Digest(strOther), before);
    QCOMPARE(window.Title(), QStringLiteral("nova.mdb - Skladovka"));
}

void TestMainFrame::barsToggleCheckMarks()
{
    UiTest::CAppWindow window;
    CMainFrame* pFrame = window.Frame();
    // The View menu is the third popup, index 2; adding a popup before it means changing this
    // number.
    QMenu* pViewMenu = pFrame->menuBar()->actions().at(2)->menu();
    QAction* pToolbar = window.Action(ID_VIEW_TOOLBAR);
    QAction* pStatus = window.Action(ID_VIEW_STATUS_BAR);
    QVERIFY(pToolbar->isChecked());
    QVERIFY(pStatus->isChecked());

    pToolbar->trigger();
    // The menu is never really opened here, so the signal Qt sends just before showing one is
    // emitted by hand. Work the frame does at that moment, such as refreshing check marks, has
    // then been done before they are read.
    emit pViewMenu->aboutToShow();
    // isHidden tells whether the bar itself was hidden, whatever the state of its parent window.
    // The status bar is checked after each step as well, so that the two switches are shown not to
    // affect each other.
    QVERIFY(pFrame->m_wndToolBar->isHidden());
    QVERIFY(!pToolbar->isChecked());
    QVERIFY(pStatus->isChecked());

    pStatus->trigger();
    emit pViewMenu->aboutToShow();
    QVERIFY(pFrame->m_wndStatusBar->isHidden());
    QVERIFY(!pStatus->isChecked());

    pToolbar->trigger();
    pStatus->trigger();
    emit pViewMenu->aboutToShow();
    QVERIFY(!pFrame->m_wndToolBar->isHidden());
    QVERIFY(!pFrame->m_wndStatusBar->isHidden());
    QVERIFY(pToolbar->isChecked());
    QVERIFY(pStatus->isChecked());
}

void TestMainFrame::aboutBox()
{
    UiTest::CAppWindow window;
    QString strText;
    QString strTitle;
    // The hook runs while the command is still inside the modal dialog. It copies the title and
    // text out, because the dialog may be gone when Command returns, and presses OK so that the
    // command can end.
    UiTest::CModalHook hook([&](CDialog* pDialog) {
        strTitle = pDialog->windowTitle();
        strText = pDialog->Item<QLabel>(IDC_ABOUT_TEXT)->text();
        UiTest::PressOk(pDialog);
    });
    window.Command(ID_APP_ABOUT);
    QCOMPARE(hook.Count(), 1);
    QCOMPARE(hook.LastTemplate(), int(IDD_ABOUTBOX));
    QCOMPARE(strTitle, QStringLiteral("O programe"));
    QVERIFY(strText.contains(QStringLiteral(SKLADOVKA_VERSION)));
}

void TestMainFrame::help()
{
    QList<QUrl> opened;
    const CSkladovkaApp::UrlOpener previous = CSkladovkaApp::SetUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    UiTest::CAppWindow window;
    // The application object runs inside the test, so the help is looked for beside the test
    // program and not beside the real one. Any copy from an earlier run is removed first, to make
    // the page missing.
    const QString strDir = QCoreApplication::applicationDirPath() + QStringLiteral("/help");
    const QString strPage = strDir + QStringLiteral("/index.html");
    QDir(strDir).removeRecursively();

    // Without the page beside the program: a message naming where it was looked for.
    window.Command(ID_HELP_FINDER);
    QVERIFY(opened.isEmpty());
    QCOMPARE(m_pMessages->Count(), 1);
    QVERIFY(m_pMessages->LastText().contains(QStringLiteral("help/index.html")));

    QVERIFY(QDir().mkpath(strDir));
    // The page is copied from the help directory next to the real program, so the test also needs
    // that page to be there.
    QVERIFY(QFile::copy(QFileInfo(Program()).absolutePath() + QStringLiteral("/help/index.html"),
                        strPage));
    window.Command(ID_HELP_FINDER);
    window.Command(ID_HELP_INDEX);
    // Both help commands lead to the same page, hence the same address twice. The message count
    // stays at the 1 from the missing page.
    QCOMPARE(opened, (QList<QUrl>{QUrl::fromLocalFile(strPage), QUrl::fromLocalFile(strPage)}));
    QCOMPARE(m_pMessages->Count(), 1);
    QDir(strDir).removeRecursively();
    CSkladovkaApp::SetUrlOpener(previous);
}

void TestMainFrame::deleteKeyReachesRowsNotFields()
{
    const QString strPath = TestDb::Create(QStringLiteral("klavesy.mdb"));
    TestDb::Row row;
    row.nazov = QStringLiteral("Káva");
    TestDb::Exec(strPath, {TestDb::InsertSql(row)});
    UiTest::CAppWindow window({strPath});
    Activate(window.Frame());
    CSkladovkaView* pView = window.View();
    QCOMPARE(pView->m_listRows->GetItemCount(), 1);
    pView->MarkItem(0);
    // The command has to be enabled before the field is tried. A greyed command would not react to
    // Delete anyway, and the check that the field keeps its key would prove nothing.
    QVERIFY(window.Action(ID_DELETE_ITEM)->isEnabled());

    // A text field of the window keeps its own Delete and Ctrl+C.
    auto* pEdit = new QLineEdit(QStringLiteral("abc"), window.Frame()->m_wndToolBar);
    window.Frame()->m_wndToolBar->addWidget(pEdit);
    pEdit->setFocus();
    pEdit->setCursorPosition(0);
    QTest::keyClick(pEdit, Qt::Key_Delete);
    QCOMPARE(pEdit->text(), QStringLiteral("bc"));
    QCOMPARE(m_pMessages->Count(), 0);

    // In the rows list Delete is the command: its question, answered No.
    pView->m_listRows->setFocus();
    QTest::keyClick(pView->m_listRows, Qt::Key_Delete);
    QCOMPARE(m_pMessages->Count(), 1);
    // The low four bits of the type hold the set of buttons. Masking with 0xf drops the icon and
    // default-button flags, so a type of MB_YESNO with MB_DEFBUTTON2 still compares equal to
    // MB_YESNO.
    QCOMPARE(m_pMessages->LastType() & 0xf, unsigned(MB_YESNO));
    QCOMPARE(pView->m_listRows->GetItemCount(), 1);
}

void TestMainFrame::deleteQuestionsShowExclamation_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("question");
    QTest::newRow("goods item") << int(ID_DELETE_ITEM)
                                << "Skutočne chcete vymazať tento druh tovaru?";
    QTest::newRow("stocktaking") << int(IDC_DELETE_STOCKTAKING)
                                 << "Skutočne chcete vymazať zobrazenú inventúru?";
}

void TestMainFrame::deleteQuestionsShowExclamation()
{
    QFETCH(int, id);
    QFETCH(QString, question);
    const QString strPath = TestDb::Create(QStringLiteral("otazka.mdb"));
    TestDb::Row row;
    // The item belongs to stocktaking 2, which is added by the first statement. It is the one on
    // show after opening, as the single row still counted at the end confirms.
    row.idSkladovka = 2;
    row.nazov = QStringLiteral("Káva");
    TestDb::Exec(strPath, {QStringLiteral("INSERT INTO Skladovka (Id, Datum, mena) VALUES "
                                          "(2, '2026-12-20 00:00:00', 'EUR')"),
                           TestDb::InsertSql(row)});
    m_pMessages.reset(); // the real boxes
    UiTest::CAppWindow window({strPath});
    Activate(window.Frame());
    CSkladovkaView* pView = window.View();
    pView->MarkItem(0);

    int nShownIcon = -1;
    QString strText;
    QString strDefault;
    // The box blocks the command until it is answered, so the answer has to come from inside its
    // event loop: a timer of 0 ms fires as soon as that loop runs. If no message box is up, the
    // variables keep their first values and the comparisons below fail.
    QTimer::singleShot(0, [&]() {
        auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!pBox)
            return;
        nShownIcon = int(pBox->icon());
        strText = pBox->text();
        strDefault = pBox->defaultButton() ? pBox->defaultButton()->text() : QString();
        QTest::keyClick(pBox, Qt::Key_Return);
        // If the key did not close the box, this does, so that the test reports a failed
        // comparison and does not wait for ever.
        if (pBox->isVisible())
            pBox->done(0);
    });
    // Deleting a stocktaking is a button of the form and not a menu command, so its id is sent
    // straight to the view.
    if (id == IDC_DELETE_STOCKTAKING)
        pView->OnCmdMsg(id, nullptr); // a button of the form
    else
        window.Command(id);
    QCOMPARE(strText, question);
    QCOMPARE(nShownIcon, int(QMessageBox::Warning));
    QCOMPARE(strDefault, QStringLiteral("Nie"));
    // Enter took the default answer: nothing was deleted.
    QCOMPARE(pView->m_comboStocktakings->count(), 2);
    QCOMPARE(pView->m_listRows->GetItemCount(), 1);
}

void TestMainFrame::exitReleasesFile()
{
    const QString strPath = TestDb::Create(QStringLiteral("koniec.mdb"));
    UiTest::CAppWindow window({strPath});
    QVERIFY(window.Doc()->m_bOpen);
    window.Command(ID_APP_EXIT);
    // The window object still exists here, so it is the exit command itself, and not the end of
    // the test object, that has hidden the frame and closed the document.
    QVERIFY(!window.Frame()->isVisible());
    QVERIFY(!window.Doc()->m_bOpen);
    // Another connection may open the file now.
    CDaoDatabase other;
    other.Open(strPath, false, false, QStringLiteral(";pwd=") + TestDb::Password());
    QVERIFY(other.IsOpen());
}

void TestMainFrame::windowPlacementKept_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<bool>("byMenu"); // "Koniec"; otherwise the window is closed
    QTest::newRow("no file, closed") << false << false;
    QTest::newRow("with a file, Koniec") << true << true;
}

void TestMainFrame::windowPlacementKept()
{
    QFETCH(bool, withFile);
    QFETCH(bool, byMenu);
    QStringList arguments;
    if (withFile) {
        const QString strPath = TestDb::Create(QStringLiteral("okno.mdb"));
        TestDb::Row row;
        row.nazov = QStringLiteral("Káva");
        TestDb::Exec(strPath, {TestDb::InsertSql(row)});
        arguments << strPath;
    }
    // Differs from the 900 by 600 of a first start in both size and position, so that a placement
    // which was not restored cannot match by chance.
    const QRect placed(40, 30, 640, 420);
    const int nName = ColumnOf(&CSheetRow::strNazov), nEan = ColumnOf(&CSheetRow::strEan);
    const int nSold = ColumnOf(&CSheetRow::predaneCena);
    // Three columns get widths of their own and the rest keep the table's. They are found by
    // field, and the same list is used both to resize the header and to check the second start.
    QList<int> widths = DefaultWidths();
    widths[nName] = 260;
    widths[nEan] = 35;
    widths[nSold] = 140;
    {
        UiTest::CAppWindow window(arguments);
        QVERIFY(window.Initialized());
        // A first start: the size of the program and its own widths.
        QCOMPARE(window.Frame()->size(), QSize(900, 600));
        QCOMPARE(ColumnWidths(window.View()->m_listRows), DefaultWidths());
        // Compares the table with numbers written out here. The line before cannot do that,
        // because both of its sides follow the table and would change together.
        QCOMPARE(ColumnOrder::ByField(DefaultWidths()), kDefaultWidthsByField);
        window.Frame()->setGeometry(placed);
        for (int nCol : {nName, nEan, nSold})
            window.View()->m_listRows->header()->resizeSection(nCol, widths.at(nCol));
        // The profile has to be written on both ways out, by the menu and by closing the window,
        // so each row of the data uses one of them.
        if (byMenu)
            window.Command(ID_APP_EXIT);
        else
            QVERIFY(window.Frame()->close());
        QVERIFY(!window.Frame()->isVisible());
    }
    UiTest::CAppWindow window(arguments);
    QVERIFY(window.Initialized());
    QCOMPARE(window.Frame()->geometry(), placed);
    QCOMPARE(ColumnWidths(window.View()->m_listRows), widths);
    QCOMPARE(ColumnWidths(window.View()->m_listTotals), widths); // the totals stay under them
    QCOMPARE(window.View()->m_listRows->GetItemCount(), withFile ? 1 : 0);
}

void TestMainFrame::badPlacementInProfile()
{
    {
        // The settings object ends with this block, which writes the values out before the window
        // reads them.
        QSettings settings;
        settings.setValue(QStringLiteral("mainFrame/geometry"), QByteArray("nie okno"));
        // Only a whole number of pixels in bounds is taken; the other columns keep theirs.
        settings.setValue(QStringLiteral("view/columnWidths"),
                          QStringList{"abc", "-5", "0", "99999", "150", "", "1.5"});
    }
    UiTest::CAppWindow window;
    QVERIFY(window.Initialized());
    QCOMPARE(window.Frame()->size(), QSize(900, 600));
    QList<int> widths = DefaultWidths();
    // Of the seven stored values only "150", at index 4, is accepted. "abc", the empty string and
    // "1.5" are not whole numbers, and -5, 0 and 99999 are out of bounds. The columns beyond the
    // seventh have no stored value and keep their default too.
    widths[4] = 150;
    QCOMPARE(ColumnWidths(window.View()->m_listRows), widths);
    QVERIFY(window.Frame()->close());
    // Closing writes what the window shows.
    QCOMPARE(QSettings().value(QStringLiteral("view/columnWidths")).toStringList().size(),
             DefaultWidths().size());
}

// Opening a file sets the printer to landscape A4 without making one: it is made, with that
// set-up, when printing first needs it.
void TestMainFrame::printerWaitsForPrinting()
{
    const QString strPath = TestDb::Create(QStringLiteral("bar.mdb"));
    UiTest::CAppWindow window({strPath});
    QVERIFY(window.Initialized());
    QVERIFY(window.Doc()->m_bOpen);
    QVERIFY(!window.App()->HasPrinter());
    // 0 is portrait and 1 is landscape. With no printer made yet the value is only remembered, so
    // HasPrinter stays false; the first call of Printer below makes one and applies it, together
    // with the A4 page.
    window.App()->SetPrinterOrientation(0);
    QVERIFY(!window.App()->HasPrinter());
    QCOMPARE(window.App()->Printer()->pageLayout().orientation(), QPageLayout::Portrait);
    QCOMPARE(window.App()->Printer()->pageLayout().pageSize().id(), QPageSize::A4);
    // Opening a file again sets landscape on the printer that is there now.
    window.App()->OpenDocumentFile(TestDb::Create(QStringLiteral("druhy.mdb")));
    QCOMPARE(window.App()->Printer()->pageLayout().orientation(), QPageLayout::Landscape);
    QCOMPARE(m_pMessages->Count(), 0);
}

void TestMainFrame::printerDefaults()
{
    UiTest::CAppWindow window;
    // The pointer is kept for the whole test, so the later checks show that the orientation is
    // changed on the same printer and not on a new one.
    QPrinter* pPrinter = window.App()->Printer();
    QVERIFY(pPrinter);
    QCOMPARE(pPrinter->pageLayout().orientation(), QPageLayout::Landscape);
    QCOMPARE(pPrinter->pageLayout().pageSize().id(), QPageSize::A4);
    window.App()->SetPrinterOrientation(0);
    QCOMPARE(pPrinter->pageLayout().orientation(), QPageLayout::Portrait);
    window.App()->SetPrinterOrientation(1);
    QCOMPARE(pPrinter->pageLayout().orientation(), QPageLayout::Landscape);

    // The printer-setup dialog runs on the same printer; closed without OK it changes nothing.
    bool bShown = false;
    // The set-up dialog blocks Command, so it is closed by a timer that fires within its event
    // loop. bShown proves that a dialog did appear; without it the unchanged printer would say
    // nothing.
    QTimer::singleShot(0, [&bShown]() {
        if (QWidget* pModal = QApplication::activeModalWidget()) {
            bShown = true;
            pModal->close();
        }
    });
    window.Command(ID_FILE_PRINT_SETUP);
    QVERIFY(bShown);
    QCOMPARE(pPrinter->pageLayout().orientation(), QPageLayout::Landscape);
    QCOMPARE(pPrinter->pageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(CSkladovkaApp::Instance(), window.App());
}

// The view prints on the application's printer: the preview shows the set-up made for it.
void TestMainFrame::viewPrintsOnTheApplicationsPrinter()
{
    UiTest::CAppWindow window({TestDb::Create(QStringLiteral("bar.mdb"))});
    QVERIFY(window.Initialized());
    // Opening the file has set landscape, so portrait is the value that shows whether later
    // changes reach the preview.
    window.App()->SetPrinterOrientation(0);
    QPrinter* pShown = nullptr;
    // Starts with the value that is not expected. If the preview never appears, the variable stays
    // at landscape and the null pointer above fails as well.
    QPageLayout::Orientation shownOrientation = QPageLayout::Landscape;
    QTimer::singleShot(0, [&] {
        // Pointer and orientation are read while the preview is open, since the dialog need not
        // outlive the command. Closing it lets Command return.
        if (auto* pDialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
            pShown = pDialog->printer();
            shownOrientation = pShown->pageLayout().orientation();
            pDialog->close();
        }
    });
    window.Command(ID_FILE_PRINT_PREVIEW);
    QCOMPARE(pShown, window.App()->Printer());
    QCOMPARE(shownOrientation, QPageLayout::Portrait);
    QCOMPARE(m_pMessages->Count(), 0);
}

void TestMainFrame::messageBoxes_data()
{
    // Each row gives the type flags, then what the box must show, then the key pressed and the
    // answer it must lead to. The button texts are listed in sorted order, because the test sorts
    // what it finds: "Nie" stands before "Áno" as the accented letter has the higher code.
    QTest::addColumn<unsigned>("type");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("defaultButton");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer");

    QTest::newRow("no icon: exclamation")
        << unsigned(MB_OK) << int(QMessageBox::Warning) << QStringList{"OK"} << "OK"
        << int(Qt::Key_Return) << int(IDOK);
    // Escape on a box whose only button is OK still answers IDOK, as there is nothing else to
    // choose.
    QTest::newRow("exclamation") << unsigned(MB_ICONEXCLAMATION) << int(QMessageBox::Warning)
                                 << QStringList{"OK"} << "OK" << int(Qt::Key_Escape) << int(IDOK);
    QTest::newRow("stop") << unsigned(MB_ICONSTOP) << int(QMessageBox::Critical)
                          << QStringList{"OK"} << "OK" << int(Qt::Key_Return) << int(IDOK);
    QTest::newRow("information") << unsigned(MB_ICONINFORMATION) << int(QMessageBox::Information)
                                 << QStringList{"OK"} << "OK" << int(Qt::Key_Return) << int(IDOK);
    // A question names no icon: the exclamation icon, as every box that names none.
    QTest::newRow("delete question: No is default")
        << unsigned(MB_YESNO | MB_DEFBUTTON2) << int(QMessageBox::Warning)
        << QStringList{"Nie", "Áno"} << "Nie" << int(Qt::Key_Return) << int(IDNO);
    QTest::newRow("delete question: Esc is No")
        << unsigned(MB_YESNO | MB_DEFBUTTON2) << int(QMessageBox::Warning)
        << QStringList{"Nie", "Áno"} << "Nie" << int(Qt::Key_Escape) << int(IDNO);
    QTest::newRow("question icon named: Yes is default")
        << unsigned(MB_YESNO | MB_ICONQUESTION) << int(QMessageBox::Question)
        << QStringList{"Nie", "Áno"} << "Áno" << int(Qt::Key_Return) << int(IDYES);
    // With both buttons present Return and Escape part ways: OK is the default button, yet Escape
    // gives IDCANCEL.
    QTest::newRow("ok or cancel: Esc cancels")
        << unsigned(MB_OKCANCEL) << int(QMessageBox::Warning) << QStringList{"OK", "Zrušiť"} << "OK"
        << int(Qt::Key_Escape) << int(IDCANCEL);
}

void TestMainFrame::messageBoxes()
{
    QFETCH(unsigned, type);
    QFETCH(int, icon);
    QFETCH(QStringList, buttons);
    QFETCH(QString, defaultButton);
    QFETCH(int, key);
    QFETCH(int, answer);

    m_pMessages.reset(); // the real boxes
    int nShownIcon = -1;
    QStringList shownButtons;
    QString strDefault;
    QString strTitle;
    QString strText;
    // Show does not return until the box is answered, so everything is read and the key is pressed
    // from a timer that fires in the box's own event loop.
    QTimer::singleShot(0, [&]() {
        auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!pBox)
            return;
        nShownIcon = int(pBox->icon());
        for (QAbstractButton* pButton : pBox->buttons())
            shownButtons << pButton->text();
        strDefault = pBox->defaultButton() ? pBox->defaultButton()->text() : QString();
        strTitle = pBox->windowTitle();
        // The text is kept only if the box treats it as plain text. An item name containing "<b>"
        // must be shown as typed and not turned into bold; with any other format the string stays
        // empty and the comparison fails.
        strText = pBox->textFormat() == Qt::PlainText ? pBox->text() : QString();
        QTest::keyClick(pBox, Qt::Key(key));
        // Ends a box that the key did not close. The test then fails on the answer and does not
        // hang.
        if (pBox->isVisible())
            pBox->done(0);
    });
    const int nResult =
        CMessageBox::Show(QStringLiteral("Naozaj vymazať položku <b>Pivo</b>?"), type);
    // The order in which a box lays out its buttons depends on the platform style, so it is sorted
    // away before comparing.
    shownButtons.sort();
    QCOMPARE(nShownIcon, icon);
    QCOMPARE(shownButtons, buttons);
    QCOMPARE(strDefault, defaultButton);
    QCOMPARE(strTitle, QStringLiteral("Skladovka"));
    QCOMPARE(strText, QStringLiteral("Naozaj vymazať položku <b>Pivo</b>?"));
    QCOMPARE(nResult, answer);
}

void TestMainFrame::messageBoxKeepsTestHandler()
{
    // Installing the real boxes leaves a handler that is already there (a test's) in place.
    CMessageBox::Install();
    // The recorder answers IDOK at once. A real box here would be modal, with nobody to close it.
    QCOMPARE(AfxMessageBox(QStringLiteral("skúška")), int(IDOK));
    QCOMPARE(m_pMessages->Texts(), QStringList{"skúška"});
}

void TestMainFrame::commandLineNew()
{
    // Checked first, with the path as the message, so that a program that was not built is not
    // mistaken for one that fails.
    QVERIFY2(QFileInfo::exists(Program()), qPrintable(Program()));
    const QString strPath = TestDb::TempDir() + QStringLiteral("/z-prikazoveho-riadku.mdb");
    QFile::remove(strPath);

    RunResult result = RunProgram({QStringLiteral("--new"), strPath});
    QCOMPARE(result.nExit, 0);
    QVERIFY(QFileInfo::exists(strPath));
    const auto rows = TestDb::Query(strPath, QStringLiteral("select mena from Skladovka"));
    // The number of records is compared before the first is read, because QCOMPARE leaves the test
    // on failure and so keeps the index below in range. One stocktaking in EUR is also what the
    // menu command creates.
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0][0].toString(), QStringLiteral("EUR"));

    // An existing file is refused and left as it was.
    const QByteArray before = TestDb::Digest(strPath);
    result = RunProgram({QStringLiteral("--new"), strPath});
    // Status 1 means that the line was understood but the work failed. A line that is itself wrong
    // gives 2, see commandLineUsage.
    QCOMPARE(result.nExit, 1);
    QVERIFY(result.strErr.contains(QStringLiteral("z-prikazoveho-riadku.mdb")));
    QCOMPARE(TestDb::Digest(strPath), before);

    // A name the program could not open later.
    const QString strText = TestDb::TempDir() + QStringLiteral("/inventura.txt");
    result = RunProgram({QStringLiteral("--new"), strText});
    QCOMPARE(result.nExit, 1);
    // The message has to name the extension that is required, so the user can tell why the name
    // was refused.
    QVERIFY(result.strErr.contains(QStringLiteral(".mdb")));
    QVERIFY(!QFileInfo::exists(strText));
}

void TestMainFrame::commandLinePrintPdf()
{
    const QString strDb = TestDb::Create(QStringLiteral("tlac.mdb"));
    TestDb::Row row;
    row.nazov = QStringLiteral("Minerálka");
    TestDb::Exec(strDb, {TestDb::InsertSql(row)});
    const QString strOut = TestDb::TempDir() + QStringLiteral("/vykaz.pdf");
    QFile::remove(strOut);

    RunResult result = RunProgram({QStringLiteral("--print-pdf"), strOut, strDb});
    QCOMPARE(result.nExit, 0);
    QFile pdf(strOut);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // A PDF file starts with these four bytes. The check shows that something was really printed
    // without depending on the layout of the page.
    QCOMPARE(pdf.read(4), QByteArray("%PDF"));

    // A database that is not there: a message and a failure status, no output.
    const QString strMissingOut = TestDb::TempDir() + QStringLiteral("/nic.pdf");
    QFile::remove(strMissingOut);
    result = RunProgram({QStringLiteral("--print-pdf"), strMissingOut,
                         TestDb::TempDir() + QStringLiteral("/nie-je.mdb")});
    // Any status other than 0 will do, and the message only has to be there; its wording is left
    // open.
    QVERIFY(result.nExit != 0);
    QVERIFY(!result.strErr.trimmed().isEmpty());
}

void TestMainFrame::commandLineUsage_data()
{
    // Columns: the arguments, the exit status, a text to find in the output, and whether the
    // program gets an off-screen platform. Status 0 is for the informative switches and 2 for a
    // wrong line. All the rows run without a platform.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("window");

    QTest::newRow("version") << QStringList{"--version"} << 0 << SKLADOVKA_VERSION << false;
    QTest::newRow("help") << QStringList{"--help"} << 0 << "--print-pdf" << false;
    QTest::newRow("new without a name")
        << QStringList{"--new"} << 2 << "Za prepínačom --new chýba hodnota." << false;
    QTest::newRow("new and a file")
        << QStringList{"--new", "a.mdb", "b.mdb"} << 2 << "--new" << false;
    QTest::newRow("print without database")
        << QStringList{"--print-pdf", "x.pdf"} << 2 << "--print-pdf" << false;
    QTest::newRow("both modes") << QStringList{"--new", "a.mdb", "--print-pdf", "x.pdf"} << 2
                                << "--new" << false;
    QTest::newRow("print with two databases")
        << QStringList{"--print-pdf", "x.pdf", "a.mdb", "b.mdb"} << 2
        << "Pri --print-pdf zadajte práve jeden databázový súbor: --print-pdf VÝSTUP.pdf SÚBOR.mdb"
        << false;
    // The window's own line is read before any window opens, with no display to open it on.
    QTest::newRow("window with two files")
        << QStringList{"a.mdb", "b.mdb"} << 2 << "Zadajte najviac jeden databázový súbor." << false;
    QTest::newRow("window with an unknown switch")
        << QStringList{"--nic", "a.mdb"} << 2 << "Neznámy prepínač: --nic" << false;
    QTest::newRow("unknown switch with a console mode")
        << QStringList{"--version", "--nic"} << 2 << "Neznámy prepínač: --nic" << false;
    // Short switches may be written together, so "-xv" is read letter by letter and the message
    // names the first unknown one, -x, not the whole argument.
    QTest::newRow("unknown short switches")
        << QStringList{"-xv"} << 2 << "Neznámy prepínač: -x" << false;
    QTest::newRow("print without its output")
        << QStringList{"--print-pdf"} << 2 << "Za prepínačom --print-pdf chýba hodnota." << false;
    QTest::newRow("a value for a switch without one")
        << QStringList{"--version=2"} << 2 << "Prepínač --version sa zadáva bez hodnoty." << false;
    // Qt takes -style and its value for itself, so "fusion" is not counted as a file. Two files
    // remain, and the complaint is about their number and not about an unknown switch.
    QTest::newRow("Qt's own window option stays the window's")
        << QStringList{"-style", "fusion", "a.mdb", "b.mdb"} << 2
        << "Zadajte najviac jeden databázový súbor." << false;
}

void TestMainFrame::commandLineUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(bool, window);

    const RunResult result = RunProgram(arguments, window);
    QCOMPARE(result.nExit, exitCode);
    // Both streams are searched together, since the informative switches and the complaints need
    // not use the same one. The stream is checked separately below for wrong lines.
    QVERIFY2((result.strOut + result.strErr).contains(output),
             qPrintable(result.strOut + result.strErr));
    // A wrong line is answered with the usage on standard error, and nothing on standard output.
    if (exitCode == 2) {
        QVERIFY2(result.strErr.contains(QStringLiteral("Použitie:")) &&
                     result.strErr.contains(QStringLiteral("--print-pdf <VÝSTUP.pdf>")),
                 qPrintable(result.strErr));
        QVERIFY(result.strOut.isEmpty());
    }
}

// The class is declared in a .cpp file, so the meta-object code that Q_OBJECT needs is included
// below, after the full class definition. Without that include the test would not link.
SKLADOVKA_TEST_MAIN(TestMainFrame)
#include "tst_mainframe.moc"
