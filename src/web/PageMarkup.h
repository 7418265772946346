#pragma once

#include "platform/Keys.h"

#include <functional>
#include <optional>
#include <string>

class TMainMenu;
class TMenuItem;

// The page's structure, defined once: the page written at build time
// (tools/PageWriter.cpp), the program's dialogs, the page script (through
// page-structure.js) and the browser tests (through page-structure.json),
// both written from PageStructureJson by the build.
namespace PagePart {
// Element ids, each followed by the window's number.
inline constexpr const char* WindowId = "drelot-window-";
inline constexpr const char* CaptionId = "drelot-caption-";
inline constexpr const char* CanvasId = "drelot-canvas-";
}  // namespace PagePart

// The menu bar's items in the order the page numbers them: each top-level
// menu, then its items, depth first. The page written at build time and
// the program at start-up must agree on these numbers.
void ForEachMenuItem(TMainMenu& menu, const std::function<void(TMenuItem& item, int id, int parent)>& visit);

// A window's frame: its caption, for a dialog with a close button, the
// main window's menu bar (MenuBarHtml), and the client area with a canvas
// of the picture's size in game pixels. The main window is a section of
// the page, laid out but not visible until it shows with its first
// picture; a dialog is a <dialog> element, shown by the page script.
struct TFrameMarkup {
    int id = 0;
    std::string caption;
    bool dialog = false;
    std::string menuBar;
    int width = 0;
    int height = 0;
};
std::string FrameHtml(const TFrameMarkup& frame);

// The page's heading, for screen readers alone: the main window's caption.
std::string HeadingHtml(const std::string& caption);

// The menu bar: each menu's name with its popup, captions with their access
// keys underlined, shortcuts named beside them, check marks as the items'.
std::string MenuBarHtml(TMainMenu& menu);

// The structure as JSON, for the page script and the tests: the ids, the
// selectors they find elements by, the class of a button that a default
// button has, the page that stands when the program has ended, and what a
// checked menu entry differs by.
std::string PageStructureJson();

// The keys the board takes, by the names the page's key events give them
// (KeyboardEvent.key; a key named by a word, with Shift held, as
// "Shift+F10"): the page sends the number of the name, in the order of the
// structure's boardKeys, and this is its key.
std::optional<TKey> BoardKey(int number);
