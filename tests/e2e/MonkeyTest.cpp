// Random real input for a while, as an impatient user gives it: presses and
// releases of both buttons in and around the window, drags that leave it,
// double clicks, keys (shifted punctuation and Polish letters among them),
// both menus by mouse and by access key, the about box (Enter, Escape, its
// link, its OK and close buttons) and now and then "Koniec", after which
// the game is started again. The game must not crash, must write no
// sanitizer's or Wine's report of a fault, and must keep answering: every
// few seconds, and at the end, F2 deals a fresh game. Its length is
// DRELOT_MONKEY_SECONDS (60 by default); a failure prints the seed, which
// DRELOT_MONKEY_SEED takes to replay the same input, and the last actions.

#include "process/FaultReports.h"
#include "screen/GameOnScreen.h"
#include "board/Game.h"
#include "window/AboutBox.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::vector<std::pair<unsigned long, unsigned long>> PolishLetters = {
    {XK_aogonek, XK_Aogonek}, {XK_cacute, XK_Cacute}, {XK_eogonek, XK_Eogonek},
    {XK_lstroke, XK_Lstroke}, {XK_nacute, XK_Nacute}, {XK_oacute, XK_Oacute},
    {XK_sacute, XK_Sacute},   {XK_zacute, XK_Zacute}, {XK_zabovedot, XK_Zabovedot}};

// Keys typed alone; with Shift too for the punctuation row's other half.
constexpr unsigned long PlainKeys[] = {
    XK_F2, XK_Escape, XK_Return, XK_space, XK_Tab, XK_Up, XK_Down, XK_Left, XK_Right, XK_BackSpace, XK_Delete,
    XK_Home, XK_End, XK_F1, XK_F10, XK_a, XK_g, XK_o, XK_n, XK_p, XK_r, XK_e, XK_i, XK_q, XK_z, XK_1, XK_9};
constexpr unsigned long ShiftedPunctuation[] = {
    XK_quotedbl, XK_exclam, XK_at, XK_numbersign, XK_dollar, XK_percent, XK_asciicircum, XK_ampersand,
    XK_asterisk, XK_parenleft, XK_parenright, XK_underscore, XK_plus, XK_braceleft, XK_braceright, XK_bar,
    XK_colon, XK_less, XK_greater, XK_question, XK_asciitilde};
constexpr unsigned long MenuLetters[] = {XK_n, XK_p, XK_r, XK_e, XK_i, XK_o, XK_g, XK_x};

unsigned seedToUse()
{
    if (const char* given = std::getenv("DRELOT_MONKEY_SEED"))
        return static_cast<unsigned>(std::stoul(given));
    return std::random_device{}();
}

int secondsToRun()
{
    const char* given = std::getenv("DRELOT_MONKEY_SECONDS");
    return given ? std::stoi(given) : 60;
}

class Monkey {
public:
    Monkey(XServer& x, unsigned seed, const Environment& env, const std::string& logDir)
        : x(x), seed(seed), random(seed), env(env), logDir(logDir)
    {
    }

    // Runs for the given time; what went wrong, or nothing.
    std::string run(int seconds)
    {
        try {
            start();
            const auto end = Clock::now() + std::chrono::seconds(seconds);
            auto nextCheck = Clock::now() + 10s;
            while (Clock::now() < end) {
                act();
                checkAlive();
                if (Clock::now() >= nextCheck) {
                    answersF2();
                    nextCheck = Clock::now() + 10s;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(pick(0, 40)));
            }
            answersF2();
            // The last game ends through "Koniec": with ASan, the leak
            // check runs then.
            quitThroughMenu(true);
        } catch (const std::exception& e) {
            return report(e.what());
        }
        std::cout << actions << " actions, " << games << " games, " << checks << " checks of F2, " << restores
                  << " windows brought back from minimised, " << lateBoxes << " about boxes that came late"
                  << std::endl;
        return {};
    }

private:
    XServer& x;
    const unsigned seed;
    std::mt19937 random;
    Environment env;
    std::string logDir;
    std::unique_ptr<GameOnScreen> game;
    std::string log;
    std::deque<std::string> last;
    bool held[4] = {};
    int menuBarHeight = 0;
    int actions = 0, games = 0, checks = 0, restores = 0, lateBoxes = 0;

    int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random); }
    template <class T, std::size_t N>
    const T& any(const T (&list)[N])
    {
        return list[pick(0, static_cast<int>(N) - 1)];
    }

    void did(const std::string& action)
    {
        ++actions;
        last.push_back(action);
        if (last.size() > 20)
            last.pop_front();
    }

    std::string report(const std::string& what)
    {
        std::ostringstream text;
        // A fault written while the test waited for something else is the
        // cause of that wait's failure.
        const std::string fault = faultReported();
        if (!fault.empty() && what.find(fault) == std::string::npos)
            text << "the game reported a fault (" << fault << "); then: ";
        text << what << "\nseed " << seed << " (DRELOT_MONKEY_SEED=" << seed << " replays it), after " << actions
             << " actions in " << games << " games; the last " << last.size() << ":\n";
        for (const std::string& action : last)
            text << "  " << action << "\n";
        const std::string output = readLog();
        if (!output.empty())
            text << "the game's output:\n" << output.substr(output.size() > 6000 ? output.size() - 6000 : 0);
        return text.str();
    }

    // The first of the fault reports that the game's output holds, if any.
    std::string faultReported() const
    {
        return FirstFaultReport(readLog());
    }

    std::string readLog() const
    {
        std::ifstream in(log);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    void start()
    {
        ++games;
        log = logDir + "/game-" + std::to_string(games) + ".log";
        game.reset();
        game = std::make_unique<GameOnScreen>(x, env, log);
        // Wine may take a while to start on a busy machine; a start is no
        // input, and what the test bounds is the game's answer to input.
        if (!waitUntil([&] { return hasMainWindow(); }, 80s))
            throw std::runtime_error(std::string("the game's window did not appear within 80 s; the game ") +
                                     (game->process().running() ? "still runs" : "has ended"));
        const Look shown = game->lookWhenShown();
        menuBarHeight = shown.clientTop;
        did("(game " + std::to_string(games) + " started)");
    }

    // A fault report fails at once; an end with code 0 (through "Koniec",
    // the close button or a key the toolkit takes for it) starts the game
    // again; any other end fails.
    void checkAlive(bool again = true)
    {
        const bool running = game->process().running();
        const std::string fault = faultReported();
        if (!fault.empty())
            throw std::runtime_error("the game reported a fault (" + fault + ")");
        if (running)
            return;
        const std::optional<int> code = game->process().waitForExit(0ms);
        if (code != 0)
            throw std::runtime_error(code == -1 ? "the game died of a signal"
                                                : "the game ended with code " + std::to_string(*code));
        did("(the game ended)");
        if (again)
            start();
    }

    bool hasMainWindow()
    {
        for (const XServer::TopLevel& w : x.windowsOf(game->process().pid()))
            if (!w.popup && w.title.rfind(".:DreloT:.", 0) == 0)
                return true;
        return false;
    }

    // The main window; nothing if the game has just ended. Alt+Space and N
    // minimise a window under Wine, as on Windows: the window comes back
    // from the taskbar, as the user would bring it.
    std::optional<XServer::TopLevel> window()
    {
        for (const unsigned long minimised : x.minimisedOf(game->process().pid())) {
            x.askToActivate(minimised);
            ++restores;
            did("(the window was minimised: brought back from the taskbar)");
        }
        try {
            return game->mainWindow();
        } catch (const std::runtime_error&) {
            if (game->process().waitForExit(10s))
                return std::nullopt;
            throw;
        }
    }

    std::vector<XServer::TopLevel> popups()
    {
        std::vector<XServer::TopLevel> found;
        for (const XServer::TopLevel& w : x.windowsOf(game->process().pid()))
            if (w.popup)
                found.push_back(w);
        return found;
    }

    std::string where(const XServer::TopLevel& w, int px, int py)
    {
        return "(" + std::to_string(px) + ", " + std::to_string(py) + ") = window + (" +
               std::to_string(px - w.area.left) + ", " + std::to_string(py - w.area.top) + ")";
    }

    // A point in the window, on its board or menu bar mostly, or around it
    // up to 40 pixels out; never on the title bar, where the window manager
    // would move the window away.
    std::pair<int, int> somewhere(const XServer::TopLevel& w)
    {
        const int r = pick(0, 9);
        const int boardTop = w.area.top + menuBarHeight + Look::PanelHeight;
        if (r < 5)
            return {pick(w.area.left, w.area.left + w.area.width - 1), pick(boardTop, w.area.top + w.area.height - 1)};
        if (r < 7)
            return {pick(w.area.left, w.area.left + w.area.width - 1), pick(w.area.top, boardTop - 1)};
        int px = 0, py = 0;
        do {
            px = pick(w.frame.left - 40, w.frame.left + w.frame.width + 40);
            py = pick(w.frame.top - 40, w.frame.top + w.frame.height + 40);
        } while (py >= w.frame.top - 2 && py < w.area.top && px >= w.frame.left - 2 &&
                 px <= w.frame.left + w.frame.width + 2);
        return {std::clamp(px, 0, x.screenWidth() - 1), std::clamp(py, 0, x.screenHeight() - 1)};
    }

    void pressOrRelease(const XServer::TopLevel& w, bool pressing)
    {
        const unsigned button = chance(0.6) ? LeftButton : RightButton;
        const auto [px, py] = somewhere(w);
        x.move(px, py);
        if (pressing && !held[button]) {
            x.press(button);
            held[button] = true;
            did(std::string(button == LeftButton ? "left" : "right") + " press at " + where(w, px, py));
        } else if (held[button]) {
            x.release(button);
            held[button] = false;
            did(std::string(button == LeftButton ? "left" : "right") + " release at " + where(w, px, py));
        } else {
            x.press(button);
            x.release(button);
            did(std::string(button == LeftButton ? "left" : "right") + " click at " + where(w, px, py));
        }
    }

    void releaseAll()
    {
        for (unsigned button : {LeftButton, RightButton})
            if (held[button]) {
                x.release(button);
                held[button] = false;
                did(std::string(button == LeftButton ? "left" : "right") + " release where the pointer is");
            }
    }

    void drag(const XServer::TopLevel& w)
    {
        releaseAll();
        const unsigned button = chance(0.7) ? LeftButton : RightButton;
        const int fromX = pick(w.area.left, w.area.left + w.area.width - 1);
        const int fromY = pick(w.area.top + menuBarHeight, w.area.top + w.area.height - 1);
        int toX = 0, toY = 0;
        switch (pick(0, 3)) {
        case 0: toX = w.frame.left - pick(5, 80); toY = fromY; break;
        case 1: toX = w.frame.left + w.frame.width + pick(5, 80); toY = fromY; break;
        case 2: toX = fromX; toY = w.frame.top + w.frame.height + pick(5, 80); break;
        default: toX = fromX + pick(-30, 30); toY = fromY + pick(-30, 30); break;
        }
        toX = std::clamp(toX, 0, x.screenWidth() - 1);
        toY = std::clamp(toY, 0, x.screenHeight() - 1);
        const bool back = chance(0.3);
        x.move(fromX, fromY);
        x.press(button);
        for (int step = 1; step <= 6; ++step) {
            std::this_thread::sleep_for(5ms);
            x.move(fromX + (toX - fromX) * step / 6, fromY + (toY - fromY) * step / 6);
        }
        if (back)
            x.move(fromX, fromY);
        x.release(button);
        did(std::string(button == LeftButton ? "left" : "right") + " drag from " + where(w, fromX, fromY) + " to " +
            where(w, toX, toY) + (back ? " and back" : ""));
    }

    void doubleClick(const XServer::TopLevel& w)
    {
        releaseAll();
        const unsigned button = chance(0.7) ? LeftButton : RightButton;
        const auto [px, py] = somewhere(w);
        x.move(px, py);
        for (int i = 0; i < 2; ++i) {
            x.press(button);
            x.release(button);
        }
        did(std::string(button == LeftButton ? "left" : "right") + " double click at " + where(w, px, py));
    }

    void key()
    {
        const int r = pick(0, 9);
        if (r < 3) {
            const unsigned long k = any(PlainKeys);
            x.type({k});
            did("key " + XServer::keyName(k));
        } else if (r < 6) {
            const unsigned long k = any(ShiftedPunctuation);
            x.type({XK_Shift_L, k});
            did("key Shift+" + XServer::keyName(k));
        } else if (r < 8) {
            const auto& [lower, upper] = PolishLetters[pick(0, static_cast<int>(PolishLetters.size()) - 1)];
            if (chance(0.5)) {
                x.type({lower});
                did("key " + XServer::keyName(lower));
            } else {
                x.type({XK_Shift_L, lower});
                did("key Shift+" + XServer::keyName(lower) + " (" + XServer::keyName(upper) + ")");
            }
        } else {
            const unsigned long modifier = chance(0.7) ? XK_Alt_L : XK_Control_L;
            const unsigned long k = chance(0.5) ? any(MenuLetters) : any(PlainKeys);
            x.type({modifier, k});
            did(std::string(modifier == XK_Alt_L ? "key Alt+" : "key Ctrl+") + XServer::keyName(k));
        }
    }

    // Alt and a menu's key, and mostly an item's letter after it.
    void menuByKeys()
    {
        const bool gameMenu = chance(0.6);
        const unsigned long menuKey = gameMenu ? XK_g : XK_o;
        x.type({XK_Alt_L, menuKey});
        std::string what = gameMenu ? "Alt+G" : "Alt+O";
        // Waited for even when it is left open, as a menu clicked open is.
        waitUntil([&] { return !popups().empty(); }, 1s);
        if (chance(0.8)) {
            static constexpr unsigned long GameItems[] = {XK_n, XK_p, XK_r, XK_e};
            const unsigned long item = gameMenu ? any(GameItems) : XK_i;
            x.type({item});
            what += ", then " + XServer::keyName(item);
        }
        did("menu by keys: " + what);
    }

    // A click on the menu bar, and mostly one in the menu that opens, above
    // its last item ("Koniec" in "Gra").
    void menuByMouse(const XServer::TopLevel& w)
    {
        releaseAll();
        const int px = w.area.left + pick(3, 110);
        const int py = w.area.top + pick(3, std::max(3, menuBarHeight - 3));
        x.click(LeftButton, px, py);
        std::string what = "menu bar click at " + where(w, px, py);
        // Waited for even when it is left open: on a busy machine a menu that
        // shows after the next keys went by would take the keys after them.
        std::vector<XServer::TopLevel> open;
        waitUntil([&] { return !(open = popups()).empty(); }, 1s);
        if (chance(0.8)) {
            if (!open.empty()) {
                const TRect& menu = open.front().area;
                const int bottom = menu.height > 60 ? menu.height * 3 / 4 : menu.height - 2;
                const int ix = menu.left + pick(2, menu.width - 3);
                const int iy = menu.top + pick(2, std::max(2, bottom));
                x.click(LeftButton, ix, iy);
                what += ", item click at " + where(w, ix, iy);
            }
        }
        did(what);
    }

    // Whatever the about box takes: Enter, Escape, its link, its OK button,
    // its close button, or a click anywhere on it.
    void aboutBox(const XServer::TopLevel& box)
    {
        const TAboutBox drawn(nullptr);
        const TRect link = drawn.MakerLink().ClientRectOnForm();
        const TRect ok = drawn.OKButton().ClientRectOnForm();
        switch (pick(0, 5)) {
        case 0: x.type({XK_Return}); did("about box: Enter"); break;
        case 1: x.type({XK_Escape}); did("about box: Escape"); break;
        case 2:
            x.click(LeftButton, box.area.left + link.left + pick(2, link.width - 2), box.area.top + link.top + 6);
            did("about box: the link");
            break;
        case 3:
            x.click(LeftButton, box.area.left + ok.left + ok.width / 2, box.area.top + ok.top + ok.height / 2);
            did("about box: OK");
            break;
        case 4:
            // The close button is the last of the title bar's buttons.
            x.click(LeftButton, box.frame.left + box.frame.width - 10, (box.frame.top + box.area.top) / 2);
            did("about box: the close button");
            break;
        default: {
            const int px = box.area.left + pick(0, box.area.width - 1);
            const int py = box.area.top + pick(0, box.area.height - 1);
            x.click(chance(0.5) ? LeftButton : RightButton, px, py);
            did("about box: a click at box + (" + std::to_string(px - box.area.left) + ", " +
                std::to_string(py - box.area.top) + ")");
        }
        }
    }

    // Escape, and once no menu shows, Escape again: the first closes an open
    // menu and leaves its name highlighted with the keys in the bar, the
    // second takes them out. Typed at once, the second would reach the
    // closing menu and be lost. A menu that shows only after the first went
    // by, on a busy machine, gets another. False if a menu is still open
    // after `wait`.
    bool closeMenus(std::chrono::milliseconds wait)
    {
        for (const char* what : {"key Escape", "key Escape (a menu showed late)"}) {
            x.type({XK_Escape});
            did(what);
            if (waitUntil([&] { return popups().empty(); }, wait)) {
                x.type({XK_Escape});
                did("key Escape");
                return true;
            }
        }
        return false;
    }

    // "Koniec" by its access keys. When the menu opened, the game must end
    // with code 0; `required` fails if the menu did not open either.
    void quitThroughMenu(bool required)
    {
        // Another menu open would take the keys, and the about box does:
        // the main window's menu waits for it.
        releaseAll();
        if (!required && game->aboutBoxOpen()) {
            did("(no \"Koniec\" while the about box is open)");
            return;
        }
        if (!closeMenus(2s)) {
            if (required)
                throw std::runtime_error("a menu stays open after Escape");
            did("(a menu stays open)");
            return;
        }
        x.type({XK_Alt_L, XK_g});
        const bool opened = waitUntil([&] { return !popups().empty(); }, required ? 5s : 1s);
        if (!opened) {
            if (required)
                throw std::runtime_error("Alt+G opened no menu");
            did("Alt+G (no menu opened)");
            return;
        }
        x.type({XK_k});
        did("\"Koniec\" by Alt+G, K");
        const std::optional<int> code = game->process().waitForExit(15s);
        if (!code)
            throw std::runtime_error(std::string("\"Koniec\" did not end the game within 15 s") +
                                     (game->aboutBoxOpen() ? "; the about box is open" : ""));
        // A fault written at the end fails; the game starts again unless
        // this was its last run.
        checkAlive(!required);
    }

    void act()
    {
        const std::optional<XServer::TopLevel> found = window();
        if (!found)
            return;
        const XServer::TopLevel& w = *found;
        const std::vector<XServer::TopLevel> boxes = game->windowsTitled("O programie...");
        if (!boxes.empty() && chance(0.3))
            return aboutBox(boxes.front());
        const int r = pick(0, 999);
        if (r < 220)
            pressOrRelease(w, true);
        else if (r < 400)
            pressOrRelease(w, false);
        else if (r < 500) {
            const auto [px, py] = somewhere(w);
            x.move(px, py);
            did("move to " + where(w, px, py));
        } else if (r < 570)
            drag(w);
        else if (r < 640)
            doubleClick(w);
        else if (r < 860)
            key();
        else if (r < 920)
            menuByKeys();
        else if (r < 994)
            menuByMouse(w);
        else
            quitThroughMenu(false);
    }

    // The hang check: menus and the about box closed, F2 must deal a fresh
    // game within 15 s.
    void answersF2()
    {
        releaseAll();
        if (!closeMenus(5s))
            throw std::runtime_error("a menu stays open after Escape");
        const std::vector<XServer::TopLevel> boxes = game->windowsTitled("O programie...");
        if (!boxes.empty()) {
            const TAboutBox drawn(nullptr);
            const TRect ok = drawn.OKButton().ClientRectOnForm();
            x.click(LeftButton, boxes.front().area.left + ok.left + ok.width / 2,
                    boxes.front().area.top + ok.top + ok.height / 2);
            did("about box: OK");
            if (!waitUntil([&] { return !game->aboutBoxOpen(); }, 15s))
                throw std::runtime_error("the about box did not close on its OK button within 15 s");
        }
        const std::optional<XServer::TopLevel> found = window();
        if (!found) {
            checkAlive();
            return answersF2();
        }
        const XServer::TopLevel& w = *found;
        if (!x.keysGoTo(w.id)) {
            // A click on the title bar gives the window the focus.
            x.click(LeftButton, w.frame.left + w.frame.width / 3, (w.frame.top + w.area.top) / 2);
            did("title bar click");
            if (!waitUntil([&] { return x.keysGoTo(w.id) || game->aboutBoxOpen(); }, 15s))
                throw std::runtime_error("keys do not reach the game's window");
            if (!x.keysGoTo(w.id))
                return aboutBoxCameLate();
        }
        x.type({XK_F2});
        did("key F2 (the check)");
        const Look shown = game->lookUntil(readsAsFreshGame, 15s);
        const bool fresh = static_cast<bool>(readsAsFreshGame(shown));
        if (!fresh && game->aboutBoxOpen())
            return aboutBoxCameLate();
        if (!fresh) {
            std::ostringstream text;
            text << "F2 dealt no fresh game within 15 s: counter " << shown.counter() << ", clock " << shown.clock()
                 << ", face " << shown.face() << ", " << popups().size() << " menus open, keys "
                 << (x.keysGoTo(w.id) ? "to" : "not to") << " the window, board\n";
            if (shown.clientTop >= 0)
                for (const std::string& row : shown.board())
                    text << "  " << row << "\n";
            throw std::runtime_error(text.str());
        }
        ++checks;
    }

    // On a busy machine Wine can take seconds to show an about box chosen
    // just before the check: it comes after the check looked for it, takes
    // the keys and covers the board. It is closed, and the check starts again.
    void aboutBoxCameLate()
    {
        ++lateBoxes;
        did("(the about box came late)");
        answersF2();
    }
};

}  // namespace

TEST(Monkey, RandomRealInputNeitherBreaksNorStopsTheGame)
{
    const unsigned seed = seedToUse();
    const int seconds = secondsToRun();
    std::cout << "monkey: seed " << seed << ", " << seconds << " s" << std::endl;
    XServer x;
    x.addLetters(PolishLetters);
    LinkRecorder browser;
    TempDir logs;
    Monkey monkey(x, seed, browser.environment(), logs.path());
    const std::string failure = monkey.run(seconds);
    EXPECT_TRUE(failure.empty()) << failure;
}
