// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_strip.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include <algorithm>

namespace {

// Keeps a label laid over the free end of the menu bar's row. show() builds the one-line text and
// the whole text for tooltip and screen reader, then calls place(), which works out the room and
// cuts the line to it. The event filter on the menu bar calls place() again when the bar is moved,
// resized or laid out anew. Each cut starts from line_, so a widened window gets back words that
// an earlier cut dropped.
struct LessonStripTexts {
    Q_DECLARE_TR_FUNCTIONS(TfFvl)
};

} // namespace

LessonStrip::LessonStrip(QMainWindow* window) : window_(window), label_(new QLabel(window)) {
    label_->setObjectName(QStringLiteral("laLesson"));
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_->setAccessibleName(LessonStripTexts::tr("Lesson"));
    label_->hide();
    window->menuBar()->installEventFilter(this);
}

void LessonStrip::show(const QString& title, const QString& note) {
    const QString oneLineNote = QString(note).replace(u'\n', u' ');
    // When either text is empty, joining the two gives just the other, without a stray dash.
    line_ = !title.isEmpty() && !note.isEmpty()
                ? LessonStripTexts::tr("%1 — %2", "the lesson's title, its note")
                      .arg(title, oneLineNote)
                : title + oneLineNote;
    const QString whole = title.isEmpty() || note.isEmpty() ? title + note : title + u'\n' + note;
    label_->setToolTip(whole);
    label_->setAccessibleDescription(whole);
    label_->setVisible(!whole.isEmpty());
    place();
}

bool LessonStrip::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move ||
        event->type() == QEvent::LayoutRequest)
        place();
    return QObject::eventFilter(watched, event);
}

// Right of the last menu, on the menu bar's row, cut to the room there.
void LessonStrip::place() {
    const QMenuBar* bar = window_->menuBar();
    int menusEnd = 0;
    for (QAction* menu : bar->actions())
        menusEnd = std::max(menusEnd, bar->actionGeometry(menu).right());
    const int gap = bar->fontMetrics().averageCharWidth() * 4;
    const int margin = bar->fontMetrics().averageCharWidth();
    // With a bar 600 wide, menus ending at 200 and characters 6 wide, the strip starts 224 from
    // the bar's left and is 600 - 200 - 24 - 6 = 370 wide. Menus that fill the bar leave a width
    // of 0, not a negative one.
    const QRect room(bar->x() + menusEnd + gap, bar->y(),
                     std::max(0, bar->width() - menusEnd - gap - margin), bar->height());
    label_->setGeometry(room);
    label_->setText(label_->fontMetrics().elidedText(line_, Qt::ElideRight, room.width()));
    label_->raise();
}
