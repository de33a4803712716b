/*
 * Answers a request for a window's client-area accessible object with a wrapper that reports a
 * fixed role for the window itself. Every other query goes to the system's standard accessible
 * object. oleacc.dll is loaded on first use and its two entry points are cached for the process;
 * if either is missing, no object is given. AccessibleWithRole creates the standard object, wraps
 * it with a reference count of one and passes it to LresultFromObject. It then drops its own
 * reference, so the reference held by the answer keeps the wrapper alive.
 */
#include "vcl/win32/RoleAccessible.h"

#include <memory>
#include <oleacc.h>

namespace vcl::win32 {

namespace {

// A COM object is freed by its own Release, never deleted through its interface.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// Every call goes to the system's object but the role of the window itself.
class RoleAccessible final : public IAccessible {
public:
    // Takes over the caller's single reference to `standard`, which the destructor releases.
    RoleAccessible(IAccessible* standard, LONG role) : standard_(standard), role_(role) {}
    RoleAccessible(const RoleAccessible&) = delete;
    RoleAccessible& operator=(const RoleAccessible&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        // All three interfaces resolve to the same IAccessible pointer, since IAccessible derives
        // from IDispatch and IUnknown. Each success adds a reference that the caller must release.
        // Any other interface leaves `*object` null.
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) ||
            iid == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // Interlocked, so references can be taken and dropped from more than one thread.
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count after the decrement is returned. Once it reaches 0 the object is gone and no
        // member may be touched.
        const ULONG left = InterlockedDecrement(&references_);
        if (left == 0) {
            delete this; // COM's ownership: the last reference frees the object
        }
        return left;
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        // The IDispatch calls pass straight through, so clients see the standard object's type
        // information and dispatch identifiers.
        return standard_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return standard_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argumentError) override {
        return standard_->Invoke(id, iid, locale, flags, parameters, result, exception,
                                 argumentError);
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        // Only the window itself, given as a VT_I4 CHILDID_SELF, gets the fixed role. For example
        // {VT_I4, 0} yields `role_`, while {VT_I4, 2} asks the standard object about child 2. A
        // null out pointer or another variant type also falls through to the standard object.
        if (role != nullptr && child.vt == VT_I4 && child.lVal == CHILDID_SELF) {
            role->vt = VT_I4;
            role->lVal = role_;
            return S_OK;
        }
        return standard_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        return standard_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return standard_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return standard_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

private:
    // Private, so only Release can end the object; drops the one reference to the standard object
    // taken over in the constructor.
    ~RoleAccessible() { standard_->Release(); }

    IAccessible* standard_; // one reference, ours
    LONG role_;
    // Starts at one, the reference of whoever created the object.
    LONG references_ = 1;
};

#pragma GCC diagnostic pop

// oleacc and the COM libraries it brings are loaded when assistive
// technology first asks, not at every start of the program.
struct TOleacc {
    // Null when oleacc.dll or the export is missing; AccessibleWithRole checks both pointers
    // before calling either.
    decltype(&CreateStdAccessibleObject) CreateStdObject = nullptr;
    decltype(&LresultFromObject) ResultFromObject = nullptr;
};

const TOleacc& Oleacc() {
    // The function-local static is initialized once, thread-safely, on the first call, so a failed
    // load is never retried.
    static const TOleacc oleacc = [] {
        TOleacc loaded;
        // Kept loaded: the answers handed out run its code until released.
        if (HMODULE module = LoadLibraryW(L"oleacc.dll")) {
            loaded.CreateStdObject = reinterpret_cast<decltype(&CreateStdAccessibleObject)>(
                reinterpret_cast<void*>(GetProcAddress(module, "CreateStdAccessibleObject")));
            loaded.ResultFromObject = reinterpret_cast<decltype(&LresultFromObject)>(
                reinterpret_cast<void*>(GetProcAddress(module, "LresultFromObject")));
        }
        return loaded;
    }();
    return oleacc;
}

} // namespace

LRESULT AccessibleWithRole(HWND window, WPARAM wParam, LPARAM lParam, LONG role) {
    const TOleacc& oleacc = Oleacc();
    // Only OBJID_CLIENT requests get an answer. For any other object id, or when oleacc could not
    // be loaded, 0 is returned and no object is given.
    if (static_cast<LONG>(lParam) != OBJID_CLIENT || oleacc.CreateStdObject == nullptr ||
        oleacc.ResultFromObject == nullptr) {
        return 0;
    }
    IAccessible* standard = nullptr;
    // On a failed HRESULT or a null pointer no wrapper is made and 0 is returned.
    if (FAILED(oleacc.CreateStdObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                      reinterpret_cast<void**>(&standard))) ||
        standard == nullptr) {
        return 0;
    }
    // The answer holds its own reference; ours goes when this returns.
    const std::unique_ptr<IAccessible, void (*)(IAccessible*)> object(
        new RoleAccessible(standard, role), [](IAccessible* a) { a->Release(); });
    // LresultFromObject takes its own reference to the wrapper. Afterwards the unique_ptr's
    // deleter calls Release rather than delete, because the destructor is private.
    const LRESULT answer = oleacc.ResultFromObject(__uuidof(IAccessible), wParam, object.get());
    // A failure HRESULT comes back as a negative LRESULT and is turned into 0, the same no-object
    // answer as the early returns.
    return answer > 0 ? answer : 0;
}

} // namespace vcl::win32
