// Writes the site's page with the main window's frame in it: its caption,
// its menu bar and a canvas of its first size, from the game's own form.
// The browser lays them out while the program downloads and compiles; the
// program finds them at start-up and only binds them. Run by the build
// under Node.

#include "web/MenuText.h"
#include "platform/Menu.h"
#include "window/MainWindow.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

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

// A menu item's elements: a menu's name in the bar with its popup after
// it, or an entry of a popup; page.js finds them by data-item and binds them.
std::string MenuItemHtml(TMenuItem& item, int id, int parent)
{
    std::ostringstream html;
    if (item.IsLine()) {
        html << "<div class=\"line\" role=\"separator\"></div>";
        return html.str();
    }
    const TCaptionPieces caption = CaptionPieces(item);
    const std::string shortcut = ShortCutToText(item.ShortCut);
    std::string key = caption.key;
    for (char& c : key)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    if (parent < 0)
        html << "<div class=\"top\"><button type=\"button\" aria-haspopup=\"menu\" aria-expanded=\"false\"";
    else if (item.Checked())
        html << "<div class=\"entry checked\" tabindex=\"-1\" role=\"menuitemcheckbox\" aria-checked=\"true\"";
    else
        html << "<div class=\"entry\" tabindex=\"-1\"";
    if (parent < 0 || !item.Checked())
        html << " role=\"menuitem\"";
    html << " data-item=\"" << id << "\"";
    if (!key.empty())
        html << " data-key=\"" << Escaped(key) << "\"";
    if (!shortcut.empty())
        html << " data-shortcut=\"" << Escaped(shortcut) << "\" aria-keyshortcuts=\"" << Escaped(shortcut) << "\"";
    html << "><span class=\"text\">" << Escaped(caption.before);
    if (!caption.key.empty())
        html << "<u>" << Escaped(caption.key) << "</u>";
    html << Escaped(caption.after) << "</span>";
    if (!shortcut.empty())
        html << "<span class=\"shortcut\">" << Escaped(shortcut) << "</span>";
    html << (parent < 0 ? "</button><div class=\"popup\" role=\"menu\" hidden>" : "</div>");
    return html.str();
}

// The main window, laid out but not yet visible: it shows with its first
// picture. The picture stands on a layer in the client area, as in the
// dialogs that page.js makes.
std::string MainWindowHtml(TMainWindow& form)
{
    std::ostringstream html;
    const int width = form.ClientWidth();
    const int height = form.ClientHeight();
    // At ratio 1 a game pixel is a CSS pixel; the page script sets the
    // scale of other screens before the window shows.
    const std::string size = "width: " + std::to_string(width) + "px; height: " + std::to_string(height) + "px";
    html << "<section class=\"window\" id=\"drelot-window-0\" aria-labelledby=\"drelot-caption-0\" "
         << "style=\"visibility: hidden; width: " << width << "px\">\n"
         << "<div class=\"caption\"><span id=\"drelot-caption-0\">" << Escaped(form.Caption) << "</span></div>\n"
         << "<nav class=\"menubar\"><div role=\"menubar\" aria-label=\"Menu\">";
    // A top-level menu's popup closes before the next one opens.
    bool menuOpen = false;
    ForEachMenuItem(*form.Menu, [&](TMenuItem& item, int id, int parent) {
        if (parent < 0 && menuOpen)
            html << "</div></div>";
        html << "\n" << MenuItemHtml(item, id, parent);
        menuOpen = true;
    });
    if (menuOpen)
        html << "</div></div>";
    html << "</div></nav>\n"
         << "<div class=\"client\" style=\"" << size << "\"><div class=\"layer\" style=\"" << size
         << "\"><canvas id=\"drelot-canvas-0\" width=\"" << width << "\" height=\"" << height
         << "\"></canvas></div></div>\n"
         << "</section>";
    return html.str();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " TEMPLATE.html OUTPUT.html\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string mark = "<!-- the main window -->";
    const std::size_t at = page.find(mark);
    if (!in || at == std::string::npos) {
        std::cerr << argv[1] << ": no line " << mark << "\n";
        return 1;
    }
    TMainWindow form(nullptr);
    std::ofstream out(argv[2], std::ios::binary);
    out << page.substr(0, at) << MainWindowHtml(form) << page.substr(at + mark.size());
    out.close();
    if (!out) {
        std::cerr << argv[2] << ": cannot write\n";
        return 1;
    }
    return 0;
}
