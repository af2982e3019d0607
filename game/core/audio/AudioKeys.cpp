/*
 * Maps a channel to its clip folder; a value outside the enumerators falls past the switch and
 * gets the effects folder.
 */
#include "game/core/audio/AudioKeys.h"

namespace game {

std::string_view AudioKeys::FolderOf(AudioChannel channel) {
    switch (channel) {
    case AudioChannel::Background:
        return BACKGROUND_MUSIC_FOLDER;
    case AudioChannel::Voice:
        return VOICE_FOLDER;
    case AudioChannel::SFX:
        return SFX_FOLDER;
    }
    return SFX_FOLDER;
}

} // namespace game
