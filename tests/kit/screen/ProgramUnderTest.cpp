#include "ProgramUnderTest.h"

#include <csignal>

#ifdef DRELOT_UNDER_WINE
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#endif

#ifndef DRELOT_UNDER_WINE

std::vector<std::string> ProgramUnderTest::Command()
{
    return Command(DRELOT_PROGRAM);
}

std::vector<std::string> ProgramUnderTest::Command(const std::string& program)
{
    return {program};
}

// A session manager sends SIGTERM at log-out.
void ProgramUnderTest::EndSession(Process& game)
{
    kill(game.pid(), SIGTERM);
}

std::vector<std::string> ProgramUnderTest::Traces()
{
    return {};
}

void ProgramUnderTest::AfterRun() {}

#else

namespace {

// The wineserver of the tests' prefix; it outlives the game by a few
// seconds and writes the registry to the prefix when it ends. Its exit
// status, if it ended in time.
std::optional<int> wineserver(const char* option)
{
    Environment env = currentEnvironment();
    env["WINEPREFIX"] = DRELOT_WINEPREFIX;
    Process server({"wineserver", option}, env, -1, true);
    return server.waitForExit(std::chrono::seconds(20));
}

// Each value of each key as "file [key] value". Left out: the times at
// which Wine saw a key change, and the date that Wine's display driver gives
// its adapter each time it starts on a new display.
void addRegistryValues(std::vector<std::string>& traces, const std::string& file)
{
    std::ifstream in(std::string(DRELOT_WINEPREFIX) + "/" + file);
    std::string key;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.rfind("#time=", 0) == 0 || line.rfind("\"DriverDateData\"=", 0) == 0)
            continue;
        if (line[0] == '[') {
            key = line.substr(0, line.find(']') + 1);
            traces.push_back(file + " " + key);
        } else {
            traces.push_back(file + " " + key + " " + line);
        }
    }
}

}  // namespace

// The build's wine-run script: Wine in the build's own prefix.
std::vector<std::string> ProgramUnderTest::Command()
{
    return Command(DRELOT_PROGRAM);
}

std::vector<std::string> ProgramUnderTest::Command(const std::string& program)
{
    return {DRELOT_WINE_RUN, program};
}

// Windows programs learn of it from WM_QUERYENDSESSION and WM_ENDSESSION,
// which Wine's wineboot sends to every window of the prefix.
void ProgramUnderTest::EndSession(Process&)
{
    Environment env = currentEnvironment();
    env["WINEPREFIX"] = DRELOT_WINEPREFIX;
    env["WINEDEBUG"] = "-all";
    Process wineboot({"wine", "wineboot", "--end-session"}, env, -1, true);
    wineboot.waitForExit(std::chrono::seconds(20));
}

// Every registry key and every file of the prefix's drive C, once the
// prefix is at rest with its registry written out.
std::vector<std::string> ProgramUnderTest::Traces()
{
    // A registry not yet written out would hide what the game wrote.
    const std::optional<int> waited = wineserver("-w");
    EXPECT_EQ(waited, std::optional<int>(0)) << "the prefix did not come to rest";
    std::vector<std::string> traces;
    for (const char* file : {"system.reg", "user.reg", "userdef.reg"})
        addRegistryValues(traces, file);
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
