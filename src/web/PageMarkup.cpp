#include "PageMarkup.h"

#include "platform/Menu.h"

#include <iterator>
#include <utility>

namespace {

// What a checked menu entry has that an unchecked one has not: its class,
// and each attribute's value when checked and when not (null: absent).
constexpr const char* CheckedClass = "checked";
struct TCheckedAttribute {
    const char* name;
    const char* checked;
    const char* unchecked;
};
constexpr TCheckedAttribute CheckedAttributes[] = {{"role", "menuitemcheckbox", "menuitem"},
                                                   {"aria-checked", "true", nullptr}};

// How the page script and the tests find the page's parts.
constexpr const char* Selectors[][2] = {
    {"menuBar", "nav"},
    {"menuNames", "[role=menubar] > .top > [role=menuitem]"},
    {"menuItems", "[role=menubar] [data-item]"},
    {"entry", ".entry"},
    {"popups", "[role=menu]"},
    {"openMenu", "[role=menu]:not([hidden])"},
    {"shortcuts", "[data-shortcut]"},
    {"dialog", "dialog"},
    {"openDialog", "dialog[open]"},
    {"defaultButton", "button.default"},
    {"closeButton", ".caption .close"},
    {"caption", ".caption"},
    {"ended", "main.ended"},
    {"board", "[role=grid]"},
    {"cells", "[role=gridcell]"},
    {"labels", ".label"},
};

// The board's keys by their names on the page. Both cases of M mark, and
// Shift+F10 stands for the context-menu key, as on the desktop.
constexpr std::pair<const char*, TKey> BoardKeys[] = {
    {"ArrowLeft", TKey::Left}, {"ArrowRight", TKey::Right}, {"ArrowUp", TKey::Up},
    {"ArrowDown", TKey::Down}, {"Home", TKey::Home},        {"End", TKey::End},
    {"PageUp", TKey::PageUp},  {"PageDown", TKey::PageDown}, {"Enter", TKey::Enter},
    {" ", TKey::Space},        {"m", TKey::Mark},            {"M", TKey::Mark},
    {"ContextMenu", TKey::ContextMenu}, {"Shift+F10", TKey::ContextMenu},
};
constexpr const char* DefaultButtonClass = "default";
constexpr const char* EndedClass = "ended";

void Visit(TMenuItem& item, int parent, int& next,
           const std::function<void(TMenuItem& item, int id, int parent)>& visit)
{
    const int id = next++;
    visit(item, id, parent);
    for (TMenuItem* child : item.Items())
        Visit(*child, id, next, visit);
}

std::string Escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string Attribute(const char* name, const std::string& value)
{
    return std::string(" ") + name + "=\"" + Escaped(value) + "\"";
}

// A caption with its access key underlined.
std::string CaptionHtml(const TMenuItem& item)
{
    const std::string& caption = item.Caption;
    const int key = item.AccessKeyIndex();
    if (key < 0)
        return Escaped(caption);
    const auto split = static_cast<std::size_t>(key);
    return Escaped(caption.substr(0, split)) + "<u>" + Escaped(caption.substr(split, 1)) + "</u>" +
           Escaped(caption.substr(split + 1));
}

std::string AccessKey(const TMenuItem& item)
{
    const int at = item.AccessKeyIndex();
    std::string key = at < 0 ? std::string() : item.Caption.substr(static_cast<std::size_t>(at), 1);
    for (char& c : key)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return key;
}

// A menu's name in the bar opens its popup; an entry's role and check mark
// follow its item's.
std::string MenuItemStart(const TMenuItem& item, int parent)
{
    if (parent < 0)
        return "<div class=\"top\"><button type=\"button\" aria-haspopup=\"menu\" aria-expanded=\"false\"" +
               Attribute("role", "menuitem");
    std::string html = std::string("<div class=\"entry") + (item.Checked() ? std::string(" ") + CheckedClass : "") +
                       "\" tabindex=\"-1\"";
    for (const TCheckedAttribute& a : CheckedAttributes)
        if (const char* value = item.Checked() ? a.checked : a.unchecked)
            html += Attribute(a.name, value);
    return html;
}

// A menu item's elements: a menu's name in the bar with its popup after
// it, or an entry of a popup; the page script finds them by data-item.
std::string MenuItemHtml(const TMenuItem& item, int id, int parent)
{
    if (item.IsLine())
        return "<div class=\"line\" role=\"separator\"></div>";
    const std::string key = AccessKey(item);
    const std::string shortcut = ShortCutToText(item.ShortCut);
    std::string html = MenuItemStart(item, parent) + Attribute("data-item", std::to_string(id));
    if (!key.empty())
        html += Attribute("data-key", key);
    if (!shortcut.empty())
        html += Attribute("data-shortcut", shortcut) + Attribute("aria-keyshortcuts", shortcut);
    html += "><span class=\"text\">" + CaptionHtml(item) + "</span>";
    if (!shortcut.empty())
        html += "<span class=\"shortcut\">" + Escaped(shortcut) + "</span>";
    return html + (parent < 0 ? "</button><div class=\"popup\" role=\"menu\" hidden>" : "</div>");
}

}  // namespace

void ForEachMenuItem(TMainMenu& menu, const std::function<void(TMenuItem& item, int id, int parent)>& visit)
{
    int next = 0;
    for (TMenuItem* top : menu.Items().Items())
        Visit(*top, -1, next, visit);
}

std::string MenuBarHtml(TMainMenu& menu)
{
    std::string html = "<nav class=\"menubar\"><div role=\"menubar\" aria-label=\"Menu\">";
    // A top-level menu's popup closes before the next one opens.
    bool menuOpen = false;
    ForEachMenuItem(menu, [&](TMenuItem& item, int id, int parent) {
        if (parent < 0 && menuOpen)
            html += "</div></div>";
        html += "\n" + MenuItemHtml(item, id, parent);
        menuOpen = true;
    });
    return html + (menuOpen ? "</div></div>" : "") + "</div></nav>\n";
}

std::string FrameHtml(const TFrameMarkup& frame)
{
    const std::string id = std::to_string(frame.id);
    const std::string tag = frame.dialog ? "dialog" : "section";
    // The page's CSS lays the window out from the picture's size and the
    // scale; until the page script sets the scale, as at ratio 1, where a
    // game pixel is a CSS pixel.
    const std::string size = "--picture-width: " + std::to_string(frame.width) +
                             "; --picture-height: " + std::to_string(frame.height);
    std::string html = "<" + tag + " class=\"window\"" + Attribute("id", PagePart::WindowId + id) +
                       Attribute("aria-labelledby", PagePart::CaptionId + id) +
                       Attribute("style", size + (frame.dialog ? "" : "; visibility: hidden")) +
                       ">\n<div class=\"caption\"><span" + Attribute("id", PagePart::CaptionId + id) + ">" +
                       Escaped(frame.caption) + "</span>";
    if (frame.dialog)
        html += "<button type=\"button\" class=\"close\" aria-label=\"Zamknij\">\xc3\x97</button>";
    html += "</div>\n" + frame.menuBar;
    return html + "<div class=\"client\"><div class=\"layer\"><canvas" + Attribute("id", PagePart::CanvasId + id) +
           Attribute("width", std::to_string(frame.width)) + Attribute("height", std::to_string(frame.height)) +
           "></canvas></div></div>\n</" + tag + ">";
}

std::string HeadingHtml(const std::string& caption)
{
    return "<h1 class=\"unseen\">" + Escaped(caption) + "</h1>\n";
}

std::string PageStructureJson()
{
    std::string json = "{\n  \"ids\": {\"window\": \"" + std::string(PagePart::WindowId) + "\", \"caption\": \"" +
                       PagePart::CaptionId + "\", \"canvas\": \"" + PagePart::CanvasId + "\"},\n  \"selectors\": {";
    for (const auto& [name, selector] : Selectors)
        json += std::string(name == Selectors[0][0] ? "" : ",") + "\n    \"" + name + "\": \"" + selector + "\"";
    json += "\n  },\n  \"defaultButtonClass\": \"" + std::string(DefaultButtonClass) + "\",\n  \"endedClass\": \"" +
            EndedClass + "\",\n  \"checkedClass\": \"" + CheckedClass + "\",\n  \"checkedAttributes\": [";
    for (const TCheckedAttribute& a : CheckedAttributes)
        json += std::string(&a == CheckedAttributes ? "" : ", ") + "[\"" + a.name + "\", \"" + a.checked + "\", " +
                (a.unchecked ? "\"" + std::string(a.unchecked) + "\"" : "null") + "]";
    json += "],\n  \"boardKeys\": {";
    for (std::size_t number = 0; number < std::size(BoardKeys); ++number)
        json += std::string(number ? ", " : "") + "\"" + BoardKeys[number].first + "\": " + std::to_string(number);
    return json + "}\n}\n";
}

std::optional<TKey> BoardKey(int number)
{
    if (number < 0 || number >= static_cast<int>(std::size(BoardKeys)))
        return std::nullopt;
    return BoardKeys[static_cast<std::size_t>(number)].second;
}
