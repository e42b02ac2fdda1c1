// SPDX-License-Identifier: GPL-3.0-or-later
// The time interval, the help window and About.

#include "errors.h"
#include "locale_scope.h"
#include "version.h"
#include "windows_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QTemporaryDir>

#include <limits>
#include <optional>
#include <ostream>

#include <sys/stat.h>

namespace {

using Help = WindowsTest;

// Opening for writing empties an existing file, so a second call replaces the text. The file is
// closed on return, which puts the bytes on disk before the window or HelpFiles reads them. A
// failed assertion leaves only this helper, and the calling test goes on.
void writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// One answer to the interval box and the milliseconds expected after it. An empty string is a
// confirmed but empty box, which is a different case from Cancel, though both keep the old
// interval.
struct IntervalAnswer {
    const char* name;
    QLocale::Language language;
    std::optional<QString> answer; // nullopt: Cancel
    qint32 interval;
};

// GoogleTest finds this by argument lookup and prints the row's name in its messages instead of
// the raw bytes.
void PrintTo(const IntervalAnswer& a, std::ostream* os) {
    *os << a.name;
}

class TimeInterval : public WindowsTest, public ::testing::WithParamInterface<IntervalAnswer> {};

TEST_P(TimeInterval, AnswerSetsTheIntervalInMilliseconds) {
    const IntervalAnswer& c = GetParam();
    // Set before the box opens, since the language decides how the answer is read: "2,5" is two
    // and a half under German.
    LocaleScope scope{QLocale(c.language)};
    // Starting from 1000 makes the box offer 1, and lets an answer that changes nothing be told
    // from one that sets 0.
    state.TimeInterval() = 1000;
    dialogs.answers = {c.answer};
    choose(main->mSettingsTime);
    const std::vector<RecordingDialogs::Shown> box = {
        {"input", "Simulation time interval", "Simulation time in sec for 1 year real time|1"}};
    // Comparing the whole list also shows that no error report followed the input box, not even
    // for the huge and infinite answers.
    EXPECT_EQ(dialogs.shown, box);
    EXPECT_EQ(state.TimeInterval(), c.interval);
}

// Seconds are multiplied by 1000 and rounded, halves going to the even neighbour: 1.2345 gives
// 1234.5 and so 1234, 0.0035 gives 3.5 and so 4. Results beyond the range of qint32 stop at its
// ends, as 1e300 and -inf do, while zero and negative intervals are taken as they are.
INSTANTIATE_TEST_SUITE_P(
    Answers, TimeInterval,
    ::testing::Values(IntervalAnswer{"Cancel", QLocale::English, std::nullopt, 1000},
                      IntervalAnswer{"Empty", QLocale::English, "", 1000},
                      IntervalAnswer{"DecimalPoint", QLocale::English, "2.5", 2500},
                      IntervalAnswer{"GermanDecimalComma", QLocale::German, "2,5", 2500},
                      IntervalAnswer{"FractionOfAMillisecond", QLocale::English, "1.2345", 1234},
                      IntervalAnswer{"FewMilliseconds", QLocale::English, "0.0035", 4},
                      IntervalAnswer{"Zero", QLocale::English, "0", 0},
                      IntervalAnswer{"Negative", QLocale::English, "-3", -3000},
                      IntervalAnswer{"Huge", QLocale::English, "1e300",
                                     std::numeric_limits<qint32>::max()},
                      IntervalAnswer{"MinusInfinity", QLocale::English, "-inf",
                                     std::numeric_limits<qint32>::min()}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Help, TimeIntervalBoxOffersTheCurrentIntervalInSeconds) {
    state.TimeInterval() = 1500;
    dialogs.answers = {std::nullopt};
    choose(main->mSettingsTime);
    EXPECT_EQ(dialogs.take(), "Simulation time in sec for 1 year real time|1.5");
    EXPECT_EQ(state.TimeInterval(), 1500);
}

// Answers that give no usable number. 1e306 does parse, but times 1000 it passes the largest
// double, about 1.8e308, whereas 1e300 becomes a finite 1e303 and is merely cut to the qint32
// maximum.
class NonNumberInterval : public WindowsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NonNumberInterval, ReachesTheErrorReportAndKeepsTheValue) {
    state.TimeInterval() = 700;
    dialogs.answers = {QString(GetParam())};
    choose(main->mSettingsTime);
    // Asserted before the indexing below: the input box comes first, then the report.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].kind, "input");
    EXPECT_EQ(dialogs.shown[1].kind, "report");
    EXPECT_EQ(state.TimeInterval(), 700);
}

INSTANTIATE_TEST_SUITE_P(Answers, NonNumberInterval, ::testing::Values("fast", "nan", "1e306"),
                         [](const auto& row) {
                             // The row for 1e306 is named after the reason it is refused; the
                             // other answers serve as their own test names.
                             return std::string(row.param) == "1e306" ? std::string("TooLarge")
                                                                      : std::string(row.param);
                         });

TEST_F(Help, NonNumberIntervalIsNamedInTheReport) {
    dialogs.answers = {QString("fast")};
    choose(main->mSettingsTime);
    EXPECT_EQ(dialogs.take(), "\"fast\" is an invalid float");
}

// Nothing has been written into the fixture's help folder here, so the lookup fails. The reading
// comes before the showing, and the window therefore never appears.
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
    // The CR LF of the file arrives as a single line feed, and the dash shows that the bytes are
    // read as UTF-8.
    EXPECT_EQ(help->memoHelp->toPlainText(), "Biology\nLotka–Volterra\n");
    choose(main->mHelpHelp);
    EXPECT_EQ(help->memoHelp->toPlainText(), "Program\n");
    help->btClose->click();
    EXPECT_TRUE(help->isHidden());
    // Closing only hides the window; its text stays until another one is loaded.
    EXPECT_EQ(help->memoHelp->toPlainText(), "Program\n");

    // A failed load keeps the text, and the window stays hidden.
    QFile::remove(helpFolder.filePath("help1.txt"));
    // The new text must be read in full before the old one is touched, or a failure would leave
    // the box empty.
    choose(main->mHelpLV);
    EXPECT_TRUE(help->isHidden());
    EXPECT_EQ(help->memoHelp->toPlainText(), "Program\n");
    EXPECT_TRUE(dialogs.take().contains("help1.txt"));
}

// The folders are tried in the order given, and anew at each read: the same object returns
// "installed" first and "local" as soon as the earlier folder has the file too.
TEST(HelpFiles, WorkingDirectoryWinsThenTheProgramsFolders) {
    QTemporaryDir first, second;
    writeFile(second.filePath("help1.txt"), "installed");
    const HelpFiles files({first.path(), second.path()});
    EXPECT_EQ(files.read("help1.txt"), "installed");
    writeFile(first.filePath("help1.txt"), "local");
    EXPECT_EQ(files.read("help1.txt"), "local");
    // Bad bytes become replacement characters, never a failure.
    writeFile(first.filePath("help2.txt"), "caf\xc3\xa9 \xff\xfe end");
    // The two bytes after "caf" are valid UTF-8 for é, while 0xff and 0xfe can never occur in it.
    // Only the start is compared, which leaves open how many replacement characters appear.
    EXPECT_TRUE(files.read("help2.txt").startsWith("café "));
    ASSERT_TRUE(QDir(first.path()).mkdir("help3.txt"));
    // A folder under the text's name and a name found nowhere end in the same exception when no
    // later place has the text.
    EXPECT_THROW(files.read("help3.txt"), FileOpenError);
    EXPECT_THROW(files.read("help4.txt"), FileOpenError);
}

// Under German the texts are looked for in de/ of each place, then beside it: a file named "de"
// in the working directory, a folder in place of a text and a pipe give way to the installed
// texts, never hide them.
TEST(HelpFiles, AStrayFileOrFolderNeverHidesTheInstalledTexts) {
    // Each text is installed on one level only, help1 in de/ and help2 beside it, so the expected
    // word tells which level the lookup reached.
    QTemporaryDir installed;
    ASSERT_TRUE(QDir(installed.path()).mkdir("de"));
    writeFile(installed.filePath("de/help1.txt"), "installiert");
    writeFile(installed.filePath("help2.txt"), "installed");
    // Puts one obstacle into a folder. A name such as de/help1.txt needs its parent first: mkpath
    // creates the whole path for a folder, and for a pipe only the part before the last slash.
    const auto stray = [](const QString& folder, const QString& name, char kind) {
        const QString path = QDir(folder).filePath(name);
        if (kind == 'f')
            writeFile(path, "stray");
        else if (kind == 'd')
            QDir(folder).mkpath(name);
        else if (QDir(folder).mkpath(QFileInfo(name).path()))
            ::mkfifo(QFile::encodeName(path).constData(), 0600);
    };
    struct Case {
        const char* what;
        const char* name;
        char kind; // f: a file, d: a folder, p: a pipe
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"a file named de", "de", 'f', "help1.txt", "installiert"},
        {"a file named de", "de", 'f', "help2.txt", "installed"},
        {"a folder in place of the German text", "de/help1.txt", 'd', "help1.txt", "installiert"},
        {"a pipe in place of the German text", "de/help1.txt", 'p', "help1.txt", "installiert"},
        {"a folder in place of the text", "help2.txt", 'd', "help2.txt", "installed"},
        {"a pipe in place of the text", "help2.txt", 'p', "help2.txt", "installed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh working folder for each case, so that no obstacle is left over to influence the
        // next one.
        QTemporaryDir working;
        stray(working.path(), c.name, c.kind);
        // The working folder comes first and so meets the obstacle before the installed texts are
        // tried. The full locale name de_DE has to lead to the folder de.
        const HelpFiles files({working.path(), installed.path()}, "de_DE");
        // Catching the exception turns it into a failure carrying its message, and the remaining
        // cases still run.
        try {
            EXPECT_EQ(files.read(c.text), c.expected);
        } catch (const FileOpenError& e) {
            ADD_FAILURE() << e.message().toStdString();
        }
    }
    // Without installed texts, a file named "de" is not where a German text was looked for.
    QTemporaryDir working;
    writeFile(working.filePath("de"), "stray");
    try {
        HelpFiles({working.path()}, "de").read("help1.txt");
        ADD_FAILURE() << "read";
    } catch (const FileOpenError& e) {
        // The message has to be the ordinary one for a missing text and must not blame the stray
        // file.
        EXPECT_EQ(e.message(), "Cannot open file \"help1.txt\". No such file in the working "
                               "directory or the program's folders.");
    }
}

// What a help file can be besides a text: each ends at once in a message naming the file, and
// nothing blocks on a pipe or reads on without end from a device.
TEST(HelpFiles, FilesThatAreNoTextEndInAMessage) {
    QTemporaryDir folder;
    const HelpFiles files({folder.path()});
    // Returns the encoded bytes by value; the temporary lives to the end of the calling
    // expression, long enough for mkfifo to read its pointer.
    const auto path = [&folder](const char* name) {
        return QFile::encodeName(folder.filePath(name));
    };
    // Opening a pipe for reading normally waits for a writer, and none ever comes here, so the
    // kind of file has to be settled without such an open.
    ASSERT_EQ(::mkfifo(path("pipe.txt").constData(), 0600), 0);
    // A link to a device that never runs out of bytes: the check has to look at the link's target,
    // and no read to the end would ever return.
    ASSERT_TRUE(QFile::link("/dev/zero", folder.filePath("zero.txt")));
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.txt"));
    writeFile(folder.filePath("large.txt"), QByteArray(2 * 1024 * 1024, 'x'));
    // The limit the message names, to the byte: 1 MiB is read, one byte more is not.
    constexpr qsizetype kOneMiB = 1024 * 1024;
    writeFile(folder.filePath("limit.txt"), QByteArray(kOneMiB, 'x'));
    writeFile(folder.filePath("over.txt"), QByteArray(kOneMiB + 1, 'x'));
    const std::pair<const char*, const char*> cases[] = {
        {"pipe.txt", "Cannot open file \"pipe.txt\". It is not a regular file."},
        {"zero.txt", "Cannot open file \"zero.txt\". It is not a regular file."},
        {"folder.txt", "Cannot open file \"folder.txt\". It is a folder."},
        {"large.txt", "File \"large.txt\" is too large. A help text holds at most 1 MiB."},
        {"over.txt", "File \"over.txt\" is too large. A help text holds at most 1 MiB."},
    };
    for (const auto& [name, message] : cases) {
        try {
            files.read(name);
            // Reached only when read returns without throwing, which for these files is the
            // failure.
            ADD_FAILURE() << name << " was read";
        } catch (const FileOpenError& e) {
            EXPECT_EQ(e.message(), message);
        }
    }
    // The limit itself is still allowed, so the comparison has to be "more than 1 MiB", not "at
    // least".
    EXPECT_EQ(files.read("limit.txt").size(), kOneMiB);
}

// The same refusal seen through the menu: the exception's message reaches the user unchanged as a
// report, and the window stays hidden.
TEST_F(Help, APipeInPlaceOfTheHelpTextIsReported) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(helpFolder.filePath("help1.txt")).constData(), 0600), 0);
    choose(main->mHelpLV);
    EXPECT_EQ(dialogs.take(), "Cannot open file \"help1.txt\". It is not a regular file.");
    EXPECT_TRUE(help->isHidden());
}

// A line of a megabyte is shown in pieces the box wraps quickly; short lines stay as they are.
TEST_F(Help, AVeryLongLineIsShownInPieces) {
    const QByteArray line(1000000, 'x');
    writeFile(helpFolder.filePath("help1.txt"), "first\n" + line + "\nlast\n");
    choose(main->mHelpLV);
    ASSERT_TRUE(help->isVisible());
    const QStringList shown = help->memoHelp->toPlainText().split(u'\n');
    // An unbroken line would give exactly four entries: first, the line, last and the empty one
    // after the final line feed. A fifth proves that it was split.
    ASSERT_GT(shown.size(), 4);
    EXPECT_EQ(shown.first(), "first");
    // Leaving out the first entry and the last two keeps the pieces alone, and joined without
    // separators they must give back every character. With pieces of 4096, a million characters
    // make 244 full ones and a rest of 576.
    EXPECT_EQ(shown.mid(1, shown.size() - 3).join(QString()), QString::fromLatin1(line));
    EXPECT_EQ(shown[1].size(), 4096);
    EXPECT_EQ(shown.sliced(shown.size() - 2), (QStringList{"last", ""}));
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
    // The narrowest and the widest letters advance equally only in a fixed-width font, so the
    // check needs no font name.
    EXPECT_EQ(metrics.horizontalAdvance('i'), metrics.horizontalAdvance('W')) << "fixed width";
    EXPECT_EQ(help->btClose->text(), "Close");
}

// The four designed lines, then the licence.
TEST_F(Help, AboutShowsTheFourLinesAndTheLicence) {
    choose(main->mHelpAbout);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // Kind, title and text are compared as one. The version macro is joined to the neighbouring
    // literals at compile time, so the expected text follows the program's version.
    EXPECT_EQ(dialogs.shown[0],
              (RecordingDialogs::Shown{"information", "About \"Fauvelin\"",
                                       "Biology simulation:\r\nPredator-prey (Lotka–Volterra) "
                                       "model.\r\n\r\nVersion " FAUVELIN_VERSION
                                       "\r\nFree software under the GNU General Public "
                                       "License, version 3 or later."}));
}

} // namespace
