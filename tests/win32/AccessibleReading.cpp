/*
 * Asks accessible objects through IAccessible and turns the answers into plain strings, numbers
 * and rectangles, so that a failed call comes back as a value a test can compare. objectOfWindow
 * gives the object to start from, and its AccessibleRef keeps it alive while the readers borrow
 * the bare pointer. childId names which child is meant, and the shared helpers textOf and numberOf
 * sort out failed or unexpected answers.
 */
#include "AccessibleReading.h"

AccessibleRef::~AccessibleRef()
{
    if (object)
        object->Release();
}

AccessibleRef& AccessibleRef::operator=(AccessibleRef&& other) noexcept
{
    // Without this check a move onto itself would release the object and leave the reference
    // empty.
    if (this != &other) {
        if (object)
            object->Release();
        object = other.object;
        other.object = nullptr;
    }
    return *this;
}

AccessibleRef objectOfWindow(HWND window, LONG id)
{
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(id), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))))
        return AccessibleRef{};
    // AccessibleObjectFromWindow has already counted this reference for the caller, so it is taken
    // over without an AddRef.
    return AccessibleRef{object};
}

VARIANT childId(long id)
{
    VARIANT v{};
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

namespace {

template <class Getter>
std::wstring textOf(Getter get)
{
    BSTR text = nullptr;
    std::wstring result;
    // S_FALSE, the usual answer for "no such text", reads as empty too.
    if (get(&text) == S_OK && text)
        result.assign(text, SysStringLen(text));
    SysFreeString(text);
    return result;
}

long numberOf(HRESULT result, const VARIANT& value)
{
    // A role may also come as a string; that gives -1 here, and the caller's VariantClear frees
    // it.
    return result == S_OK && value.vt == VT_I4 ? value.lVal : -1;
}

}  // namespace

std::wstring nameOf(IAccessible* object, long id)
{
    return textOf([&](BSTR* text) { return object->get_accName(childId(id), text); });
}

std::wstring descriptionOf(IAccessible* object, long id)
{
    return textOf([&](BSTR* text) { return object->get_accDescription(childId(id), text); });
}

std::wstring defaultActionOf(IAccessible* object, long id)
{
    return textOf([&](BSTR* text) { return object->get_accDefaultAction(childId(id), text); });
}

long roleOf(IAccessible* object, long id)
{
    VARIANT role{};
    const long found = numberOf(object->get_accRole(childId(id), &role), role);
    VariantClear(&role);
    return found;
}

long stateOf(IAccessible* object, long id)
{
    VARIANT state{};
    const long found = numberOf(object->get_accState(childId(id), &state), state);
    VariantClear(&state);
    return found;
}

long childCountOf(IAccessible* object)
{
    long count = -1;
    return object->get_accChildCount(&count) == S_OK ? count : -1;
}

RECT locationOf(IAccessible* object, long id)
{
    long left = 0, top = 0, width = 0, height = 0;
    if (object->accLocation(&left, &top, &width, &height, childId(id)) != S_OK)
        return RECT{};
    return RECT{left, top, left + width, top + height};
}

std::wstring roleText(long role)
{
    wchar_t text[64] = {};
    GetRoleTextW(static_cast<DWORD>(role), text, 64);
    return text;
}

std::vector<Child> childrenOf(IAccessible* object)
{
    const long count = childCountOf(object);
    if (count <= 0)
        return {};
    std::vector<VARIANT> found(static_cast<std::size_t>(count));
    long obtained = 0;
    AccessibleChildren(object, 0, count, found.data(), &obtained);
    std::vector<Child> children;
    // Only the first obtained entries were filled, which may be fewer than count.
    for (long i = 0; i < obtained; ++i) {
        VARIANT& v = found[static_cast<std::size_t>(i)];
        Child child;
        IAccessible* own = nullptr;
        if (v.vt == VT_I4)
            child.id = v.lVal;
        else if (v.vt == VT_DISPATCH && v.pdispVal && SUCCEEDED(v.pdispVal->QueryInterface(&own)))
            child.object = AccessibleRef{own};
        children.push_back(std::move(child));
        // QueryInterface took a reference of its own, so this lets go only the one that came in
        // the VARIANT.
        VariantClear(&v);
    }
    return children;
}
