#include "text_panel.h"

#include "numbers.h"

void TextPanel::fillSample() {
    texts[PanelEdit::PreyName] = QStringLiteral("hare");
    texts[PanelEdit::PredatorName] = QStringLiteral("lynx");
    texts[PanelEdit::Prey] = QStringLiteral("35");
    texts[PanelEdit::PreyGrowthRate] = generalFormat(sample::kPreyGrowthRate);
    texts[PanelEdit::Predator] = QStringLiteral("5");
    texts[PanelEdit::PredatorDeathRate] = generalFormat(sample::kPredatorDeathRate);
    texts[PanelEdit::PredatorGrowthRate] = generalFormat(sample::kPredatorGrowthRate);
    texts[PanelEdit::PredationRate] = generalFormat(sample::kPredationRate);
    texts[PanelEdit::EndTime] = QStringLiteral("20");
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
