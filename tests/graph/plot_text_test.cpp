// Every text of the plot, where it starts and what it says, read from the canvas's list of
// operations: no font takes part. The expected texts are worked out from the plot's layout
// rules with exact integer arithmetic, in the designed geometry (70, 1100, 60, 560).

#include "canvas.h"
#include "integrator.h"
#include "plot.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

struct Text {
    int x, y;
    QString text;
    TColor color;
    bool operator==(const Text&) const = default;
};

void PrintTo(const Text& t, std::ostream* os) {
    *os << "(" << t.x << ", " << t.y << ") \"" << t.text.toStdString() << "\" in 0x" << std::hex
        << t.color << std::dec;
}

constexpr qint64 kXLeft = 70, kXRight = 1100, kYTop = 60, kYBottom = 560;

// Round(num / den) for num >= 0, den > 0, halves to the even neighbour.
qint64 roundRatio(qint64 num, qint64 den) {
    const qint64 q = num / den;
    const qint64 twice = 2 * (num % den);
    return twice > den || (twice == den && q % 2 == 1) ? q + 1 : q;
}

// Two blanks in front for each character short of six.
QString padded(qint64 v) {
    const QString digits = QString::number(v);
    return QString(2 * std::max<qsizetype>(0, 6 - digits.size()), u' ') + digits;
}

qint64 timeStep(qint32 years) {
    if (years < 25)
        return 1;
    if (years < 75)
        return 2;
    if (years < 125)
        return 5;
    if (years < 250)
        return 10;
    return 20;
}

std::vector<Text> timeLabels(qint32 years) {
    std::vector<Text> labels;
    const qint64 S = timeStep(years);
    for (qint64 v = S; v <= years - S; v += S) {
        const qint64 x = kXLeft + roundRatio((kXRight - kXLeft) * v, years);
        const QString label = QString::number(v);
        const qint64 left = label.size() == 1 ? x - 3 : x - 6;
        labels.push_back({int(left), int(kYBottom + 7), label, clBlack});
    }
    return labels;
}

// The value labels for the scale maximum M; `texts` replaces the digits beyond 32 bits.
std::vector<Text> valueLabels(double M, const std::optional<std::vector<QString>>& texts) {
    // 10, 50, 100, 500, ...: the first whose twentyfold reaches M.
    qint64 T = 10;
    for (bool timesFive = true; double(20 * T) < M; timesFive = !timesFive)
        T *= timesFive ? 5 : 2;
    const auto roundM = static_cast<qint64>(std::nearbyint(M));
    const auto last = static_cast<qint64>(std::nearbyint(double(T) + M));
    std::vector<Text> labels;
    for (qint64 v = T; v <= last; v += T) {
        const qint64 y = kYBottom - roundRatio(v * (kYBottom - kYTop), roundM);
        if (y > 40)
            labels.push_back({20, int(y - 8), padded(v), clBlack});
    }
    if (texts) {
        EXPECT_EQ(labels.size(), texts->size()) << "value labels to rename";
        for (std::size_t k = 0; k < std::min(labels.size(), texts->size()); ++k)
            labels[k].text = (*texts)[k];
    }
    return labels;
}

std::vector<Text> textsOf(const Canvas& canvas) {
    std::vector<Text> texts;
    for (const Canvas::Op& op : canvas.operations())
        if (op.kind == Canvas::Kind::Text)
            texts.push_back({op.points.at(0).x(), op.points.at(0).y(), op.text, op.font});
    return texts;
}

struct Series {
    TSimulationValues times, preys, predators;
};

// The sample set over `years`.
Series sampleRun(qint32 years) {
    Series s;
    RunModel(false, 35, 5, 0, 0.55, 0.026, 0.84, 0.028, 0, years * 240, years, s.times, s.preys,
             s.predators);
    return s;
}

// A sample a year; each species at half its peak but for the peak itself, in different
// years; a peak of 0 is an absent species.
Series peaksRun(qint32 years, double preyPeak, double predatorPeak) {
    Series s;
    for (qint32 i = 0; i <= years; ++i) {
        s.times.push_back(i);
        s.preys.push_back(i == years / 3 ? preyPeak : preyPeak / 2);
        s.predators.push_back(i == years / 2 ? predatorPeak : predatorPeak / 2);
    }
    return s;
}

struct PlotRun {
    const char* name;
    qint32 years;
    QString preyName, predatorName;
    bool sample;                                   // the sample set, else peaksRun
    double preyPeak, predatorPeak;                 // of peaksRun
    std::optional<std::vector<QString>> bigLabels; // value labels beyond 32 bits, as written
};

void PrintTo(const PlotRun& r, std::ostream* os) {
    *os << r.name;
}

class PlotTexts : public ::testing::TestWithParam<PlotRun> {};

TEST_P(PlotTexts, StandWhereTheLayoutRulesPutThem) {
    const PlotRun& r = GetParam();
    const Series s = r.sample ? sampleRun(r.years) : peaksRun(r.years, r.preyPeak, r.predatorPeak);
    Canvas canvas(1140, 600);
    graphDraw(canvas, plotGeometryFor(1140, 600), r.preyName, r.predatorName,
              static_cast<qint32>(s.times.size()) - 1, r.years, s.times, s.preys, s.predators);

    double M = s.preys[0] != 0 ? SeriesMax(s.preys) : 0;
    if (s.predators[0] != 0)
        M = std::max(M, SeriesMax(s.predators));

    std::vector<std::pair<const char*, std::vector<Text>>> groups;
    groups.push_back({"time axis label", {{1085, 567, "[Years]", clBlack}}});
    std::vector<Text> legend;
    if (!r.preyName.isEmpty())
        legend.push_back({6, 3, r.preyName, clBlue});
    if (!r.predatorName.isEmpty())
        legend.push_back({6, 18, r.predatorName, clRed});
    groups.push_back({"legend", legend});
    groups.push_back({"time label", timeLabels(r.years)});
    groups.push_back({"value label", valueLabels(M, r.bigLabels)});

    // In drawing order; each group reports its first wrong text.
    const std::vector<Text> actual = textsOf(canvas);
    std::size_t next = 0;
    for (const auto& [what, expected] : groups) {
        for (std::size_t k = 0; k < expected.size(); ++k, ++next) {
            if (next >= actual.size()) {
                ADD_FAILURE() << what << " " << k
                              << " missing: " << testing::PrintToString(expected[k]);
                break;
            }
            if (actual[next] != expected[k]) {
                ADD_FAILURE() << what << " " << k << " is " << testing::PrintToString(actual[next])
                              << ", expected " << testing::PrintToString(expected[k]);
                next += expected.size() - k;
                break;
            }
        }
    }
    EXPECT_EQ(actual.size(), next) << "texts in all";
}

const std::vector<QString> kThreeBillion = {"500000000",  "1000000000", "1500000000",
                                            "2000000000", "2.5e+09",    "3e+09"};
const std::vector<QString> kQuadrillion = {"5e+13",   "1e+14",   "1.5e+14", "2e+14",   "2.5e+14",
                                           "3e+14",   "3.5e+14", "4e+14",   "4.5e+14", "5e+14",
                                           "5.5e+14", "6e+14",   "6.5e+14", "7e+14",   "7.5e+14",
                                           "8e+14",   "8.5e+14", "9e+14",   "9.5e+14", "1e+15"};

INSTANTIATE_TEST_SUITE_P(
    Runs, PlotTexts,
    ::testing::Values(
        PlotRun{"Sample20Years", 20, "hare", "lynx", true, 0, 0, {}},
        PlotRun{"Sample2000Years", 2000, "hare", "lynx", true, 0, 0, {}},
        PlotRun{"PreyOnlyWithoutPredatorName", 50, "hare", "", false, 1234.5, 0, {}},
        PlotRun{"PredatorOnlyWithoutPreyName", 75, "", "lynx", false, 0, 98, {}},
        PlotRun{"PreyOnlyUnderBothNames", 130, "hare", "lynx", false, 412, 0, {}},
        PlotRun{"PredatorsAbovePrey", 250, "hare", "lynx", false, 30, 200.5, {}},
        PlotRun{"MaximumBeyond32Bits", 100, "hare", "lynx", false, 3e9, 1e9, kThreeBillion},
        PlotRun{"MaximumAQuadrillion", 24, "hare", "lynx", false, 1e15, 0, kQuadrillion},
        PlotRun{"MaximumBelowTheFirstTick", 5, "hare", "lynx", false, 5, 2, {}},
        PlotRun{"MaximumTwelve", 7, "hare", "lynx", false, 12, 3, {}}),
    [](const auto& row) { return std::string(row.param.name); });

// The positions the plot's description names for the sample run, as literals.
TEST(PlotTexts, SampleRunHasTheDocumentedPositions) {
    const Series s = sampleRun(20);
    Canvas canvas(1140, 600);
    graphDraw(canvas, plotGeometryFor(1140, 600), "hare", "lynx", 4800, 20, s.times, s.preys,
              s.predators);
    const std::vector<Text> texts = textsOf(canvas);
    const auto has = [&](const Text& t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    for (const Text& t : std::initializer_list<Text>{{1085, 567, "[Years]", clBlack},
                                                     {6, 3, "hare", clBlue},
                                                     {6, 18, "lynx", clRed},
                                                     {119, 567, "1", clBlack},
                                                     {221, 567, "3", clBlack},
                                                     {579, 567, "10", clBlack},
                                                     {20, 478, "        10", clBlack},
                                                     {20, 405, "        20", clBlack},
                                                     {20, 331, "        30", clBlack},
                                                     {20, 258, "        40", clBlack},
                                                     {20, 184, "        50", clBlack},
                                                     {20, 111, "        60", clBlack},
                                                     {20, 37, "        70", clBlack}})
        EXPECT_TRUE(has(t)) << testing::PrintToString(t);
    EXPECT_EQ(texts.size(), 3u + 19u + 7u);
}

} // namespace
