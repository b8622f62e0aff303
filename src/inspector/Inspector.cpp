#include "inspector/Inspector.h"

#include "canvas/SelectionFrame.h"
#include "platform/Dialogs.h"
#include "platform/InspectorGrid.h"

Inspector::Inspector(Design &design, InspectorGrid &grid, SelectionFrame &frame, QObject *parent)
    : QObject(parent), m_design(design), m_grid(grid), m_frame(frame)
{
    connect(&grid, &InspectorGrid::valueChanged, this, &Inspector::applyproperty);
    connect(&frame, &SelectionFrame::geometryChanged, this, &Inspector::fillgrid);
    connect(&frame, &SelectionFrame::deleteRequested, this, &Inspector::delelement);
    // Rows left on show would edit nothing, or an element inserted later under the same index.
    connect(&design, &Design::elementRemoved, this, [this](ElementId id) {
        if (id != m_shown)
            return;
        m_shown.reset();
        m_grid.clear();
    });
}

void Inspector::fillSelected(ElementKind kind)
{
    const ElementId id{kind, m_design.state(kind).selectedIndex};
    if (m_design.find(id))
        fill(id, Fill::First);
    else
        m_design.state(kind).isSelected = false;
}

void Inspector::fillgrid()
{
    if (const std::optional<ElementId> id = m_frame.attached())
        fill(*id, Fill::Rebuild);
}

void Inspector::fill(ElementId id, Fill which)
{
    m_design.markSelected(id);
    if (id.kind == ElementKind::Text || id.kind == ElementKind::Image) {
        m_design.edit(id, [id](Element &element) {
            if (excelFieldOf(element)->isEmpty())
                *excelFieldOf(element) = elementName(id);
        });
    }
    m_shown = id;
    m_fill = which;
    m_grid.showCategory(categoryOf(*m_design.find(id), which));
}

void Inspector::applyproperty(const PropertyRow &row)
{
    if (!m_shown)
        return;
    const QList<PropertyRow> before = categoryOf(*m_design.find(*m_shown), m_fill).rows;
    Verdict refusal;
    DesignPictures pictures(m_design.elements(), *m_shown);
    m_design.edit(*m_shown, [&](Element &element) { refusal = applyRow(element, row, pictures); });

    // An accepted entry stays as it was typed, but the rows that it changed along with its own
    // follow: an unstretched picture resizes its element.
    const QList<PropertyRow> after = categoryOf(*m_design.find(*m_shown), m_fill).rows;
    for (qsizetype i = 0; i < after.size(); ++i) {
        if (after[i].caption == row.caption ? refusal.has_value() : after[i].value != before[i].value)
            m_grid.setValue(after[i].caption, after[i].value);
    }
    if (!refusal)
        return;
    if (refusal->suggestion)
        m_grid.suggestValue(row.caption, *refusal->suggestion);
    Dialogs::instance().information(refusal->message);
}

// A right press marks an element without moving the handles to it, so the handles may lie on
// another one. Only handles ask for a deletion.
void Inspector::delelement()
{
    const auto selected = [this](ElementKind kind) { return m_design.state(kind).isSelected; };
    const auto kind = std::ranges::find_if(elementKinds, selected);
    if (!m_frame.attached() || kind == elementKinds.end())
        return;
    const ElementId id{*kind, m_design.state(*kind).selectedIndex};
    if (!m_design.state(*kind).indices.contains(id.index))
        return;
    m_design.remove(id);
    m_frame.release();
    m_grid.clear();
    m_shown.reset();
}
