/*
 * Flattens the graph of challenges into a list of entries that name their parents by index. The
 * CanPlay flags are worked out over all challenges first, then a depth-first walk from the start
 * places nodes and forks. A parent is added before its children, so one pass over the list can
 * build the nested map.
 */
#include "game/progression/challenges/ChallengeMapLayout.h"

#include "engine/debug/Log.h"

#include <set>

namespace game {
namespace {
struct Walk {
    std::vector<ChallengeMapEntry> entries;
    std::set<const BaseChallenge*> placed;

    int Add(std::shared_ptr<BaseChallenge> challenge, ChallengeItemPosition position, int parent) {
        entries.push_back({std::move(challenge), std::move(position), parent});
        return static_cast<int>(entries.size()) - 1;
    }

    void AddList(std::vector<std::shared_ptr<BaseChallenge>> list, int parent) {
        std::erase_if(list, [&](const auto& c) {
            if (!c) return true;
            if (placed.contains(c.get())) {
                ENGINE_LOG_WARN("challenge map: '{}' is reached twice; it is drawn once", c->id);
                return true;
            }
            return false;
        });
        if (list.empty()) return;
        // The whole list is marked before any branch is followed: if A leads to B and C, and B
        // also leads to C, then C stays a branch beside B instead of moving under it.
        for (const auto& c : list) placed.insert(c.get());
        if (list.size() == 1) {
            const int node = Add(list.front(), ChallengeItemPosition::Alone(), parent);
            AddList(list.front()->NextChallenges(), node);
            return;
        }
        // With A leading to B and C, and B to D, the entries are A 0, fork 1, B 2, D 3, C 4, and
        // their parents -1, 0, 1, 2, 1.
        const int fork = Add(nullptr, ChallengeItemPosition::Alone(), parent);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const ChallengeItemPosition position = i == 0                 ? ChallengeItemPosition::Left()
                                                   : i + 1 == list.size() ? ChallengeItemPosition::Right()
                                                                          : ChallengeItemPosition::Center();
            const int node = Add(list[i], position, fork);
            AddList(list[i]->NextChallenges(), node);
        }
    }
};
} // namespace

std::vector<ChallengeMapEntry> LayOutChallengeMap(const std::shared_ptr<BaseChallenge>& start,
                                                  const std::vector<std::shared_ptr<BaseChallenge>>& all) {
    // A challenge opens when any challenge before it is got over, whatever order they are met in.
    for (const auto& c : all)
        if (c) c->CanPlay = false;
    // A pass of its own: clearing flags in this same loop would shut a challenge that an earlier
    // one had just opened.
    for (const auto& c : all) {
        if (!c || !c->IsGotOver()) continue;
        for (const auto& next : c->NextChallenges()) next->CanPlay = true;
    }
    if (!start) return {};
    start->CanPlay = true;
    Walk walk;
    walk.AddList({start}, -1);
    return walk.entries;
}

} // namespace game
