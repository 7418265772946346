// The Qt program on a replayer's word: the host's own code and windows, with
// the words of a replay read from stdin, one a line, and answered on stdout,
// one line each. Besides the replay control's words it answers "state":
// the level the native menu checks and the windows shown, as the core's
// frames name them.

#include "platform/Application.h"
#include "qt/QtHost.h"
#include "replay/ReplayControl.h"
#include "window/Program.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSocketNotifier>
#include <QWidget>

#include <string>
#include <unistd.h>

namespace {

// The captions of the checked actions, in the menu bar's order, without
// the marks of their access keys.
void addChecked(const QMenu& menu, std::string& captions)
{
    for (const QAction* action : menu.actions()) {
        if (action->menu())
            addChecked(*action->menu(), captions);
        else if (action->isChecked())
            captions += (captions.empty() ? "" : " ") + action->text().remove('&').toStdString();
    }
}

std::string NativeState()
{
    std::string level;
    bool main = false;
    bool about = false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<QMainWindow*>(window)) {
            main = main || form->isVisible();
            for (const QAction* top : form->menuBar()->actions())
                if (top->menu())
                    addChecked(*top->menu(), level);
        } else if (qobject_cast<QDialog*>(window)) {
            about = about || window->isVisible();
        }
    }
    std::string windows = main ? "main" : "";
    if (about)
        windows += windows.empty() ? "about" : " about";
    return "level " + level + "; windows " + (windows.empty() ? "none" : windows);
}

void Answer(const std::string& line)
{
    const std::string out = line + "\n";
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, out.data() + done, out.size() - done);
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QtHost host(argc, argv);
    TApplication application(&host);
    const TProgramWindows windows = CreateProgramWindows(application);
    TReplayControl control(windows);
    // Served by every event loop, the about box's modal one too.
    QSocketNotifier words(STDIN_FILENO, QSocketNotifier::Read);
    std::string pending;
    QObject::connect(&words, &QSocketNotifier::activated, [&] {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            // The replayer has gone: nothing more will come.
            words.setEnabled(false);
            return;
        }
        pending.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            Answer(line == "state" ? NativeState() : control.Command(line));
        }
    });
    application.Run();
    return 0;
}
