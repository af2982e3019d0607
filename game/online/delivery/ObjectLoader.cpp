/*
 * Walks a list of object sources until one reports a result. Chain does the work as a routine;
 * LoadObject runs that same routine on the host component and turns its final report into a
 * callback.
 */
#include "game/online/delivery/ObjectLoader.h"

#include "engine/debug/Log.h"

namespace game {

std::shared_ptr<ObjectLoader> ObjectLoader::CreateObjectLoader(engine::Component* host) {
    auto loader = std::make_shared<ObjectLoader>();
    loader->host = host;
    return loader;
}

ObjectLoader& ObjectLoader::AddSource(std::shared_ptr<ObjectSource> source) {
    if (source) sources.push_back(std::move(source));
    return *this;
}

namespace {
// Holds its own copy of the sources, so the loader may go while it runs.
engine::Routine Chain(std::vector<std::shared_ptr<ObjectSource>> chain) {
    for (const auto& source : chain) {
        // No callbacks are passed, as the outcome is read from the reports. If the first source
        // fails and the second delivers, a third is not started.
        engine::Routine load = source->Load(nullptr, nullptr);
        while (load.Step()) {
            if (const auto* loaded = std::any_cast<LoadedObjectResult>(&load.Current())) {
                co_yield *loaded;
                co_return;
            }
            // Leaves the inner loop, so the next source gets its turn; a source that ends without
            // a report is passed over likewise. Other reports, such as progress, are not
            // forwarded.
            if (std::any_cast<LoadObjectFailed>(&load.Current())) break;
            co_await engine::NextFrame{};
        }
    }
    ENGINE_LOG_WARN("LOAD OBJECT FAILED");
    co_yield LoadObjectFailed{};
}
} // namespace

engine::Routine ObjectLoader::LoadObjectRoutine() {
    // The list is copied here, so sources added later do not join a running load.
    return Chain(sources);
}

void ObjectLoader::LoadObject(ObjectCallback onSuccess, FailCallback onFailed) {
    engine::Component* owner = host.Get();
    if (!owner) {
        if (onFailed) onFailed();
        return;
    }
    // The lambda captures nothing: it is gone when LoadObject returns, while parameters taken by
    // value live on in the routine's frame.
    auto run = [](engine::Routine chain, ObjectCallback ok, FailCallback failed) -> engine::Routine {
        while (chain.Step()) {
            if (const auto* loaded = std::any_cast<LoadedObjectResult>(&chain.Current())) {
                if (ok) ok(loaded->object.Get());
                co_return;
            }
            if (std::any_cast<LoadObjectFailed>(&chain.Current())) {
                if (failed) failed();
                co_return;
            }
            co_await engine::NextFrame{};
        }
        if (failed) failed();
    };
    owner->StartCoroutine(run(LoadObjectRoutine(), std::move(onSuccess), std::move(onFailed)));
}

} // namespace game
