#pragma once
// The score line of the character-test games: the song, the note speed, the score and the
// accuracy. Misses and bot play are not shown: a character test has neither.

#include "game/presentation/GameUI.h"

#include <string>

namespace game {

/// The character-test HUD.
class CharacterTestGameUI : public GameUI {
public:
    ENGINE_COMPONENT(CharacterTestGameUI)

    /// The authored line, translated by its content before the figures go in.
    static constexpr const char* SCORE_LINE = "{4} | Speed:x{5:0.#}\n Score:{0} | Accuracy:{2}%";

    /// The line for these figures.
    static std::string FormatLine(const GameScoreInfo& info);
    void UpdateScoreInfo(const GameScoreInfo& info) override;
};

} // namespace game
