#pragma once
// Which way the notes travel to the receptors.

#include <cstdint>

namespace game {

/// UP_TO_DOWN: notes fall to the receptors; DOWN_TO_UP: they rise.
enum class NoteDirection : std::int32_t { UP_TO_DOWN = 0, DOWN_TO_UP = 1 };

} // namespace game
