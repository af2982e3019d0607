/*
 * Owns the scenes and game objects and drives component callbacks from creation to destruction.
 * Activation runs Awake and OnEnable and queues the component; RunStarts later calls Start and
 * enters it in the sorted hook lists that the update calls walk. Destroy requests wait in a queue
 * until FlushDestroys. Because callbacks may create, disable or destroy almost anything, the code
 * works from handles that it looks up again, and leaves empty slots in its lists to be closed up
 * afterwards by Compact and Tidy.
 */
#include "engine/core/World.h"

#include "engine/core/Ref.h"
#include "engine/debug/Log.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {
// Packs a handle into one map key, the slot in the upper 32 bits: slot 2, generation 3 gives 2 *
// 2^32 + 3. Including the generation keeps a reused slot apart from its former object.
std::uint64_t Key(ObjectHandle h) {
    return (static_cast<std::uint64_t>(h.slot) << 32) | h.generation;
}

// Collects the Refs made while a tree is copied, so they can be pointed at the copies.
class TreeRemap final : public RefRemap {
public:
    // The collector in force before is remembered and put back by Finish, so a copy made inside
    // another copy does not cut the outer one off.
    TreeRemap() : previous_(Current()) { SetCurrent(this); }
    ~TreeRemap() { Finish(); }
    // May run twice, first by an explicit call and then from the destructor; active_ makes the
    // second call do nothing.
    void Finish() {
        if (active_) SetCurrent(previous_);
        active_ = false;
    }
    void Track(RefBase* ref) override { refs.insert(ref); }
    // Temporary Refs that die during the copy must leave the set, or the rebinding step would
    // write through dangling pointers.
    void Untrack(RefBase* ref) override { refs.erase(ref); }
    std::unordered_set<RefBase*> refs;

private:
    RefRemap* previous_;
    bool active_ = true;
};
} // namespace

World& World::Instance() {
    static World w;
    return w;
}

std::uint64_t World::NextSequence() {
    static std::uint64_t next = 0;
    return ++next;
}

// This scene is kept outside scenes_, so it is neither counted nor unloaded with the others; Clear
// empties it separately.
World::World() : ddol_(std::make_unique<Scene>("DontDestroyOnLoad", 0)) {}

Scene* World::CreateScene(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(name, nextSceneHandle_++));
    Scene* s = scenes_.back().get();
    if (!active_) active_ = s;
    return s;
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
    // A parent decides the scene even when another one is active, so that a tree lies within one
    // scene.
    Scene* scene = parent ? parent->gameObject()->scene() : active_;
    if (!scene) scene = CreateScene("Untitled");
    auto go = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = go.get();
    raw->sequence_ = NextSequence();
    // Must equal the slot the object is about to take, since DestroyObjectNow finds the object
    // through it.
    raw->worldIndex_ = objects_.size();
    raw->scene_ = scene;
    objects_.push_back(std::move(go));
    if (parent) {
        raw->transform_.parent_ = parent;
        parent->children_.push_back(&raw->transform_);
        // A new transform carries this flag from the start, but the call is still needed to tell
        // the ancestors that something below them waits.
        raw->transform_.MarkLayout(Transform::LAYOUT_SUBTREE);
        parent->MarkLayout(Transform::LAYOUT_CONTROLLERS);
        raw->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
    } else {
        scene->roots_.push_back(raw);
    }
    return raw;
}

void World::CollectTree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    for (Transform* child : root->transform_.children()) CollectTree(child->gameObject(), out);
}

void World::ActivateComponent(Component* c) {
    GameObject* go = c->gameObject();
    if (!go || !go->activeInHierarchy() || c->IsDestroyRequested()) return;
    // The handle is taken before any callback: afterwards the pointer itself may be dead, and only
    // a registry lookup can tell.
    ObjectHandle h = c->Handle();
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        if (ObjectRegistry::Get(h) != c || !go->activeInHierarchy())
            return; // Awake may destroy or deactivate
    }
    // Checked after Awake, which may have changed enabled_. A disabled component thus gets its
    // Awake but no OnEnable and no place in the start queue.
    if (c->enabled_ && !c->live_) {
        c->live_ = true;
        c->OnEnable();
        if (ObjectRegistry::Get(h) != c) return;
        // startQueued_ prevents a second entry when the component is switched off and on again
        // before RunStarts comes round.
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            startQueue_.push_back(h);
        }
    }
}

void World::DeactivateComponent(Component* c) {
    if (!c->live_) return;
    // Cleared before the callback, so that a nested deactivation returns early instead of calling
    // OnDisable twice.
    c->live_ = false;
    c->OnDisable();
}

void World::OnHierarchyActiveChanged(GameObject* root) {
    // Callbacks may activate other trees, so each nesting depth keeps its own buffers; once they
    // have grown, a change of activity allocates nothing.
    if (activityDepth_ == activityScratch_.size())
        activityScratch_.push_back(std::make_unique<ActivityScratch>());
    // The buffers sit behind unique_ptr, so this reference stays valid when a nested call makes
    // activityScratch_ grow.
    ActivityScratch& scratch = *activityScratch_[activityDepth_];
    ++activityDepth_;
    struct Leave {
        std::size_t& depth;
        ~Leave() { --depth; }
    } leave{activityDepth_};
    // Depth first, parents before children, reading each object's children only once its own
    // callbacks have run: objects they create in the tree are then reached too. Work from
    // handles: a callback may destroy objects of the same tree.
    std::vector<ObjectHandle>& pending = scratch.objects;
    pending.clear();
    pending.push_back(root->Handle());
    while (!pending.empty()) {
        const ObjectHandle h = pending.back();
        pending.pop_back();
        auto* go = static_cast<GameObject*>(ObjectRegistry::Get(h));
        if (!go) continue;
        struct PushChildren {
            std::vector<ObjectHandle>& to;
            ObjectHandle of;
            // Runs at the end of the iteration, on the `continue` for an unchanged object as well.
            // The object is looked up again because its callbacks may have destroyed it.
            ~PushChildren() {
                auto* parent = static_cast<GameObject*>(ObjectRegistry::Get(of));
                if (!parent) return;
                const auto& children = parent->transform_.children();
                // Pushed in reverse because the list is used as a stack: the first child then
                // comes off first.
                for (auto it = children.rbegin(); it != children.rend(); ++it)
                    to.push_back((*it)->gameObject()->Handle());
            }
        } pushChildren{pending, h};
        Transform* p = go->transform_.parent();
        // The parent's flag is already up to date, since parents are handled before their
        // children.
        bool now = go->activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
        if (now == go->activeInHierarchy_) continue;
        go->activeInHierarchy_ = now;
        std::vector<ObjectHandle>& comps = scratch.components;
        comps.clear();
        for (auto& c : go->components_)
            if (c) comps.push_back(c->Handle());
        // If a callback switches the object off again halfway, ActivateComponent sees the changed
        // state and skips the remaining components.
        for (ObjectHandle ch : comps) {
            auto* c = static_cast<Component*>(ObjectRegistry::Get(ch));
            if (!c) continue;
            if (now)
                ActivateComponent(c);
            else
                DeactivateComponent(c);
        }
    }
}

// Changes just the scene pointers of the tree; the root lists of both scenes are the caller's
// business.
void World::MoveToScene(GameObject* root, Scene* scene) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    for (GameObject* go : tree) go->scene_ = scene;
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Only a whole tree can survive, so the request applies to the object's root.
    GameObject* root = object->transform()->root()->gameObject();
    if (root->scene_ == ddol_.get()) return;
    if (root->scene_) {
        auto& roots = root->scene_->roots_;
        // Leaving the old scene's root list is what saves the tree, as UnloadScene destroys
        // whatever that list holds.
        roots.erase(std::remove(roots.begin(), roots.end(), root), roots.end());
    }
    MoveToScene(root, ddol_.get());
    ddol_->roots_.push_back(root);
}

void World::Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds <= 0) {
        // Without a delay the object counts as going away from now on, and ActivateComponent
        // ignores it; the destruction itself waits for FlushDestroys. A delayed request leaves the
        // mark unset until its time comes.
        object->destroyRequested_ = true;
        // A grid places only the children that stay.
        if (auto* go = dynamic_cast<GameObject*>(object))
            if (Transform* p = go->transform()->parent()) p->MarkLayout(Transform::LAYOUT_CONTROLLERS);
    }
    // With the clock at 10, a delay of 2.5 is due at 12.5 and a negative delay at 10. Duplicate
    // requests do no harm: once the first has destroyed the object, the handle of the second finds
    // nothing.
    destroyQueue_.push_back({object->Handle(), Time::time() + std::max(0.0f, delaySeconds)});
}

void World::DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object))
        DestroyObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(object))
        DestroyComponentNow(c);
}

void World::DestroyComponentNow(Component* c) {
    ObjectHandle h = c->Handle();
    c->destroyRequested_ = true;
    if (c->live_) {
        c->live_ = false;
        c->OnDisable();
    }
    // OnDisable may already have destroyed this component, in which case nothing below may touch
    // it.
    if (ObjectRegistry::Get(h) != c) return;
    // OnDestroy is the counterpart of Awake, so a component that never awoke does not get it.
    if (c->awoken_) c->OnDestroy();
    if (ObjectRegistry::Get(h) != c) return;
    GameObject* go = c->owner_;
    if (!go) return;
    for (auto& slot : go->components_)
        if (slot.get() == c) {
            // The slot is emptied but not erased, because a caller further up may be walking
            // components_ by index; Compact removes it later.
            slot.reset();
            needsCompact_ = true;
            break;
        }
}

void World::DestroyObjectNow(GameObject* root) {
    if (!root || ObjectRegistry::Get(root->Handle()) != root) return;
    // An OnDestroy may destroy other trees at once: each depth keeps lists of its own, reused from
    // one destroy to the next, so destroying in play allocates nothing.
    if (destroyScratch_.size() <= destroyDepth_)
        destroyScratch_.push_back(std::make_unique<DestroyScratch>());
    DestroyScratch& scratch = *destroyScratch_[destroyDepth_];
    struct Depth {
        std::size_t& depth;
        explicit Depth(std::size_t& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } depth(destroyDepth_);
    std::vector<GameObject*>& tree = scratch.tree;
    std::vector<ObjectHandle>& handles = scratch.handles;
    tree.clear();
    handles.clear();
    // The list is parent first, and the handles taken from it let the later passes skip objects
    // that a callback has already destroyed.
    CollectTree(root, tree);
    for (GameObject* go : tree) {
        go->destroyRequested_ = true;
        handles.push_back(go->Handle());
    }
    // Looks each object up afresh and rereads the component count on every step, since the
    // callbacks may destroy objects or add components.
    auto each = [&](auto&& fn) {
        for (ObjectHandle h : handles)
            if (auto* go = static_cast<GameObject*>(ObjectRegistry::Get(h)))
                for (size_t i = 0; i < go->components_.size(); ++i)
                    if (Component* c = go->components_[i].get()) fn(c);
    };
    // The whole tree gets OnDisable before the first OnDestroy, so no component sees a
    // half-destroyed tree while it is being disabled.
    each([](Component* c) {
        c->destroyRequested_ = true;
        if (c->live_) {
            c->live_ = false;
            c->OnDisable();
        }
    });
    each([](Component* c) {
        if (c->awoken_) {
            // Cleared before the callback, like live_ above, so a nested destroy of the same tree
            // does not repeat it.
            c->awoken_ = false;
            c->OnDestroy();
        }
    });
    if (ObjectRegistry::Get(root->Handle()) != root) return;
    // Unlinking the root is enough: the links further down disappear together with the objects.
    if (root->transform_.parent_)
        root->transform_.DetachFromParent();
    else if (root->scene_) {
        auto& roots = root->scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), root), roots.end());
    }
    for (ObjectHandle h : handles) {
        auto* go = static_cast<GameObject*>(ObjectRegistry::Get(h));
        if (!go) continue;
        size_t i = go->worldIndex_;
        if (i < objects_.size() && objects_[i].get() == go) {
            // Here the object is really freed. The empty slot keeps the other objects' worldIndex_
            // valid until Compact renumbers them.
            objects_[i].reset();
            needsCompact_ = true;
        }
    }
}

GameObject* World::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) return nullptr;
    Scene* scene = parent ? parent->gameObject()->scene() : active_;
    if (!scene) scene = CreateScene("Untitled");
    // Maps each original object and component to its copy, which is how a recorded Ref finds its
    // new target.
    std::unordered_map<std::uint64_t, ObjectHandle> map;
    TreeRemap remap;

    // Copies are built inactive, so that no Awake runs before every Ref points at its copy.
    auto clone = [&](auto&& self, const GameObject* src, Transform* newParent) -> GameObject* {
        auto go = std::make_unique<GameObject>(src->name);
        GameObject* raw = go.get();
        raw->tag = src->tag;
        raw->layer = src->layer;
        raw->activeSelf_ = src->activeSelf_;
        // With every copy starting as inactive, the final OnHierarchyActiveChanged sees a change
        // for each object that should be active and runs its Awake and OnEnable.
        raw->activeInHierarchy_ = false;
        raw->transform_.localPosition_ = src->transform_.localPosition_;
        raw->transform_.localEuler_ = src->transform_.localEuler_;
        raw->transform_.localScale_ = src->transform_.localScale_;
        raw->scene_ = scene;
        raw->sequence_ = NextSequence();
        raw->worldIndex_ = objects_.size();
        objects_.push_back(std::move(go));
        map[Key(src->Handle())] = raw->Handle();
        if (newParent) {
            raw->transform_.parent_ = newParent;
            newParent->children_.push_back(&raw->transform_);
        }
        for (const auto& c : src->components_) {
            if (!c) continue;
            // Refs copied while Clone runs register with `remap`.
            std::unique_ptr<Component> copy = c->Clone();
            if (!copy) {
                ENGINE_LOG_WARN("Instantiate: a component of '{}' cannot be copied and is left out",
                                src->name);
                continue;
            }
            map[Key(c->Handle())] = copy->Handle();
            copy->owner_ = raw;
            copy->ownerSequence_ = raw->sequence_;
            copy->sequence_ = NextSequence();
            copy->name = raw->name;
            raw->components_.push_back(std::move(copy));
        }
        for (Transform* child : src->transform_.children()) self(self, child->gameObject(), &raw->transform_);
        return raw;
    };
    // The copy is linked to `parent` only after the whole tree is done. Were it linked earlier,
    // copying an object to a place below itself would go on copying its own copy.
    GameObject* root = clone(clone, original, nullptr);
    // Recording stops before any callback runs, so Refs copied inside an Awake are not collected.
    remap.Finish();
    for (RefBase* ref : remap.refs)
        if (auto it = map.find(Key(ref->Handle())); it != map.end()) ref->Rebind(it->second);

    if (parent) {
        root->transform_.parent_ = parent;
        parent->children_.push_back(&root->transform_);
        root->transform_.MarkLayout(Transform::LAYOUT_SUBTREE);
        parent->MarkLayout(Transform::LAYOUT_CONTROLLERS);
        // Position and rotation are matched to the original in world space; the scale stays the
        // copied local one.
        if (worldPositionStays) {
            root->transform_.SetPosition(original->transform_.position());
            root->transform_.SetRotation(original->transform_.rotation());
        }
    } else {
        scene->roots_.push_back(root);
        // A copy without a parent takes over the original's world values as its local ones. An
        // original at 2 under an unturned, unscaled parent at 10 gives a copy at 12.
        root->transform_.localPosition_ = original->transform_.position();
        root->transform_.localEuler_.z = original->transform_.rotation();
        root->transform_.localScale_ = original->transform_.lossyScale();
    }
    OnHierarchyActiveChanged(root);
    return root;
}

void World::RunStarts() {
    std::vector<ObjectHandle> queue;
    // Components activated by a Start call land in the now empty startQueue_ and are started by
    // the next run.
    queue.swap(startQueue_);
    for (ObjectHandle h : queue) {
        auto* c = static_cast<Component*>(ObjectRegistry::Get(h));
        if (!c) continue;
        // Cleared before the checks, so that a component skipped for being disabled can be queued
        // again by ActivateComponent.
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue; // queued again when enabled
        c->started_ = true;
        List(c);
        c->Start();
    }
}

namespace {
// The positions match those of hooks_: RunUpdate walks list 0, RunLateUpdate 1 and RunFixedUpdate
// 2. Both must be changed together.
constexpr std::uint8_t HOOK_BITS[] = {HOOK_UPDATE, HOOK_LATE_UPDATE, HOOK_FIXED_UPDATE};

// Orders by the owner's creation first and the component's second: a component numbered 9 on
// object 3 runs before one numbered 6 on object 5.
bool Before(const auto& a, const auto& b) {
    return a.ownerSequence != b.ownerSequence ? a.ownerSequence < b.ownerSequence : a.sequence < b.sequence;
}
} // namespace

void World::List(Component* c) {
    const HookEntry entry{c->ownerSequence_, c->sequence_, c};
    for (int i = 0; i < HOOK_LISTS; ++i) {
        // listed_ holds one bit per list, so calling List again adds no second entry.
        if (!(c->hooks_ & HOOK_BITS[i]) || (c->listed_ & HOOK_BITS[i])) continue;
        HookList& list = hooks_[i];
        c->listed_ |= HOOK_BITS[i];
        // Inserting now would shift the entries under the running walk; Tidy merges the pending
        // ones later.
        if (list.walking > 0) {
            list.pending.push_back(entry);
            continue;
        }
        list.entries.insert(
            std::upper_bound(list.entries.begin(), list.entries.end(), entry, Before<HookEntry, HookEntry>),
            entry);
    }
}

void World::Unlist(Component* c) {
    for (int i = 0; i < HOOK_LISTS; ++i) {
        if (!(c->listed_ & HOOK_BITS[i])) continue;
        HookList& list = hooks_[i];
        const HookEntry key{c->ownerSequence_, c->sequence_, c};
        auto it =
            std::lower_bound(list.entries.begin(), list.entries.end(), key, Before<HookEntry, HookEntry>);
        if (it != list.entries.end() && it->component == c) {
            // Only the pointer is cleared. The sequence numbers stay, so the list remains sorted
            // and binary searches still work around the hole.
            it->component = nullptr;
            list.holes = true;
        } else {
            // A component listed during a walk may still be waiting here, and has to be taken out
            // before Tidy inserts it.
            std::erase_if(list.pending, [c](const HookEntry& e) { return e.component == c; });
        }
    }
    c->listed_ = 0;
}

// Must run while nobody walks the list, as it erases and inserts entries; RunHook ensures this by
// checking `walking`.
void World::Tidy(HookList& list) {
    if (list.holes) {
        std::erase_if(list.entries, [](const HookEntry& e) { return e.component == nullptr; });
        list.holes = false;
    }
    for (const HookEntry& e : list.pending)
        list.entries.insert(
            std::upper_bound(list.entries.begin(), list.entries.end(), e, Before<HookEntry, HookEntry>), e);
    list.pending.clear();
}

template <class Call>
void World::RunHook(HookList& list, Call call) {
    if (list.walking == 0) Tidy(list);
    ++list.walking;
    struct Leave {
        int& walking;
        ~Leave() { --walking; }
    } leave{list.walking};
    // Indexed, as a call may free components (their entries turn null) or start none: the list
    // neither grows nor moves while it is walked.
    const std::size_t n = list.entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list.entries[i].component;
        // Checked right before each call, so a component switched off by an earlier one is skipped
        // in this same round.
        if (!c || !c->enabled_ || !c->started_ || !c->live_ || !c->owner_->activeInHierarchy_) continue;
        call(c);
    }
}

void World::RunUpdate() {
    RunHook(hooks_[0], [](Component* c) { c->Update(); });
}

void World::RunLateUpdate() {
    RunHook(hooks_[1], [](Component* c) { c->LateUpdate(); });
}

void World::RunFixedUpdate() {
    RunHook(hooks_[2], [](Component* c) { c->FixedUpdate(); });
}

void World::FlushDestroys() {
    double now = Time::time();
    // In kept buffers, so that a frame that destroys something allocates nothing (a destroy
    // made from inside gets a fresh buffer).
    std::vector<PendingDestroy> due;
    due.swap(dueBuffer_);
    std::size_t later = 0;
    for (const PendingDestroy& p : destroyQueue_) {
        if (p.dueTime <= now)
            due.push_back(p);
        else
            destroyQueue_[later++] = p;
    }
    destroyQueue_.resize(later);
    // Runs after the queue is settled: a callback may call Destroy, which appends to
    // destroyQueue_, and such a request waits for the next flush.
    for (const auto& p : due) DestroyImmediate(ObjectRegistry::Get(p.handle));
    due.clear();
    // Hands the storage back for the next flush, unless a nested flush has left a buffer at least
    // as large.
    if (dueBuffer_.capacity() < due.capacity()) dueBuffer_.swap(due);
    if (needsCompact_) Compact();
}

// Closes the gaps while keeping the order: A, empty, C becomes A, C, and C's worldIndex_ changes
// from 2 to 1. Without that update DestroyObjectNow would miss the object's slot.
void World::Compact() {
    needsCompact_ = false;
    size_t w = 0;
    for (size_t r = 0; r < objects_.size(); ++r) {
        if (!objects_[r]) continue;
        auto& comps = objects_[r]->components_;
        comps.erase(std::remove(comps.begin(), comps.end(), nullptr), comps.end());
        if (w != r) objects_[w] = std::move(objects_[r]);
        objects_[w]->worldIndex_ = w;
        ++w;
    }
    objects_.resize(w);
}

void World::BroadcastPause(bool paused) {
    ForEachObject([paused](GameObject* go) {
        for (size_t i = 0; i < go->components_.size(); ++i)
            if (Component* c = go->components_[i].get(); c && c->awoken_) c->OnApplicationPause(paused);
    });
}

void World::BroadcastQuit() {
    ForEachObject([](GameObject* go) {
        for (size_t i = 0; i < go->components_.size(); ++i)
            if (Component* c = go->components_[i].get(); c && c->awoken_) c->OnApplicationQuit();
    });
}

void World::ForEachObject(const std::function<void(GameObject*)>& visit) const {
    // The count is fixed at the start, so objects created by a visit are not visited; the second
    // bound covers a list that shrinks meanwhile.
    size_t n = objects_.size();
    for (size_t i = 0; i < n && i < objects_.size(); ++i)
        if (GameObject* go = objects_[i].get()) visit(go);
}

void World::UnloadScene(Scene* scene) {
    if (!scene) return;
    // A copy, because DestroyObjectNow takes each root out of scene->roots_ as it goes.
    std::vector<GameObject*> roots = scene->roots_;
    for (GameObject* go : roots) DestroyObjectNow(go);
    scene->loaded_ = false;
    if (active_ == scene) active_ = nullptr;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; });
    // This frees the Scene, so pointers to it held elsewhere are dead from here on.
    if (it != scenes_.end()) scenes_.erase(it);
    // If the active scene was the one unloaded, the oldest remaining scene takes over; with none
    // left it stays null.
    if (!active_ && !scenes_.empty()) active_ = scenes_.front().get();
    Compact();
}

void World::Clear() {
    while (!scenes_.empty()) UnloadScene(scenes_.back().get());
    // Objects that outlive scene loads belong to no entry of scenes_, so they are destroyed in a
    // step of their own.
    std::vector<GameObject*> roots = ddol_->roots_;
    for (GameObject* go : roots) DestroyObjectNow(go);
    ddol_->roots_.clear();
    objects_.clear();
    for (HookList& list : hooks_) {
        list.entries.clear();
        list.pending.clear();
        list.holes = false;
    }
    startQueue_.clear();
    destroyQueue_.clear();
    active_ = nullptr;
    needsCompact_ = false;
}

std::size_t World::ObjectCount() const {
    // Slots emptied by a destroy remain until the next Compact, so the size of the list could be
    // too high.
    return static_cast<std::size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o != nullptr; }));
}

} // namespace engine
