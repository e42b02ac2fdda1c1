// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas.h"
#include "core/sweep.h"
#include "parameter_set.h"
#include "plot.h"

#include <QString>

#include <vector>

// The sweep view: a bifurcation diagram of one parameter of the run's model.
struct SweepPlot {
    ParameterSet parameters;              // the run's, with the panel's value of the parameter
    core::SweptParameter parameter{};     // the parameter swept
    std::vector<core::SweepPoint> points; // in the order of their values
};

// The parameters a sweep can vary in the formulation of `parameters`: a, b, c, d or ε, K with
// logistic growth, h with saturating predation, q_N and q_P with harvesting, N0 and P0.
std::vector<core::SweptParameter> sweepableParameters(const ParameterSet& parameters);
// The parameter's name as the parameter line writes it: "a", "ε", "K", "qN", "N0".
QString sweptParameterName(core::SweptParameter parameter);
// The value the parameter has in `parameters`.
double sweptValue(const ParameterSet& parameters, core::SweptParameter parameter);

// Whether the run at a point cycles: it has a period, or its equilibrium is unstable and the
// prey still vary by more than 1 % after the transient (a cycle still growing).
bool cycles(const core::SweepPoint& point);

// The diagram against the parameter: the lowest and highest prey (blue) and predators (red) at
// each value as points, one where the run settles and two where it cycles; the equilibrium's
// N* and P* as lines, solid where it is stable, dashed where not; the panel's value as a grey
// vertical line; ticks with labels on both axes, the parameter's name as the axis title, and
// the period of the cycle at the last value where there is one. Leaves pen width 1, a solid
// pen and clDefault colours.
void sweepPlotDraw(Canvas& canvas, const PlotGeometry& geometry, const SweepPlot& sweep);

// The diagram's text alternative: what is swept over which range, and where the runs change
// between settling and cycling ("the prey and predators settle up to K = 160 and cycle from
// K = 170").
QString sweepDescription(const SweepPlot& sweep);
