#pragma once
// The story road's dialogue: before and after a song of the story (and of a new player's first
// song) the stage gets a dialogue box that opens "maps/" + song id + "Dialogue" (before) and
// "maps/" + song id + "DialogueEnd" (after) when those files exist. Screens outside play open the
// same box with PlayStoryDialogue.

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

/// Packaged template of the dialogue box (a canvas holding a Dialog).
inline constexpr const char* STORY_DIALOGUE_TEMPLATE = "StoryDialogueCanvas";

/// True when a packaged dialogue file exists at `path`.
bool HasDialogueFile(const std::string& path);
/// Makes a dialogue box (inactive) from the packaged template that opens `path`; null when the
/// template is missing.
engine::GameObject* MakeStoryDialogueBox(const std::string& path);
/// Opens the dialogue at `path` in a new box; `onEnd` runs once when it closes (at once when the
/// file or the box is missing), and the box is destroyed.
void PlayStoryDialogue(const std::string& path, std::function<void()> onEnd);

} // namespace game
