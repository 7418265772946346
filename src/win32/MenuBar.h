#pragma once

#include "platform/Menu.h"

#include <vector>
#include "WindowsApi.h"

// A real menu bar built from the game's menu: wide captions with their
// access keys, the shortcut named beside its caption, check marks kept in
// step with the items, and an accelerator table for the shortcuts.
class MenuBar {
public:
    explicit MenuBar(TMainMenu& menu);
    ~MenuBar();
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    HMENU handle() const { return bar; }
    HACCEL accelerators() const { return table; }
    // The WM_COMMAND of a menu item or accelerator: runs its item.
    bool command(WORD id);

private:
    void addItems(HMENU menu, TMenuItem& parent);

    HMENU bar;
    HACCEL table = nullptr;
    std::vector<TMenuItem*> items;  // command id - FirstId is the index
    std::vector<ACCEL> shortcuts;
};
