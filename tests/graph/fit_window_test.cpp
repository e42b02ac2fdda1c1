// SPDX-License-Identifier: GPL-3.0-or-later
// Fit to data in the graph window: a table pasted from a spreadsheet is marked on the plot, the
// fit keeps the run before it and shows the fitted run, and Use fitted values writes numbers
// into the panel (in the user's locale) that give back the same run; a bad table and a
// cancelled fit change nothing.

#include "fit_panel.h"
#include "locale_scope.h"
#include "windows_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>

#include <cmath>

namespace {

using FitWindow = WindowsTest;

// The pelt records, as a German spreadsheet copies them: tabs and decimal commas.
QString peltTable() {
    const double hares[] = {30.0, 47.2, 70.2, 77.4, 36.3, 20.6, 18.1, 21.4, 22.0, 25.4, 27.1,
                            40.3, 57.0, 76.6, 52.3, 19.5, 11.2, 7.6,  14.6, 16.2, 24.7};
    const double lynx[] = {4.0, 6.1,  9.8,  35.2, 59.4, 41.7, 19.0, 13.0, 8.3,  9.1, 7.4,
                           8.0, 12.3, 19.5, 45.7, 51.1, 29.7, 15.8, 9.7,  10.1, 8.6};
    QString table = QStringLiteral("Jahr\tHase\tLuchs\n");
    const QLocale german(QLocale::German, QLocale::Germany);
    for (int i = 0; i < 21; ++i)
        table += QString::number(1900 + i) + u'\t' + german.toString(hares[i]) + u'\t' +
                 german.toString(lynx[i]) + u'\n';
    return table;
}

TEST_F(FitWindow, TheFittedRunIsDrawnOverTheRunBeforeAndItsValuesGiveItBack) {
    main->btGraph->click();
    // The panel's fitted values are written, and read again, in the user's locale.
    const LocaleScope german{QLocale(QLocale::German, QLocale::Germany)};
    const ParameterSet before = graph->run()->parameters;
    QGuiApplication::clipboard()->setText(peltTable());
    graph->pasteObservations();
    ASSERT_EQ(graph->observations().times.size(), 21u);
    EXPECT_EQ(graph->observations().firstYear, 1900);
    graph->showFitPanel();
    graph->startFit();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !graph->fitRunning(); }, 20000));
    QApplication::processEvents();
    ASSERT_EQ(graph->keptRuns().size(), 1u);
    EXPECT_EQ(graph->keptRuns()[0].parameters(), before);
    const ParameterSet fitted = graph->run()->parameters;
    EXPECT_NE(fitted.PreyGrowthRate, before.PreyGrowthRate);
    EXPECT_NE(fitted.Prey0, before.Prey0);
    EXPECT_TRUE(graph->stFit->isVisibleTo(graph.get()));
    // The sum of squares in the user's locale, with its decimal comma.
    EXPECT_TRUE(
        graph->stFit->text().contains(QRegularExpression(QStringLiteral("squares \\d+,\\d"))))
        << graph->stFit->text().toStdString();
    ASSERT_TRUE(graph->fitPanel()->btUse->isEnabled());

    graph->fitPanel()->btUse->click();
    EXPECT_TRUE(main->edPreyGrowthRate->text().contains(u',')); // the user's decimal comma
    main->btGraph->click();
    EXPECT_EQ(graph->run()->parameters, fitted);
}

TEST_F(FitWindow, ABadTableOrACancelledFitChangesNothing) {
    main->btGraph->click();
    QGuiApplication::clipboard()->setText(QStringLiteral("t,prey\n0,30\n1,40\n"));
    graph->pasteObservations();
    const core::Observations kept = graph->observations();
    QGuiApplication::clipboard()->setText(QStringLiteral("t,prey\n0,30\n1,-4\n"));
    graph->pasteObservations();
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().text,
              "\"the clipboard\", line 3: a count cannot be negative (\"-4\").");
    EXPECT_TRUE(graph->observations() == kept);

    const ParameterSet before = graph->run()->parameters;
    graph->showFitPanel();
    graph->startFit();
    graph->cancelFit();
    QApplication::processEvents();
    EXPECT_FALSE(graph->fitRunning());
    EXPECT_TRUE(graph->keptRuns().empty());
    EXPECT_EQ(graph->run()->parameters, before);
}

} // namespace
