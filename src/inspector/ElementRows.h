#pragma once

#include "canvas/DesignPictures.h"
#include "inspector/BoundRow.h"

// The rows differ slightly between the fill at a selection and the one after a move or resize.
enum class Fill { First, Rebuild };

// What the property grid shows for an element.
PropertyCategory categoryOf(Element element, Fill fill);

// Writes an edited row into the element. A refused row and a row that the element's kind does not
// have leave it as it was. A picked picture joins the design's others in `pictures`.
Verdict applyRow(Element &element, const PropertyRow &edited, DesignPictures &pictures);
