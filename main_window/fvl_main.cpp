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
// control on its right, or the edge of the window. A caption too wide for that room (the
// user's font may be wider than the designed one) is written a pixel size smaller.
void TfFvl::fitLabel(QLabel* label) {
    int room = width();
    for (QWidget* other : centralwidget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool sameRow =
            other->y() < label->y() + label->height() && label->y() < other->y() + other->height();
        if (other != label && !other->isHidden() && other->x() > label->x() && sameRow)
            room = std::min(room, other->x());
    }
    QFont font = label->font();
    int size = design::toLogical(label->property("designFontHeight").toInt());
    int wanted = 0;
    for (; size > 0; --size) {
        font.setPixelSize(size);
        wanted = QFontMetrics(font).horizontalAdvance(label->text()) + 2 * label->margin() + 1;
        if (label->x() + wanted <= room || size <= kSmallestFontPixels)
            break;
    }
    label->setFont(font);
    label->resize(std::min(wanted, room - label->x()), label->height());
}

void TfFvl::setCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    fitLabel(label);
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
