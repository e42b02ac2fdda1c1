// SPDX-License-Identifier: GPL-3.0-or-later
// The stochastic run of every formulation draws what it drew: the same events and counts for
// the same seed, with rates that need raising to 0 too, and the loop that raises them gives
// the run of the one that need not where no rate is below 0.

#include "core/stochastic_run.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace core;

// The sample's animals and rates with every added setting's number given.
Parameters sample(const Formulation& f) {
    return {.formulation = f,
            .N0 = 35,
            .P0 = 5,
            .K = 200,
            .a = 0.55,
            .b = 0.026,
            .c = 0.84,
            .d = 0.028,
            .e = 0.9,
            .h = 0.3,
            .qN = 0.1,
            .qP = 0.15,
            .years = 20};
}

struct Pin {
    std::int64_t events;
    double preysAtYearOne, predatorsAtYearOne, preysAtEnd, predatorsAtEnd;
};

void expectPinned(const Parameters& p, const StochasticLimits& limits, const Pin& pin) {
    const StochasticRun r = runStochastic(p, 20 * 240, 7, limits);
    ASSERT_EQ(r.Preys.size(), 20u * 240 + 1);
    EXPECT_EQ(r.events, pin.events);
    EXPECT_EQ(r.Preys[240], pin.preysAtYearOne);
    EXPECT_EQ(r.Predators[240], pin.predatorsAtYearOne);
    EXPECT_EQ(r.Preys.back(), pin.preysAtEnd);
    EXPECT_EQ(r.Predators.back(), pin.predatorsAtEnd);
}

// Seed 7 over 20 years, in the order of kFormulations.
TEST(StochasticPins, EveryFormulationDrawsTheSameRun) {
    const Pin pins[] = {
        {4450, 64, 5, 3516, 0}, {1569, 53, 6, 17, 20},  {4022, 63, 3, 0, 0},
        {3146, 55, 6, 1354, 0}, {3860, 62, 3, 2816, 0}, {4109, 52, 6, 2269, 0},
        {4448, 62, 3, 0, 0},    {2949, 54, 5, 687, 0},  {1405, 57, 4, 153, 0},
        {1507, 44, 7, 143, 0},  {1785, 60, 3, 107, 0},  {1738, 46, 7, 20, 18},
        {1857, 57, 4, 193, 0},  {1651, 44, 7, 13, 14},  {3642, 60, 3, 170, 0},
        {2962, 50, 5, 160, 0},
    };
    static_assert(std::size(pins) == kFormulations.size());
    for (std::size_t i = 0; i < kFormulations.size(); ++i) {
        SCOPED_TRACE(i);
        expectPinned(sample(kFormulations[i]), {}, pins[i]);
    }
}

// Negative numbers (a set that did not pass the checks) make negative rates, raised to 0.
TEST(StochasticPins, RatesRaisedToZeroDrawTheSameRun) {
    Parameters deaths = sample(kFormulations.back());
    deaths.c = -0.2;
    Parameters harvest = sample(kFormulations.back());
    harvest.qN = -0.3;
    Parameters handling = sample(kFormulations.back());
    handling.h = -5;
    const struct {
        const char* name;
        Parameters p;
        Pin pin;
    } rows[] = {
        {"predators dying at −0.2", deaths, {913, 49, 4, 0, 19}},
        {"prey harvested at −0.3", harvest, {3656, 60, 4, 170, 0}},
        {"handling time −5", handling, {2984, 51, 3, 162, 0}},
    };
    StochasticLimits limits;
    limits.maxEvents = 5000;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        expectPinned(row.p, limits, row.pin);
    }

    // Predators alone: a negative harvest of the prey is a harvest of none, so the loop that
    // checks every rate for raising gives the run of the one that knows none can be negative.
    Parameters alone = sample(kFormulations.back());
    alone.N0 = 0;
    Parameters negative = alone;
    negative.qN = -0.3;
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        const StochasticRun a = runStochastic(alone, 20 * 240, seed);
        const StochasticRun b = runStochastic(negative, 20 * 240, seed);
        EXPECT_EQ(a.events, b.events);
        EXPECT_EQ(a.Predators, b.Predators);
        EXPECT_GT(a.events, 0);
    }
}

} // namespace
