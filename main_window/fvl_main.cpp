#include "fvl_main.h"

#include "captions.h"
#include "design_scale.h"
#include "fp_checks.h"
#include "fvl_graph.h"
#include "fvl_help.h"
#include "handler_guard.h"
#include "numbers.h"
#include "plot.h"
#include "sprite_budget.h"
#include "text_panel.h"
#include "version.h"
#include "widget_colors.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSmallestFontPixels = 8;

const QString kStart = QStringLiteral("Start");
const QString kStop = QStringLiteral("Stop");
const QString kPause = QStringLiteral("Pause");
const QString kResume = QStringLiteral("Resume");

// A timer interval of 0 would tick on every pass of the event loop and a negative one not at
// all: the animation never runs faster than one year a millisecond.
int timerInterval(qint32 milliseconds) {
    return std::max(milliseconds, 1);
}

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
    for (QLabel* label : centralwidget->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (!label->text().isEmpty())
            fitLabel(label);
    setWindowIcon(QIcon(QStringLiteral(":/icons/fauvelin.png")));
    tiLV.setInterval(1000);
    connectHandlers();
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

// --- File and Settings ---------------------------------------------------------------------

void TfFvl::FormCreate(QObject*) {
    PreyImages.clear();
    PredatorImages.clear();
    Times.clear();
    Preys.clear();
    Predators.clear();
    TimeInterval = 1000;
    mFileSampleClick(mFileSample);
}

void TfFvl::mFileNewClick(QObject*) {
    edSimTime->clear();
    edSimPrey->clear();
    edSimPredator->clear();
    edSimPreyDiff->clear();
    setBackgroundColor(edSimPreyDiff, clDefault);
    edSimPredatorDiff->clear();
    setBackgroundColor(edSimPredatorDiff, clDefault);
    hideSprites();
    tiLV.stop();
    btStart->setText(kStart);
    btStart->setEnabled(true);
    btPause->setText(kPause);
    btPause->setEnabled(false);
}

void TfFvl::mFileSampleClick(QObject*) {
    if (mSettingsLogistic->isChecked())
        mSettingsLogisticClick(mSettingsLogistic);
    mFileNewClick(mFileNew);
    edPreyName->setText(QStringLiteral("hare"));
    edPredatorName->setText(QStringLiteral("lynx"));
    edPrey->setText(QStringLiteral("35"));
    edPreyGrowthRate->setText(generalFormat(sample::kPreyGrowthRate));
    edPredator->setText(QStringLiteral("5"));
    edPredatorDeathRate->setText(generalFormat(sample::kPredatorDeathRate));
    setCaption(laPredatorGrowth, QStringLiteral("Predation growth rate (d)"));
    setFontColor(laPredatorGrowth, clDefault);
    edPredatorGrowthRate->setText(generalFormat(sample::kPredatorGrowthRate));
    edPredationRate->setText(generalFormat(sample::kPredationRate));
    mSettingsAltFormulae->setChecked(false);
    edEndTime->setText(QStringLiteral("20"));
}

void TfFvl::mFileExitClick(QObject*) {
    close();
}

void TfFvl::mSettingsLogisticClick(QObject*) {
    const bool show = !mSettingsLogistic->isChecked();
    mSettingsLogistic->setChecked(show);
    for (QWidget* control : {static_cast<QWidget*>(laPreyCarryingCapacity),
                             static_cast<QWidget*>(edPreyCarryingCapacity),
                             static_cast<QWidget*>(laPreyCarryingCapacityUnit)})
        control->setVisible(show);
}

void TfFvl::mSettingsAltFormulaeClick(QObject*) {
    setCaption(laPreyGrowth, QStringLiteral("Prey growth rate "));
    setCaption(laPredatorDeath, QStringLiteral("Predator death rate "));
    setCaption(laPredation, QStringLiteral("Predation death rate "));
    const bool on = !mSettingsAltFormulae->isChecked();
    mSettingsAltFormulae->setChecked(on);
    setCaption(laPreyGrowth,
               laPreyGrowth->text() + (on ? QStringLiteral("(α)") : QStringLiteral("(a)")));
    setCaption(laPredatorDeath,
               laPredatorDeath->text() + (on ? QStringLiteral("(γ)") : QStringLiteral("(c)")));
    setCaption(laPredation,
               laPredation->text() + (on ? QStringLiteral("(β)") : QStringLiteral("(b)")));
    setCaption(laPredatorGrowth, on ? QStringLiteral("Predation efficiency rate (ε)")
                                    : QStringLiteral("Predation growth rate (d)"));
    setFontColor(laPredatorGrowth, on ? clBlue : clDefault);
    edPredatorGrowthRate->clear();
}

void TfFvl::mSettingsTimeClick(QObject*) {
    const QString answer =
        dialogs_.inputBox(QStringLiteral("Simulation time interval"),
                          QStringLiteral("Simulation time in sec for 1 year real time"),
                          generalFormat(TimeInterval / 1000.0));
    if (answer.isEmpty())
        return;
    TimeInterval = roundToInt32Saturated(fp::mul(textToFloat(answer), 1000));
}

// --- Help ----------------------------------------------------------------------------------

void TfFvl::mHelpLVClick(QObject*) {
    help_->showHelpFile(QStringLiteral("help1.txt"));
}

void TfFvl::mHelpHelpClick(QObject*) {
    help_->showHelpFile(QStringLiteral("help2.txt"));
}

void TfFvl::mHelpAboutClick(QObject*) {
    dialogs_.information(QStringLiteral("About \"Fauvelin\""),
                         QStringLiteral("Biology simulation:\r\n"
                                        "Predator-prey (Lotka–Volterra) model.\r\n"
                                        "\r\n"
                                        "Version " FAUVELIN_VERSION));
}

// --- Run control ---------------------------------------------------------------------------

void TfFvl::btStartClick(QObject*) {
    if (btStart->text() != kStart) {
        endRun();
        return;
    }

    QString error;
    ReadParameters(*panel_, PreyName, PredatorName, Prey0, Predator0, CarryingCapacity,
                   PreyGrowthRate, PredationRate, PredatorDeathRate, PredatorGrowthRate,
                   PredationEfficiency, Years, error);
    if (error.isEmpty() && ((Prey0 != 0 && Prey0 < 1) || (Predator0 != 0 && Predator0 < 1)))
        error = QStringLiteral(
            "Initial number of animals must be >= 1 for proper graphical simulation");
    if (error.isEmpty()) {
        Steps = stepsForYears(Years);
        PreyLast = 0;
        PredatorLast = 0;
        RunModel(mSettingsLogistic->isChecked(), Prey0, Predator0, CarryingCapacity, PreyGrowthRate,
                 PredationRate, PredatorDeathRate, PredatorGrowthRate, PredationEfficiency, Steps,
                 Years, Times, Preys, Predators);

        PreyMax = 0;
        PredatorMax = 0;
        double preyMin = 0;
        double predatorMin = 0;
        if (Prey0 > 0) {
            PreyMax = SeriesMax(Preys);
            preyMin = SeriesMin(Preys);
        }
        if (Predator0 > 0) {
            PredatorMax = SeriesMax(Predators);
            predatorMin = SeriesMin(Predators);
        }

        const SpriteCounts counts = spriteBudget(PreyMax, PredatorMax);
        PreyImageCount = counts.prey;
        PredatorImageCount = counts.predator;
        const bool preyFails =
            Prey0 > 0 && !showsAsSprites(PreyImageCount, Prey0, preyMin, PreyMax);
        const bool predatorFails = Predator0 > 0 && !showsAsSprites(PredatorImageCount, Predator0,
                                                                    predatorMin, PredatorMax);
        if (preyFails || predatorFails)
            error = QStringLiteral("To many animals for proper graphical simulation");
    }
    if (!error.isEmpty()) {
        dialogs_.error(QStringLiteral("Graphics problem"), error + u'!');
        return;
    }

    destroySprites();
    createSprites(PreyImages, PreyImageCount, imgPrey);
    createSprites(PredatorImages, PredatorImageCount, imgPredator);
    Run = RunPlayback{Preys, Predators, Steps, std::max(Steps / Years, 1)};

    StepIndex = 0;
    PreyShown = 0;
    PredatorShown = 0;
    tiLV.start();
    btStart->setText(kStop);
    btPause->setText(kPause);
    btPause->setEnabled(true);
}

// Stop, and the tick after the last sample: the run is Ended until File > New or Sample.
void TfFvl::endRun() {
    tiLV.stop();
    btStart->setText(kStart);
    btStart->setEnabled(false);
    btPause->setText(kPause);
    btPause->setEnabled(false);
}

void TfFvl::btPauseClick(QObject*) {
    if (btPause->text() == kPause) {
        tiLV.stop();
        btPause->setText(kResume);
    } else {
        tiLV.start();
        btPause->setText(kPause);
    }
}

void TfFvl::hideSprites() {
    for (QLabel* sprite : PreyImages)
        sprite->hide();
    for (QLabel* sprite : PredatorImages)
        sprite->hide();
}

void TfFvl::destroySprites() {
    for (TAnimalImages* images : {&PreyImages, &PredatorImages}) {
        for (QLabel* sprite : *images)
            delete sprite;
        images->clear();
    }
}

void TfFvl::createSprites(TAnimalImages& images, qint32 count, const QLabel* tmpl) {
    images.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (qint32 i = 0; i < count; ++i) {
        auto* sprite = new QLabel;
        sprite->setParent(centralwidget);
        sprite->resize(tmpl->width(), tmpl->height());
        sprite->setPixmap(tmpl->pixmap());
        sprite->setScaledContents(true);
        sprite->hide();
        images.push_back(sprite);
    }
}

// --- Animation tick ------------------------------------------------------------------------

void TfFvl::placeSprite(QLabel* sprite, bool prey) {
    // The placement area is reckoned in design pixels, from the field's current size.
    const int W = design::toDesign(shSimulation->width());
    const int H = design::toDesign(shSimulation->height());
    const int left = 20 + random_.below(W - (prey ? 50 : 70));
    const int top = 80 + random_.below(H - (prey ? 60 : 50));
    sprite->move(design::toLogical(left), design::toLogical(top));
}

void TfFvl::showSprites(TAnimalImages& images, qint32 shown, qint32 target, bool prey) {
    for (qint32 k = shown + 1; k <= target; ++k) {
        QLabel* sprite = images[static_cast<std::size_t>(k - 1)];
        placeSprite(sprite, prey);
        sprite->show();
    }
    for (qint32 k = shown; k > target; --k)
        images[static_cast<std::size_t>(k - 1)]->hide();
}

void TfFvl::tiBacteriaTimer(QObject*) {
    if (StepIndex > Run.steps || StepIndex < 0) {
        endRun();
        return;
    }
    const auto i = static_cast<std::size_t>(StepIndex);
    const double prey = Run.preys[i];
    const double predator = Run.predators[i];
    edSimPrey->setText(roundedText(prey));
    edSimPredator->setText(roundedText(predator));
    if (i == 0) {
        tiLV.setInterval(timerInterval(TimeInterval));
        PreyLast = prey;
        PredatorLast = predator;
    } else {
        edSimTime->setText(fixedFormat(static_cast<double>(StepIndex) / Run.stride, 0));
        const bool last = StepIndex == Run.steps;
        const double preyChange = last ? 0 : prey - PreyLast;
        const double predatorChange = last ? 0 : predator - PredatorLast;
        const auto showChange = [](QLineEdit* readout, double change) {
            readout->setText(std::fabs(change) >= 1 ? roundedText(change) : QString());
            if (readout->text().isEmpty())
                setBackgroundColor(readout, clDefault);
            else if (change > 0)
                setBackgroundColor(readout, clLime);
            else if (change < 0)
                setBackgroundColor(readout, clRed);
        };
        showChange(edSimPreyDiff, preyChange);
        showChange(edSimPredatorDiff, predatorChange);
    }

    // Targets never exceed the sprites that exist, whatever the counts say.
    const qint32 preyTarget = std::min(spriteTarget(PreyImageCount, prey, PreyMax),
                                       static_cast<qint32>(PreyImages.size()));
    const qint32 predatorTarget = std::min(spriteTarget(PredatorImageCount, predator, PredatorMax),
                                           static_cast<qint32>(PredatorImages.size()));
    showSprites(PreyImages, std::min(PreyShown, static_cast<qint32>(PreyImages.size())), preyTarget,
                true);
    showSprites(PredatorImages, std::min(PredatorShown, static_cast<qint32>(PredatorImages.size())),
                predatorTarget, false);
    PreyShown = preyTarget;
    PredatorShown = predatorTarget;
    PreyLast = prey;
    PredatorLast = predator;
    StepIndex += Run.stride;
}

// --- Graph ---------------------------------------------------------------------------------

void TfFvl::btGraphClick(QObject*) {
    QString error;
    ReadParameters(*panel_, PreyName, PredatorName, Prey0, Predator0, CarryingCapacity,
                   PreyGrowthRate, PredationRate, PredatorDeathRate, PredatorGrowthRate,
                   PredationEfficiency, Years, error);
    Steps = stepsForYears(Years);
    if (!error.isEmpty())
        return;
    const bool logistic = mSettingsLogistic->isChecked();
    graph_->setCaptions(graphTitle(PreyName, PredatorName, Prey0, Predator0),
                        parameterLine(mSettingsAltFormulae->isChecked(), logistic, PreyGrowthRate,
                                      PredationRate, PredatorDeathRate, PredatorGrowthRate,
                                      PredationEfficiency, CarryingCapacity));
    RunModel(logistic, Prey0, Predator0, CarryingCapacity, PreyGrowthRate, PredationRate,
             PredatorDeathRate, PredatorGrowthRate, PredationEfficiency, Steps, Years, Times, Preys,
             Predators);
    graph_->drawPlot([&](Canvas& canvas, const PlotGeometry& g) {
        graphDraw(canvas, g, PreyName, PredatorName, Steps, Years, Times, Preys, Predators);
    });
    graph_->showModeless();
}
