#pragma once

#include "window/GameDescription.h"

#include <cstdint>
#include <string>
#include <vector>

class TMainWindow;

// The main window's description on the page, as ARIA over its picture
// (page/aria.js): the board as a grid of named cells whose one tab stop
// follows the keys' cursor, the status panel's parts as text, and a polite
// live region that says what a player would notice: a new game, a loss, the
// counter and the face. What changes while the page handles one event goes
// to the page once, when the event is over.
class PageDescription final : public TDescriptionListener {
public:
    PageDescription(int windowId, TMainWindow& window);
    ~PageDescription() override;
    PageDescription(const PageDescription&) = delete;
    PageDescription& operator=(const PageDescription&) = delete;

    // The description that the page's calls reach, or null.
    static PageDescription* current();
    TMainWindow& window() { return main; }
    // Sends the page what changed since the last flush.
    void flush();

private:
    void BoardDealt() override;
    void CellChanged(TCellPos cell) override;
    void StatusChanged(TStatusPart part) override;
    void GameLost(TCellPos cell) override;
    void CursorMoved(TCellPos cell) override;

    void later();
    void sendBoard();

    TMainWindow& main;
    int number;
    bool scheduled = false;
    bool dealt = false;
    bool lost = false;
    bool cursorMoved = false;
    bool statusChanged[3] = {};
    std::vector<TCellPos> changed;
    std::vector<std::uint8_t> changedAt;  // whether a cell is in `changed`, row by row
};
