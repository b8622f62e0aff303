#pragma once

#include <optional>

// A spinner's whole value and its bounds. The bounds only stop the arrows: the value can be set to
// anything, and moving a bound changes neither the value nor the other bound.
struct SpinnerModel {
    int value = 0;
    double minimum = -100;
    double maximum = 100;

    // The value one step up (+1) or down (-1); nothing when that step would pass the bound ahead.
    std::optional<int> stepped(int direction) const
    {
        const double next = double(value) + direction;
        if (direction > 0 ? next > maximum : next < minimum)
            return std::nullopt;
        return value + direction;
    }
};
