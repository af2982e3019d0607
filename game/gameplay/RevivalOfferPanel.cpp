/*
 * Runs one revival offer and turns the answer into a call on the game controller: Revival when the
 * player comes back, gameOver when not. Show picks the free or the ad button and sets waiting_; a
 * click, a key or the end of the countdown then leads to FreeRevival, ShowAdsRewardToRevival or
 * Skip. Each of these checks waiting_ and then closes the offer, so a second answer finds it
 * closed. The ad's outcome arrives later through callbacks, which also lift the loading cover.
 */
#include "game/gameplay/RevivalOfferPanel.h"

#include "engine/debug/Log.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/GameMode.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/gameplay/GameController.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/AlphaLoading.h"
#include "game/songs/LevelController.h"
#include "game/songs/MusicController.h"

#include <cmath>
#include <string>

namespace game {

namespace {
// Falls back to 0 without a game or music controller, so the death then counts as one at the very
// start of the song.
float SongTime() {
    GameController* gc = GameController::THIS.Get();
    MusicController* music = gc ? gc->musicController.Get() : nullptr;
    return music ? music->GetCurrentTimePlay() : 0.0f;
}

void EndCover() {
    if (AlphaLoading::Exists()) AlphaLoading::Instance()->EndLoading(AdsManager::OVERLAY_FADE_SECONDS);
}

void StopMusic() {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
}
} // namespace

void RevivalOfferPanel::Awake() {
    ins = engine::Ref<RevivalOfferPanel>(this);
}

void RevivalOfferPanel::OnDestroy() {
    // A newer panel may already have registered itself in ins, and its entry must stay.
    if (ins.Get() == this) ins = {};
}

void RevivalOfferPanel::Start() {
    engine::Ref<RevivalOfferPanel> self(this);
    auto bind = [self](engine::ui::Button* button, void (RevivalOfferPanel::*action)()) {
        if (!button) return;
        // The listener goes through the Ref on each click and does nothing once it no longer
        // resolves to a panel.
        button->onClick.AddListener([self, action] {
            if (RevivalOfferPanel* panel = self.Get()) (panel->*action)();
        });
    };
    bind(btnRevival.Get(), &RevivalOfferPanel::ShowAdsRewardToRevival);
    bind(btnFreeRevival.Get(), &RevivalOfferPanel::FreeRevival);
    bind(btnDecline.Get(), &RevivalOfferPanel::Skip);
    if (panel && !counting_) panel->SetActive(false);
}

bool RevivalOfferPanel::IsFreeRevival(float songTime) {
    const LevelController* level = LevelController::ins();
    if (level && level->gameMode == GameMode::Food) return false;
    const bool experienced = PlayerDataStore::IsFreeRevivalUsed ||
                             PlayerDataStore::GetPlayGameCount() > GameConfig::LAUNCHES_FREE_REVIVAL;
    // Both limits are inclusive: a launch count equal to its limit still means a new player, and a
    // death exactly at the time limit is still early.
    return !experienced || songTime <= static_cast<float>(GameConfig::TIME_PLAY_SONG_FREE_REVIVAL);
}

void RevivalOfferPanel::Show() {
    counting_ = static_cast<bool>(txtCountDown);
    left_ = countdownSeconds;
    // Decided once per offer, so the buttons and the keys keep agreeing for as long as it is open.
    free_ = IsFreeRevival(SongTime());
    if (panel) panel->SetActive(true);
    if (auto* b = btnFreeRevival.Get()) b->gameObject()->SetActive(free_);
    if (auto* b = btnRevival.Get()) b->gameObject()->SetActive(!free_);
    for (auto* b : {btnRevival.Get(), btnFreeRevival.Get(), btnDecline.Get()})
        if (b) b->interactable = true;
    waiting_ = true;
    ENGINE_LOG_INFO("revival offered ({}, {:.2f}s since start-up)", free_ ? "free" : "by ad",
                    engine::Time::realtimeSinceStartup());
}

void RevivalOfferPanel::Close(bool hide) {
    counting_ = false;
    waiting_ = false;
    for (auto* b : {btnRevival.Get(), btnFreeRevival.Get(), btnDecline.Get()})
        if (b) b->interactable = false;
    if (hide && panel) panel->SetActive(false);
}

void RevivalOfferPanel::Revive() {
    if (free_)
        FreeRevival();
    else
        ShowAdsRewardToRevival();
}

void RevivalOfferPanel::FreeRevival() {
    if (!waiting_) return;
    Close(true);
    const float time = SongTime();
    ENGINE_LOG_INFO("revival: free at {:.2f}s", time);
    if (GameController* gc = GameController::THIS.Get())
        gc->Revival(time <= static_cast<float>(GameConfig::TIME_PLAY_SONG_FREE_REVIVAL));
    StopMusic();
}

void RevivalOfferPanel::ShowAdsRewardToRevival() {
    if (!waiting_) return;
    Close(true);
    ENGINE_LOG_INFO("revival: by ad");
    // The callbacks look the game controller up when they run instead of holding on to it from
    // now, because the scene may have changed by then.
    AdsManager::Instance().ShowRewardedInterstitialAd(
        [] {
            ENGINE_LOG_INFO("revival: reward earned");
            if (GameController* gc = GameController::THIS.Get()) gc->Revival(false);
            EndCover();
            StopMusic();
        },
        [] {
            ENGINE_LOG_INFO("revival: no ad; the game is over");
            if (GameController* gc = GameController::THIS.Get()) gc->gameOver();
            EndCover();
        },
        [] {
            ENGINE_LOG_INFO("revival: ad skipped; the game is over");
            if (GameController* gc = GameController::THIS.Get()) gc->gameOver();
            EndCover();
        });
}

void RevivalOfferPanel::Skip() {
    if (!waiting_) return;
    Close(true);
    ENGINE_LOG_INFO("revival: offer declined");
    if (GameController* gc = GameController::THIS.Get()) gc->gameOver();
}

void RevivalOfferPanel::Update() {
    if (!waiting_) return;
    using engine::input::Input;
    using engine::input::KeyCode;
    if (Input::GetKeyDown(KeyCode::R) || Input::GetKeyDown(KeyCode::Return)) {
        Revive();
        return;
    }
    if (Input::GetKeyDown(KeyCode::N) || Input::GetKeyDown(KeyCode::Escape)) {
        Skip();
        return;
    }
    if (!counting_) return;
    // Unscaled time keeps the countdown running at real speed even when the game's time scale is
    // lowered or 0.
    left_ -= engine::Time::unscaledDeltaTime();
    // Rounding up shows 3 for 2.4 seconds left and 1 for 0.3. The clamp shows 0 instead of a
    // negative number in the frame that drops below zero and starts the ad.
    if (auto* text = txtCountDown.Get())
        text->SetText(std::to_string(static_cast<int>(std::ceil(std::max(0.0f, left_)))));
    if (left_ < 0.0f) ShowAdsRewardToRevival();
}

} // namespace game
