// SPDX-License-Identifier: GPL-3.0-or-later
#include "added_models.h"

#include "design_scale.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace {

// The row under the field, in design pixels.
constexpr int kRowTop = 750;
constexpr int kRowHeight = 40;
constexpr int kFontHeight = 15;

} // namespace

// The toggled handlers hold `this` and are tied to the window, so this object must stay at its
// address for as long as the items can be toggled.
AddedModels::AddedModels(const Controls& controls) : controls_(controls) {
    mSettingsSaturating =
        new QAction(tr("Saturating predation (&Holling type II)"), controls.window);
    mSettingsHarvesting = new QAction(tr("Har&vesting"), controls.window);
    controls.settings->addSeparator();
    for (QAction* item : {mSettingsSaturating, mSettingsHarvesting}) {
        item->setCheckable(true);
        controls.settings->addAction(item);
        QObject::connect(item, &QAction::toggled, controls.window, [this] { layOut(); });
    }
    // The order here fixes the indices that edits() and layOut() use: 0 handling time, 1 prey
    // harvest, 2 predator harvest.
    groups_ = {makeGroup(tr("Handling time (h)"), tr("years per prey"),
                         tr("Time a predator needs to catch, kill and eat one prey")),
               makeGroup(tr("Prey harvest (qN)"), tr("per year"),
                         tr("Share of the prey population taken by harvesting each year")),
               makeGroup(tr("Predator harvest (qP)"), tr("per year"),
                         tr("Share of the predator population taken by harvesting each year"))};
    // Each edit is chained to the one before it, so Tab goes from the last panel edit to handling
    // time, prey harvest and predator harvest.
    QWidget* previous = controls.lastPanelEdit;
    for (const Group& group : groups_) {
        QWidget::setTabOrder(previous, group.edit);
        previous = group.edit;
    }
    // Both items start unchecked, so this first pass hides all three groups and gives the window
    // its height without the row.
    layOut();
}

AddedModels::Group AddedModels::makeGroup(const QString& caption, const QString& unit,
                                          const QString& tip) {
    QFont font = controls_.controls->font();
    // QFont accepts only pixel sizes above zero, so a very small scale is held at 1.
    font.setPixelSize(std::max(1, design::toLogical(kFontHeight)));
    Group group{new QLabel(caption, controls_.controls), new QLineEdit(controls_.controls),
                new QLabel(unit, controls_.controls)};
    for (QWidget* control : {static_cast<QWidget*>(group.caption),
                             static_cast<QWidget*>(group.edit), static_cast<QWidget*>(group.unit)})
        control->setFont(font);
    // Besides label mnemonics, the buddy link is how EditPanel::caption finds the name of an edit.
    group.caption->setBuddy(group.edit);
    group.edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    group.edit->setToolTip(tip);
    group.edit->setAccessibleName(caption + QStringLiteral(", ") + unit);
    return group;
}

bool AddedModels::saturatingPredation() const {
    return mSettingsSaturating->isChecked();
}

bool AddedModels::harvesting() const {
    return mSettingsHarvesting->isChecked();
}

// QAction emits toggled only on a real change, so layOut() runs once for each setting that differs
// from its present state, and not at all when neither does.
void AddedModels::setSettings(bool saturating, bool harvest) {
    mSettingsSaturating->setChecked(saturating);
    mSettingsHarvesting->setChecked(harvest);
}

std::map<PanelEdit, QLineEdit*> AddedModels::edits() const {
    return {{PanelEdit::HandlingTime, groups_[0].edit},
            {PanelEdit::PreyHarvestRate, groups_[1].edit},
            {PanelEdit::PredatorHarvestRate, groups_[2].edit}};
}

// Places the groups of the settings that are on one after the other from the left edge of the
// field, and the hidden ones after them, so that a hidden one never lies under a shown one;
// fits the window's height to the row.
void AddedModels::layOut() {
    // One flag for each group, in the order of groups_; the two harvest groups share one setting.
    const bool shown[] = {saturatingPredation(), harvesting(), harvesting()};
    const int top = design::toLogical(kRowTop);
    const int editHeight = design::toLogical(28);
    const int gap = design::toLogical(6);
    // Two passes over the groups, shown ones first, each pass keeping their index order. With only
    // harvesting on, the flags are false, true, true and the order becomes 1, 2, 0.
    std::vector<std::size_t> order;
    for (const bool visible : {true, false})
        for (std::size_t i = 0; i < groups_.size(); ++i)
            if (shown[i] == visible)
                order.push_back(i);
    int x = design::toLogical(16);
    for (const std::size_t i : order) {
        const Group& group = groups_[i];
        // The label takes the size of its text first, since the centring and the advance of x both
        // read that size.
        group.caption->adjustSize();
        group.caption->move(x, top + (editHeight - group.caption->height()) / 2);
        x += group.caption->width() + gap;
        group.edit->setGeometry(x, top, design::toLogical(104), editHeight);
        x += group.edit->width() + gap;
        group.unit->adjustSize();
        group.unit->move(x, top + (editHeight - group.unit->height()) / 2);
        x += group.unit->width() + design::toLogical(30);
        for (QWidget* control :
             {static_cast<QWidget*>(group.caption), static_cast<QWidget*>(group.edit),
              static_cast<QWidget*>(group.unit)})
            control->setVisible(shown[i]);
    }
    QMainWindow* window = controls_.window;
    // Both settings share one row, so having both on adds 40 design pixels, the same as one.
    const int rows = saturatingPredation() || harvesting() ? kRowHeight : 0;
    // The height is worked out afresh from the designed height, not added to the current one, so
    // repeated calls don't accumulate; a height the user dragged is replaced, while the width
    // stays. A maximised or full-screen window keeps its size.
    if (!window->isMaximized() && !window->isFullScreen())
        window->resize(window->width(), design::toLogical(controls_.designedHeight + rows) +
                                            window->menuBar()->sizeHint().height());
}
