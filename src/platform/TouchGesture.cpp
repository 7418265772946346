#include "TouchGesture.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr unsigned HoldMs = 500;
// A finger wobbles; beyond this many of the page's pixels either way from
// where it landed, it is a drag, not a tap.
constexpr long Slop = 8;

}  // namespace

TTouchGesture::TTouchGesture()
{
    hold.SetInterval(HoldMs);
    hold.OnTimer = [this] { Held(); };
}

void TTouchGesture::Land(std::span<const TFinger> fingers)
{
    // A second finger ends the first one's tap or hold, wherever it lands.
    if (stage != TStage::Idle) {
        Spend();
        return;
    }
    // The event lists the fingers already down too; of the ones that have
    // just landed (together, they share one), the first is followed.
    const auto first = std::find_if(fingers.begin(), fingers.end(), [](const TFinger& f) { return f.changed; });
    if (first == fingers.end())
        return;
    picture = PictureAt(first->x, first->y);
    if (picture < 0)
        return;
    landing = *first;
    // Fingers that land together are no tap, as a second finger is not;
    // nor is one that lands while another is down elsewhere on the page.
    if (fingers.size() > 1) {
        stage = TStage::Spent;
        return;
    }
    stage = TStage::Pending;
    hold.SetEnabled(true);
}

void TTouchGesture::Move(std::span<const TFinger> fingers)
{
    const TFinger* moved = Followed(fingers);
    if (moved && (std::labs(moved->x - landing.x) > Slop || std::labs(moved->y - landing.y) > Slop))
        Spend();
}

void TTouchGesture::Lift(std::span<const TFinger> fingers)
{
    Up(fingers, true);
}

void TTouchGesture::Cancel(std::span<const TFinger> fingers)
{
    Up(fingers, false);
}

// The followed finger, if this event is about it.
const TFinger* TTouchGesture::Followed(std::span<const TFinger> fingers) const
{
    if (stage == TStage::Idle)
        return nullptr;
    const auto it = std::find_if(fingers.begin(), fingers.end(),
                                 [this](const TFinger& f) { return f.id == landing.id && f.changed; });
    return it == fingers.end() ? nullptr : &*it;
}

void TTouchGesture::Up(std::span<const TFinger> fingers, bool mayTap)
{
    if (Followed(fingers)) {
        const bool tap = mayTap && stage == TStage::Pending;
        Spend();
        if (tap)
            Click(TMouseButton::mbLeft);
    }
    // Whichever finger lifts last, the next touch starts afresh.
    if (std::all_of(fingers.begin(), fingers.end(), [](const TFinger& f) { return f.changed; })) {
        hold.SetEnabled(false);
        stage = TStage::Idle;
    }
}

void TTouchGesture::Held()
{
    Spend();
    Click(TMouseButton::mbRight);
}

void TTouchGesture::Spend()
{
    hold.SetEnabled(false);
    stage = TStage::Spent;
}

void TTouchGesture::Click(TMouseButton button)
{
    OnClick(picture, landing.x, landing.y, button);
}
