/*
 * Counts loans per clip address, and one shared pointer per entry keeps the clip alive.
 */
#include "engine/audio/ClipKeeper.h"

#include "engine/debug/Log.h"

namespace engine::audio {

const AudioClip* ClipKeeper::Lend(const AudioClipPtr& clip) {
    if (!clip) return nullptr;
    Loan& loan = lent_[clip.get()];
    if (!loan.clip) loan.clip = clip;
    ++loan.references;
    return clip.get();
}

void ClipKeeper::GiveBack(const AudioClip* clip) {
    if (clip == nullptr) return;
    auto it = lent_.find(clip);
    if (it == lent_.end()) {
        ENGINE_LOG_ERROR("Audio: a clip came back that was never lent");
        return;
    }
    // With two loans, the first return leaves the entry at 1 and the second erases it.
    if (--it->second.references <= 0) lent_.erase(it);
}

} // namespace engine::audio
