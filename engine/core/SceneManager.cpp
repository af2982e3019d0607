/*
 * Loads and unloads scenes by name, either at once or through a queue that waits for the end of
 * the frame. Requests made while a frame runs go into the pending list, and ApplyPending carries
 * them out in the order they were made. Background loads sit in their own list until UpdateLoads
 * lets them in, and then join the same queue. Immediate and queued loads both end in DoLoad, which
 * empties the world if asked, runs the builder and raises the loaded signal.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/World.h"
#include "engine/debug/Log.h"

#include <map>

namespace engine {
namespace {
struct State {
    std::map<std::string, SceneManager::Builder> builders;
    std::vector<std::shared_ptr<SceneLoadOperation>> asyncLoads;
    struct Pending {
        std::string name;
        LoadSceneMode mode;
        bool unload;
        std::shared_ptr<SceneLoadOperation> op;
    };
    std::vector<Pending> pending;
    Signal<Scene*, LoadSceneMode> loaded;
    Signal<const std::string&> unloaded;
    bool inFrame = false;
};
// Built on first use, so a scene may be registered from a static initialiser in another source
// file.
State& S() {
    static State s;
    return s;
}
} // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    S().builders[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) {
    return S().builders.count(name) > 0;
}

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<std::string> out;
    for (auto& [name, b] : S().builders) out.push_back(name);
    return out;
}

void SceneManager::DoLoad(const std::string& name, LoadSceneMode mode) {
    auto& w = World::Instance();
    if (mode == LoadSceneMode::Single) {
        // The pointers are gathered first because UnloadScene erases from the very list that
        // Scenes() returns.
        std::vector<Scene*> old;
        for (auto& s : w.Scenes()) old.push_back(s.get());
        for (Scene* s : old) {
            std::string oldName = s->name();
            S().unloaded.Emit(oldName);
            w.UnloadScene(s);
        }
    }
    Scene* scene = w.CreateScene(name);
    if (mode == LoadSceneMode::Single) w.SetActiveScene(scene);
    // Objects the builder makes go into the new scene; an additive load keeps the active one after.
    Scene* previous = w.ActiveScene();
    w.SetActiveScene(scene);
    // An entry without a callable builder still gives a loaded scene, just an empty one.
    if (auto it = S().builders.find(name); it != S().builders.end() && it->second) it->second(*scene);
    // In a world without an active scene CreateScene has already made the new one active, so
    // `previous` is the new scene itself and it stays active.
    if (mode == LoadSceneMode::Additive && previous) w.SetActiveScene(previous);
    ENGINE_LOG_DEBUG("scene '{}' loaded", name);
    S().loaded.Emit(scene, mode);
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        ENGINE_LOG_ERROR("scene '{}' is not registered", name);
        return false;
    }
    if (S().inFrame)
        S().pending.push_back({name, mode, false, nullptr});
    else
        DoLoad(name, mode);
    return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                                 LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        ENGINE_LOG_ERROR("scene '{}' is not registered", name);
        return nullptr;
    }
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName = name;
    op->mode = mode;
    S().asyncLoads.push_back(op);
    return op;
}

bool SceneManager::UnloadScene(const std::string& name) {
    if (!GetSceneByName(name)) return false;
    if (S().inFrame) {
        S().pending.push_back({name, LoadSceneMode::Additive, true, nullptr});
    } else {
        S().unloaded.Emit(name);
        // The name is looked up again because a handler of the signal may have unloaded the scene
        // already; World::UnloadScene ignores null.
        World::Instance().UnloadScene(GetSceneByName(name));
    }
    return true;
}

Scene* SceneManager::GetActiveScene() {
    return World::Instance().ActiveScene();
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& s : World::Instance().Scenes())
        if (s->name() == name) return s.get();
    return nullptr;
}

int SceneManager::sceneCount() {
    return static_cast<int>(World::Instance().Scenes().size());
}

Signal<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() {
    return S().loaded;
}
Signal<const std::string&>& SceneManager::sceneUnloaded() {
    return S().unloaded;
}

// Once UpdateLoads has moved an operation to the pending list it is no longer in asyncLoads, so
// the erase finds nothing and the load goes ahead.
void SceneManager::CancelLoad(const std::shared_ptr<SceneLoadOperation>& operation) {
    if (!operation || operation->allowSceneActivation) return;
    auto& loads = S().asyncLoads;
    std::erase(loads, operation);
}

void SceneManager::UpdateLoads() {
    auto& loads = S().asyncLoads;
    for (size_t i = 0; i < loads.size();) {
        auto op = loads[i];
        // The "reading" of a scene takes two frames; then it waits at 0.9 for activation.
        if (op->framesWaited < 2) {
            // The first call gives 0.45 and the second 0.9. A load that may activate is queued
            // within that second call; one held back stays at 0.9 and is checked again on each
            // later call.
            ++op->framesWaited;
            op->SetProgress(0.45f * static_cast<float>(op->framesWaited));
        }
        if (op->framesWaited >= 2 && op->allowSceneActivation) {
            S().pending.push_back({op->sceneName, op->mode, false, op});
            loads.erase(loads.begin() + static_cast<std::ptrdiff_t>(i));
            // The erase has moved the next operation into slot i, so the index must not advance.
            continue;
        }
        ++i;
    }
}

void SceneManager::ApplyPending() {
    // The queue is moved out before anything runs: builders and signal handlers may request more
    // loads, and pushing onto the vector being walked would invalidate the loop.
    auto pending = std::move(S().pending);
    S().pending.clear();
    for (auto& p : pending) {
        if (p.unload) {
            // The scene was loaded when the request was queued, but an earlier entry may have
            // removed it since; then no signal is raised.
            if (Scene* s = GetSceneByName(p.name)) {
                S().unloaded.Emit(p.name);
                World::Instance().UnloadScene(s);
            }
            continue;
        }
        DoLoad(p.name, p.mode);
        if (p.op) p.op->Complete();
    }
}

void SceneManager::SetInFrame(bool inFrame) {
    S().inFrame = inFrame;
}

void SceneManager::Reset() {
    S().asyncLoads.clear();
    S().pending.clear();
    S().loaded.Clear();
    S().unloaded.Clear();
    S().inFrame = false;
}

} // namespace engine
