#pragma once

#include "Process.h"

#include <chrono>
#include <optional>
#include <string>

// The words a test says to a program it starts, on the program's standard
// input, and the program's answers on its standard output: a line each.
class ProgramWords : Unique {
public:
    ProgramWords();
    ~ProgramWords();

    // The program's ends, for its start.
    int programInput() const { return toProgram[0]; }
    int programOutput() const { return fromProgram[1]; }
    // Once the program has its ends, this side lets go of them.
    void started();
    // The answer line, or nothing if none came within the time.
    std::optional<std::string> ask(const std::string& word, std::chrono::milliseconds timeout);

private:
    int toProgram[2] = {-1, -1};
    int fromProgram[2] = {-1, -1};
    std::string pending;
};
