// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window's views, kept runs, accurate solution and file commands.

#include "canvas.h"
#include "inspector.h"
#include "kept_runs.h"
#include "phase_plot.h"
#include "plot.h"
#include "plot_description.h"
#include "plot_export.h"
#include "plot_scene.h"
#include "windows_fixture.h"

#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>

#include <unistd.h>

#include <functional>

namespace {

// Each test clicks and types in the real main and graph windows, then compares what the graph
// window shows with a picture the fixture draws itself from the same run on a Canvas of its own.
// Equality is pixel for pixel, so one curve missing or drawn in another order shows up. Save
// dialogs take their replies from `dialogs.answers` and leave a record in `dialogs.shown`, which
// the tests count to tell a silent success from an error message. The reply has to be queued
// before the command is triggered.
class GraphWindow : public WindowsTest {
protected:
    // GoogleTest builds a new fixture for every test, so files saved by one test cannot be found
    // by another; the folder goes with the fixture.
    QTemporaryDir folder;

    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    // The run of the last Graph command.
    SharedRun lastRun() const { return graph->run(); }

    // The expected time plot. The geometry is taken from the window and the canvas has the size of
    // its plot, because QImage equality also compares the dimensions. Kept runs default to none.
    QImage timePlot(const SharedRun& run, std::span<const KeptRun> kept = {}) {
        Canvas canvas(1140, 600);
        graphDrawOver(canvas, graph->plotGeometry(), *run, kept);
        return canvas.bitmap();
    }
    // The phase-plane counterpart of `timePlot`, with the same canvas size and geometry. Neither
    // draws the accurate solution, so a match also means that it is not shown.
    QImage phasePlane(const SharedRun& run, std::span<const KeptRun> kept = {}) {
        Canvas canvas(1140, 600);
        phasePlaneDraw(canvas, graph->plotGeometry(), *run, kept);
        return canvas.bitmap();
    }

    // A file that cannot be opened gives a text of its own rather than empty bytes, so it is not
    // mistaken for an empty file and the failure message tells the two apart.
    static QByteArray contents(const QString& file) {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(missing)");
    }

    // Chooses a command with the save dialog answering `file`.
    void saveAs(QAction* command, const std::optional<QString>& file) {
        // The command opens its dialog inside `trigger()`, so the answer must be waiting by then.
        // An empty optional stands for a cancelled dialog.
        dialogs.answers.push_back(file);
        command->trigger();
    }
};

TEST_F(GraphWindow, TheViewChosenStaysForTheNextGraph) {
    main->btGraph->click();
    EXPECT_TRUE(graph->rbTimePlot->isChecked());
    EXPECT_EQ(graph->plotBitmap(), timePlot(lastRun()));
    graph->rbPhasePlane->click();
    // The click alone must switch the view and redraw; Graph is not pressed again.
    EXPECT_EQ(graph->view(), PlotView::PhasePlane);
    EXPECT_EQ(graph->plotBitmap(), phasePlane(lastRun()));
    EXPECT_TRUE(graph->rbPhasePlane->toolTip().contains("spirals slowly outward"));
    EXPECT_EQ(graph->imGraph->accessibleName(), "Phase plane: predators against prey");

    main->edPrey->setText("40");
    main->btGraph->click();
    EXPECT_TRUE(graph->rbPhasePlane->isChecked());
    // The second Graph both keeps the view and draws the new run: a picture left over from the run
    // before would differ, since the prey now start at 40.
    EXPECT_EQ(graph->plotBitmap(), phasePlane(lastRun()));

    graph->rbTimePlot->click();
    EXPECT_EQ(graph->plotBitmap(), timePlot(lastRun()));
    EXPECT_EQ(graph->imGraph->accessibleName(), "Graph of both populations against time");
}

TEST_F(GraphWindow, ASingleSpeciesHasNoPhasePlaneToChoose) {
    main->btGraph->click();
    graph->rbPhasePlane->click();
    // Starting without predators leaves one species. The window then has to leave the phase plane
    // by itself, though it was the view last chosen.
    main->edPredator->setText("0");
    main->btGraph->click();
    EXPECT_FALSE(graph->rbPhasePlane->isEnabled());
    EXPECT_EQ(graph->rbPhasePlane->toolTip(), "A run with a single species has no phase plane: "
                                              "it needs both prey and predators at the start.");
    EXPECT_TRUE(graph->rbTimePlot->isChecked());
    EXPECT_EQ(graph->plotBitmap(), timePlot(lastRun()));

    // The choice is kept for the next run with both species.
    choose(main->mFileSample);
    // No view is clicked here, so the phase plane can only come back from the remembered choice.
    main->btGraph->click();
    EXPECT_TRUE(graph->rbPhasePlane->isEnabled());
    EXPECT_TRUE(graph->rbPhasePlane->isChecked());
    EXPECT_EQ(graph->plotBitmap(), phasePlane(lastRun()));
}

TEST_F(GraphWindow, KeptRunsStayUnderTheNextOnesInBothViewsThreeAtMost) {
    main->btGraph->click();
    EXPECT_FALSE(graph->btClearKept->isEnabled());
    graph->btKeep->click();
    EXPECT_FALSE(graph->btKeep->isEnabled()); // a run is kept once
    // This list mirrors what the window should be keeping, in the same order, and is handed to the
    // reference drawings. The run is taken before the next Graph replaces it.
    std::vector<KeptRun> kept{lastRun()};
    main->edPrey->setText("40");
    main->btGraph->click();
    EXPECT_TRUE(graph->btKeep->isEnabled());
    EXPECT_EQ(graph->plotBitmap(), timePlot(lastRun(), kept));
    graph->rbPhasePlane->click();
    EXPECT_EQ(graph->plotBitmap(), phasePlane(lastRun(), kept));

    // Each pass keeps the run on show before making the next one. The passes therefore keep the
    // runs of 40, 45 and 50 and end with 55 shown. With the first run kept above that makes four,
    // one more than the window holds, so the first is dropped and 40, 45 and 50 remain.
    for (const char* prey : {"45", "50", "55"}) {
        graph->acKeep->trigger();
        kept.push_back(lastRun());
        main->edPrey->setText(prey);
        main->btGraph->click();
    }
    ASSERT_EQ(graph->keptRuns().size(), 3u);
    EXPECT_EQ(graph->keptRuns()[0].parameters().Prey0, 40); // the oldest gave way
    EXPECT_EQ(graph->keptRuns()[2].parameters().Prey0, 50);
    // The mirror drops its oldest run too; otherwise the expected picture would hold four kept
    // runs.
    kept.erase(kept.begin());
    EXPECT_EQ(graph->plotBitmap(), phasePlane(lastRun(), kept));

    graph->btClearKept->click();
    EXPECT_TRUE(graph->keptRuns().empty());
    EXPECT_FALSE(graph->btClearKept->isEnabled());
    EXPECT_EQ(graph->plotBitmap(), phasePlane(lastRun()));
    graph->rbTimePlot->click();
    EXPECT_EQ(graph->plotBitmap(), timePlot(lastRun()));
}

TEST_F(GraphWindow, TheAccurateSolutionIsDrawnUnderTheRunAndItsDriftStated) {
    main->btGraph->click();
    const QImage designed = graph->plotBitmap();
    EXPECT_TRUE(graph->stDrift->isHidden());
    graph->cbAccurate->click();
    EXPECT_FALSE(graph->stDrift->isHidden());
    // The printed values show how the percentage arises: the start lies 0.38383 above the
    // equilibrium (-2.76168 against -3.14551) and H rises by about 0.00014 over the run, which is
    // about 0.037 % of that distance. The text gives 0.0371 because it is worked out before
    // rounding.
    EXPECT_EQ(graph->stDrift->text().toStdString(),
              "H, a quantity the exact model keeps constant along each orbit, is -2.76168 at the "
              "start of the Euler run and -2.76154 at its end, and -3.14551 at the equilibrium: "
              "the Euler orbit has moved 0.0371 % of its distance from the equilibrium "
              "outwards.");
    EXPECT_NE(graph->plotBitmap(), designed);
    // Thin, dashed and dark grey over the curves, seen where the Euler run has drifted away
    // from it.
    main->edEndTime->setText("2000");
    main->btGraph->click();
    // For a run this long some work goes on beside the window's thread, so it has to finish before
    // the picture and the description are read.
    state.waitForRuns();
    const QImage accurate = graph->plotBitmap();
    // The same run without the accurate solution, so the pixels that differ between the two
    // pictures come from that curve.
    const QImage without = timePlot(lastRun());
    int changed = 0, dark = 0;
    for (int y = 0; y < accurate.height(); ++y)
        for (int x = 0; x < accurate.width(); ++x) {
            changed += accurate.pixel(x, y) != without.pixel(x, y) ? 1 : 0;
            // The mask drops the alpha byte, as the colour constant is compared as plain RGB. Only
            // pixels of exactly that colour count, not blended edges, so the lower bound on `dark`
            // is much smaller than the one on `changed`.
            dark += (accurate.pixel(x, y) & 0xFFFFFF) == kReferenceColor ? 1 : 0;
        }
    EXPECT_GT(changed, 1000);
    EXPECT_GT(dark, 100);
    // Described as a short run is, though the description of centuries is written alongside
    // the drawing.
    const PlotRun& run = *lastRun();
    EXPECT_EQ(graph->imGraph->accessibleDescription(),
              plotDescription(run.parameters.PreyName, run.parameters.PredatorName, 2000, run.Times,
                              run.Preys, run.Predators) +
                  u' ' + phasePlaneDescription(run.parameters));
    graph->rbPhasePlane->click();
    EXPECT_NE(graph->plotBitmap(), phasePlane(lastRun()));

    // The option stays on for the next Graph; logistic growth has no conserved quantity.
    choose(main->mSettingsLogistic);
    main->edEndTime->setText("20");
    main->edPreyCarryingCapacity->setText("200");
    main->btGraph->click();
    // Without a conserved quantity the label cannot speak of H, so it gives the largest relative
    // difference between the two solutions instead.
    EXPECT_EQ(graph->stDrift->text().toStdString(),
              "The accurate solution and the Euler run differ by at most 0.0084 % of the accurate "
              "value.");

    // The phase plane chosen above is still the view, hence the phase-plane reference after the
    // option is switched off.
    graph->cbAccurate->click();
    EXPECT_TRUE(graph->stDrift->isHidden());
    EXPECT_EQ(graph->plotBitmap(), phasePlane(lastRun()));
}

// The plots share the run: the kept run is the run shown, a redraw keeps the accurate
// solution it made, and a Graph of the same inputs keeps the picture and its description.
TEST_F(GraphWindow, RunsAreSharedAndTheSameGraphAgainKeepsThePicture) {
    main->edEndTime->setText("200");
    main->btGraph->click();
    // Holding the run here keeps it alive for the whole test. Without that, a later run could be
    // placed at the same address and the pointer comparisons below would prove nothing.
    const SharedRun shown = graph->run();
    // The graph window shows the main window's very samples: a Graph copies none.
    EXPECT_EQ(shown->Preys.data(), TfFvlInspector{*main}.Preys().data());
    graph->btKeep->click();
    ASSERT_EQ(graph->keptRuns().size(), 1u);
    EXPECT_EQ(graph->keptRuns()[0].exact(), shown.get());
    graph->cbAccurate->click();
    // Held for the same reason as `shown`. The two view switches that follow redraw the plot, and
    // finding the same pointer afterwards means that the solution was not computed again.
    const SharedRun accurate = graph->scene().accurate;
    ASSERT_NE(accurate, nullptr);
    graph->rbPhasePlane->click();
    graph->rbTimePlot->click();
    EXPECT_EQ(graph->scene().accurate.get(), accurate.get());

    const QImage picture = graph->plotBitmap();
    const QString description = graph->imGraph->accessibleDescription();
    // A marker the window would never write itself. If the next Graph described the plot anew, the
    // marker would be overwritten, so its survival shows that the work was skipped.
    graph->describePlot(QStringLiteral("kept"));
    main->btGraph->click();
    EXPECT_EQ(graph->run().get(), shown.get());
    EXPECT_EQ(graph->scene().accurate.get(), accurate.get());
    EXPECT_EQ(graph->imGraph->accessibleDescription(), u"kept");
    EXPECT_EQ(graph->plotBitmap(), picture);
    EXPECT_FALSE(graph->btKeep->isEnabled()); // still kept

    // The opposite case: one changed input must replace the run, its accurate solution and the
    // description, and the new run may be kept again.
    main->edPrey->setText("40");
    main->btGraph->click();
    EXPECT_NE(graph->run().get(), shown.get());
    EXPECT_EQ(graph->run()->parameters.Prey0, 40);
    EXPECT_NE(graph->scene().accurate.get(), accurate.get());
    EXPECT_NE(graph->imGraph->accessibleDescription(), u"kept");
    EXPECT_TRUE(graph->btKeep->isEnabled());
}

// Back in a view of the same scene, the picture drawn before comes back; a change of the scene
// meanwhile (a kept run, the accurate solution, clearing the kept runs) draws it anew.
TEST_F(GraphWindow, ASwitchBackShowsThePictureOfTheSceneAsItIsNow) {
    // Draws the scene as it stands now, including its current view, on a new canvas, so no picture
    // stored by the window can take part in the comparison.
    const auto fresh = [this] {
        Canvas canvas(1140, 600);
        drawPlotScene(canvas, graph->plotGeometry(), graph->scene());
        return canvas.bitmap();
    };
    main->btGraph->click();
    const QImage time = graph->plotBitmap();
    graph->rbPhasePlane->click();
    const QImage phase = graph->plotBitmap();
    graph->rbTimePlot->click();
    EXPECT_EQ(graph->plotBitmap(), time);
    graph->rbPhasePlane->click();
    EXPECT_EQ(graph->plotBitmap(), phase);

    // The changes add up and their order matters. There must be a kept run before "clear" has
    // anything to remove, and "graph" runs with the accurate solution still on.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"keep", [this] { graph->btKeep->click(); }},
        {"accurate", [this] { graph->cbAccurate->click(); }},
        {"clear", [this] { graph->btClearKept->click(); }},
        {"graph", [this] {
             main->edPrey->setText("40");
             main->btGraph->click();
         }}};
    for (const auto& [name, change] : changes) {
        change();
        // Both views are visited after every change. The phase plane is on show when each round
        // begins, so the click on the time plot goes back to a view whose stored picture dates
        // from before the change, the case where a stale one would appear.
        for (QRadioButton* view : {graph->rbTimePlot, graph->rbPhasePlane}) {
            view->click();
            EXPECT_EQ(graph->plotBitmap(), fresh()) << name;
        }
    }
}

// A new run's other view is drawn off the window's thread while the run is looked at: the
// switch to it shows what drawing it then would show, at the screen's scale, with the kept run.
TEST_F(GraphWindow, TheOtherViewOfANewRunIsDrawnAheadAsTheSwitchWouldDrawIt) {
    // Gives two results: the plot at its own size, and the rendering at the screen's scale, which
    // combines the window's zoom with the display's pixel ratio. The view is set on a copy of the
    // scene, so the window itself is not switched.
    const auto fresh = [this](PlotView view) {
        Canvas canvas(1140, 600);
        PlotScene scene = graph->scene();
        scene.view = view;
        drawPlotScene(canvas, graph->plotGeometry(), scene);
        return std::pair{canvas.bitmap(),
                         canvas.render(graph->plotScale() * graph->devicePixelRatioF())};
    };
    main->edEndTime->setText("200");
    main->btGraph->click();
    graph->btKeep->click();
    // The order of the pairs follows the view on show. The time plot is shown first, so the phase
    // plane is the one drawn ahead; after the switch the phase plane is shown and the time plot is
    // drawn ahead.
    for (const auto& [prey, view] :
         {std::pair{"40", PlotView::PhasePlane}, std::pair{"45", PlotView::Time}}) {
        main->edPrey->setText(prey);
        main->btGraph->click();
        const PlotView ahead = view; // a copy for the lambda
        // The click must come after the picture is ready. Otherwise the switch could draw it on
        // the spot and the test would pass without anything having been drawn ahead.
        EXPECT_TRUE(QTest::qWaitFor([&] { return graph->pictureAtHand(ahead); }, 10000)) << prey;
        (view == PlotView::Time ? graph->rbTimePlot : graph->rbPhasePlane)->click();
        const auto [bitmap, picture] = fresh(view);
        EXPECT_EQ(graph->plotBitmap(), bitmap) << prey;
        // QImage equality compares the pixel format as well, so the pixmap's image is converted
        // first.
        EXPECT_TRUE(graph->imGraph->pixmap().toImage().convertToFormat(QImage::Format_RGB32) ==
                    picture)
            << prey;
    }
}

TEST_F(GraphWindow, PlotsAreSavedAsPngAtOneAndTwiceAndAsSvg) {
    main->btGraph->click();
    saveAs(graph->acSavePng, path("plot.png"));
    // One entry means the save dialog alone: a failed save would have added an error.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "save");
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(QDir::home().filePath("hare-lynx-time-plot.png") +
                                                 "|PNG pictures (*.png)|png"))
        << dialogs.shown[0].text.toStdString();
    QImage saved;
    ASSERT_TRUE(saved.loadFromData(contents(path("plot.png")), "PNG"));
    // PNG is lossless, so the file must give back the exact pixels once both images have the same
    // format.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), graph->plotBitmap());

    // The next dialog opens in the folder of the last file, named for the view shown.
    graph->rbPhasePlane->click();
    saveAs(graph->acSavePng2x, path("sharp.png"));
    EXPECT_TRUE(dialogs.shown.back().text.startsWith(path("hare-lynx-phase-plane.png")));
    ASSERT_TRUE(saved.loadFromData(contents(path("sharp.png")), "PNG"));
    // Twice the 1140 by 600 of the plot in each direction.
    EXPECT_EQ(saved.size(), QSize(2280, 1200));

    saveAs(graph->acSaveSvg, path("plot.svg"));
    const QByteArray svg = contents(path("plot.svg"));
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
    EXPECT_TRUE(svg.contains("<title>Predator-prey model: lynx and hare.</title>"));
    EXPECT_EQ(dialogs.shown.size(), 3u); // no error
}

TEST_F(GraphWindow, AFileIsReplacedOnlyWhenTheUserAgreesAndNeverInPart) {
    main->btGraph->click();
    QFile old(path("plot.png"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old picture");
    old.close();
    // Declining to replace the file cancels the save dialog.
    saveAs(graph->acSavePng, std::nullopt);
    EXPECT_EQ(contents(path("plot.png")), "the old picture");
    EXPECT_EQ(dialogs.shown.size(), 1u);

    // An ordinary file used below as if it were a folder, a target that fails for the superuser
    // too.
    QFile file(path("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QDir(folder.path()).mkdir("read-only");
    // Without the write permission nothing can be created inside, while read and execute still let
    // the test list the folder and look for files in it.
    QFile::setPermissions(path("read-only"), QFile::ReadOwner | QFile::ExeOwner);
    struct Case {
        const char* what;
        QString target;
    };
    std::vector<Case> cases{{"folder that is a file", path("file/plot.png")}};
    if (::geteuid() != 0) // the superuser writes into any folder
        cases.push_back({"read-only folder", path("read-only/plot.png")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so that each case counts its own dialogs: the save dialog first, then the error.
        dialogs.shown.clear();
        saveAs(graph->acSavePng, c.target);
        ASSERT_EQ(dialogs.shown.size(), 2u);
        EXPECT_EQ(dialogs.shown[1].kind, "error");
        EXPECT_EQ(dialogs.shown[1].caption, "Save the plot as PNG");
        const QString named = "Cannot write \"" + c.target + "\": ";
        EXPECT_TRUE(dialogs.shown[1].text.startsWith(named)) << dialogs.shown[1].text.toStdString();
        // Something must follow the file's name: the message has to give a reason, whose wording
        // is left open.
        EXPECT_GT(dialogs.shown[1].text.size(), named.size());
        EXPECT_FALSE(QFileInfo::exists(c.target));
    }
    // Looks for any other entry as well as the target, so a partly written file under another name
    // would be noticed.
    EXPECT_EQ(QDir(path("read-only")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList());
}

// Runs the export tool as a separate process and returns what it writes to standard output.
// `LC_ALL` overrides the other locale settings, so the bytes do not depend on the machine's
// language. The checks are EXPECT because ASSERT cannot be used in a function that returns a
// value.
QByteArray exportCsv(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    process.setProcessEnvironment(environment);
    process.start(FAUVELIN_EXPORT, arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

TEST_F(GraphWindow, TheSamplesAreExportedByteForByteAsTheExportToolWritesThem) {
    main->btGraph->click();
    saveAs(graph->acExportCsv, path("run.csv"));
    EXPECT_TRUE(dialogs.shown.back().text.startsWith(QDir::home().filePath("hare-lynx.csv")));
    const QByteArray window = contents(path("run.csv"));
    // The sizes are compared first since they make a short failure message; the contents are
    // compared inside EXPECT_TRUE so that a mismatch does not print whole tables.
    EXPECT_EQ(window.size(), exportCsv({"--sample", "--csv", "-"}).size());
    EXPECT_TRUE(window == exportCsv({"--sample", "--csv", "-"}));

    // With the accurate solution shown, its columns come along.
    graph->cbAccurate->click();
    saveAs(graph->acExportCsv, path("accurate.csv"));
    EXPECT_TRUE(contents(path("accurate.csv")) ==
                exportCsv({"--sample", "--reference", "--csv", "-"}));
}

TEST_F(GraphWindow, CommandsAreInTheBottomRowTheContextMenuAndOnTheStandardKeys) {
    EXPECT_FALSE(graph->acSavePng->isEnabled()); // nothing to save before the first Graph
    main->btGraph->click();
    for (QAction* command : {graph->acSavePng, graph->acSavePng2x, graph->acSaveSvg,
                             graph->acExportCsv, graph->acCopy, graph->acPrint}) {
        SCOPED_TRACE(command->text().toStdString());
        EXPECT_TRUE(command->isEnabled());
        // The menu and the plot hold the same action objects, so enabling a command once takes
        // effect in both places.
        EXPECT_TRUE(graph->btSave->menu()->actions().contains(command));
        EXPECT_TRUE(graph->imGraph->actions().contains(command));
    }
    // With this policy Qt builds the context menu from the widget's own actions, which is why the
    // check of `actions()` above covers the menu.
    EXPECT_EQ(graph->imGraph->contextMenuPolicy(), Qt::ActionsContextMenu);

    graph->activateWindow();
    // Shortcuts reach only the active window, so the key presses below would mean nothing without
    // this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(graph.get()));
    QTest::keySequence(graph.get(), QKeySequence::Save);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Save the plot as PNG");

    // Emptied first, so that a picture found afterwards must come from this Copy.
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(graph.get(), QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              graph->plotBitmap());

    QTest::keySequence(graph.get(), QKeySequence::Print);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1], (RecordingDialogs::Shown{"print preview", "Print the plot", ""}));
    // The preview's pages are the plot, in landscape.
    QPrinter printer;
    // Printing into a PDF file needs no printer on the machine.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path("plot.pdf"));
    // The recorded preview hands over the function that paints its pages; calling an empty one
    // would throw, so the test stops here if there is none.
    ASSERT_TRUE(dialogs.lastPrint);
    dialogs.lastPrint(printer);
    EXPECT_TRUE(contents(path("plot.pdf")).startsWith("%PDF"));
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

TEST_F(GraphWindow, TheBottomRowKeepsItsPlaceAtTheBottomLeft) {
    main->btGraph->click();
    // Listed from left to right, the order the overlap check below relies on.
    const std::vector<QWidget*> row{graph->rbTimePlot,  graph->rbPhasePlane, graph->btKeep,
                                    graph->btClearKept, graph->cbAccurate,   graph->btSave};
    std::vector<QPoint> laidOut;
    for (QWidget* control : row)
        laidOut.push_back(control->pos());
    for (std::size_t k = 0; k < row.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_LE(row[k]->geometry().right(), graph->btClose->x());
        EXPECT_EQ(row[k]->y(), graph->btClose->y());
        // The first control has no neighbour on its left.
        if (k > 0) {
            EXPECT_LT(row[k - 1]->geometry().right(), row[k]->x());
        }
    }
    // Making the window 300 wider and 200 taller must move the row down by 200 and not sideways,
    // which is what being anchored at the bottom left means.
    graph->resize(graph->size() + QSize(300, 200));
    for (std::size_t k = 0; k < row.size(); ++k)
        EXPECT_EQ(row[k]->pos(), laidOut[k] + QPoint(0, 200));
}

} // namespace
