#include "sheet/SheetGeometry.h"

#include "common/Rounding.h"

// Derived lengths are kept without binary noise, which would give a sheet that is exactly full a tiny
// negative margin.

namespace {

double tenths(double millimetres)
{
    return withoutNoise(millimetres * 10);
}

} // namespace

void SheetGeometry::setLabelHeight(double millimetres)
{
    labelHeight = tenths(millimetres);
    usedHeight = withoutNoise(rows * labelHeight);
    freeHeight = withoutNoise(sheetHeight - usedHeight);
}

void SheetGeometry::setLabelWidth(double millimetres)
{
    labelWidth = tenths(millimetres);
    usedWidth = withoutNoise(columns * labelWidth);
    freeWidth = withoutNoise(sheetWidth - usedWidth);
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
