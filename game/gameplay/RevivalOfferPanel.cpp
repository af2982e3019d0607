#include "game/gameplay/RevivalOfferPanel.h"

#include "engine/debug/Log.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/gameplay/GameController.h"

#include <cmath>
#include <string>

namespace game {

void RevivalOfferPanel::Awake() {
    ins = engine::Ref<RevivalOfferPanel>(this);
}

void RevivalOfferPanel::OnDestroy() {
    if (ins.Get() == this) ins = {};
}

void RevivalOfferPanel::Start() {
    engine::Ref<RevivalOfferPanel> self(this);
    if (auto* b = btnRevive.Get())
        b->onClick.AddListener([self] {
            if (self) self->Revive();
        });
    if (auto* b = btnDecline.Get())
        b->onClick.AddListener([self] {
            if (self) self->Decline();
        });
    if (panel && !counting_) panel->SetActive(false);
}

void RevivalOfferPanel::Show() {
    counting_ = true;
    left_ = countdownSeconds;
    if (panel) panel->SetActive(true);
    for (auto* b : {btnRevive.Get(), btnDecline.Get()})
        if (b) b->interactable = true;
    ENGINE_LOG_INFO("revival offered ({:.2f}s since start-up)", engine::Time::realtimeSinceStartup());
}

void RevivalOfferPanel::Close(bool hide) {
    counting_ = false;
    for (auto* b : {btnRevive.Get(), btnDecline.Get()})
        if (b) b->interactable = false;
    if (hide && panel) panel->SetActive(false);
}

void RevivalOfferPanel::Revive() {
    if (!counting_) return;
    Close(false);
    ENGINE_LOG_INFO("revival: offer taken");
    engine::Ref<RevivalOfferPanel> self(this);
    auto revive = [self] {
        if (self) self->Close(true);
        if (GameController* gc = GameController::THIS.Get()) gc->Revival(false);
    };
    auto lost = [self] {
        if (self) self->Close(true);
        ENGINE_LOG_INFO("revival: no reward; the game is over");
        if (GameController* gc = GameController::THIS.Get()) gc->gameOver();
    };
    if (PlaceholderRewardedAd* ad = rewardedAd.Get())
        ad->ShowRewardedAd(revive, lost, lost);
    else
        revive();
}

void RevivalOfferPanel::Decline() {
    if (!counting_) return;
    Close(true);
    ENGINE_LOG_INFO("revival: offer declined");
    if (GameController* gc = GameController::THIS.Get()) gc->gameOver();
}

void RevivalOfferPanel::Update() {
    if (!counting_) return;
    using engine::input::Input;
    using engine::input::KeyCode;
    if (Input::GetKeyDown(KeyCode::R) || Input::GetKeyDown(KeyCode::Return)) {
        Revive();
        return;
    }
    if (Input::GetKeyDown(KeyCode::N) || Input::GetKeyDown(KeyCode::Escape)) {
        Decline();
        return;
    }
    left_ -= engine::Time::unscaledDeltaTime();
    if (auto* text = txtCountDown.Get())
        text->SetText(std::to_string(static_cast<int>(std::ceil(std::max(0.0f, left_)))));
    if (left_ <= 0.0f) Decline();
}

} // namespace game
