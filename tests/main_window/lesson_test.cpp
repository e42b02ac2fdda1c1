// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson files in the window: File > Open…, Open Recent, Save, Save As…, Lesson properties…, a
// dropped file, the file named on the command line, and the question whether to save a changed
// lesson before it is set aside.

#include "bad_lessons.h"
#include "errors.h"
#include "lesson_file.h"
#include "lesson_places.h"
#include "lesson_properties.h"
#include "locale_scope.h"
#include "text_panel.h"
#include "windows_fixture.h"

#include <QAccessible>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTimer>
#include <QUrl>

#include <bit>
#include <cmath>
#include <csignal>

#include <sys/resource.h>

namespace {

using Lessons = WindowsTest;

// Runs the lesson commands on real files in a temporary folder while recorded dialogs stand in for
// the user. A test queues a file name in dialogs.answers or a choice in dialogs.saveChoices,
// triggers the command and then reads dialogs.shown for what was asked or reported. PanelState
// snapshots tell whether the window changed, and reading tells whether a run would get the same
// numbers. Many tests change the panel between saving and opening, so that a value seen afterwards
// can have come from the file alone.
const QString kFilter = "Fauvelin lessons (*.fvl);;All files (*)";

QByteArray contents(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives a text of its own, so that it does not compare equal to
    // an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    // WriteOnly empties an existing file first, so the bytes given replace the whole lesson.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Everything of the window that opening a lesson may change.
struct PanelState {
    QStringList texts;
    // The capacity counts as shown when both its edit and its label are. isHidden is asked, and
    // not isVisible, because it holds for a window not yet on the screen too.
    bool logistic, alternate, capacityShown;
    QStringList captions;
    // Kept in the program's state and not in a control, which is why a snapshot needs both the
    // window and the state.
    qint32 interval;
    QString lesson, tip;

    static PanelState of(TfFvl& w, TfFvlInspector& state) {
        QStringList texts;
        for (QLineEdit* edit : {w.edPreyName, w.edPrey, w.edPreyGrowthRate, w.edPredatorName,
                                w.edPredator, w.edPreyCarryingCapacity, w.edPredatorDeathRate,
                                w.edPredationRate, w.edPredatorGrowthRate, w.edEndTime})
            texts << edit->text();
        return {texts,
                w.mSettingsLogistic->isChecked(),
                w.mSettingsAltFormulae->isChecked(),
                !w.edPreyCarryingCapacity->isHidden() && !w.laPreyCarryingCapacity->isHidden(),
                {w.laPreyGrowth->text(), w.laPredatorDeath->text(), w.laPredation->text(),
                 w.laPredatorGrowth->text()},
                state.TimeInterval(),
                w.lessonPath(),
                w.shSimulation->toolTip()};
    }
    bool operator==(const PanelState&) const = default;
};

// GoogleTest prints a value by this operator when a comparison of snapshots fails.
std::ostream& operator<<(std::ostream& out, const PanelState& s) {
    return out << s.texts.join('|').toStdString() << " logistic " << s.logistic << " alternate "
               << s.alternate << " K " << s.capacityShown << ' '
               << s.captions.join('|').toStdString() << ' ' << s.interval << ' '
               << s.lesson.toStdString();
}

class LessonsInFolder : public Lessons {
protected:
    // Removed with its files when the test ends.
    QTemporaryDir folder;

    QString path(const char* name) const { return folder.filePath(name); }

    void fillPanel() {
        // Choosing a setting toggles it, so this counts on both settings being off before. The
        // values differ from the sample's, and 0.30000000000000004 needs its 17 digits to come
        // back as the same double.
        choose(main->mSettingsLogistic);
        choose(main->mSettingsAltFormulae);
        main->edPreyName->setText("Schneehase");
        main->edPrey->setText("35.5");
        main->edPreyGrowthRate->setText("0.30000000000000004");
        main->edPreyCarryingCapacity->setText("200");
        main->edPredatorName->setText("Luchs & Co");
        main->edPredator->setText("5");
        main->edPredatorDeathRate->setText("0.84");
        main->edPredationRate->setText("0.026");
        main->edPredatorGrowthRate->setText("1.1");
        main->edEndTime->setText("40");
        state.TimeInterval() = 2500;
    }

    void saveAs(const QString& file) {
        // The dialog takes its answer while the command runs, so the answer is set first;
        // assigning also drops one that an earlier command left unused.
        dialogs.answers = {file};
        choose(main->mFileSaveAs);
    }
    // When a changed lesson is open, the question whether to save it comes before the file dialog;
    // with no choice queued it counts as discarded.
    void open(const QString& file) {
        dialogs.answers = {file};
        choose(main->mFileOpen);
    }
};

TEST_F(LessonsInFolder, SavedPanelOpensAgainAsItWas) {
    fillPanel();
    // Taken before saving, while no lesson is open: path and tool tip are still empty here.
    const PanelState saved = PanelState::of(*main, state);
    const QString file = path("lesson.fvl");
    EXPECT_EQ(main->windowTitle(), "Biology simulation: Predator–prey model");
    saveAs(file);
    // Nothing opened yet: the proposal is in the home folder, not among the examples.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0],
              (RecordingDialogs::Shown{"save", "Save lesson",
                                       QDir::homePath() + "/lesson.fvl|" + kFilter + "|fvl"}));
    dialogs.shown.clear();
    EXPECT_TRUE(contents(file).startsWith("Fauvelin lesson 1.0\n"));

    // Puts other values in the panel and another interval in the state, so that opening has to
    // bring back both.
    choose(main->mFileSample);
    state.TimeInterval() = 1000;
    open(file);
    ASSERT_EQ(dialogs.shown.size(), 1u) << dialogs.shown.back().text.toStdString();
    EXPECT_EQ(dialogs.shown[0].kind, "open");
    PanelState opened = PanelState::of(*main, state);
    EXPECT_EQ(opened.lesson, file);
    EXPECT_EQ(opened.tip, "<qt><p>Lesson: lesson.fvl</p></qt>");
    // Path and tool tip rightly differ, as the lesson is open now; taking them from the first
    // snapshot leaves the comparison to the panel, the settings and the interval.
    opened.lesson = saved.lesson;
    opened.tip = saved.tip;
    EXPECT_EQ(opened, saved);
    EXPECT_EQ(opened.captions,
              QStringList({"Prey growth rate (α)", "Predator death rate (γ)",
                           "Predation death rate (β)", "Predation efficiency rate (ε)"}));
    // The designed caption, and after it the open lesson's file name.
    EXPECT_EQ(main->windowTitle(), "Biology simulation: Predator–prey model - lesson.fvl");
    EXPECT_TRUE(main->findChild<QLabel*>("laLesson")->isHidden()) << "no title, no note";

    // Start and Graph read the edits as always.
    main->btGraph->click();
    // The text 0.30000000000000004 is what 0.1 + 0.2 gives in doubles; comparing the bits allows
    // no rounding on the way through the file.
    EXPECT_EQ(std::bit_cast<quint64>(state.PreyGrowthRate()), std::bit_cast<quint64>(0.1 + 0.2));
    EXPECT_EQ(state.PredationEfficiency(), 1.1);
    EXPECT_EQ(state.CarryingCapacity(), 200);
    EXPECT_EQ(state.PredatorName(), "Luchs & Co");

    // Save writes to the same file without asking; the file's title and note stay.
    QByteArray text = contents(file);
    // replace changes text itself, so it goes on holding the bytes written and serves for the
    // comparison after Save. The note holds a backslash and an n, which opening turns into a line
    // break.
    writeFile(
        file,
        text.replace("title =", "title = Two <names>").replace("note =", "note = Look\\nat both"));
    open(file);
    EXPECT_EQ(main->shSimulation->accessibleDescription(),
              "Lesson: lesson.fvl\nTwo <names>\nLook\nat both");
    // The tool tip is rich text, so the angle brackets are escaped and the line break becomes a br
    // tag; the accessible description above holds the same words plainly.
    EXPECT_EQ(main->shSimulation->toolTip(), "<qt><p>Lesson: lesson.fvl</p><p><b>Two "
                                             "&lt;names&gt;</b></p><p>Look<br>at both</p></qt>");
    // The strip beside the menus shows them where the class sees them, and reads them out.
    const auto* strip = main->findChild<QLabel*>("laLesson");
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->isHidden());
    // One line of text: the note's line break shows as a blank.
    EXPECT_EQ(strip->text(), "Two <names> — Look at both");
    EXPECT_EQ(strip->accessibleName(), "Lesson");
    // A screen reader meets it among the window's controls (a menu bar lists only its menus).
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(main.get());
    QStringList heard;
    // Gathers the description of each child named Lesson, so that a missing strip and a doubled
    // one both fail the comparison.
    for (int i = 0; i < window->childCount(); ++i)
        if (window->child(i)->text(QAccessible::Name) == "Lesson")
            heard << window->child(i)->text(QAccessible::Description);
    EXPECT_EQ(heard, QStringList{"Two <names>\nLook\nat both"});
    main->edPrey->setText("40");
    dialogs.shown.clear();
    choose(main->mFileSave);
    EXPECT_TRUE(dialogs.shown.empty());
    // A copy is edited, since replace works in place. Equality of the whole file shows that Save
    // changed the one number and kept the title and note.
    EXPECT_EQ(contents(file), QByteArray(text).replace("prey = 35.5", "prey = 40"));
}

TEST_F(LessonsInFolder, FileMadeInGermanyGivesTheSameRunInEngland) {
    const QString file = path("german.fvl");
    ParameterSet german;
    {
        // The scope ends with this block, so the checks after it no longer run in the German
        // locale.
        LocaleScope scope{QLocale(QLocale::German, QLocale::Germany)};
        choose(main->mFileSample);
        main->edPreyGrowthRate->setText("0,30000000000000004");
        main->edPredatorDeathRate->setText("0,8");
        saveAs(file);
        main->btGraph->click();
        // A copy of the parameters of the German run, as the later runs overwrite the state.
        german = {state.PreyName(),
                  state.PredatorName(),
                  state.Prey0(),
                  state.Predator0(),
                  state.CarryingCapacity(),
                  state.PreyGrowthRate(),
                  state.PredationRate(),
                  state.PredatorDeathRate(),
                  state.PredatorGrowthRate(),
                  state.PredationEfficiency(),
                  state.Years()};
    }
    // The file is written with a decimal point although the edit held 0,8; that makes it readable
    // in any language.
    EXPECT_TRUE(contents(file).contains("\npredator-death = 0.8\n"));
    const TSimulationValues germanPreys = state.Preys();
    for (const auto& [language, shown] : {std::pair{QLocale::English, "0.30000000000000004"},
                                          std::pair{QLocale::German, "0,30000000000000004"}}) {
        LocaleScope scope{QLocale(language)};
        // Sample replaces the growth rate, so the number checked next has to come from the file.
        choose(main->mFileSample);
        open(file);
        EXPECT_EQ(main->edPreyGrowthRate->text(), shown);
        main->btGraph->click();
        EXPECT_EQ(std::bit_cast<quint64>(state.PreyGrowthRate()),
                  std::bit_cast<quint64>(german.PreyGrowthRate));
        EXPECT_EQ(state.PredatorDeathRate(), german.PredatorDeathRate);
        // The series are compared exactly: equal parameters have to give equal steps, with no
        // tolerance.
        EXPECT_TRUE(state.Preys() == germanPreys) << shown;
    }
}

// What Start and Graph would read from the window's panel: every field to the bit, or the
// message of the rule or the error that stops them.
QString reading(TfFvl& w, const std::vector<std::pair<PanelEdit, QLineEdit*>>& edits) {
    // A panel made of texts alone lets ReadParameters run without a click on Start or Graph, so no
    // dialog opens and the window's state stays as it is.
    TextPanel panel;
    for (const auto& [edit, control] : edits)
        panel.texts[edit] = control->text();
    panel.logistic = w.mSettingsLogistic->isChecked();
    panel.alternate = w.mSettingsAltFormulae->isChecked();
    ParameterSet set;
    QString error;
    try {
        ReadParameters(panel, set, error);
    } catch (const ProgramError& failure) {
        // Text that cannot be read as a number ends here, while a broken rule comes back in error
        // and stands first among the fields.
        return failure.message();
    }
    QStringList fields{error, set.PreyName, set.PredatorName, QString::number(set.Years)};
    // The bits in hexadecimal tell -0 from 0 and neighbouring doubles apart: 1 gives
    // 3ff0000000000000. NaN has many bit patterns, so they are all written as one word.
    for (double value :
         {set.Prey0, set.Predator0, set.CarryingCapacity, set.PreyGrowthRate, set.PredationRate,
          set.PredatorDeathRate, set.PredatorGrowthRate, set.PredationEfficiency})
        fields << (std::isnan(value) ? "nan" : QString::number(std::bit_cast<quint64>(value), 16));
    return fields.join('|');
}

TEST_F(LessonsInFolder, EveryFieldAtItsExtremesReadsTheSameAfterSaveAndOpen) {
    // Among them are numbers near the largest double, ones below the smallest normal double such
    // as 4.9e-324, both ends of the 32-bit integers, and commas that mean different things in
    // different languages.
    const QStringList extremes = {"1e308",
                                  "-1e308",
                                  "1e-320",
                                  "4.9e-324",
                                  "inf",
                                  "-inf",
                                  "nan",
                                  "-0",
                                  " 5 ",
                                  "1,000",
                                  "0.1",
                                  "2147483647",
                                  "-2147483648",
                                  "2001",
                                  "",
                                  "0,5",
                                  "12x",
                                  "\xef\xbf\xbd",
                                  "0.30000000000000004"};
    const QString file = path("extreme.fvl");
    int saved = 0, refused = 0;
    for (bool logistic : {false, true}) {
        for (const auto& [field, edit] : panelEdits()) {
            for (const QString& text : extremes) {
                SCOPED_TRACE(edit->objectName().toStdString() + " " + text.toStdString());
                choose(main->mFileSample);
                // Choosing the setting toggles it, so this counts on Sample having left logistic
                // growth off.
                if (logistic) {
                    choose(main->mSettingsLogistic);
                    main->edPreyCarryingCapacity->setText("200");
                }
                // Set before the field under test, so that when the field is the end time itself,
                // the extreme text wins; the same holds for the capacity of 200 above.
                main->edEndTime->setText("7");
                edit->setText(text);
                const QString before = reading(*main, panelEdits());
                dialogs.shown.clear();
                saveAs(file);
                // A refused save ends before the file dialog, so the last thing shown tells the
                // two cases apart. The queued answer stays unused and is replaced by the next
                // round.
                if (dialogs.shown.back().caption == "Input problem") { // a text that is no number
                    ++refused;
                    continue;
                }
                ++saved;
                choose(main->mFileSample);
                // Sets the opposite of the saved setting: on when the file says off, and off, by
                // Sample, when it says on. Opening therefore has to change it.
                if (!logistic)
                    choose(main->mSettingsLogistic);
                open(file);
                EXPECT_EQ(reading(*main, panelEdits()).toStdString(), before.toStdString());
            }
        }
    }
    // Without these counts the test would pass even if no text were saved, or none refused.
    EXPECT_GT(saved, 100);
    EXPECT_GT(refused, 10);
}

TEST_F(LessonsInFolder, BadFilesAreReportedAndChangeNothing) {
    const QString good = path("good.fvl");
    saveAs(good);
    open(good);
    // Text that is no number and a toggled setting: both would be lost if a failed open put back
    // even part of the panel from a file.
    main->edPrey->setText("typed, not yet saved");
    choose(main->mSettingsLogistic);
    const PanelState before = PanelState::of(*main, state);
    const QStringList recent = lessons::recentFiles();
    for (const BadLesson& bad : makeBadLessons(folder.path())) {
        SCOPED_TRACE(bad.what);
        dialogs.shown.clear();
        // Shown in order are the question whether to save, the file dialog and the error. As the
        // failed open changes nothing, the lesson is still changed and the next round starts from
        // the same state.
        open(bad.path);
        // The changed lesson is offered for saving first (and discarded), as before any Open.
        ASSERT_EQ(dialogs.shown.size(), 3u);
        EXPECT_EQ(dialogs.shown[0].kind, "ask save");
        EXPECT_EQ(dialogs.shown[2], (RecordingDialogs::Shown{"error", "Open lesson", bad.message}));
        EXPECT_EQ(PanelState::of(*main, state), before);
        EXPECT_EQ(lessons::recentFiles(), recent);
    }
    // From the command line too.
    dialogs.shown.clear();
    // Given by path, so no file dialog comes between the command and the message.
    main->openLesson(path("no-such-lesson.fvl"));
    EXPECT_EQ(
        dialogs.take(),
        QString("Cannot open \"%1\": there is no such file.").arg(path("no-such-lesson.fvl")));
    EXPECT_EQ(PanelState::of(*main, state), before);
}

TEST_F(LessonsInFolder, FailedSaveKeepsTheOldFile) {
    const QString file = path("kept.fvl");
    saveAs(file);
    const QByteArray old = contents(file);
    // Makes the panel differ from the file, so that a write which slipped through would show in
    // its bytes.
    main->edPrey->setText("40");

    // A text that is no number is reported as Start reports it, before any file dialog.
    main->edPredator->setText("12x");
    dialogs.shown.clear();
    choose(main->mFileSaveAs);
    const std::vector<RecordingDialogs::Shown> typo{
        {"error", "Input problem",
         "Initial population (P0): \"12x\" is not a number. Write a number like 0.5."}};
    EXPECT_EQ(dialogs.shown, typo);
    dialogs.shown.clear();
    // Save knows its file and needs no dialog, yet it checks the texts in the same way.
    choose(main->mFileSave);
    EXPECT_EQ(dialogs.shown, typo);
    EXPECT_EQ(contents(file), old);
    main->edPredator->setText("5");

    // The disk refuses the new file, at once or part way: the file stays as it was and no
    // half-written copy is left.
    const std::pair<rlim_t, const char*> refusals[] = {
        {0, "File too large"}, {16, "the disk took only part of it (is it full?)"}};
    for (const auto& [room, reason] : refusals) {
        SCOPED_TRACE(reason);
        // By default this signal ends the process when a write passes the limit; ignored, it
        // leaves the write to fail with an error that the program can report.
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Lowers the soft limit and keeps the hard one, since a process without privileges could
        // not raise the hard limit again.
        const rlimit tight{room, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        dialogs.shown.clear();
        choose(main->mFileSave);
        // Put back before anything is checked, as the limit holds for each file the process
        // writes, the test's own output included.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, oldSignal);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, "error");
        EXPECT_EQ(dialogs.shown[0].caption, "Save lesson");
        EXPECT_EQ(dialogs.shown[0].text.toStdString(),
                  QString("Cannot save \"%1\": %2").arg(file, reason).toStdString());
        EXPECT_EQ(contents(file), old);
        // A temporary file left beside the lesson would appear in this list.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"kept.fvl"});
    }

    // The same command succeeds once the limit is gone, so the failed saves kept both the panel
    // and the lesson's path.
    choose(main->mFileSave);
    EXPECT_TRUE(contents(file).contains("\nprey = 40\n"));
}

TEST_F(LessonsInFolder, RecentMenuHoldsTheLastEightNewestFirst) {
    // Saving puts a file in the list too. After nine saves it holds lessons 9 down to 2, and
    // lesson-1 has dropped out.
    for (int i = 1; i <= 9; ++i)
        saveAs(path(qPrintable(QString("lesson-%1.fvl").arg(i))));
    // Moves lesson-3 from seventh place to the first instead of listing it twice: 3, 9, 8, 7, 6,
    // 5, 4, 2.
    open(path("lesson-3.fvl"));
    const auto captions = [](QMenu* menu) {
        QStringList texts;
        for (QAction* item : menu->actions())
            texts << item->text();
        return texts;
    };
    const QStringList expected{"&1 lesson-3.fvl", "&2 lesson-9.fvl", "&3 lesson-8.fvl",
                               "&4 lesson-7.fvl", "&5 lesson-6.fvl", "&6 lesson-5.fvl",
                               "&7 lesson-4.fvl", "&8 lesson-2.fvl"};
    EXPECT_EQ(captions(main->mFileOpenRecent), expected);
    // The caption shows the bare file name, so the tool tip tells files of the same name in
    // different folders apart.
    EXPECT_EQ(main->mFileOpenRecent->actions()[1]->toolTip(), path("lesson-9.fvl"));

    main->edPrey->setText("1");
    choose(main->mFileOpenRecent->actions()[1]);
    EXPECT_EQ(main->lessonPath(), path("lesson-9.fvl"));
    EXPECT_EQ(main->edPrey->text(), "35");

    // The next start of the program has them too.
    RecordingDialogs otherDialogs;
    // A second window reads the stored list; lesson-9 comes first there because it was the last
    // one opened.
    TfFvl next(otherDialogs);
    EXPECT_EQ(captions(next.mFileOpenRecent).first(), "&1 lesson-9.fvl");
    EXPECT_TRUE(next.mFileOpenRecent->isEnabled());
}

TEST_F(LessonsInFolder, OpenStartsAmongTheExamplesUntilAFileIsOpenedElsewhere) {
    const QString examples = lessons::examplesFolder();
    ASSERT_FALSE(examples.isEmpty());
    // Opens the dialog and cancels it, so that asking for the folder does not itself move it. The
    // folder is the part of the recorded text before the first bar.
    const auto openFolderShown = [&] {
        dialogs.shown.clear();
        dialogs.answers = {std::nullopt};
        choose(main->mFileOpen);
        return dialogs.shown.at(0).text.section('|', 0, 0);
    };
    EXPECT_EQ(openFolderShown(), examples);
    open(examples + "/prey-only.fvl");
    EXPECT_EQ(main->edPredator->text(), "0");
    EXPECT_EQ(openFolderShown(), examples);

    const QString own = path("own.fvl");
    saveAs(own);
    EXPECT_EQ(openFolderShown(), examples); // saving is not opening
    open(own);
    // The temporary folder may be reached through a symbolic link, and the folder expected is the
    // resolved one.
    EXPECT_EQ(openFolderShown(), QDir(folder.path()).canonicalPath());

    // An example is not overwritten by Save: it asks where the teacher's copy goes.
    open(examples + "/equilibrium.fvl");
    const QByteArray example = contents(examples + "/equilibrium.fvl");
    dialogs.shown.clear();
    // The dialog is cancelled, so the proposal can be checked without writing a copy into the home
    // folder.
    dialogs.answers = {std::nullopt};
    choose(main->mFileSave);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.section('|', 0, 0), QDir::homePath() + "/equilibrium.fvl");
    EXPECT_EQ(contents(examples + "/equilibrium.fvl"), example);
}

TEST_F(LessonsInFolder, DroppedLessonFileOpens) {
    const QString file = path("dropped.fvl");
    saveAs(file);
    choose(main->mFileSample);
    main->edPrey->setText("1");
    // Declared outside the helper because the events hold a pointer to it and do not own it.
    QMimeData data;
    const auto drop = [&](QWidget* target, const QList<QUrl>& urls) {
        data.setUrls(urls);
        // A text goes along with the file addresses; an edit that handled the drop itself would
        // insert it.
        data.setText(urls.isEmpty() ? "" : urls.first().toLocalFile());
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &dropped);
        // Lets work that the drop has put in the event queue run before the checks.
        QCoreApplication::processEvents();
        // Tells whether the window took the drag. The drop is sent in either case, so a refused
        // file must also leave the panel alone when it is dropped.
        return enter.isAccepted();
    };
    writeFile(path("notes.txt"), "not a lesson");
    EXPECT_FALSE(drop(main.get(), {QUrl::fromLocalFile(path("notes.txt"))}));
    EXPECT_EQ(main->lessonPath(), ""); // Sample left the lesson

    choose(main->mFileSample);
    // The lesson is second in the list: the other file neither blocks the drop nor is opened in
    // its place.
    EXPECT_TRUE(
        drop(main.get(), {QUrl::fromLocalFile(path("notes.txt")), QUrl::fromLocalFile(file)}));
    EXPECT_EQ(main->edPrey->text(), "35");

    // On an edit the file opens too, and its name is not typed into the edit.
    main->edPrey->setText("1");
    EXPECT_TRUE(drop(main->edPredatorName, {QUrl::fromLocalFile(file)}));
    EXPECT_EQ(main->edPredatorName->text(), "lynx");
    EXPECT_EQ(main->edPrey->text(), "35");
    // Save As, then the question whether to save the changed lesson before the second drop.
    ASSERT_EQ(dialogs.shown.size(), 2u) << dialogs.shown.back().text.toStdString();
    EXPECT_EQ(dialogs.shown[1].kind, "ask save");
}

TEST_F(LessonsInFolder, OpeningDuringARunChangesOnlyThePanel) {
    const QString file = path("run.fvl");
    // A period other than the sample's, so that the edit shows that the file was opened.
    main->edEndTime->setText("8");
    saveAs(file);
    choose(main->mFileSample);
    main->btStart->click();
    // Calls the timer's handler directly, which gives one tick of the run without waiting for the
    // clock.
    main->tiBacteriaTimer(&main->tiLV);
    // A copy of the series being played, to be compared after the panel has got the lesson's
    // values.
    const auto playback = state.Run().preys;
    open(file);
    EXPECT_EQ(runState(), "Running");
    EXPECT_EQ(state.Run().preys, playback);
    EXPECT_EQ(main->edEndTime->text(), "8");
    EXPECT_EQ(main->edSimPrey->text(), "35");
}

// Needs no folder, so it uses the plain fixture; the disabled recent menu counts on each test
// starting with an empty list.
TEST_F(Lessons, CommandsHaveTheStandardShortcuts) {
    EXPECT_EQ(main->mFileOpen->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(main->mFileSave->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(main->mFileSaveAs->shortcut(), QKeySequence("Ctrl+Shift+S"));
    EXPECT_FALSE(main->mFileOpenRecent->isEnabled()); // nothing opened yet
    EXPECT_TRUE(main->acceptDrops());
}

// The commands that set an open lesson aside, as the user gives them.
struct SetAside {
    const char* name;
    // Decides what to check once the command has gone on: that the window is gone, or that another
    // lesson or none is open.
    bool closes; // the window, not the lesson
    // Window and dialogs come as arguments because the table exists before any fixture does.
    std::function<void(TfFvl&, RecordingDialogs&, const QString& other)> give;
};

const SetAside kSetAside[] = {
    {"New", false, [](TfFvl& w, RecordingDialogs&, const QString&) { w.mFileNew->trigger(); }},
    {"Sample", false,
     [](TfFvl& w, RecordingDialogs&, const QString&) { w.mFileSample->trigger(); }},
    {"Open", false,
     [](TfFvl& w, RecordingDialogs& d, const QString& other) {
         // Used if the command gets as far as the file dialog; after Cancel it stays in the queue.
         d.answers = {other};
         w.mFileOpen->trigger();
     }},
    {"Open Recent", false,
     [](TfFvl& w, RecordingDialogs&, const QString& other) {
         // Opening rebuilds the menu: no item is looked at after the one triggered.
         for (QAction* item : w.mFileOpenRecent->actions())
             if (item->toolTip() == other) {
                 item->trigger();
                 break;
             }
     }},
    {"command line or drop", false,
     [](TfFvl& w, RecordingDialogs&, const QString& other) { w.openLesson(other); }},
    {"Exit", true, [](TfFvl& w, RecordingDialogs&, const QString&) { w.mFileExit->trigger(); }},
    {"closing the window", true, [](TfFvl& w, RecordingDialogs&, const QString&) { w.close(); }},
};

// Each command that sets the lesson aside asks first when the panel, a setting, the title or
// the note changed: Cancel keeps everything, Discard goes on, Save saves first and goes on.
TEST_F(LessonsInFolder, ChangedLessonIsSavedDiscardedOrKeptBeforeItIsSetAside) {
    // Saved first, so that it stands in the recent list for the Open Recent command and exists for
    // the others.
    const QString other = path("other.fvl");
    saveAs(other);
    const QString file = path("class.fvl");
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"panel", [&] { main->edPrey->setText("40"); }},
        {"setting", [&] { choose(main->mSettingsLogistic); }},
    };
    ASSERT_TRUE(showActive());
    // Seven commands, two changes and three answers make 42 rounds, and each builds its lesson
    // anew.
    for (const SetAside& command : kSetAside)
        for (const auto& [what, change] : changes)
            for (const auto answer :
                 {DialogService::SaveChoice::Cancel, DialogService::SaveChoice::Discard,
                  DialogService::SaveChoice::Save}) {
                SCOPED_TRACE(std::string(command.name) + ", changed " + what + ", answer " +
                             std::to_string(int(answer)));
                // The rounds of Exit and of closing leave the window hidden.
                main->show();
                // After a Cancel round the lesson is still changed, and Sample raises the question
                // again; that one is wiped out by the clear before the command under test.
                choose(main->mFileSample);
                // Saved with 30, so that the change to 40 differs from the file, which an earlier
                // Save answer may have altered.
                main->edPrey->setText("30");
                saveAs(file);
                const QByteArray saved = contents(file);
                change();
                const PanelState changed = PanelState::of(*main, state);
                dialogs.shown.clear();
                // Queued after the setting up, so that no earlier question can use it up.
                dialogs.saveChoices = {answer};
                command.give(*main, dialogs, other);
                ASSERT_FALSE(dialogs.shown.empty());
                EXPECT_EQ(dialogs.shown[0],
                          (RecordingDialogs::Shown{
                              "ask save", "Save lesson",
                              "The lesson \"class.fvl\" has changed. Save it first?"}));
                if (answer == DialogService::SaveChoice::Cancel) {
                    EXPECT_EQ(dialogs.shown.size(), 1u);
                    EXPECT_EQ(PanelState::of(*main, state), changed);
                    EXPECT_EQ(main->windowTitle(),
                              "Biology simulation: Predator–prey model - class.fvl");
                    EXPECT_TRUE(main->isVisible());
                } else if (command.closes) {
                    EXPECT_FALSE(main->isVisible());
                } else {
                    EXPECT_NE(main->lessonPath(), file);
                }
                // Both directions at once: the file has new bytes after Save and the old ones
                // after Cancel and Discard.
                EXPECT_EQ(contents(file) != saved, answer == DialogService::SaveChoice::Save);
            }

    // Nothing is asked when nothing changed, nor with no lesson open.
    main->show();
    for (const SetAside& command : kSetAside) {
        SCOPED_TRACE(command.name);
        main->show();
        open(file);
        dialogs.shown.clear();
        // Given twice: here with a lesson just opened and unchanged, and below, after New, with a
        // changed panel but no lesson.
        command.give(*main, dialogs, other);
        choose(main->mFileNew);
        main->show();
        main->edPrey->setText("12");
        command.give(*main, dialogs, other);
        for (const auto& shown : dialogs.shown)
            EXPECT_NE(shown.kind, "ask save");
    }
}

// New and Sample leave the lesson: the caption and the strip drop it, and Save asks for a
// name instead of writing the sample over the lesson.
TEST_F(LessonsInFolder, NewAndSampleLeaveTheLesson) {
    const QString file = path("lesson.fvl");
    saveAs(file);
    // Gives the file a title and a note from outside the program, so that the strip has something
    // to show and to drop.
    writeFile(
        file,
        contents(file).replace("title =", "title = Hares").replace("note =", "note = Week one"));
    for (QAction* command : {main->mFileNew, main->mFileSample}) {
        SCOPED_TRACE(command->text().toStdString());
        open(file);
        const QByteArray before = contents(file);
        // Makes sure that the lesson and its strip are there before the command, or their absence
        // afterwards would prove nothing.
        ASSERT_EQ(main->lessonPath(), file);
        ASSERT_FALSE(main->findChild<QLabel*>("laLesson")->isHidden());
        choose(command);
        EXPECT_EQ(main->lessonPath(), "");
        EXPECT_EQ(main->windowTitle(), "Biology simulation: Predator–prey model");
        EXPECT_TRUE(main->findChild<QLabel*>("laLesson")->isHidden());
        EXPECT_EQ(main->shSimulation->toolTip(), "");
        dialogs.shown.clear();
        // With no path to write to, Save turns into Save As; the dialog gets no file name, so
        // nothing is written.
        choose(main->mFileSave);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, "save");
        EXPECT_EQ(contents(file), before);
    }
}

// File > Lesson properties… edits the title and note: the strip shows them at once, Save
// writes them, and a change to them is a change of the lesson. The note is kept short.
TEST_F(LessonsInFolder, PropertiesEditTheTitleAndNote) {
    const QList<QAction*> items = main->mFile->actions();
    ASSERT_GE(items.indexOf(main->mFileProperties), 0);
    EXPECT_EQ(items.indexOf(main->mFileProperties), items.indexOf(main->mFileSaveAs) + 1);
    EXPECT_EQ(items.last(), main->mFileExit);
    EXPECT_TRUE(items[items.size() - 2]->isSeparator());

    const QString file = path("props.fvl");
    saveAs(file);
    const auto answerProperties = [&](const QString& title, const QString& note, bool ok) {
        // The command does not return until its dialog is closed. The timer is set before it and
        // fires in the dialog's own event loop, where it fills in the fields and closes the
        // dialog. Title, note and answer are copied into the function.
        QTimer::singleShot(0, main.get(), [&, title, note, ok] {
            auto* dialog = main->findChild<LessonProperties*>();
            ASSERT_NE(dialog, nullptr);
            dialog->titleEdit()->setText(title);
            dialog->noteEdit()->setPlainText(note);
            ok ? dialog->accept() : dialog->reject();
        });
        choose(main->mFileProperties);
    };
    // A cancelled dialog leaves the title and note as they were, so the strip stays hidden.
    answerProperties("Ignored", "Not taken", false);
    const auto* strip = main->findChild<QLabel*>("laLesson");
    EXPECT_TRUE(strip->isHidden());

    answerProperties("Hares and lynxes", "Watch the peaks.\nCompare.", true);
    EXPECT_FALSE(strip->isHidden());
    EXPECT_EQ(strip->accessibleDescription(), "Hares and lynxes\nWatch the peaks.\nCompare.");
    dialogs.shown.clear();
    // The panel is untouched since Save As, so the question can have come from the title and note
    // alone.
    choose(main->mFileNew);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "ask save");
    EXPECT_EQ(main->lessonPath(), ""); // discarded
    // The file was saved without a title or note and the change was discarded, so opening it
    // empties the strip.
    open(file);
    EXPECT_EQ(strip->accessibleDescription(), "");

    answerProperties("Hares", "Watch the peaks.", true);
    choose(main->mFileSave);
    EXPECT_TRUE(contents(file).contains("title = Hares\n")) << contents(file).toStdString();
    EXPECT_TRUE(contents(file).contains("note = Watch the peaks.")) << contents(file).toStdString();

    // A title given before the lesson has a file is a lesson too, and is offered for saving.
    choose(main->mFileNew);
    // With no file name to show, the question names the lesson by its title.
    answerProperties("Draft", "", true);
    dialogs.shown.clear();
    choose(main->mFileSample);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0],
              (RecordingDialogs::Shown{"ask save", "Save lesson",
                                       "The lesson \"Draft\" has changed. Save it first?"}));

    // Ten characters over the limit are cut when the dialog is made, and text inserted into a full
    // note does not make it longer.
    LessonProperties dialog("t", QString(kLessonNoteLimit + 10, u'x'), nullptr);
    EXPECT_EQ(dialog.note().size(), kLessonNoteLimit);
    dialog.noteEdit()->insertPlainText("more");
    EXPECT_EQ(dialog.note().size(), kLessonNoteLimit);
}

} // namespace
