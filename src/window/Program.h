#pragma once

class TApplicationHost;

// The program's start, the same on every desktop: the application titled
// "DreloT", the main window, the about box made hidden, then events until
// the main window closes. Each host's entry makes its host and calls this.
void RunProgram(TApplicationHost& host);
