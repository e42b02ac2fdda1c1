// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore_panel.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Enough decimals to show three significant digits at the low end of the range.
int decimalsFor(const ExploreRange& range) {
    if (range.whole)
        return 0;
    // A range from 0 has no magnitude at its low end, so a hundredth of the high end stands in: 0
    // to 120 uses 1.2 and gets two decimals.
    const double low = range.low > 0 ? range.low : range.high / 100;
    if (!(low > 0) || !std::isfinite(low))
        return 2;
    // A low end of 0.005 has floor(log10) = -3 and so five decimals. From 1000 up the result would
    // be negative and is clamped to 0.
    return std::clamp(2 - static_cast<int>(std::floor(std::log10(low))), 0, 9);
}

// How many steps ahead of a moving slider its runs are made.
constexpr int kGuessedSteps = 4;

} // namespace

// Builds the fixed widgets only. The grid stays empty until setRun supplies a parameter set, and
// buildRows then fills it.
ExplorePanel::ExplorePanel(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Explore"));
    setObjectName(QStringLiteral("ExplorePanel"));
    auto* layout = new QVBoxLayout(this);
    grid_ = new QGridLayout;
    grid_->setColumnStretch(1, 1);
    layout->addLayout(grid_);
    stProblem_ = new QLabel(this);
    stProblem_->setWordWrap(true);
    stProblem_->hide();
    layout->addWidget(stProblem_);

    cbDirectionField = new QCheckBox(tr("&Direction field"), this);
    cbDirectionField->setToolTip(tr("Faint arrows on a grid in the phase plane: where the "
                                    "populations head from each point, darker where faster."));
    layout->addWidget(cbDirectionField);
    auto* orbits = new QHBoxLayout;
    btUseAsStart = new QPushButton(tr("&Use as start"), this);
    btUseAsStart->setToolTip(tr("Puts the point last clicked in the phase plane into the "
                                "initial populations."));
    btUseAsStart->setEnabled(false);
    btClearClicked = new QPushButton(tr("C&lear clicked orbits"), this);
    btClearClicked->setEnabled(false);
    orbits->addWidget(btUseAsStart);
    orbits->addWidget(btClearClicked);
    orbits->addStretch();
    layout->addLayout(orbits);
    stPoint_ = new QLabel(this);
    stPoint_->setObjectName(QStringLiteral("stPoint"));
    layout->addWidget(stPoint_);

    auto* buttons = new QHBoxLayout;
    btApply = new QPushButton(tr("&Apply to the panel"), this);
    btApply->setToolTip(tr("Writes these numbers into the main window's edits."));
    btReset = new QPushButton(tr("&Reset"), this);
    btReset->setToolTip(tr("Goes back to the numbers of the main window's panel."));
    buttons->addWidget(btApply);
    buttons->addWidget(btReset);
    buttons->addStretch();
    layout->addLayout(buttons);
    // Push buttons in a QDialog are auto-default, so Enter in a spin box could otherwise press one
    // of them.
    for (QPushButton* button : {btApply, btReset, btUseAsStart, btClearClicked})
        button->setAutoDefault(false);
    connect(btApply, &QPushButton::clicked, this, [this] {
        if (!onApply)
            return;
        // current_ is a whole parameter set; the list tells the receiver which of its numbers have
        // rows here.
        std::vector<ExploreNumber> numbers;
        for (const Row& row : rows_)
            numbers.push_back(row.number);
        onApply(current_, numbers);
    });
    connect(btReset, &QPushButton::clicked, this, [this] {
        // The order matters: setRun clears the waiting flag, so a change scheduled before it would
        // be dropped and the reset numbers would not be announced.
        setRun(given_);
        scheduleChange();
    });
}

// Keeps one copy for Reset and one that the sliders alter. current_ must be set before buildRows,
// which reads its values from there.
void ExplorePanel::setRun(const ParameterSet& parameters) {
    given_ = parameters;
    current_ = parameters;
    // A timer still queued for the previous numbers does nothing if it finds this flag cleared.
    changeWaiting_ = false;
    buildRows();
    showProblem(QString());
}

bool ExplorePanel::refreshRows() {
    const auto numbers = exploreNumbers(current_);
    // The comparison covers length, order and identity. Switching on logistic growth adds K, for
    // example, so the rows no longer match and have to be rebuilt.
    if (!std::equal(numbers.begin(), numbers.end(), rows_.begin(), rows_.end(),
                    [](ExploreNumber n, const Row& row) { return row.number == n; }))
        return false;
    for (Row& row : rows_) {
        const double value = exploreValue(current_, row.number);
        // The range is proposed afresh, so any earlier widening is forgotten.
        row.range = proposedRange(row.number, value);
        row.spin->setDecimals(decimalsFor(row.range));
        placeSlider(row, value);
        const QSignalBlocker blocker(row.spin);
        row.spin->setValue(value);
    }
    return true;
}

void ExplorePanel::buildRows() {
    // A run of the same model keeps the rows' widgets.
    if (refreshRows())
        return;
    // Deleting a widget also takes it out of the grid and ends its signal connections, so no old
    // handler can look for a row that is gone.
    for (const Row& row : rows_) {
        delete row.caption;
        delete row.slider;
        delete row.spin;
    }
    rows_.clear();
    QWidget* previous = nullptr;
    int line = 0;
    for (const ExploreNumber number : exploreNumbers(current_)) {
        const double value = exploreValue(current_, number);
        Row row{number, new QLabel(exploreCaption(number), this), new QSlider(Qt::Horizontal, this),
                new QDoubleSpinBox(this), proposedRange(number, value)};
        row.caption->setBuddy(row.slider);
        row.slider->setRange(0, kSliderSteps);
        row.slider->setSingleStep(kSliderSteps / 100);
        row.slider->setPageStep(kSliderSteps / 10);
        row.slider->setMinimumWidth(160);
        row.slider->setAccessibleName(exploreCaption(number));
        row.spin->setAccessibleName(exploreCaption(number));
        row.spin->setDecimals(decimalsFor(row.range));
        // Wider than the slider's range, so that a typed value can go beyond it and reach the
        // widening code.
        row.spin->setRange(row.range.whole ? 5 : 0, row.range.whole ? 2000 : 1e9);
        row.spin->setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
        // The value is reported once the entry is finished, not at each key: typing 150 would
        // otherwise pass through 1 and 15, and each could widen the range and start a run.
        row.spin->setKeyboardTracking(false);
        row.spin->setToolTip(tr("A value beyond the slider's range widens it."));
        grid_->addWidget(row.caption, line, 0);
        grid_->addWidget(row.slider, line, 1);
        grid_->addWidget(row.spin, line, 2);
        ++line;
        rows_.push_back(row);
        // Works on the element in rows_, not on the local row, because lastPosition has to be
        // stored in the copy that the handlers use.
        placeSlider(rows_.back(), value);
        {
            const QSignalBlocker blocker(row.spin);
            row.spin->setValue(value);
        }
        if (previous != nullptr)
            setTabOrder(previous, row.slider);
        setTabOrder(row.slider, row.spin);
        previous = row.spin;
    }
    if (previous != nullptr)
        setTabOrder(previous, cbDirectionField);
    setTabOrder(cbDirectionField, btUseAsStart);
    setTabOrder(btUseAsStart, btClearClicked);
    setTabOrder(btClearClicked, btApply);
    setTabOrder(btApply, btReset);
    // Connected only after the widgets have their first values, so filling the rows does not count
    // as a change by the user.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const ExploreNumber number = rows_[i].number;
        // Looks the row up by number at each signal instead of keeping a reference, which would
        // dangle once rows_ reallocates or is cleared.
        const auto rowOf = [this, number]() -> Row& {
            return *std::find_if(rows_.begin(), rows_.end(),
                                 [number](const Row& r) { return r.number == number; });
        };
        connect(rows_[i].slider, &QSlider::valueChanged, this, [this, rowOf](int position) {
            // placeSlider is moving the slider. Going on would replace an exact typed value with
            // the rounded one of the nearest slider step.
            if (placing_)
                return;
            Row& row = rowOf();
            const double value = valueAtPosition(row.range, position);
            {
                // Without the blocker the spin box's handler would run too, placing the slider
                // again and resetting lastPosition before guessAhead measures the step.
                const QSignalBlocker blocker(row.spin);
                row.spin->setValue(value);
            }
            // Must come before guessAhead, which builds its guesses on current_.
            moved(row, value);
            guessAhead(row, position);
        });
        connect(rows_[i].spin, &QDoubleSpinBox::valueChanged, this, [this, rowOf](double value) {
            Row& row = rowOf();
            // Widening comes before placeSlider, whose position depends on the range. The decimals
            // can only grow here, so digits already shown are not rounded away.
            if (value < row.range.low || value > row.range.high) {
                row.range = widenedRange(row.range, value);
                row.spin->setDecimals(std::max(row.spin->decimals(), decimalsFor(row.range)));
            }
            placeSlider(row, value);
            moved(row, value);
        });
    }
}

// The next values of a slider that goes on by the step it last took.
void ExplorePanel::guessAhead(Row& row, int position) {
    // A move from 500 to 510 gives a step of 10 and guesses at 520, 530, 540 and 550. Moving left
    // gives a negative step and guesses to the left.
    const int step = position - row.lastPosition;
    // Stored before the early return, so the step stays right even while nobody listens for
    // guesses.
    row.lastPosition = position;
    if (step == 0 || !onGuess)
        return;
    std::vector<ParameterSet> next;
    for (int i = 1; i <= kGuessedSteps; ++i) {
        const int ahead = position + i * step;
        // Guesses stop at the slider's ends, so the list can be shorter or even empty.
        if (ahead < 0 || ahead > kSliderSteps)
            break;
        next.push_back(withExploreValue(current_, row.number, valueAtPosition(row.range, ahead)));
    }
    onGuess(next);
}

void ExplorePanel::placeSlider(Row& row, double value) {
    // setValue emits valueChanged before it returns, so the flag covers exactly this one move.
    placing_ = true;
    row.slider->setValue(positionOfValue(row.range, value));
    // The next drag measures its step from here, not from where the slider stood before.
    row.lastPosition = row.slider->value();
    placing_ = false;
    // Assistive tools would otherwise have just the bare position from 0 to 1000, which says
    // nothing about the value.
    row.slider->setAccessibleDescription(QLocale().toString(value, 'g', 6));
    row.slider->setToolTip(tr("%1 to %2")
                               .arg(QLocale().toString(row.range.low, 'g', 6),
                                    QLocale().toString(row.range.high, 'g', 6)));
}

void ExplorePanel::moved(Row& row, double value) {
    current_ = withExploreValue(current_, row.number, value);
    row.slider->setAccessibleDescription(QLocale().toString(value, 'g', 6));
    scheduleChange();
}

// Has the same effect as an entry by the user, including the scheduled redraw. A number without a
// row, such as K without logistic growth, is ignored.
void ExplorePanel::setValue(ExploreNumber number, double value) {
    for (Row& row : rows_) {
        if (row.number != number)
            continue;
        if (value < row.range.low || value > row.range.high)
            row.range = widenedRange(row.range, value);
        {
            // The steps of the spin box's handler are done here directly, so its signal is held
            // back to avoid doing them twice.
            const QSignalBlocker blocker(row.spin);
            row.spin->setValue(value);
        }
        placeSlider(row, value);
        moved(row, value);
    }
}

// The redraw waits for the events already queued (the slider's later values among them) and
// then draws the latest numbers once.
void ExplorePanel::scheduleChange() {
    // One timer is enough for a burst of changes, because it reads current_ when it fires, not
    // when it was started.
    if (changeWaiting_)
        return;
    changeWaiting_ = true;
    QTimer::singleShot(0, this, [this] {
        // setRun may have withdrawn the change in the meantime.
        if (!changeWaiting_)
            return;
        // Cleared before the callback, so that a change made inside it can schedule another round.
        changeWaiting_ = false;
        if (onChange)
            onChange(current_);
    });
}

void ExplorePanel::showProblem(const QString& problem) {
    stProblem_->setText(problem);
    // An empty text hides the label, which then takes no room in the layout.
    stProblem_->setVisible(!problem.isEmpty());
}

void ExplorePanel::showPoint(const QString& text) {
    stPoint_->setText(text);
}
