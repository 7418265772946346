#include "WebHost.h"

#include "FormWindow.h"
#include "Input.h"
#include "Page.h"
#include "platform/LazyFormHandle.h"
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
    const bool dialog = form.BorderStyle == TBorderStyle::bsDialog;
    const auto make = [&form, id, dialog]() -> std::unique_ptr<TFormHandle> {
        return std::make_unique<FormWindow>(form, id, dialog);
    };
    // A dialog's page elements wait for its first showing: the first frame
    // has only the main window to lay out.
    if (dialog)
        return std::make_unique<LazyFormHandle>(make);
    return make();
}

void WebHost::Run(TForm&)
{
    drelot_page_started();
    // The page runs the events from here on; the game's objects stay.
    emscripten_exit_with_live_runtime();
}

void WebHost::Terminate()
{
    scheduler.stopAll();
    Input::stop();
    drelot_ended();
}
