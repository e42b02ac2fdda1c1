// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Loads the export tool's picture module, checked before anything in it is called.

#include "pictures.h"

// The picture module, where the install rules put it relative to the tool (the build tree has
// the same layout), once it is checked: a file cut short, a module of another version, commit
// or layout of the shared structures, and one whose entry gives nothing are refused with a
// message on standard error, and null is returned. The module stays loaded until the tool ends.
const PictureModule* loadPictureModule();
