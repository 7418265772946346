#pragma once

// The program's start, the same on every host: once the host's application
// object exists, title it, create the main window and the about box, and
// run until the main window closes (or, in a page, hand the events to it).
void RunProgram();
