#pragma once

#include <array>
#include <string_view>

// The program's version record, as the about box and the package show it.
struct TVersionString {
    std::string_view key;
    std::string_view value;
};

namespace VersionInfo {

inline constexpr std::array<int, 4> FileVersion{1, 0, 0, 1};
inline constexpr std::array<int, 4> ProductVersion{1, 0, 0, 1};

// Polish, in the Central European code page.
inline constexpr int Language = 0x0415;
inline constexpr int CodePage = 1250;

// The maker's web page and credit; our own placeholders, naming nobody.
inline constexpr std::string_view MakerAddress = "https://drelot.example.org/";
inline constexpr std::string_view MakerCredit = "DT  drelot.example.org";
inline constexpr std::string_view ReleaseDate = "XII 2026";

inline constexpr std::array<TVersionString, 10> Strings{{
    {"CompanyName", MakerCredit},
    {"FileDescription", ""},
    {"FileVersion", "1.0.0.1"},
    {"InternalName", ""},
    {"LegalCopyright", ""},
    {"LegalTrademarks", ""},
    {"OriginalFilename", ""},
    {"ProductName", "DreloO"},
    {"ProductVersion", "1.0.0.0"},
    {"Comments", ""},
}};

constexpr std::string_view String(std::string_view key)
{
    for (const TVersionString& s : Strings)
        if (s.key == key)
            return s.value;
    return {};
}

}  // namespace VersionInfo
