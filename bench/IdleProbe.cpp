// Linked into the program itself, watches what wakes it while it sits idle:
// half a minute with the clock stopped, half a minute with it running (after
// a right press on the board, which starts it without risking a mine), and
// half a minute after "Nowa" has stopped it again. Two counts per phase:
//  - timer events delivered to any object of the user-interface thread,
//    seen by an application-wide event filter;
//  - the voluntary context switches of each thread, from
//    /proc/self/task/*/status: every time a thread went to sleep, which an
//    idle thread only does once for each time it is woken.
// Then it ends the program as "Koniec" would.

#include "FrameWatch.h"
#include "platform/Application.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPointingDevice>

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace {

constexpr int PhaseSeconds = 30;

std::atomic<long> timerEvents{0};
std::mutex receiversLock;
std::map<std::string, long> timerReceivers;

long SwitchesOf(const std::filesystem::path& task)
{
    std::ifstream status(task / "status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
            return std::stol(line.substr(line.find(':') + 1));
    return 0;
}

struct TCounts {
    long timers = 0;
    std::map<pid_t, long> wakeUps;  // by thread; the probe's own left out
};

TCounts Snapshot(pid_t probeThread)
{
    TCounts c;
    c.timers = timerEvents.load();
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        const pid_t tid = std::stoi(task.path().filename().string());
        if (tid != probeThread)
            c.wakeUps[tid] = SwitchesOf(task.path());
    }
    return c;
}

void OnGuiThread(std::function<void()> work)
{
    QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
}

TMainWindow& TheMainWindow()
{
    return dynamic_cast<TMainWindow&>(*Application->MainForm());
}

QWidget* BoardView()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<QMainWindow*>(w); window && window->isVisible())
            return window->centralWidget();
    return nullptr;
}

void Click(Qt::MouseButton button)
{
    QWidget* view = BoardView();
    const QPointF at(5, PanelHeight + 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), button, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(view, &release);
}

void Measure(const char* phase, pid_t self)
{
    const TCounts before = Snapshot(self);
    std::this_thread::sleep_for(std::chrono::seconds(PhaseSeconds));
    const TCounts after = Snapshot(self);
    // Threads that came or went meanwhile (Qt's pool lets idle ones go)
    // count for what they did while both counts saw them.
    long gui = 0;
    long others = 0;
    for (const auto& [tid, count] : after.wakeUps)
        if (const auto was = before.wakeUps.find(tid); was != before.wakeUps.end())
            (tid == getpid() ? gui : others) += count - was->second;
    std::printf("%-34s %8d %8ld %12ld %14ld\n", phase, PhaseSeconds, after.timers - before.timers, gui, others);
    std::fflush(stdout);
}

void Probe()
{
    const auto self = static_cast<pid_t>(syscall(SYS_gettid));
    using namespace std::chrono_literals;
    std::this_thread::sleep_for(2s);  // start-up settles
    std::printf("%-34s %8s %8s %12s %14s\n", "phase", "seconds", "timers", "GUI wakeups", "other wakeups");
    Measure("clock stopped (new game)", self);
    OnGuiThread([] { Click(Qt::RightButton); });
    std::this_thread::sleep_for(300ms);
    Measure("clock running", self);
    OnGuiThread([] { TheMainWindow().ChooseNewGame(); });
    std::this_thread::sleep_for(300ms);
    Measure("clock stopped again (Nowa)", self);
    {
        const std::lock_guard lock(receiversLock);
        for (const auto& [name, count] : timerReceivers)
            std::printf("timer events received by %s: %ld\n", name.c_str(), count);
    }
    OnGuiThread([] { TheMainWindow().Quit(); });
}

void Install()
{
    WatchEvents([] { std::thread(Probe).detach(); },
                [](QObject* object, QEvent* event) {
                    if (event->type() != QEvent::Timer)
                        return;
                    ++timerEvents;
                    const std::lock_guard lock(receiversLock);
                    ++timerReceivers[object->metaObject()->className()];
                });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
