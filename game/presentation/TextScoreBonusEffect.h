#pragma once
// The judgement popup of a hit: the rating's image, the combo in digit images and a small timing
// text, rising and fading for one second before it goes back to the pool it came from. A skin
// without a container is the simple variant: the rating's image and "x" + combo in the rating's
// colour, which grows from half size in 0.1 s, stays 0.5 s and fades in 0.4 s.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "game/core/objects/PoolItemComponent.h"
#include "game/presentation/Judgement.h"

#include <string>
#include <vector>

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
    /// The whole popup; without it the simple variant is used.
    engine::Ref<engine::GameObject> container;
    /// The group of rating images and the group of digits.
    engine::Ref<engine::GameObject> ratingContainer, comboContainer;
    /// The popup's small text (the timing), or the simple variant's whole text.
    engine::Ref<engine::text::TextRenderer> mainText;
    /// Digit slots, left to right (three, or four when the first slot's parent has a fourth child).
    std::vector<engine::Ref<engine::gfx::SpriteRenderer>> numSprites;
    /// Digit images, index = digit value.
    std::vector<engine::gfx::Sprite> numSpritesSource;

    void Awake() override;

    /// Shows the rating's word in its colour, "x" + combo (unless the combo is empty or "0") and the
    /// timing text, drawn at `sortingOrder`; nothing for a value outside the four ratings. The word
    /// and the combo follow the player's show-rating and show-combo settings.
    void PlayEffectByState(Judgement state, const std::string& combo, const std::string& text,
                           int sortingOrder);
    /// The digit each slot shows for `combo` (-1: hidden): padded to three with zeros, the leading
    /// digits when longer than the slots, none for an empty combo or "0".
    static std::vector<int> DigitsFor(const std::string& combo, std::size_t slots);
    /// The digit of one slot of DigitsFor (-1: hidden).
    static int DigitAt(const std::string& combo, std::size_t slot);
    /// A still preview for the skin screens: PERFECT and the digits 0, 1, 2(, 3).
    void Preview();
    /// The colour of a rating.
    engine::Color ColorOf(Judgement state) const;
    /// Ends the popup at once (a newer one takes its place): back to its rest and to its pool.
    void Hide();

    /// An inactive default popup under `parent`: rating images, digit images and the timing text.
    static engine::GameObject* CreateTemplate(engine::Transform* parent);
    /// An inactive simple popup under `parent`: rating images and the combo text below them,
    /// in the default colours.
    static engine::GameObject* CreateSimpleTemplate(engine::Transform* parent, int fontSize);

private:
    void PlayFull(engine::GameObject* image, const std::string& combo, const std::string& text,
                  int sortingOrder);
    void PlaySimple(engine::GameObject* image, Judgement state, const std::string& combo, int sortingOrder);
    void RestoreFull();
    void TakeDigitRest();
    void Finish();
    std::vector<float> digitRest_;
    float imageRest_ = 0;
    engine::Ref<engine::GameObject> shownImage_;
    bool hasFullRest_ = false;
};

} // namespace game
