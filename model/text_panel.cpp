// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_panel.h"

#include "sample_set.h"

// Keeps the panel's texts in a map: the sample overwrites the entries it names and leaves others
// alone, and an edit without an entry reads as empty.
void TextPanel::fillSample() {
    for (const auto& [edit, text] : sampleTexts())
        texts[edit] = text;
}

QString TextPanel::text(PanelEdit edit) const {
    const auto it = texts.find(edit);
    return it == texts.end() ? QString() : it->second;
}

void TextPanel::clear(PanelEdit edit) {
    texts[edit].clear();
    cleared.push_back(edit);
}

void TextPanel::warn(const QString& caption, const QString& message) {
    if (onWarning)
        onWarning(caption, message);
}
