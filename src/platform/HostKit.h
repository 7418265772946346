#pragma once

#include "Application.h"
#include "LazyFormHandle.h"
#include "Shell.h"
#include "Timer.h"

#include <map>
#include <memory>
#include <utility>

// Whether the program has ended. A platform may still deliver a timer it
// had queued, or a host be asked to run its loop, after the game is gone:
// nothing of the game runs then.
bool ProgramEnded();

// The part of a timer scheduler that every host shares. Each game timer has
// a slot for the platform's timer (kept once made, since a timer may be
// stopped inside its own tick); switching a timer on arms its slot afresh,
// switching it off disarms it. The game's timer ticks at the end of a period
// only while the program runs, and the host stops them all when it ends.
template <class TSlot>
class THostTimers : public TTimerScheduler {
public:
    void Start(TTimer& timer) final
    {
        TSlot& slot = timerSlots[&timer];
        Disarm(slot);
        Arm(timer, slot);
    }
    void Stop(TTimer& timer) final
    {
        if (auto it = timerSlots.find(&timer); it != timerSlots.end())
            Disarm(it->second);
    }
    void StopAll()
    {
        for (auto& entry : timerSlots)
            Disarm(entry.second);
    }

protected:
    // Starts the platform's timer for one period of this timer.
    virtual void Arm(TTimer& timer, TSlot& slot) = 0;
    // Stops it; a slot that is not armed stays as it is.
    virtual void Disarm(TSlot& slot) = 0;
    // The platform's call at the end of a timer's period.
    static void PeriodEnded(TTimer& timer)
    {
        if (!ProgramEnded())
            timer.Tick();
    }

    std::map<TTimer*, TSlot> timerSlots;
};

// What every host does alike. While the host lives, its timers drive the
// game's and its way of opening addresses serves Shell::Open. A dialog's
// window waits for its first showing: the first frame has only the main
// window to build. The event loop runs only for a program that has not
// ended, and ending the program stops every timer before the loop ends.
template <class TTimers>
class THostKit : public TApplicationHost {
public:
    THostKit(const THostKit&) = delete;
    THostKit& operator=(const THostKit&) = delete;

    std::unique_ptr<TFormHandle> CreateFormHandle(TForm& form) final
    {
        if (form.BorderStyle == TBorderStyle::bsDialog)
            return std::make_unique<TLazyFormHandle>([this, &form] { return MakeWindow(form); });
        return MakeWindow(form);
    }
    void Run(TForm& mainForm) final
    {
        if (!ProgramEnded())
            RunEvents(mainForm);
    }
    void Terminate() final
    {
        timers.StopAll();
        EndEvents();
    }
    // A desktop that shows no application title has nothing to update.
    void TitleChanged(const std::string&) override {}

protected:
    explicit THostKit(Shell::TOpenHandler open)
    {
        TTimer::SetScheduler(&timers);
        Shell::SetOpenHandler(std::move(open));
    }
    ~THostKit() override
    {
        Shell::SetOpenHandler({});
        TTimer::SetScheduler(nullptr);
    }

    // The platform's window for a form, made when the form needs one.
    virtual std::unique_ptr<TFormHandle> MakeWindow(TForm& form) = 0;
    // The platform's event loop, and its end.
    virtual void RunEvents(TForm& mainForm) = 0;
    virtual void EndEvents() = 0;

    TTimers& Timers() { return timers; }

private:
    TTimers timers;
};
