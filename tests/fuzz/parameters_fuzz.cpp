// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes through what a student's typing reaches: the parameter panel's
// eleven texts (the ten edits and the time-interval answer) and the two check marks, then
// the model, the sprite budget, the whole plot on a real canvas, the phase plane and the
// time plot over a kept run, the accurate solution and a run with chance. Every input must end in a
// run, an error text or one of the program's run-time errors.
//
// Input: byte 0 holds the check marks (bit 0 logistic growth, bit 1 alternate formulae, bit 5
// saturating predation, bit 6 harvesting) and, in bits 2 to 4, the user's locale; the rest is
// split at newlines into the texts, in the order of the panel, then the time interval's
// answer, then the handling time and the two harvest rates.

#include "canvas.h"
#include "drift.h"
#include "errors.h"
#include "integrator.h"
#include "kept_runs.h"
#include "parameters.h"
#include "phase_plot.h"
#include "plot.h"
#include "reference_solution.h"
#include "start_check.h"
#include "stochastic_run.h"
#include "text_panel.h"
#include "time_interval.h"

#include <QGuiApplication>
#include <QLocale>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

constexpr std::array kEdits = {PanelEdit::PreyName,           PanelEdit::Prey,
                               PanelEdit::PreyGrowthRate,     PanelEdit::PredatorName,
                               PanelEdit::Predator,           PanelEdit::PreyCarryingCapacity,
                               PanelEdit::PredatorDeathRate,  PanelEdit::PredationRate,
                               PanelEdit::PredatorGrowthRate, PanelEdit::EndTime};

// The model is run on at most this many years, so that every input stays fast; the plot
// still gets the period as read, as the tick and axis code must cope with any.
constexpr qint32 kFuzzYears = 6;

// Locales whose numbers differ from C's: decimal comma, other digits, signs with bidirectional
// marks, an exponent mark that is not "e".
const char* const kLocales[8] = {"C",     "de_DE", "sv_SE", "fr_FR",
                                 "ar_EG", "fa_IR", "et_EE", "uk_UA"};

void run(const uint8_t* data, size_t size) {
    QLocale::setDefault(QLocale(QString::fromLatin1(kLocales[(data[0] >> 2) & 7])));
    TextPanel panel;
    panel.logistic = data[0] & 1;
    panel.alternate = data[0] & 2;
    panel.saturating = data[0] & 32;
    panel.harvest = data[0] & 64;
    const QStringList texts =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1))
            .split(u'\n');
    for (std::size_t i = 0; i < kEdits.size() && i < static_cast<std::size_t>(texts.size()); ++i)
        panel.texts[kEdits[i]] = texts[static_cast<qsizetype>(i)];
    constexpr std::array kAddedEdits = {PanelEdit::HandlingTime, PanelEdit::PreyHarvestRate,
                                        PanelEdit::PredatorHarvestRate};
    for (std::size_t i = 0;
         i < kAddedEdits.size() && 11 + i < static_cast<std::size_t>(texts.size()); ++i)
        panel.texts[kAddedEdits[i]] = texts[static_cast<qsizetype>(11 + i)];
    if (texts.size() > 10) {
        try {
            timeIntervalFromText(texts[10]);
        } catch (const ProgramError&) {
        }
    }

    ParameterSet parameters;
    QString error;
    ReadParameters(panel, parameters, error);
    const qint32 steps = stepsForYears(parameters.Years);
    if (error.isEmpty())
        error = initialPopulationsError(parameters);
    if (!error.isEmpty())
        return;
    // Start's road on a short run of the same parameters.
    ParameterSet shortRun = parameters;
    shortRun.Years = std::min(parameters.Years, kFuzzYears);
    TSimulationValues times, preys, predators;
    RunModel(shortRun, stepsForYears(shortRun.Years), times, preys, predators);
    const SpritePlan plan = planSprites(shortRun, preys, predators);
    for (std::size_t i = 0; i < preys.size(); i += kSamplesPerYear)
        spriteTarget(plan.counts.prey, preys[i], plan.PreyMax);
    FormatTickLabel(plan.PreyMax);
    FormatTickLabel(plan.PredatorMax);

    static Canvas canvas(1140, 600);
    const PlotGeometry g = plotGeometryFor(1140, 600);
    GraphClear(canvas, g.GraphWidth, g.GraphHeight);
    GraphDrawAxes(canvas, g.XLeft, g.XRight, g.YTop, g.YBottom, parameters.PreyName,
                  parameters.PredatorName);
    // The real period with the short run's samples: the plot must stay within the series.
    GraphDrawCurves(canvas, steps, parameters.Years, g.XLeft, g.XRight, g.YTop, g.YBottom, times,
                    preys, predators);
    canvas.bitmap();

    // The other view and a kept run: the short run, kept, under itself with its real period.
    const SharedRun keptRun = std::make_shared<const PlotRun>(
        PlotRun{shortRun, stepsForYears(shortRun.Years), times, preys, predators});
    const KeptRun kept(keptRun);
    phasePlaneDraw(canvas, g, *keptRun, std::span(&kept, 1));
    canvas.bitmap();
    graphDrawOver(canvas, g, PlotRun{parameters, steps, times, preys, predators},
                  std::span(&kept, 1));
    canvas.bitmap();

    // The accurate solution, the drift figure and a run with chance, each bounded so that
    // every input stays fast.
    const ReferenceSolution accurate =
        referenceSolution(shortRun, stepsForYears(shortRun.Years), 20'000);
    eulerDrift(shortRun, preys, predators, accurate.Preys, accurate.Predators);
    StochasticLimits limits;
    limits.maxEvents = 20'000;
    stochasticEndMessage(runStochastic(shortRun, stepsForYears(shortRun.Years), 1, limits));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    try {
        run(data, size);
    } catch (const ProgramError&) {
        // A conversion or floating-point error: what the program reports to the student.
    }
    return 0;
}
