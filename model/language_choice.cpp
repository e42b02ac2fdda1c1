// SPDX-License-Identifier: GPL-3.0-or-later
#include "language_choice.h"

#include "settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

namespace languages {

namespace {

const QString kLanguageKey = QStringLiteral("language/name");
const QString kNumbersKey = QStringLiteral("language/ownNumbers");

// A function static is built at the first call, so it is ready even for code that runs during
// static initialisation; the reference lets setCurrent write what current reads.
QString& currentLanguage() {
    static QString language;
    return language;
}

} // namespace

QStringList translationFolders() {
    // applicationDirPath needs a QCoreApplication, so the functions that look for translations
    // must wait until one exists.
    const QString program = QCoreApplication::applicationDirPath();
    return {program + QStringLiteral("/../share/fauvelin/translations"),
            program + QStringLiteral("/translations")};
}

QStringList shipped() {
    QStringList found;
    for (const QString& folder : translationFolders())
        for (const QString& file :
             QDir(folder).entryList({QStringLiteral("fauvelin_*.qm")}, QDir::Files)) {
            // "fauvelin_" is 9 characters and ".qm" 3, so fauvelin_de.qm, 14 long, leaves the 2 of
            // "de".
            const QString language = file.mid(9, file.size() - 9 - 3);
            if (!language.isEmpty() && !found.contains(language))
                found << language;
        }
    found.sort();
    return found;
}

QString ownName(const QString& language) {
    const QLocale locale(language);
    if (locale.language() == QLocale::English)
        return QStringLiteral("English");
    // Each catalogue names its own language ("Español"; the locale's own name would be
    // "español de España"); without that entry, the locale's name.
    static const struct {
        const char* source;
        const char* comment;
    } kName = QT_TRANSLATE_NOOP3("LanguageMenu", "English",
                                 "the name of this catalogue's language, in that language");
    // This translator is only asked, never installed, so looking up a name leaves the language of
    // the running program alone.
    QTranslator translator;
    for (const QString& folder : translationFolders())
        if (translator.load(locale, QStringLiteral("fauvelin"), QStringLiteral("_"), folder)) {
            const QString name = translator.translate("LanguageMenu", kName.source, kName.comment);
            if (!name.isEmpty())
                return name;
            // The first folder with a catalogue decides: one without the entry leads to the
            // locale's name, not to the next folder.
            break;
        }
    QString name = locale.nativeLanguageName();
    // This also keeps name[0] below from reaching into an empty string.
    if (name.isEmpty())
        return language;
    name[0] = name[0].toUpper();
    return name;
}

QString chosen() {
    return programSettings().value(kLanguageKey).toString();
}

void choose(const QString& language) {
    QSettings settings = programSettings();
    // An empty choice removes the key, so that chosen returns an empty string again and the
    // system's language applies.
    if (language.isEmpty())
        settings.remove(kLanguageKey);
    else
        settings.setValue(kLanguageKey, language);
}

bool numbersInLanguagesFormat() {
    return programSettings().value(kNumbersKey, false).toBool();
}

void setNumbersInLanguagesFormat(bool own) {
    programSettings().setValue(kNumbersKey, own);
}

QString current() {
    return currentLanguage();
}

void setCurrent(const QString& language) {
    currentLanguage() = language;
}

} // namespace languages
