#pragma once
// The dialogs a new player sees at the end of the first song: "maps/TutorialWinDialogCanvas" after
// a win and "maps/TutorialLoseDialogCanvas" after a loss. Built in code and registered as packaged
// templates; the game controller adds them to the stage's end or lose animations.

namespace game {

/// Registers the two dialog templates (idempotent).
void RegisterTutorialDialogs();

} // namespace game
