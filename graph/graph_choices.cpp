// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_choices.h"

#include "settings_file.h"

#include <QSettings>

namespace {

// Carries the user's graph options between sessions, with one settings key for each field of
// GraphChoices. Reading and writing share these key constants, so a value saved under a key is
// found again by the next read. Changing a key's text makes the value stored under the old one
// unreachable, and the option falls back to its default.
const QString kPictureCaptions = QStringLiteral("graph/pictureCaptions");
const QString kPrintCaptions = QStringLiteral("graph/printCaptions");
const QString kCsvYearly = QStringLiteral("graph/csvYearly");
const QString kCsvSpeciesNames = QStringLiteral("graph/csvSpeciesNames");
const QString kCsvLocal = QStringLiteral("graph/csvLocal");
const QString kFitOrbit = QStringLiteral("graph/fitOrbit");

} // namespace

GraphChoices readGraphChoices() {
    const QSettings settings = programSettings();
    GraphChoices choices;
    // The default-constructed `choices` supplies each fallback: with no stored value,
    // printCaptions stays true and pictureCaptions false, so the defaults live only in the struct.
    choices.pictureCaptions = settings.value(kPictureCaptions, choices.pictureCaptions).toBool();
    choices.printCaptions = settings.value(kPrintCaptions, choices.printCaptions).toBool();
    choices.csvYearly = settings.value(kCsvYearly, choices.csvYearly).toBool();
    choices.csvSpeciesNames = settings.value(kCsvSpeciesNames, choices.csvSpeciesNames).toBool();
    choices.csvLocal = settings.value(kCsvLocal, choices.csvLocal).toBool();
    choices.fitOrbit = settings.value(kFitOrbit, choices.fitOrbit).toBool();
    return choices;
}

void writeGraphChoices(const GraphChoices& choices) {
    // Not const as in the reader, since setValue changes the object.
    QSettings settings = programSettings();
    settings.setValue(kPictureCaptions, choices.pictureCaptions);
    settings.setValue(kPrintCaptions, choices.printCaptions);
    settings.setValue(kCsvYearly, choices.csvYearly);
    settings.setValue(kCsvSpeciesNames, choices.csvSpeciesNames);
    settings.setValue(kCsvLocal, choices.csvLocal);
    settings.setValue(kFitOrbit, choices.fitOrbit);
}
