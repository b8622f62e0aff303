#pragma once

#include "common/Color.h"

#include <span>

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

// A window or a control that colours itself from a theme.
class Themed
{
public:
    virtual void setThemeColors(const ColorTheme &theme) = 0;

protected:
    ~Themed() = default;
};

// Colours the targets in their order: the canvas, the sheet panel, the tool palette, the data
// panel, the catalogue panel and the selection handles.
void applyColorTheme(const ColorTheme &theme, std::span<Themed *const> targets);
