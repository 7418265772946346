#include "MenuText.h"

#include "platform/Menu.h"

namespace {

void Visit(TMenuItem& item, int parent, int& next,
           const std::function<void(TMenuItem& item, int id, int parent)>& visit)
{
    const int id = next++;
    visit(item, id, parent);
    for (TMenuItem* child : item.Items())
        Visit(*child, id, next, visit);
}

}  // namespace

void ForEachMenuItem(TMainMenu& menu, const std::function<void(TMenuItem& item, int id, int parent)>& visit)
{
    int next = 0;
    for (TMenuItem* top : menu.Items().Items())
        Visit(*top, -1, next, visit);
}

TCaptionPieces CaptionPieces(const TMenuItem& item)
{
    const std::string& caption = item.Caption;
    const int key = item.AccessKeyIndex();
    if (key < 0)
        return {caption, {}, {}};
    const auto split = static_cast<std::size_t>(key);
    return {caption.substr(0, split), caption.substr(split, 1), caption.substr(split + 1)};
}
