// Replays a play on the built program and compares every frame with the
// core's:
//
//   play_replay [--dpi N] [--pictures DIR] [--last-device-pixel] PLAY
//   play_replay [--dpi N] [--pictures DIR] [--last-device-pixel] --random SEED STEPS
//
// PLAY is a play's text; --random makes one as play_random does. N is the
// desktop's DPI (96 by default). The pointer goes to the first device
// pixel of a game pixel's block, or with --last-device-pixel to its last. On a failure it prints what differs and
// where the two pictures went (DIR, the working folder by default), and
// ends with 1.

#include "Replayer.h"
#include "play/PlayText.h"
#include "play/RandomPlay.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

template <class TNumber>
bool Parse(const std::string& word, TNumber& value)
{
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc{} && end == word.data() + word.size();
}

int Usage()
{
    std::fprintf(stderr, "usage: play_replay [--dpi N] [--pictures DIR] [--last-device-pixel] (PLAY | --random SEED STEPS)\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    TReplayOptions options;
    options.pictures = ".";
    TPlay play;
    bool given = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasNext = i + 1 < argc;
        if (arg == "--dpi" && hasNext) {
            if (!Parse(argv[++i], options.dpi) || options.dpi < 48)
                return Usage();
        } else if (arg == "--last-device-pixel") {
            options.lastDevicePixel = true;
        } else if (arg == "--pictures" && hasNext) {
            options.pictures = argv[++i];
        } else if (arg == "--random" && i + 2 < argc && !given) {
            std::uint32_t seed = 0;
            int steps = 0;
            if (!Parse(argv[i + 1], seed) || !Parse(argv[i + 2], steps) || steps < 0)
                return Usage();
            play = RandomPlay(seed, steps);
            options.name = "random-" + std::string(argv[i + 1]) + "-" + argv[i + 2];
            // Read back from the text play_random prints, so that each step
            // has the line it has there.
            play = ReadPlay("# made by play_random " + std::string(argv[i + 1]) + " " + argv[i + 2] + "\n" +
                            WritePlay(play))
                       .play;
            given = true;
            i += 2;
        } else if (!given && arg.rfind("--", 0) != 0) {
            std::ifstream file(arg);
            std::stringstream text;
            text << file.rdbuf();
            const TPlayReading reading = ReadPlay(text.str());
            if (!file || !reading.errors.empty()) {
                std::fprintf(stderr, "play_replay: %s is no play\n", arg.c_str());
                for (const std::string& error : reading.errors)
                    std::fprintf(stderr, "  %s\n", error.c_str());
                return 2;
            }
            play = reading.play;
            options.name = std::filesystem::path(arg).stem().string();
            given = true;
        } else {
            return Usage();
        }
    }
    if (!given)
        return Usage();
    std::filesystem::create_directories(options.pictures);
    const std::string failure = Replay(play, options);
    if (!failure.empty()) {
        std::cout << failure << std::endl;
        return 1;
    }
    std::cout << "play " << options.name << " at " << options.dpi << " DPI: every frame as the core's" << std::endl;
    return 0;
}
