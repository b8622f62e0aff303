#pragma once

#include "canvas/Design.h"
#include "inspector/ElementRows.h"

class InspectorGrid;
class SelectionFrame;

// Shows an element in the property grid and writes the edited rows back to that same element.
class Inspector : public QObject
{
public:
    Inspector(Design &design, InspectorGrid &grid, SelectionFrame &frame, QObject *parent);

    // The first fill for the selected element of each kind.
    void proptext() { fillSelected(ElementKind::Text); }
    void propbar() { fillSelected(ElementKind::Barcode); }
    void propimage() { fillSelected(ElementKind::Image); }
    void propshape() { fillSelected(ElementKind::Shape); }
    void propline() { fillSelected(ElementKind::Line); }

    // The rows of the element that holds the handles, which need not be the one marked selected.
    void fillgrid();
    // Removes the element of the selected kind under its selected index.
    void delelement();

    void applyproperty(const PropertyRow &row);

private:
    void fillSelected(ElementKind kind);
    void fill(ElementId id, Fill which);

    Design &m_design;
    InspectorGrid &m_grid;
    SelectionFrame &m_frame;

    // The element that the rows describe. Forgotten when it goes, since its index can be given again.
    std::optional<ElementId> m_shown;
    Fill m_fill = Fill::First;
};
