/*
 * Keeps the keyboard's place in the menu bar and tells the caller which item a key chooses,
 * without clicking it. The place is a pair of indexes, and entry is set only while top is: both -1
 * is out of the bar, top alone is on a menu's name, both set is in an open menu. MenuItemAt and
 * CheckedCaptions walk the menu tree itself and leave that state alone.
 */
#include "KeyboardMenu.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace {

// The item among these whose access key is the letter, as a place; -1 for none.
int WithKey(const std::vector<TMenuItem*>& items, char letter)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int at = items[i]->AccessKeyIndex();
        // Only the caption's side is raised to upper case, so the letter must come in upper case.
        // The cast is needed because toupper is undefined for negative characters.
        if (at >= 0 && std::toupper(static_cast<unsigned char>(items[i]->Caption[static_cast<std::size_t>(at)])) == letter)
            return static_cast<int>(i);
    }
    return -1;
}

TMenuItem* WithShortCut(const TMenuItem& under, TShortCut key)
{
    // An item is tried before its children, and they before its next sibling, so the first match
    // in menu order wins.
    for (TMenuItem* item : under.Items()) {
        if (item->ShortCut == key)
            return item;
        if (TMenuItem* found = WithShortCut(*item, key))
            return found;
    }
    return nullptr;
}

}  // namespace

std::vector<TMenuItem*> TKeyboardMenu::Entries(int menuIndex) const
{
    // Separators are left out, so entry is a place in this list and not in Items().
    std::vector<TMenuItem*> entries;
    for (TMenuItem* item : Menus()[static_cast<std::size_t>(menuIndex)]->Items())
        if (!item->IsLine())
            entries.push_back(item);
    return entries;
}

void TKeyboardMenu::Open(int menuIndex)
{
    top = menuIndex;
    // A menu without entries leaves the keyboard on its name, so that entry does not index an
    // empty list.
    entry = Entries(menuIndex).empty() ? -1 : 0;
}

TMenuItem* TKeyboardMenu::Choose(TMenuItem* item)
{
    // The bar is left before the caller can click the item, so frames made during that click show
    // the keyboard outside it.
    Leave();
    return item;
}

TMenuItem* TKeyboardMenu::Key(const TKeyStep& key)
{
    const bool inBar = top >= 0;
    const bool menuOpen = entry >= 0;
    switch (key.name) {
    case TKeyName::F2:
        return inBar ? nullptr : WithShortCut(menu.Items(), VK_F2);
    case TKeyName::Escape:
        if (menuOpen)
            entry = -1;
        else
            Leave();
        return nullptr;
    case TKeyName::Enter:
        if (menuOpen)
            return Choose(Entries(top)[static_cast<std::size_t>(entry)]);
        if (inBar)
            Open(top);
        return nullptr;
    case TKeyName::Letter:
        break;
    default:
        return nullptr;
    }
    // Without Alt an open menu keeps the letter to itself, even when no entry has it; with Alt the
    // letter goes on to the bar below.
    if (menuOpen && !key.alt) {
        const std::vector<TMenuItem*> entries = Entries(top);
        const int chosen = WithKey(entries, key.letter);
        return chosen < 0 ? nullptr : Choose(entries[static_cast<std::size_t>(chosen)]);
    }
    if (key.alt || inBar)
        if (const int opened = WithKey(Menus(), key.letter); opened >= 0)
            Open(opened);
    return nullptr;
}

std::string TKeyboardMenu::Where() const
{
    if (top < 0)
        return "-";
    const std::string name = Menus()[static_cast<std::size_t>(top)]->Caption;
    if (entry < 0)
        return name;
    return name + "/" + Entries(top)[static_cast<std::size_t>(entry)]->Caption;
}

TMenuItem* MenuItemAt(const TMainMenu& menu, const std::string& path)
{
    const TMenuItem* under = &menu.Items();
    TMenuItem* found = nullptr;
    std::size_t begin = 0;
    // The last caption ends at path.size(), which puts begin one past it and ends the loop: for
    // "Gra/Nowa" begin runs 0, 4, 9.
    while (begin <= path.size()) {
        const std::size_t end = std::min(path.find('/', begin), path.size());
        const std::string caption = path.substr(begin, end - begin);
        found = nullptr;
        for (TMenuItem* item : under->Items())
            if (!item->IsLine() && item->Caption == caption)
                found = item;
        if (!found)
            return nullptr;
        under = found;
        begin = end + 1;
    }
    // A menu's name opens its menu; only an item at the end of a path is chosen.
    return found && found->Items().empty() ? found : nullptr;
}

std::string CheckedCaptions(const TMainMenu& menu)
{
    std::string captions;
    // A std::function gives the lambda a name it can call itself by, for the submenus.
    std::function<void(const TMenuItem&)> walk = [&](const TMenuItem& under) {
        for (const TMenuItem* item : under.Items()) {
            if (item->Checked())
                captions += (captions.empty() ? "" : " ") + item->Caption;
            walk(*item);
        }
    };
    walk(menu.Items());
    return captions;
}
