#include "canvas/Design.h"

#include <algorithm>

namespace {

Element newElement(ElementId id)
{
    static const std::array<Element, elementKinds.size()> templates{
        TextRecord(), BarcodeRecord(), ImageRecord(), ShapeRecord(), LineRecord()};
    Element element = templates[static_cast<size_t>(id.kind)];
    std::visit([&](DesignElement &record) { record.index = id.index; }, element);

    if (BoxElement *box = boxOf(element)) {
        box->left = id.kind == ElementKind::Image ? 50 : 0;
        box->top = 0;
    }
    if (QString *field = excelFieldOf(element))
        *field = elementName(id);
    if (auto *line = std::get_if<LineRecord>(&element)) {
        line->setLine({0, 0, 360, 200});
        line->tag = "normal";
    }
    return element;
}

void dropRepeats(QList<int> &indices)
{
    QList<int> unique;
    for (int index : indices) {
        if (!unique.contains(index))
            unique.append(index);
    }
    indices = unique;
}

} // namespace

const Element *Design::find(ElementId id) const
{
    const auto found = std::ranges::find(m_elements, id, idOf);
    return found == m_elements.end() ? nullptr : &*found;
}

// Tries the length of the list, stepping past the later entries that hold it, before it falls
// back on the smallest free index.
int Design::nextIndex(ElementKind kind) const
{
    const QList<int> &indices = state(kind).indices;
    int index = std::max(1, int(indices.size()));
    for (qsizetype position = 1; position < indices.size(); ++position) {
        if (indices[position] == index)
            ++index;
    }
    if (index > largestIndex || find({kind, index})) {
        index = 1;
        while (find({kind, index}))
            ++index;
    }
    return index;
}

std::optional<ElementId> Design::insert(ElementKind kind)
{
    const ElementId id{kind, nextIndex(kind)};
    if (!add(newElement(id)))
        return std::nullopt;
    markSelected(id);
    dropRepeats(state(kind).indices);
    return id;
}

bool Design::add(const Element &element)
{
    const ElementId id = idOf(element);
    if (id.index < 1 || id.index > largestIndex || find(id))
        return false;
    m_elements.push_back(element);
    state(id.kind).indices.append(id.index);
    emit elementAdded(id);
    return true;
}

void Design::edit(ElementId id, const std::function<void(Element &)> &change)
{
    const auto found = std::ranges::find(m_elements, id, idOf);
    if (found == m_elements.end())
        return;
    change(*found);
    emit elementChanged(id);
}

void Design::remove(ElementId id)
{
    const auto found = std::ranges::find(m_elements, id, idOf);
    if (found == m_elements.end())
        return;
    m_elements.erase(found);
    state(id.kind).indices.removeAll(id.index);
    emit elementRemoved(id);
}

void Design::clear()
{
    while (!m_elements.empty())
        remove(idOf(m_elements.back()));
    for (KindState &kindState : m_states)
        kindState.indices.clear();
}

void Design::markSelected(ElementId id)
{
    for (ElementKind kind : elementKinds)
        state(kind).isSelected = kind == id.kind;
    state(id.kind).selectedIndex = id.index;
}
