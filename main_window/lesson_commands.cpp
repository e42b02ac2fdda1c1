// SPDX-License-Identifier: GPL-3.0-or-later
// Lessons: File > Open…, Open Recent, Save and Save As…, a lesson file dropped on the window,
// and the file named on the command line.

#include "lesson_commands.h"

#include "edit_panel.h"
#include "handler_guard.h"
#include "lesson_panel.h"
#include "lesson_places.h"
#include "panel_reading.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace {

const QString kSuffix = QStringLiteral("fvl");

QString fileFilter() {
    return LessonCommands::tr("Fauvelin lessons (*.fvl)") + QStringLiteral(";;") +
           LessonCommands::tr("All files (*)");
}

// The first local lesson file among what is dragged, or empty.
QString draggedLesson(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls())
        return QString();
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && url.toLocalFile().endsWith(u".fvl", Qt::CaseInsensitive))
            return url.toLocalFile();
    return QString();
}

// A menu caption shows an ampersand only when it is doubled.
QString menuText(QString text) {
    return text.replace(u'&', QStringLiteral("&&"));
}

} // namespace

LessonCommands::LessonCommands(const Controls& controls, DialogService& dialogs)
    : controls_(controls), dialogs_(dialogs), designedTitle_(controls.window->windowTitle()),
      strip_(controls.window) {
    QMainWindow* window = controls.window;
    QMenu* file = controls.file;
    QAction* exit = controls.exit;
    mFileOpen = new QAction(tr("&Open…"), window);
    mFileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mFileOpenRecent = new QMenu(tr("Open &Recent"), window);
    mFileSave = new QAction(tr("&Save"), window);
    mFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mFileSaveAs = new QAction(tr("Save &As…"), window);
    mFileSaveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file->insertSeparator(exit);
    file->insertAction(exit, mFileOpen);
    file->insertMenu(exit, mFileOpenRecent);
    file->insertAction(exit, mFileSave);
    file->insertAction(exit, mFileSaveAs);
    file->insertSeparator(exit);

    connectHandler(mFileOpen, &QAction::triggered, window, dialogs_, [this] { mFileOpenClick(); });
    connectHandler(mFileSave, &QAction::triggered, window, dialogs_, [this] { mFileSaveClick(); });
    connectHandler(mFileSaveAs, &QAction::triggered, window, dialogs_,
                   [this] { mFileSaveAsClick(); });
    // Another window of the program may have opened a lesson since.
    QObject::connect(file, &QMenu::aboutToShow, window, [this] { fillRecentMenu(); });
    fillRecentMenu();

    window->setAcceptDrops(true);
    // An edit takes a dropped file's name as text; a lesson file goes to the window instead.
    for (QLineEdit* edit :
         window->centralWidget()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        edit->installEventFilter(window);
}

void LessonCommands::fillRecentMenu() {
    mFileOpenRecent->clear();
    const QStringList files = lessons::recentFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QAction* item = mFileOpenRecent->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(menuText(QFileInfo(path).fileName())));
        item->setToolTip(path);
        connectHandler(item, &QAction::triggered, item, dialogs_,
                       [this, path] { loadLesson(path); });
    }
    mFileOpenRecent->setToolTipsVisible(true);
    mFileOpenRecent->setEnabled(!files.isEmpty());
}

void LessonCommands::mFileOpenClick() {
    const QString path =
        dialogs_.getOpenFileName(tr("Open lesson"), lessons::openFolder(), fileFilter());
    if (!path.isEmpty())
        loadLesson(path);
}

void LessonCommands::mFileSaveClick() {
    // An example is the program's own: the teacher's version goes elsewhere.
    if (lessonPath_.isEmpty() || lessons::isExample(lessonPath_))
        mFileSaveAsClick();
    else if (const auto lesson = panelLessonOrTypo())
        saveLesson(lessonPath_, *lesson);
}

std::optional<Lesson> LessonCommands::panelLessonOrTypo() const {
    try {
        return panelLesson();
    } catch (const EditConversionError& typo) {
        reportTypo(dialogs_, controls_.panel, typo);
        return std::nullopt;
    }
}

void LessonCommands::mFileSaveAsClick() {
    // A text that is not a number is reported before the user picks a name.
    const std::optional<Lesson> lesson = panelLessonOrTypo();
    if (!lesson)
        return;
    const QString name =
        lessonPath_.isEmpty() ? tr("lesson") + u'.' + kSuffix : QFileInfo(lessonPath_).fileName();
    QString folder =
        lessonPath_.isEmpty() ? lessons::openFolder() : QFileInfo(lessonPath_).absolutePath();
    if (lessons::isExample(folder + u'/' + name))
        folder = QDir::homePath();
    const QString path =
        dialogs_.getSaveFileName(tr("Save lesson"), folder + u'/' + name, fileFilter(), kSuffix);
    if (!path.isEmpty())
        saveLesson(path, *lesson);
}

void LessonCommands::openLesson(const QString& path) {
    runHandler(dialogs_, [this, path] { loadLesson(path); });
}

void LessonCommands::loadLesson(const QString& path) {
    Lesson lesson;
    try {
        lesson = readLessonFile(path);
    } catch (const LessonFileError& failure) {
        dialogs_.error(tr("Open lesson"), failure.message());
        return;
    }
    const auto texts = lessonTexts(lesson);
    // The settings first: turning the alternate formulae on or off empties the d/ε edit.
    controls_.setSettings(lesson);
    for (const auto& [edit, text] : texts)
        controls_.panel.setText(edit, text);
    controls_.timeInterval = lesson.timeInterval;

    lesson_ = lesson;
    lessonPath_ = QFileInfo(path).absoluteFilePath();
    lessons::addRecentFile(lessonPath_);
    lessons::noteOpened(lessonPath_);
    fillRecentMenu();
    showLessonName();
}

Lesson LessonCommands::panelLesson() const {
    Lesson lesson = lessonFromPanel(controls_.panel, lesson_);
    lesson.timeInterval = controls_.timeInterval;
    return lesson;
}

void LessonCommands::saveLesson(const QString& path, const Lesson& lesson) {
    try {
        writeLessonFile(path, lesson);
    } catch (const LessonFileError& failure) {
        dialogs_.error(tr("Save lesson"), failure.message());
        return;
    }
    lesson_ = lesson;
    lessonPath_ = QFileInfo(path).absoluteFilePath();
    lessons::addRecentFile(lessonPath_);
    fillRecentMenu();
    showLessonName();
}

// The window's caption is the program's own, followed by the lesson's file name; the lesson's
// name, title and note show on the field, for the pointer (a rich text, so that a long note
// wraps) and for a screen reader.
void LessonCommands::showLessonName() {
    controls_.window->setWindowFilePath(lessonPath_);
    controls_.window->setWindowTitle(
        tr("%1 - %2", "the window's caption, the open lesson's file name")
            .arg(designedTitle_, QFileInfo(lessonPath_).fileName()));
    QStringList lines{tr("Lesson: %1").arg(QFileInfo(lessonPath_).fileName())};
    QString tip = QStringLiteral("<qt><p>%1</p>").arg(lines.first().toHtmlEscaped());
    if (!lesson_.title.isEmpty()) {
        lines << lesson_.title;
        tip += QStringLiteral("<p><b>%1</b></p>").arg(lesson_.title.toHtmlEscaped());
    }
    if (!lesson_.note.isEmpty()) {
        lines << lesson_.note;
        tip += QStringLiteral("<p>%1</p>")
                   .arg(lesson_.note.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));
    }
    controls_.field->setToolTip(tip + QStringLiteral("</qt>"));
    controls_.field->setAccessibleDescription(lines.join(u'\n'));
    strip_.show(lesson_.title, lesson_.note);
}

bool LessonCommands::bringsLesson(const QMimeData* data) {
    return !draggedLesson(data).isEmpty();
}

void LessonCommands::drop(QDropEvent* event) {
    const QString path = draggedLesson(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened once the drop is over, so that a message about the file does not hold up the
    // program the file came from.
    QMetaObject::invokeMethod(
        controls_.window, [this, path] { openLesson(path); }, Qt::QueuedConnection);
}
