/*
 * Hands the theme to each target in turn; none may be null.
 */
#include "themes/ColorTheme.h"

void applyColorTheme(const ColorTheme &theme, std::span<Themed *const> targets)
{
    for (Themed *target : targets)
        target->setThemeColors(theme);
}
