// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson files: what is written, what is read back, and every file that is refused.

#include "bad_lessons.h"
#include "fake_panel.h"
#include "lesson_file.h"
#include "lesson_panel.h"
#include "locale_scope.h"
#include "numbers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace {

// Infinity is a legal value here, not an error: a lesson file holds it as inf, and an edit holds
// it with either sign.
constexpr double kInf = std::numeric_limits<double>::infinity();

quint64 bits(double value) {
    return std::bit_cast<quint64>(value);
}

// Runs the action and hands back the message of the LessonFileError it throws. When nothing is
// thrown the result is "no error", which matches no expected message, so a file that is wrongly
// accepted fails the comparison. Exceptions of other types are not caught and fail the calling
// test.
QString lessonError(const std::function<void()>& action) {
    try {
        action();
    } catch (const LessonFileError& error) {
        return error.message();
    }
    return "no error";
}

// Each field holds something a simple writer or reader could lose: blanks at both ends, a line
// break, a tab, a backslash, an equals sign or # inside a name, a sum that needs 17 digits, the
// smallest and the largest double, a negative zero and the lowest 32-bit integer. The expected
// text in IsTextAPersonCanRead spells out these values, so the two must change together.
Lesson awkwardLesson() {
    Lesson lesson;
    lesson.title = "K = 200 & more";
    lesson.note = "  Two lines,\nthe second\twith a tab, a \\ and blanks at both ends  ";
    lesson.preyName = " Schneehase ";
    lesson.prey = 0.1 + 0.2;
    lesson.preyGrowthRate = 5e-324;
    lesson.carryingCapacity = -0.0;
    lesson.predatorName = "Luchs = lynx # not a comment";
    lesson.predator = 1.7976931348623157e308;
    lesson.predatorDeathRate = kInf;
    lesson.predationRate = 1.0 / 3;
    // An absent number is not the same as 0: it is written as its key with nothing after the
    // equals sign, and must come back absent.
    lesson.predatorGrowthRate = std::nullopt;
    lesson.years = std::numeric_limits<qint32>::min();
    lesson.logisticGrowth = true;
    lesson.alternateFormulae = true;
    lesson.timeInterval = -2500;
    return lesson;
}

// Goes round the loop twice: lesson to text to lesson, then to text again. The second text must
// match the first byte for byte, so loading and saving a lesson unchanged leaves its file as it
// was.
TEST(LessonFile, EveryValueReadsBackToTheLastBit) {
    const Lesson lesson = awkwardLesson();
    const QByteArray text = lessonFileText(lesson);
    const Lesson read = parseLessonFile(text, "awkward.fvl");
    EXPECT_EQ(read, lesson) << text.toStdString();
    EXPECT_EQ(bits(*read.carryingCapacity), bits(-0.0));
    EXPECT_EQ(lessonFileText(read), text);

    // A lesson left at its defaults, apart from an interval of zero, must come back equal as well.
    Lesson empty;
    empty.timeInterval = 0;
    EXPECT_EQ(parseLessonFile(lessonFileText(empty), "empty.fvl"), empty);
}

// Pins the exact layout: the order of the keys, the blanks around the equals sign and the spelling
// of each value. A change in any of these alters files that people keep, and shows here first.
TEST(LessonFile, IsTextAPersonCanRead) {
    Lesson lesson;
    lesson.title = "Hare and lynx";
    lesson.preyName = "hare";
    lesson.predatorName = "lynx";
    lesson.prey = 35;
    lesson.preyGrowthRate = 0.55;
    lesson.predator = 5;
    lesson.predatorDeathRate = 0.84;
    lesson.predationRate = 0.026;
    lesson.predatorGrowthRate = 0.028;
    lesson.years = 20;
    // The fields not set above are written from the defaults of Lesson, so a changed default
    // breaks this line. Other tests build their input by replacing parts of the same sample text.
    EXPECT_EQ(lessonFileText(lesson), kSampleLesson);
    // Blanks at the ends of a text become \s, as plain ones could not be told from the padding
    // around a value; blanks inside stay as they are. An equals sign or # in a value needs no
    // escape. Numbers take the fewest digits that give the same double back: 0.1 + 0.2 needs
    // 0.30000000000000004, while a third stops at 0.3333333333333333.
    EXPECT_EQ(lessonFileText(awkwardLesson()),
              "Fauvelin lesson 1.0\n"
              "title = K = 200 & more\n"
              "note = \\s\\sTwo lines,\\nthe second\\twith a tab, a \\\\ and blanks at both "
              "ends\\s\\s\n"
              "prey-name = \\sSchneehase\\s\n"
              "prey = 0.30000000000000004\n"
              "prey-growth = 5e-324\n"
              "capacity = -0\n"
              "predator-name = Luchs = lynx # not a comment\n"
              "predator = 1.7976931348623157e+308\n"
              "predator-death = inf\n"
              "predation = 0.3333333333333333\n"
              "predator-growth =\n"
              "years = -2147483648\n"
              "logistic = on\n"
              "alternate = on\n"
              "interval-ms = -2500\n");
}

// The reader is more lenient than the writer. It takes a byte order mark, a higher minor version
// (1.7), mixed line ends, comment lines, empty lines, keys in any order, uneven blanks and a
// leading plus. Unknown keys such as colour are skipped, and a missing key such as title leaves
// its field at the default.
TEST(LessonFile, ReadsWhatAPersonMayWrite) {
    const QByteArray text = "\xEF\xBB\xBF"
                            "Fauvelin lesson 1.7\r\n"
                            "# made by hand\r\n"
                            "\r\n"
                            "years=50\r\n"
                            "  prey   =   +40  \r\n"
                            "prey-growth = .5\n"
                            "prey-name = h\\ase\\\n"
                            "predator-name =\n"
                            "colour = blue\n"
                            "predator = 1e-400\n"
                            "predator-death = 8E-1\n"
                            "predation = -0.0\n"
                            "predator-growth = 2\n"
                            "capacity =\n"
                            "logistic = off\n"
                            "alternate = on\n"
                            "interval-ms = +250\n"
                            "shape-of-things = to come\n";
    const Lesson read = parseLessonFile(text, "hand.fvl");
    EXPECT_EQ(read.years, 50);
    EXPECT_EQ(read.prey, 40);
    EXPECT_EQ(read.preyGrowthRate, 0.5);
    EXPECT_EQ(read.preyName, "h\\ase\\");
    EXPECT_EQ(read.predatorName, "");
    // 1e-400 is too small for a double and reads as positive zero instead of being refused.
    EXPECT_EQ(bits(*read.predator), bits(0.0));
    EXPECT_EQ(read.predatorDeathRate, 0.8);
    EXPECT_EQ(bits(*read.predationRate), bits(-0.0));
    // The key is there with no value, which means no number. For a name, as two keys earlier in
    // this file, the same form means an empty text.
    EXPECT_FALSE(read.carryingCapacity.has_value());
    EXPECT_TRUE(read.alternateFormulae);
    EXPECT_EQ(read.timeInterval, 250);
    EXPECT_EQ(read.title, "");
    // NaN is accepted too, but compares unequal to everything, so it cannot be checked with
    // EXPECT_EQ.
    EXPECT_TRUE(std::isnan(
        *parseLessonFile(QByteArray(kSampleLesson).replace("= 35", "= nan"), "nan.fvl").prey));
}

// The bad files are made in a temporary folder that must outlive the loop, as each one is opened
// by its path. Messages are compared whole, so rewording one means changing its entry in the list
// of bad lessons.
TEST(LessonFile, RefusedFilesSayWhyAndWhere) {
    QTemporaryDir folder;
    for (const BadLesson& bad : makeBadLessons(folder.path())) {
        SCOPED_TRACE(bad.what);
        EXPECT_EQ(lessonError([&] { readLessonFile(bad.path); }), bad.message);
    }
}

// A lesson with saturating predation or harvesting is written in format 2, which a reader of
// format 1 refuses as the work of a newer program; it reads back as it was written.
TEST(LessonFile, TheSecondWeeksSettingsTakeFormatTwo) {
    Lesson lesson = parseLessonFile(kSampleLesson, "sample.fvl");
    // The checks below compare the new text with the sample line by line. That makes sense only if
    // the sample itself is written back unchanged, so the test stops here if it is not.
    ASSERT_EQ(lessonFileText(lesson), kSampleLesson);
    // Pass 0 turns on saturating predation, pass 1 harvesting. Either one alone is enough to raise
    // the format to 2.0, and both keys are then written, the other one as off.
    for (const int setting : {0, 1}) {
        Lesson added = lesson;
        (setting == 0 ? added.saturatingPredation : added.harvesting) = true;
        // All three numbers are set in both passes, so the numbers of a setting that is off are
        // written and read back as well.
        added.handlingTime = 0.2;
        added.preyHarvestRate = 0.1;
        added.predatorHarvestRate = 0.3;
        const QByteArray text = lessonFileText(added);
        EXPECT_TRUE(text.startsWith("Fauvelin lesson 2.0\n")) << text.constData();
        // Takes the sample from its first line break on and puts the new first line before it.
        // Format 2 must therefore keep the lines of format 1 unchanged and add its own after them.
        EXPECT_TRUE(text.startsWith(
            kSampleLesson.mid(kSampleLesson.indexOf('\n')).prepend("Fauvelin lesson 2.0")));
        // The line break in front ties the key to the start of a line; without it, a search for
        // the harvest key would also match inside prey-harvest.
        EXPECT_TRUE(text.contains("\nsaturating = " + QByteArray(setting == 0 ? "on" : "off")));
        EXPECT_TRUE(text.contains("\nhandling-time = 0.2\n"));
        EXPECT_TRUE(text.contains("\nharvest = " + QByteArray(setting == 1 ? "on" : "off")));
        EXPECT_TRUE(text.contains("\nprey-harvest = 0.1\npredator-harvest = 0.3\n"));
        EXPECT_EQ(parseLessonFile(text, "added.fvl"), added);
    }
}

// The limit on a note includes 4000 itself: that length passes through the reader and the writer,
// and one character more is refused.
TEST(LessonFile, ANoteOf4000CharactersIsReadAndWritten) {
    Lesson lesson = parseLessonFile(
        QByteArray(kSampleLesson).replace("note =", "note = " + QByteArray(4000, 'x')), "n.fvl");
    EXPECT_EQ(lesson.note.size(), 4000);
    QTemporaryDir folder;
    EXPECT_NO_THROW(writeLessonFile(folder.filePath("n.fvl"), lesson));
    lesson.note += u'x';
    // The refusal must come before anything appears on disk, so the next line checks that no file
    // was left behind.
    EXPECT_THROW(writeLessonFile(folder.filePath("m.fvl"), lesson), LessonFileError);
    EXPECT_FALSE(QFile::exists(folder.filePath("m.fvl")));
}

// The size limit is inclusive: a file of exactly 1048576 bytes is still read.
TEST(LessonFile, AFileOfOneMiBIsRead) {
    QTemporaryDir folder;
    const QString path = folder.filePath("limit.fvl");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(paddedLesson(1024 * 1024));
    // Closing writes out what is still buffered; the size taken next would otherwise be too small.
    file.close();
    // Without this check, padding of the wrong length would let the test pass without touching the
    // limit.
    ASSERT_EQ(QFileInfo(path).size(), 1024 * 1024);
    // The padding carries no content: the lesson equals the one read from the plain sample.
    EXPECT_EQ(readLessonFile(path), parseLessonFile(kSampleLesson, path));
}

// The example lessons must match the writer's output byte for byte, so one edited by hand with
// other spacing or digits fails. Each is then put through a panel to show that it can be run.
TEST(LessonFile, ExamplesAreWrittenAsTheProgramWritesThem) {
    QDirIterator examples(FAUVELIN_LESSONS_DIR, {"*.fvl"});
    int count = 0;
    while (examples.hasNext()) {
        const QString path = examples.next();
        SCOPED_TRACE(path.toStdString());
        // Opened without the text flag, so line ends are compared as they are stored.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        Lesson lesson;
        ASSERT_NO_THROW(lesson = readLessonFile(path));
        EXPECT_EQ(lessonFileText(lesson), text);
        EXPECT_FALSE(lesson.title.isEmpty());
        EXPECT_FALSE(lesson.note.isEmpty());
        // Each runs as it stands: the rules pass.
        FakePanel panel;
        for (const auto& [edit, editText] : lessonTexts(lesson))
            panel.texts[edit] = editText;
        panel.logistic = lesson.logisticGrowth;
        panel.alternate = lesson.alternateFormulae;
        panel.saturating = lesson.saturatingPredation;
        panel.harvest = lesson.harvesting;
        ParameterSet set;
        QString error;
        // A broken rule is reported through the error text, not by an exception; an empty text
        // means that all the rules passed.
        ReadParameters(panel, set, error);
        EXPECT_EQ(error, "");
        ++count;
    }
    // An empty or wrong folder would skip the loop and pass. This number has to be raised when an
    // example is added.
    EXPECT_EQ(count, 12);
}

TEST(LessonFile, SaveReplacesTheFileWholeOrNotAtAll) {
    QTemporaryDir folder;
    const QString path = folder.filePath("lesson.fvl");
    writeLessonFile(path, awkwardLesson());
    EXPECT_EQ(readLessonFile(path), awkwardLesson());
    // The default lesson has a shorter text than the awkward one it replaces, so remains of the
    // old file would show when it is read.
    writeLessonFile(path, Lesson{});
    EXPECT_EQ(readLessonFile(path), Lesson{});
    // The lesson must be the only file left: a helper file from saving would appear in this list.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"lesson.fvl"});

    // The parent folder does not exist. Just the start of the message is compared, because the
    // reason that follows may differ between systems.
    const QString nowhere = folder.filePath("no-such-folder/lesson.fvl");
    EXPECT_TRUE(lessonError([&] {
                    writeLessonFile(nowhere, Lesson{});
                }).startsWith(QString("Cannot save \"%1\": ").arg(nowhere)));
    // A folder already has the target name. Saving must fail and must leave that folder in place.
    const QString intoFolder = folder.filePath("a-folder");
    QDir(folder.path()).mkdir("a-folder");
    EXPECT_TRUE(lessonError([&] {
                    writeLessonFile(intoFolder, Lesson{});
                }).startsWith(QString("Cannot save \"%1\": ").arg(intoFolder)));
    EXPECT_TRUE(QFileInfo(intoFolder).isDir());
}

// --- The panel ------------------------------------------------------------------------------

TEST(LessonPanel, EditTextsKeepTheBitsInEveryLocale) {
    struct Case {
        double value;
        const char* english;
        const char* german;
    };
    // No group separators are written, and a whole number gets no decimals. The smallest double is
    // shown with 15 digits, as 4.94065645841247E-324, and still reads back to the same bits.
    const Case cases[] = {
        {0.55, "0.55", "0,55"},
        {35, "35", "35"},
        {0.1 + 0.2, "0.30000000000000004", "0,30000000000000004"},
        {1.0 / 3, "0.3333333333333333", "0,3333333333333333"},
        {2.0 / 3, "0.6666666666666666", "0,6666666666666666"},
        {1e21, "1E+21", "1E+21"},
        {1.7976931348623157e308, "1.7976931348623157E+308", "1,7976931348623157E+308"},
        {5e-324, "4.94065645841247E-324", "4,94065645841247E-324"},
        {-0.0, "-0", "-0"},
        {-kInf, "-inf", "-inf"},
    };
    for (const Case& c : cases) {
        for (const auto& [language, expected] :
             {std::pair{QLocale::English, c.english}, std::pair{QLocale::German, c.german}}) {
            // The locale holds for the rest of this block, so the text is written and read under
            // the same one.
            LocaleScope scope{QLocale(language)};
            const QString text = editText(c.value);
            SCOPED_TRACE(text.toStdString());
            EXPECT_EQ(text, expected);
            EXPECT_EQ(bits(textToFloat(text)), bits(c.value));
        }
    }
}

// Some locales write forms that Qt does not read back (an exponent "×10^", a sign inside
// bidirectional marks, digits of their own): what the program puts in an edit reads back in the
// same locale, in every locale Qt has.
TEST(LessonPanel, EditTextsReadBackInEveryLocaleQtHas) {
    // Chosen for long digit strings, exponents of both signs, doubles below the normal range, the
    // largest magnitude and the two values whose sign is easily lost, zero and infinity.
    const double values[] = {
        2.0000000000000002e-05,
        0.00002,
        1e-300,
        4.9406564584124654e-324,
        2.2250738585072009e-308,
        -2.5e-7,
        1e21,
        -1.7976931348623157e308,
        0.1 + 0.2,
        -1.0 / 3,
        123456789.12345679,
        -0.0,
        35,
        -kInf,
    };
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // With little locale data the loop would prove almost nothing, so the test insists on more
    // than 300 locales.
    ASSERT_GT(locales.size(), 300);
    int refused = 0;
    for (const QLocale& locale : locales) {
        LocaleScope scope{locale};
        for (const double value : values) {
            const QString text = editText(value);
            try {
                EXPECT_EQ(bits(textToFloat(text)), bits(value))
                    << locale.name().toStdString() << " " << text.toStdString();
            } catch (const ConversionError&) {
                // A refusal is recorded and the loop goes on, so one run shows which locales are
                // affected. The test gives up at the 21st refusal to keep the output readable.
                ADD_FAILURE() << locale.name().toStdString() << " refuses " << text.toStdString();
                if (++refused > 20)
                    return;
            }
        }
    }
}

// Follows one lesson from edits with decimal commas to file text, then back into edits under an
// English and a German locale. The parameter sets read at the end must equal the one read directly
// from the German panel.
TEST(LessonPanel, FileMadeInGermanyReadsTheSameInEngland) {
    FakePanel german;
    german.texts = {{PanelEdit::Prey, "35,5"},
                    {PanelEdit::PreyGrowthRate, "0,30000000000000004"},
                    {PanelEdit::Predator, "5"},
                    {PanelEdit::PredatorDeathRate, "0,84"},
                    {PanelEdit::PredationRate, "0,026"},
                    {PanelEdit::PredatorGrowthRate, "0,028"},
                    {PanelEdit::PreyCarryingCapacity, "1e3"},
                    {PanelEdit::EndTime, "20"}};
    german.logistic = true;
    QByteArray text;
    ParameterSet inGermany;
    {
        // The German locale ends with this block, so the file is parsed later under the locale
        // that each pass sets for itself.
        LocaleScope scope{QLocale(QLocale::German)};
        text = lessonFileText(lessonFromPanel(german));
        QString error;
        ReadParameters(german, inGermany, error);
        ASSERT_EQ(error, "");
    }
    // The file has a decimal point although the edit had a comma: its text does not depend on the
    // locale it was written in.
    EXPECT_TRUE(text.contains("\nprey = 35.5\n")) << text.toStdString();
    for (QLocale::Language language : {QLocale::English, QLocale::German}) {
        LocaleScope scope{QLocale(language)};
        const Lesson lesson = parseLessonFile(text, "lesson.fvl");
        FakePanel panel;
        for (const auto& [edit, editText] : lessonTexts(lesson))
            panel.texts[edit] = editText;
        panel.logistic = lesson.logisticGrowth;
        ParameterSet set;
        QString error;
        ReadParameters(panel, set, error);
        EXPECT_EQ(error, "");
        EXPECT_EQ(set, inGermany) << language;
        EXPECT_EQ(bits(set.PreyGrowthRate), bits(0.1 + 0.2));
    }
}

// Making a lesson from a panel converts texts to numbers but applies no rules. The panel is
// changed step by step, and each part relies on what the earlier ones left in it.
TEST(LessonPanel, TextsThatAreNoNumbersAreConversionErrors) {
    FakePanel panel = FakePanel::sample();
    panel.texts[PanelEdit::PreyCarryingCapacity] = "lots";
    // Hidden, the capacity is read by no command: it is left out.
    EXPECT_FALSE(lessonFromPanel(panel).carryingCapacity.has_value());
    panel.logistic = true;
    try {
        lessonFromPanel(panel);
        ADD_FAILURE() << "no error for the capacity";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), "\"lots\" is an invalid float");
    }
    panel.logistic = false;
    // The period is a whole number of years, so even 5.0 is refused.
    panel.texts[PanelEdit::EndTime] = "5.0";
    EXPECT_THROW(lessonFromPanel(panel), ConversionError);
    // An empty number edit is neither an error nor zero: the lesson simply has no value there. An
    // empty name stays empty.
    panel.texts[PanelEdit::EndTime] = "";
    panel.texts[PanelEdit::PreyName] = "";
    const Lesson lesson = lessonFromPanel(panel);
    EXPECT_FALSE(lesson.years.has_value());
    EXPECT_EQ(lesson.preyName, "");
    EXPECT_EQ(lesson.prey, 35);
}

} // namespace
