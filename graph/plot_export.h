// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A plot written to a file, whole or not at all: a file that cannot be written in full keeps
// what it held. Each returns an empty text when the file is written, else a message that
// names the file and says why not.

// The drawing encoded as a PNG or an SVG picture (as the save functions below write them), or
// nothing when it cannot be encoded.
std::optional<QByteArray> plotPng(Canvas& canvas, int scale = 1);
std::optional<QByteArray> plotSvg(Canvas& canvas, const QString& title = {});

// The drawing as a PNG picture at `scale` pixels per design pixel: at 1 the plot bitmap
// itself, at 2 twice as sharp (for slides).
QString savePlotPng(Canvas& canvas, const QString& fileName, int scale = 1);

// The drawing as an SVG picture of width × height units: outlines and text, sharp at any size.
QString savePlotSvg(Canvas& canvas, const QString& fileName, const QString& title = {});
