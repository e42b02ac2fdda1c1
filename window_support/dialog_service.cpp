#include "dialog_service.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

QWidget* dialogParent() {
    return QApplication::activeWindow();
}

// Texts use CR LF between lines; a label wants LF.
QString displayText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

void messageBox(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    QMessageBox box(icon, caption, displayText(text), QMessageBox::Ok, dialogParent());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void QtDialogService::warning(const QString& caption, const QString& text) {
    messageBox(QMessageBox::Warning, caption, text);
}

void QtDialogService::error(const QString& caption, const QString& text) {
    messageBox(QMessageBox::Critical, caption, text);
}

void QtDialogService::information(const QString& caption, const QString& text) {
    messageBox(QMessageBox::Information, caption, text);
}

QString QtDialogService::inputBox(const QString& caption, const QString& prompt,
                                  const QString& defaultText) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(dialogParent(), caption, prompt, QLineEdit::Normal, defaultText, &ok);
    return ok ? answer : defaultText;
}

DialogService::ErrorChoice QtDialogService::errorReport(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                    displayText(message), QMessageBox::NoButton, dialogParent());
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(QStringLiteral("Continue, or quit the program?"));
    QPushButton* carryOn = box.addButton(QStringLiteral("Continue"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Quit"), QMessageBox::DestructiveRole);
    box.setDefaultButton(carryOn);
    box.setEscapeButton(carryOn);
    box.exec();
    return box.clickedButton() == carryOn ? ErrorChoice::Continue : ErrorChoice::Quit;
}

QString QtDialogService::getOpenFileName(const QString& caption, const QString& folder,
                                         const QString& filter) {
    return QFileDialog::getOpenFileName(dialogParent(), caption, folder, filter);
}

QString QtDialogService::getSaveFileName(const QString& caption, const QString& proposed,
                                         const QString& filter, const QString& suffix) {
    QFileDialog dialog(dialogParent(), caption, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    const QFileInfo file(proposed);
    dialog.setDirectory(file.absolutePath());
    dialog.selectFile(file.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}
