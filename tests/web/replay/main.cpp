// The test page of replays: the site's program, entered here rather than by
// the site's main.cpp, with the kit's replay control beside it. The
// replayer writes a line (at most 255 bytes) where drelot_replay_line says,
// calls drelot_replay through the page and reads the answer line: the
// control's words, and one of the page's own,
//   place link   the middle of the about box's link, "X Y" in game pixels
//                of its client area, where the core's play clicks it
// (the link is painted into the box's picture: nothing on the page shows
// where it is).

#include "web/WebHost.h"
#include "platform/Application.h"
#include "replay/ReplayControl.h"
#include "window/AboutBox.h"
#include "window/Program.h"

#include <emscripten/emscripten.h>
#include <string>

namespace {
TProgramWindows windows;
TReplayControl* control = nullptr;
}  // namespace

int main()
{
    static WebHost host;
    static TApplication application(&host);
    windows = CreateProgramWindows(application);
    // Before the page runs the events: no timer of the program is running yet.
    static TReplayControl replay(windows);
    control = &replay;
    application.Run();
    return 0;
}

// Not emscripten's ccall: while the about box waits, it would take the
// replayer's call for the end of that wait.
constexpr int LineRoom = 256;

extern "C" EMSCRIPTEN_KEEPALIVE char* drelot_replay_line()
{
    static char line[LineRoom];
    return line;
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* drelot_replay(const char* line)
{
    static std::string answer;
    if (std::string(line) == "place link") {
        const TRect r = windows.about->MakerLink().ClientRectOnForm();
        answer = std::to_string(r.left + r.width / 2) + " " + std::to_string(r.top + r.height / 2);
    } else {
        answer = control ? control->Command(line) : "error: the program has not started";
    }
    return answer.c_str();
}
