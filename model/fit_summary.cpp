// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit_summary.h"

#include "numbers.h"

#include <QCoreApplication>
#include <QLocale>

#include <charconv>
#include <cmath>

namespace {

// The translation context of the texts.
struct FitTexts {
    Q_DECLARE_TR_FUNCTIONS(FitTexts)
};

// to_chars writes no terminating zero, so the length is taken from result.ptr. The longest double
// in this form takes 24 characters, so 32 bytes always suffice.
QByteArray shortest(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QByteArray(buffer, result.ptr - buffer);
}

// These keys appear both in the lines of fitLines and in the message of fitRequest, so changing
// one changes both. The last enumerator leaves the switch for the final return, which gives every
// path a value.
const char* keyOf(core::SweptParameter p) {
    using core::SweptParameter;
    switch (p) {
    case SweptParameter::PreyGrowthRate:
        return "a";
    case SweptParameter::PredationRate:
        return "b";
    case SweptParameter::PredatorDeathRate:
        return "c";
    case SweptParameter::PredatorGrowthRate:
        return "d";
    case SweptParameter::PredationEfficiency:
        return "e";
    case SweptParameter::CarryingCapacity:
        return "K";
    case SweptParameter::HandlingTime:
        return "h";
    case SweptParameter::PreyHarvestRate:
        return "qN";
    case SweptParameter::PredatorHarvestRate:
        return "qP";
    case SweptParameter::Prey0:
        return "N0";
    case SweptParameter::Predator0:
        break;
    }
    return "P0";
}

} // namespace

// The set is taken by value, so whatever is not assigned here, such as the species' names and the
// model switches, comes through as it was. All eleven numbers are copied, including those the fit
// held fixed.
ParameterSet withFitted(ParameterSet s, const core::Parameters& p) {
    s.Prey0 = p.N0;
    s.Predator0 = p.P0;
    s.CarryingCapacity = p.K;
    s.PreyGrowthRate = p.a;
    s.PredationRate = p.b;
    s.PredatorDeathRate = p.c;
    s.PredatorGrowthRate = p.d;
    s.PredationEfficiency = p.e;
    s.HandlingTime = p.h;
    s.PreyHarvestRate = p.qN;
    s.PredatorHarvestRate = p.qP;
    return s;
}

// A request is returned even when it cannot be fitted, so the caller has to look at `problem`
// first. It is written only on trouble and not cleared here, so it should be empty on entry.
core::FitRequest fitRequest(const ParameterSet& parameters, const core::Observations& observed,
                            const std::vector<core::SweptParameter>& free, bool accurate,
                            QString& problem) {
    core::FitRequest request{.start = modelParameters(parameters),
                             .free = free,
                             .observed = observed,
                             .run = accurate ? core::FitRun::Accurate : core::FitRun::Euler};
    for (const core::SweptParameter p : free) {
        const double value = core::sweptField(request.start, p);
        // The negated comparison refuses NaN as well as 0 and negatives; infinity needs the second
        // test. If several numbers fail, the last one in `free` is named, as each message replaces
        // the one before.
        if (!(value > 0) || !std::isfinite(value))
            problem = FitTexts::tr("%1 must be above 0 to be fitted; hold it fixed or give it a "
                                   "value above 0.")
                          .arg(QString::fromLatin1(keyOf(p)));
    }
    if (free.empty())
        problem = FitTexts::tr("Choose at least one number to fit.");
    return request;
}

// The predators' gain uses either the efficiency or the growth rate, so only the one in use is
// proposed; a non-zero efficiency selects it.
std::vector<core::SweptParameter> proposedFitParameters(const ParameterSet& parameters) {
    using core::SweptParameter;
    return {SweptParameter::PreyGrowthRate,
            SweptParameter::PredationRate,
            SweptParameter::PredatorDeathRate,
            parameters.PredationEfficiency != 0 ? SweptParameter::PredationEfficiency
                                                : SweptParameter::PredatorGrowthRate,
            SweptParameter::Prey0,
            SweptParameter::Predator0};
}

// The order of the tests matters, since several can hold at once: a cancelled fit is reported as
// such before its convergence is looked at, and a lack of observations is named before the failure
// to converge.
QString fitProblem(const core::FitResult& result) {
    if (result.cancelled)
        return FitTexts::tr("The fit was cancelled; the values are as they were.");
    if (result.observations == 0)
        return FitTexts::tr("No observation lies within the run's period.");
    if (!result.converged)
        return FitTexts::tr("The fit did not converge within %1 runs of the model; the values "
                            "are as they were. Try other starting values or hold some fixed.")
            .arg(result.evaluations);
    if (!result.valid)
        return FitTexts::tr("The fit left the valid range (a rate or population not above 0, or "
                            "a run that fails); the values are as they were.");
    return {};
}

QString fitSummary(const core::FitResult& result, const ParameterSet& parameters) {
    const QLocale locale;
    QString text =
        FitTexts::tr("Fitted: sum of squares %1").arg(locale.toString(result.residual, 'g', 6));
    for (const auto& [share, name] :
         {std::pair{result.preyExplained, parameters.PreyName},
          std::pair{result.predatorExplained, parameters.PredatorName}}) {
        // A NaN share means there is nothing to tell for that species, so its part is left out. A
        // share of 0.934 reads as 93. Passing both strings to one arg call keeps a "%2" inside a
        // species' name from being replaced.
        if (!std::isnan(share))
            text +=
                FitTexts::tr(", %1 %2 % explained").arg(name, locale.toString(100 * share, 'f', 0));
    }
    return text;
}

QByteArray fitLines(const core::FitResult& result, const std::vector<core::SweptParameter>& free) {
    QByteArray text;
    core::Parameters fitted = result.fitted;
    // The lines follow the order of `free`, and numbers held fixed are not written.
    for (const core::SweptParameter p : free)
        text += QByteArray(keyOf(p)) + " = " + shortest(core::sweptField(fitted, p)) + '\n';
    // The space after the equals sign comes from here, not from the label: 0.5 gives
    // "prey_explained = 0.5", while NaN leaves "prey_explained =" with nothing after it. The line
    // itself is still written, so a reader finds the same names each time.
    const auto share = [](double value) {
        return std::isnan(value) ? QByteArray() : ' ' + shortest(value);
    };
    text += "residual = " + shortest(result.residual) + '\n';
    text += "prey_explained =" + share(result.preyExplained) + '\n';
    text += "predator_explained =" + share(result.predatorExplained) + '\n';
    text += "observations = " + QByteArray::number(result.observations) + '\n';
    text += "evaluations = " + QByteArray::number(result.evaluations) + '\n';
    // A fit that converged on values outside the valid range also says no, in keeping with
    // fitProblem, which rejects it.
    text += QByteArray("converged = ") + (result.converged && result.valid ? "yes" : "no") + '\n';
    return text;
}
