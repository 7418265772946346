#include "FrameExtents.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace {

xcb_atom_t atomNamed(xcb_connection_t* c, const char* name)
{
    xcb_atom_t atom = XCB_ATOM_NONE;
    const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr)) {
        atom = reply->atom;
        std::free(reply);
    }
    return atom;
}

// A property of 32-bit values (atoms, windows, cardinals); empty if absent.
std::vector<std::uint32_t> values32(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    std::vector<std::uint32_t> values;
    const auto cookie = xcb_get_property(c, 0, window, property, type, 0, 1024);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr)) {
        if (reply->format == 32) {
            const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
            values.assign(data, data + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
    }
    return values;
}

// Whether a window manager runs that answers _NET_REQUEST_FRAME_EXTENTS:
// its check window names itself, so that a manager that has gone away
// without clearing the root's properties does not count.
bool answersFrameRequests(xcb_connection_t* c, xcb_window_t root, xcb_atom_t request)
{
    const xcb_atom_t check = atomNamed(c, "_NET_SUPPORTING_WM_CHECK");
    const auto wm = values32(c, root, check, XCB_ATOM_WINDOW);
    if (wm.size() != 1 || values32(c, wm[0], check, XCB_ATOM_WINDOW) != wm)
        return false;
    for (std::uint32_t atom : values32(c, root, atomNamed(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM))
        if (atom == request)
            return true;
    return false;
}

}  // namespace

QMargins expectedFrame(QWidget& window)
{
    // Other platforms (offscreen) may speak X for their own ends.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection())
        return {};
    xcb_connection_t* c = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t request = atomNamed(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (!answersFrameRequests(c, root, request))
        return {};
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
    // The answer is a property on the window, set within a round trip or
    // two of the manager's; a manager that never sets it costs a fifth of a
    // second once.
    const xcb_atom_t extents = atomNamed(c, "_NET_FRAME_EXTENTS");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    do {
        const auto frame = values32(c, id, extents, XCB_ATOM_CARDINAL);
        if (frame.size() == 4) {
            const qreal ratio = window.devicePixelRatioF();
            const auto scaled = [ratio](std::uint32_t v) { return qRound(v / ratio); };
            return QMargins(scaled(frame[0]), scaled(frame[2]), scaled(frame[1]), scaled(frame[3]));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
}

