// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <vector>

class QPrinter;
class QWidget;

// Every dialog the windows show goes through this service, so that tests can record and
// answer them. Each call is modal: it returns when the user has closed the dialog.
class DialogService {
public:
    enum class ErrorChoice { Continue, Quit };
    enum class SaveChoice { Save, Discard, Cancel };
    // A choice of what is printed, a check box beside the print preview's pages; `changed`
    // is called with each change, before the pages are drawn again.
    struct PrintChoice {
        QString text;
        bool checked = false;
        std::function<void(bool)> changed;
    };

    virtual ~DialogService() = default;
    virtual void warning(const QString& caption, const QString& text) = 0;
    virtual void error(const QString& caption, const QString& text) = 0;
    virtual void information(const QString& caption, const QString& text) = 0;
    // An input box; Cancel returns defaultText.
    virtual QString inputBox(const QString& caption, const QString& prompt,
                             const QString& defaultText) = 0;
    // The standard error report of an error that escaped a handler.
    virtual ErrorChoice errorReport(const QString& message) = 0;
    // Whether to save changed work before it is set aside: Save, Discard or Cancel (also the
    // answer of Escape and of closing the question).
    virtual SaveChoice askSave(const QString& caption, const QString& text) = 0;
    // A file to open, first showing `folder`; an empty text when the user cancels. `filter`
    // lists the file types as "Name (*.ext);;Other (*)".
    virtual QString getOpenFileName(const QString& caption, const QString& folder,
                                    const QString& filter) = 0;
    // A file to write, proposing `proposed` (a folder and a name); the user has confirmed
    // replacing an existing file. Empty when the user cancels. A name typed without an
    // extension gets `suffix`.
    virtual QString getSaveFileName(const QString& caption, const QString& proposed,
                                    const QString& filter, const QString& suffix) = 0;
    // A print preview that draws its pages with `print`, with the choices given, from which
    // the user may print.
    virtual void printPreview(const QString& caption, const std::function<void(QPrinter&)>& print,
                              const std::vector<PrintChoice>& choices) = 0;
};

// The service on real message boxes and input dialogs. Each dialog is a child of the
// program's active window, or of its owner when none is active (as just after another
// dialog closed), and opens centred over it.
class QtDialogService : public DialogService {
public:
    // The window the dialogs belong to when no window of the program is active.
    void setOwner(QWidget* owner) { owner_ = owner; }

    void warning(const QString& caption, const QString& text) override;
    void error(const QString& caption, const QString& text) override;
    void information(const QString& caption, const QString& text) override;
    QString inputBox(const QString& caption, const QString& prompt,
                     const QString& defaultText) override;
    ErrorChoice errorReport(const QString& message) override;
    SaveChoice askSave(const QString& caption, const QString& text) override;
    QString getOpenFileName(const QString& caption, const QString& folder,
                            const QString& filter) override;
    QString getSaveFileName(const QString& caption, const QString& proposed, const QString& filter,
                            const QString& suffix) override;
    void printPreview(const QString& caption, const std::function<void(QPrinter&)>& print,
                      const std::vector<PrintChoice>& choices) override;

private:
    QWidget* dialogParent() const;

    QWidget* owner_ = nullptr;
};
