// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas.h"
#include "core/fit.h"
#include "core/sweep.h"
#include "explore_numbers.h"
#include "graph_choices.h"
#include "picture_ahead.h"
#include "plot.h"
#include "plot_run.h"
#include "plot_scene.h"
#include "reference_solution.h"
#include "ui_fvl_graph.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <atomic>
#include <memory>
#include <thread>

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class DialogService;
class ExplorePanel;
class PlotPointer;
class RunAhead;
class FitPanel;
class QLabel;
class QPushButton;
class QAction;
class QCheckBox;
class QMenu;
class QProgressDialog;
class QRadioButton;
class QTimer;
class SeedsPanel;
class SeedsRunner;
class SweepPanel;

// The graph window: the title, the parameter line and the plot of one run, in one of two
// views, over up to three kept runs, with the accurate solution if asked for; the plot can be
// saved, copied and printed, its samples exported. Escape closes it like its Close button.
class TfFvlG : public QWidget, public Ui::TfFvlG {
    Q_DECLARE_TR_FUNCTIONS(TfFvlG)

public:
    explicit TfFvlG(QWidget* parent = nullptr);
    ~TfFvlG() override;

    void FormCreate(QObject* Sender);
    void btCloseClick(QObject* Sender);

    // Writes the title and the parameter line; each grows to fit its text.
    void setCaptions(const QString& title, const QString& parameterLine);
    // Draws on the plot bitmap and shows the result.
    void drawPlot(const std::function<void(Canvas&, const PlotGeometry&)>& draw);
    // Plots a run in the view chosen, over the kept runs; file, print and error dialogs go
    // through `dialogs`.
    void showRun(PlotRun run, DialogService& dialogs);
    // The same for a run held elsewhere too (the main window's series): it is shared, not copied.
    void showRun(SharedRun run, DialogService& dialogs);
    // Whether the run shown is the Euler run of these inputs, with no stochastic run over it:
    // a Graph of the same inputs keeps the picture, its scale and its description.
    bool showsRun(const ParameterSet& parameters, qint32 steps) const;
    // Plots a stochastic run over the deterministic run of the same parameters, in the view
    // chosen; the kept runs and the accurate solution wait until the next showRun.
    void showStochasticRun(SharedRun deterministic, PlotRun stochastic, DialogService& dialogs);
    // The plot's text alternative, for a screen reader.
    void describePlot(const QString& description);
    // Shows the window modelessly and brings it to the front.
    void showModeless();

    const QImage& plotBitmap() { return canvas_->bitmap(); }
    PlotGeometry plotGeometry() const {
        return {GraphWidth, GraphHeight, XLeft, XRight, YTop, YBottom};
    }

    // Logical pixels per design pixel of the plot shown: the design's scale at the designed
    // window size, growing and shrinking with the window, the plot keeping its proportions.
    double plotScale() const;

    // What the plot shows.
    const PlotScene& scene() const { return scene_; }
    // The view chosen; a run without a phase plane is shown in the time view.
    PlotView view() const { return scene_.view; }
    PlotView shownView() const { return ::shownView(scene_); }
    void setView(PlotView view);
    // Whether the picture of `view` for the scene as it is now is at hand: kept from a switch of
    // views, or drawn ahead of one.
    bool pictureAtHand(PlotView view) const {
        return otherView_ && otherView_->view == view && otherView_->changes == sceneChanges_;
    }
    // Whether a picture is being drawn off the window's thread (ahead of a switch, or sharp
    // after a resize).
    bool drawingOffThread() const { return ahead_->busy() || resized_->busy(); }
    // Whether the picture shown is the last one stretched while the window is resized, its sharp
    // picture still being rendered.
    bool pictureStretched() const { return stretchedShown_; }
    // The run shown, from the last showRun.
    const SharedRun& run() const { return scene_.run; }
    std::span<const KeptRun> keptRuns() const { return scene_.kept.runs(); }
    void keepRun();
    void clearKeptRuns();
    void setShowAccurate(bool on);

    // The sweep view's choice, right of the designed controls of the bottom row, and its panel.
    QRadioButton* rbSweep = nullptr;
    // "Fit the orbit", at the right of the title's row while the phase plane is shown;
    // remembered.
    QCheckBox* cbFitOrbit = nullptr;
    void setFitOrbit(bool on);
    SweepPanel* sweepPanel() const { return sweepPanel_; }
    // Runs a sweep over the run's model off the user-interface thread, with a progress dialog
    // whose Cancel stops it; the result is shown in the sweep view. An earlier sweep still
    // running is stopped first.
    void startSweep(const core::SweepRequest& request);
    // Stops the sweep running, as Cancel does: no thread runs on and the view keeps what it had.
    void cancelSweep();
    bool sweepRunning() const { return sweepJob_ != nullptr; }
    QProgressDialog* sweepProgress() const { return sweepProgress_; }

    // The seeds view's choice, right of the sweep view's, and its panel: many stochastic runs
    // of the stochastic run shown, from its seed on.
    QRadioButton* rbSeeds = nullptr;
    SeedsPanel* seedsPanel() const { return seedsPanel_; }
    // The seed of the stochastic run the next showStochasticRun shows.
    void setStochasticSeed(quint64 seed) { stochasticSeed_ = seed; }
    // Runs many seeds off the user-interface thread, with a progress dialog whose Cancel stops
    // them; the result is shown in the seeds view. Runs still going are stopped first.
    void startSeeds(const core::SeedsRequest& request);
    // Stops the runs going, as Cancel does: no thread runs on and the view keeps what it had.
    void cancelSeeds();
    bool seedsRunning() const;
    QProgressDialog* seedsProgress() const;
    // Exploring by hand (explore_window.cpp): the Explore panel, shown while its check box in the
    // bottom row is on (remembered), redraws the view as its sliders move; the phase plane's
    // direction field, its clicked orbits and the point under the pointer.
    QCheckBox* cbExplore = nullptr;
    ExplorePanel* explorePanel() const { return explorePanel_; }
    void setExploreShown(bool on);
    // The run of these numbers in place of the run shown, with the captions and description.
    void showExplored(const ParameterSet& parameters);
    // Starts a run from (N, P) with the numbers shown; its orbit joins the clicked ones.
    void startClickedRun(double N, double P);
    void clearClickedRuns();
    void setDirectionField(bool on);
    // "Apply to the panel": the numbers for the main window's edits.
    std::function<void(const ParameterSet&, const std::vector<ExploreNumber>&)> onApplyExplored;
    QAction* acClearClicked = nullptr;

    // View > Zoom (graph_zoom.cpp): the window's own layout scaled from zoom `from` to `to`
    // before its controls are; once they are (`done`), the plot is drawn again at the new size.
    void zoomLayout(double from, double to, bool done = false);
    // Observed counts, marked over the run in both views (graph_fit.cpp). setObservations shows
    // those of a lesson; loading, pasting and clearing them here tell onObservationsChanged.
    void setObservations(core::Observations observed);
    const core::Observations& observations() const { return scene_.observed; }
    void loadObservations();
    void pasteObservations();
    void clearObservations();
    std::function<void(const core::Observations&)> onObservationsChanged;
    // "Fit to data": its button right of the sweep view's choice, and its panel.
    QPushButton* btFit = nullptr;
    FitPanel* fitPanel() const { return fitPanel_; }
    void showFitPanel();
    // Fits the run shown to the observations off the user-interface thread, with a progress
    // dialog whose Cancel stops it. A fit that ends well keeps the run before it as a kept run
    // and shows the fitted run; one that does not says why and changes nothing.
    void startFit();
    void cancelFit();
    bool fitRunning() const { return fitJob_ != nullptr; }
    QProgressDialog* fitProgress() const { return fitProgress_; }
    // The summary of the last fit beside the parameter line.
    QLabel* stFit = nullptr;
    // "Use fitted values": the run's parameter set with the fitted numbers.
    std::function<void(const ParameterSet&)> onUseFitted;
    QAction* acLoadObservations = nullptr;
    QAction* acPasteObservations = nullptr;
    QAction* acClearObservations = nullptr;
    QAction* acFit = nullptr;

    // The commands of the bottom row, the plot's context menu and the shortcuts.
    QAction* acSavePng = nullptr;
    QAction* acSavePng2x = nullptr;
    QAction* acSaveSvg = nullptr;
    QAction* acExportCsv = nullptr;
    QAction* acCopy = nullptr;
    QAction* acPrint = nullptr;
    QAction* acKeep = nullptr;
    QAction* acClearKept = nullptr;
    // Whether PNG, SVG and copied pictures carry the title and the parameter line above the
    // plot (the print preview has its own choice); remembered.
    QAction* acPictureCaptions = nullptr;
    // The CSV choices, in a menu of their own after Export samples as CSV; remembered.
    QMenu* csvChoices = nullptr;
    QAction* acCsvEverySample = nullptr;
    QAction* acCsvYearly = nullptr;
    QAction* acCsvSpeciesNames = nullptr;
    QAction* acCsvLocal = nullptr;

    // The run's samples as fauvelin-export --csv writes them (unless the CSV choices say
    // otherwise), with the accurate solution's columns while it is shown; in the sweep view the
    // sweep's table as --sweep writes it, in the seeds view the table of --seeds.
    QByteArray runCsvBytes();
    // The file name the save dialog proposes: the species' names and the view.
    QString proposedFileName(const QString& suffix) const;

protected:
    void showEvent(QShowEvent* event) override;
    // The sweep panel goes with the window.
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Shows the canvas at the screen's scale. While the window is resized, the picture of a run
    // of centuries follows at once, stretched, and is sharp as soon as it is rendered off the
    // window's thread (tookResizedPicture).
    void showPicture(bool resizing = false);
    void tookResizedPicture(PictureAhead::Picture& picture);
    // The sharp picture shown, canvas_ at `scale`.
    void setShownPicture(const QPixmap& picture, double scale);
    // Puts a picture on the plot's image, sized to it.
    void displayPicture(const QPixmap& picture);
    void fitBottomRow();
    void placeFitOrbit();
    void createCommands();
    void createCsvChoices();
    void redraw();
    // Draws the scene in the view shown, or takes the picture kept from that view when the
    // scene has not changed since (a switch of views and back).
    void drawScene();
    // After a new run is drawn, the other view of it (the phase plane of the time plot, or the
    // time plot of the phase plane) is drawn off the window's thread, so that the first switch
    // to it shows it at once; tookPictureAhead keeps it while the scene is as it was.
    void drawOtherViewAhead();
    void tookPictureAhead(PictureAhead::Picture& picture);
    // The accurate solution of the run shown where it is drawn (null where not), made into the
    // scene's run once.
    const ReferenceSolution* shareAccurateSolution();
    void updateControls();
    void updateSaveCommands();
    const ReferenceSolution* reference();
    void saveWith(const QString& caption, const QString& filter, const QString& suffix,
                  const std::function<QString(const QString&)>& write);
    void showPrintPreview();
    void copyPlot();
    // The drawing a picture is made of: the plot, or with `captions` the plot under the
    // title and the parameter line.
    Canvas& pictureCanvas(bool captions);
    struct SweepJob;
    void finishSweep(SweepJob* job, std::vector<core::SweepPoint> points);
    void showSweepPanel();
    void showSeedsPanel();
    void setUpExplore();
    void placeExplorePanel();
    void placeExploreToggle();
    void pointAt(QPointF pixel);
    void chooseAt(QPointF pixel);
    void createFitCommands();
    void observationsChanged();
    struct FitJob;
    void finishFit(FitJob* job, core::FitResult result);

    PlotScene scene_;
    bool runKept_ = false; // the run shown is among the kept runs
    bool showAccurate_ = false;
    std::optional<ReferenceSolution> reference_; // of the run shown, made when first needed
    DialogService* dialogs_ = nullptr;
    QString saveFolder_;
    QString designedAccessibleName_; // of the plot in the time view
    QString runDescription_;         // the plot's description given for the run
    SweepPanel* sweepPanel_ = nullptr;
    std::unique_ptr<SweepJob> sweepJob_;
    QProgressDialog* sweepProgress_ = nullptr;
    QTimer* sweepTimer_ = nullptr;
    SeedsPanel* seedsPanel_ = nullptr;
    std::unique_ptr<SeedsRunner> seedsRunner_;
    quint64 stochasticSeed_ = 1;
    ExplorePanel* explorePanel_ = nullptr;
    PlotPointer* pointer_ = nullptr;
    std::shared_ptr<RunAhead> runAhead_; // the runs a moving slider will likely ask for
    std::optional<QPointF> chosen_;      // the point last clicked in the phase plane
    FitPanel* fitPanel_ = nullptr;
    std::unique_ptr<FitJob> fitJob_;
    QProgressDialog* fitProgress_ = nullptr;
    QTimer* fitTimer_ = nullptr;
    // The parameter set of the last fit that ended well.
    std::optional<ParameterSet> fitted_;
    std::vector<std::pair<QWidget*, QPoint>> bottomRow_; // the controls left of Save, laid out

    qint32 GraphWidth = 0;
    qint32 GraphHeight = 0;
    qint32 XLeft = 0;
    qint32 XRight = 0;
    qint32 YTop = 0;
    qint32 YBottom = 0;
    QImage GraphBitmap;

    std::optional<Canvas> canvas_;    // the plot bitmap, made from GraphBitmap's size
    std::optional<Canvas> captioned_; // the last picture made with captions
    GraphChoices choices_ = readGraphChoices();
    double shownScale_ = 0; // device pixels per design pixel of the picture shown
    QPixmap shownPicture_;  // the picture shown, canvas_ at shownScale_

    // Counts the changes of the scene, each change of scene_ but its view: a picture drawn of
    // an earlier count is out of date.
    quint64 sceneChanges_ = 0;
    // The scene drawn on canvas_: its view and count, or none after another drawPlot.
    std::optional<std::pair<PlotView, quint64>> drawn_;
    // The picture of the other view, as it was drawn last.
    struct KeptPicture {
        PlotView view;
        quint64 changes;
        Canvas canvas;
        QPixmap picture;
        double scale;
    };
    std::optional<KeptPicture> otherView_;
    // Draws the other view ahead; goes first when the window goes, with the scene intact.
    std::unique_ptr<PictureAhead> ahead_;
    // Renders the canvas at a new scale while the window is resized.
    std::unique_ptr<PictureAhead> resized_;
    // Counts the drawings put on canvas_: a picture rendered of an earlier one is out of date.
    quint64 canvasChanges_ = 0;
    bool stretchedShown_ = false; // the picture shown is shownPicture_ stretched to a new size

    // The layout at the designed window size, in logical pixels: the plot takes what the
    // window grows by, Close keeps its distance from the bottom right corner.
    QSize laidOutSize_;
    QSize laidOutPlot_;
    QPoint laidOutClose_;
    QPoint laidOutSave_;
    // That layout at the zoom it was first scaled from.
    struct ZoomBase {
        double zoom;
        QSize size, plot;
        QPoint close, save;
        std::vector<QPoint> row;
    };
    std::optional<ZoomBase> zoomBase_;
    // The Explore panel's font at fit 1 and the fit it was taken at.
    std::optional<std::pair<QFont, double>> exploreFont_;
    void scaleExploreFont();
};
