/*
 * Keeps the panel's edit texts in a map, which the options or the sample fill and the panel's
 * readers query.
 */
#include "export_panel.h"

#include "numbers.h"

#include <cstdio>

// Overwrites the edits named here and leaves the others, such as the carrying capacity, as they
// were.
void ExportPanel::fillSample() {
    texts[PanelEdit::PreyName] = QStringLiteral("hare");
    texts[PanelEdit::PredatorName] = QStringLiteral("lynx");
    texts[PanelEdit::Prey] = QStringLiteral("35");
    texts[PanelEdit::PreyGrowthRate] = generalFormat(0.55);
    texts[PanelEdit::Predator] = QStringLiteral("5");
    texts[PanelEdit::PredatorDeathRate] = generalFormat(0.84);
    texts[PanelEdit::PredatorGrowthRate] = generalFormat(0.028);
    texts[PanelEdit::PredationRate] = generalFormat(0.026);
    texts[PanelEdit::EndTime] = QStringLiteral("20");
}

// An edit that was never given reads as empty, and looking it up adds no entry.
QString ExportPanel::text(PanelEdit edit) const {
    const auto it = texts.find(edit);
    return it == texts.end() ? QString() : it->second;
}

void ExportPanel::warn(const QString& caption, const QString& message) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(message));
}
