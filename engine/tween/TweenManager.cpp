#include "engine/tween/TweenManager.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <iterator>

namespace engine::tween {

TweenManager& TweenManager::Instance() {
    static std::shared_ptr<TweenManager> manager(new TweenManager());
    if (!manager->added_) {
        manager->added_ = true;
        Engine::Instance().AddSystem(manager);
    }
    return *manager;
}

void TweenManager::Add(std::shared_ptr<TweenCore> core) {
    if (core) active_.push_back(std::move(core));
}

void TweenManager::OnAnimate() {
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    // Tweens added during the pass land past `count` and wait for the next frame.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count && i < active_.size(); ++i) {
        std::shared_ptr<TweenCore> core = active_[i];
        if (core->ended() || core->nested()) continue;
        if (!core->TargetsAlive()) {
            core->KillSilently();
            continue;
        }
        if (core->settings.paused) continue;
        core->Advance(core->settings.ignoreTimeScale ? unscaled : scaled);
    }
    Compact();
}

void TweenManager::Compact() {
    std::erase_if(active_, [](const std::shared_ptr<TweenCore>& core) {
        if (core->ended()) {
            core->Release();
            return true;
        }
        return core->nested(); // its sequence owns it now
    });
}

template <class Match>
int TweenManager::KillMatching(Match match, bool complete) {
    // Collect first: the callbacks of a killed tween may make or kill others. The found list is a
    // kept buffer (a nested call gets its own), and the visitor captures one pointer, which
    // std::function holds without allocating.
    std::vector<std::shared_ptr<TweenCore>> nested;
    const bool outermost = !killing_;
    std::vector<std::shared_ptr<TweenCore>>& found = outermost ? found_ : nested;
    found.clear();
    struct Search {
        Match& match;
        std::vector<std::shared_ptr<TweenCore>>& found;
        std::function<void(const std::shared_ptr<TweenCore>&)> visit;
    } search{match, found, {}};
    search.visit = [s = &search](const std::shared_ptr<TweenCore>& core) {
        if (core->ended()) return;
        if (s->match(*core)) {
            s->found.push_back(core);
            return;
        }
        core->ForEachChild(s->visit);
    };
    for (const auto& core : active_)
        if (!core->nested()) search.visit(core);
    killing_ = true;
    int killed = 0;
    for (const auto& core : found) {
        if (core->ended()) continue;
        core->Kill(complete);
        ++killed;
    }
    found.clear();
    if (outermost) killing_ = false;
    return killed;
}

int TweenManager::Kill(std::string_view id, bool complete) {
    if (id.empty()) return 0;
    return KillMatching([id](const TweenCore& core) { return core.settings.id == id; }, complete);
}

namespace {
constexpr std::size_t MAX_SPARE_TARGETS = 256;
constexpr std::size_t SPARE_TARGET_STOCK = 64;

std::uint64_t KeyOf(ObjectHandle handle) {
    return (std::uint64_t(handle.slot) << 32) | handle.generation;
}
} // namespace

void TweenManager::IndexTarget(const std::shared_ptr<TweenCore>& core) {
    if (!core || !core->settings.hasTarget) return;
    const ObjectHandle handle = core->settings.target.Handle();
    if (handle.IsNone()) return;
    if (!spareStocked_) {
        spareStocked_ = true;
        TargetIndex stock;
        spareTargets_.reserve(MAX_SPARE_TARGETS);
        for (TargetKey k = 0; k < SPARE_TARGET_STOCK; ++k) stock.try_emplace(k).first->second.reserve(2);
        while (!stock.empty()) spareTargets_.push_back(stock.extract(stock.begin()));
    }
    const TargetKey key = KeyOf(handle);
    auto found = byTarget_.find(key);
    if (found == byTarget_.end() && !spareTargets_.empty()) {
        TargetIndex::node_type node = std::move(spareTargets_.back());
        spareTargets_.pop_back();
        node.key() = key;
        found = byTarget_.insert(std::move(node)).position;
    }
    auto& list = found != byTarget_.end() ? found->second : byTarget_[key];
    std::erase_if(list, [&](const std::weak_ptr<TweenCore>& entry) {
        auto held = entry.lock();
        return !held || held->ended() || held == core;
    });
    list.push_back(core);
    if (byTarget_.size() > pruneAt_) PruneTargets();
}

void TweenManager::PruneTargets() {
    std::size_t live = 0;
    for (auto it = byTarget_.begin(); it != byTarget_.end();) {
        std::erase_if(it->second, [](const std::weak_ptr<TweenCore>& entry) {
            auto held = entry.lock();
            return !held || held->ended();
        });
        live += it->second.size();
        if (!it->second.empty()) {
            ++it;
            continue;
        }
        const auto next = std::next(it);
        if (spareTargets_.size() < MAX_SPARE_TARGETS)
            spareTargets_.push_back(byTarget_.extract(it));
        else
            byTarget_.erase(it);
        it = next;
    }
    pruneAt_ = std::max<std::size_t>(64, 2 * (byTarget_.size() + live));
}

int TweenManager::KillAll(const Object* target, bool complete) {
    if (!target) return 0;
    auto it = byTarget_.find(KeyOf(target->Handle()));
    if (it == byTarget_.end()) return 0;
    // Collected first, as in KillMatching: killing runs callbacks that may tween this target again.
    std::vector<std::shared_ptr<TweenCore>> nested;
    const bool outermost = !killing_;
    std::vector<std::shared_ptr<TweenCore>>& found = outermost ? found_ : nested;
    found.clear();
    for (const auto& entry : it->second) {
        auto core = entry.lock();
        if (!core || core->ended() || !core->HasTarget(target)) continue;
        // A core inside a sequence of the same target ends with that sequence.
        bool underMatch = false;
        for (auto up = core->parent(); up && !underMatch; up = up->parent()) {
            underMatch = !up->ended() && up->HasTarget(target);
        }
        if (!underMatch) found.push_back(std::move(core));
    }
    killing_ = true;
    int killed = 0;
    for (const auto& core : found) {
        if (core->ended()) continue;
        core->Kill(complete);
        ++killed;
    }
    found.clear();
    if (outermost) killing_ = false;
    return killed;
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const TweenCore&) { return true; }, complete);
}

std::size_t TweenManager::Count() const {
    return static_cast<std::size_t>(std::count_if(
        active_.begin(), active_.end(), [](const auto& core) { return !core->ended() && !core->nested(); }));
}

void TweenManager::OnShutdown() {
    auto all = std::move(active_);
    active_.clear();
    for (auto& core : all) {
        core->KillSilently();
        core->Release();
    }
    byTarget_.clear();
    spareTargets_.clear();
    spareStocked_ = false;
    pruneAt_ = 64;
    added_ = false;
}

int Kill(std::string_view id, bool complete) {
    return TweenManager::Instance().Kill(id, complete);
}

int KillAll(const Object* target, bool complete) {
    return TweenManager::Instance().KillAll(target, complete);
}

int KillAll(const Transform* target, bool complete) {
    return target ? KillAll(target->gameObject(), complete) : 0;
}

} // namespace engine::tween
