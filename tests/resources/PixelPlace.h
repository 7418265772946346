#pragma once

#include <string>

// A pixel's place in a failure: "at (15, 3)".
inline std::string Where(int x, int y)
{
    return "at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}
