#include "sheet/SheetGeometry.h"

#include "common/Rounding.h"

// Derived lengths are kept without binary noise, which would give a sheet that is exactly full a tiny
// negative margin.

namespace {

double tenths(double millimetres)
{
    return withoutNoise(millimetres * 10);
}

void derive(double count, double label, double sheet, double &used, double &free)
{
    used = withoutNoise(count * label);
    free = withoutNoise(sheet - used);
}

} // namespace

void SheetGeometry::setLabelHeight(double millimetres)
{
    labelHeight = tenths(millimetres);
    derive(rows, labelHeight, sheetHeight, usedHeight, freeHeight);
}

void SheetGeometry::setLabelWidth(double millimetres)
{
    labelWidth = tenths(millimetres);
    derive(columns, labelWidth, sheetWidth, usedWidth, freeWidth);
}

void SheetGeometry::deriveLengths()
{
    derive(rows, labelHeight, sheetHeight, usedHeight, freeHeight);
    derive(columns, labelWidth, sheetWidth, usedWidth, freeWidth);
}

double centredMargin(double freeLength, double count, double gap)
{
    return withoutNoise((freeLength - (count - 1) * tenths(gap)) / 10 / 2);
}

bool marginsFit(double topMargin, double leftMargin)
{
    return topMargin >= 0 && leftMargin >= 0;
}

bool rowsFit(double labelHeight, double rows)
{
    constexpr double usableHeight = 2900; // 7 mm short of the sheet, on purpose
    return tenths(labelHeight) * rows <= usableHeight;
}

bool columnsFit(double labelWidth, double columns)
{
    return tenths(labelWidth) * columns <= SheetGeometry::sheetWidth;
}
