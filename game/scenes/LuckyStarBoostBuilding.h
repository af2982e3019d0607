#pragma once
// The lucky-star boost's item kind in the game scene: its controller under the lucky-item manager
// and the star's template (lit and unlit looks, the pointing hand).

namespace game {

class LuckyItemManager;

/// Adds the boost star's controller to `manager`.
void BuildLuckyStarBoost(LuckyItemManager* manager);

} // namespace game
