#pragma once
// Tries object sources in order until one delivers. The callback form calls onSuccess for the
// first source that succeeds, or onFailed once after the last has failed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/online/delivery/ObjectSources.h"

#include <memory>
#include <vector>

namespace game {

/// An ordered chain of object sources.
class ObjectLoader {
public:
    /// A loader whose callback form runs its routines on `host`.
    static std::shared_ptr<ObjectLoader> CreateObjectLoader(engine::Component* host);
    /// Appends a source; returns the loader, so calls chain.
    ObjectLoader& AddSource(std::shared_ptr<ObjectSource> source);
    /// Callback form; returns at once.
    void LoadObject(ObjectCallback onSuccess, FailCallback onFailed);
    /// Routine form: reports one LoadedObjectResult or LoadObjectFailed.
    engine::Routine LoadObjectRoutine();

    std::vector<std::shared_ptr<ObjectSource>> sources;
    engine::Ref<engine::Component> host;
};

} // namespace game
