#include "engine/core/Object.h"

namespace engine {
namespace {
struct Entry {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};
struct Table {
    std::vector<Entry> entries{Entry{}}; // slot 0 stays empty
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;
};
Table& T() {
    static Table t;
    return t;
}
} // namespace

ObjectHandle ObjectRegistry::Register(Object* object) {
    auto& t = T();
    std::uint32_t slot;
    if (!t.freeSlots.empty()) {
        slot = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(t.entries.size());
        t.entries.push_back(Entry{});
    }
    t.entries[slot].object = object;
    ++t.live;
    return ObjectHandle{slot, t.entries[slot].generation};
}

void ObjectRegistry::Unregister(ObjectHandle handle) {
    auto& t = T();
    if (handle.slot == 0 || handle.slot >= t.entries.size()) return;
    Entry& e = t.entries[handle.slot];
    if (e.generation != handle.generation) return;
    e.object = nullptr;
    ++e.generation;
    t.freeSlots.push_back(handle.slot);
    --t.live;
}

Object* ObjectRegistry::Get(ObjectHandle handle) {
    auto& t = T();
    if (handle.slot == 0 || handle.slot >= t.entries.size()) return nullptr;
    const Entry& e = t.entries[handle.slot];
    return e.generation == handle.generation ? e.object : nullptr;
}

std::size_t ObjectRegistry::LiveCount() {
    return T().live;
}

Object::Object() : handle_(ObjectRegistry::Register(this)) {}
Object::Object(const Object& other) : name(other.name), handle_(ObjectRegistry::Register(this)) {}
Object& Object::operator=(const Object& other) {
    name = other.name;
    return *this;
}
Object::~Object() {
    ObjectRegistry::Unregister(handle_);
}

} // namespace engine
