#include "Input.h"

#include "FormWindow.h"
#include "Page.h"

#include <emscripten/eventloop.h>
#include <emscripten/html5.h>
#include <cstdlib>
#include <optional>

namespace {

constexpr double LongPressMs = 500;
// A finger wobbles; beyond this many CSS pixels it is a drag, not a tap.
constexpr long TouchSlop = 8;

// The window where each button (left, middle, right) went down, or -1: as
// on the desktop, a release goes where its press went, and a release whose
// press went elsewhere on the page goes nowhere. The window of the left
// button holds the pointer until the left release.
int pressedIn[3] = {-1, -1, -1};
int& captured = pressedIn[0];

struct Touch {
    int window = -1;
    long id = 0;
    long clientX = 0;
    long clientY = 0;
    long timer = 0;
    bool done = false;  // a long press was delivered, or the touch moved
} touch;

std::optional<TMouseButton> gameButton(unsigned short button)
{
    switch (button) {
    case 0:
        return TMouseButton::mbLeft;
    case 1:
        return TMouseButton::mbMiddle;
    case 2:
        return TMouseButton::mbRight;
    default:
        return std::nullopt;
    }
}

TShiftState gameShift(const EmscriptenMouseEvent& e)
{
    return (e.shiftKey ? ssShift : 0) | (e.altKey ? ssAlt : 0) | (e.ctrlKey ? ssCtrl : 0);
}

// Where a pointer event goes, and the client pixel there: the captured
// window, else the one under it.
FormWindow* target(long clientX, long clientY, int& x, int& y)
{
    FormWindow* window = FormWindow::byId(captured >= 0 ? captured : drelot_window_at(clientX, clientY));
    if (window)
        window->clientPoint(clientX, clientY, x, y);
    return window;
}

void deliver(FormWindow& window, bool down, TMouseButton button, TShiftState shift, int x, int y)
{
    if (down)
        window.form().MouseDown(button, shift, x, y);
    else
        window.form().MouseUp(button, shift, x, y);
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void*)
{
    const auto button = gameButton(e->button);
    if (!button)
        return EM_FALSE;
    const bool down = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
    int x = 0;
    int y = 0;
    FormWindow* window = nullptr;
    if (down) {
        window = target(e->clientX, e->clientY, x, y);
        pressedIn[e->button] = window ? window->id() : -1;
    } else if (const int id = captured >= 0 ? captured : pressedIn[e->button]; id >= 0) {
        window = FormWindow::byId(id);
        if (window)
            window->clientPoint(e->clientX, e->clientY, x, y);
        pressedIn[e->button] = -1;
    }
    if (!window)
        return EM_FALSE;
    deliver(*window, down, *button, gameShift(*e), x, y);
    return EM_TRUE;
}

EM_BOOL onMove(int, const EmscriptenMouseEvent* e, void*)
{
    int x = 0;
    int y = 0;
    if (FormWindow* window = target(e->clientX, e->clientY, x, y))
        window->pointerAt(x, y);
    return EM_FALSE;
}

void cancelLongPress()
{
    if (touch.timer)
        emscripten_clear_timeout(touch.timer);
    touch.timer = 0;
}

void tapAt(TMouseButton button)
{
    FormWindow* window = FormWindow::byId(touch.window);
    if (!window)
        return;
    int x = 0;
    int y = 0;
    window->clientPoint(touch.clientX, touch.clientY, x, y);
    deliver(*window, true, button, 0, x, y);
    deliver(*window, false, button, 0, x, y);
}

void onLongPress(void*)
{
    touch.timer = 0;
    if (touch.done || touch.window < 0)
        return;
    touch.done = true;
    tapAt(TMouseButton::mbRight);
}

const EmscriptenTouchPoint* ourTouch(const EmscriptenTouchEvent& e)
{
    for (int i = 0; i < e.numTouches; ++i)
        if (e.touches[i].identifier == touch.id && e.touches[i].isChanged)
            return &e.touches[i];
    return nullptr;
}

// The first finger that has just landed, and how many did: the event lists
// the fingers already down too, and fingers that land together share one.
const EmscriptenTouchPoint* landed(const EmscriptenTouchEvent& e, int& count)
{
    const EmscriptenTouchPoint* first = nullptr;
    count = 0;
    for (int i = 0; i < e.numTouches; ++i)
        if (e.touches[i].isChanged && count++ == 0)
            first = &e.touches[i];
    return first;
}

// Whether an end or cancel leaves no finger down: every finger it lists has
// just been lifted.
bool allLifted(const EmscriptenTouchEvent& e)
{
    for (int i = 0; i < e.numTouches; ++i)
        if (!e.touches[i].isChanged)
            return false;
    return true;
}

// Touches are heard on the whole page, so that a second finger ends the
// board finger's tap or long press wherever it lands, before or after that
// one, and the last finger's lift anywhere starts the next touch afresh.
// The page, not this, cancels the browser's own handling of a touch's end
// (page/input.js): only it can tell whether the browser still lets it. The
// rest of a touch goes on to the browser, which zooms under two fingers.
EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*)
{
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
        // A second finger ends the first one's tap or long press.
        if (touch.window >= 0) {
            cancelLongPress();
            touch.done = true;
            return EM_FALSE;
        }
        int count = 0;
        const EmscriptenTouchPoint* p = landed(*e, count);
        const int id = p ? drelot_window_at(p->clientX, p->clientY) : -1;
        if (id < 0)
            return EM_FALSE;
        // Fingers that land together are no tap, as a second finger is not;
        // nor is one that lands while another is down elsewhere on the page.
        touch = Touch{id, p->identifier, p->clientX, p->clientY, 0, count > 1 || e->numTouches > 1};
        if (!touch.done)
            touch.timer = emscripten_set_timeout(&onLongPress, LongPressMs, nullptr);
        return EM_FALSE;
    }
    const EmscriptenTouchPoint* p = ourTouch(*e);
    if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
        if (p && (std::labs(p->clientX - touch.clientX) > TouchSlop ||
                  std::labs(p->clientY - touch.clientY) > TouchSlop)) {
            cancelLongPress();
            touch.done = true;
        }
        return EM_FALSE;
    }
    if (p) {
        cancelLongPress();
        if (type == EMSCRIPTEN_EVENT_TOUCHEND && !touch.done)
            tapAt(TMouseButton::mbLeft);
        touch.done = true;
    }
    // Whichever finger lifts last, the next touch starts afresh.
    if (allLifted(*e)) {
        cancelLongPress();
        touch = Touch{};
    }
    return EM_FALSE;
}

}  // namespace

namespace Input {

void start()
{
    const char* page = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_mousedown_callback(page, nullptr, EM_FALSE, onMouse);
    emscripten_set_mouseup_callback(page, nullptr, EM_FALSE, onMouse);
    emscripten_set_mousemove_callback(page, nullptr, EM_FALSE, onMove);
    emscripten_set_touchstart_callback(page, nullptr, EM_FALSE, onTouch);
    emscripten_set_touchmove_callback(page, nullptr, EM_FALSE, onTouch);
    emscripten_set_touchend_callback(page, nullptr, EM_FALSE, onTouch);
    emscripten_set_touchcancel_callback(page, nullptr, EM_FALSE, onTouch);
}

void stop()
{
    cancelLongPress();
    emscripten_html5_remove_all_event_listeners();
}

}  // namespace Input
