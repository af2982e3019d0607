#pragma once
// The judgement popup of a hit: the rating word in its colour with the combo and a small timing
// text, rising and fading for one second before it goes back to the pool it came from.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/text/TextRenderer.h"
#include "game/core/objects/PoolItemComponent.h"
#include "game/presentation/Judgement.h"

#include <string>

namespace game {

/// A pooled judgement popup.
class TextScoreBonusEffect : public PoolItemComponent {
public:
    ENGINE_COMPONENT(TextScoreBonusEffect)

    /// Colours of the four ratings.
    engine::Color colorEffectBad = engine::Color::White(), colorEffectCool = engine::Color::White(),
                  colorEffectGood = engine::Color::White(), colorEffectPerfect = engine::Color::White();
    /// Optional per-rating objects (images); the one of the rating is shown, the others hidden.
    engine::Ref<engine::GameObject> gTextBad, gTextCool, gTextGood, gTextPerfect;
    /// The popup's text.
    engine::Ref<engine::text::TextRenderer> mainText;

    /// Shows the rating's word in its colour, "x" + combo (unless the combo is empty or "0") and the
    /// timing text, drawn at `sortingOrder`; nothing for a value outside the four ratings. The word
    /// and the combo follow the player's show-rating and show-combo settings.
    void PlayEffectByState(Judgement state, const std::string& combo, const std::string& text,
                           int sortingOrder);
    /// The text PlayEffectByState shows.
    static std::string PopupText(Judgement state, const std::string& combo, const std::string& text,
                                 bool showRating = true, bool showCombo = true);
    /// The colour of a rating.
    engine::Color ColorOf(Judgement state) const;
    /// Ends the popup at once (a newer one takes its place): back to its rest and to its pool.
    void Hide();

    /// An inactive default popup under `parent`, coloured per rating.
    static engine::GameObject* CreateTemplate(engine::Transform* parent);

private:
    void Finish();
    engine::Vec3 restPosition_;
    bool hasRest_ = false;
};

} // namespace game
