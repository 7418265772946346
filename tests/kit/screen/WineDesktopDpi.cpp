/*
 * Writes LogPixels into the registry of the build's Wine prefix, then waits for wineserver to end
 * so that the value is on disk before another program reads it.
 */
#include "WineDesktopDpi.h"

#include "process/Process.h"

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using namespace std::chrono_literals;

bool Set(int dpi)
{
    Environment env = currentEnvironment();
    // Without DISPLAY, reg does not connect to the X display that the tests may be running on.
    env.erase("DISPLAY");
    Process reg({DRELOT_WINE_RUN, "reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                 "/d", std::to_string(dpi), "/f"},
                env, -1, true);
    if (reg.waitForExit(60s) != std::optional<int>(0))
        return false;
    // The prefix at rest, its registry written out, before anything else
    // reads it.
    env["WINEPREFIX"] = DRELOT_WINEPREFIX;
    Process server({"wineserver", "-w"}, env, -1, true);
    return server.waitForExit(20s) == std::optional<int>(0);
}

}  // namespace

WineDesktopDpi::WineDesktopDpi(int dpi)
{
    if (!Set(dpi))
        throw std::runtime_error("cannot set Wine's DPI to " + std::to_string(dpi));
}

WineDesktopDpi::~WineDesktopDpi()
{
    if (!setBack)
        Set(96);
}

bool WineDesktopDpi::SetBack()
{
    // Marked before the attempt, so the destructor does not try again even if this one fails.
    setBack = true;
    return Set(96);
}
