/*
 * Turns a play's text into steps and back. ReadPlay goes through the text line by line, gives each
 * line that is neither blank nor a comment to a fresh TLineReader, and gathers the steps and the
 * seed, or a message with the line's number. The reader picks a method by the line's first word,
 * and that method checks the words before it fills the action. WritePlay goes the other way,
 * visiting each step with TStepWriter. Both directions use the same names, so a name changed in a
 * table changes in reading and writing alike.
 */
#include "PlayText.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <charconv>
#include <cstddef>
#include <sstream>
#include <string_view>
#include <utility>

namespace {

// A name's place is the value of its enumerator: IndexOf's result is cast to TPlayButton, and a
// button is cast back to an index, so the order must follow the enum's. The part, check and face
// names below depend on their enums in the same way.
constexpr std::array<const char*, 3> ButtonNames{"left", "right", "middle"};

// Every key but a letter, by its name in the text.
struct TNamedKey {
    TKeyName name;
    std::string_view text;
};
// Searched by text when reading and by name when writing, so the order is free.
constexpr TNamedKey KeyNames[] = {
    {TKeyName::F2, "F2"},       {TKeyName::Escape, "Escape"}, {TKeyName::Enter, "Enter"},
    {TKeyName::Left, "Left"},   {TKeyName::Right, "Right"},   {TKeyName::Up, "Up"},
    {TKeyName::Down, "Down"},   {TKeyName::Home, "Home"},     {TKeyName::End, "End"},
    {TKeyName::PageUp, "PageUp"}, {TKeyName::PageDown, "PageDown"}, {TKeyName::Space, "Space"},
    {TKeyName::Menu, "Menu"},
};
constexpr std::array<const char*, 3> AboutPartNames{"link", "ok", "close"};
constexpr std::array<const char*, 6> CheckNames{"counter", "clock", "face", "row", "level", "windows"};
constexpr std::array<const char*, 3> FaceNames{"smile", "oh", "sad"};

// The line cut at its blanks.
std::vector<std::string> Words(const std::string& line)
{
    // Extraction skips any whitespace, so the carriage return of a CRLF line end never reaches a
    // word.
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// What follows the first n words, blanks at either end left out.
std::string RestAfter(const std::string& line, std::size_t n)
{
    std::size_t at = 0;
    // Each turn skips the blanks before a word and then the word itself. For "expect row 0 ##1"
    // and n = 3, at ends on the blank after the 0 and the result is "##1". With too few words at
    // becomes npos and stays there, which gives an empty result.
    for (std::size_t i = 0; i < n; ++i) {
        at = line.find_first_not_of(" \t", at);
        at = line.find_first_of(" \t", at);
    }
    const std::size_t begin = line.find_first_not_of(" \t", at);
    if (begin == std::string::npos)
        return {};
    // Blanks inside the text stay, as a menu caption of two words needs them.
    return line.substr(begin, line.find_last_not_of(" \t\r") + 1 - begin);
}

std::string Joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

// The whole word must be the number: from_chars takes no leading blank or plus sign, and stop ==
// end refuses "12x". A number too large for TNumber is an error as well, so 4294967296 is no seed.
// value may change even when the result is false: "12x" leaves 12 in it.
template <class TNumber>
bool ParseNumber(const std::string& word, TNumber& value)
{
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    return error == std::errc{} && stop == end;
}

// The match is exact, case included. -1 means no match, so callers must test for it before they
// cast the result to an enum.
template <std::size_t N>
int IndexOf(const std::array<const char*, N>& names, const std::string& word)
{
    for (std::size_t i = 0; i < N; ++i)
        if (word == names[i])
            return static_cast<int>(i);
    return -1;
}

// Lists the names for a message: FaceNames gives "smile, oh or sad".
template <std::size_t N>
std::string OneOf(const std::array<const char*, N>& names)
{
    std::string text;
    for (std::size_t i = 0; i < N; ++i)
        text += (i == 0 ? "" : i + 1 == N ? " or " : ", ") + std::string(names[i]);
    return text;
}

// Reads one line into a step, or says what is wrong with it.
class TLineReader {
public:
    explicit TLineReader(const std::string& line) : line(line), words(Words(line)) {}

    // Set by Fail, so it has a meaning only after Step or Seed has returned false.
    std::string error;

    // Needs a line with at least one word, since words[0] is read at once. The methods it calls
    // assign action last, so a refused line leaves it as it was.
    bool Step(TStepAction& action)
    {
        const std::string& verb = words[0];
        if (verb == "press" || verb == "release")
            return Pointer(verb == "press" ? TPointerAction::Press : TPointerAction::Release, action);
        if (verb == "move")
            return Move(action);
        if (verb == "key")
            return Key(action);
        if (verb == "menu")
            return Menu(action);
        if (verb == "tick")
            return Tick(action);
        if (verb == "about")
            return About(action);
        if (verb == "expect")
            return Expect(action);
        return Fail("no step begins with '" + verb + "'");
    }

    bool Seed(std::uint32_t& seed)
    {
        if (words.size() != 2 || !ParseNumber(words[1], seed))
            return Fail("seed takes a number from 0 to 4294967295");
        return true;
    }

private:
    // The result is always false, so that a caller can store the message and leave in one
    // statement.
    bool Fail(std::string why)
    {
        error = std::move(why);
        return false;
    }

    bool Window(const std::string& word, TPlayWindow& window)
    {
        // Compared with WindowName, which also writes the windows, so reading and writing cannot
        // drift apart.
        for (TPlayWindow w : {TPlayWindow::Main, TPlayWindow::About})
            if (word == WindowName(w)) {
                window = w;
                return true;
            }
        return Fail("the window is main or about, not '" + word + "'");
    }

    // Reads words[at] and words[at + 1] without a test, so callers must count the words first.
    // Negative numbers pass.
    bool Place(std::size_t at, int& x, int& y)
    {
        if (!ParseNumber(words[at], x) || !ParseNumber(words[at + 1], y))
            return Fail("the place is two whole numbers, x and y, not '" + words[at] + " " + words[at + 1] + "'");
        return true;
    }

    bool Pointer(TPointerAction kind, TStepAction& action)
    {
        if (words.size() != 5)
            return Fail(words[0] + " takes a window, a button and a place: " + words[0] + " main left 24 60");
        TPointerStep step;
        step.action = kind;
        // Looked up here but judged after the window, so a line wrong in both gets the message
        // about the window.
        const int button = IndexOf(ButtonNames, words[2]);
        if (!Window(words[1], step.window))
            return false;
        if (button < 0)
            return Fail("the button is " + OneOf(ButtonNames) + ", not '" + words[2] + "'");
        step.button = static_cast<TPlayButton>(button);
        if (!Place(3, step.x, step.y))
            return false;
        action = step;
        return true;
    }

    bool Move(TStepAction& action)
    {
        if (words.size() != 4)
            return Fail("move takes a window and a place: move main 24 60");
        TMoveStep step;
        if (!Window(words[1], step.window) || !Place(2, step.x, step.y))
            return false;
        action = step;
        return true;
    }

    bool Key(TStepAction& action)
    {
        if (words.size() != 2)
            return Fail("key takes one key: F2, Escape, Enter, Alt+G, a letter or a board key such as Left");
        std::string_view name = words[1];
        TKeyStep step;
        // Ctrl+ comes off before the table is searched, Alt+ only after nothing was found there.
        // "Ctrl+Home" is thus found as Home with ctrl set, while "Alt+Home" misses the table,
        // loses its prefix and fails, as "Home" is no single letter.
        step.ctrl = name.substr(0, 5) == "Ctrl+";
        if (step.ctrl)
            name.remove_prefix(5);
        if (const auto named = std::find_if(std::begin(KeyNames), std::end(KeyNames),
                                            [name](const TNamedKey& key) { return key.text == name; });
            named != std::end(KeyNames)) {
            step.name = named->name;
        } else {
            step.alt = name.substr(0, 4) == "Alt+";
            if (step.alt)
                name.remove_prefix(4);
            const bool letter = name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'));
            if (!letter || step.ctrl)
                return Fail("the key is F2, Escape, Enter, a board key (Left, Right, Up, Down, Home, End, Ctrl+Home, "
                            "Ctrl+End, PageUp, PageDown, Space, Menu), or a capital letter or digit with Alt+ or "
                            "alone, not '" + words[1] + "'");
            step.name = TKeyName::Letter;
            step.letter = name[0];
        }
        // "Ctrl+F2" gets this far because F2 is in the table; "Ctrl+A" has already failed above.
        if (step.ctrl && step.name != TKeyName::Home && step.name != TKeyName::End)
            return Fail("only Home and End take Ctrl+, not '" + words[1] + "'");
        action = step;
        return true;
    }

    bool Menu(TStepAction& action)
    {
        const std::string path = RestAfter(line, 1);
        // An empty path has no '/', so the first test settles it before front() and back() are
        // called, which need a character.
        if (path.find('/') == std::string::npos || path.front() == '/' || path.back() == '/')
            return Fail("menu takes the captions down to an item: menu Gra/Nowa");
        action = TMenuStep{path};
        return true;
    }

    bool Tick(TStepAction& action)
    {
        TTickStep step;
        // A bare "tick" leaves periods as TTickStep starts it.
        if (words.size() > 2 || (words.size() == 2 && (!ParseNumber(words[1], step.periods) || step.periods < 1)))
            return Fail("tick takes a number of periods from 1 up, or none for one");
        action = step;
        return true;
    }

    bool About(TStepAction& action)
    {
        // A wrong count of words gives the same -1 as an unknown name, so one test covers both.
        const int part = words.size() == 2 ? IndexOf(AboutPartNames, words[1]) : -1;
        if (part < 0)
            return Fail("about takes " + OneOf(AboutPartNames));
        action = TAboutStep{static_cast<TAboutPart>(part)};
        return true;
    }

    bool Expect(TStepAction& action)
    {
        const int check = words.size() >= 2 ? IndexOf(CheckNames, words[1]) : -1;
        if (check < 0)
            return Fail("expect takes " + OneOf(CheckNames) + " and what it shows");
        TExpectStep step;
        step.check = static_cast<TCheck>(check);
        std::size_t first = 2;
        // A row has its number as one more word, so in "expect row 0 ##1" what it shows starts at
        // word 3 and not at word 2.
        if (step.check == TCheck::Row) {
            if (words.size() < 3 || !ParseNumber(words[2], step.row) || step.row < 0)
                return Fail("expect row takes the row's number from 0 and what it shows");
            first = 3;
        }
        step.shown = RestAfter(line, first);
        // Runs of blanks become one, so that windows set apart by several blanks are kept as "main
        // about".
        if (step.check == TCheck::Windows)
            step.shown = Joined(Words(step.shown));
        if (step.shown.empty())
            return Fail("expect " + words[1] + " needs what it shows");
        if (!Shown(step))
            return false;
        action = step;
        return true;
    }

    // Judges only the form of the expected text; comparing it with a frame is left to CheckFrame.
    bool Shown(const TExpectStep& step)
    {
        const std::string& shown = step.shown;
        switch (step.check) {
        case TCheck::Counter:
        case TCheck::Clock: {
            // Leading zeros belong to the form: for the counter "009" passes and "9" does not.
            const std::size_t digits = step.check == TCheck::Counter ? 3 : 4;
            if (shown.size() != digits || shown.find_first_not_of("0123456789") != std::string::npos)
                return Fail("the " + std::string(CheckNames[static_cast<std::size_t>(step.check)]) + " shows " +
                            std::to_string(digits) + " digits, not '" + shown + "'");
            return true;
        }
        case TCheck::Face:
            if (IndexOf(FaceNames, shown) < 0)
                return Fail("the face is " + OneOf(FaceNames) + ", not '" + shown + "'");
            return true;
        case TCheck::Row:
            // The row's length is not compared with a board's, as the reader knows no level.
            if (Words(shown).size() != 1 || shown.find_first_not_of("#.12345678*XWF?!") != std::string::npos)
                return Fail("a row is written in #.12345678*XWF?!, not '" + shown + "'");
            return true;
        case TCheck::Level:
            return true;
        case TCheck::Windows:
            // Only "none" by itself passes; in "none main" it reaches the loop below and is
            // refused as a window's name.
            if (shown == "none")
                return true;
            for (const std::string& name : Words(shown))
                if (name != WindowName(TPlayWindow::Main) && name != WindowName(TPlayWindow::About))
                    return Fail("the windows are main and about, or none, not '" + name + "'");
            return true;
        }
        return true;
    }

    // Refers to the caller's string, which must outlive the reader; words holds copies.
    const std::string& line;
    std::vector<std::string> words;
};

std::string KeyText(const TKeyStep& key)
{
    if (key.name == TKeyName::Letter)
        return (key.alt ? "Alt+" : "") + std::string(1, key.letter);
    // The entry found is used without a test, so each TKeyName but Letter must have its place in
    // KeyNames.
    const auto named = std::find_if(std::begin(KeyNames), std::end(KeyNames),
                                    [&key](const TNamedKey& k) { return k.name == key.name; });
    return (key.ctrl ? "Ctrl+" : "") + std::string(named->text);
}

std::string PlaceText(int x, int y)
{
    return std::to_string(x) + " " + std::to_string(y);
}

// std::visit needs a call for every kind of step, so a new kind in TStepAction needs an overload
// here as well as a verb in TLineReader::Step.
struct TStepWriter {
    std::string operator()(const TPointerStep& s) const
    {
        return std::string(s.action == TPointerAction::Press ? "press " : "release ") + WindowName(s.window) + " " +
               ButtonNames[static_cast<std::size_t>(s.button)] + " " + PlaceText(s.x, s.y);
    }
    std::string operator()(const TMoveStep& s) const
    {
        return "move " + std::string(WindowName(s.window)) + " " + PlaceText(s.x, s.y);
    }
    std::string operator()(const TKeyStep& s) const { return "key " + KeyText(s); }
    std::string operator()(const TMenuStep& s) const { return "menu " + s.path; }
    std::string operator()(const TTickStep& s) const
    {
        // One period is written in the short form, so a "tick 1" that was read comes back as
        // "tick".
        return s.periods == 1 ? "tick" : "tick " + std::to_string(s.periods);
    }
    std::string operator()(const TAboutStep& s) const
    {
        return "about " + std::string(AboutPartNames[static_cast<std::size_t>(s.part)]);
    }
    std::string operator()(const TExpectStep& s) const
    {
        std::string text = "expect " + std::string(CheckNames[static_cast<std::size_t>(s.check)]) + " ";
        if (s.check == TCheck::Row)
            text += std::to_string(s.row) + " ";
        return text + s.shown;
    }
};

}  // namespace

const char* WindowName(TPlayWindow window)
{
    return window == TPlayWindow::Main ? "main" : "about";
}

TPlayReading ReadPlay(const std::string& text)
{
    TPlayReading reading;
    std::istringstream in(text);
    int number = 0;
    int seedLine = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#')
            continue;
        TLineReader reader(line);
        const auto error = [&](const std::string& why) {
            reading.errors.push_back("line " + std::to_string(number) + ": " + why);
        };
        // The step keeps its line's number, counted from 1 with blank and comment lines included.
        TStep step{{}, number};
        if (Words(line)[0] == "seed") {
            // seedLine is set only by a seed that could be read. A second seed is then refused and
            // the first stays in force, while after an unreadable one a later seed is still taken,
            // though the error remains.
            if (seedLine != 0)
                error("a second seed (the first is on line " + std::to_string(seedLine) + ")");
            else if (reader.Seed(reading.play.seed))
                seedLine = number;
            else
                error(reader.error);
        } else if (reader.Step(step.action))
            reading.play.steps.push_back(std::move(step));
        else
            error(reader.error);
    }
    if (seedLine == 0)
        reading.errors.push_back("the play has no seed line (seed 1)");
    return reading;
}

std::string WritePlay(const TPlay& play)
{
    // Only the seed and the steps are written; comments, blank lines and line numbers of a text
    // once read are not kept.
    std::string text = "seed " + std::to_string(play.seed) + "\n";
    for (const TStep& step : play.steps)
        text += StepText(step) + "\n";
    return text;
}

// "none" is for output only: a line "expect face none" is refused by the reader.
std::string FaceWord(std::optional<TFace> face)
{
    return face ? FaceNames[static_cast<std::size_t>(*face)] : "none";
}

std::string StepText(const TStep& step)
{
    return std::visit(TStepWriter{}, step.action);
}
