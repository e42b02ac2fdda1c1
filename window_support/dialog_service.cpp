#include "dialog_service.h"

#include <QApplication>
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
