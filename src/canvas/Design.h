#pragma once

#include "canvas/Element.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <functional>
#include <vector>

struct KindState {
    QList<int> indices; // the live elements, in creation order
    int selectedIndex = 0;
    bool isSelected = false;
};

// The elements of the label and which of them is selected. Views follow its signals.
class Design : public QObject
{
    Q_OBJECT

public:
    static constexpr int largestIndex = 32767;

    // In creation order, which is also the stacking order from the bottom up.
    const std::vector<Element> &elements() const { return m_elements; }
    const Element *find(ElementId id) const;

    KindState &state(ElementKind kind) { return m_states[static_cast<size_t>(kind)]; }
    const KindState &state(ElementKind kind) const { return m_states[static_cast<size_t>(kind)]; }

    // Adds a new element of the kind at the top left corner and marks it selected. Gives nothing
    // when the kind has no index left.
    std::optional<ElementId> insert(ElementKind kind);

    // Adds a record under the index it carries; false when that index is taken or out of range.
    bool add(const Element &element);

    // Both do nothing for an element that does not exist. A change keeps the element's kind and index.
    void edit(ElementId id, const std::function<void(Element &)> &change);
    void remove(ElementId id);

    void clear();

    // Marks the element's kind selected and the four others not.
    void markSelected(ElementId id);

signals:
    void elementAdded(ElementId id);
    void elementChanged(ElementId id);
    void elementRemoved(ElementId id);

private:
    int nextIndex(ElementKind kind) const;

    std::vector<Element> m_elements;
    QHash<ElementId, size_t> m_positions; // of each element in m_elements
    std::array<KindState, elementKinds.size()> m_states;
};
