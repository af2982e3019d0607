/*
 * Builds the list card of an ads song in code and registers the builder as a resource template
 * under the path the song list names. The builder makes a tinted panel, puts a SongUI on it,
 * points that component's text fields at labels made below the panel, and wires the one button to
 * the component's Play.
 */
#include "game/scenes/SongAdsCardTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scenes/SceneBuilding.h"
#include "game/selection/songs/ListSongController.h"
#include "game/selection/songs/SongUI.h"

namespace game {
namespace {
engine::GameObject* BuildSongAdsCard(engine::Transform* holder) {
    const engine::Vec2 top{0.5f, 1.0f};
    engine::ui::Image* panel =
        MakeTintedPanel(holder, "SongAdsCard", top, {600, 290}, {0, 0}, {0.18f, 0.32f, 0.2f, 0.96f});
    engine::GameObject* go = panel->gameObject();
    auto* card = go->AddComponent<SongUI>();
    card->cellIdentifier = "SongAdsCard";
    card->mainBackground = engine::Ref<engine::ui::Image>(panel);
    // An ads song is always open: both backgrounds are the card's own.
    card->backgroundColor = {panel->color, panel->color};
    engine::Transform* t = go->transform();
    card->indexTxt =
        engine::Ref<engine::ui::Text>(MakeLabel(t, "Index", "", {0, 1}, {60, 50}, {40, -36}, 30));
    card->songNameTxt = engine::Ref<engine::ui::Text>(MakeLabel(t, "Name", "", top, {420, 50}, {0, -50}, 34));
    card->singerTxt =
        engine::Ref<engine::ui::Text>(MakeLabel(t, "Singer", "", top, {420, 36}, {0, -100}, 24));
    engine::ui::Button* get = MakeTextButton(t, "GetSongButton", "Get it", {0.5f, 0}, {220, 70}, {0, 70}, 30);
    // The listener can outlive the card, so it holds a Ref and tests it before calling Play.
    engine::Ref<SongUI> ref(card);
    get->onClick.AddListener([ref] {
        if (ref) ref->Play();
    });
    return go;
}
} // namespace

void RegisterSongAdsCardTemplate() {
    // Registering is skipped when the path already has a template, which makes repeated calls
    // harmless.
    if (!engine::res::Resources::HasTemplate(ListSongController::SONG_ADS_TEMPLATE))
        engine::res::Resources::RegisterTemplate(ListSongController::SONG_ADS_TEMPLATE, BuildSongAdsCard);
}

} // namespace game
