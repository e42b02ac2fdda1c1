// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit_panel.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

EditPanel::EditPanel(DialogService& dialogs, std::map<PanelEdit, QLineEdit*> edits,
                     QAction* logistic, QAction* alternate)
    : dialogs_(dialogs), edits_(std::move(edits)), logistic_(logistic), alternate_(alternate) {}

// at() throws std::out_of_range for an edit that neither the constructor nor addSettings()
// supplied; the other accessors by PanelEdit do the same.
QString EditPanel::text(PanelEdit edit) const {
    return edits_.at(edit)->text();
}

void EditPanel::setText(PanelEdit edit, const QString& text) {
    edits_.at(edit)->setText(text);
}

// Searches the whole window for the label whose buddy is this edit and strips its mnemonic marks
// and one final colon: "&Prey :" gives "Prey". Without such a label the accessible name serves.
QString EditPanel::caption(PanelEdit edit) const {
    QLineEdit* line = edits_.at(edit);
    for (const QLabel* label : line->window()->findChildren<QLabel*>()) {
        if (label->buddy() != line)
            continue;
        // Trimming comes before the colon test, since a trailing space would hide the colon.
        QString text = label->text().remove(u'&').trimmed();
        if (text.endsWith(u':'))
            text.chop(1);
        return text.trimmed();
    }
    return line->accessibleName();
}

void EditPanel::clear(PanelEdit edit) {
    edits_.at(edit)->clear();
}

void EditPanel::focus(PanelEdit edit) {
    edits_.at(edit)->setFocus(Qt::OtherFocusReason);
}

bool EditPanel::logisticGrowth() const {
    return logistic_->isChecked();
}

bool EditPanel::alternateFormulae() const {
    return alternate_->isChecked();
}

// Edits already in the map keep their entry, because insert() doesn't overwrite an existing key.
void EditPanel::addSettings(QAction* saturating, QAction* harvest,
                            const std::map<PanelEdit, QLineEdit*>& edits) {
    saturating_ = saturating;
    harvest_ = harvest;
    edits_.insert(edits.begin(), edits.end());
}

// A null item counts as the setting being off.
bool EditPanel::saturatingPredation() const {
    return saturating_ != nullptr && saturating_->isChecked();
}

bool EditPanel::harvesting() const {
    return harvest_ != nullptr && harvest_->isChecked();
}

void EditPanel::warn(const QString& caption, const QString& message) {
    dialogs_.warning(caption, message);
}
