// The dialog base: templates built in dialog units with the font's base units, the modal flow
// (OnInitDialog, show, OnShowWindow, OK/Cancel), Enter and Esc, and data exchange.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "common/testmain.h"
#include "common/uitest.h"
#include "res/resource.h"
#include "res/resourcetables.h"
#include "ui/cdialog.h"
#include "ui/dialogbuilder.h"
#include "ui/dialogs/dialogoprograme.h"
#include "ui/sclistctrl.h"

namespace {

// A dialog that exchanges the shop field and the counter box of real templates and records
// the order of the framework's calls.
class CTestDialog : public CDialog
{
public:
    // The two ids choose which controls take part in the exchange; nCheckId 0 means that the
    // dialog has no check box to exchange.
    CTestDialog(int nTemplate, int nTextId, int nCheckId = 0)
        : CDialog(nTemplate, nullptr), m_nTextId(nTextId), m_nCheckId(nCheckId)
    {
    }

    // The base call comes first, then the log entry, then the copy from members to controls. A
    // test therefore sets m_strText before DoModal and finds it in the field once the dialog is
    // open.
    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // Records whether the window was already visible at this point. The tests expect
        // "init:hidden", that is, initialisation has to run before the dialog is shown.
        m_calls << QStringLiteral("init:%1").arg(isVisible() ? "shown" : "hidden");
        UpdateData(false);
        return true;
    }
    // Serves both directions: UpdateData(false) fills the controls from the members and
    // UpdateData(true) reads them back, with pDX carrying the direction. Both ids are looked up in
    // this dialog, so an id that the template lacks makes the exchange fail.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, this, m_nTextId, m_strText);
        if (m_nCheckId)
            DDX_Check(pDX, this, m_nCheckId, m_bCheck);
    }
    void OnShowWindow(bool bShow) override
    {
        m_calls << QStringLiteral("show:%1").arg(bShow ? "true" : "false");
    }
    void OnOK() override
    {
        // Logged before the base call, so the entry appears even when the base class refuses to
        // close the dialog because the exchange failed.
        m_calls << QStringLiteral("ok");
        CDialog::OnOK();
    }
    void OnCancel() override
    {
        m_calls << QStringLiteral("cancel");
        CDialog::OnCancel();
    }

    // Id of the control behind m_strText; it may be an edit field or a label.
    int m_nTextId;
    int m_nCheckId;
    QString m_strText;
    bool m_bCheck = false;
    // The framework calls in the order they came, for example "init:hidden", "show:true", "ok". It
    // is not cleared between runs, so a test that runs the same dialog twice has to clear it
    // itself.
    QStringList m_calls;
};

// The widget class the builder makes for a kind of control.
const char* ClassOf(Res::Ctl kind)
{
    switch (kind) {
    case Res::Ctl::PushButton:
        return "QPushButton";
    case Res::Ctl::Edit:
        return "QLineEdit";
    // Texts and icons are both made as labels, so the class name alone does not tell them apart.
    case Res::Ctl::Static:
    case Res::Ctl::Icon:
        return "QLabel";
    case Res::Ctl::Frame:
        return "QFrame";
    case Res::Ctl::CheckBox:
        return "QCheckBox";
    case Res::Ctl::ComboBox:
        return "QComboBox";
    case Res::Ctl::ListView:
        return "CListCtrl";
    case Res::Ctl::RowsListView:
        return "CSCListCtrl";
    }
    // Reached for a kind without a case above. No widget has an empty class name, so such a
    // control fails the comparison in templateGeometry instead of passing unnoticed.
    return "";
}

// Searches by object name through all levels of children and gives null when there is no match, so
// callers check the result before using it.
QWidget* FindControl(QWidget* pDialog, const QString& strName)
{
    return pDialog->findChild<QWidget*>(strName);
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot with the suffix _data
// fills the table for the slot of the same name, which then runs once for each row.
class TestCDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void dialogUnits();
    void templateGeometry_data();
    void templateGeometry();
    void templateDialogs_data();
    void templateDialogs();
    void textsFitTheirControls();

    void modalFlow();
    void enterAndEscape_data();
    void enterAndEscape();
    void closeButtonCancels();
    void endedInInitNeverShows();
    void runsWithoutHook();

    void dataExchange();
    void failedExchangeKeepsDialogOpen();
    void longAndMarkupTexts();
    void aboutBox();
};

void TestCDialog::initTestCase()
{
    // Runs once before the first test. The default locale applies to QLocale objects made
    // afterwards, so results do not depend on the settings of the machine.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
}

void TestCDialog::dialogUnits()
{
    // The platform's conversion: x * baseX / 4 and y * baseY / 8, rounded.
    const QSize base(6, 13);
    // With base 6 x 13: x is 10 * 6 / 4 = 15, y is 8 * 13 / 8 = 13, the width is 50 * 6 / 4 = 75
    // and the height is 14 * 13 / 8 = 22.75, rounded to 23.
    QCOMPARE(MapDialogRect(base, QRect(10, 8, 50, 14)), QRect(15, 13, 75, 23));
    QCOMPARE(MapDialogRect(base, QRect(0, 0, 4, 8)), QRect(0, 0, 6, 13));
    // 234 * 6 / 4 = 351 exactly, and 63 * 13 / 8 = 102.375 rounds down to 102.
    QCOMPARE(MapDialogSize(base, 234, 63), QSize(351, 102));
    // Positions round independently of sizes: adjacent controls do not overlap or gap.
    const QRect left = MapDialogRect(base, QRect(3, 3, 5, 5));
    const QRect right = MapDialogRect(base, QRect(8, 3, 5, 5));
    // The shared edge at 8 units maps to exactly 12 pixels, while the left start (4.5) and width
    // (7.5) both fall on a half. Rounding each of them up would end the left rectangle at 5 + 8 =
    // 13, one pixel inside its neighbour.
    QCOMPARE(left.x() + left.width(), right.x());

    const QFont font = DialogFont("MS Sans Serif", 8);
    QCOMPARE(font.pointSize(), 8);
    const QSize units = DialogBaseUnits(font);
    const QFontMetrics fm(font);
    QCOMPARE(units.height(), fm.height());
    QVERIFY(units.width() > 0);
    // The base width need not equal Qt's own average character width, so a difference of up to two
    // pixels is accepted.
    QVERIFY(qAbs(units.width() - fm.averageCharWidth()) <= 2);
}

// Every control of every template in src/res, as the builder must make it.
void TestCDialog::templateGeometry_data()
{
    QTest::addColumn<int>("templateId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("dlu");

    for (const Res::DialogTemplate& dialogTemplate : Res::DialogTemplates()) {
        // Controls with IDC_STATIC share one id, so they are named by a counter that starts again
        // in each template: static0, static1 and so on. Other controls are named by id, so id 1
        // becomes "ctl1". The builder has to use the same names.
        int nStatic = 0;
        for (const Res::DialogControl& ctl : dialogTemplate.controls) {
            const QString strName = ctl.nId == Res::IDC_STATIC
                                        ? QStringLiteral("static%1").arg(nStatic++)
                                        : QStringLiteral("ctl%1").arg(ctl.nId);
            QTest::addRow("%d/%s", dialogTemplate.nId, qPrintable(strName))
                << dialogTemplate.nId << strName
                << QString::fromLatin1(ctl.kind == Res::Ctl::Edit &&
                                               (ctl.style & Res::Style::MultiLine)
                                           ? "QPlainTextEdit"
                                           : ClassOf(ctl.kind))
                << QString::fromUtf8(ctl.text) << QRect(ctl.x, ctl.y, ctl.cx, ctl.cy);
        }
    }
}

void TestCDialog::templateGeometry()
{
    QFETCH(int, templateId);
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, text);
    QFETCH(QRect, dlu);

    // Builds the whole template into a plain widget for each row, although only one control is
    // checked, so rows do not affect each other.
    QWidget host;
    QHash<int, QWidget*> controls;
    const QSize size = BuildDialogControls(&host, templateId, controls);
    QVERIFY(size.isValid());
    QWidget* pControl = FindControl(&host, name);
    QVERIFY2(pControl, qPrintable(name));
    // Compares the exact class name. A cast would also accept a derived class and could not tell
    // the different list classes apart reliably.
    QCOMPARE(QString::fromLatin1(pControl->metaObject()->className()), className);

    // The base units come from the host's font after the build, so the expected rectangle follows
    // the font in use and no pixel values are fixed here.
    const QSize base = DialogBaseUnits(host.font());
    const QRect mapped = MapDialogRect(base, dlu);
    if (qobject_cast<QComboBox*>(pControl)) {
        // A combo's template height is that of its dropped list; closed it is one line high.
        QCOMPARE(pControl->geometry().topLeft(), mapped.topLeft());
        QCOMPARE(pControl->width(), mapped.width());
        QVERIFY(pControl->height() <= mapped.height());
    } else {
        QCOMPARE(pControl->geometry(), mapped);
    }
    if (auto* pLabel = qobject_cast<QLabel*>(pControl)) {
        QCOMPARE(pLabel->text(), text);
        QCOMPARE(pLabel->textFormat(), Qt::PlainText);
    } else if (auto* pButton = qobject_cast<QAbstractButton*>(pControl)) {
        QCOMPARE(pButton->text(), text);
    }
    // Only controls with an id of their own can be looked up in the hash; the static ones share a
    // single id. The number after "ctl" is the key, so "ctl1" gives 1.
    if (name.startsWith(QLatin1String("ctl")))
        QCOMPARE(controls.value(name.mid(3).toInt()), pControl);
}

void TestCDialog::templateDialogs_data()
{
    QTest::addColumn<int>("templateId");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("dlu");
    QTest::addColumn<QList<int>>("tabOrder");

    for (const Res::DialogTemplate& dialogTemplate : Res::DialogTemplates()) {
        if (dialogTemplate.nId == IDD_SKLADOVKA_FORM)
            continue; // the main view's form is no dialog
        // The controls with an id that the tab key reaches, in template order.
        QList<int> tabOrder;
        // The expected order leaves out static controls and those without the tab stop style, the
        // same set that templateDialogs collects from the live focus chain.
        for (const Res::DialogControl& ctl : dialogTemplate.controls) {
            if (ctl.nId != Res::IDC_STATIC && (ctl.style & Res::Style::TabStop))
                tabOrder << ctl.nId;
        }
        QTest::addRow("%d", dialogTemplate.nId)
            << dialogTemplate.nId << QString::fromUtf8(dialogTemplate.title)
            << QSize(dialogTemplate.cx, dialogTemplate.cy) << tabOrder;
    }
}

void TestCDialog::templateDialogs()
{
    QFETCH(int, templateId);
    QFETCH(QString, title);
    QFETCH(QSize, dlu);
    QFETCH(QList<int>, tabOrder);

    CDialog dialog(templateId, nullptr);
    QCOMPARE(dialog.windowTitle(), title);
    const QSize base = DialogBaseUnits(dialog.font());
    QCOMPARE(dialog.size(), MapDialogSize(base, dlu.width(), dlu.height()));
    // Equal minimum and maximum sizes are how Qt expresses a window that the user cannot resize.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize()); // fixed size

    // Button 1 is the default one.
    auto* pOk = dialog.Item<QPushButton>(IDC_OK);
    QVERIFY(pOk);
    QVERIFY(pOk->isDefault());
    QCOMPARE(dialog.DefaultButton(), pOk);
    // Not all templates need a Cancel button, so it is checked only where one exists. Two default
    // buttons would make the effect of Enter unclear.
    if (auto* pCancel = dialog.Item<QPushButton>(IDC_CANCEL))
        QVERIFY(!pCancel->isDefault());

    // Template order is the tab order of the controls that take the focus.
    QList<int> chain;
    QWidget* pWidget = &dialog;
    // The focus chain is a ring that starts and ends at the dialog, hence the do-while loop. It
    // also holds labels and inner child widgets, so a widget counts only if Tab reaches it and its
    // name carries a template id.
    do {
        pWidget = pWidget->nextInFocusChain();
        if (pWidget->focusPolicy() & Qt::TabFocus) {
            const QString name = pWidget->objectName();
            if (name.startsWith(QLatin1String("ctl")))
                chain << name.mid(3).toInt();
        }
    } while (pWidget != &dialog);
    QCOMPARE(chain, tabOrder);
    // In the goods dialogs the EAN field comes before the price, as on the screen.
    if (templateId == IDD_TOVAR || templateId == IDD_POLOZKA)
        QVERIFY(chain.indexOf(IDC_EAN) < chain.indexOf(IDC_CENA));

    // Entry fields have no length limit of their own.
    for (QLineEdit* pEdit : dialog.findChildren<QLineEdit*>())
        QVERIFY(pEdit->maxLength() >= 1000000);
}

void TestCDialog::textsFitTheirControls()
{
    // With the stand-in font every static text and button text stays readable in its box.
    for (const Res::DialogTemplate& dialogTemplate : Res::DialogTemplates()) {
        QWidget host;
        QHash<int, QWidget*> controls;
        BuildDialogControls(&host, dialogTemplate.nId, controls);
        const QFontMetrics fm(host.font());
        for (QLabel* pLabel : host.findChildren<QLabel*>()) {
            // A wrapped label may use several lines, so the width of its text on a single line
            // says nothing about whether it fits.
            if (pLabel->wordWrap() || pLabel->text().isEmpty())
                continue;
            QVERIFY2(
                fm.horizontalAdvance(pLabel->text()) <= pLabel->width() + 2,
                qPrintable(QStringLiteral("%1 in %2").arg(pLabel->text()).arg(dialogTemplate.nId)));
            QVERIFY2(fm.height() <= pLabel->height() + 2, qPrintable(pLabel->text()));
        }
        // Buttons need four spare pixels for their border: a text 48 pixels wide requires a button
        // of at least 52.
        for (QPushButton* pButton : host.findChildren<QPushButton*>())
            QVERIFY2(fm.horizontalAdvance(pButton->text()) + 4 <= pButton->width(),
                     qPrintable(pButton->text()));
    }
}

void TestCDialog::modalFlow()
{
    CTestDialog dialog(IDD_OBCHOD, IDC_OBCHOD);
    dialog.m_strText = QStringLiteral("Bar U Lipy");
    QString strShown;
    // The hook is handed the open dialog during DoModal and plays the user: it reads the text that
    // initialisation put in the field, replaces it and presses OK. The checks follow after DoModal
    // returns, when the new text must have reached the member.
    UiTest::CModalHook hook([&](CDialog* pDialog) {
        strShown = UiTest::EditText(pDialog, IDC_OBCHOD);
        UiTest::SetEditText(pDialog, IDC_OBCHOD, QStringLiteral("Bar Pod Lipou, Hlavná 1"));
        UiTest::PressOk(pDialog);
    });
    QCOMPARE(dialog.DoModal(), int(IDOK));
    QCOMPARE(hook.Count(), 1);
    QCOMPARE(hook.LastTemplate(), int(IDD_OBCHOD));
    QCOMPARE(strShown, QStringLiteral("Bar U Lipy"));
    QCOMPARE(dialog.m_strText, QStringLiteral("Bar Pod Lipou, Hlavná 1"));
    QCOMPARE(dialog.m_calls, (QStringList{"init:hidden", "show:true", "ok"}));
    QVERIFY(!dialog.isVisible());

    // Cancel keeps the member as it was.
    dialog.m_calls.clear();
    dialog.m_strText = QStringLiteral("pôvodný");
    // The first hook is still in scope, so the IDCANCEL expected below also shows that the newest
    // hook is the one that handles the run.
    UiTest::CModalHook cancel([](CDialog* pDialog) {
        UiTest::SetEditText(pDialog, IDC_OBCHOD, QStringLiteral("iný"));
        UiTest::PressCancel(pDialog);
    });
    QCOMPARE(dialog.DoModal(), int(IDCANCEL));
    QCOMPARE(dialog.m_strText, QStringLiteral("pôvodný"));
    QCOMPARE(dialog.m_calls, (QStringList{"init:hidden", "show:true", "cancel"}));
}

void TestCDialog::enterAndEscape_data()
{
    QTest::addColumn<int>("focusId");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");

    QTest::newRow("Enter in the field presses OK")
        << int(IDC_OBCHOD) << int(Qt::Key_Return) << int(IDOK);
    QTest::newRow("keypad Enter in the field")
        << int(IDC_OBCHOD) << int(Qt::Key_Enter) << int(IDOK);
    QTest::newRow("Enter on Cancel presses Cancel")
        << int(IDC_CANCEL) << int(Qt::Key_Return) << int(IDCANCEL);
    QTest::newRow("Esc in the field cancels")
        << int(IDC_OBCHOD) << int(Qt::Key_Escape) << int(IDCANCEL);
}

void TestCDialog::enterAndEscape()
{
    QFETCH(int, focusId);
    QFETCH(int, key);
    QFETCH(int, result);

    CTestDialog dialog(IDD_OBCHOD, IDC_OBCHOD);
    UiTest::CModalHook hook([&](CDialog* pDialog) {
        QWidget* pFocus = pDialog->GetDlgItem(focusId);
        // The key goes to the focused widget because the result depends on it: Enter in the field
        // presses the default button, but Enter on Cancel presses Cancel.
        pFocus->setFocus();
        // Typed straight into the field even when the focus is on Cancel, so that a cancelled run
        // has something to discard. The member then stays empty, while OK brings back "Kaviaren".
        QTest::keyClicks(pDialog->GetDlgItem(IDC_OBCHOD), QStringLiteral("Kaviaren"));
        // A real keypad Enter arrives with the keypad modifier, so the test sends it too.
        QTest::keyClick(pFocus, Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    });
    QCOMPARE(dialog.DoModal(), result);
    QCOMPARE(dialog.m_strText, result == IDOK ? QStringLiteral("Kaviaren") : QString());
}

void TestCDialog::closeButtonCancels()
{
    CTestDialog dialog(IDD_OBCHOD, IDC_OBCHOD);
    UiTest::CModalHook hook([](CDialog* pDialog) { pDialog->close(); });
    QCOMPARE(dialog.DoModal(), int(IDCANCEL));
    // Closing the window has to pass through OnCancel, not just end the run with the same result,
    // so the log is checked as well.
    QCOMPARE(dialog.m_calls.last(), QStringLiteral("cancel"));
}

void TestCDialog::endedInInitNeverShows()
{
    class CRefusing : public CDialog
    {
    public:
        CRefusing() : CDialog(IDD_SEARCH, nullptr) {}
        bool OnInitDialog() override
        {
            // Ends the run before the dialog is shown. DoModal must then return this result
            // without opening the window, even though the function returns true.
            EndDialog(IDCANCEL);
            return true;
        }
    } dialog;
    // Would press OK if it were ever called, which would turn the result into IDOK; the count of 0
    // confirms that it was not.
    UiTest::CModalHook hook([](CDialog* pDialog) { UiTest::PressOk(pDialog); });
    QCOMPARE(dialog.DoModal(), int(IDCANCEL));
    QCOMPARE(hook.Count(), 0);
    QVERIFY(!dialog.isVisible());
}

void TestCDialog::runsWithoutHook()
{
    // The real modal loop: the user presses OK later.
    CTestDialog dialog(IDD_SEARCH, IDC_HLADAT);
    // The timer fires only once an event loop runs, which is the one DoModal starts. With the
    // dialog as context, the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, [&dialog]() {
        QTest::keyClicks(dialog.GetDlgItem(IDC_HLADAT), QStringLiteral("pivo"));
        dialog.Item<QPushButton>(IDC_OK)->click();
    });
    QCOMPARE(dialog.DoModal(), int(IDOK));
    QCOMPARE(dialog.m_strText, QStringLiteral("pivo"));
}

void TestCDialog::dataExchange()
{
    CTestDialog dialog(IDD_MNOZSTVO, IDC_START, IDC_POCITADLO);
    dialog.m_strText = QStringLiteral("12,50");
    dialog.m_bCheck = true;
    // The exchange works without DoModal, because the constructor has already built the controls.
    QVERIFY(dialog.UpdateData(false));
    QCOMPARE(dialog.Item<QLineEdit>(IDC_START)->text(), QStringLiteral("12,50"));
    QVERIFY(dialog.Item<QCheckBox>(IDC_POCITADLO)->isChecked());

    // Both controls are changed away from the members' values, so the read back cannot pass by
    // leaving the members alone.
    dialog.Item<QLineEdit>(IDC_START)->setText(QStringLiteral("3"));
    dialog.Item<QCheckBox>(IDC_POCITADLO)->setChecked(false);
    QVERIFY(dialog.UpdateData(true));
    QCOMPARE(dialog.m_strText, QStringLiteral("3"));
    QVERIFY(!dialog.m_bCheck);

    // A label exchanges its text too (the name label of the quantities dialog).
    CTestDialog label(IDD_MNOZSTVO, IDC_NAZOV_STATIC);
    label.m_strText = QStringLiteral("Pivo 10°");
    QVERIFY(label.UpdateData(false));
    QCOMPARE(label.Item<QLabel>(IDC_NAZOV_STATIC)->text(), QStringLiteral("Pivo 10°"));
}

void TestCDialog::failedExchangeKeepsDialogOpen()
{
    // A control the template does not have: the exchange fails and OK does not end the run.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("DDX: dialog 135 has no control 4242"));
    CTestDialog dialog(IDD_OBCHOD, 4242);
    bool bOpenAfterOk = false;
    UiTest::CModalHook hook([&](CDialog* pDialog) {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("DDX: dialog 135 has no control 4242"));
        UiTest::PressOk(pDialog);
        bOpenAfterOk = pDialog->isVisible();
        // OK has left the dialog open, so Cancel is needed to end the run and let DoModal return.
        UiTest::PressCancel(pDialog);
    });
    QCOMPARE(dialog.DoModal(), int(IDCANCEL));
    QVERIFY(bOpenAfterOk);
}

void TestCDialog::longAndMarkupTexts()
{
    CTestDialog dialog(IDD_OBCHOD, IDC_OBCHOD);
    // 70006 characters, more than twice QLineEdit's default limit of 32767. The ending "koniec"
    // would be lost if the text were cut at either step.
    const QString strLong = QString(70000, QLatin1Char('x')) + QStringLiteral("koniec");
    dialog.m_strText = strLong;
    QVERIFY(dialog.UpdateData(false));
    QVERIFY(dialog.UpdateData(true));
    QCOMPARE(dialog.m_strText, strLong);
    // QLineEdit puts the cursor at the end after setText, which would scroll a long text to its
    // tail. Position 0 keeps the beginning in view.
    QCOMPARE(dialog.Item<QLineEdit>(IDC_OBCHOD)->cursorPosition(), 0);

    // Names from the database are shown as typed, never as markup.
    CTestDialog label(IDD_MNOZSTVO, IDC_NAZOV_STATIC);
    label.m_strText = QStringLiteral("<b>Rum</b> & \"Kola\"");
    QVERIFY(label.UpdateData(false));
    auto* pLabel = label.Item<QLabel>(IDC_NAZOV_STATIC);
    QCOMPARE(pLabel->textFormat(), Qt::PlainText);
    QCOMPARE(pLabel->text(), QStringLiteral("<b>Rum</b> & \"Kola\""));
}

void TestCDialog::aboutBox()
{
    CDialogOPrograme dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("O programe"));
    auto* pText = dialog.Item<QLabel>(IDC_ABOUT_TEXT);
    QVERIFY(pText);
    QVERIFY(pText->text().contains(QStringLiteral("Skladovka")));
    QVERIFY(pText->text().contains(QStringLiteral(SKLADOVKA_VERSION)));
    QVERIFY(pText->text().contains(QStringLiteral("Korvant")));
    // The icon has no id of its own, so it is found as the first static control of the template.
    auto* pIcon = dialog.findChild<QLabel*>(QStringLiteral("static0"));
    QVERIFY(pIcon);
    QVERIFY(!pIcon->pixmap().isNull());
    // The key is sent to the dialog itself and not to a button, so it is the dialog that has to
    // pass Enter on to its default button.
    UiTest::CModalHook hook([](CDialog* pDialog) { QTest::keyClick(pDialog, Qt::Key_Return); });
    QCOMPARE(dialog.DoModal(), int(IDOK));
}

// The test class with Q_OBJECT is defined in this source file and not in a header, so the moc
// output is included at the end, after the class is known.
SKLADOVKA_TEST_MAIN(TestCDialog)
#include "tst_cdialog.moc"
