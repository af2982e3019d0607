#pragma once
// Ref<T>: a checked handle to a scene object or component. It reads as empty once the object is
// destroyed, so holding one across frames is always safe. Instantiate redirects every Ref that
// points inside the copied tree to the copy (see RefRemap).

#include "engine/core/Object.h"

#include <cstddef>
#include <type_traits>

namespace engine {

class RefBase;

/// While a tree is being copied, Refs made by copying register here so that they can be
/// redirected to the copies afterwards.
class RefRemap {
public:
    /// The copy in progress on this thread, or null.
    static RefRemap* Current();
    virtual void Track(RefBase* ref) = 0;
    virtual void Untrack(RefBase* ref) = 0;

protected:
    static void SetCurrent(RefRemap* remap);
    ~RefRemap() = default;
};

/// Type-erased part of Ref<T>.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(ObjectHandle h) : handle_(h) {}
    RefBase(const RefBase& o) : handle_(o.handle_) { TrackIfCopying(); }
    RefBase& operator=(const RefBase& o) {
        handle_ = o.handle_;
        return *this;
    }
    ~RefBase() {
        if (auto* r = RefRemap::Current()) r->Untrack(this);
    }
    /// The handle this Ref names (possibly of a destroyed object).
    ObjectHandle Handle() const { return handle_; }
    /// Points the Ref at another handle (used by tree copies).
    void Rebind(ObjectHandle h) { handle_ = h; }
    /// The live object, or null.
    Object* GetObject() const { return ObjectRegistry::Get(handle_); }

protected:
    void TrackIfCopying() {
        if (auto* r = RefRemap::Current(); r && !handle_.IsNone()) r->Track(this);
    }
    ObjectHandle handle_;
};

/// Checked handle to an object of type T.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(object ? static_cast<const Object*>(object)->Handle() : ObjectHandle{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : RefBase(other) {}

    /// The live object, or null once it is destroyed.
    T* Get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* o) const { return Get() == o; }
    /// Drops the reference.
    void Reset() { handle_ = {}; }
};

} // namespace engine
