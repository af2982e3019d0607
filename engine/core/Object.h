#pragma once
// Base of everything that lives in a scene (game objects and components). Every object owns a
// slot in the object registry; a handle (slot + generation) names it, and reads as empty once the
// object is gone. This is how a destroyed object compares equal to none.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Names one object: a registry slot and the generation the slot had when the object took it.
struct ObjectHandle {
    std::uint32_t slot = 0; ///< 0 is never used, so a default handle is empty
    std::uint32_t generation = 0;
    constexpr bool operator==(const ObjectHandle&) const = default;
    constexpr bool IsNone() const { return slot == 0; }
};

class Object;

/// The table of live objects behind every handle.
class ObjectRegistry {
public:
    /// Gives the object a slot.
    static ObjectHandle Register(Object* object);
    /// Frees the slot; later lookups of the handle answer null.
    static void Unregister(ObjectHandle handle);
    /// The live object behind the handle, or null. Every Ref read of a frame comes here, so it is
    /// inline: slot 0's entry never holds an object, which makes the empty handle a plain miss.
    static Object* Get(ObjectHandle handle) {
        if (handle.slot >= entryCount_) return nullptr;
        const Entry& e = entries_[handle.slot];
        return e.generation == handle.generation ? e.object : nullptr;
    }
    /// Number of live objects (for tests and the debug overlay).
    static std::size_t LiveCount();

private:
    struct Entry {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    friend struct RegistryTable;
    // A view of the table's storage, renewed whenever the table grows; constant-initialised, so
    // a lookup before the first object answers null.
    static inline const Entry* entries_ = nullptr;
    static inline std::uint32_t entryCount_ = 0;
};

/// Base of scene objects and components.
class Object {
public:
    Object();
    Object(const Object& other);
    Object& operator=(const Object& other);
    virtual ~Object();

    /// The object's name (game objects show it; components share their game object's).
    std::string name;

    /// The handle that names this object.
    ObjectHandle Handle() const { return handle_; }
    /// True once Destroy was asked for (the object is still alive until the end of the frame).
    bool IsDestroyRequested() const { return destroyRequested_; }

protected:
    friend class World;
    bool destroyRequested_ = false;

private:
    ObjectHandle handle_;
};

} // namespace engine
