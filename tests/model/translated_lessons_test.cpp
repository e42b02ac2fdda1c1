// SPDX-License-Identifier: GPL-3.0-or-later
// The example lessons of every language (lessons/<language>/): a copy of each English lesson
// under the same file name, written as the program writes it, with its title, note and species
// names translated and every number and setting as in the English lesson.

#include "lesson_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(TranslatedLessons, EachLanguageHasEveryLessonWithTheEnglishNumbers) {
    const QDir english(FAUVELIN_LESSONS_DIR);
    const QStringList lessons = english.entryList({"*.fvl"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(lessons.isEmpty());
    for (const QString& language : english.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir folder(english.filePath(language));
        SCOPED_TRACE(language.toStdString());
        EXPECT_EQ(folder.entryList({"*.fvl"}, QDir::Files, QDir::Name), lessons);
        for (const QString& name : lessons) {
            SCOPED_TRACE(name.toStdString());
            const Lesson original = readLessonFile(english.filePath(name));
            Lesson translated;
            ASSERT_NO_THROW(translated = readLessonFile(folder.filePath(name)));
            EXPECT_EQ(lessonFileText(translated), bytesOf(folder.filePath(name)));
            EXPECT_NE(translated.title, original.title);
            EXPECT_NE(translated.note, original.note);
            EXPECT_FALSE(translated.title.isEmpty());
            EXPECT_FALSE(translated.note.isEmpty());
            // Everything but the words is the English lesson's.
            translated.title = original.title;
            translated.note = original.note;
            translated.preyName = original.preyName;
            translated.predatorName = original.predatorName;
            EXPECT_EQ(translated, original);
        }
    }
}

} // namespace
