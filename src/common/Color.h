#pragma once

#include <QColor>
#include <QString>

#include <optional>

// &HBBGGRR, blue in the high byte. A negative value is a system colour, &H80000000 plus its index;
// it is kept as it is and only resolved when drawn.
using Color = qint32;

inline constexpr Color blackColor = 0x000000;
inline constexpr Color whiteColor = 0xFFFFFF;

// The system colour of that index (4 is the menu background).
constexpr Color systemColor(int index)
{
    return static_cast<Color>(0x80000000u | static_cast<unsigned>(index));
}

QColor toQColor(Color color);
Color fromQColor(const QColor &color);

// "&H80FF80", or "&H80000005" for a system colour.
QString colorText(Color color);
std::optional<Color> parseColor(const QString &text);
