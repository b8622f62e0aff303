/*
 * Gives the tests ids for first elements, typed access to records and a way to place an element in
 * a given box. A record type stands for its element kind through idOf, so callers name just the
 * type.
 */
#pragma once

#include "canvas/Design.h"

inline constexpr ElementId text1{ElementKind::Text, 1};
inline constexpr ElementId barcode1{ElementKind::Barcode, 1};
inline constexpr ElementId image1{ElementKind::Image, 1};
inline constexpr ElementId shape1{ElementKind::Shape, 1};
inline constexpr ElementId line1{ElementKind::Line, 1};

template <class Record>
const Record &recordOf(const Design &design, int index = 1)
{
    // The element has to exist. The result refers into the design, so it shows later changes to
    // that record.
    return std::get<Record>(*design.find({idOf(Record()).kind, index}));
}

template <class Record>
void editRecord(Design &design, const std::function<void(Record &)> &change)
{
    design.edit({idOf(Record()).kind, 1}, [&](Element &element) { change(std::get<Record>(element)); });
}

// Inserts an element into a box; a line runs from its top left to its bottom right corner.
inline ElementId insertAt(Design &design, ElementKind kind, const QRectF &box)
{
    const ElementId id = design.insert(kind).value();
    design.edit(id, [&](Element &element) {
        // An element without a box is taken to be a line; std::get throws for another record type.
        if (BoxElement *boxed = boxOf(element))
            boxed->setBox(box);
        else
            std::get<LineRecord>(element).setLine({box.topLeft(), box.bottomRight()});
    });
    return id;
}

// To a hundredth of a twip.
inline bool isNear(const QRectF &a, const QRectF &b)
{
    return (a.topLeft() - b.topLeft()).manhattanLength() < 0.01 &&
           (a.bottomRight() - b.bottomRight()).manhattanLength() < 0.01;
}
