#pragma once

#include "Control.h"
#include "Timer.h"

#include <functional>
#include <span>

// A finger as a touch event lists it: the page's number for it, where it is
// in the page's pixels, and whether the event is about it (it landed, moved
// or lifted) or lists it only as still down.
struct TFinger {
    long id = 0;
    long x = 0;
    long y = 0;
    bool changed = false;
};

// The touch gesture, told from the touch events of the whole page. A finger
// that lands alone on a picture and lifts again is a tap: a left press and
// release where it landed. One held still there for half a second is a
// right press and release at once. A finger that moves further than a
// finger wobbles is neither, nor is one joined by another finger anywhere
// on the page, before or after it lands. Once every finger is up, the next
// landing starts afresh. The hold is timed by a game timer, which the
// host's timers drive as they drive the game's clock.
class TTouchGesture final {
public:
    TTouchGesture();

    // The host's: the picture under a point of the page, or -1 for none.
    std::function<int(long x, long y)> PictureAt;
    // A tap or a hold: a press and a release of the button on the picture
    // the finger landed on, at the point where it landed.
    std::function<void(int picture, long x, long y, TMouseButton button)> OnClick;

    // The events of the page: the fingers each lists, changed or not.
    void Land(std::span<const TFinger> fingers);
    void Move(std::span<const TFinger> fingers);
    void Lift(std::span<const TFinger> fingers);
    void Cancel(std::span<const TFinger> fingers);

private:
    enum class TStage {
        Idle,     // no finger on a picture is followed
        Pending,  // the followed finger may still tap or hold
        Spent,    // it can no longer; waiting for every finger to be up
    };

    const TFinger* Followed(std::span<const TFinger> fingers) const;
    void Up(std::span<const TFinger> fingers, bool mayTap);
    void Held();
    void Spend();
    void Click(TMouseButton button);

    TTimer hold{nullptr};
    TStage stage = TStage::Idle;
    int picture = -1;
    TFinger landing;
};
