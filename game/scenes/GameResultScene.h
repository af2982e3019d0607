#pragma once

namespace game {
/// Registers the result scene ("GameResult").
void RegisterGameResultScene();
} // namespace game
