// SPDX-License-Identifier: GPL-3.0-or-later
// The run with whole animals and chance: reproducible from its seed, whole and never negative
// counts, the equations' means for large populations, extinction for small ones, and the
// bounds that end a run.

#include "errors.h"
#include "integrator.h"
#include "locale_scope.h"
#include "reference_solution.h"
#include "sample_parameters.h"
#include "stochastic_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The tests simulate single births and deaths through runStochastic, which records both
// populations at 240 samples a year, and compare the outcome with pinned numbers, the Euler run's
// sample times or the accurate solution. The seed determines the whole sequence of draws, so
// statements about one seed can be exact, while statements about chance count or average over many
// seeds. StochasticLimits bounds the events and carries the progress callback. How a run ended is
// kept in its end state, which stochasticEndMessage turns into text, whereas rates that cannot be
// computed throw FloatingPointError.
StochasticRun run(const ParameterSet& p, quint64 seed, const StochasticLimits& limits = {}) {
    return runStochastic(p, p.Years * 240, seed, limits);
}

struct Row {
    const char* name;
    ParameterSet p;
};
// The last set leaves the prey at zero, which the tests looping over these sets have to allow for.
const Row kSets[] = {
    {"sample", kSampleSet},
    {"logistic", withLogisticGrowth(kSampleSet, 200)},
    {"prey above capacity", withLogisticGrowth(kSampleSet, 20)},
    {"alternate", withAlternateFormulae(kSampleSet)},
    {"predators alone", {.Predator0 = 40, .PredatorDeathRate = 0.84, .Years = 20}},
};

TEST(StochasticRun, SameSeedSameRunOtherSeedOtherRun) {
    for (const Row& row : kSets) {
        SCOPED_TRACE(row.name);
        const StochasticRun first = run(row.p, 7);
        const StochasticRun again = run(row.p, 7);
        EXPECT_EQ(first.Preys, again.Preys);
        EXPECT_EQ(first.Predators, again.Predators);
        EXPECT_EQ(first.events, again.events);
        const StochasticRun other = run(row.p, 8);
        // One differing series is enough: with predators alone the prey series is zero under both
        // seeds, so the difference can show in the predators only.
        EXPECT_TRUE(first.Preys != other.Preys || first.Predators != other.Predators);
    }
}

// The draws and the event order are fixed: this run is the same with every standard library.
TEST(StochasticRun, SeedOneOfTheSampleIsPinned) {
    // The C++ standard fixes the output of mt19937_64 but not the algorithms of its distributions,
    // so the step from engine output to a number in uniformDraw is pinned separately. If this
    // value changes, the counts below change with it.
    std::mt19937_64 engine(1);
    EXPECT_EQ(uniformDraw(engine), 0.13387664401253263);
    const StochasticRun r = run(kSampleSet, 1);
    EXPECT_EQ(r.events, 1606);
    // Sample 240 is one year and sample 4800 is the end of 20 years, where both species have died
    // out. Any change to the number or order of draws shifts these counts, even if the run stays
    // statistically correct.
    const struct {
        std::size_t sample;
        double prey, predator;
    } rows[] = {{1, 35, 5}, {2, 36, 5}, {240, 65, 2}, {480, 111, 10}, {960, 10, 54}, {4800, 0, 0}};
    for (const auto& row : rows) {
        EXPECT_EQ(r.Preys[row.sample], row.prey) << row.sample;
        EXPECT_EQ(r.Predators[row.sample], row.predator) << row.sample;
    }
}

TEST(StochasticRun, CountsAreWholeAndNeverNegativeAtTheEulerSampleTimes) {
    for (const Row& row : kSets) {
        SCOPED_TRACE(row.name);
        TSimulationValues times, preys, predators;
        // The Euler run supplies nothing but its sample times here; its populations are not used.
        RunModel(row.p, row.p.Years * 240, times, preys, predators);
        for (quint64 seed = 1; seed <= 5; ++seed) {
            const StochasticRun r = run(row.p, seed);
            ASSERT_EQ(r.end, StochasticEnd::Complete);
            // The times must match bit for bit, so both runs have to compute them in the same way.
            ASSERT_EQ(r.Times, times);
            ASSERT_EQ(r.Preys.size(), times.size());
            ASSERT_EQ(r.Predators.size(), times.size());
            for (std::size_t k = 0; k < times.size(); ++k) {
                for (double count : {r.Preys[k], r.Predators[k]}) {
                    ASSERT_GE(count, 0.0) << k;
                    ASSERT_EQ(count, std::floor(count)) << k;
                }
            }
            // Births need parents, so a species that starts at zero must stay there.
            if (row.p.Prey0 == 0) {
                for (double prey : r.Preys)
                    ASSERT_EQ(prey, 0.0);
            }
        }
    }
}

TEST(StochasticRun, LargePopulationsFollowTheEquationsOnAverage) {
    // The sample with a hundred times the animals and a hundredth of the encounter rates.
    ParameterSet large = kSampleSet;
    // With 100 times the animals and a hundredth of the encounter rate, each animal meets the
    // other species as often as before: (b / 100) · (100 · P) = b · P. The course stays that of
    // the sample, but the relative noise, which goes with 1 / √N, is about ten times smaller.
    large.Prey0 = 3500;
    large.Predator0 = 500;
    large.PredationRate /= 100;
    large.PredatorGrowthRate /= 100;
    large.Years = 1;
    // The capacity of 20000 is the usual 200 scaled by the same hundred, and 2500 lies below the
    // 3500 starting prey, so that crowding deaths outweigh births.
    const Row rows[] = {
        {"classical", large},
        {"alternate", withAlternateFormulae(large)},
        {"logistic", withLogisticGrowth(large, 20000)},
        {"crowded above capacity", withLogisticGrowth(large, 2500)},
        {"saturating, logistic", withSaturatingPredation(withLogisticGrowth(large, 20000), 0.2)},
        {"harvested", withHarvesting(large, 0.1, 0.2)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ReferenceSolution deterministic = referenceSolution(row.p, 240);
        double preys = 0, predators = 0;
        // Averaging over 200 seeds cuts the random error of the mean by about √200, or 14, which
        // makes the 2 percent tolerance below workable.
        constexpr int kSeeds = 200;
        for (quint64 seed = 1; seed <= kSeeds; ++seed) {
            const StochasticRun r = runStochastic(row.p, 240, seed);
            ASSERT_EQ(r.end, StochasticEnd::Complete);
            // Index 240 is the last sample of a one-year run, so differences built up over the
            // year are included.
            preys += r.Preys[240];
            predators += r.Predators[240];
        }
        EXPECT_NEAR(preys / kSeeds, deterministic.Preys[240], 0.02 * deterministic.Preys[240]);
        EXPECT_NEAR(predators / kSeeds, deterministic.Predators[240],
                    0.02 * deterministic.Predators[240]);
    }
}

// Births and deaths of crowding are events of their own: prey alone at their carrying
// capacity fluctuate around it rather than stand still.
TEST(StochasticRun, LogisticPreyAloneFluctuateAroundTheirCapacity) {
    const ParameterSet p =
        withLogisticGrowth({.Prey0 = 100, .PreyGrowthRate = 1, .Years = 20}, 100);
    const StochasticRun r = run(p, 1);
    ASSERT_EQ(r.end, StochasticEnd::Complete);
    double sum = 0;
    std::size_t atCapacity = 0;
    for (const double n : r.Preys) {
        sum += n;
        atCapacity += n == 100 ? 1 : 0;
    }
    // At the capacity births and deaths balance on average, but a run that cancelled them against
    // each other would have no events and sit at 100 in each sample. Fewer than a quarter of the
    // 4801 samples may do so.
    EXPECT_LT(atCapacity, r.Preys.size() / 4);
    EXPECT_NEAR(sum / static_cast<double>(r.Preys.size()), 100, 10);
}

TEST(StochasticRun, ALonePredatorDiesOutInMostSeeds) {
    // Once the predator is gone it stays gone, and the prey multiply: the event bound ends
    // those runs early, with the predator at 0.
    ParameterSet p = kSampleSet;
    p.Predator0 = 1;
    StochasticLimits limits;
    limits.maxEvents = 20'000;
    int diedOut = 0;
    constexpr int kSeeds = 200;
    for (quint64 seed = 1; seed <= kSeeds; ++seed)
        diedOut += run(p, seed, limits).Predators.back() == 0;
    // More than 150 of the 200 seeds must lose the predator, but not all 200: a lone predator must
    // also be able to survive and breed.
    EXPECT_GT(diedOut, kSeeds * 3 / 4);
    EXPECT_LT(diedOut, kSeeds);
}

TEST(StochasticRun, TheEventBoundEndsARunWithItsMessage) {
    StochasticLimits limits;
    limits.maxEvents = 1000;
    const StochasticRun bounded = run(kSampleSet, 1, limits);
    const StochasticRun whole = run(kSampleSet, 1);
    ASSERT_EQ(bounded.end, StochasticEnd::EventBound);
    // The bound is inclusive: exactly 1000 events take place, and the run ends when another would
    // be needed. The unbounded run with this seed has 1606, so the bound really takes effect.
    EXPECT_EQ(bounded.events, 1000);
    EXPECT_GT(whole.events, 1000);
    const std::size_t reached = bounded.Times.size();
    // More than the starting sample must be there, or the comparison with the whole run would
    // prove nothing.
    ASSERT_GT(reached, 1u);
    EXPECT_LT(reached, whole.Times.size());
    EXPECT_EQ(bounded.Preys.size(), reached);
    EXPECT_EQ(bounded.Predators.size(), reached);
    // Up to where it stops, it is the run without the bound.
    EXPECT_TRUE(std::equal(bounded.Preys.begin(), bounded.Preys.end(), whole.Preys.begin()));
    // The time in the text is that of the last recorded sample, to two decimals. The second
    // sentence depends on whether predators are left at that point.
    EXPECT_EQ(stochasticEndMessage(bounded),
              QStringLiteral("The stochastic run stops at %1 years: it would take more than 1000 "
                             "births and deaths. Populations this large follow the equations "
                             "closely.")
                  .arg(QString::number(bounded.Times.back(), 'f', 2)));
    EXPECT_TRUE(stochasticEndMessage(whole).isEmpty());

    // Where the predators died out and the prey ran away (seed 3 of the sample), the message
    // says that instead.
    const StochasticRun runaway = run(kSampleSet, 3, limits);
    ASSERT_EQ(runaway.end, StochasticEnd::EventBound);
    ASSERT_EQ(runaway.Predators.back(), 0);
    EXPECT_EQ(stochasticEndMessage(runaway),
              QStringLiteral("The stochastic run stops at %1 years: it would take more than 1000 "
                             "births and deaths. The predators have died out, and the prey "
                             "multiply without them.")
                  .arg(QString::number(runaway.Times.back(), 'f', 2)));
}

TEST(StochasticRun, ReportsProgressAndStopsWhenAsked) {
    StochasticLimits limits;
    // The callback is due after each 100 events, counted in events and not in simulated time.
    limits.progressInterval = 100;
    std::vector<qint64> calls;
    double lastYears = 0;
    limits.progress = [&](double years, qint64 events) {
        EXPECT_GE(years, lastYears);
        lastYears = years;
        calls.push_back(events);
        // Returning false asks the run to stop. The size is read after the push, so the third call
        // is the first to return false, and the run ends at event 300 without going on to the
        // next.
        return calls.size() < 3;
    };
    const StochasticRun r = run(kSampleSet, 3, limits);
    EXPECT_EQ(r.end, StochasticEnd::Cancelled);
    EXPECT_EQ(calls, (std::vector<qint64>{100, 200, 300}));
    EXPECT_EQ(r.events, 300);
    EXPECT_FALSE(stochasticEndMessage(r).isEmpty());
}

TEST(StochasticRun, InitialPopulationsAreRoundedToWholeAnimals) {
    const LocaleScope cLocale(QLocale::c()); // the C locale's exponent "e"; en_US writes "E"
    // Halves go to the even neighbour, so 2.5 becomes 2 but 3.5 becomes 4. The value 1e15 is the
    // largest accepted, and a double still holds whole numbers of that size exactly.
    const struct {
        double given, counted;
    } rows[] = {{34.6, 35}, {2.5, 2}, {3.5, 4}, {0.4, 0}, {1e15, 1e15}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.given);
        ParameterSet p = kSampleSet;
        p.Prey0 = row.given;
        StochasticLimits limits;
        // With no events allowed the run ends at once, yet sample 0 is still recorded and shows
        // the rounded start.
        limits.maxEvents = 0;
        const StochasticRun r = run(p, 1, limits);
        EXPECT_EQ(r.Preys[0], row.counted);
        EXPECT_EQ(r.Predators[0], 5.0);
    }
    for (double tooLarge : {1.5e15, std::numeric_limits<double>::infinity()}) {
        ParameterSet p = kSampleSet;
        p.Predator0 = tooLarge;
        const StochasticRun r = run(p, 1);
        EXPECT_EQ(r.end, StochasticEnd::TooLarge) << tooLarge;
        // A start that is too large is rejected before anything is recorded, so the series are
        // empty here and code that reads the last sample must look at the end state first.
        EXPECT_EQ(r.Times.size(), 0u);
        EXPECT_EQ(stochasticEndMessage(r), "The stochastic run counts every animal: it takes "
                                           "initial populations of at most 1e+15.");
    }
}

TEST(StochasticRun, RatesBeyondTheNumbersRaiseTheProgramsErrors) {
    ParameterSet overflow = kSampleSet;
    // With 35 prey and 5 predators the product is 1.75e310, beyond the largest double of about
    // 1.8e308, although the rate itself is finite.
    overflow.PredationRate = 1e308; // b·N·P
    ParameterSet noCapacity = withLogisticGrowth(kSampleSet, 0);
    ParameterSet infiniteRate = kSampleSet;
    // An infinite rate given as input is reported as an invalid operation, not as an overflow.
    infiniteRate.PredatorDeathRate = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        ParameterSet p;
        FloatErrorKind kind;
    } rows[] = {
        {"overflow", overflow, FloatErrorKind::Overflow},
        {"N / K with K = 0", noCapacity, FloatErrorKind::DivisionByZero},
        {"an infinite rate", infiniteRate, FloatErrorKind::InvalidOperation},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            run(row.p, 1);
            // This is reached only if run returns normally, and without it a missing error would
            // pass unnoticed. An exception of another type is not caught below and fails the test
            // as well.
            ADD_FAILURE() << "no error";
        } catch (const FloatingPointError& error) {
            EXPECT_EQ(error.kind(), row.kind);
        }
    }
}

} // namespace
