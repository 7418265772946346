#pragma once

#include "resources/ProjectVersion.h"

#include <array>
#include <string_view>

// The program's version record, as the about box and the package show it.
struct TVersionString {
    std::string_view key;
    std::string_view value;
};

namespace VersionInfo {

// The numbers follow the project's version; the strings below that the about
// box and the record show keep their own texts.
inline constexpr std::array<int, 4> FileVersion{DRELOT_VERSION_MAJOR, DRELOT_VERSION_MINOR, DRELOT_VERSION_PATCH,
                                                 DRELOT_VERSION_TWEAK};
inline constexpr std::array<int, 4> ProductVersion = FileVersion;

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
    {"FileVersion", DRELOT_VERSION},
    {"InternalName", ""},
    {"LegalCopyright", ""},
    {"LegalTrademarks", ""},
    {"OriginalFilename", ""},
    {"ProductName", "DreloO"},  // the old game's own product name, as its about box shows it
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
