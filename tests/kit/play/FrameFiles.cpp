/*
 * Writes frames to a folder as an index and picture files, reads such a folder back, and compares
 * two sets of records. The writer remembers each window's last picture and file, so an index line
 * can name a file made for an earlier frame. ListText and ListOf are the two directions of a list
 * field, and Fields splits at the tabs that Write puts in. CompareFrames pairs records by position
 * and leaves the comparison of each pair to FirstDifference.
 */
#include "FrameFiles.h"

#include "PlayText.h"

#include <cstdio>
#include <iterator>
#include <sstream>
#include <utility>

namespace {

constexpr const char* IndexName = "frames.txt";

// Items must hold no whitespace, because ListOf splits there and would give two items back for
// one.
std::string ListText(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : " ") + item;
    return text.empty() ? "-" : text;
}

std::vector<std::string> ListOf(const std::string& text)
{
    std::vector<std::string> items;
    std::istringstream in(text);
    for (std::string item; in >> item;)
        items.push_back(item);
    return items == std::vector<std::string>{"-"} ? std::vector<std::string>{} : items;
}

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t begin = 0;
    // The rest after the last tab is a field as well, and empty fields are kept, so a line with
    // seven tabs gives the eight fields that ReadFrames asks for.
    for (std::size_t tab; (tab = line.find('\t', begin)) != std::string::npos; begin = tab + 1)
        fields.push_back(line.substr(begin, tab - begin));
    fields.push_back(line.substr(begin));
    return fields;
}

std::string FileText(const std::string& path, bool& read)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that cannot be opened leaves the stream failed and read false. An empty file gives
    // true and no bytes, which is why ReadFrames tests the index text too.
    read = static_cast<bool>(in) || in.eof();
    return bytes;
}

std::string Number(std::size_t n)
{
    char text[16];
    // Four digits are the least, not the most: 7 gives "0007" and 12345 gives "12345".
    std::snprintf(text, sizeof text, "%04zu", n);
    return text;
}

}  // namespace

TFrameWriter::TFrameWriter(std::string folder) : folder(std::move(folder))
{
    // The parameter of the same name has been moved from, so the path must come from the member.
    // The folder has to exist, as opening a stream does not create it.
    index.open(this->folder + "/" + IndexName, std::ios::binary);
    index << "# frame\tline\tstep\tlevel\tmenu\twindows\tpictures\topened\n";
}

bool TFrameWriter::Write(const TStep* step, const TFrame& frame)
{
    std::vector<std::string> files;
    for (const TFrame::TWindowPicture& shown : frame.windows) {
        auto& [picture, file] = written[shown.window];
        // An empty file name marks a window not written before, for which the map has just made a
        // blank entry.
        if (file.empty() || !(picture == shown.picture)) {
            // The file is named after the frame in which the picture changed: if main changes only
            // at frame 3, frames 0 to 2 list 0000-main.ppm and frame 3 lists 0003-main.ppm.
            file = Number(frames) + "-" + shown.window + ".ppm";
            picture = shown.picture;
            std::ofstream out(folder + "/" + file, std::ios::binary);
            out << PpmOf(picture);
            if (!out)
                return false;
        }
        files.push_back(file);
    }
    std::vector<std::string> names;
    for (const TFrame::TWindowPicture& shown : frame.windows)
        names.push_back(shown.window);
    index << frames++ << '\t' << (step ? step->line : 0) << '\t' << (step ? StepText(*step) : "start") << '\t'
          << (frame.level.empty() ? "-" : frame.level) << '\t' << frame.menu << '\t' << ListText(names) << '\t'
          << ListText(files) << '\t' << ListText(frame.opened) << '\n';
    // Flushing brings a failed write into the stream's state before it is returned.
    index.flush();
    return static_cast<bool>(index);
}

std::vector<TFrameRecord> ReadFrames(const std::string& folder, std::string& error)
{
    bool read = false;
    const std::string text = FileText(folder + "/" + IndexName, read);
    if (!read || text.empty()) {
        error = "cannot read " + folder + "/" + IndexName;
        return {};
    }
    std::vector<TFrameRecord> records;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Skipped lines count too, so the number in an error is the line's place in the file.
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> fields = Fields(line);
        const std::string where = folder + "/" + IndexName + " line " + std::to_string(number);
        if (fields.size() != 8) {
            error = where + ": " + std::to_string(fields.size()) + " fields, not 8";
            return {};
        }
        TFrameRecord record;
        record.step = fields[0] + " (line " + fields[1] + ": " + fields[2] + ")";
        // The dash stands for an empty level, but the menu field below keeps its dash, since "-"
        // is TFrame's own value for a keyboard outside the bar.
        record.frame.level = fields[3] == "-" ? "" : fields[3];
        record.frame.menu = fields[4];
        record.frame.opened = ListOf(fields[7]);
        const std::vector<std::string> windows = ListOf(fields[5]);
        const std::vector<std::string> files = ListOf(fields[6]);
        if (files.size() != windows.size()) {
            error = where + ": " + std::to_string(windows.size()) + " windows but " + std::to_string(files.size()) +
                    " pictures";
            return {};
        }
        for (std::size_t i = 0; i < windows.size(); ++i) {
            const std::string path = folder + "/" + files[i];
            // The read flag is not looked at here: a file that cannot be read gives no bytes,
            // which PictureOfPpm turns into an empty picture.
            TBitmap picture = PictureOfPpm(FileText(path, read));
            if (picture.IsEmpty()) {
                error = where + ": " + path + " is no picture";
                return {};
            }
            record.frame.windows.push_back({windows[i], std::move(picture)});
            // Windows and files grow together, so one index serves both, as CompareFrames needs.
            record.files.push_back(path);
        }
        records.push_back(std::move(record));
    }
    return records;
}

std::string CompareFrames(const std::vector<TFrameRecord>& expected, const std::vector<TFrameRecord>& actual)
{
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (i == actual.size())
            return "frame " + expected[i].step + ": the replay stops before it";
        const auto difference = FirstDifference(expected[i].frame, actual[i].frame);
        if (!difference)
            continue;
        std::string text = "frame " + expected[i].step + ": " + difference->what;
        // The window is empty unless a picture differs, so other differences name no files. When
        // it is set, the windows of both frames agreed, which makes w good for both file lists.
        for (std::size_t w = 0; w < expected[i].frame.windows.size(); ++w)
            if (expected[i].frame.windows[w].window == difference->window)
                text += " (" + expected[i].files[w] + " against " + actual[i].files[w] + ")";
        return text;
    }
    // The frames in common agree here, so with 5 expected and 7 actual the one named is at index
    // 5.
    if (actual.size() > expected.size())
        return "frame " + actual[expected.size()].step + ": the replay goes on after the play's end";
    return {};
}
