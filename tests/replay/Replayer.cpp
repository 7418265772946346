#include "Replayer.h"

#include "game/HeadlessGame.h"
#include "play/Frame.h"
#include "play/KeyboardMenu.h"
#include "play/PlayRunner.h"
#include "play/PlayText.h"
#include "process/FaultReports.h"
#include "process/ProgramWords.h"
#include "reading/ScaledPicture.h"
#include "screen/GameOnScreen.h"
#ifdef DRELOT_UNDER_WINE
#include "screen/WineDesktopDpi.h"
#endif

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* MainTitle = ".:DreloT:.";
constexpr const char* AboutTitle = "O programie...";

#ifdef DRELOT_UNDER_WINE
// Wine is slower to start and to draw; a step still has its deadline.
constexpr auto StepDeadline = 20s;
constexpr auto AnswerDeadline = 20s;
#else
constexpr auto StepDeadline = 10s;
constexpr auto AnswerDeadline = 10s;
#endif

// A replay that goes wrong stops with this.
struct TFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct TOracleFrame {
    const TStep* step = nullptr;
    TFrame frame;
};

// The host's whole scale at this DPI, rounded as both hosts round it.
int WholeScale(int dpi)
{
    return std::max(1, (dpi * 2 + 96) / 192);
}

unsigned XButton(TPlayButton button)
{
    switch (button) {
    case TPlayButton::Left: return LeftButton;
    case TPlayButton::Middle: return MiddleButton;
    case TPlayButton::Right: return RightButton;
    }
    return LeftButton;
}

// Runs of indices where the test holds, with gaps of at most `gap` inside.
std::vector<std::pair<int, int>> Runs(int size, int gap, const std::function<bool(int)>& holds)
{
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < size; ++i) {
        if (!holds(i))
            continue;
        if (!runs.empty() && i - runs.back().second <= gap + 1)
            runs.back().second = i;
        else
            runs.push_back({i, i});
    }
    return runs;
}

// The colour most of a picture shows.
TColor Background(const TBitmap& picture)
{
    std::map<std::uint32_t, int> counts;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const TColor c = picture.Pixel(x, y);
            ++counts[(std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b];
        }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    const std::uint32_t c = most == counts.end() ? 0 : most->first;
    return RGB(static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c));
}

class TSession {
public:
    TSession(const TPlay& play, const TReplayOptions& options, const std::vector<TOracleFrame>& frames)
        : play(play), options(options), frames(frames), k(WholeScale(options.dpi))
    {
#ifdef DRELOT_UNDER_WINE
        if (options.dpi != 96)
            dpi = std::make_unique<WineDesktopDpi>(options.dpi);
#else
        if (options.dpi != 96)
            x.setResources("Xft.dpi:\t" + std::to_string(options.dpi) + "\n");
#endif
        // The program's own output is kept, where a fault it reports is read.
        std::filesystem::remove(output);
        game = std::make_unique<GameOnScreen>(
            x, Environment{}, output, StandIn{DRELOT_REPLAY_PROGRAM, words.programInput(), words.programOutput()});
        words.started();
    }

    void Run()
    {
        // The main window to the screen's top-left corner, out from under
        // the about box, which stands in the middle: every window shown
        // shows all of its client area, at any level.
        const XServer::TopLevel main = game->mainWindow();
        if (main.frame.left != 0 || main.frame.top != 0)
            game->dragByTitleBar(main, -main.frame.left, -main.frame.top);
        std::size_t i = 0;
        try {
            Say("seed " + std::to_string(play.seed), "ok");
            AwaitFrame(0);
            for (i = 1; i < frames.size(); ++i) {
                Perform(*frames[i].step, frames[i - 1].frame);
                AwaitFrame(i);
            }
            // A fault written after the last frame held is the last step's.
            i = frames.size() - 1;
            CheckEnd();
        } catch (const TFailure& failure) {
            // Named as a differing frame is, so that the play can be cut
            // there; a fault the program reported, or its end, is the cause
            // of what failed.
            std::string cause;
            try {
                CheckEnd();
            } catch (const TFailure& end) {
                if (std::string(failure.what()) != end.what())
                    cause = std::string(end.what()) + "; ";
            }
            throw TFailure(StepPlace(i) + cause + failure.what() + OutputTail());
        }
    }

private:
    // The control word's answer must be this.
    void Say(const std::string& word, const std::string& expected)
    {
        const std::optional<std::string> answer = words.ask(word, AnswerDeadline);
        if (answer != expected)
            throw TFailure("the program answered '" + word + "' with " +
                           (answer ? "'" + *answer + "'" : std::string("nothing")));
    }

    std::optional<XServer::TopLevel> MainWindow()
    {
        for (const XServer::TopLevel& w : x.windowsOf(game->process().pid()))
            if (!w.popup && w.title.rfind(MainTitle, 0) == 0)
                return w;
        return std::nullopt;
    }

    std::optional<XServer::TopLevel> AboutBox()
    {
        const auto found = game->windowsTitled(AboutTitle);
        if (found.empty())
            return std::nullopt;
        return found.front();
    }

    std::optional<XServer::TopLevel> Popup()
    {
        for (const XServer::TopLevel& w : x.windowsOf(game->process().pid()))
            if (w.popup)
                return w;
        return std::nullopt;
    }

    // Where a window's client area starts on the screen.
    struct TOrigin {
        int left = 0;
        int top = 0;
    };
    std::optional<TOrigin> ClientOrigin(TPlayWindow window, const TFrame& before)
    {
        if (window == TPlayWindow::Main) {
            const TBitmap* picture = before.Picture("main");
            const auto w = MainWindow();
            if (!picture || !w)
                return std::nullopt;
            return TOrigin{w->area.left, w->area.top + w->area.height - picture->Height() * k};
        }
        const auto box = AboutBox();
        if (!before.Picture("about") || !box)
            return std::nullopt;
        return TOrigin{box->area.left, box->area.top};
    }

    // A game pixel's block is pointed at by its top-left device pixel, or
    // if asked by its bottom-right one.
    void PointAt(const TOrigin& origin, int gameX, int gameY)
    {
        const int inside = options.lastDevicePixel ? k - 1 : 0;
        x.move(origin.left + gameX * k + inside, origin.top + gameY * k + inside);
    }

    void Perform(const TStep& step, const TFrame& before)
    {
        const TStepAction& action = step.action;
        if (const auto* pointer = std::get_if<TPointerStep>(&action)) {
            // Where the window is not shown, there is nothing to press.
            if (const auto origin = ClientOrigin(pointer->window, before)) {
                PointAt(*origin, pointer->x, pointer->y);
                const unsigned button = XButton(pointer->button);
                if (pointer->action == TPointerAction::Press) {
                    LetGo(button);
                    x.press(button);
                    held[button] = true;
                } else {
                    x.release(button);
                    held[button] = false;
                }
            }
        } else if (const auto* move = std::get_if<TMoveStep>(&action)) {
            if (const auto origin = ClientOrigin(move->window, before))
                PointAt(*origin, move->x, move->y);
        } else if (const auto* key = std::get_if<TKeyStep>(&action)) {
            Key(*key, before);
        } else if (const auto* menu = std::get_if<TMenuStep>(&action)) {
            Menu(menu->path, before);
        } else if (const auto* tick = std::get_if<TTickStep>(&action)) {
            Say("tick " + std::to_string(tick->periods), "ok");
        } else if (const auto* about = std::get_if<TAboutStep>(&action)) {
            About(about->part, before);
        }
    }

    // A hand presses a button again, or clicks with it, only once it has let
    // it go: a play may press twice with no release between (in a window that
    // takes no input), which the button's release here comes before.
    void LetGo(unsigned button)
    {
        if (held[button])
            x.release(button);
        held[button] = false;
    }

    void Click(int atX, int atY)
    {
        LetGo(1);
        x.click(1, atX, atY);
    }

    void Key(const TKeyStep& key, const TFrame& before)
    {
        if (before.windows.empty())
            return;
        // An open menu takes the keys whatever has the focus; otherwise the
        // keys must reach the window that the player types into.
        if (before.menu.find('/') == std::string::npos) {
            const bool inBox = before.Picture("about") != nullptr;
            const bool reached = waitUntil([&] {
                const auto target = inBox ? AboutBox() : MainWindow();
                return target && x.keysGoTo(target->id);
            }, StepDeadline);
            if (!reached)
                throw TFailure(std::string("keys do not reach the ") + (inBox ? "about box" : "main window"));
        }
        switch (key.name) {
        case TKeyName::F2: x.type({XK_F2}); break;
        case TKeyName::Escape: x.type({XK_Escape}); break;
        case TKeyName::Enter: x.type({XK_Return}); break;
        case TKeyName::Left: x.type({XK_Left}); break;
        case TKeyName::Right: x.type({XK_Right}); break;
        case TKeyName::Up: x.type({XK_Up}); break;
        case TKeyName::Down: x.type({XK_Down}); break;
        case TKeyName::Home:
        case TKeyName::End: {
            const unsigned long end = key.name == TKeyName::Home ? XK_Home : XK_End;
            if (key.ctrl)
                x.type({XK_Control_L, end});
            else
                x.type({end});
            break;
        }
        case TKeyName::PageUp: x.type({XK_Prior}); break;
        case TKeyName::PageDown: x.type({XK_Next}); break;
        case TKeyName::Space: x.type({XK_space}); break;
        case TKeyName::Menu: x.type({XK_Menu}); break;
        case TKeyName::Letter: {
            const unsigned long letter = key.letter >= 'A' && key.letter <= 'Z'
                                             ? XK_a + static_cast<unsigned long>(key.letter - 'A')
                                             : XK_0 + static_cast<unsigned long>(key.letter - '0');
            if (key.alt && before.menu.find('/') != std::string::npos)
                AltInOpenMenu(letter);
            else if (key.alt)
                x.type({XK_Alt_L, letter});
            else
                x.type({letter});
            break;
        }
        }
    }

    // Alt pressed in an open menu closes it, on every host, and the letter
    // then opens its menu from the bar. Typed at once, the letter can reach
    // the closing menu, which still holds the keyboard, and be lost: it
    // waits until the menu has gone.
    void AltInOpenMenu(unsigned long letter)
    {
        x.keyDown(XK_Alt_L);
        const bool closed = waitUntil([&] { return !Popup(); }, StepDeadline);
        if (closed)
            x.type({letter});
        x.keyUp(XK_Alt_L);
        if (!closed)
            throw TFailure("Alt pressed in the open menu did not close it");
    }

    // The menus' places on the bar: the menu bar's ink split into as many
    // runs as the bar has menus, at its widest gaps.
    std::vector<std::pair<int, int>> BarMenus(const XServer::TopLevel& w, int barHeight, std::size_t menus)
    {
        const TBitmap bar = x.grab(TRect{w.area.left, w.area.top, w.area.width, barHeight});
        const TColor background = Background(bar);
        // Rows that cross the bar (its edge lines) are not a caption's.
        std::vector<bool> lineRow(static_cast<std::size_t>(bar.Height()));
        for (int y = 0; y < bar.Height(); ++y) {
            int ink = 0;
            for (int px = 0; px < bar.Width(); ++px)
                ink += bar.Pixel(px, y) == background ? 0 : 1;
            lineRow[static_cast<std::size_t>(y)] = ink * 2 > bar.Width();
        }
        const auto inked = [&](int px) {
            for (int y = 0; y < bar.Height(); ++y)
                if (!lineRow[static_cast<std::size_t>(y)] && !(bar.Pixel(px, y) == background))
                    return true;
            return false;
        };
        std::vector<std::pair<int, int>> runs = Runs(bar.Width(), 1, inked);
        while (runs.size() > menus) {
            std::size_t narrowest = 1;
            for (std::size_t i = 1; i < runs.size(); ++i)
                if (runs[i].first - runs[i - 1].second < runs[narrowest].first - runs[narrowest - 1].second)
                    narrowest = i;
            runs[narrowest - 1].second = runs[narrowest].second;
            runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(narrowest));
        }
        return runs;
    }

    // The entries' rows in an open menu, separators left out.
    std::vector<std::pair<int, int>> MenuEntries(const TBitmap& menu)
    {
        const TColor background = Background(menu);
        const int edge = 3 * k;
        const auto inked = [&](int y) {
            if (y < edge || y >= menu.Height() - edge)
                return false;
            for (int px = edge; px < menu.Width() - edge; ++px)
                if (!(menu.Pixel(px, y) == background))
                    return true;
            return false;
        };
        std::vector<std::pair<int, int>> entries;
        for (const auto& run : Runs(menu.Height(), 0, inked))
            if (run.second - run.first > 2 * k)
                entries.push_back(run);
        return entries;
    }

    void Menu(const std::string& path, const TFrame& before)
    {
        const TMenuItem* item = MenuItemAt(menuModel.Window().MenuBar(), path);
        if (!item)
            throw TFailure("no menu item is at " + path);
        const std::vector<TMenuItem*>& tops = menuModel.Window().MenuBar().Items().Items();
        const std::string top = path.substr(0, path.find('/'));
        std::size_t topIndex = 0;
        while (topIndex < tops.size() && tops[topIndex]->Caption != top)
            ++topIndex;
        std::size_t entryIndex = 0;
        for (const TMenuItem* entry : tops[topIndex]->Items()) {
            if (entry == item)
                break;
            entryIndex += entry->IsLine() ? 0 : 1;
        }
        const TBitmap* main = before.Picture("main");
        const auto w = MainWindow();
        if (!main || !w)
            return;
        // A menu the keyboard has open is clicked in; another is opened from the bar.
        if (before.menu.rfind(top + "/", 0) != 0) {
            const int barHeight = w->area.height - main->Height() * k;
            const auto menus = BarMenus(*w, barHeight, tops.size());
            if (menus.size() != tops.size())
                throw TFailure("the menu bar shows " + std::to_string(menus.size()) + " menus, not " +
                               std::to_string(tops.size()));
            const auto [from, to] = menus[topIndex];
            Click(w->area.left + (from + to) / 2, w->area.top + barHeight / 2);
            // Under a modal box the bar takes no click, as the core's has it.
            if (before.Picture("about"))
                return;
        }
        std::optional<XServer::TopLevel> popup;
        TBitmap shown;
        // Drawn once it stands still.
        const bool open = waitUntil([&] {
            popup = Popup();
            if (!popup)
                return false;
            TBitmap now = x.grab(popup->area);
            const bool still = now == shown && !MenuEntries(now).empty();
            shown = std::move(now);
            return still;
        }, StepDeadline);
        if (!open)
            throw TFailure("the menu " + top + " did not open");
        const auto entries = MenuEntries(shown);
        std::size_t wanted = 0;
        for (const TMenuItem* entry : tops[topIndex]->Items())
            wanted += entry->IsLine() ? 0 : 1;
        if (entries.size() != wanted)
            throw TFailure("the menu " + top + " shows " + std::to_string(entries.size()) + " entries, not " +
                           std::to_string(wanted));
        const auto [from, to] = entries[entryIndex];
        Click(popup->area.left + popup->area.width / 3, popup->area.top + (from + to) / 2);
    }

    void About(TAboutPart part, const TFrame& before)
    {
        const auto box = AboutBox();
        if (!before.Picture("about") || !box)
            return;
        const TAboutBox drawn(nullptr);
        switch (part) {
        case TAboutPart::Link: {
            const TRect link = drawn.MakerLink().ClientRectOnForm();
            Click(box->area.left + (link.left + std::min(30, link.width / 2)) * k, box->area.top + (link.top + 6) * k);
            break;
        }
        case TAboutPart::Ok: {
            const TRect ok = drawn.OKButton().ClientRectOnForm();
            Click(box->area.left + (ok.left + ok.width / 2) * k, box->area.top + (ok.top + ok.height / 2) * k);
            break;
        }
        case TAboutPart::Close:
            // The title bar's close button is the window manager's: what it
            // sends when the player clicks it.
            x.askToClose(box->id);
            break;
        }
    }

    // The game pixels of a client area on the screen that another area of
    // the screen covers.
    TRect Covered(const TRect& client, const TRect& over) const
    {
        const int x0 = std::max(0, over.left - client.left) / k;
        const int y0 = std::max(0, over.top - client.top) / k;
        const int x1 = std::min(client.width, over.left + over.width - client.left + k - 1) / k;
        const int y1 = std::min(client.height, over.top + over.height - client.top + k - 1) / k;
        return TRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }

    // What the screen and the program show now, as a frame beside the
    // expected one; uneven counts device pixels unlike their block's.
    TFrame Seen(const TFrame& expected, int& uneven)
    {
        TFrame seen;
        seen.level = expected.level;
        seen.menu = expected.menu;
        uneven = 0;
        unevenAt.clear();
        if (!game->process().running())
            return seen;  // no window, nothing checked
        const std::optional<std::string> state = words.ask("state", AnswerDeadline);
        const std::string levelWord = "level ";
        const std::string windowsWord = "; windows ";
        const std::size_t split = state ? state->find(windowsWord) : std::string::npos;
        if (!state || state->rfind(levelWord, 0) != 0 || split == std::string::npos) {
            // Going while asked (its answers closed before it is gone), or no answer at all.
            if (game->process().waitForExit(AnswerDeadline))
                return seen;
            throw TFailure("the program answered 'state' with " + (state ? "'" + *state + "'" : "nothing"));
        }
        seen.level = state->substr(levelWord.size(), split - levelWord.size());
        std::istringstream names(state->substr(split + windowsWord.size()));
        for (std::string name; names >> name;) {
            if (name == "none")
                continue;
            TFrame::TWindowPicture shown{name, TBitmap(0, 0)};
            const TBitmap* wanted = expected.Picture(name);
            const auto window = name == "main" ? MainWindow() : AboutBox();
            if (window && wanted) {
                const TRect& area = window->area;
                const int height = wanted->Height() * k;
                const bool fits = area.width == wanted->Width() * k && area.height >= height;
                const TRect client = fits ? TRect{area.left, area.top + area.height - height, area.width, height}
                                          : area;
                TBitmap device = x.grab(client);
                // What an open menu covers is not to be seen: its blocks are
                // left out of the evenness and take the core's pixels.
                // The about box's OK button is the host's own, and drawn at the
                // desktop's size.
                std::vector<TRect> covered;
                if (fits && name == "about")
                    covered.push_back(TAboutBox(nullptr).OKButton().ClientRectOnForm());
                if (fits)
                    for (const XServer::TopLevel& popup : x.windowsOf(game->process().pid()))
                        if (popup.popup)
                            if (const TRect under = Covered(client, popup.area); under.width > 0 && under.height > 0)
                                covered.push_back(under);
                for (const TRect& under : covered)
                    device.FillRect(TRect{under.left * k, under.top * k, under.width * k, under.height * k}, clBlack);
                ScaledPicture::Shrunk shrunk =
                    ScaledPicture::ShrinkByK(device, k, fits ? ScaledPicture::From::Top : ScaledPicture::From::Bottom);
                shown.picture = std::move(shrunk.picture);
                if (shrunk.uneven > 0 && unevenAt.empty())
                    unevenAt = name + " at (" + std::to_string(shrunk.firstX / k) + ", " +
                               std::to_string(shrunk.firstY / k) + ")";
                uneven += shrunk.uneven;
                for (const TRect& under : covered)
                    for (int y = under.top; y < under.top + under.height; ++y)
                        for (int px = under.left; px < under.left + under.width; ++px)
                            shown.picture.SetPixel(px, y, wanted->Pixel(px, y));
            }
            seen.windows.push_back(std::move(shown));
        }
        // The menu's place is checked as far as the screen shows it: a menu
        // open or none.
        const bool open = Popup().has_value();
        if (open != (expected.menu.find('/') != std::string::npos))
            seen.menu = open ? "(a menu open)" : "(no menu open)";
        if (const std::optional<std::string> addresses = words.ask("opened", AnswerDeadline)) {
            std::istringstream list(*addresses);
            for (std::string address; list >> address;)
                opened.push_back(address);
        }
        seen.opened = opened;
        return seen;
    }

    std::string Output() const
    {
        std::ifstream in(output);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The program's output from the line of its first fault report on, or
    // its last lines, if it wrote any.
    std::string OutputTail() const
    {
        const std::string all = Output();
        if (all.empty())
            return {};
        const std::string fault = FirstFaultReport(all);
        const std::size_t report = fault.empty() ? std::string::npos : all.rfind('\n', all.find(fault));
        const std::size_t from = !fault.empty() ? (report == std::string::npos ? 0 : report + 1)
                                 : all.size() > 4000 ? all.size() - 4000
                                                     : 0;
        return "\n  the program's output (" + output + "):\n" + all.substr(from, 4000);
    }

    // A fault the program reported fails the step, and so does an end with
    // a code other than 0 ("Koniec" ends it so) or by a signal.
    void CheckEnd()
    {
        if (const std::string fault = FirstFaultReport(Output()); !fault.empty())
            throw TFailure("the program reported a fault (" + fault + ")");
        if (game->process().running())
            return;
        const std::optional<int> code = game->process().waitForExit(AnswerDeadline);
        if (code != 0)
            throw TFailure(!code         ? std::string("the program neither runs nor has ended")
                           : *code == -1 ? std::string("the program died of a signal")
                                         : "the program ended with code " + std::to_string(*code));
    }

    // "line 30: key Alt+G (frame 28): ", the start's "the start (frame 0): ".
    std::string StepPlace(std::size_t index) const
    {
        const TStep* step = frames[index].step;
        const std::string what = step ? "line " + std::to_string(step->line) + ": " + StepText(*step) : "the start";
        return what + " (frame " + std::to_string(index) + "): ";
    }

    void AwaitFrame(std::size_t index)
    {
        const TFrame& expected = frames[index].frame;
        TFrame seen;
        int uneven = 0;
        std::optional<TFrameDifference> difference;
        const bool held = waitUntil([&] {
            seen = Seen(expected, uneven);
            difference = FirstDifference(expected, seen);
            return !difference && uneven == 0;
        }, StepDeadline);
        if (held) {
            opened.clear();
            CheckEnd();
            return;
        }
        std::string what = difference ? difference->what
                                      : std::to_string(uneven) + " device pixels unlike their block's at the scale " +
                                            std::to_string(k) + ", the first in " + unevenAt;
        const std::string window = difference && !difference->window.empty() ? difference->window : "";
        for (const std::string& name : {std::string("main"), std::string("about")}) {
            if (!window.empty() && name != window)
                continue;
            const TBitmap* wanted = expected.Picture(name);
            const TBitmap* got = seen.Picture(name);
            if (!wanted && !got)
                continue;
            const std::string stem = options.pictures + "/" + options.name + "-frame" + std::to_string(index) + "-" +
                                     name;
            if (wanted) {
                std::ofstream(stem + "-expected.ppm", std::ios::binary) << PpmOf(*wanted);
                what += "\n  the core's " + name + ": " + stem + "-expected.ppm";
            }
            if (got && got->Width() > 0) {
                std::ofstream(stem + "-shown.ppm", std::ios::binary) << PpmOf(*got);
                what += "\n  the screen's " + name + ": " + stem + "-shown.ppm";
            }
        }
        throw TFailure(what);
    }

    const TPlay& play;
    const TReplayOptions& options;
    const std::vector<TOracleFrame>& frames;
    const int k;
    const std::string output = options.pictures + "/" + options.name + "-output.log";
    THeadlessGame menuModel;  // the game's menu, for the places of its items
    // Room for the expert's window at the scale two beside the about box.
    XServer x{2560, 1600};
#ifdef DRELOT_UNDER_WINE
    std::unique_ptr<WineDesktopDpi> dpi;
#endif
    ProgramWords words;
    std::unique_ptr<GameOnScreen> game;
    std::vector<std::string> opened;  // what the step has opened so far
    std::string unevenAt;             // the window and game pixel of the first uneven block
    bool held[4] = {};                // the buttons down, by their X numbers
};

}  // namespace

std::string Replay(const TPlay& play, const TReplayOptions& options)
{
    // A program gone away while it is told something is a failure to
    // report, not the replayer's end.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<TOracleFrame> frames;
    const std::vector<std::string> errors =
        RunPlay(play, [&](const TStep* step, const TFrame& frame) { frames.push_back({step, frame}); });
    const std::string head = "play " + options.name + " at " + std::to_string(options.dpi) + " DPI";
    if (!errors.empty()) {
        std::string said = head + ": the core does not hold its checks";
        for (const std::string& error : errors)
            said += "\n  " + error;
        return said;
    }
    try {
        TSession session(play, options, frames);
        session.Run();
    } catch (const std::exception& e) {
        return head + ", " + e.what();
    }
    return {};
}
