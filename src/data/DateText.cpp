/*
 * Turns a cell's day count or ISO text into a date, a time or both in the locale's short formats,
 * which the constructor prepares once. Both append methods reduce their input to a day offset and
 * a millisecond of the day, and text() writes the result. When they return false, `out` is
 * unchanged.
 */
#include "data/DateText.h"

#include <QDateTime>

#include <cmath>

namespace {

constexpr qint64 millisecondsPerDay = 86'400'000;
constexpr double lastDay1900 = 2'958'465; // 31 December 9999

// Labels print a year in full, whatever the locale's short format does.
QString withFullYear(QString format)
{
    // "dd/MM/yy" becomes "dd/MM/yyyy"; without the second test a full year would be doubled to
    // eight letters.
    if (format.contains("yy") && !format.contains("yyyy"))
        format.replace("yy", "yyyy");
    return format;
}

QString withSeconds(QString format)
{
    // "HH:mm" becomes "HH:mm:ss", and "h:mm AP" becomes "h:mm:ss AP".
    const qsizetype minutes = format.indexOf("mm");
    return minutes < 0 || format.contains('s') ? format : format.insert(minutes + 2, ":ss");
}

} // namespace

DateText::DateText(const QLocale &locale, bool from1904)
    : m_locale(locale), m_from1904(from1904),
      m_dateFormat(withFullYear(locale.dateFormat(QLocale::ShortFormat))),
      m_timeFormat(locale.timeFormat(QLocale::ShortFormat)), m_secondsFormat(withSeconds(m_timeFormat))
{
}

// The 1900 count takes 1900 for a leap year, so its days from March 1900 on are one ahead.
bool DateText::append(std::string &out, double serial, CellFormat format)
{
    if (!std::isfinite(serial) || serial < 0 || serial > lastDay1900 + 1)
        return false;
    // Rounding before the split carries a time a hair below midnight into the next day; 1.5 gives
    // day 1 and 43,200,000 ms.
    qint64 millisecond = qint64(std::llround(serial * millisecondsPerDay));
    qint64 day = millisecond / millisecondsPerDay;
    millisecond %= millisecondsPerDay;
    const bool onlyTime = format == CellFormat::Time;
    if (!onlyTime && !m_from1904 && (day == 0 || day == 60))
        return false; // days that the calendar has not got
    // Serial 1 becomes 2, which counted from 30 December 1899 is 1 January 1900; 61 needs no shift
    // to be 1 March.
    if (!m_from1904 && day < 60 && !onlyTime)
        day += 1;
    if (format == CellFormat::Date) {
        // The day alone is key enough, as a Date text shows no time.
        auto [place, added] = m_days.try_emplace(day);
        if (added)
            place->second = text(day, 0, format);
        out += place->second;
    } else {
        out += text(day, millisecond, format);
    }
    return true;
}

bool DateText::appendIso(std::string &out, std::string_view iso, CellFormat format)
{
    const QDateTime moment =
        QDateTime::fromString(QString::fromUtf8(iso.data(), qsizetype(iso.size())), Qt::ISODate);
    if (!moment.isValid())
        return false;
    // text() adds the days back to this same origin, so the two must agree.
    const QDate origin = m_from1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    if (format == CellFormat::Plain)
        format = moment.time().msecsSinceStartOfDay() ? CellFormat::DateTime : CellFormat::Date;
    out += text(origin.daysTo(moment.date()), moment.time().msecsSinceStartOfDay(), format);
    return true;
}

std::string DateText::text(qint64 day, qint64 millisecond, CellFormat format) const
{
    const QDate date = (m_from1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30)).addDays(day);
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(millisecond));
    const QString timeFormat = time.second() ? m_secondsFormat : m_timeFormat;
    QString shown;
    if (format == CellFormat::Date)
        shown = m_locale.toString(date, m_dateFormat);
    else if (format == CellFormat::Time)
        shown = m_locale.toString(time, timeFormat);
    else
        shown = m_locale.toString(date, m_dateFormat) + ' ' + m_locale.toString(time, timeFormat);
    return shown.toStdString();
}
