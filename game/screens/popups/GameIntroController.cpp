/*
 * Picks the first listed intro the player has not seen and shows it in place of the home screen's
 * objects. The calls go in order: PreloadGameIntro, a wait until IsPreloaded, then PlayGameIntro.
 * Playback ends through the timer in FinishGameIntro or through SkipGameIntro, and both lead to
 * CleanUp, which restores the screen. currentIntro holds the choice and isPlaying marks it as
 * running.
 */
#include "game/screens/popups/GameIntroController.h"

#include "engine/debug/Log.h"
#include "game/core/stores/GameIntroSeenData.h"
#include "game/core/stores/PlayerDataSections.h"

#include <nlohmann/json.hpp>

namespace game {

GameIntroDataConfig GameIntroDataConfig::FromJsonText(std::string_view text) {
    GameIntroDataConfig config;
    // With exceptions turned off, broken text gives a discarded value that is not an object, so it
    // takes the warning path and an empty list is returned.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("listGameIntroData") || !json["listGameIntroData"].is_array()) {
        ENGINE_LOG_WARN("the intro list cannot be read; no intro plays");
        return config;
    }
    for (const auto& entry : json["listGameIntroData"]) {
        if (!entry.is_object()) continue;
        GameIntroData intro;
        if (entry.contains("url") && entry["url"].is_string()) intro.url = entry["url"].get<std::string>();
        // A field of the wrong type keeps its default: a startTime of "5" or 2.5 is ignored, but
        // the entry stays as long as it has a url.
        if (entry.contains("startTime") && entry["startTime"].is_number_integer())
            intro.startTime = entry["startTime"].get<int>();
        if (entry.contains("endTime") && entry["endTime"].is_number_integer())
            intro.endTime = entry["endTime"].get<int>();
        if (!intro.url.empty()) config.listGameIntroData.push_back(std::move(intro));
    }
    return config;
}

void GameIntroController::Awake() {
    ins = engine::Ref<GameIntroController>(this);
}

void GameIntroController::PreloadGameIntro() {
    currentIntro.reset();
    GameIntroSeenData& seen = PlayerDataSections::Instance().GetGameIntroData();
    for (const GameIntroData& intro : gameIntroDataConfig.listGameIntroData) {
        if (!seen.IsGameIntroSeen(intro.url)) {
            currentIntro = intro;
            break;
        }
    }
    // With every intro seen, or an empty list, the screen is left untouched.
    if (!currentIntro) return;
    if (engine::GameObject* container = gameIntroContainer.Get()) container->SetActive(true);
    if (IntroVideoPlayer* player = youtubeVideoPlayer.Get()) {
        player->SetVideo(currentIntro->url, currentIntro->startTime, currentIntro->endTime);
        player->Preload();
    }
    // Hidden already at preload, so CleanUp has to run later even if the intro does not play.
    for (const auto& object : objectsDisableWhenPlay)
        if (object) object->SetActive(false);
}

bool GameIntroController::IsPreloaded() const {
    const IntroVideoPlayer* player = youtubeVideoPlayer.Get();
    // With no intro or no player there is nothing to wait for, so a waiting caller is let through.
    if (!currentIntro || !player) return true;
    return player->IsReadyToStart() && player->IsSeekCompleted();
}

void GameIntroController::PlayGameIntro() {
    if (!currentIntro) return;
    IntroVideoPlayer* player = youtubeVideoPlayer.Get();
    if (!player || player->HasLoadError()) {
        // A clip that cannot play must not leave the home screen hidden behind its container.
        ENGINE_LOG_WARN("the intro {} cannot be played", currentIntro->url);
        CleanUp();
        return;
    }
    isPlaying = true;
    ENGINE_LOG_INFO("intro: playing {}", currentIntro->url);
    player->Play();
    // Marked when playback starts, not when it ends, so a skipped intro is not offered again.
    PlayerDataSections::Instance().GetGameIntroData().MarkGameIntroSeen(currentIntro->url);
    finishRoutine = StartCoroutine(FinishGameIntro());
    hasFinishRoutine_ = true;
}

engine::Routine GameIntroController::FinishGameIntro() {
    const IntroVideoPlayer* player = youtubeVideoPlayer.Get();
    co_await engine::RealSeconds{player ? player->Length() : 0.0f};
    // Cleared before CleanUp, so a later skip does not try to stop a coroutine that has ended.
    hasFinishRoutine_ = false;
    CleanUp();
}

void GameIntroController::SkipGameIntro() {
    // The timer is stopped first, or it would run CleanUp a second time after the skip.
    if (hasFinishRoutine_) {
        StopCoroutine(finishRoutine);
        hasFinishRoutine_ = false;
    }
    if (IntroVideoPlayer* player = youtubeVideoPlayer.Get(); player && isPlaying) player->Pause();
    CleanUp();
}

void GameIntroController::CleanUp() {
    // Tested before the state below is reset, so the line is logged only if an intro was playing
    // or its container was up.
    if (isPlaying || (gameIntroContainer && gameIntroContainer->activeSelf())) ENGINE_LOG_INFO("home: ready");
    isPlaying = false;
    if (engine::GameObject* container = gameIntroContainer.Get()) container->SetActive(false);
    for (const auto& object : objectsDisableWhenPlay)
        if (object) object->SetActive(true);
}

void GameIntroController::OnApplicationPause(bool paused) {
    IntroVideoPlayer* player = youtubeVideoPlayer.Get();
    // Only a playing intro follows the app: a finished one must not start again on resume.
    if (!currentIntro || !isPlaying || !player || !player->IsReadyToStart() || !player->IsSeekCompleted())
        return;
    if (paused)
        player->Pause();
    else
        player->Play();
}

} // namespace game
