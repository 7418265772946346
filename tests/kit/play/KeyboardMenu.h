#pragma once

#include "Play.h"
#include "platform/Menu.h"

#include <string>
#include <vector>

// The item that a path of captions ("Gra/Nowa") leads to, or nullptr.
TMenuItem* MenuItemAt(const TMainMenu& menu, const std::string& path);
// The captions of the checked items, in the menu's order.
std::string CheckedCaptions(const TMainMenu& menu);

// The menu bar as the keyboard walks it, the same on every host: Alt and
// an access key opens that menu on its first entry; in an open menu a
// letter chooses its entry, Enter the entry the keyboard is on, Alt and a
// letter opens another menu, Escape steps back to the menu's name; on a
// name a letter or Enter opens a menu and Escape leaves the bar. F2 is the
// shortcut of "Nowa" while the keyboard is not in the bar. The board's keys
// are no menu's.
class TKeyboardMenu {
public:
    explicit TKeyboardMenu(const TMainMenu& menu) : menu(menu) {}

    // The item the key chooses, or nullptr; the bar is left when one is.
    TMenuItem* Key(const TKeyStep& key);
    // The pointer took the menu, or a dialog the keyboard.
    void Leave() { top = entry = -1; }
    bool InBar() const { return top >= 0; }
    // Where the keyboard is: "-", "Gra", "Gra/Nowa".
    std::string Where() const;

private:
    const std::vector<TMenuItem*>& Menus() const { return menu.Items().Items(); }
    std::vector<TMenuItem*> Entries(int menuIndex) const;
    void Open(int menuIndex);
    TMenuItem* Choose(TMenuItem* item);

    const TMainMenu& menu;
    int top = -1;    // the menu's place in the bar, -1 out of the bar
    int entry = -1;  // the entry's place in its open menu, -1 on the name
};
