// SPDX-License-Identifier: GPL-3.0-or-later
// fauvelin-export from outside, as a teacher runs it.

#include "canvas.h"
#include "integrator.h"
#include "phase_plot.h"
#include "pictures.h"
#include "plot.h"
#include "plot_runs.h"
#include "reference_solution.h"
#include "sample_parameters.h"
#include "seeds_plot.h"
#include "stochastic_run.h"
#include "sweep_plot.h"
#include "version.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

#include <functional>
#include <memory>
#include <ostream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// What one run of the tool left behind: its exit status and its two streams decoded as UTF-8. The
// tests below share no state; they start the tool as a child process and judge it by these three
// values and by the files it made. The streams are kept apart because many tests need one of them
// to be empty or to match exactly.
struct Result {
    int status;
    QString out, err;
};

// Runs the tool; setUp may redirect or close its streams before it starts.
Result exportRun(const QStringList& arguments, const QString& locale = "C.UTF-8",
                 const std::function<void(QProcess&)>& setUp = {}) {
    // The child gets a copy of the test's own environment with two changes. LC_ALL overrides the
    // other locale variables, so the number format depends on the argument alone, and without
    // DISPLAY the tool has no X server to lean on, even when it draws pictures.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", locale);
    environment.remove("DISPLAY");
    process.setProcessEnvironment(environment);
    // This comes after the environment and before start(), since QProcess takes redirections and
    // child modifiers only for a process that is not running yet. An empty function tests false
    // and is skipped.
    if (setUp)
        setUp(process);
    process.start(FAUVELIN_EXPORT, arguments);
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot be
    // used in a function that returns a Result. A run longer than 60 seconds is recorded as a
    // failure here and the caller still gets a Result.
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The expected cells are compared as text, so the run must give the same doubles and the tool must
// print them with the same digits. A change to the order of the arithmetic in the integrator can
// be enough to fail this test.
TEST(Export, SampleCsvHoldsTheWorkedExampleToTheLastBit) {
    const Result r = exportRun({"--sample", "--csv", "-"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    // One header and 4801 rows: 20 years at 240 samples a year are 4800 steps, and the starting
    // state adds a row. Row k stands at index k + 1, so year 1 is at 1 + 240 = 241 and year 20 at
    // 4801. ASSERT stops the test here if the table is short, before the fixed indices are used.
    ASSERT_EQ(lines.size(), 4802);
    EXPECT_EQ(lines[0], "t,prey,predator");
    EXPECT_EQ(lines[1], "0,35,5");
    EXPECT_EQ(lines[2], "0.004166666666666667,35.06129758143931,5.00293521427188");
    EXPECT_EQ(lines[241], "1,52.15430449647888,7.238276422518705");
    EXPECT_EQ(lines[4801], "20,30.746901369085798,4.87817043060183");
}

// "-" is standard output for the pictures too, as for the CSV and the lesson: no file of that
// name is made.
TEST(Export, PicturesGoToStandardOutputForADash) {
    QTemporaryDir folder;
    // Each picture kind is known by its first bytes: the PNG signature, or the XML declaration of
    // an SVG. The bytes stay a QByteArray, since decoding a PNG as UTF-8, as exportRun does with
    // its output, would damage it; that is why this test runs the process itself.
    for (const auto& [option, start] :
         {std::pair{"--png", QByteArray("\x89PNG")}, std::pair{"--svg", QByteArray("<?xml")}}) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LC_ALL", "C.UTF-8");
        process.setProcessEnvironment(environment);
        // A relative file name lands in the working directory, so a file wrongly named "-" would
        // show up in this folder and be caught by the last check of the loop.
        process.setWorkingDirectory(folder.path());
        process.start(FAUVELIN_EXPORT, {"--sample", option, "-"});
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        EXPECT_TRUE(process.readAllStandardOutput().startsWith(start)) << option;
        EXPECT_FALSE(QFile::exists(folder.filePath("-"))) << option;
    }
}

// The paradox of enrichment as a sweep of K: one value below the threshold K = 166.7 of the
// Rosenzweig–MacArthur model, a cycle above it; values read in the user's locale.
TEST(Export, SweepWritesTheBifurcationTable) {
    // The threshold follows from these rates. The equilibrium prey is 0.5 / (0.02 − 0.5·0.02·0.5)
    // = 33.3, and the cycle starts at K = 2·33.3 + 1 / (0.02·0.5) = 166.7. The whole numbers read
    // the same in either locale; the fractions carry the German decimal comma.
    const QStringList model{"--sample",
                            "--logistic",
                            "--capacity",
                            "100",
                            "--prey-growth",
                            "1",
                            "--predator-death",
                            "0,5",
                            "--predation",
                            "0,02",
                            "--predator-growth",
                            "0,02",
                            "--holling",
                            "0,5",
                            "--years",
                            "200",
                            "--sweep",
                            "K",
                            "100",
                            "250",
                            "16",
                            "--transient",
                            "150"};
    const Result r = exportRun(model, "de_DE.UTF-8");
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    // A header and one row for each of the 16 values. Both ends of the range are included, so the
    // spacing is (250 − 100) / 15 = 10 and row i holds K = 100 + 10·(i − 1), compared exactly
    // below.
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], "value,prey_low,prey_high,predator_low,predator_high,equilibrium_prey,"
                        "equilibrium_predator,stability,period");
    for (int i = 1; i < lines.size(); ++i) {
        // Splitting at commas works under the German locale only because the table is written with
        // decimal points; a decimal comma would raise the count of cells above 9.
        const QStringList cells = lines[i].split(',');
        ASSERT_EQ(cells.size(), 9) << lines[i].toStdString();
        const double K = cells[0].toDouble();
        EXPECT_EQ(K, 100 + 10 * (i - 1));
        EXPECT_EQ(cells[7], K < 166.7 ? "stable" : "unstable");
        // The width of the prey's range is checked only well away from the threshold. From 140 to
        // 170 a run settles slowly or cycles with a small swing, so neither bound would be a fair
        // demand there, while the stability column is checked on every row.
        if (K <= 130) {
            EXPECT_LT(cells[2].toDouble() - cells[1].toDouble(), 1) << K;
        }
        if (K >= 180) {
            EXPECT_GT(cells[2].toDouble() - cells[1].toDouble(), 50) << K;
            EXPECT_FALSE(cells[8].isEmpty()) << K;
        }
    }
    // Four usage errors: a parameter name that is not known, a range without its number of values,
    // a sweep of a single value, and a picture asked of a sweep without the sweep view. All of
    // them must end with status 64.
    for (const QStringList& wrong :
         {QStringList{"--sample", "--sweep", "x", "1", "2", "3"},
          QStringList{"--sample", "--sweep", "K", "1", "2"},
          QStringList{"--sample", "--sweep", "a", "1", "2", "1"},
          QStringList{"--sample", "--sweep", "a", "1", "2", "3", "--png", "x.png"}})
        EXPECT_EQ(exportRun(wrong).status, 64) << wrong.join(' ').toStdString();
}

// A lone predator without prey is gone by year t with chance 1 − e^(−c·t).
TEST(Export, SeedsWriteTheShareOfRunsInWhichASpeciesDiedOut) {
    // With no prey nothing is born, so the only possible event is the death of the one predator at
    // rate 0.84. The share of dead runs can then be compared with a formula instead of with
    // recorded output. Seeds count up from 1, which makes the result repeatable.
    const Result r =
        exportRun({"--prey", "0", "--predator", "1", "--predator-death", "0.84", "--years", "5",
                   "--stochastic", "1", "--seeds", "1000", "--every", "240"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    // One row every 240 steps is one a year, so years 0 to 5 give six rows under the header.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], "t,runs,prey_extinct,predator_extinct,prey_median,prey_5,prey_95,"
                        "predator_median,predator_5,predator_95");
    for (int year = 0; year <= 5; ++year) {
        const QStringList cells = lines[year + 1].split(',');
        ASSERT_EQ(cells.size(), 10);
        EXPECT_EQ(cells[0].toDouble(), year);
        EXPECT_EQ(cells[1], "1000");
        // In year 1 the formula gives 1 − e^(−0.84) = 0.568. The standard deviation of a share
        // over 1000 runs is at most √(0.25 / 1000) = 0.016, so the tolerance of 0.05 is about
        // three of them. In year 0 the expected share is exactly 0.
        EXPECT_NEAR(cells[3].toDouble(), 1 - std::exp(-0.84 * year), 0.05) << year;
    }
    EXPECT_EQ(exportRun({"--sample", "--seeds", "10"}).status, 64) << "--seeds needs --stochastic";
}

// Two number formats meet in one output here: the captions follow the locale and show a=0,6, while
// the CSV keeps decimal points so that its commas can only separate cells.
TEST(Export, OptionsAreTypedIntoTheEditsInTheUsersLocale) {
    const Result german = exportRun({"--sample", "--prey-growth", "0,6", "--years", "5", "--every",
                                     "600", "--captions", "--csv", "-"},
                                    "de_DE.UTF-8");
    ASSERT_EQ(german.status, 0) << german.err.toStdString();
    EXPECT_TRUE(german.out.startsWith("Predator-prey model: lynx and hare.\n"
                                      "Lotka-Volterra values:  a=0,6  b=0,026  c=0,84  d=0,028\n"))
        << german.out.toStdString();
    // Every 600 steps is 600 / 240 = 2.5 years, so the second row begins with 2.5 and, in a run of
    // 5 years, the third and last begins with 5.
    EXPECT_TRUE(german.out.contains("t,prey,predator\n0,35,5\n2.5,")) << german.out.toStdString();
    EXPECT_TRUE(german.out.split('\n', Qt::SkipEmptyParts).last().startsWith("5,"));

    // The same text under C.UTF-8 is not a number. It is refused with status 3 and quoted as
    // typed; it is not read as 0 or cut off at the comma.
    const Result wrongSeparator = exportRun({"--sample", "--prey-growth", "0,6"});
    EXPECT_EQ(wrongSeparator.status, 3);
    EXPECT_EQ(wrongSeparator.err.trimmed(), "\"0,6\" is an invalid float");
}

// One failing command line with the status and the message it must give. The name becomes part of
// the test's own name, so it has to be unique within the suite and made of letters and digits. The
// message is searched for as a part of standard error, not compared whole.
struct FailureCase {
    const char* name;
    QStringList arguments;
    int status;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of FailureCase. Without it a failing case would be shown as raw bytes instead
// of its command line.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.arguments.join(' ').toStdString();
}

// The fixture holds nothing of its own; it exists to carry the FailureCase parameter to TEST_P.
class ExportFailure : public ::testing::TestWithParam<FailureCase> {};

// A picture is added to each command line, so each case also shows that the failure comes before
// the file is made. Standard output must stay empty too, since a script could take partial numbers
// for a result.
TEST_P(ExportFailure, HasItsOwnStatusAndWritesNothing) {
    const FailureCase& c = GetParam();
    QTemporaryDir folder;
    const QString png = folder.filePath("plot.png");
    const Result r = exportRun(c.arguments + QStringList{"--png", png});
    EXPECT_EQ(r.status, c.status);
    EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    EXPECT_FALSE(QFile::exists(png));
}

// The statuses fall into three groups: 2 when the values break a rule of the model, 3 when a value
// cannot be read or the run cannot be made, and 64 when the command line itself is wrong. "3"
// years breaks the rule of at least 5 and gives 2, while "5.0" is no integer and gives 3. The
// lambda at the end turns each name into the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(
    Runs, ExportFailure,
    ::testing::Values(
        FailureCase{"RuleFails",
                    {"--sample", "--years", "3"},
                    2,
                    "Time period must be greater than or equal to 5 years"},
        FailureCase{"FirstRuleFails", {"--prey", "-1"}, 2, "Initial prey must be greater than 0"},
        FailureCase{
            "NotAnInteger", {"--sample", "--years", "5.0"}, 3, "\"5.0\" is an invalid integer"},
        FailureCase{"Overflow",
                    {"--sample", "--predator", "0", "--prey", "1e300", "--prey-growth", "100"},
                    3,
                    "Floating point overflow"},
        FailureCase{"NaN", {"--sample", "--prey", "nan"}, 3, "Invalid floating point operation"},
        FailureCase{"UnknownOption", {"--sample", "--bogus"}, 64, "Unknown option 'bogus'."},
        FailureCase{"NoSamples",
                    {"--sample", "--every", "0"},
                    64,
                    "--every needs a whole number of at least 1"},
        FailureCase{"SeedNotAWholeNumber",
                    {"--sample", "--stochastic", "-1"},
                    64,
                    "--stochastic needs a whole number from 0 to 2^64 - 1"},
        FailureCase{"UnknownView",
                    {"--sample", "--view", "orbit"},
                    64,
                    "--view is time, phase, sweep or seeds"},
        FailureCase{"UnknownScale", {"--sample", "--scale", "3"}, 64, "--scale is 1 or 2"},
        FailureCase{"PhasePlaneOfOneSpecies",
                    {"--sample", "--predator", "0", "--view", "phase"},
                    3,
                    "A run with a single species has no phase plane."},
        FailureCase{"StochasticPopulationTooLarge",
                    {"--sample", "--prey", "1e16", "--stochastic", "1"},
                    3,
                    "The stochastic run counts every animal: it takes initial populations of at "
                    "most 1e+15."}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Export, HelpListsTheOptions) {
    const Result help = exportRun({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains("--predator-growth"));
    EXPECT_TRUE(help.out.contains("--version"));
}

TEST(Export, VersionIsTheProgramsNameAndVersion) {
    const Result version = exportRun({"--version"});
    EXPECT_EQ(version.status, 0);
    // FAUVELIN_VERSION is a string literal that the compiler joins to its neighbours, so the
    // expectation follows the build's version without an edit here. The comparison is exact: a
    // single line, with nothing before or after it.
    EXPECT_EQ(version.out.toStdString(), "fauvelin-export " FAUVELIN_VERSION "\n");
    EXPECT_TRUE(version.err.isEmpty()) << version.err.toStdString();
}

// --language puts the captions in one of the program's languages, whatever the locale; the
// numbers stay as the tool writes them, and a language without a translation is refused.
TEST(Export, LanguageGivesTheCaptionsInThatLanguage) {
    for (const auto& [language, title] :
         {std::pair{"es", "Modelo depredador-presa: lince y liebre."},
          std::pair{"de", "Räuber-Beute-Modell: Luchs und Hase."},
          std::pair{"en", "Predator-prey model: lynx and hare."}}) {
        // The locale stays at exportRun's default of C.UTF-8 for the three languages, so a German
        // title can only come from --language and not from the environment.
        const Result r = exportRun({"--sample", "--captions", "--language", language});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out.section('\n', 0, 0).toStdString(), title);
        // Only the end of the second line is compared, because the words before the values may be
        // translated. The points in a=0.55 show that choosing German does not bring in the decimal
        // comma, which comes with the locale.
        EXPECT_TRUE(r.out.section('\n', 1, 1).endsWith("a=0.55  b=0.026  c=0.84  d=0.028"))
            << r.out.toStdString();
    }
    const Result unknown = exportRun({"--sample", "--captions", "--language", "xx"});
    EXPECT_EQ(unknown.status, 64);
    // The start of the list of languages is enough for the check, so adding a language that sorts
    // after "de" does not break it.
    EXPECT_TRUE(unknown.err.startsWith("fauvelin-export: --language names one of the program's "
                                       "languages: de"))
        << unknown.err.toStdString();
    EXPECT_TRUE(unknown.out.isEmpty());
}

// A usage error names the problem on one line and where the usage is told on the next.
TEST(Export, UsageErrorIsTheProblemAndAHint) {
    for (const auto& [arguments, problem] :
         {std::pair{QStringList{"--sample", "--bogus"}, "Unknown option 'bogus'."},
          std::pair{QStringList{"--sample", "--view", "orbit"},
                    "--view is time, phase, sweep or seeds"},
          std::pair{QStringList{"--sample", "extra"}, "unexpected argument \"extra\""}}) {
        const Result r = exportRun(arguments);
        EXPECT_EQ(r.status, 64);
        // The whole of standard error is compared, so a further line, such as a warning from a
        // library, fails the test as much as a wrong message does.
        EXPECT_EQ(r.err.toStdString(),
                  std::string("fauvelin-export: ") + problem + "\nTry 'fauvelin-export --help'.\n");
        EXPECT_TRUE(r.out.isEmpty());
    }
}

// Any two outputs asked for together are both written.
TEST(Export, EveryPairOfOutputsWritesBoth) {
    // One kind of output: the words that ask for it and the check that it arrived. Captions have
    // no file of their own, so their check receives the text of standard output where the others
    // receive a path.
    struct Output {
        const char* name;
        QStringList option;                          // "%1" stands for the file
        std::function<bool(const QString&)> written; // the file, or standard output
    };
    // Builds a check for a file's first bytes. The returned lambda keeps the bare pointer, which
    // is fine for the string literals passed below because they live as long as the program. A
    // file that cannot be opened counts as not written.
    const auto fileStarts = [](const char* start) {
        return [start](const QString& file) {
            QFile in(file);
            return in.open(QIODevice::ReadOnly) && in.readAll().startsWith(start);
        };
    };
    // The captions are compared whole while the others are compared by their start or size. This
    // also shows that the other output of the pair put nothing on standard output, for instance
    // that no CSV is printed beside a picture.
    const Output outputs[] = {
        {"csv", {"--csv", "%1"}, fileStarts("t,prey,predator\n0,35,5\n")},
        {"png",
         {"--png", "%1"},
         [](const QString& file) { return QImage(file).size() == QSize(1140, 600); }},
        {"svg", {"--svg", "%1"}, fileStarts("<?xml")},
        {"captions",
         {"--captions"},
         [](const QString& out) {
             return out == "Predator-prey model: lynx and hare.\n"
                           "Lotka-Volterra values:  a=0.55  b=0.026  c=0.84  d=0.028\n";
         }},
        {"save", {"--save", "%1"}, fileStarts("Fauvelin lesson 1.0\n")},
    };
    for (std::size_t i = 0; i < std::size(outputs); ++i) {
        // Starting at i + 1 takes each unordered pair once and never pairs an output with itself:
        // five outputs give 4 + 3 + 2 + 1 = 10 runs.
        for (std::size_t j = i + 1; j < std::size(outputs); ++j) {
            // A fresh folder for each pair, so that a file left by an earlier pair cannot pass for
            // one written now.
            QTemporaryDir folder;
            // Sampling every 4800 steps leaves only the rows of year 0 and year 20, which keeps
            // the output small and still matches the expected start of the CSV.
            QStringList arguments{"--sample", "--every", "4800"};
            for (const Output* output : {&outputs[i], &outputs[j]})
                for (const QString& word : output->option)
                    arguments << QString(word).replace("%1", folder.filePath(output->name));
            const Result r = exportRun(arguments);
            const std::string pair = std::string(outputs[i].name) + " and " + outputs[j].name;
            EXPECT_EQ(r.status, 0) << pair << ": " << r.err.toStdString();
            for (const Output* output : {&outputs[i], &outputs[j]}) {
                // An option of a single word has no place for a file, so its output goes to
                // standard output.
                const bool toStandardOutput = output->option.size() == 1;
                EXPECT_TRUE(
                    output->written(toStandardOutput ? r.out : folder.filePath(output->name)))
                    << pair << ": no " << output->name;
            }
        }
    }
}

// Hidden files are listed because a temporary file left by an interrupted write may have a hidden
// name, and system files so that pipes and other special files count too. Folders are not listed.
QStringList filesIn(const QTemporaryDir& folder) {
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// QProcess opens the file itself and truncates it by default. The output then bypasses the test,
// so Result::out is empty for such a run.
void stdoutTo(QProcess& process, const QString& file) {
    process.setStandardOutputFile(file);
}

// The modifier runs in the child after QProcess has set up the streams and just before the tool is
// executed, so the close is not undone. The tool then starts without a descriptor 1, and writing
// to it gives "Bad file descriptor". Only calls allowed between fork and exec may stand here.
void stdoutClosed(QProcess& process) {
    process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
}

// Every output that cannot be written whole ends the run with status 3 and a message that
// names the output and the reason, and leaves no file behind.
TEST(Export, FailedWritesAreReportedAndLeaveNoFile) {
    QTemporaryDir folder;
    // The folder "missing" is never made, so opening the file fails whatever the user's rights
    // are, even for root.
    const QString missing = folder.filePath("missing/run.csv");
    struct Case {
        QStringList arguments;
        std::function<void(QProcess&)> setUp;
        QString message;
    };
    // /dev/full accepts an open and fails each write with "No space left on device", which gives a
    // full disk without the need for one. The cases with only --captions or --every reach standard
    // output without naming it, the latter because the CSV goes there when no output is asked for.
    const Case cases[] = {
        {{"--csv", "/dev/full", "--every", "240"}, {}, R"("/dev/full": No space left on device)"},
        {{"--png", "/dev/full"}, {}, R"("/dev/full": No space left on device)"},
        {{"--captions"},
         [](QProcess& p) { stdoutTo(p, "/dev/full"); },
         "standard output: No space left on device"},
        {{"--csv", "-", "--every", "4800"},
         [](QProcess& p) { stdoutTo(p, "/dev/full"); },
         "standard output: No space left on device"},
        {{"--captions"}, stdoutClosed, "standard output: Bad file descriptor"},
        {{"--every", "4800"}, stdoutClosed, "standard output: Bad file descriptor"},
        {{"--csv", missing}, {}, "\"" + missing + "\": No such file or directory"},
        {{"--png", folder.path()}, {}, "\"" + folder.path() + "\": Filename refers to a directory"},
    };
    for (const Case& c : cases) {
        const Result r = exportRun(QStringList{"--sample"} + c.arguments, "C.UTF-8", c.setUp);
        EXPECT_EQ(r.status, 3) << c.message.toStdString();
        // Matched whole: the reason and the name must stand on one line with nothing else, so a
        // failed write may not be reported twice, for example once when writing and again when
        // closing.
        EXPECT_EQ(r.err.toStdString(), ("Cannot write " + c.message + "\n").toStdString());
        EXPECT_EQ(filesIn(folder), QStringList()) << c.message.toStdString();
    }
}

// Qt reads the command line as UTF-8: a file name with other bytes would come out under
// another name, so it is refused.
TEST(Export, AFileNameThatIsNotUtf8IsRefused) {
    for (const QString option : {"csv", "save"}) {
        QTemporaryDir folder;
        QProcess process;
        process.setWorkingDirectory(folder.path());
        // The shell is needed because QProcess takes its arguments as QString and could not pass
        // the lone byte 0xFF, which no UTF-8 text contains. printf makes it from the octal \377.
        // "$0" is the first argument after the script, the tool's path, and exec puts the tool in
        // the shell's place so that the exit code and the streams read below are the tool's own.
        process.start(
            "sh",
            {"-c", QString(R"sh(exec "$0" --sample --%1 "$(printf 'run\377.%1')")sh").arg(option),
             FAUVELIN_EXPORT});
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 3) << option.toStdString();
        // The bad byte is shown as U+FFFD, the replacement character. The name in the message is
        // therefore for reading only and is not the name that was given.
        EXPECT_EQ(process.readAllStandardError().toStdString(),
                  QString("Cannot write \"run\uFFFD.%1\": The name is not valid UTF-8\n")
                      .arg(option)
                      .toStdString());
        EXPECT_EQ(filesIn(folder), QStringList()) << option.toStdString();
    }
}

// Returns a text that no expected content equals when the file cannot be opened, so that a missing
// file is not mistaken for an empty one and a failed comparison shows the cause.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The tool's own streams by their names, and "-" for the lesson: written in place, so that
// output appended to a file (">> log.csv") is appended to it, and a pipe receives it.
TEST(Export, ItsOwnStreamsAreWrittenInPlaceAndAppendedTo) {
    // The expected texts are taken from the tool itself over an ordinary pipe, and the cases below
    // must give the same bytes by other routes. ASSERT guards them: if these runs failed, the
    // comparisons below would mean nothing.
    const Result lesson = exportRun({"--sample", "--save", "-"});
    ASSERT_EQ(lesson.status, 0) << lesson.err.toStdString();
    ASSERT_TRUE(lesson.out.startsWith("Fauvelin lesson 1.0\n")) << lesson.out.toStdString();
    const Result csv = exportRun({"--sample", "--every", "4800"});
    ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
    const QString captions = "Predator-prey model: lynx and hare.\n"
                             "Lotka-Volterra values:  a=0.55  b=0.026  c=0.84  d=0.028\n";

    QTemporaryDir folder;
    const QString log = folder.filePath("log.csv");
    // Says which stream of the child is appended to the log file. Pipe redirects nothing and
    // leaves the pipe QProcess reads from.
    enum class Stream { Output, Error, Pipe };
    struct Case {
        QStringList arguments;
        Stream stream;
        QString written;
    };
    // The paths are different names for the tool's own descriptors 1 and 2. In the case with two
    // outputs on one stream the lesson must come first and the captions after it, neither
    // overwriting the other.
    const Case cases[] = {
        {{"--csv", "/dev/stdout", "--every", "4800"}, Stream::Output, csv.out},
        {{"--csv", "/proc/self/fd/1", "--every", "4800"}, Stream::Output, csv.out},
        {{"--csv", "/dev/fd/2", "--every", "4800"}, Stream::Error, csv.out},
        {{"--save", "/dev/stdout", "--captions"}, Stream::Output, lesson.out + captions},
        {{"--save", "/dev/stderr"}, Stream::Error, lesson.out},
        {{"--save", "/dev/stdout"}, Stream::Pipe, lesson.out},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        {
            // The inner block closes the file and so flushes it before the tool starts. Opening
            // with WriteOnly truncates it, which removes what the previous case appended.
            QFile earlier(log);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write("EARLIER\n");
        }
        const Result r =
            exportRun(QStringList{"--sample"} + c.arguments, "C.UTF-8", [&](QProcess& p) {
                // Any stray file with a relative name would land in this folder, where the list at
                // the end of the loop admits log.csv alone.
                p.setWorkingDirectory(folder.path());
                if (c.stream == Stream::Output)
                    p.setStandardOutputFile(log, QIODevice::Append);
                if (c.stream == Stream::Error)
                    p.setStandardErrorFile(log, QIODevice::Append);
            });
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        if (c.stream == Stream::Pipe) {
            EXPECT_EQ(r.out.toStdString(), c.written.toStdString());
        } else {
            // The earlier line must survive. If the tool opened the path anew and truncated it, or
            // put a new file in its place, the text would be gone or the output would miss the
            // log.
            EXPECT_EQ(contents(log).toStdString(), ("EARLIER\n" + c.written).toStdString());
        }
        EXPECT_EQ(filesIn(folder), QStringList{"log.csv"});
    }
}

// An existing pipe, reached by its name or through a symbolic link, is written as a stream
// by every output, the lesson file too, and stays a pipe.
TEST(Export, APipeIsWrittenAsAStreamAndNeverReplaced) {
    QTemporaryDir folder;
    const QString pipe = folder.filePath("pipe");
    // encodeName gives the path in the bytes the file system uses, which a system call needs in
    // place of a QString. Mode 0600 lets the reader and the tool, both run by the same user, open
    // it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString link = folder.filePath("link");
    ASSERT_TRUE(QFile::link(pipe, link));
    const Result lesson = exportRun({"--sample", "--save", "-"});
    const Result csv = exportRun({"--sample", "--every", "4800"});
    struct Case {
        QStringList arguments;
        QString written;
    };
    const Case cases[] = {
        {{"--save", pipe}, lesson.out},
        {{"--save", link}, lesson.out},
        {{"--csv", pipe, "--every", "4800"}, csv.out},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcess reader;
        // Opening a named pipe for writing waits until someone opens it for reading, so the reader
        // is started first; without it the tool would hang until the time limit. cat ends by
        // itself when the tool closes its end.
        reader.start("cat", {pipe});
        ASSERT_TRUE(reader.waitForStarted());
        const Result r = exportRun(QStringList{"--sample"} + c.arguments);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        // If the tool had put a plain file in place of the pipe, cat would wait for a writer that
        // never comes. After ten seconds it is killed, and the second wait collects it so that the
        // comparison below fails instead of the test hanging.
        if (!reader.waitForFinished(10000))
            reader.kill();
        reader.waitForFinished();
        EXPECT_EQ(QString::fromUtf8(reader.readAllStandardOutput()).toStdString(),
                  c.written.toStdString());
        // The type is asked from the file system afterwards, since the right text alone would not
        // show that the pipe itself was kept.
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode));
    }
    // Saving through the link must write to what it points at. A save that renames a new file over
    // the given name would leave a plain file here.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

// A small disk of its own (a tmpfs, which only root can mount): a file that does not fit is
// reported and never replaces what was there.
TEST(Export, AFullDiskLeavesTheFileAsItWas) {
    QTemporaryDir folder;
    // The order matters: mount is tried only as root, and a mount that fails for another reason,
    // as in a container without the right to mount, also skips the test instead of failing it.
    if (::geteuid() != 0 ||
        QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=16k", "tmpfs", folder.path()}) != 0)
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    // The pointer owns nothing; its deleter only unmounts. It is declared after the folder, so it
    // is destroyed first, and the folder can then be removed because nothing is mounted on it any
    // more. It also runs when an ASSERT leaves the test early, and it is not reached when the test
    // was skipped.
    const std::unique_ptr<QTemporaryDir, void (*)(QTemporaryDir*)> unmount(
        &folder, [](QTemporaryDir* mounted) { QProcess::execute("umount", {mounted->path()}); });
    const QString csv = folder.filePath("run.csv");
    {
        QFile old(csv);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier run\n");
    }
    const QString png = folder.filePath("plot.png");
    const QString out = folder.filePath("out.txt");
    struct Case {
        QStringList arguments;
        std::function<void(QProcess&)> setUp;
        QString output;
    };
    // Every 10 steps gives 481 rows of some fifty bytes, more than the 16 KiB of the disk. The
    // first case would replace an existing file, the second would make a new one, and the third
    // writes to a redirected standard output on the same disk.
    const Case cases[] = {
        {{"--csv", csv, "--every", "10"}, {}, '"' + csv + '"'},
        {{"--png", png}, {}, '"' + png + '"'},
        {{"--csv", "-", "--every", "10"},
         [&out](QProcess& p) { stdoutTo(p, out); },
         "standard output"},
    };
    for (const Case& c : cases) {
        const Result r = exportRun(QStringList{"--sample"} + c.arguments, "C.UTF-8", c.setUp);
        EXPECT_EQ(r.status, 3) << c.output.toStdString();
        EXPECT_EQ(r.err.toStdString(),
                  ("Cannot write " + c.output + ": No space left on device\n").toStdString());
        // The redirection made this file, not the tool, so it is taken away before the folder is
        // listed. For the cases without it the removal fails and changes nothing.
        QFile::remove(out);
        EXPECT_EQ(filesIn(folder), QStringList{"run.csv"});
    }
    QFile kept(csv);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll().toStdString(), "earlier run\n");

    // The same path on the same disk takes a table of three rows, so the failures above came from
    // the size and not from the path, and no space was lost to files left behind.
    const Result fits = exportRun({"--sample", "--every", "2400", "--csv", csv});
    EXPECT_EQ(fits.status, 0) << fits.err.toStdString();
}

// A negative underflow reads as a zero population, which is written 0.
TEST(Export, AZeroPopulationIsWrittenAsZero) {
    const Result r = exportRun({"--sample", "--prey", "-1e-400", "--every", "4800"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // −1e-400 lies below the smallest double and becomes a negative zero, which plain formatting
    // would print as "-0". Without prey the predators only die off, so the last value lies just
    // under 5·e^(−0.84·20) = 2.528e-07.
    EXPECT_EQ(r.out.toStdString(), "t,prey,predator\n0,0,5\n20,0,2.527522455976087e-07\n");
}

TEST(Export, SingleSpeciesWarningGoesToStandardErrorAndTheRunGoesOn) {
    // A missing species is a warning and not an error: the status stays 0 and the table is
    // complete. With the warning on standard error, the CSV on standard output can still be read
    // by another program.
    const Result r = exportRun({"--sample", "--predator", "0", "--every", "4800"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err.trimmed(),
              "Single species model: No predators: Prey population will grow infinitely.");
    // Without predators the prey grows exponentially: 35·e^(0.55·20) is about 2095595, and the
    // Euler steps end slightly below that.
    EXPECT_TRUE(r.out.contains("\n20,2095330.8484304296,0\n")) << r.out.toStdString();
}

TEST(Export, StochasticRunReplacesTheEulerRunWithWholeAnimals) {
    const Result seven = exportRun({"--sample", "--stochastic", "7"});
    ASSERT_EQ(seven.status, 0) << seven.err.toStdString();
    // The same seed must give the same table and another seed a different one. Without the second
    // check a tool that ignored the seed would pass.
    EXPECT_EQ(exportRun({"--sample", "--stochastic", "7"}).out, seven.out);
    EXPECT_NE(exportRun({"--sample", "--stochastic", "8"}).out, seven.out);

    const QStringList lines = seven.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4802);
    EXPECT_EQ(lines[0], "t,prey,predator");
    EXPECT_EQ(lines[1], "0,35,5");
    EXPECT_TRUE(lines[2].startsWith("0.004166666666666667,"));
    // The same run made inside the test: the sample's values, 4800 steps and seed 7. It ties the
    // tool to the library function, so the test holds no recorded numbers that a change to the
    // generator would make stale.
    const StochasticRun run = runStochastic(kSampleSet, 4800, 7);
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(',');
        ASSERT_EQ(cells.size(), 3);
        ASSERT_EQ(cells[1], QString::number(static_cast<qint64>(run.Preys[i - 1]))) << i;
        ASSERT_EQ(cells[2], QString::number(static_cast<qint64>(run.Predators[i - 1]))) << i;
    }
}

TEST(Export, ReferenceAddsTheAccurateSolutionAsTwoColumns) {
    const Result r = exportRun({"--sample", "--reference", "--every", "4800"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "t,prey,predator,prey_reference,predator_reference");
    EXPECT_EQ(lines[1], "0,35,5,35,5");
    const QStringList last = lines[2].split(',');
    ASSERT_EQ(last.size(), 5);
    // The first three cells are the ones the run gives without --reference: the accurate solution
    // is added beside the Euler run and must not alter it.
    EXPECT_EQ(last.mid(0, 3).join(','), "20,30.746901369085798,4.87817043060183");
    const ReferenceSolution accurate = referenceSolution(kSampleSet, 4800);
    // Read back from text and compared without a tolerance, so the tool has to write enough digits
    // for the exact double to be recovered.
    EXPECT_EQ(last[3].toDouble(), accurate.Preys[4800]);
    EXPECT_EQ(last[4].toDouble(), accurate.Predators[4800]);

    // The equations' prey passes the largest double before the end; the Euler run's, slower,
    // does not: the reference cells stay empty from there on.
    const Result beyond =
        exportRun({"--prey", "5.9e-300", "--prey-growth", "280", "--years", "5", "--reference"});
    ASSERT_EQ(beyond.status, 0) << beyond.err.toStdString();
    // The prey follows 5.9e-300·e^(280·t), which reaches the largest double, about 1.8e308, at t =
    // 4.996. The last sample before that is step 1198, and 1198 / 240 = 4.99 years is what the
    // message tells.
    EXPECT_TRUE(beyond.err.contains("The accurate solution ends at 4.99 years: its populations "
                                    "leave the range of numbers the program can hold."))
        << beyond.err.toStdString();
    // The last row has a predator count of 0 followed by two empty cells. The commas stay, so each
    // row keeps five columns and no "inf" gets into the table.
    EXPECT_TRUE(beyond.out.endsWith(",0,,\n")) << beyond.out.right(200).toStdString();
}

TEST(Export, LessonFileGivesTheRunOfItsOptionsToTheLastBit) {
    QTemporaryDir folder;
    const QString lesson = folder.filePath("k200.fvl");
    // The growth rate is the double next above 0.3 and needs all 17 digits. A lesson file that
    // kept fewer would give 0.3 back and a run that differs in its last digits.
    const QStringList options{"--sample",      "--logistic",          "--capacity", "200",
                              "--prey-growth", "0.30000000000000004", "--years",    "30"};
    const Result saved = exportRun(
        options + QStringList{"--title", "K = 200", "--interval", "0.5", "--save", lesson});
    ASSERT_EQ(saved.status, 0) << saved.err.toStdString();
    EXPECT_TRUE(saved.out.isEmpty()); // saving alone runs nothing
    QFile file(lesson);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("Fauvelin lesson 1.0\ntitle = K = 200\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\ncapacity = 200\n"));
    EXPECT_TRUE(text.contains("\nlogistic = on\n"));
    // The option takes seconds and the file keeps milliseconds: 0.5 becomes 500.
    EXPECT_TRUE(text.endsWith("\ninterval-ms = 500\n"));

    const Result direct = exportRun(options + QStringList{"--csv", "-"});
    ASSERT_EQ(direct.status, 0);
    // A lesson file is read the same way under both locales, its decimal points included, although
    // options typed under de_DE need a comma.
    for (const char* locale : {"C.UTF-8", "de_DE.UTF-8"}) {
        const Result opened = exportRun({"--open", lesson, "--csv", "-"}, locale);
        EXPECT_EQ(opened.status, 0) << opened.err.toStdString();
        // Compared with == inside EXPECT_TRUE, so a difference is reported with the locale alone
        // and not with two tables of 7201 rows each.
        EXPECT_TRUE(opened.out == direct.out) << locale;
    }
    // Made in a German locale, the same file.
    const QString german = folder.filePath("german.fvl");
    QStringList germanOptions = options;
    // Only the growth rate is changed, to the same number with a comma. It is looked up by its
    // text, so it must match the entry in options exactly; otherwise indexOf gives −1, which is no
    // valid index.
    germanOptions[germanOptions.indexOf("0.30000000000000004")] = "0,30000000000000004";
    ASSERT_EQ(exportRun(germanOptions + QStringList{"--title", "K = 200", "--interval", "0,5",
                                                    "--save", german},
                        "de_DE.UTF-8")
                  .status,
              0);
    QFile germanFile(german);
    ASSERT_TRUE(germanFile.open(QIODevice::ReadOnly));
    // The files must agree in each byte, so neither the decimal comma nor anything else of the
    // locale may get into the format.
    EXPECT_EQ(germanFile.readAll(), text);

    // Options after the file change single values; the rest is the file's.
    const Result changed = exportRun({"--open", lesson, "--capacity", "25", "--captions"});
    EXPECT_TRUE(changed.out.startsWith("Predator-prey model: lynx and hare.\n"))
        << changed.out.toStdString();
    // The changed capacity shows up in the captions although the file says 200, so an option given
    // after --open wins over the file's value.
    EXPECT_TRUE(changed.out.contains("K = 25)")) << changed.out.toStdString();
}

TEST(Export, LessonFilesThatCannotBeUsedStopTheRun) {
    QTemporaryDir folder;
    const QString bad = folder.filePath("bad.fvl");
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first line alone decides here: a format number above what the program reads is refused
    // before the rest of the file matters. The file is closed before the runs, since buffered
    // bytes would not yet be visible to the tool.
    file.write("Fauvelin lesson 3.0\n");
    file.close();
    const QString kept = folder.filePath("kept.fvl");
    struct Case {
        QStringList arguments;
        int status;
        QString message;
    };
    // The third case names a file that could not be read anyway and still gives 64, so the clash
    // of options is found before the file is looked at. The cases with --save show that a lesson
    // is written only when its values can be read and keep the model's rules.
    const Case cases[] = {
        {{"--open", bad},
         3,
         QString("\"%1\" was written by a newer Fauvelin (lesson format 3.0); this one reads "
                 "format 2.")
             .arg(bad)},
        {{"--open", folder.path()},
         3,
         QString("\"%1\" is a folder, not a lesson file.").arg(folder.path())},
        {{"--sample", "--open", bad}, 64, "--sample and --open cannot be given together"},
        {{"--sample", "--prey", "12x", "--save", kept}, 3, "\"12x\" is an invalid float"},
        {{"--sample", "--interval", "soon", "--save", kept}, 3, "\"soon\" is an invalid float"},
        {{"--sample", "--years", "3", "--save", kept},
         2,
         "Time period must be greater than or equal to 5 years"},
        {{"--sample", "--save", folder.filePath("no/such/folder.fvl")},
         3,
         QString("Cannot save \"%1\": ").arg(folder.filePath("no/such/folder.fvl"))},
    };
    for (const Case& c : cases) {
        // Each run also asks for the CSV on standard output, so the empty output checked below
        // means that the failure came before the first row was written.
        const Result r = exportRun(c.arguments + QStringList{"--csv", "-"});
        EXPECT_EQ(r.status, c.status) << c.message.toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << c.message.toStdString();
    }
    EXPECT_FALSE(QFile::exists(kept));
}

TEST(Export, PngIsThePlotOfTheGraphWindow) {
    QTemporaryDir folder;
    const QString png = folder.filePath("plot.png");
    const Result r = exportRun({"--sample", "--png", png});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    const QImage written(png);
    ASSERT_EQ(written.size(), QSize(1140, 600));

    TSimulationValues t, n, p;
    // The same run made inside the test with the sample's values written out: 35 and 5 animals,
    // the four rates that the captions show, 4800 steps over 20 years. The picture is then
    // compared with what the drawing code gives in this process, not with a stored image.
    RunModel(false, 35, 5, 0, 0.55, 0.026, 0.84, 0.028, 0, 4800, 20, t, n, p);
    Canvas canvas(1140, 600);
    graphDraw(canvas, plotGeometryFor(1140, 600), "hare", "lynx", 4800, 20, t, n, p);
    // QImage compares images of the same format only, so the PNG is first brought to that of the
    // canvas. The comparison is exact for each pixel.
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), canvas.bitmap());
}

// A run of centuries is drawn as the window draws it, though the tool loads the fonts while
// the run goes on.
TEST(Export, PngOfCenturiesIsThePlotOfTheGraphWindow) {
    QTemporaryDir folder;
    const QString png = folder.filePath("plot.png");
    const Result r = exportRun({"--sample", "--years", "2000", "--png", png});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();

    TSimulationValues t, n, p;
    // 2000 years at 240 steps a year are 480000 steps, so many samples fall into one column of the
    // 1140 pixel wide picture.
    RunModel(false, 35, 5, 0, 0.55, 0.026, 0.84, 0.028, 0, 480000, 2000, t, n, p);
    Canvas canvas(1140, 600);
    graphDraw(canvas, plotGeometryFor(1140, 600), "hare", "lynx", 480000, 2000, t, n, p);
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32), canvas.bitmap());
}

// Qt's GUI takes its own options off the command line ("-session ID" here) before the tool
// reads it: the picture is of the line Qt leaves, the sample's Euler run, not of the line as
// given, which reads as a stochastic run.
TEST(Export, PictureIsOfTheCommandLineQtLeaves) {
    QTemporaryDir folder;
    const QString png = folder.filePath("plot.png");
    const QString lesson = folder.filePath("lesson.fvl");
    // Qt takes "-session" and the word after it, here "--stochastic", and leaves --sample --title
    // 5 and the two files. As given, the line would read as the title "-session" and a stochastic
    // run with seed 5.
    const Result r = exportRun(
        {"--sample", "--title", "-session", "--stochastic", "5", "--save", lesson, "--png", png});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // The title 5 shows that the lesson too was saved from the shortened line, so both outputs of
    // one run tell the same story.
    EXPECT_TRUE(contents(lesson).contains("\ntitle = 5\n"));
    const QString euler = folder.filePath("euler.png");
    ASSERT_EQ(exportRun({"--sample", "--png", euler}).status, 0);
    EXPECT_EQ(QImage(png), QImage(euler));
}

// The other views and targets come from the same drawing as the window's.
TEST(Export, PhasePlaneSharpPngAndSvgShareThePlotsDrawing) {
    QTemporaryDir folder;
    const QString png = folder.filePath("phase.png");
    const QString svg = folder.filePath("phase.svg");
    const Result r =
        exportRun({"--sample", "--view", "phase", "--png", png, "--scale", "2", "--svg", svg});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty()) << "no CSV beside the pictures";

    Canvas canvas(1140, 600);
    // plotRunOf gives the sample's run in the form the drawing takes. The canvas is drawn on once
    // at its plain size; the scale comes in only with render(2) below.
    phasePlaneDraw(canvas, plotGeometryFor(1140, 600), plotRunOf(kSampleSet));
    const QImage written(png);
    ASSERT_EQ(written.size(), QSize(2280, 1200));
    // The picture at scale 2 has 2·1140 by 2·600 pixels and must equal the drawing rendered at
    // that size, not the plain picture enlarged.
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), canvas.render(2));

    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The SVG keeps the plain size of the drawing although --scale 2 was given in the same run:
    // the scale belongs to the PNG.
    EXPECT_TRUE(text.contains("viewBox=\"0 0 1140 600\""));
    EXPECT_TRUE(text.contains("<title>Predator-prey model: lynx and hare.</title>"));
    // The equilibrium follows from the sample's rates: N* = c / d = 0.84 / 0.028 = 30 and P* = a /
    // b = 0.55 / 0.026 = 21.15.
    EXPECT_TRUE(text.contains("equilibrium N* = 30, P* = 21.15"));
}

// The sweep and the seeds draw their own views as the graph window does, and only those.
TEST(Export, SweepAndSeedsDrawTheirViewsAsTheWindowDoes) {
    QTemporaryDir folder;
    const QString sweepPng = folder.filePath("sweep.png");
    const QString seedsPng = folder.filePath("seeds.png");
    const Result sweep = exportRun(
        {"--sample", "--sweep", "a", "0.3", "0.8", "5", "--view", "sweep", "--png", sweepPng});
    ASSERT_EQ(sweep.status, 0) << sweep.err.toStdString();
    const Result seeds = exportRun({"--sample", "--stochastic", "3", "--seeds", "30", "--every",
                                    "240", "--view", "seeds", "--png", seedsPng});
    ASSERT_EQ(seeds.status, 0) << seeds.err.toStdString();

    const PlotGeometry g = plotGeometryFor(1140, 600);
    Canvas canvas(g.GraphWidth, g.GraphHeight);
    // The request repeats the command line: five values of a from 0.3 to 0.8 are 0.3, 0.425, 0.55,
    // 0.675 and 0.8. The transient of 10 was not given there, so it has to equal what the tool
    // takes by itself for this run; a change to that default must be made here as well.
    const core::SweepRequest request{.base = modelParameters(kSampleSet),
                                     .parameter = core::SweptParameter::PreyGrowthRate,
                                     .from = 0.3,
                                     .to = 0.8,
                                     .values = 5,
                                     .Steps = 4800,
                                     .transient = 10};
    sweepPlotDraw(canvas, g, SweepPlot{kSampleSet, request.parameter, core::runSweep(request, 2)});
    EXPECT_EQ(QImage(sweepPng).convertToFormat(QImage::Format_RGB32), canvas.bitmap());

    // --stochastic gives the first seed and --seeds their number, so the runs use the seeds 3 to
    // 32. A row every 240 samples is one a year.
    const core::SeedsRequest runs{.parameters = modelParameters(kSampleSet),
                                  .Steps = 4800,
                                  .firstSeed = 3,
                                  .seeds = 30,
                                  .samplesPerRow = 240};
    // The canvas still holds the sweep's picture, so the comparison also relies on this drawing
    // covering it completely.
    seedsPlotDraw(canvas, g, plotRunOf(kSampleSet),
                  SeedsPlot{kSampleSet, 3, core::runSeeds(runs, 2)});
    EXPECT_EQ(QImage(seedsPng).convertToFormat(QImage::Format_RGB32), canvas.bitmap());

    const QString png = folder.filePath("wrong.png");
    // A view needs its own data and the data needs its own view. The first two ask for a view
    // without a sweep or seeds, the third has seeds but not their view, and the fourth mixes the
    // two kinds. All are usage errors, found before the picture is made.
    for (const QStringList& wrong : {
             QStringList{"--sample", "--view", "sweep", "--png", png},
             QStringList{"--sample", "--stochastic", "1", "--view", "seeds", "--png", png},
             QStringList{"--sample", "--stochastic", "1", "--seeds", "5", "--png", png},
             QStringList{"--sample", "--sweep", "a", "1", "2", "3", "--view", "seeds", "--png",
                         png},
             QStringList{"--sample", "--view", "orbit"},
         })
        EXPECT_EQ(exportRun(wrong).status, 64) << wrong.join(' ').toStdString();
    EXPECT_FALSE(QFile::exists(png));
}

TEST(Export, AnUnwritablePictureFailsWithTheFileNamed) {
    QTemporaryDir folder;
    const QString png = folder.filePath("missing/plot.png");
    const Result r = exportRun({"--sample", "--png", png});
    EXPECT_EQ(r.status, 3);
    // Only the start is compared, up to the colon: the file must be named, while the wording of
    // the reason is left open.
    EXPECT_TRUE(r.err.startsWith("Cannot write \"" + png + "\": ")) << r.err.toStdString();
}

} // namespace

// A tool copied away from its picture module still writes numbers and captions; a picture
// then fails with the module named, and writes nothing.
TEST(Export, WithoutItsPictureModuleOnlyPicturesFail) {
    QTemporaryDir folder;
    const QString tool = folder.filePath("bin/fauvelin-export");
    // QFile::copy makes no folders, so the target's folder has to exist first. The copy keeps the
    // permissions of the original and can therefore be executed.
    ASSERT_TRUE(QDir().mkpath(folder.filePath("bin")));
    ASSERT_TRUE(QFile::copy(FAUVELIN_EXPORT, tool));
    // exportRun starts the built tool at its fixed path, so the copy needs a runner of its own.
    // The environment is passed on unchanged.
    const auto run = [&tool](const QStringList& arguments) {
        QProcess process;
        process.start(tool, arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return Result{process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                      QString::fromUtf8(process.readAllStandardError())};
    };
    // Numbers and captions are asked for in one run, and the captions come first, since the output
    // ends with the last row of the CSV.
    const Result numbers = run({"--sample", "--every", "4800", "--csv", "-", "--captions"});
    EXPECT_EQ(numbers.status, 0) << numbers.err.toStdString();
    EXPECT_TRUE(numbers.out.endsWith("20,30.746901369085798,4.87817043060183\n"))
        << numbers.out.toStdString();
    const QString png = folder.filePath("plot.png");
    const Result picture = run({"--sample", "--png", png});
    EXPECT_EQ(picture.status, 3);
    EXPECT_TRUE(picture.err.contains("cannot load the picture module"))
        << picture.err.toStdString();
    EXPECT_TRUE(picture.err.contains("fauvelin-export-pictures.so")) << picture.err.toStdString();
    EXPECT_FALSE(QFile::exists(png));
}

// A picture module that is not this build's own is checked before anything in it runs: cut
// short, of another layout of the request, of another commit, or with an entry that gives
// nothing, it ends a picture with a message and status 3, never a crash. A title "--png" asks
// for no picture and loads no module.
TEST(Export, APictureModuleNotOfThisBuildIsRefused) {
    QTemporaryDir folder;
    const QString tool = folder.filePath("bin/fauvelin-export");
    ASSERT_TRUE(QDir().mkpath(folder.filePath("bin")));
    ASSERT_TRUE(QFile::copy(FAUVELIN_EXPORT, tool));
    // The module has to lie where the copied tool looks for it. Its path relative to the built
    // tool is taken and applied to the copy's folder, so the test follows the build's layout. A
    // module one folder up and over, such as "../lib", still ends up inside the temporary folder
    // because the tool is in "bin".
    const QString module = QDir(folder.filePath("bin"))
                               .filePath(QDir(QFileInfo(FAUVELIN_EXPORT).path())
                                             .relativeFilePath(FAUVELIN_PICTURE_MODULE_FILE));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(module).path()));
    const auto run = [&tool](const QStringList& arguments) {
        QProcess process;
        process.start(tool, arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        // A process that crashed has no meaningful exit code, so a crash is turned into −1, which
        // none of the expected statuses equals.
        return Result{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                      QString::fromUtf8(process.readAllStandardOutput()),
                      QString::fromUtf8(process.readAllStandardError())};
    };
    // This runs before any module has been put in place, so an attempt to load one would fail.
    // Here "--png" is the value of --title; a search of the command line for that word alone would
    // take it for a request for a picture.
    const QString lesson = folder.filePath("title.fvl");
    const Result titled = run({"--sample", "--title", "--png", "--save", lesson});
    EXPECT_EQ(titled.status, 0) << titled.err.toStdString();
    EXPECT_TRUE(contents(lesson).contains("\ntitle = --png\n"));

    QByteArray real = contents(FAUVELIN_PICTURE_MODULE_FILE);
    const QString others = FVL_OTHER_PICTURE_MODULES;
    // Builds the reason the tool gives when the identities differ: the module's first, then its
    // own. The second comes from pictureModuleIdentity() without arguments, which stands for the
    // present build.
    const auto builtAs = [](const std::string& identity) {
        return QString("it was built as \"%1\", this tool as \"%2\"")
            .arg(QString::fromStdString(identity), QString::fromStdString(pictureModuleIdentity()));
    };
    // A request that is one double larger than the real one. Its size goes into the identity, so a
    // module built with another layout is told apart even when the commit is the same.
    const PictureModuleLayout wider{.request = sizeof(PictureRequest) + sizeof(double)};
    struct Case {
        const char* what;
        QByteArray module;
        QString reason;
    };
    // The cuts test both ends: half of the file, and all but its last byte, which must be noticed
    // as well. The next two are whole modules with a different identity. The last gives no
    // identity message, so it is refused only for what its entry returns.
    const Case cases[] = {
        {"cut short", real.left(real.size() / 2),
         "the file is not whole (cut short?): it is not a loadable module"},
        {"cut inside its last section", real.left(real.size() - 1),
         "the file is not whole (cut short?): it is not a loadable module"},
        {"another layout", contents(others + "/picture_module_other_layout.so"),
         builtAs(pictureModuleIdentity(FAUVELIN_BUILD_ID, wider))},
        {"another commit", contents(others + "/picture_module_other_commit.so"),
         builtAs(pictureModuleIdentity("0123456789abcdef0123456789abcdef01234567"))},
        {"an entry giving nothing", contents(others + "/picture_module_null_entry.so"),
         "its entry gives nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new file; in the first there is nothing to remove and the
        // failure is ignored. The file is closed before the run so that the tool finds all of its
        // bytes on disk.
        QFile::remove(module);
        QFile file(module);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.module);
        file.close();
        const QString png = folder.filePath("plot.png");
        const Result r = run({"--sample", "--png", png});
        EXPECT_EQ(r.status, 3);
        // The path is compared as text, so the tool must have looked for the module at exactly the
        // place worked out above.
        EXPECT_TRUE(
            r.err.startsWith("fauvelin-export: cannot load the picture module " + module + ": "))
            << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.reason)) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(png));
    }
}

namespace {

// Counts made by the sample's own run, one row a year, fitted from rates a tenth off: --fit
// finds the sample's rates again, tells them in name = value lines, and the lesson and the CSV
// take the fitted panel; without observations it says what it needs.
TEST(Export, FitFindsTheRatesThatMadeTheCounts) {
    // One row a year over 20 years gives 21 rows. The table is used twice, as the observations for
    // the fit and as the run that the fitted one is compared with.
    const Result counts = exportRun({"--sample", "--every", "240", "--csv", "-"});
    ASSERT_EQ(counts.status, 0);
    QTemporaryDir folder;
    const QString table = folder.filePath("counts.csv");
    const QString lesson = folder.filePath("fitted.fvl");
    {
        QFile file(table);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(counts.out.toUtf8());
    }
    // The fit starts from a = 0.6 instead of 0.55 and b = 0.024 instead of 0.026, typed with
    // commas, while the table it reads has decimal points. N0 and P0 are held, so the four rates
    // are left to be found. The CSV takes standard output, and the fit's own report is read from
    // standard error.
    const Result fit =
        exportRun({"--sample", "--prey-growth", "0,6", "--predation", "0,024", "--observed", table,
                   "--fit", "--hold", "N0,P0", "--save", lesson, "--every", "240", "--csv", "-"},
                  "de_DE.UTF-8");
    ASSERT_EQ(fit.status, 0) << fit.err.toStdString();
    QMap<QString, QString> told;
    for (const QString& line : fit.err.split('\n', Qt::SkipEmptyParts)) {
        const qsizetype equals = line.indexOf(QStringLiteral(" = "));
        // Fails on a line without " = ", where indexOf gives −1, and on one with nothing before
        // it, where it gives 0. A warning mixed into the report would be caught here.
        ASSERT_GT(equals, 0) << line.toStdString();
        told[line.left(equals)] = line.mid(equals + 3);
    }
    // QMap keeps its keys sorted, so the names are listed alphabetically and the order in which
    // the tool prints them is not tested. N0 and P0 are missing because they were held and not
    // fitted.
    EXPECT_EQ(told.keys(),
              (QStringList{"a", "b", "c", "converged", "d", "evaluations", "observations",
                           "predator_explained", "prey_explained", "residual", "seconds"}));
    EXPECT_NEAR(told["a"].toDouble(), 0.55, 1e-7);
    EXPECT_NEAR(told["b"].toDouble(), 0.026, 1e-8);
    EXPECT_NEAR(told["c"].toDouble(), 0.84, 1e-7);
    EXPECT_NEAR(told["d"].toDouble(), 0.028, 1e-8);
    EXPECT_EQ(told["converged"], "yes");
    // Both species are counted: 21 rows with two populations each are 42 observations.
    EXPECT_EQ(told["observations"], "42");
    EXPECT_LT(told["residual"].toDouble(), 1e-9);
    // The fitted run is the sample's run, to within the fit's precision.
    const QStringList rows = fit.out.split('\n', Qt::SkipEmptyParts);
    const QStringList sample = counts.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), sample.size());
    // The last row is compared because differences in the rates have had 20 years to add up there.
    // The tolerance is wider than that of the rates for the same reason.
    EXPECT_NEAR(rows.last().split(',')[1].toDouble(), sample.last().split(',')[1].toDouble(), 1e-5);
    QFile saved(lesson);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    EXPECT_TRUE(text.contains("\nobserved = 0, 35, 5\n"));
    // The lesson keeps the fitted rate the tool told, to the digit.
    EXPECT_TRUE(text.contains("\nprey-growth = " + told["a"].toUtf8() + '\n'))
        << text.toStdString();

    // The options are valid in themselves and only the data is lacking, so the status is 3 and not
    // the 64 of a usage error, and no hint about --help follows the message.
    const Result none = exportRun({"--sample", "--fit"});
    EXPECT_EQ(none.status, 3);
    EXPECT_EQ(none.err, "--fit needs observations: --observed FILE, or a lesson that has them\n");
}

} // namespace
