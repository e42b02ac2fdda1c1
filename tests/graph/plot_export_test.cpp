// SPDX-License-Identifier: GPL-3.0-or-later
// The plot as files and on paper: one drawing, the same picture on every target, and files
// written whole or not at all.

#include "canvas.h"
#include "phase_plot.h"
#include "plot.h"
#include "plot_export.h"
#include "plot_print.h"
#include "plot_runs.h"
#include "sample_parameters.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Saves one plot as PNG, SVG and PDF and reads the files back. samplePlot draws either view on a
// fresh canvas, and the PNG and SVG tests compare the file with that same canvas, so no stored
// pictures are needed. A save reports through the text it returns, empty for success.
// ReadOnlyFolder sets up the failing case: a folder that already holds an older file and is then
// closed to new ones.
const PlotGeometry g = plotGeometryFor(1140, 600);

// The sample's plot, with the new operations too: the phase plane.
Canvas samplePlot(bool phase = false) {
    const PlotRun run = plotRunOf(kSampleSet);
    Canvas canvas(1140, 600);
    if (phase)
        phasePlaneDraw(canvas, g, run);
    else
        graphDraw(canvas, g, "hare", "lynx", run.Steps, 20, run.Times, run.Preys, run.Predators);
    return canvas;
}

// Fills the alpha byte, so that the value depends on the colour alone: 0x000000FF and 0xFF0000FF
// both come back as opaque blue.
QRgb at(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xFF000000;
}

TEST(PlotExport, PngIsTheBitmapAtOneToOneAndTheSharpDrawingAtTwo) {
    QTemporaryDir folder;
    Canvas canvas = samplePlot();
    EXPECT_EQ(savePlotPng(canvas, folder.filePath("plot.png")), "");
    // The loaded image may have another pixel format than the bitmap, and QImage's comparison
    // takes the format into account, hence the conversion.
    EXPECT_EQ(QImage(folder.filePath("plot.png")).convertToFormat(QImage::Format_RGB32),
              canvas.bitmap());
    EXPECT_EQ(savePlotPng(canvas, folder.filePath("plot@2x.png"), 2), "");
    const QImage sharp = QImage(folder.filePath("plot@2x.png"));
    ASSERT_EQ(sharp.size(), QSize(2280, 1200));
    // The file must equal a fresh rendering at scale 2, which an enlarged copy of the 1:1 bitmap
    // would not.
    EXPECT_EQ(sharp.convertToFormat(QImage::Format_RGB32), canvas.render(2));
}

// The SVG drawn back onto a bitmap shows the plot where the bitmap has it.
TEST(PlotExport, SvgHoldsTheSameDrawingAsOutlinesAndText) {
    for (bool phase : {false, true}) {
        SCOPED_TRACE(phase ? "phase plane" : "time plot");
        QTemporaryDir folder;
        Canvas canvas = samplePlot(phase);
        const QString file = folder.filePath("plot.svg");
        EXPECT_EQ(savePlotSvg(canvas, file, "hare and lynx"), "");
        QFile svg(file);
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        const QByteArray text = svg.readAll();
        EXPECT_TRUE(text.contains("viewBox=\"0 0 1140 600\""));
        EXPECT_TRUE(text.contains("<title>hare and lynx</title>"));
        EXPECT_TRUE(text.contains(">lynx")) << "texts stay texts";

        QSvgRenderer renderer(file);
        ASSERT_TRUE(renderer.isValid());
        // Same size as the viewBox, so one SVG unit falls on one pixel and the coordinates of both
        // images can be compared directly. A new QImage has undefined content, so it is filled
        // with white first.
        QImage drawn(1140, 600, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        renderer.render(&painter);
        painter.end();
        const QImage bitmap = canvas.bitmap();
        // Column 70 is the value axis in both views. Of the 540 rows looked at, more than 500 must
        // be dark; the slack leaves room for curves and lines of another colour that cross it.
        int blackAxis = 0, differing = 0;
        for (int y = 30; y < 570; ++y)
            blackAxis += qGray(at(drawn, 70, y)) < 80;
        // Every third pixel both ways gives 200 × 380 = 76000 samples, so the limit below is 760.
        // A sample counts when its grey differs by more than half the range, which lets
        // differently smoothed edges pass.
        for (int y = 0; y < 600; y += 3)
            for (int x = 0; x < 1140; x += 3)
                differing += std::abs(qGray(at(drawn, x, y)) - qGray(at(bitmap, x, y))) > 128;
        EXPECT_GT(blackAxis, 500) << "the value axis";
        EXPECT_LT(differing, 1140 * 600 / 9 / 100) << "pixels far from the bitmap's, of 1 %";
    }
}

TEST(PlotExport, PrintFillsALandscapePage) {
    QTemporaryDir folder;
    Canvas canvas = samplePlot(true);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("plot.pdf"));
    // The test sets no orientation itself, so the landscape page must come from printPlot. The
    // file is read while the printer still exists, so printPlot must also have ended its painting
    // by then.
    ASSERT_TRUE(printPlot(canvas, printer));
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    QFile pdf(folder.filePath("plot.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // 297 mm are 841.9 points, written as 842. The width comes first in the box, so a portrait
    // page would not match.
    EXPECT_TRUE(bytes.contains("/MediaBox [0 0 842")) << "A4 across";
}

// A folder nothing may be written into. The superuser writes anywhere a mode forbids, so the
// folder is also made immutable where the file system allows it.
class ReadOnlyFolder {
public:
    // The order matters: the old file has to be written before the folder is closed. If the probe
    // still succeeds after the mode change, chattr is tried; where it is missing or refused,
    // execute returns something other than 0 and immutable_ stays false.
    ReadOnlyFolder() {
        QFile old(path("plot"));
        if (old.open(QIODevice::WriteOnly))
            old.write("old picture");
        old.close();
        QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::ExeOwner);
        if (writable())
            immutable_ = QProcess::execute("chattr", {"+i", folder_.path()}) == 0;
    }
    // Undoes the steps in reverse, since an immutable folder refuses a change of mode too. Both
    // must be done before folder_ is destroyed, because QTemporaryDir then deletes the folder with
    // its content.
    ~ReadOnlyFolder() {
        if (immutable_)
            QProcess::execute("chattr", {"-i", folder_.path()});
        QFile::setPermissions(folder_.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString path(const QString& name) const { return folder_.filePath(name); }
    // Tries a real write instead of reading the mode, which says nothing about the superuser. The
    // probe is removed again, so that the folder still lists just the old file.
    bool writable() const {
        QFile probe(path("probe"));
        const bool opened = probe.open(QIODevice::WriteOnly);
        if (opened)
            probe.remove();
        return opened;
    }

private:
    QTemporaryDir folder_;
    bool immutable_ = false;
};

TEST(PlotExport, AWriteIntoAReadOnlyFolderFailsClearlyAndKeepsTheOldFile) {
    const ReadOnlyFolder folder;
    if (folder.writable())
        GTEST_SKIP() << "no folder here refuses this user's writes";
    Canvas canvas = samplePlot();
    const QString file = folder.path("plot");
    // All three saves run while the list is built, before the first check of the loop body.
    for (const QString& failure :
         {savePlotPng(canvas, file), savePlotPng(canvas, file, 2), savePlotSvg(canvas, file)}) {
        EXPECT_TRUE(failure.startsWith("Cannot write \"" + file + "\": ")) << failure.toStdString();
        EXPECT_GT(failure.size(), QString("Cannot write \"" + file + "\": ").size())
            << "and says why";
        // The old file's own mode still allows writing, so a save that opened it directly would
        // succeed and overwrite it. Keeping it needs a save that first creates a new file in the
        // folder.
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "old picture");
    }
    EXPECT_EQ(QDir(folder.path("")).entryList(QDir::Files), QStringList{"plot"})
        << "no half-written file left behind";
}

} // namespace
