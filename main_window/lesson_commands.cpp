// SPDX-License-Identifier: GPL-3.0-or-later
// Lessons: File > Open…, Open Recent, Save, Save As… and Lesson properties…, a lesson file
// dropped on the window, the file named on the command line, and the question whether to save
// a changed lesson before it is set aside.

#include "lesson_commands.h"

#include "edit_panel.h"
#include "handler_guard.h"
#include "lesson_panel.h"
#include "lesson_places.h"
#include "lesson_properties.h"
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
    mFileProperties = new QAction(tr("Lesson &properties…"), window);
    file->insertAction(exit, mFileProperties);
    file->insertSeparator(exit);

    connectHandler(mFileOpen, &QAction::triggered, window, dialogs_, [this] { mFileOpenClick(); });
    connectHandler(mFileSave, &QAction::triggered, window, dialogs_, [this] { mFileSaveClick(); });
    connectHandler(mFileSaveAs, &QAction::triggered, window, dialogs_,
                   [this] { mFileSaveAsClick(); });
    connectHandler(mFileProperties, &QAction::triggered, window, dialogs_,
                   [this] { mFilePropertiesClick(); });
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
                       [this, path] { openAfterAsking(path); });
    }
    mFileOpenRecent->setToolTipsVisible(true);
    mFileOpenRecent->setEnabled(!files.isEmpty());
}

void LessonCommands::mFileOpenClick() {
    if (!maySetAside())
        return;
    const QString path =
        dialogs_.getOpenFileName(tr("Open lesson"), lessons::openFolder(), fileFilter());
    if (!path.isEmpty())
        loadLesson(path);
}

bool LessonCommands::mFileSaveClick() {
    // An example is the program's own: the teacher's version goes elsewhere.
    if (lessonPath_.isEmpty() || lessons::isExample(lessonPath_))
        return mFileSaveAsClick();
    const auto lesson = panelLessonOrTypo();
    return lesson && saveLesson(lessonPath_, *lesson);
}

std::optional<Lesson> LessonCommands::panelLessonOrTypo() const {
    try {
        return panelLesson();
    } catch (const EditConversionError& typo) {
        reportTypo(dialogs_, controls_.panel, typo);
        return std::nullopt;
    }
}

bool LessonCommands::mFileSaveAsClick() {
    // A text that is not a number is reported before the user picks a name.
    const std::optional<Lesson> lesson = panelLessonOrTypo();
    if (!lesson)
        return false;
    const QString name =
        lessonPath_.isEmpty() ? tr("lesson") + u'.' + kSuffix : QFileInfo(lessonPath_).fileName();
    QString folder =
        lessonPath_.isEmpty() ? lessons::openFolder() : QFileInfo(lessonPath_).absolutePath();
    if (lessons::isExample(folder + u'/' + name))
        folder = QDir::homePath();
    const QString path =
        dialogs_.getSaveFileName(tr("Save lesson"), folder + u'/' + name, fileFilter(), kSuffix);
    return !path.isEmpty() && saveLesson(path, *lesson);
}

void LessonCommands::mFilePropertiesClick() {
    LessonProperties dialog(lesson_.title, lesson_.note, controls_.window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    lesson_.title = dialog.title();
    lesson_.note = dialog.note();
    showLessonName();
}

bool LessonCommands::changed() const {
    if (lessonPath_.isEmpty())
        return !lesson_.title.isEmpty() || !lesson_.note.isEmpty() || !lesson_.observations.empty();
    try {
        return panelLesson() != saved_;
    } catch (const EditConversionError&) {
        return true;
    }
}

bool LessonCommands::maySetAside() {
    if (!changed())
        return true;
    const QString name = lessonPath_.isEmpty() ? lesson_.title : QFileInfo(lessonPath_).fileName();
    switch (dialogs_.askSave(tr("Save lesson"),
                             tr("The lesson \"%1\" has changed. Save it first?").arg(name))) {
    case DialogService::SaveChoice::Save:
        return mFileSaveClick();
    case DialogService::SaveChoice::Discard:
        return true;
    case DialogService::SaveChoice::Cancel:
        break;
    }
    return false;
}

void LessonCommands::leave() {
    lessonPath_.clear();
    lesson_ = Lesson{};
    saved_ = Lesson{};
    if (onObservations)
        onObservations({});
    showLessonName();
}

void LessonCommands::openAfterAsking(const QString& path) {
    if (maySetAside())
        loadLesson(path);
}

void LessonCommands::openLesson(const QString& path) {
    runHandler(dialogs_, [this, path] { openAfterAsking(path); });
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
    if (onObservations)
        onObservations(lesson.observations);
    lessonPath_ = QFileInfo(path).absoluteFilePath();
    // The lesson as the panel shows it is what a later change is measured against.
    try {
        saved_ = panelLesson();
    } catch (const EditConversionError&) {
        saved_ = lesson;
    }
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

bool LessonCommands::saveLesson(const QString& path, const Lesson& lesson) {
    try {
        writeLessonFile(path, lesson);
    } catch (const LessonFileError& failure) {
        dialogs_.error(tr("Save lesson"), failure.message());
        return false;
    }
    lesson_ = lesson;
    saved_ = lesson;
    lessonPath_ = QFileInfo(path).absoluteFilePath();
    lessons::addRecentFile(lessonPath_);
    fillRecentMenu();
    showLessonName();
    return true;
}

// The window's caption is the program's own, followed by the lesson's file name; the lesson's
// name, title and note show on the field, for the pointer (a rich text, so that a long note
// wraps) and for a screen reader. Without a lesson file the caption is the program's alone.
void LessonCommands::showLessonName() {
    controls_.window->setWindowFilePath(lessonPath_);
    strip_.show(lesson_.title, lesson_.note);
    if (lessonPath_.isEmpty()) {
        controls_.window->setWindowTitle(designedTitle_);
        controls_.field->setToolTip(QString());
        controls_.field->setAccessibleDescription(QString());
        return;
    }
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
