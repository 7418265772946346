// The game in a Wayland session. Weston's headless back end is the
// compositor; its screenshot tool reads the screen back. Input cannot be
// sent there, so the X tests cover input.

#include "screen/GameOnScreen.h"
#include "platform/Application.h"
#include "window/MainWindow.h"

#include <QImage>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>

namespace {

using namespace std::chrono_literals;

// The environment of a session on the compositor, without the test's X
// display, toolkit choices or session services.
Environment sessionEnvironment(const std::string& runtimeDir, const std::string& socket)
{
    Environment env = currentEnvironment();
    for (const char* key : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR",
                            "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING",
                            "QT_FONT_DPI", "QT_QPA_PLATFORMTHEME", "DBUS_SESSION_BUS_ADDRESS", "XDG_CURRENT_DESKTOP",
                            "XDG_SESSION_TYPE", "DESKTOP_SESSION", "XAUTHORITY"})
        env.erase(key);
    env["XDG_RUNTIME_DIR"] = runtimeDir;
    if (!socket.empty())
        env["WAYLAND_DISPLAY"] = socket;
    return env;
}

// A headless weston of the test's own, with its desktop shell.
class Weston {
public:
    Weston()
    {
        std::filesystem::permissions(runtime.path(), std::filesystem::perms::owner_all);
        compositor = std::make_unique<Process>(
            std::vector<std::string>{"weston", "--backend=headless-backend.so", "--use-pixman", "--debug",
                                     "--socket=" + std::string(Socket), "--width=1024", "--height=768",
                                     "--idle-time=0"},
            sessionEnvironment(runtime.path(), ""), -1, true);
        if (!waitUntil([this] { return std::filesystem::exists(socketPath()); }, 20s))
            throw std::runtime_error("weston did not start");
    }

    std::string socketPath() const { return runtime.path() + "/" + Socket; }
    Environment environment() const { return sessionEnvironment(runtime.path(), Socket); }

    // The whole screen; empty if the screenshot tool failed.
    TBitmap screenshot()
    {
        Process tool({"sh", "-c", "cd \"$0\" && exec weston-screenshooter", shots.path()}, environment(), -1, true);
        TBitmap shot;
        if (tool.waitForExit(10s) != std::optional<int>(0))
            return shot;
        for (const auto& file : std::filesystem::directory_iterator(shots.path())) {
            QImage image(QString::fromStdString(file.path().string()));
            std::filesystem::remove(file.path());
            if (image.isNull())
                continue;
            image = image.convertToFormat(QImage::Format_RGB888);
            shot = TBitmap(image.width(), image.height());
            for (int y = 0; y < image.height(); ++y) {
                const uchar* line = image.constScanLine(y);
                for (int x = 0; x < image.width(); ++x)
                    shot.SetPixel(x, y, RGB(line[3 * x], line[3 * x + 1], line[3 * x + 2]));
            }
        }
        return shot;
    }

private:
    static constexpr const char* Socket = "dreloT-wayland";
    TempDir runtime;
    TempDir shots;
    std::unique_ptr<Process> compositor;
};

// Where the picture stands in the screenshot, pixel for pixel, if anywhere.
std::optional<TRect> find(const TBitmap& shot, const TBitmap& picture)
{
    for (int y = 0; y + picture.Height() <= shot.Height(); ++y)
        for (int x = 0; x + picture.Width() <= shot.Width(); ++x)
            if (shot.Pixel(x, y) == picture.Pixel(0, 0)) {
                const TRect area{x, y, picture.Width(), picture.Height()};
                if (shot.Copy(area) == picture)
                    return area;
            }
    return std::nullopt;
}

// The main window's client picture at start-up, as the game paints it
// without a display.
TBitmap firstClientPicture()
{
    TApplication app;
    TMainWindow* mainWindow = nullptr;
    app.CreateForm(mainWindow);
    return mainWindow->ClientPicture();
}

std::string contentsOf(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

TEST(Wayland, ShowsTheFirstWindowAtItsClientSizeAndQuitsCleanly)
{
    const TBitmap expected = firstClientPicture();
    ASSERT_EQ(expected.Width(), 160);
    ASSERT_EQ(expected.Height(), 211);

    Weston weston;
    TempDir home;
    Environment env = weston.environment();
    env["HOME"] = home.path();
    // The game's own errors and the toolkit's warnings, for a quiet run.
    const std::string errors = home.path() + "/stderr";
    Process game({"sh", "-c", "exec \"$0\" 2>\"$1\"", DRELOT_PROGRAM, errors}, env);

    TBitmap shot;
    std::optional<TRect> client;
    waitUntil([&] { return game.running() && (client = find(shot = weston.screenshot(), expected)); }, 20s);
    ASSERT_TRUE(client) << "the first window never showed its picture";
    // The client area ends where the picture does: the window's frame, not
    // the form's colour, lies right of it and below it.
    const TColor formColour = clBtnFace;
    for (int y = client->top; y < client->top + client->height; ++y)
        EXPECT_NE(shot.Pixel(client->left + client->width, y), formColour) << "wider than its picture at row " << y;
    for (int x = client->left; x < client->left + client->width; ++x)
        EXPECT_NE(shot.Pixel(x, client->top + client->height), formColour) << "taller than its picture at column " << x;

    // A session that ends sends SIGTERM: the game closes as by its close button.
    kill(game.pid(), SIGTERM);
    EXPECT_EQ(game.waitForExit(10s), std::optional<int>(0));
    EXPECT_EQ(contentsOf(errors), "") << "the game was not quiet";
}

// A Wayland desktop with XWayland: the game takes the X display, where it
// can place its windows, also where the toolkit would take Wayland.
TEST(Wayland, ADesktopWithAnXDisplayGetsTheGameOnX)
{
    Weston weston;
    XServer x;
    GameOnScreen game(x, {{"WAYLAND_DISPLAY", weston.socketPath()},
                          {"XDG_SESSION_TYPE", "wayland"},
                          {"XDG_CURRENT_DESKTOP", "sway"}});
    const Look shown = game.lookWhenShown();
    EXPECT_EQ(shown.clientWidth(), 160);
    EXPECT_EQ(shown.counter(), "010");
}
