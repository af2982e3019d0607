/*
 * Builds a dialogue box from a template and ties its lifetime to the dialogue it plays.
 * PlayStoryDialogue makes the box only when the file exists, then gives Load a callback that
 * destroys it; MakeStoryDialogueBox alone just returns it inactive with the path stored.
 */
#include "game/screens/story/StoryDialogue.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "game/core/config/GameConfig.h"
#include "game/screens/story/Dialog.h"

namespace game {

bool HasDialogueFile(const std::string& path) {
    static const std::vector<std::string> TEXT_EXTENSIONS{".json", ".txt"};
    return engine::res::Resources::FindFile(path, TEXT_EXTENSIONS).has_value();
}

engine::GameObject* MakeStoryDialogueBox(const std::string& path) {
    auto templ = engine::res::Resources::Load<engine::res::Template>(STORY_DIALOGUE_TEMPLATE);
    engine::GameObject* box = templ ? templ->Instantiate() : nullptr;
    Dialog* dialog = box ? box->GetComponentInChildren<Dialog>(true) : nullptr;
    if (!dialog) {
        ENGINE_LOG_WARN("no dialogue box template {}", STORY_DIALOGUE_TEMPLATE);
        // The instance exists but holds no Dialog; it is removed here because the caller only gets
        // null.
        if (box) engine::Destroy(box);
        return nullptr;
    }
    dialog->dialoguePath = path;
    // Automatic play has nobody to tap: the lines go on by themselves.
    if (GameConfig::IS_AUTO_PLAY) dialog->autoRun = true;
    dialog->gameObject()->SetActive(false);
    return dialog->gameObject();
}

void PlayStoryDialogue(const std::string& path, std::function<void()> onEnd) {
    engine::GameObject* box = HasDialogueFile(path) ? MakeStoryDialogueBox(path) : nullptr;
    Dialog* dialog = box ? box->GetComponent<Dialog>() : nullptr;
    if (!dialog) {
        // onEnd still runs, so a caller waiting for it goes on without a dialogue.
        if (onEnd) onEnd();
        return;
    }
    engine::Ref<engine::GameObject> owner(box);
    // The callback holds the box by Ref, since it may already be gone when the dialogue ends. The
    // box is destroyed before onEnd runs.
    dialog->Load(path, [owner, onEnd = std::move(onEnd)] {
        if (engine::GameObject* b = owner.Get()) engine::Destroy(b);
        if (onEnd) onEnd();
    });
}

} // namespace game
