/*
 * Builds a Win32 menu from the game's menu tree and runs its items by command id or by shortcut
 * key. Building lists the clickable items in order, and an item's place in that list gives its id,
 * which ties menu commands and check marks to the item.
 */
#include "MenuBar.h"

#include "WideText.h"
#include "platform/Menu.h"

#include <string>

namespace {

constexpr WORD FirstId = 100;

UINT checkFlag(const TMenuItem& item)
{
    return item.Checked() ? MF_CHECKED : MF_UNCHECKED;
}

}  // namespace

MenuBar::MenuBar(TMainMenu& menu) : bar(CreateMenu())
{
    addItems(bar, menu.Items());
}

MenuBar::~MenuBar()
{
    // The items belong to the game's menu; a handler left on one would call CheckMenuItem on a
    // destroyed menu.
    for (TMenuItem* item : items)
        item->OnChange = nullptr;
    // A menu still attached to a window goes with the window.
    if (IsMenu(bar))
        DestroyMenu(bar);
}

void MenuBar::addItems(HMENU menu, TMenuItem& parent)
{
    for (TMenuItem* item : parent.Items()) {
        if (item->IsLine()) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        if (!item->Items().empty()) {
            HMENU sub = CreatePopupMenu();
            addItems(sub, *item);
            AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), wideText(item->MarkedCaption()).c_str());
            continue;
        }
        // Ids run on across submenus: the first clickable item gets 100, the third 102. Separators
        // and submenu headings take none.
        const auto id = static_cast<WORD>(FirstId + items.size());
        items.push_back(item);
        std::string text = item->MarkedCaption();
        if (const std::string key = ShortCutToText(item->ShortCut); !key.empty())
            text += "\t" + key;
        AppendMenuW(menu, MF_STRING | checkFlag(*item), id, wideText(text).c_str());
        // Marks are the game's: each item's own, set only by the game.
        item->OnChange = [menu, id](TMenuItem& changed) { CheckMenuItem(menu, id, MF_BYCOMMAND | checkFlag(changed)); };
    }
}

bool MenuBar::command(WORD id)
{
    // With three items listed, 100 to 102 pass and index 0 to 2.
    if (id < FirstId || id >= FirstId + items.size())
        return false;
    items[id - FirstId]->Click();
    return true;
}

bool MenuBar::shortCut(WORD virtualKey)
{
    for (TMenuItem* item : items)
        if (item->ShortCut != 0 && item->ShortCut == virtualKey) {
            item->Click();
            return true;
        }
    return false;
}
