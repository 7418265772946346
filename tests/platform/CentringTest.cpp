#include "platform/Centring.h"

#include <gtest/gtest.h>

#include <ostream>

static void PrintTo(const TRect& r, std::ostream* out)
{
    *out << r.width << "x" << r.height << " at " << r.left << "," << r.top;
}

TEST(CentringTest, AWindowStandsInTheMiddleOfTheAreaWithEachDesktopsOddPixel)
{
    struct Corner {
        int left, top;
    };
    struct Case {
        TRect area;
        int width, height;
        Corner roomLeftHalved, eachSizeHalved;
    };
    const Case cases[] = {
        {{0, 0, 1024, 768}, 200, 100, {412, 334}, {412, 334}},         // even room: both alike
        {{0, 30, 1024, 738}, 200, 100, {412, 349}, {412, 349}},        // a panel above the work area
        {{-1280, 0, 1280, 1024}, 300, 200, {-790, 412}, {-790, 412}},  // a screen left of the first
        {{0, 0, 1024, 768}, 201, 101, {411, 333}, {412, 334}},         // odd window on an even area
        {{0, 0, 1025, 769}, 200, 100, {412, 334}, {412, 334}},         // even window on an odd area
        {{0, 0, 1025, 769}, 201, 101, {412, 334}, {412, 334}},         // both odd
        {{0, 0, 100, 100}, 201, 203, {-50, -51}, {-50, -51}},          // overhanging by an odd amount
        {{0, 0, 101, 101}, 200, 200, {-49, -49}, {-50, -50}},          // overhanging an odd area
    };
    const struct {
        TCentring rounding;
        Corner Case::*expected;
        const char* name;
    } roundings[] = {
        {TCentring::HalveTheRoomLeft, &Case::roomLeftHalved, "the room left halved"},
        {TCentring::HalveEachSize, &Case::eachSizeHalved, "each size halved"},
    };
    for (const auto& c : cases)
        for (const auto& r : roundings) {
            const Corner corner = c.*r.expected;
            EXPECT_EQ(CentredOn(c.area, c.width, c.height, r.rounding),
                      (TRect{corner.left, corner.top, c.width, c.height}))
                << "on " << testing::PrintToString(c.area) << ", " << r.name;
        }
}
