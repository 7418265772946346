#pragma once

#include "Process.h"

#include <memory>
#include <string>

// A D-Bus session bus of a test's own, as a desktop session gives its
// programs one. A program without one would have libdbus start a bus on
// its own where the machine allows it (dbus-x11's autolaunch), writing into
// the program's home and outliving the test. This one starts nothing on
// request, keeps its own files in a folder of its own and ends with its owner.
class SessionBus : Unique {
public:
    SessionBus();
    ~SessionBus();

    // The value of DBUS_SESSION_BUS_ADDRESS for the programs on it.
    const std::string& address() const { return busAddress; }

private:
    TempDir dir;
    std::string busAddress;
    std::unique_ptr<Process> daemon;
};
