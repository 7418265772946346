#pragma once

#include "platform/Menu.h"

#include <vector>
#include "WindowsApi.h"

// A real menu bar built from the game's menu: wide captions with their
// access keys, the shortcut named beside its caption, check marks kept in
// step with the items, and the items' shortcuts.
class MenuBar final {
public:
    explicit MenuBar(TMainMenu& menu);
    ~MenuBar();
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    HMENU handle() const { return bar; }
    // The WM_COMMAND of a menu item: runs its item.
    bool command(WORD id);
    // Runs the item whose shortcut the key is, if one is.
    bool shortCut(WORD virtualKey);

private:
    void addItems(HMENU menu, TMenuItem& parent);

    HMENU bar;
    std::vector<TMenuItem*> items;  // command id - FirstId is the index
};
