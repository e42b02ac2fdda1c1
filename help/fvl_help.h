// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help_files.h"
#include "ui_fvl_help.h"

#include <QWidget>

// The help window: one of the two help texts in a read-only box, which takes the focus (by
// click or Tab) so that the keys scroll it and select and copy from it. Escape closes the
// window like its Close button.
class TfFvlH : public QWidget, public Ui::TfFvlH {
public:
    explicit TfFvlH(HelpFiles files = HelpFiles::standard(), QWidget* parent = nullptr);

    void btCloseClick(QObject* Sender);

    // Replaces the text with the named help file and shows the window, bringing it to the
    // front; a line longer than a few thousand characters is shown as several. Throws
    // FileOpenError, leaving text and window as they were.
    void showHelpFile(const QString& name);

private:
    void chooseFont();

    HelpFiles files_;
    bool fontChosen_ = false;
};
