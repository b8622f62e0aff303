#pragma once

#include "canvas/Design.h"

// Moves and stretches every element by the canvas's scale factors. Texts only move.
void ScaleDesign(Design &design, double widthFactor, double heightFactor);

// The way back, with the reciprocals of those factors as they were saved. Bar metrics that nobody
// edited in between get their earlier values back, since their rounding cannot be inverted.
// Nothing changes unless both factors are positive numbers.
void UnscaleDesign(Design &design, const QString &savedScaleWidth, const QString &savedScaleHeight);

// The reciprocal of a saved factor; a text that has none is given back as it is.
QString invertedFactor(const QString &saved);
