#include "ProgramUnderTest.h"

#ifdef DRELOT_UNDER_WINE
#include <filesystem>
#include <fstream>
#endif

#ifndef DRELOT_UNDER_WINE

std::vector<std::string> ProgramUnderTest::Command()
{
    return {DRELOT_PROGRAM};
}

// With no window manager, the X window is the whole window.
int ProgramUnderTest::CentringDrop()
{
    return 0;
}

// Qt gives its new windows the focus itself.
bool ProgramUnderTest::KeysFollowPointer()
{
    return false;
}

std::vector<std::string> ProgramUnderTest::Traces()
{
    return {};
}

void ProgramUnderTest::AfterRun() {}

#else

namespace {

// The wineserver of the tests' prefix; it outlives the game by a few
// seconds and writes the registry to the prefix when it ends.
void wineserver(const char* option)
{
    Environment env = currentEnvironment();
    env["WINEPREFIX"] = DRELOT_WINEPREFIX;
    Process server({"wineserver", option}, env, -1, true);
    server.waitForExit(std::chrono::seconds(20));
}

void addRegistryKeys(std::vector<std::string>& traces, const std::string& file)
{
    std::ifstream in(std::string(DRELOT_WINEPREFIX) + "/" + file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] == '[')
            traces.push_back(file + " " + line.substr(0, line.find(']') + 1));
}

}  // namespace

// The build's wine-run script: Wine in the build's own prefix.
std::vector<std::string> ProgramUnderTest::Command()
{
    return {DRELOT_WINE_RUN, DRELOT_PROGRAM};
}

// Windows centres the whole window, title bar included, but the X window
// that the tests see holds the menu bar and the client area only; without a
// window manager nothing draws the title bar above it. Wine's title bar is
// 18 pixels high at 96 dpi, so the X window stands half of that lower.
int ProgramUnderTest::CentringDrop()
{
    return 9;
}

// Wine leaves the X focus of its framed windows to the window manager, and
// there is none: the keyboard follows the pointer.
bool ProgramUnderTest::KeysFollowPointer()
{
    return true;
}

// Every registry key and every file of the prefix's drive C, once the
// prefix is at rest with its registry written out.
std::vector<std::string> ProgramUnderTest::Traces()
{
    wineserver("-w");
    std::vector<std::string> traces;
    for (const char* file : {"system.reg", "user.reg", "userdef.reg"})
        addRegistryKeys(traces, file);
    const std::filesystem::path driveC = std::string(DRELOT_WINEPREFIX) + "/drive_c";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(driveC))
        traces.push_back(std::filesystem::relative(entry.path(), driveC).string());
    return traces;
}

// Wine's own processes would stay a few seconds on the display that the
// next test no longer has.
void ProgramUnderTest::AfterRun()
{
    wineserver("-k");
}

#endif
