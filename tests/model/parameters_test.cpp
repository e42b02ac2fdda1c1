// SPDX-License-Identifier: GPL-3.0-or-later
#include "errors.h"
#include "fake_panel.h"
#include "locale_scope.h"
#include "parameters.h"

#include <gtest/gtest.h>

#include <optional>

#include <cmath>

namespace {

using E = PanelEdit;

// The starting point of most tests here: each changes a few edits of this sample. Capacity is 0
// because logistic growth is off, and efficiency is 0 because the alternate formulae are off. A
// valid set of two species moves no focus and raises no warning.
TEST(ReadParameters, SampleSetIsValidAndReadExactly) {
    FakePanel panel = FakePanel::sample();
    ReadOutcome p;
    p.readFrom(panel);
    EXPECT_EQ(p.error, "");
    EXPECT_EQ(p.preyName, "hare");
    EXPECT_EQ(p.predatorName, "lynx");
    EXPECT_EQ(p.prey0, 35);
    EXPECT_EQ(p.predator0, 5);
    EXPECT_EQ(p.capacity, 0);
    EXPECT_EQ(p.preyGrowth, 0.55);
    EXPECT_EQ(p.predation, 0.026);
    EXPECT_EQ(p.predatorDeath, 0.84);
    EXPECT_EQ(p.predatorGrowth, 0.028);
    EXPECT_EQ(p.efficiency, 0);
    EXPECT_EQ(p.years, 20);
    EXPECT_TRUE(panel.focused.empty());
    EXPECT_TRUE(panel.warnings.isEmpty());
}

// The cases follow the order in which the rules are tested. Some break two rules at once, and the
// message must belong to the earlier one.
TEST(ReadParameters, RulesInOrderFirstFailureWins) {
    // Holds the edits that differ from the sample, the two settings, and the message and focused
    // edit to expect.
    struct Case {
        const char* name;
        std::map<PanelEdit, QString> changes;
        bool logistic, alternate;
        const char* message;
        PanelEdit focus;
    };
    // An empty edit counts as 0, so an empty predator count joins a zero prey count in the third
    // case. The capacity is tested even when there are no prey. With the alternate formulae on,
    // the predator growth edit stands for the efficiency and fails under that name. A growth rate
    // left empty is reported before a period of 1 year.
    const Case cases[] = {
        {"negative prey",
         {{E::Prey, "-1"}, {E::Predator, "-1"}},
         false,
         false,
         "Initial prey must be greater than 0",
         E::Prey},
        {"negative predator",
         {{E::Predator, "-0.5"}},
         false,
         false,
         "Initial predator population must be greater than 0",
         E::Predator},
        {"both zero",
         {{E::Prey, "0"}, {E::Predator, ""}},
         false,
         false,
         "At least one of prey or predator population must be greater than 0",
         E::Prey},
        {"capacity empty, predators only",
         {{E::Prey, "0"}},
         true,
         false,
         "Carrying capacity must be greater than 0",
         E::PreyCarryingCapacity},
        {"capacity negative",
         {{E::PreyCarryingCapacity, "-3"}},
         true,
         false,
         "Carrying capacity must be greater than 0",
         E::PreyCarryingCapacity},
        {"prey growth empty and years 1",
         {{E::Prey, "10"}, {E::PreyGrowthRate, ""}, {E::EndTime, "1"}},
         false,
         false,
         "Prey growth rate must be greater than 0",
         E::PreyGrowthRate},
        {"predator death zero",
         {{E::PredatorDeathRate, "0"}},
         false,
         false,
         "Predator death rate must be greater than 0",
         E::PredatorDeathRate},
        {"predation zero",
         {{E::PredationRate, "0"}},
         false,
         false,
         "Predation death rate must be greater than 0",
         E::PredationRate},
        {"d zero",
         {{E::PredatorGrowthRate, "-0.1"}},
         false,
         false,
         "Predation growth rate must be greater than 0",
         E::PredatorGrowthRate},
        {"epsilon empty",
         {{E::PredatorGrowthRate, ""}},
         false,
         true,
         "Predation efficiency rate must be greater than 0",
         E::PredatorGrowthRate},
        {"four years",
         {{E::EndTime, "4"}},
         false,
         false,
         "Time period must be greater than or equal to 5 years",
         E::EndTime},
        {"minus three years",
         {{E::EndTime, "-3"}},
         false,
         false,
         "Time period must be greater than or equal to 5 years",
         E::EndTime},
        {"empty period",
         {{E::EndTime, ""}},
         false,
         false,
         "Time period must be greater than or equal to 5 years",
         E::EndTime},
        {"beyond 2000 years",
         {{E::EndTime, "2001"}},
         false,
         false,
         "Time period must be less than or equal to 2000 years",
         E::EndTime},
    };
    for (const Case& c : cases) {
        // A new panel for each case, since reading records the focus in it and can clear its
        // edits.
        FakePanel panel = FakePanel::sample();
        for (const auto& [edit, text] : c.changes)
            panel.texts[edit] = text;
        panel.logistic = c.logistic;
        panel.alternate = c.alternate;
        ReadOutcome p;
        p.readFrom(panel);
        EXPECT_EQ(p.error, c.message) << c.name;
        // Exactly one edit gets the focus. No warning is given and nothing is cleared, even in the
        // case with no prey: the handling of a single species must not begin once a rule has
        // failed.
        EXPECT_EQ(panel.focused, std::vector<PanelEdit>{c.focus}) << c.name;
        EXPECT_TRUE(panel.warnings.isEmpty()) << c.name;
        EXPECT_TRUE(panel.cleared.empty()) << c.name;
    }
}

// The handling time and the harvest rates are read only while their setting is on, and may
// not be negative.
TEST(ReadParameters, AddedSettingsReadTheirEditsAndRefuseNegativeValues) {
    // The three texts always go into the panel, whether or not their setting is on. An empty focus
    // means that no edit may be focused.
    struct Case {
        const char* name;
        bool saturating, harvest;
        QString handling, preyHarvest, predatorHarvest;
        const char* message;
        std::optional<PanelEdit> focus;
    };
    // With both settings off, three negative values pass unread. In the third case both harvest
    // rates are negative and the prey's is named first, while the negative handling time is
    // ignored because saturation is off. Unlike the growth and death rates, these three may be
    // zero or empty.
    const Case cases[] = {
        {"settings off: not read", false, false, "-1", "-1", "-1", "", {}},
        {"negative handling time", true, false, "-0.1", "", "",
         "Handling time must not be negative", E::HandlingTime},
        {"negative prey harvest", false, true, "-1", "-1", "-1",
         "Prey harvest rate must not be negative", E::PreyHarvestRate},
        {"negative predator harvest", true, true, "0", "0.1", "-0.5",
         "Predator harvest rate must not be negative", E::PredatorHarvestRate},
        {"zero and empty pass", true, true, "0", "", "0", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakePanel panel = FakePanel::sample();
        panel.saturating = c.saturating;
        panel.harvest = c.harvest;
        panel.texts[E::HandlingTime] = c.handling;
        panel.texts[E::PreyHarvestRate] = c.preyHarvest;
        panel.texts[E::PredatorHarvestRate] = c.predatorHarvest;
        ParameterSet set;
        QString error;
        ReadParameters(panel, set, error);
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(panel.focused,
                  c.focus ? std::vector<PanelEdit>{*c.focus} : std::vector<PanelEdit>{});
        // The settings reach the set even in the cases where a rule fails.
        EXPECT_EQ(set.SaturatingPredation, c.saturating);
        EXPECT_EQ(set.Harvesting, c.harvest);
    }

    // The three values differ from one another, so a value read from the wrong edit would show.
    FakePanel panel = FakePanel::sample();
    panel.saturating = panel.harvest = true;
    panel.texts[E::HandlingTime] = "0.25";
    panel.texts[E::PreyHarvestRate] = "0.125";
    panel.texts[E::PredatorHarvestRate] = "0.5";
    ParameterSet set;
    QString error;
    ReadParameters(panel, set, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(set.HandlingTime, 0.25);
    EXPECT_EQ(set.PreyHarvestRate, 0.125);
    EXPECT_EQ(set.PredatorHarvestRate, 0.5);
    // A text that is no number raises an exception, whereas a negative number is reported through
    // the error text.
    panel.texts[E::HandlingTime] = "0.2x";
    EXPECT_THROW(ReadParameters(panel, set, error), ConversionError);
}

// Both limits are part of the allowed range, and blanks around the number do not matter.
TEST(ReadParameters, BoundaryPeriodsPass) {
    for (const char* years : {"5", "2000", " 7 "}) {
        FakePanel panel = FakePanel::sample();
        panel.texts[E::EndTime] = years;
        ReadOutcome p;
        p.readFrom(panel);
        EXPECT_EQ(p.error, "") << years;
    }
}

// Empty counts read as 0, which is not negative, so the first two rules pass and the third is the
// first to fail. Names left empty have already been replaced by "prey" and "predator" by then.
TEST(ReadParameters, AllEditsEmptyFailsRuleThree) {
    FakePanel panel;
    ReadOutcome p;
    p.readFrom(panel);
    EXPECT_EQ(p.error, "At least one of prey or predator population must be greater than 0");
    EXPECT_EQ(p.preyName, "prey");
    EXPECT_EQ(p.predatorName, "predator");
}

// Without predators, an empty death rate and a predation rate of -4 are no errors, though either
// would fail for the full sample. The second half shows the same for the prey's growth rate.
TEST(ReadParameters, RatesOfAnAbsentSpeciesAreNotTested) {
    FakePanel preyOnly = FakePanel::sample();
    preyOnly.texts[E::Predator] = "0";
    preyOnly.texts[E::PredatorDeathRate] = "";
    preyOnly.texts[E::PredationRate] = "-4";
    ReadOutcome p;
    p.readFrom(preyOnly);
    EXPECT_EQ(p.error, "");

    FakePanel predatorOnly = FakePanel::sample();
    predatorOnly.texts[E::Prey] = "0";
    predatorOnly.texts[E::PreyGrowthRate] = "";
    p.readFrom(predatorOnly);
    EXPECT_EQ(p.error, "");
}

// The capacity holds letters, which would raise a conversion error if it were read; with logistic
// growth off it is left alone and comes out as 0.
TEST(ReadParameters, UnreadEditsAreNotLookedAt) {
    FakePanel panel = FakePanel::sample();
    panel.texts[E::PreyCarryingCapacity] = "letters";
    ReadOutcome p;
    p.readFrom(panel);
    EXPECT_EQ(p.error, "");
    EXPECT_EQ(p.capacity, 0);

    // The setting decides where the text of the predator growth edit goes. With the alternate
    // formulae on, 0.5 becomes the efficiency, and the predator growth rate, 0.028 from the read
    // before, goes back to 0.
    panel.alternate = true;
    panel.texts[E::PredatorGrowthRate] = "0.5";
    p.readFrom(panel);
    EXPECT_EQ(p.efficiency, 0.5);
    EXPECT_EQ(p.predatorGrowth, 0);
    EXPECT_EQ(p.error, "");
}

// A population of 0 for one species is allowed: the user is told what will happen, and all that
// belongs to the missing species is emptied in both the results and the panel.
TEST(ReadParameters, NoPredatorsIsAnnouncedAndCleared) {
    struct Case {
        bool logistic;
        const char* capacity;
        const char* message;
    };
    // The warning depends on how the capacity compares with the sample's 35 prey. A capacity of 35
    // still counts as growth up to the limit, and 34 is the first that gives a decrease.
    const Case cases[] = {
        {false, "", "No predators: Prey population will grow infinitely."},
        {true, "35", "No predators: Prey population will grow until carrying capacity is reached."},
        {true, "34",
         "No predators: Prey population will decrease until carrying capacity is reached."},
    };
    for (const Case& c : cases) {
        FakePanel panel = FakePanel::sample();
        panel.logistic = c.logistic;
        panel.texts[E::Predator] = "0";
        panel.texts[E::PreyCarryingCapacity] = c.capacity;
        ReadOutcome p;
        p.readFrom(panel);
        EXPECT_EQ(p.error, "");
        // The fake panel keeps each warning as its title and text with a bar between them.
        EXPECT_EQ(panel.warnings, QStringList{QString("Single species model|") + c.message});
        EXPECT_EQ(p.predatorName, "");
        EXPECT_EQ(p.preyName, "hare");
        EXPECT_EQ(p.predation, 0);
        EXPECT_EQ(p.predatorDeath, 0);
        EXPECT_EQ(p.predatorGrowth, 0);
        EXPECT_EQ(p.efficiency, 0);
        EXPECT_EQ(p.predator0, 0);
        EXPECT_EQ(p.preyGrowth, 0.55);
        for (PanelEdit e :
             {E::PredatorName, E::PredatorDeathRate, E::PredatorGrowthRate, E::PredationRate})
            EXPECT_EQ(panel.text(e), "");
        // The count stays at "0", so the next read finds the same single species. The prey's own
        // growth rate is not touched.
        EXPECT_EQ(panel.text(E::Predator), "0");
        EXPECT_EQ(panel.text(E::PreyGrowthRate), "0.55");
    }
}

// The mirror case. Predators keep their death rate, the one rate that still acts on them, and lose
// the rates that depend on prey.
TEST(ReadParameters, NoPreyIsAnnouncedAndClearedAndAgainOnTheNextCall) {
    FakePanel panel = FakePanel::sample();
    panel.texts[E::Prey] = "0";
    panel.logistic = true;
    panel.texts[E::PreyCarryingCapacity] = "100";
    ReadOutcome p;
    p.readFrom(panel);
    EXPECT_EQ(p.error, "");
    EXPECT_EQ(
        panel.warnings,
        QStringList{"Single species model|No prey: Predator population will die out by starving."});
    EXPECT_EQ(p.preyName, "");
    EXPECT_EQ(p.preyGrowth, 0);
    EXPECT_EQ(p.predation, 0);
    EXPECT_EQ(p.predatorGrowth, 0);
    EXPECT_EQ(p.predatorDeath, 0.84);
    // The capacity was read because logistic growth is on, and it is kept although there are no
    // prey to limit.
    EXPECT_EQ(p.capacity, 100);
    for (PanelEdit e : {E::PreyName, E::PreyGrowthRate, E::PredatorGrowthRate, E::PredationRate})
        EXPECT_EQ(panel.text(e), "");
    EXPECT_EQ(panel.text(E::PredatorDeathRate), "0.84");

    // Reads the panel again after its edits were cleared. The empty rates break no rule because
    // the prey are still absent, the warning comes a second time, and the cleared name does not
    // turn into the default "prey".
    p.readFrom(panel);
    EXPECT_EQ(panel.warnings.size(), 2);
    EXPECT_EQ(p.preyName, "");
}

// Shows the order of reading: prey name, count and growth rate, then predator name and count. The
// bad count stops it there, so what follows stays at 0 and the bad period is never reached, which
// is why the message quotes 12x. The rules have not run, so there is no error text and no focus.
TEST(ReadParameters, ConversionErrorKeepsWhatWasReadBefore) {
    FakePanel panel = FakePanel::sample();
    panel.texts[E::Predator] = "12x";
    panel.texts[E::EndTime] = "also bad";
    ReadOutcome p;
    try {
        p.readFrom(panel);
        FAIL() << "no conversion error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), "\"12x\" is an invalid float");
    }
    EXPECT_EQ(p.preyName, "hare");
    EXPECT_EQ(p.prey0, 35);
    EXPECT_EQ(p.preyGrowth, 0.55);
    EXPECT_EQ(p.predatorName, "lynx");
    EXPECT_EQ(p.predator0, 0);
    EXPECT_EQ(p.predatorDeath, 0);
    EXPECT_EQ(p.years, 0);
    EXPECT_EQ(p.error, "");
    EXPECT_TRUE(panel.focused.empty());
}

// Although 5.0 is a whole number within the limits, the period is converted as an integer and the
// text is refused before any rule sees it.
TEST(ReadParameters, PeriodWithAFractionIsAnInvalidInteger) {
    FakePanel panel = FakePanel::sample();
    panel.texts[E::EndTime] = "5.0";
    ReadOutcome p;
    try {
        p.readFrom(panel);
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), "\"5.0\" is an invalid integer");
    }
}

// An ordinary comparison with NaN is false, so a plain test for values at or below 0 would let it
// through. The rules raise FloatingPointError instead, whatever the case or sign of the text.
TEST(ReadParameters, NaNRaisesAtTheFirstRuleThatComparesIt) {
    const std::pair<PanelEdit, const char*> compared[] = {{E::Prey, "NaN"},
                                                          {E::Predator, "nan"},
                                                          {E::PreyGrowthRate, "NAN"},
                                                          {E::PredatorGrowthRate, "-nan"}};
    for (const auto& [edit, text] : compared) {
        FakePanel panel = FakePanel::sample();
        panel.texts[edit] = text;
        ReadOutcome p;
        EXPECT_THROW(p.readFrom(panel), FloatingPointError) << text;
    }
    // A rate of an absent species is never compared, and is then zeroed.
    FakePanel panel = FakePanel::sample();
    panel.texts[E::Predator] = "0";
    panel.texts[E::PredationRate] = "nan";
    ReadOutcome p;
    p.readFrom(panel);
    EXPECT_EQ(p.error, "");
    EXPECT_EQ(p.predation, 0);
}

// The rules ask for values greater than 0 and set no upper limit on counts or rates, so infinity
// passes and arrives unchanged.
TEST(ReadParameters, InfinityPassesTheRules) {
    FakePanel panel = FakePanel::sample();
    panel.texts[E::Prey] = "Inf";
    panel.texts[E::PredationRate] = "+INF";
    ReadOutcome p;
    p.readFrom(panel);
    EXPECT_EQ(p.error, "");
    EXPECT_TRUE(std::isinf(p.prey0));
    EXPECT_TRUE(std::isinf(p.predation));
}

TEST(ReadParameters, DecimalCommaLocale) {
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    FakePanel panel = FakePanel::sample();
    // The sample writes its rates with a decimal point, which German refuses, so all four must be
    // replaced before the panel can be read.
    panel.texts[E::PreyGrowthRate] = "0,55";
    panel.texts[E::PredatorDeathRate] = " 0,84 ";
    panel.texts[E::PredatorGrowthRate] = "0,028";
    panel.texts[E::PredationRate] = "0,026";
    ReadOutcome p;
    p.readFrom(panel);
    EXPECT_EQ(p.error, "");
    EXPECT_EQ(p.preyGrowth, 0.55);
    EXPECT_EQ(p.predatorDeath, 0.84);

    // One rate with a decimal point is enough to stop the read. It is refused, not taken as 55.
    panel.texts[E::PreyGrowthRate] = "0.55";
    EXPECT_THROW(p.readFrom(panel), ConversionError);
}

// The window reads into its fields, the export tool and the tests into a parameter set: both
// must hold the same values, field for field, settings included.
TEST(ReadParameters, ParameterSetHoldsWhatTheFieldsHold) {
    struct Row {
        const char* name;
        std::map<PanelEdit, QString> changes;
        bool logistic, alternate;
    };
    // The second row gives each edit a value of its own, so two fields that were swapped would
    // differ. The third takes the path that clears the panel, and the last checks that both ways
    // hold the same values when a rule fails.
    const Row rows[] = {
        {"sample", {}, false, false},
        {"every field distinct",
         {{E::PreyName, "vole"},
          {E::PredatorName, "owl"},
          {E::Prey, "41"},
          {E::Predator, "7"},
          {E::PreyCarryingCapacity, "300"},
          {E::PreyGrowthRate, "0.61"},
          {E::PredationRate, "0.031"},
          {E::PredatorDeathRate, "0.77"},
          {E::PredatorGrowthRate, "0.29"},
          {E::EndTime, "33"}},
         true,
         true},
        {"without predators", {{E::Predator, "0"}}, true, false},
        {"a rule fails", {{E::EndTime, "3"}}, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FakePanel panel = FakePanel::sample();
        for (const auto& [edit, text] : row.changes)
            panel.texts[edit] = text;
        panel.logistic = row.logistic;
        panel.alternate = row.alternate;
        // Copied before the first read, because that read may clear edits, as it does in the row
        // without predators. Both reads must start from the same texts.
        FakePanel again = panel;
        ReadOutcome fields;
        fields.readFrom(panel);
        ParameterSet set;
        // Neither this value nor the "untouched" below may survive: reading has to overwrite what
        // the set and the error text held before.
        set.Prey0 = -1;
        QString error = "untouched";
        ReadParameters(again, set, error);
        EXPECT_EQ(error, fields.error);
        EXPECT_EQ(set.PreyName, fields.preyName);
        EXPECT_EQ(set.PredatorName, fields.predatorName);
        EXPECT_EQ(set.Prey0, fields.prey0);
        EXPECT_EQ(set.Predator0, fields.predator0);
        EXPECT_EQ(set.CarryingCapacity, fields.capacity);
        EXPECT_EQ(set.PreyGrowthRate, fields.preyGrowth);
        EXPECT_EQ(set.PredationRate, fields.predation);
        EXPECT_EQ(set.PredatorDeathRate, fields.predatorDeath);
        EXPECT_EQ(set.PredatorGrowthRate, fields.predatorGrowth);
        EXPECT_EQ(set.PredationEfficiency, fields.efficiency);
        EXPECT_EQ(set.Years, fields.years);
        // The two settings are checked against the row itself.
        EXPECT_EQ(set.LogisticGrowth, row.logistic);
        EXPECT_EQ(set.AlternateFormulae, row.alternate);
    }
}

// A year has 240 steps, and no minimum period applies here. The product wraps at 32 bits: 8947848
// years give 2147483520, which just fits, and one year more gives 2147483760, which becomes
// -2147483536 after 2^32 is taken off.
TEST(StepsForYears, IsTheWrappingThirtyTwoBitProduct) {
    EXPECT_EQ(stepsForYears(20), 4800);
    EXPECT_EQ(stepsForYears(3), 720);
    EXPECT_EQ(stepsForYears(-3), -720);
    EXPECT_EQ(stepsForYears(8947848), 2147483520);
    EXPECT_EQ(stepsForYears(8947849), -2147483536);
    EXPECT_EQ(stepsForYears(std::numeric_limits<qint32>::max()), -240);
}

} // namespace
