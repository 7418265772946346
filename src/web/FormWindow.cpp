#include "FormWindow.h"

#include "MenuBar.h"
#include "PageMarkup.h"
#include "Page.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Scale.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <map>

namespace {

std::map<int, FormWindow*>& windows()
{
    static std::map<int, FormWindow*> all;
    return all;
}

// A modal showing keeps the page's events flowing (the clock goes on
// ticking) while the game's code waits here for the box to close.
EM_ASYNC_JS(void, drelot_dialog_wait, (int id), {
    await new Promise(resolve => { drelotPage.windows[id].resume = resolve; });
});

}  // namespace

FormWindow::FormWindow(TForm& form, int id, bool dialog) : owner(form), number(id)
{
    windows()[id] = this;
    const std::string frame =
        dialog ? FrameHtml({id, form.Caption, true, {}, form.ClientWidth(), form.ClientHeight()}) : "";
    drelot_window_new(id, dialog ? frame.c_str() : nullptr);
    createTexts();
    createButtons();
    ClientSizeChanged();
    if (form.Menu)
        menu = std::make_unique<MenuBar>(id, *form.Menu);
}

FormWindow::~FormWindow()
{
    windows().erase(number);
}

FormWindow* FormWindow::byId(int id)
{
    const auto it = windows().find(id);
    return it == windows().end() ? nullptr : it->second;
}

void FormWindow::createButtons()
{
    for (TButton* button : ControlsOfKind<TButton>(owner)) {
        const TRect r = button->ClientRectOnForm();
        drelot_window_button(number, static_cast<int>(buttons.size()), button->Caption.c_str(), r.left, r.top, r.width,
                             r.height, button->Default);
        buttons.push_back(button);
    }
}

// The form paints its labels into its picture; screen readers find their
// texts, and a link as a link, over the places where they are painted.
void FormWindow::createTexts()
{
    for (TLabel* label : ControlsOfKind<TLabel>(owner)) {
        const TRect r = label->ClientRectOnForm();
        drelot_window_text(number, static_cast<int>(labels.size()), label->Caption().c_str(),
                           label->LinkAddress().c_str(), r.left, r.top, r.width, r.height);
        labels.push_back(label);
    }
}

void FormWindow::clickLabel(int index)
{
    if (index >= 0 && index < static_cast<int>(labels.size()))
        labels[index]->Click();
}

void FormWindow::pointerAt(int x, int y)
{
    const bool hand = owner.CursorAt(x, y) == TCursor::crHandPoint;
    if (hand != handCursor)
        drelot_window_cursor(number, hand);
    handCursor = hand;
}

int FormWindow::fit(double ratio, double roomWidth, double roomHeight)
{
    screen = TScreenScale::Fitting(ratio, owner.ClientWidth(), owner.ClientHeight(), roomWidth, roomHeight);
    return screen.Factor();
}

void FormWindow::clientPoint(long clientX, long clientY, int& x, int& y) const
{
    double deviceX = 0;
    double deviceY = 0;
    drelot_window_point(number, static_cast<int>(clientX), static_cast<int>(clientY), &deviceX, &deviceY);
    x = screen.ToGame(deviceX);
    y = screen.ToGame(deviceY);
}

void FormWindow::clickButton(int index)
{
    if (index >= 0 && index < static_cast<int>(buttons.size()))
        buttons[index]->Click();
}

void FormWindow::ClientSizeChanged()
{
    drelot_window_size(number, owner.ClientWidth(), owner.ClientHeight());
}

void FormWindow::AreasChanged(const std::vector<TRect>& areas)
{
    if (visible)
        for (const TRect& area : areas)
            paint(area);
}

// The canvas takes RGBA rows without padding; the form keeps RGB rows
// padded to four bytes.
void FormWindow::paint(const TRect& area)
{
    const TBitmap& picture = owner.ClientPicture();
    const TRect r = area.Intersected(picture.Bounds());
    if (r.IsEmpty())
        return;
    rgba.resize(static_cast<std::size_t>(r.width) * r.height * 4);
    std::uint8_t* out = rgba.data();
    for (int y = r.top; y < r.top + r.height; ++y) {
        const std::uint8_t* in = picture.Bits() + static_cast<std::size_t>(y) * picture.BytesPerLine() + r.left * 3;
        for (int x = 0; x < r.width; ++x, in += 3, out += 4) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
            out[3] = 255;
        }
    }
    drelot_window_paint(number, r.left, r.top, r.width, r.height, rgba.data());
}

void FormWindow::Show()
{
    visible = true;
    paint(owner.ClientPicture().Bounds());
    drelot_window_show(number, 1);
}

void FormWindow::Hide()
{
    visible = false;
    drelot_window_show(number, 0);
}

void FormWindow::WaitForEnd()
{
    drelot_dialog_open(number);
    drelot_dialog_wait(number);
}

void FormWindow::ModalEnded()
{
    drelot_dialog_close(number);
}

// The page's buttons, the dialog's close button and the windows' scale.
extern "C" {

EMSCRIPTEN_KEEPALIVE void drelot_button_click(int id, int index)
{
    if (FormWindow* window = FormWindow::byId(id))
        window->clickButton(index);
}

// A link's text followed by a screen reader: the label's click, as the mouse
// gives it on the picture.
EMSCRIPTEN_KEEPALIVE void drelot_label_click(int id, int index)
{
    if (FormWindow* window = FormWindow::byId(id))
        window->clickLabel(index);
}

EMSCRIPTEN_KEEPALIVE void drelot_window_close(int id)
{
    if (FormWindow* window = FormWindow::byId(id))
        window->form().Close();
}

// A window's scale for a room of the viewport, in device pixels: the core's
// rule, the same as the desktop hosts'.
EMSCRIPTEN_KEEPALIVE int drelot_window_fit(int id, double ratio, double roomWidth, double roomHeight)
{
    FormWindow* window = FormWindow::byId(id);
    return window ? window->fit(ratio, roomWidth, roomHeight) : 1;
}
}
