#pragma once

#include "Component.h"
#include "Control.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A shortcut is a virtual key code; 0 means none.
using TShortCut = std::uint16_t;
inline constexpr TShortCut VK_F1 = 112;
inline constexpr TShortCut VK_F2 = 113;
inline constexpr TShortCut VK_F12 = 123;

// The name a menu shows beside its item for a shortcut ("F2"); empty for
// none.
std::string ShortCutToText(TShortCut shortCut);

// One item of a menu. Its check mark is its own: setting it never changes
// another item's, whatever their group, and choosing an item does not check it.
class TMenuItem final : public TComponent {
public:
    explicit TMenuItem(TComponent* owner) : TComponent(owner) {}

    std::string Caption;  // UTF-8; "-" makes a separator
    TShortCut ShortCut = 0;
    int GroupIndex = 0;
    TNotifyEvent OnClick;

    bool Checked() const { return checked; }
    void SetChecked(bool on);

    bool IsLine() const { return Caption == "-"; }
    const std::vector<TMenuItem*>& Items() const { return items; }
    void Add(TMenuItem* item);
    TMenuItem* Parent() const { return parent; }

    // Choosing the item: runs its handler.
    void Click();

    // Byte offset in Caption of the item's access key, or -1 for none.
    int AccessKeyIndex() const { return accessKey; }
    // The caption as desktop menus take it: '&' before the access key and
    // every '&' of the caption doubled.
    std::string MarkedCaption() const;

    // Called when a check mark changes, so the host can show it.
    std::function<void(TMenuItem&)> OnChange;

private:
    friend class TMainMenu;
    void AssignAccessKeys();

    std::vector<TMenuItem*> items;
    TMenuItem* parent = nullptr;
    bool checked = false;
    int accessKey = -1;
};

// The menu bar: its items are the top-level menus.
class TMainMenu final : public TComponent {
public:
    explicit TMainMenu(TComponent* owner);

    TMenuItem& Items() { return *root; }
    const TMenuItem& Items() const { return *root; }

    // Gives every item of every menu an access key of its own: the first
    // letter A to Z or digit of its caption, in the caption's order, that no
    // item before it in the same menu has taken. Called once the menu is built.
    void AssignAccessKeys();

private:
    TMenuItem* root;
};
