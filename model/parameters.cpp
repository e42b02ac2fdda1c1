// SPDX-License-Identifier: GPL-3.0-or-later
#include "parameters.h"

#include "fp_checks.h"
#include "numbers.h"

#include <QCoreApplication>

#include <optional>

namespace {

// An empty edit leaves the field as it was, which is 0 after the reset in ReadParameters. A text
// that does not convert is rethrown with its edit and the text as typed; the final false marks it
// as a float, not an integer.
void readNumber(const ParameterPanel& panel, PanelEdit edit, double& field) {
    const QString text = panel.text(edit);
    if (text.isEmpty())
        return;
    try {
        field = textToFloat(text);
    } catch (const ConversionError& error) {
        throw EditConversionError(error, edit, text, false);
    }
}

// Only an empty text gets the default. Names are not trimmed, so one made of blanks is kept.
void readName(const ParameterPanel& panel, PanelEdit edit, QString& field,
              const QString& defaultName) {
    const QString text = panel.text(edit);
    field = text.isEmpty() ? defaultName : text;
}

// The translation context of the rules' messages and the default names.
struct ParameterRules {
    Q_DECLARE_TR_FUNCTIONS(ParameterRules)
};

// A rule's message, translated where it is shown.
struct Failure {
    // The untranslated source text, a string literal marked with QT_TRANSLATE_NOOP so that the
    // translation tools collect it; tr() looks it up later in the same context.
    const char* message;
    // The edit that receives the focus when the rule fails.
    PanelEdit edit;
};

} // namespace

QString defaultPreyName() {
    return ParameterRules::tr("prey");
}

QString defaultPredatorName() {
    return ParameterRules::tr("predator");
}

qint32 stepsForYears(qint32 years) {
    // Multiplying as unsigned makes an oversized count wrap around instead of being a signed
    // overflow, which is undefined.
    return static_cast<qint32>(static_cast<quint32>(years) * static_cast<quint32>(kSamplesPerYear));
}

// Works in three stages: read the edits, check the rules, then adapt the set and the panel when
// one species is absent. A text that does not convert leaves by an EditConversionError; a broken
// rule returns normally with ErrorText set and the focus on its edit. ErrorText is empty after
// success, so callers have to check both ways of failing.
void ReadParameters(ParameterPanel& panel, ParameterSet& Set, QString& ErrorText) {
    ErrorText.clear();
    // The reset makes every number that is not read below 0, so nothing survives from an earlier
    // call.
    Set = ParameterSet{};
    Set.LogisticGrowth = panel.logisticGrowth();
    Set.AlternateFormulae = panel.alternateFormulae();
    Set.SaturatingPredation = panel.saturatingPredation();
    Set.Harvesting = panel.harvesting();
    const bool logistic = Set.LogisticGrowth;
    const bool alternate = Set.AlternateFormulae;

    // The first edit that does not convert ends the reading, so this order decides which one is
    // reported. It is the same order as kEdits in lesson_panel.cpp; keep the two in step.
    readName(panel, PanelEdit::PreyName, Set.PreyName, defaultPreyName());
    readNumber(panel, PanelEdit::Prey, Set.Prey0);
    readNumber(panel, PanelEdit::PreyGrowthRate, Set.PreyGrowthRate);
    readName(panel, PanelEdit::PredatorName, Set.PredatorName, defaultPredatorName());
    readNumber(panel, PanelEdit::Predator, Set.Predator0);
    // While logistic growth is off the capacity's text is not looked at, so an unreadable one
    // cannot stop a run.
    if (logistic)
        readNumber(panel, PanelEdit::PreyCarryingCapacity, Set.CarryingCapacity);
    readNumber(panel, PanelEdit::PredatorDeathRate, Set.PredatorDeathRate);
    readNumber(panel, PanelEdit::PredationRate, Set.PredationRate);
    // One edit serves two parameters, and the setting picks which receives the number. The other
    // stays 0, and modelParameters relies on that: it chooses the gain by whether
    // PredationEfficiency is 0.
    readNumber(panel, PanelEdit::PredatorGrowthRate,
               alternate ? Set.PredationEfficiency : Set.PredatorGrowthRate);
    if (const QString years = panel.text(PanelEdit::EndTime); !years.isEmpty()) {
        try {
            Set.Years = textToInt(years);
        } catch (const ConversionError& error) {
            throw EditConversionError(error, PanelEdit::EndTime, years, true);
        }
    }
    if (Set.SaturatingPredation)
        readNumber(panel, PanelEdit::HandlingTime, Set.HandlingTime);
    if (Set.Harvesting) {
        readNumber(panel, PanelEdit::PreyHarvestRate, Set.PreyHarvestRate);
        readNumber(panel, PanelEdit::PredatorHarvestRate, Set.PredatorHarvestRate);
    }

    // The rules in order; each comparison is made only when the rule is reached, so a NaN
    // raises its error at the first rule that looks at it.
    const auto bothPresent = [&] {
        // The rates that link the two species matter only when both are there. Negative
        // populations are refused before this is first asked.
        return fp::greater(Set.Prey0, 0) && fp::greater(Set.Predator0, 0);
    };
    // Returns the first broken rule. The order matters: once negative populations are out, a
    // population is either 0, meaning that the species is absent, or positive, and the later rules
    // build on that.
    const auto firstFailure = [&]() -> std::optional<Failure> {
        if (fp::less(Set.Prey0, 0))
            return Failure{
                QT_TRANSLATE_NOOP("ParameterRules", "Initial prey must be greater than 0"),
                PanelEdit::Prey};
        if (fp::less(Set.Predator0, 0))
            return Failure{QT_TRANSLATE_NOOP("ParameterRules",
                                             "Initial predator population must be greater than 0"),
                           PanelEdit::Predator};
        if (fp::equal(Set.Prey0, 0) && fp::equal(Set.Predator0, 0))
            return Failure{
                QT_TRANSLATE_NOOP(
                    "ParameterRules",
                    "At least one of prey or predator population must be greater than 0"),
                PanelEdit::Prey};
        // The setting is tested first because the capacity is an unread 0 while logistic growth is
        // off and would fail the comparison.
        if (logistic && fp::lessEq(Set.CarryingCapacity, 0))
            return Failure{
                QT_TRANSLATE_NOOP("ParameterRules", "Carrying capacity must be greater than 0"),
                PanelEdit::PreyCarryingCapacity};
        // An empty rate reads as 0 and is refused here if there are prey. With 0 prey the rate
        // does not matter and any value passes, except that NaN is not compared at all.
        if (fp::greater(Set.Prey0, 0) && fp::lessEq(Set.PreyGrowthRate, 0))
            return Failure{
                QT_TRANSLATE_NOOP("ParameterRules", "Prey growth rate must be greater than 0"),
                PanelEdit::PreyGrowthRate};
        if (fp::greater(Set.Predator0, 0) && fp::lessEq(Set.PredatorDeathRate, 0))
            return Failure{
                QT_TRANSLATE_NOOP("ParameterRules", "Predator death rate must be greater than 0"),
                PanelEdit::PredatorDeathRate};
        if (bothPresent() && fp::lessEq(Set.PredationRate, 0))
            return Failure{
                QT_TRANSLATE_NOOP("ParameterRules", "Predation death rate must be greater than 0"),
                PanelEdit::PredationRate};
        // This rule and the next are the two readings of the same edit, so both send the focus to
        // PredatorGrowthRate.
        if (!alternate && bothPresent() && fp::lessEq(Set.PredatorGrowthRate, 0))
            return Failure{
                QT_TRANSLATE_NOOP("ParameterRules", "Predation growth rate must be greater than 0"),
                PanelEdit::PredatorGrowthRate};
        if (alternate && bothPresent() && fp::lessEq(Set.PredationEfficiency, 0))
            return Failure{QT_TRANSLATE_NOOP("ParameterRules",
                                             "Predation efficiency rate must be greater than 0"),
                           PanelEdit::PredatorGrowthRate};
        // Unlike the rates above, 0 is allowed here and for the harvest rates, so these edits may
        // be left empty.
        if (Set.SaturatingPredation && fp::less(Set.HandlingTime, 0))
            return Failure{
                QT_TRANSLATE_NOOP("ParameterRules", "Handling time must not be negative"),
                PanelEdit::HandlingTime};
        if (Set.Harvesting && fp::less(Set.PreyHarvestRate, 0))
            return Failure{
                QT_TRANSLATE_NOOP("ParameterRules", "Prey harvest rate must not be negative"),
                PanelEdit::PreyHarvestRate};
        if (Set.Harvesting && fp::less(Set.PredatorHarvestRate, 0))
            return Failure{
                QT_TRANSLATE_NOOP("ParameterRules", "Predator harvest rate must not be negative"),
                PanelEdit::PredatorHarvestRate};
        // The years are an integer and need no NaN check. An empty end time is 0 years and fails
        // here.
        if (Set.Years < kMinYears)
            return Failure{
                QT_TRANSLATE_NOOP("ParameterRules",
                                  "Time period must be greater than or equal to 5 years"),
                PanelEdit::EndTime};
        // One click computes the whole run: this bound keeps it near a second and ~11 MB.
        if (Set.Years > kMaxYears)
            return Failure{
                QT_TRANSLATE_NOOP("ParameterRules",
                                  "Time period must be less than or equal to 2000 years"),
                PanelEdit::EndTime};
        return std::nullopt;
    };
    if (const auto failure = firstFailure()) {
        ErrorText = ParameterRules::tr(failure->message);
        // Returning here keeps the single-species stage from warning about, or clearing, input
        // that was refused.
        panel.focus(failure->edit);
        return;
    }

    const QString caption = ParameterRules::tr("Single species model");
    // At most one of the two branches applies, since the rules have already refused two
    // populations of 0.
    if (fp::equal(Set.Predator0, 0)) {
        // With a capacity of 500, 200 or 500 prey give the "grow" text and 800 give the "decrease"
        // text. Without logistic growth there is no capacity to compare.
        const char* message =
            !logistic ? QT_TRANSLATE_NOOP("ParameterRules",
                                          "No predators: Prey population will grow infinitely.")
            : fp::greaterEq(Set.CarryingCapacity, Set.Prey0)
                ? QT_TRANSLATE_NOOP("ParameterRules", "No predators: Prey population will grow "
                                                      "until carrying capacity is reached.")
                : QT_TRANSLATE_NOOP("ParameterRules", "No predators: Prey population will "
                                                      "decrease until carrying capacity is "
                                                      "reached.");
        panel.warn(caption, ParameterRules::tr(message));
        Set.PredatorName.clear();
        // The set must agree with the edits cleared below. The zeros do not break the rules on the
        // next reading, because those on predator rates and on both species are skipped while
        // Predator0 is 0. An emptied name then reads as the default name again, until this stage
        // clears it once more.
        Set.PredationRate = Set.PredatorDeathRate = Set.PredatorGrowthRate =
            Set.PredationEfficiency = 0;
        for (PanelEdit edit : {PanelEdit::PredatorName, PanelEdit::PredatorDeathRate,
                               PanelEdit::PredatorGrowthRate, PanelEdit::PredationRate})
            panel.clear(edit);
    } else if (fp::equal(Set.Prey0, 0)) {
        panel.warn(caption,
                   ParameterRules::tr("No prey: Predator population will die out by starving."));
        Set.PreyName.clear();
        // PredatorDeathRate is kept, and its edit is not cleared, because the predators still die
        // at that rate.
        Set.PreyGrowthRate = Set.PredationRate = Set.PredatorGrowthRate = Set.PredationEfficiency =
            0;
        for (PanelEdit edit : {PanelEdit::PreyName, PanelEdit::PreyGrowthRate,
                               PanelEdit::PredatorGrowthRate, PanelEdit::PredationRate})
            panel.clear(edit);
    }
}

// The same reading with separate outputs. It runs the other overload on a local set and copies the
// fields out. The model settings, handling time and harvest rates have no output here and stay in
// that set.
void ReadParameters(ParameterPanel& panel, QString& PreyName, QString& PredatorName, double& Prey0,
                    double& Predator0, double& CarryingCapacity, double& PreyGrowthRate,
                    double& PredationRate, double& PredatorDeathRate, double& PredatorGrowthRate,
                    double& PredationEfficiency, qint32& Years, QString& ErrorText) {
    ParameterSet set;
    // The outputs hold what was read so far even when a conversion error ends the reading.
    const auto copyOut = [&] {
        PreyName = set.PreyName;
        PredatorName = set.PredatorName;
        Prey0 = set.Prey0;
        Predator0 = set.Predator0;
        CarryingCapacity = set.CarryingCapacity;
        PreyGrowthRate = set.PreyGrowthRate;
        PredationRate = set.PredationRate;
        PredatorDeathRate = set.PredatorDeathRate;
        PredatorGrowthRate = set.PredatorGrowthRate;
        PredationEfficiency = set.PredationEfficiency;
        Years = set.Years;
    };
    try {
        ReadParameters(panel, set, ErrorText);
    } catch (...) {
        // Copying before the rethrow lets the caller see the values read ahead of the faulty edit;
        // those after it are 0 or empty. ErrorText needs no copy, as it is passed straight
        // through.
        copyOut();
        throw;
    }
    copyOut();
}
