/*
 * Hands out a record's fields one by one, converted and checked. All reads go through next, which
 * moves the position on, and every failed conversion through refuse, which keeps the first fault.
 * Callers can therefore read a whole record and ask for the fault once. The list is held by
 * reference and must outlive the reader.
 */
#include "project/FieldReader.h"

#include "canvas/Design.h"
#include "common/NumberText.h"
#include "common/Rounding.h"
#include "common/TruthText.h"

#include <cmath>
#include <limits>

double FieldReader::length()
{
    const double largest = std::numeric_limits<float>::max();
    const std::optional<double> value = number("a length");
    if (value && std::abs(*value) > largest)
        refuse(m_fields[m_position - 1], "a length");
    // A missing value has always set the fault, so the value is dereferenced only when there is
    // one.
    return m_fault ? 0 : toSingle(*value);
}

int FieldReader::index()
{
    // The 0 given on failure lies outside the valid range.
    return wholeIn(1, Design::largestIndex, "an index from 1 to 32767").value_or(0);
}

double FieldReader::decimal()
{
    return number("a number").value_or(0);
}

int FieldReader::whole()
{
    // A double holds every 32-bit number exactly, so the limits are compared without rounding.
    return wholeIn(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), "a whole number")
        .value_or(0);
}

int FieldReader::shortWhole()
{
    return wholeIn(std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max(),
                   "a whole number from -32768 to 32767")
        .value_or(0);
}

// Kept to four decimals, as it is written back: a size that they make 0 is none.
double FieldReader::fontSize()
{
    const std::optional<double> size = number("a font size");
    const double kept = size ? toFourDecimals(*size) : 0;
    // 0.00004 becomes 0 and is refused. Written as a negation so that a value that is not a number
    // fails too.
    if (size && !(kept > 0 && kept <= std::numeric_limits<float>::max()))
        refuse(m_fields[m_position - 1], "a font size");
    return m_fault ? 0 : kept;
}

bool FieldReader::truth()
{
    const std::optional<QString> value = next();
    if (!value)
        return false;
    const std::optional<bool> truth = parseTruth(*value);
    if (!truth)
        refuse(*value, "\"Verdadero\" or \"Falso\"");
    return truth.value_or(false);
}

QString FieldReader::text()
{
    // An empty field is a valid text; only a missing one is a fault.
    return next().value_or(QString());
}

std::optional<QString> FieldReader::next()
{
    // After a fault the position stands still.
    if (m_fault || m_position >= m_fields.size()) {
        if (!m_fault)
            m_fault = "a field is missing";
        return std::nullopt;
    }
    return m_fields[m_position++];
}

// Twice as long as any number the program writes, and short enough that a text of digits costs
// nothing to refuse.
std::optional<double> FieldReader::number(const char *what)
{
    constexpr qsizetype longestNumber = 40;
    const std::optional<QString> value = next();
    if (!value)
        return std::nullopt;
    const bool fits = value->size() <= longestNumber;
    const std::optional<double> number = fits ? parseNumber(*value) : std::nullopt;
    if (!number)
        refuse(*value, fits ? what : "a number of at most 40 characters");
    return number;
}

std::optional<int> FieldReader::wholeIn(double lowest, double highest, const char *what)
{
    const std::optional<double> value = number(what);
    if (!value)
        return std::nullopt;
    // 2.5 fails the first test and 40000 the range of shortWhole. The range must hold before the
    // cast, which is undefined for a double that an int cannot take.
    if (*value != std::trunc(*value) || *value < lowest || *value > highest) {
        refuse(m_fields[m_position - 1], what);
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

void FieldReader::refuse(const QString &value, const char *what)
{
    constexpr qsizetype longest = 40;
    const QString shown = value.size() > longest ? value.left(longest) + "..." : value;
    // The marker counts as field 1, so the first field read is reported as field 2. Both texts go
    // in with one call, so that a "%1" inside the value is left alone.
    if (!m_fault)
        m_fault = QString("field %1 is not %2: \"%3\"").arg(m_position).arg(what, shown);
}
