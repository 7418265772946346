#pragma once

#include <functional>

class QEvent;
class QObject;

// Watches every event of the program's user-interface thread through an
// application-wide filter, from inside QApplication's constructor on:
// onEvent sees each event before it is delivered; onFirstFrame runs once,
// when the main window's client widget gets its first paint event (queue
// work from it to run after that paint has reached the screen).
void WatchEvents(std::function<void()> onFirstFrame, std::function<void(QObject*, QEvent*)> onEvent = {});
