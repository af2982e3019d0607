#pragma once
// The story and tutorial pieces scenes place: the dialogue box, the tutorial's hint templates, and
// the stage hook that gives a story song (and a new player's first song) its dialogues and the
// tutorial its hints.

namespace game {

/// Registers the dialogue box and hint templates, and sets the game controller's stage hook.
void RegisterStoryTemplates();

} // namespace game
