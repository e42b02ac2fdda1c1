// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fvl_main.h"
#include "model_runs.h"
#include "stochastic_commands.h"

// Read and write access to the private state of the main window, for tests.
struct TfFvlInspector {
    TfFvl& w;

#define FVL_FIELD(name, owner)                                                                     \
    auto& name() {                                                                                 \
        return owner.name;                                                                         \
    }
    FVL_FIELD(PreyImageCount, field())
    FVL_FIELD(PredatorImageCount, field())
    FVL_FIELD(PreyShown, field())
    FVL_FIELD(PredatorShown, field())
    FVL_FIELD(Years, w.parameters_)
    FVL_FIELD(Steps, w)
    FVL_FIELD(TimeInterval, w)
    FVL_FIELD(StepIndex, field())
    FVL_FIELD(Predator0, w.parameters_)
    FVL_FIELD(Prey0, w.parameters_)
    FVL_FIELD(CarryingCapacity, w.parameters_)
    FVL_FIELD(PreyGrowthRate, w.parameters_)
    FVL_FIELD(PredationRate, w.parameters_)
    FVL_FIELD(PredatorDeathRate, w.parameters_)
    FVL_FIELD(PredatorGrowthRate, w.parameters_)
    FVL_FIELD(PredationEfficiency, w.parameters_)
    FVL_FIELD(PredatorMax, field())
    FVL_FIELD(PreyMax, field())
    FVL_FIELD(PreyLast, field())
    FVL_FIELD(PredatorLast, field())
    FVL_FIELD(PredatorName, w.parameters_)
    FVL_FIELD(PreyName, w.parameters_)
    FVL_FIELD(Run, field())
    FVL_FIELD(StochasticSeed, stochastic())
    FVL_FIELD(StochasticMaxEvents, stochastic())
    FVL_FIELD(laStochastic, stochastic())
#undef FVL_FIELD
    const TSimulationValues& Times() {
        return w.Times();
    }
    const TSimulationValues& Predators() {
        return w.Predators();
    }
    const TSimulationValues& Preys() {
        return w.Preys();
    }
    // The runs of centuries Start and Graph wait for, computed off the window's thread.
    bool runsComputing() {
        return w.runs_->computing();
    }
    std::size_t runsInFlight() {
        return w.runs_->inFlight();
    }
    // Handles events until those runs are in, as a user waits for them.
    void waitForRuns() {
        while (runsComputing())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // The sprites, held by the control that paints them.
    SpriteField& sprites() {
        return *field().sprites_;
    }
    const TAnimalImages& PreyImages() {
        return sprites().sprites(Species::Prey);
    }
    const TAnimalImages& PredatorImages() {
        return sprites().sprites(Species::Predator);
    }

private:
    FieldAnimation& field() {
        return *w.field_;
    }
    StochasticCommands& stochastic() {
        return *w.stochastic_;
    }
};
