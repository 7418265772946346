// The Win32 host as a screen reader meets it in the program's own process:
// the main window's client read through IAccessible (the panel's parts and
// every cell, their places, a cell's default action and the events that
// tell of changes), the board's keys turned into the game's, an object held
// after its window went, and the about box's texts and link.

#include "AccessibleReading.h"
#include "win32/FormWindow.h"
#include "win32/Input.h"
#include "win32/Win32Host.h"
#include "board/BoardText.h"
#include "platform/Application.h"
#include "platform/Label.h"
#include "platform/Shell.h"
#include "window/AboutBox.h"
#include "window/MainWindow.h"
#include "window/Phrases.h"
#include "window/Program.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Child ids count from 1, so the panel has 1 to 3 and the cell {0, 0} is 4.
constexpr long FirstCell = 4;  // after the counter, the face and the clock

// The form must have been shown before, as the dereference needs a window that is already made.
// The cast is to a reference, so a window of another kind throws std::bad_cast instead of giving
// null.
HWND hwndOf(const TForm& form)
{
    return dynamic_cast<const FormWindow&>(*BuiltWindow(form.Handle())).hwnd();
}

// The events that the system passes on from this process's windows.
struct WinEvent {
    DWORD event;
    LONG object;
    LONG child;
    friend bool operator==(const WinEvent&, const WinEvent&) = default;
};
// The hook's callback takes no pointer of the caller's, so what it hears is kept here. The system
// calls hear on this thread while it takes messages, so the list needs no lock but is up to date
// only after serveMessages.
std::vector<WinEvent> heard;

// The window is dropped, so events of the process's other windows land in the same list, told
// apart only by object and child id.
void CALLBACK hear(HWINEVENTHOOK, DWORD event, HWND, LONG object, LONG child, DWORD, DWORD)
{
    heard.push_back({event, object, child});
}

// Serves this thread's queue until it is empty: posted keys and the events
// that the system passes on out of context.
void serveMessages()
{
    MSG message;
    // No window is named, so messages for all of this thread's windows are taken. The call is also
    // where the system runs hear for the events that wait.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Looks at neither order nor number: one match since the last heard.clear() is enough. To prove
// that a later step raised an event again, clear the list before that step.
bool heardEvent(const WinEvent& expected)
{
    for (const WinEvent& e : heard)
        if (e == expected)
            return true;
    return false;
}

// The program's windows on this host, the main one shown with a board laid
// by hand: a mine in each corner of the first row.
class GameAccessibility : public ::testing::Test {
protected:
    void SetUp() override
    {
        application = std::make_unique<TApplication>(&host);
        windows = CreateProgramWindows(*application);
        windows.main->Show();
        // Only the first row is given: on ten columns its mines stand at {0, 0} and {9, 0}. The
        // tests build on this, as {1, 0} and {1, 1} touch just the first of them.
        windows.main->PlayLayout(BoardText::LayoutOf(LevelOf(TLevelId::Beginner), {"*........*"}));
        window = hwndOf(*windows.main);
        // Thread 0 means all threads of this process. Out of context, the events are queued for
        // the thread that set the hook, so none arrives before serveMessages runs.
        hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, hear, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
        // What the deal told comes to no test.
        serveMessages();
        heard.clear();
    }
    // UnhookWinEvent has to be called on the thread that set the hook. Here it also comes before
    // the fixture's members take the windows down.
    void TearDown() override { UnhookWinEvent(hook); }

    const TGameDescription& description() const { return windows.main->Description(); }
    // Cells are numbered row by row: on ten columns {1, 1} is 4 + 1 * 10 + 1 = 15 and {9, 9} is
    // 103, the last child. The columns are read at the call, so a cell's id can change with the
    // level.
    long idOf(TCellPos cell) const { return FirstCell + cell.row * description().Cols() + cell.col; }

    // A key as the keyboard posts it to the focused window.
    void press(WPARAM key)
    {
        // An lParam of 1 is a repeat count of one with bit 30 clear: a first press, not a held
        // key. The queue is served before the return, so the caller can check the game and the
        // heard events at once.
        PostMessageW(window, WM_KEYDOWN, key, 1);
        serveMessages();
    }

    // The part's place on the screen is its place in the client at the
    // window's scale, k device pixels a game pixel. Its top-left.
    POINT expectOnScreenAt(IAccessible* client, long id, const TRect& place, int k = 1) const
    {
        // The place is in game pixels from the client's corner and accLocation answers in screen
        // pixels, so it is scaled first and moved to the screen after. At k = 2 a left of 12
        // becomes 24 before the window's position is added.
        POINT corner{place.left * k, place.top * k};
        ClientToScreen(window, &corner);
        const RECT at = locationOf(client, id);
        EXPECT_EQ(at.left, corner.x);
        EXPECT_EQ(at.top, corner.y);
        EXPECT_EQ(at.right - at.left, place.width * k);
        EXPECT_EQ(at.bottom - at.top, place.height * k);
        return corner;
    }

    // Members go in reverse order, so COM, declared first, is let go last, after the windows. The
    // host stands before the application for the same reason: the application is built with its
    // address.
    const ComApartment com;
    Win32Host host;
    std::unique_ptr<TApplication> application;
    TProgramWindows windows;
    HWND window = nullptr;
    HWINEVENTHOOK hook = nullptr;
};

}  // namespace

TEST_F(GameAccessibility, TheClientNamesThePanelsPartsThenEveryCellWhereEachIsDrawn)
{
    const AccessibleRef client = objectOfWindow(window);
    ASSERT_TRUE(client);
    EXPECT_EQ(childCountOf(client.get()), 3 + 10 * 10);
    EXPECT_EQ(roleOf(client.get(), CHILDID_SELF), ROLE_SYSTEM_CLIENT);
    EXPECT_EQ(descriptionOf(client.get(), CHILDID_SELF), wideOf(description().DealtText()));
    const std::vector<Child> children = childrenOf(client.get());
    ASSERT_EQ(children.size(), 103u);
    // For a child that is an object of its own, childrenOf leaves the id at CHILDID_SELF, which is
    // 0. So this fails for such a child as well as for a wrong order.
    for (std::size_t i = 0; i < children.size(); ++i)
        EXPECT_EQ(children[i].id, static_cast<long>(i + 1)) << "not a simple child";

    const TStatusPart parts[] = {TStatusPart::Counter, TStatusPart::Face, TStatusPart::Clock};
    for (long id = 1; id < FirstCell; ++id) {
        SCOPED_TRACE(id);
        const TStatusPart part = parts[id - 1];
        EXPECT_EQ(roleOf(client.get(), id), ROLE_SYSTEM_STATICTEXT);
        EXPECT_EQ(nameOf(client.get(), id), wideOf(description().StatusText(part)));
        EXPECT_EQ(defaultActionOf(client.get(), id), L"");
        expectOnScreenAt(client.get(), id, windows.main->StatusPlace(part));
    }
    EXPECT_EQ(nameOf(client.get(), 1), L"Miny: 10");

    // The four corners and one cell inside. Rows and columns mixed up would show here, as {9, 0}
    // is child 13 and {0, 9} is child 94.
    const TCellPos cells[] = {{0, 0}, {9, 0}, {0, 9}, {9, 9}, {4, 7}};
    for (const TCellPos cell : cells) {
        SCOPED_TRACE(testing::Message() << "cell " << cell.col << ", " << cell.row);
        const long id = idOf(cell);
        EXPECT_EQ(roleOf(client.get(), id), ROLE_SYSTEM_CELL);
        EXPECT_EQ(nameOf(client.get(), id), wideOf(description().CellName(cell)));
        EXPECT_EQ(defaultActionOf(client.get(), id), wideOf(std::string(Phrases::OpenAction)));
        const POINT corner = expectOnScreenAt(client.get(), id, windows.main->CellPlace(cell));
        VARIANT hit{};
        // accHitTest takes screen pixels. A point just inside the place that accLocation gave must
        // lead back to the same id, so the two calls are held to agree.
        ASSERT_EQ(client->accHitTest(corner.x + 3, corner.y + 3, &hit), S_OK);
        EXPECT_EQ(hit.vt, VT_I4);
        EXPECT_EQ(hit.lVal, id);
    }
}

TEST_F(GameAccessibility, OnAScreenOfTwiceTheDpiEachPartIsTwiceAsLargeOnTheScreen)
{
    RECT was;
    GetWindowRect(window, &was);
    // 192 is twice the standard 96 dpi, so the rectangle sent along has twice the window's width
    // and height, as the system would suggest it.
    RECT suggested{10, 10, 10 + 2 * (was.right - was.left), 10 + 2 * (was.bottom - was.top)};
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    const AccessibleRef client = objectOfWindow(window);
    ASSERT_TRUE(client);
    expectOnScreenAt(client.get(), 1, windows.main->StatusPlace(TStatusPart::Counter), 2);
    const TCellPos cell{3, 2};
    const POINT corner = expectOnScreenAt(client.get(), idOf(cell), windows.main->CellPlace(cell), 2);
    // The last device pixel of the cell's last game pixel is still the cell.
    const int size = windows.main->CellPlace(cell).width * 2;
    VARIANT hit{};
    ASSERT_EQ(client->accHitTest(corner.x + size - 1, corner.y + size - 1, &hit), S_OK);
    EXPECT_EQ(hit.vt, VT_I4);
    EXPECT_EQ(hit.lVal, idOf(cell));
}

TEST_F(GameAccessibility, ACellsDefaultActionOpensItAndTheSystemHearsItsNewName)
{
    const AccessibleRef client = objectOfWindow(window);
    ASSERT_TRUE(client);
    const TCellPos cell{1, 0};
    ASSERT_EQ(client->accDoDefaultAction(childId(idOf(cell))), S_OK);
    serveMessages();
    EXPECT_EQ(description().Cell(cell).look, TCellLook::Opened);
    // Of the two mines only {0, 0} touches {1, 0}, hence 1.
    EXPECT_EQ(description().Cell(cell).count, 1);
    EXPECT_EQ(nameOf(client.get(), idOf(cell)), wideOf(description().CellName(cell)));
    EXPECT_TRUE(heardEvent({EVENT_OBJECT_NAMECHANGE, OBJID_CLIENT, idOf(cell)}));

    // A mine: the loss, said by the client's description.
    ASSERT_EQ(client->accDoDefaultAction(childId(idOf({0, 0}))), S_OK);
    serveMessages();
    EXPECT_TRUE(description().Lost());
    // The object was fetched before the first move and is not fetched again: it has to answer from
    // the game as it stands now.
    EXPECT_EQ(descriptionOf(client.get(), CHILDID_SELF), wideOf(description().LossText()));
    EXPECT_EQ(nameOf(client.get(), 2), wideOf(description().StatusText(TStatusPart::Face)));
    EXPECT_TRUE(heardEvent({EVENT_OBJECT_NAMECHANGE, OBJID_CLIENT, 2})) << "the face's change unheard";
    EXPECT_TRUE(heardEvent({EVENT_OBJECT_DESCRIPTIONCHANGE, OBJID_CLIENT, CHILDID_SELF}));

    // A new game, perhaps of another size: the children are new.
    serveMessages();
    heard.clear();
    windows.main->ChooseLevel(TLevelId::Intermediate);
    serveMessages();
    EXPECT_EQ(childCountOf(client.get()), 3 + description().Cols() * description().Rows());
    EXPECT_TRUE(heardEvent({EVENT_OBJECT_REORDER, OBJID_CLIENT, CHILDID_SELF}));
    // The panel's parts keep their children: "the clock" is always child 3.
    EXPECT_EQ(nameOf(client.get(), 3), wideOf(description().StatusText(TStatusPart::Clock)));
}

TEST_F(GameAccessibility, NothingIsToldUntilAnAssistiveToolAsksForTheClient)
{
    // SetUp does not ask for the window's object, so nobody has yet. The same kind of change is
    // made again after objectOfWindow, and only then must it be heard.
    windows.main->ChooseLevel(TLevelId::Intermediate);
    serveMessages();
    EXPECT_FALSE(heardEvent({EVENT_OBJECT_REORDER, OBJID_CLIENT, CHILDID_SELF}));
    const AccessibleRef client = objectOfWindow(window);
    ASSERT_TRUE(client);
    windows.main->ChooseLevel(TLevelId::Beginner);
    serveMessages();
    EXPECT_TRUE(heardEvent({EVENT_OBJECT_REORDER, OBJID_CLIENT, CHILDID_SELF}));
}

TEST_F(GameAccessibility, TheBoardsKeysReachTheGameAndTheCursorsCellHasTheFocus)
{
    SetForegroundWindow(window);
    SetFocus(window);
    ASSERT_EQ(GetFocus(), window);
    const AccessibleRef client = objectOfWindow(window);
    ASSERT_TRUE(client);
    // The cursor goes from {0, 0} by {1, 0} to {1, 1}, children 5 and 15, and both stops have to
    // be told.
    press(VK_RIGHT);
    press(VK_DOWN);
    EXPECT_EQ(description().Cursor().col, 1);
    EXPECT_EQ(description().Cursor().row, 1);
    EXPECT_TRUE(heardEvent({EVENT_OBJECT_FOCUS, OBJID_CLIENT, idOf({1, 0})}));
    EXPECT_TRUE(heardEvent({EVENT_OBJECT_FOCUS, OBJID_CLIENT, idOf({1, 1})}));
    VARIANT focused{};
    ASSERT_EQ(client->get_accFocus(&focused), S_OK);
    EXPECT_EQ(focused.vt, VT_I4);
    EXPECT_EQ(focused.lVal, idOf({1, 1}));
    // stateOf gives -1 on failure, which has every bit set and would pass here. The next check,
    // that {0, 0} lacks the bit, would then fail.
    EXPECT_TRUE(stateOf(client.get(), idOf({1, 1})) & STATE_SYSTEM_FOCUSED);
    EXPECT_FALSE(stateOf(client.get(), idOf({0, 0})) & STATE_SYSTEM_FOCUSED);

    // M marks, the context-menu key marks again; Escape is no board key,
    // Enter opens.
    press('M');
    EXPECT_EQ(description().Cell({1, 1}).look, TCellLook::Flag);
    EXPECT_EQ(nameOf(client.get(), 1), wideOf(description().StatusText(TStatusPart::Counter)));
    EXPECT_TRUE(heardEvent({EVENT_OBJECT_NAMECHANGE, OBJID_CLIENT, 1})) << "the counter's change unheard";
    // The position -1, -1 is what the system sends when the keyboard asks for the menu. The
    // message is sent, not posted, so it has been handled when the call returns.
    SendMessageW(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window), MAKELPARAM(-1, -1));
    EXPECT_EQ(description().Cell({1, 1}).look, TCellLook::Question);
    press(VK_ESCAPE);
    EXPECT_EQ(description().Cell({1, 1}).look, TCellLook::Question);
    press(VK_RETURN);
    EXPECT_EQ(description().Cell({1, 1}).look, TCellLook::Opened);
    press(VK_LEFT);
    press(VK_SPACE);
    EXPECT_EQ(description().Cell({0, 1}).look, TCellLook::Opened);
}

// What each key message is on the board: the table of the translation.
TEST(Keys, EachBoardKeyTurnsIntoTheGamesKeyAndNoOtherKeyDoes)
{
    struct Case {
        const char* what;
        UINT message;
        WPARAM key;
        LPARAM lParam;
        bool ctrl;
        // Empty where the message is no key of the board.
        std::optional<TKeyPress> press;
        bool shift = false;
    };
    // Bit 30 says that the key was already down, and the low word is the repeat count of 1. So
    // this is a held key's repeat, where a plain 1 is a first press.
    const LPARAM repeated = LPARAM{1} << 30 | 1;
    const Case cases[] = {
        {"Left", WM_KEYDOWN, VK_LEFT, 1, false, TKeyPress{TKey::Left}},
        {"Right", WM_KEYDOWN, VK_RIGHT, 1, false, TKeyPress{TKey::Right}},
        {"Up", WM_KEYDOWN, VK_UP, 1, false, TKeyPress{TKey::Up}},
        {"Down held", WM_KEYDOWN, VK_DOWN, repeated, false, TKeyPress{TKey::Down, false, true}},
        {"Home", WM_KEYDOWN, VK_HOME, 1, false, TKeyPress{TKey::Home}},
        {"Ctrl+End", WM_KEYDOWN, VK_END, 1, true, TKeyPress{TKey::End, true}},
        {"Page Up", WM_KEYDOWN, VK_PRIOR, 1, false, TKeyPress{TKey::PageUp}},
        {"Page Down", WM_KEYDOWN, VK_NEXT, 1, false, TKeyPress{TKey::PageDown}},
        {"Enter", WM_KEYDOWN, VK_RETURN, 1, false, TKeyPress{TKey::Enter}},
        {"Space", WM_KEYDOWN, VK_SPACE, 1, false, TKeyPress{TKey::Space}},
        {"M", WM_KEYDOWN, 'M', 1, false, TKeyPress{TKey::Mark}},
        {"M held", WM_KEYDOWN, 'M', repeated, false, TKeyPress{TKey::Mark, false, true}},
        {"Ctrl+M", WM_KEYDOWN, 'M', 1, true, std::nullopt},
        {"Alt+M", WM_SYSKEYDOWN, 'M', 1, false, std::nullopt},
        {"Left let go", WM_KEYUP, VK_LEFT, 1, false, std::nullopt},
        {"Escape", WM_KEYDOWN, VK_ESCAPE, 1, false, std::nullopt},
        {"F2", WM_KEYDOWN, VK_F2, 1, false, std::nullopt},
        {"N", WM_KEYDOWN, 'N', 1, false, std::nullopt},
        {"context-menu key", WM_CONTEXTMENU, 0, MAKELPARAM(-1, -1), false, TKeyPress{TKey::ContextMenu}},
        {"context menu by the mouse", WM_CONTEXTMENU, 0, MAKELPARAM(30, 40), false, std::nullopt},
        {"Shift+F10", WM_SYSKEYDOWN, VK_F10, 1, false, TKeyPress{TKey::ContextMenu}, true},
        {"F10", WM_SYSKEYDOWN, VK_F10, 1, false, std::nullopt},
        {"Shift+Left", WM_KEYDOWN, VK_LEFT, 1, false, TKeyPress{TKey::Left}, true},
    };
    BYTE keys[256] = {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 0x80 is the bit for a key that is down. Both entries are written for each row, so no row
        // inherits Ctrl or Shift from the one before.
        keys[VK_CONTROL] = c.ctrl ? 0x80 : 0;
        keys[VK_SHIFT] = c.shift ? 0x80 : 0;
        // Sets this thread's own key table, the one that GetKeyState reads, so no real key has to
        // be held.
        ASSERT_TRUE(SetKeyboardState(keys));
        const std::optional<TKeyPress> press = Input::keyPress(c.message, c.key, c.lParam);
        // This has to end the test on a mismatch, since c.press is dereferenced below whenever
        // press has a value.
        ASSERT_EQ(press.has_value(), c.press.has_value());
        if (press) {
            EXPECT_EQ(press->key, c.press->key);
            EXPECT_EQ(press->ctrl, c.press->ctrl);
            EXPECT_EQ(press->repeat, c.press->repeat);
        }
    }
    // The last row leaves Shift down, and the table outlives this test, so it is cleared for those
    // that run after it on this thread.
    keys[VK_CONTROL] = 0;
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
}

TEST(GameAccessibilityAfterTheWindow, AnObjectHeldAfterItsWindowWentIsNoLongerConnected)
{
    const ComApartment com;
    AccessibleRef client;
    {
        // The block's end takes down the windows, the application and the host, while the
        // reference and COM live on outside it. A screen reader is in the same place when it keeps
        // an object of a closed window.
        Win32Host host;
        TApplication application(&host);
        const TProgramWindows windows = CreateProgramWindows(application);
        windows.main->Show();
        client = objectOfWindow(hwndOf(*windows.main));
        ASSERT_TRUE(client);
        ASSERT_EQ(childCountOf(client.get()), 103);
    }
    long count = 0;
    // The interface is called directly because childCountOf and nameOf turn any failure into -1 or
    // an empty text, which would hide the code.
    EXPECT_EQ(client->get_accChildCount(&count), CO_E_OBJNOTCONNECTED);
    BSTR name = nullptr;
    EXPECT_EQ(client->get_accName(childId(FirstCell), &name), CO_E_OBJNOTCONNECTED);
    EXPECT_EQ(name, nullptr);
    EXPECT_EQ(client->accDoDefaultAction(childId(FirstCell)), CO_E_OBJNOTCONNECTED);
}

namespace {

// The about box's static controls, in the order its labels were placed.
std::vector<HWND> labelTexts(HWND box)
{
    std::vector<HWND> texts;
    // Walks the direct children from the top of the z-order down and leaves out other classes,
    // such as the button. The test below pairs this list with the labels by index, so the order
    // matters.
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[16] = {};
        if (GetClassNameW(child, className, 16) && lstrcmpiW(className, L"Static") == 0)
            texts.push_back(child);
    }
    return texts;
}

}  // namespace

TEST(AboutBoxAccessibility, ItsLabelsAreTextsAndItsLinkIsALinkThatOpensTheMakersPage)
{
    const ComApartment com;
    TAboutBox box(nullptr);
    std::vector<std::pair<TForm*, std::string>> opened;
    const Shell::TOpenHandler desktop =
        Shell::SetOpenHandler([&](TForm* owner, const std::string& address) { opened.emplace_back(owner, address); });
    FormWindow window(box, nullptr);
    window.Show();
    const std::vector<TLabel*> labels = ControlsOfKind<TLabel>(box);
    const std::vector<HWND> texts = labelTexts(window.hwnd());
    // Texts and labels are paired by index below, so a difference in number has to end the test
    // here.
    ASSERT_EQ(texts.size(), labels.size());
    ASSERT_EQ(labels.size(), 4u);
    int links = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const TLabel& label = *labels[i];
        SCOPED_TRACE(label.Caption());
        const AccessibleRef text = objectOfWindow(texts[i]);
        ASSERT_TRUE(text);
        // The link is known by the label's address in memory, not by its text.
        const bool link = &label == &box.MakerLink();
        links += link;
        EXPECT_EQ(roleOf(text.get(), CHILDID_SELF), link ? ROLE_SYSTEM_LINK : ROLE_SYSTEM_STATICTEXT);
        EXPECT_EQ(nameOf(text.get(), CHILDID_SELF), wideOf(label.Caption()));
        EXPECT_EQ(defaultActionOf(text.get(), CHILDID_SELF),
                  link ? wideOf(std::string(Phrases::FollowLinkAction)) : L"");
        EXPECT_FALSE(stateOf(text.get(), CHILDID_SELF) & STATE_SYSTEM_FOCUSABLE);
        EXPECT_EQ(childCountOf(text.get()), 0);
        if (link) {
            EXPECT_TRUE(stateOf(text.get(), CHILDID_SELF) & STATE_SYSTEM_LINKED);
            EXPECT_EQ(text->accDoDefaultAction(childId(CHILDID_SELF)), S_OK);
        } else {
            EXPECT_TRUE(FAILED(text->accDoDefaultAction(childId(CHILDID_SELF))));
        }
    }
    EXPECT_EQ(links, 1);
    // Exactly one entry: the plain labels' refused actions opened nothing, and the link opened
    // once, with the box as its owner.
    EXPECT_EQ(opened, (std::vector<std::pair<TForm*, std::string>>{{&box, box.MakerLink().LinkAddress()}}));
    // The keyboard's focus stays on the OK button, the only one that takes it.
    wchar_t focusClass[16] = {};
    GetClassNameW(GetFocus(), focusClass, 16);
    EXPECT_EQ(lstrcmpiW(focusClass, L"Button"), 0);
    Shell::SetOpenHandler(desktop);
}
