#pragma once
// How the road map is drawn: a tree of nodes, each following inside the one before it; a challenge
// with several successors opens a fork whose branches sit left, in the centre and right. Laying
// out also opens challenges: the first always, any other when a challenge before it is got over.
// Each challenge is placed once, so a cycle or a join in the map's data ends the walk.

#include "game/progression/BaseChallenge.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

/// Where a node sits: alone on its line, or the first, a middle or the last branch of a fork.
class ChallengeItemPosition {
public:
    static ChallengeItemPosition Alone() { return ChallengeItemPosition("alone"); }
    static ChallengeItemPosition Left() { return ChallengeItemPosition("left"); }
    static ChallengeItemPosition Center() { return ChallengeItemPosition("center"); }
    static ChallengeItemPosition Right() { return ChallengeItemPosition("right"); }
    const std::string& Text() const { return text_; }
    bool operator==(const ChallengeItemPosition& other) const { return text_ == other.text_; }

private:
    explicit ChallengeItemPosition(std::string text) : text_(std::move(text)) {}
    std::string text_;
};

/// One entry of the layout: a node, or a fork that holds branch nodes.
struct ChallengeMapEntry {
    /// The node's challenge; null for a fork.
    std::shared_ptr<BaseChallenge> challenge;
    /// The node's place (alone for a fork).
    ChallengeItemPosition position = ChallengeItemPosition::Alone();
    /// Index of the entry it sits inside; -1 for the map's root.
    int parent = -1;
};

/// Lays the map out from its start, opening challenges on the way; entries in building order.
std::vector<ChallengeMapEntry> LayOutChallengeMap(const std::shared_ptr<BaseChallenge>& start,
                                                  const std::vector<std::shared_ptr<BaseChallenge>>& all);

} // namespace game
