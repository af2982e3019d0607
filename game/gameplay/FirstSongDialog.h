#pragma once
// The end of a new player's first song (the game was started straight into it): the song's end or
// lose animations gain a tutorial dialog, the flag is spent, and the game goes home after it.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

namespace game {

/// When the running song is the first-song flow's: adds the packaged dialog `templatePath` to
/// `animations` (when the template exists), clears the flow's flag and answers true; the caller
/// then returns home after the song. False, with nothing changed, for any other song.
bool TakeFirstSongDialog(std::string_view templatePath,
                         std::vector<engine::Ref<engine::GameObject>>& animations);

} // namespace game
