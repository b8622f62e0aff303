#pragma once

#include "common/Color.h"

#include <QStringList>

// Builds one record of a project file, field by field, with the marker "1" in front.
class FieldWriter
{
public:
    FieldWriter &length(double twips);
    FieldWriter &whole(int value);
    FieldWriter &color(Color color) { return whole(color); }
    FieldWriter &fontSize(double points);
    FieldWriter &truth(bool value);
    FieldWriter &text(const QString &value);

    const QStringList &fields() const { return m_fields; }

private:
    QStringList m_fields{"1"};
};

