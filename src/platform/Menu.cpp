#include "Menu.h"

#include "Form.h"

#include <cctype>
#include <set>

void TMenuItem::SetChecked(bool on)
{
    if (checked == on)
        return;
    checked = on;
    if (OnChange)
        OnChange(*this);
}

void TMenuItem::Add(TMenuItem* item)
{
    item->parent = this;
    items.push_back(item);
}

void TMenuItem::Click()
{
    if (!OnClick)
        return;
    TInputEvent event;
    OnClick();
}

std::string TMenuItem::MarkedCaption() const
{
    std::string marked;
    for (std::size_t i = 0; i < Caption.size(); ++i) {
        if (static_cast<int>(i) == accessKey)
            marked += '&';
        if (Caption[i] == '&')
            marked += '&';
        marked += Caption[i];
    }
    return marked;
}

void TMenuItem::AssignAccessKeys()
{
    std::set<char> taken;
    for (TMenuItem* item : items) {
        item->accessKey = -1;
        if (!item->IsLine()) {
            const std::string& caption = item->Caption;
            // Bytes of multi-byte UTF-8 letters are never ASCII, so they are
            // skipped like any other character outside A-Z and 0-9.
            for (std::size_t i = 0; i < caption.size(); ++i) {
                const auto byte = static_cast<unsigned char>(caption[i]);
                if (byte >= 0x80 || !std::isalnum(byte))
                    continue;
                const char key = static_cast<char>(std::toupper(byte));
                if (taken.insert(key).second) {
                    item->accessKey = static_cast<int>(i);
                    break;
                }
            }
        }
        item->AssignAccessKeys();
    }
}

TMainMenu::TMainMenu(TComponent* owner) : TComponent(owner), root(new TMenuItem(this)) {}

void TMainMenu::AssignAccessKeys()
{
    root->AssignAccessKeys();
}

std::string ShortCutToText(TShortCut shortCut)
{
    if (shortCut >= VK_F1 && shortCut <= VK_F12)
        return "F" + std::to_string(shortCut - VK_F1 + 1);
    return {};
}
