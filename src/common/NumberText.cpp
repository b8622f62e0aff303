/*
 * Formats numbers with a decimal comma and reads them back with a comma or a point, whatever the
 * locale. Reading matches the whole trimmed text against a pattern before converting it. The
 * limits in the messages use the short form of seven digits.
 */
#include "common/NumberText.h"

#include <QRegularExpression>

#include <array>
#include <cmath>

namespace {

QString withDigits(double value, int significantDigits)
{
    if (value == 0) // also the negative zero
        return "0";
    return QString::number(value, 'G', significantDigits).replace('.', ',');
}

} // namespace

QString numberText(double value)
{
    return withDigits(value, 15);
}

QString singleText(double value)
{
    return withDigits(value, 7);
}

std::optional<double> parseNumber(const QString &text)
{
    static const QRegularExpression number(R"(\A[+-]?(\d+[.,]?\d*|[.,]\d+)([eE][+-]?\d+)?\z)");
    QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = trimmed.replace(',', '.').toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

QString notANumberMessage()
{
    return "You must enter a numeric value";
}

QString tooLowMessage(double lowest)
{
    return "You cannot enter a numeric value lower than " + singleText(lowest);
}

QString outOfRangeMessage(double lowest, double highest)
{
    return QString("You must enter a numeric value between %1 and %2")
        .arg(singleText(lowest), singleText(highest));
}

// In the largest unit that the size fills once, so that a size is never written "0 kB".
QString sizeText(qint64 bytes, SizeRounding rounding)
{
    static constexpr std::array units{"bytes", "kB", "MB", "GB", "TB", "PB", "EB"};
    size_t unit = 0;
    // 1,048,575 bytes do not fill one MB, so they stay in kB and read "1024 kB" when rounded to
    // the nearest.
    while (unit + 1 < units.size() && (bytes >> (10 * (unit + 1))) > 0)
        ++unit;
    const double value = std::ldexp(double(bytes), -10 * int(unit));
    // The remainder is the signed distance to the nearest whole number, the even one on a tie: 1.5
    // and 2.5 both become 2.
    const double whole = rounding == SizeRounding::Up     ? std::ceil(value)
                         : rounding == SizeRounding::Down ? std::floor(value)
                                                          : value - std::remainder(value, 1.0);
    if (unit == 0 && whole == 1)
        return "1 byte";
    return QString("%1 %2").arg(qint64(whole)).arg(units[unit]);
}
