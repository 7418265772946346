// The core's frames of a play, for a host's replay to match.
//
//   play_oracle PLAY FOLDER              plays it, the frames into FOLDER
//   play_oracle --compare EXPECTED ACTUAL  the first frame where two
//                                        folders of frames differ
//
// It fails on a bad play, a check the play does not meet, or a difference.

#include "play/FrameFiles.h"
#include "play/PlayRunner.h"
#include "play/PlayText.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

int Play(const std::string& path, const std::string& folder)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return 1;
    }
    const TPlayReading reading = ReadPlay({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    for (const std::string& error : reading.errors)
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
    if (!reading.errors.empty())
        return 1;

    std::error_code made;
    std::filesystem::create_directories(folder, made);
    TFrameWriter writer(folder);
    bool written = true;
    std::size_t frames = 0;
    const std::vector<std::string> errors = RunPlay(reading.play, [&](const TStep* step, const TFrame& frame) {
        written = writer.Write(step, frame) && written;
        ++frames;
    });
    if (!written) {
        std::fprintf(stderr, "cannot write the frames into %s\n", folder.c_str());
        return 1;
    }
    for (const std::string& error : errors)
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
    std::printf("%s: %zu frames in %s, %zu checks not met\n", path.c_str(), frames, folder.c_str(), errors.size());
    return errors.empty() ? 0 : 1;
}

int Compare(const std::string& expectedFolder, const std::string& actualFolder)
{
    std::string error;
    const std::vector<TFrameRecord> expected = ReadFrames(expectedFolder, error);
    const std::vector<TFrameRecord> actual = error.empty() ? ReadFrames(actualFolder, error) : std::vector<TFrameRecord>{};
    if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const std::string difference = CompareFrames(expected, actual);
    if (!difference.empty()) {
        std::fprintf(stderr, "%s\n", difference.c_str());
        return 1;
    }
    std::printf("%zu frames alike\n", expected.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--compare")
        return Compare(argv[2], argv[3]);
    if (argc == 3)
        return Play(argv[1], argv[2]);
    std::fprintf(stderr, "usage: play_oracle PLAY FOLDER | play_oracle --compare EXPECTED ACTUAL\n");
    return 2;
}
