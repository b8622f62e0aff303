#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

// The nearest whole number; a half goes to the even neighbour. Saturates at the range of int.
inline int roundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double limit = std::numeric_limits<int>::max();
    const double bounded = std::clamp(value, -limit, limit);
    return static_cast<int>(bounded - std::remainder(bounded, 1.0));
}

// The value to eight decimals. Beyond them is only binary noise, which would turn a decimal half
// such as 103,5 into 103,4999... before it is rounded.
inline double withoutNoise(double value)
{
    return std::nearbyint(value * 1e8) / 1e8;
}

// Cuts a value to single precision, the precision with which projects keep canvas lengths.
inline double toSingle(double value)
{
    constexpr double limit = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -limit, limit));
}

// The value to four decimals, as projects keep font sizes; halves go to the even neighbour.
inline double toFourDecimals(double value)
{
    const double scaled = value * 10000;
    return (scaled - std::remainder(scaled, 1.0)) / 10000;
}
