#include "RandomPlay.h"

#include "board/Levels.h"
#include "platform/Random.h"
#include "window/BoardView.h"
#include "window/StatusPanel.h"

#include <array>
#include <random>

namespace {

// The about box's client area, as it lays itself out.
constexpr int AboutWidth = 295;
constexpr int AboutOkTop = 147;  // the box's OK button, from here down

constexpr std::array<const char*, 3> LevelItems{"Początkujacy", "Średniozaawansowany", "Ekspert"};
// The level items' access keys in the game menu, in the same order.
constexpr std::array<char, 3> LevelKeys{'P', 'R', 'E'};

class TPlayMaker {
public:
    TPlayMaker(std::uint32_t seed, int steps) : engine(seed), wanted(static_cast<std::size_t>(steps))
    {
        play.seed = engine();
    }

    TPlay Make()
    {
        while (play.steps.size() < wanted)
            Episode();
        if (Chance(50))
            Add(TMenuStep{"Gra/Koniec"});
        return std::move(play);
    }

private:
    int Below(int n) { return static_cast<int>(Rng::UniformBelow(static_cast<std::uint32_t>(n), engine)); }
    bool Chance(int oneIn) { return Below(oneIn) == 0; }
    void Add(TStepAction action) { play.steps.push_back(TStep{std::move(action), 0}); }
    void Key(TKeyName name, char letter = 0, bool alt = false, bool ctrl = false)
    {
        Add(TKeyStep{name, letter, alt, ctrl});
    }

    // One thing the player does, from a quiet window to a quiet window.
    void Episode()
    {
        const int roll = Below(100);
        if (roll < 62)
            BoardClick();
        else if (roll < 70)
            BoardKeys();
        else if (roll < 82)
            Add(TTickStep{Chance(4) ? 1 + Below(60) : 1});
        else if (roll < 85)
            Key(TKeyName::F2);
        else if (roll < 88)
            Add(TMenuStep{"Gra/Nowa"});
        else if (roll < 93)
            ChooseLevel();
        else if (roll < 96)
            WalkTheMenuBar();
        else if (roll < 98)
            PanelClick();
        else
            AboutBox();
    }

    TPlayButton Button()
    {
        const int roll = Below(10);
        return roll < 6 ? TPlayButton::Left : roll < 9 ? TPlayButton::Right : TPlayButton::Middle;
    }

    void Pointer(TPointerAction action, TPlayWindow window, TPlayButton button, int x, int y)
    {
        Add(TPointerStep{action, window, button, x, y});
    }

    // A press on a cell and its release there, or a cell or two away, with
    // a move between now and then.
    void BoardClick()
    {
        const TLevel& l = Levels[level];
        const int col = Below(l.cols);
        const int row = Below(l.rows);
        const TPlayButton button = Button();
        const TRect cell = TBoardView::CellPlace({col, row}).Translated(0, PanelHeight);
        const int x = cell.left + Below(cell.width);
        const int y = cell.top + Below(cell.height);
        Pointer(TPointerAction::Press, TPlayWindow::Main, button, x, y);
        int upX = x;
        int upY = y;
        if (Chance(8)) {
            upX = Clamped(x + Below(5 * CellSize) - 2 * CellSize, l.cols * CellSize);
            upY = PanelHeight + Clamped(y - PanelHeight + Below(5 * CellSize) - 2 * CellSize, l.rows * CellSize);
            Add(TMoveStep{TPlayWindow::Main, upX, upY});
        }
        Pointer(TPointerAction::Release, TPlayWindow::Main, button, upX, upY);
    }

    // A few keys on the board, the cursor's moves the most of them.
    void BoardKeys()
    {
        static constexpr std::array<TKeyName, 8> Moves{TKeyName::Left,     TKeyName::Right, TKeyName::Up,
                                                       TKeyName::Down,     TKeyName::Home,  TKeyName::End,
                                                       TKeyName::PageUp, TKeyName::PageDown};
        for (int n = 1 + Below(6); n > 0; --n) {
            const int roll = Below(20);
            if (roll < 4)
                Key(TKeyName::Letter, 'M');
            else if (roll < 7)
                Key(roll < 6 ? TKeyName::Enter : TKeyName::Space);
            else if (roll < 8)
                Key(TKeyName::Menu);
            else {
                const TKeyName move = Moves[static_cast<std::size_t>(Below(static_cast<int>(Moves.size())))];
                const bool ctrl = (move == TKeyName::Home || move == TKeyName::End) && Chance(3);
                Key(move, 0, false, ctrl);
            }
        }
    }

    static int Clamped(int v, int size) { return v < 0 ? 0 : v >= size ? size - 1 : v; }

    // A click on the status panel, where nothing takes it.
    void PanelClick()
    {
        const int x = Below(Levels[level].cols * CellSize);
        const int y = Below(PanelHeight);
        const TPlayButton button = Button();
        Pointer(TPointerAction::Press, TPlayWindow::Main, button, x, y);
        Pointer(TPointerAction::Release, TPlayWindow::Main, button, x, y);
    }

    void ChooseLevel()
    {
        level = static_cast<std::size_t>(Below(static_cast<int>(Levels.size())));
        if (Chance(2)) {
            Add(TMenuStep{std::string("Gra/") + LevelItems[level]});
        } else {
            Key(TKeyName::Letter, 'G', true);
            Key(TKeyName::Letter, LevelKeys[level]);
        }
    }

    // The keyboard in and out of the menu bar without choosing, or choosing "Nowa".
    void WalkTheMenuBar()
    {
        switch (Below(5)) {
        case 0:
            Key(TKeyName::Letter, 'G', true);
            Key(TKeyName::Escape);
            Key(TKeyName::Escape);
            break;
        case 1:
            Key(TKeyName::Letter, 'O', true);
            Key(TKeyName::Letter, 'G', true);
            Key(TKeyName::Letter, 'X');  // no entry has it
            Key(TKeyName::Escape);
            Key(TKeyName::F2);  // on a menu's name: no shortcut
            Key(TKeyName::Escape);
            break;
        case 2:
            Key(TKeyName::Letter, 'G', true);
            Key(TKeyName::Escape);
            Key(TKeyName::Enter);
            Key(TKeyName::Enter);  // "Nowa", the first entry
            break;
        case 3:
            Key(TKeyName::Letter, 'G', true);
            Key(TKeyName::Letter, 'N');
            break;
        default:
            Key(TKeyName::Letter, 'G', true);
            Add(TMenuStep{"Gra/Nowa"});  // the pointer takes the menu from the keyboard
            break;
        }
    }

    // The box shown by its item or its keys, a few things done in it, closed.
    void AboutBox()
    {
        switch (Below(3)) {
        case 0: Add(TMenuStep{"O programie/Inormacje"}); break;
        case 1: Key(TKeyName::Letter, 'O', true); Key(TKeyName::Letter, 'I'); break;
        default: Key(TKeyName::Letter, 'O', true); Key(TKeyName::Enter); break;
        }
        for (int n = Below(4); n > 0; --n)
            InTheBox();
        switch (Below(3)) {
        case 0: Add(TAboutStep{TAboutPart::Ok}); break;
        case 1: Add(TAboutStep{TAboutPart::Close}); break;
        default: Key(TKeyName::Enter); break;
        }
    }

    void InTheBox()
    {
        switch (Below(6)) {
        case 0: Add(TAboutStep{TAboutPart::Link}); break;
        case 1: Add(TTickStep{1 + Below(3)}); break;
        case 2: Key(TKeyName::Escape); break;
        case 3: Key(TKeyName::F2); break;
        case 4: Pointer(TPointerAction::Press, TPlayWindow::Main, TPlayButton::Left, 20, 60); break;
        default: {
            // Anywhere in the box above its OK button, which would close it.
            const int x = Below(AboutWidth);
            const int y = Below(AboutOkTop);
            Pointer(TPointerAction::Press, TPlayWindow::About, TPlayButton::Left, x, y);
            Add(TMoveStep{TPlayWindow::About, x, y});
            Pointer(TPointerAction::Release, TPlayWindow::About, TPlayButton::Left, x, y);
            break;
        }
        }
    }

    std::mt19937 engine;
    std::size_t wanted;
    TPlay play;
    std::size_t level = 0;  // the level in play, as the play has chosen it
};

}  // namespace

TPlay RandomPlay(std::uint32_t seed, int steps)
{
    return TPlayMaker(seed, steps).Make();
}
