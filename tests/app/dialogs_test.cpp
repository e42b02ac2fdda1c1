// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog of the program: its exact caption, the program's icon, the window it belongs
// to and its place over that window.

#include "application.h"
#include "dialog_service.h"
#include "print_preview.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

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

// On every screen the print preview takes most of the screen and opens whole, with Print… in view
// under its pages (Qt's toolbar moves its own Print into an overflow menu when the dialog is
// narrow); a choice given redraws the pages, and Print prints them once and closes the preview.
TEST(ThisScreen, ThePrintPreviewKeepsPrintInView) {
    describeProgram();
    QMainWindow owner;
    owner.setGeometry(
        QGuiApplication::primaryScreen()->availableGeometry().adjusted(20, 40, -20, -20));
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    QtDialogService dialogs;
    dialogs.setOwner(&owner);
    int drawn = 0;
    int drawnBeforePrint = -1;
    std::vector<bool> changes;
    bool seen = false;
    bool accepted = false;
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<PrintPreview*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        QTimer::singleShot(5000, preview, &QDialog::reject); // never hangs the test
        QObject::connect(preview, &QDialog::accepted, [&] { accepted = true; });
        seen = true;
        const QRect available = preview->screen()->availableGeometry();
        EXPECT_TRUE(available.contains(preview->frameGeometry()))
            << preview->width() << " x " << preview->height();
        // Large enough to read the page.
        EXPECT_GE(preview->pages()->height(), available.height() / 2);
        const QRect pagesArea(preview->pages()->mapTo(preview, QPoint()), preview->pages()->size());
        for (QPushButton* button : {preview->printButton(), preview->closeButton()}) {
            SCOPED_TRACE(button->text().toStdString());
            EXPECT_TRUE(button->isVisible());
            const QRect place(button->mapTo(preview, QPoint()), button->size());
            EXPECT_TRUE(preview->rect().contains(place));
            EXPECT_GT(place.top(), pagesArea.bottom()); // under the pages, not over them
        }
        EXPECT_EQ(preview->printButton()->text(), "Print…");
        EXPECT_TRUE(preview->printButton()->isDefault());
        auto* choice = preview->findChild<QCheckBox*>();
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->text(), "Title and parameter line");
        EXPECT_TRUE(choice->isChecked());
        EXPECT_TRUE(choice->isVisible());
        const int before = drawn;
        choice->click();
        QApplication::processEvents();
        EXPECT_GT(drawn, before); // the pages drawn again
        preview->confirm = [](QPrinter*) { return true; };
        drawnBeforePrint = drawn;
        preview->printButton()->click();
    });
    dialogs.printPreview(
        "Print the plot", [&](QPrinter&) { ++drawn; },
        {{"Title and parameter line", true, [&](bool on) { changes.push_back(on); }}});
    EXPECT_TRUE(seen);
    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_EQ(drawn, drawnBeforePrint + 1);
    EXPECT_TRUE(accepted);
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

// The pixels of a picture as the screen gets them, whatever colour space its file named.
std::vector<QRgb> pixelsOf(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<QRgb> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels.push_back(image.pixel(x, y));
    return pixels;
}

// The icon is made from pixels the build decoded: it shows what its PNG files show, in each
// size it has and in the sizes scaled down from them.
TEST(Program, TheIconShowsItsFilesPixelForPixel) {
    QIcon files;
    for (const int size : {16, 32, 48, 64})
        files.addFile(QStringLiteral(":/icons/fauvelin-%1.png").arg(size), QSize(size, size));
    const QIcon icon = programIcon();
    EXPECT_EQ(icon.availableSizes(), files.availableSizes());
    for (const int size : {16, 22, 32, 40, 48, 64, 128}) {
        EXPECT_EQ(icon.pixmap(size).size(), files.pixmap(size).size()) << size;
        EXPECT_EQ(pixelsOf(icon.pixmap(size)), pixelsOf(files.pixmap(size))) << size;
    }
}

} // namespace
