// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_panel.h"

#include "errors.h"
#include "numbers.h"

#include <QLocale>

#include <bit>
#include <cmath>
#include <variant>

namespace {

using Field = std::variant<QString Lesson::*, std::optional<double> Lesson::*,
                           std::optional<qint32> Lesson::*>;

// One row of the table that ties a panel edit to its lesson member. The type of the member pointer
// held in the variant decides how text is converted in both directions, so a new edit of these
// three types needs a row in kEdits and no new code.
struct EditField {
    PanelEdit edit;
    Field field;
    bool Lesson::*shownBy = nullptr; // the setting that shows the edit, if any
};

// The table's order is the order in which lessonFromPanel reads and lessonTexts writes, so when
// several edits do not convert, the earliest row is the one reported. The carrying capacity has no
// shownBy: it is read and written even while logistic growth is off.
const EditField kEdits[] = {
    {PanelEdit::PreyName, &Lesson::preyName},
    {PanelEdit::Prey, &Lesson::prey},
    {PanelEdit::PreyGrowthRate, &Lesson::preyGrowthRate},
    {PanelEdit::PredatorName, &Lesson::predatorName},
    {PanelEdit::Predator, &Lesson::predator},
    {PanelEdit::PreyCarryingCapacity, &Lesson::carryingCapacity},
    {PanelEdit::PredatorDeathRate, &Lesson::predatorDeathRate},
    {PanelEdit::PredationRate, &Lesson::predationRate},
    {PanelEdit::PredatorGrowthRate, &Lesson::predatorGrowthRate},
    {PanelEdit::EndTime, &Lesson::years},
    {PanelEdit::HandlingTime, &Lesson::handlingTime, &Lesson::saturatingPredation},
    {PanelEdit::PreyHarvestRate, &Lesson::preyHarvestRate, &Lesson::harvesting},
    {PanelEdit::PredatorHarvestRate, &Lesson::predatorHarvestRate, &Lesson::harvesting},
};

// Whether the panel shows the edit for the lesson's settings.
bool shown(const EditField& entry, const Lesson& lesson) {
    return entry.shownBy == nullptr || lesson.*entry.shownBy;
}

// Whether an edit showing the text reads as exactly this double.
bool readsBackAs(const QString& text, double value) {
    try {
        const double read = textToFloat(text);
        // Comparing bits tells 0.0 from -0.0, which == would not. NaNs are matched separately
        // because the word "nan" carries no payload bits.
        return std::bit_cast<quint64>(read) == std::bit_cast<quint64>(value) ||
               (std::isnan(read) && std::isnan(value));
    } catch (const ConversionError&) {
        return false;
    }
}

} // namespace

QString editText(double value) {
    QLocale locale;
    // The general format drops the sign of a zero.
    if (value == 0 && std::signbit(value))
        return locale.negativeSign() + locale.zeroDigit();
    // 0.5 is done here as "0.5", but 1.0 / 3 loses bits at 15 digits and goes on to the loop
    // below.
    const QString general = generalFormat(value);
    if (readsBackAs(general, value))
        return general;
    // textToFloat refuses thousands separators, so a text written with them would not read back.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text;
    // 1.0 / 3 reads back at 16 digits; 0.1 + 0.2 needs 17 (0.30000000000000004). 17 significant
    // digits identify any finite double, so the last text stands without a further check.
    for (int digits = 16; digits <= 17; ++digits) {
        text = locale.toString(value, 'g', digits);
        if (readsBackAs(text, value))
            break;
    }
    return text;
}

Lesson lessonFromPanel(const ParameterPanel& panel, Lesson lesson) {
    // The settings come first because shown() consults them in the loop: the panel's settings, not
    // those of the lesson passed in, decide which edits are read. A skipped edit leaves the passed
    // lesson's value in place.
    lesson.logisticGrowth = panel.logisticGrowth();
    lesson.alternateFormulae = panel.alternateFormulae();
    lesson.saturatingPredation = panel.saturatingPredation();
    lesson.harvesting = panel.harvesting();
    for (const EditField& entry : kEdits) {
        if (!shown(entry, lesson))
            continue;
        const QString text = panel.text(entry.edit);
        struct Reader {
            Lesson& lesson;
            const QString& text;
            void operator()(QString Lesson::*m) const { lesson.*m = text; }
            void operator()(std::optional<double> Lesson::*m) const {
                // Only a truly empty text means absent; a text of blanks goes to textToFloat and
                // throws.
                lesson.*m = text.isEmpty() ? std::nullopt : std::optional(textToFloat(text));
            }
            void operator()(std::optional<qint32> Lesson::*m) const {
                lesson.*m = text.isEmpty() ? std::nullopt : std::optional(textToInt(text));
            }
        };
        try {
            std::visit(Reader{lesson, text}, entry.field);
        } catch (const ConversionError& error) {
            if (entry.edit != PanelEdit::PreyCarryingCapacity || lesson.logisticGrowth)
                throw EditConversionError(
                    error, entry.edit, text,
                    std::holds_alternative<std::optional<qint32> Lesson::*>(entry.field));
            // The failed conversion threw before assigning, so the capacity of the lesson passed
            // in would survive without this reset.
            lesson.carryingCapacity = std::nullopt;
        }
    }
    return lesson;
}

std::vector<std::pair<PanelEdit, QString>> lessonTexts(const Lesson& lesson) {
    std::vector<std::pair<PanelEdit, QString>> texts;
    for (const EditField& entry : kEdits) {
        if (!shown(entry, lesson))
            continue;
        struct Writer {
            const Lesson& lesson;
            QString operator()(QString Lesson::*m) const { return lesson.*m; }
            QString operator()(std::optional<double> Lesson::*m) const {
                return (lesson.*m).has_value() ? editText(*(lesson.*m)) : QString();
            }
            QString operator()(std::optional<qint32> Lesson::*m) const {
                return (lesson.*m).has_value() ? QString::number(*(lesson.*m)) : QString();
            }
        };
        // An absent number becomes an empty text, which lessonFromPanel reads as absent again.
        texts.emplace_back(entry.edit, std::visit(Writer{lesson}, entry.field));
    }
    return texts;
}
