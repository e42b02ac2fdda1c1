// SPDX-License-Identifier: GPL-3.0-or-later
#include "fvl_main.h"

#include "design_scale.h"
#include "handler_guard.h"
#include "sprite_picture.h"
#include "stochastic_job.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>

#include <algorithm>

namespace {

constexpr int kSmallestFontPixels = 8;

} // namespace

TfFvl::TfFvl(DialogService& dialogs, QWidget* parent) : QMainWindow(parent), dialogs_(dialogs) {
    setupUi(this);
    panel_.emplace(
        dialogs,
        std::map<PanelEdit, QLineEdit*>{{PanelEdit::PreyName, edPreyName},
                                        {PanelEdit::Prey, edPrey},
                                        {PanelEdit::PreyGrowthRate, edPreyGrowthRate},
                                        {PanelEdit::PredatorName, edPredatorName},
                                        {PanelEdit::Predator, edPredator},
                                        {PanelEdit::PreyCarryingCapacity, edPreyCarryingCapacity},
                                        {PanelEdit::PredatorDeathRate, edPredatorDeathRate},
                                        {PanelEdit::PredationRate, edPredationRate},
                                        {PanelEdit::PredatorGrowthRate, edPredatorGrowthRate},
                                        {PanelEdit::EndTime, edEndTime}},
        mSettingsLogistic, mSettingsAltFormulae);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    design::scaleWindow(this, centralwidget);
    resize(design::toLogical(1475), design::toLogical(750) + menuBar()->sizeHint().height());
    design::placeWindow(this);
    for (QLabel* label : centralwidget->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (!label->text().isEmpty())
            fitLabel(label);
    for (QLabel* picture : {imgPrey, imgPredator})
        picture->setPixmap(QPixmap::fromImage(withClearSurround(picture->pixmap().toImage())));
    tiLV.setInterval(1000);
    repaintArea_ = new QWidget(centralwidget);
    repaintArea_->hide();
    connectHandlers();
    setUpLessonCommands();
    setUpStochasticCommands();
    setUpKeyboard();
    FormCreate(this);
}

TfFvl::~TfFvl() = default;

void TfFvl::attachWindows(TfFvlG* graphWindow, TfFvlH* helpWindow) {
    graph_ = graphWindow;
    help_ = helpWindow;
}

void TfFvl::connectHandlers() {
    using Handler = void (TfFvl::*)(QObject*);
    const auto onMenu = [this](QAction* item, Handler handler) {
        connectHandler(item, &QAction::triggered, this, dialogs_, [this, item, handler] {
            // The check marks belong to the handlers: undo the toggle Qt made on the click.
            if (item->isCheckable()) {
                const QSignalBlocker blocker(item);
                item->setChecked(!item->isChecked());
            }
            (this->*handler)(item);
        });
    };
    onMenu(mFileNew, &TfFvl::mFileNewClick);
    onMenu(mFileSample, &TfFvl::mFileSampleClick);
    onMenu(mFileExit, &TfFvl::mFileExitClick);
    onMenu(mSettingsLogistic, &TfFvl::mSettingsLogisticClick);
    onMenu(mSettingsAltFormulae, &TfFvl::mSettingsAltFormulaeClick);
    onMenu(mSettingsTime, &TfFvl::mSettingsTimeClick);
    onMenu(mHelpLV, &TfFvl::mHelpLVClick);
    onMenu(mHelpHelp, &TfFvl::mHelpHelpClick);
    onMenu(mHelpAbout, &TfFvl::mHelpAboutClick);
    connectHandler(btStart, &QPushButton::clicked, this, dialogs_,
                   [this] { btStartClick(btStart); });
    connectHandler(btPause, &QPushButton::clicked, this, dialogs_,
                   [this] { btPauseClick(btPause); });
    connectHandler(btGraph, &QPushButton::clicked, this, dialogs_,
                   [this] { btGraphClick(btGraph); });
    connectHandler(&tiLV, &QTimer::timeout, this, dialogs_, [this] { tiBacteriaTimer(&tiLV); });
}

// A label is as wide as its caption, as far as the layout leaves room: up to the next
// control on its right, or the edge of the window. A caption too wide for that room (a
// translation, or a user's font wider than the designed one) first takes the free room on
// its left, ending where the designed label ends; what is still too wide is written a pixel
// size smaller.
void TfFvl::fitLabel(QLabel* label) {
    const QRect designed = design::designedGeometry(label);
    const int designedLeft = design::toLogical(designed.x());
    const int designedRight = design::toLogical(designed.x() + designed.width());
    const auto sameRow = [label](const QWidget* other) {
        return other != label && !other->isHidden() && other->y() < label->y() + label->height() &&
               label->y() < other->y() + other->height();
    };
    const auto controls = centralwidget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    int room = width();
    for (const QWidget* other : controls)
        if (sameRow(other) && other->x() > designedLeft)
            room = std::min(room, other->x());
    QFont font = label->font();
    int size = design::toLogical(label->property("designFontHeight").toInt());
    const auto widthAt = [&](int pixels) {
        font.setPixelSize(pixels);
        return QFontMetrics(font).horizontalAdvance(label->text()) + 2 * label->margin() + 1;
    };
    int left = designedLeft;
    if (const int wanted = widthAt(size); designedLeft + wanted > room) {
        const int gap = std::max(room - designedRight, 0);
        int leftmost = 0;
        for (const QWidget* other : controls)
            if (sameRow(other) && other->x() + other->width() <= designedLeft)
                leftmost = std::max(leftmost, other->x() + other->width() + gap);
        left = std::max(leftmost, std::min(designedLeft, designedRight - wanted));
    }
    int wanted = 0;
    for (; size > 0; --size) {
        wanted = widthAt(size);
        if (left + wanted <= room || size <= kSmallestFontPixels)
            break;
    }
    label->setFont(font);
    label->setGeometry(left, label->y(), std::min(wanted, room - left), label->height());
}

void TfFvl::setCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    fitLabel(label);
    // The edit under a caption that changes with the formulae is announced as it reads.
    for (const FormulaEdit& formula : formulaEdits())
        if (formula.caption == label)
            nameAfterCaption(formula);
}

std::array<TfFvl::FormulaEdit, 4> TfFvl::formulaEdits() const {
    return {{{laPreyGrowth, edPreyGrowthRate, laPreyGrowthRateUnit},
             {laPredatorDeath, edPredatorDeathRate, laPredatorDeathRateUnit},
             {laPredation, edPredationRate, laPredationRateUnit},
             {laPredatorGrowth, edPredatorGrowthRate, laPredatorGrowthRateUnit}}};
}

ParameterSet TfFvl::parameterSet() const {
    ParameterSet set;
    set.PreyName = PreyName;
    set.PredatorName = PredatorName;
    set.Prey0 = Prey0;
    set.Predator0 = Predator0;
    set.CarryingCapacity = CarryingCapacity;
    set.PreyGrowthRate = PreyGrowthRate;
    set.PredationRate = PredationRate;
    set.PredatorDeathRate = PredatorDeathRate;
    set.PredatorGrowthRate = PredatorGrowthRate;
    set.PredationEfficiency = PredationEfficiency;
    set.Years = Years;
    set.LogisticGrowth = mSettingsLogistic->isChecked();
    set.AlternateFormulae = mSettingsAltFormulae->isChecked();
    return set;
}

void TfFvl::runModel(const ParameterSet& parameters) {
    const RunInputs inputs{parameters, Steps};
    if (seriesRun_ == inputs)
        return;
    // A run that fails part-way leaves part of its series: nothing to stand for the next.
    seriesRun_.reset();
    RunModel(parameters, Steps, Times, Preys, Predators);
    seriesRun_ = inputs;
}
