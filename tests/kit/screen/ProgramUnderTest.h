#pragma once

#include "process/Process.h"

#include <string>
#include <vector>

// The program that the end-to-end tests drive: the Linux build, or the
// Windows build under Wine. Everything that differs between the two is here;
// the scenarios and the reading of the screen are the same for both.
namespace ProgramUnderTest {

// What starts the game, looked up on PATH.
std::vector<std::string> Command();
// What starts another program of the same build the same way.
std::vector<std::string> Command(const std::string& program);

// Ends the desktop session under the game, as logging out does.
void EndSession(Process& game);

// Where the program might leave something of its own beside its home and
// XDG folders, as a list to compare before and after a game; empty for the
// Linux program, which has nowhere else to write.
std::vector<std::string> Traces();

// Called after each run of the game, once it has ended or been killed.
void AfterRun();

}  // namespace ProgramUnderTest
