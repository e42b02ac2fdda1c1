// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson_file.h"
#include "parameters.h"

#include <QString>

#include <utility>
#include <vector>

// A lesson and the parameter panel: the numbers of a lesson are what the panel's edits read as
// in the user's locale; the edits show them in that locale again.

// The lesson the panel holds, with its settings; the time interval, title and note are left as
// they are. The edits of a setting that is off (handling time, harvest rates) are not read. An
// empty edit is an absent value. A text that does not convert throws ConversionError, as the Start
// command reports it; only the carrying capacity while it is hidden (logistic growth off), which no
// command reads, is then left absent.
Lesson lessonFromPanel(const ParameterPanel& panel, Lesson lesson = {});

// The text of every edit the panel shows for the lesson, in the user's locale, in the order
// the panel is read.
std::vector<std::pair<PanelEdit, QString>> lessonTexts(const Lesson& lesson);

// A number as an edit shows it: the general format when that reads back as the same double,
// else as many digits as it needs (at most 17), so a lesson opened and saved again keeps its
// numbers to the last bit.
QString editText(double value);
