// The toolchain's floor for the page's first frame: the lightest program
// that emscripten makes to put a picture of the game's size on a canvas.
// Built with the site's compiler, optimisation and runtime options, loaded
// the way the site loads its own, and nothing else. On a page that already
// has a canvas (the game's page with this program in place of the game's)
// it paints that one and shows its window, as the game does.

#include <emscripten/emscripten.h>

EM_JS(void, floor_show, (const unsigned char* rgba, int width, int height), {
    var canvas = document.querySelector('canvas');
    if (!canvas) {
        canvas = document.createElement('canvas');
        canvas.width = width;
        canvas.height = height;
        document.body.appendChild(canvas);
    }
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
    var frame = canvas.closest('section');
    if (frame) frame.style.visibility = "";
});

static unsigned char picture[160 * 211 * 4];

int main()
{
    for (unsigned i = 0; i < sizeof picture; i += 4) {
        picture[i] = picture[i + 1] = picture[i + 2] = 192;
        picture[i + 3] = 255;
    }
    floor_show(picture, 160, 211);
    return 0;
}
