#pragma once
// Which intros the player has already seen, keyed by the intro's address.

#include "game/core/stores/PrefsStore.h"

#include <string_view>

namespace game {

/// Intro-seen marks section of the player data.
class GameIntroSeenData : public PrefsStore {
public:
    /// The intro with this address has been shown.
    bool IsGameIntroSeen(std::string_view introUrl) const;
    /// Marks the intro as shown; the mark is 1 whatever `value` is.
    void MarkGameIntroSeen(std::string_view introUrl, int value = 1);
};

} // namespace game
