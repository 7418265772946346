#include "Input.h"

#include "FormWindow.h"
#include "Page.h"
#include "PageMarkup.h"
#include "platform/TouchGesture.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <type_traits>

namespace {

// The window where each button (left, middle, right) went down, or -1: as
// on the desktop, a release goes where its press went, and a release whose
// press went elsewhere on the page goes nowhere. The window of the left
// button holds the pointer until the left release.
int pressedIn[3] = {-1, -1, -1};
int& captured = pressedIn[0];

// The rule of taps and holds is the core's; its hold runs on a game timer.
TTouchGesture gesture;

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

// Where a pointer event goes, and the client pixel there: the captured
// window, else the one under it.
FormWindow* target(long clientX, long clientY, int& x, int& y)
{
    FormWindow* window = FormWindow::byId(captured >= 0 ? captured : drelot_window_at(clientX, clientY));
    if (window)
        window->clientPoint(clientX, clientY, x, y);
    return window;
}

void deliver(FormWindow& window, bool down, TMouseButton button, int x, int y)
{
    if (down)
        window.form().MouseDown(button, x, y);
    else
        window.form().MouseUp(button, x, y);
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
    deliver(*window, down, *button, x, y);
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

// A tap or a hold of the gesture: a press and release on the window where
// the finger landed.
void clickAt(int windowId, long clientX, long clientY, TMouseButton button)
{
    FormWindow* window = FormWindow::byId(windowId);
    if (!window)
        return;
    int x = 0;
    int y = 0;
    window->clientPoint(clientX, clientY, x, y);
    deliver(*window, true, button, x, y);
    deliver(*window, false, button, x, y);
}

// Touches are heard on the whole page, so that a second finger ends the
// board finger's tap or long press wherever it lands, before or after that
// one, and the last finger's lift anywhere starts the next touch afresh.
// The page, not this, cancels the browser's own handling of a touch's end
// (page/input.js): only it can tell whether the browser still lets it. The
// rest of a touch goes on to the browser, which zooms under two fingers.
EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*)
{
    TFinger fingers[std::extent_v<decltype(EmscriptenTouchEvent::touches)>];
    const auto count = std::min<std::size_t>(e->numTouches, std::size(fingers));
    for (std::size_t i = 0; i < count; ++i) {
        const EmscriptenTouchPoint& p = e->touches[i];
        fingers[i] = {p.identifier, p.clientX, p.clientY, p.isChanged != 0};
    }
    const std::span<const TFinger> listed(fingers, count);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART)
        gesture.Land(listed);
    else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE)
        gesture.Move(listed);
    else if (type == EMSCRIPTEN_EVENT_TOUCHEND)
        gesture.Lift(listed);
    else
        gesture.Cancel(listed);
    return EM_FALSE;
}

}  // namespace

namespace Input {

void start()
{
    gesture.PictureAt = [](long clientX, long clientY) { return drelot_window_at(clientX, clientY); };
    gesture.OnClick = clickAt;
    const char* page = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_mousedown_callback(page, nullptr, EM_FALSE, onMouse);
    emscripten_set_mouseup_callback(page, nullptr, EM_FALSE, onMouse);
    emscripten_set_mousemove_callback(page, nullptr, EM_FALSE, onMove);
    emscripten_set_touchstart_callback(page, nullptr, EM_FALSE, onTouch);
    emscripten_set_touchmove_callback(page, nullptr, EM_FALSE, onTouch);
    emscripten_set_touchend_callback(page, nullptr, EM_FALSE, onTouch);
    emscripten_set_touchcancel_callback(page, nullptr, EM_FALSE, onTouch);
}

// The gesture's hold stops with the game's other timers when the program ends.
void stop()
{
    emscripten_html5_remove_all_event_listeners();
}

}  // namespace Input

// A key of the board's, by its number in the page's structure, while the
// board has the focus: true when the main window used it, and the page
// then keeps it from the browser. M with Ctrl is the browser's.
extern "C" EMSCRIPTEN_KEEPALIVE int drelot_key_down(int number, int ctrl, int repeat)
{
    const std::optional<TKey> key = BoardKey(number);
    FormWindow* window = FormWindow::byId(0);
    if (!key || !window || (ctrl && *key == TKey::Mark))
        return 0;
    return window->form().KeyDown(TKeyPress{*key, ctrl != 0, repeat != 0});
}
