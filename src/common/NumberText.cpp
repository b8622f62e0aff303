#include "common/NumberText.h"

#include <QLocale>
#include <QRegularExpression>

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

QString sizeText(qint64 bytes)
{
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .formattedDataSize(bytes, 0, QLocale::DataSizeTraditionalFormat);
}
