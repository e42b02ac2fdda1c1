// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "integrator.h"
#include "random_source.h"
#include "sprite_field.h"
#include "start_check.h"

#include <QPoint>

#include <cstddef>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QTimer;
class QWidget;
struct TfFvlInspector;

// The animated field: the sprites of a run, its playback and the yearly tick that shows it.
// The window keeps the timer and the run buttons; the field reads the timer only to set the
// interval on the first tick.
class FieldAnimation {
public:
    // The controls of the field: the field the sprites lie on, the two pictures they copy and
    // the readouts a tick writes.
    struct Controls {
        QWidget* field;
        const QLabel* preyPicture;
        const QLabel* predatorPicture;
        QLineEdit* time;
        QLineEdit* prey;
        QLineEdit* predator;
        QLineEdit* preyChange;
        QLineEdit* predatorChange;
    };

    FieldAnimation(const Controls& controls, QTimer& timer);
    FieldAnimation(const FieldAnimation&) = delete;
    FieldAnimation& operator=(const FieldAnimation&) = delete;

    // The plan of a run about to be played: its maxima and sprite counts.
    void takePlan(const SpritePlan& plan);
    // Makes the planned sprites in place of the last run's, all hidden, and sets the playback
    // to the first sample of the run in the series; one sample a simulated year.
    void play(const TSimulationValues& preys, const TSimulationValues& predators, qint32 steps,
              qint32 years);
    // Shows the next sample of the run, a whole year after the last one; returns its index in
    // the series, or nullopt when the run has no sample left to show.
    std::optional<std::size_t> tick(qint32 timeInterval);
    // The values the change readouts are reckoned from, before a new run.
    void forgetLastShown();
    void hideSprites();
    // No sprite, as at start-up.
    void forgetSprites();

private:
    friend struct TfFvlInspector;

    // What a run plays back, captured by Start: the samples the ticks show, one every stride
    // (one a simulated year), preys[k] and predators[k] being the run's sample k × stride. A
    // Graph click during a run rewrites the series, Years and Steps of the window, never
    // these.
    struct RunPlayback {
        TSimulationValues preys;
        TSimulationValues predators;
        qint32 steps = 0;
        qint32 stride = 1;
    };

    static RunPlayback playbackOf(const TSimulationValues& preys,
                                  const TSimulationValues& predators, qint32 steps, qint32 years);
    void showSprites(Species species, qint32 shown, qint32 target);
    QPoint newPlace(Species species);

    Controls controls_;
    QTimer& timer_;
    RandomSource random_;
    SpriteField* sprites_; // a child of the field, the only holder of the sprites

    qint32 PreyImageCount = 0;
    qint32 PredatorImageCount = 0;
    qint32 PreyShown = 0;
    qint32 PredatorShown = 0;
    qint32 StepIndex = 0;
    double PredatorMax = 0;
    double PreyMax = 0;
    double PreyLast = 0;
    double PredatorLast = 0;
    RunPlayback Run;
};
