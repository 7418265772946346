#include "WebHost.h"

#include "FormWindow.h"
#include "Input.h"
#include "Page.h"
#include "window/MainWindow.h"

#include <emscripten/emscripten.h>

// The maker's page opens in a new tab that cannot reach back to the game.
WebHost::WebHost()
    : THostKit([](TForm*, const std::string& address) { drelot_open_address(address.c_str()); })
{
    Input::start();
}

void WebHost::TitleChanged(const std::string& title)
{
    drelot_page_title(title.c_str());
}

std::unique_ptr<TFormHandle> WebHost::MakeWindow(TForm& form)
{
    return std::make_unique<FormWindow>(form, windows++, form.BorderStyle == TBorderStyle::bsDialog);
}

void WebHost::RunEvents(TForm& mainForm)
{
    // The main window is the page's first; a screen reader may be anywhere
    // on the page, so the description is always there.
    if (auto* main = dynamic_cast<TMainWindow*>(&mainForm))
        description = std::make_unique<PageDescription>(0, *main);
    drelot_page_started();
    // The page runs the events from here on; the game's objects stay.
    emscripten_exit_with_live_runtime();
}

void WebHost::EndEvents()
{
    Input::stop();
    description.reset();
    drelot_ended();
}
