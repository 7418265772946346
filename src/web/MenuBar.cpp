#include "MenuBar.h"

#include "MenuText.h"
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

}  // namespace

void buildMenuBar(int windowId, TMainMenu& menu)
{
    ForEachMenuItem(menu, [windowId](TMenuItem& item, int id, int parent) {
        items().push_back(&item);
        const TCaptionPieces caption = CaptionPieces(item);
        drelot_menu_item(windowId, parent, id, caption.before.c_str(), caption.key.c_str(), caption.after.c_str(),
                         ShortCutToText(item.ShortCut).c_str(), item.Checked(), item.IsLine());
        item.OnChange = [id](TMenuItem& changed) { drelot_menu_check(id, changed.Checked()); };
    });
}

extern "C" EMSCRIPTEN_KEEPALIVE void drelot_menu_click(int id)
{
    if (id >= 0 && id < static_cast<int>(items().size()))
        items()[id]->Click();
}
