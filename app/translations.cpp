// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include "language_choice.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

// The program's own translation for the language, or null when it has none.
std::unique_ptr<QTranslator> programTranslation(const QLocale& language) {
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : translationFolders())
        if (translator->load(language, QStringLiteral("fauvelin"), QStringLiteral("_"), folder))
            return translator;
    return nullptr;
}

} // namespace

QStringList translationFolders() {
    return languages::translationFolders();
}

std::unique_ptr<QTranslator> programTranslator(const QLocale& locale) {
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language(name);
        // English is the program's own language: a user who puts it before another means it.
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return nullptr;
        if (std::unique_ptr<QTranslator> own = programTranslation(language))
            return own;
    }
    return nullptr;
}

QString installTranslations(const QLocale& locale) {
    std::unique_ptr<QTranslator> own = programTranslator(locale);
    languages::setCurrent(own ? own->language() : QString());
    if (!own)
        return QString();
    own->setParent(QCoreApplication::instance());
    const QString translated = own->language();
    QCoreApplication::installTranslator(own.release());
    // Qt's message boxes, input box and file dialogs, in the language the program speaks.
    auto qt = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (qt->load(QLocale(translated), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt.release());
    return translated;
}

QString installChosenTranslations() {
    const QString chosen = languages::chosen();
    if (chosen.isEmpty())
        return installTranslations();
    // The language's own number format only where the user asked for it.
    if (languages::numbersInLanguagesFormat())
        QLocale::setDefault(QLocale(chosen));
    return installTranslations(QLocale(chosen));
}
