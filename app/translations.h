// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// The program speaks the user's language where it has a translation: its own texts from
// fauvelin_<language>.qm in <prefix>/share/fauvelin/translations (or translations/ beside the
// executable), Qt's own dialogs from the catalogues the system's Qt ships. Under English or a
// language without a translation every text stays the program's own English.

// The folders the program's translations are looked for in, first to last.
QStringList translationFolders();

// Installs the translators for the first of the locale's UI languages that the program has a
// translation for, and Qt's own for the same language; returns that language as the
// translation names it ("de"), or empty when the program stays English. Call once, before
// any window is made; the translators live as long as the application.
QString installTranslations(const QLocale& locale = QLocale());

// Installs the translators for the language the user chose in Settings > Language, or for the
// system's locale when the user chose none; with the choice of the language's own number
// format, that format becomes the default locale's. Returns the language as
// installTranslations does. Start-up calls it once, before any window is made.
QString installChosenTranslations();

// The program's own translation for the first of the locale's UI languages that it has one
// for, not installed; null when the program stays English.
std::unique_ptr<QTranslator> programTranslator(const QLocale& locale = QLocale());
