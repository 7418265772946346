#include "MenuBar.h"

#include "Page.h"
#include "platform/Menu.h"

#include <emscripten/emscripten.h>
#include <string>
#include <vector>

namespace {

std::vector<TMenuItem*>& items()
{
    static std::vector<TMenuItem*> all;
    return all;
}

void addItem(int windowId, int parent, TMenuItem& item)
{
    const int id = static_cast<int>(items().size());
    items().push_back(&item);
    const std::string& caption = item.Caption;
    const int key = item.AccessKeyIndex();
    const std::size_t split = key < 0 ? caption.size() : static_cast<std::size_t>(key);
    const std::string before = caption.substr(0, split);
    const std::string letter = key < 0 ? std::string() : caption.substr(split, 1);
    const std::string after = key < 0 ? std::string() : caption.substr(split + 1);
    drelot_menu_item(windowId, parent, id, before.c_str(), letter.c_str(), after.c_str(),
                     ShortCutToText(item.ShortCut).c_str(), item.Checked(), item.IsLine());
    item.OnChange = [id](TMenuItem& changed) { drelot_menu_check(id, changed.Checked()); };
    for (TMenuItem* child : item.Items())
        addItem(windowId, id, *child);
}

}  // namespace

void buildMenuBar(int windowId, TMainMenu& menu)
{
    for (TMenuItem* top : menu.Items().Items())
        addItem(windowId, -1, *top);
}

extern "C" EMSCRIPTEN_KEEPALIVE void drelot_menu_click(int id)
{
    if (id >= 0 && id < static_cast<int>(items().size()))
        items()[id]->Click();
}
