#pragma once

#include "themes/ColorTheme.h"

#include <array>

// A theme of the "Label Color" page: the designer's colours, its preview picture and the page's own
// colours.
struct PageTheme {
    ColorTheme designer;
    const char *preview; // a picture in the folder pic beside the program
    Color pageBack;
    Color pagePanel;
    Color pageLine;
    Color pageTitle;
    Color previewFill;
};

// In the order of the page's buttons: green, yellow, pink, white, blue, red. Each sets the page's
// background to its panel colour, so that no theme leaves the page in the colour of another.
inline constexpr std::array<PageTheme, 6> pageThemes{{
    {greenTheme, "verde.png", 0xC0FFC0, 0x80FFC0, 0x00C000, 0x80FF80, 0x80FF80},
    {{0x00C0C0, 0xC0FFFF, 0x80FFFF, 0x008080, 0x008080, 0x00C0C0, 0x00FFFF},
     "amarillo.png",
     0xC0FFFF,
     0x80FFFF,
     0x00C0C0,
     0x00FFFF,
     0x00FFFF},
    {{0xFF80FF, 0xFFC0FF, 0xFF80FF, 0xFF00FF, 0xFF80FF, 0xFF80FF, 0xFF00FF},
     "rosa.png",
     0xFFC0FF,
     0xFF80FF,
     0xC000C0,
     0xFFC0FF,
     0xFF80FF},
    {{0xC0C0C0, 0xFFFFFF, systemColor(4), 0x808080, 0x808080, 0xC0C0C0, 0xFFFFFF},
     "blanco.png",
     0xFFFFFF,
     0xFFFFFF,
     0x808080,
     0xE0E0EE,
     0xE0E0EE},
    {{0xFF8080, 0xFFC0C0, 0xFF8080, 0xC00000, 0xC00000, 0xC0C0C0, 0x800000},
     "azul.png",
     0xFFC0C0,
     0xFFC0C0,
     0xFF8080,
     0xFF8000,
     0xFF8000},
    {{0x8080FF, 0xC0C0FF, 0x8080FF, 0x0000FF, 0x0000FF, 0xC0C0C0, 0x0000C0},
     "rojo1.png",
     0xC0C0FF,
     0xC0C0FF,
     0x0000C0,
     0x8080FF,
     0x8080FF},
}};
