#pragma once

#include <QString>

class QMenuBar;
class TMainMenu;
class TMenuItem;

// The caption with its access key marked for Qt.
QString menuText(const TMenuItem& item);

// Fills a real menu bar from the game's menu and keeps the check marks in step.
void buildMenuBar(QMenuBar& bar, TMainMenu& menu);
