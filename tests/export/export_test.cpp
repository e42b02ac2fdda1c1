// fauvelin-export from outside, as a teacher runs it.

#include "canvas.h"
#include "integrator.h"
#include "plot.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Result {
    int status;
    QString out, err;
};

Result exportRun(const QStringList& arguments, const QString& locale = "C.UTF-8") {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", locale);
    environment.remove("DISPLAY");
    process.setProcessEnvironment(environment);
    process.start(FAUVELIN_EXPORT, arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(Export, SampleCsvHoldsTheWorkedExampleToTheLastBit) {
    const Result r = exportRun({"--sample", "--csv", "-"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4802);
    EXPECT_EQ(lines[0], "t,prey,predator");
    EXPECT_EQ(lines[1], "0,35,5");
    EXPECT_EQ(lines[2], "0.004166666666666667,35.06129758143931,5.00293521427188");
    EXPECT_EQ(lines[241], "1,52.15430449647888,7.238276422518705");
    EXPECT_EQ(lines[4801], "20,30.746901369085798,4.87817043060183");
}

TEST(Export, OptionsAreTypedIntoTheEditsInTheUsersLocale) {
    const Result german = exportRun({"--sample", "--prey-growth", "0,6", "--years", "5", "--every",
                                     "600", "--captions", "--csv", "-"},
                                    "de_DE.UTF-8");
    ASSERT_EQ(german.status, 0) << german.err.toStdString();
    EXPECT_TRUE(german.out.startsWith("Predator-prey model: lynx and hare.\n"
                                      "Lotka-Volterra values:  a=0,6  b=0,026  c=0,84  d=0,028\n"))
        << german.out.toStdString();
    EXPECT_TRUE(german.out.contains("t,prey,predator\n0,35,5\n2.5,")) << german.out.toStdString();
    EXPECT_TRUE(german.out.split('\n', Qt::SkipEmptyParts).last().startsWith("5,"));

    const Result wrongSeparator = exportRun({"--sample", "--prey-growth", "0,6"});
    EXPECT_EQ(wrongSeparator.status, 3);
    EXPECT_EQ(wrongSeparator.err.trimmed(), "\"0,6\" is an invalid float");
}

TEST(Export, FailuresHaveTheirOwnStatusAndWriteNothing) {
    QTemporaryDir folder;
    const QString png = folder.filePath("plot.png");
    struct Case {
        QStringList arguments;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{"--sample", "--years", "3"}, 2, "Time period must be greater than or equal to 5 years"},
        {{"--prey", "-1"}, 2, "Initial prey must be greater than 0"},
        {{"--sample", "--years", "5.0"}, 3, "\"5.0\" is an invalid integer"},
        {{"--sample", "--predator", "0", "--prey", "1e300", "--prey-growth", "100"},
         3,
         "Floating point overflow"},
        {{"--sample", "--prey", "nan"}, 3, "Invalid floating point operation"},
        {{"--sample", "--bogus"}, 64, "Unknown option 'bogus'."},
        {{"--sample", "--every", "0"}, 64, "--every needs a whole number of at least 1"},
    };
    for (const Case& c : cases) {
        const Result r = exportRun(c.arguments + QStringList{"--png", png});
        EXPECT_EQ(r.status, c.status) << c.message;
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << c.message;
        EXPECT_FALSE(QFile::exists(png)) << c.message;
    }
    const Result help = exportRun({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains("--predator-growth"));
}

TEST(Export, SingleSpeciesWarningGoesToStandardErrorAndTheRunGoesOn) {
    const Result r = exportRun({"--sample", "--predator", "0", "--every", "4800"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err.trimmed(),
              "Single species model: No predators: Prey population will grow infinitely.");
    EXPECT_TRUE(r.out.contains("\n20,2095330.8484304296,0\n")) << r.out.toStdString();
}

TEST(Export, LessonFileGivesTheRunOfItsOptionsToTheLastBit) {
    QTemporaryDir folder;
    const QString lesson = folder.filePath("k200.fvl");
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
    EXPECT_TRUE(text.endsWith("\ninterval-ms = 500\n"));

    const Result direct = exportRun(options + QStringList{"--csv", "-"});
    ASSERT_EQ(direct.status, 0);
    for (const char* locale : {"C.UTF-8", "de_DE.UTF-8"}) {
        const Result opened = exportRun({"--open", lesson, "--csv", "-"}, locale);
        EXPECT_EQ(opened.status, 0) << opened.err.toStdString();
        EXPECT_TRUE(opened.out == direct.out) << locale;
    }
    // Made in a German locale, the same file.
    const QString german = folder.filePath("german.fvl");
    QStringList germanOptions = options;
    germanOptions[germanOptions.indexOf("0.30000000000000004")] = "0,30000000000000004";
    ASSERT_EQ(exportRun(germanOptions + QStringList{"--title", "K = 200", "--interval", "0,5",
                                                    "--save", german},
                        "de_DE.UTF-8")
                  .status,
              0);
    QFile germanFile(german);
    ASSERT_TRUE(germanFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(germanFile.readAll(), text);

    // Options after the file change single values; the rest is the file's.
    const Result changed = exportRun({"--open", lesson, "--capacity", "25", "--captions"});
    EXPECT_TRUE(changed.out.startsWith("Predator-prey model: lynx and hare.\n"))
        << changed.out.toStdString();
    EXPECT_TRUE(changed.out.contains("K = 25)")) << changed.out.toStdString();
}

TEST(Export, LessonFilesThatCannotBeUsedStopTheRun) {
    QTemporaryDir folder;
    const QString bad = folder.filePath("bad.fvl");
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Fauvelin lesson 3.0\n");
    file.close();
    const QString kept = folder.filePath("kept.fvl");
    struct Case {
        QStringList arguments;
        int status;
        QString message;
    };
    const Case cases[] = {
        {{"--open", bad},
         3,
         QString("\"%1\" was written by a newer Fauvelin (lesson format 3.0); this one reads "
                 "format 1.")
             .arg(bad)},
        {{"--open", folder.path()},
         3,
         QString("\"%1\" is a folder, not a lesson file.").arg(folder.path())},
        {{"--sample", "--open", bad}, 64, "--sample and --open cannot be given together"},
        {{"--sample", "--prey", "12x", "--save", kept}, 3, "\"12x\" is an invalid float"},
        {{"--sample", "--interval", "soon", "--save", kept}, 3, "\"soon\" is an invalid float"},
        {{"--sample", "--save", folder.filePath("no/such/folder.fvl")},
         3,
         QString("Cannot save \"%1\": ").arg(folder.filePath("no/such/folder.fvl"))},
    };
    for (const Case& c : cases) {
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
    RunModel(false, 35, 5, 0, 0.55, 0.026, 0.84, 0.028, 0, 4800, 20, t, n, p);
    Canvas canvas(1140, 600);
    graphDraw(canvas, plotGeometryFor(1140, 600), "hare", "lynx", 4800, 20, t, n, p);
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), canvas.bitmap());
}

} // namespace
