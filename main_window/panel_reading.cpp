// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the parameter panel for Start and Graph: a rule that fails and a text that is no
// number are shown in the "Input problem" dialog, with the focus on their edit.

#include "panel_reading.h"

#include "fvl_main.h"

#include <QLocale>

namespace {

// The user's example of a number: a decimal fraction in the locale's own writing.
QString typoMessage(const QString& caption, const EditConversionError& typo) {
    const QLocale locale;
    if (typo.whole())
        return TfFvl::tr("%1: \"%2\" is not a whole number. Write a whole number like %3.")
            .arg(caption, typo.text(), locale.toString(100));
    return TfFvl::tr("%1: \"%2\" is not a number. Write a number like %3.")
        .arg(caption, typo.text(), locale.toString(0.5));
}

} // namespace

void reportTypo(DialogService& dialogs, EditPanel& panel, const EditConversionError& typo) {
    panel.focus(typo.edit());
    dialogs.error(TfFvl::tr("Input problem"), typoMessage(panel.caption(typo.edit()), typo));
}

bool TfFvl::readPanel() {
    QString error;
    try {
        ReadParameters(*panel_, parameters_, error);
    } catch (const EditConversionError& typo) {
        Steps = stepsForYears(parameters_.Years);
        reportTypo(dialogs_, *panel_, typo);
        return false;
    }
    Steps = stepsForYears(parameters_.Years);
    if (error.isEmpty())
        return true;
    // The exclamation mark is the language's own: some set it apart, some open with one.
    dialogs_.error(tr("Input problem"),
                   tr("%1!", "a refused Start: its message, exclaimed").arg(error));
    return false;
}
