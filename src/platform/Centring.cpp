#include "platform/Centring.h"

namespace {

int centredStart(int areaStart, int areaLength, int length, TCentring rounding)
{
    if (rounding == TCentring::HalveTheRoomLeft)
        return areaStart + (areaLength - length) / 2;
    return areaStart + areaLength / 2 - length / 2;
}

}  // namespace

TRect CentredOn(const TRect& area, int width, int height, TCentring rounding)
{
    return TRect{centredStart(area.left, area.width, width, rounding),
                 centredStart(area.top, area.height, height, rounding), width, height};
}
