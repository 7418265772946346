#include "XServer.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fstream>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace {

// Reads a window property of 8-bit text or of 32-bit cardinals.
std::vector<unsigned char> property(Display* display, Window window, const char* name, Atom type, int& format)
{
    std::vector<unsigned char> value;
    Atom actualType = None;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom atom = XInternAtom(display, name, False);
    if (XGetWindowProperty(display, window, atom, 0, 1024, False, type, &actualType, &format, &count, &after,
                           &data) == Success &&
        data) {
        const std::size_t bytes = format == 32 ? count * sizeof(long) : count * (format / 8);
        value.assign(data, data + bytes);
        XFree(data);
    }
    return value;
}

long pidOf(Display* display, Window window)
{
    int format = 0;
    const auto value = property(display, window, "_NET_WM_PID", XA_CARDINAL, format);
    if (format != 32 || value.size() < sizeof(long))
        return -1;
    return *reinterpret_cast<const long*>(value.data());
}

std::string titleOf(Display* display, Window window)
{
    int format = 0;
    auto value = property(display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False), format);
    if (value.empty())
        value = property(display, window, "WM_NAME", XA_STRING, format);
    return std::string(value.begin(), value.end());
}

// Windows come and go while the tests look at them; a request about one
// that has just gone fails, and the caller sees no result instead of Xlib
// ending the test process.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

// The window manager's settings, apart from the user's own: its placement
// puts new windows in the top-left corner of the free area, so a window
// that the WM finds centred was centred by the program itself; the title
// bar moves a window and maximises it on a double click, the bottom-right
// corner resizes it, a press in a window focuses it.
constexpr const char* OpenboxConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <placement><policy>Smart</policy><center>no</center></placement>
  <desktops><number>1</number></desktops>
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <mouse>
    <dragThreshold>4</dragThreshold>
    <doubleClickTime>500</doubleClickTime>
    <context name="Titlebar">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
      <mousebind button="Left" action="DoubleClick"><action name="ToggleMaximize"/></mousebind>
    </context>
    <context name="BRCorner">
      <mousebind button="Left" action="Drag"><action name="Resize"/></mousebind>
    </context>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
  </mouse>
</openbox_config>
)";

bool hasProperty(Display* display, Window window, const char* name)
{
    int format = 0;
    return !property(display, window, name, AnyPropertyType, format).empty();
}

// The client window that a window manager's frame holds: the one below it
// that carries WM_STATE.
Window clientIn(Display* display, Window window)
{
    if (hasProperty(display, window, "WM_STATE"))
        return window;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i)
            found = clientIn(display, children[i]);
        if (children)
            XFree(children);
    }
    return found;
}

// The root window's children, bottom to top: frames, unmapped ones too,
// and popups.
std::vector<Window> topLevels(Display* display)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::vector<Window> found;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) && children) {
        found.assign(children, children + count);
        XFree(children);
    }
    return found;
}

// A client message about a window, sent to it or to the window manager.
void sendMessage(Display* display, Window to, Window about, const char* type, std::initializer_list<long> data,
                 long mask)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = about;
    event.xclient.message_type = XInternAtom(display, type, False);
    event.xclient.format = 32;
    int i = 0;
    for (long value : data)
        event.xclient.data.l[i++] = value;
    XSendEvent(display, to, False, mask, &event);
    XSync(display, False);
}

int shiftOf(unsigned long mask)
{
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

}  // namespace

XServer::XServer(int width, int height)
{
    int ready[2];
    if (pipe(ready) != 0)
        throw std::runtime_error("pipe failed");
    // -displayfd: the server takes the first free display number and writes
    // it to the pipe once it accepts connections.
    server = std::make_unique<Process>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0",
                                 std::to_string(width) + "x" + std::to_string(height) + "x24",
                                 "-dpi", "96", "-nolisten", "tcp", "-noreset"},
        currentEnvironment(), ready[1], true);
    close(ready[1]);
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    char c = 0;
    while (poll(&wait, 1, 20'000) == 1 && read(ready[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(ready[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    name = ":" + number;
    XSetErrorHandler(ignoreErrors);
    display = XOpenDisplay(name.c_str());
    if (!display)
        throw std::runtime_error("cannot connect to " + name);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor))
        throw std::runtime_error("no XTest on " + name);

    wmConfig = std::make_unique<TempDir>();
    const std::string config = wmConfig->path() + "/rc.xml";
    std::ofstream(config) << OpenboxConfig;
    Environment env = currentEnvironment();
    env["DISPLAY"] = name;
    env["HOME"] = wmConfig->path();
    env["XDG_CONFIG_HOME"] = wmConfig->path();
    windowManager = std::make_unique<Process>(
        std::vector<std::string>{"openbox", "--sm-disable", "--config-file", config}, env, -1, true);
    // The window manager announces itself on the root window once it runs.
    if (!waitUntil([this] { return hasProperty(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK"); },
                   std::chrono::seconds(20)))
        throw std::runtime_error("openbox did not start on " + name);
}

XServer::~XServer()
{
    if (display)
        XCloseDisplay(display);
}

int XServer::screenWidth() const
{
    return DisplayWidth(display, DefaultScreen(display));
}

int XServer::screenHeight() const
{
    return DisplayHeight(display, DefaultScreen(display));
}

std::vector<XServer::TopLevel> XServer::windowsOf(pid_t pid)
{
    std::vector<TopLevel> found;
    for (const Window top : topLevels(display)) {
        XWindowAttributes frame;
        if (!XGetWindowAttributes(display, top, &frame) || frame.map_state != IsViewable)
            continue;
        // Popup menus stand on the root window; every other window is shown
        // once the window manager has put it in a frame.
        const Window client = frame.override_redirect ? top : clientIn(display, top);
        if (client == top && !frame.override_redirect)
            continue;
        XWindowAttributes attributes;
        Window child = 0;
        int x = 0, y = 0;
        if (!client || pidOf(display, client) != pid || !XGetWindowAttributes(display, client, &attributes) ||
            !XTranslateCoordinates(display, client, DefaultRootWindow(display), 0, 0, &x, &y, &child))
            continue;
        const int border = frame.border_width;
        found.push_back(TopLevel{client, titleOf(display, client), TRect{x, y, attributes.width, attributes.height},
                                 TRect{frame.x, frame.y, frame.width + 2 * border, frame.height + 2 * border},
                                 frame.override_redirect != 0});
    }
    return found;
}

std::vector<unsigned long> XServer::minimisedOf(pid_t pid)
{
    std::vector<unsigned long> found;
    for (const Window top : topLevels(display)) {
        const Window client = clientIn(display, top);
        if (!client || pidOf(display, client) != pid)
            continue;
        // WM_STATE's first value is the ICCCM state; 3 is IconicState.
        int format = 0;
        const std::vector<unsigned char> state = property(display, client, "WM_STATE", AnyPropertyType, format);
        if (format == 32 && state.size() >= sizeof(long) && *reinterpret_cast<const long*>(state.data()) == 3)
            found.push_back(client);
    }
    return found;
}

void XServer::askToActivate(unsigned long window)
{
    // Source 2: a pager or taskbar, acting for the user.
    sendMessage(display, DefaultRootWindow(display), window, "_NET_ACTIVE_WINDOW", {2, CurrentTime, 0},
                SubstructureRedirectMask | SubstructureNotifyMask);
}

bool XServer::keysGoTo(unsigned long window)
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    const Window root = DefaultRootWindow(display);
    if (focus != root && focus != PointerRoot)
        return focus == window;
    Window rootUnder = 0, under = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned buttons = 0;
    XQueryPointer(display, root, &rootUnder, &under, &rootX, &rootY, &x, &y, &buttons);
    return under == window;
}

void XServer::setResources(const std::string& resources)
{
    XChangeProperty(display, DefaultRootWindow(display), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(resources.data()), static_cast<int>(resources.size()));
    XSync(display, False);
}

TBitmap XServer::grab(const TRect& area)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), area.left, area.top,
                              static_cast<unsigned>(area.width), static_cast<unsigned>(area.height), AllPlanes,
                              ZPixmap);
    if (!image)
        throw std::runtime_error("cannot read the screen");
    const int rs = shiftOf(image->red_mask), gs = shiftOf(image->green_mask), bs = shiftOf(image->blue_mask);
    TBitmap picture(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            picture.SetPixel(x, y,
                             RGB(static_cast<std::uint8_t>((p & image->red_mask) >> rs),
                                 static_cast<std::uint8_t>((p & image->green_mask) >> gs),
                                 static_cast<std::uint8_t>((p & image->blue_mask) >> bs)));
        }
    XDestroyImage(image);
    return picture;
}

void XServer::click(unsigned button, int x, int y)
{
    XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XSync(display, False);
}

void XServer::drag(unsigned button, int fromX, int fromY, int toX, int toY)
{
    const int screen = DefaultScreen(display);
    XTestFakeMotionEvent(display, screen, fromX, fromY, CurrentTime);
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XSync(display, False);
    constexpr int Steps = 8;
    for (int step = 1; step <= Steps; ++step) {
        usleep(10'000);
        XTestFakeMotionEvent(display, screen, fromX + (toX - fromX) * step / Steps, fromY + (toY - fromY) * step / Steps,
                             CurrentTime);
        XSync(display, False);
    }
    usleep(10'000);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XSync(display, False);
}

void XServer::type(std::initializer_list<unsigned long> keysyms)
{
    std::vector<KeyCode> codes;
    for (unsigned long keysym : keysyms)
        codes.push_back(XKeysymToKeycode(display, keysym));
    for (KeyCode code : codes)
        XTestFakeKeyEvent(display, code, True, CurrentTime);
    for (auto it = codes.rbegin(); it != codes.rend(); ++it)
        XTestFakeKeyEvent(display, *it, False, CurrentTime);
    XSync(display, False);
}

void XServer::move(int x, int y)
{
    XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
    XSync(display, False);
}

void XServer::press(unsigned button)
{
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XSync(display, False);
}

void XServer::release(unsigned button)
{
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XSync(display, False);
}

void XServer::keyDown(unsigned long keysym)
{
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, keysym), True, CurrentTime);
    XSync(display, False);
}

void XServer::keyUp(unsigned long keysym)
{
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, keysym), False, CurrentTime);
    XSync(display, False);
}

void XServer::addLetters(const std::vector<std::pair<unsigned long, unsigned long>>& lowerAndUpper)
{
    int first = 0, last = 0, perKey = 0;
    XDisplayKeycodes(display, &first, &last);
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perKey);
    int code = first;
    for (const auto& [lower, upper] : lowerAndUpper) {
        if (XKeysymToKeycode(display, lower))
            continue;
        const auto isFree = [&](int c) {
            for (int i = 0; i < perKey; ++i)
                if (map[(c - first) * perKey + i] != NoSymbol)
                    return false;
            return true;
        };
        while (code <= last && !isFree(code))
            ++code;
        if (code > last) {
            XFree(map);
            throw std::runtime_error("no free key for every letter");
        }
        KeySym both[2] = {lower, upper};
        XChangeKeyboardMapping(display, code++, 2, both, 1);
    }
    XFree(map);
    XSync(display, False);
}

std::string XServer::keyName(unsigned long keysym)
{
    const char* name = XKeysymToString(keysym);
    return name ? name : std::to_string(keysym);
}

void XServer::askToClose(unsigned long window)
{
    sendMessage(display, window, window, "WM_PROTOCOLS",
                {static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False)), CurrentTime}, NoEventMask);
}

void XServer::askToMaximize(unsigned long window)
{
    // Add both maximised states, asked by an application.
    sendMessage(display, DefaultRootWindow(display), window, "_NET_WM_STATE",
                {1, static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False)),
                 static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False)), 1},
                SubstructureRedirectMask | SubstructureNotifyMask);
}
