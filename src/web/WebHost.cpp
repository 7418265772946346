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
    // The program's main form is its main window (Program.cpp makes it
    // first), the page's first window. No page can tell whether a screen
    // reader reads it, so the description is always there.
    description = std::make_unique<PageDescription>(0, static_cast<TMainWindow&>(mainForm));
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
