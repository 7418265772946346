// A screen reader's view of the running game, from a process of its own, on
// the end-to-end tests' word: it finds the game's window, reads its
// IAccessible tree, acts through it and hears the events the game sends.
// One word a line on stdin; each answer is some lines on stdout and a line
// "." after them. A thread reads the words and posts each to the main
// thread, which makes the calls and serves the events' messages meanwhile.
//   tree          the main window's client and each child: id, role, name,
//                 default action
//   name ID       a child's name
//   open ID       the child's default action
//   focus         the child that has the focus
//   description   what the client says of the game
//   events        the events heard since the last "events": event, child
//   about         the about box's client and each label's text
//   link          the about box's link's default action

#include "AccessibleReading.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr UINT WordMessage = WM_APP + 1;

HWND game = nullptr;
std::vector<std::string> heard;

void CALLBACK hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    if (window != game || object != OBJID_CLIENT)
        return;
    const char* name = event == EVENT_OBJECT_FOCUS             ? "focus"
                       : event == EVENT_OBJECT_NAMECHANGE        ? "name"
                       : event == EVENT_OBJECT_REORDER           ? "reorder"
                       : event == EVENT_OBJECT_DESCRIPTIONCHANGE ? "description"
                                                                 : nullptr;
    if (name)
        heard.push_back(std::string(name) + " " + std::to_string(child));
}

std::string line(IAccessible* object, long id)
{
    return std::to_string(id) + " | " + utf8Of(roleText(roleOf(object, id))) + " | " + utf8Of(nameOf(object, id)) +
           " | " + utf8Of(defaultActionOf(object, id));
}

// The main window, found by its class, and its client.
AccessibleRef client(std::vector<std::string>& out)
{
    game = FindWindowW(L"DreloT.Form", nullptr);
    AccessibleRef object = game ? objectOfWindow(game) : AccessibleRef{};
    if (!object)
        out.push_back("error: no game window to read");
    return object;
}

void tree(std::vector<std::string>& out)
{
    const AccessibleRef object = client(out);
    if (!object)
        return;
    out.push_back("client | " + utf8Of(roleText(roleOf(object.get(), CHILDID_SELF))) + " | " +
                  utf8Of(nameOf(object.get(), CHILDID_SELF)) + " | children " +
                  std::to_string(childCountOf(object.get())) + " | " +
                  utf8Of(descriptionOf(object.get(), CHILDID_SELF)));
    for (const Child& child : childrenOf(object.get()))
        out.push_back(child.object ? "object" : line(object.get(), child.id));
}

HWND aboutBox()
{
    HWND found = nullptr;
    EnumWindows(
        [](HWND window, LPARAM into) {
            wchar_t className[16] = {};
            if (GetClassNameW(window, className, 16) && lstrcmpW(className, L"#32770") == 0 &&
                GetWindow(window, GW_OWNER) == game && IsWindowVisible(window)) {
                *reinterpret_cast<HWND*>(into) = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The box's children as the system's object gives them, each window's own
// client read as the reader goes into it; calls the visitor with each.
template <class Visit>
bool eachAboutChild(std::vector<std::string>& out, Visit visit)
{
    client(out);
    const HWND box = game ? aboutBox() : nullptr;
    const AccessibleRef object = box ? objectOfWindow(box) : AccessibleRef{};
    if (!object) {
        out.push_back("error: no about box to read");
        return false;
    }
    out.push_back("dialog | " + utf8Of(roleText(roleOf(object.get(), CHILDID_SELF))) + " | " +
                  utf8Of(nameOf(object.get(), CHILDID_SELF)) + " | children " +
                  std::to_string(childCountOf(object.get())));
    for (const Child& child : childrenOf(object.get())) {
        HWND window = nullptr;
        if (!child.object || WindowFromAccessibleObject(child.object.get(), &window) != S_OK || window == box)
            continue;
        const AccessibleRef inside = objectOfWindow(window);
        if (inside)
            visit(inside.get());
    }
    return true;
}

void about(std::vector<std::string>& out)
{
    eachAboutChild(out, [&](IAccessible* object) {
        out.push_back(utf8Of(roleText(roleOf(object, CHILDID_SELF))) + " | " + utf8Of(nameOf(object, CHILDID_SELF)) +
                      " | children " + std::to_string(childCountOf(object)) + " | " +
                      utf8Of(defaultActionOf(object, CHILDID_SELF)) +
                      ((stateOf(object, CHILDID_SELF) & STATE_SYSTEM_FOCUSABLE) ? " | focusable" : ""));
    });
}

void link(std::vector<std::string>& out)
{
    int links = 0;
    std::vector<std::string> read;
    if (!eachAboutChild(read, [&](IAccessible* object) {
            if (roleOf(object, CHILDID_SELF) == ROLE_SYSTEM_LINK &&
                object->accDoDefaultAction(childId(CHILDID_SELF)) == S_OK)
                ++links;
        })) {
        out = read;
        return;
    }
    out.push_back(links == 1 ? "ok" : "error: " + std::to_string(links) + " links followed");
}

std::vector<std::string> answer(const std::string& word)
{
    std::istringstream in(word);
    std::string verb;
    long id = 0;
    in >> verb >> id;
    std::vector<std::string> out;
    if (verb == "tree") {
        tree(out);
    } else if (verb == "about") {
        about(out);
    } else if (verb == "link") {
        link(out);
    } else if (verb == "events") {
        out.swap(heard);
        out.insert(out.begin(), "events");
    } else if (const AccessibleRef object = client(out); !object) {
    } else if (verb == "name") {
        out.push_back(utf8Of(nameOf(object.get(), id)));
    } else if (verb == "open") {
        const HRESULT done = object->accDoDefaultAction(childId(id));
        out.push_back(done == S_OK ? "ok" : "error: " + std::to_string(done));
    } else if (verb == "focus") {
        VARIANT focused{};
        const HRESULT found = object->get_accFocus(&focused);
        out.push_back(found == S_OK && focused.vt == VT_I4 ? std::to_string(focused.lVal) : "none");
        VariantClear(&focused);
    } else if (verb == "description") {
        out.push_back(utf8Of(descriptionOf(object.get(), CHILDID_SELF)));
    } else {
        out.push_back("error: no word '" + word + "'");
    }
    return out;
}

DWORD WINAPI readWords(void* thread)
{
    const auto target = static_cast<DWORD>(reinterpret_cast<UINT_PTR>(thread));
    for (std::string word; std::getline(std::cin, word);) {
        if (!word.empty() && word.back() == '\r')
            word.pop_back();
        PostThreadMessageW(target, WordMessage, 0, reinterpret_cast<LPARAM>(new std::string(word)));
    }
    PostThreadMessageW(target, WM_QUIT, 0, 0);
    return 0;
}

}  // namespace

int main()
{
    const ComApartment com;
    // The thread's queue, before the word thread posts to it.
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_REORDER, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr, hear,
                                               0, 0, WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    CloseHandle(CreateThread(nullptr, 0, readWords,
                             reinterpret_cast<void*>(static_cast<UINT_PTR>(GetCurrentThreadId())), 0, nullptr));
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WordMessage) {
            const auto* word = reinterpret_cast<std::string*>(message.lParam);
            for (const std::string& text : answer(*word))
                std::printf("%s\n", text.c_str());
            std::printf(".\n");
            std::fflush(stdout);
            delete word;
            continue;
        }
        DispatchMessageW(&message);
    }
    UnhookWinEvent(hook);
    return 0;
}
