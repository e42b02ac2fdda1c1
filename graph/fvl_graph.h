#pragma once

#include "canvas.h"
#include "plot.h"
#include "ui_fvl_graph.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

// The graph window: the title, the parameter line and the plot of one run. Escape closes it
// like its Close button.
class TfFvlG : public QWidget, public Ui::TfFvlG {
public:
    explicit TfFvlG(QWidget* parent = nullptr);

    void FormCreate(QObject* Sender);
    void btCloseClick(QObject* Sender);

    // Writes the title and the parameter line; each grows to fit its text.
    void setCaptions(const QString& title, const QString& parameterLine);
    // Draws on the plot bitmap and shows the result.
    void drawPlot(const std::function<void(Canvas&, const PlotGeometry&)>& draw);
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

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPicture();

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
};
