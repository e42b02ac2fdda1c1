// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit_start.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QObject>

namespace {

class TextStart : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            // A context menu or another window takes the focus for a moment: the caret stays.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                static_cast<QLineEdit*>(watched)->setCursorPosition(0);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void showTextStarts(QWidget* window) {
    auto* filter = new TextStart(window);
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        edit->installEventFilter(filter);
        // A text set by the program, not typed: the user is not in the edit.
        QObject::connect(edit, &QLineEdit::textChanged, filter, [edit] {
            if (!edit->hasFocus())
                edit->setCursorPosition(0);
        });
    }
}
