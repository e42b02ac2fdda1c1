// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas.h"
#include "core/fit.h"
#include "core/sweep.h"
#include "plot.h"
#include "plot_run.h"
#include "plot_scene.h"
#include "reference_solution.h"
#include "ui_fvl_graph.h"

#include <QCoreApplication>
#include <QImage>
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
class FitPanel;
class QLabel;
class QPushButton;
class QAction;
class QProgressDialog;
class QRadioButton;
class QTimer;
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
    // Plots a stochastic run over the deterministic run of the same parameters, in the view
    // chosen; the kept runs and the accurate solution wait until the next showRun.
    void showStochasticRun(PlotRun deterministic, PlotRun stochastic, DialogService& dialogs);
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
    // The run shown, from the last showRun.
    const std::optional<PlotRun>& run() const { return scene_.run; }
    std::span<const PlotRun> keptRuns() const { return scene_.kept.runs(); }
    void keepRun();
    void clearKeptRuns();
    void setShowAccurate(bool on);

    // The sweep view's choice, right of the designed controls of the bottom row, and its panel.
    QRadioButton* rbSweep = nullptr;
    SweepPanel* sweepPanel() const { return sweepPanel_; }
    // Runs a sweep over the run's model off the user-interface thread, with a progress dialog
    // whose Cancel stops it; the result is shown in the sweep view. An earlier sweep still
    // running is stopped first.
    void startSweep(const core::SweepRequest& request);
    // Stops the sweep running, as Cancel does: no thread runs on and the view keeps what it had.
    void cancelSweep();
    bool sweepRunning() const { return sweepJob_ != nullptr; }
    QProgressDialog* sweepProgress() const { return sweepProgress_; }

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

    // The run's samples as fauvelin-export --csv writes them, with the accurate solution's
    // columns while it is shown; in the sweep view the sweep's table as --sweep writes it.
    QByteArray runCsvBytes();
    // The file name the save dialog proposes: the species' names and the view.
    QString proposedFileName(const QString& suffix) const;

protected:
    void showEvent(QShowEvent* event) override;
    // The sweep panel goes with the window.
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPicture();
    void fitBottomRow();
    void createCommands();
    void redraw();
    void updateControls();
    void updateSaveCommands();
    const ReferenceSolution* reference();
    void saveWith(const QString& caption, const QString& filter, const QString& suffix,
                  const std::function<QString(const QString&)>& write);
    void showPrintPreview();
    void copyPlot();
    struct SweepJob;
    void finishSweep(SweepJob* job, std::vector<core::SweepPoint> points);
    void showSweepPanel();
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

    std::optional<Canvas> canvas_; // the plot bitmap, made from GraphBitmap's size
    double shownScale_ = 0;        // device pixels per design pixel of the picture shown

    // The layout at the designed window size, in logical pixels: the plot takes what the
    // window grows by, Close keeps its distance from the bottom right corner.
    QSize laidOutSize_;
    QSize laidOutPlot_;
    QPoint laidOutClose_;
    QPoint laidOutSave_;
};
