// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialog_service.h"
#include "edit_panel.h"

// A text of the panel that is no number, in the "Input problem" dialog: the edit's caption,
// the text and how a number is written in the user's locale; the focus goes to the edit.
void reportTypo(DialogService& dialogs, EditPanel& panel, const EditConversionError& typo);
