#include "game/modes/duel/TwoRallekHealthBar.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/TwoRallekScoreBoard.h"
#include "game/songs/LevelController.h"
#include "game/songs/MapData.h"

#include <fmt/format.h>

namespace game {

float TwoRallekHealthBar::ScoreShare(int first, int second) {
    const long long sum = static_cast<long long>(first) + second;
    return sum >= 1 ? static_cast<float>(static_cast<double>(first) / static_cast<double>(sum)) : 0.5f;
}

std::string TwoRallekHealthBar::RatioText(float ratio) {
    return fmt::format("Score x{}", ratio);
}

void TwoRallekHealthBar::Start() {
    HealthBar::Start();
    UpdateHealthText(0, 0);
    const LevelController* level = LevelController::ins();
    if (!level || !level->isSelectPlayer1) return;
    // A negative scale is the half turn the renderer draws; texts turned back read the right way.
    engine::Transform* t = transform();
    const engine::Vec3 s = t->localScale();
    t->SetLocalScale({s.x, -s.y, s.z});
    for (engine::ui::Text* text : {txtPlayerHealth.Get(), txtOpponentHealth.Get(), txtPlayerScoreRatio.Get(),
                                   txtOpponentScoreRatio.Get()})
        if (text) {
            engine::Transform* tt = text->transform();
            const engine::Vec3 ts = tt->localScale();
            tt->SetLocalScale({-ts.x, ts.y, ts.z});
        }
}

void TwoRallekHealthBar::UpdateBar(const TwoRallekScoreBoard& board) {
    const int s1 = board.GetPlayer1Score().GetScore();
    const int s2 = board.GetPlayer2Score().GetScore();
    const float x = ScoreShare(s1, s2);
    // The base bar draws a share of its maximum: the first player's share stands in for health.
    if (!(MAX_HEALTH > 0)) MAX_HEALTH = 1.0f;
    currentHealth = x * MAX_HEALTH;
    HealthBar::UpdateBar(false);
    if (!stage_ || !myIcon || !opIcon) return;
    UpdateHealthText(s1, s2);
}

void TwoRallekHealthBar::UpdateScoreRatioText(float player, float opponent) {
    if (auto* t = txtPlayerScoreRatio.Get()) t->SetText(RatioText(player));
    if (auto* t = txtOpponentScoreRatio.Get()) t->SetText(RatioText(opponent));
}

void TwoRallekHealthBar::UpdateHealthText(int first, int second) {
    if (auto* t = txtPlayerHealth.Get()) t->SetText(std::to_string(first));
    if (auto* t = txtOpponentHealth.Get()) t->SetText(std::to_string(second));
    if (auto* t = txtHealth.Get()) t->SetText("");
}

} // namespace game
