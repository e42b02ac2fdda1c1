// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPrintPreviewDialog>

#include <functional>

class QCheckBox;
class QHBoxLayout;
class QPrintPreviewWidget;
class QPushButton;

// Qt's print preview with a row of our own under the pages: the choices of what is printed,
// then Print… and Close. Qt's toolbar puts its own Print in an overflow menu when the dialog
// is narrow (at 1024 × 768 already), so the row keeps Print in view at every width; the
// dialog opens no larger than its screen's free area.
class PrintPreview : public QPrintPreviewDialog {
    Q_OBJECT

public:
    explicit PrintPreview(QPrinter* printer, QWidget* parent = nullptr);

    QPushButton* printButton() const { return print_; }
    QPushButton* closeButton() const { return close_; }
    QPrintPreviewWidget* pages() const;

    // A check box at the left of the row; each change calls `changed`, then draws the pages
    // again.
    QCheckBox* addChoice(const QString& text, bool checked, std::function<void(bool)> changed);

    // Asks for the printer and its settings before printing; true prints. The system's print
    // dialog unless replaced.
    std::function<bool(QPrinter*)> confirm;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void printPages();

    QPrinter* printer_;
    QHBoxLayout* row_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* close_ = nullptr;
    int choices_ = 0;
};
