// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_service.h"

#include "design_scale.h"
#include "print_preview.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace {

// The caption of the standard error report: the program's name, in every language.
const QString kProgramName = QStringLiteral("Fauvelin");

// The translation context of the error report's texts.
struct ErrorReport {
    Q_DECLARE_TR_FUNCTIONS(ErrorReport)
};

// Texts use CR LF between lines; a label wants LF.
QString displayText(const QString& text) {
    // The copy is changed, so the caller's text keeps its line ends.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

// Puts a dialog's frame centred over its parent window's frame, inside the screen; the
// dialog's frame is taken to be like the parent's.
void centreOverParent(QWidget* dialog) {
    const QWidget* parent =
        dialog->parentWidget() != nullptr ? dialog->parentWidget()->window() : nullptr;
    // Without a visible parent there is nothing to centre over, and the dialog stays where it was
    // put.
    if (parent == nullptr || !parent->isVisible())
        return;
    const QRect outer = parent->frameGeometry();
    const QRect inner = parent->geometry();
    // Each margin is the distance between the frame and the client area: a frame top at 100 and a
    // client top at 130 give a title bar of 30.
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    // The frame's size is centred, not the client area's, so that the title bar counts towards the
    // middle.
    QRect placed(QPoint(), dialog->size().grownBy(frame));
    placed.moveCenter(outer.center());
    if (const QScreen* screen = parent->screen())
        placed = design::keptInside(placed, screen->availableGeometry());
    // setGeometry takes the client area, so the left and top margins are added back to the frame's
    // corner.
    dialog->setGeometry(
        QRect(placed.topLeft() + QPoint(frame.left(), frame.top()), dialog->size()));
}

// A dialog that, once it has its size, opens centred over its parent.
template <typename Dialog> class Centred : public Dialog {
public:
    using Dialog::Dialog;

protected:
    // The base class handles the event first, so that any size it settles there is the one
    // centred. Spontaneous show events come from the window system, as when a minimised window is
    // restored; centring again then would undo a move by the user.
    void showEvent(QShowEvent* event) override {
        Dialog::showEvent(event);
        if (!event->spontaneous())
            centreOverParent(this);
    }
};

void messageBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
                QWidget* parent) {
    // With the format set to plain text below, a message that contains markup characters is shown
    // as written and not rendered as rich text.
    Centred<QMessageBox> box(icon, caption, displayText(text), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

QWidget* QtDialogService::dialogParent() const {
    // The active window may itself be a dialog, so a message raised from within one opens over it
    // and not behind it.
    QWidget* active = QApplication::activeWindow();
    return active != nullptr ? active : owner_;
}

void QtDialogService::warning(const QString& caption, const QString& text) {
    messageBox(QMessageBox::Warning, caption, text, dialogParent());
}

void QtDialogService::error(const QString& caption, const QString& text) {
    messageBox(QMessageBox::Critical, caption, text, dialogParent());
}

void QtDialogService::information(const QString& caption, const QString& text) {
    messageBox(QMessageBox::Information, caption, text, dialogParent());
}

QString QtDialogService::inputBox(const QString& caption, const QString& prompt,
                                  const QString& defaultText) {
    Centred<QInputDialog> box(dialogParent());
    box.setWindowTitle(caption);
    box.setLabelText(prompt);
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(defaultText);
    // A caller cannot tell Cancel from accepting the proposed text unchanged.
    return box.exec() == QDialog::Accepted ? box.textValue() : defaultText;
}

DialogService::ErrorChoice QtDialogService::errorReport(const QString& message) {
    Centred<QMessageBox> box(QMessageBox::Critical, kProgramName, displayText(message),
                             QMessageBox::NoButton, dialogParent());
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(ErrorReport::tr("Continue, or quit the program?"));
    QPushButton* carryOn = box.addButton(ErrorReport::tr("Continue"), QMessageBox::AcceptRole);
    box.addButton(ErrorReport::tr("Quit"), QMessageBox::DestructiveRole);
    box.setDefaultButton(carryOn);
    // Enter and Escape both continue, so quitting takes a deliberate choice of the other button.
    box.setEscapeButton(carryOn);
    box.exec();
    // Custom buttons are told apart by pointer, since the value exec() returns for them is not a
    // standard button.
    return box.clickedButton() == carryOn ? ErrorChoice::Continue : ErrorChoice::Quit;
}

DialogService::SaveChoice QtDialogService::askSave(const QString& caption, const QString& text) {
    Centred<QMessageBox> box(QMessageBox::Question, caption, displayText(text),
                             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                             dialogParent());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    // Covers Cancel and whatever else ends the question, so that work is discarded only on an
    // explicit Discard.
    default:
        return SaveChoice::Cancel;
    }
}

QString QtDialogService::getOpenFileName(const QString& caption, const QString& folder,
                                         const QString& filter) {
    return QFileDialog::getOpenFileName(dialogParent(), caption, folder, filter);
}

QString QtDialogService::getSaveFileName(const QString& caption, const QString& proposed,
                                         const QString& filter, const QString& suffix) {
    // A dialog object is used in place of the static function because the static one has no
    // parameter for a default suffix.
    QFileDialog dialog(dialogParent(), caption, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    // The proposal is split into folder and name: "/data/run.txt" opens "/data" with "run.txt"
    // filled in. A relative proposal is resolved against the current directory.
    const QFileInfo file(proposed);
    dialog.setDirectory(file.absolutePath());
    dialog.selectFile(file.fileName());
    // An accepted dialog without a selection counts as cancelled, which also keeps first() from
    // being called on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

void QtDialogService::printPreview(const QString& caption,
                                   const std::function<void(QPrinter&)>& print,
                                   const std::vector<PrintChoice>& choices) {
    // Declared before the dialog, which holds a pointer to it, so that it is destroyed after the
    // dialog.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    Centred<PrintPreview> dialog(&printer, dialogParent());
    dialog.setWindowTitle(caption);
    // The choices are added before exec(), so they are there when the preview opens.
    for (const PrintChoice& choice : choices)
        dialog.addChoice(choice.text, choice.checked, choice.changed);
    // The signal comes each time the preview needs its pages, so `print` can run several times and
    // must draw the whole document each time. Capturing it by reference is enough, because exec()
    // returns before the caller's function goes out of scope.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&print](QPrinter* target) { print(*target); });
    dialog.exec();
}
