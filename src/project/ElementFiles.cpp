/*
 * Converts elements to records of text fields and back. Each kind has a fieldsOf and a read that
 * must name the same fields in the same order, since a field is known only by its place.
 * std::visit picks the pair's half by the record type, and recordFieldCount guards the length
 * before anything is read.
 */
#include "project/ElementFiles.h"

#include "project/FieldReader.h"
#include "project/FieldWriter.h"

namespace {

// The five fields that open every record except a line's. Returns the writer it was given, so that
// the kind's own fields are chained on.
FieldWriter &box(FieldWriter &writer, const BoxElement &element)
{
    return writer.whole(element.index)
        .length(element.top)
        .length(element.left)
        .length(element.height)
        .length(element.width);
}

void readBox(FieldReader &reader, BoxElement &element)
{
    // One statement per field, as each call takes the next one; the order is that of box.
    element.index = reader.index();
    element.top = reader.length();
    element.left = reader.length();
    element.height = reader.length();
    element.width = reader.length();
}

QStringList fieldsOf(const TextRecord &text)
{
    FieldWriter writer;
    // Five box fields and ten more make 15, and the marker brings the record to the 16 that
    // recordFieldCount expects.
    return box(writer, text)
        .whole(text.alignment)
        .whole(text.direction)
        .text(text.font.name)
        .color(text.foreColor)
        .fontSize(text.font.size)
        .truth(text.font.bold)
        .truth(text.font.italic)
        .truth(text.font.underline)
        .text(text.caption)
        .text(text.excelField)
        .fields();
}

void read(FieldReader &reader, TextRecord &text)
{
    readBox(reader, text);
    text.alignment = reader.whole();
    text.direction = reader.whole();
    text.font.name = reader.text();
    text.foreColor = reader.color();
    text.font.size = reader.fontSize();
    text.font.bold = reader.truth();
    text.font.italic = reader.truth();
    text.font.underline = reader.truth();
    text.caption = reader.text();
    text.excelField = reader.text();
}

QStringList fieldsOf(const BarcodeRecord &barcode)
{
    FieldWriter writer;
    return box(writer, barcode)
        .whole(barcode.barNarrowWidth)
        .truth(barcode.messageDisplay)
        .text(barcode.caption)
        .whole(barcode.borderStyle)
        .whole(barcode.orientation)
        .text(barcode.font.name)
        .color(barcode.backColor)
        .whole(barcode.barcodeType)
        .text(barcode.excelField)
        .whole(barcode.barHeight)
        .fields();
}

void read(FieldReader &reader, BarcodeRecord &barcode)
{
    readBox(reader, barcode);
    // This and the bar height must fit 16 bits to be read back, while the styles and the type may
    // use 32.
    barcode.barNarrowWidth = reader.shortWhole();
    barcode.messageDisplay = reader.truth();
    barcode.caption = reader.text();
    barcode.borderStyle = reader.whole();
    barcode.orientation = reader.whole();
    barcode.font.name = reader.text();
    barcode.backColor = reader.color();
    barcode.barcodeType = reader.whole();
    barcode.excelField = reader.text();
    barcode.barHeight = reader.shortWhole();
}

// The stretch field is always "1": images are always shown stretched once read back.
QStringList fieldsOf(const ImageRecord &image)
{
    FieldWriter writer;
    return box(writer, image)
        .whole(image.borderStyle)
        .text(image.picturePath)
        .whole(1)
        .text(image.excelField)
        .fields();
}

void read(FieldReader &reader, ImageRecord &image)
{
    readBox(reader, image);
    image.borderStyle = reader.shortWhole();
    image.picturePath = reader.text();
    // Read only to step over the stretch field, so that the next read gets the Excel field; its
    // content is not checked.
    reader.text();
    image.stretch = true;
    image.excelField = reader.text();
}

QStringList fieldsOf(const ShapeRecord &shape)
{
    FieldWriter writer;
    return box(writer, shape)
        .color(shape.backColor)
        .whole(shape.backStyle)
        .whole(shape.borderStyle)
        .color(shape.borderColor)
        .whole(shape.borderWidth)
        .whole(shape.fillStyle)
        .color(shape.fillColor)
        .whole(shape.shape)
        .fields();
}

void read(FieldReader &reader, ShapeRecord &shape)
{
    readBox(reader, shape);
    // Colours take 32 bits, the styles, the border width and the shape 16; a larger number makes
    // the whole record fail.
    shape.backColor = reader.color();
    shape.backStyle = reader.shortWhole();
    shape.borderStyle = reader.shortWhole();
    shape.borderColor = reader.color();
    shape.borderWidth = reader.shortWhole();
    shape.fillStyle = reader.shortWhole();
    shape.fillColor = reader.color();
    shape.shape = reader.shortWhole();
}

// The end points stand as x1, x2, y1, y2.
QStringList fieldsOf(const LineRecord &line)
{
    return FieldWriter()
        .whole(line.index)
        .length(line.x1)
        .length(line.x2)
        .length(line.y1)
        .length(line.y2)
        .fields();
}

void read(FieldReader &reader, LineRecord &line)
{
    line.index = reader.index();
    // Swapping x2 and y1 would raise no fault, as both are lengths, but would bend every stored
    // line.
    line.x1 = reader.length();
    line.x2 = reader.length();
    line.y1 = reader.length();
    line.y2 = reader.length();
}

// The kinds' templates, each with its index 0.
Element templateOf(ElementKind kind)
{
    // The order must follow the numbers of ElementKind, as must the counts below. The result is a
    // copy, so reading a record never alters a template.
    static const std::array<Element, elementKinds.size()> templates{
        TextRecord(), BarcodeRecord(), ImageRecord(), ShapeRecord(), LineRecord()};
    return templates[static_cast<size_t>(kind)];
}

} // namespace

QStringList recordFields(const Element &element)
{
    return std::visit([](const auto &record) { return fieldsOf(record); }, element);
}

qsizetype recordFieldCount(ElementKind kind)
{
    // The marker counts too: a line has it, the index and four lengths, so 6. A field added to a
    // kind changes its fieldsOf, its read and this number together.
    static constexpr std::array<qsizetype, elementKinds.size()> counts{16, 16, 10, 14, 6};
    return counts[static_cast<size_t>(kind)];
}

std::variant<Element, QString> elementFromRecord(ElementKind kind, const QStringList &fields)
{
    // Checked first, so that a short or long record is named as such and not read with shifted
    // fields.
    if (fields.size() != recordFieldCount(kind)) {
        return QString("the record has %1 fields where %2 are expected")
            .arg(fields.size())
            .arg(recordFieldCount(kind));
    }
    // The template also settles which type the variant holds, and with it which read the visit
    // calls.
    Element element = templateOf(kind);
    FieldReader reader(fields);
    std::visit([&](auto &record) { read(reader, record); }, element);
    // Asked once at the end: after a fault the other reads only give defaults, and the half-filled
    // element is dropped.
    if (reader.fault())
        return *reader.fault();
    return element;
}
