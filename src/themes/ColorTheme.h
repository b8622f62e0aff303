#pragma once

#include "common/Color.h"

class Form1;

struct ColorTheme {
    Color canvas;
    Color panel;    // the panels, their frames, the tool buttons and the grids
    Color accent;   // the data panel's buttons and the grids' second colour
    Color dark;     // titles and the catalogue's text
    Color backdrop; // behind "Excel Loading"
    Color button;   // the datasheet button
    Color handles;
};

inline constexpr ColorTheme greenTheme{0x80FF80, 0xC0FFC0, 0x80FF80, 0x008000, 0x008000, 0x008000, 0x00FF00};

void applyColorTheme(Form1 &window, const ColorTheme &theme);
