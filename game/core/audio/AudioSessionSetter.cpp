/*
 * Both methods are empty, so waking this component changes nothing.
 */
#include "game/core/audio/AudioSessionSetter.h"

namespace game {

void AudioSessionSetter::Awake() {}

void AudioSessionSetter::SetAudioSession() {}

} // namespace game
