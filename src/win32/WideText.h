#pragma once

#include <string>

// The game's texts are UTF-8; the wide Win32 calls take UTF-16.
std::wstring wideText(const std::string& utf8);
