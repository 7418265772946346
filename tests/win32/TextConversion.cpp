/*
 * Converts text between UTF-8 and UTF-16 with two system calls each way, one to measure the result
 * and one to fill a string of that size.
 */
#include "TextConversion.h"

#include <windows.h>

std::string utf8Of(const std::wstring& wide)
{
    // The system call fails on a length of zero, so empty text returns early.
    if (wide.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size, nullptr, nullptr);
    return text;
}

std::wstring wideOf(const std::string& utf8)
{
    if (utf8.empty())
        return {};
    // Counts UTF-16 units without a terminator, as the length is explicit: the four bytes of
    // U+1F600 give 2.
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}
