// SPDX-License-Identifier: GPL-3.0-or-later
#include "export_request.h"

#include <QCommandLineParser>

#include <algorithm>

namespace {

// Ties an option, named without its leading dashes, to the panel edit that its value fills.
struct EditOption {
    const char* name;
    PanelEdit edit;
};
// One table both registers the options and reads them, and its order is the order of the request's
// edits. The settings behind holling, harvest-prey and harvest-predator are looked up again by
// name in readExportRequest, so renaming one here means renaming it there.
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
    // Each of these turns on its setting too.
    {"holling", PanelEdit::HandlingTime},
    {"harvest-prey", PanelEdit::PreyHarvestRate},
    {"harvest-predator", PanelEdit::PredatorHarvestRate},
};

QString option(const char* name) {
    return QString::fromLatin1(name);
}

// The names --sweep takes, as the parameter line writes them.
struct SweptName {
    const char* name;
    core::SweptParameter parameter;
};
// Shared by --sweep and --hold. The names are matched with their case, and the error messages of
// both options spell the list out, so a new row needs them changed too.
constexpr SweptName kSweptNames[] = {
    {"a", core::SweptParameter::PreyGrowthRate},
    {"b", core::SweptParameter::PredationRate},
    {"c", core::SweptParameter::PredatorDeathRate},
    {"d", core::SweptParameter::PredatorGrowthRate},
    {"e", core::SweptParameter::PredationEfficiency},
    {"K", core::SweptParameter::CarryingCapacity},
    {"h", core::SweptParameter::HandlingTime},
    {"qN", core::SweptParameter::PreyHarvestRate},
    {"qP", core::SweptParameter::PredatorHarvestRate},
    {"N0", core::SweptParameter::Prey0},
    {"P0", core::SweptParameter::Predator0},
};

} // namespace

// kOutputOptions has one row for each kind, so a request read from a command line holds a kind at
// most once. An output without a file, such as the captions, gives an empty string, which is not
// the same as nothing.
std::optional<QString> ExportRequest::output(ExportOutput wanted) const {
    for (const auto& [kind, file] : outputs)
        if (kind == wanted)
            return file;
    return std::nullopt;
}

// Captions count as needing the run, so it is false for a request whose sole output is --save.
bool ExportRequest::runsModel() const {
    return std::ranges::any_of(
        outputs, [](const auto& output) { return output.first != ExportOutput::Lesson; });
}

// Registers every option, parses the line once, then checks the values group by group and returns
// at the first problem. What was read up to then stays in the request, so a caller must look at
// the problem before using any of it. The order of the groups matters: --seeds relies on the seed
// read before it, --fit on the held names, and the last checks on the outputs and the view.
ExportRequest readExportRequest(const QStringList& arguments, QString& problem) {
    QCommandLineParser parser;
    // An option registered with a value name takes a value; those with a name alone are flags.
    for (const EditOption& edit : kEditOptions)
        parser.addOption(QCommandLineOption(option(edit.name), {}, QStringLiteral("text")));
    for (const char* flag : {"logistic", "alternate", "sample", "reference", "with-captions",
                             "help", "version", "fit"})
        parser.addOption(QCommandLineOption(option(flag)));
    for (const char* name :
         {"every", "stochastic", "open", "title", "note", "interval", "view", "scale", "sweep",
          "transient", "seeds", "observed", "hold", "language"})
        parser.addOption(QCommandLineOption(option(name), {}, QStringLiteral("value")));
    for (const OutputOption& output : kOutputOptions)
        parser.addOption(output.takesFile
                             ? QCommandLineOption(option(output.name), {}, QStringLiteral("file"))
                             : QCommandLineOption(option(output.name)));

    ExportRequest request;
    problem.clear();
    // parse leaves the error to the caller, where process would print it and end the program.
    if (!parser.parse(arguments)) {
        problem = parser.errorText();
        return request;
    }
    // Only --sweep takes more than one value: FROM TO STEPS after its NAME.
    const QStringList positional = parser.positionalArguments();
    // In "--sweep K 50 150 11" the K is the option's own value, and 50, 150 and 11 arrive as
    // positional arguments.
    const bool sweep = parser.isSet(QStringLiteral("sweep"));
    // A --sweep with no positional arguments passes here, so that --help beside it is still
    // answered; the sweep's own block refuses it later.
    if (!positional.isEmpty() && !(sweep && positional.size() == 3)) {
        problem = sweep ? QStringLiteral("--sweep needs NAME FROM TO STEPS")
                        : QStringLiteral("unexpected argument \"%1\"").arg(positional.first());
        return request;
    }
    request.help = parser.isSet(QStringLiteral("help"));
    request.version = parser.isSet(QStringLiteral("version"));
    if (request.help || request.version)
        return request;

    if (parser.isSet(QStringLiteral("every"))) {
        bool ok = false;
        request.every = parser.value(QStringLiteral("every")).toLongLong(&ok);
        if (!ok || request.every < 1) {
            problem = QStringLiteral("--every needs a whole number of at least 1");
            return request;
        }
    }
    if (parser.isSet(QStringLiteral("view"))) {
        const QString view = parser.value(QStringLiteral("view"));
        const struct {
            const char* name;
            PlotView view;
        } views[] = {{"time", PlotView::Time},
                     {"phase", PlotView::PhasePlane},
                     {"sweep", PlotView::Sweep},
                     {"seeds", PlotView::Seeds}};
        // The comparison is exact, so "Time" is refused where "time" is known.
        const auto known = std::ranges::find_if(
            views, [&](const auto& v) { return view == QLatin1String(v.name); });
        if (known == std::end(views)) {
            problem = QStringLiteral("--view is time, phase, sweep or seeds");
            return request;
        }
        request.view = known->view;
    }
    if (parser.isSet(QStringLiteral("scale"))) {
        const QString scale = parser.value(QStringLiteral("scale"));
        // Compared as text, so "2.0" and "02" are refused as well.
        if (scale != u"1" && scale != u"2") {
            problem = QStringLiteral("--scale is 1 or 2");
            return request;
        }
        request.pngScale = scale == u"2" ? 2 : 1;
    }
    if (parser.isSet(QStringLiteral("stochastic"))) {
        bool ok = false;
        // 0 is a valid seed, which is why the field is optional: whether it is set, not its value,
        // tells that a stochastic run was asked for. A text that is no number leaves a 0 set,
        // beside the problem.
        request.stochasticSeed = parser.value(QStringLiteral("stochastic")).toULongLong(&ok, 10);
        if (!ok) {
            problem = QStringLiteral("--stochastic needs a whole number from 0 to 2^64 - 1");
            return request;
        }
    }
    // Each of the two chooses the set the panel starts from.
    if (parser.isSet(QStringLiteral("sample")) && parser.isSet(QStringLiteral("open"))) {
        problem = QStringLiteral("--sample and --open cannot be given together");
        return request;
    }

    request.sample = parser.isSet(QStringLiteral("sample"));
    // Left unset when the option is absent, so that later code can tell that from an empty file
    // name.
    if (parser.isSet(QStringLiteral("open")))
        request.open = parser.value(QStringLiteral("open"));
    // Follows the table, not the command line, and a repeated option counts with its last value:
    // "--prey 10 --prey 20" gives 20.
    for (const EditOption& edit : kEditOptions)
        if (parser.isSet(option(edit.name)))
            request.edits.emplace_back(edit.edit, parser.value(option(edit.name)));
    request.logistic = parser.isSet(QStringLiteral("logistic"));
    request.alternate = parser.isSet(QStringLiteral("alternate"));
    // The handling time itself is among the edits gathered above; this turns its setting on. The
    // harvest rates work the same way, either of them being enough.
    request.saturating = parser.isSet(QStringLiteral("holling"));
    request.harvest = parser.isSet(QStringLiteral("harvest-prey")) ||
                      parser.isSet(QStringLiteral("harvest-predator"));
    // Each pair ties a field of the request to its option, and the field stays unset when the
    // option is absent.
    for (auto [field, name] : {std::pair{&request.title, "title"}, std::pair{&request.note, "note"},
                               std::pair{&request.interval, "interval"}})
        if (parser.isSet(option(name)))
            *field = parser.value(option(name));
    request.reference = parser.isSet(QStringLiteral("reference"));
    request.pictureCaptions = parser.isSet(QStringLiteral("with-captions"));
    if (parser.isSet(QStringLiteral("language")))
        request.language = parser.value(QStringLiteral("language"));
    if (parser.isSet(QStringLiteral("seeds"))) {
        bool ok = false;
        const int seeds = parser.value(QStringLiteral("seeds")).toInt(&ok);
        // The seed must have been read already, since the runs count on from it; --seeds alone is
        // refused here.
        if (!ok || seeds < 1 || seeds > 100000 || !request.stochasticSeed) {
            problem = QStringLiteral("--seeds needs --stochastic and a whole number of runs from 1 "
                                     "to 100000");
            return request;
        }
        request.seeds = seeds;
    }
    if (parser.isSet(QStringLiteral("observed")))
        request.observed = parser.value(QStringLiteral("observed"));
    request.fit = parser.isSet(QStringLiteral("fit"));
    if (parser.isSet(QStringLiteral("hold"))) {
        // Empty parts are skipped and spaces trimmed, so "a, K," holds a and K. A name given twice
        // is held twice in the list.
        for (const QString& name :
             parser.value(QStringLiteral("hold")).split(u',', Qt::SkipEmptyParts)) {
            const auto known = std::ranges::find_if(kSweptNames, [&](const SweptName& n) {
                return name.trimmed() == QLatin1String(n.name);
            });
            if (known == std::end(kSweptNames)) {
                problem =
                    QStringLiteral("--hold names some of a, b, c, d, e, K, h, qN, qP, N0, P0, "
                                   "separated by commas");
                return request;
            }
            request.held.push_back(known->parameter);
        }
    }
    // Names to hold are enough for the refusal, even without --fit.
    if ((request.fit || !request.held.empty()) && (sweep || request.stochasticSeed)) {
        problem = QStringLiteral("--fit fits the Euler run; it takes no --sweep or --stochastic");
        return request;
    }
    if (sweep) {
        // Reached with no positional arguments, which the check after parsing let through. It must
        // come before positional is indexed below.
        if (positional.size() != 3) {
            problem = QStringLiteral("--sweep needs NAME FROM TO STEPS");
            return request;
        }
        const QString name = parser.value(QStringLiteral("sweep"));
        const auto known = std::ranges::find_if(
            kSweptNames, [&](const SweptName& n) { return name == QLatin1String(n.name); });
        bool ok = false;
        // The last number counts the values, both ends included: 50 150 11 gives 50, 60 and so on
        // to 150, hence at least 2.
        const int values = positional[2].toInt(&ok);
        if (known == std::end(kSweptNames)) {
            problem = QStringLiteral("--sweep sweeps one of a, b, c, d, e, K, h, qN, qP, N0, P0");
            return request;
        }
        if (!ok || values < 2 || values > 10000) {
            problem = QStringLiteral("--sweep needs a whole number of steps from 2 to 10000");
            return request;
        }
        // The two ends stay as typed; only the name and the count are settled here. known has been
        // checked against the end of the table, so it can be read.
        request.sweep = SweepOption{known->parameter, positional[0], positional[1], values, {}};
        if (parser.isSet(QStringLiteral("transient")))
            request.sweep->transient = parser.value(QStringLiteral("transient"));
    }
    // Going through the table gives the outputs the order in which they are written, whatever the
    // order of the options.
    for (const OutputOption& output : kOutputOptions)
        if (parser.isSet(option(output.name)))
            request.outputs.emplace_back(
                output.output, output.takesFile ? parser.value(option(output.name)) : QString());
    // Applies only where no output was named, so --save alone adds no CSV.
    if (request.outputs.empty())
        request.outputs.emplace_back(ExportOutput::Csv, QStringLiteral("-"));
    // The sweep and the seeds draw their own views, and only those.
    const bool picture = request.output(ExportOutput::Png) || request.output(ExportOutput::Svg);
    // The view is held against --seeds only when a picture is asked for, so "--seeds 20 --csv
    // FILE" passes with the default time view.
    if (request.seeds && (request.reference || (picture && request.view != PlotView::Seeds))) {
        problem = QStringLiteral("--seeds writes its table with --csv and its picture with "
                                 "--view seeds; it takes no --reference");
        return request;
    }
    // Refuses --sweep together with --seeds as well, since --seeds cannot be given without
    // --stochastic.
    if (request.sweep && (request.stochasticSeed || request.reference ||
                          (picture && request.view != PlotView::Sweep))) {
        problem = QStringLiteral("--sweep writes its table with --csv and its picture with "
                                 "--view sweep; it takes no --stochastic or --reference");
        return request;
    }
    // The reverse case: a view with nothing to draw. It is refused even where no picture is asked
    // for.
    if ((request.view == PlotView::Sweep && !request.sweep) ||
        (request.view == PlotView::Seeds && !request.seeds)) {
        problem = request.view == PlotView::Sweep ? QStringLiteral("--view sweep needs --sweep")
                                                  : QStringLiteral("--view seeds needs --seeds");
        return request;
    }
    return request;
}

// The arguments come without the program's name: one is put in front here because the parser takes
// the first entry for it and skips it.
bool asksForPictures(std::span<char* const> arguments, ExportRequest* read) {
    // The same reading as the tool's, so that a value such as the title "--png" is no option;
    // a command line it refuses draws nothing.
    QStringList line{QStringLiteral("fauvelin-export")};
    for (const char* given : arguments)
        line << QString::fromLocal8Bit(given);
    QString problem;
    const ExportRequest request = readExportRequest(line, problem);
    if (!problem.isEmpty() || request.help || request.version)
        return false;
    // Looks each output up in kOutputOptions, so the picture mark in that table decides.
    const bool pictures = std::ranges::any_of(request.outputs, [](const auto& output) {
        return std::ranges::any_of(kOutputOptions, [&output](const OutputOption& option) {
            return option.picture && option.output == output.first;
        });
    });
    // In every other case the caller's request is left untouched.
    if (pictures && read != nullptr)
        *read = request;
    return pictures;
}
