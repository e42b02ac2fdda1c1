// SPDX-License-Identifier: GPL-3.0-or-later
// File > Open starts among the example lessons in the program's language: the translated
// copies where the language has them (de_DE looked for as de_DE, then de), else the English
// ones; a translated copy is an example as much as an English one, and not written to.

#include "language_choice.h"
#include "lesson_places.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class CurrentLanguage {
public:
    explicit CurrentLanguage(const QString& language) : before_(languages::current()) {
        languages::setCurrent(language);
    }
    ~CurrentLanguage() { languages::setCurrent(before_); }
    CurrentLanguage(const CurrentLanguage&) = delete;
    CurrentLanguage& operator=(const CurrentLanguage&) = delete;

private:
    QString before_;
};

TEST(ExampleLessons, AreThoseOfTheProgramsLanguageWhereItHasThem) {
    const QString english = lessons::englishExamplesFolder();
    ASSERT_FALSE(english.isEmpty()) << "the build puts the lessons beside the program";
    ASSERT_TRUE(QDir(english).exists("es")) << "the Spanish lessons are built";
    struct Case {
        const char* language;
        QString folder;
    };
    for (const Case& c : {Case{"", english}, Case{"es", english + "/es"},
                          Case{"es_MX", english + "/es"}, Case{"xx", english}}) {
        SCOPED_TRACE(c.language);
        const CurrentLanguage language(c.language);
        EXPECT_EQ(lessons::examplesFolder(), c.folder);
        EXPECT_TRUE(lessons::isExample(english + "/es/equilibrium.fvl"));
        EXPECT_TRUE(lessons::isExample(english + "/equilibrium.fvl"));
        EXPECT_FALSE(lessons::isExample(QDir::homePath() + "/equilibrium.fvl"));
    }
}

} // namespace
