// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

// The program's settings (the recent lessons, the folder of the last one opened), read only from
// regular files. QSettings opens the files it reads without asking what they are: a pipe in
// place of ~/.config/fauvelin/fauvelin.conf would hold the start-up for good. When one of the
// files it reads is a pipe, a socket, a device or a folder, the settings of this run are kept in
// memory only: nothing is read from those files or written to them.
QSettings programSettings();

// The files QSettings reads for the program, the user's first: each configuration folder
// (XDG_CONFIG_HOME, then XDG_CONFIG_DIRS) with fauvelin/fauvelin.conf and fauvelin.conf.
QStringList programSettingsFiles();
