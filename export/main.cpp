// SPDX-License-Identifier: GPL-3.0-or-later
// fauvelin-export: one run of the predator-prey model from the command line, as numbers
// (CSV), as the plot of the graph window (PNG) or as the graph window's captions.

#include "captions.h"
#include "errors.h"
#include "integrator.h"
#include "lesson_panel.h"
#include "pictures.h"
#include "reference_solution.h"
#include "run_csv.h"
#include "stochastic_run.h"
#include "text_panel.h"
#include "time_interval.h"
#include "whole_file.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kRuleFailed = 2;
constexpr int kRunTimeError = 3;
constexpr int kUsage = 64;

const char* const kUsageText = R"(Usage: fauvelin-export [options]

Runs the predator-prey model of Fauvelin once, exactly as the program's Graph command does,
on a parameter panel given as options, and writes the result.

Parameter panel (each option is the text of one edit, read in the user's locale):
  --prey-name TEXT        prey species name            (empty: "prey")
  --prey NUMBER           initial prey population N0
  --prey-growth NUMBER    prey growth rate a, per year
  --predator-name TEXT    predator species name        (empty: "predator")
  --predator NUMBER       initial predator population P0
  --predator-death NUMBER predator death rate c, per year
  --predation NUMBER      predation death rate b, per year
  --predator-growth NUMBER  predation growth rate d, or efficiency e with --alternate
  --capacity NUMBER       prey carrying capacity K (read only with --logistic)
  --years WHOLE           time period in years, 5 to 2000
  --logistic              use logistic growth for prey
  --alternate             use the alternate formulae (efficiency e instead of d)
  --sample                start from the sample set (hare and lynx); options override it
  --open FILE             start from a lesson file (.fvl): its panel and both settings;
                          options override it

Lesson file:
  --save FILE             write the panel as a lesson file; the model runs only when an
                          output option is given too
  --title TEXT            the lesson's title, for --save
  --note TEXT             the lesson's note for the class, for --save
  --interval SECONDS      the time one simulated year takes on screen, for --save
                          (the opened lesson's, else 1)

Run (without these, the Euler run of the program):
  --stochastic SEED       a run with whole animals and chance in place of the Euler run,
                          reproducible from SEED, a whole number from 0 to 2^64 - 1
  --reference             add the columns prey_reference,predator_reference to the CSV: an
                          accurate solution of the same equations

Output (without any of these, CSV goes to standard output):
  --csv FILE              write t,prey,predator, one row per sample ("-": standard output)
  --every N               write only every N-th sample (the first and last always)
  --png FILE              write the plot as a 1140 x 600 PNG picture
  --scale 1|2             the PNG at 1:1 (the default) or twice as sharp, 2280 x 1200
  --svg FILE              write the plot as an SVG picture (outlines and text)
  --view time|phase       the plot to write: populations against time (the default), or
                          the phase plane, predators against prey (both species needed)
  --captions              print the graph's title and parameter line
  --help                  print this text

Exit status: 0 done, 2 a parameter rule failed, 3 a run-time error (a number that does not
convert, a floating-point error, a stochastic run that would take too many events, a lesson
file that cannot be read, a file that cannot be written, a phase plane of a run with one
species), 64 bad usage.

Examples:
  fauvelin-export --sample --csv hare-lynx.csv
  LC_ALL=de_DE.UTF-8 fauvelin-export --sample --prey-growth 0,6 --years 50 --csv -
  fauvelin-export --sample --logistic --capacity 200 --png plot.png --captions
  fauvelin-export --sample --logistic --capacity 200 --title "K = 200" --save k200.fvl
  fauvelin-export --open k200.fvl --capacity 25 --captions
  fauvelin-export --sample --view phase --svg phase.svg --png phase.png --scale 2
)";

struct EditOption {
    const char* name;
    PanelEdit edit;
};
constexpr EditOption kEditOptions[] = {
    {"prey-name", PanelEdit::PreyName},
    {"prey", PanelEdit::Prey},
    {"prey-growth", PanelEdit::PreyGrowthRate},
    {"predator-name", PanelEdit::PredatorName},
    {"predator", PanelEdit::Predator},
    {"predator-death", PanelEdit::PredatorDeathRate},
    {"predation", PanelEdit::PredationRate},
    {"predator-growth", PanelEdit::PredatorGrowthRate},
    {"capacity", PanelEdit::PreyCarryingCapacity},
    {"years", PanelEdit::EndTime},
};

int usage(const QString& problem) {
    if (!problem.isEmpty())
        std::fprintf(stderr, "fauvelin-export: %s\n\n", qPrintable(problem));
    std::fputs(kUsageText, stderr);
    return kUsage;
}

// A standard output or error that the caller closed is given a descriptor that refuses
// writes, so that no file the tool opens later takes its number and receives what was meant
// for the stream; writing standard output then fails as it would have.
void keepStandardStreamsTaken() {
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int placeholder = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (placeholder >= 0 && placeholder != stream) {
            ::dup2(placeholder, stream);
            ::close(placeholder);
        }
    }
}

int cannotWrite(const QString& output, const QString& reason) {
    std::fprintf(stderr, "Cannot write %s: %s\n", qPrintable(output), qPrintable(reason));
    return kRunTimeError;
}

QString quoted(const QString& file) {
    return u'"' + file + u'"';
}

// Qt reads the command line as UTF-8 and turns bytes that are not into U+FFFD, so a file name
// with such bytes would be written under another name: it is refused instead.
bool nameIsAsTyped(const QString& file, int argc, char** argv) {
    if (!file.contains(QChar::ReplacementCharacter))
        return true;
    const QByteArray bytes = QFile::encodeName(file);
    for (int i = 1; i < argc; ++i) {
        if (QByteArrayView(argv[i]).endsWith(bytes))
            return true;
    }
    return false;
}

using Producer = std::function<bool(QIODevice&)>;

// Writes straight to standard output (no file named) or to a device or a pipe: checked to the
// end, flush and close included. Returns the reason of a failure, else an empty text.
QString writeStream(const std::optional<QString>& file, const Producer& produce) {
    QFile out;
    const bool opened =
        file ? (out.setFileName(*file), out.open(QIODevice::WriteOnly))
             : out.open(STDOUT_FILENO, QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
    if (!opened || !produce(out))
        return out.errorString();
    const bool flushed = out.flush();
    out.close();
    return flushed && out.error() == QFileDevice::NoError ? QString() : out.errorString();
}

// Writes what `produce` makes, whole, to the file, or to standard output when none is named;
// a failure is reported naming the output and the reason, and gives the exit status. A
// regular file is replaced only once the whole output is written, so that a failure leaves no
// partial file.
int writeOutput(const std::optional<QString>& file, const Producer& produce) {
    const bool stream = !file || (QFileInfo::exists(*file) && !QFileInfo(*file).isFile() &&
                                  !QFileInfo(*file).isDir());
    const QString failure = stream ? writeStream(file, produce) : writeWholeFile(*file, produce);
    if (!failure.isEmpty())
        return cannotWrite(file ? quoted(*file) : QStringLiteral("standard output"), failure);
    return 0;
}

int writeOutput(const std::optional<QString>& file, const QByteArray& data) {
    return writeOutput(file, [&data](QIODevice& out) { return writeAll(out, data); });
}

// Whether the options ask for a picture, which needs fonts and so a GUI application and the
// picture module; numbers and captions need neither.
bool picturesWanted(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView argument(argv[i]);
        for (const char* option : {"--png", "--svg"})
            if (argument == option || argument.startsWith(QByteArray(option) + '='))
                return true;
    }
    return false;
}

// The picture module, where the install rules put it relative to the tool (the build tree has
// the same layout). It stays loaded until the tool ends.
const PictureModule* loadPictureModule() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path module = self.parent_path() / FAUVELIN_PICTURE_MODULE;
    void* handle = error ? nullptr : ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    using Entry = const PictureModule* (*)();
    const auto entry = handle != nullptr
                           ? reinterpret_cast<Entry>(::dlsym(handle, kPictureModuleSymbol))
                           : nullptr;
    if (entry == nullptr) {
        std::fprintf(stderr, "fauvelin-export: cannot load the picture module %s: %s\n",
                     module.c_str(), error ? error.message().c_str() : ::dlerror());
        return nullptr;
    }
    return entry();
}

// Qt's remark about a missing runtime folder (the offscreen platform as root, for example)
// means nothing to someone exporting numbers; every other message goes through.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.startsWith(u"QStandardPaths: "))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

int main(int argc, char* argv[]) {
    keepStandardStreamsTaken();
    // Drawing the plot needs fonts but never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    const PictureModule* pictureModule = nullptr;
    if (picturesWanted(argc, argv) && (pictureModule = loadPictureModule()) == nullptr)
        return kRunTimeError;
    const std::unique_ptr<QCoreApplication> application(
        pictureModule != nullptr ? pictureModule->makeApplication(argc, argv)
                                 : new QCoreApplication(argc, argv));

    QCommandLineParser parser;
    for (const EditOption& option : kEditOptions)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(option.name), {}, QStringLiteral("text")));
    for (const char* flag : {"logistic", "alternate", "sample", "reference", "captions", "help"})
        parser.addOption(QCommandLineOption(QString::fromLatin1(flag)));
    for (const char* option : {"csv", "png", "every", "stochastic", "open", "save", "title", "note",
                               "interval", "svg", "view", "scale"})
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(option), {}, QStringLiteral("value")));
    if (!parser.parse(QCoreApplication::arguments()))
        return usage(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return usage(
            QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(kUsageText, stdout);
        return 0;
    }
    qsizetype every = 1;
    if (parser.isSet(QStringLiteral("every"))) {
        bool ok = false;
        every = parser.value(QStringLiteral("every")).toLongLong(&ok);
        if (!ok || every < 1)
            return usage(QStringLiteral("--every needs a whole number of at least 1"));
    }
    const QString view = parser.value(QStringLiteral("view"));
    if (parser.isSet(QStringLiteral("view")) && view != u"time" && view != u"phase")
        return usage(QStringLiteral("--view is time or phase"));
    const QString scale = parser.value(QStringLiteral("scale"));
    if (parser.isSet(QStringLiteral("scale")) && scale != u"1" && scale != u"2")
        return usage(QStringLiteral("--scale is 1 or 2"));
    const bool stochastic = parser.isSet(QStringLiteral("stochastic"));
    quint64 seed = 0;
    if (stochastic) {
        bool ok = false;
        seed = parser.value(QStringLiteral("stochastic")).toULongLong(&ok, 10);
        if (!ok)
            return usage(QStringLiteral("--stochastic needs a whole number from 0 to 2^64 - 1"));
    }

    if (parser.isSet(QStringLiteral("sample")) && parser.isSet(QStringLiteral("open")))
        return usage(QStringLiteral("--sample and --open cannot be given together"));

    TextPanel panel;
    panel.onWarning = [](const QString& caption, const QString& message) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(message));
    };
    Lesson lesson;
    try {
        if (parser.isSet(QStringLiteral("sample")))
            panel.fillSample();
        if (parser.isSet(QStringLiteral("open"))) {
            lesson = readLessonFile(parser.value(QStringLiteral("open")));
            for (const auto& [edit, text] : lessonTexts(lesson))
                panel.texts[edit] = text;
            panel.logistic = lesson.logisticGrowth;
            panel.alternate = lesson.alternateFormulae;
        }
        for (const EditOption& option : kEditOptions)
            if (parser.isSet(QString::fromLatin1(option.name)))
                panel.texts[option.edit] = parser.value(QString::fromLatin1(option.name));
        panel.logistic = panel.logistic || parser.isSet(QStringLiteral("logistic"));
        panel.alternate = panel.alternate || parser.isSet(QStringLiteral("alternate"));

        if (parser.isSet(QStringLiteral("save"))) {
            lesson = lessonFromPanel(panel, lesson);
            if (parser.isSet(QStringLiteral("title")))
                lesson.title = parser.value(QStringLiteral("title"));
            if (parser.isSet(QStringLiteral("note")))
                lesson.note = parser.value(QStringLiteral("note"));
            if (parser.isSet(QStringLiteral("interval")))
                lesson.timeInterval =
                    timeIntervalFromText(parser.value(QStringLiteral("interval")));
            writeLessonFile(parser.value(QStringLiteral("save")), lesson);
            const bool output = parser.isSet(QStringLiteral("csv")) ||
                                parser.isSet(QStringLiteral("png")) ||
                                parser.isSet(QStringLiteral("captions"));
            if (!output)
                return 0;
        }
    } catch (const ProgramError& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return kRunTimeError;
    }

    ParameterSet parameters;
    QString error;
    TSimulationValues times, preys, predators;
    ReferenceSolution reference;
    const bool referenceWanted = parser.isSet(QStringLiteral("reference"));
    qint32 steps = 0;
    try {
        ReadParameters(panel, parameters, error);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return kRuleFailed;
        }
        steps = stepsForYears(parameters.Years);
        if (stochastic) {
            StochasticRun run = runStochastic(parameters, steps, seed);
            if (run.end != StochasticEnd::Complete) {
                std::fprintf(stderr, "%s\n", qPrintable(stochasticEndMessage(run)));
                return kRunTimeError;
            }
            times = std::move(run.Times);
            preys = std::move(run.Preys);
            predators = std::move(run.Predators);
        } else {
            RunModel(parameters, steps, times, preys, predators);
        }
        if (referenceWanted) {
            reference = referenceSolution(parameters, steps);
            if (reference.end != ReferenceEnd::Complete)
                std::fprintf(stderr, "%s\n",
                             qPrintable(referenceEndMessage(reference.end,
                                                            times[reference.Preys.size() - 1])));
        }
    } catch (const ProgramError& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return kRunTimeError;
    }

    const bool captions = parser.isSet(QStringLiteral("captions"));
    const bool png = parser.isSet(QStringLiteral("png"));
    const bool svg = parser.isSet(QStringLiteral("svg"));
    const bool csvWanted = parser.isSet(QStringLiteral("csv")) || (!captions && !png && !svg);
    const QString pngFile = parser.value(QStringLiteral("png"));
    const QString svgFile = parser.value(QStringLiteral("svg"));
    const QString csvFile = parser.value(QStringLiteral("csv"));
    for (const QString& file : {pngFile, svgFile, csvFile}) {
        if (!nameIsAsTyped(file, argc, argv))
            return cannotWrite(quoted(file), QStringLiteral("The name is not valid UTF-8"));
    }
    if (captions) {
        const QString lines = graphTitle(parameters) + u'\n' + parameterLine(parameters) + u'\n';
        if (const int status = writeOutput(std::nullopt, lines.toUtf8()))
            return status;
    }
    if ((png || svg) && pictureModule != nullptr) {
        Pictures pictures;
        pictureModule->draw({parameters, steps, times, preys, predators, view == u"phase",
                             scale == u"2" ? 2 : 1, png, svg},
                            pictures);
        if (!pictures.problem.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(pictures.problem));
            return kRunTimeError;
        }
        const auto write = [](const QString& file, const std::optional<QByteArray>& picture) {
            if (!picture)
                return cannotWrite(quoted(file), QStringLiteral("The picture cannot be encoded"));
            return writeOutput(file, *picture);
        };
        if (png)
            if (const int status = write(pngFile, pictures.png))
                return status;
        if (svg)
            if (const int status = write(svgFile, pictures.svg))
                return status;
    }
    if (csvWanted) {
        const std::optional<QString> file = !parser.isSet(QStringLiteral("csv")) || csvFile == u"-"
                                                ? std::nullopt
                                                : std::optional(csvFile);
        const ReferenceSolution* columns = referenceWanted ? &reference : nullptr;
        if (const int status = writeOutput(file, [&](QIODevice& out) {
                return writeRunCsv(out, times, preys, predators, every, columns);
            }))
            return status;
    }
    return 0;
}
