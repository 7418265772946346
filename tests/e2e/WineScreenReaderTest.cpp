// The Windows program under Wine as a screen reader in another process
// meets it: a whole beginner's game played through the main window's
// IAccessible tree and the keys, the events heard, the about box's texts
// and link read and followed. After each step the screen shows what the
// headless core shows after the same step.
#ifdef DRELOT_UNDER_WINE

#include "screen/GameOnScreen.h"
#include "screen/ProgramUnderTest.h"
#include "game/HeadlessGame.h"
#include "platform/Label.h"
#include "platform/Random.h"
#include "window/Phrases.h"

#include <X11/keysym.h>
#include <algorithm>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>
#include <utility>

namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t Seed = 7;
constexpr long FirstCell = 4;  // after the counter, the face and the clock

// A program's standard input and output: a word a line; an answer is one
// line, or the lines up to a line ".".
class Words {
public:
    Words()
    {
        if (pipe(in) != 0 || pipe(out) != 0)
            throw std::runtime_error("pipe failed");
    }
    ~Words()
    {
        for (int fd : {in[0], in[1], out[0], out[1]})
            if (fd >= 0)
                close(fd);
    }
    Words(const Words&) = delete;
    Words& operator=(const Words&) = delete;

    StandIn standIn(const std::string& program) const { return StandIn{program, in[0], out[1]}; }
    // Once the program holds its ends.
    void started()
    {
        close(std::exchange(in[0], -1));
        close(std::exchange(out[1], -1));
    }

    // The answer's lines; throws if none comes within a generous while.
    std::vector<std::string> ask(const std::string& word, bool lines)
    {
        const std::string sent = word + "\n";
        if (write(in[1], sent.data(), sent.size()) != static_cast<ssize_t>(sent.size()))
            throw std::runtime_error("could not send '" + word + "'");
        std::vector<std::string> answer;
        for (;;) {
            const std::string got = line(word);
            if (!lines)
                return {got};
            if (got == ".")
                return answer;
            answer.push_back(got);
        }
    }
    std::string ask(const std::string& word) { return ask(word, false).front(); }

private:
    std::string line(const std::string& word)
    {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        for (;;) {
            if (const auto end = pending.find('\n'); end != std::string::npos) {
                std::string got = pending.substr(0, end);
                pending.erase(0, end + 1);
                if (!got.empty() && got.back() == '\r')
                    got.pop_back();
                return got;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd ready{out[0], POLLIN, 0};
            char buffer[4096];
            const ssize_t n = left.count() > 0 && poll(&ready, 1, static_cast<int>(left.count())) == 1
                                  ? read(out[0], buffer, sizeof buffer)
                                  : 0;
            if (n <= 0)
                throw std::runtime_error("no answer to '" + word + "'");
            pending.append(buffer, static_cast<std::size_t>(n));
        }
    }

    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    std::string pending;
};

// The main window's client picture in a look.
TBitmap clientOf(const Look& shown)
{
    return shown.picture.Copy(
        TRect{0, shown.clientTop, shown.picture.Width(), shown.picture.Height() - shown.clientTop});
}

::testing::AssertionResult samePicture(const TBitmap& expected, const TBitmap& shown)
{
    if (shown == expected)
        return ::testing::AssertionSuccess();
    if (shown.Width() != expected.Width() || shown.Height() != expected.Height())
        return ::testing::AssertionFailure() << "the picture is " << shown.Width() << "x" << shown.Height()
                                             << ", the core's " << expected.Width() << "x" << expected.Height();
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x)
            if (!(shown.Pixel(x, y) == expected.Pixel(x, y)))
                return ::testing::AssertionFailure()
                       << "the first pixel unlike the core's is (" << x << ", " << y << ")";
    return ::testing::AssertionFailure();
}

class ScreenReaderGame : public ::testing::Test {
protected:
    ScreenReaderGame()
        : game(x, {}, {}, gameWords.standIn(DRELOT_REPLAY_PROGRAM))
    {
        gameWords.started();
        Environment env = currentEnvironment();
        env["DISPLAY"] = x.displayName();
        const StandIn ends = readerWords.standIn({});
        reader = std::make_unique<Process>(ProgramUnderTest::Command(DRELOT_SCREEN_READER), env, -1, false,
                                           std::string{}, ends.input, ends.output);
        readerWords.started();
        Rng::SetSeed(Seed);
        core.Window().ChooseNewGame();
    }
    ~ScreenReaderGame() override { reader.reset(); }

    const TGameDescription& description() const { return core.Window().Description(); }
    long idOf(TCellPos cell) const { return FirstCell + cell.row * description().Cols() + cell.col; }

    // The main window shows the core's picture, soon.
    void expectShowsTheCores(const char* step)
    {
        SCOPED_TRACE(step);
        const TBitmap expected = core.Window().ClientPicture();
        const Look shown = game.lookUntil([&](const Look& l) { return clientOf(l) == expected; });
        ASSERT_GE(shown.clientTop, 0) << "no game on the screen";
        EXPECT_TRUE(samePicture(expected, clientOf(shown)));
    }

    std::vector<std::string> read(const std::string& word) { return readerWords.ask(word, true); }
    std::string readOne(const std::string& word)
    {
        const std::vector<std::string> lines = read(word);
        return lines.empty() ? std::string{} : lines.front();
    }
    // Waits until the reader has heard the event ("name 1", "focus 15").
    bool hears(const std::string& event)
    {
        return waitUntil([&] {
            const std::vector<std::string> got = read("events");
            heard.insert(heard.end(), got.begin() + 1, got.end());
            return std::find(heard.begin(), heard.end(), event) != heard.end();
        });
    }
    // A cell of the core's board with or without a mine, the first in
    // reading order that the player has not flagged.
    TCellPos firstCell(bool mine) const
    {
        const TGrid& grid = core.Game().Grid();
        for (int row = 0; row < description().Rows(); ++row)
            for (int col = 0; col < description().Cols(); ++col)
                if ((grid[row][col].mine != 0) == mine && (mine || core.Game().CountMines(col, row) > 0) &&
                    description().Cell({col, row}).look != TCellLook::Flag)
                    return TCellPos{col, row};
        return TCellPos{0, 0};
    }

    XServer x;
    Words gameWords;
    Words readerWords;
    GameOnScreen game;
    std::unique_ptr<Process> reader;
    THeadlessGame core;
    std::vector<std::string> heard;
};

std::string cellLine(long id, const std::string& name)
{
    return std::to_string(id) + " | cell | " + name + " | " + std::string(Phrases::OpenAction);
}

}  // namespace

TEST_F(ScreenReaderGame, PlaysAWholeBeginnersGameThroughTheAccessibleTreeAndReadsTheAboutBox)
{
    ASSERT_EQ(gameWords.ask("seed " + std::to_string(Seed)), "ok");
    ASSERT_NO_FATAL_FAILURE(expectShowsTheCores("the first deal"));

    // The board as a screen reader reads it: the panel, then every cell.
    const std::vector<std::string> tree = read("tree");
    std::cout << "The main window's tree:\n";
    for (const std::string& line : tree)
        std::cout << "  " << line << "\n";
    ASSERT_EQ(tree.size(), 1u + 3 + 100);
    EXPECT_NE(tree[0].find("| children 103 | " + description().DealtText()), std::string::npos) << tree[0];
    EXPECT_EQ(tree[1], "1 | static text | " + description().StatusText(TStatusPart::Counter) + " | ");
    EXPECT_EQ(tree[2], "2 | static text | " + description().StatusText(TStatusPart::Face) + " | ");
    EXPECT_EQ(tree[3], "3 | static text | " + description().StatusText(TStatusPart::Clock) + " | ");
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col) {
            const long id = idOf({col, row});
            EXPECT_EQ(tree[static_cast<std::size_t>(id)], cellLine(id, description().CellName({col, row})));
        }

    // A cell opened by its default action.
    const TCellPos safe = firstCell(false);
    ASSERT_EQ(readOne("open " + std::to_string(idOf(safe))), "ok");
    core.Window().OpenCell(safe);
    ASSERT_NO_FATAL_FAILURE(expectShowsTheCores("a cell opened"));
    EXPECT_EQ(readOne("name " + std::to_string(idOf(safe))), description().CellName(safe));
    EXPECT_TRUE(hears("name " + std::to_string(idOf(safe))));

    // The keys: the cursor to the next cell, which M marks.
    const TCellPos next{safe.col + 1 < description().Cols() ? safe.col + 1 : safe.col - 1, safe.row};
    game.key(next.col > safe.col ? XK_Right : XK_Left);
    core.Window().KeyDown(TKeyPress{next.col > safe.col ? TKey::Right : TKey::Left});
    ASSERT_NO_FATAL_FAILURE(expectShowsTheCores("the cursor moved"));
    EXPECT_TRUE(hears("focus " + std::to_string(idOf(next))));
    EXPECT_EQ(readOne("focus"), std::to_string(idOf(next)));
    game.key(XK_m);
    core.Window().KeyDown(TKeyPress{TKey::Mark});
    ASSERT_NO_FATAL_FAILURE(expectShowsTheCores("a cell marked"));
    EXPECT_TRUE(hears("name 1"));
    EXPECT_EQ(readOne("name 1"), description().StatusText(TStatusPart::Counter));
    EXPECT_EQ(readOne("name 1"), "Miny: 9");
    // The context-menu key and Shift+F10 mark as M does: the flag turns
    // into a question mark, and that back into a covered cell. F10's
    // release leaves the menu bar alone: M marks the cell again.
    game.key(XK_Menu);
    core.Window().KeyDown(TKeyPress{TKey::ContextMenu});
    ASSERT_NO_FATAL_FAILURE(expectShowsTheCores("the context-menu key"));
    game.key(XK_Shift_L, XK_F10);
    core.Window().KeyDown(TKeyPress{TKey::ContextMenu});
    ASSERT_NO_FATAL_FAILURE(expectShowsTheCores("Shift+F10"));
    EXPECT_EQ(description().Cell(next).look, TCellLook::Covered);
    game.key(XK_m);
    core.Window().KeyDown(TKeyPress{TKey::Mark});
    ASSERT_NO_FATAL_FAILURE(expectShowsTheCores("a cell marked again"));

    // A mine, and the loss said.
    const TCellPos mine = firstCell(true);
    ASSERT_EQ(readOne("open " + std::to_string(idOf(mine))), "ok");
    core.Window().OpenCell(mine);
    ASSERT_NO_FATAL_FAILURE(expectShowsTheCores("a mine"));
    ASSERT_TRUE(description().Lost());
    EXPECT_EQ(readOne("description"), description().LossText());
    EXPECT_EQ(readOne("name 2"), description().StatusText(TStatusPart::Face));

    // F2: a new deal, heard as new children.
    game.key(XK_F2);
    core.Window().ChooseNewGame();
    ASSERT_NO_FATAL_FAILURE(expectShowsTheCores("F2"));
    EXPECT_TRUE(hears("reorder 0"));
    EXPECT_EQ(read("tree")[static_cast<std::size_t>(idOf(mine))],
              cellLine(idOf(mine), description().CellName(mine)));

    // The about box: its texts and its link, followed.
    game.menu(XK_o, XK_i);
    const XServer::TopLevel box = game.aboutBox();
    const std::vector<std::string> about = read("about");
    std::cout << "The about box's tree:\n";
    for (const std::string& line : about)
        std::cout << "  " << line << "\n";
    const TAboutBox& coreBox = core.AboutBox();
    std::vector<std::string> expected;
    for (const TLabel* label : ControlsOfKind<TLabel>(coreBox))
        expected.push_back(label == &coreBox.MakerLink()
                               ? "link | " + label->Caption() + " | children 0 | " +
                                     std::string(Phrases::FollowLinkAction)
                               : "static text | " + label->Caption() + " | children 0 | ");
    std::vector<std::string> texts;
    for (const std::string& line : about)
        if (line.rfind("static text", 0) == 0 || line.rfind("link", 0) == 0)
            texts.push_back(line);
    EXPECT_EQ(texts, expected);
    ASSERT_EQ(readOne("link"), "ok");
    EXPECT_EQ(gameWords.ask("opened"), coreBox.MakerLink().LinkAddress());
    // The box as the core paints it, but for the OK button, which is the system's.
    TBitmap shownBox = x.grab(box.area);
    TBitmap coreBoxPicture = coreBox.ClientPicture();
    const TRect ok = coreBox.OKButton().ClientRectOnForm();
    shownBox.FillRect(ok, clBlack);
    coreBoxPicture.FillRect(ok, clBlack);
    EXPECT_TRUE(samePicture(coreBoxPicture, shownBox));

    x.type({XK_Return});
    EXPECT_TRUE(waitUntil([&] { return !game.aboutBoxOpen(); })) << "Enter left the about box open";
    ASSERT_NO_FATAL_FAILURE(expectShowsTheCores("the about box closed"));
}

#endif
