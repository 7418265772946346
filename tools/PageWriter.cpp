// Writes the site's page with the main window's frame in it: its caption,
// its menu bar and a canvas of its first size, from the game's own form,
// under the page's heading.
// The browser lays them out while the program downloads and compiles; the
// program finds them at start-up and only binds them. Also writes the
// page's structure for the page script (a JS library of emscripten's) and
// for the browser tests (JSON). Run by the build under Node.

#include "web/PageMarkup.h"
#include "platform/Menu.h"
#include "window/MainWindow.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

bool Write(const char* path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    if (!out)
        std::cerr << path << ": cannot write\n";
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: " << argv[0] << " TEMPLATE.html OUTPUT.html STRUCTURE.js STRUCTURE.json\n";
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
    const std::string frame = HeadingHtml(form.Caption) + FrameHtml({0, form.Caption, false, MenuBarHtml(*form.Menu), form.ClientWidth(), form.ClientHeight()});
    const std::string structure = PageStructureJson();
    // The tests' copy adds the place of the main window's first cell in its
    // client area, as the game gives it: the tests press a cell where the
    // game takes it. The page script needs none.
    const TRect cell = form.CellPlace({0, 0});
    const std::string forTests = structure.substr(0, structure.rfind("\n}")) + ",\n  \"firstCell\": {\"left\": " +
                                 std::to_string(cell.left) + ", \"top\": " + std::to_string(cell.top) +
                                 ", \"size\": " + std::to_string(cell.width) + "}\n}\n";
    const bool written = Write(argv[2], page.substr(0, at) + frame + page.substr(at + mark.size())) &&
                         Write(argv[3], "// Written by tools/PageWriter.cpp from src/web/PageMarkup.cpp.\n"
                                        "mergeInto(LibraryManager.library, { $drelotStructure: " +
                                            structure + "});\n") &&
                         Write(argv[4], forTests);
    return written ? 0 : 1;
}
