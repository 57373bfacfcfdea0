// The main() of every test, in place of QTEST_MAIN and QTEST_GUILESS_MAIN: the application
// object as they make it, then the C library's numbers back to the C locale as the program does,
// and a check that the test runs where the users are. A machine without the Slovak or the Czech
// locale (a fresh Debian has neither) would run every test in the C locale and pass where the
// users' desktops fail: there each test fails at once, naming what is missing.
#pragma once

#include <clocale>
#include <cstdio>
#include <locale.h>
#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QTest>

#include "sheet/numericlocale.h"

namespace TestMain {

inline constexpr const char* kUserLocale = "sk_SK.UTF-8";
// The locales the suite runs the program under, besides C.UTF-8.
inline constexpr const char* kSuiteLocales[] = {"sk_SK.UTF-8", "cs_CZ.UTF-8"};

// What keeps this process from running as on a Slovak desktop, or nothing.
inline QString LocaleProblem()
{
    for (const char* pszName : kSuiteLocales) {
        const locale_t locale = newlocale(LC_ALL_MASK, pszName, locale_t(nullptr));
        if (!locale)
            return QStringLiteral("the locale %1 is not generated on this machine "
                                  "(scripts/setup.sh generates it)")
                .arg(QLatin1String(pszName));
        freelocale(locale);
    }
    // Qt has set every category from the environment: the text category tells which it was.
    const QByteArray ctype = std::setlocale(LC_CTYPE, nullptr);
    if (ctype != kUserLocale)
        return QStringLiteral("the tests run under LANG=%1 (ctest sets it), this one runs "
                              "under the C library's locale \"%2\"")
            .arg(QLatin1String(kUserLocale), QString::fromLatin1(ctype));
    if (QLocale::system().language() != QLocale::Slovak)
        return QStringLiteral("the system locale of Qt is %1, not Slovak")
            .arg(QLocale::system().name());
    return QString();
}

// Right after the application object: the program's numeric locale, then the check.
inline bool Start()
{
    SetCNumericLocale();
    const QString strProblem = LocaleProblem();
    if (strProblem.isEmpty())
        return true;
    std::fprintf(stderr, "FAIL!  : %s\n", strProblem.toLocal8Bit().constData());
    return false;
}

} // namespace TestMain

#define SKLADOVKA_TEST_MAIN_WITH(Application, TestObject)                                          \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        Application app(argc, argv);                                                               \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        if (!TestMain::Start())                                                                    \
            return 1;                                                                              \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

#if defined(QT_WIDGETS_LIB)
#include <QApplication>
#define SKLADOVKA_TEST_MAIN(TestObject) SKLADOVKA_TEST_MAIN_WITH(QApplication, TestObject)
#endif
#include <QCoreApplication>
#define SKLADOVKA_TEST_GUILESS_MAIN(TestObject)                                                    \
    SKLADOVKA_TEST_MAIN_WITH(QCoreApplication, TestObject)
