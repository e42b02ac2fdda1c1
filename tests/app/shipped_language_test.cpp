// SPDX-License-Identifier: GPL-3.0-or-later
// Every language the program ships, checked alike: CTest runs this program once for each
// catalogue translations/fauvelin_<language>.ts, with the language in FAUVELIN_TEST_LANGUAGE.
// Its menus keep a mnemonic of their own for every item, every caption fits beside its
// neighbours and every button's text fits its button in each window, Settings > Language names
// it in its own name, and the language's help texts are there and name every command as the
// menus and buttons do.

#include "button_captions.h"
#include "command_captions.h"
#include "design_scale.h"
#include "language_choice.h"
#include "translations.h"
#include "windows_fixture.h"

#include <QFile>
#include <QFontMetrics>
#include <QMenu>
#include <QPushButton>

#include <vector>

namespace {

QString testLanguage() {
    return qEnvironmentVariable("FAUVELIN_TEST_LANGUAGE");
}

struct ShippedTranslations {
    ShippedTranslations() {
        static const QString language = installTranslations(QLocale(testLanguage()));
        EXPECT_EQ(language, testLanguage()) << "no translation for the language, or none named";
    }
};

class Shipped : private ShippedTranslations, public WindowsTest {};

QString helpText(const QString& name) {
    QFile file(QStringLiteral(FAUVELIN_HELP_DIR "/") + testLanguage() + u'/' + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST_F(Shipped, EveryMenuAndItemHasAMnemonicOfItsOwn) {
    EXPECT_NE(main->mMenu->actions().first()->text(), "&File") << "the menus are not translated";
    EXPECT_EQ(mnemonicProblems(main->mMenu), QStringList());
    // The submenus too (Settings > Language).
    for (const QAction* menu : main->mMenu->actions())
        for (const QAction* item : menu->menu()->actions())
            if (item->menu() != nullptr) {
                QMenuBar bar;
                bar.addMenu(item->menu());
                EXPECT_EQ(mnemonicProblems(&bar), QStringList());
            }
}

// Settings > Language offers the language by the name its catalogue gives it, the locale's
// own name for the language without a region ("Español", not "español de España").
TEST_F(Shipped, TheLanguageMenuNamesTheLanguageInItsOwnName) {
    const QString name = languages::ownName(testLanguage());
    EXPECT_TRUE(QLocale(testLanguage()).nativeLanguageName().startsWith(name, Qt::CaseInsensitive))
        << name.toStdString();
    EXPECT_TRUE(name[0].isUpper()) << name.toStdString();
    EXPECT_FALSE(name.contains(QLocale(testLanguage()).nativeTerritoryName()))
        << name.toStdString();
    QStringList items;
    for (const QAction* menu : main->mMenu->actions())
        for (const QAction* item : menu->menu()->actions())
            if (item->menu() != nullptr)
                for (const QAction* language : shownItems(item->menu()))
                    items << withoutMnemonic(language->text());
    EXPECT_TRUE(items.contains(name)) << items.join(", ").toStdString();
}

TEST_F(Shipped, EveryCaptionOfTheMainWindowFitsBesideItsNeighbours) {
    expectCaptionsFitBesideTheirNeighbours([](QLabel* label) {
        EXPECT_GE(label->font().pixelSize(),
                  design::toLogical(label->property("designFontHeight").toInt()) - 2);
    });
    // The run buttons in each of the states their captions tell.
    for (QPushButton* button : {main->btStart, main->btPause, main->btGraph})
        for (const QString& text :
             {caption::start(), caption::stop(), caption::pause(), caption::resume()})
            EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(text), button->width() - 8)
                << text.toStdString();
}

TEST_F(Shipped, EveryButtonOfTheGraphWindowFitsItsCaption) {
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
    }
    // At the smallest size it allows, the window fits the smallest classroom screen.
    EXPECT_LE(graph->width(), 1024);
    for (QPushButton* button : graph->findChildren<QPushButton*>())
        if (button->isVisible() && !button->text().isEmpty()) {
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        }
}

TEST_F(Shipped, TheHelpTextsAreThereAndNameEveryCommand) {
    const QString biology = helpText("help1.txt");
    const QString program = helpText("help2.txt");
    EXPECT_FALSE(biology.isEmpty());
    ASSERT_FALSE(program.isEmpty());
    QStringList unnamed;
    for (const QString& caption : commandCaptions())
        if (!program.contains(caption))
            unnamed << caption;
    EXPECT_EQ(unnamed, QStringList());
}

} // namespace
