#pragma once

#include "AccessibleClient.h"
#include "platform/Scale.h"
#include "window/GameDescription.h"

class TMainWindow;

// The main window's client as a screen reader reads it: the status panel's
// counter, face and clock as static texts, then every cell of the board,
// row by row, named by its look and place, opened by its default action.
// Made at the first WM_GETOBJECT, it listens to the game's description
// from then on and tells the system of each change: a new name for a cell
// or a part of the panel, the keys' cursor on another cell, a new board.
class GameAccessible final : public AccessibleClient, private TDescriptionListener {
public:
    // The scale is the window's, read at each call.
    GameAccessible(HWND window, TMainWindow& game, const TScreenScale& screen);

    static constexpr long FirstCell = 4;

private:
    long partCount() const override;
    Part part(long id) const override;
    RECT partRect(long id) const override;
    bool act(long id) override;
    long focusedPart() const override;
    void disconnecting() override;

    void BoardDealt() override;
    void CellChanged(TCellPos cell) override;
    void StatusChanged(TStatusPart part) override;
    void GameLost(TCellPos cell) override;
    void CursorMoved(TCellPos cell) override;

    TCellPos cellOf(long id) const;
    long idOf(TCellPos cell) const;
    void notify(DWORD event, long id) const;

    TMainWindow& game;
    const TScreenScale& screen;
};
