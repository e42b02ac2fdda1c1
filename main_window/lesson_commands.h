// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialog_service.h"
#include "lesson_file.h"
#include "lesson_strip.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

class EditPanel;
class QAction;
class QDropEvent;
class QEvent;
class QMainWindow;
class QMenu;
class QMimeData;
class QWidget;

// Lessons: File > Open…, Open Recent, Save and Save As…, a lesson file dropped on the window,
// and the file named on the command line. A lesson is the panel's texts, the two settings and
// the time interval, with the title and note of the file it came from.
class LessonCommands {
    Q_DECLARE_TR_FUNCTIONS(TfFvl)

public:
    // What a lesson reads and writes: the window (its file path, the drop target), its File
    // menu (the commands go before Exit), the field (its tooltip names the lesson), the
    // panel, and the window's time interval.
    struct Controls {
        QMainWindow* window;
        QMenu* file;
        QAction* exit;
        QWidget* field;
        EditPanel& panel;
        qint32& timeInterval;
        // Turns the model settings to the lesson's, as their menu items do.
        std::function<void(const Lesson& lesson)> setSettings;
    };

    LessonCommands(const Controls& controls, DialogService& dialogs);
    LessonCommands(const LessonCommands&) = delete;
    LessonCommands& operator=(const LessonCommands&) = delete;

    QAction* openItem() const { return mFileOpen; }
    QMenu* openRecentMenu() const { return mFileOpenRecent; }
    QAction* saveItem() const { return mFileSave; }
    QAction* saveAsItem() const { return mFileSaveAs; }
    QAction* propertiesItem() const { return mFileProperties; }

    // Before the lesson is set aside (File > New, Open, Sample, Exit): when it changed since it
    // was opened or saved, asks whether to save it first. False when the user cancelled, or
    // the lesson was to be saved and was not; nothing changed then.
    bool maySetAside();
    // Leaves the lesson: the panel is no longer the file's, and Save asks for a name.
    void leave();

    // Opens the lesson file into the panel and the settings, as File > Open does; a file that
    // cannot be opened is reported in a dialog and changes nothing.
    void openLesson(const QString& path);
    // The observed counts of the lesson, which Save writes; onObservations is told of those of
    // a lesson opened, and of none when the lesson is left.
    void setObservations(const core::Observations& observed) { lesson_.observations = observed; }
    std::function<void(const core::Observations&)> onObservations;
    // The lesson file the panel was last opened from or saved to; empty before the first.
    QString lessonPath() const { return lessonPath_; }

    // A drag over the window or one of its edits: whether it brings a lesson file, which the
    // window then takes in place of the edit.
    static bool bringsLesson(const QMimeData* data);
    // A drop of a lesson file: it opens once the drop is over.
    void drop(QDropEvent* event);

private:
    void mFileOpenClick();
    // Save and Save As…: whether the lesson was saved.
    bool mFileSaveClick();
    bool mFileSaveAsClick();
    void mFilePropertiesClick();
    // Whether a lesson is open (from a file, or given a title or note) and changed since it was
    // opened or saved; a text that is no number counts as a change.
    bool changed() const;
    // Opens the lesson file once the lesson open before may be set aside.
    void openAfterAsking(const QString& path);
    void fillRecentMenu();
    void loadLesson(const QString& path);
    // The panel, the settings and the time interval as a lesson, with the title and note of
    // the lesson last opened; a text that does not convert throws ConversionError.
    Lesson panelLesson() const;
    // The same; a text that is no number is shown in the "Input problem" dialog instead.
    std::optional<Lesson> panelLessonOrTypo() const;
    bool saveLesson(const QString& path, const Lesson& lesson);
    void showLessonName();

    Controls controls_;
    DialogService& dialogs_;
    QAction* mFileOpen = nullptr;
    QMenu* mFileOpenRecent = nullptr;
    QAction* mFileSave = nullptr;
    QAction* mFileSaveAs = nullptr;
    QAction* mFileProperties = nullptr;
    QString lessonPath_;
    QString designedTitle_; // the window's caption while no lesson is open
    LessonStrip strip_;
    Lesson lesson_; // the title and note of the lesson file, kept when it is saved again
    Lesson saved_;  // the lesson as it was opened or last saved
};
