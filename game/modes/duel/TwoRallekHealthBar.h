#pragma once
// The duel's score bar, standing where the health bar stands in the other modes: it ignores
// health and shows the two players' scores, their share of the sum and their score multipliers.

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/gameplay/HealthBar.h"

namespace game {

class TwoRallekScoreBoard;

/// The duel's score bar.
class TwoRallekHealthBar : public HealthBar {
public:
    ENGINE_COMPONENT(TwoRallekHealthBar)

    /// The first and second player's scores, and their multipliers.
    engine::Ref<engine::ui::Text> txtPlayerHealth, txtOpponentHealth;
    engine::Ref<engine::ui::Text> txtPlayerScoreRatio, txtOpponentScoreRatio;

    /// The first player's share of the two scores (one half while both are 0).
    static float ScoreShare(int first, int second);
    /// "Score x" + the multiplier in its shortest decimal form.
    static std::string RatioText(float ratio);

    /// Both scores read "0"; with Player 1 on the chart's player side the bar turns half a turn
    /// about its horizontal axis and its texts about their vertical ones, so they stay readable.
    void Start() override;
    /// The bar and the icons follow the first player's share; the texts the two scores.
    void UpdateBar(const TwoRallekScoreBoard& board);
    void UpdateScoreRatioText(float player, float opponent);
    void UpdateHealthText(int first, int second);

    // Health plays no part in a duel.
    void Increase(float) override {}
    void Decrease(float, float) override {}
    void Decrease(float) override {}
    void UpdateBar(bool) override {}

private:
    static void ShowIcon(engine::ui::Image* image, const std::string& path);
};

} // namespace game
