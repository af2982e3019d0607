#pragma once
// World: owns every game object of the run and carries out the lifecycle rules — activation,
// deferred destroys, the Start queue, per-frame calls and scene membership. SceneManager and the
// free functions of Objects.h are its public face.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The run's object world (one per process).
class World {
public:
    static World& Instance();

    /// Makes an object in the active scene (or under `parent`, in the parent's scene).
    GameObject* CreateObject(std::string name, Transform* parent);
    /// Marks an object or component for destruction at the end of the frame.
    void Destroy(Object* object, float delaySeconds = 0);
    /// Destroys an object (with its subtree) or a component now.
    void DestroyImmediate(Object* object);
    /// Moves a root object (and its subtree) to the scene that survives loads.
    void DontDestroyOnLoad(GameObject* object);
    /// Deep copy of an object tree with Ref remapping.
    GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays);

    /// Per-frame calls.
    void RunStarts();
    void RunUpdate();
    void RunLateUpdate();
    void RunFixedUpdate();
    /// Carries out the destroys requested this frame (and delayed ones that are due).
    void FlushDestroys();
    /// Sends OnApplicationPause / OnApplicationQuit to every live component.
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    /// Visits every object of the loaded scenes (nulls skipped), in creation order.
    void ForEachObject(const std::function<void(GameObject*)>& visit) const;

    /// Scenes.
    Scene* CreateScene(const std::string& name);
    Scene* ActiveScene() const { return active_; }
    void SetActiveScene(Scene* scene) { active_ = scene; }
    Scene* DontDestroyScene() const { return ddol_.get(); }
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }
    /// Destroys every object of the scene and removes it.
    void UnloadScene(Scene* scene);

    /// Removes everything (tests and shutdown).
    void Clear();
    /// Live objects (for tests and benchmarks).
    std::size_t ObjectCount() const;

    // Lifecycle helpers used by GameObject and Component.
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);
    void OnHierarchyActiveChanged(GameObject* root);
    void MoveToScene(GameObject* root, Scene* scene);
    /// Takes a component out of the hook lists (it is being freed).
    void Unlist(Component* c);
    /// The next number of the run's creation order of objects and components.
    static std::uint64_t NextSequence();

private:
    // The started components whose type has one per-frame call, in the order a walk over every
    // object would meet them (objects by creation, then components by attachment). A frame walks
    // these instead of every object. Components started during a walk wait in `pending` for the
    // next one; a freed one leaves a hole that the next outermost walk closes.
    struct HookEntry {
        std::uint64_t ownerSequence;
        std::uint64_t sequence;
        Component* component; ///< null once freed
    };
    struct HookList {
        std::vector<HookEntry> entries;
        std::vector<HookEntry> pending;
        int walking = 0;
        bool holes = false;
    };
    static constexpr int HOOK_LISTS = 3;
    void List(Component* c);
    static void Tidy(HookList& list);
    template <class Call>
    void RunHook(HookList& list, Call call);

    World();
    void CollectTree(GameObject* root, std::vector<GameObject*>& out);
    void DestroyComponentNow(Component* c);
    void DestroyObjectNow(GameObject* go);
    void Compact();

    HookList hooks_[HOOK_LISTS]; ///< Update, LateUpdate, FixedUpdate; outlives objects_
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> ddol_;
    Scene* active_ = nullptr;
    int nextSceneHandle_ = 1;
    std::vector<ObjectHandle> startQueue_;
    struct ActivityScratch {
        std::vector<ObjectHandle> objects;
        std::vector<ObjectHandle> components;
    };
    std::vector<std::unique_ptr<ActivityScratch>> activityScratch_; ///< one per nesting depth
    std::size_t activityDepth_ = 0;
    struct DestroyScratch {
        std::vector<GameObject*> tree;
        std::vector<ObjectHandle> handles;
    };
    std::vector<std::unique_ptr<DestroyScratch>> destroyScratch_; ///< one per nesting depth
    std::size_t destroyDepth_ = 0;
    struct PendingDestroy {
        ObjectHandle handle;
        double dueTime; // scaled time
    };
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<PendingDestroy> dueBuffer_;
    bool needsCompact_ = false;
};

} // namespace engine
