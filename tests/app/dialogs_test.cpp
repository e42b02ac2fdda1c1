// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog of the program: its exact caption, the program's icon, the window it belongs
// to and its place over that window.

#include "application.h"
#include "dialog_service.h"

#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Seen {
    QString title;
    bool icon = false;
    const QWidget* parent = nullptr;
    QPoint frameCentre;
};

// Runs `show`, which opens a modal dialog, and records the dialog before closing it.
Seen whenShown(const std::function<void()>& show) {
    Seen seen;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr)
            return;
        seen = {dialog->windowTitle(),
                dialog->windowIcon().cacheKey() == QApplication::windowIcon().cacheKey(),
                dialog->parentWidget(), dialog->frameGeometry().center()};
        dialog->close();
    });
    show();
    return seen;
}

class Dialogs : public ::testing::Test {
protected:
    QMainWindow owner;
    QtDialogService dialogs;

    Dialogs() {
        describeProgram();
        owner.setGeometry(100, 80, 500, 300);
        owner.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&owner));
        dialogs.setOwner(&owner);
    }
};

TEST_F(Dialogs, EachHasItsCaptionTheIconAndOpensCentredOverItsWindow) {
    const struct {
        const char* caption;
        std::function<void()> show;
    } cases[] = {
        {"Single species model", [&] { dialogs.warning("Single species model", "text"); }},
        {"Graphics problem", [&] { dialogs.error("Graphics problem", "text"); }},
        {"About \"Fauvelin\"", [&] { dialogs.information("About \"Fauvelin\"", "a\r\nb"); }},
        {"Simulation time interval",
         [&] { dialogs.inputBox("Simulation time interval", "prompt", "1"); }},
        {"Fauvelin", [&] { dialogs.errorReport("Floating point overflow"); }},
        {"Save lesson", [&] { dialogs.askSave("Save lesson", "text"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // One after another, as when a warning is followed by an error: each over the window.
        for (int time = 0; time < 2; ++time) {
            const Seen seen = whenShown(c.show);
            EXPECT_EQ(seen.title, c.caption);
            EXPECT_TRUE(seen.icon);
            EXPECT_EQ(seen.parent, &owner);
            EXPECT_LE((seen.frameCentre - owner.frameGeometry().center()).manhattanLength(), 2);
        }
    }
}

// The question whether to save answers with the button pressed; closing it is Cancel.
TEST_F(Dialogs, SaveQuestionAnswersWithItsButtons) {
    using Choice = DialogService::SaveChoice;
    const std::pair<QMessageBox::StandardButton, Choice> cases[] = {
        {QMessageBox::Save, Choice::Save},
        {QMessageBox::Discard, Choice::Discard},
        {QMessageBox::Cancel, Choice::Cancel},
        {QMessageBox::NoButton, Choice::Cancel}, // closed
    };
    for (const auto& row : cases) {
        const auto button = row.first;
        const auto choice = row.second;
        SCOPED_TRACE(int(button));
        QTimer::singleShot(0, [button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            if (button == QMessageBox::NoButton)
                box->close();
            else
                box->button(button)->click();
        });
        EXPECT_EQ(dialogs.askSave("Save lesson", "The lesson \"a.fvl\" has changed."), choice);
    }
}

TEST_F(Dialogs, BelongToTheActiveWindowOfTheProgram) {
    QWidget other;
    other.setGeometry(300, 200, 400, 250);
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    const Seen seen = whenShown([&] { dialogs.warning("Single species model", "text"); });
    EXPECT_EQ(seen.parent, &other);
    EXPECT_LE((seen.frameCentre - other.frameGeometry().center()).manhattanLength(), 2);
}

TEST(Program, TitlesCarryNoDisplayNameAndEveryWindowHasTheIcon) {
    describeProgram();
    // Qt appends a display name that was set to every window title.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    EXPECT_EQ(QCoreApplication::applicationName(), "fauvelin");
    EXPECT_EQ(QGuiApplication::desktopFileName(), "org.fauvelin.Fauvelin");
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    for (const int size : {16, 32, 48, 64})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    QWidget window;
    EXPECT_EQ(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

} // namespace
