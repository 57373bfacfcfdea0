/*
 * Keeps the translators installed in the application in step with one chosen language. Install
 * drops the set of the call before, then loads Qt's texts, a supplement to them and the program's
 * own texts, as far as the language needs them, and returns the names that failed. The installed
 * translators and the current language are function-local statics that calls share without a lock.
 * The QCoreApplication object must exist before Install, because it becomes the translators'
 * parent and its folder is where the search starts.
 */
#include "ui/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <vector>

namespace Translations {

namespace {

const QString kSlovak = QStringLiteral("sk");

// The application object owns the translators, so these are QPointers: when it is destroyed they
// turn null, and a later Install does not delete them twice.
std::vector<QPointer<QTranslator>>& Installed()
{
    static std::vector<QPointer<QTranslator>> translators;
    return translators;
}

QString& CurrentLanguage()
{
    static QString strLanguage = kSlovak;
    return strLanguage;
}

// An installed program brings its copy of Qt's translations beside its data; the build folder
// uses Qt's.
QStringList QtTranslationFolders()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    // The program's own folder comes first, so its copy wins over the one in Qt's folder.
    return {QDir::cleanPath(
                programDir.filePath(QStringLiteral(SKLADOVKA_DATA_FROM_BIN "/translations"))),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

bool Load(const QString& strName, const QStringList& folders)
{
    auto* pTranslator = new QTranslator(QCoreApplication::instance());
    for (const QString& strFolder : folders) {
        // The first folder that has the file ends the search.
        if (pTranslator->load(strName, strFolder)) {
            QCoreApplication::installTranslator(pTranslator);
            Installed().emplace_back(pTranslator);
            return true;
        }
    }
    delete pTranslator;
    return false;
}

} // namespace

QStringList Languages()
{
    return {kSlovak, QStringLiteral("cs"), QStringLiteral("en")};
}

QString DesktopLanguage()
{
    const QLocale system = QLocale::system();
    // The C locale names no language of a user, so it is settled before the list is read.
    if (system.language() == QLocale::C)
        return kSlovak;
    const QStringList known = Languages();
    for (const QString& strTag : system.uiLanguages()) {
        // Only the part before the first hyphen counts: with "de-DE" and "cs-CZ" listed, "de" is
        // passed over and "cs" is returned.
        const QString strLanguage = strTag.section(QLatin1Char('-'), 0, 0).toLower();
        if (known.contains(strLanguage))
            return strLanguage;
    }
    return kSlovak;
}

QStringList Install(const QString& strLanguage)
{
    for (const QPointer<QTranslator>& pTranslator : Installed()) {
        if (pTranslator) {
            QCoreApplication::removeTranslator(pTranslator);
            delete pTranslator.data();
        }
    }
    Installed().clear();
    // Set before loading, so Current() gives the language asked for even when its files are
    // missing.
    CurrentLanguage() = strLanguage;

    // "cs" loads all three files, "sk" the two for Qt's texts, and "en" just skladovka_en.
    QStringList missing;
    // Qt speaks English as written; the program speaks Slovak as written.
    if (strLanguage != QLatin1String("en")) {
        const QString strQt = QStringLiteral("qtbase_") + strLanguage;
        if (!Load(strQt, QtTranslationFolders()))
            missing << strQt + QStringLiteral(".qm");
        // What Qt's translation lacks the program brings.
        const QString strMore = strQt + QStringLiteral("_supplement");
        // Qt asks the translator installed last first, so a text found in both files comes from
        // the supplement.
        if (!Load(strMore, {QStringLiteral(":/i18n")}))
            missing << QStringLiteral(":/i18n/") + strMore + QStringLiteral(".qm");
    }
    if (strLanguage != kSlovak) {
        const QString strOwn = QStringLiteral("skladovka_") + strLanguage;
        if (!Load(strOwn, {QStringLiteral(":/i18n")}))
            missing << QStringLiteral(":/i18n/") + strOwn + QStringLiteral(".qm");
    }
    return missing;
}

QString Current()
{
    return CurrentLanguage();
}

} // namespace Translations
