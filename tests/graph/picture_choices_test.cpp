// SPDX-License-Identifier: GPL-3.0-or-later
// What the graph window's pictures, paper and samples carry, as the user chooses it, and that
// the choices are remembered.

#include "locale_scope.h"
#include "phase_plot.h"
#include "windows_fixture.h"

#include <QClipboard>
#include <QFile>
#include <QPrinter>
#include <QProcess>

namespace {

class GraphChoicesTest : public WindowsTest {
protected:
    QTemporaryDir folder;

    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    static QByteArray contents(const QString& file) {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(missing)");
    }

    void saveAs(QAction* command, const QString& file) {
        dialogs.answers.push_back(file);
        command->trigger();
    }

    QImage savedPng(const QString& name) {
        saveAs(graph->acSavePng, path(name));
        QImage image;
        image.loadFromData(contents(path(name)), "PNG");
        return image.convertToFormat(QImage::Format_RGB32);
    }

    // The page printed from the last print preview, as PDF.
    QByteArray printed(const QString& name) {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path(name));
        dialogs.lastPrint(printer);
        return contents(path(name));
    }
};

// What the export tool writes to its standard output.
QByteArray exported(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    process.setProcessEnvironment(environment);
    process.start(FAUVELIN_EXPORT, arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// Rows of the image from `top` that hold a pixel that is not white.
int inkedRows(const QImage& image, int top, int bottom) {
    int rows = 0;
    for (int y = top; y < bottom; ++y) {
        bool inked = false;
        for (int x = 0; x < image.width() && !inked; ++x)
            inked = (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        rows += inked ? 1 : 0;
    }
    return rows;
}

TEST_F(GraphChoicesTest, PicturesCarryTheTitleAndParameterLineWhenAskedPaperByDefault) {
    main->btGraph->click();
    const QImage plot = graph->plotBitmap();
    // Off for files: the designed picture, byte for byte.
    EXPECT_FALSE(graph->acPictureCaptions->isChecked());
    EXPECT_TRUE(graph->btSave->menu()->actions().contains(graph->acPictureCaptions));
    EXPECT_EQ(savedPng("plain.png"), plot);

    graph->acPictureCaptions->trigger();
    const QImage captioned = savedPng("captioned.png");
    ASSERT_EQ(captioned.width(), plot.width());
    const int band = captioned.height() - plot.height();
    EXPECT_GE(band, 30);
    // The plot itself, unchanged, under a band that holds two lines of text.
    EXPECT_EQ(captioned.copy(0, band, plot.width(), plot.height()), plot);
    EXPECT_GE(inkedRows(captioned, 0, band), 12);
    EXPECT_LT(inkedRows(captioned, 0, band), band);
    EXPECT_EQ(inkedRows(captioned, 0, 4), 0);

    // The export tool writes the same picture when asked.
    EXPECT_TRUE(exported({"--sample", "--with-captions", "--png", "/dev/stdout"}) ==
                contents(path("captioned.png")));

    saveAs(graph->acSaveSvg, path("captioned.svg"));
    const QByteArray svg = contents(path("captioned.svg"));
    EXPECT_TRUE(svg.contains(">Predator-prey model: lynx and hare.<"));
    EXPECT_TRUE(svg.contains(">Lotka-Volterra values:  a=0.55  b=0.026  c=0.84  d=0.028<"));
    QGuiApplication::clipboard()->clear();
    graph->acCopy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              captioned);

    // Paper carries them unless the preview's choice is cleared; the bold title brings its face.
    graph->acPrint->trigger();
    ASSERT_EQ(dialogs.lastPrintChoices.size(), 1u);
    EXPECT_EQ(dialogs.lastPrintChoices[0].text, "Title and parameter line");
    EXPECT_TRUE(dialogs.lastPrintChoices[0].checked);
    EXPECT_TRUE(printed("captioned.pdf").contains("Bold"));
    dialogs.lastPrintChoices[0].changed(false);
    EXPECT_FALSE(printed("plain.pdf").contains("Bold"));

    // Both choices stay for the next session.
    TfFvlG next;
    EXPECT_TRUE(next.acPictureCaptions->isChecked());
    next.showRun(*graph->run(), dialogs);
    next.acPrint->trigger();
    EXPECT_FALSE(dialogs.lastPrintChoices.at(0).checked);
}

// The CSV as a spreadsheet in German reads it: semicolons between the cells, decimal commas.
QByteArray inGerman(QByteArray csv) {
    csv.replace(',', ';');
    csv.replace('.', ',');
    return csv;
}

// The CSV with its header line replaced.
QByteArray withHeader(const QByteArray& csv, const QByteArray& header) {
    return header + '\n' + csv.mid(csv.indexOf('\n') + 1);
}

TEST_F(GraphChoicesTest, SamplesAreExportedAsChosenAndByDefaultAsTheExportToolWritesThem) {
    main->btGraph->click();
    const QByteArray designed = exported({"--sample", "--csv", "/dev/stdout"});
    const QByteArray yearly = exported({"--sample", "--every", "240", "--csv", "/dev/stdout"});
    ASSERT_EQ(yearly.count('\n'), 22); // the header and the years 0 to 20
    EXPECT_FALSE(graph->acCsvYearly->isChecked());
    EXPECT_TRUE(graph->acCsvEverySample->isChecked());
    EXPECT_TRUE(graph->btSave->menu()->actions().contains(graph->csvChoices->menuAction()));

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct {
        const char* what;
        bool yearly, names, local;
        QLocale locale;
        QByteArray expected;
    } cases[] = {
        {"designed", false, false, false, german, designed},
        {"yearly", true, false, false, german, yearly},
        {"species names", false, true, false, english, withHeader(designed, "t,hare,lynx")},
        {"my language, a decimal comma", false, false, true, german, inGerman(designed)},
        {"my language, a decimal point", false, false, true, english, designed},
        {"all three", true, true, true, german, inGerman(withHeader(yearly, "t,hare,lynx"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LocaleScope locale(c.locale);
        (c.yearly ? graph->acCsvYearly : graph->acCsvEverySample)->setChecked(true);
        graph->acCsvSpeciesNames->setChecked(c.names);
        graph->acCsvLocal->setChecked(c.local);
        saveAs(graph->acExportCsv, path("run.csv"));
        const QByteArray written = contents(path("run.csv"));
        EXPECT_EQ(written.left(60).toStdString(), c.expected.left(60).toStdString());
        EXPECT_TRUE(written == c.expected);
    }

    // The choices stay for the next session.
    TfFvlG next;
    EXPECT_TRUE(next.acCsvYearly->isChecked());
    EXPECT_FALSE(next.acCsvEverySample->isChecked());
    EXPECT_TRUE(next.acCsvSpeciesNames->isChecked());
    EXPECT_TRUE(next.acCsvLocal->isChecked());

    // A name with a separator or a quotation mark stays one cell.
    main->edPreyName->setText("Hase \"grau\", klein");
    main->btGraph->click();
    graph->acCsvLocal->setChecked(false);
    saveAs(graph->acExportCsv, path("quoted.csv"));
    EXPECT_TRUE(contents(path("quoted.csv")).startsWith("t,\"Hase \"\"grau\"\", klein\",lynx\n"))
        << contents(path("quoted.csv")).left(40).toStdString();
}

// The texts a drawing writes.
QStringList textsOf(const Canvas& canvas) {
    QStringList texts;
    for (const Canvas::Op& op : canvas.operations())
        if (op.kind == Canvas::Kind::Text)
            texts << op.text;
    return texts;
}

TEST_F(GraphChoicesTest, FitTheOrbitZoomsThePhasePlaneToAnOrbitFarFromTheOrigin) {
    // Hidden in the time plot, off by default: the designed phase plane.
    main->btGraph->click();
    EXPECT_TRUE(graph->cbFitOrbit->isHidden());
    graph->rbPhasePlane->click();
    EXPECT_FALSE(graph->cbFitOrbit->isHidden());
    EXPECT_FALSE(graph->cbFitOrbit->isChecked());
    const PlotGeometry g = graph->plotGeometry();
    const auto draw = [&](bool fit) {
        Canvas canvas(g.GraphWidth, g.GraphHeight);
        PhaseExtras extras;
        extras.fitOrbit = fit;
        phasePlaneDraw(canvas, g, *graph->run(), {}, nullptr, extras);
        return canvas;
    };
    EXPECT_EQ(graph->plotBitmap(), draw(false).bitmap());
    // The sample's orbit comes near the origin: fitted, its axes still start at 0.
    graph->cbFitOrbit->click();
    EXPECT_EQ(graph->plotBitmap(), draw(false).bitmap());

    // A small orbit round the equilibrium (30, 21.15).
    main->edPrey->setText("36");
    main->edPredator->setText("21.153846153846153");
    main->btGraph->click();
    const PhaseScale fitted = fittedPhaseScale(*graph->run(), {}, nullptr);
    EXPECT_EQ(fitted.N0, 20);
    EXPECT_EQ(fitted.P0, 10);
    Canvas zoomed = draw(true);
    EXPECT_EQ(graph->plotBitmap(), zoomed.bitmap());
    EXPECT_NE(graph->plotBitmap(), draw(false).bitmap());
    // The orbit spans most of each axis, and the axes' titles say where they start.
    const auto [fewestPrey, mostPrey] =
        std::minmax_element(graph->run()->Preys.begin(), graph->run()->Preys.end());
    const QPoint left = phasePoint(g, fitted, *fewestPrey, 0);
    const QPoint right = phasePoint(g, fitted, *mostPrey, 0);
    EXPECT_GT(right.x() - left.x(), (g.XRight - g.XLeft) / 2);
    const QStringList texts = textsOf(zoomed);
    EXPECT_TRUE(texts.contains("hare (N), axis from 20")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("lynx (P), axis from 10")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("30")); // a tick of the prey axis at the program's step of 10
    EXPECT_FALSE(textsOf(draw(false)).contains("hare (N), axis from 20"));

    // The choice stays for the next session; cleared, the designed plane comes back.
    TfFvlG next;
    EXPECT_TRUE(next.cbFitOrbit->isChecked());
    graph->cbFitOrbit->click();
    EXPECT_EQ(graph->plotBitmap(), draw(false).bitmap());
}

} // namespace
