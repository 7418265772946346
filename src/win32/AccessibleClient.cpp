/*
 * Answers assistive tools' IAccessible calls about one window's client, mixing what a subclass
 * reports with what the system's standard object says. Calls that name a child reduce its VARIANT
 * to an id, 0 for the client and 1 up to partCount() for the drawn parts, and then ask the
 * subclass through part(), partRect() or act(). Questions about the client that the subclass
 * leaves open are forwarded to the standard object while one is held. Every IAccessible call that
 * reads the window or the subclass first tests the connected flag, which disconnect() clears for
 * good.
 */
#include "AccessibleClient.h"

#include "SystemLibraries.h"

namespace {

// Roles and states travel as VT_I4 too, so get_accRole and get_accState build their answers with
// this as well as the calls that return a child id.
VARIANT childVariant(long id)
{
    VARIANT v{};
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

VARIANT self()
{
    return childVariant(CHILDID_SELF);
}

}  // namespace

AccessibleClient::AccessibleClient(HWND window) : window(window), standard(standardClientObject(window)) {}

AccessibleClient::~AccessibleClient()
{
    // Still set only if disconnect() never ran, since that releases the object and clears the
    // pointer; this keeps it to a single Release.
    if (standard)
        standard->Release();
}

LRESULT AccessibleClient::answer(WPARAM wParam)
{
    return connected ? accessibleResult(wParam, this) : 0;
}

void AccessibleClient::disconnect()
{
    if (!connected)
        return;
    // The subclass's hook runs first, while the object still counts as connected and holds the
    // standard object.
    disconnecting();
    // Cleared before anything is released, so a call that arrives during the remaining steps is
    // refused rather than reaching a released object.
    connected = false;
    if (standard)
        standard->Release();
    standard = nullptr;
    disconnectClients(this);
}

long AccessibleClient::partOf(const VARIANT& child) const
{
    // With three parts, ids 0 to 3 pass, while 4, -1 and a VARIANT of another type all give -1.
    if (child.vt != VT_I4 || child.lVal < 0 || child.lVal > partCount())
        return -1;
    return child.lVal;
}

// The connection is tested before partOf, because partOf calls the subclass's partCount(). The id
// is left unwritten when the object is disconnected, so callers must look at the result first.
HRESULT AccessibleClient::refusal(const VARIANT& child, long& id) const
{
    if (!connected)
        return CO_E_OBJNOTCONNECTED;
    id = partOf(child);
    return id < 0 ? E_INVALIDARG : S_OK;
}

// The field and the ask method must be a matching pair, such as Part::name with get_accName, so
// that the fallback answers the same question.
HRESULT AccessibleClient::partText(const VARIANT& child, BSTR* out, std::string Part::*field,
                                   HRESULT (STDMETHODCALLTYPE IAccessible::*ask)(VARIANT, BSTR*))
{
    long id = 0;
    if (const HRESULT refused = refusal(child, id); refused != S_OK)
        return refused;
    const Part shown = part(id);
    // Only the client falls back; a part with an empty text gets S_FALSE and a null string from
    // text().
    if (id == 0 && (shown.*field).empty() && standard)
        return (standard->*ask)(child, out);
    return text(shown.*field, out);
}

HRESULT AccessibleClient::text(const std::string& utf8, BSTR* out)
{
    if (!out)
        return E_POINTER;
    *out = utf8.empty() ? nullptr : newBstr(utf8);
    if (utf8.empty())
        return S_FALSE;
    // The text is known not to be empty here, so a null string can only mean that the allocation
    // failed.
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT AccessibleClient::QueryInterface(REFIID id, void** object)
{
    if (!object)
        return E_POINTER;
    // IAccessible derives from IDispatch, and that from IUnknown, in a single chain, so one
    // pointer serves all three interfaces.
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG AccessibleClient::AddRef()
{
    return ++references;
}

ULONG AccessibleClient::Release()
{
    // The count is kept in a local because the member is gone once the object deletes itself. It
    // starts at 1, the creator's own reference.
    const ULONG left = --references;
    if (left == 0)
        delete this;
    return left;
}

HRESULT AccessibleClient::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT AccessibleClient::GetTypeInfo(UINT, LCID, ITypeInfo**)
{
    return E_NOTIMPL;
}

HRESULT AccessibleClient::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return E_NOTIMPL;
}

HRESULT AccessibleClient::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return E_NOTIMPL;
}

HRESULT AccessibleClient::get_accParent(IDispatch** parent)
{
    if (!connected)
        return CO_E_OBJNOTCONNECTED;
    return standard ? standard->get_accParent(parent) : E_FAIL;
}

HRESULT AccessibleClient::get_accChildCount(long* count)
{
    if (!connected)
        return CO_E_OBJNOTCONNECTED;
    if (!count)
        return E_POINTER;
    *count = partCount();
    return S_OK;
}

// The parts are simple children: no object of their own.
HRESULT AccessibleClient::get_accChild(VARIANT child, IDispatch** object)
{
    if (!connected)
        return CO_E_OBJNOTCONNECTED;
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // S_FALSE with a null object tells the caller that the id is valid and to go on asking this
    // object about it. Id 0 is refused like a bad id, as the client is not its own child.
    return partOf(child) > 0 ? S_FALSE : E_INVALIDARG;
}

HRESULT AccessibleClient::get_accName(VARIANT child, BSTR* name)
{
    return partText(child, name, &Part::name, &IAccessible::get_accName);
}

HRESULT AccessibleClient::get_accValue(VARIANT child, BSTR* value)
{
    long id = 0;
    if (const HRESULT refused = refusal(child, id); refused != S_OK)
        return refused;
    if (value)
        *value = nullptr;
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleClient::get_accDescription(VARIANT child, BSTR* description)
{
    return partText(child, description, &Part::description, &IAccessible::get_accDescription);
}

HRESULT AccessibleClient::get_accRole(VARIANT child, VARIANT* role)
{
    long id = 0;
    if (const HRESULT refused = refusal(child, id); refused != S_OK)
        return refused;
    if (!role)
        return E_POINTER;
    const Part shown = part(id);
    if (id == 0 && shown.role == 0 && standard)
        return standard->get_accRole(child, role);
    *role = childVariant(shown.role);
    return S_OK;
}

HRESULT AccessibleClient::get_accState(VARIANT child, VARIANT* state)
{
    long id = 0;
    if (const HRESULT refused = refusal(child, id); refused != S_OK)
        return refused;
    if (!state)
        return E_POINTER;
    long flags = part(id).state;
    // Only a part gets the focus flag here; the client's own comes with the standard object's
    // state below.
    if (id > 0 && id == focusedPart() && GetFocus() == window)
        flags |= STATE_SYSTEM_FOCUSED;
    VARIANT own{};
    // If the standard object gives no usable state, the subclass's flags stand alone. For a client
    // that takes no focus both focus bits are masked out: a standard state of FOCUSABLE and
    // FOCUSED adds nothing.
    if (id == 0 && standard && standard->get_accState(child, &own) == S_OK && own.vt == VT_I4)
        flags |= takesFocus() ? own.lVal : own.lVal & ~(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED);
    *state = childVariant(flags);
    return S_OK;
}

HRESULT AccessibleClient::get_accHelp(VARIANT child, BSTR* help)
{
    if (!connected)
        return CO_E_OBJNOTCONNECTED;
    if (help)
        *help = nullptr;
    return partOf(child) < 0 ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleClient::get_accHelpTopic(BSTR* file, VARIANT child, long* topic)
{
    if (!connected)
        return CO_E_OBJNOTCONNECTED;
    if (file)
        *file = nullptr;
    if (topic)
        *topic = 0;
    return partOf(child) < 0 ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleClient::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    if (!connected)
        return CO_E_OBJNOTCONNECTED;
    const long id = partOf(child);
    if (id == 0 && standard)
        return standard->get_accKeyboardShortcut(child, shortcut);
    if (shortcut)
        *shortcut = nullptr;
    return id < 0 ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleClient::get_accFocus(VARIANT* focused)
{
    if (!connected)
        return CO_E_OBJNOTCONNECTED;
    if (!focused)
        return E_POINTER;
    focused->vt = VT_EMPTY;
    // Without the window's focus the answer is VT_EMPTY and S_FALSE; with it, a focusedPart() of 0
    // names the client itself.
    if (GetFocus() != window)
        return S_FALSE;
    *focused = childVariant(focusedPart());
    return S_OK;
}

HRESULT AccessibleClient::get_accSelection(VARIANT* selected)
{
    if (!connected)
        return CO_E_OBJNOTCONNECTED;
    if (!selected)
        return E_POINTER;
    selected->vt = VT_EMPTY;
    return S_FALSE;
}

HRESULT AccessibleClient::get_accDefaultAction(VARIANT child, BSTR* action)
{
    return partText(child, action, &Part::action, &IAccessible::get_accDefaultAction);
}

HRESULT AccessibleClient::accSelect(long flags, VARIANT child)
{
    if (!connected)
        return CO_E_OBJNOTCONNECTED;
    const long id = partOf(child);
    if (id == 0 && standard)
        return standard->accSelect(flags, child);
    return id < 0 ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleClient::accLocation(long* left, long* top, long* width, long* height, VARIANT child)
{
    long id = 0;
    if (const HRESULT refused = refusal(child, id); refused != S_OK)
        return refused;
    if (id == 0)
        return standard ? standard->accLocation(left, top, width, height, child) : E_FAIL;
    if (!left || !top || !width || !height)
        return E_POINTER;
    const RECT r = partRect(id);
    POINT corner{r.left, r.top};
    // Only the corner needs converting, since moving to screen coordinates leaves the size alone.
    // A part from (10, 20) to (50, 60) in a client whose origin is at (100, 200) is reported at
    // (110, 220), 40 by 40.
    ClientToScreen(window, &corner);
    *left = corner.x;
    *top = corner.y;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    return S_OK;
}

// From the client to its first or last part, and from part to part in
// their order; anything else about the client is the standard object's.
HRESULT AccessibleClient::accNavigate(long direction, VARIANT start, VARIANT* end)
{
    long id = 0;
    if (const HRESULT refused = refusal(start, id); refused != S_OK)
        return refused;
    if (!end)
        return E_POINTER;
    end->vt = VT_EMPTY;
    // Zero stands for nothing in that direction and ends in S_FALSE. With three parts, next from 2
    // gives 3, next from 3 gives 0, and previous from 1 gives 0 rather than the client.
    long to = 0;
    if (id == 0 && direction == NAVDIR_FIRSTCHILD)
        to = partCount() > 0 ? 1 : 0;
    else if (id == 0 && direction == NAVDIR_LASTCHILD)
        to = partCount();
    else if (id == 0)
        return standard ? standard->accNavigate(direction, start, end) : S_FALSE;
    else if (direction == NAVDIR_NEXT)
        to = id < partCount() ? id + 1 : 0;
    else if (direction == NAVDIR_PREVIOUS)
        to = id - 1;
    else
        return DISP_E_MEMBERNOTFOUND;
    if (to == 0)
        return S_FALSE;
    *end = childVariant(to);
    return S_OK;
}

HRESULT AccessibleClient::accHitTest(long x, long y, VARIANT* child)
{
    if (!connected)
        return CO_E_OBJNOTCONNECTED;
    if (!child)
        return E_POINTER;
    child->vt = VT_EMPTY;
    POINT p{x, y};
    ScreenToClient(window, &p);
    RECT client;
    GetClientRect(window, &client);
    if (!PtInRect(&client, p))
        return S_FALSE;
    *child = self();
    // The lowest id wins where parts overlap. PtInRect leaves out the right and bottom edges, so a
    // part with an empty rectangle is never hit, and a point on no part stays with the client.
    for (long id = 1; id <= partCount(); ++id) {
        const RECT r = partRect(id);
        if (PtInRect(&r, p)) {
            *child = childVariant(id);
            break;
        }
    }
    return S_OK;
}

HRESULT AccessibleClient::accDoDefaultAction(VARIANT child)
{
    long id = 0;
    if (const HRESULT refused = refusal(child, id); refused != S_OK)
        return refused;
    // The same test as in partText, so the client's action is carried out by whichever side named
    // it.
    if (id == 0 && part(0).action.empty())
        return standard ? standard->accDoDefaultAction(child) : DISP_E_MEMBERNOTFOUND;
    return act(id) ? S_OK : DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleClient::put_accName(VARIANT, BSTR)
{
    return E_NOTIMPL;
}

HRESULT AccessibleClient::put_accValue(VARIANT, BSTR)
{
    return E_NOTIMPL;
}
