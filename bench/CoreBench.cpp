// The cost of each of the game's events at every level, beside the cost of
// showing the whole expert board once through Qt: the floor that an event
// is compared with, since an event that costs less than one paint of the
// picture it changes can never be what makes the game feel slow.
// With --shown, the main window is shown in the Qt host's own window
// (offscreen), so that each event pays for the repaints it sends as well.

#include "GameEvents.h"
#include "qt/FormWindow.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Times one call of event per iteration; prepare runs untimed before it.
template <class Prepare, class Event>
void TimeEach(benchmark::State& state, Prepare prepare, Event event)
{
    for (auto _ : state) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        event();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

// "Nowa": a new game at the level in force, which covers the board again.
void NewGame(benchmark::State& state)
{
    ChooseLevel(LevelArg(state.range(0)));
    TimeEach(state, [] {}, [] { Window().ChooseNewGame(); });
}

// Choosing the level from another: the window changes size as well.
void LevelChange(benchmark::State& state)
{
    const TLevelId level = LevelArg(state.range(0));
    const TLevelId other = OtherLevel(level);
    TimeEach(state, [other] { ChooseLevel(other); }, [level] { ChooseLevel(level); });
}

void FloodPress(benchmark::State& state)
{
    ChooseLevel(LevelArg(state.range(0)));
    TimeEach(state, [] {
        Window().MouseUp(Left, CellX(0), CellY(0));
        LayPackedMines();
    }, [] { Window().MouseDown(Left, CellX(0), CellY(0)); });

    int opened = 0;
    for (int row = 0; row < Game().Level().rows; ++row)
        for (int col = 0; col < Game().Level().cols; ++col)
            opened += Game().Grid()[row][col].opened;
    state.counters["opened"] = opened;
    Window().MouseUp(Left, CellX(0), CellY(0));
}

// A press on a mine: the game is lost and every mine and every wrong flag
// is shown. A few flags lie about, some of them wrong.
void LosingPress(benchmark::State& state)
{
    ChooseLevel(LevelArg(state.range(0)));
    int mineCol = 0;
    int mineRow = 0;
    FlagFirstCellsAndFindMine(mineCol, mineRow);
    const TGrid beforeLoss = Game().Grid();
    TimeEach(state, [&] { TakeBackLoss(beforeLoss, mineCol, mineRow); },
             [&] { Window().MouseDown(Left, CellX(mineCol), CellY(mineRow)); });
    Window().MouseUp(Left, CellX(mineCol), CellY(mineRow));
    Window().ChooseNewGame();
}

// A right press: flag, question mark and nothing in turn, with the counter.
void RightPress(benchmark::State& state)
{
    ChooseLevel(LevelArg(state.range(0)));
    TimeEach(state, [] {}, [] { Window().MouseDown(Right, CellX(3), CellY(3)); });
}

// One second on the running clock.
void ClockTick(benchmark::State& state)
{
    ChooseLevel(LevelArg(state.range(0)));
    Window().MouseDown(Right, CellX(3), CellY(3));
    TimeEach(state, [] {}, [] { Window().Clock().Tick(); });
    Window().ChooseNewGame();
}

// The floor: the expert board's 480 x 256 picture, as the game keeps it
// (24-bit rows), drawn once by QPainter the way the host shows it.
QImage BoardPicture()
{
    static TBitmap picture(480, 256, clSilver);
    return QImage(picture.Bits(), picture.Width(), picture.Height(), picture.BytesPerLine(), QImage::Format_RGB888);
}

void PaintOntoImage(benchmark::State& state)
{
    const QImage source = BoardPicture();
    QImage target(480, 256, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.drawImage(QPoint(0, 0), source);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

class PictureWidget : public QWidget {
public:
    PictureWidget() { setAttribute(Qt::WA_OpaquePaintEvent); setFixedSize(480, 256); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), BoardPicture());
    }
};

// The same through a shown widget: paint event, backing store and flush.
void PaintWidget(benchmark::State& state)
{
    PictureWidget widget;
    widget.show();
    QApplication::processEvents();
    for (auto _ : state)
        widget.repaint();
}

const char* const LevelNames[] = {"beginner 10x10", "intermediate 16x16", "expert 30x16"};

void Register()
{
    struct TEvent {
        const char* name;
        void (*function)(benchmark::State&);
    };
    const TEvent events[] = {
        {"new game (Nowa)", NewGame},   {"level change", LevelChange}, {"flood press", FloodPress},
        {"losing press", LosingPress}, {"right press", RightPress},    {"clock tick", ClockTick},
    };
    for (const TEvent& e : events)
        benchmark::RegisterBenchmark(e.name, e.function)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("floor: paint 480x256 onto QImage", PaintOntoImage)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("paint 480x256 through a widget", PaintWidget)->Unit(benchmark::kMicrosecond);
}

// Keeps each benchmark's time (the median when repeated) for the table of
// ratios to the floor printed after the usual report.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const std::string name = run.run_name.str();
            if (median || (run.run_type == Run::RT_Iteration && !times.count(name)))
                times[name] = run.GetAdjustedRealTime();
            if (!order.empty() && order.back() == name)
                continue;
            order.push_back(name);
        }
    }

    void PrintRatios() const
    {
        const auto floor = times.find("floor: paint 480x256 onto QImage");
        if (floor == times.end())
            return;
        std::printf("\n%-44s %12s %10s\n", "event (median)", "time us", "/ floor");
        for (const std::string& name : order) {
            std::string shown = name.substr(0, name.find("/manual_time"));
            for (int level = 0; level < 3; ++level) {
                const std::string suffix = "/" + std::to_string(level);
                if (shown.size() > suffix.size() && shown.compare(shown.size() - suffix.size(), suffix.size(), suffix) == 0)
                    shown = shown.substr(0, shown.size() - suffix.size()) + ", " + LevelNames[level];
            }
            std::printf("%-44s %12.2f %10.2f\n", shown.c_str(), times.at(name), times.at(name) / floor->second);
        }
    }

private:
    std::map<std::string, double> times;
    std::vector<std::string> order;
};

// Whether the arguments ask for the shown window; the flag is taken out of them.
bool TakeShownFlag(int& argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--shown") == 0) {
            std::memmove(argv + i, argv + i + 1, sizeof(char*) * static_cast<std::size_t>(argc - i));
            --argc;
            return true;
        }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool shown = TakeShownFlag(argc, argv);
    QApplication qtApp(argc, argv);
    benchmark::Initialize(&argc, argv);
    TBenchGame headless;
    if (shown) {
        Window().AttachHandle(std::make_unique<FormWindow>(Window()));
        Window().Show();
        QApplication::processEvents();
    }
    Register();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
