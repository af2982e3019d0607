#include "engine/audio/AudioClipLoader.h"

#include "engine/audio/AudioClip.h"
#include "engine/res/Resources.h"

#include <memory>

namespace engine::audio {

const std::vector<std::string>& AudioClipExtensions() {
    static const std::vector<std::string> extensions{".wav", ".ogg", ".mp3"};
    return extensions;
}

void RegisterAudioClipLoader() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Clips are immutable once decoded; the resource cache only needs a non-const handle type.
    res::Resources::RegisterLoader<AudioClip>(AudioClipExtensions(), [](const std::filesystem::path& file) {
        return std::const_pointer_cast<AudioClip>(AudioClip::LoadFile(file));
    });
}

} // namespace engine::audio
