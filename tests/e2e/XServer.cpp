/*
 * Starts a private Xvfb for the tests and serves as their eyes and hands on it. The constructor
 * launches the server, learns its display number through a pipe and connects; the methods share
 * that one connection. Windows are found by process id, the screen is read into a bitmap, and
 * pointer and keyboard input is faked through XTest. Input methods end with XSync, so the server
 * has handled the request on return, but the program under test may not have reacted yet and
 * callers have to wait for the effect.
 */
#include "XServer.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace {

// Reads a window property of 8-bit text or of 32-bit cardinals.
std::vector<unsigned char> property(Display* display, Window window, const char* name, Atom type, int& format)
{
    // Stays empty when the property is absent, has another type or its window is gone, so callers
    // need only test for emptiness. At most 1024 four-byte units, 4096 bytes, are read; a longer
    // text is cut there.
    std::vector<unsigned char> value;
    Atom actualType = None;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom atom = XInternAtom(display, name, False);
    if (XGetWindowProperty(display, window, atom, 0, 1024, False, type, &actualType, &format, &count, &after,
                           &data) == Success &&
        data) {
        // Xlib hands out 32-bit items as longs, so on a 64-bit system one cardinal takes 8 bytes,
        // not 4. Text has format 8 and takes count bytes.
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
    // A window that names no process gives -1, which matches no real pid in windowsOf.
    if (format != 32 || value.size() < sizeof(long))
        return -1;
    return *reinterpret_cast<const long*>(value.data());
}

std::string titleOf(Display* display, Window window)
{
    int format = 0;
    // The UTF-8 title comes first; the older WM_NAME is read only if that one is missing or empty,
    // and only when its type is STRING.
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

// Counts the zero bits below a colour mask: 0xff0000 gives 16. A zero mask gives 0 instead of
// looping for ever.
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

XServer::XServer()
{
    int ready[2];
    if (pipe(ready) != 0)
        throw std::runtime_error("pipe failed");
    // -displayfd: the server takes the first free display number and writes
    // it to the pipe once it accepts connections.
    server = std::make_unique<Process>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", "1280x1024x24",
                                 "-dpi", "96", "-nolisten", "tcp", "-noreset"},
        currentEnvironment(), ready[1], true);
    // With this process's copy of the write end closed, a server that dies early ends the pipe,
    // and the loop below stops at once instead of waiting out its time limit.
    close(ready[1]);
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    char c = 0;
    // Collects the digits up to the newline, so "99" and a newline make the name ":99". The 20
    // seconds apply to each byte, and a timeout or a closed pipe also ends the loop.
    while (poll(&wait, 1, 20'000) == 1 && read(ready[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(ready[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    name = ":" + number;
    // The handler holds for the whole process, not for this connection alone.
    XSetErrorHandler(ignoreErrors);
    display = XOpenDisplay(name.c_str());
    if (!display)
        throw std::runtime_error("cannot connect to " + name);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor))
        throw std::runtime_error("no XTest on " + name);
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
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return found;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        // A window can vanish between XQueryTree and this request; it is then passed over like an
        // unmapped one.
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        if (pidOf(display, children[i]) != pid)
            continue;
        // Positions are relative to the parent, here the root window, so the rectangle is in
        // screen coordinates, as grab expects.
        found.push_back(TopLevel{children[i], titleOf(display, children[i]),
                                 TRect{attributes.x, attributes.y, attributes.width, attributes.height},
                                 attributes.override_redirect != 0});
    }
    if (children)
        XFree(children);
    return found;
}

// With the focus on a particular window, keys go there. With the focus on the root or PointerRoot,
// X gives them to the window under the pointer, so the top-level window found there is compared
// instead.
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

TBitmap XServer::grab(const TRect& area)
{
    // Reading from the root takes in whatever covers the area. A rectangle reaching past the
    // screen is an X error, which ignoreErrors swallows, so it arrives here as a null image.
    XImage* image = XGetImage(display, DefaultRootWindow(display), area.left, area.top,
                              static_cast<unsigned>(area.width), static_cast<unsigned>(area.height), AllPlanes,
                              ZPixmap);
    if (!image)
        throw std::runtime_error("cannot read the screen");
    const int rs = shiftOf(image->red_mask), gs = shiftOf(image->green_mask), bs = shiftOf(image->blue_mask);
    TBitmap picture(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) {
            // With masks 0xff0000, 0xff00 and 0xff, the pixel 0x123456 splits into red 0x12, green
            // 0x34 and blue 0x56.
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

void XServer::movePointer(int x, int y)
{
    XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
    XSync(display, False);
}

// Plays the keysyms as one chord: all go down in order and come up in reverse, so Alt and F4 give
// Alt down, F4 down, F4 up, Alt up. Only keycodes are sent, so a capital letter needs Shift in the
// list. Separate keystrokes need separate calls.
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

// Sends the message a window manager sends when the close button is pressed. The program decides
// what to do with it, so the window may still be there on return.
void XServer::askToClose(unsigned long window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window, whatever events it selected.
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
}
