// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

// File > Lesson properties…: the lesson's title and its note for the class, the note kept to
// kLessonNoteLimit characters as it is typed or pasted.
class LessonProperties : public QDialog {
    Q_OBJECT

public:
    LessonProperties(const QString& title, const QString& note, QWidget* parent);

    QString title() const;
    QString note() const;
    QLineEdit* titleEdit() const { return title_; }
    QPlainTextEdit* noteEdit() const { return note_; }

private:
    void keepNoteShort();

    QLineEdit* title_;
    QPlainTextEdit* note_;
};
