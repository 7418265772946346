#pragma once

#include "game/ManualScheduler.h"
#include "platform/Shell.h"
#include "window/Program.h"

#include <string>
#include <vector>

// What a host's replay entry point adds to the host's own code, on the
// replayer's word: it deals from a seed, turns the clock by hand (no timer
// of the program runs by itself meanwhile), and keeps the addresses the
// program asks the desktop to open rather than opening them. The host's
// entry point reads the words from wherever its platform lets it and
// answers what its own native parts show (the menu's check mark, the
// windows shown) itself.
class TReplayControl {
public:
    // Made once the host and the program's windows exist, before the host
    // runs its events.
    explicit TReplayControl(const TProgramWindows& windows);
    ~TReplayControl();
    TReplayControl(const TReplayControl&) = delete;
    TReplayControl& operator=(const TReplayControl&) = delete;

    // One word, one line:
    //   seed N     the generator seeded with N, then "Nowa"
    //   tick N     the clock's timer runs N of its periods
    //   opened     the addresses asked for since the last "opened", one
    //              line, separated by spaces (none: the empty line)
    // Returns the answer line: "ok", the addresses, or "error: ...".
    std::string Command(const std::string& line);

private:
    TProgramWindows windows;
    TManualScheduler clock;
    Shell::TOpenHandler desktop;
    std::vector<std::string> opened;
};
