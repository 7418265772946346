#pragma once

// Wine's DPI for the prefix's desktop, which Wine reads from the prefix's
// registry: set for one game before it starts, and back to the suites' 96
// after it. The games under Wine run one at a time, so no other game sees
// it; a game's check of what it wrote to the registry starts after the
// setting and ends before the setting back.
class WineDesktopDpi {
public:
    // Throws std::runtime_error where Wine does not take it.
    explicit WineDesktopDpi(int dpi);
    // Sets it back, unless SetBack has.
    ~WineDesktopDpi();
    WineDesktopDpi(const WineDesktopDpi&) = delete;
    WineDesktopDpi& operator=(const WineDesktopDpi&) = delete;

    // Back to 96 now: whether Wine took it.
    bool SetBack();

private:
    bool setBack = false;
};
