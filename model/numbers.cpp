// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers.h"

#include "errors.h"
#include "fp_checks.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

// The translation context of the conversion errors.
struct Numbers {
    Q_DECLARE_TR_FUNCTIONS(Numbers)
};

QLocale userLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    return locale;
}

// Qt refuses a number whose value underflows, reading it as 0 just like a text that is no
// number at all. An underflow is no error in this program. The same text with every digit made
// 0 cannot underflow and keeps every sign, separator and exponent mark: when Qt reads that, the
// text was a well-formed number of the locale, and it reads as the zero Qt made of it, with the
// sign as written. Decimal digits come in runs of ten from 0 to 9, so a digit minus its value
// is the 0 of its own script.
std::optional<double> underflowedZero(const QString& trimmed, const QLocale& locale) {
    QList<uint> codes = trimmed.toUcs4();
    for (uint& code : codes) {
        if (QChar::category(code) == QChar::Number_DecimalDigit)
            code -= static_cast<uint>(QChar::digitValue(code));
    }
    bool ok = false;
    const double zero = locale.toDouble(
        QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.constData()), codes.size()), &ok);
    if (!ok || zero != 0)
        return std::nullopt;
    return zero;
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
    if (value == 0) {
        if (const auto zero = underflowedZero(trimmed, locale))
            return *zero;
    }
    throw ConversionError(Numbers::tr("\"%1\" is an invalid float").arg(text));
}

qint32 textToInt(const QString& text) {
    bool ok = false;
    const int value = userLocale().toInt(text.trimmed(), &ok);
    if (!ok)
        throw ConversionError(Numbers::tr("\"%1\" is an invalid integer").arg(text));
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
