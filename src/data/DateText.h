#pragma once

#include "data/CellText.h"

#include <QLocale>

#include <string>
#include <unordered_map>

// Writes the dates and times of date-formatted cells as a locale writes them. A workbook counts
// days from the start of 1900, or of 1904 when it says so.
class DateText
{
public:
    DateText(const QLocale &locale, bool from1904);

    // False for a day outside the calendar, which then shows as its number.
    bool append(std::string &out, double serial, CellFormat format);
    // An ISO 8601 date and time, as a cell of the date type holds it.
    bool appendIso(std::string &out, std::string_view iso, CellFormat format);

private:
    std::string text(qint64 day, qint64 millisecond, CellFormat format) const;

    QLocale m_locale;
    bool m_from1904;
    QString m_dateFormat;
    QString m_timeFormat;
    QString m_secondsFormat;
    std::unordered_map<qint64, std::string> m_days; // a column of dates holds few different days
};
