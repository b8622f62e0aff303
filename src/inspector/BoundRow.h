#pragma once

#include "platform/PropertyRow.h"

#include <functional>
#include <optional>

// Why an entry was not written.
struct Refusal {
    QString message;
    std::optional<PropertyValue> suggestion = {}; // shown in place of the element's current value
};

using Verdict = std::optional<Refusal>;

// A property row together with the way back into the record that it was read from. It refers to
// that record and must not outlive it.
struct BoundRow {
    PropertyRow row;
    std::function<Verdict(const PropertyValue &)> apply;
};

using BoundRows = QList<BoundRow>;

struct Choice {
    QString text;
    int code;
};

using Choices = QList<Choice>;

// Choices whose texts begin with their code: "2-Dash", "90".
Choices numberedChoices(const QStringList &texts);

// What a choice row shows when it is filled: the bare code, or the text of the code's choice.
enum class Shown { Code, Choice };

// What a text that is none of the choices writes.
enum class NoMatch { Unchanged, Zero };

BoundRow positionRow(const QString &caption, PropertyItemId id, double &twips);
BoundRow wholeNumberRow(const QString &caption, PropertyItemId id, int &number);
BoundRow borderWidthRow(PropertyItemId id, int &pixels);
BoundRow textRow(const QString &caption, PropertyItemId id, QString &text);
BoundRow yesNoRow(const QString &caption, PropertyItemId id, bool &flag);
BoundRow colorRow(const QString &caption, PropertyItemId id, Color &color);
BoundRow choiceRow(const QString &caption, PropertyItemId id, int &code, const Choices &choices, Shown shown,
                   NoMatch noMatch = NoMatch::Zero);

// `adapt` makes the picked font into one that the element can hold.
BoundRow fontRow(ElementFont &font, Color &color, ElementFont (*adapt)(ElementFont));

// "Top", "Left", "Height" and "Width", with four identifiers in a run.
BoundRows boxRows(PropertyItemId topId, BoxElement &box);
