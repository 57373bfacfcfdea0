// The command table of the window: one entry per command, the layouts of src/res name only
// commands it has (or that nothing handles on purpose), prompts and icons reach the actions,
// and a record-store error ends a command in the one guard, whichever way it was started.
#include <QAction>
#include <QComboBox>
#include <QTest>
#include <set>

#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "res/resource.h"
#include "res/resourcetables.h"
#include "store/cmdui.h"
#include "store/daodatabase.h"
#include "store/daoexception.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/cdialog.h"
#include "ui/commandtable.h"
#include "ui/mainframe.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

using UiTest::CMessageRecorder;

namespace {

// The accelerator table binds the editing and pane keys for the text fields' sake; no command
// of ours takes them but Undo (Ctrl+Z takes the last counting scan back).
const std::set<int> Unhandled{ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_PASTE, ID_NEXT_PANE,
                              ID_PREV_PANE};

} // namespace

class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia)); }

    void oneEntryPerCommand()
    {
        std::set<int> seen;
        for (const CCommandEntry& entry : CommandTable()) {
            QVERIFY2(entry.nId <= entry.nLastId, qPrintable(QString::number(entry.nId)));
            QVERIFY(entry.pHandler);
            for (int nID = entry.nId; nID <= entry.nLastId; ++nID) {
                QVERIFY2(seen.insert(nID).second, qPrintable(QString::number(nID)));
                QCOMPARE(FindCommand(nID), &entry);
            }
            // An image of our own stands in only for a theme icon.
            QVERIFY(entry.themeIcon || !entry.fallbackIcon);
        }
        QVERIFY(!FindCommand(ID_FILE_MRU_FILE4 + 1));
        for (int nID : Unhandled)
            QVERIFY(!FindCommand(nID));
    }

    void layoutsNameKnownCommands()
    {
        for (const Res::MenuPopup& popup : Res::MainMenu()) {
            for (const Res::MenuItem& item : popup.items)
                QVERIFY2(item.nId == 0 || FindCommand(item.nId), item.text);
        }
        for (int nID : Res::MainToolbar()) {
            QVERIFY2(nID == 0 || FindCommand(nID), qPrintable(QString::number(nID)));
            // A button shows an icon and a tooltip.
            if (nID != 0) {
                QVERIFY(!CommandIcon(nID).isNull());
                QVERIFY(!CommandToolTip(nID).isEmpty());
            }
        }
        std::set<int> unhandled;
        for (const Res::Accelerator& accel : Res::Accelerators()) {
            if (!FindCommand(accel.nId))
                unhandled.insert(accel.nId);
        }
        QCOMPARE(unhandled, Unhandled);
    }

    void actionsTakeTheirPrompts()
    {
        CMessageRecorder messages;
        UiTest::CAppWindow window;
        for (int nID : window.Frame()->CommandIds()) {
            QAction* pAction = window.Action(nID);
            QCOMPARE(pAction->statusTip(), CommandStatusTip(nID));
            if (!CommandToolTip(nID).isEmpty())
                QCOMPARE(pAction->toolTip(), CommandToolTip(nID));
            QCOMPARE(pAction->icon().isNull(), CommandIcon(nID).isNull());
        }
        QCOMPARE(CommandStatusTip(ID_SHOP_INFO), QStringLiteral("Informácie o obchode"));
        QCOMPARE(CommandToolTip(ID_SHOP_INFO), QString());
        QCOMPARE(CommandToolTip(ID_QUANTITIES), QStringLiteral("Údaj o množstve"));
        QCOMPARE(CommandStatusTip(ID_FILE_MRU_FILE4), QStringLiteral("Otvoriť tento súbor"));
    }

    // A command runs only where its target is: the view answers for its own commands alone.
    void targets_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("target");
        QTest::newRow("add item") << int(ID_ADD_ITEM) << int(CommandTarget::View);
        QTest::newRow("form button") << int(IDC_EDIT_DATE) << int(CommandTarget::View);
        QTest::newRow("print") << int(ID_FILE_PRINT) << int(CommandTarget::View);
        QTest::newRow("save as") << int(ID_FILE_SAVE_AS) << int(CommandTarget::Document);
        QTest::newRow("save") << int(ID_FILE_SAVE) << int(CommandTarget::Document);
        QTest::newRow("toolbar") << int(ID_VIEW_TOOLBAR) << int(CommandTarget::Frame);
        QTest::newRow("help") << int(ID_HELP_FINDER) << int(CommandTarget::Frame);
        QTest::newRow("open") << int(ID_FILE_OPEN) << int(CommandTarget::Application);
        QTest::newRow("recent file 3") << ID_FILE_MRU_FILE1 + 2 << int(CommandTarget::Application);
    }

    void targets()
    {
        QFETCH(int, id);
        QFETCH(int, target);
        const CCommandEntry* pEntry = FindCommand(id);
        QVERIFY(pEntry);
        QCOMPARE(int(pEntry->target), target);

        CMessageRecorder messages;
        UiTest::CAppWindow window;
        CCmdUI ui(id);
        QCOMPARE(window.View()->OnCmdMsg(id, &ui), target == int(CommandTarget::View));
        QCOMPARE(window.Frame()->OnCmdMsg(id, &ui), target == int(CommandTarget::Frame));
        QVERIFY(window.Frame()->RouteCmdUI(id, &ui));
        // Without the object of its target a command is nobody's.
        CCommandContext none;
        QVERIFY(!DispatchCommand(none, id, &ui));
    }

    // A record-store error ends the command with its description and the stop icon, whether the
    // command came from the menu, a button of the form, a notification of the rows list or a
    // button of a dialog; the window works on.
    void storeErrorEndsCommand_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("menu") << "menu";
        QTest::newRow("form button") << "button";
        QTest::newRow("rows list") << "notification";
        QTest::newRow("dialog button") << "dialog";
    }

    void storeErrorEndsCommand()
    {
        QFETCH(QString, way);
        const QString strPath = TestDb::Create(QStringLiteral("chyba.mdb"));
        TestDb::Row row;
        row.nazov = QStringLiteral("Káva");
        TestDb::Exec(strPath, {TestDb::InsertSql(row)});
        CMessageRecorder messages;
        UiTest::CAppWindow window({strPath});
        CSkladovkaView* pView = window.View();
        QCOMPARE(pView->m_listRows->GetItemCount(), 1);
        pView->MarkItem(0);
        window.Doc()->m_database.Execute(QStringLiteral("ALTER TABLE Harok RENAME TO Harok2"));

        int nDialogs = 0;
        UiTest::CModalHook hook([&](CDialog* pDialog) {
            ++nDialogs;
            // The shop's table goes while the dialog is open: its OK button cannot store.
            if (way == QLatin1String("dialog"))
                window.Doc()->m_database.Execute(QStringLiteral("ALTER TABLE Bar RENAME TO Bar2"));
            UiTest::PressOk(pDialog);
            QVERIFY(!pDialog->isVisible());
        });
        if (way == QLatin1String("menu")) {
            window.Command(ID_RECALCULATE);
        } else if (way == QLatin1String("button")) {
            QVERIFY(pView->OnCmdMsg(IDC_NEW_STOCKTAKING, nullptr));
        } else if (way == QLatin1String("notification")) {
            pView->m_comboStocktakings->setCurrentIndex(0);
            emit pView->m_comboStocktakings->activated(0);
        } else {
            window.Command(ID_SHOP_INFO);
            QCOMPARE(nDialogs, 1);
            QCOMPARE(messages.Count(), 1);
        }
        QVERIFY(messages.Count() >= 1);
        QCOMPARE(messages.LastType() & MB_ICONMASK, unsigned(MB_ICONSTOP));
        QVERIFY(!messages.LastText().isEmpty());

        // The window goes on: with the table back the same command works.
        window.Doc()->m_database.Execute(QStringLiteral("ALTER TABLE Harok2 RENAME TO Harok"));
        messages.Clear();
        window.Command(ID_RECALCULATE);
        QCOMPARE(messages.Count(), 0);
        QVERIFY(window.Action(ID_ADD_ITEM)->isEnabled());
    }
};

SKLADOVKA_TEST_MAIN(TestCommands)
#include "tst_commands.moc"
