#pragma once
// The tile-hop mode's own small HUD over the track: the score as a big number, a bar of the song's
// progress and the three stars along it, each popping as it lights. The scene feeds it (the mode's
// controllers score through the base HUD).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/presentation/Judgement.h"

#include <string>

namespace game {
class TextScoreBonusEffect;
}

namespace game::TilesHop {

/// The tile-hop HUD.
class GameUI : public engine::Component {
public:
    ENGINE_COMPONENT(GameUI)

    engine::Ref<TextScoreBonusEffect> scoreBonusText;
    engine::Ref<engine::ui::Text> scoreText;
    /// The bar whose width shows the progress.
    engine::Ref<engine::GameObject> progressStar;
    engine::Ref<engine::GameObject> star1, star2, star3, loadingTextObj;
    /// The bar's full width.
    float progressWidth = 1165.0f;

    void ShowLoadingText();
    void HideLoadingText();
    void UpdateScoreUI(int score);
    /// The bar at `fraction` of its full width, its height kept.
    void UpdateProgressStar(float fraction);
    /// Stars 1 to `stars` shown, the others hidden; the star of that number pops.
    void UpdateStarUI(int stars);
    void Show();
    void Hide();
    void PlayScoreBonusTextEffect(Judgement judgement, const std::string& text);
};

} // namespace game::TilesHop
