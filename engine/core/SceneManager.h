#pragma once
// Scenes are C++ functions registered by name. Loading one runs its builder in a fresh scene; a
// single load first unloads the loaded scenes (objects that survive loads stay). A background
// load reports progress up to 0.9 and waits there until allowSceneActivation is set.

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"
#include "engine/core/Signal.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// How a load treats the scenes already loaded.
enum class LoadSceneMode { Single, Additive };

/// A background scene load.
class SceneLoadOperation : public AsyncOperation {
public:
    /// While false the load waits at progress 0.9.
    bool allowSceneActivation = true;
    /// The scene being loaded.
    std::string sceneName;
    LoadSceneMode mode = LoadSceneMode::Single;

private:
    friend class SceneManager;
    int framesWaited = 0;
};

/// Registry and loader of scenes.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    /// Registers (or replaces) the builder of a scene.
    static void Register(const std::string& name, Builder builder);
    /// True when a scene of that name is registered.
    static bool IsRegistered(const std::string& name);
    /// Names of the registered scenes.
    static std::vector<std::string> RegisteredNames();

    /// Loads a scene. Outside a frame it happens at once; inside a frame it happens at the end of
    /// that frame, so that the caller is never destroyed under its own feet. False when unknown.
    static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Starts a background load; null when the scene is unknown.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name,
                                                              LoadSceneMode mode = LoadSceneMode::Single);
    /// Drops a background load still held back (its scene never loads); nothing for one already
    /// let in or finished.
    static void CancelLoad(const std::shared_ptr<SceneLoadOperation>& operation);
    /// Unloads a loaded scene by name (at the end of the frame inside a frame).
    static bool UnloadScene(const std::string& name);

    /// The active scene (new objects go there); null before any load.
    static Scene* GetActiveScene();
    /// The loaded scene of that name, or null.
    static Scene* GetSceneByName(const std::string& name);
    /// Number of loaded scenes (not counting the one that survives loads).
    static int sceneCount();

    /// Raised after a scene is built (scene, mode).
    static Signal<Scene*, LoadSceneMode>& sceneLoaded();
    /// Raised before a scene's objects are destroyed (scene name).
    static Signal<const std::string&>& sceneUnloaded();

    /// Frame loop: advances background loads (start of frame).
    static void UpdateLoads();
    /// Frame loop: carries out the loads and unloads that wait for the end of the frame.
    static void ApplyPending();
    /// Frame loop: whether a frame is running (loads are then deferred).
    static void SetInFrame(bool inFrame);
    /// Forgets pending loads and handlers (tests and shutdown); the registry stays.
    static void Reset();

private:
    static void DoLoad(const std::string& name, LoadSceneMode mode);
};

} // namespace engine
