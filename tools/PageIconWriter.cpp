// Writes the program's icon as the page's icon file, 16 and 32 pixels, the
// same pictures as the Windows program's. Run by the build under Node.

#include "resources/IconFile.h"
#include "resources/Sprites.h"

#include <cstdint>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.ico\n", argv[0]);
        return 2;
    }
    const TBitmap big = ProgramIcon();
    const TBitmap small = ProgramIconSmall();
    const std::vector<std::uint8_t> bytes = IconFile({{&small, 1}, {&big, 1}});
    if (bytes.empty()) {
        std::fprintf(stderr, "the icon has a colour outside the sixteen\n");
        return 1;
    }
    std::FILE* file = std::fopen(argv[1], "wb");
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fclose(file) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
