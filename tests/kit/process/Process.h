#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

using Environment = std::map<std::string, std::string>;

// The environment this test runs in, as a map to change before a start.
Environment currentEnvironment();

// What owns something outside the test process (a program, a folder, a
// display server) has one owner and is never copied.
class Unique {
public:
    Unique(const Unique&) = delete;
    Unique& operator=(const Unique&) = delete;

protected:
    Unique() = default;
    ~Unique() = default;
};

// A program the tests start. It dies with the test process, so that a test
// killed by its time limit leaves nothing running; the destructor kills it
// if it is still alive.
class Process : Unique {
public:
    // The program is looked up on PATH. keepFd, if not -1, stays open in the
    // child under the same number; quiet sends its output to /dev/null, and
    // outputFile, if given, appends it to that file instead. input and
    // output, if not -1, become its standard input and output.
    Process(const std::vector<std::string>& argv, const Environment& env, int keepFd = -1, bool quiet = false,
            const std::string& outputFile = {}, int input = -1, int output = -1);
    ~Process();

    pid_t pid() const { return id; }
    // The exit code once the program ended by itself within the timeout;
    // -1 when a signal ended it; nothing while it still runs.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    bool running();

private:
    pid_t id = -1;
    std::optional<int> status;
};

// Polls a condition every few milliseconds until it holds or time runs out.
template <class Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
    return true;
}

// A fresh empty directory under the system's temporary folder, removed with
// everything in it at destruction.
class TempDir : Unique {
public:
    TempDir();
    ~TempDir();

    const std::string& path() const { return dir; }
    // Every file and folder below the directory, as paths relative to it.
    std::vector<std::string> contents() const;

private:
    std::string dir;
};
