#pragma once

#include <string>
#include <vector>
#include "WindowsApi.h"

// The styles of a form's dialog window.
inline constexpr DWORD DialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

// An in-memory dialog template without controls, for
// CreateDialogIndirectParamW: the window takes its exact size and its
// buttons once it exists, in device pixels rather than dialog units.
std::vector<WORD> dialogTemplate(const std::wstring& caption);
