/*
 * Every field ends in text, which appends it and returns the writer for chaining.
 */
#include "project/FieldWriter.h"

#include "common/NumberText.h"
#include "common/Rounding.h"
#include "common/TruthText.h"

FieldWriter &FieldWriter::length(double twips)
{
    // Narrowed as FieldReader::length does, so both sides keep the same precision.
    return text(singleText(toSingle(twips)));
}

FieldWriter &FieldWriter::whole(int value)
{
    return text(QString::number(value));
}

FieldWriter &FieldWriter::fontSize(double points)
{
    return text(numberText(toFourDecimals(points)));
}

FieldWriter &FieldWriter::truth(bool value)
{
    return text(truthText(value));
}

FieldWriter &FieldWriter::text(const QString &value)
{
    m_fields.append(value);
    return *this;
}
