// The Win32 host's message loop hands a key to the main menu's shortcuts
// itself, and must do so only where the system's accelerator translation
// would: not while the window is minimised.

#include "win32/FormWindow.h"
#include "win32/Win32Host.h"
#include "platform/Menu.h"

#include <gtest/gtest.h>

namespace {

// A main window whose one menu item has F2 for its shortcut and counts its runs.
class ShortCutForm : public TForm {
public:
    ShortCutForm() : TForm(nullptr)
    {
        auto* menu = new TMainMenu(this);
        Menu = menu;
        auto* game = new TMenuItem(this);
        game->Caption = "Gra";
        menu->Items().Add(game);
        auto* fresh = new TMenuItem(this);
        fresh->Caption = "Nowa";
        fresh->ShortCut = VK_F2;
        fresh->OnClick = [this] { ++runs; };
        game->Add(fresh);
        SetClientSize(160, 100);
    }

    int runs = 0;
};

// F2 pressed and released as the keyboard gives it, to whichever window
// the system sends keys.
void typeF2()
{
    INPUT keys[2]{};
    for (INPUT& key : keys) {
        key.type = INPUT_KEYBOARD;
        key.ki.wVk = VK_F2;
    }
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ASSERT_EQ(SendInput(2, keys, sizeof(INPUT)), 2u);
}

}  // namespace

TEST(ShortCut, RunsItsItemOnlyWhileTheWindowIsNotMinimised)
{
    Win32Host host;
    ShortCutForm form;
    form.AttachHandle(host.CreateFormHandle(form));
    const HWND window = dynamic_cast<FormWindow&>(*form.Handle()).hwnd();
    form.Handle()->Show();
    struct Case {
        const char* what;
        int show;
        int runs;
    };
    const Case cases[] = {
        {"shown", SW_RESTORE, 1},
        {"minimised", SW_MINIMIZE, 0},
        {"shown again", SW_RESTORE, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShowWindow(window, c.show);
        SetForegroundWindow(window);
        ASSERT_EQ(IsIconic(window) != 0, c.show == SW_MINIMIZE);
        form.runs = 0;
        typeF2();
        // The loop ends once the keys are handled: a timer comes only when
        // no input waits.
        SetTimer(nullptr, 0, 200, [](HWND, UINT, UINT_PTR id, DWORD) {
            KillTimer(nullptr, id);
            PostQuitMessage(0);
        });
        host.Run(form);
        EXPECT_EQ(form.runs, c.runs);
    }
}
