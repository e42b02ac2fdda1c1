// SPDX-License-Identifier: GPL-3.0-or-later
// A parameter rule that fails puts the keyboard focus on the edit it names, in the active
// main window, whether Start or Graph read the panel.

#include "windows_fixture.h"

#include <QApplication>

#include <map>
#include <ostream>

namespace {

// One way to break a parameter rule: the texts replace only the named edits, and the two flags
// choose the settings commands first.
struct FailingRule {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::map<QString, QString> texts; // edit object name -> text
    bool logistic, alternate;
    const char* focus; // the edit that must hold the focus
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
void PrintTo(const FailingRule& r, std::ostream* os) {
    *os << r.name;
}

class RuleFocus : public WindowsTest,
                  public ::testing::WithParamInterface<std::tuple<FailingRule, const char*>> {};

TEST_P(RuleFocus, LandsOnTheRulesEdit) {
    const auto& [rule, button] = GetParam();
    // Qt reports a focus widget only for an active window; without one the checks below would mean
    // nothing.
    ASSERT_TRUE(showActive());
    if (rule.logistic)
        choose(main->mSettingsLogistic);
    if (rule.alternate)
        choose(main->mSettingsAltFormulae);
    for (const auto& [name, text] : rule.texts) {
        auto* edit = main->findChild<QLineEdit*>(name);
        ASSERT_NE(edit, nullptr) << name.toStdString();
        edit->setText(text);
    }
    // Starting elsewhere proves that the click moved the focus, since click() does not itself
    // focus the button.
    main->edPreyName->setFocus(); // no rule names it
    ASSERT_EQ(QApplication::focusWidget(), main->edPreyName);

    main->findChild<QPushButton*>(button)->click();

    // Null when nothing has the focus; the placeholder name then fails the comparison readably.
    const QWidget* focused = QApplication::focusWidget();
    EXPECT_EQ(focused ? focused->objectName().toStdString() : "(none)", rule.focus);
    EXPECT_EQ(runState(), "Ready");
}

// NegativePrey breaks two rules and expects the prey edit, which fixes their order. NoEfficiency
// changes no text: the alternate formulae alone make the existing growth rate unacceptable.
const FailingRule kRules[] = {
    {"NegativePrey", {{"edPrey", "-1"}, {"edPredator", "-1"}}, false, false, "edPrey"},
    {"NegativePredator", {{"edPredator", "-0.5"}}, false, false, "edPredator"},
    {"NoAnimals", {{"edPrey", "0"}, {"edPredator", ""}}, false, false, "edPrey"},
    {"NoCapacity", {{"edPreyCarryingCapacity", ""}}, true, false, "edPreyCarryingCapacity"},
    {"NoPreyGrowth", {{"edPreyGrowthRate", "0"}}, false, false, "edPreyGrowthRate"},
    {"NoPredatorDeath", {{"edPredatorDeathRate", "-2"}}, false, false, "edPredatorDeathRate"},
    {"NoPredation", {{"edPredationRate", ""}}, false, false, "edPredationRate"},
    {"NoPredatorGrowth", {{"edPredatorGrowthRate", "0"}}, false, false, "edPredatorGrowthRate"},
    {"NoEfficiency", {}, false, true, "edPredatorGrowthRate"},
    {"PeriodTooShort", {{"edEndTime", "4"}}, false, false, "edEndTime"},
    {"PeriodTooLong", {{"edEndTime", "2001"}}, false, false, "edEndTime"},
};

// Crosses 11 rules with 2 buttons into 22 tests, named like NegativePrey_btStart.
INSTANTIATE_TEST_SUITE_P(Rules, RuleFocus,
                         ::testing::Combine(::testing::ValuesIn(kRules),
                                            ::testing::Values("btStart", "btGraph")),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) + "_" +
                                    std::get<1>(row.param);
                         });

} // namespace
