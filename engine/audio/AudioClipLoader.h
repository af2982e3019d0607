#pragma once
// Packaged audio clips through the resources: once the loader is registered,
// `Resources::Load<AudioClip>("sounds/click")` finds "sounds/click" with one of the audio extensions
// under the resource roots and decodes it (cached like every other resource).

#include <string>
#include <vector>

namespace engine::audio {

/// Extensions of packaged clips, in the order they are tried.
const std::vector<std::string>& AudioClipExtensions();
/// Registers the AudioClip loader with the resources; later calls do nothing.
void RegisterAudioClipLoader();

} // namespace engine::audio
