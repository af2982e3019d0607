/*
 * Holds a rewarded-ad panel open for a countdown and reports the outcome through onAutoRun or
 * onSkip. waiting_ marks the open panel: Show sets it, Close clears it, and ShowAdsReward, Skip
 * and Update do nothing without it. The callbacks must be assigned before Show, because Show can
 * run onSkip before it returns.
 */
#include "game/gameplay/RewardFullAutoShow.h"

#include "engine/debug/Log.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/AlphaLoading.h"

#include <cmath>
#include <string>

namespace game {

namespace {
void EndCover() {
    if (AlphaLoading::Exists()) AlphaLoading::Instance()->EndLoading(AdsManager::OVERLAY_FADE_SECONDS);
}
} // namespace

void RewardFullAutoShow::Awake() {
    ins = engine::Ref<RewardFullAutoShow>(this);
}

void RewardFullAutoShow::OnDestroy() {
    if (ins.Get() == this) ins = {};
}

void RewardFullAutoShow::Start() {
    // If Show ran before Start, the panel is already in use and has to stay visible.
    if (panel && !waiting_) panel->SetActive(false);
}

void RewardFullAutoShow::Show() {
    // Has to come before the readiness check, as Skip returns early while this is false.
    waiting_ = true;
    left_ = countdownSeconds;
    if (panel) panel->SetActive(true);
    ENGINE_LOG_INFO("revival: automatic rewarded panel");
    if (!AdsManager::Instance().IsRewardedInterstitialAdReady()) Skip();
}

void RewardFullAutoShow::Close() {
    waiting_ = false;
    if (panel) panel->SetActive(false);
}

void RewardFullAutoShow::ShowAdsReward() {
    if (!waiting_) return;
    Close();
    engine::Ref<RewardFullAutoShow> self(this);
    // Serves both ad outcomes that pay nothing. The cover is lifted even when the panel is gone
    // and onSkip cannot run.
    auto skipped = [self] {
        if (RewardFullAutoShow* p = self.Get(); p && p->onSkip) p->onSkip();
        EndCover();
    };
    AdsManager::Instance().ShowRewardedInterstitialAd(
        [self] {
            if (RewardFullAutoShow* p = self.Get(); p && p->onAutoRun) p->onAutoRun();
            EndCover();
        },
        skipped, skipped);
}

void RewardFullAutoShow::Skip() {
    if (!waiting_) return;
    Close();
    if (onSkip) onSkip();
}

void RewardFullAutoShow::Update() {
    if (!waiting_) return;
    using engine::input::Input;
    using engine::input::KeyCode;
    if (Input::GetKeyDown(KeyCode::N) || Input::GetKeyDown(KeyCode::Escape)) {
        Skip();
        return;
    }
    left_ -= engine::Time::unscaledDeltaTime();
    if (auto* text = txtCountDown.Get())
        text->SetText(std::to_string(static_cast<int>(std::ceil(std::max(0.0f, left_)))));
    if (left_ < 0.0f) ShowAdsReward();
}

} // namespace game
