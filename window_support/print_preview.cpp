// SPDX-License-Identifier: GPL-3.0-or-later
#include "print_preview.h"

#include "design_scale.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace {

// The share of its screen's free area that the preview takes in each direction.
constexpr double kScreenShare = 0.9;

} // namespace

PrintPreview::PrintPreview(QPrinter* printer, QWidget* parent)
    : QPrintPreviewDialog(printer, parent), printer_(printer) {
    confirm = [this](QPrinter* target) {
        QPrintDialog dialog(target, this);
        return dialog.exec() == QDialog::Accepted;
    };
    row_ = new QHBoxLayout;
    // Qt's layout of the dialog has no margins; the row keeps the style's from the frame.
    const int margin = style()->pixelMetric(QStyle::PM_LayoutRightMargin);
    row_->setContentsMargins(margin, 0, margin, margin);
    row_->addStretch(1);
    print_ = new QPushButton(tr("Print…"), this);
    print_->setObjectName(QStringLiteral("btPrint"));
    print_->setDefault(true);
    close_ = new QPushButton(tr("Close"), this);
    close_->setObjectName(QStringLiteral("btClosePreview"));
    row_->addWidget(print_);
    row_->addWidget(close_);
    if (auto* column = qobject_cast<QBoxLayout*>(layout()))
        column->addLayout(row_);
    else // not Qt's layout of the dialog as we know it: the row goes under whatever it has
        (new QVBoxLayout(this))->addLayout(row_);
    connect(print_, &QPushButton::clicked, this, &PrintPreview::printPages);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
}

QPrintPreviewWidget* PrintPreview::pages() const {
    return findChild<QPrintPreviewWidget*>();
}

QCheckBox* PrintPreview::addChoice(const QString& text, bool checked,
                                   std::function<void(bool)> changed) {
    auto* box = new QCheckBox(text, this);
    box->setChecked(checked);
    row_->insertWidget(choices_++, box);
    connect(box, &QCheckBox::toggled, this, [this, changed = std::move(changed)](bool on) {
        if (changed)
            changed(on);
        if (QPrintPreviewWidget* shown = pages())
            shown->updatePreview();
    });
    return box;
}

void PrintPreview::printPages() {
    if (!confirm || !confirm(printer_))
        return;
    if (QPrintPreviewWidget* shown = pages())
        shown->print();
    accept();
}

void PrintPreview::showEvent(QShowEvent* event) {
    QPrintPreviewDialog::showEvent(event);
    if (event->spontaneous())
        return;
    const QScreen* shownOn = parentWidget() != nullptr ? parentWidget()->screen() : screen();
    if (shownOn == nullptr)
        return;
    // Most of the screen, so that the page is large enough to read, and never more.
    const QSize room = shownOn->availableGeometry().size().shrunkBy(design::kAssumedFrame);
    const QSize wanted = (room * kScreenShare).expandedTo(size()).boundedTo(room);
    resize(wanted);
}
