/*
 * Holds the fixed table of label sheets and derives a sheet's geometry from an entry. The table is
 * built once, on first use, and the lookups hand out references and pointers into it, not copies.
 * An entry may leave a margin open or give one that holds only without gaps; appliedGeometry
 * settles which value counts.
 */
#include "catalogue/SheetCatalogue.h"

#include <algorithm>
#include <array>

namespace {

// Marks a margin without a fixed value, for which appliedGeometry works one out.
constexpr std::nullopt_t centred = std::nullopt;
constexpr auto field = SheetRef::Control::Field;
constexpr auto spinner = SheetRef::Control::Spinner;
// These three are bits, joined with | in the table where a sheet needs more than one. The two
// geometry bits keep a fixed margin in appliedGeometry even when the labels have gaps between
// them.
constexpr int panelLeft = SheetRef::PanelLeftMargin;
constexpr int geometryTop = SheetRef::GeometryTopMargin;
constexpr int geometryLeft = SheetRef::GeometryLeftMargin;

// The first entry must stay the default sheet, since defaultSheet and listed go by position. Each
// entry gives the height before the width, the reverse of its list text: "105 x 57" is followed by
// 57, 105. Lengths in the list text are plain text with a decimal comma and are not read as
// numbers here. The array's size has to match the number of entries, as too few would leave blank
// sheets at the end. Being static, the entries keep their addresses for as long as the program
// runs, and callers may compare them by address.
const std::array<SheetRef, 36> &sheets()
{
    // clang-format off
    static const std::array<SheetRef, 36> table{{
        // ref   pos  list text     rows cols height width labels top margin       left margin       gaps
        {"01278", {}, "105 x 57",     5, 2, 57,   105,  10, 6,       spinner, centred, spinner},
        {"01283",  1, "38 x 21,2",   13, 5, 21.2, 38,   65, centred, field,   centred, field},
        {"01282",  2, "48,5 x 16,9", 17, 4, 16.9, 48.5, 68, 4.3,     field,   8.3,     field},
        {"01285",  3, "48,5 x 25,4", 11, 4, 25.4, 48.5, 44, 8.1,     field,   8.2,     field},
        {"01284",  4, "52,5 x 21,2", 14, 4, 21.2, 52.5, 56, centred, field,   centred, field},
        {"01286",  5, "52,5 x 29,7", 10, 4, 29.7, 52.5, 40, 0,       field,   0,       field},
        {"01263",  6, "64,4 x 33,8",  8, 3, 33.8, 64.6, 24, 13,      field,   8,       field,   0, 0, 0,
            {.panelWidth = 64.4, .roundsCorners = true}},
        {"01294",  7, "70 x 16,9",   17, 3, 16.9, 70,   51, 5,       spinner, centred, spinner},
        {"01270",  8, "70 x 25,4",   11, 3, 25.4, 70,   33, 8,       spinner, centred, spinner},
        {"01271",  9, "70 x 30",      9, 3, 30,   70,   27, 13,      spinner, centred, spinner},
        {"01293", 10, "70 x 33,8",    8, 3, 33.8, 70,   24, 13,      spinner, centred, spinner},
        {"01272", 11, "70 x 35",      8, 3, 35,   70,   24, 9,       spinner, centred, spinner},
        {"01298", 12, "70 x 36",      8, 3, 36,   70,   24, 4,       spinner, centred, spinner},
        {"01273", 13, "70 x 37",      8, 3, 37,   70,   24, 0.5,     field,   centred, spinner},
        {"01276", 14, "70 x 42,4",    7, 3, 42.4, 70,   21, 0.1,     field,   centred, spinner},
        {"01295", 15, "70 x 50,8",    5, 3, 50.8, 70,   15, 21.5,    field,   centred, spinner},
        {"01290", 16, "70 x 67,7",    4, 3, 67.7, 70,   12, 13.1,    field,   centred, spinner},
        {"01288", 17, "97 x 42,4",    6, 2, 42.4, 97,   12, 21,      spinner, 9,       spinner},
        {"01291", 18, "97 x 67,7",    4, 2, 67.7, 97,    8, 21,      spinner, 9,       spinner},
        {"01299", 19, "105 x 29",    10, 2, 29,   105,  20, 4,       spinner, centred, spinner},
        {"01287", 20, "105 x 35",     8, 2, 35,   105,  16, 9,       spinner, centred, spinner},
        {"01274", 21, "105 x 37",     8, 2, 37,   105,  16, 0.5,     field,   centred, spinner},
        {"01275", 22, "105 x 40",     7, 2, 40,   105,  14, 8.5,     field,   centred, spinner},
        {"01277", 23, "105 x 42,4",   7, 2, 42.4, 105,  14, 0.1,     field,   centred, spinner},
        {"01289", 24, "105 x 48",     6, 2, 48,   105,  12, 5,       spinner, centred, spinner},
        {"01292", 25, "105 x 70",     4, 2, 70,   105,   8, 9,       spinner, centred, spinner},
        {"01279", 26, "105 x 74",     4, 2, 74,   105,   8, 0.5,     field,   centred, spinner},
        {"03051", 27, "36,8 x 23,8", 11, 5, 23.8, 36.8, 55, 9,       spinner, 7.6,     field,   2.65, 1.61, panelLeft},
        {"02414", 28, "63,5 x38,1",   7, 3, 38.1, 63.5, 21, 15,      spinner, 7,       spinner, 2.65, 0, panelLeft},
        {"02415", 29, "63,5 x 46,6",  6, 3, 46.6, 63.5, 18, 9,       spinner, 8,       spinner, 2.65, 0, panelLeft},
        {"02416", 30, "63,5 x 72",    4, 3, 72,   63.5, 12, 4.5,     field,   7,       spinner, 2.65, 0, panelLeft},
        {"02409", 31, "64 x 33,9",    8, 3, 33.9, 64,   24, 13.1,    field,   7,       spinner, 2.65, 0,
            geometryTop | geometryLeft, {.panelVerticalGap = 0.1}},
        {"02418", 32, "99,1 x 34",    8, 2, 34,   99.1, 16, 12,      spinner, 5.1,     field,   2.65, 0},
        {"02419", 33, "99,1 x 38,1",  7, 2, 38.1, 99.1, 14, 15.1,    field,   5.1,     field,   2.65, 0, panelLeft},
        {"02411", 34, "99,1 x 57",    5, 2, 57,   99.1, 10, centred, spinner, 6,       spinner, 2.65, 0,
            panelLeft | geometryLeft},
        {"02420", 35, "99,1 x 67,7",  4, 2, 67.7, 99.1,  8, 13,      spinner, 4.9,     field,   2.65, 0,
            panelLeft | geometryLeft},
    }};
    // clang-format on
    return table;
}

} // namespace

// Copies the counts, label size and gaps of an entry and then chooses each margin separately, so
// one can be fixed while the other is centred. Sheet 02411 has an open top margin, which is
// computed, and a left margin of 6, which its geometryLeft bit keeps.
SheetGeometry appliedGeometry(const SheetRef &ref)
{
    SheetGeometry sheet;
    sheet.rows = ref.rows;
    sheet.columns = ref.columns;
    sheet.labelsPerSheet = ref.labelsPerSheet;
    // The label size is set before the margins because these are worked out from freeHeight and
    // freeWidth, which are read only after both setters have run.
    sheet.setLabelHeight(ref.labelHeight);
    sheet.setLabelWidth(ref.labelWidth);
    sheet.horizontalGap = ref.horizontalGap;
    sheet.verticalGap = ref.verticalGap;
    // A fixed margin counts if its own direction has no gap or if its bit is set. Sheet 01263 has
    // no gaps, so its 13 and 8 are used as they are. Sheet 03051 has gaps both ways and neither
    // geometry bit, so its 9 and 7.6 are passed over and both margins are computed. Sheet 02409
    // has both bits and keeps 13.1 and 7.
    const auto margin = [](std::optional<double> fixed, bool fixedAfterGaps, double freeLength, int count,
                           double gap) {
        // The exact comparison with 0 works because the gaps are constants from the table, not
        // results of arithmetic.
        if (fixed && (fixedAfterGaps || gap == 0))
            return *fixed;
        return centredMargin(freeLength, count, gap);
    };
    // Rows go with the height and the vertical gap, columns below with the width and the
    // horizontal gap.
    sheet.topMargin = margin(ref.topMargin, ref.afterGaps & SheetRef::GeometryTopMargin, sheet.freeHeight,
                             ref.rows, ref.verticalGap);
    sheet.leftMargin = margin(ref.leftMargin, ref.afterGaps & SheetRef::GeometryLeftMargin, sheet.freeWidth,
                              ref.columns, ref.horizontalGap);
    return sheet;
}

const SheetRef &SheetCatalogue::defaultSheet()
{
    return sheets().front();
}

std::span<const SheetRef> SheetCatalogue::listed()
{
    // Leaves out the default sheet, so 35 of the 36 entries remain.
    return std::span(sheets()).subspan(1);
}

const SheetRef *SheetCatalogue::find(const QString &reference)
{
    // The search covers the whole table, the default sheet included, and needs the exact
    // reference: a missing leading zero or an added space finds nothing.
    const auto found = std::ranges::find(sheets(), reference, &SheetRef::reference);
    // The result points into the table, so it stays valid and must not be deleted. An unknown
    // reference gives null, which callers have to check.
    return found == sheets().end() ? nullptr : &*found;
}
