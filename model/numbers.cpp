#include "numbers.h"

#include "errors.h"
#include "fp_checks.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

QLocale userLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    return locale;
}

// Qt refuses a value that overflows or underflows to zero. An underflow is no error in this
// program, so a well-formed number that Qt refused as zero reads as a signed zero.
bool isPlainNumberSyntax(const QString& trimmed, const QLocale& locale) {
    const QString point = QRegularExpression::escape(locale.decimalPoint());
    const QRegularExpression pattern(
        QStringLiteral("^[+-]?(\\d+(%1\\d*)?|%1\\d+)([eE][+-]?\\d+)?$").arg(point));
    return pattern.match(trimmed).hasMatch();
}

} // namespace

double textToFloat(const QString& text) {
    const QLocale locale = userLocale();
    const QString trimmed = text.trimmed();
    static const QRegularExpression nanWord(QStringLiteral("^[+-]?nan$"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (nanWord.match(trimmed).hasMatch())
        return std::numeric_limits<double>::quiet_NaN();
    bool ok = false;
    const double value = locale.toDouble(trimmed, &ok);
    if (ok)
        return value;
    if (value == 0 && isPlainNumberSyntax(trimmed, locale))
        return trimmed.startsWith(u'-') ? -0.0 : 0.0;
    throw ConversionError(QStringLiteral("\"%1\" is an invalid float").arg(text));
}

qint32 textToInt(const QString& text) {
    bool ok = false;
    const int value = userLocale().toInt(text.trimmed(), &ok);
    if (!ok)
        throw ConversionError(QStringLiteral("\"%1\" is an invalid integer").arg(text));
    return value;
}

QString generalFormat(double value) {
    return userLocale().toString(value, 'g', 15);
}

QString fixedFormat(double value, int decimals) {
    return userLocale().toString(value, 'f', decimals);
}

double roundHalfEven(double value) {
    return std::nearbyint(value);
}

std::optional<qint64> roundToInt64(double value) {
    const double rounded = roundHalfEven(value);
    // 2^63 is exact as a double; every double below it in magnitude fits.
    constexpr double limit = 9223372036854775808.0;
    if (!(rounded >= -limit && rounded < limit))
        return std::nullopt;
    return static_cast<qint64>(rounded);
}

QString roundedText(double value) {
    if (const auto whole = roundToInt64(value))
        return QString::number(*whole);
    return generalFormat(value);
}

qint32 roundToInt32Saturated(double value) {
    if (std::isnan(value))
        fp::raise(FloatErrorKind::InvalidOperation);
    const double rounded = roundHalfEven(value);
    if (rounded >= std::numeric_limits<qint32>::max())
        return std::numeric_limits<qint32>::max();
    if (rounded <= std::numeric_limits<qint32>::min())
        return std::numeric_limits<qint32>::min();
    return static_cast<qint32>(rounded);
}

qint32 wholePart(double value) {
    if (!(value >= 0))
        return 0;
    if (value >= 2147483647.0)
        return std::numeric_limits<qint32>::max();
    return static_cast<qint32>(value);
}
