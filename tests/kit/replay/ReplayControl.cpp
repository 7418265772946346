/*
 * Carries out a replayer's text commands on the running program and collects the addresses it
 * wants opened. While the object lives, its own handler stands in for the desktop's, which the
 * destructor puts back. Command() answers every line with one line, errors included.
 */
#include "ReplayControl.h"

#include "platform/Random.h"
#include "window/MainWindow.h"

#include <sstream>

// The handler captures this, so it must not outlive the object.
TReplayControl::TReplayControl(const TProgramWindows& windows)
    : windows(windows),
      desktop(Shell::SetOpenHandler([this](TForm*, const std::string& address) { opened.push_back(address); }))
{
}

TReplayControl::~TReplayControl()
{
    Shell::SetOpenHandler(std::move(desktop));
}

std::string TReplayControl::Command(const std::string& line)
{
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "opened") {
        std::string addresses;
        for (const std::string& address : opened)
            addresses += (addresses.empty() ? "" : " ") + address;
        // Each address is reported once; asking again straight away gives an empty line.
        opened.clear();
        return addresses;
    }
    long long n = -1;
    std::string rest;
    // Refuses a missing number ("seed"), a trailing word ("seed 5 x") and a negative number ("tick
    // -3"). An unknown word gets its own message only when a valid number follows it.
    if (!(words >> n) || (words >> rest) || n < 0)
        return "error: '" + line + "' is not 'seed N', 'tick N' or 'opened'";
    if (word == "seed") {
        if (n > 0xffffffffLL)
            return "error: a seed is at most 4294967295";
        Rng::SetSeed(static_cast<std::uint32_t>(n));
        // Once "Koniec" has closed the window, there is no game to deal.
        if (windows.main->Game() != nullptr)
            windows.main->ChooseNewGame();
        return "ok";
    }
    if (word == "tick") {
        // With an interval of 1000, "tick 3" lets 3000 pass.
        clock.Idle(static_cast<long>(n) * windows.main->Clock().Interval());
        return "ok";
    }
    return "error: unknown word '" + word + "'";
}
