// The time interval, the help window and About.

#include "errors.h"
#include "locale_scope.h"
#include "windows_fixture.h"

#include <QFile>
#include <QFontMetrics>

#include <limits>

namespace {

using Help = WindowsTest;

void writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST_F(Help, TimeIntervalAnswers) {
    struct Case {
        QLocale::Language language;
        std::optional<QString> answer; // nullopt: Cancel
        qint32 interval;
    };
    const Case cases[] = {
        {QLocale::English, std::nullopt, 1000},
        {QLocale::English, "", 1000},
        {QLocale::English, "2.5", 2500},
        {QLocale::German, "2,5", 2500},
        {QLocale::English, "1.2345", 1234},
        {QLocale::English, "0.0035", 4},
        {QLocale::English, "0", 0},
        {QLocale::English, "-3", -3000},
        {QLocale::English, "1e300", std::numeric_limits<qint32>::max()},
        {QLocale::English, "-inf", std::numeric_limits<qint32>::min()},
    };
    for (const Case& c : cases) {
        LocaleScope scope{QLocale(c.language)};
        state.TimeInterval() = 1000;
        dialogs.answers = {c.answer};
        choose(main->mSettingsTime);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0],
                  (RecordingDialogs::Shown{"input", "Simulation time interval",
                                           "Simulation time in sec for 1 year real time|1"}));
        dialogs.shown.clear();
        EXPECT_EQ(state.TimeInterval(), c.interval) << c.answer.value_or("(cancel)").toStdString();
    }
    state.TimeInterval() = 1500;
    dialogs.answers = {std::nullopt};
    choose(main->mSettingsTime);
    EXPECT_EQ(dialogs.take(), "Simulation time in sec for 1 year real time|1.5");
    EXPECT_EQ(state.TimeInterval(), 1500);
}

TEST_F(Help, NonNumberIntervalReachesTheErrorReportAndKeepsTheValue) {
    for (const char* answer : {"fast", "nan", "1e306"}) {
        state.TimeInterval() = 700;
        dialogs.answers = {QString(answer)};
        choose(main->mSettingsTime);
        ASSERT_EQ(dialogs.shown.size(), 2u) << answer;
        EXPECT_EQ(dialogs.shown[1].kind, "report");
        dialogs.shown.clear();
        EXPECT_EQ(state.TimeInterval(), 700) << answer;
    }
    dialogs.answers = {QString("fast")};
    choose(main->mSettingsTime);
    EXPECT_EQ(dialogs.take(), "\"fast\" is an invalid float");
}

TEST_F(Help, MissingHelpFileIsReportedAndShowsNoWindow) {
    choose(main->mHelpLV);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "report");
    EXPECT_TRUE(dialogs.shown[0].text.startsWith("Cannot open file \"help1.txt\""));
    EXPECT_TRUE(help->isHidden());
}

TEST_F(Help, HelpTextsReplaceEachOtherInTheSameWindow) {
    writeFile(helpFolder.filePath("help1.txt"), "Biology\r\nLotka–Volterra\n");
    writeFile(helpFolder.filePath("help2.txt"), "Program\n");
    choose(main->mHelpLV);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->memoHelp->toPlainText(), "Biology\nLotka–Volterra\n");
    choose(main->mHelpHelp);
    EXPECT_EQ(help->memoHelp->toPlainText(), "Program\n");
    help->btClose->click();
    EXPECT_TRUE(help->isHidden());
    EXPECT_EQ(help->memoHelp->toPlainText(), "Program\n");

    // A failed load keeps the text, and the window stays hidden.
    QFile::remove(helpFolder.filePath("help1.txt"));
    choose(main->mHelpLV);
    EXPECT_TRUE(help->isHidden());
    EXPECT_EQ(help->memoHelp->toPlainText(), "Program\n");
    EXPECT_TRUE(dialogs.take().contains("help1.txt"));
}

TEST(HelpFiles, WorkingDirectoryWinsThenTheProgramsFolders) {
    QTemporaryDir first, second;
    writeFile(second.filePath("help1.txt"), "installed");
    const HelpFiles files({first.path(), second.path()});
    EXPECT_EQ(files.read("help1.txt"), "installed");
    writeFile(first.filePath("help1.txt"), "local");
    EXPECT_EQ(files.read("help1.txt"), "local");
    // Bad bytes become replacement characters, never a failure.
    writeFile(first.filePath("help2.txt"), "caf\xc3\xa9 \xff\xfe end");
    EXPECT_TRUE(files.read("help2.txt").startsWith("café "));
    ASSERT_TRUE(QDir(first.path()).mkdir("help3.txt"));
    EXPECT_THROW(files.read("help3.txt"), FileOpenError);
    EXPECT_THROW(files.read("help4.txt"), FileOpenError);
}

TEST_F(Help, HelpWindowLayout) {
    EXPECT_EQ(help->windowTitle(), "Predator–prey model");
    EXPECT_EQ(help->size(), QSize(794, 465));
    EXPECT_TRUE(help->memoHelp->isReadOnly());
    // The text's font is chosen when the window first shows a text.
    writeFile(helpFolder.filePath("help1.txt"), "Biology\n");
    choose(main->mHelpLV);
    EXPECT_EQ(help->memoHelp->font().pixelSize(), 12);
    const QFontMetrics metrics(help->memoHelp->font());
    EXPECT_EQ(metrics.horizontalAdvance('i'), metrics.horizontalAdvance('W')) << "fixed width";
    EXPECT_EQ(help->btClose->text(), "Close");
}

TEST_F(Help, AboutShowsTheFourLines) {
    choose(main->mHelpAbout);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0],
              (RecordingDialogs::Shown{"information", "About \"Fauvelin\"",
                                       "Biology simulation:\r\nPredator-prey (Lotka–Volterra) "
                                       "model.\r\n\r\nVersion 1.1"}));
}

} // namespace
