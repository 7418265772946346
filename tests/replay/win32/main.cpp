// The Windows program on a replayer's word: the host's own code and
// windows, with the words of a replay read from stdin, one a line, and
// answered on stdout, one line each. A thread reads them and sends each to
// a message-only window of the game's thread, whose answer it writes: a
// sent message is served by whichever loop runs, the about box's modal
// loop and a menu's too. Besides the replay control's words it answers
// "state": the level the native menu checks and the windows shown, as the
// core's frames name them.

#include "TextConversion.h"
#include "win32/Win32Host.h"
#include "platform/Application.h"
#include "replay/ReplayControl.h"
#include "window/Program.h"

#include <string>

namespace {

// The main window's class, and the system's dialog class, the about box's.
constexpr wchar_t FormClass[] = L"DreloT.Form";
constexpr wchar_t DialogClass[] = L"#32770";
constexpr UINT WordMessage = WM_APP + 1;

// An item's caption without its access key's mark and its shortcut's text.
std::string captionOf(HMENU menu, UINT place)
{
    wchar_t buffer[256] = {};
    GetMenuStringW(menu, place, buffer, 256, MF_BYPOSITION);
    std::wstring caption;
    for (const wchar_t* c = buffer; *c && *c != L'\t'; ++c)
        if (*c != L'&')
            caption += *c;
    return utf8Of(caption);
}

void addChecked(HMENU menu, std::string& captions)
{
    const int count = GetMenuItemCount(menu);
    for (int place = 0; place < count; ++place) {
        const auto at = static_cast<UINT>(place);
        if (HMENU sub = GetSubMenu(menu, place))
            addChecked(sub, captions);
        else if (GetMenuState(menu, at, MF_BYPOSITION) & MF_CHECKED)
            captions += (captions.empty() ? "" : " ") + captionOf(menu, at);
    }
}

struct TShown {
    std::string level;
    bool main = false;
    bool about = false;
};

BOOL CALLBACK noteWindow(HWND window, LPARAM into)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    auto& shown = *reinterpret_cast<TShown*>(into);
    if (std::wstring(name) == DialogClass) {
        shown.about = shown.about || IsWindowVisible(window);
    } else if (std::wstring(name) == FormClass) {
        shown.main = shown.main || IsWindowVisible(window);
        if (HMENU bar = GetMenu(window))
            addChecked(bar, shown.level);
    }
    return TRUE;
}

std::string nativeState()
{
    TShown shown;
    EnumThreadWindows(GetCurrentThreadId(), noteWindow, reinterpret_cast<LPARAM>(&shown));
    std::string windows = shown.main ? "main" : "";
    if (shown.about)
        windows += windows.empty() ? "about" : " about";
    return "level " + shown.level + "; windows " + (windows.empty() ? "none" : windows);
}

struct TWord {
    std::string line;
    std::string answer;
};

TReplayControl* control = nullptr;

LRESULT CALLBACK wordWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WordMessage)
        return DefWindowProcW(window, message, wParam, lParam);
    auto& word = *reinterpret_cast<TWord*>(lParam);
    word.answer = word.line == "state" ? nativeState() : control->Command(word.line);
    return 0;
}

void writeAll(HANDLE out, const std::string& text)
{
    DWORD done = 0;
    for (std::size_t at = 0; at < text.size(); at += done)
        if (!WriteFile(out, text.data() + at, static_cast<DWORD>(text.size() - at), &done, nullptr) || done == 0)
            return;
}

DWORD WINAPI readWords(void* words)
{
    const HWND target = static_cast<HWND>(words);
    const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    std::string pending;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(in, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        pending.append(buffer, got);
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            TWord word{pending.substr(0, end), {}};
            pending.erase(0, end + 1);
            if (!word.line.empty() && word.line.back() == '\r')
                word.line.pop_back();
            SendMessageW(target, WordMessage, 0, reinterpret_cast<LPARAM>(&word));
            writeAll(out, word.answer + "\n");
        }
    }
    return 0;
}

}  // namespace

int main()
{
    Win32Host host;
    TApplication application(&host);
    const TProgramWindows windows = CreateProgramWindows(application);
    TReplayControl replay(windows);
    control = &replay;

    WNDCLASSW wc{};
    wc.lpfnWndProc = wordWindow;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"DreloT.Replay";
    RegisterClassW(&wc);
    const HWND words = CreateWindowW(wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    // Left to run: the process ends with the game's thread.
    CloseHandle(CreateThread(nullptr, 0, readWords, words, 0, nullptr));
    application.Run();
    control = nullptr;
    return 0;
}
