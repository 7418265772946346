// Writes the program icon as a PNG at a whole multiple of its 32 x 32
// pixels, each pixel a square block, for the desktop's icon theme.

#include "resources/Sprites.h"

#include <QImage>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SIZE OUTPUT.png\n", argv[0]);
        return 2;
    }
    const TBitmap icon = ProgramIcon();
    const int size = std::atoi(argv[1]);
    if (size < icon.Width() || size % icon.Width() != 0) {
        std::fprintf(stderr, "%s: the size must be a whole multiple of %d\n", argv[0], icon.Width());
        return 2;
    }
    const QImage image(icon.Bits(), icon.Width(), icon.Height(), icon.BytesPerLine(), QImage::Format_RGB888);
    // Nearest neighbour: the picture stays crisp at every size.
    if (!image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(argv[2], "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
