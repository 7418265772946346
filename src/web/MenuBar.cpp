#include "MenuBar.h"

#include "PageMarkup.h"
#include "Page.h"
#include "platform/Menu.h"

#include <emscripten/emscripten.h>

namespace {

// Every item on the page, by its number; null once its bar is gone.
std::vector<TMenuItem*>& items()
{
    static std::vector<TMenuItem*> all;
    return all;
}

}  // namespace

MenuBar::MenuBar(int windowId, TMainMenu& menu)
{
    ForEachMenuItem(menu, [this, windowId](TMenuItem& item, int id, int parent) {
        if (static_cast<int>(items().size()) <= id)
            items().resize(static_cast<std::size_t>(id) + 1, nullptr);
        items()[static_cast<std::size_t>(id)] = &item;
        ids.push_back(id);
        if (!item.IsLine())
            drelot_menu_item(windowId, parent, id, item.Checked());
        item.OnChange = [id](TMenuItem& changed) { drelot_menu_check(id, changed.Checked()); };
    });
}

MenuBar::~MenuBar()
{
    for (int id : ids) {
        items()[static_cast<std::size_t>(id)]->OnChange = nullptr;
        items()[static_cast<std::size_t>(id)] = nullptr;
    }
}

TMenuItem* MenuBar::item(int id)
{
    return id >= 0 && id < static_cast<int>(items().size()) ? items()[static_cast<std::size_t>(id)] : nullptr;
}

extern "C" EMSCRIPTEN_KEEPALIVE void drelot_menu_click(int id)
{
    if (TMenuItem* chosen = MenuBar::item(id))
        chosen->Click();
}
