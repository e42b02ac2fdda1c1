// SPDX-License-Identifier: GPL-3.0-or-later
// fauvelin-export: one run of the predator-prey model from the command line, as numbers
// (CSV), as the plot of the graph window (PNG) or as the graph window's captions.

#include "captions.h"
#include "early_run.h"
#include "errors.h"
#include "export_request.h"
#include "fit_summary.h"
#include "font_configuration.h"
#include "integrator.h"
#include "language_choice.h"
#include "lesson_file.h"
#include "lesson_panel.h"
#include "model_run.h"
#include "numbers.h"
#include "observations_file.h"
#include "picture_module_loader.h"
#include "pictures.h"
#include "reference_solution.h"
#include "run_csv.h"
#include "stochastic_run.h"
#include "text_panel.h"
#include "time_interval.h"
#include "version.h"
#include "whole_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

#include <chrono>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <thread>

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
  --holling NUMBER        saturating predation (Holling type II) with the handling time h,
                          in years per prey caught
  --harvest-prey NUMBER   harvesting, with the prey's harvest rate q_N per year
  --harvest-predator NUMBER  harvesting, with the predators' harvest rate q_P per year

Parameter sweep:
  --sweep NAME FROM TO STEPS  run the model at STEPS values of one parameter (a, b, c, d, e,
                          K, h, qN, qP, N0 or P0) from FROM to TO, the others as the panel
                          has them, and write for each value the lowest and highest prey and
                          predators after the transient, the equilibrium with its stability
                          and the period of a cycle, as CSV (--csv, standard output by default),
                          and with --view sweep its picture (--png, --svg)
  --transient YEARS       the years at the start of each run the sweep leaves out
                          (half the period by default)
  --seeds N               with --stochastic SEED: N runs from the seeds SEED, SEED + 1, …,
                          on every processor; for every --every-th sample (240: a row a year)
                          the runs that reached it, the shares in which the prey and the
                          predators have died out, and the median and 5 % and 95 % of both
                          populations, as CSV; with --view seeds the picture of the runs
                          over the deterministic run and of the share that died out
  --sample                start from the sample set (hare and lynx); options override it
  --open FILE             start from a lesson file (.fvl): its panel and both settings;
                          options override it

Observed data and fitting:
  --observed FILE         a table of observed counts (CSV: t or year, prey, predator; commas
                          and full stops, or semicolons and decimal commas; or tabs), in place
                          of the observations of the lesson opened; --save keeps them
  --fit                   fit the Euler run to the observations by least squares on the
                          counts: the rates a, b, c, d (or e) and N0, P0 change, starting from
                          the panel's values; writes "name = value" lines to standard error
                          (each fitted number, residual, prey_explained, predator_explained,
                          observations, evaluations, converged, seconds); --csv, --png,
                          --svg, --captions and --save then take the fitted panel
  --hold NAMES            with --fit: the numbers held fixed, separated by commas (a, b, c,
                          d, e, N0, P0)

Lesson file:
  --save FILE             write the panel as a lesson file ("-": standard output); the
                          model runs only when an output option is given too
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
  --png FILE              write the plot as a 1140 x 600 PNG picture ("-": standard
                          output)
  --scale 1|2             the PNG at 1:1 (the default) or twice as sharp, 2280 x 1200
  --svg FILE              write the plot as an SVG picture (outlines and text; "-":
                          standard output)
  --view time|phase|sweep|seeds  the plot to write: populations against time (the
                          default), the phase plane, predators against prey (both species
                          needed), the sweep (with --sweep) or the seeds (with --seeds)
  --with-captions         the PNG and SVG carry the graph's title and parameter line
                          above the plot, as the graph window writes them when asked
  --captions              print the graph's title and parameter line
  --language CODE         the captions, the pictures' texts and the messages in one of
                          the program's languages (de, es, ...); English without it
  --help                  print this text
  --version               print the program's name and version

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
  fauvelin-export --sample --predator 1 --stochastic 1 --seeds 1000 --every 240 \
                  --view seeds --png seeds.png --csv seeds.csv
)";

// A usage error: the problem, and where the usage is told.
// Installs the program's translation for the language ("en" needs none); false when it has
// no translation for it.
bool installLanguage(const QString& language) {
    if (QLocale(language).language() == QLocale::English)
        return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    for (const QString& folder : languages::translationFolders())
        if (translator->load(QLocale(language), QStringLiteral("fauvelin"), QStringLiteral("_"),
                             folder))
            return QCoreApplication::installTranslator(translator);
    return false;
}

int usageError(const QString& problem) {
    std::fprintf(stderr, "fauvelin-export: %s\nTry 'fauvelin-export --help'.\n",
                 qPrintable(problem));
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

// Whether the name is the bytes given on the command line.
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

// The descriptor of a name that stands for one of the process's own streams: "/dev/stdout",
// "/dev/stderr", "/proc/self/fd/N" and "/dev/fd/N". Opening such a name anew would replace or
// overwrite what the stream points to (a file opened for appending, say); it is written in
// place instead, like "-".
std::optional<int> ownStream(const QString& file) {
    if (file == u"/dev/stdout")
        return STDOUT_FILENO;
    if (file == u"/dev/stderr")
        return STDERR_FILENO;
    for (const QLatin1StringView folder :
         {QLatin1StringView("/proc/self/fd/"), QLatin1StringView("/dev/fd/")}) {
        if (!file.startsWith(folder))
            continue;
        const QString number = file.mid(folder.size());
        bool ok = false;
        const int descriptor = number.toInt(&ok);
        if (ok && descriptor >= 0 && number == QString::number(descriptor))
            return descriptor;
    }
    return std::nullopt;
}

// Writes in place to a stream of the process (standard output when no file is named) or to a
// device or a pipe: checked to the end, flush and close included. Returns the reason of a
// failure, else an empty text.
QString writeStream(const std::optional<QString>& file, const Producer& produce) {
    QFile out;
    const std::optional<int> descriptor = file ? ownStream(*file) : STDOUT_FILENO;
    const bool opened =
        descriptor ? out.open(*descriptor, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)
                   : (out.setFileName(*file), out.open(QIODevice::WriteOnly));
    if (!opened || !produce(out))
        return out.errorString();
    const bool flushed = out.flush();
    out.close();
    return flushed && out.error() == QFileDevice::NoError ? QString() : out.errorString();
}

// Whether the output goes to a stream, written in place: standard output, another stream of
// the process, or an existing pipe, socket or device, which is never replaced.
bool isStream(const std::optional<QString>& file) {
    return !file || ownStream(*file) || writeTargetOf(*file) == WriteTarget::Special;
}

// Writes what `produce` makes, whole, to the file, or to standard output when none is named;
// a failure is reported naming the output and the reason, and gives the exit status. A
// regular file is replaced only once the whole output is written, so that a failure leaves no
// partial file.
int writeOutput(const std::optional<QString>& file, const Producer& produce) {
    const QString failure =
        isStream(file) ? writeStream(file, produce) : writeWholeFile(*file, produce);
    if (!failure.isEmpty())
        return cannotWrite(file ? quoted(*file) : QStringLiteral("standard output"), failure);
    return 0;
}

int writeOutput(const std::optional<QString>& file, const QByteArray& data) {
    return writeOutput(file, [&data](QIODevice& out) { return writeAll(out, data); });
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

// The panel the request starts from, with its edits and settings, and the lesson --save
// writes. Returns the exit status when the tool ends here. Without `tell`, warnings and the
// failure go unsaid.
int fillPanel(const ExportRequest& request, TextPanel& panel, std::optional<Lesson>& saved,
              core::Observations& observed, bool tell = true) {
    panel.onWarning = [tell](const QString& caption, const QString& message) {
        if (tell)
            std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(message));
    };
    try {
        Lesson lesson;
        if (request.sample)
            panel.fillSample();
        if (request.open) {
            lesson = readLessonFile(*request.open);
            for (const auto& [edit, text] : lessonTexts(lesson))
                panel.texts[edit] = text;
            panel.logistic = lesson.logisticGrowth;
            panel.alternate = lesson.alternateFormulae;
            panel.saturating = lesson.saturatingPredation;
            panel.harvest = lesson.harvesting;
        }
        observed = lesson.observations;
        if (request.observed)
            observed = readObservationsFile(*request.observed);
        lesson.observations = observed;
        for (const auto& [edit, text] : request.edits)
            panel.texts[edit] = text;
        panel.logistic = panel.logistic || request.logistic;
        panel.alternate = panel.alternate || request.alternate;
        panel.saturating = panel.saturating || request.saturating;
        panel.harvest = panel.harvest || request.harvest;

        if (request.output(ExportOutput::Lesson)) {
            lesson = lessonFromPanel(panel, lesson);
            if (request.title)
                lesson.title = *request.title;
            if (request.note)
                lesson.note = *request.note;
            if (request.interval)
                lesson.timeInterval = timeIntervalFromText(*request.interval);
            saved = lesson;
        }
    } catch (const ProgramError& failure) {
        if (tell)
            std::fprintf(stderr, "%s\n", failure.what());
        return kRunTimeError;
    }
    return 0;
}

// Writes the lesson file: a regular file whole or not at all, and standard output ("-"),
// another stream of the process, a pipe or a device in place. Returns the exit status.
int writeLesson(const QString& file, const Lesson& lesson) {
    const std::optional<QString> to = file == u"-" ? std::nullopt : std::optional(file);
    if (isStream(to))
        return writeOutput(to, lessonFileText(lesson));
    try {
        writeLessonFile(file, lesson);
    } catch (const ProgramError& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return kRunTimeError;
    }
    return 0;
}

// Qt reads the command line as UTF-8 and turns bytes that are not into U+FFFD: a file name
// with such bytes would be written under another name, so the run is refused before anything
// is written. Returns the exit status.
int checkNames(const ExportRequest& request, int argc, char** argv) {
    for (const auto& [output, file] : request.outputs) {
        if (output != ExportOutput::Captions && !nameIsAsTyped(file, argc, argv))
            return cannotWrite(quoted(file), QStringLiteral("The name is not valid UTF-8"));
    }
    return 0;
}

// Runs the model on the panel, or takes the run begun early when it is of the same numbers.
// Returns the exit status when the run fails.
int runModel(const ExportRequest& request, TextPanel& panel, ModelRun& run,
             EarlyRun* early = nullptr) {
    try {
        QString error;
        ReadParameters(panel, run.parameters, error);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return kRuleFailed;
        }
        run.Steps = stepsForYears(run.parameters.Years);
        std::optional<StochasticRun> stopped;
        if (early == nullptr || !early->take(run, stopped))
            computeRun(request, run, stopped);
        if (run.seeds && run.seeds->failed > 0) {
            std::fprintf(stderr, "%d of the runs stopped: a rate is not a finite number\n",
                         run.seeds->failed);
            return kRunTimeError;
        }
        if (stopped) {
            std::fprintf(stderr, "%s\n", qPrintable(stochasticEndMessage(*stopped)));
            return kRunTimeError;
        }
        if (run.reference && run.reference->end != ReferenceEnd::Complete)
            std::fprintf(stderr, "%s\n",
                         qPrintable(referenceEndMessage(
                             run.reference->end, run.Times[run.reference->Preys.size() - 1])));
    } catch (const ProgramError& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return kRunTimeError;
    }
    return 0;
}

// The model's run begun before the picture module is loaded and Qt's GUI is started: the
// request read from the command line as given, on the panel it fills, and nothing said.
// Nothing where that is not read through, or where Qt would read it otherwise: a translation
// or a sweep's values, which are read in the user's locale as the run goes.
std::unique_ptr<EarlyRun> beginEarlyRun(int argc, char** argv, const ExportRequest& request) {
    if (!request.runsModel() || request.language || request.sweep)
        return nullptr;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QString problem;
    TextPanel panel;
    std::optional<Lesson> lesson;
    core::Observations observed;
    if (fillPanel(request, panel, lesson, observed, false) != 0)
        return nullptr;
    try {
        ParameterSet parameters;
        ReadParameters(panel, parameters, problem);
        if (!problem.isEmpty())
            return nullptr;
        return std::make_unique<EarlyRun>(arguments, request, parameters,
                                          stepsForYears(parameters.Years));
    } catch (const ProgramError&) {
        return nullptr;
    }
}

// The panel's edit of a number a fit changes.
PanelEdit editOf(core::SweptParameter p) {
    using core::SweptParameter;
    switch (p) {
    case SweptParameter::PreyGrowthRate:
        return PanelEdit::PreyGrowthRate;
    case SweptParameter::PredationRate:
        return PanelEdit::PredationRate;
    case SweptParameter::PredatorDeathRate:
        return PanelEdit::PredatorDeathRate;
    case SweptParameter::PredatorGrowthRate:
    case SweptParameter::PredationEfficiency:
        return PanelEdit::PredatorGrowthRate;
    case SweptParameter::CarryingCapacity:
        return PanelEdit::PreyCarryingCapacity;
    case SweptParameter::HandlingTime:
        return PanelEdit::HandlingTime;
    case SweptParameter::PreyHarvestRate:
        return PanelEdit::PreyHarvestRate;
    case SweptParameter::PredatorHarvestRate:
        return PanelEdit::PredatorHarvestRate;
    case SweptParameter::Prey0:
        return PanelEdit::Prey;
    case SweptParameter::Predator0:
        break;
    }
    return PanelEdit::Predator;
}

// Fits the run to the observations, tells the fit on standard error, and runs the fitted
// panel, which the outputs and the lesson then take. Returns the exit status when the fit
// does not end well.
int fitRun(const ExportRequest& request, TextPanel& panel, ModelRun& run,
           const core::Observations& observed, std::optional<Lesson>& lesson) {
    if (observed.empty()) {
        std::fprintf(stderr, "--fit needs observations: --observed FILE, or a lesson that has "
                             "them\n");
        return kRunTimeError;
    }
    std::vector<core::SweptParameter> free;
    for (const core::SweptParameter p : proposedFitParameters(run.parameters))
        if (std::ranges::find(request.held, p) == request.held.end())
            free.push_back(p);
    QString problem;
    const core::FitRequest fit = fitRequest(run.parameters, observed, free, false, problem);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return kRunTimeError;
    }
    const auto began = std::chrono::steady_clock::now();
    const core::FitResult result = core::fitModel(fit);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    std::fputs(fitLines(result, free).constData(), stderr);
    std::fprintf(stderr, "seconds = %.3f\n", took.count());
    if (problem = fitProblem(result); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return kRunTimeError;
    }
    core::Parameters fitted = result.fitted;
    for (const core::SweptParameter p : free)
        panel.texts[editOf(p)] = editText(core::sweptField(fitted, p));
    if (lesson)
        lesson = lessonFromPanel(panel, *lesson);
    return runModel(request, panel, run);
}

// Writes the outputs of a run that went through, in the order of kOutputOptions, the lesson
// file first: a run that fails writes nothing. Returns the exit status.
int writeOutputs(const ExportRequest& request, const ModelRun& run, const Lesson* lesson,
                 const PictureModule* pictureModule) {
    std::optional<Pictures> pictures;
    for (const auto& [output, file] : request.outputs) {
        int status = 0;
        switch (output) {
        case ExportOutput::Lesson:
            status = writeLesson(file, *lesson);
            break;
        case ExportOutput::Captions: {
            const QString lines =
                graphTitle(run.parameters) + u'\n' + parameterLine(run.parameters) + u'\n';
            status = writeOutput(std::nullopt, lines.toUtf8());
            break;
        }
        case ExportOutput::Png:
        case ExportOutput::Svg: {
            if (!pictures) {
                pictures.emplace();
                pictureModule->draw(
                    {run, request.view, request.pngScale,
                     request.output(ExportOutput::Png).has_value(),
                     request.output(ExportOutput::Svg).has_value(),
                     run.sweep ? &*run.sweep : nullptr,
                     request.sweep ? request.sweep->parameter : core::SweptParameter{},
                     run.seeds ? &*run.seeds : nullptr, request.stochasticSeed.value_or(0),
                     request.pictureCaptions},
                    *pictures);
                if (!pictures->problem.isEmpty()) {
                    std::fprintf(stderr, "%s\n", qPrintable(pictures->problem));
                    return kRunTimeError;
                }
            }
            const std::optional<QByteArray>& picture =
                output == ExportOutput::Png ? pictures->png : pictures->svg;
            // "-" is standard output, as for the CSV and the lesson.
            const std::optional<QString> to = file == u"-" ? std::nullopt : std::optional(file);
            status = picture ? writeOutput(to, *picture)
                             : cannotWrite(quoted(file),
                                           QStringLiteral("The picture cannot be encoded"));
            break;
        }
        case ExportOutput::Csv: {
            const std::optional<QString> to = file == u"-" ? std::nullopt : std::optional(file);
            const ReferenceSolution* columns = run.reference ? &*run.reference : nullptr;
            if (run.sweep) {
                status = writeOutput(to, sweepCsv(*run.sweep));
                break;
            }
            if (run.seeds) {
                status = writeOutput(to, seedsCsv(*run.seeds));
                break;
            }
            status = writeOutput(to, [&](QIODevice& out) {
                return writeRunCsv(out, run.Times, run.Preys, run.Predators, request.every,
                                   columns);
            });
            break;
        }
        }
        if (status != 0)
            return status;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    keepStandardStreamsTaken();
    // Drawing the plot needs fonts but never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    const PictureModule* pictureModule = nullptr;
    std::optional<FontConfigurationReading> fonts;
    std::unique_ptr<EarlyRun> early;
    ExportRequest asked;
    if (asksForPictures(std::span(argv + 1, argv + argc), &asked)) {
        // Neither the font configuration nor the model's run needs the GUI: the first is read
        // while the picture module loads, the second runs on while Qt's GUI starts.
        fonts.emplace();
        early = beginEarlyRun(argc, argv, asked);
        if ((pictureModule = loadPictureModule()) == nullptr)
            return kRunTimeError;
        // The application sets the process's locale, which fontconfig reads numbers in.
        fonts.reset();
    }
    const std::unique_ptr<QCoreApplication> application(
        pictureModule != nullptr ? pictureModule->makeApplication(argc, argv)
                                 : new QCoreApplication(argc, argv));

    QString problem;
    const ExportRequest request = readExportRequest(QCoreApplication::arguments(), problem);
    if (!problem.isEmpty())
        return usageError(problem);
    if (request.help) {
        std::fputs(kUsageText, stdout);
        return 0;
    }
    if (request.version) {
        std::fputs("fauvelin-export " FAUVELIN_VERSION "\n", stdout);
        return 0;
    }
    if (request.language && !installLanguage(*request.language))
        return usageError(QStringLiteral("--language names one of the program's languages: ") +
                          languages::shipped().join(QStringLiteral(", ")));
    if (const int status = checkNames(request, argc, argv))
        return status;
    TextPanel panel;
    std::optional<Lesson> lesson;
    core::Observations observed;
    if (const int status = fillPanel(request, panel, lesson, observed))
        return status;
    if (!request.runsModel() && !request.fit)
        return lesson ? writeLesson(*request.output(ExportOutput::Lesson), *lesson) : 0;
    // The fonts are loaded while the run goes on, not after it.
    if (early && !early->ended())
        pictureModule->prepare();
    ModelRun run;
    if (const int status = runModel(request, panel, run, early.get()))
        return status;
    if (request.fit)
        if (const int status = fitRun(request, panel, run, observed, lesson))
            return status;
    return writeOutputs(request, run, lesson ? &*lesson : nullptr, pictureModule);
}
