/*
 * Finds the first difference between two frames, and turns pictures into PPM bytes and back.
 * FirstDifference goes from the coarse to the fine and stops at the first mismatch, so a later
 * check can rely on what an earlier one settled: pictures are paired by index only because the
 * window names already agreed. PictureOfPpm takes the header and the tightly packed rows that
 * PpmOf writes.
 */
#include "Frame.h"

#include <cstdio>
#include <utility>
#include <sstream>

namespace {

std::string ColourText(TColor c)
{
    // The hash sign, six hex digits and the closing null fill the eight bytes exactly: one-byte
    // channels 255, 128, 0 give "#ff8000".
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

std::string SizeText(const TBitmap& picture)
{
    return std::to_string(picture.Width()) + "x" + std::to_string(picture.Height());
}

std::string Listed(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : " ") + item;
    return text.empty() ? "nothing" : text;
}

TFrameDifference Said(std::string what, std::string window = {}, int x = -1, int y = -1)
{
    return TFrameDifference{std::move(what), std::move(window), x, y};
}

std::optional<TFrameDifference> PictureDifference(const std::string& window, const TBitmap& expected,
                                                  const TBitmap& actual)
{
    // The loops below read both pictures within the expected one's bounds, so unequal sizes must
    // be turned away first.
    if (expected.Width() != actual.Width() || expected.Height() != actual.Height())
        return Said(window + " is " + SizeText(expected) + ", not " + SizeText(actual), window);
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x)
            if (!(expected.Pixel(x, y) == actual.Pixel(x, y)))
                return Said(window + " at (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                                ColourText(expected.Pixel(x, y)) + ", not " + ColourText(actual.Pixel(x, y)),
                            window, x, y);
    return std::nullopt;
}

}  // namespace

const TBitmap* TFrame::Picture(const std::string& window) const
{
    // The pointer returned leads into this frame's own vector, so it holds only while the frame
    // lives and its windows stay unchanged.
    for (const TWindowPicture& shown : windows)
        if (shown.window == window)
            return &shown.picture;
    return nullptr;
}

std::string TFrame::WindowsShown() const
{
    std::string names;
    for (const TWindowPicture& shown : windows)
        names += (names.empty() ? "" : " ") + shown.window;
    return names.empty() ? "none" : names;
}

std::optional<TFrameDifference> FirstDifference(const TFrame& expected, const TFrame& actual)
{
    // Equal texts mean the same windows in the same order, given names without blanks; the loop
    // below needs that to index both vectors with one i.
    if (expected.WindowsShown() != actual.WindowsShown())
        return Said("the windows shown are " + expected.WindowsShown() + ", not " + actual.WindowsShown());
    for (std::size_t i = 0; i < expected.windows.size(); ++i)
        if (auto difference = PictureDifference(expected.windows[i].window, expected.windows[i].picture,
                                                actual.windows[i].picture))
            return difference;
    if (expected.level != actual.level)
        return Said("the level checked is " + expected.level + ", not " + actual.level);
    if (expected.menu != actual.menu)
        return Said("the keyboard in the menu bar is at " + expected.menu + ", not " + actual.menu);
    if (expected.opened != actual.opened)
        return Said("the step opened " + Listed(expected.opened) + ", not " + Listed(actual.opened));
    return std::nullopt;
}

std::string PpmOf(const TBitmap& picture)
{
    std::string bytes = "P6\n" + std::to_string(picture.Width()) + " " + std::to_string(picture.Height()) + "\n255\n";
    bytes.reserve(bytes.size() + static_cast<std::size_t>(picture.Width()) * picture.Height() * 3);
    for (int y = 0; y < picture.Height(); ++y) {
        // BytesPerLine may exceed the three bytes a pixel that a row needs, so each row is copied
        // by itself and any padding stays out of the file.
        const auto* row = reinterpret_cast<const char*>(picture.Bits() + static_cast<std::size_t>(y) * picture.BytesPerLine());
        bytes.append(row, static_cast<std::size_t>(picture.Width()) * 3);
    }
    return bytes;
}

TBitmap PictureOfPpm(const std::string& bytes)
{
    std::istringstream in(bytes);
    std::string magic;
    int width = 0;
    int height = 0;
    int maximum = 0;
    // Width and height must be positive before they are cast, as a negative one would become a
    // huge size below.
    if (!(in >> magic >> width >> height >> maximum) || magic != "P6" || maximum != 255 || width <= 0 || height <= 0)
        return {};
    // One blank ends the header; the pixels follow, three bytes each.
    const std::size_t start = static_cast<std::size_t>(in.tellg()) + 1;
    const std::size_t size = static_cast<std::size_t>(width) * height * 3;
    // The length must match exactly: a 2 by 3 picture with PpmOf's 11-byte header takes 11 + 18 =
    // 29 bytes, and a cut or longer text gives the empty picture.
    if (bytes.size() != start + size)
        return {};
    return TBitmap(width, height, reinterpret_cast<const std::uint8_t*>(bytes.data() + start));
}
