// SPDX-License-Identifier: GPL-3.0-or-later
#include "axis_ticks.h"

#include "core/axis_scale.h"

#include "numbers.h"
#include "plot.h"
#include "plot_pixel.h"

#include <QLocale>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Vertical labels stop at this y, as the designed ticks do.
constexpr int kTopCutOff = 40;
// Labels other than the designed ones end this far left of their axis, clear of the tick.
constexpr int kLabelEnd = 6;
// And start no further left than this, inside the frame.
constexpr int kLeftmost = 2;
// Labels of a horizontal value axis end this far before its title.
constexpr int kTitleGap = 6;

struct Cell {
    int left;
    int width;
    int right() const { return left + width; }
};

// Whether cells in increasing order keep kLabelGap clear of each other and end that far
// before `limit`.
bool keepClear(const std::vector<Cell>& cells, int limit) {
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const int next = k + 1 < cells.size() ? cells[k + 1].left : limit;
        if (cells[k].right() + kLabelGap > next)
            return false;
    }
    return true;
}

struct TimeTick {
    qint64 value;
    int x;
    int left; // of its label
    QString label;
};

// The designed placement of the ticks at step S: S ≤ v ≤ years − S.
std::vector<TimeTick> timeTicks(qint32 years, qint64 S, qint32 xLeft, qint32 xRight) {
    std::vector<TimeTick> ticks;
    const qint64 span = qint64(xRight) - xLeft;
    for (qint64 v = S; v <= qint64(years) - S; v += S) {
        const int x = xLeft + plotPixel(static_cast<double>(span * v) / years);
        const QString label = QString::number(v);
        ticks.push_back({v, x, label.size() == 1 ? x - 3 : x - 6, label});
    }
    return ticks;
}

// The step between value ticks for a scale maximum, and the decimals its labels need.
struct Scale {
    double step = 0;
    int decimals = 0;
};

Scale scaleOf(double M) {
    const core::TickScale scale = core::tickScale(M);
    return {scale.step, scale.decimals};
}

QString superscript(int exponent) {
    static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text = exponent < 0 ? QStringLiteral("⁻") : QString();
    const QString plain = QString::number(std::abs(exponent));
    for (const QChar c : plain)
        text += QChar(digits[c.unicode() - u'0']);
    return text;
}

QString labelText(double value, LabelFormat format, int decimals) {
    switch (format) {
    case LabelFormat::Designed:
        return FormatTickLabel(value);
    case LabelFormat::Plain:
        return roundedText(value);
    case LabelFormat::Decimal:
        return fixedFormat(value, decimals);
    case LabelFormat::Compact:
        break;
    }
    return compactNumber(value);
}

// The formats an axis tries in turn: whole numbers while the step is one at least.
std::vector<LabelFormat> formatsFor(const Scale& scale, LabelFormat whole) {
    if (scale.decimals == 0)
        return {whole, LabelFormat::Compact};
    // Beyond 15 decimals the digits could not fit anyway.
    if (scale.decimals > 15)
        return {LabelFormat::Compact};
    return {LabelFormat::Decimal, LabelFormat::Compact};
}

struct ValueTick {
    double value;
    int position;
};

// The ticks origin + k·T, k = 1, 2, ..., at their distance from the origin on a scale of the
// range M of `length` pixels, as long as k·T stays below M + T, the distance within `reach`
// pixels and k within 100.
std::vector<ValueTick> exactTicks(double M, double T, double length, int reach, double origin) {
    std::vector<ValueTick> ticks;
    for (int k = 1; k <= 100; ++k) {
        const double v = k * T;
        if (v > M + T)
            break;
        double offset = (v * length) / M;
        if (std::isinf(offset))
            offset = (v / M) * length;
        if (plotPixel(offset) > reach)
            break;
        ticks.push_back({origin + v, plotPixel(offset)});
    }
    return ticks;
}

} // namespace

qint64 widerTimeTickStep(qint64 step) {
    return core::widerTimeTickStep(step);
}

qint64 fittingTimeTickStep(const Canvas& canvas, qint32 years, qint32 xLeft, qint32 xRight) {
    qint64 S = timeTickStep(years);
    if (years <= 0)
        return S;
    for (;;) {
        std::vector<Cell> cells;
        for (const TimeTick& tick : timeTicks(years, S, xLeft, xRight))
            cells.push_back({tick.left, canvas.textWidth(tick.label)});
        // With S beyond half the period there is no label left to collide.
        if (cells.empty() || keepClear(cells, xRight - 15))
            return S;
        S = widerTimeTickStep(S);
    }
}

void drawTimeTicks(Canvas& canvas, qint32 years, qint32 xLeft, qint32 xRight, qint32 yBottom) {
    if (years <= 0)
        return;
    const qint64 S = fittingTimeTickStep(canvas, years, xLeft, xRight);
    for (const TimeTick& tick : timeTicks(years, S, xLeft, xRight)) {
        canvas.Line(tick.x, yBottom - 5, tick.x, yBottom + 5);
        canvas.setFontColor(clBlack);
        canvas.TextOut(tick.left, yBottom + 7, tick.label);
    }
}

double scaleTickStep(double M) {
    return scaleOf(M).step;
}

QString compactNumber(double value, int digits) {
    if (value == 0 || !std::isfinite(value))
        return generalFormat(value);
    int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
    double mantissa = value / std::pow(10.0, exponent);
    if (!std::isfinite(mantissa) || mantissa == 0)
        return generalFormat(value);
    // The logarithm and the power are rounded: a mantissa just below 1 belongs to the power
    // below, and a mantissa that rounds to 10 (also after that step) is 1 times the next one.
    if (std::abs(mantissa) < 1) {
        --exponent;
        mantissa *= 10;
    }
    if (std::abs(mantissa) >= 10 - 5 * std::pow(10.0, -digits)) {
        ++exponent;
        mantissa /= 10;
    }
    return QLocale().toString(mantissa, 'g', digits) + QStringLiteral("·10") +
           superscript(exponent);
}

void drawValueTicks(Canvas& canvas, double M, qint32 xLeft, qint32 yTop, qint32 yBottom,
                    bool designed, double origin) {
    const Scale scale = scaleOf(M - origin);
    const double T = scale.step;
    if (T == 0)
        return;
    std::vector<ValueTick> ticks;
    const double height = yBottom - yTop;
    if (designed && M >= 9.5 && origin == 0) {
        // In doubles, which hold every product of the tick walk exactly as long as the values
        // fit 32-bit integers, and stay finite beyond.
        const double roundM = roundHalfEven(M);
        double last = roundHalfEven(T + M);
        if (std::isinf(last))
            last = std::numeric_limits<double>::max();
        for (int k = 1; k * T <= last && k <= 100; ++k) {
            const double v = k * T;
            double offset = (v * height) / roundM;
            if (std::isinf(offset))
                offset = (v / roundM) * height;
            if (yBottom - plotPixel(offset) > kTopCutOff)
                ticks.push_back({v, yBottom - plotPixel(offset)});
        }
    } else {
        for (const ValueTick& tick :
             exactTicks(M - origin, T, height, yBottom - kTopCutOff - 1, origin))
            ticks.push_back({tick.value, yBottom - tick.position});
    }

    const int decimals = scale.decimals;
    const std::vector<LabelFormat> formats = formatsFor(scale, LabelFormat::Designed);
    LabelFormat format = formats.back();
    for (LabelFormat candidate : formats) {
        bool fits = true;
        for (const ValueTick& tick : ticks) {
            const int width = canvas.textWidth(labelText(tick.value, candidate, decimals));
            fits &= candidate == LabelFormat::Designed ? 20 + width <= xLeft
                                                       : xLeft - kLabelEnd - width >= kLeftmost;
        }
        if (fits) {
            format = candidate;
            break;
        }
    }

    canvas.setFontColor(clBlack);
    for (const ValueTick& tick : ticks) {
        const QString label = labelText(tick.value, format, decimals);
        canvas.Line(xLeft - 5, tick.position, xLeft + 5, tick.position);
        const int left = format == LabelFormat::Designed
                             ? 20
                             : std::max(kLeftmost, xLeft - kLabelEnd - canvas.textWidth(label));
        canvas.TextOut(left, tick.position - 8, label);
    }
}

void drawHorizontalValueTicks(Canvas& canvas, double M, qint32 xLeft, qint32 xRight, qint32 yBottom,
                              int titleLeft, double origin) {
    const Scale scale = scaleOf(M - origin);
    if (scale.step == 0)
        return;
    std::vector<ValueTick> ticks;
    for (const ValueTick& tick :
         exactTicks(M - origin, scale.step, xRight - xLeft, xRight - xLeft, origin))
        ticks.push_back({tick.value, xLeft + tick.position});

    const int decimals = scale.decimals;
    const std::vector<LabelFormat> formats = formatsFor(scale, LabelFormat::Plain);
    // The labels of a format that keep clear of the title; they must keep clear of each other.
    const auto cellsIn = [&](LabelFormat format) {
        std::vector<std::pair<Cell, QString>> cells;
        for (const ValueTick& tick : ticks) {
            const QString label = labelText(tick.value, format, decimals);
            const int w = canvas.textWidth(label);
            const Cell cell{tick.position - w / 2, w};
            if (cell.right() + kTitleGap <= titleLeft)
                cells.push_back({cell, label});
        }
        return cells;
    };
    std::vector<std::pair<Cell, QString>> labels;
    for (LabelFormat format : formats) {
        labels = cellsIn(format);
        std::vector<Cell> cells;
        // Whole numbers no wider than the designed value labels' room, as on the value axis.
        bool narrow = true;
        for (const auto& [cell, text] : labels) {
            cells.push_back(cell);
            narrow &= format != LabelFormat::Plain || 20 + cell.width <= xLeft;
        }
        if (narrow && keepClear(cells, titleLeft))
            break;
    }

    canvas.setFontColor(clBlack);
    for (const ValueTick& tick : ticks)
        canvas.Line(tick.position, yBottom - 5, tick.position, yBottom + 5);
    for (const auto& [cell, text] : labels)
        canvas.TextOut(cell.left, yBottom + 7, text);
}
