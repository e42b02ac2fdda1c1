// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_file.h"

#include "whole_file.h"

#include "bounded_file.h"
#include "observations_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

// The newest format this program reads and writes; it reads every older one too.
constexpr int kFormatMajor = 2;
// Written after either major number, giving 1.0 or 2.0. Reading compares the major number alone,
// so a file of format 1.7 is accepted.
constexpr int kFormatMinor = 0;
// The format of lessons that use nothing added in format 2.
constexpr int kFirstFormatMajor = 1;
// The writer and the header check share this text. It goes into a regular expression unescaped, so
// it must not hold characters special to one.
constexpr char kFormatName[] = "Fauvelin lesson";

using Field = std::variant<QString Lesson::*, std::optional<double> Lesson::*,
                           std::optional<qint32> Lesson::*, qint32 Lesson::*, bool Lesson::*>;

// One table serves both directions: the writer walks it in order, the parser finds a key by name.
// The type of the member pointer picks the overload that writes or reads the value, so a new type
// in Field needs one in Writer and one in Parser. "required" asks for the line, not for a value:
// "prey =" satisfies it. "since" matters to writing only; the parser takes a format 2 key under a
// format 1 header too.
struct Key {
    const char* name;
    Field field;
    bool required;
    int since = kFirstFormatMajor; // the format that added it
};

// The keys in the order a file is written.
const Key kKeys[] = {
    {"title", &Lesson::title, false},
    {"note", &Lesson::note, false},
    {"prey-name", &Lesson::preyName, true},
    {"prey", &Lesson::prey, true},
    {"prey-growth", &Lesson::preyGrowthRate, true},
    {"capacity", &Lesson::carryingCapacity, true},
    {"predator-name", &Lesson::predatorName, true},
    {"predator", &Lesson::predator, true},
    {"predator-death", &Lesson::predatorDeathRate, true},
    {"predation", &Lesson::predationRate, true},
    {"predator-growth", &Lesson::predatorGrowthRate, true},
    {"years", &Lesson::years, true},
    {"logistic", &Lesson::logisticGrowth, true},
    {"alternate", &Lesson::alternateFormulae, true},
    {"interval-ms", &Lesson::timeInterval, true},
    {"saturating", &Lesson::saturatingPredation, false, 2},
    {"handling-time", &Lesson::handlingTime, false, 2},
    {"harvest", &Lesson::harvesting, false, 2},
    {"prey-harvest", &Lesson::preyHarvestRate, false, 2},
    {"predator-harvest", &Lesson::predatorHarvestRate, false, 2},
};

// The format a lesson is written in: the oldest that holds everything it uses.
int formatOf(const Lesson& lesson) {
    // Only the two switches count. A handling time or harvest rate entered while both are off does
    // not raise the format, and lessonFileText then leaves its key out.
    return lesson.saturatingPredation || lesson.harvesting ? kFormatMajor : kFirstFormatMajor;
}

// The translation context of the messages.
struct LessonFile {
    Q_DECLARE_TR_FUNCTIONS(LessonFile)
};

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// A value as a message quotes it: long ones are cut.
QString quoted(QString value) {
    // A value of 40 characters is quoted whole; one of 41 becomes its first 40 and the ellipsis.
    constexpr int kLongest = 40;
    if (value.size() > kLongest)
        value = value.left(kLongest) + u'…';
    return value;
}

// --- Writing --------------------------------------------------------------------------------

// The escapes of a text value: the letter after the backslash and the character it stands
// for. Blanks around a value are not part of it, so a blank at either end is written \s.
constexpr std::pair<char16_t, char16_t> kEscapes[] = {
    {u'\\', u'\\'}, {u'n', u'\n'}, {u'r', u'\r'}, {u't', u'\t'}, {u's', u' '}};

// Finds the stretch [first, end) between the outer blanks, then escapes blanks outside it only.
// Two blanks, "a b" and one blank give first = 2 and end = 5, and are written \s\sa b\s. In a text
// of blanks alone first reaches the size, so each of them is escaped.
QString escaped(const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && text[first] == u' ')
        ++first;
    qsizetype end = text.size();
    while (end > first && text[end - 1] == u' ')
        --end;
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const auto escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                         [c](const auto& e) { return e.second == c; });
        // Backslashes, tabs and line breaks are escaped wherever they stand: a raw line feed would
        // split the entry into two lines, and a raw carriage return at the end would be taken for
        // part of a CR LF.
        if (escape != std::end(kEscapes) && (c != u' ' || i < first || i >= end))
            out += QStringLiteral("\\") + QChar(escape->first);
        else
            out += c;
    }
    return out;
}

QByteArray shortest(double value) {
    char buffer[32];
    // Without a precision, to_chars gives the shortest text that reads back as the same double,
    // 0.1 as "0.1". That takes at most 24 characters, so the buffer suffices and the error code
    // needs no look.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QByteArray(buffer, result.ptr - buffer);
}

QByteArray valueText(const Lesson& lesson, const Field& field) {
    struct Writer {
        const Lesson& lesson;
        QByteArray operator()(QString Lesson::*m) const { return escaped(lesson.*m).toUtf8(); }
        // An absent value becomes empty text, which the matching read turns back into an absent
        // value.
        QByteArray operator()(std::optional<double> Lesson::*m) const {
            return (lesson.*m).has_value() ? shortest(*(lesson.*m)) : QByteArray();
        }
        QByteArray operator()(std::optional<qint32> Lesson::*m) const {
            return (lesson.*m).has_value() ? QByteArray::number(*(lesson.*m)) : QByteArray();
        }
        QByteArray operator()(qint32 Lesson::*m) const { return QByteArray::number(lesson.*m); }
        QByteArray operator()(bool Lesson::*m) const { return lesson.*m ? "on" : "off"; }
    };
    return std::visit(Writer{lesson}, field);
}

// --- Reading --------------------------------------------------------------------------------

QString trimmedBlanks(const QString& text) {
    // Must run before unescaped: a blank or tab written as \s or \t at an end is still two other
    // characters here and so survives the trimming.
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && (text[first] == u' ' || text[first] == u'\t'))
        ++first;
    while (end > first && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(first, end - first);
}

// A backslash before any other character is not an escape: it stays, as the person who
// wrote it meant.
QString unescaped(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // After the last character next is a null QChar, which matches no escape, so a backslash
        // at the very end stays.
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        const auto escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                         [next](const auto& e) { return e.first == next; });
        if (c == u'\\' && escape != std::end(kEscapes)) {
            out += QChar(escape->second);
            // Skipping the second character keeps it from starting an escape of its own: two
            // backslashes and an n read as one backslash and an n, not as a backslash and a line
            // break.
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// The text of a number without a sign of plus, which people may write but from_chars refuses.
QByteArray withoutPlus(const QString& text) {
    QByteArray digits = text.toLatin1(); // anything beyond Latin-1 becomes '?', not a digit
    // "+5" becomes "5", but "+-5" keeps its plus so that from_chars refuses it instead of reading
    // -5.
    if (digits.startsWith('+') && !digits.startsWith("+-"))
        digits.remove(0, 1);
    return digits;
}

// A number of the file, or why there is none.
template <typename Number> struct FileNumber {
    std::optional<Number> value;
    bool outOfRange = false; // a number, but beyond the range of the type
};

// A number as the file writes it. A value too small for a double reads as a signed zero, as a
// number typed into an edit does.
FileNumber<double> fileNumber(const QString& text) {
    const QByteArray digits = withoutPlus(text);
    const char* const end = digits.constData() + digits.size();
    double value = 0;
    const auto result = std::from_chars(digits.constData(), end, value);
    // The number must take up the whole text: "1,5" stops at the comma and is no number. Empty
    // text passes this test, as its start is its end, and is turned away below by its error code.
    if (result.ptr != end)
        return {};
    if (result.ec == std::errc())
        return {value};
    if (result.ec != std::errc::result_out_of_range)
        return {};
    // from_chars reports too large and too small with the same error. QLocale tells them apart,
    // giving 0 for the too small and infinity for the too large: 1e-400 reads as 0, -1e-400 as
    // -0.0, and 1e400 is out of range.
    bool ok = false;
    if (QLocale::c().toDouble(QString::fromLatin1(digits), &ok) == 0 && !ok)
        return {digits.startsWith('-') ? -0.0 : 0.0};
    return {std::nullopt, true};
}

FileNumber<qint32> fileWholeNumber(const QString& text) {
    const QByteArray digits = withoutPlus(text);
    const char* const end = digits.constData() + digits.size();
    qint32 value = 0;
    // A whole number is digits with an optional minus: "12.0" stops at the point and is refused as
    // no whole number, while 2147483648, one above the largest qint32, is out of range.
    const auto result = std::from_chars(digits.constData(), end, value);
    if (result.ptr != end)
        return {};
    if (result.ec == std::errc::result_out_of_range)
        return {std::nullopt, true};
    if (result.ec != std::errc())
        return {};
    return {value};
}

// Fills a lesson line by line. The caller sets the line before header or entry, since failAt
// quotes it, and calls finish after the last one, because missing keys, the note's length and the
// observations can be judged only then. The lesson is held by reference and must outlive the
// parser; after a throw it may be partly filled.
class Parser {
public:
    Parser(const QString& fileName, Lesson& lesson) : file_(shown(fileName)), lesson_(lesson) {}

    // For faults of the file as a whole; failAt adds the line number.
    [[noreturn]] void fail(const QString& message) const { throw LessonFileError(message); }

    [[noreturn]] void failAt(const QString& message) const {
        fail(LessonFile::tr("\"%1\", line %2: %3").arg(file_, QString::number(line_), message));
    }

    void setLine(int line) { line_ = line; }

    void header(const QByteArray& first) {
        // Nine digits at most keep both numbers within an int, so toInt cannot overflow.
        static const QRegularExpression pattern(
            QStringLiteral("^%1 (\\d{1,9})\\.(\\d{1,9})[ \\t]*$").arg(QLatin1String(kFormatName)));
        const auto match = pattern.match(QString::fromLatin1(first));
        const QString expected = QStringLiteral("%1 %2.%3")
                                     .arg(QLatin1String(kFormatName))
                                     .arg(kFirstFormatMajor)
                                     .arg(kFormatMinor);
        // Major number 0 counts as no lesson at all, while a number above kFormatMajor gets the
        // message about a newer program.
        if (!match.hasMatch() || match.captured(1).toInt() < kFirstFormatMajor)
            fail(LessonFile::tr("\"%1\" is not a Fauvelin lesson: its first line must read \"%2\".")
                     .arg(file_, expected));
        if (match.captured(1).toInt() > kFormatMajor)
            fail(LessonFile::tr(
                     "\"%1\" was written by a newer Fauvelin (lesson format %2.%3); this one reads "
                     "format %4.")
                     .arg(file_, match.captured(1), match.captured(2),
                          QString::number(kFormatMajor)));
    }

    void entry(const QString& line) {
        const QString content = trimmedBlanks(line);
        if (content.isEmpty() || content.startsWith(u'#'))
            return;
        // The first equals sign divides the line, so a value may hold more of them: "note = a=b"
        // has the value "a=b".
        const qsizetype equals = content.indexOf(u'=');
        // Without an equals sign the index is -1, and left(-1) would return the whole line; the
        // max makes the key empty instead.
        const QString key = trimmedBlanks(content.left(std::max<qsizetype>(equals, 0)));
        if (equals < 0 || key.isEmpty())
            failAt(
                LessonFile::tr("\"%1\" is not of the form \"key = value\".").arg(quoted(content)));
        const QString value = trimmedBlanks(content.mid(equals + 1));
        if (key == u"observed") {
            // Rows may repeat, so they bypass seen_. Each is kept with its line until finish reads
            // them together as one table.
            observed_.emplace_back(line_, value);
            return;
        }
        if (key == u"observed-first-year") {
            const FileNumber<double> number = fileNumber(value);
            // from_chars also accepts "inf" and "nan", which are no years, hence the second test.
            if (!number.value || !std::isfinite(*number.value))
                failAt(LessonFile::tr("%1 must be a number, not \"%2\".").arg(key, quoted(value)));
            firstYear_ = number.value;
            return;
        }
        for (const Key& known : kKeys) {
            if (key != QLatin1String(known.name))
                continue;
            if (seen_.count(known.name) != 0)
                failAt(LessonFile::tr("%1 is given a second time (first on line %2).")
                           .arg(key, QString::number(seen_.at(known.name))));
            // Noted for the message on a repeated key and for finish, which looks up missing keys
            // and the note's line here.
            seen_[known.name] = line_;
            std::visit([&](auto member) { read(member, key, value); }, known.field);
            return;
        }
        // A key of a later version: what this version knows is read all the same.
    }

    void finish() {
        // Missing keys are reported in the order of the table, the first one only, and without a
        // line number, as there is no line to point to.
        for (const Key& known : kKeys)
            if (known.required && seen_.count(known.name) == 0)
                fail(LessonFile::tr("\"%1\" has no line for %2.")
                         .arg(file_, QLatin1String(known.name)));
        // The length is that of the unescaped text, so a line break written \n counts as one
        // character. A note that is too long came from a "note" line, so at finds its entry.
        if (const QString tooLong = noteTooLong(lesson_.note); !tooLong.isEmpty()) {
            setLine(seen_.at("note"));
            failAt(tooLong);
        }
        readObserved();
    }

private:
    void read(QString Lesson::*m, const QString&, const QString& value) {
        lesson_.*m = unescaped(value);
    }
    void read(std::optional<double> Lesson::*m, const QString& key, const QString& value) {
        // An empty value is an empty edit, not an error. The plain qint32 overload has no such
        // case, so "interval-ms =" is refused.
        if (value.isEmpty()) {
            lesson_.*m = std::nullopt;
            return;
        }
        const FileNumber<double> number = fileNumber(value);
        if (number.outOfRange)
            failOutOfRange(key, value);
        if (!number.value)
            failAt(LessonFile::tr("%1 must be a number, not \"%2\".").arg(key, quoted(value)));
        lesson_.*m = number.value;
    }
    void read(std::optional<qint32> Lesson::*m, const QString& key, const QString& value) {
        if (value.isEmpty()) {
            lesson_.*m = std::nullopt;
            return;
        }
        lesson_.*m = wholeNumber(key, value);
    }
    void read(qint32 Lesson::*m, const QString& key, const QString& value) {
        lesson_.*m = wholeNumber(key, value);
    }
    // Shared by the optional and the plain whole numbers, so both give the same messages; it
    // returns only with a value.
    qint32 wholeNumber(const QString& key, const QString& value) const {
        const FileNumber<qint32> number = fileWholeNumber(value);
        if (number.outOfRange)
            failOutOfRange(key, value);
        if (!number.value)
            failAt(
                LessonFile::tr("%1 must be a whole number, not \"%2\".").arg(key, quoted(value)));
        return *number.value;
    }
    [[noreturn]] void failOutOfRange(const QString& key, const QString& value) const {
        failAt(LessonFile::tr("%1 is out of range: \"%2\" is too large a number.")
                   .arg(key, quoted(value)));
    }
    void read(bool Lesson::*m, const QString& key, const QString& value) {
        if (value != u"on" && value != u"off")
            failAt(LessonFile::tr("%1 must be \"on\" or \"off\", not \"%2\".")
                       .arg(key, quoted(value)));
        // The test above is exact, so "On" or "true" never gets here to be read as off.
        lesson_.*m = value == u"on";
    }

    // The observed rows as the table of times and counts they are.
    void readObserved() {
        if (observed_.empty())
            return;
        std::string table = "t,prey,predator\n";
        for (const auto& row : observed_)
            table += row.second.toStdString() + '\n';
        const core::ObservationsRead read = core::readObservations(table);
        if (read.problem != core::ObservationsProblem::None) {
            // The reader's line 2 is the first row; a row holding line breaks of its own (a
            // carriage return, say) counts as more lines there, so the last row takes the rest.
            const std::size_t row = read.line >= 2 ? static_cast<std::size_t>(read.line - 2) : 0;
            setLine(observed_[std::min(row, observed_.size() - 1)].first);
            failAt(observationsProblemText(read));
        }
        lesson_.observations = read.observations;
        // Set after the table's result is copied, which would otherwise overwrite it.
        if (firstYear_)
            lesson_.observations.firstYear = firstYear_;
    }

    QString file_;
    Lesson& lesson_;
    int line_ = 0;
    // Key name to the line where it was first given.
    std::map<std::string, int> seen_;
    std::vector<std::pair<int, QString>> observed_; // line and value of each "observed"
    std::optional<double> firstYear_;
};

} // namespace

QByteArray lessonFileText(const Lesson& lesson) {
    // Chosen before anything is written, since it sets both the first line and which keys follow.
    const int format = formatOf(lesson);
    QByteArray text = QByteArray(kFormatName) + ' ' + QByteArray::number(format) + '.' +
                      QByteArray::number(kFormatMinor) + '\n';
    for (const Key& key : kKeys) {
        if (key.since > format)
            continue;
        const QByteArray value = valueText(lesson, key.field);
        // A key without a value still gets its line, "prey =", because the parser refuses a file
        // that lacks a required key.
        text += QByteArray(key.name) + (value.isEmpty() ? " =" : " = ") + value + '\n';
    }
    const core::Observations& o = lesson.observations;
    if (o.firstYear)
        text += "observed-first-year = " + shortest(*o.firstYear) + '\n';
    // NaN marks a count not made and leaves its place empty: time 3 with 40 prey and no predator
    // count is written "observed = 3, 40,".
    const auto count = [](double value) {
        return std::isnan(value) ? QByteArray() : ' ' + shortest(value);
    };
    // The three series run in parallel, so preys and predators must hold an entry for each time.
    for (std::size_t i = 0; i < o.times.size(); ++i)
        text += "observed = " + shortest(o.times[i]) + ',' + count(o.preys[i]) + ',' +
                count(o.predators[i]) + '\n';
    return text;
}

Lesson parseLessonFile(const QByteArray& bytes, const QString& fileName) {
    Lesson lesson;
    Parser parser(fileName, lesson);
    QByteArray text = bytes;
    // Some editors put a UTF-8 byte order mark in front; left there, it would keep the first line
    // from matching the header.
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    if (text.trimmed().isEmpty())
        parser.fail(
            LessonFile::tr("\"%1\" is empty: it is not a Fauvelin lesson.").arg(shown(fileName)));
    if (text.contains('\0'))
        parser.fail(LessonFile::tr("\"%1\" is not a Fauvelin lesson: it holds binary data.")
                        .arg(shown(fileName)));

    // Without this test the file would be one long line and fail with a less helpful message. A
    // single line feed anywhere lets the text past it.
    if (!text.contains('\n') && text.contains('\r'))
        parser.fail(LessonFile::tr("\"%1\" ends its lines with a carriage return alone; a Fauvelin "
                                   "lesson ends them with a line feed (or CR LF).")
                        .arg(shown(fileName)));

    // Every line the program writes ends with a line feed: a last line without one is a file
    // cut short, whose last value may be cut too (an interval of 1000 cut to 10).
    QList<QByteArray> lines = text.split('\n');
    // Splitting text that ends with a line feed leaves an empty last item, which is dropped; any
    // other last item is an unfinished line.
    const bool cutShort = !lines.last().isEmpty();
    if (!cutShort)
        lines.removeLast();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        parser.setLine(static_cast<int>(i + 1));
        // The header goes before the test for a cut file, so that a one-line file of another kind
        // is called no lesson rather than a lesson cut short.
        if (i == 0)
            parser.header(line);
        // Tested before decoding, since a cut in the middle of a character would otherwise be
        // reported as text that is not UTF-8.
        if (cutShort && i == lines.size() - 1)
            parser.failAt(LessonFile::tr("the file is cut short: its last line does not end "
                                         "with a line break."));
        if (i == 0)
            continue;
        // A new stateless decoder for each line ties an error to the line that holds it: a
        // character left incomplete at the end counts as an error at once and is not carried over.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = decoder.decode(line);
        if (decoder.hasError())
            parser.failAt(LessonFile::tr("the text is not UTF-8."));
        parser.entry(decoded);
    }
    parser.finish();
    return lesson;
}

Lesson readLessonFile(const QString& path) {
    const BoundedRead read = readBoundedFile(path, kLessonFileLimit);
    const QString file = shown(path);
    // Each outcome but Unreadable returns or throws inside the switch; that one leaves it for the
    // last throw, which adds the reason of the failed read.
    switch (read.outcome) {
    case BoundedRead::Outcome::Read:
        return parseLessonFile(read.bytes, path);
    case BoundedRead::Outcome::Missing:
        throw LessonFileError(
            LessonFile::tr("Cannot open \"%1\": there is no such file.").arg(file));
    case BoundedRead::Outcome::Folder:
        throw LessonFileError(LessonFile::tr("\"%1\" is a folder, not a lesson file.").arg(file));
    case BoundedRead::Outcome::NotRegular:
        throw LessonFileError(
            LessonFile::tr("\"%1\" is not a regular file (a pipe or a device, for example).")
                .arg(file));
    // The message spells out the limit, so it has to change together with kLessonFileLimit.
    case BoundedRead::Outcome::TooLarge:
        throw LessonFileError(
            LessonFile::tr("\"%1\" is larger than 1 MiB: it is not a Fauvelin lesson.").arg(file));
    case BoundedRead::Outcome::Unreadable:
        break;
    }
    throw LessonFileError(LessonFile::tr("Cannot read \"%1\": %2.").arg(file, read.reason));
}

QString noteTooLong(const QString& note) {
    // The limit itself is allowed: 4000 characters pass and 4001 give the message.
    if (note.size() <= kLessonNoteLimit)
        return {};
    return LessonFile::tr("the note is longer than %1 characters.").arg(kLessonNoteLimit);
}

void writeLessonFile(const QString& path, const Lesson& lesson) {
    // The parser refuses the same notes, so without this test a lesson could be saved that cannot
    // be opened again. Nothing has been written yet at this point.
    if (const QString tooLong = noteTooLong(lesson.note); !tooLong.isEmpty())
        throw LessonFileError(LessonFile::tr("Cannot save \"%1\": %2").arg(shown(path), tooLong));
    // An empty reason means that the file was written.
    QString reason = writeWholeFile(path, lessonFileText(lesson));
    if (reason.isEmpty())
        return;
    // A write that the system took in part has no reason of its own.
    if (reason == QIODevice::tr("Unknown error"))
        reason = LessonFile::tr("the disk took only part of it (is it full?)");
    throw LessonFileError(LessonFile::tr("Cannot save \"%1\": %2").arg(shown(path), reason));
}
