// The program's languages on real widgets: Qt's translations and the program's own load for
// every language, the window and its dialogs under Slovak show no English word (Qt's message
// box and file dialog included), and under Czech and English the window speaks those. The
// program run as a child takes its language from the desktop's.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>

#include "common/programrun.h"
#include "common/uitest.h"
#include "res/resource.h"
#include "res/resourcetables.h"
#include "ui/cdialog.h"
#include "ui/mainframe.h"
#include "ui/skladovkaapp.h"
#include "ui/translations.h"
#include "ui/view/skladovkaview.h"

namespace {

// Words of Qt's and the program's English that a Slovak or Czech screen must not show.
const QStringList kEnglish = {
    "Cancel",   "Yes",         "No",       "Open",     "Save",       "Folder",    "File",
    "Files",    "Ready",       "Untitled", "Recent",   "Look",       "Directory", "Name",
    "Type",     "Size",        "Date",     "Modified", "Back",       "Forward",   "Parent",
    "Create",   "New",         "Detail",   "List",     "View",       "Close",     "Apply",
    "Help",     "Print",       "Edit",     "Delete",   "Toggle",     "Show",      "Hide",
    "Options",  "Usage",       "Please",   "enter",    "Toolbar",    "Status",    "Computer",
    "Abort",    "Retry",       "Ignore",   "Discard",  "Restore",    "Reset",     "Defaults",
    "Rename",   "Home",        "All",      "CAP",      "SCRL",       "Document",  "Choose",
    "Page",     "Pages",       "Next",     "Previous", "First",      "Last",      "Zoom",
    "Portrait", "Landscape",   "Setup",    "Printer",  "Properties", "Copies",    "Paper",
    "Source",   "Orientation", "Margins",  "Width",    "Height",     "Fit",       "Export",
    "Custom",   "Collate",     "Reverse",  "Location", "Current",    "Selection", "Range",
    "Color",    "Grayscale",   "Duplex",   "None",     "order",      "per",       "sheet",
    "Envelope", "Small",       "Big",      "German",   "Postcard",   "Odd",       "Even",
    "Job"};

// Every text a user reads on the widget and its children: titles, labels, buttons, menus,
// tooltips, combo items, list headers.
QStringList TextsOf(QWidget* pWidget)
{
    QStringList texts{pWidget->windowTitle()};
    QList<QWidget*> widgets = pWidget->findChildren<QWidget*>();
    widgets.prepend(pWidget);
    for (QWidget* p : widgets) {
        if (!p->isVisibleTo(pWidget) && p != pWidget)
            continue;
        texts << p->toolTip();
        if (auto* pLabel = qobject_cast<QLabel*>(p))
            texts << pLabel->text();
        if (auto* pButton = qobject_cast<QAbstractButton*>(p))
            texts << pButton->text();
        if (auto* pEdit = qobject_cast<QLineEdit*>(p))
            texts << pEdit->placeholderText();
        if (auto* pCombo = qobject_cast<QComboBox*>(p)) {
            for (int i = 0; i < pCombo->count(); ++i)
                texts << pCombo->itemText(i);
        }
        if (auto* pHeader = qobject_cast<QHeaderView*>(p); pHeader && pHeader->model()) {
            for (int i = 0; i < pHeader->count(); ++i)
                texts << pHeader->model()->headerData(i, pHeader->orientation()).toString();
        }
        // The cells of a list (the file dialog's names, types and dates).
        if (auto* pView = qobject_cast<QAbstractItemView*>(p); pView && pView->model()) {
            const QAbstractItemModel* pModel = pView->model();
            const QModelIndex root = pView->rootIndex();
            for (int nRow = 0; nRow < qMin(pModel->rowCount(root), 50); ++nRow) {
                for (int nCol = 0; nCol < pModel->columnCount(root); ++nCol)
                    texts << pModel->index(nRow, nCol, root).data().toString();
            }
        }
        for (QAction* pAction : p->actions())
            texts << pAction->text() << pAction->toolTip() << pAction->statusTip();
    }
    return texts;
}

QStringList MenuTexts(QMenuBar* pBar)
{
    QStringList texts;
    for (QAction* pTop : pBar->actions()) {
        texts << pTop->text();
        if (QMenu* pMenu = pTop->menu()) {
            emit pMenu->aboutToShow();
            for (QAction* pAction : pMenu->actions())
                texts << pAction->text() << pAction->statusTip() << pAction->toolTip();
        }
    }
    return texts;
}

// The English words among the texts, with the text each stands in.
QStringList EnglishIn(const QStringList& texts)
{
    QStringList found;
    const QRegularExpression word(QStringLiteral("\\w+"));
    for (const QString& strText : texts) {
        // After a tab a menu item shows its key as the keyboard labels it ("Delete").
        QString strPlain = strText.section(QLatin1Char('\t'), 0, 0);
        strPlain.remove(QLatin1Char('&'));
        for (auto it = word.globalMatch(strPlain); it.hasNext();) {
            const QString strWord = it.next().captured();
            if (kEnglish.contains(strWord))
                found << strWord + QStringLiteral(" in \"") + strText + QLatin1Char('"');
        }
    }
    return found;
}

QStringList MainWindowTexts(const UiTest::CAppWindow& window)
{
    CMainFrame* pFrame = window.Frame();
    QStringList texts = MenuTexts(pFrame->menuBar());
    texts << window.Title() << TextsOf(pFrame->statusBar()) << TextsOf(pFrame->m_wndToolBar)
          << TextsOf(window.View());
    return texts;
}

// A modal box the code opens, answered once it shows: its texts are read, then it is closed.
// ready tells when it has all its texts.
QStringList TextsOfNextModal(const std::function<void()>& open,
                             const std::function<bool(QWidget*)>& ready = {})
{
    QStringList texts;
    QTimer::singleShot(0, [&texts, ready] {
        QWidget* pModal = QApplication::activeModalWidget();
        QVERIFY(pModal);
        if (ready)
            QTRY_VERIFY(ready(pModal));
        texts = TextsOf(pModal);
        pModal->close();
        if (auto* pDialog = qobject_cast<QDialog*>(pModal))
            pDialog->reject();
    });
    open();
    return texts;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyLanguageLoads_data();
    void everyLanguageLoads();
    void slovakWindowHasNoEnglish();
    void slovakQtDialogsHaveNoEnglish();
    void slovakPrintDialogsHaveNoEnglish();
    void windowSpeaksTheLanguage_data();
    void windowSpeaksTheLanguage();
    void languageFromTheDesktop_data();
    void languageFromTheDesktop();
};

void TestTranslations::initTestCase()
{
    // The application's set-up once, as the program does it; each test then installs the
    // language it looks at.
    CSkladovkaApp::SetUpApplication();
    QCOMPARE(Translations::Current(), QStringLiteral("sk"));
}

void TestTranslations::init()
{
    UiTest::ClearProfile();
}

void TestTranslations::cleanup()
{
    Translations::Install(QStringLiteral("sk"));
}

void TestTranslations::everyLanguageLoads_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel"); // Qt's own button
    QTest::addColumn<QString>("ready");  // the program's status bar
    QTest::newRow("sk") << "sk"
                        << "Zrušiť"
                        << "Pripravené";
    QTest::newRow("cs") << "cs"
                        << "Zrušit"
                        << "Připraveno";
    QTest::newRow("en") << "en"
                        << "Cancel"
                        << "Ready";
}

void TestTranslations::everyLanguageLoads()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    QFETCH(QString, ready);

    // A missing file (Qt's translations not installed, a .qm not built) fails here.
    const QStringList missing = Translations::Install(language);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    QCOMPARE(Translations::Current(), language);
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), cancel);
    QCOMPARE(Res::Tr(Res::IdleMessage), ready);
}

void TestTranslations::slovakWindowHasNoEnglish()
{
    UiTest::CAppWindow window;
    QVERIFY(window.Initialized());
    QStringList texts = MainWindowTexts(window);
    // Every dialog, built from its template (the view's form is in the window already).
    for (const Res::DialogTemplate& dialogTemplate : Res::DialogTemplates()) {
        if (dialogTemplate.nId == IDD_SKLADOVKA_FORM)
            continue;
        CDialog dialog(dialogTemplate.nId, window.Frame());
        texts << TextsOf(&dialog);
    }
    QVERIFY2(EnglishIn(texts).isEmpty(), qPrintable(EnglishIn(texts).join(QLatin1Char('|'))));
    // The window's own English of old is Slovak now.
    QVERIFY(texts.contains(QStringLiteral("Pripravené")));
    QVERIFY(texts.contains(QStringLiteral("Bez názvu - Skladovka")));
    QVERIFY(texts.contains(QStringLiteral("Naposledy otvorený súbor")));
}

void TestTranslations::slovakQtDialogsHaveNoEnglish()
{
    // Qt's message box with its own buttons.
    const QStringList boxTexts = TextsOfNextModal([] {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Skladovka"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok |
                            QMessageBox::Save | QMessageBox::Close);
        box.exec();
    });
    QVERIFY2(EnglishIn(boxTexts).isEmpty(), qPrintable(EnglishIn(boxTexts).join(QLatin1Char('|'))));
    QVERIFY(boxTexts.contains(QStringLiteral("Án&o"))); // Qt's Slovak mnemonic
    QVERIFY(boxTexts.contains(QStringLiteral("Zrušiť")));

    // Qt's file dialog, for opening and for saving, in its detail view, on a folder with a
    // folder and a database in it.
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("zalohy")));
    QFile file(folder.filePath(QStringLiteral("bar.mdb")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    for (const QFileDialog::AcceptMode mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        // The folder is listed once the model has read it.
        const auto listed = [](QWidget* pDialog) {
            auto* pList = pDialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            return pList && pList->model()->rowCount(pList->rootIndex()) == 2;
        };
        const QStringList texts = TextsOfNextModal(
            [mode, &folder] {
                QFileDialog dialog(nullptr, QStringLiteral("Skladovka"), folder.path(),
                                   QStringLiteral("Databáza (*.mdb)"));
                dialog.setOption(QFileDialog::DontUseNativeDialog);
                dialog.setAcceptMode(mode);
                dialog.setViewMode(QFileDialog::Detail);
                dialog.exec();
            },
            listed);
        QVERIFY2(EnglishIn(texts).isEmpty(), qPrintable(EnglishIn(texts).join(QLatin1Char('|'))));
        QVERIFY(!texts.filter(QStringLiteral("Zrušiť")).isEmpty());
        QVERIFY2(texts.contains(QStringLiteral("Priečinok")), qPrintable(texts.join('|')));
    }
}

void TestTranslations::slovakPrintDialogsHaveNoEnglish()
{
    // The print dialog (its options shown), the print preview and the page setup, each on a
    // PDF printer as on a machine without a printer.
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QDir::temp().filePath(QStringLiteral("tst_translations.pdf")));
    const std::vector<std::function<void()>> dialogs = {
        [&printer] {
            QPrintDialog dialog(&printer);
            dialog.setOption(QAbstractPrintDialog::PrintPageRange);
            if (auto* pOptions = dialog.findChild<QPushButton*>(QStringLiteral("options")))
                pOptions->click();
            dialog.exec();
        },
        [&printer] {
            QPrintPreviewDialog dialog(&printer);
            dialog.exec();
        },
        [&printer] {
            QPageSetupDialog dialog(&printer);
            dialog.exec();
        },
    };
    for (const std::function<void()>& open : dialogs) {
        const QStringList texts = TextsOfNextModal(open);
        QVERIFY2(EnglishIn(texts).isEmpty(), qPrintable(EnglishIn(texts).join(QLatin1Char('|'))));
    }
}

void TestTranslations::windowSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("ready");
    QTest::addColumn<QString>("goods");          // a column of the list
    QTest::addColumn<QString>("newStocktaking"); // a button of the view
    QTest::newRow("sk") << "sk" << QStringList{"&Databáza", "&Inventúra", "Ú&pravy", "&Zobraziť", "I&nfo"}
                        << "Bez názvu - Skladovka"
                        << "Pripravené"
                        << "Tovar"
                        << "Nová inventúra";
    QTest::newRow("cs") << "cs" << QStringList{"&Databáze", "&Inventura", "Ú&pravy", "&Zobrazit", "I&nfo"}
                        << "Bez názvu - Skladovka"
                        << "Připraveno"
                        << "Zboží"
                        << "Nová inventura";
    QTest::newRow("en") << "en" << QStringList{"&Database", "&Stocktaking", "&Edit", "&View", "&Info"}
                        << "Untitled - Skladovka"
                        << "Ready"
                        << "Goods"
                        << "New stocktaking";
}

void TestTranslations::windowSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, menus);
    QFETCH(QString, title);
    QFETCH(QString, ready);
    QFETCH(QString, goods);
    QFETCH(QString, newStocktaking);

    QVERIFY(Translations::Install(language).isEmpty());
    UiTest::CAppWindow window;
    QVERIFY(window.Initialized());
    QStringList shownMenus;
    for (QAction* pAction : window.Frame()->menuBar()->actions())
        shownMenus << pAction->text();
    QCOMPARE(shownMenus, menus);
    QCOMPARE(window.Title(), title);
    const QStringList texts = MainWindowTexts(window);
    QVERIFY2(texts.contains(ready), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY2(texts.contains(goods), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY2(texts.contains(newStocktaking), qPrintable(texts.join(QLatin1Char('|'))));
    // The Czech window shows no Slovak letter of the tables, the English one no letter
    // beyond ASCII but the program's name and the copyright.
    const QRegularExpression slovakOnly(QStringLiteral("[äľĺŕôĽĹŔÔ]"));
    if (language != QLatin1String("sk"))
        QCOMPARE(texts.filter(slovakOnly), QStringList());
    if (language == QLatin1String("en"))
        QCOMPARE(texts.filter(QRegularExpression(QStringLiteral("[^\\x00-\\x7f]"))), QStringList());
}

void TestTranslations::languageFromTheDesktop_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language"); // LANGUAGE, the desktop's list of languages
    QTest::addColumn<QString>("usage");
    QTest::newRow("Slovak desktop") << "sk_SK.UTF-8"
                                    << ""
                                    << "Použitie:";
    QTest::newRow("Czech desktop") << "cs_CZ.UTF-8"
                                   << ""
                                   << "Použití:";
    QTest::newRow("English desktop") << "en_US.UTF-8"
                                     << ""
                                     << "Usage:";
    QTest::newRow("German desktop") << "de_DE.UTF-8"
                                    << ""
                                    << "Použitie:";
    QTest::newRow("no locale") << "C.UTF-8"
                               << ""
                               << "Použitie:";
    QTest::newRow("German first, then Czech") << "de_DE.UTF-8"
                                              << "de:cs"
                                              << "Použití:";
}

void TestTranslations::languageFromTheDesktop()
{
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QString, usage);

    QProcessEnvironment env = TestRun::WithoutDisplay();
    for (const char* pszName : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.remove(QLatin1String(pszName));
    env.insert(QStringLiteral("LANG"), lang);
    if (!language.isEmpty())
        env.insert(QStringLiteral("LANGUAGE"), language);
    const TestRun::CRun run = TestRun::Run(QStringLiteral(SKLADOVKA_PROGRAM), {"--help"}, env);
    QCOMPARE(run.nExit, 0);
    QVERIFY2(run.strOut.startsWith(usage), qPrintable(run.strOut.left(200)));
    QVERIFY2(run.strErr.isEmpty(), qPrintable(run.strErr));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
