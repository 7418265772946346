#include "Shell.h"

#include <utility>

namespace Shell {

namespace {

TOpenHandler& Handler()
{
    static TOpenHandler handler;
    return handler;
}

}  // namespace

void Open(TForm* owner, const std::string& address)
{
    if (const TOpenHandler& handler = Handler())
        handler(owner, address);
}

TOpenHandler SetOpenHandler(TOpenHandler handler)
{
    return std::exchange(Handler(), std::move(handler));
}

}  // namespace Shell
