#pragma once

#include "canvas/Element.h"

#include <QStringList>

#include <variant>

// The records of the five element files. Each element is one record; what a record does not hold
// comes back from the kind's template.

QStringList recordFields(const Element &element);

// How many fields every record of the kind has, the marker included.
qsizetype recordFieldCount(ElementKind kind);

// The element a record describes, or what is wrong with the record. An image comes without its
// picture: only its path is read here.
std::variant<Element, QString> elementFromRecord(ElementKind kind, const QStringList &fields);
