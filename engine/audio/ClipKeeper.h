#pragma once
// Keeps clips alive while the render side may read them. The render side holds plain pointers;
// each one it holds (or will hold, once a queued command arrives) is counted here, and the count
// drops when the render side hands the pointer back. Main thread only.

#include "engine/audio/AudioClip.h"

#include <cstddef>
#include <unordered_map>

namespace engine::audio {

/// Reference counts of the clips lent to the render side.
class ClipKeeper {
public:
    /// Lends a clip: counts one more reference and returns the pointer to send (null for null).
    const AudioClip* Lend(const AudioClipPtr& clip);
    /// A lent pointer came back: counts one reference less, freeing the clip's hold at zero.
    void GiveBack(const AudioClip* clip);
    /// Distinct clips currently lent.
    std::size_t Count() const { return lent_.size(); }
    /// Drops every hold (only once the render side can no longer run).
    void Clear() { lent_.clear(); }

private:
    struct Loan {
        AudioClipPtr clip;
        int references = 0;
    };
    std::unordered_map<const AudioClip*, Loan> lent_;
};

} // namespace engine::audio
