#pragma once

#include "platform/Rect.h"
#include "process/Process.h"
#include "process/SessionBus.h"

#include <memory>
#include <string>
#include <vector>

// A desktop's accessibility services of the test's own, as a screen reader
// finds them: a D-Bus session bus, and on it the accessibility bus's
// launcher, which starts that bus and its registry. Both end with the test,
// and write below a folder of their own only. The test process reads the
// programs it starts there through libatspi, as a screen reader does.
class AccessibilityBus : Unique {
public:
    explicit AccessibilityBus(const std::string& display);
    ~AccessibilityBus();

    // What a program needs in its environment to be read there.
    Environment environment() const;

private:
    TempDir dir;
    SessionBus sessionBus;
    std::string address;
    std::unique_ptr<Process> launcher;
};

struct _AtspiAccessible;
struct _AtspiTable;
struct _GError;

// One object of a program as AT-SPI shows it, read afresh at each call (no
// answer is kept from one call to the next). An empty one stands for an
// object that was not found.
class Accessible {
public:
    Accessible() = default;
    explicit Accessible(_AtspiAccessible* object);  // takes the reference
    Accessible(const Accessible& other);
    Accessible& operator=(Accessible other);
    ~Accessible();

    explicit operator bool() const { return object != nullptr; }

    // The programs on the desktop that AT-SPI knows.
    static std::vector<Accessible> Applications();

    std::string role() const;  // AT-SPI's name of the role, "table cell"
    std::string name() const;
    std::string description() const;
    int processId() const;
    // Where it stands on the screen.
    TRect extents() const;
    std::vector<Accessible> children() const;
    // The first object below this one, depth first, with this role and, if
    // given, this name.
    Accessible find(const std::string& role, const std::string& name = {}) const;

    int rows() const;  // of a table
    int columns() const;
    Accessible cell(int row, int column) const;

    std::vector<std::string> actions() const;
    // Does the action of this name; false if there is none or it failed.
    bool act(const std::string& action) const;

    // The tree below this object, one line an object: role, name, and the
    // number of children; of a table's cells the first few only.
    std::string dump(int depth = 0) const;

private:
    std::string read(char* (*property)(_AtspiAccessible*, _GError**)) const;
    int count(int (*property)(_AtspiTable*, _GError**)) const;

    _AtspiAccessible* object = nullptr;
};
