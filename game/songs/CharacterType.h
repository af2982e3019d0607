#pragma once
// The role a character plays on a stage.

namespace game {

/// Character role: the player's side, the opponent or the partner.
enum class CharacterType { Hero = 0, Opponent = 1, Partner = 2 };

} // namespace game
