// SPDX-License-Identifier: GPL-3.0-or-later
#include "stochastic_run.h"

#include "errors.h"
#include "numbers.h"

#include <QCoreApplication>

namespace {

// The translation context of the run's end messages.
struct StochasticMessages {
    Q_DECLARE_TR_FUNCTIONS(StochasticMessages)
};

} // namespace

StochasticRun runStochastic(const ParameterSet& parameters, qint32 Steps, quint64 seed,
                            const StochasticLimits& limits) {
    StochasticRun run = core::runStochastic(modelParameters(parameters), Steps, seed, limits);
    // The core reports a failed calculation as a value in the run; here it becomes an exception,
    // so a run that is returned carries no failure.
    if (run.failure)
        throw FloatingPointError(*run.failure);
    return run;
}

QString stochasticEndMessage(const StochasticRun& run) {
    // The last sample gives the time of the end; a run without samples leaves the text empty
    // instead of reading past the series.
    const QString at = run.Times.empty() ? QString() : fixedFormat(run.Times.back(), 2);
    switch (run.end) {
    case StochasticEnd::Complete:
        break;
    // The first message needs predators at the start, none at the end and prey still alive.
    // Predators absent from the start did not die out, so such a run gets the general message
    // below.
    case StochasticEnd::EventBound:
        // The predators that died out leave prey that multiply without bound: no equation
        // of two species is followed any more.
        if (!run.Predators.empty() && run.Predators.front() > 0 && run.Predators.back() == 0 &&
            run.Preys.back() > 0)
            return StochasticMessages::tr(
                       "The stochastic run stops at %1 years: it would take more than %2 "
                       "births and deaths. The predators have died out, and the prey "
                       "multiply without them.")
                .arg(at)
                .arg(run.events);
        // The number put in for %2 is the count of events held by the run itself, not a constant
        // of this function.
        return StochasticMessages::tr(
                   "The stochastic run stops at %1 years: it would take more than %2 "
                   "births and deaths. Populations this large follow the equations "
                   "closely.")
            .arg(at)
            .arg(run.events);
    case StochasticEnd::Cancelled:
        return StochasticMessages::tr("The stochastic run was stopped at %1 years.").arg(at);
    // This message names the largest population allowed and no time, unlike the other ends.
    case StochasticEnd::TooLarge:
        return StochasticMessages::tr("The stochastic run counts every animal: it takes initial "
                                      "populations of at most %1.")
            .arg(generalFormat(kStochasticMaxPopulation));
    }
    // Reached by Complete: an empty text means that the run went to its end.
    return {};
}
