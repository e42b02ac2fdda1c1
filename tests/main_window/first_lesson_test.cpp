// SPDX-License-Identifier: GPL-3.0-or-later
// What a class meets in its first lesson: the messages of a panel that cannot run, Start
// after a run, long numbers in the edits and the keys and windows beside the main window.

#include "locale_scope.h"
#include "windows_fixture.h"

#include <QApplication>
#include <QSignalSpy>

namespace {

using Shown = RecordingDialogs::Shown;

class FirstLesson : public WindowsTest {};

// Graph refuses a panel that breaks a rule with the very message Start shows, titled as a
// problem of the input, and opens no window.
TEST_F(FirstLesson, GraphShowsTheRuleMessageOfStart) {
    ASSERT_TRUE(showActive());
    const std::pair<QLineEdit*, const char*> broken[] = {
        {main->edPrey, "-5"},
        {main->edPredationRate, ""},
        {main->edEndTime, "3"},
        {main->edEndTime, "2001"},
    };
    for (const auto& [edit, text] : broken) {
        choose(main->mFileSample);
        edit->setText(text);
        main->btStart->click();
        ASSERT_EQ(dialogs.shown.size(), 1u) << text;
        const Shown start = dialogs.shown.back();
        EXPECT_EQ(start.caption, "Input problem");
        EXPECT_TRUE(start.text.endsWith(u'!')) << start.text.toStdString();
        dialogs.shown.clear();
        main->edPreyName->setFocus();
        main->btGraph->click();
        EXPECT_EQ(dialogs.shown, std::vector<Shown>{start}) << text;
        EXPECT_EQ(QApplication::focusWidget(), edit);
        dialogs.shown.clear();
        // Ctrl+G, from the window, the same.
        QTest::keyClick(main.get(), Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(dialogs.shown, std::vector<Shown>{start}) << text;
        dialogs.shown.clear();
        EXPECT_TRUE(graph->isHidden());
    }
    // A check of the sprites stays a graphics problem, and Graph can draw it.
    choose(main->mFileSample);
    main->edPrey->setText("0.4");
    main->btStart->click();
    EXPECT_EQ(dialogs.shown.back().caption, "Graphics problem");
    dialogs.shown.clear();
    main->btGraph->click();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(graph->isVisible());
}

// After a run has ended or was stopped, a changed edit lets Start run again; New too.
TEST_F(FirstLesson, StartComesBackWhenAnEditChanges) {
    ASSERT_TRUE(showActive());
    for (bool stop : {false, true}) {
        choose(main->mFileSample);
        main->edEndTime->setText("5");
        main->btStart->click();
        ASSERT_EQ(runState(), "Running");
        if (stop)
            main->btStart->click();
        else
            tickToEnd();
        ASSERT_EQ(runState(), "Ended");
        // A text the program sets is no change of the user's.
        main->edPrey->setText("30");
        EXPECT_EQ(runState(), "Ended");
        main->edPredationRate->setFocus();
        QTest::keyClick(main->edPredationRate, Qt::Key_5);
        EXPECT_EQ(runState(), "Ready") << "stopped: " << stop;
        main->btStart->click();
        EXPECT_EQ(runState(), "Running");
        main->btStart->click();
    }
    choose(main->mFileNew);
    EXPECT_EQ(runState(), "Ready");
}

// A typo names its edit by the caption, shows the text and how a number is written in the
// user's language, puts the focus on the edit and offers no way to quit.
TEST_F(FirstLesson, TypoNamesItsEditAndOffersNoQuit) {
    ASSERT_TRUE(showActive());
    struct Case {
        QLineEdit* edit;
        const char* text;
        const char* locale;
        const char* message;
    };
    const Case cases[] = {
        {main->edPrey, "3x5", "en_US",
         "Initial population (N0): \"3x5\" is not a number. Write a number like 0.5."},
        {main->edPredatorDeathRate, "0.5", "de_DE",
         "Predator death rate (c): \"0.5\" is not a number. Write a number like 0,5."},
        {main->edEndTime, "5.0", "en_US",
         "Time period: \"5.0\" is not a whole number. Write a whole number like 100."},
    };
    for (const Case& c : cases) {
        const LocaleScope locale{QLocale(QString::fromLatin1(c.locale))};
        choose(main->mFileSample);
        c.edit->setText(c.text);
        for (QPushButton* button : {main->btStart, main->btGraph}) {
            main->edPreyName->setFocus();
            button->click();
            EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{"error", "Input problem", c.message}}))
                << button->objectName().toStdString();
            dialogs.shown.clear();
            EXPECT_EQ(QApplication::focusWidget(), c.edit);
            EXPECT_EQ(runState(), "Ready");
            EXPECT_TRUE(graph->isHidden());
        }
    }
}

// Long numbers show their first digits: after the program fills the edit and when the user
// leaves it.
TEST_F(FirstLesson, EditsShowTheStartOfTheirText) {
    ASSERT_TRUE(showActive());
    main->edPredator->setText("21.153846153846153");
    EXPECT_EQ(main->edPredator->cursorPosition(), 0);
    main->edPrey->setFocus();
    main->edPrey->end(false);
    QTest::keyClicks(main->edPrey, "0.000000026");
    ASSERT_NE(main->edPrey->cursorPosition(), 0);
    QTest::keyClick(main->edPrey, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), main->edPrey);
    EXPECT_EQ(main->edPrey->cursorPosition(), 0);
}

// Graph and help come back from the task bar when asked again, and the main window's keys
// work in them.
TEST_F(FirstLesson, WindowsComeBackAndShareTheKeys) {
    ASSERT_TRUE(showActive());
    choose(main->mFileSample);
    main->btGraph->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(graph.get()));
    graph->showMinimized();
    ASSERT_TRUE(graph->isMinimized());
    main->btGraph->click();
    EXPECT_FALSE(graph->isMinimized());

    QFile text(helpFolder.filePath("help1.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Biology\n");
    text.close();
    choose(main->mHelpLV);
    help->showMinimized();
    ASSERT_TRUE(help->isMinimized());
    choose(main->mHelpLV);
    EXPECT_FALSE(help->isMinimized());

    // Each key reaches its command from each of the two windows.
    QSignalSpy biology(main->mHelpLV, &QAction::triggered);
    QSignalSpy program(main->mHelpHelp, &QAction::triggered);
    QSignalSpy graphs(main->btGraph, &QPushButton::clicked);
    for (QWidget* window :
         {static_cast<QWidget*>(graph.get()), static_cast<QWidget*>(help.get())}) {
        const auto press = [window](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            window->show();
            QApplication::setActiveWindow(window);
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            QTest::keyClick(window, key, modifiers);
        };
        choose(main->mFileSample);
        press(Qt::Key_F5);
        EXPECT_EQ(runState(), "Running");
        press(Qt::Key_F6);
        EXPECT_EQ(runState(), "Paused");
        press(Qt::Key_F5);
        EXPECT_EQ(runState(), "Ended");
        biology.clear();
        program.clear();
        graphs.clear();
        press(Qt::Key_F1);
        press(Qt::Key_F1, Qt::ShiftModifier);
        press(Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(biology.count(), 1);
        EXPECT_EQ(program.count(), 1);
        EXPECT_EQ(graphs.count(), 1);
    }
    dialogs.shown.clear(); // the missing program help
}

} // namespace
