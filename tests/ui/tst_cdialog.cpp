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

#include "common/uitest.h"
#include "res/resource.h"
#include "res/resourcetables.h"
#include "ui/cdialog.h"
#include "ui/dialogbuilder.h"
#include "ui/dialogoprograme.h"
#include "ui/sclistctrl.h"

namespace {

// A dialog that exchanges the shop field and the counter box of real templates and records
// the order of the framework's calls.
class CTestDialog : public CDialog
{
public:
    CTestDialog(int nTemplate, int nTextId, int nCheckId = 0)
        : CDialog(nTemplate, nullptr), m_nTextId(nTextId), m_nCheckId(nCheckId)
    {
    }

    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_calls << QStringLiteral("init:%1").arg(isVisible() ? "shown" : "hidden");
        UpdateData(false);
        return true;
    }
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
        m_calls << QStringLiteral("ok");
        CDialog::OnOK();
    }
    void OnCancel() override
    {
        m_calls << QStringLiteral("cancel");
        CDialog::OnCancel();
    }

    int m_nTextId;
    int m_nCheckId;
    QString m_strText;
    bool m_bCheck = false;
    QStringList m_calls;
};

QWidget* FindControl(QWidget* pDialog, const QString& strName)
{
    return pDialog->findChild<QWidget*>(strName);
}

} // namespace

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
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
}

void TestCDialog::dialogUnits()
{
    // The platform's conversion: x * baseX / 4 and y * baseY / 8, rounded.
    const QSize base(6, 13);
    QCOMPARE(MapDialogRect(base, QRect(10, 8, 50, 14)), QRect(15, 13, 75, 23));
    QCOMPARE(MapDialogRect(base, QRect(0, 0, 4, 8)), QRect(0, 0, 6, 13));
    QCOMPARE(MapDialogSize(base, 234, 63), QSize(351, 102));
    // Positions round independently of sizes: adjacent controls do not overlap or gap.
    const QRect left = MapDialogRect(base, QRect(3, 3, 5, 5));
    const QRect right = MapDialogRect(base, QRect(8, 3, 5, 5));
    QCOMPARE(left.x() + left.width(), right.x());

    const QFont font = DialogFont("MS Sans Serif", 8);
    QCOMPARE(font.pointSize(), 8);
    const QSize units = DialogBaseUnits(font);
    const QFontMetrics fm(font);
    QCOMPARE(units.height(), fm.height());
    QVERIFY(units.width() > 0);
    QVERIFY(qAbs(units.width() - fm.averageCharWidth()) <= 2);
}

void TestCDialog::templateGeometry_data()
{
    QTest::addColumn<int>("templateId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("dlu");

    const auto row = [](int nTemplate, const char* name, const char* cls, const char* text,
                        QRect rect) {
        QTest::addRow("%d/%s", nTemplate, name)
            << nTemplate << QString::fromLatin1(name) << QString::fromLatin1(cls)
            << QString::fromUtf8(text) << rect;
    };
    row(100, "static0", "QLabel", "", QRect(11, 10, 20, 20));
    row(100, "ctl1", "QPushButton", "OK", QRect(177, 7, 50, 14));

    row(101, "ctl1148", "QLabel", "Inventúra:", QRect(3, 3, 36, 8));
    row(101, "ctl1001", "QPushButton", "Nová inventúra", QRect(146, 1, 66, 12));
    row(101, "ctl1002", "QPushButton", "Vymazať inventúru", QRect(224, 1, 66, 12));
    row(101, "ctl1003", "QPushButton", "Upraviť dátum", QRect(302, 1, 66, 12));
    row(101, "ctl1035", "QLabel", "Ceny v:", QRect(381, 4, 24, 8));
    row(101, "ctl1034", "QLabel", "--", QRect(409, 5, 28, 8));
    row(101, "ctl1030", "CSCListCtrl", "", QRect(7, 29, 122, 24));
    row(101, "ctl1031", "CListCtrl", "", QRect(7, 71, 54, 24));

    row(130, "ctl1004", "QLineEdit", "", QRect(70, 30, 45, 14));
    row(130, "ctl1005", "QLineEdit", "", QRect(70, 50, 45, 14));
    row(130, "ctl1002", "QLineEdit", "", QRect(70, 85, 45, 14));
    row(130, "ctl1003", "QLineEdit", "", QRect(70, 110, 45, 14));
    row(130, "ctl1", "QPushButton", "OK", QRect(160, 110, 50, 14));
    row(130, "ctl2", "QPushButton", "Cancel", QRect(160, 130, 50, 14));
    row(130, "static0", "QLabel", "Príjem množstvo:", QRect(10, 90, 54, 8));
    row(130, "static1", "QLabel", "Koniec množstvo:", QRect(10, 114, 57, 8));
    row(130, "static2", "QLabel", "Cena za j.:", QRect(10, 35, 34, 8));
    row(130, "static3", "QLabel", "Štart množstvo:", QRect(10, 55, 50, 8));
    row(130, "static4", "QLabel", "ks./l.", QRect(120, 90, 17, 8));
    row(130, "static5", "QLabel", "ks./l.", QRect(120, 114, 17, 8));
    row(130, "ctl1031", "QLabel", "SKK", QRect(120, 35, 15, 8));
    row(130, "static6", "QLabel", "ks./l.", QRect(120, 55, 17, 8));
    row(130, "ctl1007", "QLabel", "Nazov tovaru", QRect(7, 7, 158, 8));
    row(130, "ctl1009", "QFrame", "", QRect(7, 16, 203, 1));
    row(130, "ctl1015", "QCheckBox", "Stav počítadla", QRect(70, 135, 62, 10));

    row(131, "ctl1", "QPushButton", "OK", QRect(155, 80, 50, 14));
    row(131, "ctl2", "QPushButton", "Cancel", QRect(155, 100, 50, 14));
    row(131, "ctl1010", "QLineEdit", "", QRect(65, 20, 120, 14));
    row(131, "static0", "QLabel", "Názov tovaru:", QRect(15, 25, 46, 8));
    // The EAN field comes before the price, as on the screen; the places stay.
    row(131, "ctl1012", "QLineEdit", "", QRect(65, 44, 120, 14));
    row(131, "static1", "QLabel", "Kód EAN:", QRect(15, 49, 32, 8));
    row(131, "ctl1011", "QLineEdit", "", QRect(65, 68, 35, 14));
    row(131, "static2", "QLabel", "Cena tovaru:", QRect(15, 73, 42, 8));
    row(131, "ctl1033", "QLabel", "SKK", QRect(105, 73, 15, 8));

    row(132, "ctl1", "QPushButton", "OK", QRect(35, 60, 50, 14));
    row(132, "ctl2", "QPushButton", "Cancel", QRect(110, 60, 50, 14));
    row(132, "ctl1012", "QLineEdit", "", QRect(65, 20, 95, 14));
    row(132, "static0", "QLabel", "Dátum:", QRect(35, 25, 24, 8));
    row(133, "ctl1", "QPushButton", "OK", QRect(34, 58, 50, 14));
    row(133, "ctl2", "QPushButton", "Cancel", QRect(101, 58, 50, 14));
    row(133, "ctl1013", "QLineEdit", "", QRect(65, 20, 95, 14));
    row(133, "static0", "QLabel", "Dátum:", QRect(35, 25, 24, 8));

    row(135, "ctl1", "QPushButton", "OK", QRect(15, 70, 50, 14));
    row(135, "ctl2", "QPushButton", "Cancel", QRect(80, 70, 50, 14));
    row(135, "ctl1014", "QLineEdit", "", QRect(15, 35, 268, 14));
    row(135, "static0", "QLabel", "Meno a adresa  obchodu:", QRect(15, 25, 82, 8));

    row(136, "ctl1", "QPushButton", "OK", QRect(158, 79, 50, 14));
    row(136, "ctl2", "QPushButton", "Cancel", QRect(158, 101, 50, 14));
    row(136, "ctl1010", "QLineEdit", "", QRect(65, 20, 120, 14));
    row(136, "static0", "QLabel", "Názov tovaru:", QRect(15, 25, 46, 8));
    row(136, "ctl1012", "QLineEdit", "", QRect(66, 42, 120, 14));
    row(136, "static1", "QLabel", "Kód EAN:", QRect(16, 47, 32, 8));
    row(136, "ctl1011", "QLineEdit", "", QRect(65, 66, 35, 14));
    row(136, "static2", "QLabel", "Cena tovaru:", QRect(15, 71, 42, 8));
    row(136, "ctl1032", "QLabel", "SKK", QRect(105, 71, 15, 8));

    row(138, "ctl1", "QPushButton", "Hľadať", QRect(183, 12, 74, 14));
    row(138, "ctl2", "QPushButton", "Ukončiť hľadanie", QRect(183, 36, 74, 14));
    row(138, "ctl1027", "QLineEdit", "", QRect(39, 12, 132, 14));
    row(138, "static0", "QLabel", "Názov:", QRect(12, 15, 25, 8));

    row(139, "ctl1", "QPushButton", "OK", QRect(30, 60, 50, 14));
    row(139, "ctl2", "QPushButton", "Cancel", QRect(108, 60, 50, 14));
    row(139, "static0", "QLabel", "Aktuálny hárok je v mene:", QRect(12, 24, 84, 8));
}

void TestCDialog::templateGeometry()
{
    QFETCH(int, templateId);
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, text);
    QFETCH(QRect, dlu);

    QWidget host;
    QHash<int, QWidget*> controls;
    const QSize size = BuildDialogControls(&host, templateId, controls);
    QVERIFY(size.isValid());
    QWidget* pControl = FindControl(&host, name);
    QVERIFY2(pControl, qPrintable(name));
    QCOMPARE(QString::fromLatin1(pControl->metaObject()->className()), className);

    const QSize base = DialogBaseUnits(host.font());
    QCOMPARE(pControl->geometry(), MapDialogRect(base, dlu));
    if (auto* pLabel = qobject_cast<QLabel*>(pControl)) {
        QCOMPARE(pLabel->text(), text);
        QCOMPARE(pLabel->textFormat(), Qt::PlainText);
    } else if (auto* pButton = qobject_cast<QAbstractButton*>(pControl)) {
        QCOMPARE(pButton->text(), text);
    }
    if (name.startsWith(QLatin1String("ctl")))
        QCOMPARE(controls.value(name.mid(3).toInt()), pControl);
}

void TestCDialog::templateDialogs_data()
{
    QTest::addColumn<int>("templateId");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("dlu");
    QTest::addColumn<QList<int>>("tabOrder");

    QTest::newRow("100") << 100 << "O programe" << QSize(234, 63) << QList<int>{1};
    QTest::newRow("130") << 130 << "Údaje o množstvách" << QSize(222, 156)
                         << QList<int>{1004, 1005, 1002, 1003, 1, 2, 1015};
    QTest::newRow("131") << 131 << "Údaje o tovare" << QSize(217, 121)
                         << QList<int>{1, 2, 1010, 1012, 1011};
    QTest::newRow("132") << 132 << "Nová inventúra" << QSize(192, 90) << QList<int>{1, 2, 1012};
    QTest::newRow("133") << 133 << "Nastavenie dátumu inventúry" << QSize(186, 79)
                         << QList<int>{1, 2, 1013};
    QTest::newRow("135") << 135 << "Informácie o obchode" << QSize(303, 95)
                         << QList<int>{1, 2, 1014};
    QTest::newRow("136") << 136 << "Pridať položku" << QSize(215, 122)
                         << QList<int>{1, 2, 1010, 1012, 1011};
    QTest::newRow("138") << 138 << "Hľadať položku" << QSize(274, 65) << QList<int>{1, 2, 1027};
    QTest::newRow("139") << 139 << "Nastavenie - peňažná mena" << QSize(190, 89)
                         << QList<int>{1, 2, 1030};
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
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize()); // fixed size

    // Button 1 is the default one.
    auto* pOk = dialog.Item<QPushButton>(IDC_OK);
    QVERIFY(pOk);
    QVERIFY(pOk->isDefault());
    QCOMPARE(dialog.DefaultButton(), pOk);
    if (auto* pCancel = dialog.Item<QPushButton>(IDC_CANCEL))
        QVERIFY(!pCancel->isDefault());

    // Template order is the tab order of the controls that take the focus.
    QList<int> chain;
    QWidget* pWidget = &dialog;
    do {
        pWidget = pWidget->nextInFocusChain();
        if (pWidget->focusPolicy() & Qt::TabFocus) {
            const QString name = pWidget->objectName();
            if (name.startsWith(QLatin1String("ctl")))
                chain << name.mid(3).toInt();
        }
    } while (pWidget != &dialog);
    QCOMPARE(chain, tabOrder);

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
            if (pLabel->wordWrap() || pLabel->text().isEmpty())
                continue;
            QVERIFY2(
                fm.horizontalAdvance(pLabel->text()) <= pLabel->width() + 2,
                qPrintable(QStringLiteral("%1 in %2").arg(pLabel->text()).arg(dialogTemplate.nId)));
            QVERIFY2(fm.height() <= pLabel->height() + 2, qPrintable(pLabel->text()));
        }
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
        pFocus->setFocus();
        QTest::keyClicks(pDialog->GetDlgItem(IDC_OBCHOD), QStringLiteral("Kaviaren"));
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
            EndDialog(IDCANCEL);
            return true;
        }
    } dialog;
    UiTest::CModalHook hook([](CDialog* pDialog) { UiTest::PressOk(pDialog); });
    QCOMPARE(dialog.DoModal(), int(IDCANCEL));
    QCOMPARE(hook.Count(), 0);
    QVERIFY(!dialog.isVisible());
}

void TestCDialog::runsWithoutHook()
{
    // The real modal loop: the user presses OK later.
    CTestDialog dialog(IDD_SEARCH, IDC_HLADAT);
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
    QVERIFY(dialog.UpdateData(false));
    QCOMPARE(dialog.Item<QLineEdit>(IDC_START)->text(), QStringLiteral("12,50"));
    QVERIFY(dialog.Item<QCheckBox>(IDC_POCITADLO)->isChecked());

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
        UiTest::PressCancel(pDialog);
    });
    QCOMPARE(dialog.DoModal(), int(IDCANCEL));
    QVERIFY(bOpenAfterOk);
}

void TestCDialog::longAndMarkupTexts()
{
    CTestDialog dialog(IDD_OBCHOD, IDC_OBCHOD);
    const QString strLong = QString(70000, QLatin1Char('x')) + QStringLiteral("koniec");
    dialog.m_strText = strLong;
    QVERIFY(dialog.UpdateData(false));
    QVERIFY(dialog.UpdateData(true));
    QCOMPARE(dialog.m_strText, strLong);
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
    auto* pText = dialog.findChild<QLabel*>(QStringLiteral("static1"));
    QVERIFY(pText);
    QVERIFY(pText->text().contains(QStringLiteral("Skladovka")));
    QVERIFY(pText->text().contains(QStringLiteral(SKLADOVKA_VERSION)));
    QVERIFY(pText->text().contains(QStringLiteral("Korvant")));
    auto* pIcon = dialog.findChild<QLabel*>(QStringLiteral("static0"));
    QVERIFY(pIcon);
    QVERIFY(!pIcon->pixmap().isNull());
    UiTest::CModalHook hook([](CDialog* pDialog) { QTest::keyClick(pDialog, Qt::Key_Return); });
    QCOMPARE(dialog.DoModal(), int(IDOK));
}

QTEST_MAIN(TestCDialog)
#include "tst_cdialog.moc"
