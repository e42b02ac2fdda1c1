// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the plot, where it starts and what it says, read from the canvas's list of
// operations. The expected texts are worked out from the plot's layout rules with exact
// integer arithmetic, in the designed geometry (70, 1100, 60, 560); the font takes part only
// where a label's width decides whether the designed labels fit.

#include "canvas.h"
#include "integrator.h"
#include "locale_scope.h"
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

std::vector<Text> timeLabelsAt(qint32 years, qint64 S) {
    std::vector<Text> labels;
    for (qint64 v = S; v <= years - S; v += S) {
        const qint64 x = kXLeft + roundRatio((kXRight - kXLeft) * v, years);
        const QString label = QString::number(v);
        const qint64 left = label.size() == 1 ? x - 3 : x - 6;
        labels.push_back({int(left), int(kYBottom + 7), label, clBlack});
    }
    return labels;
}

// Each label's cell ends at least a pixel before the next label and before "[Years]" at 1085.
bool keepClear(const Canvas& canvas, const std::vector<Text>& labels) {
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const int next = k + 1 < labels.size() ? labels[k + 1].x : 1085;
        if (labels[k].x + canvas.textWidth(labels[k].text) >= next)
            return false;
    }
    return true;
}

// The designed step where its labels keep clear, else the first wider step whose labels do.
std::vector<Text> timeLabels(const Canvas& canvas, qint32 years) {
    const qint64 wider[] = {50, 100, 200, 250, 500, 1000, 2000, 2500};
    std::vector<Text> labels = timeLabelsAt(years, timeStep(years));
    for (qint64 S : wider)
        if (!keepClear(canvas, labels) && S > timeStep(years))
            labels = timeLabelsAt(years, S);
    return labels;
}

// The labels of value ticks written in another format than the designed one: the texts, and
// for a scale maximum below 9.5 the finer step between the ticks.
struct OtherLabels {
    std::vector<QString> texts;
    double fineStep = 0;
};

// 5k · 10^j for k = 1 to n, written compactly: the digits of 5k with a decimal point after the
// first and no trailing zeros, times 10 to the power in superscript digits.
OtherLabels compactFives(int j, int n, QChar point = u'.') {
    const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    OtherLabels labels;
    for (int k = 1; k <= n; ++k) {
        const QString digits = QString::number(5 * k);
        QString mantissa = digits.left(1) + point + digits.mid(1);
        while (mantissa.endsWith(u'0'))
            mantissa.chop(1);
        if (mantissa.endsWith(point))
            mantissa.chop(1);
        QString power;
        for (const QChar c : QString::number(j + digits.size() - 1))
            power += superscripts[c.digitValue()];
        labels.texts.push_back(mantissa + QStringLiteral("·10") + power);
    }
    return labels;
}

// The value labels for the scale maximum M: the designed ones, or `other`'s texts each ending
// 6 pixels before the axis.
std::vector<Text> valueLabels(const Canvas& canvas, double M,
                              const std::optional<OtherLabels>& other) {
    std::vector<Text> labels;
    if (other && other->fineStep > 0) {
        // Placed by M itself.
        for (int k = 1; k * other->fineStep <= M + other->fineStep; ++k) {
            const auto y = static_cast<qint64>(
                kYBottom - std::nearbyint(k * other->fineStep * (kYBottom - kYTop) / M));
            if (y > 40)
                labels.push_back({0, int(y - 8), {}, clBlack});
        }
    } else {
        // 10, 50, 100, 500, ...: the first whose twentyfold reaches M.
        qint64 T = 10;
        for (bool timesFive = true; double(20 * T) < M; timesFive = !timesFive)
            T *= timesFive ? 5 : 2;
        const auto roundM = static_cast<qint64>(std::nearbyint(M));
        const auto last = static_cast<qint64>(std::nearbyint(double(T) + M));
        for (qint64 v = T; v <= last; v += T) {
            const qint64 y = kYBottom - roundRatio(v * (kYBottom - kYTop), roundM);
            if (y > 40)
                labels.push_back({20, int(y - 8), padded(v), clBlack});
        }
    }
    if (other) {
        EXPECT_EQ(labels.size(), other->texts.size()) << "value labels to rename";
        for (std::size_t k = 0; k < std::min(labels.size(), other->texts.size()); ++k) {
            labels[k].text = other->texts[k];
            labels[k].x = int(kXLeft - 6 - canvas.textWidth(labels[k].text));
        }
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
    bool sample;                            // the sample set, else peaksRun
    double preyPeak, predatorPeak;          // of peaksRun
    std::optional<OtherLabels> otherLabels; // value labels not in the designed format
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
    groups.push_back({"time label", timeLabels(canvas, r.years)});
    groups.push_back({"value label", valueLabels(canvas, M, r.otherLabels)});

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

    // No text below the top legend line reaches the value axis from its left.
    for (const Text& t : actual) {
        if (t.y >= 18 && t.x < kXLeft) {
            EXPECT_LT(t.x + canvas.textWidth(t.text), kXLeft) << testing::PrintToString(t);
        }
    }
}

// Labels of ten digits would cover the axis: every label of the axis is written compactly.
const OtherLabels kThreeBillion{{"5·10⁸", "1·10⁹", "1.5·10⁹", "2·10⁹", "2.5·10⁹", "3·10⁹"}};
const OtherLabels kQuadrillion = compactFives(13, 20);
// Below 9.5 the designed ticks would all lie above the cut-off: a finer step, in decimals.
const OtherLabels kFive{{"0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0"},
                        0.5};
const OtherLabels kNine{{"0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0",
                         "5.5", "6.0", "6.5", "7.0", "7.5", "8.0", "8.5", "9.0"},
                        0.5};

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
        PlotRun{"MaximumBelowTheFirstTick", 5, "hare", "lynx", false, 5, 2, kFive},
        PlotRun{"MaximumTwelve", 7, "hare", "lynx", false, 12, 3, {}},
        PlotRun{"MaximumNine", 6, "hare", "lynx", false, 9, 0.4, kNine},
        PlotRun{"MaximumAMillion", 30, "hare", "lynx", false, 1e6, 3e5, compactFives(4, 20)},
        PlotRun{"MaximumABillion", 30, "hare", "lynx", false, 1e9, 3e8, compactFives(7, 20)}),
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

// Values in another locale: its decimal separator in both the decimal and the compact labels.
TEST(PlotTexts, ValueLabelsUseTheUsersDecimalSeparator) {
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    for (const auto& [M, labels] : {std::pair{5.0, kFive}, std::pair{1e9, compactFives(7, 20)}}) {
        SCOPED_TRACE(testing::Message() << "M = " << M);
        const Series s = peaksRun(20, M, 0);
        Canvas canvas(1140, 600);
        graphDraw(canvas, plotGeometryFor(1140, 600), "hare", "", 20 * 1, 20, s.times, s.preys,
                  s.predators);
        std::vector<QString> values;
        for (const Text& t : textsOf(canvas))
            if (t.x < kXLeft && t.y > 30)
                values.push_back(t.text);
        std::vector<QString> expected = labels.texts;
        for (QString& text : expected)
            text.replace(u'.', u',');
        EXPECT_EQ(values, expected);
    }
}

// For every period the program takes, the time labels follow the designed table where its
// labels keep clear of each other and of "[Years]", and a wider step beyond; none collide.
TEST(PlotTexts, TimeLabelsOfEveryPeriodKeepClearOfEachOther) {
    std::vector<qint32> wrong, colliding;
    qint32 firstWider = 0;
    for (qint32 years = 5; years <= 2000; ++years) {
        const Series s = peaksRun(years, 50, 0);
        Canvas canvas(1140, 600);
        graphDraw(canvas, plotGeometryFor(1140, 600), "hare", "", years, years, s.times, s.preys,
                  s.predators);
        std::vector<Text> labels;
        for (const Text& t : textsOf(canvas))
            if (t.y == kYBottom + 7 && t.text != u"[Years]")
                labels.push_back(t);
        if (labels != timeLabels(canvas, years))
            wrong.push_back(years);
        if (!keepClear(canvas, labels))
            colliding.push_back(years);
        if (!firstWider && labels != timeLabelsAt(years, timeStep(years)))
            firstWider = years;
    }
    EXPECT_EQ(wrong, std::vector<qint32>{}) << "periods whose labels are not the expected ones";
    EXPECT_EQ(colliding, std::vector<qint32>{}) << "periods whose labels collide";
    // The designed labels stand up to the first period where they collide with "[Years]".
    EXPECT_GE(firstWider, 600);
    EXPECT_LE(firstWider, 700);
}

TEST(PlotTexts, TwoThousandYearsAreTickedEveryHundredYears) {
    const Series s = sampleRun(2000);
    Canvas canvas(1140, 600);
    graphDraw(canvas, plotGeometryFor(1140, 600), "hare", "lynx", 480000, 2000, s.times, s.preys,
              s.predators);
    std::vector<QString> labels;
    for (const Text& t : textsOf(canvas))
        if (t.y == kYBottom + 7 && t.text != u"[Years]")
            labels.push_back(t.text);
    ASSERT_EQ(labels.size(), 19u);
    EXPECT_EQ(labels.front(), "100");
    EXPECT_EQ(labels.back(), "1900");
}

// A name too long for its place is cut short with "…": the predator's before the value axis,
// the prey's before the right edge of the bitmap.
TEST(PlotTexts, LongNamesAreCutShortBeforeTheAxisAndTheEdge) {
    const QString prey = QString("Snowshoe hare ").repeated(12);
    const QString predator = "Canadian lynx";
    Canvas canvas(1140, 600);
    GraphDrawAxes(canvas, 70, 1100, 60, 560, prey, predator);
    const std::vector<Text> texts = textsOf(canvas);
    ASSERT_EQ(texts.size(), 3u);
    const Text& preyLine = texts[1];
    const Text& predatorLine = texts[2];
    EXPECT_TRUE(preyLine.text.endsWith(u'…')) << preyLine.text.toStdString();
    EXPECT_TRUE(prey.startsWith(preyLine.text.chopped(1)));
    EXPECT_LE(6 + canvas.textWidth(preyLine.text), 1134);
    EXPECT_GT(6 + canvas.textWidth(preyLine.text), 1000) << "cut no shorter than needed";
    EXPECT_TRUE(predatorLine.text.endsWith(u'…')) << predatorLine.text.toStdString();
    EXPECT_TRUE(predator.startsWith(predatorLine.text.chopped(1)));
    EXPECT_LT(6 + canvas.textWidth(predatorLine.text), kXLeft);
}

} // namespace
