// SPDX-License-Identifier: GPL-3.0-or-later
// The whole plot picture of a table of runs, pixel for pixel against pictures kept as test
// data. Any change to the canvas's rasterising or to the plot routines that moves one pixel
// shows here.
//
// To write the pictures anew (only when a change of the picture is meant), run
//   FAUVELIN_WRITE_REFERENCES=1 build/bin/graph_tests --gtest_filter='Picture*'
// and look at every changed file before committing it.

#include "canvas.h"
#include "errors.h"
#include "integrator.h"
#include "plot.h"
#include "plot_scene.h"
#include "text_panel.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// A run kept before the row's run, given as the row's run is.
struct Kept {
    std::map<PanelEdit, QString> texts; // over the sample set
    bool logistic = false;
};

struct Row {
    const char* name;
    std::map<PanelEdit, QString> texts = {}; // over the sample set
    bool logistic = false;
    bool alternate = false;
    double scale = 1;
    PlotView view = PlotView::Time;
    std::vector<Kept> kept = {}; // oldest first
    bool saturating = false;
    bool harvest = false;
    bool sweep = false; // K from 100 to 250 in 16 values, the first half of the run left out
};

// Kept runs that differ from the sample set in one setting each, drawn in the three styles.
const std::vector<Kept> kThreeKept = {
    {{{PanelEdit::PreyGrowthRate, "0.7"}}},
    {{{PanelEdit::PreyCarryingCapacity, "200"}}, true},
    {{{PanelEdit::Prey, "60"}}},
};

const Row kRows[] = {
    {"sample_20y", {}},
    {"sample_2000y", {{PanelEdit::EndTime, "2000"}}},
    {"sample_5y", {{PanelEdit::EndTime, "5"}}},
    {"logistic", {{PanelEdit::PreyCarryingCapacity, "200"}, {PanelEdit::EndTime, "50"}}, true},
    {"alternate",
     {{PanelEdit::PredatorGrowthRate, "1.0769"}, {PanelEdit::EndTime, "100"}},
     false,
     true},
    {"prey_only", {{PanelEdit::Predator, "0"}}},
    {"predator_only", {{PanelEdit::Prey, "0"}, {PanelEdit::EndTime, "30"}}},
    {"steep_cycles", {{PanelEdit::PreyGrowthRate, "1.2"}, {PanelEdit::EndTime, "200"}}},
    // The prey grows to within a factor 1.5 of the largest double.
    {"huge",
     {{PanelEdit::Prey, "1e307"},
      {PanelEdit::Predator, "0"},
      {PanelEdit::PreyGrowthRate, "0.5"},
      {PanelEdit::EndTime, "5"}}},
    // A scale maximum below 0.5: no value ticks.
    {"tiny",
     {{PanelEdit::Prey, "0.001"}, {PanelEdit::Predator, "0.0004"}, {PanelEdit::EndTime, "5"}}},
    // The run overflows in its third year; the plot draws what was computed.
    {"overflow_partial",
     {{PanelEdit::Prey, "1e307"},
      {PanelEdit::Predator, "0"},
      {PanelEdit::PreyGrowthRate, "1"},
      {PanelEdit::EndTime, "5"}}},
    // The graph window's own scale on a 96 ppi screen, and a sharp picture for 200 %.
    {"sample_20y_at_0.8", {}, false, false, 0.8},
    {"sample_2000y_at_0.8", {{PanelEdit::EndTime, "2000"}}, false, false, 0.8},
    {"steep_cycles_at_1.6",
     {{PanelEdit::PreyGrowthRate, "1.2"}, {PanelEdit::EndTime, "200"}},
     false,
     false,
     1.6},
    // The phase plane: the orbit with its start and direction, both zero-growth lines and the
    // equilibrium; logistic growth tilts the predators' line, the alternate formulae move it.
    {.name = "phase_sample", .view = PlotView::PhasePlane},
    {.name = "phase_logistic",
     .texts = {{PanelEdit::PreyCarryingCapacity, "200"}, {PanelEdit::EndTime, "50"}},
     .logistic = true,
     .view = PlotView::PhasePlane},
    {.name = "phase_alternate",
     .texts = {{PanelEdit::PredatorGrowthRate, "1.0769"}, {PanelEdit::EndTime, "100"}},
     .alternate = true,
     .view = PlotView::PhasePlane},
    // Three kept runs under the sample run, paler and dashed, with their legend.
    {.name = "kept_time", .kept = kThreeKept},
    {.name = "kept_phase", .view = PlotView::PhasePlane, .kept = kThreeKept},
    // Saturating predation with logistic prey above the threshold of the paradox of
    // enrichment: the prey's curved zero-growth line with its hump, the unstable equilibrium
    // and the limit cycle; and harvesting, which moves the equilibrium of the sample.
    {.name = "phase_rosenzweig_macarthur",
     .texts = {{PanelEdit::PreyGrowthRate, "1"},
               {PanelEdit::PredatorDeathRate, "0.5"},
               {PanelEdit::PredationRate, "0.02"},
               {PanelEdit::PredatorGrowthRate, "0.02"},
               {PanelEdit::PreyCarryingCapacity, "200"},
               {PanelEdit::HandlingTime, "0.5"},
               {PanelEdit::EndTime, "100"}},
     .logistic = true,
     .view = PlotView::PhasePlane,
     .saturating = true},
    {.name = "phase_harvest",
     .texts = {{PanelEdit::PreyHarvestRate, "0.2"},
               {PanelEdit::PredatorHarvestRate, "0.2"},
               {PanelEdit::EndTime, "50"}},
     .view = PlotView::PhasePlane,
     .harvest = true},
    // The sweep view of the paradox of enrichment: one prey and one predator value per K up to
    // the threshold near K = 166.7, two beyond, the equilibrium dashed where it is unstable,
    // the run's K = 200 marked, and the period of the cycle at K = 250.
    {.name = "sweep_rosenzweig_macarthur",
     .texts = {{PanelEdit::PreyGrowthRate, "1"},
               {PanelEdit::PredatorDeathRate, "0.5"},
               {PanelEdit::PredationRate, "0.02"},
               {PanelEdit::PredatorGrowthRate, "0.02"},
               {PanelEdit::PreyCarryingCapacity, "200"},
               {PanelEdit::HandlingTime, "0.5"},
               {PanelEdit::EndTime, "200"}},
     .logistic = true,
     .view = PlotView::Sweep,
     .saturating = true,
     .sweep = true},
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// The run of a panel over the sample set, as the Graph command makes it.
PlotRun runOf(const char* name, const std::map<PanelEdit, QString>& texts, bool logistic,
              bool alternate, bool saturating = false, bool harvest = false) {
    TextPanel panel;
    panel.fillSample();
    for (const auto& [edit, text] : texts)
        panel.texts[edit] = text;
    panel.logistic = logistic;
    panel.alternate = alternate;
    panel.saturating = saturating;
    panel.harvest = harvest;
    PlotRun run;
    QString error;
    ReadParameters(panel, run.parameters, error);
    EXPECT_EQ(error, "");
    run.Steps = stepsForYears(run.parameters.Years);
    try {
        RunModel(run.parameters, run.Steps, run.Times, run.Preys, run.Predators);
    } catch (const FloatingPointError&) {
        EXPECT_STREQ(name, "overflow_partial");
    }
    return run;
}

// The picture of a row, as the graph window would draw it from the same panels.
QImage picture(const Row& row) {
    PlotScene scene;
    scene.view = row.view;
    for (const Kept& kept : row.kept)
        scene.kept.keep(
            std::make_shared<const PlotRun>(runOf(row.name, kept.texts, kept.logistic, false)));
    scene.run = std::make_shared<const PlotRun>(
        runOf(row.name, row.texts, row.logistic, row.alternate, row.saturating, row.harvest));
    if (row.sweep) {
        const PlotRun& run = *scene.run;
        const core::SweepRequest request{.base = modelParameters(run.parameters),
                                         .parameter = core::SweptParameter::CarryingCapacity,
                                         .from = 100,
                                         .to = 250,
                                         .values = 16,
                                         .Steps = run.Steps,
                                         .transient = run.parameters.Years / 2.0};
        scene.sweep = SweepPlot{run.parameters, request.parameter, core::runSweep(request, 4)};
    }
    const PlotGeometry g = plotGeometryFor(1140, 600);
    Canvas canvas(g.GraphWidth, g.GraphHeight);
    drawPlotScene(canvas, g, scene);
    return canvas.render(row.scale).convertToFormat(QImage::Format_RGB32);
}

QString referencePath(const Row& row) {
    return QDir(QStringLiteral(FAUVELIN_REFERENCE_DIR)).filePath(QString(row.name) + ".png");
}

class Picture : public ::testing::TestWithParam<Row> {};

TEST_P(Picture, IsTheReferencePixelForPixel) {
    const Row& row = GetParam();
    const QImage actual = picture(row);
    if (qEnvironmentVariableIsSet("FAUVELIN_WRITE_REFERENCES")) {
        ASSERT_TRUE(actual.save(referencePath(row), "PNG", 0));
        return;
    }
    QImage expected(referencePath(row));
    ASSERT_FALSE(expected.isNull()) << qPrintable(referencePath(row));
    expected = expected.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(actual.size(), expected.size());
    int differing = 0;
    QPoint first;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y) && differing++ == 0)
                first = QPoint(x, y);
    if (differing > 0) {
        const QString kept = QDir::temp().filePath(QString("fauvelin-%1.png").arg(row.name));
        actual.save(kept, "PNG");
        ADD_FAILURE() << differing << " pixels differ, the first at (" << first.x() << ", "
                      << first.y() << "); the picture drawn is " << qPrintable(kept);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, Picture, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& row) {
                             std::string name = row.param.name;
                             for (char& c : name)
                                 if (c == '.')
                                     c = '_';
                             return name;
                         });

} // namespace
