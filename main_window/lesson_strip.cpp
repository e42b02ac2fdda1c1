// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_strip.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

namespace {

struct LessonStripTexts {
    Q_DECLARE_TR_FUNCTIONS(TfFvl)
};

} // namespace

LessonStrip::LessonStrip(QMainWindow* window) : label_(new QLabel(window->menuBar())) {
    label_->setObjectName(QStringLiteral("laLesson"));
    label_->setTextFormat(Qt::PlainText);
    label_->setContentsMargins(8, 0, 8, 0);
    label_->setAccessibleName(LessonStripTexts::tr("Lesson"));
    window->menuBar()->setCornerWidget(label_, Qt::TopRightCorner);
    label_->hide();
}

void LessonStrip::show(const QString& title, const QString& note) {
    const QString oneLineNote = QString(note).replace(u'\n', u' ');
    QString line = title;
    if (!title.isEmpty() && !note.isEmpty())
        line =
            LessonStripTexts::tr("%1 — %2", "the lesson's title, its note").arg(title, oneLineNote);
    else if (title.isEmpty())
        line = oneLineNote;
    // Room for the menus on the left: the strip takes at most two thirds of the window.
    const int room = label_->window()->width() * 2 / 3;
    label_->setText(label_->fontMetrics().elidedText(line, Qt::ElideRight, room));
    const QString whole = title.isEmpty() || note.isEmpty() ? title + note : title + u'\n' + note;
    label_->setToolTip(whole);
    label_->setAccessibleDescription(whole);
    label_->setVisible(!whole.isEmpty());
}
