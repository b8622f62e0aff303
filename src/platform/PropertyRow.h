#pragma once

#include "canvas/Element.h"

#include <QStringList>

#include <variant>

// Identifies a row whatever its caption and place. Name rows and font rows carry none.
using PropertyItemId = int;
inline constexpr PropertyItemId noItemId = 0;

enum class PropertyRowKind { Text = 0, YesNo = 2, Colour = 3, Font = 4, Picture = 7 };

struct FontValue {
    ElementFont font;
    Color color = blackColor;

    bool operator==(const FontValue &) const = default;
};

// A text for text rows (numbers and choices included) and for picture rows (the file's path).
using PropertyValue = std::variant<QString, bool, Color, FontValue>;

struct PropertyRow {
    QString caption;
    PropertyItemId id = noItemId;
    PropertyRowKind kind = PropertyRowKind::Text;
    PropertyValue value;
    QStringList choices = {};
    bool readOnly = false;
};

struct PropertyCategory {
    QString caption;
    QList<PropertyRow> rows;
};
