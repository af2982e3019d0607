#include "engine/core/Object.h"

namespace engine {
struct RegistryTable {
    using Entry = ObjectRegistry::Entry;
    std::vector<Entry> entries{Entry{}}; // slot 0 stays empty
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;
    void Publish() {
        ObjectRegistry::entries_ = entries.data();
        ObjectRegistry::entryCount_ = static_cast<std::uint32_t>(entries.size());
    }
};
namespace {
// Never torn down: objects held by statics (the world, run-long services) are destroyed at exit
// in an order no file controls, and each one still unregisters itself on the way.
RegistryTable& T() {
    static RegistryTable* const t = new RegistryTable;
    return *t;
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
        t.entries.push_back(RegistryTable::Entry{});
        t.Publish();
    }
    t.entries[slot].object = object;
    ++t.live;
    return ObjectHandle{slot, t.entries[slot].generation};
}

void ObjectRegistry::Unregister(ObjectHandle handle) {
    auto& t = T();
    if (handle.slot == 0 || handle.slot >= t.entries.size()) return;
    RegistryTable::Entry& e = t.entries[handle.slot];
    if (e.generation != handle.generation) return;
    e.object = nullptr;
    ++e.generation;
    t.freeSlots.push_back(handle.slot);
    --t.live;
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
