/*
 * Replays scripted touch events into a TTouchGesture under a hand-driven clock and compares the
 * clicks it reports with the expected ones, written as strings. Each row of the table goes through
 * Clicks, which builds a fresh clock and gesture, so rows share no state. Between events Clicks
 * lets the clock run, and that is when a hold can fire; a tap comes out of a lift. Both report the
 * point and picture where the finger landed, while drags, cancels and second fingers before the
 * hold time must yield nothing.
 */
#include "platform/TouchGesture.h"

#include "game/ManualScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A finger the event is about (it landed, moved or lifted), and one it
// lists only as still down.
TFinger At(long id, long x, long y)
{
    return {id, x, y, true};
}
// {Still(1, 10, 10), At(2, 60, 60)} in a Land event reads: finger 2 has just landed while finger 1
// was already down.
TFinger Still(long id, long x, long y)
{
    return {id, x, y, false};
}

enum TKind { Land, Move, Lift, Cancel };

// A touch event of the page, at so many ms after the first.
struct TStep {
    // Counted from the start of the row, not from the step before, so times within a row must not
    // go backwards.
    long at;
    TKind kind;
    std::vector<TFinger> fingers;
};

// Two pictures side by side, 100 pixels wide and high, numbered from 0 as
// the host's windows are; the page around them.
int PictureAt(long x, long y)
{
    // The far edges are exclusive: x 199 is on picture 1 and x 200 is beside it. -1 stands for the
    // page around the pictures.
    if (y < 0 || y >= 100 || x < 0 || x >= 200)
        return -1;
    return x < 100 ? 0 : 1;
}

// The clicks that the events make, each as "ms button picture (x,y)". The
// clock runs on for a second after the last event, past any hold.
std::vector<std::string> Clicks(const std::vector<TStep>& steps)
{
    // Declared before the gesture, so it outlives it.
    TManualScheduler clock;
    TTouchGesture gesture;
    std::vector<std::string> clicks;
    gesture.PictureAt = PictureAt;
    // Runs inside Idle for a hold and inside Lift for a tap, so Now() gives the time of the click
    // itself. A finger down from 0 to 700 must read 500 here, though a single Idle call covers the
    // whole span.
    gesture.OnClick = [&](int picture, long x, long y, TMouseButton button) {
        // Indexed by the button's numeric value, so the order must follow that of TMouseButton.
        const char* names[] = {" left ", " right ", " middle "};
        clicks.push_back(std::to_string(clock.Now()) + names[static_cast<int>(button)] + std::to_string(picture) +
                         " (" + std::to_string(x) + "," + std::to_string(y) + ")");
    };
    for (const TStep& step : steps) {
        // Time passes before the event is delivered: with a lift at 700, the hold due at 500 fires
        // first, while with a lift at 499 it is still a millisecond away.
        clock.Idle(step.at - clock.Now());
        if (step.kind == Land)
            gesture.Land(step.fingers);
        else if (step.kind == Move)
            gesture.Move(step.fingers);
        else if (step.kind == Lift)
            gesture.Lift(step.fingers);
        else
            gesture.Cancel(step.fingers);
    }
    // Catches a hold that should have been dropped: the upward drag ends at 200, and a hold still
    // running would click at 500.
    clock.Idle(1000);
    return clicks;
}

}  // namespace

TEST(TouchGestureTest, FingersMakeTapsAndHoldsWhereTheyLanded)
{
    struct Case {
        const char* name;
        std::vector<TStep> steps;
        std::vector<std::string> clicks;
    };
    // Most rows end with a tap elsewhere, which shows that the touch before
    // it left nothing behind.
    const std::vector<TStep> tapAfter = {{2000, Land, {At(9, 20, 30)}}, {2100, Lift, {At(9, 20, 30)}}};
    // Takes its own copy of the steps to extend. The added tap starts at 2000, later than any
    // row's own events, which keeps the times in order.
    const auto then = [&](std::vector<TStep> steps) {
        steps.insert(steps.end(), tapAfter.begin(), tapAfter.end());
        return steps;
    };
    const std::string tapped = "2100 left 0 (20,30)";
    // The limits show in pairs of rows. From 50, moves to 58 and 42 are a wobble but 59 and 41 are
    // a drag. The slop applies to each axis by itself: (58,58) still holds, though it is over 11
    // pixels away in a straight line.
    const Case cases[] = {
        {"a tap", {{0, Land, {At(1, 10, 10)}}, {100, Lift, {At(1, 10, 10)}}}, {"100 left 0 (10,10)"}},
        {"lifted just before the hold time: a tap", {{0, Land, {At(1, 10, 10)}}, {499, Lift, {At(1, 10, 10)}}},
         {"499 left 0 (10,10)"}},
        {"held still: a right click at the hold time, once; the lift adds nothing",
         then({{0, Land, {At(1, 10, 10)}}, {700, Lift, {At(1, 10, 10)}}}), {"500 right 0 (10,10)", tapped}},
        {"a tap on the other picture", {{0, Land, {At(1, 150, 20)}}, {50, Lift, {At(1, 150, 20)}}},
         {"50 left 1 (150,20)"}},
        {"a wobble up to the slop either way: a tap where the finger landed",
         {{0, Land, {At(1, 50, 50)}}, {50, Move, {At(1, 58, 42)}}, {60, Move, {At(1, 42, 58)}},
          {100, Lift, {At(1, 45, 55)}}},
         {"100 left 0 (50,50)"}},
        {"a wobble still holds",
         {{0, Land, {At(1, 50, 50)}}, {100, Move, {At(1, 58, 58)}}, {700, Lift, {At(1, 58, 58)}}},
         {"500 right 0 (50,50)"}},
        {"a wobble over the pictures' edge: a tap on the picture it landed on",
         {{0, Land, {At(1, 95, 10)}}, {50, Move, {At(1, 103, 10)}}, {100, Lift, {At(1, 103, 10)}}},
         {"100 left 0 (95,10)"}},
        {"a pixel past the slop across: a drag, neither tap nor hold",
         then({{0, Land, {At(1, 50, 50)}}, {100, Move, {At(1, 59, 50)}}, {700, Lift, {At(1, 59, 50)}}}), {tapped}},
        {"a pixel past the slop up: a drag",
         {{0, Land, {At(1, 50, 50)}}, {100, Move, {At(1, 50, 41)}}, {200, Lift, {At(1, 50, 41)}}}, {}},
        {"a drag back to where it landed is still a drag",
         {{0, Land, {At(1, 50, 50)}}, {50, Move, {At(1, 60, 50)}}, {60, Move, {At(1, 50, 50)}},
          {100, Lift, {At(1, 50, 50)}}},
         {}},
        {"cancelled: neither tap nor hold", then({{0, Land, {At(1, 10, 10)}}, {100, Cancel, {At(1, 10, 10)}}}),
         {tapped}},
        {"landing beside the pictures: neither tap nor hold",
         then({{0, Land, {At(1, 250, 10)}}, {700, Lift, {At(1, 250, 10)}}}), {tapped}},
        {"a second finger on a picture; the first lifted first",
         then({{0, Land, {At(1, 10, 10)}}, {100, Land, {Still(1, 10, 10), At(2, 60, 60)}},
               {600, Lift, {At(1, 10, 10), Still(2, 60, 60)}}, {700, Lift, {At(2, 60, 60)}}}),
         {tapped}},
        {"a second finger on a picture; the second lifted first",
         then({{0, Land, {At(1, 10, 10)}}, {100, Land, {Still(1, 10, 10), At(2, 60, 60)}},
               {600, Lift, {Still(1, 10, 10), At(2, 60, 60)}}, {700, Lift, {At(1, 10, 10)}}}),
         {tapped}},
        {"a second finger beside the pictures; lifted together",
         then({{0, Land, {At(1, 10, 10)}}, {100, Land, {Still(1, 10, 10), At(2, 300, 10)}},
               {700, Lift, {At(1, 10, 10), At(2, 300, 10)}}}),
         {tapped}},
        {"a second finger after the hold: the hold stands",
         then({{0, Land, {At(1, 10, 10)}}, {600, Land, {Still(1, 10, 10), At(2, 60, 60)}},
               {700, Lift, {At(1, 10, 10), At(2, 60, 60)}}}),
         {"500 right 0 (10,10)", tapped}},
        {"two fingers landing in one event, lifted together",
         then({{0, Land, {At(1, 10, 10), At(2, 60, 60)}}, {700, Lift, {At(1, 10, 10), At(2, 60, 60)}}}), {tapped}},
        {"two fingers landing in one event, lifted one by one",
         then({{0, Land, {At(1, 10, 10), At(2, 60, 60)}}, {600, Lift, {At(1, 10, 10), Still(2, 60, 60)}},
               {700, Lift, {At(2, 60, 60)}}}),
         {tapped}},
        {"a finger beside the pictures, then one on a picture",
         then({{0, Land, {At(1, 250, 10)}}, {100, Land, {Still(1, 250, 10), At(2, 10, 10)}},
               {700, Lift, {At(1, 250, 10), At(2, 10, 10)}}}),
         {tapped}},
        {"a landing while a finger is followed, even alone in its event, is a second finger",
         then({{0, Land, {At(1, 10, 10)}}, {100, Land, {At(2, 60, 60)}}, {200, Lift, {At(2, 60, 60)}}}), {tapped}},
    };
    // Compares whole lists, so an extra click fails a row just as a missing one does, and the
    // remaining rows still run.
    for (const Case& c : cases)
        EXPECT_EQ(Clicks(c.steps), c.clicks) << c.name;
}
