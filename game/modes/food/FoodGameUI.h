#pragma once
// The food mode's HUD line: the plate's song and speed over the run's score, misses and accuracy.
// Between songs there is no plate in play and the line keeps what it last said.

#include "game/presentation/GameUI.h"

#include <string>

namespace game {

/// The food mode's in-game HUD.
class FoodGameUI : public GameUI {
public:
    ENGINE_COMPONENT(FoodGameUI)

    /// The line for these figures and the song's name.
    static std::string FormatFoodInfo(const GameScoreInfo& info, const std::string& songName);
    void UpdateScoreInfo(const GameScoreInfo& info) override;
};

} // namespace game
