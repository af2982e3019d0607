#pragma once
// Which kind of sound a clip loaded by name is: it picks the folder the clip is looked up in.

namespace game {

/// Kind of sound of a clip loaded by name.
enum class AudioChannel : int { Background = 0, Voice = 1, SFX = 2 };

} // namespace game
