#pragma once

#include <vector>

class TMainMenu;
class TMenuItem;

// The game's menu on the page as a window's menu bar: captions with their
// access keys underlined, the shortcut named beside its caption, check marks
// kept in step with the items. The page numbers the items across the page
// and runs one by its number when it is chosen.
class MenuBar final {
public:
    MenuBar(int windowId, TMainMenu& menu);
    ~MenuBar();
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    // The item the page numbered so, or null.
    static TMenuItem* item(int id);

private:
    std::vector<int> ids;
};
