#pragma once

#include "WindowsApi.h"

#include <oleacc.h>
#include <string>

// A window's client as assistive tools read it through IAccessible: the
// system's standard object answers for the client itself wherever the
// subclass leaves it, and the subclass names the parts drawn in the client
// picture, simple children numbered from 1. The window holds one reference
// and, when it goes, disconnects the object: a client that still holds it
// then gets CO_E_OBJNOTCONNECTED from every call, and nothing of the game is
// touched any more.
class AccessibleClient : public IAccessible {
public:
    explicit AccessibleClient(HWND window);
    AccessibleClient(const AccessibleClient&) = delete;
    AccessibleClient& operator=(const AccessibleClient&) = delete;

    // The answer to WM_GETOBJECT for the client.
    LRESULT answer(WPARAM wParam);
    void disconnect();

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDispatch: no type information; assistive tools call IAccessible.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;
    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focused) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selected) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override;

protected:
    virtual ~AccessibleClient();

    // A part as a screen reader meets it. For the client itself (id 0) an
    // empty text or a zero role leaves the answer to the standard object,
    // and the state adds to its state.
    struct Part {
        long role = 0;
        std::string name;
        std::string description;
        long state = 0;
        std::string action;
    };
    virtual long partCount() const { return 0; }
    virtual Part part(long id) const = 0;
    // Where a part is drawn, in the client's device pixels.
    virtual RECT partRect(long) const { return {}; }
    // Does what the part's action says; false if it has none.
    virtual bool act(long id) = 0;
    // The part that has the keyboard focus while the window has it; 0 for
    // the client itself.
    virtual long focusedPart() const { return 0; }
    // Whether the client takes the keyboard's focus, as its window may.
    virtual bool takesFocus() const { return true; }
    // Called once, before the object lets go of the window.
    virtual void disconnecting() {}

    HWND window;

private:
    // The part a VARIANT names: 0 for the client, -1 for none.
    long partOf(const VARIANT& child) const;
    // Why a call about the child is refused, or S_OK with the part's id.
    HRESULT refusal(const VARIANT& child, long& id) const;
    // A part's text; the client's own, where the subclass leaves it empty,
    // from the standard object.
    HRESULT partText(const VARIANT& child, BSTR* out, std::string Part::*field,
                     HRESULT (STDMETHODCALLTYPE IAccessible::*ask)(VARIANT, BSTR*));
    static HRESULT text(const std::string& utf8, BSTR* out);

    ULONG references = 1;
    IAccessible* standard = nullptr;
    bool connected = true;
};
