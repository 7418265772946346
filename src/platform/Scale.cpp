#include "platform/Scale.h"

#include <cmath>

int WholeScale(double ratio)
{
    if (!(ratio >= 1))  // also a NaN from a confused host
        return 1;
    return static_cast<int>(std::floor(ratio + 0.5));
}

int FittingScale(double ratio, int width, int height, double roomWidth, double roomHeight)
{
    int k = WholeScale(ratio);
    while (k > 1 && (width * k > roomWidth || height * k > roomHeight))
        --k;
    return k;
}

int TScreenScale::ToGame(double device) const
{
    return static_cast<int>(std::floor(device / k));
}
