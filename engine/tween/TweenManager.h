#pragma once
// TweenManager: the engine system that advances every tween once per frame, in the animate phase
// (after routines and the main-thread queue, before LateUpdate). It adds itself to the engine on
// first use and again after every Engine::Shutdown, which ends all tweens silently.
//
// Within one update a tween made by a callback waits for the next frame, and anything a callback
// does to other tweens (killing them included) is safe: ended tweens are dropped after the pass.

#include "engine/core/Engine.h"
#include "engine/tween/TweenCore.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class Transform;
}

namespace engine::tween {

/// Advances the tweens of the run.
class TweenManager final : public EngineSystem {
public:
    /// The manager, added to the engine when it is not yet.
    static TweenManager& Instance();

    /// Takes a new tween or sequence in; it plays from the next update.
    void Add(std::shared_ptr<TweenCore> core);
    /// Ends the tweens with this id (inside sequences too); with `complete` they jump to their
    /// end first. Returns how many were ended.
    int Kill(std::string_view id, bool complete = false);
    /// Ends the tweens whose target is `target` (inside sequences too). Returns how many.
    int KillAll(const Object* target, bool complete = false);
    /// Ends every tween. Returns how many.
    int KillAll(bool complete = false);
    /// Files a core under its target so that KillAll(target) finds it without a search (the
    /// handles call it when a target is set).
    void IndexTarget(const std::shared_ptr<TweenCore>& core);
    /// Tweens and sequences playing on their own (children of sequences not counted).
    std::size_t Count() const;

    void OnAnimate() override;
    void OnShutdown() override;

private:
    TweenManager() = default;
    template <class Match>
    int KillMatching(Match match, bool complete);
    void Compact();
    void PruneTargets();

    // Cores by their target's handle, in the order their targets were set. Entries of ended cores
    // are dropped as the lists are next touched; keys whose lists are empty are kept (so a target
    // tweened again reuses its list) until there are many more keys than live entries.
    using TargetKey = std::uint64_t;
    using TargetIndex = std::unordered_map<TargetKey, std::vector<std::weak_ptr<TweenCore>>>;
    TargetIndex byTarget_;
    // Nodes (with their list's storage) for the next new targets: a stock made with the run's
    // first tween, refilled by the keys a prune drops, so that an object tweened for the first
    // time in play (a stage's layer after a switch) allocates nothing.
    std::vector<TargetIndex::node_type> spareTargets_;
    bool spareStocked_ = false;
    std::size_t pruneAt_ = 64;
    std::vector<std::shared_ptr<TweenCore>> active_;
    std::vector<std::shared_ptr<TweenCore>> found_; ///< KillMatching's kept buffer
    bool killing_ = false;
    bool added_ = false;
};

/// Ends the tweens with this id; see TweenManager::Kill.
int Kill(std::string_view id, bool complete = false);
/// Ends the tweens whose target is `target`; see TweenManager::KillAll.
int KillAll(const Object* target, bool complete = false);
/// Ends the tweens of a transform's object (the target transform tweens get).
int KillAll(const Transform* target, bool complete = false);

} // namespace engine::tween
