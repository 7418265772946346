#include "WebHost.h"

#include "FormWindow.h"
#include "Input.h"
#include "Page.h"
#include "platform/Shell.h"

#include <emscripten/emscripten.h>

WebHost::WebHost()
{
    TTimer::SetScheduler(&scheduler);
    // The maker's page opens in a new tab that cannot reach back to the game.
    Shell::SetOpenHandler([](TForm*, const std::string& address) { drelot_open_address(address.c_str()); });
    Input::start();
}

WebHost::~WebHost()
{
    Shell::SetOpenHandler({});
    TTimer::SetScheduler(nullptr);
}

void WebHost::TitleChanged(const std::string& title)
{
    drelot_page_title(title.c_str());
}

std::unique_ptr<TFormHandle> WebHost::CreateFormHandle(TForm& form)
{
    const int id = windows++;
    auto window = std::make_unique<FormWindow>(form, id, form.BorderStyle == TBorderStyle::bsDialog);
    Input::watchTouch(*window);
    return window;
}

void WebHost::Run(TForm&)
{
    // The page runs the events from here on; the game's objects stay.
    emscripten_exit_with_live_runtime();
}

void WebHost::Terminate()
{
    scheduler.stopAll();
    Input::stop();
    drelot_ended();
}
