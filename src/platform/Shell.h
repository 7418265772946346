#pragma once

#include <functional>
#include <string>

class TForm;

// Asks the desktop to open an address with the program registered for it.
// Nothing comes back: whatever goes wrong is the desktop's to report.
namespace Shell {

using TOpenHandler = std::function<void(TForm* owner, const std::string& address)>;

void Open(TForm* owner, const std::string& address);
// The host installs the desktop's way of opening; tests install their own.
// Returns the handler it replaces.
TOpenHandler SetOpenHandler(TOpenHandler handler);

}  // namespace Shell
