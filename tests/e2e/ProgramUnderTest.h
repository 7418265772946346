#pragma once

#include "Process.h"

#include <string>
#include <vector>

// The program that the end-to-end tests drive: the Linux build, or the
// Windows build under Wine. Everything that differs between the two is here;
// the scenarios and the reading of the screen are the same for both.
namespace ProgramUnderTest {

// What starts the game, looked up on PATH.
std::vector<std::string> Command();

// How far below the screen's centre line the top of the game's X window
// stands when the window is centred.
int CentringDrop();

// Whether keys reach a new window of the game only while the pointer is
// over it, because nothing gives it the X focus.
bool KeysFollowPointer();

// Where the program might leave something of its own beside its home and
// XDG folders, as a list to compare before and after a game; empty for the
// Linux program, which has nowhere else to write.
std::vector<std::string> Traces();

// Called after each run of the game, once it has ended or been killed.
void AfterRun();

}  // namespace ProgramUnderTest
