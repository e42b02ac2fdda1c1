// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the lesson file reader, as a file from anywhere may reach it. Every
// input is refused with a LessonFileError or read into a lesson that is written back to the
// same text, and whose edit texts, in a decimal-point, a decimal-comma and a few locales of
// their own number forms, read back to the same lesson: anything else (another exception, a
// differing text) ends the run.

#include "lesson_file.h"
#include "lesson_panel.h"
#include "text_panel.h"

#include <QLocale>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The sign of a NaN is not kept by an edit.
QByteArray withoutNanSigns(QByteArray text) {
    return text.replace("-nan", "nan");
}

void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Lesson lesson;
    try {
        lesson = parseLessonFile(
            QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
            "fuzz.fvl");
    } catch (const LessonFileError&) {
        return 0;
    }
    const QByteArray text = lessonFileText(lesson);
    check(lessonFileText(parseLessonFile(text, "again.fvl")) == text);

    // A decimal point, a decimal comma, and locales whose numbers Qt writes in forms of their
    // own: an exponent "×10^" and a minus U+2212 (Swedish, Estonian), Arabic digits, signs in
    // bidirectional marks.
    for (const char* locale : {"en_US", "de_DE", "sv_SE", "et_EE", "ar_EG", "fa_IR", "he_IL"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        TextPanel panel;
        for (const auto& [edit, editText] : lessonTexts(lesson))
            panel.texts[edit] = editText;
        panel.logistic = lesson.logisticGrowth;
        panel.alternate = lesson.alternateFormulae;
        panel.saturating = lesson.saturatingPredation;
        panel.harvest = lesson.harvesting;
        const Lesson read = lessonFromPanel(panel, lesson);
        check(withoutNanSigns(lessonFileText(read)) == withoutNanSigns(text));
    }
    QLocale::setDefault(QLocale::c());
    return 0;
}
