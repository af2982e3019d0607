#pragma once
// Folders of the audio clips loaded by name, and the preference keys of the audio volumes.

#include "game/core/audio/AudioChannel.h"

#include <string_view>

namespace game {

/// Audio folders and volume keys.
struct AudioKeys {
    AudioKeys() = delete;

    /// Packaged-resource folder of music clips.
    static constexpr std::string_view BACKGROUND_MUSIC_FOLDER = "Audio/";
    /// Folder of voice clips.
    static constexpr std::string_view VOICE_FOLDER = "Audio/";
    /// Folder of sound-effect clips.
    static constexpr std::string_view SFX_FOLDER = "Audio/";

    /// Music volume (float).
    static constexpr std::string_view MUSIC_VOLUME_KEY = "MUSIC_VOLUME_KEY";
    /// Sound-effect volume (float).
    static constexpr std::string_view SFX_VOLUME_KEY = "SFX_VOLUME_KEY";
    /// Voice volume (float).
    static constexpr std::string_view VOICES_VOLUME_KEY = "VOICES_VOLUME_KEY";
    /// Whether the music loops (float, 1 or 0).
    static constexpr std::string_view BGM_ISLOOP_KEY = "BGM_ISLOOP_KEY";
    /// Stored master value (float).
    static constexpr std::string_view ALL_SOUND_KEY = "ALL_SOUND_KEY";

    /// The folder of a channel.
    static std::string_view FolderOf(AudioChannel channel);
};

} // namespace game
