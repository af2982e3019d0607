#pragma once
// A challenge: a song to play under conditions. Only its identity is needed while it travels over
// the activity bus; the challenge rules grow here.

#include <string>

namespace game {

/// A playable challenge.
struct BaseChallenge {
    /// The challenge's id.
    std::string id;
};

} // namespace game
