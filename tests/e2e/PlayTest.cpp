// Playing with the real pointer: losing, marking, and a whole game that
// leaves nothing behind.

#include "screen/GameOnScreen.h"
#include "board/Game.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <thread>

namespace {

constexpr unsigned LeftButton = 1;
constexpr unsigned RightButton = 3;

using namespace std::chrono_literals;

// The clock's seconds, or -1 if it shows something else.
int secondsShown(const Look& shown)
{
    const std::string digits = shown.clock();
    return digits.size() == 4 && digits.find_first_not_of("0123456789") == std::string::npos ? std::stoi(digits) : -1;
}

// Whether anything opened beyond the cells pressed.
bool floodOpened(const std::vector<std::string>& board, const std::set<Cell>& pressed)
{
    for (int row = 0; row < static_cast<int>(board.size()); ++row)
        for (int col = 0; col < static_cast<int>(board[row].size()); ++col)
            if (board[row][col] == '.' && !pressed.count({col, row}))
                return true;
    return false;
}

}  // namespace

TEST(Playing, ALossShowsEveryMineWithTrueCountsAndStopsTheClock)
{
    XServer x;
    GameOnScreen game(x);
    struct Level {
        const char* what;
        unsigned long menuKey;
        int mines;
    };
    const Level levels[] = {{"Początkujacy", XK_p, 10}, {"Ekspert", XK_e, 99}};
    for (const Level& level : levels) {
        SCOPED_TRACE(level.what);
        game.menu(XK_g, level.menuKey);
        // Losing before anything floods tells little: deal again until a
        // game opens an area before its mine goes off.
        for (int deal = 1;; ++deal) {
            ASSERT_LE(deal, 30) << "no game flooded before its loss";
            Look shown = game.lookUntil([](const Look& l) { return l.allCovered(); });
            ASSERT_TRUE(shown.allCovered());
            // The clock starts with the first press below, not before.
            const auto firstPress = std::chrono::steady_clock::now();
            // Two flags that the loss must sort into right and wrong ones.
            game.click(RightButton, shown, {shown.cols() - 1, shown.rows() - 1});
            game.click(RightButton, shown, {shown.cols() - 2, shown.rows() - 1});
            const std::string twoFlagged = std::to_string(1000 + level.mines - 2).substr(1);
            ASSERT_EQ(game.lookUntil([&](const Look& l) { return l.counter() == twoFlagged; }).counter(), twoFlagged);

            const std::set<Cell> pressed = playUntilLoss(game);
            shown = game.lookUntil([](const Look& l) { return l.face() == TFace::Sad; });
            const std::vector<std::string> board = shown.board();
            if (!floodOpened(board, pressed)) {
                game.key(XK_F2);
                continue;
            }
            EXPECT_EQ(lossRuleBreaks(board, pressed, level.mines), std::vector<std::string>{}) << [&] {
                std::string map;
                for (const std::string& row : board)
                    map += row + "\n";
                return map;
            }();
            EXPECT_EQ(shown.face(), TFace::Sad);
            EXPECT_EQ(shown.counter(), twoFlagged);
            // The clock takes one last step after the loss (the headless
            // tests time it); the screen may show it already or not yet.
            // Within a second of real time it has come, and then the clock
            // stays. It never counts more seconds than have passed.
            const int atLoss = secondsShown(shown);
            std::this_thread::sleep_for(1200ms);
            const int stopped = secondsShown(game.look());
            const double passed =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - firstPress).count();
            EXPECT_TRUE(stopped == atLoss || stopped == atLoss + 1) << atLoss << " at the loss, then " << stopped;
            EXPECT_GE(stopped, 1) << "no step after the first press";
            EXPECT_LE(stopped, passed) << "more seconds than passed: " << passed;
            std::this_thread::sleep_for(2200ms);
            EXPECT_EQ(secondsShown(game.look()), stopped) << "the clock runs on after the loss";
            break;
        }
    }
}

TEST(Playing, FlagsAndQuestionMarksDriveTheMineCounter)
{
    XServer x;
    GameOnScreen game(x);
    struct Step {
        unsigned button;
        Cell cell;
        char shows;
        std::string counter;
    };
    std::vector<Step> steps = {
        {RightButton, {0, 0}, 'F', "009"},
        {RightButton, {0, 0}, '?', "010"},
        {RightButton, {0, 0}, '#', "010"},
    };
    // Ten flags bring the counter down to 000.
    for (int col = 1; col < 10; ++col)
        steps.push_back({RightButton, {col, 0}, 'F', "00" + std::to_string(10 - col)});
    steps.insert(steps.end(), {
                                  {RightButton, {0, 1}, 'F', "000"},
                                  {RightButton, {1, 1}, 'F', "000"},  // an eleventh stays at 000
                                  {RightButton, {1, 1}, '?', "000"},  // ten flags are still on the board
                                  {RightButton, {0, 1}, '?', "001"},
                                  {LeftButton, {5, 0}, 'F', "001"},  // a flag keeps its cell shut
                              });
    Look shown = game.lookWhenShown();
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "press on (" << step.cell.first << ", " << step.cell.second << ")");
        game.click(step.button, shown, step.cell);
        shown = game.lookUntil([&](const Look& l) {
            return l.board()[step.cell.second][step.cell.first] == step.shows && l.counter() == step.counter;
        });
        ASSERT_EQ(shown.board()[step.cell.second][step.cell.first], step.shows);
        ASSERT_EQ(shown.counter(), step.counter);
    }
    // Later presses came through, so the left press on the flag has been
    // handled too: it opened nothing, and its release over a flag smiles.
    shown = game.lookUntil([](const Look& l) { return l.clock() != "0000"; });
    EXPECT_EQ(shown.board()[0], "#FFFFFFFFF");
    EXPECT_EQ(shown.board()[1], "??########");
    EXPECT_EQ(shown.face(), TFace::Smile);
    EXPECT_NE(shown.clock(), "0000") << "marking did not start the clock";
}

namespace {

// A flag on the first cell of a beginner's board, seen on the counter.
void flagTheFirstCell(GameOnScreen& game, const Look& shown)
{
    game.click(RightButton, shown, {0, 0});
    ASSERT_EQ(game.lookUntil([](const Look& l) { return l.counter() == "009"; }).counter(), "009");
}

// After F2 on a beginner's board with a flag: the counter back at its ten
// mines and every cell covered.
Look expectFlagGoneAndAllCovered(GameOnScreen& game)
{
    const Look shown = game.lookUntil([](const Look& l) { return l.counter() == "010" && l.allCovered(); });
    EXPECT_EQ(shown.counter(), "010") << "F2 dealt no fresh game";
    EXPECT_TRUE(shown.allCovered()) << shown.board()[0];
    return shown;
}

}  // namespace

// The menu's shortcut is the window's, whatever the pointer does: F2 with
// the left button still down on the board deals a fresh game. F2 with
// Shift or Ctrl is no shortcut.
TEST(Playing, F2DealsAFreshGameWhileTheLeftButtonIsHeldButNotWithShiftOrCtrl)
{
    XServer x;
    GameOnScreen game(x);
    Look shown = game.lookWhenShown();
    ASSERT_NO_FATAL_FAILURE(flagTheFirstCell(game, shown));
    x.move(shown.cellX(5), shown.cellY(5));
    x.press(LeftButton);
    game.key(XK_F2);
    shown = expectFlagGoneAndAllCovered(game);
    x.release(LeftButton);

    ASSERT_NO_FATAL_FAILURE(flagTheFirstCell(game, shown));
    for (const unsigned long modifier : {XK_Shift_L, XK_Control_L})
        game.key(modifier, XK_F2);
    // Input is handled in order: a flag set after the keys shows them handled.
    game.click(RightButton, shown, {1, 0});
    shown = game.lookUntil([](const Look& l) { return l.board()[0][1] == 'F'; });
    EXPECT_EQ(shown.counter(), "008") << "F2 with Shift or Ctrl dealt a new game";
    EXPECT_EQ(shown.board()[0][0], 'F');
}

// The shortest replay of the random input that failed under Wine with seed
// 3663296105 ("F2 dealt no fresh game"): a left press on the board closes
// an open menu, and the drag ends outside the window. Wine loses that
// release and holds the capture; F2 must deal a fresh game all the same.
TEST(Playing, F2DealsAFreshGameAfterAPressThatClosedAMenuIsReleasedOutsideTheWindow)
{
    XServer x;
    GameOnScreen game(x);
    const Look shown = game.lookWhenShown();
    ASSERT_NO_FATAL_FAILURE(flagTheFirstCell(game, shown));
    game.key(XK_Alt_L, XK_g);
    ASSERT_TRUE(waitUntil([&] { return game.menuOpen(); })) << "Alt+G opened no menu";
    const XServer::TopLevel window = game.mainWindow();
    x.drag(LeftButton, shown.cellX(5), shown.cellY(5), window.frame.left + window.frame.width + 40, shown.cellY(5));
    ASSERT_TRUE(waitUntil([&] { return !game.menuOpen(); })) << "the press left the menu open";
    game.key(XK_F2);
    expectFlagGoneAndAllCovered(game);
}

TEST(Playing, AWholeGameWritesNothingToHomeOrTheXdgFolders)
{
    XServer x;
    GameOnScreen game(x);
    game.click(RightButton, game.lookWhenShown(), {9, 9});
    playUntilLoss(game);
    game.key(XK_F2);
    game.menu(XK_g, XK_r);
    const Look intermediate = game.lookUntil([](const Look& l) { return l.counter() == "040" && l.allCovered(); });
    game.click(LeftButton, intermediate, {8, 8});
    game.lookUntil([](const Look& l) { return l.board()[8][8] != '#'; });
    game.menu(XK_o, XK_i);
    game.aboutBox();
    x.type({XK_Return});
    EXPECT_TRUE(waitUntil([&] { return !game.aboutBoxOpen(); }));
    game.menu(XK_g, XK_k);
    EXPECT_EQ(game.process().waitForExit(std::chrono::seconds(10)), std::optional<int>(0));
    EXPECT_EQ(game.written(), std::vector<std::string>{});
}
