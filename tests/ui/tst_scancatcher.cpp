// What a scanner types, taken before the widget with the focus sees it: bursts that form a scan
// and end with Return, Enter or a line feed are scans and type nothing; whatever else was held
// back reaches the widget after all, in its order, as a person typed it.
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "common/scankeys.h"
#include "common/testmain.h"
#include "ui/scancatcher.h"

class TestScanCatcher : public QObject
{
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void onlyTakenWidgets();
};

void TestScanCatcher::keys_data()
{
    QTest::addColumn<QString>("keys"); // '|': a person's pause before the next key
    QTest::addColumn<QStringList>("scans");
    QTest::addColumn<QString>("typed"); // what the field holds then
    QTest::addColumn<int>("returns");   // Returns the field had

    const QString code = QStringLiteral("8586000160019");
    const QString cola = QStringLiteral("5449000000996");
    QTest::newRow("burst, Return") << code + "\r" << QStringList{code} << "" << 0;
    QTest::newRow("burst, line feed") << code + "\n" << QStringList{code} << "" << 0;
    QTest::newRow("burst, keypad Enter") << code + "^" << QStringList{code} << "" << 0;
    QTest::newRow("count with a comma") << "2,5*" + code + "\r" << QStringList{"2,5*" + code}
                                        << "" << 0;
    QTest::newRow("one taken away") << "-1*" + code + "\n" << QStringList{"-1*" + code} << ""
                                    << 0;
    QTest::newRow("8 and 14 digits") << "12345670\r12345678901231\n"
                                     << QStringList{"12345670", "12345678901231"} << "" << 0;
    QTest::newRow("bursts back to back, each ending its way")
        << code + "\r" + cola + "\n" + "3*" + code + "\r" << QStringList{code, cola, "3*" + code}
        << "" << 0;
    QTest::newRow("typed by a person") << "8|5|8|6|0|0|0|1|6|0|0|1|9|\r" << QStringList()
                                       << code << 1;
    QTest::newRow("a pause before Return") << code + "|\r" << QStringList() << code << 1;
    QTest::newRow("7 digits") << "1234567\r" << QStringList() << "1234567" << 1;
    QTest::newRow("15 digits") << "123456789012345\r" << QStringList() << "123456789012345" << 1;
    QTest::newRow("a letter in the burst")
        << "858600a0160019\r" << QStringList() << "858600a0160019" << 1;
    QTest::newRow("a person's digits, then a scan")
        << "1|2|3|" + code + "\r" << QStringList{code} << "123" << 0;
    QTest::newRow("a scan, then a person's digits")
        << code + "\r|4|2" << QStringList{code} << "42" << 0;
    QTest::newRow("a code without its end") << code << QStringList() << code << 0;
    QTest::newRow("a count alone") << "3*|\r" << QStringList() << "3*" << 1;
    QTest::newRow("two stars: the code after the second is the scan")
        << "2*3*" + code + "\r" << QStringList{code} << "2*3*" << 0;
    QTest::newRow("minus inside") << "12-34567890\r" << QStringList() << "12-34567890" << 1;
}

void TestScanCatcher::keys()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, scans);
    QFETCH(QString, typed);
    QFETCH(int, returns);

    QLineEdit edit;
    edit.show();
    edit.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    edit.setFocus();
    CScanCatcher catcher;
    catcher.SetTaken([&edit](const QWidget* pWidget) { return pWidget == &edit; });
    QStringList scanned;
    connect(&catcher, &CScanCatcher::scanned, &edit,
            [&scanned](const QString& strScan) { scanned << strScan; });
    QSignalSpy returned(&edit, &QLineEdit::returnPressed);

    UiTest::TypeAsScanner(keys, &edit);
    QTRY_VERIFY(!catcher.IsHolding());
    QCOMPARE(scanned, scans);
    QCOMPARE(edit.text(), typed);
    QCOMPARE(returned.count(), returns);
}

// Only the widgets the catcher is told to take: the keys of any other go straight on.
void TestScanCatcher::onlyTakenWidgets()
{
    QLineEdit taken;
    QLineEdit other;
    CScanCatcher catcher;
    catcher.SetTaken([&taken](const QWidget* pWidget) { return pWidget == &taken; });
    QSignalSpy scanned(&catcher, &CScanCatcher::scanned);
    UiTest::TypeAsScanner(QStringLiteral("8586000160019\r"), &other);
    QCOMPARE(other.text(), QStringLiteral("8586000160019"));
    UiTest::TypeAsScanner(QStringLiteral("858600"), &taken);
    // A key elsewhere types what was held back first.
    UiTest::TypeAsScanner(QStringLiteral("x"), &other);
    QCOMPARE(taken.text(), QStringLiteral("858600"));
    QCOMPARE(scanned.count(), 0);
    catcher.SetTaken(nullptr);
    UiTest::TypeAsScanner(QStringLiteral("5449000000996\r"), &taken);
    QCOMPARE(taken.text(), QStringLiteral("8586005449000000996"));
    QCOMPARE(scanned.count(), 0);
}

SKLADOVKA_TEST_MAIN(TestScanCatcher)
#include "tst_scancatcher.moc"
