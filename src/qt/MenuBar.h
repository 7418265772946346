#pragma once

#include <QMenuBar>

class TMainMenu;

// A real menu bar filled from the game's menu: captions with their access
// keys, F-key shortcuts, and check marks kept in step with the items.
class MenuBar : public QMenuBar {
public:
    explicit MenuBar(TMainMenu& menu, QWidget* parent = nullptr);
};
