/*
 * Plays the steps of a play on a headless game and hands the sink a frame for the start and for
 * each step that is not a check. A step that shows the about box does not return from Apply at
 * once: the box's WaitForEnd calls RunInDialog, and a nested RunUntil plays the steps that follow.
 * Both loops share next, so no step is played twice, and owed, so each frame is sent once. Failed
 * checks are collected and the run goes on.
 */
#include "PlayRunner.h"

#include "KeyboardMenu.h"
#include "PlayText.h"
#include "game/HeadlessGame.h"
#include "platform/ModalWindow.h"
#include "platform/Random.h"
#include "platform/Shell.h"
#include "reading/ClientReader.h"

#include <memory>
#include <optional>
#include <utility>

namespace {

TMouseButton MouseButton(TPlayButton button)
{
    switch (button) {
    case TPlayButton::Left: return TMouseButton::mbLeft;
    case TPlayButton::Right: return TMouseButton::mbRight;
    case TPlayButton::Middle: return TMouseButton::mbMiddle;
    }
    return TMouseButton::mbLeft;
}

// What a key of a play is to the main window's board, if anything.
std::optional<TKeyPress> BoardKey(const TKeyStep& step)
{
    // The lambda returns an optional so that the Letter case can choose between it and nullopt in
    // one expression.
    const auto press = [&step](TKey key) { return std::optional(TKeyPress{key, step.ctrl, false}); };
    switch (step.name) {
    case TKeyName::Left: return press(TKey::Left);
    case TKeyName::Right: return press(TKey::Right);
    case TKeyName::Up: return press(TKey::Up);
    case TKeyName::Down: return press(TKey::Down);
    case TKeyName::Home: return press(TKey::Home);
    case TKeyName::End: return press(TKey::End);
    case TKeyName::PageUp: return press(TKey::PageUp);
    case TKeyName::PageDown: return press(TKey::PageDown);
    case TKeyName::Enter: return press(TKey::Enter);
    case TKeyName::Space: return press(TKey::Space);
    case TKeyName::Menu: return press(TKey::ContextMenu);
    // M alone is a board key; Alt with M and the other letters are left to the menu bar.
    case TKeyName::Letter: return step.letter == 'M' && !step.alt ? press(TKey::Mark) : std::nullopt;
    case TKeyName::F2:
    case TKeyName::Escape: break;
    }
    return std::nullopt;
}

// A left click in the middle of a control, as the player's pointer gives it.
void ClickOn(TForm& form, const TControl& control)
{
    // The middle is rounded down: a control at left 10 and 25 wide is clicked at 10 + 12 = 22.
    // Press and release share the point, so both fall on the same control.
    const TRect place = control.ClientRectOnForm();
    const int x = place.left + place.width / 2;
    const int y = place.top + place.height / 2;
    form.MouseDown(TMouseButton::mbLeft, x, y);
    form.MouseUp(TMouseButton::mbLeft, x, y);
}

// One run of a play. It keeps the play and the sink by reference, so both must outlive it, and it
// cannot be copied, because the dialog window and the open handler point back to this very object.
class TPlayRun {
public:
    TPlayRun(const TPlay& play, const TFrameSink& sink);
    ~TPlayRun();
    TPlayRun(const TPlayRun&) = delete;
    TPlayRun& operator=(const TPlayRun&) = delete;

    std::vector<std::string> Run();

private:
    // The about box's window: shown while its modal showing lasts, during
    // which the play goes on, as a host's events go on in its modal loop.
    class TDialogWindow final : public TModalWindow {
    public:
        explicit TDialogWindow(TPlayRun& run) : run(run) {}
        bool shown = false;

        // Frame() takes the pictures when it needs them, so changes of size or area need no answer
        // here.
        void ClientSizeChanged() override {}
        void AreasChanged(const std::vector<TRect>&) override {}
        void Show() override { shown = true; }
        void Hide() override { shown = false; }

    private:
        // Waiting means playing on: this returns when the box has ended or when the play has no
        // steps left.
        void WaitForEnd() override { run.RunInDialog([this] { return Ended(); }); }
        // The box goes at once, before the step that closed it is framed.
        void ModalEnded() override { shown = false; }

        TPlayRun& run;
    };

    void RunUntil(const std::function<bool()>& done);
    void RunInDialog(const std::function<bool()>& done);
    void Apply(const TStep& step);
    void Pointer(const TPointerStep& step);
    void Key(const TStep& at, const TKeyStep& step);
    void Menu(const TStep& step, const std::string& path);
    void About(TAboutPart part);
    void PayFrame();
    TFrame Frame() const;
    void Fail(const TStep& step, const std::string& why);

    TMainWindow& Window() const { return headless.Window(); }
    TAboutBox& Box() const { return headless.AboutBox(); }
    bool MainShown() const { return !headless.application.Terminated(); }
    // A modal box takes the input of the window under it.
    bool MainTakesInput() const { return MainShown() && !dialog->shown; }

    const TPlay& play;
    const TFrameSink& sink;
    // Must stay declared before keyboard, which is built from this game's menu bar and keeps a
    // reference to it.
    THeadlessGame headless;
    TKeyboardMenu keyboard;
    TDialogWindow* dialog = nullptr;  // the about box owns it
    // The handler that was set before this run, which the destructor puts back.
    Shell::TOpenHandler desktop;
    // The addresses opened since a step's frame was last sent.
    std::vector<std::string> opened;
    std::vector<std::string> errors;
    // The index of the next step to play, shared by the outer loop and the one inside the dialog.
    std::size_t next = 0;
    const TStep* owed = nullptr;  // the step whose frame is still to come
};

TPlayRun::TPlayRun(const TPlay& play, const TFrameSink& sink)
    : play(play), sink(sink), keyboard(headless.Window().MenuBar())
{
    auto window = std::make_unique<TDialogWindow>(*this);
    // The plain pointer is taken before the move, which leaves window null.
    dialog = window.get();
    Box().AttachHandle(std::move(window));
    desktop = Shell::SetOpenHandler([this](TForm*, const std::string& address) { opened.push_back(address); });
    // The random numbers are set up before the new game is chosen, so that what the game draws
    // from then on follows from the play's seed.
    Rng::SetSource({});
    Rng::SetSeed(play.seed);
    Window().ChooseNewGame();
}

TPlayRun::~TPlayRun()
{
    // The run's own handler captures this and must not stay set once the object is gone.
    Shell::SetOpenHandler(desktop);
}

std::vector<std::string> TPlayRun::Run()
{
    sink(nullptr, Frame());
    // This outermost loop has no end of its own to wait for and stops only when the steps run out.
    RunUntil([] { return false; });
    return errors;
}

void TPlayRun::RunUntil(const std::function<bool()>& done)
{
    while (next < play.steps.size() && !done()) {
        // next moves on before the step is applied, because Apply may come back into this loop. If
        // step 1 shows the box and step 3 closes it, the inner loop plays 2 and 3 and the outer
        // one goes on with 4.
        const TStep& step = play.steps[next++];
        // A check looks at a frame made on the spot; it owes none and sends none to the sink.
        if (const auto* expect = std::get_if<TExpectStep>(&step.action)) {
            if (const std::string wrong = CheckFrame(*expect, Frame()); !wrong.empty())
                Fail(step, wrong);
            continue;
        }
        // Set before Apply, so that a dialog opened by this step can send its frame before further
        // steps are played.
        owed = &step;
        Apply(step);
        // Sends nothing if the dialog has already paid for this step, as owed is then null.
        PayFrame();
    }
}

void TPlayRun::RunInDialog(const std::function<bool()>& done)
{
    // The step that showed the box is done once the box stands.
    PayFrame();
    RunUntil(done);
}

void TPlayRun::PayFrame()
{
    // Clearing owed as it is read is what keeps a step from being framed twice. The addresses are
    // cleared after the sink has had them, so they go with one step only.
    if (const TStep* step = std::exchange(owed, nullptr)) {
        sink(step, Frame());
        opened.clear();
    }
}

void TPlayRun::Apply(const TStep& step)
{
    // A tick hands the clock all its periods as one span: 3 periods at an interval of 1000 make
    // 3000. A move has no effect but still gets its frame from RunUntil.
    const TStepAction& action = step.action;
    if (const auto* pointer = std::get_if<TPointerStep>(&action))
        Pointer(*pointer);
    else if (const auto* key = std::get_if<TKeyStep>(&action))
        Key(step, *key);
    else if (const auto* menu = std::get_if<TMenuStep>(&action))
        Menu(step, menu->path);
    else if (const auto* tick = std::get_if<TTickStep>(&action))
        headless.clock.Idle(static_cast<long>(tick->periods) * Window().Clock().Interval());
    else if (const auto* about = std::get_if<TAboutStep>(&action))
        About(about->part);
    // A move changes nothing in the core: no control follows the pointer.
}

void TPlayRun::Pointer(const TPointerStep& step)
{
    // Stays null when the window named is not shown or, for the main one, lies under the box; the
    // step then does nothing, and that is no error.
    TForm* form = nullptr;
    if (step.window == TPlayWindow::Main && MainTakesInput())
        form = &Window();
    else if (step.window == TPlayWindow::About && dialog->shown)
        form = &Box();
    if (!form)
        return;
    if (step.action == TPointerAction::Press)
        form->MouseDown(MouseButton(step.button), step.x, step.y);
    else
        form->MouseUp(MouseButton(step.button), step.x, step.y);
}

void TPlayRun::Key(const TStep& at, const TKeyStep& step)
{
    // Enter and M mean something outside the board too, and F2 and Escape have no board key, so
    // the flag below is left for keys such as the arrows, Home and Space.
    const std::optional<TKeyPress> boardKey = BoardKey(step);
    // Where no host is known to agree on what they do, the play may not go.
    const bool unmodelled = step.name != TKeyName::Enter && step.name != TKeyName::Letter && boardKey;
    // The box is asked first because it takes the main window's input. F2, Escape and letters are
    // swallowed here.
    if (dialog->shown) {
        if (unmodelled)
            return Fail(at, "a play presses this key on the board alone, not in the about box");
        // Enter presses the default button; nothing in the box cancels.
        if (step.name == TKeyName::Enter)
            ClickOn(Box(), Box().OKButton());
        return;
    }
    if (!MainShown())
        return;
    // The bar is tested as well because Enter and M are also menu keys: in the bar they go to
    // keyboard.Key, outside it to the board.
    if (!keyboard.InBar() && boardKey) {
        Window().KeyDown(*boardKey);
        return;
    }
    if (unmodelled)
        return Fail(at, "a play presses this key on the board alone, not in the menu bar");
    // Click may return only after the about box has ended, with later steps played meanwhile, so
    // nothing here should rely on the state from before it.
    if (TMenuItem* item = keyboard.Key(step))
        item->Click();
}

void TPlayRun::Menu(const TStep& step, const std::string& path)
{
    // The path is looked up before the window is asked for input, so a wrong path is reported even
    // while the box is up.
    TMenuItem* item = MenuItemAt(Window().MenuBar(), path);
    if (!item) {
        Fail(step, "no menu item is at " + path);
        return;
    }
    if (!MainTakesInput())
        return;
    // Left before the click, as the click may send frames, and these record where the keyboard is.
    keyboard.Leave();
    item->Click();
}

void TPlayRun::About(TAboutPart part)
{
    if (!dialog->shown)
        return;
    // The link and OK are clicked through the form's mouse handling, while Close calls the form
    // directly, since a title bar has no place in the client area.
    switch (part) {
    case TAboutPart::Link: ClickOn(Box(), Box().MakerLink()); break;
    case TAboutPart::Ok: ClickOn(Box(), Box().OKButton()); break;
    case TAboutPart::Close: Box().Close(); break;
    }
}

TFrame TPlayRun::Frame() const
{
    // The main window goes in first, which gives WindowsShown its "main about". Level and menu are
    // read even when the main window is no longer shown.
    TFrame frame;
    if (MainShown())
        frame.windows.push_back({WindowName(TPlayWindow::Main), Window().ClientPicture()});
    if (dialog->shown)
        frame.windows.push_back({WindowName(TPlayWindow::About), Box().ClientPicture()});
    frame.level = CheckedCaptions(Window().MenuBar());
    frame.menu = keyboard.Where();
    frame.opened = opened;
    return frame;
}

void TPlayRun::Fail(const TStep& step, const std::string& why)
{
    errors.push_back("line " + std::to_string(step.line) + ": " + StepText(step) + ": " + why);
}

}  // namespace

std::vector<std::string> RunPlay(const TPlay& play, const TFrameSink& sink)
{
    TPlayRun run(play, sink);
    return run.Run();
}

// Gives an empty text when the frame shows what was expected, otherwise what is wrong.
std::string CheckFrame(const TExpectStep& expect, const TFrame& frame)
{
    std::string shown;
    const TBitmap* main = frame.Picture(WindowName(TPlayWindow::Main));
    // Level and Windows do not look at the main picture, so they can be checked after the main
    // window has gone; the other checks dereference it.
    const bool onMain = expect.check != TCheck::Level && expect.check != TCheck::Windows;
    if (onMain && !main)
        return "the main window is not shown";
    switch (expect.check) {
    case TCheck::Counter: shown = ClientReader::Counter(*main, 0, main->Width()); break;
    case TCheck::Clock: shown = ClientReader::Clock(*main, 0, main->Width()); break;
    case TCheck::Face: shown = FaceWord(ClientReader::Face(*main, 0, main->Width())); break;
    case TCheck::Row: {
        // The board's size is worked out from the picture: with cells of 16 pixels, a width of 144
        // would be 9 columns, and the panel's height is taken off before the rows are counted.
        const int cols = main->Width() / ClientReader::CellSize;
        const int rows = (main->Height() - ClientReader::PanelHeight) / ClientReader::CellSize;
        // Rows count from 0, so on a board of 9 rows 8 is the last and 9 is refused before it can
        // index the lines read.
        if (expect.row >= rows)
            return "the board has " + std::to_string(rows) + " rows";
        shown = ClientReader::Board(*main, 0, cols, rows)[static_cast<std::size_t>(expect.row)];
        break;
    }
    case TCheck::Level: shown = frame.level; break;
    case TCheck::Windows: shown = frame.WindowsShown(); break;
    }
    if (shown == expect.shown)
        return {};
    return "it shows " + shown;
}
