// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard: the shortcuts and the commands they run, the menus' mnemonics, the Tab order
// with Pause, Escape on the secondary windows, the help text read with keys, and the focus
// drawn in light and dark themes.

#include "mnemonics.h"
#include "widget_colors.h"
#include "windows_fixture.h"

#include <QClipboard>
#include <QFile>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>

#include <functional>

namespace {

using Keyboard = WindowsTest;

// Drives the windows by simulated keys and checks what follows: which command ran, where the focus
// went, what the help text holds and what is painted. Help files are written to the fixture's help
// folder before a help command is chosen, since the window shows what it finds there. A window is
// made active before keys are sent to its controls, as the focus depends on it. The last test
// compares pictures of a control with and without the focus, measuring the contrast in a band
// around it, in a light and a dark palette.
void writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Makes `window` the active window with the focus on `control`, as a user who has gone there.
[[nodiscard]] bool focusOn(QWidget* window, QWidget* control) {
    // A hidden window cannot become active, and a control of an inactive window does not become
    // the application's focus widget, so showing and activating come before setFocus.
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        return false;
    control->setFocus(Qt::OtherFocusReason);
    // False when the control refused the focus, as a disabled one does; the tests assert on it.
    return QApplication::focusWidget() == control;
}

TEST_F(Keyboard, EachShortcutRunsItsCommandFromAnEditWithoutTypingIntoIt) {
    writeFile(helpFolder.filePath("help1.txt"), "Biology\n");
    writeFile(helpFolder.filePath("help2.txt"), "Program\n");
    // A hidden window gives "none", so that text left from an earlier help cannot pass for a shown
    // one; trimming drops the final line break.
    const auto helpShown = [&] {
        return help->isVisible() ? help->memoHelp->toPlainText().trimmed() : QString("none");
    };
    struct Row {
        const char* command;
        QKeySequence key;
        // A function, so that the state is read after the key press and not while the table is
        // built.
        std::function<QString()> outcome;
        QString expected;
    };
    // In this order: each row starts where the one before it left the program.
    const Row rows[] = {
        {"Start", QKeySequence(Qt::Key_F5), [&] { return runState(); }, "Running"},
        {"Pause", QKeySequence(Qt::Key_F6), [&] { return runState(); }, "Paused"},
        {"Resume", QKeySequence(Qt::Key_F6), [&] { return runState(); }, "Running"},
        {"Stop", QKeySequence(Qt::Key_F5), [&] { return runState(); }, "Ended"},
        {"New", QKeySequence(Qt::CTRL | Qt::Key_N), [&] { return runState(); }, "Ready"},
        {"Graph", QKeySequence(Qt::CTRL | Qt::Key_G),
         [&] { return QString(graph->isVisible() ? "shown" : "hidden"); }, "shown"},
        {"Biology help", QKeySequence(Qt::Key_F1), helpShown, "Biology"},
        {"Program help", QKeySequence(Qt::SHIFT | Qt::Key_F1), helpShown, "Program"},
        {"Exit", QKeySequence(Qt::CTRL | Qt::Key_Q),
         [&] { return QString(main->isVisible() ? "open" : "closed"); }, "closed"},
    };
    // F5 and F6 stand in two rows each and act by the state: Ready, F5, Running, F6, Paused, F6,
    // Running, F5, Ended. Moving a row changes what the following ones find.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        // The Graph and help rows bring up other windows, so the focus goes back to the edit
        // before the next key.
        ASSERT_TRUE(focusOn(main.get(), main->edPrey));
        QTest::keySequence(main->edPrey, row.key);
        EXPECT_EQ(row.outcome(), row.expected) << row.key.toString().toStdString();
        EXPECT_EQ(main->edPrey->text(), "35");
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Keyboard, MenusShowTheShortcutsAndTheButtonsTellTheirKeys) {
    const std::pair<QAction*, QKeySequence> items[] = {
        {main->mFileNew, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {main->mFileExit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {main->mHelpLV, QKeySequence(Qt::Key_F1)},
        {main->mHelpHelp, QKeySequence(Qt::SHIFT | Qt::Key_F1)},
    };
    for (const auto& [item, key] : items)
        EXPECT_EQ(item->shortcut(), key) << item->text().toStdString();
    EXPECT_EQ(main->btStart->toolTip(), "Start or stop the run (F5)");
    EXPECT_EQ(main->btPause->toolTip(), "Pause or resume the run (F6)");
    EXPECT_EQ(main->btGraph->toolTip(), "Plot both populations against time (Ctrl+G)");
}

TEST_F(Keyboard, EveryMenuAndItemHasAMnemonicOfItsOwn) {
    EXPECT_EQ(mnemonicProblems(main->mMenu), QStringList());
    // Alt and the letter open the menu; the item's letter chooses it.
    ASSERT_TRUE(focusOn(main.get(), main->edPreyGrowthRate));
    // A value unlike the sample's 0.55, so that the return of 0.55 proves that the item ran.
    main->edPreyGrowthRate->setText("0.6");
    QTest::keyClick(main->edPreyGrowthRate, Qt::Key_F, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_EQ(menu, main->mFile);
    // The open menu gets the letter, without Alt; sent to the edit it would be typing.
    QTest::keyClick(menu, Qt::Key_M);
    EXPECT_EQ(main->edPreyGrowthRate->text(), "0.55") << "File > Sample";
}

TEST_F(Keyboard, PauseIsInTheTabOrderWhileARunCanBePaused) {
    ASSERT_TRUE(showActive());
    const auto walk = [&] {
        main->btStart->setFocus(Qt::TabFocusReason);
        // Read back and not assumed: in the Ended state Start does not take the focus, and the
        // walk begins at Graph, where the focus already was.
        QStringList order{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        return order;
    };
    const QStringList withPause{"btStart", "btPause", "btGraph", "edPreyName"};
    // Without Pause the same three Tabs reach one control further, to edPrey.
    const QStringList withoutPause{"btStart", "btGraph", "edPreyName", "edPrey"};
    EXPECT_EQ(walk(), withoutPause) << "Ready";
    main->btStart->click();
    EXPECT_EQ(walk(), withPause) << "Running";
    main->btPause->click();
    EXPECT_EQ(walk(), withPause) << "Paused";
    // Stopped with the focus on Pause, the focus goes on to a control that takes it.
    main->btPause->setFocus(Qt::TabFocusReason);
    main->btStart->click();
    EXPECT_EQ(runState(), "Ended");
    EXPECT_EQ(QApplication::focusWidget(), main->btGraph);
    EXPECT_EQ(walk().mid(0, 2), (QStringList{"btGraph", "edPreyName"})) << "Ended";
}

TEST_F(Keyboard, EscapeClosesEachSecondaryWindow) {
    writeFile(helpFolder.filePath("help1.txt"), "Biology\n");
    main->btGraph->click();
    choose(main->mHelpLV);
    // Help stands here twice, to try Escape from its button and from its text; focusOn shows the
    // window again after the first Escape has hidden it.
    const std::pair<QWidget*, QWidget*> places[] = {
        {graph.get(), graph->btClose},
        {help.get(), help->btClose},
        {help.get(), help->memoHelp},
    };
    for (const auto& [window, control] : places) {
        SCOPED_TRACE(control->objectName().toStdString() + " of " +
                     window->objectName().toStdString());
        ASSERT_TRUE(focusOn(window, control));
        QTest::keyClick(control, Qt::Key_Escape);
        EXPECT_TRUE(window->isHidden());
    }
}

TEST_F(Keyboard, TheHelpTextTakesTheFocusScrollsAndCopiesWithKeys) {
    QByteArray text;
    // Far more lines than the view holds, so that the paging and scrolling below have room to
    // move.
    for (int i = 1; i <= 300; ++i)
        text += "line " + QByteArray::number(i) + '\n';
    writeFile(helpFolder.filePath("help1.txt"), text);
    choose(main->mHelpLV);
    QPlainTextEdit* memo = help->memoHelp;

    // By Tab from Close, and by a click.
    ASSERT_TRUE(focusOn(help.get(), help->btClose));
    QTest::keyClick(help->btClose, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), memo);
    help->btClose->setFocus();
    // Mouse events of a scroll area arrive at its viewport, not at the frame around it.
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(QApplication::focusWidget(), memo);

    QScrollBar* bar = memo->verticalScrollBar();
    QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), 0);
    QTest::keyClick(memo, Qt::Key_PageDown);
    QTest::keyClick(memo, Qt::Key_PageDown);
    const int paged = bar->value();
    EXPECT_GT(paged, 0) << "Page Down";
    // Down moves the cursor by a line and scrolls when it would leave the view, so it takes many
    // presses to pass the bottom edge.
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(memo, Qt::Key_Down);
    EXPECT_GT(bar->value(), paged) << "Down";
    QTest::keyClick(memo, Qt::Key_PageUp);
    EXPECT_LT(bar->value(), paged + 40) << "Page Up";
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    EXPECT_GT(bar->value(), paged + 40);
    EXPECT_TRUE(memo->viewport()->rect().contains(memo->cursorRect())) << "the end in view";

    // Selected with Shift and the arrows, copied with Ctrl+C; the text stays as it was.
    QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
    // Two lines down from the start of the text selects both lines with their line breaks.
    QTest::keyClick(memo, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(memo, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "line 1\nline 2\n");
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(text));
    // The whole text is selected here: an editable view would replace it by the letter.
    QTest::keyClick(memo, Qt::Key_X);
    EXPECT_EQ(memo->toPlainText(), QString::fromLatin1(text));
}

// --- The focus, drawn --------------------------------------------------------------------------

QPalette darkTheme() {
    QPalette dark;
    for (const auto& [role, color] : {std::pair{QPalette::Window, QColor(53, 53, 53)},
                                      {QPalette::WindowText, Qt::white},
                                      {QPalette::Base, QColor(35, 35, 35)},
                                      {QPalette::AlternateBase, QColor(53, 53, 53)},
                                      {QPalette::Text, Qt::white},
                                      {QPalette::Button, QColor(53, 53, 53)},
                                      {QPalette::ButtonText, Qt::white},
                                      {QPalette::Highlight, QColor(42, 130, 218)},
                                      {QPalette::HighlightedText, Qt::black},
                                      {QPalette::Mid, QColor(90, 90, 90)}})
        dark.setColor(role, color);
    return dark;
}

// What the window shows of the control and the two pixels around it.
QImage around(QWidget* window, QWidget* control) {
    // The picture is cut from the window and not from the control, because a ring drawn outside
    // the control belongs to its surroundings.
    const QRect shown(control->mapTo(window, QPoint(0, 0)), control->size());
    return window->grab(shown.adjusted(-2, -2, 2, 2)).toImage();
}

// The pixels of the two-pixel band around the control that the focus changes by a contrast
// of at least 3:1, against all the pixels of the band.
std::pair<int, int> focusRing(const QImage& unfocused, const QImage& focused) {
    // Both pictures must have the same size, as the loops take their bounds from the focused one.
    int changed = 0;
    int band = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x) {
            // Skips the control itself. One of 80 by 24 gives a picture of 84 by 28, and 2352 less
            // 1920 pixels leaves a band of 432.
            if (x >= 2 && y >= 2 && x < focused.width() - 2 && y < focused.height() - 2)
                continue;
            ++band;
            if (contrastRatio(unfocused.pixelColor(x, y), focused.pixelColor(x, y)) >= 3)
                ++changed;
        }
    return {changed, band};
}

TEST_F(Keyboard, TheFocusIsDrawnAroundEveryControlInLightAndDarkThemes) {
    writeFile(helpFolder.filePath("help1.txt"), "Biology\n");
    const QPalette saved = QApplication::palette();
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark theme" : "light theme");
        // The style's own palette, so that the light pass does not depend on the desktop's theme.
        QApplication::setPalette(dark ? darkTheme() : QApplication::style()->standardPalette());
        choose(main->mFileSample);
        main->btStart->click(); // Pause takes the focus only during a run
        main->btGraph->click();
        choose(main->mHelpLV);
        std::vector<std::pair<QWidget*, QWidget*>> places{
            {graph.get(), graph->btClose}, {help.get(), help->memoHelp},
            {help.get(), help->btClose},   {main.get(), main->btStart},
            {main.get(), main->btPause},   {main.get(), main->btGraph}};
        // Hidden edits cannot take the focus and would fail the assertion below.
        for (const auto& [edit, line] : panelEdits())
            if (!line->isHidden())
                places.emplace_back(main.get(), line);
        for (const auto& [window, control] : places) {
            SCOPED_TRACE(control->objectName().toStdString());
            ASSERT_TRUE(focusOn(window, control));
            const QImage focused = around(window, control);
            control->clearFocus();
            // Of a band of 432 pixels at least 324 have to change.
            const auto [changed, band] = focusRing(around(window, control), focused);
            // A neighbour close by may cover a little of the ring.
            EXPECT_GE(changed, band * 3 / 4) << changed << " of " << band;
        }
        // The next pass clicks Start again, which during a run would stop it and leave Pause
        // unable to take the focus.
        choose(main->mFileNew);
    }
    QApplication::setPalette(saved);
}

} // namespace
