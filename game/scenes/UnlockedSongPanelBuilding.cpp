/*
 * Builds the new-song announcement once, hidden, and leaves the free-play controller handles to
 * its shade and its song card. The controller shows and fills it through those handles, while the
 * two buttons call back into the card and the controller. A second builder fills the scene's table
 * that matches song id fragments to disc pictures.
 */
#include "game/scenes/UnlockedSongPanelBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scenes/SceneBuilding.h"
#include "game/screens/modeselect/FreePlayController.h"
#include "game/selection/SongDiscAvatar.h"
#include "game/selection/songs/SongUI.h"

namespace game {

void BuildUnlockedSongPanel(engine::Transform* screen, FreePlayController& controller) {
    const engine::Vec2 centre{0.5f, 0.5f}, top{0.5f, 1.0f}, bottom{0.5f, 0.0f};
    // A full-screen shade takes the touches meant for the list underneath.
    engine::GameObject* shade = engine::GameObject::Create("UnlockSongScreen", screen);
    PlaceRect(shade, centre, {640, 1138});
    shade->AddComponent<engine::ui::Image>()->color = {0, 0, 0, 0.6f};
    engine::ui::Image* box = MakeTintedPanel(shade->transform(), "UnlockSongBox", centre, {560, 560}, {0, 0},
                                             {0.14f, 0.2f, 0.36f, 1});
    engine::Transform* t = box->transform();
    MakeLabel(t, "Title", "New song unlocked!", top, {520, 60}, {0, -50}, 36);
    // The box itself carries the song card, with only the disc, name and singer connected. Name
    // and singer stay empty until the card is given a song.
    auto* card = box->gameObject()->AddComponent<SongUI>();
    card->avatar = engine::Ref<engine::ui::Image>(MakePicture(t, "Disc", top, {180, 180}, {0, -180}));
    card->songNameTxt =
        engine::Ref<engine::ui::Text>(MakeLabel(t, "Name", "", top, {520, 50}, {0, -310}, 34));
    card->singerTxt =
        engine::Ref<engine::ui::Text>(MakeLabel(t, "Singer", "", top, {520, 40}, {0, -360}, 26));
    engine::Ref<SongUI> cardRef(card);
    // The click handler outlives this call, so it keeps a handle it can test and not the reference
    // parameter, which would dangle once the controller is gone.
    engine::Ref<FreePlayController> ref(&controller);
    MakeTextButton(t, "UnlockSongPlayButton", "Play", bottom, {200, 70}, {-115, 70})
        ->onClick.AddListener([cardRef] {
            if (cardRef) cardRef->Play();
        });
    // Closing goes through the controller instead of switching the shade off here, so hiding has
    // one place.
    MakeTextButton(t, "UnlockSongCloseButton", "Close", bottom, {200, 70}, {115, 70})
        ->onClick.AddListener([ref] {
            if (ref) ref->hideUnlockSongScreen();
        });
    controller.unlockSongScreen = engine::Ref<engine::GameObject>(shade);
    controller.unlockSongUI = cardRef;
    // Everything hangs below the shade, so this one switch hides or shows the whole announcement.
    shade->SetActive(false);
}

void BuildSongDiscAvatar(engine::Transform* parent) {
    auto* discs = engine::GameObject::Create("SongDiscAvatar", parent)->AddComponent<SongDiscAvatar>();
    // The first picture is the one of a song no fragment names.
    discs->listId = {"default-song", "tutorial", "lantern", "paper"};
    // The two lists pair by position and must stay equally long: "tutorial" at index 1 takes the
    // week 0 disc, while "lantern" and "paper" share the week 1 disc.
    discs->listAvatar = {"sprites/ui/disc_default.png", "sprites/ui/disc_week0.png",
                         "sprites/ui/disc_week1.png", "sprites/ui/disc_week1.png"};
}

} // namespace game
