// The about box waits hidden from start-up on and most runs never show it:
// its window is made when it is first shown, not at start-up.

#include "win32/FormWindow.h"
#include "win32/Win32Host.h"
#include "platform/Application.h"
#include "platform/LazyFormHandle.h"
#include "window/AboutBox.h"
#include "window/MainWindow.h"
#include "window/Program.h"

#include <gtest/gtest.h>

namespace {

// The form's window, once it has been made.
const FormWindow* windowOf(const TForm& form)
{
    return dynamic_cast<const FormWindow*>(BuiltWindow(form.Handle()));
}

// How many dialog windows (the system's dialog class) this thread has.
int dialogWindows()
{
    int count = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM counted) {
            wchar_t className[16] = {};
            if (GetClassNameW(window, className, 16) && lstrcmpW(className, L"#32770") == 0)
                ++*reinterpret_cast<int*>(counted);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

}  // namespace

TEST(AboutBox, ItsWindowIsMadeWhenItIsFirstShownAndBelongsToTheMainWindow)
{
    Win32Host host;
    TApplication application(&host);
    const TProgramWindows windows = CreateProgramWindows(application);
    EXPECT_EQ(windowOf(*windows.about), nullptr);
    EXPECT_EQ(dialogWindows(), 0);

    windows.about->Show();
    const FormWindow* about = windowOf(*windows.about);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(dialogWindows(), 1);
    EXPECT_TRUE(IsWindowVisible(about->hwnd()));
    EXPECT_EQ(GetWindow(about->hwnd(), GW_OWNER), windowOf(*windows.main)->hwnd());
    windows.about->Hide();
}
