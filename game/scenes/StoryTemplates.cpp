/*
 * Registers code-built templates for the story dialogue box, the tutorial's hint boxes and its two
 * world markers, and installs the hook that runs when a stage is loaded. All boxes come from one
 * builder and differ in name and text file; the markers share another. The hook looks at the
 * current song and puts dialogue boxes at the front of the stage's start and end lists when their
 * files exist. For the tutorial song it also makes sure the stage has a TutorialController.
 */
#include "game/scenes/StoryTemplates.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/records/Song.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/gameplay/GameController.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/presentation/widgets/ShowAnimationTranform.h"
#include "game/scenes/SceneBuilding.h"
#include "game/screens/story/CharacterDialog.h"
#include "game/screens/story/Dialog.h"
#include "game/screens/story/StoryDialogue.h"
#include "game/screens/story/TutorialController.h"
#include "game/songs/LevelController.h"
#include "game/songs/MapData.h"

#include <string>

namespace game {
namespace {
constexpr engine::Color HINT_DIM{0, 0, 0, 0.35f};
constexpr float MARKER_GROW_SECONDS = 0.3f;

// The portrait starts hidden, so it is up to the dialogue to show the speaker. It takes no
// raycasts, which lets a tap on it reach the tap area behind.
engine::GameObject* Portrait(engine::Transform* parent, const char* name, const char* sprite, float x) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    PlaceRect(go, {0.5f, 0.0f}, {170, 170}, {x, 420});
    auto* image = go->AddComponent<engine::ui::Image>();
    image->sprite = LoadSprite(sprite);
    image->preserveAspect = true;
    image->raycastTarget = false;
    go->SetActive(false);
    return go;
}

// The box at the bottom of the screen: portraits above it, the typed line inside, a tap anywhere
// advances, "Skip" closes.
engine::GameObject* BuildDialogueBox(engine::Transform* holder, const std::string& name,
                                     const std::string& file) {
    engine::GameObject* root = engine::GameObject::Create(name, holder);
    // Canvases with a lower sorting order are drawn beneath the dialogue.
    root->AddComponent<engine::ui::Canvas>()->sortingOrder = 20;
    AddScreenCanvasScaler(root);
    auto* dialog = root->AddComponent<Dialog>();
    dialog->dialogTextAsset = file;
    // Both button listeners below share this Ref and test it, as a tap may come after the dialog
    // is gone.
    engine::Ref<Dialog> box(dialog);

    engine::GameObject* tap = engine::GameObject::Create("TapArea", root->transform());
    // Far larger than the 600 by 240 box, so taps well outside the box count too. It is the first
    // child, which leaves the Skip button made later on top of it and able to take its own taps.
    PlaceRect(tap, {0.5f, 0.5f}, {2000, 3000});
    tap->AddComponent<engine::ui::Image>()->color = HINT_DIM;
    tap->AddComponent<engine::ui::Button>()->onClick.AddListener([box] {
        if (box) box->OnMouseUp();
    });
    dialog->opPlayer = Portrait(root->transform(), "rival", "sprites/characters/opponent_icon.png", -200);
    dialog->myPlayer = Portrait(root->transform(), "hero", "sprites/characters/hero_icon.png", 200);
    dialog->opPlayer->AddComponent<CharacterDialog>()->dialogue_pos = CharacterDialog::LEFT;
    dialog->myPlayer->AddComponent<CharacterDialog>()->dialogue_pos = CharacterDialog::RIGHT;
    // Each speaker types with a blip of their own.
    engine::audio::RegisterAudioClipLoader();
    // These loads depend on the audio loader registered just above, so that call has to stay ahead
    // of them.
    dialog->myPlayerSound = engine::res::Resources::Load<engine::audio::AudioClip>("sounds/voice_hero");
    dialog->opPlayerSound = engine::res::Resources::Load<engine::audio::AudioClip>("sounds/voice_opponent");

    engine::GameObject* panel = engine::GameObject::Create("Box", root->transform());
    PlaceRect(panel, {0.5f, 0.0f}, {600, 240}, {0, 200});
    auto* back = panel->AddComponent<engine::ui::Image>();
    back->sprite = LoadSprite("sprites/ui/panel.png");
    // Sliced with 40-unit borders, the panel keeps its corners undistorted while the middle
    // stretches to the box's size.
    back->type = engine::ui::ImageType::SLICED;
    back->border = {40, 40, 40, 40};
    // Without this the box would swallow the taps meant for the tap area behind it.
    back->raycastTarget = false;
    // A pointer on the box's top edge under the speaker; the frame is mirrored to the speaker's side.
    engine::GameObject* frame = engine::GameObject::Create("Frame", panel->transform());
    // The frame has the box's size and centre, so mirroring it moves the pointer from x 200 to x
    // -200. The text line hangs on the panel and not on the frame, so it is never mirrored with
    // it.
    PlaceRect(frame, {0.5f, 0.5f}, {600, 240});
    engine::GameObject* pointer = engine::GameObject::Create("Pointer", frame->transform());
    PlaceRect(pointer, {0.5f, 1.0f}, {44, 44}, {200, 4});
    // Turned by 45 degrees, the 44-unit square becomes a diamond about 62 across, whose upper
    // corner sticks out over the box's top edge.
    pointer->transform()->SetLocalRotation(45.0f);
    auto* pointerArt = pointer->AddComponent<engine::ui::Image>();
    pointerArt->color = {0.93f, 0.93f, 0.97f, 1.0f};
    pointerArt->raycastTarget = false;
    dialog->boxFrame = frame;
    engine::ui::Text* line = MakeLabel(panel->transform(), "Line", "", {0.5f, 0.5f}, {540, 180}, {0, -6}, 28);
    line->alignment = engine::ui::TextAnchor::UPPER_LEFT;
    dialog->dialogText = line;

    engine::GameObject* skip = engine::GameObject::Create("Skip", root->transform());
    PlaceRect(skip, {1.0f, 0.0f}, {120, 56}, {-80, 350});
    skip->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/button.png");
    skip->AddComponent<engine::ui::Button>()->onClick.AddListener([box] {
        if (box) box->End();
    });
    MakeLabel(skip->transform(), "Caption", "Skip", {0.5f, 0.5f}, {120, 56}, {0, 0}, 24);
    // The finished box is handed out inactive, so it stays unseen until something activates it.
    root->SetActive(false);
    return root;
}

// A marker in the world, drawn above the notes.
engine::GameObject* BuildMarker(engine::Transform* holder, const char* name, const char* sprite,
                                float degrees, engine::Color tint) {
    // The outer object is what callers place. The lift of 0.9, the rotation and the growing
    // animation sit on the child, so moving the marker does not disturb them.
    engine::GameObject* go = engine::GameObject::Create(name, holder);
    engine::GameObject* art = engine::GameObject::Create("Art", go->transform());
    art->transform()->SetLocalRotation(degrees);
    art->transform()->SetLocalPosition({0, 0.9f, 0});
    auto* renderer = art->AddComponent<engine::gfx::SpriteRenderer>();
    renderer->sprite = LoadSprite(sprite);
    renderer->color = tint;
    renderer->sortingOrder = 300;
    // The mark grows in where it is shown, so the eye catches it.
    art->AddComponent<ShowAnimationTranform>()->timeAnim = MARKER_GROW_SECONDS;
    return go;
}

// The stage hook. It leaves the stage untouched when there is no level controller or current song,
// or when the player is neither in the first song flow nor in story mode.
void AddStoryPieces(GameController&, MapData& stage) {
    LevelController* level = LevelController::ins();
    const Song* song = level ? level->GetCurrentSong() : nullptr;
    if (!song || !(PlayerDataStore::IsFirstSongFlow || level->IsStoryMode())) return;
    // For a song with the id "abc" the two files are "maps/abcDialogue" and "maps/abcDialogueEnd".
    const std::string before = "maps/" + song->id + "Dialogue", after = before + "End";
    // The file is checked first, so a song without dialogue gets no box. The box goes in at the
    // front, ahead of the animations the stage already lists.
    if (HasDialogueFile(before))
        if (engine::GameObject* box = MakeStoryDialogueBox(before))
            stage.listStartAnimation.insert(stage.listStartAnimation.begin(),
                                            engine::Ref<engine::GameObject>(box));
    if (HasDialogueFile(after))
        if (engine::GameObject* box = MakeStoryDialogueBox(after))
            stage.listEndAnimation.insert(stage.listEndAnimation.begin(),
                                          engine::Ref<engine::GameObject>(box));
    // The check keeps a stage that already has the controller from getting a second one.
    if (song->id == Song::TutorialId && !stage.GetComponent<TutorialController>())
        stage.gameObject()->AddComponent<TutorialController>();
}
} // namespace

void RegisterStoryTemplates() {
    using engine::res::Resources;
    Resources::RegisterTemplate(STORY_DIALOGUE_TEMPLATE, [](engine::Transform* holder) {
        return BuildDialogueBox(holder, STORY_DIALOGUE_TEMPLATE, "");
    });
    for (const char* hint :
         {TutorialController::OPPONENT_NOTE, TutorialController::LONG_NOTE, TutorialController::WRONG_TAP}) {
        // The hint's name serves twice: as the template's path and, below "maps/", as its text
        // file. The lambda copies the string because this one ends with the loop pass.
        const std::string file = std::string("maps/") + hint;
        Resources::RegisterTemplate(
            hint, [hint, file](engine::Transform* holder) { return BuildDialogueBox(holder, hint, file); });
    }
    Resources::RegisterTemplate(TutorialController::HAND, [](engine::Transform* holder) {
        return BuildMarker(holder, TutorialController::HAND, "sprites/ui/icon_next.png", -90,
                           engine::Color::White());
    });
    Resources::RegisterTemplate(TutorialController::WARNING, [](engine::Transform* holder) {
        return BuildMarker(holder, TutorialController::WARNING, "sprites/ui/icon_star.png", 0,
                           {1, 0.35f, 0.3f, 1});
    });
    // The hook is assigned and not added to, so a later assignment elsewhere would replace this
    // one.
    GameController::onStageLoaded = AddStoryPieces;
}

} // namespace game
