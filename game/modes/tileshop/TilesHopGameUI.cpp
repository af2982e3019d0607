/*
 * Passes values straight into the HUD's texts, bar and star objects and keeps no copy of what it
 * last showed. A piece whose reference is unset is skipped quietly, so a scene can leave out a
 * star or the bonus text.
 */
#include "game/modes/tileshop/TilesHopGameUI.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/TextScoreBonusEffect.h"

#include <string>

namespace game::TilesHop {

namespace {
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}
} // namespace

void GameUI::ShowLoadingText() {
    SetShown(loadingTextObj, true);
}

void GameUI::HideLoadingText() {
    SetShown(loadingTextObj, false);
}

void GameUI::UpdateScoreUI(int score) {
    if (engine::ui::Text* text = scoreText.Get()) text->SetText(std::to_string(score));
}

void GameUI::UpdateProgressStar(float fraction) {
    engine::GameObject* bar = progressStar.Get();
    if (!bar) return;
    engine::ui::RectTransform* rect = engine::ui::RectTransform::Ensure(bar);
    // The fraction is not clamped here, so callers keep it within 0 to 1: 0.5 of a width of 1165
    // gives 582.5.
    rect->SetSizeDelta({progressWidth * fraction, rect->sizeDelta().y});
}

void GameUI::UpdateStarUI(int stars) {
    const engine::Ref<engine::GameObject>* all[] = {&star1, &star2, &star3};
    // With 2 stars the first two are shown and the third hidden; 0 hides all three.
    for (int i = 0; i < 3; ++i) SetShown(*all[i], stars > i);
    // Outside 1 to 3 no star matches the number, and the index below would leave the array.
    if (stars < 1 || stars > 3) return;
    engine::GameObject* star = all[stars - 1]->Get();
    if (!star) return;
    // A pop: from nothing to three times its size, then back to its own.
    star->transform()->SetLocalScale({0, 0, 0});
    // The two steps run one after the other, 0.3 s in all, and end at scale 1.
    engine::tween::Sequence::Create()
        .Append(engine::tween::Scale(star->transform(), 3.0f, 0.15f))
        .Append(engine::tween::Scale(star->transform(), 1.0f, 0.15f))
        .SetTarget(star);
}

void GameUI::Show() {
    gameObject()->SetActive(true);
}

void GameUI::Hide() {
    gameObject()->SetActive(false);
}

void GameUI::PlayScoreBonusTextEffect(Judgement judgement, const std::string& text) {
    if (TextScoreBonusEffect* effect = scoreBonusText.Get())
        effect->PlayEffectByState(judgement, text, "", 25);
}

} // namespace game::TilesHop
