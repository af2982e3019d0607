#include "game/presentation/TextScoreBonusEffect.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "game/core/objects/SceneObjectPool.h"
#include "game/core/settings/SettingController.h"

namespace game {

engine::Color TextScoreBonusEffect::ColorOf(Judgement state) const {
    switch (state) {
    case Judgement::PERFECT:
        return colorEffectPerfect;
    case Judgement::GOOD:
        return colorEffectGood;
    case Judgement::COOL:
        return colorEffectCool;
    case Judgement::BAD:
        return colorEffectBad;
    }
    return engine::Color::White();
}

std::string TextScoreBonusEffect::PopupText(Judgement state, const std::string& combo,
                                            const std::string& text, bool showRating, bool showCombo) {
    std::string out = showRating ? JudgementName(state) : "";
    if (showCombo && !combo.empty() && combo != "0") out += (out.empty() ? "x" : " x") + combo;
    if (!text.empty()) out += (out.empty() ? "" : "\n") + text;
    return out;
}

void TextScoreBonusEffect::PlayEffectByState(Judgement state, const std::string& combo,
                                             const std::string& text, int sortingOrder) {
    if (JudgementName(state)[0] == '\0') return;
    const std::pair<Judgement, engine::Ref<engine::GameObject>*> images[] = {
        {Judgement::PERFECT, &gTextPerfect},
        {Judgement::GOOD, &gTextGood},
        {Judgement::COOL, &gTextCool},
        {Judgement::BAD, &gTextBad}};
    for (const auto& [rating, image] : images)
        if (auto* go = image->Get()) go->SetActive(rating == state);

    if (!hasRest_) {
        restPosition_ = transform()->localPosition();
        hasRest_ = true;
    }
    engine::tween::KillAll(gameObject());
    transform()->SetLocalPosition(restPosition_);

    auto* label = mainText.Get();
    if (label) {
        label->text = PopupText(state, combo, text, SettingController::IsShowRatingStatus(),
                                SettingController::IsShowComboStatus());
        label->color = ColorOf(state);
        label->sortingOrder = sortingOrder;
    }

    const engine::Vec3 top = restPosition_ + engine::Vec3{0, 0.3f, 0};
    const engine::Vec3 settle = restPosition_ + engine::Vec3{0, 0.2f, 0};
    auto sequence = engine::tween::Sequence::Create();
    sequence.Append(engine::tween::MoveLocal(transform(), top, 0.5f))
        .Append(engine::tween::MoveLocal(transform(), settle, 0.3f));
    if (label) {
        engine::Ref<engine::text::TextRenderer> r(label);
        sequence.Join(engine::tween::Fade([r] { return r ? r->color : engine::Color::Clear(); },
                                          [r](engine::Color c) {
                                              if (r) r->color = c;
                                          },
                                          0.0f, 0.5f));
    }
    engine::Ref<TextScoreBonusEffect> self(this);
    sequence.SetTarget(gameObject()).OnComplete([self] {
        if (self) self->Finish();
    });
}

void TextScoreBonusEffect::Hide() {
    engine::tween::KillAll(gameObject());
    Finish();
}

void TextScoreBonusEffect::Finish() {
    if (hasRest_) transform()->SetLocalPosition(restPosition_);
    gameObject()->SetActive(false);
    if (pool) pool->ReturnToPool(gameObject());
}

engine::GameObject* TextScoreBonusEffect::CreateTemplate(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create("TextScoreBonusEffect", parent);
    auto* label = go->AddComponent<engine::text::TextRenderer>();
    label->style.fontSize = 48;
    label->style.alignment = engine::text::HorizontalAlignment::CENTER;
    label->sortingOrder = 100;
    auto* effect = go->AddComponent<TextScoreBonusEffect>();
    effect->mainText = label;
    effect->colorEffectPerfect = {1.0f, 0.84f, 0.2f, 1.0f};
    effect->colorEffectGood = {0.35f, 0.9f, 0.35f, 1.0f};
    effect->colorEffectCool = {0.3f, 0.75f, 1.0f, 1.0f};
    effect->colorEffectBad = {0.95f, 0.3f, 0.3f, 1.0f};
    go->SetActive(false);
    return go;
}

} // namespace game
