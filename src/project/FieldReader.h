#pragma once

#include "common/Color.h"

#include <QStringList>

#include <optional>

// Reads the fields of one record in order, after its marker. The first field that does not convert
// stops the reading: it becomes the fault, and every later read gives a default value.
class FieldReader
{
public:
    explicit FieldReader(const QStringList &fields) : m_fields(fields) {}

    int index(); // 1 to 32767
    double length();
    double decimal(); // up to 15 digits
    int whole();      // 32 bits
    int shortWhole(); // 16 bits
    Color color() { return whole(); }
    double fontSize();
    bool truth();
    QString text();

    // "field 7 is not a whole number: "x"".
    const std::optional<QString> &fault() const { return m_fault; }

private:
    std::optional<QString> next();
    std::optional<double> number(const char *what);
    std::optional<int> wholeIn(double lowest, double highest, const char *what);
    void refuse(const QString &value, const char *what);

    const QStringList &m_fields;
    qsizetype m_position = 1;
    std::optional<QString> m_fault;
};

