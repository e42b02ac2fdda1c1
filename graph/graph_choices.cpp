// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_choices.h"

#include "settings_file.h"

#include <QSettings>

namespace {

const QString kPictureCaptions = QStringLiteral("graph/pictureCaptions");
const QString kPrintCaptions = QStringLiteral("graph/printCaptions");

} // namespace

GraphChoices readGraphChoices() {
    const QSettings settings = programSettings();
    GraphChoices choices;
    choices.pictureCaptions = settings.value(kPictureCaptions, choices.pictureCaptions).toBool();
    choices.printCaptions = settings.value(kPrintCaptions, choices.printCaptions).toBool();
    return choices;
}

void writeGraphChoices(const GraphChoices& choices) {
    QSettings settings = programSettings();
    settings.setValue(kPictureCaptions, choices.pictureCaptions);
    settings.setValue(kPrintCaptions, choices.printCaptions);
}
