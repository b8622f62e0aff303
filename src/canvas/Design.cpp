#include "canvas/Design.h"

#include <QSet>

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
    QSet<int> seen;
    indices.removeIf([&](int index) {
        const bool repeated = seen.contains(index);
        seen.insert(index);
        return repeated;
    });
}

} // namespace

const Element *Design::find(ElementId id) const
{
    const auto found = m_positions.constFind(id);
    return found == m_positions.cend() ? nullptr : &m_elements[*found];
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
    m_positions.insert(id, m_elements.size());
    m_elements.push_back(element);
    state(id.kind).indices.append(id.index);
    emit elementAdded(id);
    return true;
}

void Design::edit(ElementId id, const std::function<void(Element &)> &change)
{
    const auto found = m_positions.constFind(id);
    if (found == m_positions.cend())
        return;
    change(m_elements[*found]);
    emit elementChanged(id);
}

void Design::remove(ElementId id)
{
    const auto found = m_positions.constFind(id);
    if (found == m_positions.cend())
        return;
    const size_t position = *found;
    m_positions.erase(found);
    m_elements.erase(m_elements.begin() + qsizetype(position));
    for (size_t later = position; later < m_elements.size(); ++later)
        m_positions[idOf(m_elements[later])] = later;
    state(id.kind).indices.removeAll(id.index);
    emit elementRemoved(id);
}

// The elements go from the top down, each announced when the design no longer holds it.
void Design::clear()
{
    const std::vector<Element> removed = std::exchange(m_elements, {});
    m_positions.clear();
    for (KindState &kindState : m_states)
        kindState.indices.clear();
    for (auto element = removed.rbegin(); element != removed.rend(); ++element)
        emit elementRemoved(idOf(*element));
}

void Design::markSelected(ElementId id)
{
    for (ElementKind kind : elementKinds)
        state(kind).isSelected = kind == id.kind;
    state(id.kind).selectedIndex = id.index;
}
