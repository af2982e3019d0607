#include "game/screens/popups/RatePopup.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/debug/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/config/GameConfig.h"
#include "game/core/services/UrlOpener.h"
#include "game/core/text/TextTranslator.h"

#include <string>

namespace game {
namespace {
std::string Translated(std::string_view text) {
    return TextTranslator::Instance()->GetCurrentLanguageTextByContentDefault(text);
}
} // namespace

bool RatePopup::IsRated() {
    return engine::store::PreferenceStore::Default().GetInt(RATED_KEY, 0) == 1;
}

void RatePopup::Start() {
    // An early RandomShow in the same frame may already have shown the question.
    const bool shown = isShown;
    Popup::Start();
    isShown = shown;
    if (!questionSet_) ShowLikeQuestion();
}

void RatePopup::SetButtons(std::string_view yes, std::string_view no, std::function<void()> onYes,
                           std::function<void()> onNo) {
    // Each step replaces the actions of the one before: a button never runs two answers.
    auto wire = [](engine::ui::Button* button, std::string_view caption, std::function<void()> action) {
        if (!button) return;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(action));
        if (auto* label = button->gameObject()->GetComponentInChildren<engine::ui::Text>(true))
            label->SetText(Translated(caption));
    };
    wire(btnYes.Get(), yes, std::move(onYes));
    wire(btnNo.Get(), no, std::move(onNo));
}

void RatePopup::ShowLikeQuestion() {
    questionSet_ = true;
    engine::Ref<RatePopup> self(this);
    SetButtons(
        "Có chứ <3", "Ghét vãi",
        [self] {
            if (self) self->ShowLike();
        },
        [self] {
            if (self) self->NotRate();
        });
    if (auto* t = status.Get()) t->SetText(Translated(enjoy));
}

void RatePopup::AskToRate(std::string_view yes, std::string_view no, std::string_view question) {
    engine::Ref<RatePopup> self(this);
    SetButtons(
        yes, no,
        [self] {
            if (self) self->RateNow();
        },
        [self] {
            if (self) self->RemindLater();
        });
    if (auto* t = status.Get()) t->SetText(Translated(question));
    StartCoroutine(ReShow());
}

void RatePopup::ShowLike() {
    AskToRate("Ngay và luôn", "Biến !!!", like);
}

void RatePopup::showUnlike() {
    AskToRate("Ok, sure", "No, thanks", dont_like);
}

void RatePopup::NotRate() {
    Hide();
}

void RatePopup::RateNow() {
    Hide();
    OpenUrl(GameConfig::GetStoreUrl());
    engine::store::PreferenceStore::Default().SetInt(RATED_KEY, 1);
    ENGINE_LOG_INFO("rate: rated");
}

void RatePopup::RemindLater() {
    // Quitting on this answer belongs to phones; a desktop run only closes the question.
    Hide();
}

namespace {
// A stream of its own, seeded with the run: whether a run asks does not hang on how many random
// numbers the game drew before its result.
int DrawOneInThree() {
    static engine::Random random(engine::Engine::Instance().config().seed);
    return random.Range(0, 3);
}
} // namespace

void RatePopup::RandomShow() {
    const bool rated = IsRated();
    ENGINE_LOG_INFO(" Is rate {}", rated ? 1 : 0);
    const int draw = drawOneInThree ? drawOneInThree() : DrawOneInThree();
    if (rated || draw != 0) return;
    ShowLikeQuestion();
    Show();
    ENGINE_LOG_INFO("rate: asked");
}

} // namespace game
