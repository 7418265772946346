#pragma once

#include "TextConversion.h"

#include <windows.h>

#include <oleacc.h>
#include <string>
#include <vector>

// Reading a window's IAccessible tree as a screen reader does, for the
// tests in the program's process and for the reader in a process of its own.

struct ComApartment {
    ComApartment() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~ComApartment() { CoUninitialize(); }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
};

// One reference to an accessible object, let go with it.
class AccessibleRef {
public:
    AccessibleRef() = default;
    explicit AccessibleRef(IAccessible* object) : object(object) {}
    ~AccessibleRef();
    AccessibleRef(AccessibleRef&& other) noexcept : object(other.object) { other.object = nullptr; }
    AccessibleRef& operator=(AccessibleRef&& other) noexcept;
    AccessibleRef(const AccessibleRef&) = delete;
    AccessibleRef& operator=(const AccessibleRef&) = delete;

    IAccessible* operator->() const { return object; }
    IAccessible* get() const { return object; }
    explicit operator bool() const { return object != nullptr; }

private:
    IAccessible* object = nullptr;
};

// A window's object: its client (OBJID_CLIENT) unless told otherwise.
AccessibleRef objectOfWindow(HWND window, LONG id = OBJID_CLIENT);

// One simple child or the object itself (CHILDID_SELF), as a VARIANT.
VARIANT childId(long id);

// What the object says of one of its children or of itself; an empty text
// where it says nothing, a role or state of -1 where it fails.
std::wstring nameOf(IAccessible* object, long id);
std::wstring descriptionOf(IAccessible* object, long id);
std::wstring defaultActionOf(IAccessible* object, long id);
long roleOf(IAccessible* object, long id);
long stateOf(IAccessible* object, long id);
long childCountOf(IAccessible* object);
// Where the child is on the screen; all zero where the object fails.
RECT locationOf(IAccessible* object, long id);
// The role's name in the system's words, as a screen reader's log shows it.
std::wstring roleText(long role);

// The children that AccessibleChildren gives: a simple child's id, or an
// object of its own.
struct Child {
    long id = CHILDID_SELF;
    AccessibleRef object;
};
std::vector<Child> childrenOf(IAccessible* object);

