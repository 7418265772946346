#pragma once

class TMainMenu;

// Puts the game's menu on the page as the main window's menu bar, keeps
// the check marks in step and runs an item when the page chooses it.
void buildMenuBar(int windowId, TMainMenu& menu);
