// SPDX-License-Identifier: GPL-3.0-or-later
// The program in the class's language: German where the locale asks for it, the designed
// English under an English, C or unknown locale, and no text that bypasses the translations.
// CTest runs each suite in a process of its own, as translators are the application's:
//   UserLanguage.*  under a locale the environment gives, the language it should bring in
//                   FAUVELIN_EXPECTED_LANGUAGE ("de" or "en");
//   German.*        with the German translation installed for the German locale;
//   EveryText.*     with a translation that marks every text it translates.

#include "captions.h"
#include "design_scale.h"
#include "mnemonics.h"
#include "plot_description.h"
#include "sample_parameters.h"
#include "translations.h"
#include "windows_fixture.h"

#include <QFile>
#include <QFontMetrics>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>
#include <vector>

namespace {

// The translation that start-up installs for this process's locale, installed once.
const QString& programLanguage() {
    static const QString language = installTranslations();
    return language;
}

// The translators are in place before the fixture's windows take their texts.
struct UserTranslations {
    UserTranslations() { programLanguage(); }
};

class UserLanguage : private UserTranslations, public WindowsTest {};

TEST_F(UserLanguage, WindowsMenusMessagesAndHelpSpeakTheLocalesLanguage) {
    const QString expected = qEnvironmentVariable("FAUVELIN_EXPECTED_LANGUAGE");
    ASSERT_TRUE(expected == "de" || expected == "en") << "set by CTest";
    const bool german = expected == "de";
    EXPECT_EQ(programLanguage(), german ? "de" : "");

    EXPECT_EQ(main->windowTitle(), german ? "Biologiesimulation: Räuber-Beute-Modell"
                                          : "Biology simulation: Predator–prey model");
    EXPECT_EQ(main->mFileSample->text(), german ? "B&eispiel" : "Sa&mple");
    EXPECT_EQ(main->laPredatorGrowth->text(),
              german ? "Räuber-Zuwachsrate (d)" : "Predation growth rate (d)");

    main->edEndTime->setText("3");
    main->btStart->click();
    EXPECT_EQ(dialogs.shown.back().caption, german ? "Eingabeproblem" : "Input problem");
    EXPECT_EQ(dialogs.take(), german ? "Der Zeitraum muss mindestens 5 Jahre betragen!"
                                     : "Time period must be greater than or equal to 5 years!");

    // The installed help texts, found by the program's language first.
    TfFvlH helpWindow(HelpFiles::standard(programLanguage()));
    helpWindow.showHelpFile("help1.txt");
    EXPECT_EQ(helpWindow.memoHelp->toPlainText().section(u'\n', 0, 0),
              german ? "BIOLOGIE-HILFE: DAS RÄUBER-BEUTE-MODELL VON LOTKA UND VOLTERRA"
                     : "BIOLOGY HELP: THE PREDATOR–PREY MODEL OF LOTKA AND VOLTERRA");
    // Qt's own dialogs in the same language.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
              german ? "Abbrechen" : "Cancel");
}

// Numbers follow the locale's number format as they always have, whatever the language.
// The graph window's bottom row in the class's language: every caption has the room it needs,
// no control covers the next, and at the smallest size the window allows all stay inside it.
TEST_F(UserLanguage, TheGraphWindowsBottomRowFitsItsCaptions) {
    const std::vector<QWidget*> row = {graph->rbTimePlot,  graph->rbPhasePlane, graph->btKeep,
                                       graph->btClearKept, graph->cbAccurate,   graph->rbSweep,
                                       graph->btSave,      graph->btClose};
    graph->show();
    for (const QSize size : {graph->size(), QSize(1, 1)}) {
        graph->resize(size);
        SCOPED_TRACE(graph->width());
        for (std::size_t i = 0; i < row.size(); ++i) {
            const QWidget* control = row[i];
            const std::string name = control->objectName().toStdString();
            EXPECT_GE(control->width(), control->sizeHint().width()) << name;
            EXPECT_TRUE(graph->rect().contains(control->geometry())) << name;
            if (i + 1 < row.size()) {
                EXPECT_LT(control->geometry().right(), row[i + 1]->x()) << name;
            }
        }
        EXPECT_LT(graph->stLV->geometry().bottom(), graph->btClose->y());
    }
}

TEST_F(UserLanguage, NumbersFollowTheLocalesFormat) {
    const QString separator = QLocale().decimalPoint();
    EXPECT_EQ(main->edPreyGrowthRate->text(), "0" + separator + "55");
    EXPECT_EQ(qEnvironmentVariable("FAUVELIN_EXPECTED_DECIMAL_POINT", separator), separator);
}

// --- German -----------------------------------------------------------------------------------

struct GermanTranslations {
    GermanTranslations() {
        static const QString language =
            installTranslations(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(language, "de");
    }
};

class German : private GermanTranslations, public WindowsTest {};

TEST_F(German, EveryMenuAndItemHasAMnemonicOfItsOwn) {
    EXPECT_EQ(withoutMnemonic(main->mMenu->actions().first()->text()), "Datei");
    EXPECT_EQ(mnemonicProblems(main->mMenu), QStringList());
}

TEST_F(German, TheRunButtonsKeepTheRunsStateInTheirGermanCaptions) {
    const auto captions = [&] { return main->btStart->text() + u'/' + main->btPause->text(); };
    EXPECT_EQ(captions(), "Start/Pause");
    main->btStart->click();
    EXPECT_EQ(captions(), "Stopp/Pause");
    EXPECT_TRUE(main->tiLV.isActive());
    main->btPause->click();
    EXPECT_EQ(captions(), "Stopp/Weiter");
    EXPECT_FALSE(main->tiLV.isActive());
    main->btPause->click();
    EXPECT_TRUE(main->tiLV.isActive());
    main->btStart->click();
    EXPECT_EQ(captions(), "Start/Pause");
    EXPECT_FALSE(main->btStart->isEnabled());
    choose(main->mFileNew);
    EXPECT_TRUE(main->btStart->isEnabled());
    EXPECT_EQ(main->btStart->toolTip(), "Simulation starten oder beenden (F5)");
}

TEST_F(German, EveryCaptionFitsBesideItsNeighboursReadably) {
    expectCaptionsFitBesideTheirNeighbours([](QLabel* label) {
        // Shrunk by at most two pixels from the design's height, if at all.
        EXPECT_GE(label->font().pixelSize(),
                  design::toLogical(label->property("designFontHeight").toInt()) - 2);
    });
    for (QPushButton* button : {main->btStart, main->btPause, main->btGraph})
        for (const QString& caption : {QString("Stopp"), QString("Weiter"), button->text()})
            EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(caption), button->width() - 8)
                << caption.toStdString();
}

TEST_F(German, TheEditsAreAnnouncedByTheirGermanCaptions) {
    EXPECT_EQ(main->edPredatorGrowthRate->accessibleName(), "Räuber-Zuwachsrate (d), pro Jahr");
    choose(main->mSettingsAltFormulae);
    EXPECT_EQ(main->edPredatorGrowthRate->accessibleName(), "Verwertungseffizienz (ε), pro Jahr");
    EXPECT_EQ(main->edPrey->accessibleName(), "Anfangspopulation der Beute (N0), Individuen");
}

TEST_F(German, TheGraphSpeaksGerman) {
    main->btGraph->click();
    EXPECT_EQ(graph->stTitle->text(), "Räuber-Beute-Modell: Luchs und Hase.");
    EXPECT_EQ(graph->stLV->text(), "Lotka-Volterra-Werte:  a=0.55  b=0.026  c=0.84  d=0.028");
    EXPECT_TRUE(graph->imGraph->accessibleDescription().startsWith(
        "Beide Populationen im Lauf von 20 Jahren. Beute Hase, blau: Anfangswert 35, "))
        << graph->imGraph->accessibleDescription().toStdString();
    EXPECT_EQ(graph->btClose->text(), "Schließen");
    EXPECT_EQ(
        graphTitle({.PreyName = "Beute", .PredatorName = "Räuber", .Prey0 = 1, .Predator0 = 1}),
        "Räuber-Beute-Modell: Beispielräuber und Beispielbeute.");
    EXPECT_EQ(parameterLine(withLogisticGrowth(kSampleSet, 100)).section("  (", 1),
              "Umweltkapazität der Beute K = 100)");
}

TEST_F(German, TheHelpTextsAreGermanAndTheEnglishOnesStayWhereNoGermanIs) {
    QTemporaryDir folder;
    QDir(folder.path()).mkdir("de");
    const auto write = [&](const QString& name, const QByteArray& text) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("help1.txt", "English biology\n");
    write("de/help1.txt", "Deutsche Biologie\n");
    write("help2.txt", "English program\n");
    const HelpFiles files({folder.path()}, "de");
    EXPECT_EQ(files.read("help1.txt"), "Deutsche Biologie\n");
    EXPECT_EQ(files.read("help2.txt"), "English program\n");
    // A teacher's own English text in the working directory wins over the installed German.
    const HelpFiles withTeachers(
        {folder.path(), QCoreApplication::applicationDirPath() + "/../share/fauvelin"}, "de_DE");
    EXPECT_EQ(withTeachers.read("help2.txt"), "English program\n");
    QFile::remove(folder.filePath("help2.txt"));
    EXPECT_TRUE(withTeachers.read("help2.txt").startsWith("PROGRAMMHILFE\n"));
}

// Every dialog the main window shows, as the dialog service records it: the commands of the
// menus, every refusal of Start, the single-species warnings, the errors a handler reports,
// the lesson files and the stochastic run. Made in windows of their own, in the language the
// translators installed give.
std::vector<RecordingDialogs::Shown> everyMainWindowDialog() {
    QSettings("fauvelin", "fauvelin").clear();
    RecordingDialogs dialogs;
    QTemporaryDir emptyFolder;
    TfFvl main(dialogs);
    TfFvlG graph;
    TfFvlH help(HelpFiles({emptyFolder.path()}));
    main.attachWindows(&graph, &help);
    const auto choose = [](QAction* item) { item->trigger(); };

    choose(main.mHelpAbout);
    choose(main.mSettingsTime);
    choose(main.mHelpLV); // no help file in the folder: the error report
    dialogs.answers = {QString("seven")};
    choose(main.mSettingsSeed); // the seed's input box, then its refusal

    // Start refused by each rule, by the check of the initial populations and the sprites;
    // a number that does not convert; the three single-species warnings.
    struct Edit {
        QLineEdit* edit;
        const char* text;
    };
    const std::vector<std::vector<Edit>> refusals = {
        {{main.edPrey, "-1"}},
        {{main.edPredator, "-1"}},
        {{main.edPrey, "0"}, {main.edPredator, "0"}},
        {{main.edPreyCarryingCapacity, "0"}},
        {{main.edPreyGrowthRate, "0"}},
        {{main.edPredatorDeathRate, "0"}},
        {{main.edPredationRate, "0"}},
        {{main.edPredatorGrowthRate, "0"}},
        {{main.edEndTime, "3"}},
        {{main.edEndTime, "2001"}},
        {{main.edPrey, "0.4"}},
        {{main.edPrey, "x"}},
        {{main.edPrey, "0"}, {main.edPredator, "1e7"}},
        {{main.edPredator, "0"}},
        {{main.edPredator, "0"}, {main.edPreyCarryingCapacity, "40"}},
        {{main.edPredator, "0"}, {main.edPreyCarryingCapacity, "30"}},
    };
    for (const auto& edits : refusals) {
        choose(main.mFileSample);
        const bool logistic = std::any_of(edits.begin(), edits.end(), [&](const Edit& e) {
            return e.edit == main.edPreyCarryingCapacity;
        });
        if (logistic)
            choose(main.mSettingsLogistic);
        for (const Edit& e : edits)
            e.edit->setText(e.text);
        main.btStart->click();
    }
    choose(main.mFileSample);
    choose(main.mSettingsAltFormulae);
    main.edPredatorGrowthRate->setText("0"); // ε
    main.btStart->click();

    // A run that overflows, on Graph.
    choose(main.mFileSample);
    main.edPredator->setText("0");
    main.edPrey->setText("1e300");
    main.edPreyGrowthRate->setText("100");
    main.btGraph->click();

    // Lessons: the file dialogs, a file that does not open and one that cannot be written.
    choose(main.mFileSample);
    dialogs.answers = {emptyFolder.filePath("missing.fvl")};
    choose(main.mFileOpen);
    dialogs.answers = {emptyFolder.filePath("no folder/lesson.fvl")};
    choose(main.mFileSaveAs);

    // The stochastic run: too many animals for Start and for Graph, and the event bound.
    choose(main.mSettingsStochastic);
    const auto waitForDialog = [&](QPushButton* button) {
        const std::size_t before = dialogs.shown.size();
        button->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs.shown.size() > before; }, 30000));
    };
    main.edPrey->setText("1e16");
    waitForDialog(main.btStart);
    waitForDialog(main.btGraph);
    choose(main.mFileSample);
    TfFvlInspector{main}.StochasticMaxEvents() = 300;
    waitForDialog(main.btStart);
    return dialogs.shown;
}

// The program's own translators out of the way for the life of the scope: English.
class WithoutTranslations {
public:
    WithoutTranslations()
        : translators_(QCoreApplication::instance()->findChildren<QTranslator*>(
              Qt::FindDirectChildrenOnly)) {
        for (QTranslator* translator : translators_)
            QCoreApplication::removeTranslator(translator);
    }
    ~WithoutTranslations() {
        for (QTranslator* translator : translators_)
            QCoreApplication::installTranslator(translator);
    }
    WithoutTranslations(const WithoutTranslations&) = delete;
    WithoutTranslations& operator=(const WithoutTranslations&) = delete;

private:
    QList<QTranslator*> translators_;
};

TEST_F(German, EveryDialogOfTheMainWindowIsGermanAndEndsItsSentencesOnce) {
    std::vector<RecordingDialogs::Shown> english;
    {
        const WithoutTranslations inEnglish;
        english = everyMainWindowDialog();
    }
    const std::vector<RecordingDialogs::Shown> german = everyMainWindowDialog();
    ASSERT_EQ(german.size(), english.size());
    ASSERT_GE(german.size(), 30u);
    // Texts that are the same word in both languages.
    const QStringList same = {};
    static const QRegularExpression doubleEnd(QStringLiteral("\\.!"));
    for (std::size_t i = 0; i < german.size(); ++i) {
        const RecordingDialogs::Shown& de = german[i];
        const RecordingDialogs::Shown& en = english[i];
        SCOPED_TRACE(testing::PrintToString(en));
        EXPECT_EQ(de.kind, en.kind);
        // The error report has no caption of its own: the dialog service gives it.
        if (!en.caption.isEmpty() && !same.contains(en.caption)) {
            EXPECT_NE(de.caption, en.caption);
        }
        if (!same.contains(en.text)) {
            EXPECT_NE(de.text, en.text);
        }
        for (const QString& text : {de.caption, de.text, en.caption, en.text}) {
            EXPECT_FALSE(text.contains(doubleEnd)) << text.toStdString();
        }
    }
}

// --- Every text through the translations -------------------------------------------------

// A translation of every text there is: the source text between ‹ and ›.
class MarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return source == nullptr || *source == '\0'
                   ? QString()
                   : QStringLiteral("‹") + QString::fromUtf8(source) + QStringLiteral("›");
    }
};

struct MarkedTranslations {
    MarkedTranslations() {
        static MarkingTranslator marking;
        static const bool installed = QCoreApplication::installTranslator(&marking);
        EXPECT_TRUE(installed);
    }
};

// The letters of a text that no translation gave: what is left outside the marks, with
// the numbers and the signs between them. Empty when every word came through a translation.
QString untranslated(QString text) {
    static const QRegularExpression marked(QStringLiteral("‹[^‹›]*›"));
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(marked);
    }
    return text.contains(letter) ? text : QString();
}

class EveryText : private MarkedTranslations, public WindowsTest {
protected:
    // Every text the windows show or tell a screen reader, by the control it belongs to.
    QStringList windowTexts() const {
        QStringList texts;
        for (QWidget* window :
             {static_cast<QWidget*>(main.get()), static_cast<QWidget*>(graph.get()),
              static_cast<QWidget*>(help.get())}) {
            texts << window->windowTitle();
            for (QWidget* widget : window->findChildren<QWidget*>()) {
                texts << widget->toolTip() << widget->accessibleName()
                      << widget->accessibleDescription();
                if (auto* label = qobject_cast<QLabel*>(widget))
                    texts << label->text();
                if (auto* button = qobject_cast<QAbstractButton*>(widget))
                    texts << button->text();
                if (auto* edit = qobject_cast<QLineEdit*>(widget))
                    texts << edit->text();
            }
            // The languages of Settings > Language stand in their own names.
            for (QAction* action : window->findChildren<QAction*>())
                if (!action->property("languagesOwnName").toBool())
                    texts << action->text() << action->toolTip();
        }
        return texts;
    }
};

TEST_F(EveryText, EveryTextOfTheWindowsAndTheirMessagesGoesThroughTheTranslations) {
    QStringList texts;
    const auto collect = [&] {
        // Every menu opened, as Settings > Language makes its items then.
        for (QMenu* menu : main->findChildren<QMenu*>())
            shownItems(menu);
        texts << windowTexts();
        for (const RecordingDialogs::Shown& shown : dialogs.shown)
            texts << shown.caption << shown.text;
        dialogs.shown.clear();
    };
    collect();
    // The settings' captions, the graph and its text alternative, the dialogs.
    choose(main->mSettingsLogistic);
    choose(main->mSettingsAltFormulae);
    main->edPredatorGrowthRate->setText("1");
    main->btGraph->click();
    collect();
    choose(main->mSettingsAltFormulae);
    choose(main->mHelpAbout);
    dialogs.answers = {std::nullopt};
    choose(main->mSettingsTime);
    main->edEndTime->setText("3");
    main->btStart->click();
    main->edEndTime->setText("20");
    main->edPredator->setText("0");
    main->edPrey->setText("0,5");
    main->btStart->click(); // a conversion error in the C locale
    main->edPrey->setText("0.5");
    main->btStart->click(); // the single-species warning, then the sprites' message
    choose(main->mHelpLV);  // no help file in the test's folder
    collect();
    for (const QString& text : texts)
        EXPECT_EQ(untranslated(text), QString()) << text.toStdString();
}

} // namespace
