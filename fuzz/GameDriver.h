#pragma once

#include "game/HeadlessGame.h"
#include "board/Grid.h"
#include "platform/Bitmap.h"
#include "platform/Image.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

// What a player (or the clock) can do to the game.
enum class TAction : std::uint8_t {
    Press,    // a button goes down at a position
    Release,  // a button comes up at a position
    Wait,     // time passes with the program idle: every tick falls due
    Busy,     // time passes inside a long handler: at most one late tick
    NewGame,  // "Nowa", by the menu or by F2
    Level,    // one of the three level items
    About,    // "Inormacje": the about box
    Quit,     // "Koniec": the program ends, nothing follows
};

// Where a pointer event happens. The position is worked out against the
// level in force when the event arrives.
enum class TWhere : std::uint8_t {
    Board,   // a visible cell: a = column, b = row (taken modulo the level's)
    Margin,  // the hidden column (a odd) or row (a even); b picks the cell along it
    Around,  // anywhere on or just around the client area: (2a - 16, 2b - 16)
    FarOut,  // up to half a million pixels away in any direction
};

// One event in four bytes, exactly as the fuzzer's input carries it.
struct TGameEvent {
    std::uint8_t op = 0;
    std::uint8_t mode = 0;  // pointer events: button | where << 2 | offset in the cell << 4
    std::uint8_t a = 0;
    std::uint8_t b = 0;

    TAction Action() const;

    static TGameEvent Pointer(TAction action, TMouseButton button, TWhere where, int a, int b, int offset = 5);
    static TGameEvent Wait(int ms);
    static TGameEvent Busy(int ms);
    static TGameEvent NewGame();
    static TGameEvent Level(TLevelId level);
    static TGameEvent About();
    static TGameEvent Quit();
};

// A whole input: the seed of the mine layouts, then the events.
struct TGamePlay {
    std::uint32_t seed = 0;
    std::vector<TGameEvent> events;
};

TGamePlay DecodePlay(const std::uint8_t* data, std::size_t size);
std::vector<std::uint8_t> EncodePlay(const TGamePlay& play);

// The game started headless the way the program starts it, driven one event
// at a time. After every event it checks what must hold in any game and
// aborts with a message on the first rule broken.
class TGameDriver {
public:
    explicit TGameDriver(std::uint32_t seed);
    ~TGameDriver();
    TGameDriver(const TGameDriver&) = delete;
    TGameDriver& operator=(const TGameDriver&) = delete;

    // False once the program has ended: later events have nowhere to go.
    bool Apply(const TGameEvent& event);
    void Play(const std::vector<TGameEvent>& events);

    int Losses() const { return losses; }
    // The most cells opened at once in any game so far.
    int MostOpened() const { return mostOpened; }

private:
    void PointAt(const TGameEvent& event, int& x, int& y) const;
    void Fail(const std::string& rule) const;

    // What must hold after every event, one rule each.
    void CheckRules(TAction action);
    void CheckWindowFitsTheLevel() const;
    void CheckLevelItems() const;
    void CheckCells(int& flags, int& opened) const;
    void CheckCounter(int flags) const;
    void CheckClock() const;
    void CheckLostGameStands(TAction action);

    TMainWindow& Window() const { return headless->Window(); }
    const TGame& Game() const { return *headless->Window().Game(); }

    std::mt19937 engine;
    std::unique_ptr<THeadlessGame> headless;
    bool ended = false;
    std::size_t applied = 0;

    // The board as the loss left it; nothing but a new game may change it.
    bool lost = false;
    int secondsAtLoss = 0;
    TBitmap boardAtLoss;
    TBitmap counterAtLoss;
    TGrid gridAtLoss;

    int losses = 0;
    int mostOpened = 0;
};
