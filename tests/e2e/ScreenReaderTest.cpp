// A whole game as a screen reader plays it: the board read and played
// through AT-SPI alone, and after each step the windows show what the core
// shows after the same step.

#include "AtSpi.h"
#include "process/ProgramWords.h"
#include "game/HeadlessGame.h"
#include "platform/Label.h"
#include "platform/Random.h"
#include "resources/VersionInfo.h"
#include "screen/GameOnScreen.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <iostream>
#include <optional>

namespace {

// As long as the program takes to answer on a busy machine.
constexpr std::chrono::seconds AnswerTime{10};

// Whether a window's client area on the screen shows the core's picture of
// the form, but where the host draws its own (the native OK button): the
// first differing pixel if not, once the screen has had time to show it.
::testing::AssertionResult showsCore(XServer& x, const XServer::TopLevel& window, const TForm& form,
                                     const TRect& native = {})
{
    const TBitmap& wanted = form.ClientPicture();
    const TRect area = window.area;
    const TRect client{area.left, area.top + area.height - wanted.Height(), area.width, wanted.Height()};
    std::string difference;
    waitUntil([&] {
        difference.clear();
        if (client.width != wanted.Width()) {
            difference = "a client " + std::to_string(client.width) + " wide, not " + std::to_string(wanted.Width());
            return false;
        }
        const TBitmap shown = x.grab(client);
        for (int y = 0; y < wanted.Height(); ++y)
            for (int px = 0; px < wanted.Width(); ++px)
                if (!native.Contains(px, y) && shown.Pixel(px, y) != wanted.Pixel(px, y)) {
                    difference = "the first differing pixel at (" + std::to_string(px) + ", " + std::to_string(y) + ")";
                    return false;
                }
        return true;
    });
    if (difference.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << window.title << " shows " << difference;
}

// The cells' names, in reading order, as AT-SPI reads them and as the
// core's description words them.
std::vector<std::string> cellNames(const Accessible& board)
{
    std::vector<std::string> names;
    for (int row = 0; row < board.rows(); ++row)
        for (int col = 0; col < board.columns(); ++col)
            names.push_back(board.cell(row, col).name());
    return names;
}

std::vector<std::string> cellNames(const TGameDescription& description)
{
    std::vector<std::string> names;
    for (int row = 0; row < description.Rows(); ++row)
        for (int col = 0; col < description.Cols(); ++col)
            names.push_back(description.CellName({col, row}));
    return names;
}

// The first cell, in reading order, still covered and without a flag,
// that is a mine or not.
TCellPos coveredCell(const THeadlessGame& core, bool mine)
{
    const TGameDescription& shown = core.Window().Description();
    for (int row = 0; row < shown.Rows(); ++row)
        for (int col = 0; col < shown.Cols(); ++col)
            if (shown.Cell({col, row}).look == TCellLook::Covered && (core.Game().Grid()[row][col].mine != 0) == mine)
                return {col, row};
    throw std::runtime_error("no such cell");
}

Accessible applicationOf(const Process& game)
{
    Accessible found;
    waitUntil([&] {
        for (const Accessible& application : Accessible::Applications())
            if (application.processId() == game.pid())
                found = application;
        return bool(found);
    });
    if (!found)
        throw std::runtime_error("the game did not come on the accessibility bus");
    return found;
}

std::vector<std::string> childNames(const Accessible& parent)
{
    std::vector<std::string> names;
    for (const Accessible& child : parent.children())
        names.push_back(child.role() + ": " + child.name());
    return names;
}

}  // namespace

TEST(ScreenReader, PlaysAWholeGameThroughAtSpiAlone)
{
    XServer x;
    AccessibilityBus buses(x.displayName());
    ProgramWords words;
    GameOnScreen game(x, buses.environment(), {},
                      StandIn{DRELOT_REPLAY_PROGRAM, words.programInput(), words.programOutput()});
    words.started();
    const XServer::TopLevel placed = game.mainWindow();
    // Out from under the about box, which stands in the middle.
    if (placed.frame.left != 0 || placed.frame.top != 0)
        game.dragByTitleBar(placed, -placed.frame.left, -placed.frame.top);
    const XServer::TopLevel main = game.mainWindow();
    THeadlessGame core;
    TMainWindow& window = core.Window();
    const TGameDescription& description = window.Description();
    ASSERT_EQ(words.ask("seed 7", AnswerTime), "ok");
    Rng::SetSeed(7);
    window.ChooseNewGame();
    EXPECT_TRUE(showsCore(x, main, window));

    // The board: a grid of named cells, and the panel's parts by their values.
    const Accessible application = applicationOf(game.process());
    const Accessible frame = application.find("frame");
    const Accessible board = frame.find("table", "Plansza");
    ASSERT_TRUE(board) << application.dump();
    std::cout << "The main window as AT-SPI shows it:\n" << frame.dump();
    EXPECT_EQ(board.rows(), 10);
    EXPECT_EQ(board.columns(), 10);
    EXPECT_EQ(cellNames(board), cellNames(description));
    // Each part where the picture shows it.
    const int clientTop = main.area.top + main.area.height - window.ClientHeight();
    EXPECT_TRUE(board.cell(1, 4).extents() == window.CellPlace({4, 1}).Translated(main.area.left, clientTop));
    const Accessible client = frame.find("filler");
    EXPECT_TRUE(client.find("label", "Czas: 0").extents() ==
                window.StatusPlace(TStatusPart::Clock).Translated(main.area.left, clientTop));
    EXPECT_EQ(childNames(client), (std::vector<std::string>{
                                      "label: " + description.StatusText(TStatusPart::Counter),
                                      "label: " + description.StatusText(TStatusPart::Face),
                                      "label: " + description.StatusText(TStatusPart::Clock),
                                      "table: Plansza",
                                      // What was last announced, if anything.
                                      "notification: " + client.find("notification").name(),
                                  }));

    // A cell opened by its action.
    const TCellPos safe = coveredCell(core, false);
    const Accessible opened = board.cell(safe.row, safe.col);
    EXPECT_EQ(opened.actions(), (std::vector<std::string>{"odkryj", "oznacz"}));
    ASSERT_TRUE(opened.act("odkryj"));
    window.OpenCell(safe);
    EXPECT_TRUE(showsCore(x, main, window));
    EXPECT_EQ(cellNames(board), cellNames(description));

    // One marked, and the counter reads one mine fewer.
    const TCellPos marked = coveredCell(core, false);
    ASSERT_TRUE(board.cell(marked.row, marked.col).act("oznacz"));
    window.MarkCell(marked);
    EXPECT_TRUE(showsCore(x, main, window));
    EXPECT_EQ(client.find("label", "Miny: 9").name(), description.StatusText(TStatusPart::Counter));
    EXPECT_EQ(board.cell(marked.row, marked.col).name(), description.CellName(marked));

    // A mine opened: the loss, read off the face and the board.
    const TCellPos mine = coveredCell(core, true);
    ASSERT_TRUE(board.cell(mine.row, mine.col).act("odkryj"));
    window.OpenCell(mine);
    ASSERT_TRUE(description.Lost());
    EXPECT_TRUE(showsCore(x, main, window));
    EXPECT_TRUE(client.find("label", "Buźka: smutek")) << frame.dump();
    EXPECT_EQ(board.description(), description.LossText());
    EXPECT_EQ(cellNames(board), cellNames(description));

    // F2 deals a fresh game.
    game.key(XK_F2);
    window.ChooseNewGame();
    EXPECT_TRUE(showsCore(x, main, window));
    EXPECT_EQ(client.find("label", "Miny: 10").name(), description.StatusText(TStatusPart::Counter));
    EXPECT_EQ(cellNames(board), cellNames(description));
    // The key's announcement: the new game, where the keys' cursor stands
    // in it, and the face that the loss had saddened smiling again.
    const Accessible announcement = client.find("notification");
    const std::string dealt = description.DealtText() + ". " + description.CellName(description.Cursor()) + ". " +
                              description.StatusText(TStatusPart::Face) + ".";
    EXPECT_TRUE(waitUntil([&] { return announcement.name() == dealt; }))
        << "announced \"" << announcement.name() << "\", not \"" << dealt << "\"";

    // The about box: its texts and its link, which a press opens, and OK.
    game.menu(XK_o, XK_i);
    const XServer::TopLevel box = game.aboutBox();
    const TAboutBox& coreBox = core.AboutBox();
    EXPECT_TRUE(showsCore(x, box, coreBox, coreBox.OKButton().ClientRectOnForm()));
    Accessible dialog;
    waitUntil([&] { return bool(dialog = application.find("dialog", "O programie...")); });
    ASSERT_TRUE(dialog) << application.dump();
    std::cout << "The about box as AT-SPI shows it:\n" << dialog.dump();
    const std::vector<std::string> captions = LabelCaptions(coreBox);
    ASSERT_EQ(captions.size(), 4u);
    EXPECT_EQ(childNames(dialog.find("filler")), (std::vector<std::string>{
                                                     "label: " + captions[0],
                                                     "label: " + captions[1],
                                                     "link: " + captions[2],
                                                     "label: " + captions[3],
                                                     "push button: OK",
                                                 }));
    const Accessible link = dialog.find("link");
    EXPECT_EQ(link.actions(), std::vector<std::string>{"Press"});
    ASSERT_TRUE(link.act("Press"));
    EXPECT_EQ(words.ask("opened", AnswerTime), std::string(VersionInfo::MakerAddress));
    EXPECT_TRUE(game.aboutBoxOpen());
    EXPECT_TRUE(showsCore(x, box, coreBox, coreBox.OKButton().ClientRectOnForm()));
    ASSERT_TRUE(dialog.find("push button", "OK").act("Press"));
    EXPECT_TRUE(waitUntil([&] { return !game.aboutBoxOpen(); })) << "OK left the about box open";
    EXPECT_TRUE(showsCore(x, main, window));
    // "Koniec" ends the program as ever, read or not.
    game.menu(XK_g, XK_k);
    EXPECT_EQ(game.process().waitForExit(std::chrono::seconds(10)), std::optional<int>(0));
    EXPECT_EQ(game.written(), std::vector<std::string>{});
}
