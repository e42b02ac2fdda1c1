// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's way into the core: the panel's rules, the Euler run, the accurate
// solution, the stochastic run, the landmarks of the phase plane, the reader of observed
// counts, the fit and the axes' arithmetic, each called from JavaScript with plain numbers. The CSV
// is written here, by the same rules as fauvelin-export's, so that the page's numbers are its
// numbers.

#include "core/axis_scale.h"
#include "core/equilibrium.h"
#include "core/euler_run.h"
#include "core/fit.h"
#include "core/observations.h"
#include "core/rates.h"
#include "core/reference_solution.h"
#include "core/stochastic_run.h"
#include "core/sweep.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using emscripten::val;

namespace {

constexpr std::int32_t kSamplesPerYear = 240;
constexpr std::int32_t kMinYears = 5;
constexpr std::int32_t kMaxYears = 2000;

// The panel once its texts are numbers, named as the lesson file names them.
struct Panel {
    double prey = 0, preyGrowth = 0, capacity = 0, predator = 0, predatorDeath = 0, predation = 0,
           predatorGrowth = 0, handlingTime = 0, preyHarvest = 0, predatorHarvest = 0;
    std::int32_t years = 0;
    bool logistic = false, alternate = false, saturating = false, harvest = false;
};

Panel panelOf(const val& v) {
    Panel p;
    p.prey = v["prey"].as<double>();
    p.preyGrowth = v["preyGrowth"].as<double>();
    p.capacity = v["capacity"].as<double>();
    p.predator = v["predator"].as<double>();
    p.predatorDeath = v["predatorDeath"].as<double>();
    p.predation = v["predation"].as<double>();
    p.predatorGrowth = v["predatorGrowth"].as<double>();
    p.handlingTime = v["handlingTime"].as<double>();
    p.preyHarvest = v["preyHarvest"].as<double>();
    p.predatorHarvest = v["predatorHarvest"].as<double>();
    p.years = v["years"].as<std::int32_t>();
    p.logistic = v["logistic"].as<bool>();
    p.alternate = v["alternate"].as<bool>();
    p.saturating = v["saturating"].as<bool>();
    p.harvest = v["harvest"].as<bool>();
    return p;
}

// The first rule of the panel that fails: its message as the program's catalogue has it and
// the lesson key of the edit it concerns; or, where the rules hold, the single-species
// warning, if any. The order and the comparisons are those of the desktop program's panel.
val checkPanel(const val& v) {
    const Panel s = panelOf(v);
    val out = val::object();
    const auto fail = [&](const char* message, const char* edit) {
        out.set("rule", std::string(message));
        out.set("edit", std::string(edit));
        return out;
    };
    const bool both = s.prey > 0 && s.predator > 0;
    if (s.prey < 0)
        return fail("Initial prey must be greater than 0", "prey");
    if (s.predator < 0)
        return fail("Initial predator population must be greater than 0", "predator");
    if (s.prey == 0 && s.predator == 0)
        return fail("At least one of prey or predator population must be greater than 0", "prey");
    if (s.logistic && s.capacity <= 0)
        return fail("Carrying capacity must be greater than 0", "capacity");
    if (s.prey > 0 && s.preyGrowth <= 0)
        return fail("Prey growth rate must be greater than 0", "prey-growth");
    if (s.predator > 0 && s.predatorDeath <= 0)
        return fail("Predator death rate must be greater than 0", "predator-death");
    if (both && s.predation <= 0)
        return fail("Predation death rate must be greater than 0", "predation");
    if (!s.alternate && both && s.predatorGrowth <= 0)
        return fail("Predation growth rate must be greater than 0", "predator-growth");
    if (s.alternate && both && s.predatorGrowth <= 0)
        return fail("Predation efficiency rate must be greater than 0", "predator-growth");
    if (s.saturating && s.handlingTime < 0)
        return fail("Handling time must not be negative", "handling-time");
    if (s.harvest && s.preyHarvest < 0)
        return fail("Prey harvest rate must not be negative", "prey-harvest");
    if (s.harvest && s.predatorHarvest < 0)
        return fail("Predator harvest rate must not be negative", "predator-harvest");
    if (s.years < kMinYears)
        return fail("Time period must be greater than or equal to 5 years", "years");
    if (s.years > kMaxYears)
        return fail("Time period must be less than or equal to 2000 years", "years");
    if (s.predator == 0)
        out.set("warning",
                std::string(!s.logistic ? "No predators: Prey population will grow infinitely."
                            : s.capacity >= s.prey
                                ? "No predators: Prey population will grow until carrying "
                                  "capacity is reached."
                                : "No predators: Prey population will decrease until carrying "
                                  "capacity is reached."));
    else if (s.prey == 0)
        out.set("warning", std::string("No prey: Predator population will die out by starving."));
    return out;
}

// The model of a panel that passed the rules, as a run takes it: a species absent at the
// start has its rates cleared, and the predators gain ε·b per prey eaten when ε is not 0.
core::Parameters modelOf(const val& v) {
    Panel s = panelOf(v);
    double d = s.alternate ? 0 : s.predatorGrowth;
    double e = s.alternate ? s.predatorGrowth : 0;
    if (!s.logistic)
        s.capacity = 0;
    if (s.predator == 0)
        s.predation = s.predatorDeath = d = e = 0;
    else if (s.prey == 0)
        s.preyGrowth = s.predation = d = e = 0;
    using namespace core;
    const Formulation formulation{
        .growth = s.logistic ? PreyGrowth::Logistic : PreyGrowth::Exponential,
        .gain = e != 0 ? PredatorGain::Efficiency : PredatorGain::PerPrey,
        .predation = s.saturating ? Predation::Saturating : Predation::Linear,
        .harvest = s.harvest ? Harvest::ConstantEffort : Harvest::None};
    return {.formulation = formulation,
            .N0 = s.prey,
            .P0 = s.predator,
            .K = s.capacity,
            .a = s.preyGrowth,
            .b = s.predation,
            .c = s.predatorDeath,
            .d = d,
            .e = e,
            .h = s.saturating ? s.handlingTime : 0,
            .qN = s.harvest ? s.preyHarvest : 0,
            .qP = s.harvest ? s.predatorHarvest : 0,
            .years = s.years};
}

std::int32_t stepsOf(const core::Parameters& p) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p.years) *
                                     static_cast<std::uint32_t>(kSamplesPerYear));
}

val array(const core::Series& series) {
    val out = val::global("Float64Array").new_(series.size());
    out.call<void>("set", val(emscripten::typed_memory_view(series.size(), series.data())));
    return out;
}

// The shortest text that reads back as the same double, with a full stop, as std::to_chars
// writes it where the C++ library has it (the page's has not yet): the fewest significant
// digits that read back, in fixed notation or, where that is shorter, in scientific notation
// with a two-digit exponent at least ("1e+22", "1.5e-07").
std::string shortest(double value) {
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    if (value == 0)
        return std::signbit(value) ? "-0" : "0";
    char buffer[40];
    int precision = 1;
    for (; precision < 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, value);
        if (std::strtod(buffer, nullptr) == value)
            break;
    }
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, value);
    const std::string scientific = buffer;
    // The digits and the exponent of the scientific text.
    const bool negative = scientific[0] == '-';
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (scientific[i] != '.')
            digits += scientific[i];
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    const int count = static_cast<int>(digits.size());
    std::string fixed = negative ? "-" : "";
    if (exponent >= count - 1) {
        fixed += digits + std::string(static_cast<std::size_t>(exponent - (count - 1)), '0');
    } else if (exponent < 0) {
        fixed += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        fixed += digits.substr(0, static_cast<std::size_t>(exponent + 1)) + '.' +
                 digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

// The same, a zero written 0 whatever its sign: a population of -0 is none.
void appendNumber(std::string& out, double value) {
    out += shortest(value == 0 ? 0.0 : value);
}

std::string csvOf(const core::Series& times, const core::Series& preys,
                  const core::Series& predators, int every,
                  const core::ReferenceSolution* reference) {
    std::string text =
        reference ? "t,prey,predator,prey_reference,predator_reference\n" : "t,prey,predator\n";
    if (every < 1)
        every = 1;
    const std::size_t last = times.empty() ? 0 : times.size() - 1;
    for (std::size_t i = 0; !times.empty() && i <= last; ++i) {
        if (i % static_cast<std::size_t>(every) != 0 && i != last)
            continue;
        appendNumber(text, times[i]);
        text += ',';
        appendNumber(text, preys[i]);
        text += ',';
        appendNumber(text, predators[i]);
        if (reference && i < reference->Preys.size()) {
            text += ',';
            appendNumber(text, reference->Preys[i]);
            text += ',';
            appendNumber(text, reference->Predators[i]);
        } else if (reference) {
            text += ",,";
        }
        text += '\n';
    }
    return text;
}

// The Euler run of the panel: {times, preys, predators, failed}.
val eulerRun(const val& panel) {
    const core::Parameters p = modelOf(panel);
    core::Series times, preys, predators;
    const core::FloatFailure failure = core::runEuler(p, stepsOf(p), times, preys, predators);
    val out = val::object();
    out.set("times", array(times));
    out.set("preys", array(preys));
    out.set("predators", array(predators));
    out.set("failed", bool(failure));
    out.set("maximum", preys.empty() ? 0.0 : core::plotScaleMaximum(preys, predators));
    return out;
}

const char* referenceEndName(core::ReferenceEnd end) {
    switch (end) {
    case core::ReferenceEnd::Complete:
        return "complete";
    case core::ReferenceEnd::OutOfRange:
        return "out-of-range";
    case core::ReferenceEnd::TooManySteps:
        return "too-many-steps";
    }
    return "";
}

val referenceRun(const val& panel) {
    const core::Parameters p = modelOf(panel);
    const core::ReferenceSolution reference = core::referenceSolution(p, stepsOf(p));
    val out = val::object();
    out.set("preys", array(reference.Preys));
    out.set("predators", array(reference.Predators));
    out.set("end", std::string(referenceEndName(reference.end)));
    return out;
}

std::uint64_t seedOf(const std::string& text) {
    std::uint64_t seed = 0;
    std::from_chars(text.data(), text.data() + text.size(), seed);
    return seed;
}

const char* stochasticEndName(core::StochasticEnd end) {
    switch (end) {
    case core::StochasticEnd::Complete:
        return "complete";
    case core::StochasticEnd::EventBound:
        return "event-bound";
    case core::StochasticEnd::Cancelled:
        return "cancelled";
    case core::StochasticEnd::TooLarge:
        return "too-large";
    }
    return "";
}

// A stochastic run from the seed, a whole number from 0 to 2^64 − 1 written in digits.
val stochasticRun(const val& panel, const std::string& seed) {
    const core::Parameters p = modelOf(panel);
    const core::StochasticRun run = core::runStochastic(p, stepsOf(p), seedOf(seed));
    val out = val::object();
    out.set("times", array(run.Times));
    out.set("preys", array(run.Preys));
    out.set("predators", array(run.Predators));
    out.set("end", std::string(stochasticEndName(run.end)));
    out.set("events", static_cast<double>(run.events));
    out.set("maximum", run.Preys.empty() ? 0.0 : core::plotScaleMaximum(run.Preys, run.Predators));
    out.set("failed", bool(run.failure));
    return out;
}

// The CSV of fauvelin-export for the panel: the Euler run, or the stochastic run of a seed
// (an empty seed for none), with the accurate solution's columns when asked for.
std::string runCsv(const val& panel, const std::string& seed, int every, bool withReference) {
    const core::Parameters p = modelOf(panel);
    core::Series times, preys, predators;
    if (!seed.empty()) {
        core::StochasticRun run = core::runStochastic(p, stepsOf(p), seedOf(seed));
        if (run.end != core::StochasticEnd::Complete || run.failure)
            return {};
        times = std::move(run.Times);
        preys = std::move(run.Preys);
        predators = std::move(run.Predators);
    } else if (core::runEuler(p, stepsOf(p), times, preys, predators)) {
        return {};
    }
    std::optional<core::ReferenceSolution> reference;
    if (withReference)
        reference = core::referenceSolution(p, stepsOf(p));
    return csvOf(times, preys, predators, every, reference ? &*reference : nullptr);
}

const char* stabilityName(core::Stability s) {
    return s == core::Stability::Stable    ? "stable"
           : s == core::Stability::Neutral ? "neutral"
                                           : "unstable";
}

// The phase plane's landmarks: the equilibrium (null where there is none), the predators'
// zero-growth line n·N + p·P = value, and whether the prey's is a curve.
val landmarks(const val& panel) {
    const core::Parameters p = modelOf(panel);
    val out = val::object();
    if (const auto e = core::equilibrium(p)) {
        val point = val::object();
        point.set("kind",
                  std::string(e->kind == core::Equilibrium::Kind::PreyOnly ? "prey-only"
                                                                           : "coexistence"));
        point.set("N", e->N);
        point.set("P", e->P);
        point.set("stability", std::string(stabilityName(e->stability)));
        out.set("equilibrium", point);
    } else {
        out.set("equilibrium", val::null());
    }
    const core::PhaseLine predator = core::predatorIsocline(p);
    val line = val::object();
    line.set("n", predator.n);
    line.set("p", predator.p);
    line.set("value", predator.value);
    out.set("predatorIsocline", line);
    return out;
}

double preyIsoclineAt(const val& panel, double N) {
    return core::preyIsoclineAt(modelOf(panel), N);
}

// The rates of change (dN/dt, dP/dt) at a point, for the direction field: the desktop's own
// (core/rates.h).
val ratesAt(const val& panel, double N, double P) {
    const auto [dN, dP] = core::rates(modelOf(panel), N, P);
    val out = val::array();
    out.call<void>("push", dN);
    out.call<void>("push", dP);
    return out;
}

std::vector<double> numbersOf(const val& array) {
    return emscripten::vecFromJSArray<double>(array);
}

const char* problemName(core::ObservationsProblem problem) {
    using enum core::ObservationsProblem;
    switch (problem) {
    case None:
        break;
    case Empty:
        return "empty";
    case NotATable:
        return "not-a-table";
    case NoCounts:
        return "no-counts";
    case NotANumber:
        return "not-a-number";
    case NegativeCount:
        return "negative-count";
    case NegativeTime:
        return "negative-time";
    case TimeBackwards:
        return "time-backwards";
    case TimeMissing:
        return "time-missing";
    case TooLarge:
        return "too-large";
    case NotUtf8:
        return "not-utf8";
    }
    return "";
}

// A table of observed counts read by the desktop program's reader: {times, preys, predators,
// firstYear (null where the times are not calendar years)}, or {problem, line, cell} where it
// cannot be read, the line from 1 (0 for the whole text).
val readObservations(const std::string& text) {
    const core::ObservationsRead read = core::readObservations(text);
    val out = val::object();
    if (read.problem != core::ObservationsProblem::None) {
        out.set("problem", std::string(problemName(read.problem)));
        out.set("line", read.line);
        out.set("cell", read.cell);
        return out;
    }
    const core::Observations& o = read.observations;
    out.set("times", array(o.times));
    out.set("preys", array(o.preys));
    out.set("predators", array(o.predators));
    out.set("firstYear", o.firstYear ? val(*o.firstYear) : val::null());
    return out;
}

// The numbers a fit may change, as a sweep names them.
constexpr std::pair<const char*, core::SweptParameter> kFitNames[] = {
    {"a", core::SweptParameter::PreyGrowthRate},
    {"b", core::SweptParameter::PredationRate},
    {"c", core::SweptParameter::PredatorDeathRate},
    {"d", core::SweptParameter::PredatorGrowthRate},
    {"e", core::SweptParameter::PredationEfficiency},
    {"K", core::SweptParameter::CarryingCapacity},
    {"h", core::SweptParameter::HandlingTime},
    {"qN", core::SweptParameter::PreyHarvestRate},
    {"qP", core::SweptParameter::PredatorHarvestRate},
    {"N0", core::SweptParameter::Prey0},
    {"P0", core::SweptParameter::Predator0}};

// Why a fit cannot start or did not end well, as the desktop program tells it; empty where
// it went through.
std::string fitProblem(const core::FitResult& result) {
    if (result.observations == 0)
        return "no-observation";
    if (!result.converged)
        return "not-converged";
    if (!result.valid)
        return "invalid";
    return {};
}

// The fit of the free numbers (names as kFitNames has them) to observed counts, the request
// of the desktop program's and fauvelin-export's: the Euler run of the panel at its 240 samples
// a year, least squares on the counts. {values: {name: value}, residual, observations,
// evaluations, converged, valid, preyExplained, predatorExplained, problem, name}: problem is
// "none-chosen", "not-above-zero" (name the number), "no-observation", "not-converged" or
// "invalid", or empty.
val fit(const val& panel, const val& free, const val& times, const val& preys,
        const val& predators) {
    core::FitRequest request{.start = modelOf(panel)};
    request.observed = {numbersOf(times), numbersOf(preys), numbersOf(predators), std::nullopt};
    const std::vector<std::string> names = emscripten::vecFromJSArray<std::string>(free);
    val out = val::object();
    out.set("problem", std::string());
    for (const std::string& name : names)
        for (const auto& [text, parameter] : kFitNames)
            if (name == text) {
                request.free.push_back(parameter);
                const double value = core::sweptField(request.start, parameter);
                if (!(value > 0) || !std::isfinite(value)) {
                    out.set("problem", std::string("not-above-zero"));
                    out.set("name", name);
                }
            }
    if (request.free.empty())
        out.set("problem", std::string("none-chosen"));
    if (!out["problem"].as<std::string>().empty())
        return out;
    const core::FitResult result = core::fitModel(request);
    core::Parameters fitted = result.fitted;
    val values = val::object();
    for (const auto& [name, parameter] : kFitNames)
        values.set(name, core::sweptField(fitted, parameter));
    out.set("values", values);
    out.set("residual", result.residual);
    out.set("observations", result.observations);
    out.set("evaluations", result.evaluations);
    out.set("converged", result.converged);
    out.set("valid", result.valid);
    out.set("preyExplained", result.preyExplained);
    out.set("predatorExplained", result.predatorExplained);
    out.set("problem", fitProblem(result));
    return out;
}

val tickScale(double M) {
    const core::TickScale scale = core::tickScale(M);
    val out = val::object();
    out.set("step", scale.step);
    out.set("decimals", scale.decimals);
    return out;
}

double plotScaleMaximum(const val& preys, const val& predators) {
    return core::plotScaleMaximum(numbersOf(preys), numbersOf(predators));
}

double widerTimeTickStep(double step) {
    return static_cast<double>(core::widerTimeTickStep(static_cast<std::int64_t>(step)));
}

} // namespace

EMSCRIPTEN_BINDINGS(fauvelin) {
    emscripten::function("checkPanel", &checkPanel);
    emscripten::function("eulerRun", &eulerRun);
    emscripten::function("referenceRun", &referenceRun);
    emscripten::function("stochasticRun", &stochasticRun);
    emscripten::function("runCsv", &runCsv);
    emscripten::function("landmarks", &landmarks);
    emscripten::function("preyIsoclineAt", &preyIsoclineAt);
    emscripten::function("ratesAt", &ratesAt);
    emscripten::function("readObservations", &readObservations);
    emscripten::function("fit", &fit);
    emscripten::function("shortest", &shortest);
    emscripten::function("timeTickStep", &core::timeTickStep);
    emscripten::function("widerTimeTickStep", &widerTimeTickStep);
    emscripten::function("valueTickStep", &core::valueTickStep);
    emscripten::function("tickScale", &tickScale);
    emscripten::function("plotScaleMaximum", &plotScaleMaximum);
}
