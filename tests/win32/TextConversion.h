#pragma once

#include <string>

// The game's texts are UTF-8; the wide Win32 calls give and take UTF-16.
std::string utf8Of(const std::wstring& wide);
std::wstring wideOf(const std::string& utf8);
