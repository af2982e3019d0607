/*
 * Turns the named events of a game-over clip into sound. OnAnimationEvent picks an operation by
 * name, and that operation gets its clip through Load and hands it to AudioManager2. A null clip
 * ends the operation after its log line, so a stage may leave out some of the sounds.
 */
#include "game/gameplay/GameOverSubstate.h"

#include "engine/audio/AudioClipLoader.h"
#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "game/core/audio/AudioManager2.h"

namespace game {

// Looks the file up before loading it, so a sound that is named but not found gives null and a
// warning with its path. An empty path gives null with no warning.
engine::audio::AudioClipPtr GameOverSubstate::Load(const std::string& path) {
    if (path.empty()) return nullptr;
    engine::audio::RegisterAudioClipLoader();
    if (!engine::res::Resources::FindFile(path, engine::audio::AudioClipExtensions())) {
        ENGINE_LOG_WARN("game over animation: no sound '{}'", path);
        return nullptr;
    }
    return engine::res::Resources::Load<engine::audio::AudioClip>(path);
}

void GameOverSubstate::firstDeath() {
    ENGINE_LOG_INFO("game over animation: death sound");
    if (auto clip = Load(deathSound)) AudioManager2::Instance()->PlaySFX(clip);
}

void GameOverSubstate::coolStartDeath() {
    ENGINE_LOG_INFO("game over animation: loop music");
    if (auto clip = Load(loopSound)) AudioManager2::Instance()->PlayBGMusicTemp(clip, true);
}

void GameOverSubstate::endBullshit() {
    ENGINE_LOG_INFO("game over animation: end music");
    if (auto clip = Load(endSound)) AudioManager2::Instance()->PlayBGMusicTemp(clip, true);
}

void GameOverSubstate::OnAnimationEvent(const std::string& name, const engine::anim::AnimationEventArg&) {
    // The match is exact, including case; an event with another name falls through without a log
    // line.
    if (name == "firstDeath")
        firstDeath();
    else if (name == "coolStartDeath")
        coolStartDeath();
    else if (name == "endBullshit")
        endBullshit();
}

void GameOverSubstate::describe(engine::res::Fields<GameOverSubstate>& f) {
    f.Field("deathAnim", &GameOverSubstate::deathAnim)
        .Field("deathSound", &GameOverSubstate::deathSound)
        .Field("loopSound", &GameOverSubstate::loopSound)
        .Field("endSound", &GameOverSubstate::endSound);
}

void GameOverSubstate::RegisterComponentType() {
    engine::res::Resources::RegisterComponentType<GameOverSubstate>("GameOverSubstate");
}

} // namespace game
