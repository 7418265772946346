/*
 * Brings up a private session bus with an accessibility bus on it, then reads and drives the
 * programs there through libatspi. The bus has to be built first, since its constructor points
 * this process's environment at the new session bus before libatspi starts. From then on the
 * desktop's applications are the roots, and searches, table cells and actions are reached from
 * them. Each wrapper owns one GObject reference. Failed or impossible queries mostly come back as
 * an empty object, an empty string, -1 or false rather than an exception, so callers have to check
 * for those.
 */
#include "AtSpi.h"

#include <atspi/atspi.h>
#include <dbus/dbus.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

// A string that libatspi handed over, freed once read; empty on an error.
std::string taken(gchar* text, GError* error)
{
    if (error)
        g_error_free(error);
    // A std::string must not be built from a null pointer, so null text becomes an empty one.
    // g_free accepts null, so it needs no check.
    std::string result = text ? text : "";
    g_free(text);
    return result;
}

void forget(GError* error)
{
    if (error)
        g_error_free(error);
}

// Whether a name has an owner on the bus at this address.
bool NameOwned(const std::string& address, const char* name)
{
    DBusError error;
    dbus_error_init(&error);
    // A private connection belongs to this function alone, so it has to be closed before its last
    // reference is dropped; a shared one must not be closed by its user.
    DBusConnection* bus = dbus_connection_open_private(address.c_str(), &error);
    bool owned = false;
    // The bus answers no queries from a connection that has not registered (said Hello) first.
    if (bus && dbus_bus_register(bus, &error))
        owned = dbus_bus_name_has_owner(bus, name, &error);
    dbus_error_free(&error);
    if (bus) {
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
    }
    return owned;
}

}  // namespace

AccessibilityBus::AccessibilityBus(const std::string& display)
{
    Environment env = currentEnvironment();
    for (const char* dirName : {"home", "runtime"})
        std::filesystem::create_directory(dir.path() + "/" + dirName);
    env["HOME"] = dir.path() + "/home";
    env["XDG_RUNTIME_DIR"] = dir.path() + "/runtime";
    env["DISPLAY"] = display;
    // libatspi uses an address given here ahead of asking the session bus, so an inherited one
    // would lead to another desktop's accessibility bus.
    env.erase("AT_SPI_BUS_ADDRESS");
    address = sessionBus.address();
    env["DBUS_SESSION_BUS_ADDRESS"] = address;
    launcher = std::make_unique<Process>(
        std::vector<std::string>{"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"}, env, -1, true);
    // The launcher takes its name on the session bus once it has started the
    // accessibility bus; the bus's address is asked for by that name.
    if (!waitUntil([&] { return NameOwned(address, "org.a11y.Bus"); }, std::chrono::seconds(20)))
        throw std::runtime_error("the accessibility bus's launcher took no name on the session bus");
    // This process reads the programs there, once and for all of its run:
    // libatspi finds its buses at its start.
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("AT_SPI_BUS_ADDRESS");
    if (atspi_init() < 0)
        throw std::runtime_error("libatspi did not start");
    // Calls wait longer than libatspi's own second for a busy machine.
    atspi_set_timeout(20000, 30000);
}

AccessibilityBus::~AccessibilityBus()
{
    // The launcher ends the accessibility bus, and with it the registry.
    launcher.reset();
}

Environment AccessibilityBus::environment() const
{
    // Qt normally waits for a sign that assistive technology is in use before it exposes its
    // widgets; the second variable makes it do so regardless. DISPLAY is not included, so the
    // caller has to supply it.
    return {{"DBUS_SESSION_BUS_ADDRESS", address}, {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}};
}

Accessible::Accessible(AtspiAccessible* object) : object(object) {}

// A copy takes a reference of its own, as each destructor gives one back. g_object_ref does not
// accept null, hence the test for an empty object.
Accessible::Accessible(const Accessible& other)
    : object(other.object ? static_cast<AtspiAccessible*>(g_object_ref(other.object)) : nullptr)
{
}

Accessible& Accessible::operator=(Accessible other)
{
    // The argument is already a copy, so after the swap it carries the old reference away and
    // releases it on return. Assigning an object to itself therefore keeps it alive.
    std::swap(object, other.object);
    return *this;
}

Accessible::~Accessible()
{
    if (object)
        g_object_unref(object);
}

std::vector<Accessible> Accessible::Applications()
{
    const Accessible desktop(atspi_get_desktop(0));
    std::vector<Accessible> found = desktop.children();
    // Every answer is asked for again, as what the program shows changes.
    for (const Accessible& application : found)
        atspi_accessible_set_cache_mask(application.object, ATSPI_CACHE_NONE);
    return found;
}

std::string Accessible::role() const
{
    // AT-SPI 2.46 (Debian 12) names a button "push button", later ones
    // "button": the tests read one name on both.
    const std::string name = read(atspi_accessible_get_role_name);
    return name == "button" ? "push button" : name;
}

std::string Accessible::name() const
{
    return read(atspi_accessible_get_name);
}

std::string Accessible::description() const
{
    return read(atspi_accessible_get_description);
}

std::string Accessible::read(gchar* (*property)(AtspiAccessible*, GError**)) const
{
    if (!object)
        return {};
    GError* error = nullptr;
    // Drops what libatspi has remembered of this object, so that the property is asked of the
    // program again.
    atspi_accessible_clear_cache(object);
    return taken(property(object, &error), error);
}

int Accessible::processId() const
{
    if (!object)
        return -1;
    GError* error = nullptr;
    const guint pid = atspi_accessible_get_process_id(object, &error);
    // Noted before the error is freed: forget() gets the pointer by value and cannot null it here.
    const bool failed = error != nullptr;
    forget(error);
    return failed ? -1 : static_cast<int>(pid);
}

TRect Accessible::extents() const
{
    AtspiComponent* component = object ? atspi_accessible_get_component_iface(object) : nullptr;
    if (!component)
        return {};
    GError* error = nullptr;
    AtspiRect* rect = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, &error);
    forget(error);
    g_object_unref(component);
    // The values are copied out before the rectangle is freed; a null one gives an empty TRect.
    const TRect place = rect ? TRect{rect->x, rect->y, rect->width, rect->height} : TRect{};
    g_free(rect);
    return place;
}

std::vector<Accessible> Accessible::children() const
{
    std::vector<Accessible> found;
    if (!object)
        return found;
    GError* error = nullptr;
    atspi_accessible_clear_cache(object);
    const gint count = atspi_accessible_get_child_count(object, &error);
    forget(error);
    for (gint i = 0; i < count; ++i) {
        // GLib wants a null error at the start of each call, so one failed child must not leave
        // its pointer for the next.
        error = nullptr;
        AtspiAccessible* child = atspi_accessible_get_child_at_index(object, i, &error);
        forget(error);
        // A child that went away after the count was taken is skipped, so the result can be
        // shorter than the count, and a position in it need not be the AT-SPI index.
        if (child)
            found.emplace_back(child);
    }
    return found;
}

Accessible Accessible::find(const std::string& wantedRole, const std::string& wantedName) const
{
    // Each child is tested before its own subtree, and that subtree before the next sibling. The
    // role of the starting object is not looked at, so a search started on a table itself does go
    // through its cells.
    for (const Accessible& child : children()) {
        if (child.role() == wantedRole && (wantedName.empty() || child.name() == wantedName))
            return child;
        // A table's cells hold nothing more to look for.
        if (child.role() == "table")
            continue;
        if (Accessible below = child.find(wantedRole, wantedName))
            return below;
    }
    return {};
}

int Accessible::rows() const
{
    return count(atspi_table_get_n_rows);
}

int Accessible::columns() const
{
    return count(atspi_table_get_n_columns);
}

int Accessible::count(gint (*property)(AtspiTable*, GError**)) const
{
    AtspiTable* table = object ? atspi_accessible_get_table_iface(object) : nullptr;
    // -1 tells an object without a table interface from a table with 0 rows or columns.
    if (!table)
        return -1;
    GError* error = nullptr;
    const gint n = property(table, &error);
    forget(error);
    g_object_unref(table);
    return n;
}

Accessible Accessible::cell(int row, int column) const
{
    AtspiTable* table = object ? atspi_accessible_get_table_iface(object) : nullptr;
    if (!table)
        return {};
    GError* error = nullptr;
    AtspiAccessible* found = atspi_table_get_accessible_at(table, row, column, &error);
    forget(error);
    g_object_unref(table);
    // Hands over the reference just received; a null result becomes an empty object.
    return Accessible(found);
}

std::vector<std::string> Accessible::actions() const
{
    std::vector<std::string> names;
    AtspiAction* action = object ? atspi_accessible_get_action_iface(object) : nullptr;
    if (!action)
        return names;
    GError* error = nullptr;
    const gint count = atspi_action_get_n_actions(action, &error);
    forget(error);
    for (gint i = 0; i < count; ++i) {
        error = nullptr;
        // A name is added even when it is empty, so that positions here stay equal to AT-SPI's
        // action indices, which act() relies on.
        names.push_back(taken(atspi_action_get_action_name(action, i, &error), error));
    }
    g_object_unref(action);
    return names;
}

bool Accessible::act(const std::string& wanted) const
{
    const std::vector<std::string> names = actions();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] != wanted)
            continue;
        AtspiAction* action = atspi_accessible_get_action_iface(object);
        GError* error = nullptr;
        // The position in the list of names serves as the action's index. If two actions share a
        // name, the first is done and its result is final.
        const bool done = atspi_action_do_action(action, static_cast<gint>(i), &error) && !error;
        forget(error);
        g_object_unref(action);
        return done;
    }
    return false;
}

std::string Accessible::dump(int depth) const
{
    const std::vector<Accessible> below = children();
    std::string out = std::string(static_cast<std::size_t>(depth) * 2, ' ') + "[" + role() + "] \"" + name() +
                      "\" (" + std::to_string(below.size()) + " children)\n";
    const bool table = role() == "table";
    for (std::size_t i = 0; i < below.size(); ++i) {
        // With 12 cells, the first 3 are dumped and the line "... 9 more cells" stands for the
        // rest; with exactly 3, the index never reaches 3 and no such line appears.
        if (table && i == 3) {
            out += std::string(static_cast<std::size_t>(depth + 1) * 2, ' ') + "... " +
                   std::to_string(below.size() - 3) + " more cells\n";
            break;
        }
        out += below[i].dump(depth + 1);
    }
    return out;
}
