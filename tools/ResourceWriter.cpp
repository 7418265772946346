// Built for the build machine and run while building the Windows program:
// writes the program's icon and its version record as resources for windres,
// from the same pictures and data that the game itself shows.
//
//   resource_writer ICON.ico VERSION.rc

#include "ToolFiles.h"
#include "resources/VersionInfo.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string joined(const std::array<int, 4>& parts)
{
    return std::to_string(parts[0]) + "," + std::to_string(parts[1]) + "," + std::to_string(parts[2]) + "," +
           std::to_string(parts[3]);
}

// A resource script string: quotes doubled, backslashes escaped.
std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += '"';
        if (c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string versionScript()
{
    char block[16];
    std::snprintf(block, sizeof block, "%04X%04X", VersionInfo::Language, VersionInfo::CodePage);
    std::string rc = "1 VERSIONINFO\n";
    rc += "FILEVERSION " + joined(VersionInfo::FileVersion) + "\n";
    rc += "PRODUCTVERSION " + joined(VersionInfo::ProductVersion) + "\n";
    rc += "FILEFLAGSMASK 0x3F\nFILEFLAGS 0x0\n";
    rc += "FILEOS 0x4\n";    // VOS__WINDOWS32
    rc += "FILETYPE 0x1\n";  // VFT_APP
    rc += "FILESUBTYPE 0x0\nBEGIN\n  BLOCK \"StringFileInfo\"\n  BEGIN\n";
    rc += "    BLOCK \"" + std::string(block) + "\"\n    BEGIN\n";
    for (const TVersionString& s : VersionInfo::Strings)
        rc += "      VALUE " + quoted(s.key) + ", " + quoted(s.value) + "\n";
    rc += "    END\n  END\n  BLOCK \"VarFileInfo\"\n  BEGIN\n";
    rc += "    VALUE \"Translation\", " + std::to_string(VersionInfo::Language) + ", " +
          std::to_string(VersionInfo::CodePage) + "\n";
    rc += "  END\nEND\n";
    return rc;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!HasArguments(argc, argv, 2, "ICON.ico VERSION.rc"))
        return 2;
    // Whole-number scalings only: 48 is the small picture three times over,
    // 256 (for Explorer's large views) the big one eight times.
    const auto icon = ProgramIconFile({{false, 1}, {true, 1}, {false, 3}, {true, 8}});
    return !icon.empty() && WriteFile(argv[1], icon) && WriteFile(argv[2], versionScript()) ? 0 : 1;
}
