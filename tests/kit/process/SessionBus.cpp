/*
 * Runs a private dbus-daemon out of a temporary folder that holds its configuration and its
 * socket. The constructor writes the configuration, starts the daemon and returns only when the
 * socket exists, so whoever holds the object can hand out its address at once. It throws if the
 * socket does not appear in time.
 */
#include "SessionBus.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

SessionBus::SessionBus()
{
    const std::string socket = dir.path() + "/bus";
    busAddress = "unix:path=" + socket;
    // A session bus with no service folders: nothing is started because a
    // program asked for a name, so that nothing but what a test starts runs.
    const std::string config = dir.path() + "/session.conf";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // daemon reads it.
    std::ofstream(config) << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                             " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                             "<busconfig>\n"
                             "  <type>session</type>\n"
                             "  <listen>" << busAddress << "</listen>\n"
                             "  <policy context=\"default\">\n"
                             "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                             "    <allow eavesdrop=\"true\"/>\n"
                             "    <allow own=\"*\"/>\n"
                             "  </policy>\n"
                             "</busconfig>\n";
    Environment env = currentEnvironment();
    env["HOME"] = dir.path();
    env["XDG_RUNTIME_DIR"] = dir.path();
    env.erase("DBUS_SESSION_BUS_ADDRESS");
    daemon = std::make_unique<Process>(
        std::vector<std::string>{"dbus-daemon", "--nofork", "--nopidfile", "--config-file=" + config}, env, -1, true);
    if (!waitUntil([&] { return std::filesystem::exists(socket); }))
        throw std::runtime_error("the D-Bus session bus did not start");
}

// Members are destroyed in reverse order, so the daemon goes before the folder that holds its
// socket.
SessionBus::~SessionBus() = default;
