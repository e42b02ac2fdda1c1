// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_properties.h"

#include "lesson_file.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

// The dialog works on its own copies of the texts: the caller takes title() and note() once it is
// accepted, and a cancelled dialog changes nothing.
LessonProperties::LessonProperties(const QString& title, const QString& note, QWidget* parent)
    : QDialog(parent), title_(new QLineEdit(title, this)), note_(new QPlainTextEdit(note, this)) {
    setObjectName(QStringLiteral("dlgLessonProperties"));
    setWindowTitle(tr("Lesson properties"));
    auto* form = new QFormLayout(this);
    form->addRow(tr("&Title:"), title_);
    form->addRow(tr("&Note:"), note_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Tab moves on to the buttons instead of typing a tab into the note.
    note_->setTabChangesFocus(true);
    connect(note_, &QPlainTextEdit::textChanged, this, [this] { keepNoteShort(); });
    // The note given was set before the connection above, so it is cut to the limit by this call.
    keepNoteShort();
    const int width = fontMetrics().averageCharWidth() * 60;
    resize(width, sizeHint().height());
}

QString LessonProperties::title() const {
    // A title of spaces alone counts as no title.
    return title_->text().trimmed();
}

QString LessonProperties::note() const {
    return note_->toPlainText();
}

void LessonProperties::keepNoteShort() {
    const QString text = note_->toPlainText();
    if (text.size() <= kLessonNoteLimit)
        return;
    // setPlainText sends textChanged as well, which would call this method again from within
    // itself.
    const QSignalBlocker blocker(note_);
    note_->setPlainText(text.left(kLessonNoteLimit));
    // Setting the text puts the cursor at the start; typing goes on at the end.
    note_->moveCursor(QTextCursor::End);
}
