#include "canvas/Element.h"

#include "common/Units.h"

void BoxElement::setBox(const QRectF &box)
{
    left = toSingle(box.left());
    top = toSingle(box.top());
    width = toSingle(box.width());
    height = toSingle(box.height());
}

QSizeF ImageRecord::pictureSize() const
{
    return QSizeF(picture.size()) * twipsPerPixel;
}

void LineRecord::setLine(const QLineF &line)
{
    x1 = toSingle(line.x1());
    y1 = toSingle(line.y1());
    x2 = toSingle(line.x2());
    y2 = toSingle(line.y2());
}

ElementId idOf(const Element &element)
{
    return {static_cast<ElementKind>(element.index()),
            std::visit([](const DesignElement &record) { return record.index; }, element)};
}

QString kindName(ElementKind kind)
{
    static constexpr std::array names{"Text", "Barcode", "Image", "Shape", "Line"};
    return names[static_cast<size_t>(kind)];
}

QString elementName(ElementId id)
{
    return QString("%1(%2)").arg(kindName(id.kind)).arg(id.index);
}

BoxElement *boxOf(Element &element)
{
    return std::visit(
        [](auto &record) -> BoxElement * {
            if constexpr (requires { record.box(); })
                return &record;
            else
                return nullptr;
        },
        element);
}

QRectF boundsOf(const Element &element)
{
    return std::visit(
        [](const auto &record) {
            if constexpr (requires { record.box(); })
                return record.box();
            else
                return QRectF(record.line().p1(), record.line().p2()).normalized();
        },
        element);
}

ElementFont *fontOf(Element &element)
{
    if (auto *text = std::get_if<TextRecord>(&element))
        return &text->font;
    if (auto *barcode = std::get_if<BarcodeRecord>(&element))
        return &barcode->font;
    return nullptr;
}

QString *excelFieldOf(Element &element)
{
    return std::visit(
        [](auto &record) -> QString * {
            if constexpr (requires { record.excelField; })
                return &record.excelField;
            else
                return nullptr;
        },
        element);
}
