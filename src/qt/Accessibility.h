#pragma once

// What the game's windows offer an assistive tool (a screen reader, through
// AT-SPI on Linux): interfaces made by a factory only when such a tool asks
// for them.
namespace Accessibility {

// Installs the factory, before the first window is made.
void install();

}  // namespace Accessibility
