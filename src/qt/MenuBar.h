#pragma once

#include <QMenuBar>

class TMainMenu;

// A real menu bar filled from the game's menu: captions with their access
// keys, F-key shortcuts, and check marks kept in step with the items. While
// the keyboard is in the bar, the items' shortcuts are the bar's keys, as in
// a desktop's menu loop.
class MenuBar final : public QMenuBar {
public:
    explicit MenuBar(TMainMenu& menu, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};
