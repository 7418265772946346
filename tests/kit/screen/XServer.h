#pragma once

#include "process/Process.h"
#include "platform/Bitmap.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// X's pointer buttons, as XTest numbers them.
constexpr unsigned LeftButton = 1;
constexpr unsigned MiddleButton = 2;
constexpr unsigned RightButton = 3;

// A display server of the test's own (Xvfb, 24-bit colour at 96 dpi, so
// that the game shows its pixels 1:1) with a real window manager on it
// (openbox: light, framing, honouring size hints and the desktop hints of
// EWMH), and a connection to it that acts as the user: real pointer and key
// events through the XTest extension, and the screen read back. Xlib stays
// inside the .cpp: its macros (Bool, None, Status) clash with other headers.
class XServer : Unique {
public:
    // A screen of 1280 x 1024 unless asked for another size.
    explicit XServer(int width = 1280, int height = 1024);
    ~XServer();

    const std::string& displayName() const { return name; }
    int screenWidth() const;
    int screenHeight() const;

    struct TopLevel {
        unsigned long id = 0;    // the X window
        std::string title;
        TRect area;              // on the screen: the client window, menu bar included
        TRect frame;             // the window manager's frame around it, or the area if none
        bool popup = false;      // override-redirect: a menu, not a window of its own
    };
    // The mapped top-level windows of a process.
    std::vector<TopLevel> windowsOf(pid_t pid);
    // The top-level windows of a process that are minimised (iconic).
    std::vector<unsigned long> minimisedOf(pid_t pid);
    // What a taskbar sends when the user clicks a window's entry: the window
    // manager restores it if minimised and gives it the focus.
    void askToActivate(unsigned long window);

    // Whether keys typed now go to this window: it has the focus, or the
    // focus is the whole screen and the pointer is over the window.
    bool keysGoTo(unsigned long window);

    // The pixels on the screen.
    TBitmap grab(const TRect& area);
    // The X resources that programs read at start (what xrdb loads), such
    // as "Xft.dpi:\t144\n".
    void setResources(const std::string& resources);

    void click(unsigned button, int x, int y);
    // Presses a button at one point, moves the pointer to another in a few
    // steps and lets go there, as a hand drags.
    void drag(unsigned button, int fromX, int fromY, int toX, int toY);
    // Presses the keys in order and releases them in reverse, as a chord
    // like Alt+G is typed; one key is a plain tap.
    void type(std::initializer_list<unsigned long> keysyms);
    // The pointer, the buttons and the keys one at a time, for input that
    // presses in one place and lets go in another, or holds a button while
    // typing.
    void move(int x, int y);
    void press(unsigned button);
    void release(unsigned button);
    void keyDown(unsigned long keysym);
    void keyUp(unsigned long keysym);
    // Gives letters that the server's keyboard lacks (those of another
    // layout, as Polish ones) a free key each, lower case and with Shift
    // upper case, as the user's layout would. Programs read the keyboard
    // when they start, so this comes first.
    void addLetters(const std::vector<std::pair<unsigned long, unsigned long>>& lowerAndUpper);
    // A key's name, as "quotedbl" or "aogonek".
    static std::string keyName(unsigned long keysym);
    // What a window manager sends when the user clicks the close button.
    void askToClose(unsigned long window);
    // What a pager or a keyboard shortcut sends to maximise a window.
    void askToMaximize(unsigned long window);

private:
    std::unique_ptr<Process> server;
    std::unique_ptr<TempDir> wmConfig;
    std::unique_ptr<Process> windowManager;
    std::string name;
    struct _XDisplay* display = nullptr;
};
