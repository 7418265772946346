#pragma once

#include <functional>
#include <string>

class TMainMenu;
class TMenuItem;

// The menu bar's items in the order the page numbers them: each top-level
// menu, then its items, depth first. The page written at build time and
// the program at start-up must agree on these numbers.
void ForEachMenuItem(TMainMenu& menu, const std::function<void(TMenuItem& item, int id, int parent)>& visit);

// A caption in three pieces, so that the access key can be underlined.
struct TCaptionPieces {
    std::string before;
    std::string key;
    std::string after;
};
TCaptionPieces CaptionPieces(const TMenuItem& item);
