// The language the program speaks: Slovak, Czech or English, chosen from the desktop's
// languages, Slovak for any other. Qt's own texts (its dialogs and buttons) come from Qt's
// translations, the program's from the .qm files built into it (src/res/translations).
#pragma once

#include <QString>
#include <QStringList>

namespace Translations {

// "sk", "cs" or "en": the first of the desktop's languages (QLocale::system().uiLanguages())
// the program speaks; "sk" for any other and for a session without a locale.
QString DesktopLanguage();
// The languages the program speaks, Slovak (its texts as written) first.
QStringList Languages();
// Installs the translators of the language, replacing those of an earlier call; gives back
// the translation files that could not be loaded (none when all is well). Widgets made
// before keep their texts.
QStringList Install(const QString& strLanguage);
// The language of the last Install, "sk" before any.
QString Current();

} // namespace Translations
