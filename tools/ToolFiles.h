#pragma once

// What the build-time writers share: their command line, the program's icon
// as an icon file, and writing a file out so that a failure fails the build.

#include "resources/IconFile.h"
#include "resources/Sprites.h"

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Whether the tool was given exactly its arguments; prints its usage if not.
inline bool HasArguments(int argc, char** argv, int count, const char* usage)
{
    if (argc == count + 1)
        return true;
    std::fprintf(stderr, "usage: %s %s\n", argv[0], usage);
    return false;
}

inline bool WriteFile(const std::string& path, std::string_view bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fclose(file) != 0) {
        std::perror(path.c_str());
        return false;
    }
    return true;
}

inline bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    return WriteFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// One picture of an icon file: the program's small or big icon, at a whole
// scale.
struct TProgramIconPicture {
    bool big;
    int scale;
};

// The program's icon as an icon file of these pictures; nothing, said on
// stderr, if a picture has a colour the file's sixteen do not hold.
inline std::vector<std::uint8_t> ProgramIconFile(std::initializer_list<TProgramIconPicture> pictures)
{
    const TBitmap big = ProgramIcon();
    const TBitmap small = ProgramIconSmall();
    std::vector<TIconImage> images;
    for (const TProgramIconPicture& p : pictures)
        images.push_back({p.big ? &big : &small, p.scale});
    std::vector<std::uint8_t> bytes = IconFile(images);
    if (bytes.empty())
        std::fprintf(stderr, "the icon has a colour outside the sixteen\n");
    return bytes;
}
