/*
 * Makes rows for a property grid, each paired with a function that writes an edited value back
 * into the variable it was read from. The functions hold references to those variables. An entry
 * that fails a check comes back as a Refusal before anything is written, and an empty Verdict
 * means that there was no objection.
 */
#include "inspector/BoundRow.h"

#include "common/NumberText.h"
#include "common/Rounding.h"

namespace {

constexpr double largestSingle = std::numeric_limits<float>::max();

// std::get throws when the value holds another type, so the row's kind must agree with Value.
template <class Value>
BoundRow plainRow(const QString &caption, PropertyItemId id, PropertyRowKind kind, Value &target)
{
    return {{caption, id, kind, target}, [&target](const PropertyValue &value) -> Verdict {
                target = std::get<Value>(value);
                return {};
            }};
}

BoundRow numberRow(const QString &caption, PropertyItemId id, double shown,
                   const std::function<Verdict(double)> &write)
{
    return {{caption, id, PropertyRowKind::Text, singleText(shown)},
            [write](const PropertyValue &value) -> Verdict {
                const std::optional<double> number = parseNumber(std::get<QString>(value));
                return number ? write(*number) : Refusal{notANumberMessage()};
            }};
}

Verdict writeLength(double &twips, double number)
{
    if (std::abs(number) > largestSingle)
        return Refusal{outOfRangeMessage(-largestSingle, largestSingle)};
    twips = toSingle(number);
    return {};
}

Verdict writeWholeNumber(int &target, double number, int lowest)
{
    constexpr int highest = std::numeric_limits<qint16>::max();
    // Rounding comes before the range check: 32767.4 is taken as 32767, while 32767.6 becomes
    // 32768 and is refused.
    const int whole = roundHalfEven(number);
    if (whole < lowest || whole > highest)
        return Refusal{outOfRangeMessage(lowest, highest)};
    target = whole;
    return {};
}

BoundRow sizeRow(const QString &caption, PropertyItemId id, double &twips)
{
    return numberRow(caption, id, twips, [&twips](double number) -> Verdict {
        return number < 0 ? Refusal{tooLowMessage(0)} : writeLength(twips, number);
    });
}

} // namespace

Choices numberedChoices(const QStringList &texts)
{
    Choices choices;
    // The code is what stands before the first hyphen: "2-Dash" gives 2 and "90" gives 90. A text
    // without a whole number there gives 0.
    for (const QString &text : texts)
        choices.append({text, text.section('-', 0, 0).toInt()});
    return choices;
}

BoundRow positionRow(const QString &caption, PropertyItemId id, double &twips)
{
    return numberRow(caption, id, twips, [&twips](double number) { return writeLength(twips, number); });
}

BoundRow wholeNumberRow(const QString &caption, PropertyItemId id, int &number)
{
    return numberRow(caption, id, number, [&number](double entered) {
        return writeWholeNumber(number, entered, std::numeric_limits<qint16>::min());
    });
}

BoundRow borderWidthRow(PropertyItemId id, int &pixels)
{
    return numberRow("BorderWidth", id, pixels, [&pixels](double number) -> Verdict {
        // Tested before rounding, so 0.7 is refused instead of being rounded up to 1.
        return number < 1 ? Refusal{tooLowMessage(1), QString("1")} : writeWholeNumber(pixels, number, 1);
    });
}

BoundRow textRow(const QString &caption, PropertyItemId id, QString &text)
{
    return plainRow(caption, id, PropertyRowKind::Text, text);
}

BoundRow yesNoRow(const QString &caption, PropertyItemId id, bool &flag)
{
    return plainRow(caption, id, PropertyRowKind::YesNo, flag);
}

BoundRow colorRow(const QString &caption, PropertyItemId id, Color &color)
{
    return plainRow(caption, id, PropertyRowKind::Colour, color);
}

BoundRow choiceRow(const QString &caption, PropertyItemId id, int &code, const Choices &choices, Shown shown,
                   NoMatch noMatch)
{
    PropertyRow row{caption, id, PropertyRowKind::Text, QString::number(code)};
    for (const Choice &choice : choices) {
        row.choices << choice.text;
        // A code without a choice stays on show as a bare number.
        if (shown == Shown::Choice && choice.code == code)
            row.value = choice.text;
    }
    return {row, [&code, choices, noMatch](const PropertyValue &value) -> Verdict {
                // Only the whole text of a choice matches: a bare "2" is not "2-Dash" and writes 0
                // or nothing, as noMatch says. No text is refused here.
                const auto match = std::ranges::find(choices, std::get<QString>(value), &Choice::text);
                if (match != choices.end())
                    code = match->code;
                else if (noMatch == NoMatch::Zero)
                    code = 0;
                return {};
            }};
}

BoundRow fontRow(ElementFont &font, Color &color, ElementFont (*adapt)(ElementFont))
{
    return {{"Font", noItemId, PropertyRowKind::Font, FontValue{font, color}},
            [&font, &color, adapt](const PropertyValue &value) -> Verdict {
                // Only the picked font passes through adapt; the row shows the element's font as
                // it stands.
                font = adapt(std::get<FontValue>(value).font);
                color = std::get<FontValue>(value).color;
                return {};
            }};
}

BoundRows boxRows(PropertyItemId topId, BoxElement &box)
{
    // A topId of 502 takes 502 to 505. Top and Left may be negative, Height and Width may not.
    return {positionRow("Top", topId, box.top), positionRow("Left", topId + 1, box.left),
            sizeRow("Height", topId + 2, box.height), sizeRow("Width", topId + 3, box.width)};
}
