// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialog_service.h"
#include "parameters.h"

#include <map>

class QAction;
class QLineEdit;

// The parameter panel of the main window as ReadParameters sees it: the real edits, the
// check marks of the two model settings, the focus and the warning dialog.
class EditPanel : public ParameterPanel {
public:
    EditPanel(DialogService& dialogs, std::map<PanelEdit, QLineEdit*> edits, QAction* logistic,
              QAction* alternate);
    // The settings of saturating predation and harvesting, with their edits.
    void addSettings(QAction* saturating, QAction* harvest,
                     const std::map<PanelEdit, QLineEdit*>& edits);

    QString text(PanelEdit edit) const override;
    void setText(PanelEdit edit, const QString& text);
    void clear(PanelEdit edit) override;
    void focus(PanelEdit edit) override;
    bool logisticGrowth() const override;
    bool alternateFormulae() const override;
    bool saturatingPredation() const override;
    bool harvesting() const override;
    void warn(const QString& caption, const QString& message) override;
    // The caption the panel shows beside the edit, without its mnemonic and colon.
    QString caption(PanelEdit edit) const;
    const std::map<PanelEdit, QLineEdit*>& edits() const { return edits_; }

private:
    DialogService& dialogs_;
    std::map<PanelEdit, QLineEdit*> edits_;
    QAction* logistic_;
    QAction* alternate_;
    QAction* saturating_ = nullptr;
    QAction* harvest_ = nullptr;
};
