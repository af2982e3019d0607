/*
 * Both methods have empty bodies, so calling them changes no state.
 */
#include "game/core/AudioSessionSetter.h"

namespace game {

void AudioSessionSetter::Awake() {}

void AudioSessionSetter::SetAudioSession() {}

} // namespace game
