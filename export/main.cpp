// fauvelin-export: one run of the predator-prey model from the command line, as numbers
// (CSV), as the plot of the graph window (PNG) or as the graph window's captions.

#include "canvas.h"
#include "captions.h"
#include "errors.h"
#include "integrator.h"
#include "plot.h"
#include "png_file.h"
#include "text_panel.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>

#include <charconv>
#include <cstdio>
#include <cstdlib>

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

Output (without any of these, CSV goes to standard output):
  --csv FILE              write t,prey,predator, one row per sample ("-": standard output)
  --every N               write only every N-th sample (the first and last always)
  --png FILE              write the plot as a 1140 x 600 PNG picture
  --captions              print the graph's title and parameter line
  --help                  print this text

Exit status: 0 done, 2 a parameter rule failed, 3 a run-time error (a number that does not
convert, a floating-point error, a file that cannot be written), 64 bad usage.

Examples:
  fauvelin-export --sample --csv hare-lynx.csv
  LC_ALL=de_DE.UTF-8 fauvelin-export --sample --prey-growth 0,6 --years 50 --csv -
  fauvelin-export --sample --logistic --capacity 200 --png plot.png --captions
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

// The shortest text that reads back as the same double, with a full stop.
void appendNumber(QByteArray& out, double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr - buffer);
}

QByteArray csv(const TSimulationValues& times, const TSimulationValues& preys,
               const TSimulationValues& predators, qsizetype every) {
    QByteArray out("t,prey,predator\n");
    const std::size_t last = times.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        if (i % static_cast<std::size_t>(every) != 0 && i != last)
            continue;
        appendNumber(out, times[i]);
        out.append(',');
        appendNumber(out, preys[i]);
        out.append(',');
        appendNumber(out, predators[i]);
        out.append('\n');
    }
    return out;
}

bool writeFile(const QString& name, const QByteArray& data) {
    QFile file;
    const bool opened = name == u"-" ? file.open(stdout, QIODevice::WriteOnly)
                                     : (file.setFileName(name), file.open(QIODevice::WriteOnly));
    if (!opened || file.write(data) != data.size()) {
        std::fprintf(stderr, "Cannot write \"%s\": %s\n", qPrintable(name),
                     qPrintable(file.errorString()));
        return false;
    }
    return true;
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
    // Drawing the plot needs fonts but never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    for (const EditOption& option : kEditOptions)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(option.name), {}, QStringLiteral("text")));
    for (const char* flag : {"logistic", "alternate", "sample", "captions", "help"})
        parser.addOption(QCommandLineOption(QString::fromLatin1(flag)));
    for (const char* option : {"csv", "png", "every"})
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

    TextPanel panel;
    panel.onWarning = [](const QString& caption, const QString& message) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(message));
    };
    if (parser.isSet(QStringLiteral("sample")))
        panel.fillSample();
    for (const EditOption& option : kEditOptions)
        if (parser.isSet(QString::fromLatin1(option.name)))
            panel.texts[option.edit] = parser.value(QString::fromLatin1(option.name));
    panel.logistic = parser.isSet(QStringLiteral("logistic"));
    panel.alternate = parser.isSet(QStringLiteral("alternate"));

    ParameterSet parameters;
    QString error;
    TSimulationValues times, preys, predators;
    qint32 steps = 0;
    try {
        ReadParameters(panel, parameters, error);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return kRuleFailed;
        }
        steps = stepsForYears(parameters.Years);
        RunModel(parameters, steps, times, preys, predators);
    } catch (const ProgramError& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return kRunTimeError;
    }

    const bool captions = parser.isSet(QStringLiteral("captions"));
    const bool png = parser.isSet(QStringLiteral("png"));
    const bool csvWanted = parser.isSet(QStringLiteral("csv")) || (!captions && !png);
    if (captions) {
        const QString lines = graphTitle(parameters) + u'\n' + parameterLine(parameters) + u'\n';
        std::fputs(lines.toUtf8().constData(), stdout);
        std::fflush(stdout);
    }
    if (png) {
        const PlotGeometry geometry = plotGeometryFor(1140, 600);
        Canvas canvas(geometry.GraphWidth, geometry.GraphHeight);
        graphDraw(canvas, geometry, parameters.PreyName, parameters.PredatorName, steps,
                  parameters.Years, times, preys, predators);
        const QString file = parser.value(QStringLiteral("png"));
        if (!writePng(canvas.bitmap(), file)) {
            std::fprintf(stderr, "Cannot write \"%s\"\n", qPrintable(file));
            return kRunTimeError;
        }
    }
    if (csvWanted) {
        const QString file = parser.isSet(QStringLiteral("csv"))
                                 ? parser.value(QStringLiteral("csv"))
                                 : QStringLiteral("-");
        if (!writeFile(file, csv(times, preys, predators, every)))
            return kRunTimeError;
    }
    return 0;
}
