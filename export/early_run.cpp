// SPDX-License-Identifier: GPL-3.0-or-later
#include "early_run.h"

#include "errors.h"

#include <QCoreApplication>

#include <utility>

EarlyRun::EarlyRun(QStringList arguments, ExportRequest request, const ParameterSet& parameters,
                   qint32 steps)
    : arguments_(std::move(arguments)), request_(std::move(request)) {
    run_.parameters = parameters;
    run_.Steps = steps;
    thread_ = std::jthread([this] {
        // A failure is the tool's to report, from its own run of the same numbers: its
        // message here is read from no translation while the application is being made.
        const UntranslatedErrors untranslated;
        try {
            computeRun(request_, run_, stopped_);
            done_ = true;
        } catch (...) {
        }
        ended_ = true;
    });
}

bool EarlyRun::take(ModelRun& run, std::optional<StochasticRun>& stopped) {
    if (asked_ || QCoreApplication::arguments() != arguments_ ||
        run.parameters != run_.parameters || run.Steps != run_.Steps)
        return false;
    asked_ = true;
    thread_.join();
    if (!done_)
        return false;
    run = std::move(run_);
    stopped = std::move(stopped_);
    return true;
}
