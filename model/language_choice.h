// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The languages the program speaks and the user's choice among them. A language is a
// translation fauvelin_<language>.qm in one of the translation folders ("de", "es"); English
// is the program's own and needs none. The choice is kept in the program's settings and
// taken at the next start.
namespace languages {

// The folders the program's translations are looked for in, first to last:
// <prefix>/share/fauvelin/translations, then translations/ beside the executable.
QStringList translationFolders();

// The languages with a translation, sorted, without English.
QStringList shipped();

// The language in its own name, as a menu offers it: "Deutsch", "English", "Español".
QString ownName(const QString& language);

// The language the user chose ("es", "en"), or empty for the system's language.
QString chosen();
void choose(const QString& language);

// Whether numbers take the chosen language's own format rather than the user's locale.
bool numbersInLanguagesFormat();
void setNumbersInLanguagesFormat(bool own);

// The language the program speaks in this run as its translation names it ("de"), empty for
// English; start-up sets it when it installs the translations.
QString current();
void setCurrent(const QString& language);

} // namespace languages
